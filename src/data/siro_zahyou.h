// Where each castle lies in the route walks' map space: the whole country seen from above, x
// growing eastward (92 to 1504) and y southward (88 to 1112). The walks steer by it and nothing
// else reads it; the demo tool lays the province maps out from it.
#pragma once

#include <cstdint>

#include "core/siro_types.h"

struct siro_zahyou_rec {
    int16_t x;
    int16_t y;
};
static_assert(sizeof(siro_zahyou_rec) == 4);

// By castle id; constant. Low ids lie in the north-east, high ones in the south-west.
extern const siro_zahyou_rec siro_zahyou_table[SIRO_MAX];

// The rows the walks read: the program's table unless a test has put rows of its own in place.
const siro_zahyou_rec* Siro_Zahyou_Table();
// Puts 600 rows in place of the program's table; nullptr restores it.
void Siro_Zahyou_Table_Set(const siro_zahyou_rec* rows);
