// The offer of a temporary unit: the reserve captains of a side who may be merged under one of
// them at the start of a battle, and whether a general takes orders at all.
#pragma once

#include <cstdint>

// The offer ends when a side has formed this many temporary units.
constexpr int8_t kRinjiButaiJougen = 2;

// 1 when the general takes orders: the garrison, a general of no group, or one whose group is not
// in open revolt (state 3).
int Kassen_BusyoSirei_Check(int16_t general);
// 1 when the general leads none of the side's temporary units formed so far.
int Kassen_RinjiKouho_Check(int16_t general);
// 1 when the unit may join a temporary unit of side 0 (a reserve captain who is no army leader,
// takes orders and leads none yet; in a siege any unit of such a general).
int Kassen_RinjiKouho_Butai(int unit);
// 1 when the side may form a temporary unit: more than one candidate and fewer than two formed.
int Kassen_RinjiButai_Check(uint8_t side);
// The offer's record opened: leader -1, no member picked, the next group empty.
void Kassen_RinjiHensei_Open();
