// The winners' units move into the captured castle (or the player's units back into one he lost),
// and the force that took it is booked for a second sortie.
#pragma once

#include <cstdint>

// Unit i's second row mark in the work record (the first is gyou_sentaku[i]).
constexpr int kNyuujouMark2 = 13;

// The chosen units enter the castle (s: the battle's sikou_kougeki).
void Koujousen_Nyuujou_Exec(uint8_t s);
// The castle's road neighbours into the work record's castle list, in link order.
void Siro_RinsetuList_Make(int16_t castle);
// 1 when the general may march again this turn: none of his castle sources supplies a march and he
// holds no house troops, else 0.
int Busyo_SaiSyutujin_Check(int16_t general);
// Books the castle with the generals by unit slot (-1 none; slots 12 and above are left out) in the
// first free row of the strategy sortie table; 0 when no row is free, else 1.
int Senryaku_Syutujin_Kiroku(int16_t castle, const int16_t* generals, int n);
