// The text functions of the domestic commands 1 to 9: the prompt line of each step, the general
// list of step 2, the levies' castle list and the result line of step 20.
#pragma once

#include <cstdint>

void Naisei_HonjouIdou_Text_Draw(int8_t step);
void Naisei_Kaikon_Text_Draw(int8_t step);
void Naisei_Rakuiti_Text_Draw(int8_t step);
void Naisei_Kouzan_Text_Draw(int8_t step);
void Naisei_Tikkou_Text_Draw(int8_t step);
void Naisei_Heinou_Text_Draw(int8_t step);
void Naisei_Yasen_Text_Draw(int8_t step);
void Naisei_Munabetu_Text_Draw(int8_t step);
void Naisei_Mitibusin_Text_Draw(int8_t step);

// The levies' burden word: 0 "良好", 1 to 6 "不満", 7 and above "危険".
const char* Naisei_Hutan_Text(uint8_t burden);
// The lines shared by every command of the phase's first pass, "" where the step has none of them.
const char* Naisei_Kyoutsuu_Text(int8_t step);
