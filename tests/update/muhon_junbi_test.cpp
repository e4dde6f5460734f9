// The commander a house puts against a rising clan, and the clan cut loose before the battle: the
// stationing at its castles ended, the outsiders attached to its generals freed, and the lead of a
// freed outsider's group handed on.
#include "update_rules/muhon_junbi.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "support/fixture_world.h"

namespace {

constexpr int8_t kHouse = 1;

std::array<int16_t, BUSHO_LIST_MAX> Generals(std::initializer_list<int16_t> ids) {
    std::array<int16_t, BUSHO_LIST_MAX> list;
    list.fill(BUSHO_NONE);
    int i = 0;
    for (int16_t g : ids)
        list[i++] = g;
    return list;
}

class MuhonJunbi : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_House(kHouse, 10, 0);
    }
};

TEST_F(MuhonJunbi, CommanderByHeirsKinAndGroupHeads) {
    struct Case {
        const char* name;
        std::initializer_list<int16_t> listed;
        int16_t n;
        int16_t expected;
    } cases[] = {
        // Heirs 12 and 11, the heir list holding 11 first.
        {"the heir standing first in the heir list", {20, 12, 11}, 3, 11},
        {"a single heir", {20, 21, 12}, 3, 12},
        {"the kin by soldiers with caps", {20, 21, 22, 23}, 4, 22},
        {"a tie in capped soldiers goes to the first listed", {23, 22}, 2, 23},
        {"group heads when no kin is listed", {24, 25, 26}, 3, 25},
        {"only the first n count", {20, 24, 11}, 2, BUSHO_NONE},
        {"none of them", {20, 24}, 2, BUSHO_NONE},
    };
    for (int16_t g : {11, 12, 20, 21, 22, 23, 24, 25, 26, 30, 31})
        Fixture_General(g, kHouse);
    Fixture_Heir(kHouse, 11);
    Fixture_Heir(kHouse, 12);
    // Kin: 21 with 100 soldiers, 22 with 600 (counted as 500), 23 with 400 and two attached
    // generals of 1,000 (counted as 50 each).
    busho_table[21].army_leader = 1;
    busho_table[21].soldiers = 100;
    busho_table[22].army_leader = 1;
    busho_table[22].soldiers = 600;
    busho_table[23].army_leader = 1;
    busho_table[23].soldiers = 400;
    for (int16_t a : {30, 31}) {
        busho_table[a].soldiers = 1000;
        Fixture_Attach(23, a);
    }
    // Group heads: 25 (senior general) and 26 (captain, not counted); 24 leads nothing.
    Fixture_Group(3, BUSHOG_LORD, kHouse, 25).members[1] = 24;
    busho_table[24].group = 3;
    busho_table[25].mibun = MIBUN_SYUKUSYOU;
    busho_table[25].soldiers = 50;
    Fixture_Group(4, BUSHOG_INSIDE, kHouse, 26);
    busho_table[26].soldiers = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = Generals(c.listed);
        EXPECT_EQ(BusyoList_Soudaisyou_Select(kHouse, list, c.n), c.expected);
    }
}

TEST_F(MuhonJunbi, ClanCutLoose) {
    constexpr int16_t kClan = 5;
    Fixture_Castle(40, 0, kHouse, 20, kClan);
    Fixture_RulingGroup(kClan, BUSHOG_LORD, kHouse, 20, 40, 2);
    Fixture_General(21, kHouse);
    Fixture_Member(kClan, 21);
    // A general of the house stationed at the clan's castle.
    busho& guest = Fixture_General(22, kHouse);
    guest.stationed = 1;
    guest.stationed_castle = 40;
    // Attached to the clan's generals: one of the clan (stays), one of no group (stays), the leader
    // of a group of two (hands it on and leaves), the only active one of a group (stays).
    Fixture_General(23, kHouse);
    Fixture_Member(kClan, 23);
    Fixture_General(24, kHouse);
    Fixture_General(25, kHouse);
    Fixture_Group(6, BUSHOG_INSIDE, kHouse, 25);
    Fixture_General(26, kHouse);
    Fixture_Member(6, 26);
    Fixture_General(27, kHouse);
    Fixture_Group(8, BUSHOG_INSIDE, kHouse, 27);
    for (int16_t a : {23, 24, 25})
        Fixture_Attach(20, a);
    Fixture_Attach(21, 27);

    Bushog_Dokuritu_Junbi(kClan);

    EXPECT_EQ(guest.stationed, 0);
    EXPECT_EQ(guest.stationed_castle, SIRO_NONE);
    EXPECT_EQ(busho_table[23].attached_to, 20);
    EXPECT_EQ(busho_table[24].attached_to, 20);
    EXPECT_EQ(busho_table[27].attached_to, 21);
    const busho& gone = busho_table[25];
    EXPECT_EQ(gone.absent, 1);
    EXPECT_EQ(gone.house, DAIMYOUK_NONE);
    EXPECT_EQ(gone.group, BUSHOG_NONE);
    EXPECT_EQ(gone.attached_to, BUSHO_NONE);
    EXPECT_EQ(busho_table[20].attached[0], 23);
    EXPECT_EQ(busho_table[20].attached[1], 24);
    EXPECT_EQ(busho_table[20].attached[2], BUSHO_NONE);
    EXPECT_EQ(bushog_table[6].leader, 26);
    EXPECT_EQ(busho_table[26].group, 6);
    EXPECT_EQ(busho_table[26].absent, 0);
}

TEST_F(MuhonJunbi, LeadHandedOnOrTheGroupLeft) {
    // The first other active member leads; a dead one is passed over.
    Fixture_General(20, kHouse);
    Fixture_Group(6, BUSHOG_INSIDE, kHouse, 20);
    for (int16_t m : {21, 22}) {
        Fixture_General(m, kHouse);
        Fixture_Member(6, m);
    }
    busho_table[21].dead = 1;
    Bushog_Tousyu_Koutai(20);
    EXPECT_EQ(bushog_table[6].leader, 22);
    EXPECT_EQ(busho_table[21].group, 6);

    // No other active member: the others lose their group and their pledged group.
    Fixture_General(30, kHouse);
    Fixture_Group(7, BUSHOG_INSIDE, kHouse, 30);
    for (int16_t m : {31, 32}) {
        busho& b = Fixture_General(m, kHouse);
        b.allegiance_group = 7;
        Fixture_Member(7, m);
    }
    busho_table[31].dead = 1;
    busho_table[32].absent = 1;
    Bushog_Tousyu_Koutai(30);
    EXPECT_EQ(bushog_table[7].leader, 30);
    EXPECT_EQ(busho_table[30].group, 7);
    for (int16_t m : {31, 32}) {
        EXPECT_EQ(busho_table[m].group, BUSHOG_NONE);
        EXPECT_EQ(busho_table[m].allegiance_group, BUSHOG_NONE);
    }
}

}  // namespace
