// What the shogun's envoy may be given: the provinces and castles offered for the castle gift,
// which a press in the choice window must hit. Memory only.
#pragma once

#include <cstdint>

#include "core/kuni_types.h"
#include "core/siro_types.h"

struct syougunke_kouho_rec {
    uint8_t kuni[KUNI_MAX];  // provinces, 255 free
    int16_t siro[SIRO_MAX];  // castles, -1 free
};

// Filled by the castle gift's list builder.
extern syougunke_kouho_rec syougunke_kouho;
