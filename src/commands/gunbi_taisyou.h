// The filters the armaments lists share: whether a castle lies within stationing reach of
// another, the castles a general can be stationed from, and the provinces bordering the house's
// land. They read the candidate lists of the house's turn (siji_kouho); the route walks are made
// for the player's house, whose turn is the only one that asks.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"
#include "data/siro_route_walks.h"

// 1 when castle b lies within stationing reach of castle a: with L the travel cost of a's road link
// to b (5 when there is none), one of the cap-80 walks (land a to b, land and sea a to b, then the
// same from b to a) answers a cost r from 0 to 80 with r + L at most 80.
int Gunbi_SiroKyori_Check(int16_t castle_a, int16_t castle_b);
// The house's own castles, in list order, from which a general can be stationed at castle a: not a,
// in an open province, within reach of a, and standing a candidate general who has not acted, is
// not stationed and can pay 武将駐留. The list is cleared first; returns the count.
int16_t Gunbi_TyuuryuuSiro_List(int16_t castle_a, siro_span out);
// The provinces where the house holds castles, then the provinces bordering them (each once, in the
// order met); the list is cleared first; returns the count. Nothing is taken across the sea.
uint8_t Gunbi_Rinkoku_List(kuni_span out);

// Does nothing with whatever it is given; the list builders call it after filling a list.
template <typename... Args>
inline void Dummy_Nop(const Args&...) {}

// The route cost between castles a and b for the player's house: the first answer from 0 to 80 of
// the cap-80 walks by sea a to b, by sea b to a, by land a to b and by land b to a; else 255.
route_kekka Gunbi_SiroKyori_Get(int16_t castle_a, int16_t castle_b);
// 1 when the value is not among the first n entries of the list, else 0.
int ShortList_Mitouroku_Check(int16_t value, int16_t n, const int16_t* list);

// ---- Stationing checks no command calls ----

// 1 when a candidate general of the house for whom 武将駐留 is feasible stands at the castle, has not
// acted and is not stationed; the candidates are taken by standing, captains (4) first down to the
// head (0), in list order within a standing (a masterless standing is never taken).
int Gunbi_TyuuryuuBusyo_Check(int16_t castle);
// As Gunbi_TyuuryuuSiro_List, with Gunbi_TyuuryuuBusyo_Check in place of the castles of the able
// generals.
int16_t Gunbi_TyuuryuuSiro_List2(int16_t castle_a, siro_span out);
// 1 when Gunbi_TyuuryuuSiro_List2 would list a castle.
int Gunbi_TyuuryuuMoto_Check(int16_t castle_a);
