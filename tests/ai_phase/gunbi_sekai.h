// The small world the armaments tests of the computer houses share: house 1 acting, its castles,
// generals and planning block, with the recorder in place of the executors.
#pragma once

#include <gtest/gtest.h>

#include "ai_phase/gunbi_kiroku.h"
#include "ai_phase/sikou_calls.h"
#include "core/daimyouk.h"
#include "core/siji_kouho.h"
#include "core/sys_joutai.h"
#include "data/sikou_rinsetu.h"
#include "support/fixture_world.h"

constexpr int8_t kJike = 1;     // the acting house
constexpr int8_t kTeki = 2;     // a house of its hostile bloc
constexpr int8_t kTasya = 3;    // a house outside it
constexpr int8_t kPlayer = 50;  // the player's house, not in play

class GunbiSekaiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Gunbi_Kiroku_Start();
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kJike;
        Fixture_House(kJike, 900, 0);
        Fixture_General(900, kJike);
        Fixture_House(kTeki, BUSHO_NONE, SIRO_NONE);
        Fixture_House(kTasya, BUSHO_NONE, SIRO_NONE);
        daimyouk_keikaku& k = Keikaku();
        std::ranges::fill(k.bloc_leader, KEIKAKU_HOUSE_NONE);
        std::ranges::fill(k.target_castles, SIRO_NONE);
        std::ranges::fill(k.gun_castles, SIRO_NONE);
        k.cp_armaments = 10;
        k.armaments_budget = 100000;
        Fixture_Purse(kJike, 50, 100000);
    }
    void TearDown() override { Sikou_Calls_Reset(); }

    static daimyouk_keikaku& Keikaku(int8_t house = kJike) { return daimyouk_table[house].keikaku; }
    static void Hostile(int8_t house) { Keikaku().bloc_leader[house] = static_cast<uint8_t>(house); }
    // A free general of the house standing at the castle (his residence), with his abilities.
    static busho& General(int16_t g, int8_t house, int16_t castle, uint8_t politics = 50,
                          uint8_t strategy = 50) {
        busho& b = Fixture_General(g, house);
        b.residence = castle;
        b.politics = politics;
        b.strategy = strategy;
        return b;
    }
    static void Lists() { Daimyouk_Ryouchi_List_Make(kJike); }
};
