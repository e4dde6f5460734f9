/*
 * Defines the acting-order tables and the next turn's wait byte, filled at compile time; the
 * start-value call refills only the current phase's order.
 */
#include "core/teban_junban.h"

namespace {

constexpr std::array<teban_pair, kTebanJunbanCount> Junban_Filled(teban_pair pair) {
    std::array<teban_pair, kTebanJunbanCount> a{};
    a.fill(pair);
    return a;
}

// A house of -1 is stored as the byte 255 that ends the list.
constexpr teban_pair kEmptyPair{-1, 0};

}  // namespace

constinit std::array<teban_pair, kTebanJunbanCount> teban_junban = Junban_Filled(kEmptyPair);
constinit std::array<teban_pair, kTebanJunbanCount> teban_junban_senryaku =
    Junban_Filled(teban_pair{-1, 255});
uint8_t kousin_kaisi_wait = 255;

void Teban_Junban_StartValues_Set() {
    teban_junban.fill(kEmptyPair);
}
