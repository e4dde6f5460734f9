// The end of a group left without generals (dormant or deleted), a group passing to another house
// and the local-clan castle test.
#include <gtest/gtest.h>

#include <functional>

#include "data/bushog_kanri.h"
#include "data/busyo_haichi.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

// Ids shared by World and every test below; the expectations read the global tables at these same
// indices, so changing one id means changing every check that names it.
constexpr int8_t kIe = 1;
constexpr int16_t kTousyu = 10;
constexpr int16_t kGroup = 30;
constexpr int16_t kLeader = 31;
constexpr int16_t kOutsider = 50;  // a general of the house serving at the group's castle

// House 1 (head 10, main castle 0) and group 30 in the state given, holding castle 3 (lord its
// leader 31); an outsider of the house serves at castle 3.
void World(uint8_t state) {
    // Each call starts from reset tables and the same seed, so the loops below give every case the
    // same world and the same random stream.
    Fixture_World_Reset();
    plat::rand_seed(7);
    Fixture_Province(0, 0, 10);
    Fixture_House(kIe, kTousyu, 0);
    Fixture_Castle(0, 0, kIe, kTousyu);
    Fixture_General(kTousyu, kIe).serving_castle = 0;
    // A local clan or a house remnant owns no house, so in those states the group, castle 3 and
    // its leader all get DAIMYOUK_NONE; every other state belongs to house 1.
    const int8_t house = state == BUSHOG_GOUZOKU || state == BUSHOG_HOUSE ? DAIMYOUK_NONE : kIe;
    // Code 5 is the one the first test shows only the local-clan check accepts; every other state
    // gets 4, which the outside-castle check also accepts.
    Fixture_Castle(3, 0, house, kLeader, kGroup).holder_code = state == BUSHOG_GOUZOKU ? 5 : 4;
    Fixture_Group(kGroup, state, house, kLeader).main_castle = 3;
    Fixture_General(kLeader, house, kGroup, MIBUN_SYUKUSYOU).residence = 3;
    // The group's served slot toward house 1; the dormant cases expect slot 0 cleared to house -1
    // and kind 0, and a pass to house 2 expects it left with kind BUSHOG_KANKEI_NASI.
    Fixture_GroupSlot(kGroup, kIe, BUSHOG_KANKEI_SERVED, 60, 5);
    // He is of house 1 but not of group 30, so he is the general an ending group moves out; his
    // serving_castle afterwards is the last column of every KaisanCase.
    Fixture_General(kOutsider, kIe).serving_castle = 3;
}

template <typename Test>
void Draws(int count, Test test) {
    // The search looks for a random state whose next count draws satisfy test; a zero result fails
    // the check below, otherwise the state is installed so the code under test sees exactly those
    // draws.
    const uint32_t s = Fixture_Ransuu_Sagasu(count, test);
    // ASSERT_NE returns only from Draws, not from the calling test, which then keeps running on
    // the unchanged random state.
    ASSERT_NE(s, 0u);
    plat::rand_set_state(s);
}

TEST(BushogKaisan, ALocalClansCastleIsHolderCodeFiveOnly) {
    // Codes -1 through 8 go past both accepted values on each side: only 5 passes the local-clan
    // check, and only 4 and 5 pass the outside-castle check.
    for (int8_t code = -1; code <= 8; ++code) {
        SCOPED_TRACE(int{code});
        // World is rebuilt on every pass, so the previous code never carries over.
        World(BUSHOG_LORD);
        siro_table[3].holder_code = code;
        EXPECT_EQ(Busyo_GouzokuSiro_Check(kOutsider), code == 5 ? 1 : 0);
        EXPECT_EQ(Busyo_GaibuSiro_Check(kOutsider), code == 4 || code == 5 ? 1 : 0);
    }
    // In a group: only one of state 1 counts, as for the outside-castle test.
    World(BUSHOG_LORD);
    siro_table[3].holder_code = 5;
    // Group 40 is led by the outsider himself, so he is now in a group; with state BUSHOG_INSIDE
    // the local-clan check still answers 1.
    Fixture_Group(40, BUSHOG_INSIDE, kIe, kOutsider);
    EXPECT_EQ(Busyo_GouzokuSiro_Check(kOutsider), 1);
    // Only the state changes, and the answer falls to 0, so the group's state decides it, not the
    // membership alone.
    bushog_table[40].state = BUSHOG_LORD;
    EXPECT_EQ(Busyo_GouzokuSiro_Check(kOutsider), 0);
}

// One ending per row: deleted and dormant say which ending is expected (never both), the castle_*
// fields are castle 3 afterwards and outsider_serving is general 50's castle afterwards.
struct KaisanCase {
    const char* name;
    uint8_t state;
    std::function<void()> setup;  // after the leader has died
    bool deleted, dormant;
    int8_t castle_house;
    int16_t castle_group, castle_lord;
    int8_t castle_code;
    int16_t outsider_serving;
};

TEST(BushogKaisan, AnEmptiedGroupIsDeletedOrLiesDormant) {
    // Builds a setup that makes general 60 a houseless absentee naming group 30 as his clan; dead
    // 1 leads to deletion, dead 0 to a dormant group.
    auto pledged = [](uint8_t dead) {
        return [dead] {
            Fixture_General(60, DAIMYOUK_NONE).allegiance_group = kGroup;
            busho_table[60].absent = 1;
            busho_table[60].dead = dead;
        };
    };
    const KaisanCase cases[] = {
        {"an active member left: nothing", BUSHOG_LORD,
         [] {
             // A member who is neither dead nor absent keeps the group going, so neither flag is
             // expected and castle 3 stays the group's with code 4.
             Fixture_Member(kGroup, 61);
             Fixture_General(61, kIe, kGroup);
         },
         false, false, kIe, kGroup, kLeader, 4, 3},
        {"the only pledged general dead: deleted, castle back to the head", BUSHOG_LORD, pledged(1), true,
         false, kIe, -1, kTousyu, 0, 0},
        {"no pledged general: deleted", BUSHOG_TOZAMA, [] {}, true, false, kIe, -1, kTousyu, 0, 0},
        {"pledged and alive, vassal clan: dormant, castle back to the head", BUSHOG_LORD, pledged(0), false,
         true, kIe, -1, kTousyu, 0, 3},
        {"pledged and alive, outside vassals: outsiders out first", BUSHOG_TOZAMA, pledged(0), false, true,
         kIe, -1, kTousyu, 0, 0},
        {"pledged and alive, local clan: castle left to nobody", BUSHOG_GOUZOKU, pledged(0), false, true, -1,
         -1, -1, 7, -1},
        {"pledged and alive, state 1: its castles are not released", BUSHOG_INSIDE, pledged(0), false, true,
         kIe, kGroup, kLeader, 4, 3},
        {"pledged and alive, remnant of a house: castle released", BUSHOG_HOUSE, pledged(0), false, true, -1,
         -1, -1, -1, 3},
    };
    for (const KaisanCase& c : cases) {
        SCOPED_TRACE(c.name);
        World(c.state);
        c.setup();
        // The leader dies after the setup, and BushoG_Kaisan_Hantei is then called with him; only
        // the generals the setup left decide the ending.
        busho_table[kLeader].dead = 1;
        // The local clan's outsider draws his wait first; either draw gives the countdown 20.
        Draws(2, [](const int* d) { return d[0] % 16 == 15 && d[1] % 16 == 15; });
        BushoG_Kaisan_Hantei(kLeader);
        const bushog& g = bushog_table[kGroup];
        // free becomes 1 only on deletion; a dormant group stays allocated and is recognised by
        // state BUSHOG_UNUSED with its house cleared.
        EXPECT_EQ(g.free, c.deleted ? 1 : 0);
        if (c.deleted) {
            EXPECT_EQ(g.state, BUSHOG_UNUSED);
            EXPECT_EQ(g.members[0], -1);
            EXPECT_EQ(g.leader, kLeader);  // leader, house and main castle are left
            EXPECT_EQ(g.main_castle, 3);
        }
        if (c.dormant) {
            EXPECT_EQ(g.state, BUSHOG_UNUSED);
            // Dormancy cuts the group off from house 1 and its castle; the countdown is the only
            // value set.
            EXPECT_EQ(g.house, -1);
            EXPECT_EQ(g.main_castle, -1);
            EXPECT_EQ(g.wait_count2, 20);  // 5 + 15
            EXPECT_EQ(g.house_slots[0].house, -1);
            EXPECT_EQ(g.house_slots[0].kind, 0);
        }
        if (!c.deleted && !c.dormant) {
            EXPECT_EQ(g.state, c.state);
        }
        // Castle 3 and the outsider are checked in every row, including the row where nothing
        // ends.
        const siro& s = siro_table[3];
        EXPECT_EQ(s.house, c.castle_house);
        EXPECT_EQ(s.group, c.castle_group);
        EXPECT_EQ(s.lord, c.castle_lord);
        EXPECT_EQ(s.holder_code, c.castle_code);
        EXPECT_EQ(busho_table[kOutsider].serving_castle, c.outsider_serving);
    }
    // A general without a group leaves every group as it is.
    World(BUSHOG_LORD);
    BushoG_Kaisan_Hantei(kOutsider);
    EXPECT_EQ(bushog_table[kGroup].free, 0);
}

TEST(BushogKaisan, AGroupIsEmptyOnlyWithoutLivingGenerals) {
    const struct {
        const char* name;
        std::function<void()> setup;
        uint8_t empty;
    } cases[] = {
        {"its leader lives", [] {}, 0},
        {"its leader is dead", [] { busho_table[kLeader].dead = 1; }, 1},
        {"an absent member lives",
         [] {
             busho_table[kLeader].dead = 1;
             // Absent but not dead: the test expects such a member to keep the group from counting
             // as empty.
             Fixture_General(61, kIe, kGroup).absent = 1;
         },
         0},
        {"a general not yet appeared names it as his clan",
         [] {
             busho_table[kLeader].dead = 1;
             // General 62 is never built by World; setting allegiance_group alone is enough for
             // the group not to count as empty.
             busho_table[62].allegiance_group = kGroup;
         },
         0},
        {"already deleted",
         [] {
             busho_table[kLeader].dead = 1;
             // A group already freed answers 0 even with no living generals left.
             bushog_table[kGroup].free = 1;
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World(BUSHOG_LORD);
        c.setup();
        // 1 means empty, 0 means not empty or already freed.
        EXPECT_EQ(BushoG_Mujin_Check(kGroup), c.empty);
    }
}

TEST(BushogKaisan, ADeletedLocalClanLeavesItsCastleToNobody) {
    World(BUSHOG_GOUZOKU);
    // Deletion called directly, with the leader still alive: the group is freed and every member
    // slot is -1 regardless.
    BushoG_Sakujo_Exec(kGroup);
    const bushog& g = bushog_table[kGroup];
    EXPECT_EQ(g.free, 1);
    EXPECT_EQ(g.state, BUSHOG_UNUSED);
    for (int16_t m : g.members)
        EXPECT_EQ(m, -1);
    EXPECT_EQ(siro_table[3].house, -1);
    EXPECT_EQ(siro_table[3].holder_code, 7);
    // An outsider at a houseless group's castle leaves it masterless.
    EXPECT_EQ(busho_table[kOutsider].serving_castle, -1);
    EXPECT_EQ(busho_table[kOutsider].absent, 1);
}

TEST(BushogKaisan, AGroupPassesToAnotherHouse) {
    World(BUSHOG_TOZAMA);
    Fixture_House(2, 20, 5);
    Fixture_General(20, 2);
    // An existing slot for house 2 with value1 245 and value2 3; afterwards slot 1 is expected
    // served, value1 250 and value2 0.
    Fixture_GroupSlot(kGroup, 2, BUSHOG_KANKEI_KEIKAI, 245, 3);
    // A siege-fort mark from house 2 on the group's own castle, which becomes house 2's and is
    // expected to lose the mark.
    siro_table[3].siege_fort_level = 1;
    siro_table[3].siege_fort_house = 2;
    BushoG_Kizoku_Henkou(KIZOKU_TOZAMA, kGroup, 2);
    const bushog& g = bushog_table[kGroup];
    EXPECT_EQ(g.house, 2);
    EXPECT_EQ(g.state, BUSHOG_TOZAMA);
    EXPECT_EQ(g.outside_step_mark, 1);
    // House 1 keeps slot 0, but its kind drops to BUSHOG_KANKEI_NASI.
    EXPECT_EQ(g.house_slots[0].house, kIe);
    EXPECT_EQ(g.house_slots[0].kind, BUSHOG_KANKEI_NASI);
    EXPECT_EQ(g.house_slots[1].house, 2);
    EXPECT_EQ(g.house_slots[1].kind, BUSHOG_KANKEI_SERVED);
    EXPECT_EQ(g.house_slots[1].value1, 250);
    EXPECT_EQ(g.house_slots[1].value2, 0);
    EXPECT_EQ(siro_table[3].house, 2);
    EXPECT_EQ(siro_table[3].holder_code, 4);
    EXPECT_EQ(siro_table[3].siege_fort_house, -1);  // the castle of its senior general: no mark toward 2
    EXPECT_EQ(busho_table[kLeader].house, 2);
    // Only the group's own generals follow it; the outsider at its castle stays with house 1.
    EXPECT_EQ(busho_table[kOutsider].house, kIe);

    // A new house gets a slot of its own; mode 1 releases the group.
    World(BUSHOG_TOZAMA);
    Fixture_House(2, 20, 5);
    BushoG_Kizoku_Henkou(KIZOKU_TOZAMA, kGroup, 2);
    EXPECT_EQ(bushog_table[kGroup].house_slots[1].house, 2);
    EXPECT_EQ(bushog_table[kGroup].house_slots[1].value1, 50 + 10);  // a new slot starts at 50
    // Releasing the group turns it into a houseless local clan: castle 3 takes code 5, and the
    // leader and slot 1 lose house 2.
    BushoG_Kizoku_Henkou(KIZOKU_KAIHOU, kGroup, 2);
    EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_GOUZOKU);
    EXPECT_EQ(bushog_table[kGroup].house, -1);
    EXPECT_EQ(bushog_table[kGroup].house_slots[1].kind, BUSHOG_KANKEI_NASI);
    EXPECT_EQ(siro_table[3].house, -1);
    EXPECT_EQ(siro_table[3].holder_code, 5);
    EXPECT_EQ(busho_table[kLeader].house, -1);
}

}  // namespace
