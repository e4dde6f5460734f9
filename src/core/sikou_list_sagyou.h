// The lists a computer house's planners fill in one step and read in the next: the castles the
// sect may aim at, the house's generals by ability and by strength, and the ranked target
// candidates with their order. Memory only: each planner fills its list before it reads it.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

struct sikou_list_sagyou_rec {
    int16_t jiin_kouho[SIRO_LIST_MAX];      // the castles the sect may aim at
    int32_t jiin_kouho_n;                   // how many of them are set
    int16_t ability_list[BUSHO_LIST_MAX];   // the house's generals by ability
    int16_t strength_list[BUSHO_LIST_MAX];  // the same by strength
    int16_t mokuhyou_kouho[SIRO_LIST_MAX];  // the ranked target candidates (-1 free)
    int16_t mokuhyou_junjo[SIRO_LIST_MAX];  // their order
};

extern sikou_list_sagyou_rec sikou_list_sagyou;
