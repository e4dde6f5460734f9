// The history viewer's state. Its first byte also tells the ending scene whether to show the
// history screen or the ending slides. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>

struct ayumi_joutai_rec {
    uint8_t ending_slides;  // 0 the ending scene shows the history screen, 1 the ending slides
    uint8_t reserved_1;
    uint16_t saved_year;  // date of the last turn entry read
    uint8_t saved_turn;
    uint8_t reserved_5[3];
    double battle_file_end;  // the battle file's size at the first battle read, 0 before
    uint8_t left_pressed;    // pressed looks of the three viewer buttons
    uint8_t middle_pressed;
    uint8_t right_pressed;
    uint8_t reserved_19;
    uint16_t end_year;  // the calendar's date when the history screen was set up
    uint8_t end_turn;
    uint8_t reserved_23;
};

static_assert(sizeof(ayumi_joutai_rec) == 24);
static_assert(offsetof(ayumi_joutai_rec, ending_slides) == 0);
static_assert(offsetof(ayumi_joutai_rec, saved_year) == 2);
static_assert(offsetof(ayumi_joutai_rec, saved_turn) == 4);
static_assert(offsetof(ayumi_joutai_rec, battle_file_end) == 8);
static_assert(offsetof(ayumi_joutai_rec, left_pressed) == 16);
static_assert(offsetof(ayumi_joutai_rec, middle_pressed) == 17);
static_assert(offsetof(ayumi_joutai_rec, right_pressed) == 18);
static_assert(offsetof(ayumi_joutai_rec, end_year) == 20);
static_assert(offsetof(ayumi_joutai_rec, end_turn) == 22);

// The history viewer's state; written by the viewer, the end-of-game checks and the transitions.
extern ayumi_joutai_rec ayumi_joutai;
