// Scenario loading, the scenario pack and the per-province map tables.
#pragma once

#include <cstdint>

#include "data/kuni_types.h"

struct map_range {
    int16_t first;
    int16_t end;  // one past the last
};
// Per province: its castles, first to end - 1.
extern map_range kuni_siro_range[KUNI_MAX];
