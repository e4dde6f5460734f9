// What the field battle's screen keeps between frames: the waits of the opening, the report lines
// and the morale lines with the morale line shown; the computer side's turn banner; an order's
// animation and the rows of its two units. Memory only: every battle starts them idle.
#pragma once

#include <cstdint>

constexpr uint8_t YASEN_WAIT_NASI = 255;  // a wait byte at rest
constexpr int8_t YASEN_DOUGA_NASI = -1;   // no order animation running

struct yasen_step_joutai {
    uint8_t kaisen_wait;   // the opening's wait
    uint8_t houkoku_wait;  // the report lines' wait
    uint8_t siki_wait;     // the morale lines' wait
    uint8_t siki_gyou;     // the morale line shown
};

struct yasen_douga_joutai {
    int8_t joutai;  // YASEN_DOUGA_NASI, or the animation's wait byte
    int16_t row0;   // the rows of side 0's and side 1's unit at the first frame
    int16_t row1;
};

struct yasen_gamen_joutai_rec {
    yasen_step_joutai step;
    int8_t teban_wait;  // the computer side's turn banner: -1 idle, 1 starting, 0 running
    yasen_douga_joutai douga;
};

// Written and read by the field battle's frames, drawing and order animations.
extern yasen_gamen_joutai_rec yasen_gamen_joutai;

void Yasen_Gamen_Joutai_StartValues_Set();
