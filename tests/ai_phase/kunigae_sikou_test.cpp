// The new fief of a fief change: a single castle, a set grown along the roads, the three methods in
// turn, and a growth that cannot go on.
#include <gtest/gtest.h>

#include <vector>

#include "ai_phase/sikou_kunigae.h"
#include "core/kuni.h"
#include "gaikou_sikou_world.h"

namespace {

class KunigaeSikou : public ::testing::Test {
protected:
    void SetUp() override {
        Sikou_Gaikou_World();
        Fixture_Kankei(kA, kB, KANKEI_SINJUU, KANKEI_MEISYU);
        sikou_gaikou_joutai = {};
        sikou_gaikou_joutai.kunigae_target = kB;
        Need(1, 3000);
    }
    void TearDown() override { Sikou_Calls_Reset(); }
    static void Need(int16_t castles, uint32_t kokudaka) {
        sikou_gaikou_joutai.kunigae_min_castles = castles;
        sikou_gaikou_joutai.kunigae_kokudaka = kokudaka;
    }
};

// A castle of A's head in the province, worth its kokudaka.
void Direct(int16_t castle, int8_t province, int32_t kokudaka) {
    Fixture_Castle(castle, province, kA, Head_Of(kA));
    Fixture_Strength(castle, kokudaka, 0);
}

std::vector<int16_t> Given() {
    std::vector<int16_t> out;
    for (int16_t c : siji_sagyou.castle_list2) {
        if (c == -1)
            break;
        out.push_back(c);
    }
    EXPECT_EQ(siji_sagyou.castle_count2, static_cast<int16_t>(out.size()));
    return out;
}

// Minimum 1: one castle rich enough suffices, and only B's first castle is taken.
TEST_F(KunigaeSikou, SingleCastle) {
    Fixture_Province(17, 170, 173);
    Direct(170, 17, 5000);
    Direct(171, 17, 3000);
    Fixture_Castle(21, Province_Of(kB), kB, Head_Of(kB));
    EXPECT_TRUE(Sikou_KunigaeSiro_Kettei(kA, kB));
    EXPECT_EQ(Given(), std::vector<int16_t>{171}) << "the smallest value that suffices";
    EXPECT_EQ(siji_sagyou.castle_list[0], Castle_Of(kB));
    EXPECT_EQ(siji_sagyou.castle_count, 1);
}

// Minimum 2: the set grows along the roads, smallest value first, never through the main castle,
// into the main castle's province too; every castle of B is taken.
TEST_F(KunigaeSikou, GrownSet) {
    Need(3, 6000);
    Fixture_Province(17, 170, 173);
    Fixture_Province(Province_Of(kA), Castle_Of(kA), 13);
    Direct(170, 17, 1000);
    Direct(171, 17, 4000);
    Direct(11, Province_Of(kA), 2000);
    Fixture_Link(170, Castle_Of(kA));
    Fixture_Link(170, 171);
    Fixture_Link(170, 11);
    Fixture_Castle(21, Province_Of(kB), kB, Head_Of(kB));
    EXPECT_TRUE(Sikou_KunigaeSiro_Kettei(kA, kB));
    EXPECT_EQ(Given(), (std::vector<int16_t>{170, 11, 171}));
    EXPECT_EQ(siji_sagyou.castle_count, 2);
}

// A set that cannot grow (its only road neighbour of the head is the main castle) ends, leaving its
// castles in the castles given.
TEST_F(KunigaeSikou, GrowthThatCannotGoOn) {
    Need(2, 1000);
    Fixture_Province(17, 170, 173);
    Direct(170, 17, 1000);
    Fixture_Link(170, Castle_Of(kA));
    EXPECT_FALSE(Sikou_KunigaeSiro_Kakudai(kA, 170));
    EXPECT_EQ(Given(), std::vector<int16_t>{170});
    EXPECT_FALSE(Sikou_KunigaeSiro_Kettei(kA, kB));
}

// No direct castle in a listed province and no region ruled whole: a castle beside a friend's.
TEST_F(KunigaeSikou, BesideAFriend) {
    Gaikou_House(3);
    Fixture_Kankei(kA, 3, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Province(Province_Of(kA), Castle_Of(kA), 12);
    Direct(11, Province_Of(kA), 5000);  // main castle's province: never a start
    Direct(40, 4, 4000);
    Fixture_Link(11, Castle_Of(3));
    Fixture_Link(40, Castle_Of(3));
    EXPECT_FALSE(Sikou_KunigaeSiro_Kuni(kA));
    EXPECT_FALSE(Sikou_KunigaeSiro_Tihou(kA));
    EXPECT_TRUE(Sikou_KunigaeSiro_Kettei(kA, kB));
    EXPECT_EQ(Given(), std::vector<int16_t>{40});
}

// A region ruled whole (region 1, provinces 0 and 1): its provinces by kokudaka, the main
// castle's passed over.
TEST_F(KunigaeSikou, RegionRuledWhole) {
    Fixture_Province(0, 0, 2);
    Direct(0, 0, 4000);
    kuni_table[0].dominant_house = kA;
    EXPECT_EQ(Sikou_SihaiTihou_Get(kA), 255);
    kuni_table[1].dominant_house = kA;
    EXPECT_EQ(Sikou_SihaiTihou_Get(kA), 1);
    EXPECT_TRUE(Sikou_KunigaeSiro_Kettei(kA, kB));
    EXPECT_EQ(Given(), std::vector<int16_t>{0});
}

}  // namespace
