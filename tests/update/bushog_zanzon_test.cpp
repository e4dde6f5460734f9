// Groups that belong to no house, on small worlds: remnant groups falling dormant, the lead passing
// to an abler member, and pledged generals parting from a group with an old leader.
#include "update_rules/bushog_zanzon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/siro.h"
#include "core/sys.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

std::vector<int16_t> Members(int16_t group) {
    std::vector<int16_t> out;
    for (int16_t m : bushog_table[group].members) {
        if (m != BUSHO_NONE)
            out.push_back(m);
    }
    return out;
}

class BushogZanzonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        plat::rand_seed(13);
    }
    // A group whose leader, in play, has the valour given.
    static void Group(int16_t group, uint8_t state, int16_t leader, uint8_t valour) {
        Fixture_General(leader, DAIMYOUK_NONE, group).valour = valour;
        Fixture_Group(group, state, DAIMYOUK_NONE, leader);
    }
    // A general of the group with the valour given, absent or not.
    static void Member(int16_t group, int16_t general, uint8_t valour, bool absent = false) {
        busho& b = Fixture_General(general, DAIMYOUK_NONE, group);
        b.valour = valour;
        b.absent = absent ? 1 : 0;
        Fixture_Member(group, general);
    }
};

// A remnant group stays while some castle remembers it with a claim above half its stability;
// otherwise it falls dormant. Other groups are left alone.
TEST_F(BushogZanzonTest, RemnantsFallDormant) {
    for (const int16_t claim : {51, 50}) {
        SCOPED_TRACE(claim);
        SetUp();
        Fixture_Group(5, BUSHOG_HOUSE, DAIMYOUK_NONE, 10);
        Fixture_Group(6, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 11);
        siro& s = siro_table[3];
        s.former_group = 5;
        s.support = 101;
        s.former_countdown = claim;
        siro_table[4].former_group = 7;  // another group's memory
        siro_table[4].former_countdown = 999;
        BushoG_Zanzon_Seiri();
        EXPECT_EQ(bushog_table[5].state, claim > 50 ? BUSHOG_HOUSE : BUSHOG_UNUSED);
        EXPECT_EQ(bushog_table[6].state, BUSHOG_GOUZOKU);
    }
}

// Inside a house the ablest present member past the leader takes the lead (the first in member
// order); the old leader goes to the end. Dormant and remnant groups: the lead may pass to an
// abler member even when absent, and with no goodwill left toward any house every house slot
// without goodwill warms to 50.
TEST_F(BushogZanzonTest, LeadPasses) {
    Group(1, BUSHOG_INSIDE, 10, 50);
    Member(1, 11, 80, true);  // absent: passed over inside a house
    Member(1, 12, 60);
    Member(1, 13, 70);
    Group(2, BUSHOG_HOUSE, 20, 50);
    Member(2, 21, 80, true);
    Fixture_GroupSlot(2, 3, 0, 0);
    Fixture_GroupSlot(2, 4, 0, 5);
    Group(3, BUSHOG_UNUSED, 30, 90);
    Member(3, 31, 80);
    Fixture_GroupSlot(3, 3, 0, 0);
    Group(4, BUSHOG_UNUSED, 40, 90);
    Member(4, 41, 80);
    Fixture_GroupSlot(4, 3, 0, 7);
    Fixture_GroupSlot(4, 5, 0, 0);
    BushoG_Toryou_Koutai();
    EXPECT_EQ(bushog_table[1].leader, 12);
    EXPECT_EQ(Members(1), (std::vector<int16_t>{11, 12, 13, 10}));
    EXPECT_EQ(bushog_table[2].leader, 21);
    EXPECT_EQ(Members(2), (std::vector<int16_t>{21, 20}));
    EXPECT_EQ(bushog_table[2].house_slots[0].value1, 50);  // goodwill 0 warms
    EXPECT_EQ(bushog_table[2].house_slots[1].value1, 5);
    EXPECT_EQ(bushog_table[3].leader, 30);  // nobody abler, but no goodwill anywhere
    EXPECT_EQ(bushog_table[3].house_slots[0].value1, 50);
    EXPECT_EQ(bushog_table[4].leader, 40);  // nobody abler and some goodwill: nothing
    EXPECT_EQ(bushog_table[4].house_slots[1].value1, 0);
}

// Pledged generals give up on a group only when its leader is 50 or more and two pledged generals
// are away: the first in id order whose draw modulo 1000 falls below his age parts, one a group a
// turn, never the leader.
TEST_F(BushogZanzonTest, PledgedGeneralsPart) {
    struct part_case {
        const char* what;
        int leader_age;
        int draw1, draw2;  // modulo 1000, for the pledged generals 41 and 42 in turn
        int parted;        // -1 none
        int draws;
    };
    const part_case cases[] = {
        {"leader 49", 49, 0, 0, -1, 0},
        {"leader 50, draw 59", 50, 59, 0, 41, 1},
        {"leader 50, draw 60 then 0", 50, 60, 0, 42, 2},
        {"leader 50, no one", 50, 60, 60, -1, 2},
    };
    for (const part_case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Fixture_Group(4, BUSHOG_HOUSE, DAIMYOUK_NONE, 40);
        busho_table[40].birth_year = static_cast<uint16_t>(sys.year - c.leader_age);
        busho_table[40].allegiance_group = 4;  // the leader himself never parts
        for (int16_t g : {41, 42}) {
            busho& b = Fixture_General(g, DAIMYOUK_NONE);
            b.absent = 1;
            b.allegiance_group = 4;
            b.birth_year = static_cast<uint16_t>(sys.year - 60);
        }
        Fixture_Member(4, 41);
        const uint32_t state = Fixture_Ransuu_Sagasu(
            2, [&](const int* d) { return d[0] % 1000 == c.draw1 && d[1] % 1000 == c.draw2; });
        plat::rand_set_state(state);
        busyo_ketsubetu out[BUSHOG_MAX];
        EXPECT_EQ(Busyo_Ketsubetu_List(out), c.parted >= 0 ? 1 : 0);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.draws);
        if (c.parted >= 0) {
            EXPECT_EQ(out[0].group, 4);
            EXPECT_EQ(out[0].general, c.parted);
            EXPECT_EQ(busho_table[c.parted].allegiance_group, BUSHOG_NONE);
            EXPECT_EQ(Members(4), (c.parted == 41 ? std::vector<int16_t>{40} : std::vector<int16_t>{40, 41}));
        }
        EXPECT_EQ(out[c.parted >= 0 ? 1 : 0].group, BUSHOG_NONE);
    }
    // Only one pledged general away: no candidate.
    SetUp();
    Fixture_Group(4, BUSHOG_HOUSE, DAIMYOUK_NONE, 40);
    busho_table[40].birth_year = static_cast<uint16_t>(sys.year - 70);
    Fixture_General(41, DAIMYOUK_NONE).absent = 1;
    busho_table[41].allegiance_group = 4;
    busyo_ketsubetu out[BUSHOG_MAX];
    EXPECT_EQ(Busyo_Ketsubetu_List(out), 0);
}

}  // namespace
