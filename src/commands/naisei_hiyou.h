// The costs of the politics commands 1 to 9 and the tests whether a house can pay them. Every
// cost is written into the shared cost fields (commands/meirei_hiyou.h); the castle count a
// command covers is read from the count of castle list B, which the tests set before pricing.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"
#include "core/siro_types.h"

// Writes the CP and money of politics command n into the cost fields, reading the dialog's
// selections: the count of list B, the general at the chosen row, and for 道普請 the start castle
// and the chosen castle of list A. Any other number costs 0 and 0.
void Naisei_Cost_Set(int n);
// The money of 本城移動 executed by the general: by house rank 0, 0, 3, 5, 10, 20 or 50 times
// 3 x (1000 - his effective 政治力 - the head's); 0 for no general.
uint32_t Naisei_HonjouIdouCost_Calc(int16_t general);
// The money of 道普請 on the road link in the slot of the castle: the link's travel cost times
// (300 - the general's effective 政治力), halved; 0 for a slot outside 0 to 7 or no castle.
uint32_t Naisei_MitibusinCost_Calc(int16_t general, int16_t castle, uint8_t slot);
// The money of 兵農分離 at one castle: 100 below a kokudaka of 10,000, else a hundredth of it.
uint32_t Naisei_HeinouSiroCost_Get(int16_t castle);

// Whether the house can pay command n over `count` castles (the count is stored as list B's).
bool Naisei_Cost_Check(int n, int8_t house, int16_t count);
// The same over 30 castles.
bool Naisei_Cost30_Check(int n, int8_t house);
constexpr int16_t NAISEI_KUNI_SIRO_MAX = 30;  // castles of one province a command covers
// Whether the house can pay 兵農分離 over the targets that lie in the province (at most 30).
bool Naisei_HeinouCost_Calc(int8_t house, int8_t province, siro_view targets);

// The general at the chosen row of the general list, -1 when the row is outside the list.
int16_t Naisei_SentakuBusyo_Get();
// The castle at the chosen row of castle list A, -1 when the row is outside the list.
int16_t Naisei_SentakuSiro_Get();
