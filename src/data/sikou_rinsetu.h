// The computer houses' territory and frontier lists: neighbours of a castle over roads and sea.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"
#include "core/siro_types.h"

// 1 when the owner of castle a can reach castle b by sea (a sea route of one of its ports, the
// owner commanding the sea area) and then by road, else 0.
uint8_t Siro_Kaijou_Keiyu_Check(int16_t castle_a, int16_t castle_b);
// The castle's neighbours (-1 filled): its road links in slot order (every slot is read), then,
// when it has a port and a row of the sea-route table, the castles of that row. Returns the count
// (at most 56).
int16_t Siro_Rinsetu_List(int16_t castle, siro_span list);
