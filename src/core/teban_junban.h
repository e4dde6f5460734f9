// The acting order of the current phase: which houses act, in which order, and which have acted;
// with the strategy phase's order kept for the battles that follow it, and the wait byte of the
// start of the next turn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kTebanJunbanCount = 102;
constexpr uint8_t kTebanHouseNone = 255;  // ends the list
constexpr int kTebanLastPair = 101;

// One place of the order: the house (255 ends the list) and whether it has acted in this phase.
struct teban_pair {
    int8_t house;
    uint8_t done;  // 1 once the house has acted
};

static_assert(sizeof(teban_pair) == 2);
static_assert(offsetof(teban_pair, done) == 1);
static_assert(std::is_signed_v<decltype(teban_pair::house)>);

// The order of the current phase, packed from pair 0; saved with a game (204 bytes). Written by
// the acting-order draw and the house-turn loop.
extern std::array<teban_pair, kTebanJunbanCount> teban_junban;
static_assert(sizeof(teban_junban) == 204);

// The order drawn for the strategy phase, of which only the house bytes are used: the battles
// after the strategy phase take their order from it. Saved with a game (204 bytes).
extern std::array<teban_pair, kTebanJunbanCount> teban_junban_senryaku;
static_assert(sizeof(teban_junban_senryaku) == 204);

// The wait before the next turn's update phase: 255 idle, 1 start the wait, 0 waiting. Memory
// only; written by the start of the next turn.
extern uint8_t kousin_kaisi_wait;

// The order as the program starts: every pair (255, 0). The strategy-order copy starts with
// every byte 255.
void Teban_Junban_StartValues_Set();
