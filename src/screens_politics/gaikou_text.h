// The texts of the diplomacy dialog, one function per target kind: for the step given, the prompt
// line, the visible rows of the step's list and the result lines. Called by the dialog's drawing
// once a frame between Moji_Byouga_Begin and Moji_Byouga_End; a quiet byte not 0 leaves out the
// result line (and 48's confirmation).
#pragma once

#include <cstdint>

void Gaikou_Daimyouk_Text_Draw(int8_t step, int8_t number, uint8_t quiet);  // 1 to 34 but 28
void Gaikou_Kunigae_Text_Draw(int8_t step, int8_t number, uint8_t quiet);   // 28; reads the step only
void Gaikou_Gouzoku_Text_Draw(int8_t step, int8_t number, uint8_t quiet);   // 35 to 38
void Gaikou_Tozama_Text_Draw(int8_t step, int8_t number, uint8_t quiet);    // 39 to 41
void Gaikou_Jiin_Text_Draw(int8_t step, int8_t number, uint8_t quiet);      // 42 to 46
void Gaikou_Tyoutei_Text_Draw(int8_t step, int8_t number, uint8_t quiet);   // 47 to 50
void Gaikou_Bakufu_Text_Draw(int8_t step, int8_t number, uint8_t quiet);    // 51 to 53
