// The screen flags of the command screens: which province's castles the screen marks and which
// mark modes are drawn over the map; and the flag that makes the bottom-right Yes and No buttons
// answer a question. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>

struct gamen_flag_rec {
    uint8_t kuni;            // the province the open dialog marks (the province-0 drag reads it);
                             // 255 while an information list is shown
    uint8_t kuni_mark;       // 1: province mark mode on
    uint8_t siro_mark;       // 1: castle mark mode on
    uint8_t kuni_mark_mode;  // the province mark mode's kind
    uint8_t siro_mark_mode;  // the castle mark mode's kind, 0 to 4
    uint8_t siro_mark_hold;  // 1: no castle marks for one frame, then cleared
    uint8_t list_open;       // 1 while a list is open
};

static_assert(sizeof(gamen_flag_rec) == 7);
static_assert(offsetof(gamen_flag_rec, kuni) == 0);
static_assert(offsetof(gamen_flag_rec, kuni_mark) == 1);
static_assert(offsetof(gamen_flag_rec, siro_mark) == 2);
static_assert(offsetof(gamen_flag_rec, kuni_mark_mode) == 3);
static_assert(offsetof(gamen_flag_rec, siro_mark_mode) == 4);
static_assert(offsetof(gamen_flag_rec, siro_mark_hold) == 5);
static_assert(offsetof(gamen_flag_rec, list_open) == 6);

// The screen flags; written by the command screens, read by the map's highlight pass.
extern gamen_flag_rec gamen_flag;

// 1 while the two confirm buttons at the bottom right answer a question (drawn and clickable),
// else 0; set by the commands that ask, cleared by every new command.
extern uint8_t hai_iie_flag;
