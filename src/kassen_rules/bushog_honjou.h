// The best of a list of castles, and a group's main castle chosen again when its head retreats into
// it.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The house head retreats into castle b: his group takes another main castle.
void Bushog_Honjou_Saisentei(int8_t house, int16_t castle);
// The castle of highest level, then larger kokudaka, of a list ended by -1; -1 for an empty list.
int16_t SiroList_JoukakuMax_Get(siro_span list);
// The same over the first n castles, the earlier kept on a full tie; -1 for an empty list.
int16_t SiroList_JoukakuMax_Get2(int16_t n, siro_view list);
// The castles of the list that are no active member's home castle, in list order, written over a
// list of -1; their number.
int16_t Bushog_AkiSiro_List(int16_t group, siro_view list, siro_span out);
