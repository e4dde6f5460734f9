// The loyalty rewards of a computer house: who is a candidate and in what order, the stipend and age
// filters, the chain of rewards by standing, the links' own tests, the heirs' stipends and the
// followers' raise.
#include "ai_phase/sikou_onsyou.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "core/kuni.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/jinji_sikou.h"
#include "support/scripted_draws.h"

namespace {

// Shared fixture for the reward tests. SetUp builds a fresh world each time, and the table-driven
// tests below also call it by hand at the top of every case. TearDown resets the calls only once,
// after the whole test. `list` is the candidate buffer that `Sikou_OnsyouKouho_List` fills; the
// entries after the last candidate hold general -1.
class SikouOnsyouTest : public ::testing::Test {
protected:
    // Rank 4; the head, loyal, lord of the main castle (yield figure 100,000) and of castle 11.
    void SetUp() override {
        Jinji_Sekai(20, 10000);
        busho_table[JINJI_TOUSYU].loyalty = 255;
        // This yield of 100,000 is the figure that `Sikou_Kazou_Yoyuu_Check` compares with twice
        // the counted stipends in the stipend-room test.
        Fixture_Strength(JINJI_HONJOU, 100000, 100000);
        // Castle 11 is held by the head. The governor test's `HeadWouldHoldNoMore` case takes it
        // away from him, and the stipend-room test gives it to heir 201.
        Fixture_Castle(11, 2, JINJI_IE, JINJI_TOUSYU);
        Fixture_Titles();
        // Five loyal politicians keep the candidates out of the politicians' list.
        for (int16_t g = 110; g < 115; ++g) {
            // These five are `MIBUN_SYUKUSYOU` with loyalty and ceiling at 255, so they have no
            // shortfall. The politicians test clears their `appeared` flag so that only its own
            // generals are ranked.
            busho& b = Jinji_Busyo(g, 2, MIBUN_SYUKUSYOU, 90);
            b.loyalty = 255;
            b.loyalty_ceiling = 255;
        }
        // Installs the recorder that `jinji_kiroku` and `JinjiKiroku_Commands` read. The followers
        // test reinstalls it in RUN mode so that the raises are also carried out.
        JinjiKiroku_Install();
    }
    void TearDown() override { Sikou_Calls_Reset(); }
    // Shortcut to the house's plan. Tests read its `cp_personnel` and `armaments_budget` after a
    // run to see what a reward spent.
    daimyouk_keikaku& K() { return daimyouk_table[JINJI_IE].keikaku; }
    std::array<onsyou_kouho, ONSYOU_KOUHO_MAX> list{};
    // Flattens `list` up to the first -1 into (general, kind) pairs, so that one comparison checks
    // both the membership and the order of the candidates.
    std::vector<std::pair<int16_t, int>> Kouho() {
        std::vector<std::pair<int16_t, int>> out;
        for (const onsyou_kouho& k : list) {
            if (k.general == -1)
                break;
            out.emplace_back(k.general, k.kind);
        }
        return out;
    }
};

// Sets the ceiling to 255 so that the shortfall is 255 minus loyalty, unless a caller lowers the
// ceiling afterwards. The reference is returned so the caller can chain one more field onto it.
busho& Tyuusei(int16_t g, int8_t role, uint8_t loyalty, int8_t mibun = MIBUN_SYUKUSYOU) {
    busho& b = Jinji_Busyo(g, role, mibun);
    b.loyalty = loyalty;
    b.loyalty_ceiling = 255;
    return b;
}

TEST_F(SikouOnsyouTest, CandidatesByKindEachByLoyaltyLowestFirst) {
    // Role 1 becomes kind 0 when loyalty is below 150: 149 and 100 are listed, but 150 is not.
    Tyuusei(200, 1, 149);
    Tyuusei(201, 1, 100);
    Tyuusei(202, 1, 150);
    // Role 3 becomes kind 2 below 120: 119 is listed, 120 is not.
    Tyuusei(210, 3, 119);
    Tyuusei(211, 3, 120);
    // Role 2 becomes kind 3 below 130: 129 is listed, 130 is not.
    Tyuusei(220, 2, 129);
    Tyuusei(221, 2, 130);
    // Roles 0 and 4 both become kind 4 below 100. Within a kind the lowest loyalty comes first, so
    // 231 (98) is listed before 230 (99), and 232 (100) is left out.
    Tyuusei(230, 0, 99);
    Tyuusei(231, 4, 98);
    Tyuusei(232, 0, 100);
    // Loyalty at his ceiling is no shortfall.
    Tyuusei(240, 2, 50).loyalty_ceiling = 50;
    // A main-force member of a clan inside the house is judged by his clan.
    Fixture_Group(5, BUSHOG_LORD, JINJI_IE, 250);
    // Clan loyalty 140 with a ceiling of 200 is the value that ranks general 250. His own loyalty
    // of 200 is not used, so he falls between 201 (100) and 200 (149).
    bushog_table[5].loyalty = 140;
    bushog_table[5].loyalty_ceiling = 200;
    Tyuusei(250, 1, 200).group = 5;
    // Seven candidates are listed, grouped by kind in ascending order (0, 2, 3, 4). Kind 1 stays
    // empty because no one outranks the politicians.
    EXPECT_EQ(Sikou_OnsyouKouho_List(JINJI_IE, list), 7);
    EXPECT_EQ(Kouho(), (std::vector<std::pair<int16_t, int>>{
                           {201, 0}, {250, 0}, {200, 0}, {210, 2}, {220, 3}, {231, 4}, {230, 4}}));
}

TEST_F(SikouOnsyouTest, PoliticiansAreTheFirstFiveOrEveryOneOf100) {
    struct Case {
        int at_100;
        int at_90;
        int listed;
    };
    // Each case gives a count at politics 100, a count at 90, and the expected list length. With
    // at least five at 100, every one of them is listed (7 or 6). Otherwise the list stops at
    // five: 5 of 100 with 3 of 90 gives 5, and 0 of 100 with 8 of 90 also gives 5.
    for (const Case c : {Case{7, 2, 7}, Case{6, 0, 6}, Case{5, 3, 5}, Case{0, 8, 5}}) {
        SetUp();
        for (int16_t x = 110; x < 115; ++x)
            busho_table[x].appeared = 0;
        int16_t g = 300;
        for (int i = 0; i < c.at_100; ++i)
            Tyuusei(g++, 2, 255).politics = 100;
        for (int i = 0; i < c.at_90; ++i)
            Tyuusei(g++, 2, 255).politics = 90;
        // The new generals are created at loyalty 255 and only then dropped to 10.
        for (int16_t x = 300; x < g; ++x)
            busho_table[x].loyalty = 10;
        std::array<int16_t, BUSHO_LIST_MAX> out;
        std::array<int16_t, BUSHO_LIST_MAX> role1;
        role1.fill(-1);
        // The two counts are streamed so that a failure names its case.
        EXPECT_EQ(Sikou_OnsyouSeiji_List(JINJI_IE, out, role1), c.listed) << c.at_100 << " " << c.at_90;
    }
}

// A filter case. `change` edits general 200 after the test body creates him, and `kept` says
// whether he should still be in slot 0 after both filters.
struct Filter {
    const char* name;
    std::function<void()> change;
    bool kept;
};

class SikouOnsyouFilterTest : public SikouOnsyouTest, public ::testing::WithParamInterface<Filter> {};

// General 200, 30 years old, abilities 50, stipend 0, in a house of kokudaka 200,000 (k = 20).
TEST_P(SikouOnsyouFilterTest, KeepsTheUnderpaidWithYearsAndAbilityLeft) {
    Fixture_Strength(JINJI_HONJOU, 200000, 100000);
    Tyuusei(200, 2, 10);
    GetParam().change();
    // `list` is reset to -1 entries with general 200 as the only candidate, of kind 3. The stipend
    // filter and the life-span filter then run in that order on the same list.
    list.fill({-1, 0});
    list[0] = {200, 3};
    Sikou_OnsyouHouroku_Filter(JINJI_IE, list);
    Sikou_OnsyouJumyou_Filter(list);
    EXPECT_EQ(list[0].general == 200, GetParam().kept);
}

// Gives the lambdas access to general 200. They run after `Tyuusei(200, …)`, so the record they
// edit already exists.
busho& B200() {
    return busho_table[200];
}

// The cases fit a deserved stipend of experience² × k / 10,000 with a floor of 1000. Experience 0
// gives 1000, so 999 is kept and 1000 is dropped. Experience 1000 gives 1000² × 20 / 10,000 =
// 2000, so 1999 is kept and 2000 is dropped. The age cases drop a general who is two years past
// his decline age and whose abilities are all at most 88, but keep him one year past it. A general
// whose abilities are all 48 is dropped, while the default of 50 is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, SikouOnsyouFilterTest,
    ::testing::Values(
        Filter{"AtLeast1000Deserved", [] { B200().stipend = 999; }, true},
        Filter{"PaidTheLeast", [] { B200().stipend = 1000; }, false},
        Filter{"ExperienceShort", [] { B200().experience = 1000, B200().stipend = 1999; }, true},
        Filter{"ExperiencePaid", [] { B200().experience = 1000, B200().stipend = 2000; }, false},
        // 60000² x 20 passes 32 bits: he deserves 7,200,000.
        Filter{"NoWrapForTheVeteran", [] { B200().experience = 60000, B200().stipend = 1000000; }, true},
        Filter{"ClanPaidAsAWhole",
               [] {
                   // General 200 becomes the lord of clan 5, and member 201 is paid 5000. The clan
                   // is judged by its total pay, so 200's own stipend of 0 no longer counts as
                   // short.
                   Fixture_Group(5, BUSHOG_LORD, JINJI_IE, 200);
                   B200().group = 5;
                   Tyuusei(201, 2, 10).stipend = 5000;
                   Fixture_Member(5, 201);
               },
               false},
        Filter{"LifeSpanReached", [] { B200().birth_year = 1500, B200().life_span = 60; }, false},
        Filter{"LifeSpanAhead", [] { B200().birth_year = 1501, B200().life_span = 60; }, true},
        Filter{"PastDeclineAllAtMost88",
               [] { B200().birth_year = FIXTURE_YEAR - 62, B200().decline_age = 60; }, false},
        Filter{"PastDeclineOneAbove88",
               [] { B200().birth_year = FIXTURE_YEAR - 62, B200().decline_age = 60, B200().politics = 89; },
               true},
        Filter{"JustAtDeclinePlusOne", [] { B200().birth_year = FIXTURE_YEAR - 61, B200().decline_age = 60; },
               true},
        Filter{"AllAtMost48",
               [] { B200().valour = B200().leadership = B200().strategy = B200().politics = 48; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The chain of rewards ----

// A loyal captain whose stipend leaves the head no room for raises.
void Paid_Captain() {
    // With a stipend of 60,000, twice the captains' stipends is 120,000, which is not below the
    // yield of 100,000. This shuts off raises for everyone. Loyalty 255 keeps this captain off the
    // candidate list himself.
    busho& b = Tyuusei(120, 2, 255, MIBUN_SAMURAI);
    b.stipend = 60000;
}

// A chain case. `mibun` and `role` shape candidate 200, `change` edits the world before the run,
// and `commands` is the expected record: 15 is a raise, 14 a marriage, 16 a title and 11 a
// governorship.
struct Rensa {
    const char* name;
    int8_t mibun;
    int8_t role;
    std::function<void()> change;
    std::vector<int> commands;
};

class SikouOnsyouRensaTest : public SikouOnsyouTest, public ::testing::WithParamInterface<Rensa> {};

// Candidate 200 alone, of loyalty 10; the head holds a title of class 12; no governorship and no
// castle is open; rank 4 with marriages left.
TEST_P(SikouOnsyouRensaTest, GivesTheFirstRewardThatApplies) {
    busho_table[JINJI_TOUSYU].court_title = 25;
    daimyouk_table[JINJI_IE].marriages = 2;
    // Loyalty 10 makes 200 a candidate under any role, so only the chain decides what he receives.
    Tyuusei(200, GetParam().role, 10, GetParam().mibun);
    GetParam().change();
    Sikou_Onsyou_Main(JINJI_IE);
    EXPECT_EQ(JinjiKiroku_Commands(), GetParam().commands);
}

// Captains get a raise if there is room. Without room they marry, but only in a combat role.
// Seniors marry unless `army_leader` is already 1, and then get a title. Heirs get a title, and
// the head gets nothing. When rank is below 2 or no marriages are left, the chain falls through to
// the title. A zero CP share or a zero money share stops everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, SikouOnsyouRensaTest,
    ::testing::Values(
        Rensa{"CaptainRaise", MIBUN_SAMURAI, 2, [] {}, {15}},
        Rensa{"CaptainNoRoomThenMarriage", MIBUN_SAMURAI, 2, [] { Paid_Captain(); }, {14}},
        Rensa{"CaptainNonCombatOnlyRaise", MIBUN_SAMURAI, 0, [] { Paid_Captain(); }, {}},
        Rensa{"SeniorMarriage", MIBUN_SYUKUSYOU, 2, [] {}, {14}},
        Rensa{"SeniorMarriedThenTitle", MIBUN_SYUKUSYOU, 2, [] { B200().army_leader = 1; }, {16}},
        Rensa{"SeniorNonCombatNothing", MIBUN_SYUKUSYOU, 0, [] {}, {}},
        Rensa{"ChiefRetainerMarriage", MIBUN_KAROU, 3, [] {}, {14}},
        Rensa{"HeirTitle", MIBUN_YOTUGI, 2, [] {}, {16}},
        Rensa{"HeirNonCombatNothing", MIBUN_YOTUGI, 4, [] {}, {}},
        Rensa{"HeadNothing", MIBUN_TOUSYU, 2, [] {}, {}},
        // A marriage the money share cannot pay ends the chain: no title either.
        Rensa{"UnaffordableEndsTheChain",
              MIBUN_SYUKUSYOU,
              2,
              [] { daimyouk_table[JINJI_IE].keikaku.armaments_budget = 499; },
              {}},
        Rensa{"RankBelow2NoMarriage", MIBUN_SYUKUSYOU, 2, [] { daimyouk_table[JINJI_IE].rank = 1; }, {16}},
        Rensa{"NoMarriageLeft", MIBUN_SYUKUSYOU, 2, [] { daimyouk_table[JINJI_IE].marriages = 0; }, {16}},
        Rensa{"ShareZero", MIBUN_SYUKUSYOU, 2, [] { daimyouk_table[JINJI_IE].keikaku.cp_personnel = 0; }, {}},
        Rensa{"MoneyShareZero",
              MIBUN_SAMURAI,
              2,
              [] { daimyouk_table[JINJI_IE].keikaku.armaments_budget = 0; },
              {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Governor: rank 4, the head's politics 80; general 200 of rank 9 lives in castle 20 of province 3,
// which the house dominates, with castle 21 held by the head; the head holds 10, 11, 21 and 30.
struct Taisyu {
    const char* name;
    std::function<void()> change;
    std::vector<int> commands;
};

class SikouTaisyuTest : public SikouOnsyouTest, public ::testing::WithParamInterface<Taisyu> {};

TEST_P(SikouTaisyuTest, GovernorshipNeedsRankPoliticsAndTheHeadsCastles) {
    // The head's politics of 80 passes the check, while `HeadPolitics79` does not. Rank 3 also
    // fails, and in both cases the chain falls back to marriage.
    busho_table[JINJI_TOUSYU].politics = 80;
    daimyouk_table[JINJI_IE].marriages = 2;
    Fixture_Province(3, 20, 30);
    Fixture_Province(4, 30, 40);
    Fixture_Castle(20, 3, JINJI_IE, 200);
    Fixture_Castle(21, 3, JINJI_IE, JINJI_TOUSYU);
    Fixture_Castle(30, 4, JINJI_IE, JINJI_TOUSYU);
    // Makes the house dominant in province 3, where general 200's residence, castle 20, lies.
    kuni_table[3].dominant_house = JINJI_IE;
    busho& b = Tyuusei(200, 3, 10);
    b.rank = 9;
    b.residence = 20;
    GetParam().change();
    Sikou_Onsyou_Main(JINJI_IE);
    EXPECT_EQ(JinjiKiroku_Commands(), GetParam().commands);
    // Only the appointment case checks what the command carried and what it changed.
    if (GetParam().commands == std::vector<int>{11}) {
        EXPECT_EQ(jinji_kiroku[0].province, 3);
        EXPECT_EQ(busho_table[200].sikou_busyo_kubun, 1);  // short of troops becomes main force
        // This is the CP share left after the governorship's 3 CP.
        EXPECT_EQ(K().cp_personnel, 17);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SikouTaisyuTest,
    ::testing::Values(
        Taisyu{"Appointed", [] {}, {11}},
        Taisyu{"HeadPolitics79", [] { busho_table[JINJI_TOUSYU].politics = 79; }, {14}},
        Taisyu{"Rank3", [] { daimyouk_table[JINJI_IE].rank = 3; }, {14}},
        // g + p = 1 + 1 is not below h = 2.
        Taisyu{"HeadWouldHoldNoMore", [] { siro_table[11].lord = -1, siro_table[30].lord = -1; }, {14}},
        // A budget of 1 cannot pay 3 CP: the chain ends there, but a captain with no room for
        // raises still marries.
        Taisyu{"BudgetOf1",
               [] {
                   // A CP share of 1 stops general 200 at the governorship. Captain 201, who has
                   // loyalty 20 and no room for raises because of `Paid_Captain`, still gets the
                   // single marriage recorded.
                   daimyouk_table[JINJI_IE].keikaku.cp_personnel = 1;
                   Paid_Captain();
                   Tyuusei(201, 2, 20, MIBUN_SAMURAI);
               },
               {14}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SikouOnsyouTest, TitleOneClassUpAtLeastTwoBelowTheHeadAndFreeOfMoney) {
    struct Case {
        int8_t head_title;
        int8_t own_title;
        int low, high;  // the titles the grant may be; low -1: none
    };
    // Class 18 is titles 92 to 95, class 12 is 25 to 33, class 13 is 34 to 46, class 11 is 19 to 24.
    for (const Case c : {Case{25, -1, 92, 95}, Case{92, -1, -1, -1}, Case{-1, -1, -1, -1},
                         Case{25, 34, -1, -1}, Case{19, 34, 25, 33}}) {
        // Cases: a head in class 12 with no title of his own yields a class 18 title (92 to 95). A
        // head holding title 92, or no title, yields nothing. Title 34 under a class-12 head
        // yields nothing, but under a class-11 head it rises to class 12 (25 to 33).
        SetUp();
        busho_table[JINJI_TOUSYU].court_title = c.head_title;
        Tyuusei(200, 2, 10, MIBUN_SYUKUSYOU).army_leader = 1;
        busho_table[200].court_title = c.own_title;
        Sikou_Onsyou_Main(JINJI_IE);
        if (c.low < 0) {
            EXPECT_TRUE(jinji_kiroku.empty()) << int(c.head_title) << " " << int(c.own_title);
            continue;
        }
        ASSERT_EQ(JinjiKiroku_Commands(), std::vector<int>{16});
        EXPECT_GE(jinji_kiroku[0].title, c.low);
        EXPECT_LE(jinji_kiroku[0].title, c.high);
        // After the grant, the money share is untouched at 10000, while the CP share is one lower
        // at 19.
        EXPECT_EQ(K().armaments_budget, 10000u);
        EXPECT_EQ(K().cp_personnel, 19);
    }
}

TEST_F(SikouOnsyouTest, RaiseIsAtMostTheStipendAndSpendsTheShareNotTheBudget) {
    // Rank 6 allows raises, and the three captains are served by loyalty, lowest first: 200, 201,
    // 202.
    daimyouk_table[JINJI_IE].rank = 6;
    K().cp_personnel = 2;  // budget 1
    // Experience 4000 in a house of k = 10: each deserves 16,000.
    Tyuusei(200, 2, 10, MIBUN_SAMURAI).stipend = 700;
    Tyuusei(201, 2, 11, MIBUN_SAMURAI).stipend = 900;
    Tyuusei(202, 2, 12, MIBUN_SAMURAI).stipend = 9000;
    for (const int16_t g : {200, 201, 202})
        busho_table[g].experience = 4000;
    Sikou_Onsyou_Main(JINJI_IE);
    ASSERT_EQ(JinjiKiroku_Commands(), (std::vector<int>{15, 15, 15}));
    EXPECT_EQ(jinji_kiroku[0].value, 700);
    EXPECT_EQ(jinji_kiroku[1].value, 900);
    // The first two raises equal the stipends (700, 900). The third stops at 5000 even though that
    // stipend is 9000. Three raises bring the CP share from 2 down to 0.
    EXPECT_EQ(jinji_kiroku[2].value, 5000);
    EXPECT_EQ(K().cp_personnel, 0);
    EXPECT_EQ(K().armaments_budget, 10000u);
}

TEST_F(SikouOnsyouTest, RaiseOnlyWhileTwiceTheStipendsStayBelowTheYield) {
    // Captains and lordless heirs count; 2 x (20,000 + 29,999) = 99,998 < 100,000.
    Tyuusei(200, 2, 10, MIBUN_SAMURAI).stipend = 20000;
    Jinji_Busyo(201, 2, MIBUN_YOTUGI).stipend = 29999;
    Fixture_Heir(JINJI_IE, 201);
    Jinji_Busyo(202, 2, MIBUN_KAROU).stipend = 90000;  // not counted
    EXPECT_TRUE(Sikou_Kazou_Yoyuu_Check(JINJI_IE));
    // 2 × (20,000 + 30,000) = 100,000, which is not below the yield, so there is no room.
    busho_table[201].stipend = 30000;
    EXPECT_FALSE(Sikou_Kazou_Yoyuu_Check(JINJI_IE));
    // Once heir 201 is a lord, only 200's stipend counts: 2 × 20,000 = 40,000, so there is room
    // again.
    siro_table[11].lord = 201;  // an heir who is a lord does not count
    EXPECT_TRUE(Sikou_Kazou_Yoyuu_Check(JINJI_IE));
}

TEST_F(SikouOnsyouTest, AGeneralListedTwiceIsTriedTwice) {
    // Short of troops and the best politician: kinds 1 and 2.
    Tyuusei(200, 3, 10, MIBUN_SAMURAI).politics = 95;
    Sikou_Onsyou_Main(JINJI_IE);
    EXPECT_EQ(JinjiKiroku_Commands(), (std::vector<int>{15, 15}));
}

// ---- Heirs' stipends and the followers' raise ----

TEST_F(SikouOnsyouTest, HeirsWithoutResidenceGetAStipendOf5000To10000) {
    struct Heir {
        int16_t g;
        int32_t stipend;
        int16_t residence;
        int8_t mibun;
    };
    for (const Heir h :
         {Heir{200, 0, -1, MIBUN_YOTUGI}, Heir{201, 4999, -1, MIBUN_YOTUGI},
          Heir{202, 5000, -1, MIBUN_YOTUGI}, Heir{203, 0, 11, MIBUN_YOTUGI}, Heir{204, 0, -1, MIBUN_KAROU},
          Heir{205, 0, -1, MIBUN_YOTUGI}, Heir{206, 0, -1, MIBUN_YOTUGI}}) {
        // All seven are registered as heirs, so they differ only in stipend, residence, rank or
        // the dead flag.
        Jinji_Busyo(h.g, 2, h.mibun).stipend = h.stipend;
        busho_table[h.g].residence = h.residence;
        Fixture_Heir(JINJI_IE, h.g);
    }
    // A dead heir takes no draw. The three scripted draws go to 200, 201 and 206, the only living
    // `MIBUN_YOTUGI` heirs without a residence whose stipend is below 5000.
    busho_table[205].dead = 1;
    // 5000 % 5001 rounds up to 5000; 1 to 1000; 0 stays 0.
    ScriptedDraws draws{5000, 1, 0};
    Sikou_YotugiHouroku_Set(JINJI_IE);
    draws.Check();
    // 200 gets 5000 + 5000 and 201 gets 5000 + 1000. 206 stays at the base of 5000 because of draw
    // 0. 202 is already at 5000, 203 has a residence and 204 is a `MIBUN_KAROU`, so all three are
    // left as they were.
    const std::pair<int16_t, int32_t> want[] = {{200, 10000}, {201, 6000}, {202, 5000},
                                                {203, 0},     {204, 0},    {206, 5000}};
    for (const auto& [g, stipend] : want)
        EXPECT_EQ(busho_table[g].stipend, stipend) << g;
    EXPECT_EQ(busho_table[200].soldier_limit, 450);
    EXPECT_EQ(busho_table[201].soldier_limit, 350);
    // The stipends and the soldier limits (450 for 10,000, 350 for 6,000) are written directly, so
    // no command is recorded.
    EXPECT_TRUE(jinji_kiroku.empty());
}

TEST_F(SikouOnsyouTest, FollowersOfTheWeakestLeaderAreRaisedUntilARaiseFails) {
    daimyouk_table[JINJI_IE].rank = 3;  // bound 3 x 3000 = 9000
    Jinji_Busyo(200, 1, MIBUN_SYUKUSYOU).soldier_limit = 100;
    // Leader 210 has a soldier limit of 5000, so the weaker 200 (limit 100) is the one whose
    // followers are raised, and 211 is never tried.
    Jinji_Busyo(210, 1, MIBUN_SYUKUSYOU).soldier_limit = 5000;
    for (const int16_t a : {201, 202, 203, 204}) {
        Jinji_Busyo(a, 4, MIBUN_SAMURAI).stipend = 1000;
        Fixture_Attach(200, a);
    }
    Jinji_Busyo(211, 4, MIBUN_SAMURAI).stipend = 1000;
    Fixture_Attach(210, 211);
    // A stipend of 9001 is above the 9000 bound, so 202 is skipped and the turn passes to 203.
    busho_table[202].stipend = 9001;  // passed over
    K().cp_personnel = 2;             // two raises, then none affordable
    JinjiKiroku_Install(JinjiKirokuMode::RUN);
    Sikou_YorikiKazou_Kettei(JINJI_IE);
    std::vector<int16_t> raised;
    for (const JinjiKiroku& k : jinji_kiroku)
        raised.push_back(k.general);
    // 201 and 203 use up both CP. The raise for 204 then fails, and the loop ends there.
    EXPECT_EQ(raised, (std::vector<int16_t>{201, 203}));
    EXPECT_EQ(K().cp_personnel, 0);
}

TEST_F(SikouOnsyouTest, ThreeLeadersOrMoreDrawOneOfTheThreeWeakest) {
    const int16_t leaders[] = {200, 210, 220, 230};
    for (int i = 0; i < 4; ++i) {
        // The soldier limits are 100, 200, 300 and 400, so the three weakest leaders are 200, 210
        // and 220.
        Jinji_Busyo(leaders[i], 1, MIBUN_SYUKUSYOU).soldier_limit = static_cast<uint16_t>(100 * (i + 1));
        Jinji_Busyo(leaders[i] + 1, 4, MIBUN_SAMURAI).stipend = 1000;
        Fixture_Attach(leaders[i], leaders[i] + 1);
    }
    // Draw 2 picks the third of the three weakest, leader 220, so his follower 221 receives the
    // single raise.
    ScriptedDraws draws{2};
    Sikou_YorikiKazou_Kettei(JINJI_IE);
    draws.Check();
    ASSERT_EQ(JinjiKiroku_Commands(), std::vector<int>{15});
    EXPECT_EQ(jinji_kiroku[0].general, 221);
}

}  // namespace
