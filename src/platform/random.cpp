// The shared linear congruential generator (the C runtime's rand of the game's compiler).
#include "platform/random.h"

#include <vector>

namespace plat {

namespace {

// The generator starts as if seeded with 1.
uint32_t g_state = 1;

struct Script {
    bool active = false;
    std::vector<int> values;
    size_t next = 0;
    size_t missing = 0;
};
Script g_script;

}  // namespace

void rand_seed(uint32_t seed) {
    g_state = seed;
}

int rand_next() {
    // A script takes precedence and leaves g_state untouched, so the sequence resumes where it
    // stood once the script ends.
    if (g_script.active) {
        if (g_script.next < g_script.values.size()) {
            return g_script.values[g_script.next++];
        }
        ++g_script.missing;
        return 0;
    }
    // From state 1: 1 * 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41, the first draw.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

uint32_t rand_state() {
    return g_state;
}
void rand_set_state(uint32_t state) {
    g_state = state;
}

void rand_script_set(const int* values, size_t count) {
    g_script.active = true;
    g_script.values.assign(values, values + count);
    g_script.next = 0;
    g_script.missing = 0;
}

rand_script_report rand_script_end() {
    // next never exceeds the script's size, so left cannot wrap. The report is taken before the
    // reset clears the script.
    const rand_script_report report{g_script.next, g_script.missing, g_script.values.size() - g_script.next};
    g_script = Script{};
    return report;
}

bool rand_script_active() {
    return g_script.active;
}

}  // namespace plat
