// The waits of the diplomacy screen: the result lines of the player's dialog and the
// announcements of the computer houses' diplomacy. Each byte is 255 while its wait is idle and 1
// from the frame its wait starts. Memory only, so a load or a new game finds them idle.
#pragma once

#include <cstddef>
#include <cstdint>

struct gaikou_timer_rec {
    uint8_t kekka;   // the result steps 6 and 9 of the dialog
    uint8_t step8;   // step 8: a marriage proposal sent, or a fief change that cannot be completed
    uint8_t teian;   // a proposal or notice to the player: its answer lines and pages
    uint8_t sirase;  // the news of an act between other parties
};

static_assert(sizeof(gaikou_timer_rec) == 4);
static_assert(offsetof(gaikou_timer_rec, kekka) == 0);
static_assert(offsetof(gaikou_timer_rec, step8) == 1);
static_assert(offsetof(gaikou_timer_rec, teian) == 2);
static_assert(offsetof(gaikou_timer_rec, sirase) == 3);

constexpr uint8_t GAIKOU_TIMER_IDLE = 255;
constexpr uint8_t GAIKOU_TIMER_RUNNING = 1;

// Written and read by the diplomacy screen's drawing pass.
extern gaikou_timer_rec gaikou_timer;
