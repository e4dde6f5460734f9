// The court-title (kans) record: byte for byte a record of kans.dat and of the save file.
#pragma once

#include "core/record_layout.h"

constexpr int KANS_MAX = 96;  // court titles 0..95
constexpr int8_t KANS_NONE = -1;
constexpr bool Kans_Id_Valid(int id) {
    return id >= 0 && id < KANS_MAX;
}
constexpr int KANS_NAME_LEN = 10;

struct kans {
    uint8_t id;
    char name[KANS_NAME_LEN];
    uint8_t kaikyuu;           // class, kansyoku_kaikyuu
    int32_t min_value;         // least total castle value a house needs to request it
    uint8_t min_court_favour;  // least court favour (daimyouk court_favour)
    uint8_t unused17[3];
    int32_t price;  // money
    int8_t cp_cost;
    uint8_t unused25[3];
};

static_assert(sizeof(kans) == 28);
RECORD_AT(kans, id, 0);
RECORD_AT(kans, name, 1);
RECORD_AT(kans, kaikyuu, 11);
RECORD_AT(kans, min_value, 12);
RECORD_AT(kans, min_court_favour, 16);
RECORD_AT(kans, unused17, 17);
RECORD_AT(kans, price, 20);
RECORD_AT(kans, cp_cost, 24);
RECORD_AT(kans, unused25, 25);
RECORD_ID_UNSIGNED(kans, id);
