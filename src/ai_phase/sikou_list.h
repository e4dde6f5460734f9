// The planning lists of the computer houses that other subsystems read too: the houses a house
// must reckon with as opponents.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The houses the house is at war with or holds as sworn enemies, in id order, followed by those it
// holds as subordinate, vassal or lord's line, in id order; 255 after the last. The count.
uint8_t Sikou_TekiDaimyouk_List(int8_t house, daimyouk_span out);
