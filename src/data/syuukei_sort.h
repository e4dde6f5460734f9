// Rankings of castle, general, group and house lists by the yardsticks of the totals.
#pragma once

#include <cstdint>

// ---- Rankings; each rewrites the list in the new order ----

void Siro_Kokudaka_Sort(int16_t* castles);  // ascending
void Siro_Kokudaka_SortDesc(int16_t* castles);
void Siro_KokudakaJoukaku_Sort(int16_t* castles);  // kokudaka, then castle level, descending
void Siro_Kati_Sort(int16_t* castles, int order);  // order 0 descending, 1 ascending
void Siro_KatiRandom_Sort(int16_t* castles);       // value, level, a draw; descending
void Siro_Heisuu_Sort(int16_t* castles);           // garrison, descending
void Busyo_Heisuu_Sort(int16_t* generals);         // soldiers, descending
// Ability total descending; no_random 0 breaks ties by a draw.
void Busyo_Nouryoku_Sort(int16_t* generals, int no_random);
// Ability total ascending; with flag 1 equal totals by stipend descending.
void Busyo_NouryokuHouroku_Sort(int16_t* generals, int flag);
void Busyo_GunjiNouryoku_Sort(int16_t* generals);
void Busyo_Senryoku_Sort(int16_t* generals, int order);   // strength score
void Daimyouk_Atai1462_Sort(uint8_t* houses, int order);  // relative power
void Daimyouk_HonjouKokudaka_Sort(uint8_t* houses);       // main castle's kokudaka, descending
// By id ascending first, then by castle value; returns the number of houses.
uint8_t Daimyouk_Kati_Sort(uint8_t* houses, int order);
void Bushog_Kati_Sort(int16_t* groups, int order);
void Busyo_Seiji_Sort(int16_t* generals);  // politics helped by followers, descending
