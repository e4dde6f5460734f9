// The per-province map tables: map origins, castle ranges, castle-mark lists and road markers,
// read once at start-up from "map\dccf.dll" and "map\ddccf.dll".
#pragma once

#include <cstdint>

#include "core/kuni_types.h"
#include "core/record_layout.h"
#include "core/siro_types.h"

constexpr int MAP_MARK_LIST1_MAX = 129;
constexpr int MAP_MARK_LIST2_MAX = SIRO_MAX;
constexpr int MAP_MARK_LIST3_MAX = 129;
constexpr int DDCCF_PAIR_MAX = 49;

// Map positions and entry ranges, -1 while not loaded.
struct map_zahyou {
    int16_t x;
    int16_t y;
};
struct map_range {
    int16_t first;
    int16_t end;  // one past the last
};
template <int N>
struct map_mark_list {
    int16_t siro[N];  // castle ids in slot order
    map_zahyou zahyou[N];
};

// Per province: the map origin of the province's map picture.
extern map_zahyou kuni_map_genten[KUNI_MAX];
// Per province: its castles, first to end - 1.
extern map_range kuni_siro_range[KUNI_MAX];
// Per province: its entries in the three castle-mark lists.
extern map_range map_mark_range1[KUNI_MAX];
extern map_range map_mark_range2[KUNI_MAX];
extern map_range map_mark_range3[KUNI_MAX];
// Per castle: the position of its mark on its province's map.
extern map_zahyou siro_mark_zahyou[SIRO_MAX];
// The castle-mark lists of the province maps (lists 2 and 3 start with castle id 0 in empty slots;
// only their ranges say which slots are used).
extern map_mark_list<MAP_MARK_LIST1_MAX> map_mark_list1;
extern map_mark_list<MAP_MARK_LIST2_MAX> map_mark_list2;
extern map_mark_list<MAP_MARK_LIST3_MAX> map_mark_list3;

// One province's record of "map\dccf.dll", byte for byte: its map origin, its ranges in the
// castle and mark tables, and the castle marks the loader gathers over the whole file.
struct dccf_entry {
    int16_t id;  // -1 empty
    int16_t x;
    int16_t y;
};
struct dccf_rec {
    uint8_t skipped[4];
    map_zahyou genten;
    map_range siro_range;
    map_range mark_range1;
    map_range mark_range2;
    map_range mark_range3;
    int16_t list1_siro[30];
    dccf_entry own_siro[30];
    dccf_entry list1[30];
    dccf_entry list2[16];
    dccf_entry list3[16];
};
static_assert(sizeof(dccf_entry) == 6);
static_assert(sizeof(dccf_rec) == 636);
RECORD_AT(dccf_rec, genten, 4);
RECORD_AT(dccf_rec, siro_range, 8);
RECORD_AT(dccf_rec, mark_range1, 12);
RECORD_AT(dccf_rec, mark_range2, 16);
RECORD_AT(dccf_rec, mark_range3, 20);
RECORD_AT(dccf_rec, list1_siro, 24);
RECORD_AT(dccf_rec, own_siro, 84);
RECORD_AT(dccf_rec, list1, 264);
RECORD_AT(dccf_rec, list2, 444);
RECORD_AT(dccf_rec, list3, 540);
RECORD_ID_SIGNED(dccf_entry, id);

// One road pair of a province map: a road marker's castle and the neighbouring castle.
struct ddccf_pair {
    int16_t siro;
    int16_t rinsetu;
};
// The road markers of one province's map picture; byte for byte a record of "map\ddccf.dll".
struct ddccf_rec {
    int8_t count;  // road pairs listed, as the file has it
    uint8_t unused1;
    ddccf_pair pair[DDCCF_PAIR_MAX];  // pair v (numbered from 1) is pair[v - 1]
};
static_assert(sizeof(ddccf_rec) == 198);
RECORD_AT(ddccf_rec, count, 0);
RECORD_AT(ddccf_rec, pair, 2);
RECORD_AT(ddccf_rec, pair[DDCCF_PAIR_MAX - 1].rinsetu, 196);
RECORD_ID_SIGNED(ddccf_pair, siro);
RECORD_ID_SIGNED(ddccf_pair, rinsetu);
extern ddccf_rec ddccf_table[KUNI_MAX];

// The number of road pairs of a province's map, bounded to the pairs a record holds (0 to 49);
// 0 for a bad province.
int Map_Ddccf_Count_Get(int kuni);
// Road pair v (numbered from 1) of a province's map. 0 when v lies outside the record or the
// province is bad.
int Map_Ddccf_Pair_Get(int kuni, int v, ddccf_pair* out);
