/*
 * Sums the strength of every castle that a house owns or a group rules, through one template that
 * takes the castle test as a lambda.
 */
#include "commands/siro_senryoku.h"

#include <algorithm>

#include "core/siro.h"
#include "data/syuukei.h"

namespace {

template <typename Test>
uint32_t Senryoku(Test test) {
    int64_t sum = 0;
    for (const siro& s : siro_table) {
        if (test(s))
            sum += Siro_Senryoku_Calc(s);
    }
    // Clamping turns a negative total into 0 rather than letting it wrap to a huge unsigned value.
    return static_cast<uint32_t>(std::clamp<int64_t>(sum, 0, UINT32_MAX));
}

}  // namespace

uint32_t Daimyouk_Siro_Senryoku(int8_t house) {
    return Senryoku([house](const siro& s) { return s.house == house; });
}

uint32_t Bushog_Siro_Senryoku(int16_t group) {
    return Senryoku([group](const siro& s) { return s.group == group; });
}
