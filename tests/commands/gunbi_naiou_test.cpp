// Betrayal work: its costs as paid, the success roll of 新規武将 for the player and for a computer
// house (fixed bars), the betrayal list's entry rules, 内応予定武将's promises, and the castle
// strength of houses and groups the rolls weigh.
#include "commands/gunbi_naiou.h"

#include <gtest/gtest.h>

#include <string>

#include "cmdscreen_rules/gunbi_jikkou.h"
#include "commands/gunbi_bangou.h"
#include "commands/siro_senryoku.h"
#include "gunbi_jikkou_world.h"

namespace {

class GunbiNaiou : public GunbiJikkouWorld {
protected:
    static constexpr int16_t T = 60;  // a general of O, a captain (class 1), 知謀 100, loyalty 50
    static constexpr int16_t R = 61;  // a masterless general of group 70, 知謀 100
    static constexpr int16_t kGroup = 70;

    void SetUp() override {
        GunbiJikkouWorld::SetUp();
        busho& t = Fixture_General(T, O);
        t.serving_castle = 15;
        t.strategy = 100;
        t.loyalty = 50;
        t.loyalty_ceiling = 60;
        Fixture_Group(kGroup, BUSHOG_GOUZOKU, DAIMYOUK_NONE, R);
        Fixture_General(R, DAIMYOUK_NONE, kGroup).strategy = 100;
        busho_table[R].serving_castle = 17;
        bushog_table[kGroup].loyalty = 50;
        siro_table[17].group = kGroup;
        for (int16_t c : {10, 11, 12, 15, 16, 17})
            Fixture_Strength(c, 0);
        Fixture_Gunbi_Sentaku(10, G);
        Target(T);
    }
    static void Target(int16_t general) { siji_sagyou.value_word2 = general; }
    // The acting house's strength and the target's side's.
    static void Strength(int32_t a, int32_t t, int16_t t_castle = 15) {
        Fixture_Strength(10, a);
        Fixture_Strength(t_castle, t);
    }
    static int Listed(int16_t general) {
        int n = 0;
        for (const daimyouk_naiou& e : daimyouk_table[H].naiou)
            n += e.general == general ? 1 : 0;
        return n;
    }
    template <typename Test>
    static void Ransuu(int count, Test test) {
        const uint32_t s = Fixture_Ransuu_Sagasu(count, test);
        ASSERT_NE(s, 0u);
        plat::rand_set_state(s);
    }
};

TEST_F(GunbiNaiou, AGovernorCostsAsClassThree) {
    kuni_table[2].governor = T;
    busho_table[T].soldiers = 1234;
    Gunbi_Naiou_Exec();
    EXPECT_EQ(Money(), 100000 - (3000 + 1234) / 2 / 10 * 10);
    EXPECT_EQ(Cp(), 7);
    EXPECT_EQ(siji_kouho.plot_target[T], 0);
    EXPECT_EQ(busho_table[T].plot_mark, 1);
    SetUp();
    kuni_table[2].governor = T;
    busho_table[T].soldiers = 1234;
    Gunbi_NaiouKeizoku_Exec();
    EXPECT_EQ(Money(), 100000 - (3000 + 1234) / 100 * 10);
    EXPECT_EQ(Cp(), 7);
}

TEST_F(GunbiNaiou, AComputerHouseBeatsFixedBars) {
    static_assert(NAIOU_CPU_KOTEITI == 750 && NAIOU_CPU_RONIN == 1500);
    struct Case {
        const char* name;
        int16_t target;
        int32_t a;
        bool success;
    } cases[] = {
        // V = A x 100 / 100 + 200 - 50 against 750 and (masterless, group loyalty 50) 1500.
        {"V 750", T, 600, false},
        {"V 751", T, 601, true},
        {"masterless V 1500", R, 1350, false},
        {"masterless V 1501", R, 1351, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        As_Computer();
        Strength(c.a, 100, c.target == T ? 15 : 17);
        Target(c.target);
        Gunbi_Naiou_Exec();
        EXPECT_EQ(Listed(c.target), c.success ? 1 : 0);
        EXPECT_EQ(busho_table[c.target].plot_mark, 1);
        TearDown();
    }
}

TEST_F(GunbiNaiou, ThePlayersRollNeverBeatsANegativeValueAndAlwaysBeats1000) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // V = 0 + 0 - 100 x 1: strength ratio 0 (the house holds nothing), 知謀 0, loyalty 100.
        SetUp();
        Strength(0, 1000);
        busho_table[T].strategy = 0;
        busho_table[T].loyalty = 100;
        plat::rand_seed(seed);
        Gunbi_Naiou_Exec();
        EXPECT_EQ(Listed(T), 0);
        EXPECT_EQ(siji_kouho.result_value1, 0);
        // V = 1000 + 200 - 50.
        SetUp();
        Strength(1000, 100);
        plat::rand_seed(seed);
        Gunbi_Naiou_Exec();
        EXPECT_EQ(Listed(T), 1);
        EXPECT_EQ(siji_kouho.result_value1, 1);
        EXPECT_EQ(busho_table[T].loyalty_ceiling, 50);
        TearDown();
    }
}

TEST_F(GunbiNaiou, LargeStrengthsDoNotWrap) {
    // A = 50,000,000 and T = 5,000,000: A x 100 passes 32 bits; the ratio is 1000, so V >= 1000.
    Strength(50000000, 5000000);
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        daimyouk_table[H].naiou[0].general = BUSHO_NONE;
        plat::rand_seed(seed);
        Gunbi_Naiou_Exec();
        EXPECT_EQ(Listed(T), 1) << seed;
    }
}

TEST_F(GunbiNaiou, ZeroDivisorsAreTakenAsOne) {
    // The target's house holds no castle, and a head without the in-law mark has class 0.
    Strength(100, 0);
    busho_table[T].strategy = 0;
    busho_table[T].loyalty = 0;
    Gunbi_Naiou_Exec();
    EXPECT_EQ(Listed(T), 1);  // V = 100 x 100 / 1
    SetUp();
    Strength(100, 1000);
    daimyouk_table[O].head = T;
    busho_table[T].mibun = MIBUN_TOUSYU;
    Gunbi_Naiou_Exec();
    EXPECT_EQ(Listed(T), 1);
    EXPECT_EQ(Cp(), 10);  // class 0 costs no CP
}

TEST_F(GunbiNaiou, AFullListReplacesTheStrictlyLowestPromise) {
    daimyouk_naiou* list = daimyouk_table[H].naiou;
    for (int i = 0; i < DAIMYOUK_NAIOU_MAX; ++i) {
        list[i].general = static_cast<int16_t>(100 + i);
        list[i].turns = static_cast<uint8_t>(60 + (i * 7 + 23) % 30);  // 60 at entry 1
    }
    EXPECT_EQ(Naiou_Yotei_Touroku(H, T), 1);
    EXPECT_EQ(list[1].general, T);
    EXPECT_GE(list[1].turns, 50);
    EXPECT_LE(list[1].turns, 150);

    // Two entries tied lowest: entry 0 (kept on purpose), though it holds more.
    static_assert(NAIOU_DOUTEN_ENTRY == 0);
    list[5].turns = 10;
    list[9].turns = 10;
    EXPECT_EQ(Naiou_Yotei_Touroku(H, 62), 0);
    EXPECT_EQ(list[0].general, 62);
    EXPECT_EQ(list[5].turns, 10);

    // A free entry is taken first.
    list[20].general = BUSHO_NONE;
    EXPECT_EQ(Naiou_Yotei_Touroku(H, 63), 20);
}

TEST_F(GunbiNaiou, AMasterlessTargetsPromiseMayReach255) {
    daimyouk_naiou* list = daimyouk_table[H].naiou;
    for (int i = 0; i < DAIMYOUK_NAIOU_MAX; ++i) {
        list[i].general = static_cast<int16_t>(100 + i);
        list[i].turns = static_cast<uint8_t>(200 + i);
    }
    // The lowest holds 200: 200 + 50 + d reaches 255 from d = 5.
    Ransuu(1, [](const int* x) { return x[0] % 101 == 5; });
    Naiou_Yotei_Touroku(H, R);
    EXPECT_EQ(list[0].turns, 255);
    Ransuu(1, [](const int* x) { return x[0] % 101 == 4; });
    list[1].turns = 0;
    list[1].general = BUSHO_NONE;
    Naiou_Yotei_Touroku(H, R);
    EXPECT_EQ(list[1].turns, 54);
    // A target of a house gets 50 + d whatever the entry held.
    Ransuu(1, [](const int* x) { return x[0] % 101 == 90; });
    list[2].general = BUSHO_NONE;
    list[2].turns = 199;
    EXPECT_EQ(Naiou_Yotei_Touroku(H, T), 2);
    EXPECT_EQ(list[2].turns, 140);
}

TEST_F(GunbiNaiou, WorkingAgainStrengthensEveryEntryOfTheTarget) {
    daimyouk_naiou* list = daimyouk_table[H].naiou;
    list[3] = {T, 200, 0};
    list[7] = {T, 100, 0};
    list[5] = {62, 100, 0};
    busho_table[T].loyalty_ceiling = 5;
    Ransuu(2, [](const int* x) { return x[0] % 101 == 10 && x[1] % 101 == 40; });
    const uint32_t before = plat::rand_state();
    Gunbi_Command_Jikkou(GUNBI_NAIOU_YOTEI);
    EXPECT_EQ(list[3].turns, 255);
    EXPECT_EQ(list[7].turns, 190);
    EXPECT_EQ(list[5].turns, 100);
    EXPECT_EQ(busho_table[T].loyalty_ceiling, 0);
    EXPECT_EQ(siji_kouho.result_value1, 0);
    EXPECT_EQ(siji_kouho.result_target, T);
    // Two promise draws, the plot word and two growth draws.
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 5);
}

TEST_F(GunbiNaiou, MoneyNotAboveTheCostOnlyShowsTheResultStep) {
    daimyouk_table[H].money = 500;  // the cost of a class-1 target without soldiers
    const Gunbi_Snapshot before;
    Gunbi_Naiou_Exec();
    EXPECT_EQ(before.Diff(), "siji_sagyou siji_sentaku ");
    EXPECT_TRUE(Cells_Untouched());
    EXPECT_EQ(Cp(), 10);
}

TEST_F(GunbiNaiou, CastleStrengthOfHousesAndGroups) {
    struct Castle {
        int16_t id;
        int8_t house;
        int16_t group;
        int32_t kokudaka;
        uint16_t town;
        int32_t mine;
    } castles[] = {
        {10, H, BUSHOG_NONE, 1000, 10, 0},  // 1150
        {11, H, 80, 500, 0, -1},            // 485: no mine counts -15
        {12, H, 80, 0, 2, 3},               // 75
        {15, O, BUSHOG_NONE, 70, 0, -1},    // 55
    };
    for (const Castle& c : castles) {
        siro& s = siro_table[c.id];
        s.house = c.house;
        s.group = c.group;
        s.kokudaka = c.kokudaka;
        s.town = c.town;
        s.mine = c.mine;
    }
    EXPECT_EQ(Daimyouk_Siro_Senryoku(H), 1150u + 485u + 75u);
    EXPECT_EQ(Daimyouk_Siro_Senryoku(O), 55u);
    EXPECT_EQ(Bushog_Siro_Senryoku(80), 560u);
    // A sum below 0 is 0; a house holding nothing has 0.
    siro_table[15].kokudaka = 0;
    EXPECT_EQ(Daimyouk_Siro_Senryoku(O), 0u);
    EXPECT_EQ(Daimyouk_Siro_Senryoku(50), 0u);
    // Group -1: the castles with no ruling group.
    for (siro& s : siro_table) {
        s.kokudaka = 0;
        s.town = 0;
        s.mine = 0;
        s.group = 80;
    }
    siro_table[10].group = BUSHOG_NONE;
    siro_table[10].kokudaka = 42;
    EXPECT_EQ(Bushog_Siro_Senryoku(BUSHOG_NONE), 42u);
}

}  // namespace
