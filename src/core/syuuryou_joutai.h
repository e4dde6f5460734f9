// The end-of-turn dialogues' timers: one restart cell per dialogue, handed to the message timer
// and kept from one frame to the next. Memory only; 255 at program start, taken as 1.
#pragma once

#include <cstdint>

enum syuuryou_dialogue : uint8_t {
    SYUURYOU_KANPAKU = 0,  // the kampaku route
    SYUURYOU_SYOUGUN = 1,  // the shogun route
    SYUURYOU_ZENKOKU = 2,  // the conquest of every castle
    SYUURYOU_TASYA = 3,    // another house on the shogun route
    SYUURYOU_DIALOGUE_COUNT = 4,
};

// Written by the dialogues of game state 105.
extern uint8_t syuuryou_restart[SYUURYOU_DIALOGUE_COUNT];

// The end step: the UI step of sys_joutai (meirei_bangou) in game state 105, and the ending kind
// the ending scene reads afterwards.
enum syuuryou_step : int8_t {
    SYUURYOU_STEP_HANTEI = 0,         // the checks are to run
    SYUURYOU_STEP_KANPAKU1 = 1,       // the kampaku route's top, the first time
    SYUURYOU_STEP_KANPAKU2 = 2,       // and the second time
    SYUURYOU_STEP_SYOUGUN1 = 3,       // the shogun route's top, the first time
    SYUURYOU_STEP_SYOUGUN2 = 4,       // and the second time
    SYUURYOU_STEP_ZENKOKU = 5,        // every castle with an owner is the player's
    SYUURYOU_STEP_TASYA1 = 6,         // another house reached the shogun route's top
    SYUURYOU_STEP_TASYA2 = 7,         // and the second time
    SYUURYOU_STEP_TUGI = 8,           // no ending: the next turn begins
    SYUURYOU_STEP_JIKAN = 9,          // the time limit
    SYUURYOU_STEP_METUBOU = 10,       // the player's house is lost
    SYUURYOU_STEP_JINEI_JIKE = 11,    // after the split: the player's camp is dominant
    SYUURYOU_STEP_JINEI_AITE = 12,    // after the split: the opposing camp is dominant
    SYUURYOU_STEP_KESSEN_JIKAN = 13,  // after the split: the time limit
};
