// The succession check of the update phase: every house in play whose head is gone, dead, not the
// rightful head or succeeded by a relative in his own record this phase gets a new head.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Fills the list with 255 and then, in house order, with every house whose head was replaced.
void Daimyouk_Katoku_Check(daimyouk_span list);
// 1 when the head is rightful: he stands in the heir list with no active general before him (up
// to the first free slot); 0 when he does not stand in it or someone before him is active.
int Daimyouk_Tousyu_Seitou_Check(int8_t house);
