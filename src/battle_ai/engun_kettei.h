// The generals a side weighs in a battle choice: the castle's defenders, a house's relief
// candidates with the soldiers they draw from nearby castles, what the house can pay for them,
// each general's estimated strength against a castle, and the one ratio test of going out or
// staying. Every list lives in the work list of the command work record (siji_sagyou.busyo_list).
#pragma once

#include <cstdint>
#include <functional>

// A house's relief candidates for the battle's target castle into the work list (at most 12).
void Kassen_EngunBusyo_List(int8_t house);
// The house head, heir, chief retainer and senior generals holding the castle, marked committed
// this turn, ordered by soldiers.
void Kassen_SiroBusyo_List(int16_t castle);
// Orders the work list by soldiers, fewest first, ties by lower general id.
void Kassen_KouhoHeisuu_Sort();
// The work list's soldier sources from the castle list: each general's own listed castles (the
// first two become sources 1 and 2), then in a second pass one more castle each (source 5); every
// castle taken is struck from the list and marked marching. `soldiers(general, castle, cost)`
// makes a source's soldiers.
void Kassen_KouhoGen_Wariate(const std::function<uint16_t(int16_t, int16_t, int16_t)>& soldiers);
// The relief candidates' soldier sources (their castles, then one more castle each).
void Kassen_EngunHeisi_Set(int8_t house);
// Mode 0: 1 when the house cannot pay for the work list, else 0. Mode 1: the cost, saturating at
// 65,535. 0 for house -1.
uint16_t Kassen_EngunHiyou_Check(int8_t house, uint8_t mode);
// Drops candidates from the end of the work list while the house cannot pay for the rest.
void Kassen_EngunHiyou_Seiri(int8_t house);
// Cuts the work list to 12, then drops its weakest candidate.
void Kassen_KouhoSaijaku_Jogai();
// A general's estimated strength against a castle, his own force and his sources, with draws.
uint32_t Kassen_BusyoSenryoku_Get(int16_t general, int16_t castle);
// The own-side total of the battle record: the work list's strength against the battle's castle.
void Kassen_KouhoSenryoku_Goukei();
// The ratio of the battle record's two totals: 1 go out, 0 stay.
int Kassen_SyutugekiHiritu_Check();
// 1 when the house sends a relief army to the battle's target castle (the work list then holds
// it, with its sources), else 0; pays nothing. 0 for house -1.
int Kassen_Engun_Kettei(int16_t house);

// ---- The work list as these choices share it ----

constexpr int kKouhoJougen = 12;  // generals a side weighs at most

// Empties the work list.
void Kassen_Kouho_Clear();
// Cuts the work list to its first n generals.
void Kassen_Kouho_Cut(int n);
// Appends a general to the work list (nothing past its capacity).
void Kassen_Kouho_Add(int16_t general);
// Clears the castles a general draws soldiers from (sources 1, 2, 3 and 5).
void Kassen_KouhoHeisi_Clear(int16_t general);
// Empties the castle list, its costs and the row marks.
void Kassen_KouhoSiro_Clear();
// Appends a castle with its route cost to the castle list.
void Kassen_KouhoSiro_Add(int16_t castle, int16_t cost);
// 1 when the general may take the field: alive, appeared, present, not ill.
int Kassen_Busyo_Kadou(int16_t general);
