// The candidate-list builders of the command dialogs: narrowing a candidate list by where the
// generals stand and by province, and copying a finished list into a candidate list of the
// command screen with its count, order, top row and scroll stops.
#pragma once

#include <cstdint>

// The castles where the listed generals stand (600 cells, -1 filled), without repeats.
void Busyo_SiroList_Make(const int16_t* generals, int16_t* castles);
// The listed generals who stand at the castle (3000 cells, -1 filled), in list order.
void Busyo_SiroList_Filter(const int16_t* generals, int16_t castle, int16_t* out);
// The provinces of the listed castles (65 bytes, 255 filled), without repeats.
void Siro_KuniList_Make(const int16_t* castles, uint8_t* provinces);
// The listed castles in the province (30 cells, -1 filled); returns how many.
uint8_t Siro_KuniList_Filter(const int16_t* castles, int8_t province, int16_t* out);
// Copies a province (or class, or title) byte list into the command screen's province list.
void Kouho_KuniList_Set(const uint8_t* provinces);
// Copies a castle list into the command screen's castle list, by kokudaka descending.
void Kouho_BusyoList_Set(const int16_t* castles);
