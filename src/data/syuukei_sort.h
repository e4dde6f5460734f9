// Rankings of castle, general, group and house lists by the yardsticks of the totals.
#pragma once

#include <cstdint>

class kati_ichiran;

#include "core/query_list_types.h"

// ---- Rankings; each rewrites the list in the new order ----

void Siro_Kokudaka_Sort(siro_span castles);  // ascending
void Siro_Kokudaka_SortDesc(siro_span castles);
void Siro_KokudakaJoukaku_Sort(siro_span castles);  // kokudaka, then castle level, descending
void Siro_Kati_Sort(siro_span castles, int order);  // order 0 descending, 1 ascending
void Siro_KatiRandom_Sort(siro_span castles);       // value, level, a draw; descending
void Siro_Heisuu_Sort(siro_span castles);           // garrison, descending
void Busyo_Heisuu_Sort(busho_span generals);        // soldiers, descending
// Ability total descending; no_random 0 breaks ties by a draw.
void Busyo_Nouryoku_Sort(busho_span generals, int no_random);
// Ability total ascending; with flag 1 equal totals by stipend descending.
void Busyo_NouryokuHouroku_Sort(busho_span generals, int flag);
void Busyo_GunjiNouryoku_Sort(busho_span generals);
void Busyo_Senryoku_Sort(busho_span generals, int order);      // strength score
void Daimyouk_Atai1462_Sort(daimyouk_span houses, int order);  // relative power
void Daimyouk_HonjouKokudaka_Sort(daimyouk_span houses);       // main castle's kokudaka, descending
// By id ascending first, then by castle value; returns the number of houses.
uint8_t Daimyouk_Kati_Sort(daimyouk_span houses, int order);
// kati, when given, holds the groups' castle values taken once for the step that sorts.
void Bushog_Kati_Sort(bushog_span groups, int order, const kati_ichiran* kati = nullptr);
void Busyo_Seiji_Sort(busho_span generals);  // politics helped by followers, descending
