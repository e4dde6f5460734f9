/*
 * Tests the placement rules of data/haichi over a shared fixture world. They cover which castle a
 * general is seated at, how stationing ends, how follower ties are released or dissolved, how
 * direct command of a castle records its former group, and what holder code a general has as lord.
 * Each test reads its results straight from busho_table and siro_table. The case-table tests call
 * SetUp again for each case, so one case's writes never carry into the next.
 */
#include "data/haichi.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/atai.h"
#include "data/query_list.h"
#include "support/fixture_world.h"

namespace {

// House 1 (head 10, main castle 0) owns castles 0-5. Group 12 (state 2, leader 11) rules castle 2;
// group 13 (state 3, outside vassals, leader 15) rules castle 3 (holder code 4). General 11
// resides at castle 2.
class HaichiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(0, 0, 10);
        Fixture_House(1, 10, 0);
        for (int16_t c = 0; c < 6; ++c)
            Fixture_Castle(c, 0, 1, 10);
        Fixture_Castle(2, 0, 1, 11, 12);
        Fixture_Castle(3, 0, 1, 15, 13).holder_code = 4;
        // Generals 10, 11 and 15 all serve at castle 0, the house's main castle.
        for (int16_t g : {10, 11, 15})
            Fixture_General(g, 1).serving_castle = 0;
        Fixture_Group(12, BUSHOG_LORD, 1, 11).main_castle = 2;
        Fixture_Group(13, BUSHOG_TOZAMA, 1, 15).main_castle = 3;
        // These residences are what the location lookups fall back to once a stationing ends.
        busho_table[11].residence = 2;
        busho_table[15].residence = 3;
    }
};

// The expected state of general 20 after Busyo_Zaijou_Set. A masterless case is expected to leave
// him absent with rank MIBUN_RONIN.
struct Zaijou_Case {
    const char* name;
    std::function<void()> setup;
    int16_t serving;
    int16_t stationed_castle;  // -1: not stationed
    bool masterless;
};

TEST_F(HaichiWorld, ReSeatingOneGeneral) {
    const Zaijou_Case cases[] = {
        {"follower of a stationed master",
         [] {
             // Follower 20's master 11 resides at castle 2 and is stationed at 4. The case expects
             // 20 to serve at 2 and to take over the stationing at 4.
             Fixture_Attach(11, 20);
             busho_table[11].stationed = 1;
             busho_table[11].stationed_castle = 4;
         },
         2, 4, false},
        {"follower of a master at home", [] { Fixture_Attach(11, 20); }, 2, -1, false},
        {"follower of a master stationed nowhere",
         [] {
             // The master is flagged as stationed but has no stationed castle (-1), so the
             // follower is expected to end up unstationed.
             Fixture_Attach(11, 20);
             busho_table[11].stationed = 1;
         },
         2, -1, false},
        {"member of a vassal clan", [] { Fixture_Member(12, 20); }, 2, -1, false},
        {"member of a group of state 1",
         [] {
             // Group 14 has state BUSHOG_INSIDE and no main castle, and the case expects its
             // member to fall back to castle 0, the house's main castle.
             Fixture_Group(14, BUSHOG_INSIDE, 1, 21).main_castle = -1;
             Fixture_Member(14, 20);
         },
         0, -1, false},
        {"houseless at a castle held for outside vassals",
         [] {
             // Castle 3 carries holder code 4 (outside vassals, group 13), and a houseless general
             // serving there is expected to keep castle 3.
             busho_table[20].house = -1;
             busho_table[20].serving_castle = 3;
         },
         3, -1, false},
        {"houseless elsewhere",
         [] {
             // A houseless general at castle 4, which has no such holder, is expected to become
             // masterless with no serving castle.
             busho_table[20].house = -1;
             busho_table[20].serving_castle = 4;
         },
         -1, -1, true},
    };
    for (const Zaijou_Case& c : cases) {
        SetUp();
        // Before each case's setup, general 20 serves at and is stationed at castle 5. Each
        // expectation therefore shows what the call changed from castle 5.
        Fixture_General(20, 1).serving_castle = 5;
        busho_table[20].stationed = 1;
        busho_table[20].stationed_castle = 5;
        c.setup();
        Busyo_Zaijou_Set(20);
        const busho& b = busho_table[20];
        EXPECT_EQ(b.serving_castle, c.serving) << c.name;
        // The stationed flag is expected to be 1 exactly when a stationed castle is expected.
        EXPECT_EQ(b.stationed, c.stationed_castle == -1 ? 0 : 1) << c.name;
        EXPECT_EQ(b.stationed_castle, c.stationed_castle) << c.name;
        EXPECT_EQ(b.absent == 1 && b.mibun == MIBUN_RONIN, c.masterless) << c.name;
    }
}

TEST_F(HaichiWorld, EndedStationingLeavesHimAtHisOwnCastle) {
    busho_table[11].stationed = 1;
    busho_table[11].stationed_castle = 4;
    busho_table[10].stationed = 1;
    busho_table[10].stationed_castle = 5;
    // While stationed, the current location is the stationed castle.
    EXPECT_EQ(Busyo_Genzaiti_Get(11), 4);
    // Only stationings at castle 4 end; general 10's stationing at castle 5 is expected to
    // survive.
    Busyo_Tyuuryuu_SiroClear(4);
    EXPECT_EQ(busho_table[11].stationed, 0);
    EXPECT_EQ(busho_table[11].stationed_castle, -1);
    EXPECT_EQ(Busyo_Genzaiti_Get(11), 2);  // his residence
    EXPECT_EQ(busho_table[10].stationed, 1);
    // Clearing house 1's stationings leaves general 10 with no residence, so his location is
    // expected to fall back to serving castle 0.
    Daimyouk_Tyuuryuu_Clear(1);
    EXPECT_EQ(Busyo_Genzaiti_Get(10), 0);  // his serving castle
}

TEST_F(HaichiWorld, ReleasedFollowerLeavesTheGapClosed) {
    // Three followers, all members of group 12, are attached to 11 in the order 5, 7, 9.
    for (int16_t g : {5, 7, 9}) {
        Fixture_General(g, 1).serving_castle = 2;
        Fixture_Member(12, g);
        Fixture_Attach(11, g);
    }
    // Releasing the middle follower 7 is expected to shift 9 down into cell 1.
    Busyo_Yoriki_Kaihou(7);
    EXPECT_EQ(busho_table[11].attached[0], 5);
    EXPECT_EQ(busho_table[11].attached[1], 9);
    EXPECT_EQ(busho_table[11].attached[2], -1);
    EXPECT_EQ(busho_table[7].attached_to, -1);
    EXPECT_EQ(busho_table[7].serving_castle, 2);  // re-seated at his group's main castle
    // A master releases all: each goes to the castle placement gives him; a stationing at that
    // very castle ends, any other stays.
    busho_table[5].stationed = 1;
    busho_table[5].stationed_castle = 2;
    busho_table[9].stationed = 1;
    busho_table[9].stationed_castle = 4;
    // General 5 was stationed at castle 2, the castle placement gives him (group 12's main
    // castle), so that stationing is expected to end. General 9's stationing at 4 is expected to
    // stay.
    Busyo_Yoriki_Kaihou(11);
    EXPECT_EQ(busho_table[11].attached[0], -1);
    EXPECT_EQ(busho_table[5].attached_to, -1);
    EXPECT_EQ(busho_table[5].stationed, 0);
    EXPECT_EQ(busho_table[9].stationed_castle, 4);
}

TEST_F(HaichiWorld, TiesDissolvedWithoutMoving) {
    Fixture_General(20, 1).serving_castle = 0;
    Fixture_General(21, 1).serving_castle = 0;
    Fixture_Attach(10, 20);
    Fixture_Attach(10, 21);
    // Called on a follower, Kaijo2 removes only him from his master's list.
    Busyo_Yoriki_Kaijo2(21);
    EXPECT_EQ(busho_table[10].attached[0], 20);
    EXPECT_EQ(busho_table[10].attached[1], -1);
    // Called on a master, Kaijo2 clears his whole list, and the followers' serving castles are
    // expected to stay unchanged.
    Busyo_Yoriki_Kaijo2(10);
    EXPECT_EQ(busho_table[10].attached[0], -1);
    EXPECT_EQ(busho_table[20].attached_to, -1);
    EXPECT_EQ(busho_table[20].serving_castle, 0);
}

TEST_F(HaichiWorld, OtherGroupsFollowersAreDropped) {
    Fixture_General(20, 1).serving_castle = 0;
    Fixture_General(21, 1).serving_castle = 0;
    Fixture_Member(12, 20);
    Fixture_Attach(11, 20);
    Fixture_Attach(11, 21);  // not of group 12
    int16_t others[BUSHO_ATTACHED_MAX];
    // Only follower 21, who is outside the master's group 12, is expected to be listed, giving a
    // count of 1.
    EXPECT_EQ(Busyo_TagroupYoriki_List(11, others), 1);
    EXPECT_EQ(others[0], 21);
    Busyo_TagroupYoriki_Seiri(11);
    EXPECT_EQ(busho_table[11].attached[0], 20);
    EXPECT_EQ(busho_table[11].attached[1], -1);
    EXPECT_EQ(busho_table[21].serving_castle, 0);  // his house's main castle
    // A general without group drops every follower.
    Fixture_Attach(10, 21);
    Fixture_Attach(10, 20);
    // General 10 has no group, so every follower counts as outside. General 20, a member of group
    // 12, is expected to be re-seated at its main castle 2.
    Busyo_TagroupYoriki_Seiri(10);
    EXPECT_EQ(busho_table[10].attached[0], -1);
    EXPECT_EQ(busho_table[20].serving_castle, 2);
}

TEST_F(HaichiWorld, DirectCommandRecordsTheFormerGroup) {
    struct Case {
        uint8_t support;
        int16_t countdown;
        uint8_t support_after;
        int16_t countdown_after;
        int8_t former_house_after;
        int16_t former_group_after;
    };
    // Case 1: support 40 is expected to become 20, the countdown 20, the former house -1, and
    // group 12 (castle 2's ruler) to be recorded. Case 2: support 20 is expected to become 10,
    // while the earlier house 5, group 77 and countdown 30 are expected to stay.
    for (Case c : {Case{40, 30, 20, 20, -1, 12}, Case{20, 30, 10, 30, 5, 77}}) {
        SetUp();
        siro& s = siro_table[2];
        s.support = c.support;
        s.public_order = 3;
        s.former_countdown = c.countdown;
        s.former_house = 5;
        s.former_group = 77;
        int16_t castles[SIRO_LIST_MAX];
        // The castle list is ended by -1, so only castle 2 is placed under direct command.
        std::fill(std::begin(castles), std::end(castles), int16_t{-1});
        castles[0] = 2;
        SiroList_Tyokkatu_Set(1, castles, 600);
        // Under direct command, the lord is expected to be house 1's head (general 10), with no
        // group and holder code 0.
        EXPECT_EQ(s.lord, 10);
        EXPECT_EQ(s.group, -1);
        EXPECT_EQ(s.holder_code, 0);
        EXPECT_EQ(s.public_order, 0);
        EXPECT_EQ(s.support, c.support_after);
        EXPECT_EQ(s.former_countdown, c.countdown_after);
        EXPECT_EQ(s.former_house, c.former_house_after);
        EXPECT_EQ(s.former_group, c.former_group_after);
    }
}

TEST_F(HaichiWorld, CastleAndGroupReSeating) {
    Fixture_General(20, 1).serving_castle = 2;
    Fixture_General(21, 1).serving_castle = 2;
    Fixture_Member(12, 20);  // serves the group: stays at its main castle
    // General 20 serves group 12, whose main castle is 2, so he is expected to stay. General 21
    // has no such tie and is expected to go to castle 0.
    Siro_Zaijou_Set(2);
    EXPECT_EQ(busho_table[20].serving_castle, 2);
    EXPECT_EQ(busho_table[21].serving_castle, 0);  // back to his house's main castle
    int16_t list[BUSHO_LIST_MAX];
    // After re-seating, general 20 is expected to be the only general serving at castle 2.
    EXPECT_EQ(Siro_ZaijouBusyoList_Make(2, list), 1);
    Fixture_General(22, 1).serving_castle = 2;
    // General 22 serves castle 2 but is not in group 12, so re-seating the group is expected to
    // move him to castle 0.
    Bushog_Zaijou_Set(12);
    EXPECT_EQ(busho_table[22].serving_castle, 0);
}

TEST_F(HaichiWorld, HolderCodeOfAGeneralAsLord) {
    daimyouk_table[1].heirs[0] = 16;
    struct Case {
        int16_t general;
        std::function<void()> setup;
        uint8_t code;
    };
    // The cases run in order without a fresh SetUp, so their setups pile up. The expected codes
    // are: head 0, heir 1, a plain retainer 255, chief retainer 2, the next rank 3, leader of the
    // outside-vassal group 4, masterless leader of a BUSHOG_GOUZOKU group 5, and masterless with
    // or without a fixed class 8 or 7.
    const Case cases[] = {
        {10, [] {}, 0},
        {16, [] { Fixture_General(16, 1); }, 1},
        {17, [] { Fixture_General(17, 1); }, 255},
        {11, [] { busho_table[11].mibun = MIBUN_KAROU; }, 2},
        {11, [] { busho_table[11].mibun = MIBUN_SYUKUSYOU; }, 3},
        {15, [] {}, 4},
        {18,
         [] {
             Fixture_General(18, -1);
             Fixture_Group(19, BUSHOG_GOUZOKU, -1, 18).main_castle = -1;
         },
         5},
        {18, [] { Fixture_General(18, -1).fixed_class = 3; }, 8},
        {18, [] { Fixture_General(18, -1).fixed_class = -1; }, 7},
    };
    for (const Case& c : cases) {
        c.setup();
        EXPECT_EQ(Busyo_Mibun_Get2(c.general), c.code) << c.general;
        // Clears the group link that the BUSHOG_GOUZOKU case gives general 18, so the last two
        // cases see him without a group.
        busho_table[18].group = -1;
    }
}

}  // namespace
