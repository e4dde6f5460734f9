// The scheduled renames of generals (kaibs): byte for byte a record of kaibs.dat.
#pragma once

#include "core/record_layout.h"

constexpr int KAIBS_MAX = 100;
constexpr int KAIBS_NAME_LEN = 8;

struct kaibs {
    uint16_t general;
    char family_name[KAIBS_NAME_LEN];
    char given_name[KAIBS_NAME_LEN];
    uint16_t year;  // due from this year; 0 marks an empty record
};

static_assert(sizeof(kaibs) == 20);
RECORD_AT(kaibs, general, 0);
RECORD_AT(kaibs, family_name, 2);
RECORD_AT(kaibs, given_name, 10);
RECORD_AT(kaibs, year, 18);
RECORD_ID_UNSIGNED(kaibs, general);
