// Where the launch of the battle phases stands between frames: the sortie passes' launched
// count and resume point, and the timers of the two announcements. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>

struct kassen_syutujin_joutai_rec {
    uint32_t syutujin_kazu;  // sortie battles launched in the current pass
    int16_t saikai;          // the sortie record the pass goes on from
    uint8_t sinkou_wait;     // the player's attack announced: 255 idle, else the message timer
    uint8_t geigeki_wait;    // the attack on the player announced: the same
};

static_assert(sizeof(kassen_syutujin_joutai_rec) == 8);
static_assert(offsetof(kassen_syutujin_joutai_rec, saikai) == 4);

extern kassen_syutujin_joutai_rec kassen_syutujin_joutai;

// Both timers idle, nothing launched, the pass from its first record.
void Kassen_Syutujin_Joutai_StartValues_Set();
