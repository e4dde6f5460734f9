// The two sides of a siege as its rules read them: which side attacks, each side's castle, the
// houses of the battle, a side's commander and the abilities of a unit's general, the garrison
// unit answering with the garrison's own values.
#pragma once

#include <cstdint>

#include "core/kassen.h"
#include "core/siro.h"
#include "data/busho_rules.h"

// The side that holds the castle for the attacking-side byte s (0: side 0 attacks).
constexpr int Koujousen_BougyoGawa(uint8_t s) {
    return s == 1 ? 0 : 1;
}
constexpr int Koujousen_KougekiGawa(uint8_t s) {
    return s == 1 ? 1 : 0;
}
// A unit that is neither routed nor fallen.
constexpr bool Kassen_Butai_Kadou(const kassen_butai& b) {
    return b.haisou != 1 && b.zenmetu != 1;
}
// The castle of the side (side 0 and side 1 both hold the battle castle in a siege); -1 for a bad
// side or an id off the table.
int16_t Koujousen_JinSiro_Get(int side);
// The castle record of the side, null when it has none.
siro* Koujousen_JinSiro(int side);
// The defenders' castle for the attacking-side byte.
siro* Koujousen_BougyoSiro(uint8_t s);
// The attacking and defending houses of the record, -1 for none (the record keeps 255).
int8_t Kassen_KougekiKe_Get();
int8_t Kassen_BougyoKe_Get();
// The house of the side's commander; -1 for the garrison and for none.
int8_t Koujousen_SoudaisyouIe_Get(int side);
// An ability of a unit's general by kind 0 to 2; the garrison's own value (in the order of kinds
// 0, 1, 2) for the garrison marker; 0 for no general.
int Koujousen_Nouryoku_Get(int16_t general, nouryoku_kind kind);
// The house's money, null for -1 or an id off the table.
int32_t* Koujousen_Kane(int8_t house);
// Takes the cost from the house's money, down to 0 at most; nothing for no house.
void Koujousen_Kane_Siharai(int8_t house, int64_t cost);
// The soldiers of the side's units (their fighting soldiers when `sentou`), of the usable units
// only when `kadou_nomi`.
uint32_t Koujousen_Heisuu_Wa(int side, bool sentou, bool kadou_nomi);
// 1 when a unit of the side is led by the general.
bool Koujousen_ButaiBusyo_Check(int side, int16_t general);
// The first unit of the side that is usable and has not acted; -1 when none.
int Koujousen_MikoudouButai_Get(int side);
