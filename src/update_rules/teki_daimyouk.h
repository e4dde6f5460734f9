// The houses a house must reckon with as opponents, which the computer houses' planning and the
// update phase's alliance breaks both read.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The houses the house is at war with or holds as sworn enemies, in id order, followed by those it
// holds as subordinate, vassal or lord's line, in id order; 255 after the last. The count.
uint8_t Sikou_TekiDaimyouk_List(int8_t house, daimyouk_span out);
