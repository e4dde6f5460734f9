// What the two frame handlers of the battles fought without their screen keep between frames: per
// handler the wait (255 idle, 1 on the first frame of the wait, 0 while waiting), whether the
// battle has been fought, and the fight's answer. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>

struct jidou_kassen_handler {
    uint8_t wait;    // 255 idle
    uint8_t kettei;  // 1 once the battle has been fought
    int16_t kekka;   // the fight's answer
};

struct jidou_kassen_joutai_rec {
    jidou_kassen_handler yasen;      // the field battle's handler
    jidou_kassen_handler koujousen;  // the siege's handler
};
static_assert(sizeof(jidou_kassen_joutai_rec) == 8);
static_assert(offsetof(jidou_kassen_joutai_rec, koujousen) == 4);

extern jidou_kassen_joutai_rec jidou_kassen_joutai;

// Both handlers idle and nothing fought.
void Jidou_Kassen_Joutai_StartValues_Set();
