// The armaments phase's screen.
#pragma once

#include <cstdint>

void Gunbi_Phase_Frame();
// The press, release and drag of the armaments dialog, told apart by the held and drag flags.
void Gunbi_Gamen_Click();
// The right button in the armaments dialog, given the dialog step and the mode byte.
void Gunbi_Step_Back(int8_t step, uint8_t mode);
// Lowers the amount maximum of 城の普請 to the stages the house can pay at the castle.
void Gunbi_FusinDankai_Set(int16_t castle, int16_t general);
// Lowers the amount maximum of a ship command to the castle's free dock room for its kind.
void Gunbi_FuneSuuryou_Clamp(int16_t castle);
