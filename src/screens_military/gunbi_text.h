// The lines of the armaments works and castle dialogs: the prompt line of each step, the general
// list, the amount figure and the result line. Each is called every frame with the dialog step,
// between Moji_Byouga_Begin and Moji_Byouga_End; a step without a row draws nothing.
#pragma once

#include <cstdint>

// The works: 兵士募集, 鉄砲購入, the three ship commands (the kind by the execution number), 武将駐留
// and 駐留解除.
void Gunbi_Bosyuu_Text(int8_t step);
void Gunbi_Teppou_Text(int8_t step);
void Gunbi_Gunsen_Text(int8_t step);
void Gunbi_Tyuuryuu_Text(int8_t step);
void Gunbi_TyuuryuuKaijo_Text(int8_t step);
// The castles: 築城, 城の普請, 兵糧の増加, 廃城.
void Gunbi_Tikujou_Text(int8_t step);
void Gunbi_Husin_Text(int8_t step);
void Gunbi_Hyourou_Text(int8_t step);
void Gunbi_Haijou_Text(int8_t step);
