// Sea routes, sea areas and reachability: castles touch over the sea routes of kaiiki_route, sea
// areas over the neighbour bytes of the sea-area records, and a flood fill finds the castles a
// house reaches through its own and its friends' castles.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// ---- Sea routes and sea areas ----

// The row lookup of the sea-route table: the index of the row whose port is the castle (also left in
// last_index), -1 when the castle has no port (level -1) or no row has it.
int16_t kaiiki_route(int16_t castle);
int Siro_Suiiki_Check(int16_t castle, int8_t house);
// The castle's sea area and those of its four neighbours that the house commands.
void Siro_SuiikiList_Make(int16_t castle, int8_t house, suiiki_span list);
int Siro_KaijouRenraku_Check2(int16_t castle_a, int16_t castle_b);

// The castles of other houses next to the house's castles, over roads or over the sea.
int16_t Daimyouk_RinsetuSiroKaijou_List(int8_t house, siro_span list);

// ---- Reachability ----

// The house's direct castles of the kind that the flood fill from the start castle reaches.
int16_t Siro_Touttatu_List(int8_t house, int16_t start, siro_span list, int kind);
int Siro_Touttatu_Check(int8_t house, int16_t start, siro_view targets);
