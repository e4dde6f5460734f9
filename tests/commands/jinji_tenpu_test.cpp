// 転封: the dialog's pool and new set, the adjacency and 80 % rules, and the effect on castles,
// stipend and the group's loyalty.
#include "commands/jinji_tenpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "jinji_world.h"

namespace {

// Records the random state and draws one value for each modulus, then restores the state. The code
// under test therefore makes the same draws, and the test can predict them.
std::vector<int> Draws(std::initializer_list<int> mods) {
    const uint32_t state = plat::rand_state();
    std::vector<int> out;
    for (int m : mods)
        out.push_back(plat::rand_next() % m);
    plat::rand_set_state(state);
    return out;
}

// Takes a copy and sorts it, so a list can be compared without depending on its order.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// General 200 leads the castle-holding group 5 from castle 11 and is lord of 11 (6,000 koku) and
// 12 (4,000 koku); the head keeps 13 to 24 (1,000 koku each but 13 of 2,000). Roads 11-12-13-14.
class JinjiTenpu : public ::testing::Test {
protected:
    // Seed 3 makes the draws repeatable. General 200 holds 6,000 + 4,000 = 10,000 koku through
    // group 5, whose loyalty starts at 50. A value_word of SIRO_NONE means no new residence has
    // been chosen.
    void SetUp() override {
        Naisei_World();
        plat::rand_seed(3);
        for (int16_t c = 10; c < 25; ++c)
            siro_table[c].kokudaka = 1000;
        siro_table[11].kokudaka = 6000;
        siro_table[12].kokudaka = 4000;
        siro_table[13].kokudaka = 2000;
        Fixture_Link(11, 12);
        Fixture_Link(12, 13);
        Fixture_Link(13, 14);
        busho& g = Jinji_Busyo(200, 11, 8, 10000);
        g.mibun = MIBUN_SYUKUSYOU;
        g.residence = 11;
        Jinji_Group(5, BUSHOG_LORD, 200, 11).loyalty = 50;
        Jinji_Lord(200, 11, 5);
        Jinji_Lord(200, 12, 5);
        sys_joutai.meirei_bangou = JINJI_TENPU;
        Sentaku_Busyo_Set(200);
        siji_sagyou.value_word = SIRO_NONE;
    }
};

TEST_F(JinjiTenpu, TheNewSetMustKeepEightyPercentAndChangeSomething) {
    struct Case {
        const char* what;
        std::vector<int16_t> set;
        int32_t kokudaka13;
        int16_t residence;
        int answer;
    };
    // The new set must keep at least 80 % of the 10,000 koku, that is 8,000, and must differ from
    // the current set. It must also keep the residence 11, unless value_word names a new one
    // inside the set.
    const Case cases[] = {
        {"8,000 of 10,000", {11, 13}, 2000, SIRO_NONE, 1},
        {"7,999 of 10,000", {11, 13}, 1999, SIRO_NONE, 0},
        {"half", {11}, 2000, SIRO_NONE, 0},
        {"the same castles in another order", {12, 11}, 2000, SIRO_NONE, 0},
        {"one castle more", {11, 12, 13}, 2000, SIRO_NONE, 1},
        {"without the residence", {12, 13}, 6000, SIRO_NONE, 0},
        {"without the residence, a new one chosen", {12, 13}, 6000, 12, 1},
    };
    for (const Case& c : cases) {
        siro_table[13].kokudaka = c.kokudaka13;
        siji_sagyou.value_word = c.residence;
        // The case's castles are written into castle_list2 followed by a SIRO_NONE terminator,
        // with the count set to match.
        int16_t n = 0;
        for (int16_t castle : c.set)
            siji_sagyou.castle_list2[n++] = castle;
        siji_sagyou.castle_list2[n] = SIRO_NONE;
        siji_sagyou.castle_count2 = n;
        EXPECT_EQ(Jinji_TenpuKettei_Check(200), c.answer) << c.what;
    }
    // The current total is read from the castles the general holds, not from castle_list2, so it
    // stays 10,000 whatever the last case put there.
    EXPECT_EQ(Jinji_TenpuGoukei_Calc(200), 10000u);
}

TEST_F(JinjiTenpu, APoolInOneProvinceFillsBothListsAtOnce) {
    // Handing castles 15 to 24 to house 2 leaves province 1 as the only choice. The dialog then
    // takes it at once and fills the pool with 13 and 14 and the set with 11 and 12.
    for (int16_t c = 15; c < 25; ++c)
        siro_table[c].house = 2;
    Jinji_Taisyou_Hyouka(TENPU_REQ_HAJIME);
    EXPECT_EQ(Jinji_TenpuSentakuKazu_Get(), 1);
    EXPECT_EQ(siji_sagyou.chosen_province, 1);
    EXPECT_EQ(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{13, 14}));
    EXPECT_EQ(Ids(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int>{11, 12}));
    EXPECT_EQ(Jinji_TenpuIdou_Get(), 0);
}

TEST_F(JinjiTenpu, CastlesMoveBetweenThePoolAndTheNewSet) {
    Jinji_Taisyou_Hyouka(TENPU_REQ_HAJIME);
    EXPECT_EQ(Kuni_Ids(), (std::vector<int>{1, 2, 3}));
    siji_sagyou.chosen_province = 1;
    Jinji_Taisyou_Hyouka(TENPU_REQ_KUNI);
    EXPECT_EQ(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{13, 14}));
    EXPECT_EQ(Ids(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int>{11, 12}));
    // Only 13 lies next to the set.
    EXPECT_EQ(Jinji_TenpuRinsetu_Check(13), 1);
    EXPECT_EQ(Jinji_TenpuRinsetu_Check(14), 0);
    EXPECT_EQ(Jinji_TenpuSiro_Check(1, 200), 1);
    EXPECT_EQ(Jinji_TenpuSiro_Check(2, 200), 0);
    // The count and the koku are those of the head's own castles in province 1 outside the set: 13
    // and 14, with 2,000 + 1,000 = 3,000 koku.
    EXPECT_EQ(Jinji_TenpuSiroKazu_Calc(kIe, 1), 2);
    EXPECT_EQ(Jinji_TenpuKokudaka_Calc(kIe, 1), 3000u);

    siji_sagyou.chosen_castle = 0;  // 13, the greater kokudaka
    // Moving 13 into the set marks a move and makes 14 adjacent. The head's share in province 1
    // drops to 14 alone, 1 castle with 1,000 koku.
    Jinji_Taisyou_Hyouka(TENPU_REQ_KUWAERU);
    EXPECT_EQ(Jinji_TenpuIdou_Get(), 1);
    EXPECT_EQ(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count), std::vector<int>{14});
    EXPECT_EQ(Ids(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(Jinji_TenpuRinsetu_Check(14), 1);
    EXPECT_EQ(Jinji_TenpuSiroKazu_Calc(kIe, 1), 1);
    EXPECT_EQ(Jinji_TenpuKokudaka_Calc(kIe, 1), 1000u);

    // 12 leaves: it goes back to the view and the pool, and counts as the head's again.
    siji_sagyou.chosen_castle2 = 1;  // 12 (4,000) stands second
    Jinji_Taisyou_Hyouka(TENPU_REQ_HAZUSU);
    EXPECT_EQ(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{12, 14}));
    EXPECT_EQ(Ids(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int>{11, 13}));
    // With 12 back, the head again counts 12 and 14, with 4,000 + 1,000 = 5,000 koku.
    EXPECT_EQ(Jinji_TenpuSiroKazu_Calc(kIe, 1), 2);
    EXPECT_EQ(Jinji_TenpuKokudaka_Calc(kIe, 1), 5000u);

    // All leave.
    siji_sagyou.busyo_list2[1] = 1;
    Jinji_Taisyou_Hyouka(TENPU_REQ_HAZUSU);
    EXPECT_EQ(siji_sagyou.busyo_list2[1], 0);
    EXPECT_EQ(siji_sagyou.castle_count2, 0);
    EXPECT_EQ(Sorted(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count)),
              (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(Jinji_TenpuSiro_Check(1, 200), 0);  // nothing to join next to

    // Before the effect the whole pool becomes list A.
    Jinji_Taisyou_Hyouka(TENPU_REQ_ZENBU);
    // After ZENBU the whole pool, fourteen castles, lies in list A.
    EXPECT_EQ(siji_sagyou.castle_count, 14);
}

TEST_F(JinjiTenpu, DoublingTheKokudakaRaisesTheGroupByTwiceTheDraw) {
    // The new set {11, 13} comes to 6,000 + 14,000 = 20,000 koku against the old 10,000. The
    // stipend doubles to 20,000.
    siro_table[13].kokudaka = 14000;
    Taisyou_Set({11, 13});
    Sentaku_Siro_Set(12);  // list A: the pool before the effect, 12 among it
    busho& held = Jinji_Busyo(300, 12);
    busho& kept = Jinji_Busyo(301, 12);
    kept.fixed_class = 0;
    siro_table[13].support = 50;
    // Four draws modulo 5 come first, then two modulo 101. The first modulo-5 draw is taken off
    // castle 13's support, and the two modulo-101 draws scale the loyalty and ceiling changes.
    const std::vector<int> r = Draws({5, 5, 5, 5, 101, 101});
    ASSERT_TRUE(Jinji_Tenpu_Exec());
    const busho& g = busho_table[200];
    EXPECT_EQ(g.stipend, 20000);
    EXPECT_EQ(siro_table[13].lord, 200);
    EXPECT_EQ(siro_table[13].group, 5);
    EXPECT_EQ(siro_table[13].holder_code, MIBUN_SYUKUSYOU);
    EXPECT_EQ(siro_table[13].support, 50 - r[0]);
    EXPECT_EQ(siro_table[12].lord, kTousyu);
    EXPECT_EQ(siro_table[12].holder_code, 0);
    EXPECT_EQ(siro_table[12].group, BUSHOG_NONE);
    // X = 200: the loyalty gains 100 to 300 before it is held at 255; the target is built from it.
    const int loyalty = std::min(255, 50 + (r[4] + 50) * 200 / 100);
    EXPECT_EQ(bushog_table[5].loyalty, loyalty);
    EXPECT_EQ(bushog_table[5].loyalty_ceiling, std::min(255, loyalty + 100 * (r[5] + 50) / 100));
    // Those homed at the released castle go to their own castles unless their attribute byte is
    // not negative.
    EXPECT_EQ(held.serving_castle, kHonjou);
    EXPECT_EQ(kept.serving_castle, 12);
}

TEST_F(JinjiTenpu, AnUnchangedKokudakaSetsTheTargetToTheLoyalty) {
    // The new set again totals 10,000 koku, so X is 0. The loyalty stays at 50 and the ceiling is
    // pulled down from 200 to the loyalty.
    siro_table[13].kokudaka = 4000;
    bushog_table[5].loyalty_ceiling = 200;
    Taisyou_Set({11, 13});
    Sentaku_Siro_Set(12);
    ASSERT_TRUE(Jinji_Tenpu_Exec());
    EXPECT_EQ(bushog_table[5].loyalty, 50);
    EXPECT_EQ(bushog_table[5].loyalty_ceiling, 50);
}

TEST_F(JinjiTenpu, HalvingLowersTheGroupsLoyalty) {
    Taisyou_Set({11});
    Sentaku_Siro_Set(12);
    bushog_table[5].loyalty = 200;
    const std::vector<int> r = Draws({5, 5, 101, 101});
    ASSERT_TRUE(Jinji_Tenpu_Exec());
    // K1 / K0 = 0.6: X = -80.
    const int loyalty = std::max(0, 200 + (r[2] + 50) * -80 / 100);
    EXPECT_EQ(bushog_table[5].loyalty, loyalty);
    EXPECT_EQ(bushog_table[5].loyalty_ceiling, std::max(0, loyalty + -40 * (r[3] + 50) / 100));
}

TEST_F(JinjiTenpu, AGeneralOfNoKokudakaIsMeasuredAgainstOneKoku) {
    siro_table[11].kokudaka = 0;
    siro_table[12].kokudaka = 0;
    Taisyou_Set({11, 12, 13});
    // Emptying list A leaves no released castle. The old total is 0, and the new set brings only
    // castle 13's 2,000 koku.
    siji_sagyou.castle_count = 0;
    ASSERT_TRUE(Jinji_Tenpu_Exec());
    // The stipend ends at 2,000, and both loyalty and ceiling reach the 255 limit.
    EXPECT_EQ(busho_table[200].stipend, 2000);
    EXPECT_EQ(bushog_table[5].loyalty, 255);
    EXPECT_EQ(bushog_table[5].loyalty_ceiling, 255);
}

TEST_F(JinjiTenpu, ANewResidenceMovesTheGroupsMainCastleAndReseats) {
    Taisyou_Set({12, 13});
    Sentaku_Siro_Set(11);
    // Choosing 12 as the new residence while releasing 11 moves the group's main castle. Member
    // 201, who serves at 11, is reseated at 12, and 11 returns to the head.
    siji_sagyou.value_word = 12;
    busho& member = Jinji_Busyo(201, 11);
    Fixture_Member(5, 201);
    ASSERT_TRUE(Jinji_Tenpu_Exec());
    EXPECT_EQ(busho_table[200].residence, 12);
    EXPECT_EQ(bushog_table[5].main_castle, 12);
    EXPECT_EQ(member.serving_castle, 12);
    EXPECT_EQ(siro_table[11].lord, kTousyu);
}

}  // namespace
