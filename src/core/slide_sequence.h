// The running slide sequence: the opening, the endings and the final great war's prologue and
// epilogue.
#pragma once

#include <cstdint>

#include "core/ending_text.h"

// Sequence kinds: 0 the opening; 1 to 3 the realm pacified (three picture variants); 4 time ran
// out; 5 the player's house ruined; 6 the prologue of the final great war; 7 its epilogue; 8 the
// player's camp lost it; 9 it ended undecided.
constexpr int MOVIE_KIND_NONE = -1;
constexpr int MOVIE_KIND_OPENING = 0;
constexpr int MOVIE_KIND_KESSEN = 6;
constexpr int MOVIE_KIND_EPILOGUE = 7;
constexpr int MOVIE_KIND_MAX = 9;

constexpr int MOVIE_CUE_ROWS = 10;
constexpr int MOVIE_KESSEN_SURFACES = 4;

// One row of the prologue's cue table.
struct movie_cue_row {
    int32_t start;     // start tick; -1 an empty row
    int32_t duration;  // ticks
    int32_t cue;       // 1 or 2: the picture variant, and effect slot cue - 1
    uint8_t played;    // 1 once its sound played; never cleared
};

// The running sequence. In memory only; the cue table and the opening's cue step live for the
// whole run of the program.
struct movie_slide_rec {
    int32_t kind;                               // 0 to 9; -1 none
    uint32_t start_time;                        // millisecond stamp of the first frame; 0 until that frame
    uint32_t last_tick;                         // tick of the last frame drawn
    int32_t cue_step;                           // the opening's next sound cue, 0 to 3
    int32_t line_count;                         // lines of the last text written into surface 5
    ending_text1_rec heitei;                    // kinds 1 to 3 (128 bytes copied)
    ending_text2_rec failure;                   // kinds 4, 5, 8 and 9
    ending_text3_rec epilogue;                  // kind 7
    movie_cue_row cues[MOVIE_CUE_ROWS];         // kind 6
    int32_t picture_no[MOVIE_KESSEN_SURFACES];  // kind 6: the prologue picture each of surfaces 0-3 holds
};
// Written by the sequence's start, frames and free.
extern movie_slide_rec movie_slide;
// The record as the program starts: no sequence, last tick -1, the prologue's cue table.
void Movie_Slide_StartValues_Set();
