// 追放: the single path, the masterless general and his exile province, the party, the preparation
// of a leaving group and the repercussions on the house.
#include "commands/tuihou.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "commands/jinji_sikaku.h"
#include "jinji_world.h"

namespace {

// Same draw preview as elsewhere: take one draw per modulus, then restore the random state.
std::vector<int> Draws(std::initializer_list<int> mods) {
    const uint32_t state = plat::rand_state();
    std::vector<int> out;
    for (int m : mods)
        out.push_back(plat::rand_next() % m);
    plat::rand_set_state(state);
    return out;
}

class Tuihou : public ::testing::Test {
protected:
    void SetUp() override {
        Naisei_World();
        // Seed 5 fixes the draws. Standing 20 gives losses a known base, so a loss of n shows as
        // 20 - n.
        plat::rand_seed(5);
        daimyouk_table[kIe].standing = 20;
    }
};

TEST_F(Tuihou, ACaptainWithoutAGroupLeavesAloneAndMasterless) {
    busho& b = Jinji_Busyo(200, 11, 5, 8001);
    b.loyalty = 50;
    b.loyalty_ceiling = 50;
    b.residence = 11;
    b.stationed = 1;
    b.stationed_castle = 12;
    // The general's allegiance is set so the test can check that banishment clears it.
    b.allegiance_house = kIe;
    // The first inner-agreement entry is live with 30 turns. The second has no general and must be
    // left as it is.
    daimyouk_table[kIe].naiou[0] = {300, 30, 0};
    daimyouk_table[kIe].naiou[1] = {BUSHO_NONE, 30, 0};
    // Eikyou's draw, the exile province's cell, the waiting counter.
    const std::vector<int> r = Draws({101, 66, 15});
    Sentaku_Busyo_Set(200);
    ASSERT_TRUE(Jinji_Tuihou_Exec());
    // A party of one loses (r + 50) / 100 standing: 0 for r below 50, 1 from 50 to 100.
    EXPECT_EQ(daimyouk_table[kIe].standing, 20 - 1 * (r[0] + 50) / 100);
    EXPECT_EQ(daimyouk_table[kIe].naiou[0].turns, 25);  // severity 1
    EXPECT_EQ(daimyouk_table[kIe].naiou[1].turns, 30);  // a free entry keeps its byte
    // Severity 1 lowers loyalty by 10 (50 to 40) and the ceiling by 5 (50 to 45).
    EXPECT_EQ(b.loyalty, 40);
    EXPECT_EQ(b.loyalty_ceiling, 45);
    EXPECT_EQ(b.house, DAIMYOUK_NONE);
    EXPECT_EQ(b.mibun, MIBUN_RONIN);
    EXPECT_EQ(b.residence, SIRO_NONE);
    EXPECT_EQ(b.serving_castle, SIRO_NONE);
    EXPECT_EQ(b.stationed, 0);
    EXPECT_EQ(b.stationed_castle, SIRO_NONE);
    EXPECT_EQ(b.stipend, 4000);
    // The new stipend of 4,000 divided by 40 gives the limit of 100.
    EXPECT_EQ(b.soldier_limit, 100);  // the new stipend / 40
    EXPECT_EQ(b.allegiance_house, DAIMYOUK_NONE);
    EXPECT_EQ(b.stay_province, Tuihou_KuniCell_Get(r[1]));
    EXPECT_EQ(b.absent, 1);
    EXPECT_EQ(b.dead, 0);
    // The counter is 5 plus a 0..14 draw.
    EXPECT_EQ(b.wait_count, 5 + r[2]);
}

TEST_F(Tuihou, AMemberOfABandTakesTheWholeBandAway) {
    Jinji_Busyo(200, 10);
    bushog& band = Jinji_Group(5, BUSHOG_INSIDE, 201);
    Jinji_Busyo(201, 10).group = 5;
    Jinji_Busyo(202, 10).group = 5;
    busho_table[200].group = 5;
    // General 203 follows 202 but belongs to no band.
    Fixture_Attach(202, 203);
    Jinji_Busyo(203, 10);
    Tuihou_Kojin_Exec(200);
    for (int16_t g : {200, 201, 202}) {
        EXPECT_EQ(busho_table[g].house, DAIMYOUK_NONE) << g;
        EXPECT_EQ(busho_table[g].group, BUSHOG_NONE) << g;
    }
    EXPECT_EQ(band.state, BUSHOG_UNUSED);
    EXPECT_EQ(band.house, DAIMYOUK_NONE);
    // A follower outside the band stays, his tie ended.
    EXPECT_EQ(busho_table[203].house, kIe);
    EXPECT_EQ(busho_table[203].attached_to, BUSHO_NONE);
    EXPECT_EQ(busho_table[202].attached[0], BUSHO_NONE);
}

TEST_F(Tuihou, TwoDrawsOnTheHousesOwnProvincesLeaveHimDead) {
    // With every province held by the house, both exile draws land at home.
    for (kuni& k : kuni_table)
        k.dominant_house = kIe;
    Jinji_Busyo(200, 11, 5, 1000);
    // 255 means no exile province was found.
    EXPECT_EQ(Tuihou_Kuni_Select(200), 255);
    // Given no province, the general is marked dead and absent and leaves the house.
    Tuihou_Rounin_Set(200);
    EXPECT_EQ(busho_table[200].dead, 1);
    EXPECT_EQ(busho_table[200].house, DAIMYOUK_NONE);
    EXPECT_EQ(busho_table[200].absent, 1);
}

TEST_F(Tuihou, TheSecondExileDrawIsMadeOnlyWhenTheFirstFallsAtHome) {
    Jinji_Busyo(200, 11);
    const std::vector<int> r = Draws({66, 66});
    const uint8_t first = Tuihou_KuniCell_Get(r[0]);
    // The first cell's province is made home, so the second draw decides.
    kuni_table[first].dominant_house = kIe;
    const uint8_t second = Tuihou_KuniCell_Get(r[1]);
    // If the second cell names the same province, it is also home and the answer is 255.
    const uint8_t expected = second == first ? 255 : second;
    EXPECT_EQ(Tuihou_Kuni_Select(200), expected);
}

TEST_F(Tuihou, ProvinceThirtyStandsTwiceInTheExileTable) {
    std::array<int, KUNI_MAX> count{};
    // Every cell must name a valid province. The loop then counts how often each province appears.
    for (int cell = 0; cell < TUIHOU_KUNI_CELLS; ++cell) {
        const uint8_t p = Tuihou_KuniCell_Get(cell);
        ASSERT_LT(p, KUNI_MAX);
        ++count[p];
    }
    for (int p = 0; p < KUNI_MAX; ++p)
        EXPECT_EQ(count[p], p == 30 ? 2 : 1) << p;
    // Cell 66, one past the 0..65 range of the draws, maps to 255.
    EXPECT_EQ(Tuihou_KuniCell_Get(66), 255);
}

// General 200 of the castle-holding group 5 (members 200, 201, 211) and his followers: 210 without a
// group, 211 of his own group, 212 of another castle-holding group, 213 and 218 of the band 7
// (members 213, 214, 215, 218) and 216 of the outside-vassal group 8 (216, 217).
void Ikkou_World() {
    Jinji_Busyo(200, 11).mibun = MIBUN_SYUKUSYOU;
    Jinji_Group(5, BUSHOG_LORD, 200, 11);
    for (int16_t g : {201, 211}) {
        Jinji_Busyo(g, 11);
        Fixture_Member(5, g);
    }
    Jinji_Busyo(210, 11);
    Jinji_Busyo(220, 12);
    Jinji_Group(6, BUSHOG_LORD, 220, 12);
    Jinji_Busyo(212, 12);
    Fixture_Member(6, 212);
    Jinji_Busyo(213, 13);
    Jinji_Group(7, BUSHOG_INSIDE, 213);
    for (int16_t g : {214, 215, 218}) {
        Jinji_Busyo(g, 13);
        Fixture_Member(7, g);
    }
    Jinji_Busyo(216, 14);
    Jinji_Group(8, BUSHOG_TOZAMA, 216);
    Jinji_Busyo(217, 14);
    Fixture_Member(8, 217);
    for (int16_t f : {210, 211, 212, 213, 216, 218})
        Fixture_Attach(200, f);
}

TEST_F(Tuihou, ThePartyTakesFollowersByTheirGroups) {
    Ikkou_World();
    uint8_t followers = 0;
    // Eleven people: group 5's three members, 210 alone, 212 taken singly from group 6, band 7's
    // four (counted once though 213 and 218 both follow), and group 8's two through 216.
    EXPECT_EQ(Tuihou_IkkouKazu_Get(200, &followers), 11);
    EXPECT_EQ(followers, 1);
    EXPECT_EQ(busho_table[212].group, 6);  // counting takes nobody out of his group
    int16_t party[BUSHO_MAX];
    // Listing puts the group's members first, then each follower in attach order with his band or
    // group. Only listing removes 212 from group 6.
    EXPECT_EQ(Tuihou_Ikkou_List(200, party), 11);
    EXPECT_EQ(Ids(party), (std::vector<int>{200, 201, 211, 210, 212, 213, 214, 215, 218, 216, 217}));
    EXPECT_EQ(busho_table[212].group, BUSHOG_NONE);
    EXPECT_EQ(Ids(bushog_table[6].members), std::vector<int>{220});
}

TEST_F(Tuihou, ThePartyOfABandOrOfAGeneralWithoutFollowersIsItsMembers) {
    Ikkou_World();
    // Starting at 7 shows the count overwrites the followers output rather than adding to it.
    uint8_t followers = 7;
    // As a band, group 5 brings only its three members, and its followers are not counted.
    bushog_table[5].state = BUSHOG_INSIDE;
    EXPECT_EQ(Tuihou_IkkouKazu_Get(200, &followers), 3);
    EXPECT_EQ(followers, 0);
    bushog_table[5].state = BUSHOG_LORD;
    EXPECT_EQ(Tuihou_IkkouKazu_Get(210, &followers), 1);  // no group
    int16_t party[BUSHO_MAX];
    EXPECT_EQ(Tuihou_Ikkou_List(210, party), 1);
    EXPECT_EQ(Ids(party), std::vector<int>{210});
}

TEST_F(Tuihou, APartyOfSixLowersTheStandingByThreeToNine) {
    Jinji_Busyo(200, 11);
    Jinji_Group(5, BUSHOG_LORD, 200, 11);
    // A group of 200 and five members makes a party of six.
    for (int16_t g = 201; g <= 205; ++g) {
        Jinji_Busyo(g, 11);
        Fixture_Member(5, g);
    }
    const int r = Draws({101})[0];
    Tuihou_Eikyou_Exec(200, 1);
    const int loss = 20 - daimyouk_table[kIe].standing;
    // Worked example: r = 0 gives 6 × 50 / 100 = 3, and r = 100 gives 6 × 150 / 100 = 9.
    EXPECT_EQ(loss, 6 * (r + 50) / 100);
    EXPECT_GE(loss, 3);
    EXPECT_LE(loss, 9);
}

TEST_F(Tuihou, AGreatPartyCostsAllTheStandingNotTheLowByteOfItsCost) {
    Jinji_Busyo(200, 11);
    Jinji_Group(5, BUSHOG_LORD, 200, 11);
    // 200 plus 511 generals (201 to 711) makes a party of 512.
    for (int16_t g = 201; g < 712; ++g)
        Jinji_Busyo(g, 11).group = 5;
    Tuihou_Eikyou_Exec(200, 1);  // 512 x (r + 50) / 100: 256 to 768, held at 255
    // A cost of 256 taken as a byte would be 0. Standing 0 shows the full cost came off instead.
    EXPECT_EQ(daimyouk_table[kIe].standing, 0);
}

TEST_F(Tuihou, RepercussionsOnGroupsAndTheirStopAtAnOutsideGroupWithoutSlot) {
    Jinji_Busyo(200, 11);
    auto group = [](int16_t id, uint8_t state, int8_t house) -> bushog& {
        bushog& g = Fixture_Group(id, state, house, BUSHO_NONE);
        g.loyalty = 100;
        g.loyalty_ceiling = 100;
        return g;
    };
    bushog& lord = group(3, BUSHOG_LORD, kIe);
    bushog& tozama = group(4, BUSHOG_TOZAMA, kIe);
    Fixture_GroupSlot(4, kIe, BUSHOG_KANKEI_SERVED);
    // Each group and slot value starts at 100, so a loss shows directly.
    tozama.house_slots[0].value1 = 100;
    bushog& other = group(5, BUSHOG_GOUZOKU, DAIMYOUK_NONE);
    // The local clan's slot toward the house is of kind 1.
    Fixture_GroupSlot(5, kIe, 1);
    other.house_slots[0].value1 = 100;
    other.house_slots[0].value2 = 245;
    group(6, BUSHOG_TOZAMA, kIe);  // no slot toward the house: the walk stops here
    bushog& after = group(7, BUSHOG_LORD, kIe);
    Tuihou_Eikyou_Exec(200, 2);
    // Severity 2 takes 20 from loyalty and 10 from the ceiling.
    EXPECT_EQ(lord.loyalty, 80);
    EXPECT_EQ(lord.loyalty_ceiling, 90);
    EXPECT_EQ(tozama.house_slots[0].value1, 80);
    EXPECT_EQ(other.house_slots[0].value1, 80);
    // A kind-1 slot's value2 rises by 5, from 245 to 250, while value1 falls like the others.
    EXPECT_EQ(other.house_slots[0].value2, 250);
    // Group 7 comes after the group with no slot, so the walk never reaches it.
    EXPECT_EQ(after.loyalty, 100);
    EXPECT_TRUE(TUIHOU_EIKYOU_SLOT_NASI_STOP);
}

TEST_F(Tuihou, AGroupMembersBanishmentLowersEveryCaptainAndTheOtherGroups) {
    Jinji_Busyo(200, 11).mibun = MIBUN_SYUKUSYOU;
    Jinji_Group(5, BUSHOG_LORD, 200, 11);
    // Because 200 holds castle 11 as lord of group 5, his banishment is a group member's.
    Jinji_Lord(200, 11, 5);
    busho& captain = Jinji_Busyo(300, 10);
    captain.loyalty = 100;
    captain.loyalty_ceiling = 100;
    Jinji_Busyo(301, 12).mibun = MIBUN_SYUKUSYOU;
    bushog& other = Jinji_Group(6, BUSHOG_LORD, 301, 12);
    other.loyalty = 100;
    other.loyalty_ceiling = 100;
    daimyouk_table[kIe].naiou[0] = {400, 30, 0};
    Sentaku_Busyo_Set(200);
    ASSERT_TRUE(Jinji_Tuihou_Exec());
    // The same 20 and 10 losses as severity 2 reach a captain outside any group.
    EXPECT_EQ(captain.loyalty, 80);
    EXPECT_EQ(captain.loyalty_ceiling, 90);
    EXPECT_EQ(other.loyalty, 80);
    EXPECT_EQ(other.loyalty_ceiling, 90);
    // The inner-agreement turns fall by 10, from 30 to 20. Severity 1 took only 5.
    EXPECT_EQ(daimyouk_table[kIe].naiou[0].turns, 20);
    EXPECT_NE(bushog_table[5].state, BUSHOG_LORD);
    EXPECT_NE(busho_table[200].house, kIe);
}

TEST_F(Tuihou, PreparingTheGroupEndsStationingAndSeatsFollowersBandsAtTheMainCastle) {
    Ikkou_World();
    // Castle 11 is the group's main castle, where followers' bands are seated.
    Jinji_Lord(200, 11, 5);
    Jinji_Lord(201, 15, 5);
    busho_table[201].stationed = 1;
    busho_table[201].stationed_castle = 16;
    // Castle 15 belongs to the group through 201, so 215 keeps his post.
    busho_table[215].serving_castle = 15;  // already at a castle of the group
    Tuihou_Ichizoku_Junbi(200);
    EXPECT_EQ(busho_table[201].stationed, 0);
    EXPECT_EQ(busho_table[201].stationed_castle, SIRO_NONE);
    // 213, 214 and 218 of band 7 move to castle 11, the main castle.
    for (int16_t g : {213, 214, 218})
        EXPECT_EQ(busho_table[g].serving_castle, 11) << g;
    EXPECT_EQ(busho_table[215].serving_castle, 15);
    EXPECT_EQ(busho_table[217].serving_castle, 14);  // an outside-vassal group is no band
    // No tie ends at this step.
    EXPECT_EQ(Ids(busho_table[200].attached), (std::vector<int>{210, 211, 212, 213, 216, 218}));
}

TEST_F(Tuihou, LeavingAGroupClearsTheAppearancePlace) {
    Jinji_Busyo(200, 11);
    Jinji_Group(5, BUSHOG_LORD, 200, 11);
    busho& b = Jinji_Busyo(201, 11);
    Fixture_Member(5, 201);
    b.allegiance_house = kIe;
    b.allegiance_group = 5;
    // An appearance place of 11 that must be cleared to SIRO_NONE.
    b.related_general = 11;
    Busyo_GroupDattai_Set(201);
    EXPECT_EQ(b.group, BUSHOG_NONE);
    EXPECT_EQ(b.allegiance_house, DAIMYOUK_NONE);
    EXPECT_EQ(b.allegiance_group, BUSHOG_NONE);
    EXPECT_EQ(b.related_general, SIRO_NONE);
    EXPECT_EQ(Ids(bushog_table[5].members), std::vector<int>{200});
}

}  // namespace
