// Helpers of the unrest step's tests: the draws the random source will give, and a house in play
// with its head at its main castle.
#pragma once

#include <cstdint>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "support/fixture_world.h"

// The nth draw (0 first) the random source gives from the state.
inline int Fuon_Draw(uint32_t state, int n) {
    uint32_t x = state;
    for (int i = 0; i <= n; ++i)
        x = x * 214013u + 2531011u;
    return static_cast<int>((x >> 16) & 0x7FFF);
}

// The four abilities of the general alike, rank 0.
inline void Fuon_Abilities(int16_t general, uint8_t each) {
    busho& b = busho_table[general];
    b.valour = b.leadership = b.strategy = b.politics = each;
    b.rank = 0;
}

// A house in play: its head (10 x house + 1) first of its heirs and resident at the main castle,
// which lies in province `province` and is worth `koku`.
inline daimyouk& Fuon_House(int8_t house, int16_t castle, int8_t province = 0, int32_t koku = 10'000) {
    const auto head = static_cast<int16_t>(10 * house + 1);
    daimyouk& d = Fixture_House(house, head, castle);
    Fixture_General(head, house, BUSHOG_NONE, MIBUN_TOUSYU).residence = castle;
    Fixture_Heir(house, head);
    siro& s = Fixture_Castle(castle, province, house, head);
    s.holder_code = 0;
    Fixture_Strength(castle, koku);
    return d;
}

// A vassal clan of the house ruling the castle, its leader (id given) lord there.
inline bushog& Fuon_Clan(int16_t group, int8_t house, int16_t leader, int16_t castle, int32_t koku = 10'000) {
    bushog& g = Fixture_RulingGroup(group, BUSHOG_LORD, house, leader, castle, MIBUN_SYUKUSYOU);
    g.loyalty = 50;
    if (castle != SIRO_NONE)
        Fixture_Strength(castle, koku);
    return g;
}
