// The harvest aid (sub-step 3 of step 15): in the harvest turn the chief retainers and senior
// generals whose castles had a bad harvest ask their house for money; the computer houses answer
// by their funds, the player in a prompt.
#pragma once

#include <cstdint>

#include "core/kousin_types.h"

// A harvest counts as good above this share (percent) of the kokudaka.
constexpr int64_t KYUUJUTU_HOUSAKU = 80;

// The harvest aid, once a frame; 1 when it has finished (at once outside the harvest turn).
uint8_t Kyuujutu_Step();

// 1 and the request filled when the castles the general is lord of yielded at most 80 % of their
// kokudaka; else 0 (also for a general who holds no castle, or castles of no kokudaka).
int Kyuujutu_Hantei(int16_t general, kyuujutu_youkyuu& request);
// The amount asked, rounded up: 10 at most 9, then to tens below 100, hundreds below 1,000,
// thousands above.
uint32_t Kyuujutu_Gaku_Marume(uint32_t amount);
// Applies an answer to a request of the house: 1 (aid) pays it and raises loyalty, 2 (refusal)
// lowers loyalty and leaves the general the soldier limit and training of the request. Draws the
// loyalty change first, then the loyalty target's.
void Kyuujutu_Kekka_Set(int8_t house, const kyuujutu_youkyuu& request, uint8_t answer);
// The computer houses answer their generals' requests in general order: aid when the funds
// cover it, refusal otherwise, each applied at once.
void Kyuujutu_CPU_Kettei();
