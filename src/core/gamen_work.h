// The UI work record: the amount slider, the two scroll slots of the list windows, the pressed
// looks of the buttons and the mode byte of the command screens. Zero-filled at every command
// turn and written whole into a save file, so its layout is a file format.
#pragma once

#include <cstddef>
#include <cstdint>

struct gamen_work_rec {
    uint32_t slider_max;  // the amount the full slider stands for; the command dialogs also
                          // keep a chosen value or a reference amount here
    int16_t slider_pos;   // slider position, -1 to 200
    uint8_t unused_6[2];
    uint32_t slider_amount;  // amount chosen with the slider; the money cost of a command
    uint8_t slider_held;     // 1 while the button went down on the slider track
    uint8_t unused_13;
    int16_t bar_x[2];  // per scroll slot: the bar's x
    uint8_t unused_18[6];
    double track_top[2];  // per scroll slot: the track's top y
    double row_pitch[2];  // per scroll slot: pixels per row
    uint8_t unused_56[32];
    double mes_thumb_top;  // thumb top offset of the event message window's list
    uint8_t unused_96[8];
    double mes_thumb_bottom;  // thumb bottom offset of the same list
    uint8_t unused_112[12];
    int32_t thumb_rect[2][4];   // per slot: the thumb (left, top, right, bottom), -1 when none
    int32_t thumb_image[2][4];  // per slot: the thumb picture's rectangle
    uint8_t drag[2];            // per slot: 1 while the thumb is dragged
    uint8_t up_pressed[2];      // per slot: the up arrow is held
    uint8_t down_pressed[2];    // per slot: the down arrow is held
    uint8_t unused_194[2];
    int16_t row_position[2000];  // row positions some screens store; nothing reads them
    uint8_t yes_pressed;
    uint8_t no_pressed;
    uint8_t button_pressed[7];  // further buttons: four choice buttons, three strategy-form bytes
    uint8_t unused_4205[69];
    uint8_t dialog_phase;  // mode byte of the command screens (second pass, side, whole-
                           // province mode); on the siege screen the siege outcome code
    uint8_t unused_4275;
    uint8_t repeat_counter;  // arrow auto-repeat counter, shared by both slots
    uint8_t unused_4277[3];
};

static_assert(sizeof(gamen_work_rec) == 4280);
static_assert(alignof(gamen_work_rec) == 8);
static_assert(offsetof(gamen_work_rec, slider_max) == 0);
static_assert(offsetof(gamen_work_rec, slider_pos) == 4);
static_assert(offsetof(gamen_work_rec, slider_amount) == 8);
static_assert(offsetof(gamen_work_rec, slider_held) == 12);
static_assert(offsetof(gamen_work_rec, bar_x) == 14);
static_assert(offsetof(gamen_work_rec, track_top) == 24);
static_assert(offsetof(gamen_work_rec, row_pitch) == 40);
static_assert(offsetof(gamen_work_rec, mes_thumb_top) == 88);
static_assert(offsetof(gamen_work_rec, mes_thumb_bottom) == 104);
static_assert(offsetof(gamen_work_rec, thumb_rect) == 124);
static_assert(offsetof(gamen_work_rec, thumb_image) == 156);
static_assert(offsetof(gamen_work_rec, drag) == 188);
static_assert(offsetof(gamen_work_rec, up_pressed) == 190);
static_assert(offsetof(gamen_work_rec, down_pressed) == 192);
static_assert(offsetof(gamen_work_rec, row_position) == 196);
static_assert(offsetof(gamen_work_rec, yes_pressed) == 4196);
static_assert(offsetof(gamen_work_rec, no_pressed) == 4197);
static_assert(offsetof(gamen_work_rec, button_pressed) == 4198);
static_assert(offsetof(gamen_work_rec, dialog_phase) == 4274);
static_assert(offsetof(gamen_work_rec, repeat_counter) == 4276);

// The UI work record; written by the list windows, the slider and the command screens.
extern gamen_work_rec gamen_work;

// The list-scroll request of the mouse wheel. Memory only.
struct wheel_joutai_rec {
    uint8_t pending;  // 1 when a wheel turn waits to be applied
    uint8_t target;   // 0 no list, 1 the screen's first list, 2 its second
    int16_t step;     // rows to scroll, negative up
};

static_assert(sizeof(wheel_joutai_rec) == 4);
static_assert(offsetof(wheel_joutai_rec, pending) == 0);
static_assert(offsetof(wheel_joutai_rec, target) == 1);
static_assert(offsetof(wheel_joutai_rec, step) == 2);

// The wheel request; the window procedure sets the step, the screens the target.
extern wheel_joutai_rec wheel_joutai;
