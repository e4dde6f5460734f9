// The small world the battle rules tests share: two houses with a castle each joined by a road,
// a battle record cleared as a launch clears it, and the flat map the route walks steer by.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/debug_hook.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/scripted_draws.h"

class KassenWorld : public ::testing::Test {
protected:
    // Houses 1 (the player's, head 10) and 2 (head 20); castles 100 of house 1 and 200 of house 2
    // in province 3, joined by a road of cost `cost`.
    static constexpr int8_t kJike = 1;
    static constexpr int8_t kTeki = 2;
    static constexpr int16_t kJikeSiro = 100;
    static constexpr int16_t kTekiSiro = 200;

    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_Province(3, 100, 300);
        Fixture_House(kJike, 10, kJikeSiro);
        Fixture_House(kTeki, 20, kTekiSiro);
        Fixture_General(10, kJike, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_General(20, kTeki, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_Castle(kJikeSiro, 3, kJike, 10);
        Fixture_Castle(kTekiSiro, 3, kTeki, 20);
        Fixture_Link(kJikeSiro, kTekiSiro, 3);
        sys_joutai.player_house = kJike;
        Kassen_Clear();
    }
    // The battle record as a launch leaves it, with no split units.
    static void Kassen_Clear() {
        std::memset(&kassen, 0, sizeof kassen);
        kassen.kassen_siro = kTekiSiro;
        kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
        kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    // Hook calls made while `f` runs: the caller states how many it expects, so they are its own.
    template <typename F>
    static unsigned Hooks(F f) {
        const Hook_Allow_Any counted;
        const unsigned before = Debug_Hook_Count();
        f();
        return Debug_Hook_Count() - before;
    }
};
