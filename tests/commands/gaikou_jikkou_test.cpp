// Item ids and executor numbers, the costs, the player's execution with its payment and marks, the
// clearing of the marks and the envoy's growth.
#include "commands/gaikou_jikkou.h"

#include <gtest/gtest.h>

#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/gaikou_world.h"
#include "commands/meirei_flag.h"
#include "commands/meirei_hiyou.h"
#include "core/bushog.h"
#include "core/sys.h"
#include "support/hook_expect.h"

namespace {

// Items 1–34 fold into executor numbers. Several items share a number in 100–105, and others keep
// their own. Folding a folded number leaves it unchanged. expected[0] is never read, because the
// loop starts at item 1.
TEST(GaikouJikkou, ItemIdsFoldToExecutorNumbers) {
    const int expected[35] = {0,   1,   2,   100, 101, 5,   103, 104, 100, 101, 10,  103,
                              104, 102, 100, 101, 103, 104, 102, 100, 101, 21,  100, 101,
                              105, 25,  100, 101, 28,  105, 100, 101, 105, 100, 34};
    for (int item = 1; item <= 34; ++item) {
        int n = item;
        Gaikou_CommandNo_Get(&n);
        EXPECT_EQ(n, expected[item]) << "item " << item;
        Gaikou_CommandNo_Get(&n);
        EXPECT_EQ(n, expected[item]) << "folded twice, item " << item;
    }
    // Numbers outside the items, and already-folded ones such as 100 and 105, pass through
    // unchanged.
    for (int n : {0, 35, 100, 105, -1}) {
        int m = n;
        Gaikou_CommandNo_Get(&m);
        EXPECT_EQ(m, n);
    }
}

TEST(GaikouJikkou, ItemsKindsAndRows) {
    struct Range {
        int first;
        int last;
        int8_t kind;
    };
    // Kinds by contiguous item ranges. Every item from 1 to 34 falls in exactly one range, and 0
    // and 35 give -1.
    const Range ranges[] = {{1, 2, 1},   {3, 7, 0},   {8, 13, 2},  {14, 18, 3}, {19, 21, 4},
                            {22, 25, 5}, {26, 29, 6}, {30, 32, 7}, {33, 34, 9}};
    for (const Range& r : ranges) {
        for (int item = r.first; item <= r.last; ++item)
            EXPECT_EQ(Gaikou_MeireiKankei_Get(item), r.kind) << "item " << item;
    }
    EXPECT_EQ(Gaikou_MeireiKankei_Get(0), -1);
    EXPECT_EQ(Gaikou_MeireiKankei_Get(35), -1);

    Gaikou_World();
    // Executor numbers map to menu rows. Item 3, which folds to 100, and 106 have no row, so they
    // give -1.
    const int rows[][2] = {{1, 29},   {2, 30},   {5, 31},   {10, 32},  {21, 33},  {25, 34},
                           {28, 35},  {34, 36},  {100, 23}, {101, 24}, {102, 25}, {103, 26},
                           {104, 27}, {105, 28}, {3, -1},   {106, -1}};
    for (const auto& r : rows)
        EXPECT_EQ(Gaikou_MeireiGyou_Get(r[0]), r[1]) << "number " << r[0];
    // For the temple sect, envoy and marriage move to rows 42 and 43, while 102 keeps row 25.
    siji_sagyou.target_house = DAIMYOUK_JISYA;
    EXPECT_EQ(Gaikou_MeireiGyou_Get(100), 42);
    EXPECT_EQ(Gaikou_MeireiGyou_Get(101), 43);
    EXPECT_EQ(Gaikou_MeireiGyou_Get(102), 25);
}

TEST(GaikouJikkou, CostsByNumberAndRank) {
    // The cost set by Gaikou_DaimyoukCost_Set is read back through Meirei_Cp_Get and
    // Meirei_Kane_Get.
    struct Case {
        const char* what;
        int number;
        int cp;
        uint32_t money;
        std::function<void()> setup;
    };
    const Case cases[] = {
        {"peace", 1, 2, 1300, {}},
        {"general peace without allies", 2, 2, 1300, {}},
        {"general peace with three allies in all", 2, 5, 3250,
         [] {
             for (int8_t h : {3, 4, 5})
                 Gaikou_House(h);
             Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
             Fixture_Kankei(kB, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
             Fixture_Kankei(kB, 5, KANKEI_DOUMEI, KANKEI_DOUMEI);
         }},
        {"pact", 5, 2, 3900, {}},
        {"alliance", 10, 3, 5200, {}},
        {"independence", 21, 1, 0, {}},
        {"vassalage", 25, 3, 3900, {}},
        {"fief change", 28, 5, 0, {}},
        {"change of leader, leader of rank 6", 34, 3, 6300,
         [] {
             Gaikou_House(3, RANK_TENKABITO);
             Fixture_Kankei(kB, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
         }},
        {"change of leader, B without a leader", 34, 3, 0, {}},
        {"envoy", 100, 1, 650, {}},
        {"envoy to the temple sect", 100, 1, 400, [] { siji_sagyou.target_house = DAIMYOUK_JISYA; }},
        {"marriage to the temple sect", 101, 1, 400, [] { siji_sagyou.target_house = DAIMYOUK_JISYA; }},
        {"end of an alliance", 102, 1, 0, {}},
        {"demand of subordination", 103, 3, 1300, {}},
        {"offer of subordination", 104, 2, 2600, {}},
        {"end of a subordination", 105, 2, 10, {}},
        {"item 24 priced as 105", 24, 2, 10, {}},
        {"item 9 priced as 101", 9, 1, 650, {}},
        {"no executor", 3000, 0, 0, {}},
        {"no target: priced as house 0", 1, 2, 2 * (150 + 2500),
         [] {
             Gaikou_House(0, RANK_TENKABITO);
             siji_sagyou.target_house = -1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        if (c.setup)
            c.setup();
        Gaikou_DaimyoukCost_Set(c.number);
        EXPECT_EQ(Meirei_Cp_Get(), c.cp);
        EXPECT_EQ(Meirei_Kane_Get(), c.money);
    }
}

// The alliance carried out by the player: the effect, then the payment with a floor of 0, the marks
// and the envoy's growth.
TEST(GaikouJikkou, ExecutionPaysAndMarks) {
    Gaikou_World();
    Fixture_Kankei(kA, kB, KANKEI_FUSEN, KANKEI_FUSEN);
    daimyouk& a = daimyouk_table[kA];
    // Two points and 1000 money against the alliance's 3 and 5200. The payment floors both at 0
    // and does not go negative.
    a.keikaku.command_points = 2;
    a.money = 1000;
    sys_joutai.meirei_bangou = 10;
    // A fixed seed, so the growth draws that follow are repeatable.
    plat::rand_seed(3);
    // The alliance's judgement and its liking draw, then the growth without attached generals.
    EXPECT_EQ(Draw_Count([] { Gaikou_Daimyouk_Exec(); }), 2 + 4);
    EXPECT_EQ(a.keikaku.command_points, 0);
    EXPECT_EQ(a.money, 0);
    EXPECT_EQ(busho_table[kEnvoy].acted, 1);
    EXPECT_EQ(daimyouk_table[kB].keikaku.approached, 1);

    // The envoy and the target stay out of the lists until the marks are cleared.
    std::array<int16_t, BUSHO_MAX> envoys;
    Gaikou_TaisyouList_Make(kA, envoys);
    EXPECT_EQ(envoys[0], BUSHO_NONE);
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
    daimyouk_table[kA].rank = RANK_TENKABITO;
    Gaikou_DaimyoukTaisyou_List(kA, houses);
    // LIST8_AKI in the first entry means the marked target is absent from the house list.
    EXPECT_EQ(houses[0], LIST8_AKI);
    Gaikou_Flag_Clear();
    Gaikou_TaisyouList_Make(kA, envoys);
    EXPECT_EQ(envoys[0], kEnvoy);
    Gaikou_DaimyoukTaisyou_List(kA, houses);
    EXPECT_EQ(houses[0], kB);
}

TEST(GaikouJikkou, ChangeOfLeaderIsChargedWithTheFormerLeader) {
    Gaikou_World();
    Gaikou_House(3, RANK_TENKABITO);
    Fixture_Kankei(kB, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
    // The pair value toward the former leader is set to 0.
    Fixture_KankeiPair(kA, 3, 0);
    // pA = pL, x = 100, y = 1: d = 30,000, the change always succeeds.
    sys_joutai.meirei_bangou = 34;
    const int32_t money = daimyouk_table[kA].money;
    plat::rand_seed(11);
    Gaikou_Daimyouk_Exec();
    // B becomes A's subordinate, and B's tie to its former leader, house 3, is cleared.
    EXPECT_EQ(Cell(kA, kB).kind, KANKEI_JUUZOKU);
    EXPECT_EQ(Cell(kB, kA).kind, KANKEI_MEISYU);
    EXPECT_EQ(Cell(kB, 3).kind, KANKEI_NASI);
    // The former leader is left in chosen_province after the change.
    EXPECT_EQ(siji_sagyou.chosen_province, 3);
    // The charge is 300 + 1000 + 5000 in all.
    EXPECT_EQ(money - daimyouk_table[kA].money, 300 + 1000 + 5000);
}

TEST(GaikouJikkou, ExecutionWithoutAnEnvoyOrAnItem) {
    // A chosen row outside the list: the envoy's effect runs with politics 0, is paid, and nobody is
    // marked or grows.
    Gaikou_World();
    sys_joutai.meirei_bangou = 3;
    siji_sagyou.chosen_row = 1;
    Expect_Hook("Gaikou_Daimyouk_Exec: no envoy");
    const int32_t money = daimyouk_table[kA].money;
    plat::rand_seed(4);
    // Reads ahead the value the effect's draw of span 31 will take. Example: r = 0 gives (0 + 80 +
    // 75) / 30 = 5, so 105; r = 30 gives 155 / 60 = 2, so 102.
    const int r = Peek_Draws({31})[0];
    EXPECT_EQ(Draw_Count([] { Gaikou_Daimyouk_Exec(); }), 1);
    EXPECT_EQ(Hook_Calls("Gaikou_Daimyouk_Exec: no envoy"), 1);
    EXPECT_EQ(Cell(kA, kB).value, 100 + std::clamp((0 + 80 + 75) / (r + 30), 1, 20));
    EXPECT_EQ(Cell(kA, kB).base_value, 51);
    EXPECT_EQ(money - daimyouk_table[kA].money, 650);
    EXPECT_EQ(busho_table[kEnvoy].acted, 0);
    EXPECT_EQ(busho_table[kEnvoy].experience, 0);
    EXPECT_EQ(daimyouk_table[kB].keikaku.approached, 1);

    // A prompt number that is no item changes nothing, pays nothing, and is reported.
    Expect_Hook("Gaikou_Daimyouk_Exec", 4);
    for (int8_t item : {int8_t{0}, int8_t{35}, int8_t{100}, int8_t{-1}}) {
        Gaikou_World();
        sys_joutai.meirei_bangou = item;
        EXPECT_EQ(Draw_Count([] { Gaikou_Daimyouk_Exec(); }), 0);
        // The world's starting 1,000,000 is untouched.
        EXPECT_EQ(daimyouk_table[kA].money, 1000000);
        EXPECT_EQ(busho_table[kEnvoy].acted, 0);
        EXPECT_EQ(daimyouk_table[kB].keikaku.approached, 0);
    }
}

// Every mark is set first, so the clear must reset each house, the court, each group and each
// general.
TEST(GaikouJikkou, FlagClearClearsEveryMark) {
    Gaikou_World();
    for (daimyouk& d : daimyouk_table)
        d.keikaku.approached = 1;
    sys.court_approached = 1;
    for (bushog& g : bushog_table)
        g.approached = 1;
    for (busho& b : busho_table)
        b.acted = 1;
    Gaikou_Flag_Clear();
    for (const daimyouk& d : daimyouk_table)
        ASSERT_EQ(d.keikaku.approached, 0);
    EXPECT_EQ(sys.court_approached, 0);
    for (const bushog& g : bushog_table)
        ASSERT_EQ(g.approached, 0);
    for (const busho& b : busho_table)
        ASSERT_EQ(b.acted, 0);
}

TEST(GaikouJikkou, GrowthDrawsInOrder) {
    // 4 + 2n draws for n attached generals.
    for (int n : {0, 1, 3}) {
        Gaikou_World();
        for (int i = 0; i < n; ++i) {
            Fixture_General(static_cast<int16_t>(110 + i), kA);
            Fixture_Attach(kEnvoy, static_cast<int16_t>(110 + i));
        }
        plat::rand_seed(7);
        EXPECT_EQ(Draw_Count([] { Gaikou_Seityou_Exec(kEnvoy); }), 4 + 2 * n) << n << " attached";
    }
    // Politics rises only on a draw of exactly 9, and not past 255.
    for (int first = 0; first < 10; ++first) {
        // 255 checks that the rise stops at the ceiling.
        for (uint8_t politics : {uint8_t{80}, uint8_t{255}}) {
            Gaikou_World();
            busho_table[kEnvoy].politics = politics;
            Next_Draw_Set(first);
            Gaikou_Seityou_Exec(kEnvoy);
            EXPECT_EQ(busho_table[kEnvoy].politics, first == 9 && politics < 255 ? politics + 1 : politics);
        }
    }
    // With one attached general: his draws follow the envoy's, the head's politics rises on 18, and
    // the experience of each by its own draw.
    int checked_rise = 0;
    int checked_none = 0;
    // Seeds are tried until the head's rise and its absence are each seen three times, or 399
    // seeds are used up. At least one of each must be seen.
    for (uint32_t seed = 1; seed < 400 && (checked_rise < 3 || checked_none < 3); ++seed) {
        Gaikou_World();
        Fixture_General(110, kA).politics = 50;
        Fixture_Attach(kEnvoy, 110);
        plat::rand_seed(seed);
        // The draw order: envoy's politics, attached general's politics, head's politics, then
        // each one's experience in the same order.
        const std::vector<int> d = Peek_Draws({10, 10, 19, 5, 3, 2});
        Gaikou_Seityou_Exec(kEnvoy);
        EXPECT_EQ(busho_table[kEnvoy].politics, 80 + (d[0] == 9 ? 1 : 0));
        EXPECT_EQ(busho_table[110].politics, 50 + (d[1] == 9 ? 1 : 0));
        EXPECT_EQ(busho_table[Head_Of(kA)].politics, 80 + (d[2] == GAIKOU_TOUSYU_SEITYOU_DRAW ? 1 : 0));
        EXPECT_EQ(busho_table[kEnvoy].experience, d[3]);
        EXPECT_EQ(busho_table[110].experience, d[4]);
        EXPECT_EQ(busho_table[Head_Of(kA)].experience, d[5]);
        (d[2] == GAIKOU_TOUSYU_SEITYOU_DRAW ? checked_rise : checked_none)++;
    }
    EXPECT_GE(checked_rise, 1);
    EXPECT_GE(checked_none, 1);
    // Experience holds at 65535.
    Gaikou_World();
    // An experience of 65535 must not wrap when the draw is added.
    busho_table[kEnvoy].experience = 65535;
    plat::rand_seed(2);
    Gaikou_Seityou_Exec(kEnvoy);
    EXPECT_EQ(busho_table[kEnvoy].experience, 65535);
}

}  // namespace
