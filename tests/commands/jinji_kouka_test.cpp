// What the personnel effects do to the tables: appointments of lords and governors, residences,
// marriages, stipend raises, titles, followers and retirement. Draws are replayed from the shared
// random source to pin their order.
#include "commands/jinji_kouka.h"

#include <gtest/gtest.h>

#include <vector>

#include "commands/jinji_sikaku.h"
#include "core/gamen_work.h"
#include "core/rule_settei.h"
#include "data/syuukei.h"
#include "jinji_world.h"
#include "support/hook_expect.h"

namespace {

// The next draws of the shared random source, each modulo its number, without taking them.
std::vector<int> Draws(std::initializer_list<int> mods) {
    // Saving the state and restoring it lets the test learn the values the code under test will
    // draw next, in the same order. Taking them for real would shift every later draw and break
    // the expectations.
    const uint32_t state = plat::rand_state();
    std::vector<int> out;
    for (int m : mods)
        out.push_back(plat::rand_next() % m);
    plat::rand_set_state(state);
    return out;
}

// Weighted gain for a draw r of 0..100: (r + 50) * 20 / 100 runs from 10 at r 0 to 30 at r 100.
// For example, r 25 gives 75 * 20 / 100 = 15.
int A(int r) {
    return (r + 50) * 20 / 100;
}
// Half-weight counterpart of A, running from 5 to 15. For example, r 25 gives 750 / 100 = 7 by
// integer division.
int B(int r) {
    return (r + 50) * 10 / 100;
}

// SetUp rebuilds the world and seeds the generator with 7. Tests that loop call Naisei_World again
// without reseeding, so each iteration must read its draws afresh with Draws.
class JinjiKouka : public ::testing::Test {
protected:
    void SetUp() override {
        Naisei_World();
        plat::rand_seed(7);
    }
};

// 城主任命's target castle: castle list B at the second index.
void Target_Set(int16_t castle) {
    // A one-entry list B with index 0 chosen, so the executor can only read the given castle.
    siji_sagyou.castle_list2[0] = castle;
    siji_sagyou.castle_count2 = 1;
    siji_sagyou.chosen_castle2 = 0;
}

TEST_F(JinjiKouka, ACaptainWithoutAGroupFoundsACastleHoldingGroupAsItsLord) {
    busho& b = Jinji_Busyo(200, 10, 5, 3000);
    Namae_Set(200, "長宗我部", "元親");
    b.loyalty = 40;
    b.loyalty_ceiling = 60;
    b.allegiance_house = 3;
    bushog_table[0].free = 0;  // group 1 is the first free record
    siro& c = siro_table[12];
    c.kokudaka = 20000;
    c.support = 50;
    c.public_order = 50;
    Sentaku_Busyo_Set(200);
    Target_Set(12);
    // The executor's draw order is pinned here: two loyalty draws (modulo 101), one money draw
    // (modulo 201), then a support draw and a public order draw (each modulo 5).
    const std::vector<int> r = Draws({101, 101, 201, 5, 5});
    ASSERT_TRUE(Jinji_Jousyu_Exec());
    EXPECT_EQ(b.mibun, MIBUN_SYUKUSYOU);
    EXPECT_EQ(b.residence, 12);
    EXPECT_EQ(b.serving_castle, SIRO_NONE);
    EXPECT_EQ(b.stipend, 20000);
    EXPECT_EQ(b.allegiance_house, DAIMYOUK_NONE);
    EXPECT_EQ(b.loyalty, 40 + A(r[0]));
    // The ceiling gain uses the second draw at half weight, so loyalty and ceiling rise
    // independently.
    EXPECT_EQ(b.loyalty_ceiling, 60 + B(r[1]));
    ASSERT_EQ(b.group, 1);
    const bushog& g = bushog_table[1];
    EXPECT_EQ(g.state, BUSHOG_LORD);
    // Ten bytes are compared, so the bytes after the family name must be zero, not leftover text.
    EXPECT_EQ(std::string(g.name, 10), std::string("長宗我部\0\0", 10));
    EXPECT_EQ(g.leader, 200);
    EXPECT_EQ(Ids(g.members), std::vector<int>{200});
    EXPECT_EQ(g.main_castle, 12);
    EXPECT_EQ(g.house, kIe);
    EXPECT_EQ(g.free, 0);
    EXPECT_EQ(g.loyalty, b.loyalty);
    EXPECT_EQ(g.loyalty_ceiling, b.loyalty_ceiling);
    EXPECT_EQ(g.house_slots[0].house, kIe);
    EXPECT_EQ(g.house_slots[0].kind, BUSHOG_KANKEI_SERVED);
    EXPECT_EQ(g.house_slots[0].value1, 50);
    // Money is kokudaka * (900 + r) / 10,000,000, rounded by adding 0.9 and truncating. With
    // kokudaka 20000, r 0 gives 1.8 + 0.9, so 2, and r 200 gives 2.2 + 0.9, so 3.
    EXPECT_EQ(g.money, static_cast<int32_t>(20000.0 * (900 + r[2]) / 10000000 + 0.9));
    EXPECT_EQ(c.lord, 200);
    EXPECT_EQ(c.group, 1);
    EXPECT_EQ(c.holder_code, MIBUN_SYUKUSYOU);
    // Support and public order each fall by a draw of 0..4, in that order.
    EXPECT_EQ(c.support, 50 - r[3]);
    EXPECT_EQ(c.public_order, 50 - r[4]);
}

struct StipendCase {
    int8_t mibun;
    int32_t before;
    int32_t after;
};

// MIBUN_SAMURAI has its stipend replaced by the kokudaka (3000 becomes 20000). MIBUN_SYUKUSYOU
// gains it (3000 + 20000 = 23000). The third row shows the sum held at 1000000 rather than
// 1010000.
TEST_F(JinjiKouka, ACaptainsStipendBecomesTheCastlesKokudakaAnOthersGrows) {
    const StipendCase cases[] = {
        {MIBUN_SAMURAI, 3000, 20000},
        {MIBUN_SYUKUSYOU, 3000, 23000},
        {MIBUN_SYUKUSYOU, 990000, 1000000},
    };
    // Each case rebuilds the world, so an earlier case's group and castle lord do not carry over.
    for (const StipendCase& c : cases) {
        Naisei_World();
        Jinji_Busyo(200, 10, 5, c.before).mibun = c.mibun;
        siro_table[12].kokudaka = 20000;
        Sentaku_Busyo_Set(200);
        Target_Set(12);
        ASSERT_TRUE(Jinji_Jousyu_Exec());
        // int{...} prints the int8_t as a number rather than as a character in the failure
        // message.
        EXPECT_EQ(busho_table[200].stipend, c.after) << int{c.mibun};
    }
}

TEST_F(JinjiKouka, NoFreeGroupRecordLeavesTheAppointmentUnmade) {
    Jinji_Busyo(200, 10, 5, 3000);
    for (bushog& g : bushog_table)
        g.free = 0;
    Sentaku_Busyo_Set(200);
    Target_Set(12);
    // Comparing this state at the end proves the refused appointment used no draws, so the check
    // for a free group record comes before any draw.
    const uint32_t state = plat::rand_state();
    Expect_Hook("Jinji_Jousyu_Exec");  // no group record to give him
    EXPECT_FALSE(Jinji_Jousyu_Exec());
    // A refusal leaves him MIBUN_SAMURAI and leaves castle 12 with the head as its lord.
    EXPECT_EQ(busho_table[200].mibun, MIBUN_SAMURAI);
    EXPECT_EQ(siro_table[12].lord, kTousyu);
    EXPECT_EQ(plat::rand_state(), state);
}

TEST_F(JinjiKouka, ABandLeaderMadeLordTurnsHisBandIntoACastleHoldingGroup) {
    Jinji_Busyo(200, 10, 5, 3000);
    // Group 5 starts as BUSHOG_INSIDE, led by 200, with 201 and 202 as members.
    bushog& g = Jinji_Group(5, BUSHOG_INSIDE, 200);
    Jinji_Busyo(201, 10).group = 5;
    Jinji_Busyo(202, 10).group = 5;
    // 202 is both a member and the head's follower serving at castle 10. The appointment must cut
    // both links before moving him.
    Fixture_Attach(kTousyu, 202);
    busho_table[202].serving_castle = 10;
    Sentaku_Busyo_Set(200);
    Target_Set(12);
    ASSERT_TRUE(Jinji_Jousyu_Exec());
    EXPECT_EQ(g.state, BUSHOG_LORD);
    EXPECT_EQ(g.main_castle, 12);
    EXPECT_EQ(siro_table[12].group, 5);
    // The members serve at the group's castle; the follower of the head is released first.
    EXPECT_EQ(busho_table[201].serving_castle, 12);
    EXPECT_EQ(busho_table[202].attached_to, BUSHO_NONE);
    // The head's first follower slot is emptied as well as 202's own link, so neither side keeps a
    // stale reference.
    EXPECT_EQ(busho_table[kTousyu].attached[0], BUSHO_NONE);
    EXPECT_EQ(busho_table[202].serving_castle, 12);
}

// Province 4 of `n` castles (30.. 30 + n), all held by the head.
void Taisyu_Kuni(int n) {
    // end is exclusive: n 3 makes castles 30, 31 and 32. Each has kokudaka 1000 and support and
    // public order of 50, and province 4 is chosen for the governor executor.
    const auto end = static_cast<int16_t>(30 + n);
    Fixture_Province(4, 30, end);
    for (int16_t c = 30; c < end; ++c) {
        siro& s = Fixture_Castle(c, 4, kIe, kTousyu);
        s.kokudaka = 1000;
        s.support = 50;
        s.public_order = 50;
    }
    siji_sagyou.chosen_province = 4;
}

TEST_F(JinjiKouka, AGovernorTakesTheHeadsCastlesOfHisProvinceAndTheirLoyalty) {
    Taisyu_Kuni(3);
    siro_table[31].group = 9;  // held for a group: not his
    // Castle 33 is in province 5, outside the chosen province, so it stays with the head.
    Fixture_Castle(33, 5, kIe, kTousyu);
    busho& b = Jinji_Busyo(200, 10, 9, 5000);
    b.mibun = MIBUN_SYUKUSYOU;
    b.loyalty = 100;
    b.loyalty_ceiling = 100;
    // 200 already holds castle 15 outside the province. The last assertions show his holder code
    // there also becomes MIBUN_KAROU.
    Jinji_Lord(200, 15);
    Sentaku_Busyo_Set(200);
    const std::vector<int> r = Draws({101, 101});
    ASSERT_TRUE(Jinji_Taisyu_Exec());
    EXPECT_EQ(b.mibun, MIBUN_KAROU);
    // Only castles 30 and 32 pass to him (31 is held for a group), so 5000 + 2 * 1000 = 7000.
    EXPECT_EQ(b.stipend, 7000);
    // Two castles give a flat 20, ten per castle as the next test's three castles and 30 confirm,
    // plus the weighted draw.
    EXPECT_EQ(b.loyalty, 100 + 20 + A(r[0]));
    EXPECT_EQ(b.loyalty_ceiling, 100 + 20 + B(r[1]));
    EXPECT_EQ(kuni_table[4].governor, 200);
    EXPECT_EQ(siro_table[30].lord, 200);
    EXPECT_EQ(siro_table[31].lord, kTousyu);
    EXPECT_EQ(siro_table[32].lord, 200);
    for (int16_t c : {15, 30, 32})
        EXPECT_EQ(siro_table[c].holder_code, MIBUN_KAROU) << c;
}

TEST_F(JinjiKouka, ThreeCastlesGiveThirtyAndTheGainsOfManyCastlesAreHeldAt255) {
    Taisyu_Kuni(3);
    busho& b = Jinji_Busyo(200, 10, 9, 0);
    b.mibun = MIBUN_SYUKUSYOU;
    b.loyalty = 10;
    b.loyalty_ceiling = 10;
    Sentaku_Busyo_Set(200);
    std::vector<int> r = Draws({101, 101});
    ASSERT_TRUE(Jinji_Taisyu_Exec());
    EXPECT_EQ(b.loyalty, 10 + 30 + A(r[0]));
    EXPECT_EQ(b.loyalty_ceiling, 10 + 30 + B(r[1]));

    // A fresh world without a reseed; the second half needs no draws because the result is held at
    // 255 whatever is drawn.
    Naisei_World();
    // Thirty castles give a gain of 300 before the draw, far past 255 from 100. Both values must
    // stop at 255 rather than wrap.
    Taisyu_Kuni(30);
    busho& c = Jinji_Busyo(200, 10, 9, 0);
    c.mibun = MIBUN_SYUKUSYOU;
    c.loyalty = 100;
    c.loyalty_ceiling = 100;
    Sentaku_Busyo_Set(200);
    ASSERT_TRUE(Jinji_Taisyu_Exec());
    EXPECT_EQ(c.loyalty, 255);
    EXPECT_EQ(c.loyalty_ceiling, 255);
}

TEST_F(JinjiKouka, AnHeirGovernorWithoutResidenceTakesTheBestCastle) {
    Taisyu_Kuni(4);
    siro_table[30].level = 3;
    siro_table[31].level = 5;
    siro_table[32].level = 5;
    siro_table[33].level = 5;
    siro_table[31].kokudaka = 900;
    siro_table[32].kokudaka = 2000;
    siro_table[33].kokudaka = 2000;  // a full tie goes to the lower id
    // A MIBUN_YOTUGI heir with stipend 0 and no residence, made heir of the house by the next
    // line.
    busho& b = Jinji_Busyo(200, 10, 0, 0);
    b.mibun = MIBUN_YOTUGI;
    Fixture_Heir(kIe, 200);
    Sentaku_Busyo_Set(200);
    ASSERT_TRUE(Jinji_Taisyu_Exec());
    // Level ranks first: 30 (level 3) loses, and 31 loses to 32 and 33 on kokudaka (900 against
    // 2000). 32 and 33 tie fully, so the lower id, 32, is chosen.
    EXPECT_EQ(b.residence, 32);
    EXPECT_EQ(b.serving_castle, SIRO_NONE);
    // The stipend becomes the sum of kokudaka of every castle in the province, 5900, and the four
    // castles count whatever their level.
    EXPECT_EQ(b.stipend, 1000 + 900 + 2000 + 2000);
}

struct KazouCase {
    int32_t stipend;
    int16_t raise;
    int loyalty_r100;  // loyalty gain = R x (r + 50) / 100, R given here
    // Expected soldier limit after the raise. Every value here and in the next test fits 200 + new
    // stipend / 40; for example, 5000 + 1000 gives 200 + 150 = 350.
    uint16_t limit;
};

TEST_F(JinjiKouka, StipendRaise) {
    // The R values in these rows fit 100 times the whole quotient of raise by old stipend: 1000 /
    // 5000 gives 0, and 1000 / 1000 gives 100.
    const KazouCase cases[] = {
        {5000, 1000, 0, 350},    // R 0: a raise smaller than the stipend gives no loyalty
        {1000, 1000, 100, 250},  // R 100
        {0, 500, 0, 212},        // nothing to 500: N / D is 0, no gain
    };
    for (const KazouCase& c : cases) {
        Naisei_World();
        busho& b = Jinji_Busyo(200, 10, 5, c.stipend);
        b.loyalty = 100;
        // The ceiling starts below loyalty so the two gains can be told apart; the ceiling gain is
        // half the loyalty gain.
        b.loyalty_ceiling = 50;
        Sentaku_Busyo_Set(200);
        siji_sagyou.value_word = c.raise;
        const int r = Draws({101})[0];
        ASSERT_TRUE(Jinji_Kazou_Exec());
        EXPECT_EQ(b.stipend, c.stipend + c.raise);
        // For example, R 100 with r 30 gives 100 + 80 = 180 loyalty and 50 + 8000 / 200 = 90
        // ceiling.
        EXPECT_EQ(b.loyalty, 100 + c.loyalty_r100 * (r + 50) / 100) << c.stipend;
        EXPECT_EQ(b.loyalty_ceiling, 50 + c.loyalty_r100 * (r + 50) / 200) << c.stipend;
        EXPECT_EQ(b.soldier_limit, c.limit) << c.stipend;
    }
}

TEST_F(JinjiKouka, AGreatRaiseHoldsTheLoyaltyGainAt255) {
    busho& b = Jinji_Busyo(200, 10, 5, 1000);
    b.loyalty = 100;
    Sentaku_Busyo_Set(200);
    siji_sagyou.value_word = 3000;  // R 300
    const int r = Draws({101})[0];
    ASSERT_TRUE(Jinji_Kazou_Exec());
    // As a byte a gain of 300 would be 44.
    EXPECT_EQ(b.loyalty, std::min(255, 100 + 300 * (r + 50) / 100));
    // A result truncated to a byte could not pass this bound, so this assertion catches a wrapped
    // gain.
    EXPECT_GT(b.loyalty, 200);
    // 200 + (1000 + 3000) / 40 = 300.
    EXPECT_EQ(b.soldier_limit, 300);
}

TEST_F(JinjiKouka, MarriageGivesTheInLawMarkEvenWithNoMarriageLeft) {
    // Both a house with marriages left and one with none are run; the in-law mark is given either
    // way.
    for (uint8_t left : {0, 3}) {
        Naisei_World();
        daimyouk_table[kIe].marriages = left;
        busho& b = Jinji_Busyo(200, 10);
        bushog& g = Jinji_Group(5, BUSHOG_INSIDE, 200);
        g.loyalty = 10;
        b.loyalty = 10;
        Sentaku_Busyo_Set(200);
        const std::vector<int> r = Draws({101, 101});
        ASSERT_TRUE(Jinji_Konin_Exec());
        EXPECT_EQ(b.army_leader, 1);
        // The count falls by one but never below zero: 3 becomes 2, and 0 stays 0.
        EXPECT_EQ(daimyouk_table[kIe].marriages, left == 0 ? 0 : left - 1);
        EXPECT_EQ(g.loyalty, 10 + A(r[0]));  // a group of any state takes the gain
        // Two draws are taken but only the first reaches anyone. Here it goes to the group he
        // leads, not to him.
        EXPECT_EQ(b.loyalty, 10);
    }
}

TEST_F(JinjiKouka, ATitleForAMemberOfACastleHoldingGroupRaisesTheGroup) {
    for (uint8_t state : {BUSHOG_LORD, BUSHOG_INSIDE}) {
        Naisei_World();
        busho& b = Jinji_Busyo(200, 10);
        Jinji_Busyo(201, 10);
        // Group 5 is led by 201, with 200 added as a member, so the title goes to a non-leader.
        bushog& g = Jinji_Group(5, state, 201);
        Fixture_Member(5, 200);
        g.loyalty = 10;
        b.loyalty = 10;
        Sentaku_Busyo_Set(200);
        // target_house carries the title id to give, 60, into this executor.
        siji_sagyou.target_house = 60;
        const std::vector<int> r = Draws({101, 101});
        ASSERT_TRUE(Jinji_Kansyoku_Exec());
        EXPECT_EQ(b.court_title, 60);
        // For a BUSHOG_LORD group the gain goes to the group and the member keeps 10. For
        // BUSHOG_INSIDE it goes to the member instead.
        EXPECT_EQ(g.loyalty, state == BUSHOG_LORD ? 10 + A(r[0]) : 10);
        EXPECT_EQ(b.loyalty, state == BUSHOG_LORD ? 10 : 10 + A(r[0]));
    }
}

// 寄騎配備: the superior in the first castle choice, the followers in castle list B, the mode.
void Yoriki_Set(int16_t superior, std::initializer_list<int16_t> followers, uint8_t mode) {
    Sentaku_Siro_Set(superior);
    Taisyou_Set(followers);
    // In these tests mode 0 attaches and mode 1 releases.
    gamen_work.dialog_phase = mode;
}

TEST_F(JinjiKouka, AttachingFollowsTheSuperiorsResidenceAndStationing) {
    busho& y = Jinji_Busyo(200, 10);
    y.residence = 12;
    y.loyalty_ceiling = 100;
    busho& x = Jinji_Busyo(201, 10);
    x.loyalty = 100;
    Yoriki_Set(200, {201}, 0);
    // The follower's loyalty falls by 0..9 and the superior's ceiling rises by 0..4, drawn in that
    // order.
    std::vector<int> r = Draws({10, 5});
    ASSERT_TRUE(Jinji_Yoriki_Exec());
    // The follower moves from castle 10 to the superior's residence, 12, and is left unstationed.
    EXPECT_EQ(x.serving_castle, 12);
    EXPECT_EQ(x.stationed, 0);
    EXPECT_EQ(x.attached_to, 200);
    EXPECT_EQ(y.attached[0], 201);
    EXPECT_EQ(x.loyalty, 100 - r[0]);
    EXPECT_EQ(y.loyalty_ceiling, 100 + r[1]);
    // With the superior stationed, the follower is stationed where he is.
    y.stationed = 1;
    y.stationed_castle = 14;
    Jinji_Busyo(202, 10);
    Yoriki_Set(200, {202}, 0);
    ASSERT_TRUE(Jinji_Yoriki_Exec());
    EXPECT_EQ(busho_table[202].stationed, 1);
    EXPECT_EQ(busho_table[202].stationed_castle, 14);
    // A second follower takes the next free slot after 201.
    EXPECT_EQ(Ids(y.attached), (std::vector<int>{201, 202}));
}

TEST_F(JinjiKouka, ASuperiorWithTenFollowersTakesNoMore) {
    busho& y = Jinji_Busyo(200, 10);
    for (int16_t i = 0; i < 10; ++i) {
        Jinji_Busyo(static_cast<int16_t>(300 + i), 10);
        Fixture_Attach(200, static_cast<int16_t>(300 + i));
    }
    busho& x = Jinji_Busyo(201, 11);
    Yoriki_Set(200, {201}, 0);
    // The executor still reports success with a full list; it changes nothing, and the follower
    // keeps castle 11.
    ASSERT_TRUE(Jinji_Yoriki_Exec());
    EXPECT_EQ(x.attached_to, BUSHO_NONE);
    EXPECT_EQ(x.serving_castle, 11);
    // The tenth slot still holds 309, so no entry was overwritten to make room.
    EXPECT_EQ(y.attached[9], 309);
}

TEST_F(JinjiKouka, ReleasingSendsTheFollowerToTheMainCastleAndClosesTheGap) {
    busho& y = Jinji_Busyo(200, 11);
    y.residence = 11;
    for (int16_t f : {201, 202, 203}) {
        Jinji_Busyo(f, 11);
        Fixture_Attach(200, f);
    }
    Jinji_Busyo(204, 10);
    // 204 leads castle-holding group 5 with main castle 14; 203 becomes its member below.
    Jinji_Group(5, BUSHOG_LORD, 204, 14);
    Fixture_Member(5, 203);
    // 202 and 203 are released in mode 1, leaving 201.
    Yoriki_Set(200, {202, 203}, 1);
    ASSERT_TRUE(Jinji_Yoriki_Exec());
    // The remaining follower is moved up so the list has no gap.
    EXPECT_EQ(Ids(y.attached), std::vector<int>{201});
    EXPECT_EQ(busho_table[202].attached_to, BUSHO_NONE);
    // A released follower outside a castle-holding group goes to kHonjou.
    EXPECT_EQ(busho_table[202].serving_castle, kHonjou);
    EXPECT_EQ(busho_table[203].serving_castle, 14);  // his castle-holding group's main castle
}

TEST_F(JinjiKouka, AResidenceChangeOfAGroupLeaderMovesTheMainCastleAndReseats) {
    busho& g = Jinji_Busyo(200, 10);
    g.mibun = MIBUN_SYUKUSYOU;
    g.residence = 11;
    g.stationed = 1;
    g.stationed_castle = 13;
    Jinji_Lord(200, 11);
    // 200 holds castles 11 and 12, so 12 is a valid new residence.
    Jinji_Lord(200, 12);
    // The group's main castle starts at the old residence, 11.
    bushog& grp = Jinji_Group(5, BUSHOG_LORD, 200, 11);
    busho& member = Jinji_Busyo(201, 11);
    Fixture_Member(5, 201);
    busho& follower = Jinji_Busyo(202, 11);
    Fixture_Attach(200, 202);
    busho& other = Jinji_Busyo(203, 11);
    Sentaku_Busyo_Set(200);
    Sentaku_Siro_Set(12);
    ASSERT_TRUE(Jinji_Kyojou_Exec());
    EXPECT_EQ(g.residence, 12);
    // A residence change ends his stationing at castle 13.
    EXPECT_EQ(g.stationed, 0);
    EXPECT_EQ(g.stationed_castle, SIRO_NONE);
    EXPECT_EQ(grp.main_castle, 12);
    EXPECT_EQ(member.serving_castle, 12);
    EXPECT_EQ(follower.serving_castle, 12);
    // 203 served at the old residence but is neither member nor follower, so he is sent to kHonjou
    // rather than following.
    EXPECT_EQ(other.serving_castle, kHonjou);
}

// 隠居 takes both ways out of play: a relative takes the general's place in his record (outcome 1),
// or he leaves play (outcome 0), his group then choosing a new leader.
TEST_F(JinjiKouka, RetirementLeavesTheRecordToARelativeOrEndsIt) {
    struct Case {
        const char* what;
        bool leader;  // he leads a vassal clan with one more member
        int draw;     // the first draw modulo 100
        bool relative;
    };
    const Case cases[] = {
        {"a captain of a large house, 79: a relative", false, 79, true},
        {"a captain of a large house, 80: he leaves play", false, 80, false},
        {"a clan's leader with one more member, 1: a relative", true, 1, true},
        {"a clan's leader with one more member, 0: he leaves play", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Naisei_World();
        rule_settei.successor = 1;
        // Ten active generals, 300..309, plus the head make the eleven who share his soldiers if
        // he leaves play; each limit is well above any share.
        for (int16_t g = 300; g < 310; ++g)
            Jinji_Busyo(g, 10).soldier_limit = 5000;
        busho_table[kTousyu].soldier_limit = 5000;
        busho& b = Jinji_Busyo(200, 10, 8, 3000);
        b.experience = 900;
        b.soldiers = 1200;
        if (c.leader) {
            Jinji_Group(5, BUSHOG_LORD, 200, 11);
            Fixture_Member(5, Jinji_Busyo(201, 11).id);
            busho_table[201].soldier_limit = 5000;
        }
        Sentaku_Busyo_Set(200);
        // 7 is neither outcome, so the assertion proves the executor wrote one.
        siji_sagyou.outcome = 7;
        // Searches for a generator state whose first draw modulo 100 equals the case's draw,
        // forcing the branch. Each pair of rows sits on both sides of a boundary: 79 and 80 for a
        // captain, 1 and 0 for a clan's leader.
        plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [&](const int* d) { return d[0] % 100 == c.draw; }));
        ASSERT_TRUE(Jinji_Inkyo_Exec());
        EXPECT_EQ(siji_sagyou.outcome, c.relative ? 1 : 0);
        EXPECT_EQ(b.dead, c.relative ? 0 : 1);
        EXPECT_EQ(b.house, kIe);
        if (c.relative) {
            // A relative starts afresh at rank 1 with no experience but keeps the soldiers.
            EXPECT_EQ(b.rank, 1);
            EXPECT_EQ(b.experience, 0);
            EXPECT_EQ(b.soldiers, 1200);
        } else {
            // Shared out among the house's eleven other active generals, the head taking the rest
            // (a clan's new leader then brings every general's soldiers up to date).
            EXPECT_EQ(b.soldiers, 0);
            if (!c.leader) {
                // 1200 / 11 = 109 each; the head takes 109 + 1200 % 11 = 110, so all 1200 are
                // kept.
                EXPECT_EQ(busho_table[300].soldiers, 1200 / 11);
                EXPECT_EQ(busho_table[kTousyu].soldiers, 1200 / 11 + 1200 % 11);
            }
        }
        if (c.leader) {
            // With a relative the record keeps leading the clan; otherwise the other member, 201,
            // becomes leader.
            EXPECT_EQ(bushog_table[5].leader, c.relative ? 200 : 201);
        }
    }
}

TEST_F(JinjiKouka, AnEffectWithoutASubjectChangesNothing) {
    // Each executor reports the subject or target it found missing (an adviser's none is quiet).
    for (const char* where :
         {"Jinji_Jousyu_Exec", "Jinji_Taisyu_Exec", "Jinji_Kyojou_Exec", "Jinji_Konin_Exec",
          "Jinji_Kazou_Exec", "Jinji_Kansyoku_Exec", "Jinji_Inkyo_Exec"})
        Expect_Hook(where, HOOK_ANY);
    // Empty general and castle lists leave every executor without a subject.
    siji_sagyou.busyo_kazu = 0;
    siji_sagyou.castle_count = 0;
    EXPECT_FALSE(Jinji_Jousyu_Exec());
    EXPECT_FALSE(Jinji_Taisyu_Exec());
    EXPECT_FALSE(Jinji_Kyojou_Exec());
    EXPECT_FALSE(Jinji_Konin_Exec());
    EXPECT_FALSE(Jinji_Kazou_Exec());
    EXPECT_FALSE(Jinji_Kansyoku_Exec());
    // Jinji_Yoriki_Exec is left out of the expected hooks above, yet it must still fail.
    EXPECT_FALSE(Jinji_Yoriki_Exec());
    EXPECT_FALSE(Jinji_Inkyo_Exec());
    Jinji_Busyo(200, 10);
    Sentaku_Busyo_Set(200);
    // With a subject now chosen, a negative raise alone must be refused.
    siji_sagyou.value_word = -5;
    EXPECT_FALSE(Jinji_Kazou_Exec());
    // A title id of -1 alone must be refused.
    siji_sagyou.target_house = -1;
    EXPECT_FALSE(Jinji_Kansyoku_Exec());
}

}  // namespace
