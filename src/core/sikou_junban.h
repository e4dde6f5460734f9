// The order in which update step 17 plans the houses: rebuilt in the step's first frame, then one
// house is planned per frame from the cursor on. Memory only: the update phase is never saved.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SIKOU_JUNBAN_MAX = 102;
constexpr uint8_t SIKOU_JUNBAN_END = 255;  // ends the order

struct sikou_junban_rec {
    uint8_t order[SIKOU_JUNBAN_MAX];  // house ids, 255 after the last
    uint8_t cursor;                   // the next entry to plan
};

static_assert(sizeof(sikou_junban_rec) == 103);
static_assert(offsetof(sikou_junban_rec, order) == 0);
static_assert(offsetof(sikou_junban_rec, cursor) == 102);

// Written and read by the planning step of the update phase.
extern sikou_junban_rec sikou_junban;

// The start value: an empty order and the cursor at its front.
void Sikou_Junban_StartValues_Set();
