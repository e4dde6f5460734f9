// Groups that belong to no house: remnant groups of fallen houses whose claim has faded fall
// dormant, the leadership of small groups passes to an abler member, and generals long pledged to
// a group with an old leader part from it.
#pragma once

#include <cstdint>
#include <span>

#include "core/bushog_types.h"
#include "core/kousin_types.h"

using busyo_ketsubetu_span = std::span<busyo_ketsubetu, BUSHOG_MAX>;

// Every remnant group that no castle still remembers (as its former group with a claim above half
// the castle's stability) falls dormant.
void BushoG_Zanzon_Seiri();
// In every group of more than one member that is dormant, inside a house or a remnant, an abler
// member may take over the lead (the old leader goes to the end of the members); dormant and
// remnant groups also warm to the houses they hold no goodwill for.
void BushoG_Toryou_Koutai();
// The first member, in member order, other than the leader, who has appeared (mode 1: and is not
// absent) and whose ability total exceeds the leader's (0 without a leader); -1 none.
int16_t BushoG_Yuusyuu_Get(int16_t group, int8_t mode);
// 1 when no used house slot of the group holds goodwill above 0.
uint8_t BushoG_KankeiZero_Check(int16_t group);
// Of every dormant or remnant group with two living pledged generals away and a leader of 50 or
// more, the first pledged general in id order who gives up on it parts (at most one a group). 1
// when anyone parted.
uint8_t Busyo_Ketsubetu_List(busyo_ketsubetu_span out);
// 1 when the general parts from the group he is pledged to this turn: never its leader; else a
// draw modulo 1000 below his age (year minus birth year).
uint8_t Busyo_Ketsubetu_Check(int16_t general);
