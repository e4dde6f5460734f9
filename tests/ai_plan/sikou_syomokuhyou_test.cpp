// A computer house's main target: the opening plan over its candidate provinces, the target
// against a house, and the province queries by which the planning weighs provinces.
#include "ai_plan/sikou_syomokuhyou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "data/sikou_rinsetu.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

// Provinces 0 to 3. House 1 holds castle 0 (province 0, its main castle, a port in sea area 2),
// castle 5 (province 1) and castle 10 (province 3). House 2 holds 6 (province 1), house 3 holds 7
// and 8 (province 2), house 4 holds 11 (province 3). Roads 5-6, 6-7, 5-7 and 10-11, cost 5 each.
class SyoMokuhyou : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_Province(0, 0, 5);
        Fixture_Province(1, 5, 7);
        Fixture_Province(2, 7, 10);
        Fixture_Province(3, 10, 12);
        for (int16_t c = 0; c < 12; ++c) {
            Fixture_Castle(c, siro_table[c].province, DAIMYOUK_NONE);
            Fixture_Mine(c, 0, 0);
        }
        const struct {
            int16_t castle;
            int8_t house;
        } owners[] = {{0, 1},  {5, 1}, {10, 1}, {6, 2}, {7, 3}, {8, 3},
                      {11, 4}, {1, 1}, {2, 1},  {3, 1}, {4, 1}, {9, 3}};
        for (const auto& o : owners)
            siro_table[o.castle].house = o.house;
        for (int8_t h = 1; h <= 4; ++h)
            Fixture_House(h, BUSHO_NONE, SIRO_NONE);
        daimyouk_table[1].main_castle = 0;
        Fixture_Link(5, 6, 5);
        Fixture_Link(6, 7, 5);
        Fixture_Link(5, 7, 5);
        Fixture_Link(10, 11, 5);
        siro_table[6].kokudaka = 10000;
        siro_table[11].kokudaka = 10000;
        daimyouk_keikaku& k = daimyouk_table[1].keikaku;
        std::fill(std::begin(k.target_castles), std::end(k.target_castles), SIRO_NONE);
        std::fill(std::begin(k.rally_castles), std::end(k.rally_castles), SIRO_NONE);
        for (keikaku_syoki_kuni& p : k.initial_provinces)
            p = {255, 0};
        k.military_plan = 0;
        k.slot0_province = 255;
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    static std::vector<int16_t> Slots() {
        const daimyouk_keikaku& k = daimyouk_table[1].keikaku;
        std::vector<int16_t> v(k.target_castles, k.target_castles + 7);
        v.insert(v.end(), k.rally_castles, k.rally_castles + 7);
        return v;
    }
    static std::vector<int16_t> Slot0(int16_t target, int16_t rally) {
        std::vector<int16_t> v(14, SIRO_NONE);
        v[0] = target;
        v[7] = rally;
        return v;
    }
};

TEST_F(SyoMokuhyou, NoCandidateRaisesTheFlag) {
    Sikou_SyoMokuhyou_Kettei(1);
    EXPECT_EQ(daimyouk_table[1].keikaku.military_plan, 1);
    EXPECT_EQ(Slots(), std::vector<int16_t>(14, SIRO_NONE));
    // Once raised, the opening plan does nothing.
    daimyouk_table[1].keikaku.initial_provinces[0] = {1, 0};
    Sikou_SyoMokuhyou_Kettei(1);
    EXPECT_EQ(Slots(), std::vector<int16_t>(14, SIRO_NONE));
}

// Province 2 holds no castle of the house, so none of its castles is reached from the province:
// it is done and skipped; province 1 gives castle 6 with rally castle 5.
TEST_F(SyoMokuhyou, UnreachedProvinceSkipped) {
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    k.initial_provinces[0] = {2, 0};
    k.initial_provinces[3] = {1, 4};
    {
        ScriptedDraws draws{0};  // province 1's rating
        Sikou_SyoMokuhyou_Kettei(1);
    }
    EXPECT_EQ(Slots(), Slot0(6, 5));
    EXPECT_EQ(k.slot0_province, 1);
    EXPECT_EQ(k.military_plan, 0);
}

// Equal ranks: the best is rated afresh, then the candidate; the higher rating wins.
TEST_F(SyoMokuhyou, EqualRanksByFreshRatings) {
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    k.initial_provinces[0] = {1, 2};
    k.initial_provinces[1] = {3, 2};
    Fixture_Link(11, 9, 5);  // open ground beside castle 11
    {
        ScriptedDraws draws{40, 0, 40};  // 1 first, then 1 afresh below 3
        Sikou_SyoMokuhyou_Kettei(1);
    }
    EXPECT_EQ(Slots(), Slot0(11, 10));
    EXPECT_EQ(k.slot0_province, 3);
    {
        ScriptedDraws draws{0, 40, 0};
        Sikou_SyoMokuhyou_Kettei(1);
    }
    EXPECT_EQ(Slots(), Slot0(6, 5));
    EXPECT_EQ(k.slot0_province, 1);
}

TEST_F(SyoMokuhyou, ProvinceRating) {
    // Worth of castle 6 is 10,000; draw 20 gives factor 100; level 2, kind 1, garrison 30 and 400
    // soldiers of the house at castle 6: 10,000 - (200 + 200 + 30 + 400) x 10 + 100,000.
    siro_table[6].level = 2;
    siro_table[6].kind = 1;
    siro_table[6].garrison = 30;
    busho& b = Fixture_General(50, 1);
    b.residence = 6;
    b.soldiers = 400;
    ScriptedDraws draws{20};
    EXPECT_DOUBLE_EQ(Sikou_Kuni_Hyouka(1, 1), 101700.0);
    EXPECT_DOUBLE_EQ(Sikou_Kuni_Hyouka(2, 1), -1.0);  // nothing to attack: no draw
}

// Without open ground beside the open castles and without ports: no target, the slots kept.
TEST_F(SyoMokuhyou, NoOpenGroundNoPort) {
    siro_table[6].rinsetu[1].neighbour = SIRO_NONE;  // 6-7
    siro_table[7].rinsetu[0].neighbour = SIRO_NONE;
    daimyouk_table[1].keikaku.target_castles[3] = 9;
    EXPECT_EQ(Sikou_Kuni_SyoMokuhyou_Set(1, 1), 0);
    EXPECT_EQ(daimyouk_table[1].keikaku.target_castles[3], 9);
    EXPECT_EQ(daimyouk_table[1].keikaku.slot0_province, 255);
}

TEST_F(SyoMokuhyou, AgainstATargetHouse) {
    Daimyouk_Ryouchi_List_Make(1);
    daimyouk_table[1].keikaku.military_plan = 1;
    daimyouk_table[1].keikaku.target_castles[2] = 9;
    // No castle of house 9 on the frontier: the opening plan (nothing here), answer 1.
    EXPECT_EQ(Sikou_TaisyouDaimyouk_Mokuhyou_Set(1, 9), 1);
    EXPECT_EQ(daimyouk_table[1].keikaku.target_castles[2], 9);
    // One castle of house 2: it, with the nearest own castle.
    EXPECT_EQ(Sikou_TaisyouDaimyouk_Mokuhyou_Set(1, 2), 1);
    EXPECT_EQ(Slots(), Slot0(6, 5));
    // Two castles of house 3 (7 and, by the new road, 8): the higher rating above 0.
    Fixture_Link(5, 8, 5);
    Daimyouk_Ryouchi_List_Make(1);
    siro_table[8].kokudaka = 10000;
    siro_table[7].level = 50;  // rated below 0
    {
        ScriptedDraws draws{0, 0};
        EXPECT_EQ(Sikou_TaisyouDaimyouk_Mokuhyou_Set(1, 3), 1);
    }
    EXPECT_EQ(Slots(), Slot0(8, 5));
    siro_table[8].level = 50;
    {
        ScriptedDraws draws{0, 0};
        EXPECT_EQ(Sikou_TaisyouDaimyouk_Mokuhyou_Set(1, 3), 0);
    }
}

// The map of attackable provinces: a road or outer neighbour gives 2, a sea neighbour alone 1.
TEST_F(SyoMokuhyou, AttackMapAndSeaTargets) {
    Fixture_Port(0, 2, 2);
    Fixture_Port(8, 1, 3);
    Fixture_Port(11, 1, 3);
    Fixture_SeaRoute(0, {0, 8, 11});
    Fixture_SeaRoute(1, {8, 0});
    Fixture_SeaRoute(2, {11, 0});
    suiiki_table[2].neighbours[0] = 3;
    Fixture_SeaAccess(2, 1);
    siro_table[10].rinsetu[0].neighbour = SIRO_NONE;
    siro_table[11].rinsetu[0].neighbour = SIRO_NONE;
    Daimyouk_Ryouchi_List_Make(1);
    std::array<uint8_t, KUNI_LIST_MAX> map{};
    Sikou_KougekiKuni_Map(1, map);
    EXPECT_EQ(std::vector<int>(map.begin(), map.begin() + 5), (std::vector<int>{0, 2, 2, 1, 0}));
    // Province 1 with an ally only: nothing to attack there.
    Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Sikou_KougekiKuni_Map(1, map);
    EXPECT_EQ(map[1], 0);
    EXPECT_EQ(Sikou_Siro_Kougeki_Taisyou(1, 6), 0);
    EXPECT_EQ(Sikou_Siro_Kougeki_Taisyou(1, 5), 0);
    EXPECT_EQ(Sikou_Siro_Kougeki_Taisyou(1, 7), 1);

    std::array<int16_t, KUNI_SIRO_LIST_MAX> list{};
    EXPECT_EQ(Sikou_KuniKougekiSiro_List(1, 2, list, 2), 3);
    EXPECT_EQ(Sikou_KuniKougekiSiro_List(1, 2, list, 1), 1);
    EXPECT_EQ(list[0], 8);
    EXPECT_EQ(Sikou_KuniKougekiSiro_List(1, 2, list, 0), 0);
    EXPECT_EQ(list[0], SIRO_NONE);

    // By sea: port 11 in area 3, struck from own port 0 in the bordering area 2 with more ships.
    Fixture_SeaAccess(3, 1);
    siro_table[0].ships[0] = 5;
    std::array<int16_t, KAIJOU_KOUGEKI_MAX> targets{};
    targets.fill(SIRO_NONE);
    targets[0] = 7;
    targets[1] = 11;
    targets[2] = 8;
    Sikou_KaijouKougeki_Filter(1, targets);
    EXPECT_EQ(std::vector<int16_t>(targets.begin(), targets.begin() + 3), (std::vector<int16_t>{11, 8, -1}));
    siro_table[11].ships[0] = 5;
    EXPECT_FALSE(Sikou_KaijouKougeki_Kanou(11, 1));
}

}  // namespace
