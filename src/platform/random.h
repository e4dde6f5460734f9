// The shared random source: a linear congruential generator. Every draw of the game comes from
// this one sequence, so the order of draws is part of the game's behaviour (a save draws too).
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

void rand_seed(uint32_t seed);
// state := state * 214013 + 2531011; returns bits 16 to 30 of the new state (0..32767).
int rand_next();
uint32_t rand_state();
void rand_set_state(uint32_t state);

// Scripted draws for tests: while a script is set, rand_next answers its values in order (the
// generator does not move); a draw past its end answers 0 and is counted as missing.
// rand_script_end ends the script and tells how it went.
void rand_script_set(const int* values, size_t count);
struct rand_script_report {
    size_t used;     // draws answered from the script
    size_t missing;  // draws made after its end
    size_t left;     // values never drawn
};
rand_script_report rand_script_end();
bool rand_script_active();

}  // namespace plat
