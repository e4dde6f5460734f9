// The castle mark cells: per castle, what its mark on a province map shows. Rebuilt castle by
// castle from the tables; saved with a game.
#pragma once

#include <cstddef>
#include <cstdint>

struct siro_mark_rec {
    int8_t relation;        // relation row: -1 the lord serves the player's house, 0 to 6 as the
                            // lord stands toward it (6 none)
    int8_t level_class;     // 0 to 5
    int8_t town_class;      // 0 to 3
    int8_t port_class;      // 0 to 2, -1 no port
    int16_t free_generals;  // the number shown on the plate, 0 to 999
};

static_assert(sizeof(siro_mark_rec) == 6);
static_assert(offsetof(siro_mark_rec, relation) == 0);
static_assert(offsetof(siro_mark_rec, level_class) == 1);
static_assert(offsetof(siro_mark_rec, town_class) == 2);
static_assert(offsetof(siro_mark_rec, port_class) == 3);
static_assert(offsetof(siro_mark_rec, free_generals) == 4);

constexpr int kSiroMarkCount = 600;

// The mark cells, indexed by castle id; written by the mark rebuild of the map.
extern siro_mark_rec siro_mark[kSiroMarkCount];
