// The end of the turn: the end-of-game checks on worlds built in code, the dialogues of the
// endings with their questions, and the turn-end routines of the generals.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai_plan/sikou_senryaku.h"
#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/fixed_ids.h"
#include "core/gamen_kirikae.h"
#include "core/kuni.h"
#include "core/mouse_joutai.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/syuuryou_joutai.h"
#include "core/table_registry.h"
#include "flow/end_check.h"
#include "flow/syuuryou_ending.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "shell/winmain.h"
#include "support/fixture_world.h"
#include "update/kousin_daimyouk.h"

namespace {

// The castle strengths a test gives the houses.
std::array<uint32_t, DAIMYOUK_MAX> strength{};
// The camps' strengths after the split.
std::array<uint32_t, DAIMYOUK_MAX> camp{};

// These are the house, general and castle numbers of the three-house fixture world that SetUp
// builds.
constexpr int8_t kPlayer = 1;
constexpr int8_t kRival = 2;
constexpr int8_t kThird = 3;
constexpr int16_t kHead = 10;
constexpr int16_t kRivalHead = 20;
constexpr int16_t kThirdHead = 30;
constexpr int16_t kCapitalCastle = 300;
constexpr int16_t kRivalCastle = 50;
constexpr int16_t kThirdCastle = 60;

class SyuuryouTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Call_Tables_Reset();
        Fixture_World_Reset();
        // The strength tables live at namespace scope, and SetUp runs again inside looping tests,
        // so they are cleared here each time.
        strength.fill(0);
        camp.fill(0);
        // The castle-strength hook reads the strength table, and an invalid house id counts 0. The
        // camp hook copies the camp table into the house's camp_power. Together they let a test
        // set strengths directly.
        syuuryou_calls.siro_senryoku = [](int8_t h) { return Daimyouk_Id_Valid(h) ? strength[h] : 0u; };
        syuuryou_calls.jinei_senryoku_keisan = [](int8_t h) {
            daimyouk_table[h].keikaku.camp_power = camp[h];
        };
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_SYUURYOU;
        sys_joutai.player_house = kPlayer;
        // The limit is 1600 turn 0, so the clock at 1570 turn 2 never reaches it unless a case
        // moves the limit.
        sys.year = 1570;
        sys.turn = 2;
        sys.limit_year = 1600;
        sys.limit_turn = 0;
        // The rival and third house are at 1000 against the player's 10000. This clears the
        // routes' strength test, which needs the player above twice the rival: 10000 > 2000
        // passes, while 5000 gives 10000 > 10000 and fails.
        sys.court_noble = 2;  // neither route
        // The player: his head, a castle of level 30 in the capital province.
        Fixture_House(kPlayer, kHead, kCapitalCastle);
        Fixture_General(kHead, kPlayer, -1, MIBUN_TOUSYU);
        Fixture_Province(KUNI_SYUTO, 300, 302);
        Fixture_Castle(kCapitalCastle, KUNI_SYUTO, kPlayer, kHead).level = 30;
        // A rival at war with him, and a third house in peace; each holds a castle.
        Fixture_House(kRival, kRivalHead, kRivalCastle);
        Fixture_General(kRivalHead, kRival, -1, MIBUN_TOUSYU);
        Fixture_Province(5, 50, 52);
        Fixture_Castle(kRivalCastle, 5, kRival, kRivalHead);
        Fixture_House(kThird, kThirdHead, kThirdCastle);
        Fixture_General(kThirdHead, kThird, -1, MIBUN_TOUSYU);
        Fixture_Province(6, 60, 62);
        Fixture_Castle(kThirdCastle, 6, kThird, kThirdHead);
        Fixture_Kankei(kPlayer, kRival, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(kPlayer, kThird, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_Kankei(kRival, kThird, KANKEI_DOUMEI, KANKEI_DOUMEI);
        strength[kPlayer] = 10000;
        strength[kRival] = 1000;
        strength[kThird] = 1000;
    }
    void TearDown() override {
        Call_Tables_Reset();
        Table_Registry_ResetAll();
        plat::headless::reset();
    }

    // The player's house at the top of the kampaku route.
    static void Kanpaku() {
        // Court noble 1 picks the kampaku route. The house also needs the top rank and dominance
        // of the capital province.
        sys.court_noble = 1;
        daimyouk_table[kPlayer].rank = RANK_TENKABITO;
        kuni_table[KUNI_SYUTO].dominant_house = kPlayer;
    }
    // The player's house at the top of the shogun route: a court title and most of the realm.
    static void Syougun() {
        // The kokudaka share is 9000 of 10500 in all. Raising the rival's to 5000 (9000 of 14500)
        // makes the route fail.
        sys.court_noble = 0;
        daimyouk_table[kPlayer].rank = RANK_TENKABITO;
        kuni_table[KUNI_SYUTO].dominant_house = kPlayer;
        daimyouk_table[kPlayer].court_title = 20;
        siro_table[kCapitalCastle].kokudaka = 9000;
        siro_table[kRivalCastle].kokudaka = 1000;
        siro_table[kThirdCastle].kokudaka = 500;
    }
    // The rival at the top of the shogun route.
    static void Tasya() {
        // The rival gets the top rank, the capital, a level-30 castle and strength 5000, and
        // becomes allied with the player.
        daimyouk_table[kRival].rank = RANK_TENKABITO;
        kuni_table[KUNI_SYUTO].dominant_house = kRival;
        siro_table[kRivalCastle].level = 30;
        Fixture_Kankei(kPlayer, kRival, KANKEI_DOUMEI, KANKEI_DOUMEI);
        strength[kRival] = 5000;
    }

    // The checks leave their verdict in meirei_bangou, which the state's frame later acts on.
    static int8_t Step() { return sys_joutai.meirei_bangou; }
    static bool Slides_Asked() {
        // The slides count as asked only if all three hold: a pending change, the title-page
        // target and the slides flag.
        return gamen_kirikae.pending == 1 && gamen_kirikae.target_code == KIRIKAE_TITLEPAGE &&
               ayumi_joutai.ending_slides == 1;
    }
};

struct situation {
    const char* name;
    std::function<void()> make;
    int8_t step;
};

TEST_F(SyuuryouTest, EachSituationEndsTheTurnWithItsStep) {
    const std::vector<situation> situations = {
        {"nothing", [] {}, SYUURYOU_STEP_TUGI},
        {"the time limit",
         [] {
             sys.limit_year = 1570;
             sys.limit_turn = 2;
         },
         SYUURYOU_STEP_JIKAN},
        {"no castle", [] { siro_table[kCapitalCastle].house = -1; }, SYUURYOU_STEP_METUBOU},
        {"no active general", [] { busho_table[kHead].absent = 1; }, SYUURYOU_STEP_METUBOU},
        {"the kampaku route", Kanpaku, SYUURYOU_STEP_KANPAKU1},
        {"the shogun route", Syougun, SYUURYOU_STEP_SYOUGUN1},
        {"every owned castle",
         [] {
             siro_table[kRivalCastle].house = -1;
             siro_table[kThirdCastle].house = kPlayer;
         },
         SYUURYOU_STEP_ZENKOKU},
        {"another house on the shogun route", Tasya, SYUURYOU_STEP_TASYA1},
        {"the time limit with a route",
         [] {
             Kanpaku();
             sys.limit_year = 1570;
             sys.limit_turn = 2;
         },
         SYUURYOU_STEP_JIKAN},
        {"a route without an active general",
         [] {
             Kanpaku();
             busho_table[kHead].absent = 1;
         },
         SYUURYOU_STEP_METUBOU},
        {"a route while the rival is too strong",
         [] {
             Kanpaku();
             strength[kRival] = 5000;
         },
         SYUURYOU_STEP_TUGI},
        {"the kampaku route by a house without the capital",
         [] {
             Kanpaku();
             kuni_table[KUNI_SYUTO].dominant_house = kThird;
         },
         SYUURYOU_STEP_TUGI},
        {"the shogun route without a title",
         [] {
             Syougun();
             daimyouk_table[kPlayer].court_title = -1;
         },
         SYUURYOU_STEP_TUGI},
        {"the shogun route without the realm's share",
         [] {
             Syougun();
             siro_table[kRivalCastle].kokudaka = 5000;
         },
         SYUURYOU_STEP_TUGI},
        {"another house while the player's route held",
         [] {
             Kanpaku();
             Tasya();
             kuni_table[KUNI_SYUTO].dominant_house = kPlayer;
             strength[kRival] = 1000;
         },
         SYUURYOU_STEP_KANPAKU1},
    };
    for (const situation& s : situations) {
        SCOPED_TRACE(s.name);
        SetUp();
        s.make();
        Syuuryou_Jouken_Hantei();
        EXPECT_EQ(Step(), s.step);
        // Only the time limit and ruin end the game at once with the slides. No case leaves the
        // question raised.
        const bool slides = s.step == SYUURYOU_STEP_JIKAN || s.step == SYUURYOU_STEP_METUBOU;
        EXPECT_EQ(Slides_Asked(), slides);
        EXPECT_EQ(kakunin_flag, 0);
    }
}

// With the game's castle strengths: kokudaka + 15 x (castle town + mine), a castle without a mine
// counting -15.
TEST_F(SyuuryouTest, TheRoutesWeighTheCastleStrengths) {
    struct weigh_case {
        int32_t rival_kokudaka;
        int8_t step;
    };
    // The player's 10,000 - 15 = 9,985 must exceed twice the rival's kokudaka - 15: 2 x 4,992
    // does, 2 x 4,993 does not.
    for (const weigh_case& c :
         {weigh_case{5007, SYUURYOU_STEP_KANPAKU1}, weigh_case{5008, SYUURYOU_STEP_TUGI}}) {
        SCOPED_TRACE(c.rival_kokudaka);
        SetUp();
        // Restoring the start table drops SetUp's strength hook, so these cases use the game's own
        // castle strengths.
        syuuryou_calls = syuuryou_calls_start;
        Kanpaku();
        siro_table[kCapitalCastle].kokudaka = 10000;
        siro_table[kRivalCastle].kokudaka = c.rival_kokudaka;
        Syuuryou_Jouken_Hantei();
        EXPECT_EQ(Step(), c.step);
    }
}

TEST_F(SyuuryouTest, TheKampakuRouteStripsTheOtherHousesTopTitles) {
    // Titles 0 and 1 held by other houses and their heads are stripped to -1. The player's house
    // and head take title 2, and the player's stage becomes 1.
    Kanpaku();
    for (int8_t h : {kRival, kThird}) {
        daimyouk_table[h].court_title = static_cast<int8_t>(h - 2);  // titles 0 and 1
        busho_table[daimyouk_table[h].head].court_title = static_cast<int8_t>(h - 2);
    }
    Syuuryou_Jouken_Hantei();
    ASSERT_EQ(Step(), SYUURYOU_STEP_KANPAKU1);
    EXPECT_EQ(rule_settei.player_stage, 1);
    EXPECT_EQ(daimyouk_table[kPlayer].court_title, 2);
    EXPECT_EQ(busho_table[kHead].court_title, 2);
    for (int8_t h : {kRival, kThird}) {
        EXPECT_EQ(daimyouk_table[h].court_title, -1);
        EXPECT_EQ(busho_table[daimyouk_table[h].head].court_title, -1);
    }
    // A lower title is kept.
    SetUp();
    Kanpaku();
    daimyouk_table[kRival].court_title = 3;
    Syuuryou_Jouken_Hantei();
    EXPECT_EQ(daimyouk_table[kRival].court_title, 3);
}

TEST_F(SyuuryouTest, TheShogunRouteGivesTheHouseAndItsHeadTheFirstTitle) {
    // With the head untitled beforehand, the route gives title 0 to both the house and its head.
    Syougun();
    busho_table[kHead].court_title = -1;
    Syuuryou_Jouken_Hantei();
    ASSERT_EQ(Step(), SYUURYOU_STEP_SYOUGUN1);
    EXPECT_EQ(daimyouk_table[kPlayer].court_title, 0);
    EXPECT_EQ(busho_table[kHead].court_title, 0);
    EXPECT_EQ(rule_settei.player_stage, 1);
}

TEST_F(SyuuryouTest, AtALaterStageTheKampakuRouteNeedsLevel50AndNoHouseUnbound) {
    struct later_case {
        const char* name;
        uint8_t level;
        int8_t toward_rival;
        int8_t step;
    };
    // Only the allied case passes, so at stage 1 any relation other than alliance blocks the route
    // even with a level-50 castle. A level-30 castle blocks it even when allied.
    for (const later_case& c : {later_case{"level 30", 30, KANKEI_DOUMEI, SYUURYOU_STEP_TUGI},
                                later_case{"at war", 50, KANKEI_KOUSEN, SYUURYOU_STEP_TUGI},
                                later_case{"sworn enemy", 50, KANKEI_SYUKUTEKI, SYUURYOU_STEP_TUGI},
                                later_case{"no relation", 50, KANKEI_NASI, SYUURYOU_STEP_TUGI},
                                later_case{"allied", 50, KANKEI_DOUMEI, SYUURYOU_STEP_KANPAKU2}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Kanpaku();
        rule_settei.player_stage = 1;
        siro_table[kCapitalCastle].level = c.level;
        daimyouk_table[kPlayer].kankei[kRival].kind = c.toward_rival;
        // However weak the rival: only its relation counts now.
        strength[kRival] = 0;
        Syuuryou_Jouken_Hantei();
        EXPECT_EQ(Step(), c.step);
    }
    // player_stage is set to 1 in each case, and only the last case, which is allied, moves it on
    // to 2.
    EXPECT_EQ(rule_settei.player_stage, 2);
}

TEST_F(SyuuryouTest, AnotherHouseReachesTheShogunateAtItsOwnStage) {
    // Titles 1 and 2, held by the player and the third house, are both stripped when the rival
    // takes title 0.
    Tasya();
    daimyouk_table[kPlayer].court_title = 1;
    daimyouk_table[kThird].court_title = 2;
    Syuuryou_Jouken_Hantei();
    ASSERT_EQ(Step(), SYUURYOU_STEP_TASYA1);
    EXPECT_EQ(rule_settei.other_house, kRival);
    EXPECT_EQ(rule_settei.other_stage, 1);
    EXPECT_EQ(daimyouk_table[kRival].court_title, 0);
    EXPECT_EQ(busho_table[kRivalHead].court_title, 0);
    EXPECT_EQ(daimyouk_table[kPlayer].court_title, -1);
    EXPECT_EQ(daimyouk_table[kThird].court_title, -1);
    // The second time, at the later stage (a castle of level 50, no house unbound toward it), ends
    // the game with the slides after its dialogue.
    Syuuryou_Jouken_Hantei();
    EXPECT_EQ(Step(), SYUURYOU_STEP_TUGI);
    siro_table[kRivalCastle].level = 50;
    Syuuryou_Jouken_Hantei();
    EXPECT_EQ(Step(), SYUURYOU_STEP_TASYA2);
    EXPECT_EQ(rule_settei.other_stage, 2);
}

// --- final-battle mode ---

TEST_F(SyuuryouTest, TheSplitNeedsTheHeadAsHeirAndThirtyOneHousesAndGroups) {
    struct split_case {
        const char* name;
        bool heir;
        int houses;  // in play, the player's and the two of the fixture among them
        int groups;  // the player's of states 2 and 3
        int8_t mode;
    };
    for (const split_case& c : {split_case{"31", true, 28, 3, 1}, split_case{"30", true, 28, 2, 0},
                                split_case{"not an heir", false, 40, 0, 0}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Without Fixture_Heir, the head is not the house's heir, and the split is refused even
        // with 40 houses.
        if (c.heir)
            Fixture_Heir(kPlayer, kHead);
        // Houses 4 up to c.houses are added, each with a castle, so "31" has 28 houses (the
        // fixture's 3 plus 25) and 3 groups. The "30" case has only 2 groups and gets mode 0.
        for (int h = 4; h < c.houses + 1; ++h) {
            Fixture_House(static_cast<int8_t>(h), -1, -1);
            Fixture_Castle(static_cast<int16_t>(100 + h), 7, static_cast<int8_t>(h));
        }
        for (int g = 0; g < c.groups; ++g)
            Fixture_Group(static_cast<int16_t>(g), g % 2 == 0 ? 2 : 3, kPlayer,
                          static_cast<int16_t>(500 + g));
        EXPECT_EQ(Syuuryou_GroupKazu_Check(), c.mode);
        EXPECT_EQ(sys_joutai.final_battle_mode, c.mode);
    }
}

TEST_F(SyuuryouTest, AfterTheSplitTheTimeLimitAndTheCampsEndTheGame) {
    struct kessen_case {
        const char* name;
        uint16_t year;
        uint8_t turn;
        uint32_t mine;
        uint32_t theirs;
        int8_t step;
    };
    // The cases pin down the bounds. 30,000,000 against 10,000,000 is exactly three times and
    // fails, so the camp must exceed three times. 15,000,000 against 0 fails while 15,000,001
    // passes, so the camp must also exceed 15,000,000. 1584 turn 5 is still too early while 1585
    // turn 0 counts.
    const kessen_case cases[] = {
        {"the time limit", 1600, 0, 0, 0, SYUURYOU_STEP_KESSEN_JIKAN},
        {"the player's camp", 1585, 0, 15'000'001, 5'000'000, SYUURYOU_STEP_JINEI_JIKE},
        {"the opposing camp", 1590, 3, 4'000'000, 20'000'000, SYUURYOU_STEP_JINEI_AITE},
        {"too early", 1584, 5, 30'000'000, 0, SYUURYOU_STEP_TUGI},
        {"not three times", 1590, 0, 30'000'000, 10'000'000, SYUURYOU_STEP_TUGI},
        {"not enough", 1590, 0, 15'000'000, 0, SYUURYOU_STEP_TUGI},
    };
    for (const kessen_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sys_joutai.final_battle_mode = 1;
        sys_joutai.opposing_house = kRival;
        sys.year = c.year;
        sys.turn = c.turn;
        camp[kPlayer] = c.mine;
        camp[kRival] = c.theirs;
        Syuuryou_Jouken_Hantei();
        EXPECT_EQ(Step(), c.step);
        // A scene change is asked for in every case that ends the game.
        EXPECT_EQ(gamen_kirikae.pending == 1, c.step != SYUURYOU_STEP_TUGI);
    }
}

// --- the frame of state 105 ---

TEST_F(SyuuryouTest, TheFirstFrameRunsTheChecksOnceThenTheNextTurnWaits) {
    sys_joutai.partner_house = kRival;
    // Start at the step that runs the checks. The partner house must be cleared to -1 by that run.
    sys_joutai.meirei_bangou = SYUURYOU_STEP_HANTEI;
    Syuuryou_Hantei_Run();
    EXPECT_EQ(Step(), SYUURYOU_STEP_TUGI);
    EXPECT_EQ(sys_joutai.partner_house, -1);
    // Step 8: the next turn's update phase after the 2000 ms of the wait.
    for (int frame = 0; frame < 62; ++frame) {
        Syuuryou_Hantei_Run();
        plat::headless::advance_ms(32);
    }
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_SYUURYOU);
    for (int frame = 0; frame < 4; ++frame) {
        Syuuryou_Hantei_Run();
        plat::headless::advance_ms(32);
    }
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KOUSIN);
}

TEST_F(SyuuryouTest, ThePlayersHouseIsLostWhenRuinedCastlelessOrExtinct) {
    struct lost_case {
        const char* name;
        std::function<void()> make;
        bool lost;
    };
    const lost_case cases[] = {
        {"in play", [] { Fixture_Heir(kPlayer, kHead); }, false},
        {"every heir dead", [] {}, true},
        {"only a castle the roads pass through",
         [] {
             Fixture_Heir(kPlayer, kHead);
             // An abandoned castle still belongs to the house but does not keep it in play.
             siro_table[kCapitalCastle].abandoned = 1;
         },
         true},
        {"no castle",
         [] {
             Fixture_Heir(kPlayer, kHead);
             siro_table[kCapitalCastle].house = -1;
             // The castle is gone but remembers its former house, and the house still counts as
             // lost.
             siro_table[kCapitalCastle].former_house = kPlayer;
         },
         true},
        {"extinct",
         [] {
             Fixture_Heir(kPlayer, kHead);
             daimyouk_table[kPlayer].extinct = 1;
         },
         true},
    };
    for (const lost_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.make();
        // A lost house also asks for the slides and moves the scene to the ending.
        EXPECT_EQ(Syuuryou_PlayerMetsubou_Check(), c.lost ? 1 : 0);
        EXPECT_EQ(Slides_Asked(), c.lost);
        EXPECT_EQ(sys_joutai.scene, c.lost ? SCENE_ENDING : SCENE_GAME);
    }
}

// --- the turn-end routines ---

TEST_F(SyuuryouTest, LoyaltyOfTheComputerHousesGeneralsGrowsByADrawOfAThirtieth) {
    // The fixed seed makes the 200 draws repeatable. Each gain of 0 to 3 must turn up at least
    // once among them.
    plat::rand_seed(7);
    std::array<int, 4> seen{};
    for (int16_t g = 100; g < 300; ++g)
        Fixture_General(g, kRival).loyalty = 90;
    Fixture_General(300, kRival).loyalty = 101;
    Fixture_General(301, kPlayer).loyalty = 90;
    Fixture_General(302, -1).loyalty = 90;
    Busyo_Random_Henka();
    for (int16_t g = 100; g < 300; ++g) {
        const int gain = busho_table[g].loyalty - 90;
        ASSERT_GE(gain, 0);
        ASSERT_LE(gain, 3);
        ++seen[gain];
    }
    for (int n : seen)
        EXPECT_GT(n, 0);
    // The general at 101, the player's general and the general without a house are all left alone
    // outside auto mode.
    EXPECT_EQ(busho_table[300].loyalty, 101);
    EXPECT_EQ(busho_table[301].loyalty, 90);
    EXPECT_EQ(busho_table[302].loyalty, 90);
    // In the all-computer mode the player's generals grow too.
    auto_mode_flag = 1;
    busho_table[301].loyalty = 60;
    int grown = 0;
    // Twenty turns give the player's general at 60 many draws, so at least one rise is expected in
    // auto mode.
    for (int turn = 0; turn < 20; ++turn) {
        Busyo_Random_Henka();
        grown += busho_table[301].loyalty > 60 ? 1 : 0;
    }
    auto_mode_flag = 0;
    EXPECT_GT(grown, 0);
}

TEST_F(SyuuryouTest, IllnessOfTheComputerHousesGeneralsIsHalved) {
    Fixture_General(100, kRival).illness = 7;
    Fixture_General(101, kRival).illness = 1;
    Fixture_General(102, kPlayer).illness = 7;
    Busyo_Atai_Hangen();
    // Halving is integer: 7 becomes 3 and 1 becomes 0. The player's general is halved only in auto
    // mode.
    EXPECT_EQ(busho_table[100].illness, 3);
    EXPECT_EQ(busho_table[101].illness, 0);
    EXPECT_EQ(busho_table[102].illness, 7);
    auto_mode_flag = 1;
    Busyo_Atai_Hangen();
    auto_mode_flag = 0;
    EXPECT_EQ(busho_table[102].illness, 3);
}

// Kept as the game tests it: only generals who left play get the filled stipend.
TEST_F(SyuuryouTest, TheEmptyStipendIsFilledOnlyForGeneralsWhoLeftPlay) {
    busho& gone = Fixture_General(100, kRival, -1, MIBUN_SAMURAI);
    gone.dead = 1;
    gone.rank = 3;
    busho& living = Fixture_General(101, kRival, -1, MIBUN_SAMURAI);
    living.rank = 3;
    busho& absent = Fixture_General(102, kRival, -1, MIBUN_SAMURAI);
    absent.dead = 1;
    absent.absent = 1;
    absent.rank = 3;
    Busyo_Atai_Init();
    // The dead general of rank 3 gets 3000. The living one and the dead but absent one keep 0.
    EXPECT_EQ(gone.stipend, 3000);
    EXPECT_EQ(living.stipend, 0);
    EXPECT_EQ(absent.stipend, 0);
}

// The camp test on the real camp power: the player's house with its ally against the opposing
// house with the same ally; a camp three times the other and above the floor wins.
TEST_F(SyuuryouTest, CampsMeasuredByTheirCastles) {
    syuuryou_calls.jinei_senryoku_keisan = Sikou_Jinei_Senryoku_Keisan;
    sys_joutai.opposing_house = kRival;
    sys.year = 1590;
    // With the rival and the third house unrelated, the third house's 1,000,000 joins only the
    // player's camp.
    Fixture_Kankei(kRival, kThird, KANKEI_NASI, KANKEI_NASI);
    const struct {
        int32_t player, rival;
        int camps;
    } cases[] = {
        {50000000, 1000000, 1},  // 51,000,000 against 1,000,000
        {1000000, 50000000, 2},
        {2000000, 1000000, 0},  // three times, but below the floor
        {10000000, 4000000, 0},
    };
    for (const auto& c : cases) {
        Fixture_Strength(kCapitalCastle, c.player);
        Fixture_Strength(kRivalCastle, c.rival);
        Fixture_Strength(kThirdCastle, 1000000);
        // The result is 1 when the player's camp wins, 2 when the opposing camp wins, and 0 for
        // neither.
        EXPECT_EQ(Syuuryou_Chikara_Check(), c.camps) << c.player << " " << c.rival;
    }
}

}  // namespace
