// The houses' ranks and what a change of rank brings; command points and guard troops.
#include "update_rules/daimyouk_kaku.h"

#include <gtest/gtest.h>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"
#include "update/kousin_daimyouk.h"

namespace {

constexpr int8_t kHouse = 1;
constexpr int8_t kRival = 2;

class DaimyoukKakuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        sys_joutai.player_house = 9;
        Fixture_Province(0, 0, 4);
        Fixture_House(kHouse, 10, 0);
        Fixture_House(kRival, 20, 2);
        Fixture_General(10, kHouse, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_General(20, kRival, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_Castle(0, 0, kHouse, 10);
        Fixture_Castle(2, 0, kRival, 20);
    }
    // The house's kokudaka (x 10,000 koku) in castle 0, the rival's in castle 2.
    static void Koku(int32_t house_man, int32_t rival_man) {
        Fixture_Strength(0, house_man * 10'000);
        Fixture_Strength(2, rival_man * 10'000);
    }
};

// The deserved rank, one case per rule; ranks up to 4 are never lost, 5 and 6 are while the
// house is not the strongest.
TEST_F(DaimyoukKakuTest, DeservedRank) {
    struct kaku_case {
        int32_t koku, rival;
        uint8_t rank;
        bool capital, province, two_castles;
        uint8_t want;
    };
    const kaku_case cases[] = {
        {120, 500, 0, false, false, false, 4},   // 120 but not the strongest
        {20, 500, 4, false, false, false, 4},    // lost castles: stays 4
        {600, 100, 0, false, false, false, 5},   // the strongest with 600
        {1100, 100, 0, true, false, false, 6},   // with 1,100 and the capital's province
        {1100, 100, 0, false, false, false, 5},  // without it
        {600, 700, 5, false, false, false, 4},   // no longer the strongest: falls
        {1100, 100, 6, false, false, false, 5},  // lost the capital
        {0, 100, 6, false, false, false, 4},     // falls to the highest kept rank
        {0, 100, 3, false, false, false, 3},     // a lower rank is kept with nothing
        {50, 100, 0, false, true, false, 3},     // 50 with a ruled province
        {50, 100, 0, false, false, false, 2},    // 50 without
        {0, 100, 0, false, true, false, 2},      // a ruled province alone
        {10, 100, 0, false, false, false, 1},    // 10
        {0, 100, 0, false, false, true, 1},      // two castles
        {9, 100, 0, false, false, false, 0},
    };
    for (const kaku_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.koku << " " << int{c.rank} << " " << c.capital << c.province);
        Koku(c.koku, c.rival);
        daimyouk_table[kHouse].rank = c.rank;
        kuni_table[KAKU_SYUTO_KUNI].dominant_house = c.capital ? kHouse : DAIMYOUK_NONE;
        kuni_table[5].dominant_house = c.province ? kHouse : DAIMYOUK_NONE;
        Fixture_Castle(1, 0, c.two_castles ? kHouse : DAIMYOUK_NONE);
        EXPECT_EQ(Daimyouk_Kaku_Keisan(kHouse), c.want);
    }
    EXPECT_EQ(KAKU_HOJI_MAX, RANK_SENGOKU_DAIMYOU);
}

// A rise of two steps from rank 2: each step +2 standing, +2 goodwill and +1 baseline both ways
// toward every other house, +2 in the groups' slots toward it, and the captains' stipends raised
// by the rank held (2,000 then 3,000) with +10 loyalty target. A fall of one step takes back 1
// standing and 2 and 1, and leaves the stipends.
TEST_F(DaimyoukKakuTest, RiseAndFallEffectsPerStep) {
    Koku(120, 500);
    daimyouk& h = daimyouk_table[kHouse];
    h.rank = RANK_SYUGODAI;
    h.standing = 5;
    daimyouk_table[kRival].rank = RANK_HASYA;
    Fixture_KankeiPair(kHouse, kRival, 100, 0, 50);
    Fixture_KankeiPair(kHouse, 40, 249, 0, 250);  // an extinct house's cells move as well
    busho& captain = Fixture_General(30, kHouse, BUSHOG_NONE, MIBUN_SAMURAI);
    captain.stipend = 1'000;
    captain.loyalty_ceiling = 245;
    Fixture_Group(5, BUSHOG_TOZAMA, kHouse, 31);
    busho& outside = Fixture_General(31, kHouse, 5, MIBUN_SAMURAI);
    outside.stipend = 1'000;
    Fixture_Group(6, BUSHOG_INSIDE, kHouse, 32);
    Fixture_GroupSlot(6, kHouse, 3, 100);

    Daimyouk_Kaku_Kousin();
    EXPECT_EQ(h.rank, RANK_SENGOKU_DAIMYOU);
    EXPECT_EQ(h.standing, 9);
    EXPECT_EQ(h.kankei[kRival].value, 104);
    EXPECT_EQ(daimyouk_table[kRival].kankei[kHouse].value, 104);
    EXPECT_EQ(h.kankei[kRival].base_value, 52);
    EXPECT_EQ(daimyouk_table[kRival].kankei[kHouse].base_value, 52);
    EXPECT_EQ(h.kankei[40].value, 250);
    EXPECT_EQ(h.kankei[40].base_value, 250);
    EXPECT_EQ(bushog_table[6].house_slots[0].value1, 104);
    EXPECT_EQ(captain.stipend, 1'000 + 2'000 + 3'000);
    EXPECT_EQ(captain.loyalty_ceiling, 250);
    EXPECT_EQ(outside.stipend, 1'000);
    EXPECT_EQ(daimyouk_table[kRival].rank, RANK_HASYA);  // the strongest with 500 keeps 5

    // The rival falls from 5 to 4 once the house is the stronger.
    Koku(700, 500);
    Daimyouk_Kaku_Kousin();
    EXPECT_EQ(daimyouk_table[kRival].rank, RANK_SENGOKU_DAIMYOU);
    EXPECT_EQ(h.rank, RANK_HASYA);
    EXPECT_EQ(h.kankei[kRival].value, 104);  // one rise, one fall
    EXPECT_EQ(bushog_table[6].house_slots[0].value1, 106);
    Daimyouk_KakuHendou_Kouka(kHouse, -1);
    EXPECT_EQ(h.standing, 10);  // 9 + 2 - 1
    EXPECT_EQ(h.kankei[kRival].value, 102);
    EXPECT_EQ(daimyouk_table[kRival].kankei[kHouse].base_value, 51);
    EXPECT_EQ(captain.stipend, 1'000 + 2'000 + 3'000 + 4'000);
}

// Command points: half the old, a tenth of the head's politics, twice the rank, +6 for a
// computer house; at most 255.
TEST_F(DaimyoukKakuTest, CommandPoints) {
    struct cp_case {
        int8_t player;
        uint8_t old_cp, politics, rank;
        uint8_t want;
    };
    for (const cp_case& c :
         {cp_case{kHouse, 40, 70, 3, 33}, cp_case{kRival, 40, 70, 3, 39}, cp_case{kHouse, 41, 79, 3, 34},
          cp_case{kRival, 255, 255, 6, 171}, cp_case{kHouse, 0, 0, 0, 0}}) {
        sys_joutai.player_house = c.player;
        daimyouk& h = daimyouk_table[kHouse];
        h.keikaku.command_points = c.old_cp;
        h.rank = c.rank;
        busho_table[10].politics = c.politics;
        busho_table[10].rank = 0;
        Daimyouk_CP_Set(kHouse);
        EXPECT_EQ(h.keikaku.command_points, c.want) << int{c.old_cp} << " " << int{c.politics};
    }
}

// Guard troops: the maximum is the worth of the head's castles x 50 / 10,000; a tenth of it is
// added up to the maximum, the quality mixed by the troops' shares; an empty pool keeps its
// quality.
TEST_F(DaimyoukKakuTest, GuardTroops) {
    struct gunzei_case {
        int32_t worth;
        uint32_t pool;
        uint8_t quality;
        uint32_t want_max, want_pool;
        uint8_t want_quality;
    };
    kuni_table[0].recruit_quality = 70;
    for (const gunzei_case& c :
         {gunzei_case{400'000, 1'900, 40, 2'000, 2'000, 41},
          gunzei_case{400'000, 2'500, 40, 2'000, 2'500, 40}, gunzei_case{400'000, 0, 40, 2'000, 200, 70},
          gunzei_case{400'000, 1'000, 40, 2'000, 1'200, 45}, gunzei_case{0, 0, 33, 0, 0, 33},
          gunzei_case{30'000'000, 99'990, 40, 150'000, 99'999, 40}}) {
        SCOPED_TRACE(c.pool);
        Fixture_Strength(0, 0, c.worth);
        daimyouk_keikaku& k = daimyouk_table[kHouse].keikaku;
        k.guard_pool = c.pool;
        k.guard_quality = c.quality;
        Daimyouk_Gunzei_Kousin(kHouse);
        EXPECT_EQ(k.guard_pool_max, c.want_max);
        EXPECT_EQ(k.guard_pool, c.want_pool);
        EXPECT_EQ(k.guard_quality, c.want_quality);
    }
}

}  // namespace
