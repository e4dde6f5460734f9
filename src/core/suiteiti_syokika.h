// The progress of the start-of-game estimates.
#pragma once

#include <cstdint>

// The stage of the start-of-game set-up (0 idle, 1..5 the stages done so far); written by the
// set-up's stages.
extern uint8_t suiteiti_syokika_dankai;
// The set-up's progress in percent (0, 20, ... 100) that the please-wait screen shows; cleared by a
// new game's loading, written by the set-up's stages.
extern int16_t suiteiti_syokika_percent;
