// The cost line of the chosen command.
#pragma once

#include <cstdint>

// Draws "消費CP%2d　消費資金%6d" at (x + 12, y + 6) in font 2, white.
void Siji_CostLine_Draw(int16_t x, int16_t y, int8_t cp, int32_t money);
