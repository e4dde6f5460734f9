// Routes between castles: the shared operations of the walks (siro_route_walks.h) and the queries
// that combine several walks into one travel cost.
#pragma once

#include <cstdint>

#include "core/id_check.h"
#include "core/query_list_types.h"
#include "core/siro.h"
#include "data/siro_route_walks.h"

// ---- Shared operations ----

// The last slot of castle a whose neighbour is b, or -1. Every slot is looked at, an empty one
// included (it never matches). Inline: the walks ask it for every candidate of every step.
inline int Siro_Rinsetu_LastSlot(int16_t castle_a, int16_t castle_b) {
    if (!Siro_Check(castle_a, "Siro_Rinsetu_Kyori"))
        return -1;
    int found = -1;
    for (int i = 0; i < SIRO_RINSETU_MAX; ++i) {
        if (siro_table[castle_a].rinsetu[i].neighbour == castle_b)
            found = i;
    }
    return found;
}
// The travel cost of the last link of castle a whose neighbour is b; 5 when b is no neighbour.
inline uint8_t Siro_Rinsetu_Kyori(int16_t castle_a, int16_t castle_b) {
    const int slot = Siro_Rinsetu_LastSlot(castle_a, castle_b);
    return slot < 0 ? ROUTE_RINSETU_NASI_KYORI : siro_table[castle_a].rinsetu[slot].travel_cost;
}
// The same, and 5 also when that link's stored cost is 255.
inline uint8_t Siro_Rinsetu_Kyori2(int16_t castle_a, int16_t castle_b) {
    const uint8_t cost = Siro_Rinsetu_Kyori(castle_a, castle_b);
    return cost == 255 ? ROUTE_RINSETU_NASI_KYORI : cost;
}
// 1 when castle c has a way on for the house: a road neighbour other than p (outside provinces
// with the disaster mark) that the house owns or whose owner stands to it in relation kind 3 to 7.
int Siro_RouteSaki_Check(int8_t house, int16_t castle, int16_t previous);
// The neighbour test of the check above for one road neighbour: outside a province with the
// disaster mark, held by the house or by a house standing to it in relation kind 3 to 7. The house
// and the castle are valid ids.
bool Siro_RouteSaki_Ok(int8_t house, int16_t castle);
// 1 when the castle is not among the first count entries of the list, 0 when it is.
int Siro_Houmon_Check(int16_t castle, int count, siro_view list);
// The slot 0 to 7 of the last link of castle a whose neighbour is b; 255 none.
uint8_t Siro_RinsetuSlot_Get(int16_t castle_a, int16_t castle_b);
// 1 when the two castles' sea areas are the same or neighbouring areas open to the player's house
// (whatever house a walk is made for), else 0.
int Siro_KaijouRenraku_Check(int16_t castle_a, int16_t castle_b);
// The test above on two valid sea areas and a valid house: ships pass from area a to area b.
bool Suiiki_Renraku(int area_a, int area_b, int8_t player);

// ---- Queries ----

// The first answer from 0 to 40 of eight walks, 40 when none; while the strategy screen is open
// for the battle in progress, measured to that battle's castle.
uint8_t Siro_RouteKyori_Get(int16_t castle_a, int16_t castle_b, int8_t house);
// The smallest answer from 0 to 40 of the same eight walks, 40 when none.
uint8_t Siro_Route_Kyori(int16_t castle_a, int16_t castle_b, int8_t house);
// The smallest answer from 0 to 40 of four walks, 41 when none, 255 for a house without a head.
uint8_t Siro_RouteSaitan_Get(int16_t castle_a, int16_t castle_b, int8_t house);
// How many times the query above was asked since the program started (the benchmarks' figure).
uint64_t Siro_RouteSaitan_Kaisuu();
// Keeps the castle ids among the first count entries of the list, in order, at its front and fills
// the rest with -1; the number kept.
int Siro_List_Tumeru(int count, siro_span list);

// The eight walks between castles a and b for the house, in their order: road a to b, road and
// sea a to b, road b to a, road and sea b to a, distance first b to a, extended road and sea b to
// a, distance first a to b, extended road and sea a to b. Each answer goes to `take`; the first
// true answer ends the walks. The walks share one memo.
template <typename Take>
void Siro_RouteKyori_Walks(int16_t a, int16_t b, int8_t house, Take take) {
    using Walk = route_kekka (*)(int16_t, int16_t, int8_t, siro_route_memo&);
    struct Step {
        Walk walk;
        bool reverse;
    };
    static constexpr Step kSteps[] = {
        {Siro_RouteRiku_Search, false},        {Siro_RouteKairo_Search, false},
        {Siro_RouteRiku_Search, true},         {Siro_RouteKairo_Search, true},
        {Siro_RouteKyoriYuusen_Search, true},  {Siro_RouteKairoKakutyou_Search, true},
        {Siro_RouteKyoriYuusen_Search, false}, {Siro_RouteKairoKakutyou_Search, false},
    };
    siro_route_memo memo(house);
    for (const Step& s : kSteps) {
        if (take(s.reverse ? s.walk(b, a, house, memo) : s.walk(a, b, house, memo)))
            return;
    }
}
