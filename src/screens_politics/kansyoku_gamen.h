// The court-title dialog's lists in the command screen.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Puts the candidates into the command work record's general list: the head first, then the
// others ablest first; sets the count, the top row and the scroll stops.
void Kansyoku_BusyoList_Set(int8_t house, busho_span list);
// Fills the title dialog's list for step 0 to 4 for the player's house.
void Kansyoku_Menu_List(int step);
