// The sort facility's rows and stack: rankings of generals, castles, groups, houses and provinces
// by up to four unsigned keys, with contexts that nest.
#pragma once

#include <cstdint>
#include <memory>

constexpr int SORT_KEY_MAX = 3000;      // rows of sort_key_table (the longest list, all generals)
constexpr int SORT_STACK_MAX = 10;      // saved contexts, so eleven contexts can be open at once
constexpr int32_t SORT_KAZU_NONE = -1;  // sort_kazu while no context is open

// The order argument of the key sorts.
constexpr int SORT_KOUJUN = 0;   // descending (降順)
constexpr int SORT_SYOUJUN = 1;  // ascending (昇順)

// One row: an id and its keys, filled by the caller after opening a context. Keys compare unsigned.
struct sort_key {
    int16_t id;
    uint32_t key1;
    uint32_t key2;
    uint32_t key3;
    uint32_t key4;
};
static_assert(sizeof(sort_key) == 20);

// The saved contexts: the row counts as a 32-bit id list (-1 free) and, at the same position, the
// block holding that many saved rows (none for a context of 0 rows).
struct sort_stack_record {
    int32_t kazu[SORT_STACK_MAX] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::unique_ptr<sort_key[]> block[SORT_STACK_MAX];
    // Opens refused because the stack was full: while any is open sort_kazu is 0, and the last
    // close gives back held_kazu, the row count of the context below them.
    int32_t refused = 0;
    int32_t held_kazu = SORT_KAZU_NONE;
};
