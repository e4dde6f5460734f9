// Independent local clans in the outside-vassal step: clans that share a wary or hostile house
// grow hostile to each other, a clan's castles go to its captains, and a clan offers to serve a
// strong neighbouring house (the player is asked).
#pragma once

#include <cstdint>
#include <span>

#include "core/bushog_types.h"
#include "core/kousin_types.h"
#include "core/query_list_types.h"

class kati_ichiran;

using gouzoku_kizoku_span = std::span<gouzoku_kizoku, BUSHOG_MAX>;

// Every local clan that holds a house as wary or hostile turns hostile toward the groups in its
// group slots that hold one of those houses so too.
void Gouzoku_BushogKankei_Kousin();
// The houses of the group's house slots that it holds as wary or hostile, in slot order; -1 after
// the last. The count.
int BushoG_TekitaiDaimyouk_List(int16_t group, std::span<int8_t, BUSHOG_HOUSE_SLOT_MAX> out);
// Every local clan shares the castles its leader holds besides its main castle among its captains,
// ablest to most valuable; the castles become clan-held castles.
void Gouzoku_SiroHaibun_Run();
void Gouzoku_SiroHaibun_Exec(int16_t group);

// The offers of the turn: every local clan whose leader is fit, to the neighbouring house it
// prefers, when that house is strong enough (a draw). The count.
int Gouzoku_Kizoku_List(gouzoku_kizoku_span out);
// The house the group would serve among those owning a castle linked by road to its castles (the
// owner of its first castle left out): the only one, or the best of a draw per house; 255 none.
// `sums`, when given, holds the castles' values by house and by group as they stand.
uint8_t Gouzoku_KizokuSaki_Get(int16_t group, const kati_ichiran* sums = nullptr);
uint8_t Gouzoku_KizokuSaki_Select(int16_t group, daimyouk_view houses, const kati_ichiran* sums = nullptr);
// 1 when the group offers itself to the house: only when the house is worth more than 20 times
// the group, with a chance of one percent for each time above 20, at most 10 (a draw).
uint8_t Gouzoku_Kizoku_Check(int16_t group, int8_t house, const kati_ichiran* sums = nullptr);
// The answer in the prompt window's answer code (mes_joutai.answer): 1 the group becomes the
// house's outside vassals with its castles and generals; 2 it is sent away and turns hostile.
void Gouzoku_Kizoku_Exec(gouzoku_kizoku offer);
