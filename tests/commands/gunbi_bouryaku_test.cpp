// The plots against castles: 城の破壊, 兵糧の減少 and 城の混乱, their success and exposure rolls, their
// effects, the order of their draws, and the relation changes of an exposure toward a house and
// toward a group.
#include "commands/gunbi_bouryaku.h"

#include <gtest/gtest.h>

#include <string>

#include "cmdscreen_rules/gunbi_jikkou.h"
#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "core/gunbi_meirei_types.h"
#include "gunbi_jikkou_world.h"

namespace {

// Every test starts from the shared armaments world with castles 15 to 17 at level 5, 1000
// provisions and 50 support and order. SetUp then calls the selection fixture with 10 and G and
// targets castle 16. Tests that loop over cases call SetUp and TearDown themselves around each
// case.
class GunbiBouryaku : public GunbiJikkouWorld {
protected:
    void SetUp() override {
        GunbiJikkouWorld::SetUp();
        for (int16_t c : {15, 16, 17}) {
            siro_table[c].level = 5;
            siro_table[c].provisions = 1000;
            siro_table[c].support = 50;
            siro_table[c].public_order = 50;
        }
        Fixture_Gunbi_Sentaku(10, G);
        Target(16);  // no general stands there
    }
    static void Target(int16_t castle) { Fixture_Gunbi_TaisyouSiro(castle); }
    // Finds a generator state whose next `count` draws pass `test`, then installs it, so the
    // executor under test consumes exactly those draws. A found state of zero counts as no state
    // found and fails the assertion.
    template <typename Test>
    static void Ransuu(int count, Test test) {
        const uint32_t s = Fixture_Ransuu_Sagasu(count, test);
        ASSERT_NE(s, 0u);
        plat::rand_set_state(s);
    }
    // The next draws: a sure success roll (first plot word 0 gives a draw in 0..0), then the test.
    template <typename Test>
    static void Seikou(int count, Test test) {
        siro_table[siji_sagyou.castle_list2[0]].plot_words[0] = 0;
        Ransuu(count, test);
    }
};

// The paid path costs 50 money per level of the castle before the damage. It also lowers support
// and order by 5 and spends 2 of the 10 command points. The level falls by the draw and stops at
// 1: level 5 with d 2 gives 3, and level 3 with d 4 gives 1 rather than -1. Level 1 stays 1 for
// any draw.
TEST_F(GunbiBouryaku, DamageLowersTheLevelButNeverBelowOne) {
    struct Case {
        const char* name;
        bool temple;
        uint8_t level;
        int d;  // 城の破壊's draw: 0..4 paid, 0..99 on the temple path
        uint8_t after;
    } cases[] = {
        {"level 5, d 2", false, 5, 2, 3},         {"level 3, d 4", false, 3, 4, 1},
        {"level 1, d 0", false, 1, 0, 1},         {"level 1, d 3", false, 1, 3, 1},
        {"temple, level 3, e 4", true, 3, 85, 3}, {"temple, level 3, e 2", true, 3, 45, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reruns SetUp, so castle 16, the money and the command points start fresh
        // instead of carrying over from the case before.
        SetUp();
        siro_table[16].level = c.level;
        if (c.temple)
            busho_table[G].house = DAIMYOUK_JISYA;
        // Copies of the case fields are captured, so the lambda carries its own values into the
        // template search.
        const int d = c.d;
        const bool temple = c.temple;
        // x[0] is the success roll, which Seikou makes certain, and x[1] is the damage draw. The
        // temple house's draw is taken mod 100 and the paid path's mod 5.
        Seikou(2, [d, temple](const int* x) { return temple ? x[1] % 100 == d : x[1] % 5 == d; });
        const int32_t money = Money();
        Gunbi_SiroHakai_Exec();
        EXPECT_EQ(siro_table[16].level, c.after);
        EXPECT_EQ(siro_table[16].support, 45);
        EXPECT_EQ(siro_table[16].public_order, 45);
        // A temple house keeps its money. Otherwise level 5 pays 250 and level 3 pays 150.
        EXPECT_EQ(Money(), temple ? money : money - c.level * 50);
        EXPECT_EQ(Cp(), 8);
        TearDown();
    }
}

// The provisions become 1000 * (100 + d) / 200. A draw of 0 leaves 500, 99 leaves 995 and 50
// leaves 750.
TEST_F(GunbiBouryaku, ProvisionsFallToHalfToNinetyNineAndAHalfPercent) {
    for (int d : {0, 99, 50}) {
        SCOPED_TRACE(d);
        SetUp();
        Seikou(2, [d](const int* x) { return x[1] % 100 == d; });
        Gunbi_HyourouGensyou_Exec();
        EXPECT_EQ(siro_table[16].provisions, 1000 * (100 + d) / 200);
        // result_value1 of 1 marks the plot as having succeeded.
        EXPECT_EQ(siji_kouho.result_value1, 1);
        TearDown();
    }
}

// Each mark rises by 10 plus its draw mod 40 and stops at 255. 240 with d 3 gives 253, 240 with d
// 5 gives 255 rather than 255 exactly by sum, and 250 with d 0 would be 260, so it is held at 255.
// A general's mark of 0 with d 39 becomes 49.
TEST_F(GunbiBouryaku, ConfusionTiresTheCastleAndItsGenerals) {
    struct Case {
        uint8_t castle;
        uint8_t general;
        int d_general;
        int d_castle;
        uint8_t castle_after;
        uint8_t general_after;
    } cases[] = {
        {250, 250, 0, 0, 255, 255},
        {240, 0, 3, 3, 253, 13},
        {240, 0, 39, 5, 255, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.castle) + " " + std::to_string(c.d_castle));
        SetUp();
        General(40, O, 16).station_plot_mark = c.general;
        siro_table[16].confusion_mark = c.castle;
        const int dg = c.d_general;
        const int dc = c.d_castle;
        // The general's draw x[1] comes before the castle's draw x[2], so the generals stationed
        // at the castle are tired first.
        Seikou(3, [dg, dc](const int* x) { return x[1] % 40 == dg && x[2] % 40 == dc; });
        Gunbi_SiroKonran_Exec();
        EXPECT_EQ(siro_table[16].confusion_mark, c.castle_after);
        EXPECT_EQ(busho_table[40].station_plot_mark, c.general_after);
        TearDown();
    }
}

TEST_F(GunbiBouryaku, APlotAtAnEmptyCastleSucceedsAndIsExposedPast500LessTheIntellect) {
    // 知謀 80: exposed for an exposure draw of 421 or more.
    for (int r2 : {420, 421}) {
        SCOPED_TRACE(r2);
        SetUp();
        siro_table[16].plot_words[0] = 65535;  // a success draw in 0..65
        // x[0] is the success roll, x[1] the damage draw and x[2] the exposure draw, taken mod
        // 999.
        Ransuu(3, [r2](const int* x) { return x[2] % 999 == r2; });
        Gunbi_SiroHakai_Exec();
        EXPECT_EQ(siji_kouho.result_value1, 1);
        EXPECT_EQ(siji_kouho.result_value2, r2 == 421 ? 1 : 0);
        EXPECT_EQ(siro_table[16].plot_done, 1);
        EXPECT_EQ(siji_kouho.result_general, G);
        EXPECT_EQ(siji_kouho.result_target, 16);
        TearDown();
    }
}

// D is the highest intellect among the castle's generals. The roll succeeds when it is below 80 +
// 200 - D, and the plot is exposed when the exposure draw exceeds D + 500 - 80. Here those limits
// are 190 and 510.
TEST_F(GunbiBouryaku, ConfusionDrawsInItsOrder) {
    // Two generals at castle 16 (知謀 60 and 90, so D = 90); first plot word 1998 (a draw in 0..2).
    General(40, O, 16).strategy = 60;
    General(41, O, 16).strategy = 90;
    siro& s = siro_table[16];
    s.plot_words[0] = 1998;
    for (int i = 1; i < 5; ++i)
        s.plot_words[i] = static_cast<uint16_t>(100 + i);
    // A fixed seed keeps the draws the same on every run, so the single success assertion holds
    // each time.
    plat::rand_seed(77);
    int d[8];
    {
        // The state is saved, eight draws are read ahead and the state is put back, so the
        // executor consumes the same eight values the expectations use.
        const uint32_t state = plat::rand_state();
        for (int& x : d)
            x = plat::rand_next();
        plat::rand_set_state(state);
    }
    Gunbi_SiroKonran_Exec();
    // The draw mod 3 is at most 2, so it is always below 190. The assertion records that the rest
    // depends on a success.
    const bool success = d[0] % 3 < 80 + 200 - 90;
    ASSERT_TRUE(success);
    // Generals 40 and 41 take draws 1 and 2 in that order, before the castle takes draw 3.
    EXPECT_EQ(busho_table[40].station_plot_mark, 10 + d[1] % 40);
    EXPECT_EQ(busho_table[41].station_plot_mark, 10 + d[2] % 40);
    EXPECT_EQ(s.confusion_mark, 10 + d[3] % 40);
    EXPECT_EQ(siji_kouho.result_value2, 90 + 500 - 80 < d[4] % 999 ? 1 : 0);
    // After the plot the words shift down by one, so word 0 takes the old word 1 (101) and word 3
    // the old word 4 (104). Word 4 gets a new draw mod 65535.
    EXPECT_EQ(s.plot_words[0], 101);
    EXPECT_EQ(s.plot_words[3], 104);
    EXPECT_EQ(s.plot_words[4], d[5] % 65535);
    // Growth follows: draw 6 mod 4 gives the experience, and a draw 7 ending in 9 mod 10 raises
    // the intellect by one.
    EXPECT_EQ(busho_table[G].experience, d[6] % 4);
    EXPECT_EQ(busho_table[G].strategy, 80 + (d[7] % 10 == 9 ? 1 : 0));
}

// Money exactly equal to the cost is refused, so no money or command points are spent. Only the
// result step and the result cells are written, and result_value1 keeps its sentinel.
TEST_F(GunbiBouryaku, MoneyEqualToTheCostDoesNothing) {
    daimyouk_table[H].money = Gunbi_SiroHakaiCost_Calc(16);
    const Gunbi_Snapshot before;
    Gunbi_SiroHakai_Exec();
    const std::string diff = before.Diff();
    // Only the result step and the result cells of the player.
    EXPECT_EQ(diff, "siji_kouho siji_sagyou siji_sentaku ");
    EXPECT_EQ(siji_sagyou.siji_step, GUNBI_STEP_KEKKA);
    EXPECT_EQ(siji_kouho.result_general, G);
    EXPECT_EQ(siji_kouho.result_target, 16);
    EXPECT_EQ(siji_kouho.result_value1, kSentinel);
    EXPECT_EQ(Cp(), 10);
}

// A computer house pays 250 and 2 command points, marks the castle as plotted, shifts the plot
// words and marks G as acted. The castle's level and support stay, and the player's result cells
// are not touched.
TEST_F(GunbiBouryaku, AComputerHousesPlotNeverTakesEffectButPaysMarksAndTrains) {
    static_assert(BOURYAKU_CPU_KOTEITI == 750);
    As_Computer();
    siro_table[16].plot_words[0] = 0;
    // Word 1 is 5 so that the shift of the plot words can be seen in word 0.
    siro_table[16].plot_words[1] = 5;
    const uint32_t before = plat::rand_state();
    Gunbi_SiroHakai_Exec();
    EXPECT_EQ(siro_table[16].level, 5);
    EXPECT_EQ(siro_table[16].support, 50);
    EXPECT_EQ(Money(), 100000 - 250);
    EXPECT_EQ(Cp(), 8);
    EXPECT_EQ(siro_table[16].plot_done, 1);
    EXPECT_EQ(siro_table[16].plot_words[0], 5);
    EXPECT_EQ(busho_table[G].acted, 1);
    EXPECT_TRUE(Cells_Untouched());
    // Success draw, exposure draw, plot word, two growth draws.
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 5);
}

// Exposure toward an ally turns both relation cells to war and clears the marriage, moving 100, 20
// and 50 to 70, 35 and 50. H's standing falls from 10 to 7.
TEST_F(GunbiBouryaku, ExposureTowardAnAlliedHouseMeansWar) {
    Target(15);
    General(40, O, 15).strategy = 80;  // D 80: exposed for a draw above 500
    Fixture_Kankei(H, O, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_KankeiPair(H, O, 100, 20, 50);
    daimyouk_table[H].kankei[O].marriage = daimyouk_table[O].kankei[H].marriage = 1;
    daimyouk_table[H].standing = 10;
    // Only the exposure draw x[2] is constrained, to values above the limit of 500.
    Ransuu(3, [](const int* x) { return x[2] % 999 > 500; });
    Gunbi_SiroHakai_Exec();
    ASSERT_EQ(siji_kouho.result_value2, 1);
    for (const daimyouk_kankei* cell : {&daimyouk_table[H].kankei[O], &daimyouk_table[O].kankei[H]}) {
        EXPECT_EQ(cell->kind, KANKEI_KOUSEN);
        EXPECT_EQ(cell->marriage, 0);
        EXPECT_EQ(cell->value, 70);
        EXPECT_EQ(cell->base_value, 35);
        EXPECT_EQ(cell->act_counter, 50);
    }
    EXPECT_EQ(daimyouk_table[H].standing, 7);
}

// The table gives the exposure degree for each relation kind. War and sworn enmity give 0, no
// relation gives 1, and the kinds with a serving tie give 4. KANKEI_JIBUN gives 255.
TEST_F(GunbiBouryaku, ExposureDegreesTowardAHouse) {
    struct Case {
        int8_t kind;
        uint8_t degree;
    } cases[] = {
        {KANKEI_NASI, 1},    {KANKEI_KOUSEN, 0},  {KANKEI_SYUKUTEKI, 0}, {KANKEI_FUSEN, 3},
        {KANKEI_DOUMEI, 3},  {KANKEI_MEISYU, 2},  {KANKEI_JUUZOKU, 4},   {KANKEI_SINJUU, 4},
        {KANKEI_SYUSUJI, 4}, {KANKEI_JIBUN, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gunbi_RokenDegree_Get(c.kind), c.degree) << int{c.kind};
    // Degree 0 at war: the values move, the kind and the standing stay.
    Fixture_Kankei(H, O, KANKEI_KOUSEN, KANKEI_KOUSEN);
    // Degree 0 starting from 5, 245 and 3 leaves O's value toward H at 0, H's base value at 0 and
    // H's counter at 250.
    Fixture_KankeiPair(H, O, 5, 245, 3);
    daimyouk_table[H].standing = 10;
    Gunbi_RokenDaimyouk_Hendou(0, O);
    EXPECT_EQ(daimyouk_table[O].kankei[H].value, 0);
    EXPECT_EQ(daimyouk_table[H].kankei[O].base_value, 0);
    EXPECT_EQ(daimyouk_table[H].kankei[O].act_counter, 250);
    EXPECT_EQ(daimyouk_table[H].standing, 10);
    // Degree 5 or an owner of -1: no relation changes.
    Fixture_KankeiPair(H, O, 100, 0, 50);
    Gunbi_RokenDaimyouk_Hendou(5, O);
    Gunbi_RokenDaimyouk_Hendou(2, DAIMYOUK_NONE);
    EXPECT_EQ(daimyouk_table[O].kankei[H].value, 100);
}

// The group breaks away and becomes a local clan with no house. Its slot toward H drops to kind 1
// with values 70 and 130, and the slot toward O is cleared. The castles and generals it held for H
// lose their house, and H's standing falls from 10 to 8.
TEST_F(GunbiBouryaku, ExposureTowardAGroupServingTheHouseBreaksItAway) {
    // Group 50 serves H: its castle 17 has no owner house, its castle 13 is owned by H.
    Fixture_RulingGroup(50, BUSHOG_TOZAMA, H, 51, 17, STANDING_TOZAMA);
    siro_table[17].house = DAIMYOUK_NONE;
    Fixture_Castle(13, 1, H, 51, 50);
    Fixture_General(52, H, 50);
    Fixture_Member(50, 52);
    Fixture_GroupSlot(50, H, BUSHOG_KANKEI_SERVED, 100, 100);
    Fixture_GroupSlot(50, O, BUSHOG_KANKEI_SERVED, 60, 0);
    daimyouk_table[H].standing = 10;
    Target(17);
    // The empty castle 17 makes the exposure limit 420, so any draw above 500 is exposed.
    Ransuu(3, [](const int* x) { return x[2] % 999 > 500; });
    Gunbi_SiroHakai_Exec();
    ASSERT_EQ(siji_kouho.result_value2, 1);
    const bushog& g = bushog_table[50];
    EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
    EXPECT_EQ(g.house, DAIMYOUK_NONE);
    EXPECT_EQ(g.house_slots[0].kind, 1);
    EXPECT_EQ(g.house_slots[0].value1, 70);
    EXPECT_EQ(g.house_slots[0].value2, 130);
    EXPECT_EQ(g.house_slots[1].kind, 0);  // no slot names a house it serves any more
    EXPECT_EQ(siro_table[13].house, DAIMYOUK_NONE);
    EXPECT_EQ(siro_table[17].house, DAIMYOUK_NONE);
    EXPECT_EQ(busho_table[51].house, DAIMYOUK_NONE);
    EXPECT_EQ(busho_table[52].house, DAIMYOUK_NONE);
    EXPECT_EQ(daimyouk_table[H].standing, 8);
}

// A clan with no slot toward H gets one filled at kind 1 with values 30 and 20, here through the
// provisions plot.
TEST_F(GunbiBouryaku, ExposureTowardAGroupWithoutASlotTakesOne) {
    // A local clan holding castle 17 with no slot toward H: a fresh slot (kind 0) gives degree 1.
    Fixture_RulingGroup(50, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 51, 17, STANDING_GOUZOKU);
    Target(17);
    Ransuu(3, [](const int* x) { return x[2] % 999 > 500; });
    Gunbi_HyourouGensyou_Exec();
    const bushog_kankei_daimyou& slot = bushog_table[50].house_slots[0];
    EXPECT_EQ(slot.house, H);
    EXPECT_EQ(slot.kind, 1);
    EXPECT_EQ(slot.value1, 30);
    EXPECT_EQ(slot.value2, 20);
}

// Dispatching the confusion command by number reaches its executor. A plot word of 0 makes success
// sure, and the cost is taken from the house's money.
TEST_F(GunbiBouryaku, DispatchReachesThePlots) {
    siro_table[16].plot_words[0] = 0;
    Gunbi_Command_Jikkou(GUNBI_SIRO_KONRAN);
    EXPECT_EQ(siro_table[16].plot_done, 1);
    EXPECT_EQ(Money(), 100000 - Gunbi_SiroKonranCost_Calc(16));
}

}  // namespace
