#include "core/kousin_sinkou.h"

#include <algorithm>

namespace {

// Writes the start value: at compile time for the record's initialiser, at run time for a reset
// (a start value built as a constant and assigned would be expanded store by store in the code).
constexpr void Start_Write(kousin_sinkou_rec& r) {
    r = kousin_sinkou_rec{};
    r.step_done = 1;
    r.first_phase = 1;
    std::ranges::fill(r.siro_nasi_list, uint8_t{255});
    std::ranges::fill(r.haou_table, uint8_t{255});
    std::ranges::fill(r.tousyu_keisyou_list, int16_t{-1});
}

constexpr kousin_sinkou_rec Start_Value() {
    kousin_sinkou_rec r{};
    Start_Write(r);
    return r;
}

}  // namespace

constinit kousin_sinkou_rec kousin_sinkou = Start_Value();

void Kousin_Sinkou_StartValues_Set() {
    Start_Write(kousin_sinkou);
}
