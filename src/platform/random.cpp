// The shared linear congruential generator (the C runtime's rand of the game's compiler).
#include "platform/random.h"

namespace plat {

namespace {
uint32_t g_state = 1;
}

void rand_seed(uint32_t seed) {
    g_state = seed;
}

int rand_next() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

uint32_t rand_state() {
    return g_state;
}
void rand_set_state(uint32_t state) {
    g_state = state;
}

}  // namespace plat
