// The game-system record (sys): the calendar, the time limit and the world-wide progress values;
// byte for byte sys.dat and its place in the save file.
#pragma once

#include "core/record_layout.h"

constexpr int SYS_REGION_MAX = 10;
constexpr int SYS_HOUSE_MAX = 102;

// The type takes a longer name than the stem because the one record of the game is called `sys`.
struct sys_record {
    uint16_t year;        // western
    uint8_t nengou;       // era index: row of nengou_table
    uint8_t nengou_year;  // year within the era (1 = first year)
    uint8_t turn;         // two-month turn 0..5
    uint8_t unused5;
    uint16_t limit_year;                   // year of the time limit
    uint8_t coalition[SYS_REGION_MAX];     // per region: 1 while an anti-hegemon coalition stands
    int8_t coalition_age[SYS_REGION_MAX];  // turns (at most 100), -1 none
    uint8_t court_noble;                   // 武家貴族 taken
    uint8_t encirclement_count;            // turns while 包囲網 is not available
    uint8_t shogunate_counter;
    uint8_t one_time_event;  // a one-time political event has happened
    uint8_t limit_turn;      // two-month turn of the time limit
    uint8_t firearms;        // firearms have arrived
    uint8_t unused34[108];
    int8_t stage;  // game stage 0, 1 or 2 (only rises)
    uint8_t unused143;
    int32_t stage_threshold1;  // power thresholds of the stage, drawn once per game
    int32_t stage_threshold2;
    int8_t top_lord[SYS_HOUSE_MAX];     // per house: its top lord (itself when independent)
    int8_t independent[SYS_HOUSE_MAX];  // per house: 1 when it has no overlord
    int8_t court_approached;            // court approached this turn
    uint8_t unused357[3];
};

static_assert(sizeof(sys_record) == 360);
RECORD_AT(sys_record, year, 0);
RECORD_AT(sys_record, nengou, 2);
RECORD_AT(sys_record, nengou_year, 3);
RECORD_AT(sys_record, turn, 4);
RECORD_AT(sys_record, unused5, 5);
RECORD_AT(sys_record, limit_year, 6);
RECORD_AT(sys_record, coalition, 8);
RECORD_AT(sys_record, coalition_age, 18);
RECORD_AT(sys_record, court_noble, 28);
RECORD_AT(sys_record, encirclement_count, 29);
RECORD_AT(sys_record, shogunate_counter, 30);
RECORD_AT(sys_record, one_time_event, 31);
RECORD_AT(sys_record, limit_turn, 32);
RECORD_AT(sys_record, firearms, 33);
RECORD_AT(sys_record, unused34, 34);
RECORD_AT(sys_record, stage, 142);
RECORD_AT(sys_record, unused143, 143);
RECORD_AT(sys_record, stage_threshold1, 144);
RECORD_AT(sys_record, stage_threshold2, 148);
RECORD_AT(sys_record, top_lord, 152);
RECORD_AT(sys_record, independent, 254);
RECORD_AT(sys_record, court_approached, 356);
RECORD_AT(sys_record, unused357, 357);
RECORD_ID_SIGNED(sys_record, top_lord);
