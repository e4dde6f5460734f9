// A small world built in code for the rules' tests: a few provinces, castles, houses, groups and
// generals set one by one over tables that otherwise hold nothing in use.
#pragma once

#include <cstdint>

#include "data/busho.h"
#include "data/bushog.h"
#include "data/daimyouk.h"
#include "data/siro.h"

namespace fixture {

// Resets every registered table, then marks every record unused: no house in play (all extinct),
// no group (all free), every general not yet appeared, every castle ownerless without lord, links,
// port or mark house, every id field -1; every province without castles, every sea area without
// neighbours; the update phase's castle-less list empty.
void Reset();

// Castles first..end-1 lie in the province (its castle range and their province bytes).
void Province(int8_t province, int16_t first, int16_t end);
// A castle owned by the house (-1 none) with its lord and ruling group.
siro& Castle(int16_t castle, int8_t house, int16_t lord = -1, int16_t group = -1);
// A house in play with its head and main castle.
daimyouk& House(int8_t house, int16_t head, int16_t main_castle);
// An active general of the house (-1 masterless) serving at the castle.
busho& General(int16_t general, int8_t house, int16_t serving_castle = -1);
// A group in use.
bushog& Group(int16_t group, uint8_t state, int8_t house, int16_t leader, int16_t main_castle);
// Puts the general into the group (his group field and a member cell).
void Member(int16_t group, int16_t general);
// A road link both ways, in each castle's next free slot.
void Road(int16_t a, int16_t b);
// The relation cells of a toward b and of b toward a.
void Relation(int8_t a, int8_t b, int8_t kind_ab, int8_t kind_ba);
// Attaches the follower to the master (both sides of the tie).
void Attach(int16_t master, int16_t follower);

}  // namespace fixture
