// How a computer house issues diplomacy commands: validity, budgets, envoys, and the dispatch with
// its payment and marks.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gaikou_meirei.h"
#include "commands/bakufu.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_world.h"
#include "commands/gouzoku.h"
#include "commands/jiin.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "core/bushog.h"
#include "core/gamen_work.h"
#include "support/hook_expect.h"

namespace {

std::vector<int> executed;
// Collects every command number the dispatchers hand to the executor, in call order. SetUp clears
// it and installs Record as sikou_calls.gaikou_exec, so each case sees only its own dispatch.
void Record(int command) {
    executed.push_back(command);
}

class GaikouMeireiSikou : public ::testing::Test {
protected:
    // Builds the house-diplomacy world and adds houses 3 and 4, which the Ally and Overlord
    // helpers relate the test houses to. The validity loops call this again before each case to
    // undo the previous case's changes.
    void SetUp() override {
        Gaikou_World();
        for (int8_t h : {3, 4})
            Gaikou_House(h);
        sys_joutai.player_house = 9;  // A plays as a computer house here
        executed.clear();
        // Installed after the clear, so nothing recorded before this point can leak into the
        // checks. TearDown restores the calls through Sikou_Calls_Reset.
        sikou_calls.gaikou_exec = Record;
    }
    void TearDown() override { Sikou_Calls_Reset(); }
};

// Sets only the a-to-b cell's kind and leaves the reverse cell untouched, unlike Fixture_Kankei,
// which sets both kinds.
void Kind(int8_t a, int8_t b, int8_t kind) {
    Cell(a, b).kind = kind;
}
// Pairs h with house 4 as MEISYU/JUUZOKU. This is the same pairing the independence rows use for A
// over B, so it puts h under house 4.
void Overlord(int8_t h) {
    Fixture_Kankei(h, 4, KANKEI_MEISYU, KANKEI_JUUZOKU);
}
// Makes h and house 3 allies on both cells. House 3 is never kA or kB, so the alliance is with a
// third house.
void Ally(int8_t h) {
    Fixture_Kankei(h, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
}

// One true and one false case for every condition of every row.
TEST_F(GaikouMeireiSikou, ValidityBetweenHouses) {
    // The setup runs on a freshly built world, and the label names the failing row.
    struct Case {
        const char* what;
        int command;
        std::function<void()> setup;
        bool valid;
    };
    const Case cases[] = {
        {"peace at war", 1, [] { Fixture_Kankei(kA, kB, 1, 1); }, true},
        {"peace without war", 1, [] {}, false},
        {"peace, A under an overlord", 1, [] { Fixture_Kankei(kA, kB, 1, 1), Overlord(kA); }, false},
        {"peace, B under an overlord", 1, [] { Fixture_Kankei(kA, kB, 1, 1), Overlord(kB); }, false},
        {"peace, A allied", 1, [] { Fixture_Kankei(kA, kB, 1, 1), Ally(kA); }, false},
        {"peace, B allied", 1, [] { Fixture_Kankei(kA, kB, 1, 1), Ally(kB); }, false},
        {"general peace, A allied", 2, [] { Fixture_Kankei(kA, kB, 1, 1), Ally(kA); }, true},
        {"general peace, B allied", 2, [] { Fixture_Kankei(kA, kB, 1, 1), Ally(kB); }, true},
        {"general peace, nobody allied", 2, [] { Fixture_Kankei(kA, kB, 1, 1); }, false},
        {"general peace without war", 2, [] { Ally(kA); }, false},
        {"general peace, A under an overlord", 2,
         [] { Fixture_Kankei(kA, kB, 1, 1), Ally(kA), Overlord(kA); }, false},
        {"general peace, B under an overlord", 2,
         [] { Fixture_Kankei(kA, kB, 1, 1), Ally(kA), Overlord(kB); }, false},
        {"pact", 5, [] {}, true},
        {"pact at war", 5, [] { Fixture_Kankei(kA, kB, 1, 1); }, false},
        {"pact, A under an overlord", 5, [] { Overlord(kA); }, false},
        {"pact, B under an overlord", 5, [] { Overlord(kB); }, false},
        {"alliance of pact partners", 10, [] { Fixture_Kankei(kA, kB, 2, 2); }, true},
        {"alliance without pact", 10, [] {}, false},
        {"alliance, A under an overlord", 10, [] { Fixture_Kankei(kA, kB, 2, 2), Overlord(kA); }, false},
        {"alliance, B under an overlord", 10, [] { Fixture_Kankei(kA, kB, 2, 2), Overlord(kB); }, false},
        {"independence", 21,
         [] {
             // Independence needs both conditions: A is B's overlord and B's situation is 2. The
             // rows below vary one condition each.
             Fixture_Kankei(kA, kB, KANKEI_MEISYU, KANKEI_JUUZOKU), daimyouk_table[kB].keikaku.situation = 2;
         },
         true},
        {"independence, B just below three times A", 21,
         [] {
             Fixture_Kankei(kA, kB, KANKEI_MEISYU, KANKEI_JUUZOKU), daimyouk_table[kB].keikaku.situation = 2;
             // 2999 passes and 3000 fails, so B's strength must stay strictly below the bound the
             // row names call three times A.
             Fixture_Strength(Castle_Of(kB), 2999, 100);
         },
         true},
        {"independence, B three times A", 21,
         [] {
             Fixture_Kankei(kA, kB, KANKEI_MEISYU, KANKEI_JUUZOKU), daimyouk_table[kB].keikaku.situation = 2;
             Fixture_Strength(Castle_Of(kB), 3000, 100);
         },
         false},
        {"independence without overlord", 21, [] { daimyouk_table[kB].keikaku.situation = 2; }, false},
        {"independence, B under an overlord", 21,
         [] { Overlord(kA), Overlord(kB), daimyouk_table[kB].keikaku.situation = 2; }, false},
        {"independence, B balanced", 21,
         [] {
             // Situation 1 is refused, so among the tested values only 2 allows independence.
             Fixture_Kankei(kA, kB, KANKEI_MEISYU, KANKEI_JUUZOKU), daimyouk_table[kB].keikaku.situation = 1;
         },
         false},
        {"vassalage of a subordinate", 25, [] { Kind(kA, kB, KANKEI_JUUZOKU); }, true},
        {"vassalage of no subordinate", 25, [] { Kind(kA, kB, KANKEI_SINJUU); }, false},
        {"vassalage, A under an overlord", 25, [] { Kind(kA, kB, KANKEI_JUUZOKU), Overlord(kA); }, false},
        {"fief change of a vassal", 28, [] { Kind(kA, kB, KANKEI_SINJUU); }, true},
        {"fief change of a subordinate", 28, [] { Kind(kA, kB, KANKEI_JUUZOKU); }, false},
        {"fief change, A under an overlord", 28, [] { Kind(kA, kB, KANKEI_SINJUU), Overlord(kA); }, false},
        {"fief change, B resting", 28,
         [] { Kind(kA, kB, KANKEI_SINJUU), daimyouk_table[kB].fief_change_count = 1; }, false},
        {"envoy", 100, [] {}, true},
        {"envoy at war", 100, [] { Kind(kA, kB, KANKEI_KOUSEN); }, false},
        {"envoy to a sworn enemy", 100, [] { Kind(kA, kB, KANKEI_SYUKUTEKI); }, false},
        {"marriage", 101, [] { daimyouk_table[kA].marriages = 1; }, true},
        {"marriage at war", 101, [] { daimyouk_table[kA].marriages = 1, Kind(kA, kB, KANKEI_KOUSEN); },
         false},
        {"marriage to a sworn enemy", 101,
         [] { daimyouk_table[kA].marriages = 1, Kind(kA, kB, KANKEI_SYUKUTEKI); }, false},
        {"marriage, B under an overlord", 101, [] { daimyouk_table[kA].marriages = 1, Overlord(kB); }, false},
        {"marriage, none left", 101, [] { daimyouk_table[kA].marriages = 0; }, false},
        {"marriage, married already", 101,
         [] { daimyouk_table[kA].marriages = 1, Cell(kA, kB).marriage = 1; }, false},
        {"subordination", 103, [] {}, true},
        {"subordination at war", 103, [] { Kind(kA, kB, KANKEI_KOUSEN); }, false},
        {"subordination of a sworn enemy", 103, [] { Kind(kA, kB, KANKEI_SYUKUTEKI); }, false},
        {"subordination, A under an overlord", 103, [] { Overlord(kA); }, false},
        {"subordination, B with a vassal", 103, [] { Fixture_Kankei(kB, 3, KANKEI_SINJUU, KANKEI_MEISYU); },
         false},
        {"subordination of house 100", 103, [] { Gaikou_House(100), siji_sagyou.target_house = 100; }, false},
        {"subordination of the temple sect", 103, [] { Gaikou_House(101), siji_sagyou.target_house = 101; },
         false},
        {"end of a pact is no command of the check", 102, [] { Fixture_Kankei(kA, kB, 2, 2); }, false},
    };
    // TEST_F runs SetUp once before the body. Calling it per case keeps an earlier row's overlord,
    // ally or marriage from deciding a later row.
    for (const Case& c : cases) {
        SetUp();
        c.setup();
        // Command 102 is one of the rows and yields false, because this check does not treat it as
        // a house command.
        EXPECT_EQ(Gaikou_Daimyouk_Kanou_Check(c.command), c.valid) << c.what;
    }
}

// Each row rewrites group 50's state and house before targeting it, so no fresh world is needed
// between rows. Commands 39 and 40 pass only for a group of kA itself, and 41 fails even then.
TEST_F(GaikouMeireiSikou, ValidityTowardGroups) {
    struct Case {
        int command;
        uint8_t state;
        int8_t house;
        bool valid;
    };
    const Case cases[] = {
        {35, BUSHOG_TOZAMA, 3, true},   {35, BUSHOG_GOUZOKU, -1, true}, {35, BUSHOG_LORD, 3, false},
        {36, BUSHOG_TOZAMA, 3, true},   {36, BUSHOG_GOUZOKU, -1, true}, {36, BUSHOG_INSIDE, 3, false},
        {37, BUSHOG_GOUZOKU, -1, true}, {37, BUSHOG_GOUZOKU, 3, false}, {37, BUSHOG_TOZAMA, -1, false},
        {38, BUSHOG_TOZAMA, 3, true},   {38, BUSHOG_TOZAMA, -1, false}, {38, BUSHOG_GOUZOKU, 3, false},
        {39, BUSHOG_TOZAMA, kA, true},  {39, BUSHOG_TOZAMA, 3, false},  {39, BUSHOG_GOUZOKU, kA, false},
        {40, BUSHOG_TOZAMA, kA, true},  {40, BUSHOG_TOZAMA, 3, false},  {40, BUSHOG_LORD, kA, false},
        {41, BUSHOG_TOZAMA, kA, false},
    };
    for (const Case& c : cases) {
        Fixture_Group(50, c.state, c.house, 700);
        // Targeting the group also copies its house into target_house, which the house conditions
        // of the check read.
        Gaikou_Taisyou_BushoG_Set(50, kEnvoy);
        EXPECT_EQ(Gaikou_Bushog_Kanou_Check(c.command), c.valid)
            << c.command << " state " << int(c.state) << " house " << int(c.house);
    }
}

// The budgets hold when both shares reach the cost: one point or one coin short fails.
TEST_F(GaikouMeireiSikou, BudgetsAgainstTheShares) {
    struct Case {
        int command;
        // The check takes the acting house and the command. It writes the cost it compares to
        // siji_sagyou.cp_cost and gamen_work.slider_amount.
        bool (*check)(int8_t, int);
    };
    const Case cases[] = {{1, Gaikou_DaimyoukYosan_Check}, {100, Gaikou_DaimyoukYosan_Check},
                          {36, Gaikou_BushogYosan_Check},  {39, Gaikou_BushogYosan_Check},
                          {44, Gaikou_SonotaYosan_Check},  {47, Gaikou_SonotaYosan_Check},
                          {53, Gaikou_SonotaYosan_Check}};
    // Both a group and a house are targeted, so the group commands (36, 39) and the house and
    // other commands all find a target to price.
    Fixture_Group(50, BUSHOG_TOZAMA, kA, 700);
    Gaikou_Taisyou_BushoG_Set(50, kEnvoy);
    Gaikou_Taisyou_Daimyouk_Set(kB, kEnvoy);
    daimyouk_keikaku& k = daimyouk_table[kA].keikaku;
    for (const Case& c : cases) {
        // Maximal shares make the first check pass whatever the cost. It serves only to obtain the
        // cost.
        k.cp_diplomacy = 255;
        k.armaments_budget = 0xFFFFFFFFu;
        ASSERT_TRUE(c.check(kA, c.command)) << c.command;
        const int cp = static_cast<int16_t>(siji_sagyou.cp_cost);
        const uint32_t money = gamen_work.slider_amount;
        // A zero cost would make cp - 1 wrap to 255 and pass, so the boundary test needs a
        // positive cost.
        ASSERT_GT(cp, 0) << c.command;
        k.cp_diplomacy = static_cast<uint8_t>(cp);
        k.armaments_budget = money;
        EXPECT_TRUE(c.check(kA, c.command)) << c.command;
        k.cp_diplomacy = static_cast<uint8_t>(cp - 1);
        EXPECT_FALSE(c.check(kA, c.command)) << c.command;
        // Points are restored first, so only the coin being short can explain the failure below.
        k.cp_diplomacy = static_cast<uint8_t>(cp);
        // A free command has no one-coin-short case, because money - 1 would wrap to 0xFFFFFFFF.
        if (money > 0) {
            k.armaments_budget = money - 1;
            EXPECT_FALSE(c.check(kA, c.command)) << c.command;
        }
    }
}

// A house target puts the envoy in busyo_list[0] and chooses row 0. It raises castle_count2 from 0
// to 1 but leaves a nonzero count, such as 4, as it is.
TEST_F(GaikouMeireiSikou, TargetSetUp) {
    siji_sagyou.castle_count2 = 0;
    Gaikou_Taisyou_Daimyouk_Set(kB, 7);
    EXPECT_EQ(siji_sagyou.target_house, kB);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 7);
    EXPECT_EQ(siji_sagyou.chosen_row, 0);
    EXPECT_EQ(siji_sagyou.castle_count2, 1);
    siji_sagyou.castle_count2 = 4;  // castles given stand
    Gaikou_Taisyou_Daimyouk_Set(kB, 7);
    EXPECT_EQ(siji_sagyou.castle_count2, 4);
    Fixture_Group(50, BUSHOG_TOZAMA, 3, 700);
    siji_sagyou.chosen_castle2 = 5;
    // A group target does something different: the group id goes in castle_list2[0],
    // chosen_castle2 drops from 5 to 0, the count to 0, and target_house becomes the group's house
    // 3.
    Gaikou_Taisyou_BushoG_Set(50, 8);
    EXPECT_EQ(siji_sagyou.castle_list2[0], 50);
    EXPECT_EQ(siji_sagyou.chosen_castle2, 0);
    EXPECT_EQ(siji_sagyou.castle_count2, 0);
    EXPECT_EQ(siji_sagyou.target_house, 3);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 8);
}

// A single candidate is taken as he is; else by politics, greatest or smallest, ties to the lower
// id.
TEST_F(GaikouMeireiSikou, AblestEnvoy) {
    // Two ties are built in: 31 and 33 at 90, and 32 and 34 at 20. This shows that the lower id
    // wins rather than the earlier list position.
    const struct {
        int16_t id;
        uint8_t politics;
    } generals[] = {{30, 50}, {31, 90}, {32, 20}, {33, 90}, {34, 20}};
    for (const auto& g : generals)
        Fixture_General(g.id, kA).politics = g.politics;
    std::array<int16_t, BUSHO_LIST_MAX> list;
    list.fill(-1);
    // A list with no ids yields -1.
    EXPECT_EQ(Gaikou_SisyaSaikou_Select(list, SISYA_SAIKOU), -1);
    list[0] = 32;
    // A lone candidate is returned without any politics comparison.
    EXPECT_EQ(Gaikou_SisyaSaikou_Select(list, SISYA_SAIKOU), 32);
    const int16_t all[] = {33, 30, 34, 31, 32};
    std::copy(std::begin(all), std::end(all), list.begin());
    // 33 stands first in the list, yet 31 wins the tie at 90. With SISYA_SAITEI, 32 beats 34 at 20
    // the same way.
    EXPECT_EQ(Gaikou_SisyaSaikou_Select(list, SISYA_SAIKOU), 31);
    EXPECT_EQ(Gaikou_SisyaSaikou_Select(list, SISYA_SAITEI), 32);
    EXPECT_EQ(list[0], 33) << "the caller's list is left as it was";
}

TEST_F(GaikouMeireiSikou, EnvoysThatReach) {
    EXPECT_EQ(Gaikou_Sisya_Select(kA, kB), kEnvoy);
    // Once kEnvoy has acted, no envoy of A reaches B and the selection yields -1.
    busho_table[kEnvoy].acted = 1;
    EXPECT_EQ(Gaikou_Sisya_Select(kA, kB), -1);
}

// Every command but the fief change is paid from the shares (floor 0); the envoy is marked, the
// target house or group approached; the temple, court and shogunate commands mark no target.
TEST_F(GaikouMeireiSikou, DispatchPaysAndMarks) {
    struct Case {
        int command;
        // The dispatcher does the work. The cost setter only prices the command, so the test can
        // predict the payment.
        void (*dispatch)(int);
        void (*cost)(int);
        bool paid;
        bool house_marked;
        bool group_marked;
    };
    const Case cases[] = {
        {1, Sikou_GaikouDaimyouk_Exec, Gaikou_DaimyoukCost_Set, true, true, false},
        {100, Sikou_GaikouDaimyouk_Exec, Gaikou_DaimyoukCost_Set, true, true, false},
        {103, Sikou_GaikouDaimyouk_Exec, Gaikou_DaimyoukCost_Set, true, true, false},
        {28, Sikou_GaikouDaimyouk_Exec, Gaikou_DaimyoukCost_Set, false, true, false},
        {36, Sikou_GaikouBushog_Exec, Gaikou_GouzokuCost_Set, true, false, true},
        {39, Sikou_GaikouBushog_Exec, Gaikou_TozamaCost_Set, true, false, true},
        {44, Sikou_GaikouJiin_Exec, Gaikou_JiinCost_Set, true, false, false},
        {47, Sikou_GaikouTyoutei_Exec, Gaikou_TyouteiCost_Set, true, false, false},
        {51, Sikou_GaikouBakufu_Exec, Gaikou_BakufuCost_Set, true, false, false},
    };
    for (const Case& c : cases) {
        // The floor pass gives only half of each cost, so a plain subtraction would underflow. For
        // example, a cost of 10 points against 5 must leave 0.
        for (const bool floor : {false, true}) {
            SetUp();
            // The group is targeted first, so the house setter, run second, leaves target_house at
            // kB for the house commands.
            Fixture_Group(50, BUSHOG_TOZAMA, kA, 700);
            Gaikou_Taisyou_BushoG_Set(50, kEnvoy);
            Gaikou_Taisyou_Daimyouk_Set(kB, kEnvoy);
            c.cost(c.command);
            const uint8_t cp = static_cast<uint8_t>(siji_sagyou.cp_cost);
            const uint32_t money = gamen_work.slider_amount;
            daimyouk_keikaku& k = daimyouk_table[kA].keikaku;
            k.cp_diplomacy = floor ? cp / 2 : 200;
            k.armaments_budget = floor ? money / 2 : 100000;
            const uint8_t cp_before = k.cp_diplomacy;
            const uint32_t money_before = k.armaments_budget;
            c.dispatch(c.command);
            // Each dispatch calls the executor exactly once, with the command it was given.
            EXPECT_EQ(executed, std::vector<int>{c.command}) << c.command;
            // The fief change, 28, leaves both shares exactly as they were, even in the floor
            // pass.
            if (!c.paid) {
                EXPECT_EQ(k.cp_diplomacy, cp_before) << c.command;
                EXPECT_EQ(k.armaments_budget, money_before) << c.command;
            } else if (floor) {
                EXPECT_EQ(k.cp_diplomacy, 0) << c.command;
                EXPECT_EQ(k.armaments_budget, 0u) << c.command;
            } else {
                // Without the floor, 200 points and 100000 coins each lose the full cost the
                // setter reported.
                EXPECT_EQ(k.cp_diplomacy, 200 - cp) << c.command;
                EXPECT_EQ(k.armaments_budget, 100000 - money) << c.command;
            }
            // Every dispatch marks the envoy as having acted, paid or not, which stops
            // Gaikou_Sisya_Select from choosing him again.
            EXPECT_EQ(busho_table[kEnvoy].acted, 1) << c.command;
            // Only the house commands mark B as approached. Only the group commands 36 and 39 mark
            // group 50.
            EXPECT_EQ(daimyouk_table[kB].keikaku.approached, c.house_marked ? 1 : 0) << c.command;
            EXPECT_EQ(bushog_table[50].approached, c.group_marked ? 1 : 0) << c.command;
        }
    }
}

// An unknown number calls no executor and says so once; the house, temple, court and shogunate
// dispatchers still pay and mark, the group dispatcher does neither.
TEST_F(GaikouMeireiSikou, UnknownNumbers) {
    struct Case {
        void (*dispatch)(int);
        const char* text;
        bool marks;
    };
    const Case cases[] = {
        {Sikou_GaikouDaimyouk_Exec, "不正なコマンド№(対大名)です！", true},
        {Sikou_GaikouBushog_Exec, "不正なコマンド№(対武将グループ)です！", false},
        {Sikou_GaikouJiin_Exec, "不正なコマンド№です！", true},
        {Sikou_GaikouTyoutei_Exec, "不正なコマンド№です！", true},
        {Sikou_GaikouBakufu_Exec, "不正なコマンド№です！", true},
    };
    // The hooks expect each message once, and the shared one three times: once each for the
    // temple, court and shogunate dispatchers.
    Expect_Hook("不正なコマンド№(対大名)です！");
    Expect_Hook("不正なコマンド№(対武将グループ)です！");
    Expect_Hook("不正なコマンド№です！", 3);
    for (const Case& c : cases) {
        // No SetUp runs between these cases, so the envoy's mark and the group are reset by hand
        // before each dispatch.
        busho_table[kEnvoy].acted = 0;
        Fixture_Group(50, BUSHOG_TOZAMA, kA, 700);
        Gaikou_Taisyou_BushoG_Set(50, kEnvoy);
        // 99 is not a command any of these dispatchers handles, so each takes its unknown-number
        // path.
        c.dispatch(99);
        EXPECT_TRUE(executed.empty()) << c.text;
        // The house, temple, court and shogunate dispatchers still mark the envoy. The group
        // dispatcher returns before marking.
        EXPECT_EQ(busho_table[kEnvoy].acted, c.marks ? 1 : 0) << c.text;
        // Group 50 stays unapproached for every dispatcher, including the group one.
        EXPECT_EQ(bushog_table[50].approached, 0) << c.text;
    }
}

}  // namespace
