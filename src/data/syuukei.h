// Totals, castle values and the rankings by them.
#pragma once

#include <cstdint>

// siro_kati, the value of a castle: kokudaka + 15 x (castle town + the mine value when below 1).
int32_t Siro_Kati_Get(int16_t castle);
// Sorts a byte list of houses (255 ends, 102 cells) by the castle value total of each house:
// first by id ascending, then order 0 descending or 1 ascending; returns the count.
uint8_t Daimyouk_Kati_Sort(uint8_t* houses, int order);
