// 寄騎配備's text function: the commander list of step 8, the direct and attached generals of step
// 9 with their prompt, and the statement of step 4; and the count of marked rows it names.
#pragma once

#include <cstdint>

void Jinji_Yoriki_Text_Draw(int8_t step);
// The marked rows (mark 1) among the active list's rows: the direct generals while the dialog-phase
// byte is 0, the attached generals otherwise; counted in 8 bits.
uint8_t Sentaku_Kazu_Get();
