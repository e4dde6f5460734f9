/*
 * Holds the planning order, which one helper empties both at compile time and on demand.
 */
#include "core/sikou_junban.h"

#include <algorithm>

namespace {

constexpr void Start_Write(sikou_junban_rec& r) {
    std::ranges::fill(r.order, SIKOU_JUNBAN_END);
    r.cursor = 0;
}

constexpr sikou_junban_rec Start_Value() {
    sikou_junban_rec r{};
    Start_Write(r);
    return r;
}

}  // namespace

// With constinit, the empty order exists before any dynamic initialiser can read it.
constinit sikou_junban_rec sikou_junban = Start_Value();

void Sikou_Junban_StartValues_Set() {
    Start_Write(sikou_junban);
}
