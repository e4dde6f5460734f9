// The castle strength of a house or a general group, which betrayal work and subversion weigh and
// the flow checks, the siege aftermath and the computer houses read: over its castles, kokudaka +
// 15 x (castle town + mine), the mine as stored (a castle without a mine, -1, counts -15). The sum
// is taken wide, floored at 0 and held at the largest 32-bit value.
#pragma once

#include <cstdint>

// Over the castles whose owner house is h.
uint32_t Daimyouk_Siro_Senryoku(int8_t house);
// Over the castles whose ruling group is g; for -1, the castles that have no ruling group.
uint32_t Bushog_Siro_Senryoku(int16_t group);
