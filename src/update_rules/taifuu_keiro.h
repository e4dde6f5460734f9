// The typhoon paths: where a typhoon lands (byte 0), up to three provinces it always strikes
// (bytes 1 to 3) and up to four it may strike (bytes 4 to 7); -1 ends each group. Rows that repeat
// make their path likelier.
#pragma once

#include <cstdint>

#include "core/kousin_sinkou.h"

extern const int8_t taifuu_keiro_table[kTaifuuKeiroRows][8];
