/*
 * Tests how generals and groups are resettled once castle 3 has passed from house OLD to house
 * NEW, and what is expected when a group loses its house, its castles or its leader.
 * HaichiSyuuseiWorld builds one world in SetUp, and the looping tests call SetUp again so each
 * variant starts from the same tables and seed. BusyoHaichi_Syuusei is expected to hand group 40
 * to the castle's owner unless kin or attachment ties hold it to OLD. BushoG_SiroBusyo_Taikyo and
 * BushoG_SiroKubun_Set clear and release a group's castle, while Busyo_Idou and
 * Daimyouk_Bushog3_Kaihou break groups from the general's side and from the house's side.
 */
#include "data/busyo_haichi.h"

#include <gtest/gtest.h>

#include "data/bushog_kanri.h"
#include "data/query_bushog_list.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t OLD = 1;  // the house a castle was taken from
constexpr int8_t NEW = 2;  // the house that took it

// Castle 3 is held for outside vassals (holder code 4, ruled by group 30 of state 3) and now
// belongs to house NEW. Group 40 (state 1 of house OLD, leader 41, member 42) serves there.
class HaichiSyuuseiWorld : public ::testing::Test {
protected:
    // gtest runs this before each test, and tests call it again by hand to restart from identical
    // tables.
    void SetUp() override {
        Fixture_World_Reset();
        plat::rand_seed(7);
        Fixture_Province(0, 0, 10);
        Fixture_House(OLD, 10, 0);
        Fixture_House(NEW, 20, 5);
        Fixture_Castle(0, 0, OLD, 10);
        Fixture_Castle(5, 0, NEW, 20);
        // Castle 3 is NEW's, but its lord 31 leads group 30 while 41 and 42 of OLD serve there;
        // this mismatch is what the resettlement works on.
        Fixture_Castle(3, 0, NEW, 31, 30).holder_code = 4;
        Fixture_General(10, OLD).serving_castle = 0;
        Fixture_General(20, NEW).serving_castle = 5;
        Fixture_General(31, NEW).serving_castle = 3;
        Fixture_General(41, OLD).serving_castle = 3;
        Fixture_General(42, OLD).serving_castle = 3;
        Fixture_Group(30, BUSHOG_TOZAMA, NEW, 31).main_castle = 3;
        // Group 40 holds no castle of its own; it only serves at castle 3.
        Fixture_Group(40, BUSHOG_INSIDE, OLD, 41).main_castle = -1;
        Fixture_Member(40, 42);
    }
};

TEST_F(HaichiSyuuseiWorld, FreeGroupPassesToTheCastlesOwner) {
    busho_table[42].stationed = 1;
    busho_table[42].stationed_castle = 5;  // held by no group: not group 30, so it ends
    BusyoHaichi_Syuusei();
    EXPECT_EQ(bushog_table[40].house, NEW);
    EXPECT_EQ(busho_table[41].house, NEW);
    EXPECT_EQ(busho_table[42].house, NEW);
    // The change of house also ends his stationing.
    EXPECT_EQ(busho_table[42].stationed, 0);
    EXPECT_EQ(busho_table[41].serving_castle, 3);
    const bushog& g = bushog_table[40];
    bool served = false;
    for (const auto& slot : g.house_slots)
        served = served || (slot.house == NEW && slot.kind == BUSHOG_KANKEI_SERVED);
    EXPECT_TRUE(served);
}

TEST_F(HaichiSyuuseiWorld, GroupHeldByKinOrTiesStaysAndIsReSeated) {
    for (int variant = 0; variant < 2; ++variant) {
        // Each variant rebuilds the world, so the kin flag of the first variant does not reach the
        // second.
        SetUp();
        if (variant == 0)
            busho_table[42].army_leader = 1;  // kin of the old house
        else
            Fixture_Attach(10, 42);  // attached to a general of the old house
        BusyoHaichi_Syuusei();
        EXPECT_EQ(bushog_table[40].house, OLD) << variant;
        EXPECT_EQ(busho_table[41].house, OLD) << variant;
        EXPECT_EQ(busho_table[41].serving_castle, 0) << variant;  // the old house's main castle
    }
}

TEST_F(HaichiSyuuseiWorld, HouselessGeneralAlwaysPassesToTheOwner) {
    // Even with no house at all, he is expected to join NEW, and castle 3 then counts as an
    // outside castle for him.
    Fixture_General(50, -1).serving_castle = 3;
    BusyoHaichi_Syuusei();
    EXPECT_EQ(busho_table[50].house, NEW);
    EXPECT_EQ(Busyo_GaibuSiro_Check(50), 1);
    EXPECT_EQ(Busyo_GaibuSiro_Check(31), 0);  // a member of the holding group of state 3
}

TEST_F(HaichiSyuuseiWorld, OutsidersLeaveAHouselessGroupsCastles) {
    // Group 30 loses its house, so every general at castle 3 who is not its member must go.
    bushog_table[30].house = -1;
    Fixture_General(61, OLD).serving_castle = 3;
    Fixture_Group(60, BUSHOG_LORD, OLD, 61).main_castle = -1;
    BushoG_SiroBusyo_Taikyo(30);
    // 41 and 42 of group 40 and 61 of group 60 all become masterless, with no group and a wait of
    // 5 to 10.
    for (int16_t g : {41, 42, 61}) {
        const busho& b = busho_table[g];
        EXPECT_EQ(b.absent, 1) << g;
        EXPECT_EQ(b.mibun, MIBUN_RONIN) << g;
        EXPECT_EQ(b.serving_castle, -1) << g;
        EXPECT_GE(b.wait_count, 5) << g;
        EXPECT_LE(b.wait_count, 10) << g;
        EXPECT_EQ(b.group, -1) << g;
    }
    // Group 60 loses its leader 61 this way and is expected to end in state BUSHOG_UNUSED.
    EXPECT_EQ(bushog_table[60].state, BUSHOG_UNUSED);
    EXPECT_EQ(busho_table[31].absent, 0);  // the group's own member stays
}

TEST_F(HaichiSyuuseiWorld, OutsidersLeaveForTheHousesMainCastle) {
    // Group 30 still has house NEW, so general 42 is expected at NEW's castle 5 rather than OLD's
    // castle 0, and his residence at castle 3 is cleared.
    busho_table[42].residence = 3;
    BushoG_SiroBusyo_Taikyo(30);
    EXPECT_EQ(busho_table[42].serving_castle, 5);
    EXPECT_EQ(busho_table[42].residence, -1);
    EXPECT_EQ(busho_table[42].absent, 0);
}

TEST_F(HaichiSyuuseiWorld, CastlesReleasedByTheGroupsState) {
    struct Case {
        uint8_t state;
        int8_t house;
        int16_t lord;
        int8_t code;
    };
    // Lord and outside-vassal groups give the castle back to head 20 with code 0; a local clan
    // leaves it houseless with code 7; a house remnant leaves code -1.
    for (Case c : {Case{BUSHOG_LORD, NEW, 20, 0}, Case{BUSHOG_TOZAMA, NEW, 20, 0},
                   Case{BUSHOG_GOUZOKU, -1, -1, 7}, Case{BUSHOG_HOUSE, -1, -1, -1}}) {
        SetUp();
        bushog_table[30].state = c.state;
        BushoG_SiroKubun_Set(30);
        const siro& s = siro_table[3];
        EXPECT_EQ(s.group, -1) << int(c.state);
        EXPECT_EQ(s.house, c.house) << int(c.state);
        EXPECT_EQ(s.lord, c.lord) << int(c.state);
        EXPECT_EQ(s.holder_code, c.code) << int(c.state);
    }
}

TEST_F(HaichiSyuuseiWorld, LeaderSentAwayEndsHisGroup) {
    Fixture_General(32, NEW).serving_castle = 3;
    Fixture_Member(30, 32);
    Fixture_Attach(31, 32);
    Fixture_General(33, NEW).serving_castle = 5;  // an outsider at the group's castle
    // Moved to castle 3 after creation, he is an outsider at the group's castle and is expected
    // back at castle 5 once the group ends.
    busho_table[33].serving_castle = 3;
    Busyo_Idou(31);
    const bushog& g = bushog_table[30];
    EXPECT_EQ(g.state, BUSHOG_UNUSED);
    EXPECT_EQ(g.house, -1);
    EXPECT_EQ(g.main_castle, -1);
    EXPECT_GE(g.wait_count2, 5);
    EXPECT_LE(g.wait_count2, 20);
    EXPECT_EQ(siro_table[3].lord, 20);  // back to the house head
    EXPECT_EQ(siro_table[3].group, -1);
    EXPECT_EQ(busho_table[33].serving_castle, 5);
    // Leader and member both lose house and group and become absent, and the attachment between
    // them is cleared on both sides.
    for (int16_t m : {31, 32}) {
        EXPECT_EQ(busho_table[m].house, -1) << m;
        EXPECT_EQ(busho_table[m].group, -1) << m;
        EXPECT_EQ(busho_table[m].absent, 1) << m;
        EXPECT_EQ(busho_table[m].attached_to, -1) << m;
        EXPECT_EQ(busho_table[m].attached[0], -1) << m;
    }
}

TEST_F(HaichiSyuuseiWorld, MemberSentAwayLeavesTheGroup) {
    Fixture_Attach(41, 42);
    Busyo_Idou(42);
    EXPECT_EQ(busho_table[42].group, -1);
    EXPECT_EQ(busho_table[42].house, -1);
    EXPECT_EQ(busho_table[42].absent, 1);
    EXPECT_EQ(busho_table[41].attached[0], -1);
    // A member leaving does not end the group; group 40 keeps state BUSHOG_INSIDE.
    EXPECT_EQ(bushog_table[40].state, BUSHOG_INSIDE);
    Fixture_General(43, OLD).serving_castle = 0;
    // A wait already at 18 is expected to be replaced by IDOU_TAIKI_MAX after the move.
    busho_table[43].wait_count = 18;
    Busyo_Idou(43);
    EXPECT_EQ(busho_table[43].wait_count, IDOU_TAIKI_MAX);
}

TEST_F(HaichiSyuuseiWorld, ReleasedOutsideVassalsBecomeALocalClan) {
    Fixture_General(32, NEW).serving_castle = 3;
    Fixture_Member(30, 32);
    // House NEW's outside-vassal group 30 is released into a local clan: castle 3 takes code 5,
    // and both its generals lose the house.
    Daimyouk_Bushog3_Kaihou(NEW);
    const bushog& g = bushog_table[30];
    EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
    EXPECT_EQ(g.house, -1);
    EXPECT_EQ(g.outside_step_mark, 1);
    EXPECT_EQ(siro_table[3].house, -1);
    EXPECT_EQ(siro_table[3].holder_code, 5);
    EXPECT_EQ(busho_table[31].house, -1);
    EXPECT_EQ(busho_table[32].house, -1);
}

}  // namespace
