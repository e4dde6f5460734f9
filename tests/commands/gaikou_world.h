// The small world of the house-diplomacy tests. House 1 (A, the acting and the player's house, rank
// 2) and house 2 (B, rank 4) each hold one castle: A castle 10 in province 1, B castle 20 in
// province 2. A's head 100 and its envoy 101 stand at castle 10 with politics 80 (e = h = 80); A's
// standing bytes are 5 and 10 (s = 15). Both cells of A and B hold relation value 100, act counter 0
// and base value 50; both castles are worth 1000 with +84 strength 100. The dialogue has chosen the
// envoy (the general list's only row) and B (the target house). Further houses h take castle 10h in
// province h with head 100h.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_list_types.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "support/fixture_world.h"

constexpr int8_t kA = 1;
constexpr int8_t kB = 2;
constexpr int16_t kEnvoy = 101;

// The head of house h, its castle and the castle's province: castle 10h in province h for the
// houses up to 40, castles 500 and 510 in provinces 50 and 51 for houses 100 and 101.
constexpr int16_t Head_Of(int8_t h) {
    return static_cast<int16_t>(h <= 25 ? 100 * h : 2800 + h);
}
constexpr int16_t Castle_Of(int8_t h) {
    return static_cast<int16_t>(h <= 40 ? 10 * h : 500 + 10 * (h - 100));
}
constexpr int8_t Province_Of(int8_t h) {
    return static_cast<int8_t>(h <= 40 ? h : 50 + (h - 100));
}

// A house in play with one castle of the value and +84 strength given, its head at the castle.
inline daimyouk& Gaikou_House(int8_t h, uint8_t rank = RANK_SYUGODAI, int32_t value = 1000,
                              int32_t atai84 = 100) {
    const int16_t castle = Castle_Of(h);
    Fixture_Province(Province_Of(h), castle, static_cast<int16_t>(castle + 10));
    daimyouk& d = Fixture_House(h, Head_Of(h), castle);
    d.rank = rank;
    d.money = 1000000;
    d.keikaku.command_points = 100;
    busho& head = Fixture_General(Head_Of(h), h, BUSHOG_NONE, MIBUN_TOUSYU);
    head.residence = castle;
    head.politics = 80;
    siro& s = Fixture_Castle(castle, Province_Of(h), h, Head_Of(h));
    s.holder_code = 0;
    Fixture_Strength(castle, value, atai84);
    for (int o = 0; o < DAIMYOUK_MAX; ++o) {
        if (o != h && daimyouk_table[o].extinct == 0)
            Fixture_KankeiPair(h, static_cast<int8_t>(o), 0, 0, 0);
    }
    return d;
}

// The base world described above.
inline void Gaikou_World() {
    Fixture_World_Reset();
    daimyouk& a = Gaikou_House(kA, RANK_SYUGODAI);
    a.character = 5;
    a.standing = 10;
    Gaikou_House(kB, RANK_SENGOKU_DAIMYOU);
    Fixture_KankeiPair(kA, kB, 100, 0, 50);
    busho& envoy = Fixture_General(kEnvoy, kA);
    envoy.serving_castle = Castle_Of(kA);
    envoy.politics = 80;
    sys_joutai.acting_house = kA;
    sys_joutai.player_house = kA;
    siji_sagyou.target_house = kB;
    siji_sagyou.busyo_list[0] = kEnvoy;
    siji_sagyou.busyo_list[1] = BUSHO_NONE;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
}

// ---- Draws ----

// The state before a draw that yields v (0..32767): the generator's step undone.
constexpr uint32_t Rand_Inverse() {
    uint32_t x = 214013u;
    for (int i = 0; i < 5; ++i)
        x *= 2u - 214013u * x;
    return x;
}
inline void Next_Draw_Set(int v) {
    const uint32_t next = static_cast<uint32_t>(v) << 16;
    plat::rand_set_state((next - 2531011u) * Rand_Inverse());
}

// The draws op makes from the state it finds (at most 64 looked for; -1 beyond).
inline int Draw_Count(const std::function<void()>& op) {
    const uint32_t before = plat::rand_state();
    op();
    const uint32_t after = plat::rand_state();
    plat::rand_set_state(before);
    for (int n = 0; n <= 64; ++n) {
        if (plat::rand_state() == after) {
            plat::rand_set_state(after);
            return n;
        }
        plat::rand_next();
    }
    plat::rand_set_state(after);
    return -1;
}

// The draws the next calls will make, modulo each of the ranges, without disturbing the sequence.
inline std::vector<int> Peek_Draws(const std::vector<int>& ranges) {
    const uint32_t state = plat::rand_state();
    std::vector<int> out;
    for (int n : ranges)
        out.push_back(plat::rand_next() % n);
    plat::rand_set_state(state);
    return out;
}

inline daimyouk_kankei& Cell(int8_t a, int8_t b) {
    return daimyouk_table[a].kankei[b];
}
