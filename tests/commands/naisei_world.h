// The small world of the politics and succession tests: house 1 with its head at the main castle
// 10, the castles 10 to 24 in provinces 1 (10..14), 2 (15..19) and 3 (20..24), all the house's and
// held directly by its head, and house 1 acting as the player's house.
#pragma once

#include <cstdint>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

constexpr int8_t kIe = 1;
constexpr int16_t kTousyu = 100;
constexpr int16_t kHonjou = 10;

inline daimyouk& Naisei_World(uint8_t rank = RANK_SENGOKU_DAIMYOU, int32_t money = 100000, uint8_t cp = 200) {
    Fixture_World_Reset(1560);
    Fixture_Province(1, 10, 15);
    Fixture_Province(2, 15, 20);
    Fixture_Province(3, 20, 25);
    daimyouk& d = Fixture_House(kIe, kTousyu, kHonjou);
    d.rank = rank;
    d.money = money;
    d.keikaku.command_points = cp;
    Fixture_Heir(kIe, kTousyu);
    busho& head = Fixture_General(kTousyu, kIe, BUSHOG_NONE, MIBUN_TOUSYU);
    head.residence = kHonjou;
    head.politics = 90;
    for (int16_t c = 10; c < 25; ++c) {
        siro& s = Fixture_Castle(c, siro_table[c].province, kIe, kTousyu);
        s.holder_code = 0;
        s.level = 10;
        s.max_level = 20;
    }
    sys_joutai.acting_house = kIe;
    sys_joutai.player_house = kIe;
    return d;
}

// An active general of the house serving at the castle, with his 政治力.
inline busho& Naisei_Busyo(int16_t general, int16_t castle, uint8_t politics = 100) {
    busho& b = Fixture_General(general, kIe);
    b.serving_castle = castle;
    b.politics = politics;
    return b;
}

// The dialog's general: the only row of the general list, chosen.
inline void Sentaku_Busyo_Set(int16_t general) {
    siji_sagyou.busyo_list[0] = general;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
}

// The dialog's castle: the only row of castle list A, chosen.
inline void Sentaku_Siro_Set(int16_t castle) {
    siji_sagyou.castle_list[0] = castle;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
}

// Castle list B: the castles a command acts on.
inline void Taisyou_Set(std::initializer_list<int16_t> castles) {
    int16_t n = 0;
    for (int16_t c : castles)
        siji_sagyou.castle_list2[n++] = c;
    siji_sagyou.castle_list2[n] = SIRO_NONE;
    siji_sagyou.castle_count2 = n;
}
