// The personnel turn of a computer house: what a share of 0 stops, how a personnel command is paid
// and marked, the order of the placement block and the retirement decision.
#include "ai_phase/sikou_jinji.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_jousyu.h"
#include "ai_phase/sikou_kyojou.h"
#include "ai_phase/sikou_onsyou.h"
#include "ai_phase/sikou_tenpu.h"
#include "ai_phase/sikou_yoriki.h"
#include "core/gamen_work.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"
#include "support/jinji_sikou.h"

namespace {

// Each test of this fixture and of the two parameterized suites built on it starts from
// Jinji_Sekai(20, 1000) with the recorder installed. The expectations below read a personnel share
// of 20 before any command, for example 19 after one attachment.
class SikouJinjiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Jinji_Sekai(20, 1000);
        JinjiKiroku_Install();
    }
    // Inherited unchanged by SikouJinjiJikkouTest and SikouInkyoTest, so Sikou_Calls_Reset runs
    // after every test in this file except the stand-alone SikouHaitiTest.
    void TearDown() override { Sikou_Calls_Reset(); }
    // Returns house JINJI_IE's plan by reference, so edits through K() change the plan that the
    // functions under test read.
    daimyouk_keikaku& K() { return daimyouk_table[JINJI_IE].keikaku; }
};

// A clan of state 2 whose leader 200 has a free captain 201: in turn 0 the clan attachment would
// take him.
void Fudai_Clan() {
    Fixture_Group(5, BUSHOG_LORD, JINJI_IE, 200);
    Jinji_Busyo(200, 1, MIBUN_KAROU).group = 5;
    Jinji_Busyo(201, 4, MIBUN_SAMURAI);
    Fixture_Member(5, 201);
    sys.turn = 0;
}

TEST_F(SikouJinjiTest, ShareZeroDecidesNothingAndHandsNothingOn) {
    // Fudai_Clan sets turn 0 and a free captain, so command 17 is a decision Sikou_Jinji_Main
    // would make; a share of 0 must stop even that.
    Fudai_Clan();
    K().cp_personnel = 0;
    K().cp_diplomacy = 7;
    Sikou_Jinji_Main(JINJI_IE);
    EXPECT_TRUE(jinji_kiroku.empty());
    EXPECT_EQ(K().cp_diplomacy, 7);
    // The same house with a share attaches the captain in turn 0 and hands half of it on.
    K().cp_personnel = 10;
    Sikou_Jinji_Main(JINJI_IE);
    ASSERT_FALSE(jinji_kiroku.empty());
    EXPECT_EQ(jinji_kiroku[0].command, 17);
    EXPECT_EQ(jinji_kiroku[0].receiver, 200);
    // With a share of 10, half is handed on: 7 + 10 / 2 = 12.
    EXPECT_EQ(K().cp_diplomacy, 12);
}

// One payment case: the executor's mode, the acting house, its shares before and after, and
// whether general 300 ends with acted 3.
struct Siharai {
    const char* name;
    int command;
    JinjiKirokuMode mode;
    int8_t acting;
    uint8_t share;
    uint32_t money;
    uint8_t share_after;
    uint32_t money_after;
    bool marked;
};

class SikouJinjiJikkouTest : public SikouJinjiTest, public ::testing::WithParamInterface<Siharai> {};

// Rank 4: retirement costs 1 CP and 150, a governorship 3 CP and 500.
TEST_P(SikouJinjiJikkouTest, PaysFromTheSharesAndMarksTheGeneralWhenTheExecutorActed) {
    const Siharai& c = GetParam();
    // Reinstalling in the case's mode lets the recorder refuse the command. Sikou_Jinji_Jikkou
    // must then return false and leave both shares as they were.
    JinjiKiroku_Install(c.mode);
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, BUSHO_NONE);
    // Both houses get the same shares, but only the acting house's plan is checked. In the temple
    // sect case the command costs nothing and marks no one.
    for (const int8_t h : {JINJI_IE, static_cast<int8_t>(DAIMYOUK_JISYA)}) {
        daimyouk_table[h].keikaku.cp_personnel = c.share;
        daimyouk_table[h].keikaku.armaments_budget = c.money;
    }
    sys_joutai.acting_house = c.acting;
    Jinji_Busyo(300, 2, MIBUN_KAROU);
    Jinji_Busyo(301, 2, MIBUN_KAROU);
    // 300 is the command's subject; 301 is a control that must stay unmarked.
    Sikou_JinjiBusyo_Set(300);
    EXPECT_EQ(Sikou_Jinji_Jikkou(c.command), c.mode != JinjiKirokuMode::REFUSED);
    ASSERT_EQ(JinjiKiroku_Commands(), std::vector<int>{c.command});
    const daimyouk_keikaku& k = daimyouk_table[c.acting].keikaku;
    EXPECT_EQ(k.cp_personnel, c.share_after);
    EXPECT_EQ(k.armaments_budget, c.money_after);
    EXPECT_EQ(busho_table[300].acted, c.marked ? 3 : 0);
    EXPECT_EQ(busho_table[301].acted, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SikouJinjiJikkouTest,
    ::testing::Values(Siharai{"Retire", 19, JinjiKirokuMode::ACTED, JINJI_IE, 20, 1000, 19, 850, true},
                      Siharai{"Governor", 11, JinjiKirokuMode::ACTED, JINJI_IE, 20, 1000, 17, 500, true},
                      Siharai{"FloorsAtZero", 11, JinjiKirokuMode::ACTED, JINJI_IE, 2, 100, 0, 0, true},
                      Siharai{"Refused", 11, JinjiKirokuMode::REFUSED, JINJI_IE, 20, 1000, 20, 1000, false},
                      Siharai{"TempleSect", 19, JinjiKirokuMode::ACTED, DAIMYOUK_JISYA, 20, 1000, 20, 1000,
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SikouJinjiTest, AttachmentMarksTheReceiverAndTheAttachedOnly) {
    for (const int16_t g : {300, 301, 302, 303})
        Jinji_Busyo(g, 2, MIBUN_SAMURAI);
    // 303 is left as the subject row but must not be marked, because command 17 marks the receiver
    // and the attached generals instead.
    Sikou_JinjiBusyo_Set(303);  // a stale general row is no subject of command 17
    // The list has ten slots; −1 fills the unused ones.
    const int16_t list[10] = {301, 302, -1, -1, -1, -1, -1, -1, -1, -1};
    Sikou_YorikiTaisyou_Set(300, list);
    // Precondition: no dialog phase is under way before the command runs.
    EXPECT_EQ(gamen_work.dialog_phase, 0);
    Sikou_Jinji_Jikkou(17);
    EXPECT_EQ(busho_table[300].acted, 3);
    EXPECT_EQ(busho_table[301].acted, 3);
    EXPECT_EQ(busho_table[302].acted, 3);
    EXPECT_EQ(busho_table[303].acted, 0);
    EXPECT_EQ(busho_table[JINJI_TOUSYU].acted, 0);
    EXPECT_EQ(K().cp_personnel, 19);
}

// Compares haiti_kettei_table entry by entry with the nine decisions. A swap in the table fails at
// the index where it occurs.
TEST(SikouHaitiTest, RunsTheNineDecisionsInOrder) {
    const haiti_kettei order[HAITI_KETTEI_KAZU] = {
        Sikou_SinJousyu_Kettei,    Sikou_Kyojou_Kettei,     Sikou_Kyojou_Kettei2,
        Sikou_KougekiTenpu_Kettei, Sikou_BoueiTenpu_Kettei, Sikou_ZouJousyu_Kettei,
        Sikou_YotugiJousyu_Kettei, Sikou_YotugiHouroku_Set, Sikou_YorikiKazou_Kettei,
    };
    for (int i = 0; i < HAITI_KETTEI_KAZU; ++i)
        EXPECT_EQ(haiti_kettei_table[i], order[i]) << i;
}

TEST_F(SikouJinjiTest, TargetsAndWorth) {
    // Slot 0's 999 is not listed, while slots 1 and 3 give 40 and 41. The count is 2 and out[2] is
    // −1.
    K().target_castles[0] = 999;
    K().target_castles[1] = 40;
    K().target_castles[3] = 41;
    int16_t out[7];
    EXPECT_EQ(Sikou_MokuhyouSiro_List(JINJI_IE, out), 2);
    EXPECT_EQ(out[0], 40);
    EXPECT_EQ(out[1], 41);
    EXPECT_EQ(out[2], -1);
    busho& b = Jinji_Busyo(300, 2, MIBUN_KAROU);
    b.valour = 10;
    b.leadership = 20;
    b.strategy = 30;
    b.politics = 40;
    // The first three abilities count twice: 2 × 60 + 40 = 160.
    EXPECT_EQ(Sikou_Busyo_Hyouka(300), 2 * (10 + 20 + 30) + 40);
    b.valour = b.leadership = b.strategy = b.politics = 255;
    // At 255 each: 2 × 765 + 255 = 1785, so the sum is not cut to 8 bits.
    EXPECT_EQ(Sikou_Busyo_Hyouka(300), 1785);
}

// ---- Retirement ----

struct Inkyo {
    const char* name;
    // Runs after SetUp and before the decision, so each case differs from the base world by this
    // one edit.
    std::function<void()> change;
    int16_t retired;  // -1: none
};

// Declared ahead so SikouInkyoTest::SetUp can call it; the default ability of 30 is given only
// here.
busho& Kouho(int16_t g, uint8_t ability = 30);

class SikouInkyoTest : public SikouJinjiTest, public ::testing::WithParamInterface<Inkyo> {
protected:
    // Five politicians of 90 and candidate 200, 50 years old, of abilities 30 and role 2.
    void SetUp() override {
        SikouJinjiTest::SetUp();
        for (int16_t g = 110; g < 115; ++g)
            Jinji_Busyo(g, 2, MIBUN_SYUKUSYOU, 90);
        Kouho(200);
    }
};

// Makes a role-2 retainer of the given ability, aged 50 by FIXTURE_YEAR − 50. In the base world
// this candidate retires.
busho& Kouho(int16_t g, uint8_t ability) {
    busho& b = Jinji_Busyo(g, 2, MIBUN_SYUKUSYOU, ability);
    b.birth_year = FIXTURE_YEAR - 50;
    return b;
}

// Every record must be command 19, and the retired list must be empty or hold exactly the expected
// general.
TEST_P(SikouInkyoTest, RetiresAtMostTheOneWeakestOldGeneral) {
    GetParam().change();
    Sikou_Inkyo_Kettei(JINJI_IE);
    std::vector<int16_t> retired;
    for (const JinjiKiroku& k : jinji_kiroku) {
        EXPECT_EQ(k.command, 19);
        retired.push_back(k.general);
    }
    if (GetParam().retired == BUSHO_NONE)
        EXPECT_TRUE(retired.empty());
    else
        EXPECT_EQ(retired, std::vector<int16_t>{GetParam().retired});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SikouInkyoTest,
    ::testing::Values(
        Inkyo{"One", [] {}, 200}, Inkyo{"NoSuccessors", [] { rule_settei.successor = 2; }, -1},
        Inkyo{"MoneyShort", [] { daimyouk_table[JINJI_IE].keikaku.armaments_budget = 149; }, -1},
        Inkyo{"MoneyJustEnough", [] { daimyouk_table[JINJI_IE].keikaku.armaments_budget = 150; }, 200},
        Inkyo{"MainForce", [] { busho_table[200].sikou_busyo_kubun = 1; }, -1},
        Inkyo{"ShortOfTroops", [] { busho_table[200].sikou_busyo_kubun = 3; }, -1},
        Inkyo{"NonCombat", [] { busho_table[200].sikou_busyo_kubun = 0; }, 200},
        Inkyo{"AmongTheFiveBestPoliticians",
              [] {
                  // With 114 hidden, only four politicians of 90 remain. Candidate 200 at politics
                  // 60 then ranks fifth and is kept; with all five present it ranks sixth and
                  // retires.
                  busho_table[114].appeared = 0;
                  busho_table[200].politics = 60;
              },
              -1},
        Inkyo{"SixthBestPolitician", [] { busho_table[200].politics = 60; }, 200},
        Inkyo{"Aged39BeforeDecline", [] { busho_table[200].birth_year = FIXTURE_YEAR - 39; }, -1},
        Inkyo{"Aged39PastDecline",
              [] {
                  // Age 39 blocks retirement unless decline_age 38 lies below it.
                  busho_table[200].birth_year = FIXTURE_YEAR - 39;
                  busho_table[200].decline_age = 38;
              },
              200},
        Inkyo{"Bravery69", [] { busho_table[200].valour = 69; }, -1},
        Inkyo{"Bravery68", [] { busho_table[200].valour = 68; }, 200},
        Inkyo{"SmallestTotal", [] { Kouho(201, 20); }, 201},
        Inkyo{"EqualTotalsLowerId", [] { Kouho(199); }, 199}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
