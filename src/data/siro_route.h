// Routes between castles: the greedy walks over the castles' road links (and, for some callers, the
// sea routes) that tell whether a house can bring troops from one castle to another and at what
// travel cost, the queries that combine several walks, and the shared operations of the walks.
// Every walk only reads the tables and keeps its work in fixed local lists; failure is an answer.
#pragma once

#include <cstdint>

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

// ---- Shared operations ----

// The travel cost of the last link of castle a whose neighbour is b; 5 when b is no neighbour.
uint8_t Siro_Rinsetu_Kyori(int16_t castle_a, int16_t castle_b);
// The same, and 5 also when that link's stored cost is 255.
uint8_t Siro_Rinsetu_Kyori2(int16_t castle_a, int16_t castle_b);
// 1 when castle c has a way on for the house: a road neighbour other than p (outside provinces
// with the disaster mark) that the house owns or whose owner stands to it in relation kind 3 to 7.
int Siro_RouteSaki_Check(int8_t house, int16_t castle, int16_t previous);
// 1 when the castle is not among the first count entries of the list, 0 when it is.
int Siro_Houmon_Check(int16_t castle, int count, const int16_t* list);
// The slot 0 to 7 of the last link of castle a whose neighbour is b; 255 none.
uint8_t Siro_RinsetuSlot_Get(int16_t castle_a, int16_t castle_b);
// 1 when the two castles' sea areas are the same or neighbouring areas open to the player's house
// (whatever house a walk is made for), else 0.
int Siro_KaijouRenraku_Check(int16_t castle_a, int16_t castle_b);

// ---- The walks (start castle, target castle, and the house, general or group walking) ----

route_kekka Siro_RouteRiku_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteRikuKanryaku_Search(int16_t start, int16_t target, int8_t house);
// Cap 80; a walk that passes it answers its total, which the callers reject.
route_kekka Siro_RouteRikuEnkyori_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKyoriYuusen_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKyoriYuusenEnkyori_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKassen_Search(int16_t start, int16_t target, int8_t house);
// Cap 80; a walk that passes it answers its total.
route_kekka Siro_RouteKairoEnkyori_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKairo_Search(int16_t start, int16_t target, int8_t house);
route_kekka Siro_RouteKairoKakutyou_Search(int16_t start, int16_t target, int8_t house);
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

// ---- Queries ----

// The first answer from 0 to 40 of eight walks, 40 when none; while the strategy screen is open
// for the battle in progress, measured to that battle's castle.
uint8_t Siro_RouteKyori_Get(int16_t castle_a, int16_t castle_b, int8_t house);
// The smallest answer from 0 to 40 of the same eight walks, 40 when none.
uint8_t Siro_Route_Kyori(int16_t castle_a, int16_t castle_b, int8_t house);
// The smallest answer from 0 to 40 of four walks, 41 when none, 255 for a house without a head.
uint8_t Siro_RouteSaitan_Get(int16_t castle_a, int16_t castle_b, int8_t house);
// Keeps the castle ids among the first count entries of a list of 600, in order, at its front and
// fills the rest with -1; the number kept.
int Siro_List_Tumeru(int count, int16_t* list);
