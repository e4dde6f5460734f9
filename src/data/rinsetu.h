// Adjacency: castles touch over their road links, provinces over the neighbour lists of the
// province records. The neighbour lists and tests the rules use; the sea routes and the flood fill
// of reachability are in touttatu.h.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"
#include "core/siro_types.h"

// ---- Road links of one castle ----

uint8_t Siro_Rinsetu_Index(int16_t castle_a, int16_t castle_b);  // slot 0..7 of b, 255 none
int Siro_Rinsetu_Check(int16_t castle_a, int16_t castle_b);
int16_t Siro_RikuRinsetu_List(int16_t castle, std::span<int16_t, SIRO_RINSETU_MAX> list);
int Siro_RinsetuDaimyouk_Check(int16_t castle, daimyouk_view houses);
int Siro_RinsetuZenJisiro_Check(int8_t house, int16_t castle);
int Siro_RinsetuJisiro_Check(int8_t house, int16_t castle);
int Siro_RinsetuKahansuu_Check(int8_t house, int16_t castle);
int Siro_RinsetuAnzen_Check(int8_t house, int16_t castle);
int Siro_RinsetuYuusei_Check(int8_t house, int16_t castle);
int Busyo_TekiRinsetu_Check(int8_t house, int16_t general);

// ---- Road neighbours of a set of castles (the lists are cleared and filled; the count returned) ----

int Daimyouk_Rinsetu_Check(int8_t house_a, int8_t house_b);
int16_t Daimyouk_RinsetuTasiro_List(int8_t house, siro_span list);
int16_t SiroList_Rinsetu_List(siro_view castles, siro_span list);
int16_t Siro_RinsetuJousyu_List(int16_t general, siro_view castles, siro_span list);
uint8_t Daimyouk_RinsetuDaimyouk_List(int8_t house, daimyouk_span list);
uint8_t Siro_RinsetuDaimyouk_List(siro_view castles, daimyouk_span list);
int16_t Siro_RinsetuBushog_List(siro_view castles, bushog_span list);
uint8_t Daimyouk_RinsetuKuni_List(int8_t house, kuni_span list);
uint8_t Siro_RinsetuKuni_List(int16_t castle, kuni_span list);

// ---- Province neighbours (the second neighbour list unless said) ----

int Daimyouk_KinkouSiro_Check(int8_t house, int16_t castle);
uint8_t Daimyouk_SyuuhenKuni_List(int8_t house, kuni_span list);
int Daimyouk_SyuuhenKuni_Check(int8_t house, int16_t castle);
uint8_t Daimyouk_SyuuhenDaimyouk_List(int8_t house, daimyouk_span list);
uint8_t Daimyouk_KinkouKuni_List(int8_t house, kuni_span list);
// Writes from the front of the list (not cleared behind) the neighbours of the province where the
// house owns a castle.
void Kuni_KinkouSiro_List(int8_t house, int8_t province, kuni_span list);
// Appends to the list (not cleared) the neighbours of the provinces it holds.
void KuniList_Kinkou_Add(kuni_span list);
int SiroList_KuniKinkou_Check(int8_t province, siro_view castles, int16_t count);
// 1 when the castle's province is in the first neighbour list of the province, else 255.
uint8_t Siro_Rinkoku_Check(int16_t castle, int8_t province);

// 1 when the house has a route (Siro_Route_Ari) from the start castle to every castle of the list.
int Siro_RouteAll_Check(int16_t start, siro_view castles, int8_t house);
