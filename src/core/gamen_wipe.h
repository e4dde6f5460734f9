// The band wipe of the screen changes and the battle screen's shake.
#pragma once

#include <cstdint>

// The wipe's state, kept between transitions; written by the wipe.
struct gamen_wipe_rec {
    int height;         // band height in pixels, 0 to 24
    int pause;          // covered pause, counted down by 10 a frame
    uint8_t direction;  // 0 closing, 1 opening
};
extern gamen_wipe_rec gamen_wipe;

// The battle-screen shake's two step counters (always equal); written by the shake.
extern uint8_t yasen_shake_step[2];
