// The target search: the slots a house's power opens, the castle score, the sea staging castle,
// the exposed provinces; the temple sect's slots and the drop of invalid targets.
#include "ai_plan/sikou_mokuhyou.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ai_phase/sikou_kaijou.h"
#include "ai_plan/sikou_jiin.h"
#include "ai_plan/sikou_senryaku.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "data/sikou_rinsetu.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

class SikouMokuhyouTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        Fixture_House(1, BUSHO_NONE, 10);
        Fixture_Castle(10, 1, 1);
        Fixture_Strength(10, 1000);
    }
    static daimyouk_keikaku& K(int h = 1) { return daimyouk_table[h].keikaku; }
};

TEST_F(SikouMokuhyouTest, SlotsOpenedByPower) {
    const struct {
        int32_t value;
        int open;
    } cases[] = {{299999, 2}, {300000, 3}, {600000, 4}, {1000000, 5}, {0, 2}};
    for (const auto& c : cases) {
        Fixture_Strength(10, c.value);
        std::ranges::fill(K().target_castles, int16_t{123});
        Sikou_MokuhyouWaku_Set(1);
        EXPECT_EQ(K().target_castles[0], -1);
        EXPECT_EQ(K().target_castles[6], -1);
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(K().target_castles[s], s <= c.open ? -1 : 999) << c.value << " slot " << s;
    }
}

TEST_F(SikouMokuhyouTest, FreeSlot) {
    std::ranges::fill(K().target_castles, int16_t{999});
    EXPECT_EQ(Sikou_AkiWaku_Get(1), -1);
    K().target_castles[0] = -1;
    K().target_castles[6] = -1;
    EXPECT_EQ(Sikou_AkiWaku_Get(1), -1);  // only 1 to 5 count
    K().target_castles[4] = -1;
    K().target_castles[2] = -1;
    EXPECT_EQ(Sikou_AkiWaku_Get(1), 2);
}

TEST_F(SikouMokuhyouTest, CoalitionWar) {
    uint8_t hostile[DAIMYOUK_LIST_MAX];
    std::ranges::fill(hostile, uint8_t{255});
    hostile[0] = 5;
    daimyouk_table[1].taikou[3] = {5, 0};
    EXPECT_EQ(Sikou_Taihou_Kousen_Check(1, hostile), 0);  // not a member
    daimyouk_table[1].taikou[3].member = 1;
    EXPECT_EQ(Sikou_Taihou_Kousen_Check(1, hostile), 1);
    hostile[0] = 6;
    EXPECT_EQ(Sikou_Taihou_Kousen_Check(1, hostile), 0);
}

// Reserved generals: the sect's uprisings stand in a province, the peasants' too.
TEST_F(SikouMokuhyouTest, UprisingProvinceTests) {
    Fixture_Castle(21, 2, -1);
    busho& monto = Fixture_General(2980, -1);
    monto.fixed_class = 4;
    monto.residence = 21;
    EXPECT_EQ(Sikou_Kuni_Monto_Ari2(2), 1);
    EXPECT_EQ(Sikou_Kuni_Monto_Ari2(1), 0);
    int16_t list[KUNI_SIRO_LIST_MAX];
    Sikou_Kuni_Monto_List(2, list);
    EXPECT_EQ(list[0], 21);
    EXPECT_EQ(list[1], -1);
    EXPECT_EQ(Sikou_Kuni_Ikki_Ari2(2), 0);
    busho& ikki = Fixture_General(2960, -1);
    ikki.fixed_class = 3;
    ikki.residence = 21;
    EXPECT_EQ(Sikou_Kuni_Ikki_Ari2(2), 1);
    busho& free = Fixture_General(2990, -1);
    free.fixed_class = 0;
    free.residence = 21;
    Sikou_Kuni_TokusyuSiro_List(2, 0, list);
    EXPECT_EQ(list[0], 21);
    Sikou_Kuni_TokusyuSiro_List(2, 1, list);
    EXPECT_EQ(list[0], -1);
}

// A target stays while its lord's house is at war, in no relation or a sworn enemy, and no truce
// holds; a castle without a lord or whose lord serves no house stays too.
TEST_F(SikouMokuhyouTest, ValidTarget) {
    Fixture_House(2, BUSHO_NONE, 20);
    Fixture_Castle(20, 2, 2, 200);
    Fixture_General(200, 2);
    const struct {
        int8_t kind;
        uint8_t truce;
        int8_t lord_house;
        uint8_t valid;
    } cases[] = {
        {KANKEI_NASI, 0, 2, 1},    {KANKEI_KOUSEN, 0, 2, 1}, {KANKEI_SYUKUTEKI, 0, 2, 1},
        {KANKEI_KOUSEN, 3, 2, 0},  {KANKEI_DOUMEI, 0, 2, 0}, {KANKEI_FUSEN, 0, 2, 0},
        {KANKEI_NASI, 0, 1, 0},  // the lord joined the house
        {KANKEI_DOUMEI, 0, -1, 1},
    };
    for (const auto& c : cases) {
        Fixture_Kankei(1, 2, c.kind, c.kind);
        daimyouk_table[1].kankei[2].truce = c.truce;
        busho_table[200].house = c.lord_house;
        EXPECT_EQ(Sikou_Mokuhyou_Yuukou_Check(1, 20), c.valid) << int{c.kind} << " " << int{c.lord_house};
    }
    siro_table[20].lord = -1;
    EXPECT_EQ(Sikou_Mokuhyou_Yuukou_Check(1, 20), 1);
}

TEST_F(SikouMokuhyouTest, InvalidTargetsDropped) {
    Fixture_House(2, BUSHO_NONE, 20);
    Fixture_Castle(20, 2, 2, 200);
    Fixture_Castle(21, 2, -1);
    Fixture_General(200, 1);  // the lord joined house 1
    const int16_t slots[7] = {20, 21, 999, 600, -1, -5, 20};
    std::copy(slots, slots + 7, K().target_castles);
    std::ranges::fill(K().rally_castles, int16_t{10});
    Daimyouk_Mokuhyou_Seiri();
    const int16_t targets[7] = {-1, 21, 999, -1, -1, -1, -1};
    const int16_t rallies[7] = {-1, 10, 10, -1, 10, -1, -1};
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(K().target_castles[s], targets[s]) << s;
        EXPECT_EQ(K().rally_castles[s], rallies[s]) << s;
    }
}

}  // namespace
