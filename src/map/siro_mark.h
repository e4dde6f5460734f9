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

// The mark picture "map\map_mark.bmp" lies in work surface 11.
constexpr int MAP_MARK_SURFACE = 11;
// A digit that Map_MarkKeta_Get leaves undrawn.
constexpr uint8_t MAP_KETA_NASI = 255;

// Rebuilds the mark cell of one castle from the tables, repairing the castle's level, abandoned
// flag and castle town on the way (the walks read the abandoned flag it sets).
void Map_SiroMark_Reset(int16_t castle);
// Draws the marks of a province's map into the view surface from the cells as they stand. 1.
int Map_SiroMark_Draw(int kuni);
// The digit of a mark value at the place 100, 10 or 1; 255 when none is drawn there.
uint8_t Map_MarkKeta_Get(int place, int value);
// Shades, on the screen, the castles of the command screen's province that the open dialog does
// not offer (modes 0 to 4; other modes draw nothing).
void Map_SiroMark_Mode_Draw(int mode);
