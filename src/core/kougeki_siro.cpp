/*
 * Keeps the two castle-by-army-slot lists and the checked access to them. Each cell holds a castle
 * number or -1. Set and Get check the slot first, and a bad slot goes to the debug hook with the
 * caller's name instead of touching the list.
 */
#include "core/kougeki_siro.h"

#include <algorithm>

#include "core/debug_hook.h"

namespace {

// A constexpr lambda builds the all -1 array, so both lists can be constinit and are empty before
// any code runs.
constexpr std::array<int16_t, KOUGEKI_SIRO_MAX> kKougekiSiroEmpty = [] {
    std::array<int16_t, KOUGEKI_SIRO_MAX> a{};
    a.fill(-1);
    return a;
}();

bool Slot_Valid(int slot, const char* where) {
    if (slot >= 0 && slot < KOUGEKI_SIRO_MAX) {
        return true;
    }
    // The trace gets the caller's name and the rejected slot number, for example 40 from
    // KougekiSiro_Set.
    Debug_Trace_Out(where, slot, 0);
    return false;
}

}  // namespace

// Both lists start empty.
constinit std::array<int16_t, KOUGEKI_SIRO_MAX> kougeki_siro_sikou = kKougekiSiroEmpty;
constinit std::array<int16_t, KOUGEKI_SIRO_MAX> kougeki_siro_jike = kKougekiSiroEmpty;

void KougekiSiro_Clear(kougeki_siro_list list) {
    std::fill(list.begin(), list.end(), int16_t{-1});
}

int KougekiSiro_Set(kougeki_siro_list list, int slot, int16_t castle) {
    if (!Slot_Valid(slot, "KougekiSiro_Set")) {
        return 0;
    }
    list[slot] = castle;
    return 1;
}

int16_t KougekiSiro_Get(std::span<const int16_t, KOUGEKI_SIRO_MAX> list, int slot) {
    return Slot_Valid(slot, "KougekiSiro_Get") ? list[slot] : int16_t{-1};
}
