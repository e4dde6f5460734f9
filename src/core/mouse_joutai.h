// The pointer record and the two small input flags of the mouse dispatch. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>

struct mouse_joutai_rec {
    int16_t x;  // position of the last mouse message, client pixels
    int16_t y;
    int16_t prev_x;  // position before the last left press (the menu bar's press point)
    int16_t prev_y;
    uint32_t double_click_time;  // handed to the system at shut-down; nothing fills it (0: default)
    uint8_t reserved_12[4];
};

static_assert(sizeof(mouse_joutai_rec) == 16);
static_assert(offsetof(mouse_joutai_rec, x) == 0);
static_assert(offsetof(mouse_joutai_rec, y) == 2);
static_assert(offsetof(mouse_joutai_rec, prev_x) == 4);
static_assert(offsetof(mouse_joutai_rec, prev_y) == 6);
static_assert(offsetof(mouse_joutai_rec, double_click_time) == 8);
static_assert(offsetof(mouse_joutai_rec, reserved_12) == 12);

// The pointer record; written by the window procedure and the mouse dispatch.
extern mouse_joutai_rec mouse_joutai;

// 1 when a press landed on a live control: the window procedure then plays the click sound.
extern uint8_t click_oto_flag;

// 1 while a Yes/No question of the game waits for its answer; set by the asker, cleared by the
// answer and by the house-turn loop at the end of the turn.
extern uint8_t kakunin_flag;
