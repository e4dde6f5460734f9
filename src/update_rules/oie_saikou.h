// House restoration (御家再興): a ruined house or a ruined house's remnant group rises again at the
// castles its claim wins, its head or leader and its absent generals come back, and the castles are
// set up for it. The update steps and the uprisings decide when and show the messages; these
// functions decide and change the tables only.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/query_list_types.h"

// The castles where the house (kind SAIKOU_KIND_DAIMYOUK) or group (kind SAIKOU_KIND_BUSHOG) may
// rise: those its claim wins outright, or failing any, those the chance list keeps. 1 when some
// castle was found; else the candidate's restoration countdown becomes 6 to 18 turns and 0.
int OieSaikou_Siro_Kettei(int16_t key, int kind, siro_span out);
// Makes one of the castles the main castle of the house (kind 0) or group (kind 2): the only one,
// the old main castle when it is listed, else the highest castle level, then the highest of one key
// drawn per listed castle (drawn only when levels tie), then the lower castle id.
void OieSaikou_Honjou_Set(int kind, int16_t key, siro_view castles);
// The first of the house's heir list (kind 0) or the group's members (any other kind) who has
// appeared, is absent and is alive; -1 (and a debug text) when none is.
int16_t OieSaikou_Tousyu_Get(int kind, int16_t key);
// The generals who come back with the house or group, in general order: alive, appeared and absent,
// and pledged to it (a house's own whose clan is none, unused or ruined). Returns the count.
int16_t OieSaikou_Kisan_List(int kind, int16_t key, busho_span out);

// The restorations at the castles found.
void OieSaikou_BushoG_Exec(int16_t group, siro_view castles);
void OieSaikou_Daimyouk_Exec(int8_t house, siro_view castles);
// Restores the house at one given castle, which becomes its main castle; no tidy of the generals
// displaced follows.
void OieSaikou_Daimyouk_SiroSitei(int8_t house, int16_t castle);

// For every active general standing at one of the castles: that castle in `castle_of` and, when he
// is stationed there, 1 in `stationed` (both by general id; other cells are left as they are), so
// a caller can tell the player afterwards who was displaced.
void SiroList_ZaijouBusyo_Kiroku(siro_view castles, std::span<int16_t, BUSHO_MAX> castle_of,
                                 std::span<uint8_t, BUSHO_MAX> stationed);
