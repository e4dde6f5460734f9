// The castle strength of a house, which the betrayal work weighs and the end-of-game checks, the
// siege aftermath and the computer houses read: over the house's castles, kokudaka + 15 x (castle
// town + mine), the mine as stored (a castle without a mine, -1, counts -15). The sum is taken
// wide, floored at 0 and held at the largest 32-bit value.
#pragma once

#include <cstdint>

// Over the castles whose owner house is h.
uint32_t Daimyouk_Siro_Senryoku(int8_t house);
