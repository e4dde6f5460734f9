// The relation slots and funds of the groups standing outside the houses (outside vassals and local
// clans), kept once a turn by the general groups' step: which houses and groups around them they
// watch, how they feel toward each house, and what their castles yield them.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

class kati_ichiran;

// Every outside group (state 3 or 4, not deleted): its house slots, its group slots, then their
// values and its funds.
void BushoG_GaibuKankei_Kousin();
// Dormant groups (state 0) warm by 1 toward every house their slots still name with goodwill.
void BushoG_KyuusiKankei_Kasan();

// The houses owning castles in the provinces where the group holds castles and their neighbours get
// a slot (at most eight); slots toward other houses are dropped.
void BushoG_DaimyoukSlot_Kousin(int16_t group, const kati_ichiran* kati = nullptr);
// The same for the outside groups around it (at most sixteen).
void BushoG_BushogSlot_Kousin(int16_t group, const kati_ichiran* kati = nullptr);
// Goodwill and grudge of every house slot drift and follow the house's strength (one draw each,
// and a second grudge draw for a wary or hostile slot), the slots' kinds follow, and the funds are
// drawn anew from the group's kokudaka.
void BushoG_SlotAtai_Kousin(int16_t group, const kati_ichiran* kati = nullptr);

// Cuts the houses to eight: for outside vassals their own house first, then the houses the group
// is wary of or hostile to, then the strongest.
void BushoG_DaimyoukSlot_Sibori(int16_t group, daimyouk_span houses, const kati_ichiran* kati = nullptr);
// Cuts the groups to sixteen: the hostile first, then the wary, then the strongest.
void BushoG_BushogSlot_Sibori(int16_t group, bushog_span groups, const kati_ichiran* kati = nullptr);
// Orders the list from `start` on by castle value, greatest first (equal values change places at
// even odds, one draw per equal pair compared) and keeps the first eight houses or sixteen groups.
void DaimyoukList_KatiJun_Sibori(daimyouk_span houses, int start, const kati_ichiran* kati = nullptr);
void BushogList_KatiJun_Sibori(bushog_span groups, int start, const kati_ichiran* kati = nullptr);

constexpr int BUSHOG_DAIMYOUK_SIBORI = 8;
constexpr int BUSHOG_BUSHOG_SIBORI = 16;
