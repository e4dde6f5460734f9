// The route walks: greedy walks over the castles' road links (and, for some callers, the sea
// routes) that tell whether a house can bring troops from one castle to another and at what travel
// cost. Every walk only reads the tables and keeps its work in fixed local lists; failure is an
// answer.
#pragma once

#include <bitset>
#include <cstdint>

#include "core/siro_types.h"
#include "core/suiiki_types.h"
#include "data/kaiiki_route.h"

// The answer of a cost walk, read as a signed byte by its callers: 0 to 127 a total travel cost,
// 255 no route. Most callers accept 0 to 40 (0 to 80 for the long walks).
using route_kekka = uint8_t;
constexpr route_kekka ROUTE_NASI = 255;
// A total above this is answered as this: the byte never reads as negative.
constexpr int ROUTE_KEKKA_MAX = 127;
// The cost caps of the walks and the range the queries accept.
constexpr int ROUTE_KYORI_JOUGEN = 40;
constexpr int ROUTE_KYORI_JOUGEN_ENKYORI = 80;
// The cost of a castle reached without a road link (by sea), and of an unknown link.
constexpr uint8_t ROUTE_RINSETU_NASI_KYORI = 5;
// The answers of the existence walks.
constexpr int ROUTE_ARI = 1;
constexpr int ROUTE_ARI_NASI = 0;
constexpr int ROUTE_ARI_FUSEI = -1;  // the start castle is no castle

// What walks made for one house learn of the tables on their way: which castles' links are whole,
// each castle's way on (its first road neighbour giving one, and whether another does), between
// which sea areas ships pass, and where each port's ships go. It is right only while no table
// changes: a question that makes several walks holds one for them, and no longer.
struct siro_route_memo {
    explicit siro_route_memo(int8_t walker);
    int8_t house;   // the way-on summaries are the house's
    int8_t player;  // the player's house when it was made: the sea test reads it
    std::bitset<SIRO_MAX> whole_known;
    std::bitset<SIRO_MAX> whole;
    std::bitset<SIRO_MAX> saki_known;
    int16_t saki_first[SIRO_MAX];
    bool saki_more[SIRO_MAX];
    uint32_t areas_known[SUIIKI_MAX] = {};  // a bit per second area
    uint32_t areas_open[SUIIKI_MAX] = {};
    // For each sea-route row read whose castles are all valid: the castles the port's ships reach,
    // and a bit for each of them outside the provinces struck by a disaster or a typhoon.
    std::bitset<KAIIKI_ROUTE_ROWS> row_known;
    std::bitset<KAIIKI_ROUTE_ROWS> row_whole;
    uint8_t row_n[KAIIKI_ROUTE_ROWS];
    uint64_t row_calm[KAIIKI_ROUTE_ROWS];
    int16_t row_castles[KAIIKI_ROUTE_ROWS][KAIIKI_ROUTE_ENTRY_MAX];
};

// ---- The walks (start castle, target castle, and the house, general or group walking) ----
// The walks that the questions combine also take the question's memo.

route_kekka Siro_RouteRiku_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteRiku_Search(int16_t start, int16_t target, int8_t house, siro_route_memo& memo);
route_kekka Siro_RouteRikuKanryaku_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteRikuKanryaku_Search(int16_t start, int16_t target, int8_t house, siro_route_memo& memo);
// Cap 80; a walk that passes it answers its total, which the callers reject.
route_kekka Siro_RouteRikuEnkyori_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKyoriYuusen_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKyoriYuusen_Search(int16_t start, int16_t target, int8_t house, siro_route_memo& memo);
route_kekka Siro_RouteKyoriYuusenEnkyori_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKassen_Search(int16_t start, int16_t target, int8_t house);
// Cap 80; a walk that passes it answers its total.
route_kekka Siro_RouteKairoEnkyori_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKairo_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKairo_Search(int16_t start, int16_t target, int8_t house, siro_route_memo& memo);
route_kekka Siro_RouteKairoKakutyou_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKairoKakutyou_Search(int16_t start, int16_t target, int8_t house,
                                           siro_route_memo& memo);
route_kekka Siro_RouteKairoKakutyouEnkyori_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteSikou_Search(int16_t start, int16_t target, int8_t house);
// 1 when a route exists, 0 when none, -1 when the start castle is no castle.
int Siro_Route_Ari(int16_t start, int16_t target, int8_t house);
// Made for the house of the general.
route_kekka Siro_Route_Search(int16_t start, int16_t target, int16_t general);
route_kekka Siro_Route_Search2(int16_t start, int16_t target, int16_t group);
// 1 when a route exists for the group, 0 when none, -1 when the start castle is no castle.
int Siro_RouteBushog_Search(int16_t start, int16_t target, int16_t group);
// Over the castles of the general's house only: 1 when the walk passes the cap, 0 when it reaches
// the target or runs out of passes, 255 when it gives up.
uint8_t Siro_Route_Search3(uint8_t cap, int16_t start, int16_t target, int16_t general);

// How many walks were made since the program started: a figure for the speed measurements, never
// read by the game.
uint64_t Siro_Route_Walk_Kaisuu();
