// Province and house statistics of the command screen.
#pragma once

#include <cstdint>

// Rebuilds the map-mark cells of all 600 castles.
void Map_SiroMark_AllReset();
// The house's rank by kokudaka among all houses, 0 for the largest.
uint8_t Daimyouk_Kokudaka_Juni(int8_t house);
