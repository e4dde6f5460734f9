// The personnel command set: costs, availability and the menu, the executor's payment and marks,
// and the result lines of 隠居 and 追放.
#include "commands/jinji.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "commands/jinji_sikaku.h"
#include "commands/meirei_hiyou.h"
#include "core/gamen_work.h"
#include "core/rule_settei.h"
#include "core/siji_sentaku.h"
#include "jinji_world.h"
#include "support/hook_expect.h"

namespace {

class Jinji : public ::testing::Test {
protected:
    void SetUp() override { Naisei_World(); }
};

// Each case sets the house rank and command number and gives the expected command points and gold.
struct CostCase {
    uint8_t rank;
    int n;
    uint8_t cp;
    uint32_t money;
};

TEST_F(Jinji, CostsByCommandAndRank) {
    const CostCase cases[] = {
        {0, 10, 1, 50},  {0, 19, 1, 30},  {6, 10, 1, 350}, {6, 19, 1, 210}, {2, 11, 3, 300}, {2, 18, 2, 150},
        {3, 12, 1, 200}, {3, 13, 1, 400}, {3, 14, 1, 400}, {3, 15, 1, 0},   {3, 9, 0, 0},    {3, 20, 0, 0},
    };
    for (const CostCase& c : cases) {
        daimyouk_table[kIe].rank = c.rank;
        // The cost is preset to other values so that a zero answer shows Jinji_Cost_Set overwrote
        // it.
        Meirei_Hiyou_Set(99, 9999);
        Jinji_Cost_Set(c.n);
        EXPECT_EQ(Meirei_Cp_Get(), c.cp) << c.n << " rank " << int{c.rank};
        EXPECT_EQ(Meirei_Kane_Get(), c.money) << c.n << " rank " << int{c.rank};
    }
}

TEST_F(Jinji, FollowersCostATenthOfTheirStipendsAndATitleItsPriceOnlyInItsOwnDialog) {
    Jinji_Busyo(200, 10, 5, 1000);
    Jinji_Busyo(201, 10, 5, 2509);
    Taisyou_Set({200, 201});
    Jinji_Cost_Set(JINJI_YORIKI);
    EXPECT_EQ(Meirei_Cp_Get(), 1);
    // The two stipend tenths are 1000 / 10 + 2509 / 10 = 100 + 250 = 350. The fraction is cut off.
    EXPECT_EQ(Meirei_Kane_Get(), 350u);
    kans_table[60].price = 4000;
    // With siji_sagyou.target_house at 60, whose kans_table price is 4,000, the title's price
    // counts only while the title command itself is the current one.
    siji_sagyou.target_house = 60;
    sys_joutai.meirei_bangou = JINJI_KANSYOKU;
    Jinji_Cost_Set(JINJI_KANSYOKU);
    EXPECT_EQ(Meirei_Kane_Get(), 4000u);
    sys_joutai.meirei_bangou = JINJI_KAZOU;
    Jinji_Cost_Set(JINJI_KANSYOKU);
    EXPECT_EQ(Meirei_Kane_Get(), 0u);
    EXPECT_TRUE(JINJI_KANSYOKU_PROMPT_ONLY);
}

TEST_F(Jinji, AvailabilityTestsBeyondTheCost) {
    struct Case {
        const char* what;
        int n;
        void (*set)();
        int before;
        int after;
    };
    const Case cases[] = {
        {"寄騎配備 with the main castle under an allegiance mark", JINJI_YORIKI,
         [] { siro_table[kHonjou].siege_fort_house = 3; }, 1, 0},
        {"寄騎配備 without CP", JINJI_YORIKI, [] { daimyouk_table[kIe].keikaku.command_points = 0; }, 1, 0},
        {"隠居 under the no-successor rule", JINJI_INKYO, [] { rule_settei.successor = 2; }, 1, 0},
        {"加増 below 1,000 gold", JINJI_KAZOU, [] { daimyouk_table[kIe].money = 999; }, 1, 0},
        {"太守任命 below rank 4", JINJI_TAISYU, [] { daimyouk_table[kIe].rank = 3; }, 1, 0},
        {"太守任命 with a head of politics 79", JINJI_TAISYU, [] { busho_table[kTousyu].politics = 79; }, 1,
         0},
        {"太守任命 with a head of 70 helped to 80", JINJI_TAISYU,
         [] {
             busho_table[kTousyu].politics = 70;
             Jinji_Busyo(250, 10).politics = 90;
             Fixture_Attach(kTousyu, 250);
         },
         1, 1},
        {"婚姻 with no marriage left", JINJI_KONIN, [] { daimyouk_table[kIe].marriages = 0; }, 1, 0},
        {"婚姻 below rank 2", JINJI_KONIN, [] { daimyouk_table[kIe].rank = 1; }, 1, 0},
        {"官職 with a head without title", JINJI_KANSYOKU,
         [] { daimyouk_table[kIe].court_title = KANS_NONE; }, 1, 0},
        {"転封 below rank 3", JINJI_TENPU, [] { daimyouk_table[kIe].rank = 2; }, 1, 0},
        {"追放 without CP", JINJI_TUIHOU, [] { daimyouk_table[kIe].keikaku.command_points = 1; }, 1, 0},
    };
    for (const Case& c : cases) {
        Naisei_World();
        // Each case rebuilds a world in which every command is available. Then one condition is
        // broken and the command is expected to become unavailable.
        daimyouk_table[kIe].marriages = 2;
        daimyouk_table[kIe].court_title = 30;
        busho_table[kTousyu].court_title = 30;
        for (int8_t p : {2, 3})
            kuni_table[p].dominant_house = kIe;
        // A subject for every command: a senior general of rank 10, lord of 11 and 12, and a captain.
        busho& lord = Jinji_Busyo(200, 11, 10, 2000);
        lord.mibun = MIBUN_SYUKUSYOU;
        lord.residence = 11;
        lord.birth_year = 1500;
        Jinji_Lord(200, 11);
        Jinji_Lord(200, 12);
        Jinji_Busyo(201, 11, 5, 1000);
        EXPECT_EQ(Jinji_Kanou_Check(c.n), c.before) << c.what;
        c.set();
        EXPECT_EQ(Jinji_Kanou_Check(c.n), c.after) << c.what;
    }
}

TEST_F(Jinji, TheMenuWritesItsTenItemsAndTheTestKeepsItsLastAnswer) {
    // Every slot is prefilled with 7, so the test can see that the menu writes exactly the first
    // ten slots and leaves the rest alone.
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), 7);
    Jinji_Busyo(201, 11, 5, 1000);
    Jinji_Menu_Set();
    for (int i = 0; i < 16; ++i) {
        const int8_t s = siji_sentaku.item_state[i];
        if (i < 10)
            EXPECT_TRUE(s == MENU_KANOU || s == MENU_FUKANOU) << i;
        else
            EXPECT_EQ(s, 7) << i;
    }
    EXPECT_EQ(siji_sentaku.item_state[JINJI_KAZOU - JINJI_FIRST], MENU_KANOU);
    EXPECT_EQ(siji_sentaku.item_state[JINJI_TAISYU - JINJI_FIRST], MENU_FUKANOU);
    // The castle-lord command sits at menu slot 9.
    EXPECT_EQ(Jinji_MenuIndex_Get(JINJI_JOUSYU), 9);
    EXPECT_EQ(Jinji_Kanou_Check(JINJI_KAZOU), 1);
    // Commands 9 and 20 lie outside the set, and each returns the answer of the call before it: 1
    // after the raise, 0 after the governor command.
    EXPECT_EQ(Jinji_Kanou_Check(9), 1);
    EXPECT_EQ(Jinji_Kanou_Check(JINJI_TAISYU), 0);
    EXPECT_EQ(Jinji_Kanou_Check(20), 0);
}

TEST_F(Jinji, TheExecutorPaysSetsTheRuleByteAndMarksTheSubject) {
    for (uint8_t acted : {0, 1, 2, 5}) {
        Naisei_World();
        // Each pass raises captain 200's stipend by 500 through the executor. It pays 1 CP, sets
        // the command's rule mark, and turns acted 0 into 2 and 1 into 3, while 2 and 5 stay as
        // they were.
        Jinji_Busyo(200, 10, 5, 1000).acted = acted;
        Sentaku_Busyo_Set(200);
        siji_sagyou.value_word = 500;
        sys_joutai.meirei_bangou = JINJI_KAZOU;
        Jinji_Jikkou();
        EXPECT_EQ(busho_table[200].stipend, 1500);
        EXPECT_EQ(daimyouk_table[kIe].keikaku.command_points, 199);
        EXPECT_EQ(rule_settei.command_mark[JINJI_KAZOU], 1);
        const uint8_t expected = acted == 0 ? 2 : acted == 1 ? 3 : acted;
        EXPECT_EQ(busho_table[200].acted, expected) << int{acted};
    }
}

TEST_F(Jinji, AttachingMarksTheSuperiorAndEveryFollowerAndPaysTheirTenths) {
    // General 200 becomes the superior of 201 and 202. The house pays a tenth of each follower's
    // stipend, 300 + 400 = 700, and 202, who had acted once already, gets mark 3.
    busho& y = Jinji_Busyo(200, 10);
    y.residence = 10;
    Jinji_Busyo(201, 10, 5, 3000);
    Jinji_Busyo(202, 10, 5, 4000).acted = 1;
    Sentaku_Siro_Set(200);
    Taisyou_Set({201, 202});
    gamen_work.dialog_phase = 0;
    sys_joutai.meirei_bangou = JINJI_YORIKI;
    Jinji_Jikkou();
    EXPECT_EQ(Ids(y.attached), (std::vector<int>{201, 202}));
    EXPECT_EQ(y.acted, 2);
    EXPECT_EQ(busho_table[201].acted, 2);
    EXPECT_EQ(busho_table[202].acted, 3);
    EXPECT_EQ(daimyouk_table[kIe].money, 100000 - 700);
    EXPECT_EQ(rule_settei.command_mark[JINJI_YORIKI], 1);
}

TEST_F(Jinji, NothingIsPaidForACommandThatWasNotCarriedOut) {
    Jinji_Busyo(200, 10, 5, 3000);
    // With no free group record the captain cannot be made castle lord. No gold, CP, rule mark or
    // acted mark may change.
    for (bushog& g : bushog_table)
        g.free = 0;  // a captain's appointment needs a free group record
    Sentaku_Busyo_Set(200);
    Taisyou_Set({12});
    siji_sagyou.chosen_castle2 = 0;
    sys_joutai.meirei_bangou = JINJI_JOUSYU;
    Expect_Hook("Jinji_Jousyu_Exec");
    Jinji_Jikkou();
    EXPECT_EQ(daimyouk_table[kIe].money, 100000);
    EXPECT_EQ(daimyouk_table[kIe].keikaku.command_points, 200);
    EXPECT_EQ(rule_settei.command_mark[JINJI_JOUSYU], 0);
    EXPECT_EQ(busho_table[200].acted, 0);
    // A marriage with no subject selected is not carried out either, so the money stays at
    // 100,000.
    siji_sagyou.busyo_kazu = 0;
    sys_joutai.meirei_bangou = JINJI_KONIN;
    Expect_Hook("Jinji_Konin_Exec");
    Jinji_Jikkou();
    EXPECT_EQ(daimyouk_table[kIe].money, 100000);
}

TEST_F(Jinji, RetirementResultLines) {
    Jinji_Busyo(200, 10);
    Namae_Set(200, "武田", "信虎");
    Jinji_InkyoKekka_Set(200, "武田 信虎");
    EXPECT_EQ(Houkoku(0), "武田 信虎は、隠居いたしました");
    EXPECT_EQ(Houkoku(1), "後継ぎとして、縁者の武田 信虎が兵と鉄砲を引き継ぎました");
    // When the successor is dead, the second line says there was no heir.
    busho_table[200].dead = 1;
    Jinji_InkyoKekka_Set(200, "武田 信虎");
    EXPECT_EQ(Houkoku(1), "後継ぎは、おりませんでした");
    // Through the executor: paid 30 x (rank + 1) and 1 CP.
    busho_table[200].dead = 0;
    Sentaku_Busyo_Set(200);
    sys_joutai.meirei_bangou = JINJI_INKYO;
    Expect_Hook("Busyo_SinarioKiroku_Read");  // the world built here has no scenario file
    Jinji_Jikkou();
    EXPECT_EQ(Houkoku(0), "武田 信虎は、隠居いたしました");
    EXPECT_EQ(siji_sagyou.outcome, 1);
    // The executor pays 150 gold and reports outcome 1.
    EXPECT_EQ(daimyouk_table[kIe].money, 100000 - 150);
}

TEST_F(Jinji, BanishmentResultLines) {
    struct Case {
        const char* what;
        int16_t group;  // -1 none
        uint8_t state;
        uint8_t followers;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {"no group", BUSHOG_NONE, 0, 0, "村上 義清は、他国に去りました", " "},
        {"a band", 5, BUSHOG_INSIDE, 1, "村上 義清は、他国に去りました", " "},
        {"gone", 5, BUSHOG_UNUSED, 0, "村上 義清の一族は、他国に去りました", " "},
        {"outside vassals", 5, BUSHOG_TOZAMA, 0, "村上 義清の一族は、上杉家の外様になりました", " "},
        {"outside vassals with followers", 5, BUSHOG_TOZAMA, 1, "村上 義清の一族とその寄騎は、",
         "上杉家の外様になりました"},
        {"independent", 5, BUSHOG_GOUZOKU, 1, "村上 義清の一族とその寄騎は、独立しました", " "},
        {"still a vassal group: nothing written", 5, BUSHOG_LORD, 0, "old", "old"},
    };
    std::memcpy(daimyouk_table[2].name, "上杉", 5);
    for (const Case& c : cases) {
        Jinji_Busyo(200, 10).group = c.group;
        Namae_Set(200, "村上", "義清");
        bushog_table[5].state = c.state;
        bushog_table[5].house = 2;
        std::strcpy(kassen.houkoku[0], "old");
        std::strcpy(kassen.houkoku[1], "old");
        Jinji_TuihouKekka_Set(200, 3, c.followers);
        EXPECT_EQ(Houkoku(0), c.line1) << c.what;
        EXPECT_EQ(Houkoku(1), c.line2) << c.what;
    }
}

TEST_F(Jinji, BanishingACaptainThroughTheExecutor) {
    // Banishment through the executor leaves captain 200 with no house. It pays 150 gold and 2 CP,
    // from 200 down to 198.
    Jinji_Busyo(200, 10, 5, 1000);
    Namae_Set(200, "村上", "義清");
    Sentaku_Busyo_Set(200);
    sys_joutai.meirei_bangou = JINJI_TUIHOU;
    Jinji_Jikkou();
    EXPECT_EQ(busho_table[200].house, DAIMYOUK_NONE);
    EXPECT_EQ(Houkoku(0), "村上 義清は、他国に去りました");
    EXPECT_EQ(Houkoku(1), " ");
    EXPECT_EQ(daimyouk_table[kIe].money, 100000 - 150);
    EXPECT_EQ(daimyouk_table[kIe].keikaku.command_points, 198);
}

TEST_F(Jinji, ResultLinesAreCutAtAWholeCharacter) {
    // The name is 60 two-byte characters, 120 bytes. With the appended text the line runs past its
    // limit, and the cut falls at 126 bytes so that no half character is left at the end.
    char name[200];
    std::memset(name, 0, sizeof name);
    for (int i = 0; i < 60; ++i)
        std::memcpy(name + 2 * i, "名", 2);
    Jinji_InkyoKekka_Set(BUSHO_NONE, name);
    const std::string line = Houkoku(0);
    EXPECT_EQ(line.size(), 126u);  // 63 characters of two bytes, below the 127 the line holds
    EXPECT_EQ(line.substr(0, 2), "名");
}

}  // namespace
