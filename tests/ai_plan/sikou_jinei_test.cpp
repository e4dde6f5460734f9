// Camps, hostile blocs, power ratios and the situation class; the diplomacy targets' 5 % test.
#include "ai_plan/sikou_jinei.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_senryaku.h"
#include "core/daimyouk.h"
#include "core/sys.h"
#include "support/fixture_world.h"

namespace {

// Eight houses around house 1: ally 2 and subordinate 3 in its camp; enemy 4 with its vassal 5
// and its ally 6; 7 at war with 1 but the vassal of 8, which is at peace with 1.
class SikouJineiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        const int32_t values[] = {0, 1000, 500, 200, 800, 100, 300, 50, 400};
        for (int8_t h = 1; h <= 8; ++h) {
            const int16_t castle = static_cast<int16_t>(10 * h);
            Fixture_House(h, BUSHO_NONE, castle);
            Fixture_Castle(castle, 0, h);
            Fixture_Strength(castle, values[h]);
        }
        Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_Kankei(1, 3, KANKEI_JUUZOKU, KANKEI_MEISYU);
        Fixture_Kankei(1, 4, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(4, 5, KANKEI_SINJUU, KANKEI_MEISYU);
        Fixture_Kankei(4, 6, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_Kankei(4, 8, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(1, 7, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(8, 7, KANKEI_SINJUU, KANKEI_MEISYU);
        Daimyouk_Dokuritu_Set();
    }
    static daimyouk_keikaku& K() { return daimyouk_table[1].keikaku; }
};

TEST_F(SikouJineiTest, CampBlocsAndRatios) {
    K().situation = 1;
    Sikou_Jinei_Keisan(1);
    Sikou_Senryokuhi_Keisan(1);
    for (int h = 0; h < DAIMYOUK_MAX; ++h)
        EXPECT_EQ(K().camp[h], h == 1 || h == 2 || h == 3 ? 1 : 0) << h;
    EXPECT_EQ(K().camp_power, 1700u);
    for (int h = 0; h < DAIMYOUK_MAX; ++h)
        EXPECT_EQ(K().bloc_leader[h], h == 4 || h == 5 || h == 6 ? 4 : 255) << h;
    EXPECT_EQ(K().bloc_power[4], 1200u);
    EXPECT_EQ(K().bloc_other_power[4], 400u);  // house 8, at war with the leader
    EXPECT_EQ(K().bloc_ratio[4], (1700 + 200) * 100 / 1200);
    EXPECT_EQ(K().bloc_ratio[5], -1);
    EXPECT_EQ(K().situation, 0);

    // Once its overlord is at war with house 1, the vassal 7 joins the overlord's bloc.
    Fixture_Kankei(1, 8, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Sikou_Jinei_Keisan(1);
    EXPECT_EQ(K().bloc_leader[7], 8);
    EXPECT_EQ(K().bloc_leader[8], 8);
    EXPECT_EQ(K().bloc_power[8], 450u);
}

TEST_F(SikouJineiTest, AllyOfTwoLeadersJoinsTheLowerOne) {
    Fixture_Kankei(1, 6, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(6, 4, KANKEI_NASI, KANKEI_NASI);
    Fixture_Kankei(5, 4, KANKEI_NASI, KANKEI_NASI);
    Daimyouk_Dokuritu_Set();
    Fixture_Kankei(5, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(5, 6, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Sikou_Jinei_Keisan(1);
    EXPECT_EQ(K().bloc_leader[5], 4);
    EXPECT_EQ(K().bloc_leader[6], 6);
}

TEST_F(SikouJineiTest, NoEnemyKeepsTheClass) {
    for (int8_t h : {4, 7})
        Fixture_Kankei(1, h, KANKEI_NASI, KANKEI_NASI);
    K().situation = 1;
    Sikou_Jinei_Keisan(1);
    Sikou_Senryokuhi_Keisan(1);
    EXPECT_TRUE(std::ranges::all_of(K().bloc_leader, [](uint8_t b) { return b == 255; }));
    EXPECT_TRUE(std::ranges::all_of(K().bloc_ratio, [](int16_t r) { return r == -1; }));
    EXPECT_EQ(K().situation, 1);
}

// The class from the weakest ratio and the overall ratio.
TEST_F(SikouJineiTest, SituationClass) {
    const struct {
        uint32_t camp;
        uint32_t power_a, other_a, power_b, other_b;
        int16_t ratio_a;
        uint8_t situation;
    } cases[] = {
        {79, 100, 0, 100, 166, 79, 2},  // overall 81, weakest 79
        {80, 100, 0, 100, 160, 80, 1},  // weakest 80, overall 80
        {120, 100, 0, 0, 0, 120, 0},    // weakest 120
        {79, 100, 0, 0, 0, 79, 2},      // overall 79
        {150, 0, 0, 100, 0, -1, 0},     // a bloc of power 0: no ratio, not the weakest
        {150, 0, 0, 0, 0, -1, 0},       // powers summing to 0: overall 9,999
    };
    for (const auto& c : cases) {
        daimyouk_keikaku& k = K();
        std::ranges::fill(k.bloc_leader, uint8_t{255});
        std::ranges::fill(k.bloc_power, 0u);
        std::ranges::fill(k.bloc_other_power, 0u);
        k.bloc_leader[4] = 4;
        k.bloc_leader[6] = 6;
        k.camp_power = c.camp;
        k.bloc_power[4] = c.power_a;
        k.bloc_other_power[4] = c.other_a;
        k.bloc_power[6] = c.power_b;
        k.bloc_other_power[6] = c.other_b;
        k.situation = 9;
        Sikou_Senryokuhi_Keisan(1);
        EXPECT_EQ(k.bloc_ratio[4], c.ratio_a) << c.camp;
        EXPECT_EQ(k.situation, c.situation) << c.camp << " " << c.other_b;
    }
}

TEST_F(SikouJineiTest, FivePercentCandidate) {
    uint8_t provinces[KUNI_LIST_MAX];
    std::ranges::fill(provinces, uint8_t{255});
    provinces[0] = 0;
    Fixture_Strength(20, 10000);  // ten times house 1
    EXPECT_EQ(Sikou_GaikouTaisyou_Kouho_Check(1, provinces, 2), 1);
    Fixture_Strength(20, 49);  // 4.9 %
    EXPECT_EQ(Sikou_GaikouTaisyou_Kouho_Check(1, provinces, 2), 0);
    Fixture_Strength(20, 50);
    EXPECT_EQ(Sikou_GaikouTaisyou_Kouho_Check(1, provinces, 2), 1);
    provinces[0] = 5;  // owns no castle there
    EXPECT_EQ(Sikou_GaikouTaisyou_Kouho_Check(1, provinces, 2), 0);
    provinces[0] = 0;
    Fixture_Strength(10, 0);  // a house worth nothing
    EXPECT_EQ(Sikou_GaikouTaisyou_Kouho_Check(1, provinces, 2), 0);
}

// The camp power the end checks read: the house, the houses it leads and its allies.
TEST_F(SikouJineiTest, CampPowerForTheEndChecks) {
    Sikou_Jinei_Senryoku_Keisan(4);
    EXPECT_EQ(daimyouk_table[4].keikaku.camp_power, 800u + 100u + 300u);
}

}  // namespace
