// The restoration marks of the provinces: whether a ruined house or a remnant group could rise
// again there now (2) or after a fall of 20 in stability (1). They are costly, so the unrest dialog
// reads them from a cache in the sortie table (records 900 to 964), refreshed when the armaments
// phase begins and whenever a list build finds it invalid.
#pragma once

#include <cstdint>
#include <span>

#include "core/kuni_types.h"
#include "core/query_list_types.h"

// Refreshes the cache: every province's mark in the state byte of its sortie record, and the marker.
void Kuni_SaikouKouho_Set();
// 1 while the cache holds the marker (the strategy phase's reset of the sortie table clears it).
bool Kuni_SaikouKouho_Valid();
// The cached mark of a province; 0 for a province outside the table.
uint8_t Kuni_SaikouKouho_Get(int8_t province);
// The mark of every province: the candidates (groups first, then houses, each placed once) are
// tried on the restoration castles, pass 2 as the castles stand and pass 1 with every stability
// lowered by 20 in the castle table itself; the stabilities are restored before it returns.
void Kuni_SaikouKouho_List(std::span<uint8_t, KUNI_MAX> marks);
// 1 when the candidate (kind 2 a group, 0 a house) could rise on some castle of the list, by its
// claim or else by a chance (which draws); the castles found go into `found`.
int Kuni_SaikouKouho_Check(int16_t candidate, int kind, siro_span found, siro_view castles);
