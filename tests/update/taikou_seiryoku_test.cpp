// Coalitions against the strongest houses on small worlds: when a realm-wide coalition may form,
// who joins and how the set-up rewrites the relations, when coalitions end, the regional ones, and
// what step 6 tells the player about them.
#include "update_rules/taikou_seiryoku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/test_display.h"
#include "update/kousin_gaikou.h"
#include "update/kousin_jiken.h"

namespace {

constexpr uint8_t kNone8 = 255;
// Provinces of region 2 (関東) and region 3 (東海) of division 1, ten castles each.
constexpr int8_t kKantou = 2;
constexpr int8_t kToukai = 11;

// A house in play with one castle of the value given (castles 0 to 9 lie in 関東, 10 to 19 in 東海).
void House(int8_t house, int16_t castle, uint32_t value) {
    Fixture_House(house, BUSHO_NONE, castle);
    Fixture_Castle(castle, castle < 10 ? kKantou : kToukai, house);
    Fixture_Strength(castle, static_cast<int32_t>(value));
}

// A state of the random source whose next draw modulo m is r.
uint32_t Draw(int m, int r) {
    return Fixture_Ransuu_Sagasu(1, [m, r](const int* d) { return d[0] % m == r; });
}

std::vector<uint8_t> Members(uint8_t slot) {
    std::vector<uint8_t> out;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (daimyouk_table[h].taikou[slot].member == 1)
            out.push_back(static_cast<uint8_t>(h));
    }
    return out;
}

class TaikouSeiryokuTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        Fixture_World_Reset();
        Fixture_Province(kKantou, 0, 10);
        Fixture_Province(kToukai, 10, 20);
        for (int8_t& age : sys.coalition_age)
            age = TAIKOU_NENSUU_NASI;
        for (daimyouk& d : daimyouk_table) {
            for (daimyouk_taikou& t : d.taikou)
                t.hegemon = DAIMYOUK_NONE;
        }
        sys_joutai.player_house = 9;
        plat::rand_seed(3);
    }
    void TearDown() override { plat::headless::reset(); }

    static void Stand(uint8_t slot, uint8_t hegemon, int8_t age) {
        sys.coalition[slot] = 1;
        sys.coalition_age[slot] = age;
        kousin_sinkou.haou_table[slot] = hegemon;
    }
    static void Member(uint8_t slot, int8_t house, int8_t hegemon) {
        daimyouk_table[house].taikou[slot] = {hegemon, 1};
    }
};

// With standing 0 and a strongest house worth 1,000 the second house must be worth 126 to 374; a
// standing of 50 widens the window to 76..624. The 10 % chance is drawn only inside it.
TEST_F(TaikouSeiryokuTest, RealmWindowOfTheSecondHouse) {
    struct window_case {
        uint8_t standing;
        uint32_t second;
        bool inside;
    };
    const window_case cases[] = {
        {0, 125, false}, {0, 126, true}, {0, 374, true},  {0, 375, false},
        {50, 75, false}, {50, 76, true}, {50, 624, true}, {50, 625, false},
    };
    for (const window_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.standing) + " " + std::to_string(c.second));
        SetUp();
        House(1, 0, 1000);
        House(2, 1, c.second);
        daimyouk_table[1].standing = c.standing;
        for (const bool chance : {true, false}) {
            sys.coalition[0] = 0;
            sys.coalition_age[0] = TAIKOU_NENSUU_NASI;
            const uint32_t state = Draw(100, chance ? 9 : 10);
            plat::rand_set_state(state);
            const bool forms = c.inside && chance;
            EXPECT_EQ(TaikouSeiryoku_Zenkoku_Check(1, 2), forms ? 1 : kNone8);
            EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.inside ? 1 : 0);
            EXPECT_EQ(sys.coalition[0], forms ? 1 : 0);
            EXPECT_EQ(sys.coalition_age[0], forms ? 0 : TAIKOU_NENSUU_NASI);
        }
    }
}

// The join test, one row per rule: base and factor by kind, the marriage bonus.
TEST_F(TaikouSeiryokuTest, JoinTest) {
    struct join_case {
        const char* what;
        int8_t kind;
        uint8_t goodwill;
        uint8_t marriage;
        uint8_t region;
        uint32_t hegemon;
        uint32_t house;
        uint32_t ratio;
        uint8_t joins;
    };
    const join_case cases[] = {
        {"pact, goodwill 60: the ratio must pass 160", KANKEI_FUSEN, 60, 0, 0, 100, 60, 160, 0},
        {"pact above 160", KANKEI_FUSEN, 60, 0, 0, 100, 60, 161, 1},
        {"pact: the hegemon at twice the house", KANKEI_FUSEN, 60, 0, 0, 120, 60, 161, 0},
        {"none: base 50", KANKEI_NASI, 0, 0, 0, 100, 51, 51, 1},
        {"none at 50", KANKEI_NASI, 0, 0, 0, 100, 51, 50, 0},
        {"subordinate: base 150", KANKEI_JUUZOKU, 0, 0, 0, 100, 51, 151, 1},
        {"subordinate at 150", KANKEI_JUUZOKU, 0, 0, 0, 100, 51, 150, 0},
        {"vassal: factor 3", KANKEI_SINJUU, 0, 0, 0, 299, 100, 201, 1},
        {"vassal at three times", KANKEI_SINJUU, 0, 0, 0, 300, 100, 201, 0},
        {"vassal: base 200", KANKEI_SINJUU, 0, 0, 0, 100, 100, 200, 0},
        {"lord's line: base 250", KANKEI_SYUSUJI, 0, 0, 0, 299, 100, 251, 1},
        {"lord's line at 250", KANKEI_SYUSUJI, 0, 0, 0, 100, 100, 250, 0},
        {"married, none, realm: bonus 50", KANKEI_NASI, 0, 1, 0, 100, 51, 101, 1},
        {"married, none, realm at 100", KANKEI_NASI, 0, 1, 0, 100, 51, 100, 0},
        {"married pact, realm: bonus 100", KANKEI_FUSEN, 0, 1, 0, 100, 51, 201, 1},
        {"married pact, realm at 200", KANKEI_FUSEN, 0, 1, 0, 100, 51, 200, 0},
        {"married pact, region: bonus 50", KANKEI_FUSEN, 0, 1, 2, 100, 51, 151, 1},
        {"married pact, region at 150", KANKEI_FUSEN, 0, 1, 2, 100, 51, 150, 0},
        {"war never joins", KANKEI_KOUSEN, 0, 0, 0, 100, 100, 9999, 0},
    };
    for (const join_case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        House(1, 0, c.hegemon);
        House(2, 1, c.house);
        daimyouk_table[1].kankei[2].value = c.goodwill;
        daimyouk_table[1].kankei[2].marriage = c.marriage;
        EXPECT_EQ(TaikouSeiryoku_Sanka_Check(1, 2, c.ratio, c.kind, c.region), c.joins);
    }
}

// Who is tested: houses at war or in enmity with the hegemon, his allies and his leader never; a
// neutral house only when it borders him; pacts and ranked ties always. The temple sect joins a
// realm coalition unless allied with him, even out of play.
TEST_F(TaikouSeiryokuTest, WhoJoinsTheRealmCoalition) {
    House(1, 0, 100);
    struct member_case {
        int8_t house;
        int8_t kind;  // the hegemon's cell toward the house
        bool borders;
        bool joins;
    };
    const member_case cases[] = {
        {2, KANKEI_KOUSEN, true, false},  {3, KANKEI_SYUKUTEKI, true, false},
        {4, KANKEI_NASI, false, false},   {5, KANKEI_NASI, true, true},
        {6, KANKEI_FUSEN, false, true},   {7, KANKEI_DOUMEI, true, false},
        {8, KANKEI_MEISYU, true, false},  {10, KANKEI_JUUZOKU, false, true},
        {11, KANKEI_SINJUU, false, true}, {12, KANKEI_SYUSUJI, false, true},
    };
    for (const member_case& c : cases) {
        House(c.house, c.house, 100);
        daimyouk_table[1].kankei[c.house].kind = c.kind;
        if (c.borders)
            Fixture_Link(0, c.house);
    }
    uint8_t out[DAIMYOUK_MAX];
    EXPECT_EQ(TaikouSeiryoku_Sanka_List(1, 10'000, out, 0), 6);
    const std::vector<uint8_t> joined(out, out + 6);
    EXPECT_EQ(joined, (std::vector<uint8_t>{5, 6, 10, 11, 12, DAIMYOUK_JISYA}));
    EXPECT_EQ(out[6], kNone8);

    // Allied with the hegemon the sect stays out; so it does when it is the hegemon.
    daimyouk_table[1].kankei[DAIMYOUK_JISYA].kind = KANKEI_DOUMEI;
    EXPECT_EQ(TaikouSeiryoku_Sanka_List(1, 10'000, out, 0), 5);
    House(DAIMYOUK_JISYA, 30, 10);
    EXPECT_EQ(TaikouSeiryoku_Sanka_List(DAIMYOUK_JISYA, 10'000, out, 0), 0);
}

// In a region only houses holding a castle there are tested, and the sect joins only when it holds
// one there and is the hegemon's enemy.
TEST_F(TaikouSeiryokuTest, WhoJoinsARegionalCoalition) {
    House(1, 0, 100);
    House(2, 1, 100);               // region 2, pact
    House(3, 10, 100);              // region 3, pact
    House(DAIMYOUK_JISYA, 2, 100);  // region 2, no tie
    Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Kankei(1, 3, KANKEI_FUSEN, KANKEI_FUSEN);
    uint8_t out[DAIMYOUK_MAX];
    EXPECT_EQ(TaikouSeiryoku_Sanka_List(1, 10'000, out, TIHOU1_KANTOU), 1);
    EXPECT_EQ(out[0], 2);
    daimyouk_table[1].kankei[DAIMYOUK_JISYA].kind = KANKEI_SYUKUTEKI;
    EXPECT_EQ(TaikouSeiryoku_Sanka_List(1, 10'000, out, TIHOU1_KANTOU), 2);
    EXPECT_EQ(out[1], DAIMYOUK_JISYA);
    EXPECT_EQ(TaikouSeiryoku_Sanka_List(1, 10'000, out, 3), 1);
    EXPECT_EQ(out[0], 3);
}

// The candidates weighed against the hegemon, and a hegemon of no value, whom nobody joins.
TEST_F(TaikouSeiryokuTest, CandidatesAndRatio) {
    House(1, 0, 100);
    House(2, 1, 90);
    House(3, 2, 71);
    House(4, 3, 500);
    Fixture_Link(0, 2);
    Fixture_Link(0, 1);
    Fixture_Link(0, 3);
    Fixture_Kankei(1, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(1, 4, KANKEI_FUSEN, KANKEI_FUSEN);
    uint8_t out[DAIMYOUK_MAX];
    EXPECT_EQ(TaikouSeiryoku_Kouho_List(1, out), 2);
    EXPECT_EQ(out[0], 3);  // in the order of the road links
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(TaikouSeiryoku_Hiritu_Calc(1, out), 161u);
    siro_table[0].kokudaka = 0;
    EXPECT_EQ(TaikouSeiryoku_Hiritu_Calc(1, out), 0u);
}

// The set-up: bordering members go to war with the hegemon, the others drop their tie; members
// make peace and draw closer; an allied member at war draws in an ally without a tie, once.
TEST_F(TaikouSeiryokuTest, SetUpRewritesTheRelations) {
    House(1, 0, 100);
    for (int8_t h : {2, 3, 4, 5, 6, 7, 8})
        House(h, h, 100);
    Fixture_Link(0, 2);
    Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Kankei(1, 3, KANKEI_SINJUU, KANKEI_MEISYU);
    Fixture_Kankei(2, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);        // war: peace
    Fixture_Kankei(2, 4, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);  // enmity: peace
    Fixture_Kankei(4, 5, KANKEI_FUSEN, KANKEI_FUSEN);          // pact: alliance
    Fixture_Kankei(2, 6, KANKEI_DOUMEI, KANKEI_DOUMEI);        // allied to the member at war
    Fixture_Kankei(6, 7, KANKEI_DOUMEI, KANKEI_DOUMEI);        // its ally is not drawn in
    Fixture_Kankei(8, 9, KANKEI_MEISYU, KANKEI_JUUZOKU);       // 8 follows 9: no pact of its own
    House(9, 9, 100);
    uint8_t members[DAIMYOUK_MAX];
    std::fill(std::begin(members), std::end(members), kNone8);
    const uint8_t order[] = {2, 3, 4, 5, 6, 7, 8, DAIMYOUK_JISYA};
    std::copy(std::begin(order), std::end(order), members);
    TaikouSeiryoku_Kessei_Exec(1, 0, members);

    auto kinds = [](int8_t a, int8_t b) {
        return std::pair<int, int>(daimyouk_table[a].kankei[b].kind, daimyouk_table[b].kankei[a].kind);
    };
    using p = std::pair<int, int>;
    EXPECT_EQ(kinds(1, 2), p(KANKEI_KOUSEN, KANKEI_KOUSEN));
    EXPECT_EQ(kinds(1, 3), p(KANKEI_NASI, KANKEI_NASI));
    EXPECT_EQ(kinds(2, 3), p(KANKEI_NASI, KANKEI_NASI));
    EXPECT_EQ(kinds(2, 4), p(KANKEI_NASI, KANKEI_NASI));
    EXPECT_EQ(kinds(3, 4), p(KANKEI_FUSEN, KANKEI_FUSEN));
    EXPECT_EQ(kinds(4, 5), p(KANKEI_DOUMEI, KANKEI_DOUMEI));
    EXPECT_EQ(kinds(3, DAIMYOUK_JISYA), p(KANKEI_DOUMEI, KANKEI_DOUMEI));
    EXPECT_EQ(kinds(3, 8), p(KANKEI_NASI, KANKEI_NASI));
    EXPECT_EQ(kinds(8, 9), p(KANKEI_MEISYU, KANKEI_JUUZOKU));
    EXPECT_EQ(kinds(1, 6), p(KANKEI_KOUSEN, KANKEI_KOUSEN));
    EXPECT_EQ(kinds(1, 7), p(KANKEI_NASI, KANKEI_NASI));  // one pass: 6 draws in no one
    EXPECT_EQ(kinds(1, DAIMYOUK_JISYA), p(KANKEI_KOUSEN, KANKEI_KOUSEN));
    EXPECT_EQ(Members(0), (std::vector<uint8_t>{2, 3, 4, 5, 6, 7, 8, DAIMYOUK_JISYA}));
    for (uint8_t m : Members(0))
        EXPECT_EQ(daimyouk_table[m].taikou[0].hegemon, 1);
}

// The end rules: the age's chance (none at 5, draws below 20 at 10, certain at 30), drawn only
// when the hegemon is in play and the members are worth at least half of him.
TEST_F(TaikouSeiryokuTest, RealmCoalitionEnds) {
    struct end_case {
        const char* what;
        int8_t age;
        uint32_t members;
        int draw;
        bool hegemon_out;
        bool ends;
        int draws;
    };
    const end_case cases[] = {
        {"age 5, draw 0", 5, 600, 0, false, false, 1},      {"age 10, draw 19", 10, 600, 19, false, true, 1},
        {"age 10, draw 20", 10, 600, 20, false, false, 1},  {"age 30, draw 99", 30, 600, 99, false, true, 1},
        {"members below half", 0, 499, 99, false, true, 0}, {"members at half", 0, 500, 99, false, false, 1},
        {"hegemon extinct", 0, 600, 99, true, true, 0},
    };
    for (const end_case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        House(1, 0, 1000);
        House(2, 1, c.members);
        House(3, 2, 100);
        Stand(0, 1, c.age);
        Member(0, 2, 1);
        if (c.hegemon_out)
            daimyouk_table[1].extinct = 1;
        const uint32_t state = Draw(100, c.draw);
        plat::rand_set_state(state);
        EXPECT_EQ(TaikouSeiryoku_ZenkokuSyoumetu_Decide(kousin_sinkou.haou_table), c.ends ? 1 : 0);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.draws);
        EXPECT_EQ(sys.coalition[0], c.ends ? 0 : 1);
        EXPECT_EQ(kousin_sinkou.haou_table[0], c.ends ? kNone8 : 1);
        EXPECT_EQ(daimyouk_table[2].taikou[0].member, c.ends ? 0 : 1);
        if (c.ends) {
            EXPECT_EQ(sys.coalition_age[0], TAIKOU_NENSUU_NASI);
            EXPECT_EQ(daimyouk_table[2].taikou[0].hegemon, DAIMYOUK_NONE);
        }
    }
}

// Ages rise by one a turn up to 100; an empty slot keeps no age. While the realm-wide coalition
// stands, the regional ones where its hegemon holds castles end.
TEST_F(TaikouSeiryokuTest, AgesAndRegionsUnderTheRealm) {
    sys.coalition_age[0] = 0;
    sys.coalition_age[1] = 99;
    sys.coalition_age[2] = 100;
    TaikouSeiryoku_Nensuu_Add();
    EXPECT_EQ(sys.coalition_age[0], 1);
    EXPECT_EQ(sys.coalition_age[1], 100);
    EXPECT_EQ(sys.coalition_age[2], 100);
    EXPECT_EQ(sys.coalition_age[3], TAIKOU_NENSUU_NASI);

    House(1, 0, 1000);
    House(4, 10, 100);
    Stand(0, 1, 3);
    Stand(TIHOU1_KANTOU, 5, 3);
    Member(TIHOU1_KANTOU, 6, 5);
    Stand(3, 4, 3);
    Member(3, 7, 4);
    uint8_t ended[TAIKOU_SLOT_MAX];
    TaikouSeiryoku_TihouSeiri_Exec(1, ended);
    EXPECT_EQ(ended[0], TIHOU1_KANTOU);
    EXPECT_EQ(ended[1], kNone8);
    EXPECT_EQ(sys.coalition[TIHOU1_KANTOU], 0);
    EXPECT_EQ(daimyouk_table[6].taikou[TIHOU1_KANTOU].member, 0);
    EXPECT_EQ(sys.coalition[3], 1);
    EXPECT_EQ(daimyouk_table[7].taikou[3].member, 1);
    // The coalition-target list keeps the ended region's hegemon until it is next rebuilt.
    EXPECT_EQ(kousin_sinkou.haou_table[TIHOU1_KANTOU], 5);
}

// A regional coalition forms when the region's first house outweighs the second (after the 10 %
// chance), not when it is a member of the realm-wide coalition; it is announced unless it stands
// against the player.
TEST_F(TaikouSeiryokuTest, RegionalCoalitionForms) {
    House(1, 0, 1000);
    House(2, 1, 300);
    House(3, 2, 600);
    Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Link(0, 2);  // house 3 borders the hegemon: the candidate
    const uint32_t state = Draw(100, 0);
    uint8_t ended[TAIKOU_SLOT_MAX];
    std::fill(std::begin(ended), std::end(ended), kNone8);
    uint8_t out[TAIKOU_SLOT_MAX];
    for (const bool player : {false, true}) {
        SCOPED_TRACE(player);
        sys.coalition[TIHOU1_KANTOU] = 0;
        sys.coalition_age[TIHOU1_KANTOU] = TAIKOU_NENSUU_NASI;
        Fixture_Kankei(1, 3, KANKEI_NASI, KANKEI_NASI);  // the last set-up put them at war
        sys_joutai.player_house = player ? 1 : 9;
        plat::rand_set_state(state);
        EXPECT_EQ(TaikouSeiryoku_TihouKessei_Decide(ended, kousin_sinkou.haou_table, out), player ? 0 : 1);
        EXPECT_EQ(out[0], player ? kNone8 : TIHOU1_KANTOU);
        EXPECT_EQ(kousin_sinkou.haou_table[TIHOU1_KANTOU], 1);
        EXPECT_EQ(sys.coalition[TIHOU1_KANTOU], 1);
        // House 3, neutral on the border, is the candidate; the pact partner 2 wants more than 60.
        EXPECT_EQ(Members(TIHOU1_KANTOU), (std::vector<uint8_t>{3}));
    }

    // The first house of the region in the realm-wide coalition: no regional one against it.
    sys.coalition[TIHOU1_KANTOU] = 0;
    daimyouk_table[1].taikou[0] = {7, 1};
    plat::rand_set_state(state);
    EXPECT_EQ(TaikouSeiryoku_TihouKessei_Decide(ended, kousin_sinkou.haou_table, out), 0);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 0);
}

class GaikouStepTest : public TaikouSeiryokuTest {
protected:
    void SetUp() override {
        TaikouSeiryokuTest::SetUp();
        Kousin_Jiken_Reset(gaikou_jiken);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        plat::headless::set_ms(0x1000'0000);
    }
    // Runs step 6 frame by frame until it reports done; every distinct message in order.
    static std::vector<std::string> Run() {
        std::vector<std::string> texts;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        for (int frame = 0; frame < 5000; ++frame) {
            const uint8_t done = Kousin_Gaikou_Main();
            if (kousin_mes[0] != '\0' && (texts.empty() || texts.back() != kousin_mes))
                texts.push_back(kousin_mes);
            plat::headless::advance_ms(32);
            if (done == 1)
                return texts;
        }
        ADD_FAILURE() << "step 6 did not finish";
        return texts;
    }
};

// A coalition that forms and ends in the same step shows both messages; one against the player's
// house forms and ends without a word.
TEST_F(GaikouStepTest, FormsAndEndsInOneStep) {
    for (const bool player : {false, true}) {
        SCOPED_TRACE(player);
        SetUp();
        House(1, 0, 1000);
        House(2, 1, 300);
        std::memcpy(daimyouk_table[1].name, "北条", 5);
        // Standing 125 keeps any regional coalition from forming; only the realm-wide one draws.
        daimyouk_table[1].character = 100;
        daimyouk_table[1].standing = 25;
        sys_joutai.player_house = player ? 1 : 9;
        plat::rand_set_state(Draw(100, 0));
        const std::vector<std::string> texts = Run();
        if (player)
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_EQ(texts, (std::vector<std::string>{"北条家に対抗する勢力が現れました",
                                                       "北条家に対抗する勢力が消滅しました"}));
        // The sect joined (it is never tested) and the members together are worth nothing.
        EXPECT_EQ(sys.coalition[0], 0);
        EXPECT_EQ(sys.coalition_age[0], TAIKOU_NENSUU_NASI);
        EXPECT_EQ(kousin_sinkou.haou_table[0], kNone8);
        EXPECT_TRUE(Members(0).empty());
        EXPECT_EQ(daimyouk_table[DAIMYOUK_JISYA].kankei[1].kind, KANKEI_NASI);
    }
}

}  // namespace
