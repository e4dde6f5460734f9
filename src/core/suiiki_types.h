// The sea-area (suiiki) record: byte for byte a record of suiiki.dat and of the save file. Every
// field is a byte, so the record needs no packing to keep its odd size.
#pragma once

#include "core/record_layout.h"

constexpr int SUIIKI_MAX = 24;  // sea areas 0..23
constexpr uint8_t SUIIKI_NONE = 255;
constexpr bool Suiiki_Id_Valid(int id) {
    return id >= 0 && id < SUIIKI_MAX;
}
constexpr int SUIIKI_NAME_LEN = 8;
constexpr int SUIIKI_RINSETU_MAX = 4;
constexpr int SUIIKI_HOUSE_MAX = 102;

struct suiiki {
    uint8_t id;
    char name[SUIIKI_NAME_LEN];              // shown in the naval-battle messages
    uint8_t neighbours[SUIIKI_RINSETU_MAX];  // sea areas, 255 empty
    uint8_t command[SUIIKI_HOUSE_MAX];       // per house: 1 when the house commands this sea
};

static_assert(sizeof(suiiki) == 115);
static_assert(alignof(suiiki) == 1);
RECORD_AT(suiiki, id, 0);
RECORD_AT(suiiki, name, 1);
RECORD_AT(suiiki, neighbours, 9);
RECORD_AT(suiiki, command, 13);
RECORD_ID_UNSIGNED(suiiki, id);
RECORD_ID_UNSIGNED(suiiki, neighbours);
