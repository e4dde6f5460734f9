// The text functions of the personnel commands 10 to 19 but 13 and 17 (転封 and 寄騎配備 have
// panels of their own): the prompt of each step, the general lists, 加増's amount and the results.
#pragma once

#include <cstdint>

void Jinji_Jousyu_Text_Draw(int8_t step);
void Jinji_Taisyu_Text_Draw(int8_t step);
void Jinji_Kyojou_Text_Draw(int8_t step);
void Jinji_Konin_Text_Draw(int8_t step);
void Jinji_Kazou_Text_Draw(int8_t step);
void Jinji_Kansyoku_Text_Draw(int8_t step);
void Jinji_Tuihou_Text_Draw(int8_t step);
void Jinji_Inkyo_Text_Draw(int8_t step);

// The executing general's steps 0 and 1 of the first pass ("" for any other step).
const char* Jinji_Jikkou_Text(int8_t step);
