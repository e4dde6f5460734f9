// The diplomacy targets of a house: partners to approach, the steps toward the temple sect and the
// shogunate, proposals, the chosen enemy and the turn against an overlord; and the province
// rankings and the target house.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai_plan/sikou_gaikou_taisyou.h"
#include "ai_plan/sikou_hyouteki.h"
#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_teian.h"
#include "core/daimyouk.h"
#include "core/gaikou_sagyou.h"
#include "core/kousin_sinkou.h"
#include "core/siro.h"
#include "core/sys.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

class SikouGaikouTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        for (int8_t h = 1; h <= 6; ++h) {
            const int16_t castle = static_cast<int16_t>(10 * h);
            Fixture_Province(h, castle, castle + 10);
            Fixture_House(h, BUSHO_NONE, castle);
            Fixture_Castle(castle, h, h);
            Fixture_Strength(castle, 1000 * h);
            sys.independent[h] = 1;
            sys.top_lord[h] = h;
        }
    }
    static daimyouk_keikaku& K(int h = 1) { return daimyouk_table[h].keikaku; }
};

// An ally whose goodwill exceeds its grudge by exactly 90 stays only with a draw of 0.
TEST_F(SikouGaikouTest, AllyMargin) {
    for (const int draw : {0, 1}) {
        SetUp();
        Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_KankeiValues(1, 2, 100, 10, 0);
        ScriptedDraws draws{draw};
        Sikou_Doumei_Taisyou_Set(1);
        EXPECT_EQ(K().ally_targets[0], draw == 0 ? 2 : 255);
    }
}

// Two pact partners left: no drop rule; three: the second dropped when five times its strength
// is below the house's.
TEST_F(SikouGaikouTest, PactDropRule) {
    for (int8_t h : {2, 3, 4}) {
        Fixture_Kankei(1, h, KANKEI_FUSEN, KANKEI_FUSEN);
        Fixture_KankeiValues(1, h, 250, 0, 0);
        K(h).relative_power = static_cast<int16_t>(h == 2 ? 5000 : 100 * h);
    }
    K().relative_power = 2001;
    {
        ScriptedDraws draws{0, 0, 0};
        Sikou_Fusen_Taisyou_Set(1);
    }
    EXPECT_EQ(K().pact_targets[0], 2);
    EXPECT_EQ(K().pact_targets[1], 255);  // 400 x 5 is below 2,001
    Fixture_KankeiValues(1, 4, 0, 0, 0);
    K().pact_targets[0] = K().pact_targets[1] = 255;
    {
        ScriptedDraws draws{0, 0, 0};
        Sikou_Fusen_Taisyou_Set(1);
    }
    EXPECT_EQ(K().pact_targets[0], 2);
    EXPECT_EQ(K().pact_targets[1], 3);
}

TEST_F(SikouGaikouTest, TempleSectNeverAnAllyOrVassalToApproach) {
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, -1);
    Fixture_Castle(5, 0, DAIMYOUK_JISYA);
    Fixture_Kankei(1, DAIMYOUK_JISYA, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_KankeiValues(1, DAIMYOUK_JISYA, 250, 0, 0);
    ScriptedDraws none{};
    Sikou_Doumei_Taisyou_Set(1);
    EXPECT_EQ(K().ally_targets[0], 255);
}

TEST_F(SikouGaikouTest, TempleStepByYear) {
    const struct {
        uint16_t year;
        int8_t province;
        int8_t kind;
        uint8_t step;
    } cases[] = {
        {1550, 16, KANKEI_NASI, 0},      {1560, 16, KANKEI_NASI, 1}, {1585, 13, KANKEI_NASI, 0},
        {1550, 13, KANKEI_NASI, 1},      {1549, 13, KANKEI_NASI, 0}, {1584, 13, KANKEI_NASI, 1},
        {1560, 16, KANKEI_SYUKUTEKI, 0},
    };
    for (const auto& c : cases) {
        Fixture_World_Reset(c.year);
        Fixture_Province(c.province, 10, 11);
        Fixture_House(1, BUSHO_NONE, 10);
        Fixture_Castle(10, c.province, 1);
        Fixture_Kankei(1, DAIMYOUK_JISYA, c.kind, c.kind);
        Sikou_Jiin_Step_Set(1);
        EXPECT_EQ(K().temple_step, c.step) << c.year << " " << int{c.province};
    }
}

TEST_F(SikouGaikouTest, ShogunateStep) {
    Fixture_House(DAIMYOUK_SYOUGUN, BUSHO_NONE, -1);
    sys.top_lord[DAIMYOUK_SYOUGUN] = DAIMYOUK_SYOUGUN;
    const struct {
        uint8_t rank;
        int8_t place;
        bool line;
        uint8_t step;
    } cases[] = {
        {4, 1, true, 2}, {5, 1, true, 1},  {5, 0, true, 0}, {6, 3, true, 0},
        {4, 3, true, 1}, {4, 1, false, 1}, {2, 2, true, 2}, {1, 0, true, 1},
    };
    for (const auto& c : cases) {
        daimyouk_table[1].rank = c.rank;
        K().place = c.place;
        daimyouk_table[1].kankei[DAIMYOUK_SYOUGUN].kind = c.line ? KANKEI_SYUSUJI : KANKEI_NASI;
        Sikou_Bakufu_Step_Set(1);
        EXPECT_EQ(K().shogun_step, c.step) << int{c.rank} << " " << int{c.place};
    }
}

// The weakest neighbour becomes the enemy: both goodwill cells lowered to one number, never below 0.
TEST_F(SikouGaikouTest, NeighbourMadeEnemy) {
    Fixture_Link(10, 20);
    Fixture_Link(10, 30);
    Fixture_Strength(30, 500);
    Fixture_KankeiValues(1, 3, 30, 0, 0);
    Fixture_KankeiValues(3, 1, 200, 0, 0);
    {
        ScriptedDraws draws{5};
        Sikou_Teian_Taisyou_Set(1);
    }
    EXPECT_EQ(K().enemy_house, 3);
    EXPECT_EQ(daimyouk_table[1].kankei[3].value, 5);
    EXPECT_EQ(daimyouk_table[3].kankei[1].value, 5);
    Fixture_KankeiValues(1, 3, 10, 0, 0);
    {
        ScriptedDraws draws{0};
        Sikou_Teian_Taisyou_Set(1);
    }
    EXPECT_EQ(daimyouk_table[1].kankei[3].value, 0);
    EXPECT_EQ(daimyouk_table[3].kankei[1].value, 0);
}

// The quotient tests of the proposal kinds; a candidate worth nothing takes no part.
TEST_F(SikouGaikouTest, ProposalCandidate) {
    uint8_t friends[DAIMYOUK_LIST_MAX];
    std::ranges::fill(friends, uint8_t{255});
    friends[0] = 2;
    Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Strength(10, 6000);
    Fixture_Strength(20, 2000);
    EXPECT_EQ(Sikou_Teian_Kouho_Get(1, KANKEI_FUSEN, friends), 2);  // 6,000 / 2,000 = 3
    Fixture_Strength(20, 2001);
    EXPECT_EQ(Sikou_Teian_Kouho_Get(1, KANKEI_FUSEN, friends), 255);
    Fixture_Strength(20, 0);
    EXPECT_EQ(Sikou_Teian_Kouho_Get(1, KANKEI_FUSEN, friends), 255);
    Fixture_Kankei(1, 2, KANKEI_SYUSUJI, KANKEI_MEISYU);
    EXPECT_EQ(Sikou_Teian_Kouho_Get(1, KANKEI_SYUSUJI, friends), 255);
    Fixture_Strength(20, 193);  // 6,000 / 193 = 31
    EXPECT_EQ(Sikou_Teian_Kouho_Get(1, KANKEI_SYUSUJI, friends), 2);
    EXPECT_EQ(Sikou_Teian_Kouho_Get(1, KANKEI_FUSEN, friends), 255);  // not of that kind
}

// A subordinate of inconstancy 10 turns on its overlord, losing next to it, only with the
// overlord's friendship at -50 or less.
TEST_F(SikouGaikouTest, TurnAgainstTheOverlord) {
    Fixture_Kankei(2, 1, KANKEI_MEISYU, KANKEI_JUUZOKU);
    sys.independent[2] = 0;
    sys.top_lord[2] = 1;
    Fixture_Link(20, 30);
    std::ranges::fill(K(1).bloc_ratio, int16_t{-1});
    K(1).bloc_ratio[3] = 69;
    K(2).inconstancy = 10;
    const struct {
        int16_t friendship;
        int draw;
        uint8_t enemy;
    } cases[] = {{-50, 49, 1}, {-50, 50, 255}, {-49, 0, 255}};
    for (const auto& c : cases) {
        K(2).enemy_house = 255;
        daimyouk_table[1].kankei[2].friendship = c.friendship;
        ScriptedDraws draws{c.draw};
        Sikou_Hanki_Keikaku(2);
        EXPECT_EQ(K(2).enemy_house, c.enemy) << c.friendship << " " << c.draw;
        if (c.enemy == 1) {
            EXPECT_EQ(K(2).target_house, 1);
        }
    }
    K(1).bloc_ratio[3] = 70;  // not losing
    ScriptedDraws none{};
    Sikou_Hanki_Keikaku(2);
}

TEST_F(SikouGaikouTest, PactEnded) {
    Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_KankeiValues(1, 2, 31, 0, 0);
    K().situation = 0;
    Fixture_Strength(10, 5000);
    Sikou_Fusen_Kaiyaku(1);
    EXPECT_EQ(daimyouk_table[1].kankei[2].kind, KANKEI_FUSEN);  // margin 31
    Fixture_KankeiValues(1, 2, 30, 0, 0);
    K().situation = 1;
    Sikou_Fusen_Kaiyaku(1);
    EXPECT_EQ(daimyouk_table[1].kankei[2].kind, KANKEI_FUSEN);  // not superior
    K().situation = 0;
    Sikou_Fusen_Kaiyaku(1);
    EXPECT_EQ(daimyouk_table[1].kankei[2].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[2].kankei[1].kind, KANKEI_NASI);
}

// The main castle's province weighs three times, its neighbours twice; outside vassals' castles
// once.
TEST_F(SikouGaikouTest, ProvinceWorth) {
    Fixture_Rinkoku(1, 2);
    Fixture_Castle(21, 2, 1);
    Fixture_Strength(21, 100);
    Fixture_Castle(31, 3, 1);
    Fixture_Strength(31, 100);
    EXPECT_EQ(Sikou_KuniKati_Keisan(1, 1), 2u * 1000 * 3);
    EXPECT_EQ(Sikou_KuniKati_Keisan(1, 2), 2u * 100 * 2);
    EXPECT_EQ(Sikou_KuniKati_Keisan(1, 3), 2u * 100);
    Sikou_JuuyouKuni_Set(1);
    EXPECT_EQ(K().importance[1].value, 6000u + 400 / 10);
    EXPECT_EQ(K().importance[1].rank, 0);
    EXPECT_EQ(K().importance[2].rank, 1);
    EXPECT_EQ(K().importance[3].rank, 2);
    EXPECT_EQ(K().importance[40].rank, 255);
}

// Target-province ranks: positive values first, then those below zero, then 255 for zero; dense.
TEST_F(SikouGaikouTest, TargetProvinceRanks) {
    keikaku_kuni_hyouka records[KEIKAKU_PROVINCE_MAX] = {};
    records[3].value = 500;
    records[7].value = static_cast<uint32_t>(-20);
    records[9].value = 900;
    records[11].value = static_cast<uint32_t>(-5);
    Sikou_HyoutekiKuni_Juni_Set(records);
    EXPECT_EQ(records[9].rank, 0);
    EXPECT_EQ(records[3].rank, 1);
    EXPECT_EQ(records[11].rank, 2);
    EXPECT_EQ(records[7].rank, 3);
    EXPECT_EQ(records[0].rank, 255);
}

TEST_F(SikouGaikouTest, TargetHouseAndItsHold) {
    const struct {
        int8_t stage;
        int draw;
        uint8_t hold;
    } cases[] = {{0, 0, 18}, {0, 24, 42}, {1, 0, 12}, {1, 24, 36}, {2, 0, 6}, {2, 24, 30}};
    for (const auto& c : cases) {
        sys.stage = c.stage;
        ScriptedDraws draws{c.draw};
        Sikou_HyoutekiKikan_Set(1);
        EXPECT_EQ(K().target_hold, c.hold);
    }
    // Houses 3 (a castle in province 1) and 2 (province 2, a neighbour), both weaker.
    sys.stage = 0;
    Fixture_Rinkoku(1, 2);
    Fixture_Rinkoku(2, 3);
    Fixture_Castle(11, 1, 3);
    K().target_hold = 0;
    Fixture_Strength(10, 10000);
    {
        ScriptedDraws draws{1, 3};  // the second of two candidates (3 and 2, in province order)
        Sikou_HyoutekiDaimyouk_Kettei(1);
    }
    EXPECT_EQ(K().target_house, 2);
    EXPECT_EQ(K().target_hold, 21);
    // The weakest among its neighbours keeps no target house.
    K().target_hold = 0;
    Fixture_Strength(10, 1);
    {
        ScriptedDraws none{};
        Sikou_HyoutekiDaimyouk_Kettei(1);
    }
    EXPECT_EQ(K().target_house, 255);
    // A castle-less target house is dropped at the reset and drawn again in the same pass.
    Fixture_Strength(10, 10000);
    K().target_house = 4;
    K().target_hold = 20;
    kousin_sinkou.siro_nasi_list[0] = 4;
    Daimyouk_Keikaku_Reset(1);
    {
        ScriptedDraws draws{0, 0};
        Sikou_HyoutekiDaimyouk_Kettei(1);
    }
    EXPECT_NE(K().target_house, 4);
    EXPECT_NE(K().target_house, 255);
}

// Neighbours without relation: a friendless house placed fifth keeps only the first of two
// weaker neighbours placed below it; placed third with none below it, the nearest place; at war
// the target house is left out and one is kept.
TEST_F(SikouGaikouTest, NeighboursToApproach) {
    Fixture_Link(10, 20);
    Fixture_Link(10, 30);
    std::ranges::fill(gaikou_sagyou.taisyou, uint8_t{255});
    gaikou_sagyou.taisyou[0] = 2;
    gaikou_sagyou.taisyou[1] = 3;
    for (int8_t h = 1; h <= 3; ++h)
        K(h).relative_power = 1000;
    const struct {
        int8_t own, second, third;
        bool war;
        uint8_t first_cell, second_cell;
    } cases[] = {
        {5, 6, 7, false, 2, 255},  // the second is placed below the house
        {6, 4, 5, false, 2, 3},    // both above it: both kept
        {3, 0, 2, false, 3, 255},  // none placed below: the nearest place
        {5, 6, 7, true, 3, 255},   // at war, target house 2 left out
    };
    for (const auto& c : cases) {
        K(1).place = c.own;
        K(2).place = c.second;
        K(3).place = c.third;
        K().border_targets[0] = K().border_targets[1] = 255;
        K().target_house = c.war ? 2 : 255;
        if (c.war)
            Sikou_SensouGaikou_Taisyou_Set(1);
        else
            Sikou_Rinsetu_Taisyou_Set(1);
        EXPECT_EQ(K().border_targets[0], c.first_cell) << int{c.own};
        EXPECT_EQ(K().border_targets[1], c.second_cell) << int{c.own};
    }
}

// Proposals: a vassal before a subordinate; a subordinate only when the house is eight and more
// than ten times its worth.
TEST_F(SikouGaikouTest, ProposalKindsInOrder) {
    Fixture_Link(10, 20);
    Fixture_Link(10, 30);
    Fixture_Strength(10, 100000);
    Fixture_Kankei(1, 2, KANKEI_JUUZOKU, KANKEI_MEISYU);
    Fixture_Kankei(1, 3, KANKEI_SINJUU, KANKEI_MEISYU);
    for (int8_t h : {2, 3})
        Fixture_KankeiValues(1, h, 200, 0, 0);
    K().propose_vassal = K().propose_subordinate = 255;
    Sikou_Teian_Taisyou_Set(1);
    EXPECT_EQ(K().propose_vassal, 3);
    EXPECT_EQ(K().propose_subordinate, 255);
    Fixture_Kankei(1, 3, KANKEI_NASI, KANKEI_NASI);
    K().propose_vassal = 255;
    Sikou_Teian_Taisyou_Set(1);
    EXPECT_EQ(K().propose_subordinate, 2);  // 100,000 / 2,000 = 50
    Fixture_Strength(10, 20000);
    K().propose_subordinate = 255;
    Fixture_KankeiValues(1, 2, 200, 0, 0);
    {
        ScriptedDraws draws{0};  // no proposal: the weakest neighbour becomes the enemy
        Sikou_Teian_Taisyou_Set(1);
    }
    EXPECT_EQ(K().propose_subordinate, 255);
}

}  // namespace
