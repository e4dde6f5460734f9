// 武将駐留 and 駐留解除 (a general and his attached generals stationed at another castle, and the
// stationing ended), and the castle works: 築城, 城の普請, 兵糧の増加 and 廃城. Their costs and the
// provisions limit (Gunbi_HyourouJougen_Get) are in commands/gunbi_hiyou.h.
#pragma once

#include <cstdint>

// Stations the general at the chosen row, with his attached generals, at the castle of the value
// word; their fatigue rises by the road cost. Nothing at all happens unless the money is greater
// than the stationing cost.
void Gunbi_Tyuuryuu_Exec();
// Ends the stationing of the general at the chosen row and of his attached generals; nothing when
// his fatigue and the road cost back reach 80. Takes no money.
void Gunbi_TyuuryuuKaijo_Exec();
// Builds the castle of the selection on its site (level 1); nothing unless the money is greater
// than its cost.
void Gunbi_Tikujou_Exec();
// Raises the level of the castle of the value word by the amount (at most 99, past its maximum).
void Gunbi_Husin_Exec();
// Adds the amount of provisions at the castle of the selection (at most 999,999).
void Gunbi_Hyourou_Exec();
// Abandons the castle of the selection: level 0, its marks cleared, the abandoned flag set.
void Gunbi_Haijou_Exec();
// The castle's current level x 2000.
uint32_t Gunbi_SiroKibo_Calc(int16_t castle);

// Kept on purpose: a stationing whose road the route walk cannot find costs no fatigue.
constexpr bool TYUURYUU_ROUTE_NASI_HIROU_NASI = true;
// Ending a stationing is refused when fatigue and the road cost back reach this.
constexpr int TYUURYUU_KAIJO_HIROU_GENDO = 80;
constexpr uint8_t HIROU_JOUGEN = 255;
// Kept on purpose: works may raise a castle past its maximum level, up to this.
constexpr uint8_t HUSIN_LEVEL_JOUGEN = 99;
constexpr uint8_t BUNRI_JOUGEN = 100;
