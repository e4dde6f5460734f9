// Outside vassals in the outside-vassal step: a group that serves a house may go over to a
// neighbouring house or break away from its house, by the strength of the houses, its goodwill
// and how near its castles stand to its own house.
#pragma once

#include <cstdint>
#include <span>

#include "core/bushog_types.h"
#include "core/daimyouk_types.h"
#include "core/kousin_types.h"
#include "core/query_list_types.h"

using tozama_rihan_span = std::span<tozama_rihan, BUSHOG_MAX>;

// Every outside-vassal group that did not change sides this turn, whose leader (if any) is fit,
// may change sides, and does at once: toward a neighbouring house it prefers when it defects, and
// a group with no slot toward its own house submits to a neighbour or is released. Fills the
// list; the count.
int Tozama_Rihan_List(tozama_rihan_span out);
// The houses the group could go over to: owners of a castle linked by road to one of its castles,
// other than its own house, that stand toward its house at war, at peace without a tie, in a
// non-aggression pact or as sworn enemies; each once, 255 after the last. The count.
uint8_t Tozama_RihanKouho_List(int16_t group, daimyouk_span out);
// The house the group would go over to: the only candidate, or the best of a draw per candidate;
// 255 none.
uint8_t Tozama_RihanSaki_Get(int16_t group);
uint8_t Tozama_RihanSaki_Select(daimyouk_view houses, int16_t group, int8_t old_house);
// 1 when the group defects to the house (a draw), by how near its castles stand to its own house:
// road-linked castles need a score above 1200, the same province 600, a neighbouring one 300;
// never when no castle is near.
uint8_t Tozama_Rihan_Check(int16_t group, int8_t house);

// Every outside-vassal group that did not change sides this turn and would break away from its
// house (a draw each). The count.
int Tozama_Dokuritu_List(bushog_span out);
// 1 when the group breaks away from the house: road-linked castles below a score of 400, the same
// province 800, a neighbouring one 1600; never when no castle is near.
uint8_t Tozama_Dokuritu_Check(int16_t group, int8_t house);
