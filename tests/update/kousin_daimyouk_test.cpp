// The shown kokudaka of the houses and the ruin test.
#include "update/kousin_daimyouk.h"

#include <gtest/gtest.h>

#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

// Houses that are extinct or hold no castle keep their figure and take no draw; every other
// house takes one draw, in house order, whatever its castles.
TEST(HyoujiKokudaka, OneDrawPerHouseInPlay) {
    Table_Registry_ResetAll();
    for (auto& d : daimyouk_table)
        d.kokudaka_shown = -5;
    daimyouk_table[3].extinct = 1;
    daimyouk_table[40].extinct = 1;
    kousin_sinkou.siro_nasi_list[0] = 7;
    kousin_sinkou.siro_nasi_list[1] = 101;
    kousin_sinkou.siro_nasi_list[2] = 255;
    kousin_sinkou.siro_nasi_list[3] = 9;  // after the end mark: not listed

    plat::rand_seed(77);
    for (int i = 0; i < DAIMYOUK_MAX - 4; ++i)
        plat::rand_next();
    const uint32_t after = plat::rand_state();
    plat::rand_seed(77);
    Daimyouk_HyoujiKokudaka_Set();
    EXPECT_EQ(plat::rand_state(), after);
    for (int h : {3, 7, 40, 101})
        EXPECT_EQ(daimyouk_table[h].kokudaka_shown, -5) << h;
    for (int h : {0, 9, 100})
        EXPECT_NE(daimyouk_table[h].kokudaka_shown, -5) << h;
}

// The player sees his kokudaka rounded to 10,000 koku; every other house's is blurred by
// 900 + a draw of 0..200 per mille and rounded up once the fraction reaches 0.1.
TEST(HyoujiKokudaka, PlayerRoundedOthersBlurred) {
    Table_Registry_ResetAll();
    sys_joutai.player_house = 2;
    struct {
        int16_t castle;
        int8_t house;
        int32_t kokudaka;
    } castles[] = {
        {0, 2, 1'000'000},  {1, 2, 234'567}, {2, 4, 1'234'567},
        {3, 6, 10'000'000}, {4, 8, 1'000},   {5, 12, 10'000},
    };
    for (const auto& c : castles) {
        siro_table[c.castle].house = c.house;
        siro_table[c.castle].kokudaka = c.kokudaka;
    }
    for (uint32_t seed : {1u, 2u, 1234u}) {
        SCOPED_TRACE(seed);
        // Every house is in play and draws once, in house order.
        plat::rand_seed(seed);
        int r[DAIMYOUK_MAX];
        for (int& d : r)
            d = plat::rand_next() % 201;
        plat::rand_seed(seed);
        Daimyouk_HyoujiKokudaka_Set();

        EXPECT_EQ(daimyouk_table[2].kokudaka_shown, 123);
        const int32_t other = daimyouk_table[4].kokudaka_shown;
        EXPECT_GE(other, 112);
        EXPECT_LE(other, 136);
        EXPECT_EQ(daimyouk_table[6].kokudaka_shown, 900 + r[6]);             // whole: no fraction to round
        EXPECT_EQ(daimyouk_table[8].kokudaka_shown, r[8] >= 100 ? 1 : 0);    // a fraction of 0.09 to 0.11
        EXPECT_EQ(daimyouk_table[12].kokudaka_shown, r[12] == 200 ? 2 : 1);  // 0.9 to 1.1: 2 only at 1.1
        EXPECT_EQ(daimyouk_table[10].kokudaka_shown, 0);                     // no castles
    }
    // Half of 10,000 koku rounds up for the player.
    siro_table[1].kokudaka = 235'000;
    Daimyouk_HyoujiKokudaka_Set();
    EXPECT_EQ(daimyouk_table[2].kokudaka_shown, 124);
}

// A house is ruined when it holds no castle but ones the roads merely pass through (a castle it
// held before still counts), or when none of its heirs lives.
TEST(MetubouHantei, NoUsableCastleOrNoLivingHeir) {
    struct ruin_case {
        const char* name;
        bool owned;
        bool former;
        uint8_t passage;
        bool heir_alive;
        int ruined;
    };
    for (const ruin_case& c : {ruin_case{"in play", true, false, 0, true, 0},
                               ruin_case{"a castle held before", false, true, 0, true, 0},
                               ruin_case{"only a passage", true, false, 1, true, 1},
                               ruin_case{"no castle", false, false, 0, true, 1},
                               ruin_case{"heirs dead", true, false, 0, false, 1}}) {
        SCOPED_TRACE(c.name);
        Fixture_World_Reset();
        Fixture_House(4, 40, 7);
        Fixture_General(40, 4);
        Fixture_General(41, 4);
        Fixture_Heir(4, 40);
        Fixture_Heir(4, 41);
        busho_table[40].dead = 1;
        busho_table[41].dead = c.heir_alive ? 0 : 1;
        siro& s = Fixture_Castle(7, 0, c.owned ? 4 : -1);
        s.former_house = c.former ? 4 : -1;
        s.abandoned = c.passage;
        EXPECT_EQ(Daimyouk_Metubou_Hantei(4), c.ruined);
    }
    // A bad house id is ruined, not read.
    Expect_Hook("Daimyouk_SiroNasi_Check");
    EXPECT_EQ(Daimyouk_Metubou_Hantei(-1), 1);
}

}  // namespace
