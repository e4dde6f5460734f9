// What the field battle's rules ask of the screen that shows the battle, left here for it to carry
// out once the rule has returned: the field's map to load for the weather, an effect sound, the
// attack banner. The screen clears each as it serves it; a battle fought without its screen never
// asks. Memory only.
#pragma once

#include <cstdint>

struct kassen_youkyuu_rec {
    uint8_t map_load;   // 1: load the field's map for the size, terrain and weather now
    uint8_t kouka_oto;  // effect sound slot to play, 0 none
    uint8_t banner;     // 1 + the side whose attack banner is shown, 0 none
    uint8_t padding_3;
};

extern kassen_youkyuu_rec kassen_youkyuu;
