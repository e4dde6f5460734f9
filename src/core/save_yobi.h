// The reserved table of the save file: 100 records of 74 bytes, all zero but for the map's
// view kind, which a save leaves in record 0. A load reads it back and does not use it.
#pragma once

#include <cstddef>
#include <cstdint>

struct save_yobi_rec {
    uint8_t reserved[72];
    uint8_t map_view_kind;  // record 0 only: the map view kind at the save
    uint8_t reserved_73;
};

static_assert(sizeof(save_yobi_rec) == 74);
static_assert(offsetof(save_yobi_rec, map_view_kind) == 72);

constexpr int kSaveYobiCount = 100;

// The reserved table, indexed by record; written by the save and by a load.
extern save_yobi_rec save_yobi_table[kSaveYobiCount];
