#include "world_rules.h"

#include <map>

#include "data/syuukei.h"

namespace demo {

int8_t DominantHouse(std::span<const siro> castles, int province) {
    std::map<int, int64_t> value_of;
    int64_t total = 0;
    for (const siro& c : castles) {
        if (c.province != province) {
            continue;
        }
        const int64_t v = Siro_Kati_Calc(c);
        total += v;
        if (c.house >= 0) {
            value_of[c.house] += v;
        }
    }
    for (const auto& [house, value] : value_of) {
        if (value * 4 > total * 3) {
            return static_cast<int8_t>(house);
        }
    }
    return DAIMYOUK_NONE;
}

}  // namespace demo
