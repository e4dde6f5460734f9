// What the battle's rules ask of the screen that shows the battle, left here for it to carry out
// once the rule has returned: the field's map to load for the weather, an effect sound, the attack
// banner, and a timed wait. The screen clears each as it serves it; a battle fought without its
// screen asks only for the wait before the battle phase goes on, and its frame drops anything
// else. Memory only.
#pragma once

#include <cstdint>

// The wait asked for.
enum kassen_matu : uint8_t {
    KASSEN_MATU_NASI = 0,    // none
    KASSEN_MATU_KAISI = 1,   // start it now
    KASSEN_MATU_TUZUKU = 2,  // go on with the one running
};

struct kassen_youkyuu_rec {
    uint8_t map_load;   // 1: load the field's map for the size, terrain and weather now
    uint8_t kouka_oto;  // effect sound slot to play, 0 none
    uint8_t banner;     // 1 + the side whose attack banner is shown, 0 none
    uint8_t matu;       // kassen_matu
    uint16_t matu_ms;   // the wait's length in milliseconds
    uint16_t padding_6;
};

extern kassen_youkyuu_rec kassen_youkyuu;

// Asks for the wait of `ms` milliseconds: started now when `kaisi`, else the one running goes on.
inline void Kassen_Matu_Youkyuu(bool kaisi, uint16_t ms) {
    kassen_youkyuu.matu = kaisi ? KASSEN_MATU_KAISI : KASSEN_MATU_TUZUKU;
    kassen_youkyuu.matu_ms = ms;
}
