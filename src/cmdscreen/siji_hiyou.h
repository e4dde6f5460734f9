// The cost of the chosen command.
#pragma once

#include <cstdint>

// Sets the CP and money cost of the chosen command: by the game state and the execution number it
// calls the cost setter of the command's family, which writes the politics and diplomacy cost
// fields or, in armaments and strategy, the cost cells of the candidate lists. Other states: nothing.
void Siji_Cost_Keisan();
// Draws "消費CP%2d　消費資金%6d" at (x + 12, y + 6) in font 2, white.
void Siji_CostLine_Draw(int16_t x, int16_t y, int8_t cp, int32_t money);
