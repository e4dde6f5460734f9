// The fate of a banished castle-holding group: the house it goes over to, the weighing of the
// blocs, standing alone, and the three outcomes.
#include "commands/tuihou_ikisaki.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "commands/jinji_sikaku.h"
#include "commands/tuihou.h"
#include "data/slot_list.h"
#include "jinji_world.h"

namespace {

// Saves the random state, takes one draw per modulus and restores the state, so the code under
// test makes the very same draws. For example, Draws({101})[0] is the 0..100 value that the next
// rand_next() % 101 will give.
std::vector<int> Draws(std::initializer_list<int> mods) {
    const uint32_t state = plat::rand_state();
    std::vector<int> out;
    for (int m : mods)
        out.push_back(plat::rand_next() % m);
    plat::rand_set_state(state);
    return out;
}

constexpr int8_t kTa = 2;  // the neighbouring house
// General 500 is made head of house 2 below, as MIBUN_TOUSYU.
constexpr int16_t kTaTousyu = 500;

// House 1 of the politics world; general 200 leads the castle-holding group 5 (with member 201)
// from castle 15 and holds 15 and 16 in province 2. House 2 owns castle 30 in province 4, which has
// no road to the group and is no neighbour of province 2.
class TuihouIkisaki : public ::testing::Test {
protected:
    // Seeding with 9 makes every draw repeatable. Tests that predict a draw with Draws rely on
    // nothing drawing in between.
    void SetUp() override {
        Naisei_World();
        plat::rand_seed(9);
        // Castles 10 to 24 at 1,000 koku each give the old house a known value; StandingAlone
        // counts 15 of them as 15,000.
        for (int16_t c = 10; c < 25; ++c)
            siro_table[c].kokudaka = 1000;
        busho& g = Jinji_Busyo(200, 15, 8, 2000);
        g.mibun = MIBUN_SYUKUSYOU;
        g.residence = 15;
        Jinji_Group(5, BUSHOG_LORD, 200, 15);
        // The group's house slot toward the old house is marked as served. The three outcomes
        // later rewrite this slot.
        Fixture_GroupSlot(5, kIe, BUSHOG_KANKEI_SERVED);
        Jinji_Busyo(201, 15);
        Fixture_Member(5, 201);
        // Group 5 holds castle 15 through general 200 and castle 16 through general 201, its two
        // castles in province 2.
        Jinji_Lord(200, 15, 5);
        Jinji_Lord(201, 16, 5);
        Fixture_Province(4, 30, 40);
        Fixture_House(kTa, kTaTousyu, 30);
        Fixture_General(kTaTousyu, kTa, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_Castle(30, 4, kTa, kTaTousyu).kokudaka = 1000;
        // With no relation either way, house 2 is no candidate until a test sets one.
        Fixture_Kankei(kIe, kTa, KANKEI_NASI, KANKEI_NASI);
    }
};

// A castle of house 2 in province 2, linked by road to the group's castle 16 (nearness 1).
void Ta_Rinsetu() {
    // A castle of house 2 in the group's own province. Only the road to 16 makes the nearness 1.
    Fixture_Castle(17, 2, kTa, kTaTousyu);
    Fixture_Link(16, 17);
}

TEST_F(TuihouIkisaki, AHouseAtWarThatBordersTheGroupTakesItInWithoutWeighing) {
    Ta_Rinsetu();
    Fixture_Kankei(kIe, kTa, KANKEI_KOUSEN, KANKEI_KOUSEN);
    // An unchanged random state proves the house was taken without any draw, so no weighing
    // happened.
    const uint32_t state = plat::rand_state();
    EXPECT_EQ(Tuihou_Ikisaki_Kettei(200), kTa);
    EXPECT_EQ(plat::rand_state(), state);
    // The other war-like relation gives the same result.
    Fixture_Kankei(kIe, kTa, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    EXPECT_EQ(Tuihou_Ikisaki_Kettei(200), kTa);
}

TEST_F(TuihouIkisaki, AHouseFarAwayOrInAnotherRelationIsNoCandidate) {
    // 255 is the "no house" answer that callers compare against.
    EXPECT_EQ(Tuihou_Ikisaki_Kettei(200), 255);  // house 2 stands nowhere near
    Ta_Rinsetu();
    // Even at nearness 1, an alliance is not a relation that takes the group in.
    Fixture_Kankei(kIe, kTa, KANKEI_DOUMEI, KANKEI_DOUMEI);
    EXPECT_EQ(Tuihou_Ikisaki_Kettei(200), 255);
}

TEST_F(TuihouIkisaki, AnUnrelatedHouseUnderALeaderNeverTakesItIn) {
    Ta_Rinsetu();
    Fixture_House(3, 600, SIRO_NONE);
    // House 2 is tied to house 3 by the MEISYU/JUUZOKU pair of relation kinds.
    Fixture_Kankei(kTa, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
    daimyouk_table[kIe].kankei[kTa].value = 0;  // it would weigh in favour
    // The random state stays the same, so house 2 is turned down before any weighing draw, even
    // though a value of 0 would favour it.
    const uint32_t state = plat::rand_state();
    EXPECT_EQ(Tuihou_Ikisaki_Kettei(200), 255);
    EXPECT_EQ(plat::rand_state(), state);
}

// Marks every entry as empty with {255, 255} and then copies the given pairs to the front. The
// returned span views the caller's array, which must outlive it and hold at least as many entries
// as are given.
tuihou_pair_span Pairs(std::array<tuihou_pair, TUIHOU_PAIR_MAX>& a,
                       std::initializer_list<tuihou_pair> pairs) {
    a.fill({255, 255});
    std::copy(pairs.begin(), pairs.end(), a.begin());
    return a;
}

TEST_F(TuihouIkisaki, TheNearestCandidatesStayAndTheGreatestCastleValueWins) {
    // Castle values of houses 3, 4 and 7 (castles 40 to 42).
    for (int8_t h : {3, 4, 7})
        Fixture_House(h, BUSHO_NONE, SIRO_NONE);
    // Values 500, 900 and 700 for houses 3, 4 and 7. For "two 2s", house 4 (900) beats house 7
    // (700). For "two 1s", house 7 (700) beats house 3 (500) once house 4 at nearness 2 is
    // dropped.
    Fixture_Castle(40, 5, 3).kokudaka = 500;
    Fixture_Castle(41, 5, 4).kokudaka = 900;
    Fixture_Castle(42, 5, 7).kokudaka = 700;
    std::array<tuihou_pair, TUIHOU_PAIR_MAX> a;
    struct Case {
        const char* what;
        std::initializer_list<tuihou_pair> pairs;
        uint8_t house;
    };
    const Case cases[] = {
        {"one candidate", {{7, 3}}, 7},
        {"2 and 3: the 3s go", {{4, 3}, {7, 2}}, 7},
        {"1, 2 and 3: only the 1s stay", {{4, 2}, {3, 3}, {7, 1}}, 7},
        {"two 1s: the greater value", {{3, 1}, {4, 2}, {7, 1}}, 7},
        {"two 2s: the greater value", {{7, 2}, {4, 2}}, 4},
        {"two 3s", {{3, 3}, {7, 3}}, 7},
    };
    // Pairs rebuilds the array each time, so no case sees an earlier case's entries.
    for (const Case& c : cases)
        EXPECT_EQ(Tuihou_Ikisaki_Select(200, Pairs(a, c.pairs)), c.house) << c.what;
    // Equal values go to the lower id.
    siro_table[42].kokudaka = 900;
    // Castle 42 now ties castle 41 at 900, so the lower id, 4, wins.
    EXPECT_EQ(Tuihou_Ikisaki_Select(200, Pairs(a, {{7, 2}, {4, 2}})), 4);
    // Deleting house 4 from {3,1},{4,2},{7,1} shifts the later entries down: house 7 moves to
    // index 1 and the empty marker to index 2.
    Tuihou_KouhoPair_Sakujo(Pairs(a, {{3, 1}, {4, 2}, {7, 1}}), 4, TUIHOU_PAIR_MAX);
    EXPECT_EQ(a[1].house, 7);
    EXPECT_EQ(a[2].house, 255);
}

TEST_F(TuihouIkisaki, NearnessOfTheCandidates) {
    // House 2's only castle is 30 in province 4, which is neither a neighbour of nor linked to
    // province 2.
    EXPECT_EQ(Tuihou_Kinsetu_Get(200, kTa), TUIHOU_KINSETU_NASI);
    // Listing province 4 among province 2's second neighbours gives nearness 3. Smaller numbers
    // mean nearer.
    kuni_table[2].neighbours2[0] = 4;
    EXPECT_EQ(Tuihou_Kinsetu_Get(200, kTa), 3);
    // A castle of house 2 inside province 2 itself gives 2.
    Fixture_Castle(18, 2, kTa, kTaTousyu);
    EXPECT_EQ(Tuihou_Kinsetu_Get(200, kTa), 2);
    // A road from the group's castle 15 to that castle gives 1, the nearest.
    Fixture_Link(15, 18);
    EXPECT_EQ(Tuihou_Kinsetu_Get(200, kTa), 1);
    uint8_t houses[DAIMYOUK_LIST_MAX];
    // 255 ends the house list. House 3 has no castle anywhere near, so only house 2 gets a pair
    // and the rest stay empty.
    std::fill(std::begin(houses), std::end(houses), 255);
    houses[0] = 3;
    houses[1] = kTa;
    std::array<tuihou_pair, TUIHOU_PAIR_MAX> pairs;
    EXPECT_EQ(Tuihou_Kinsetu_List(200, houses, pairs), 1);
    EXPECT_EQ(pairs[0].house, kTa);
    EXPECT_EQ(pairs[0].kinsetu, 1);
    EXPECT_EQ(pairs[1].house, 255);
}

TEST_F(TuihouIkisaki, ARelationValueOf53WeighsTheNewBlocFiveTimesAndMore) {
    daimyouk_table[kIe].kankei[kTa].value = 53;
    for (int16_t c = 10; c < 25; ++c)
        siro_table[c].kokudaka = 0;
    const int r = Draws({101})[0];
    // Worked numbers: for r = 0 the threshold is 1000 × 500 / 100 = 5,000, and for r = 100 it is
    // 6,000. The group goes over only while the old house's value is below it.
    const int64_t threshold = 1000LL * (r + 500) / 100;  // m = r + 500 over house 2's 1,000 koku
    for (int64_t own : {threshold - 1, threshold}) {
        siro_table[10].kokudaka = static_cast<int32_t>(own);
        // Reseeding gives both calls the same draw r that Draws read from the same seed.
        plat::rand_seed(9);
        EXPECT_EQ(Tuihou_Juuzoku_Hantei(200, kTa), own < threshold ? 1 : 0) << own;
    }
}

TEST_F(TuihouIkisaki, BlocsAreSummedBeyondThirtyTwoBits) {
    daimyouk_table[kIe].kankei[kTa].value = 53;
    // Castle 10 at two billion, plus the remaining castles, puts the old house just above
    // 2,000,000,000.
    siro_table[10].kokudaka = 2000000000;
    for (int16_t c = 30; c < 33; ++c)
        Fixture_Castle(c, 4, kTa, kTaTousyu).kokudaka = 2000000000;
    // 6,000,000,000 weighed by 5 and more against 2,000,000,000 and a little.
    EXPECT_EQ(Tuihou_Juuzoku_Hantei(200, kTa), 1);
    // The group's castles count against the old house and, over a road, for the new one.
    EXPECT_EQ(Tuihou_Rinsetu_Check(200, kTa), 0);
    Fixture_Link(15, 30);
    // Once castle 15 has a road to castle 30, house 2 counts as bordering the group.
    EXPECT_EQ(Tuihou_Rinsetu_Check(200, kTa), 1);
}

TEST_F(TuihouIkisaki, ABlocWeighedAtNothingOrLessTakesNoOneIn) {
    // House 2 is at war with a stronger house, so its bloc is negative; the old house is at war
    // with a far stronger one, so its bloc is lower still.
    for (int8_t h : {3, 4})
        Fixture_House(h, BUSHO_NONE, SIRO_NONE);
    // House 3 at 50,000 outweighs house 2's 1,000, and house 4 at 2,000,000 outweighs the old
    // house further still.
    Fixture_Castle(40, 5, 3).kokudaka = 50000;
    Fixture_Castle(41, 5, 4).kokudaka = 2000000;
    Fixture_Kankei(kTa, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(kIe, 4, KANKEI_KOUSEN, KANKEI_KOUSEN);
    daimyouk_table[kIe].kankei[kTa].value = 0;
    // Both blocs end up negative, and the answer is still 0.
    EXPECT_EQ(Tuihou_Juuzoku_Hantei(200, kTa), 0);
}

TEST_F(TuihouIkisaki, StandingAloneWeighsATenthOfTheHouse) {
    // The house owns 15 castles of 1,000 koku; the group 2 of them.
    const int r = Draws({101})[0];
    // The house's tenth is 1,500 against the group's 2,000 × (r + 50) / 100. For r = 25 that is
    // 1,500, not below, so 0. For r = 26 it is 1,520, so 1.
    EXPECT_EQ(Tuihou_Dokuritu_Hantei(200), 15000 / 10 < 2000 * (r + 50) / 100 ? 1 : 0);
    // Five castles at 100,000 raise the tenth to 51,000, above the group's largest weight, 2,000 ×
    // 150 / 100 = 3,000.
    for (int16_t c = 10; c < 15; ++c)
        siro_table[c].kokudaka = 100000;
    EXPECT_EQ(Tuihou_Dokuritu_Hantei(200), 0);
}

TEST_F(TuihouIkisaki, AsOutsideVassalsTheGroupAndItsPartyGoOverToTheNewHouse) {
    busho_table[200].loyalty = 100;
    busho_table[201].loyalty = 100;
    // General 201 is stationed at castle 16, which the move must end.
    busho_table[201].stationed = 1;
    busho_table[201].stationed_castle = 16;
    // r[0] and r[2] are the loyalty gains of 200 and 201, and r[1] is 200's new ceiling. Each gain
    // lies in 20..60.
    const std::vector<int> r = Draws({101, 101, 101, 101});
    Tuihou_Tozama_Exec(200, kTa);
    for (int16_t c : {15, 16}) {
        EXPECT_EQ(siro_table[c].house, kTa);
        // Holder code 4 marks castles held for the new house by an outside-vassal group.
        EXPECT_EQ(siro_table[c].holder_code, 4);
    }
    const bushog& g = bushog_table[5];
    EXPECT_EQ(g.house, kTa);
    EXPECT_EQ(g.state, BUSHOG_TOZAMA);
    const uint8_t old_slot = Slot_Kensaku(g.house_slots, kIe);
    const uint8_t new_slot = Slot_Kensaku(g.house_slots, kTa);
    // Slot_Kensaku gives an index below 8 only when a slot for that house exists.
    ASSERT_LT(old_slot, 8);
    ASSERT_LT(new_slot, 8);
    // The old house's slot becomes kind 2 with 200 in value2. The new house's slot becomes kind 3
    // with 200 in value1.
    EXPECT_EQ(g.house_slots[old_slot].kind, 2);
    EXPECT_EQ(g.house_slots[old_slot].value1, 0);
    EXPECT_EQ(g.house_slots[old_slot].value2, 200);
    EXPECT_EQ(g.house_slots[new_slot].kind, 3);
    EXPECT_EQ(g.house_slots[new_slot].value1, 200);
    EXPECT_EQ(g.house_slots[new_slot].value2, 0);
    EXPECT_EQ(busho_table[200].house, kTa);
    EXPECT_EQ(busho_table[201].stationed, 0);
    EXPECT_EQ(busho_table[200].loyalty, 100 + (r[0] + 50) * 40 / 100);
    EXPECT_EQ(busho_table[200].loyalty_ceiling, (r[1] + 50) * 20 / 100);
    EXPECT_EQ(busho_table[201].loyalty, 100 + (r[2] + 50) * 40 / 100);
}

TEST_F(TuihouIkisaki, AsALocalClanItsCastlesBecomeOwnerless) {
    bushog& g = bushog_table[5];
    // A slot toward group 7 is set up so the test can check that it is cleared.
    g.group_slots[0] = {7, 3, 4};
    siro_table[15].support = 50;
    // r[0] is the support lost at castle 15, between 0 and 4.
    const std::vector<int> r = Draws({5, 5});
    Tuihou_Dokuritu_Exec(200);
    for (int16_t c : {15, 16}) {
        EXPECT_EQ(siro_table[c].house, DAIMYOUK_NONE);
        // The castles lose their house and are marked with holder code 5.
        EXPECT_EQ(siro_table[c].holder_code, 5);
    }
    EXPECT_EQ(siro_table[15].support, 50 - r[0]);
    EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
    EXPECT_EQ(g.house, DAIMYOUK_NONE);
    EXPECT_EQ(g.group_slots[0].group, BUSHOG_NONE);
    EXPECT_EQ(g.group_slots[0].value1, 0);
    EXPECT_EQ(g.house_slots[Slot_Kensaku(g.house_slots, kIe)].kind, 2);
    EXPECT_EQ(busho_table[200].house, DAIMYOUK_NONE);
    EXPECT_EQ(busho_table[201].house, DAIMYOUK_NONE);
    // The members leave the house, but the banished general still leads group 5.
    EXPECT_EQ(busho_table[200].group, 5);
}

TEST_F(TuihouIkisaki, DisbandedItsCastlesReturnToTheHeadAndItsPartyBecomesMasterless) {
    // A follower of the banished general leads a band of two, which goes with the party.
    Jinji_Busyo(210, 11);
    // The band's slot and member setup mirror group 5's. Attaching 210 to 200 makes the band
    // follow the banished general.
    Jinji_Group(7, BUSHOG_INSIDE, 210);
    Fixture_GroupSlot(7, kIe, BUSHOG_KANKEI_SERVED);
    Jinji_Busyo(211, 11);
    Fixture_Member(7, 211);
    Fixture_Attach(200, 210);
    Tuihou_Kaisan_Exec(200);
    for (int16_t c : {15, 16}) {
        EXPECT_EQ(siro_table[c].lord, kTousyu);
        // The castles go back to the old house's head with holder code 0 and no group.
        EXPECT_EQ(siro_table[c].holder_code, 0);
        EXPECT_EQ(siro_table[c].group, BUSHOG_NONE);
        EXPECT_EQ(siro_table[c].house, kIe);
    }
    const bushog& g = bushog_table[5];
    EXPECT_EQ(g.state, BUSHOG_UNUSED);
    EXPECT_EQ(g.house, DAIMYOUK_NONE);
    // The waiting counter comes from a draw and must lie in 5..19.
    EXPECT_GE(g.wait_count2, 5);
    EXPECT_LE(g.wait_count2, 19);
    EXPECT_EQ(g.house_slots[Slot_Kensaku(g.house_slots, kIe)].kind, 2);
    for (int16_t m : {200, 201, 210, 211}) {
        EXPECT_EQ(busho_table[m].house, DAIMYOUK_NONE) << m;
        EXPECT_EQ(busho_table[m].mibun, MIBUN_RONIN) << m;
        EXPECT_EQ(busho_table[m].group, BUSHOG_NONE) << m;
    }
    const bushog& band = bushog_table[7];
    EXPECT_EQ(band.state, BUSHOG_UNUSED);
    EXPECT_EQ(band.house, DAIMYOUK_NONE);
    // Unlike group 5, whose slot is left at kind 2, the band's slot toward the old house is reset
    // to 0.
    EXPECT_EQ(band.house_slots[Slot_Kensaku(band.house_slots, kIe)].kind, 0);
}

}  // namespace
