// The final great battle's set-up, first part: the strongest vassal groups of the player's house
// are chosen, the house-internal ones get territories of their own around a rich province, and
// every chosen group becomes a house.
#pragma once

#include <cstdint>
#include <span>

// At most this many groups become houses.
constexpr int KESSEN_GROUP_MAX = 30;
// The chosen groups, -1 after the last.
using kessen_group_span = std::span<int16_t, KESSEN_GROUP_MAX>;

// How many groups may become houses, from the free house slots below 99 and the houses not
// extinct: every free slot while they are at most 10, else as many as leave about 60 houses,
// held to 10..30 and to the free slots.
int Kessen_GroupJougen_Get(int free_slots, int houses);
// Ends every stationing, chooses the groups of the house that become houses (states 2 and 3, the
// most valuable when more than 30), gives the state-2 ones territories and makes them all houses.
void Kessen_Group_Sentei(int8_t house);
// Plans and writes the territories of the house's chosen state-2 groups (the castle plan in
// kessen_siro_keikaku).
void Kessen_Group_Syori(int8_t house, kessen_group_span groups);
// Makes each listed group a house of its own in the first free slot below 99.
void Kessen_GroupDaimyouk_Make(kessen_group_span groups);
