// Chance draws: every percent chance of the world simulation is drawn through Kakuritu_Hantei,
// one draw of the shared random source per call below 100 %; Ransuu draws any other range.
#pragma once

#include <cstdint>

#include "core/kakuritu_cells.h"

// 1 at once without a draw when p is 100 or more; else one draw, 1 when it falls below p (so p of 0
// or less, and 128..255 passed as a byte, still draws and yields 0).
int Kakuritu_Hantei(int8_t p);
// One draw; 1 when the draw modulo 100 is below p.
int Kakuritu_Check(int8_t p);
// One draw; 1 in (101 - p), p above 100 counting as 100.
int Kakuritu_Bunbo_Check(int8_t p);
// One draw of the shared random source, 0 to n - 1 (n above 0).
int Ransuu(int n);
