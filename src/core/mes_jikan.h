// The prompt line's timed wait (its start and length), the colour of its next text, and the
// elapsed-time test's last restart and limit. Memory only.
#pragma once

#include <cstdint>

struct mes_rgb_rec {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

struct mes_jikan_rec {
    uint32_t wait_start;  // the timer reading when the one timed wait started
    int32_t wait_ms;      // its length
    mes_rgb_rec colour;   // the next message text's colour
    double keika_start;   // the elapsed-time test's timer reading at its last restart
    int32_t keika_limit;  // the limit it was last passed
};

extern mes_jikan_rec mes_jikan;

void Mes_Jikan_StartValues_Set();
