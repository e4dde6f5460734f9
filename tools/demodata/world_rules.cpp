/*
 * Tallies one province's kokudaka per house and in total, and lets Kuni_Sihai_Kettei pick the
 * dominant house.
 */
#include "world_rules.h"

#include <array>

#include "update_rules/kuni_sihai.h"

namespace demo {

int8_t DominantHouse(std::span<const siro> castles, int province) {
    std::array<int64_t, DAIMYOUK_MAX> held{};
    int64_t total = 0;
    for (const siro& c : castles) {
        if (c.province != province) {
            continue;
        }
        // The total also counts castles that no valid house holds.
        total += c.kokudaka;
        if (Daimyouk_Id_Valid(c.house)) {
            held[c.house] += c.kokudaka;
        }
    }
    return Kuni_Sihai_Kettei(held, total);
}

}  // namespace demo
