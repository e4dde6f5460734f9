// The greatest- or smallest-key pick over an id list through the sort facility: one ranking
// context, one row per id in list order with the key the caller computes, closed by the pick.
// The context nests inside any context being filled, so a key function may rank on its own.
#pragma once

#include <cstdint>

#include "data/sort.h"

// A signed figure as an unsigned sort key that keeps its order: a castle worth less than 0 ranks
// lowest, not highest.
constexpr uint32_t Sort_Signed_Key(int32_t value) {
    return static_cast<uint32_t>(value) ^ 0x80000000u;
}

template <typename KeyFn>
int16_t Sort_Pick(int16_t* list, int16_t n, bool greatest, KeyFn key) {
    const int32_t rows = Sort_Kaisi(list, n);
    for (int32_t i = 0; i < rows; ++i)
        sort_key_table[i] = sort_key{list[i], static_cast<uint32_t>(key(list[i])), 0, 0, 0};
    return greatest ? Sort_Saidai_Select(1) : Sort_Saisyou_Select(1);
}
