// The lines of the armaments plots: the three plots against a castle, the betrayal work and the
// subversions, and the unrest in a neighbouring province. Each is called every frame with the
// dialog step, between Moji_Byouga_Begin and Moji_Byouga_End.
#pragma once

#include <cstdint>

// 城の破壊, 兵糧の減少, 城の混乱.
void Gunbi_SiroHakai_Draw(int8_t step);
void Gunbi_HyourouGensyou_Draw(int8_t step);
void Gunbi_SiroKonran_Draw(int8_t step);
// 新規武将 and 内応予定武将.
void Gunbi_Naiou_Draw(int8_t step);
// 侍大将の調略 and 城主の調略.
void Gunbi_Tyouryaku_Draw(int8_t step);
// 隣国不穏化.
void Gunbi_Huon_Draw(int8_t step);
