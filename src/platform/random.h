// The shared random source: a linear congruential generator. Every draw of the game comes from
// this one sequence, so the order of draws is part of the game's behaviour (a save draws too).
#pragma once

#include <cstdint>

namespace plat {

void rand_seed(uint32_t seed);
// state := state * 214013 + 2531011; returns bits 16 to 30 of the new state (0..32767).
int rand_next();
uint32_t rand_state();
void rand_set_state(uint32_t state);

}  // namespace plat
