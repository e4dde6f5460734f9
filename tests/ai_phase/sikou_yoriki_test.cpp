// Attached generals placed by a computer house and by the local clans: how many captains one
// attachment takes, what the money share pays, the receivers of the three passes, the clans'
// attachments of the first turn of the year and those of the update phase.
#include "ai_phase/sikou_yoriki.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_jinji.h"
#include "commands/jinji_sikaku.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"
#include "support/jinji_sikou.h"
#include "update/kousin_tozama.h"

namespace {

using busho_list = std::array<int16_t, BUSHO_LIST_MAX>;

// Fixture for the house JINJI_IE: each test gets a freshly built world, and TearDown resets the
// call recording through Sikou_Calls_Reset.
class SikouYorikiTest : public ::testing::Test {
protected:
    // The Fudai cases expect cp_personnel 20 and armaments_budget 10000 after a run that spends
    // nothing, and the three-pass test expects 17, so those expectations rest on the world built
    // here.
    void SetUp() override {
        Jinji_Sekai(20, 10000);
        Fixture_Purse(JINJI_IE, 0, 100000);
        JinjiKiroku_Install();
    }
    void TearDown() override { Sikou_Calls_Reset(); }
    // Returns the house's plan by reference, so writes such as K().armaments_budget = ... go
    // straight into daimyouk_table.
    daimyouk_keikaku& K() { return daimyouk_table[JINJI_IE].keikaku; }
};

// Captains first..first+n-1 of the house, without group, the later ones of smaller capacity.
void Samurai(int16_t first, int n, int16_t group = BUSHOG_NONE) {
    for (int i = 0; i < n; ++i) {
        busho& b = Jinji_Busyo(static_cast<int16_t>(first + i), 4, MIBUN_SAMURAI);
        // Capacity falls with the index: for n = 3 the captains get 300, 200 and 100, so the last
        // one has the smallest.
        b.soldier_limit = static_cast<uint16_t>(100 * (n - i));
        b.stipend = 1000;
        // With the default BUSHOG_NONE the captains stay outside any group; otherwise each is also
        // entered as a member of that group.
        if (group != BUSHOG_NONE)
            Fixture_Member(group, static_cast<int16_t>(first + i));
    }
}

// The general has k attached generals (500 and up, of no group).
void Yoriki_Tukeru(int16_t general, int k) {
    // Static, so ids go on from 500 across every call in the run, including calls from different
    // tests, and no id is handed out twice.
    static int16_t next = 500;
    for (int i = 0; i < k; ++i) {
        Jinji_Busyo(next, 4, MIBUN_SAMURAI);
        Fixture_Attach(general, next++);
    }
}

// Two limits set the expected counts. The number of candidates gives one for 1 to 4, two for 5,
// three for 12, four for 19 and five for 25. The receiver's free slots fit a room of ten: Case{1,
// 10, 0} takes none and Case{25, 8, 2} takes only two of its five.
TEST_F(SikouYorikiTest, CaptainsTakenByTheirNumberAndTheFreeSlots) {
    struct Case {
        int candidates;
        int attached;  // of the receiver
        int taken;
    };
    for (const Case c : {Case{1, 0, 1}, Case{1, 10, 0}, Case{4, 0, 1}, Case{5, 0, 2}, Case{12, 3, 3},
                         Case{19, 0, 4}, Case{25, 8, 2}, Case{25, 0, 5}}) {
        // The loop runs inside one test body, so calling SetUp by hand rebuilds the world and the
        // receiver for each case.
        SetUp();
        Jinji_Busyo(200, 1, MIBUN_KAROU);
        Yoriki_Tukeru(200, c.attached);
        Samurai(300, c.candidates);
        busho_list a;
        a.fill(-1);
        for (int i = 0; i < c.candidates; ++i)
            a[i] = static_cast<int16_t>(300 + i);
        std::array<int16_t, YORIKI_MAX> out;
        EXPECT_EQ(Sikou_YorikiBusyo_Select(JINJI_IE, 200, a, out), c.taken)
            << c.candidates << " " << c.attached;
        // The smallest troop capacity first: the last captains.
        if (c.taken > 1) {
            // Only cases that take more than one check the order: out[0] must be the last captain,
            // the one of least capacity.
            EXPECT_EQ(out[0], 300 + c.candidates - 1);
        }
    }
}

// The stipends 1000, 800 and 900 are met in list order. The expected counts fit running totals
// against ten times the share: 99 does not cover 1000, 150 covers 1000 but not 1800, 180 covers
// 1800 and 270 covers 2700.
TEST_F(SikouYorikiTest, TheMoneyShareEndsTheListAtTheFirstCaptainItCannotPay) {
    struct Case {
        uint32_t share;
        int left;
    };
    for (const Case c : {Case{150, 1}, Case{99, 0}, Case{180, 2}, Case{270, 3}}) {
        K().armaments_budget = c.share;
        const int32_t stipends[] = {1000, 800, 900};
        std::array<int16_t, YORIKI_MAX> list;
        list.fill(-1);
        for (int i = 0; i < 3; ++i) {
            Jinji_Busyo(static_cast<int16_t>(300 + i), 4, MIBUN_SAMURAI).stipend = stipends[i];
            list[i] = static_cast<int16_t>(300 + i);
        }
        // The return value is the number kept, and the entry right after the last kept one must be
        // -1, so the cut also closes the list in place.
        EXPECT_EQ(Sikou_YorikiCost_Kiritori(JINJI_IE, list, 3), c.left) << c.share;
        EXPECT_EQ(list[c.left], -1);
    }
}

// For YORIKI_UKETORI_TOURYOU the limit steps from 2000 below kokudaka 10 to 3000, then 5000 at 50,
// 8000 up to 199, 10000 up to 299 and 999999 at 300. YORIKI_UKETORI_TOUSYU reaches 999999 by 100
// and YORIKI_UKETORI_YOTUGI by 200.
TEST_F(SikouYorikiTest, TroopStrengthLimitsByKokudakaAndASumThatDoesNotWrap) {
    struct Case {
        int32_t kokudaka;
        yoriki_uketori who;
        int32_t limit;
    };
    for (const Case c : {Case{9, YORIKI_UKETORI_TOURYOU, 2000}, Case{10, YORIKI_UKETORI_TOURYOU, 3000},
                         Case{49, YORIKI_UKETORI_TOURYOU, 3000}, Case{50, YORIKI_UKETORI_TOURYOU, 5000},
                         Case{199, YORIKI_UKETORI_TOURYOU, 8000}, Case{299, YORIKI_UKETORI_TOURYOU, 10000},
                         Case{300, YORIKI_UKETORI_TOURYOU, 999999}, Case{49, YORIKI_UKETORI_TOUSYU, 5000},
                         Case{100, YORIKI_UKETORI_TOUSYU, 999999}, Case{9, YORIKI_UKETORI_YOTUGI, 2500},
                         Case{199, YORIKI_UKETORI_YOTUGI, 10000}, Case{200, YORIKI_UKETORI_YOTUGI, 999999}}) {
        daimyouk_table[JINJI_IE].kokudaka_shown = c.kokudaka;
        EXPECT_EQ(Sikou_Yoriki_Jougen_Get(JINJI_IE, c.who), c.limit) << c.kokudaka << " " << int(c.who);
    }
    // Eleven capacities of 6000, the receiver's and his ten attached generals', sum to 66000. That
    // is above the 65535 a uint16_t soldier_limit holds, so the total must be added in a wider
    // type.
    Jinji_Busyo(200, 1, MIBUN_KAROU).soldier_limit = 6000;
    Yoriki_Tukeru(200, 10);
    for (const int16_t a : busho_table[200].attached)
        busho_table[a].soldier_limit = 6000;
    EXPECT_EQ(Sikou_HeisuuJougen_Goukei(200), 66000);
}

// Clan leader 200 (group 5, role 1, capacity 1000) at the main castle, the head, heir 210 living in
// castle 11, and twelve free captains 300 to 311.
class SikouYorikiHaibiTest : public SikouYorikiTest {
protected:
    // Samurai(300, 12) gives capacities 1200 down to 100, so each pass takes captains from 311
    // downward.
    void SetUp() override {
        SikouYorikiTest::SetUp();
        Fixture_Castle(11, 2, JINJI_IE, JINJI_TOUSYU);
        Fixture_Group(5, BUSHOG_INSIDE, JINJI_IE, 200);
        busho& leader = Jinji_Busyo(200, 1, MIBUN_KAROU);
        leader.group = 5;
        leader.residence = JINJI_HONJOU;
        leader.soldier_limit = 1000;
        busho& heir = Jinji_Busyo(210, 1, MIBUN_YOTUGI);
        heir.residence = 11;
        Fixture_Heir(JINJI_IE, 210);
        Samurai(300, 12);
    }
    // Collects the receiver of each personnel record in order, and checks that every record is a
    // command-17 call in mode 0.
    std::vector<int16_t> Receivers() {
        std::vector<int16_t> out;
        for (const JinjiKiroku& k : jinji_kiroku) {
            EXPECT_EQ(k.command, 17);
            EXPECT_EQ(k.mode, 0);
            out.push_back(k.receiver);
        }
        return out;
    }
};

TEST_F(SikouYorikiHaibiTest, ThreePassesToTheClanLeaderTheHeadAndAnHeir) {
    Sikou_Yoriki_Main(JINJI_IE);
    EXPECT_EQ(Receivers(), (std::vector<int16_t>{200, JINJI_TOUSYU, 210}));
    ASSERT_EQ(jinji_kiroku.size(), 3u);
    EXPECT_EQ(jinji_kiroku[0].attached, (std::vector<int16_t>{311, 310, 309}));  // 12 candidates: 3
    EXPECT_EQ(jinji_kiroku[1].attached, (std::vector<int16_t>{308, 307}));       // 9: 2
    EXPECT_EQ(jinji_kiroku[2].attached, (std::vector<int16_t>{306, 305}));       // 7: 2
    // Runs that file nothing keep 20; here three records leave 17.
    EXPECT_EQ(K().cp_personnel, 17);
}

// Two captains of the rank given (below 4 no castle's lord) against four castles of the head.
void Few_Captains(uint8_t rank) {
    // Hiding 302 to 311 leaves only 300 and 301 as captains, and castles 12 to 14 bring the head's
    // castles to four, counting castle 11.
    for (int16_t g = 302; g < 312; ++g)
        busho_table[g].appeared = 0;
    for (int16_t c = 12; c < 15; ++c)
        Fixture_Castle(c, 2, JINJI_IE, JINJI_TOUSYU);
    busho_table[300].rank = rank;
    busho_table[301].rank = rank;
}

// The name becomes the test name, change alters the base world before the run, and receivers is
// the expected order of records; an empty list expects none at all.
struct Haibi {
    const char* name;
    std::function<void()> change;
    std::vector<int16_t> receivers;
};

class SikouYorikiHaibiCaseTest : public SikouYorikiHaibiTest, public ::testing::WithParamInterface<Haibi> {};

TEST_P(SikouYorikiHaibiCaseTest, Receivers) {
    // change runs after the fixture's SetUp, so each case is the three-pass world with one thing
    // altered.
    GetParam().change();
    Sikou_Yoriki_Main(JINJI_IE);
    EXPECT_EQ(Receivers(), GetParam().receivers);
}

// The two Few_Captains cases differ only in the rank of 300 and 301. At rank 0 only the leader
// receives; at rank 4 the head receives too, and the heir, third in order, gets nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SikouYorikiHaibiCaseTest,
    ::testing::Values(
        Haibi{"SiegeFortOnTheMainCastle", [] { siro_table[JINJI_HONJOU].siege_fort_house = 7; }, {}},
        Haibi{"ShareZero", [] { daimyouk_table[JINJI_IE].keikaku.cp_personnel = 0; }, {}},
        Haibi{"LeaderWithoutAGroupIsNoReceiver", [] { busho_table[200].group = -1; }, {JINJI_TOUSYU, 210}},
        Haibi{"LeaderOfSecondLineIsNoReceiver",
              [] { busho_table[200].sikou_busyo_kubun = 2; },
              {JINJI_TOUSYU, 210}},
        Haibi{"LeaderShortOfTroopsReceives",
              [] { busho_table[200].sikou_busyo_kubun = 3; },
              {200, JINJI_TOUSYU, 210}},
        Haibi{"LeaderAboveTheLimit", [] { busho_table[200].soldier_limit = 2001; }, {JINJI_TOUSYU, 210}},
        Haibi{"HeadAboveTheLimit", [] { busho_table[JINJI_TOUSYU].soldier_limit = 3001; }, {200, 210}},
        Haibi{"HeirWithoutResidence", [] { busho_table[210].residence = -1; }, {200, JINJI_TOUSYU}},
        // Few captains for the head's castles: the head and heirs take only future castle lords.
        Haibi{"FewCaptainsNoneCouldBeLord", [] { Few_Captains(0); }, {200}},
        Haibi{"FewCaptainsWhoCouldBeLords", [] { Few_Captains(4); }, {200, JINJI_TOUSYU}},
        Haibi{"NoMoneyForAny", [] { daimyouk_table[JINJI_IE].keikaku.armaments_budget = 99; }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Castles 12 to 21 plus castle 11 give the head eleven castles, more than the nine captains.
TEST_F(SikouYorikiHaibiTest, PassesTwoAndThreeFollowTheCaptainCheck) {
    for (int16_t c = 12; c < 22; ++c)
        Fixture_Castle(c, 2, JINJI_IE, JINJI_TOUSYU);
    busho_list a;
    a.fill(-1);
    for (int i = 0; i < 9; ++i) {
        a[i] = static_cast<int16_t>(300 + i);
        busho_table[a[i]].rank = i % 2 == 0 ? 0 : 4;  // below rank 4 no castle's lord
    }
    busho_list b = a;
    // Nine captains against eleven castles of the head: narrowed to those who may be lords.
    const bool any = Sikou_YorikiHaibi_Check(JINJI_IE, b);
    std::vector<int16_t> kept;
    for (int i = 0; i < 9; ++i) {
        // The expected list comes from Jinji_JousyuSikaku_Check itself; with these ranks it keeps
        // the odd indexes, those at rank 4.
        if (Jinji_JousyuSikaku_Check(a[i]) == 1)
            kept.push_back(a[i]);
    }
    EXPECT_EQ(kept, (std::vector<int16_t>{301, 303, 305, 307}));
    EXPECT_TRUE(any);
    EXPECT_EQ(std::vector<int16_t>(b.begin(), b.begin() + kept.size()), kept);
    // The narrowed list is closed with -1 right after the last kept captain.
    EXPECT_EQ(b[kept.size()], -1);
    // Ten captains, or more captains than castles, always pass, untouched.
    a[9] = 309;
    busho_list c = a;
    // With ten captains against eleven castles the list comes back equal to a, element by element.
    EXPECT_TRUE(Sikou_YorikiHaibi_Check(JINJI_IE, c));
    EXPECT_EQ(c, a);
}

// ---- Clan attachments ----

struct Fudai {
    const char* name;
    int attached;  // the leader's attached generals before
    uint8_t turn;
    int taken;
};

// Each Fudai case gives the leader's attached generals before the run, the turn, and how many of
// the four clan captains end up attached to 200.
class SikouFudaiYorikiTest : public SikouYorikiTest, public ::testing::WithParamInterface<Fudai> {};

// Clan 5 inside the house (state 2), leader 200 and four free captains; a siege fort on the main
// castle keeps the command-17 passes out of the way.
TEST_P(SikouFudaiYorikiTest, TheClanLeaderTakesTheClansFreeCaptainsInTurn0) {
    const Fudai& c = GetParam();
    JinjiKiroku_Install(JinjiKirokuMode::RUN);
    siro_table[JINJI_HONJOU].siege_fort_house = 7;
    Fixture_Group(5, BUSHOG_LORD, JINJI_IE, 200);
    busho& leader = Jinji_Busyo(200, 1, MIBUN_KAROU);
    leader.group = 5;
    leader.residence = JINJI_HONJOU;
    Yoriki_Tukeru(200, c.attached);
    Samurai(300, 4, 5);
    sys.turn = c.turn;
    Sikou_Yoriki_Main(JINJI_IE);
    int taken = 0;
    for (int16_t g = 300; g < 304; ++g) {
        if (busho_table[g].attached_to == 200)
            ++taken;
        // Attaching through the clan leaves acted at 0 on every captain, and below on the leader
        // too.
        EXPECT_EQ(busho_table[g].acted, 0);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(busho_table[200].acted, 0);
    // Neither the personnel share nor the money share moves, so these attachments cost the house
    // nothing in this run.
    EXPECT_EQ(K().cp_personnel, 20);
    EXPECT_EQ(K().armaments_budget, 10000u);
    for (const JinjiKiroku& k : jinji_kiroku)
        EXPECT_EQ(k.mode, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SikouFudaiYorikiTest,
                         ::testing::Values(Fudai{"All", 0, 0, 4}, Fudai{"EightAttached", 8, 0, 2},
                                           Fudai{"NineAttached", 9, 0, 0}, Fudai{"Turn1", 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Update step 7: local clan 6 (state 4), leader 400, no house acting.
TEST_F(SikouYorikiTest, LocalClansAttachTheirCaptainsInTheUpdatePhase) {
    // Castle 15 has no house and is held by lord 400 of clan 6; the clan's main castle and the
    // leader's residence both point at it.
    Fixture_Castle(15, 2, -1, 400, 6);
    Fixture_Group(6, BUSHOG_GOUZOKU, -1, 400);
    bushog_table[6].main_castle = 15;
    Fixture_General(400, -1, 6, MIBUN_TOUSYU).residence = 15;
    for (const int16_t g : {401, 402}) {
        busho& b = Fixture_General(g, -1, 6, MIBUN_SAMURAI);
        b.soldier_limit = 500;
        Fixture_Member(6, g);
    }
    // No house is acting, and the run must still leave acting_house at -1 when it ends.
    sys_joutai.acting_house = -1;
    Sikou_Calls_Reset();
    Kousin_Tozama_Gouzoku_Run();
    // Both members of capacity 500 go to the leader, who starts with no attached generals.
    EXPECT_EQ(busho_table[401].attached_to, 400);
    EXPECT_EQ(busho_table[402].attached_to, 400);
    EXPECT_EQ(sys_joutai.acting_house, -1);
}

TEST_F(SikouYorikiTest, LocalClanLeaderWithNineAttachedLeavesThemToAMember) {
    Fixture_Castle(15, 2, -1, 400, 6);
    Fixture_Group(6, BUSHOG_GOUZOKU, -1, 400);
    bushog_table[6].main_castle = 15;
    Fixture_General(400, -1, 6, MIBUN_TOUSYU).residence = 15;
    // A leader with nine attached takes nobody himself, as in the house clan case where nine
    // attached takes none.
    Yoriki_Tukeru(400, 9);
    struct Member {
        int16_t g;
        int8_t mibun;
        uint16_t capacity;
        int attached;
    };
    // 410 leads too many troops, 411 has one attached general: 412 receives.
    for (const Member m : {Member{410, MIBUN_SYUKUSYOU, 1600, 0}, Member{411, MIBUN_SYUKUSYOU, 500, 1},
                           Member{412, MIBUN_SYUKUSYOU, 500, 0}, Member{413, MIBUN_SAMURAI, 300, 0}}) {
        busho& b = Fixture_General(m.g, -1, 6, m.mibun);
        b.soldier_limit = m.capacity;
        // Only the samurai lives nowhere (-1); the other members live in castle 15 with the
        // leader.
        b.residence = m.mibun == MIBUN_SAMURAI ? -1 : 15;
        Fixture_Member(6, m.g);
        Yoriki_Tukeru(m.g, m.attached);
    }
    sys_joutai.acting_house = -1;
    Sikou_Calls_Reset();
    Kousin_Tozama_Gouzoku_Run();
    EXPECT_EQ(busho_table[413].attached_to, 412);
}

}  // namespace
