// The scheduled castle rebuilds and renames (kaisr): byte for byte a record of kaisr.dat.
#pragma once

#include "core/record_layout.h"

constexpr int KAISR_MAX = 200;
constexpr int KAISR_NAME_LEN = 8;
// A field holding these leaves the castle's value unchanged.
constexpr uint8_t KAISR_KEEP8 = 255;
constexpr uint16_t KAISR_KEEP16 = 0xFFFF;
constexpr int32_t KAISR_KEEP32 = -1;

struct kaisr {
    uint16_t castle;
    char name[KAISR_NAME_LEN];  // new name
    uint8_t unused10;
    uint8_t terrain;  // new siege-map terrain
    uint8_t kind;     // new castle kind
    uint8_t unused13;
    uint16_t fighting_capacity;
    uint8_t max_level;
    uint8_t unused17[3];
    int32_t max_kokudaka;
    uint16_t max_town;
    int16_t port_level;
    uint16_t year;        // due from this year; 0 marks an empty record
    uint8_t change_kind;  // handed to the caller that announces the change
    uint8_t unused31;
};

static_assert(sizeof(kaisr) == 32);
RECORD_AT(kaisr, castle, 0);
RECORD_AT(kaisr, name, 2);
RECORD_AT(kaisr, unused10, 10);
RECORD_AT(kaisr, terrain, 11);
RECORD_AT(kaisr, kind, 12);
RECORD_AT(kaisr, unused13, 13);
RECORD_AT(kaisr, fighting_capacity, 14);
RECORD_AT(kaisr, max_level, 16);
RECORD_AT(kaisr, unused17, 17);
RECORD_AT(kaisr, max_kokudaka, 20);
RECORD_AT(kaisr, max_town, 24);
RECORD_AT(kaisr, port_level, 26);
RECORD_AT(kaisr, year, 28);
RECORD_AT(kaisr, change_kind, 30);
RECORD_AT(kaisr, unused31, 31);
RECORD_ID_UNSIGNED(kaisr, castle);
