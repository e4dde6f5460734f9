// Repair passes 1 to 10 and the run over the small clean world: one table of cases per pass.
#include "data/data_syuufuku.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/table_registry.h"
#include "data/atotugi.h"
#include "data/syuufuku_bushog.h"
#include "data/syuufuku_kankei.h"
#include "data/syuufuku_sibou.h"
#include "data/syuufuku_tousyu.h"
#include "data/syuufuku_world.h"
#include "platform/random.h"
#include "support/hook_expect.h"

namespace {

// These helpers copy a whole array, empty cells included, so one comparison with List checks every
// cell.
std::vector<int16_t> Members(int16_t group) {
    const int16_t* m = bushog_table[group].members;
    return {m, m + BUSHOG_MEMBER_MAX};
}
std::vector<int16_t> Heirs(int8_t house) {
    const int16_t* h = daimyouk_table[house].heirs;
    return {h, h + DAIMYOUK_YOTUGI_MAX};
}
std::vector<int16_t> Attached(int16_t general) {
    const int16_t* a = busho_table[general].attached;
    return {a, a + BUSHO_ATTACHED_MAX};
}
// A list of n cells: the ids given, then -1.
std::vector<int16_t> List(std::initializer_list<int16_t> ids, size_t n) {
    std::vector<int16_t> v(ids);
    // For ids {20, 23} and n 5 this gives {20, 23, -1, -1, -1}.
    v.resize(n, -1);
    return v;
}

// A snapshot of every registered table, to see that a run changed nothing.
std::vector<uint8_t> Tables_Snapshot() {
    // Bytes of every registered table in registry order; two equal snapshots mean no byte of any
    // table changed.
    std::vector<uint8_t> bytes;
    for (const TableEntry& t : Table_Registry()) {
        const auto* p = static_cast<const uint8_t*>(t.data);
        bytes.insert(bytes.end(), p, p + t.bytes);
    }
    return bytes;
}

TEST(SyuufukuRun, TheCleanWorldIsLeftAsItIs) {
    for (int8_t state : {5, 2}) {
        Syuufuku_World_Reset();
        sys_joutai.game_state = state;
        plat::rand_seed(7);
        // The state is read right after seeding; an equal state after the run shows it drew no
        // random numbers.
        const uint32_t random = plat::rand_state();
        const std::vector<uint8_t> before = Tables_Snapshot();
        EXPECT_EQ(DataSyuufuku_Jikkou(), 0) << int(state);
        EXPECT_TRUE(Tables_Snapshot() == before) << int(state);
        EXPECT_EQ(plat::rand_state(), random);
    }
}

TEST(SyuufukuRun, MendsOfOnePassAreSeenByTheLaterOnesAndTheSecondRunFindsNothing) {
    Syuufuku_World_Reset();
    // A dead captain still in his group's slots, attached to its leader, serving at its castle.
    busho_table[13].dead = 1;
    Fixture_Attach(12, 13);
    EXPECT_EQ(DataSyuufuku_Jikkou(), 1);
    EXPECT_EQ(Members(100), List({12}, BUSHOG_MEMBER_MAX));
    EXPECT_EQ(Attached(12), List({}, BUSHO_ATTACHED_MAX));
    EXPECT_EQ(busho_table[13].group, -1);
    EXPECT_EQ(busho_table[13].serving_castle, -1);
    // A second run over the mended world is expected to find nothing.
    EXPECT_EQ(DataSyuufuku_Jikkou(), 0);
}

TEST(SyuufukuPass1, DeadGeneralsLeaveMemberSlotsAndHeirLists) {
    // As used here, each case is a name, a setup, the pass's expected return and a check, and the
    // last argument is the pass run after each setup.
    Syuufuku_Cases_Run(
        {
            {"dead members of a group in use",
             [] {
                 Fixture_Group(101, BUSHOG_INSIDE, 1, 7);
                 for (int16_t g : {7, 9, 11})
                     Fixture_Member(101, g);
                 Fixture_General(7, 1, 101);
                 // 9 and 11 die, so only 7 is expected to stay in group 101.
                 busho_table[9].dead = 1;
                 busho_table[11].dead = 1;
             },
             1,
             [] {
                 EXPECT_EQ(Members(101), List({7}, BUSHOG_MEMBER_MAX));
                 EXPECT_EQ(Heirs(1), List({10}, DAIMYOUK_YOTUGI_MAX));
             }},
            {"a gone group that still lists members",
             [] {
                 Fixture_Group(101, BUSHOG_INSIDE, 1, 30);
                 Fixture_Member(101, 31);
                 // The group is already freed; its member list is still expected wiped, yet the
                 // pass returns 0 for it.
                 bushog_table[101].free = 1;
             },
             0, [] { EXPECT_EQ(Members(101), List({}, BUSHOG_MEMBER_MAX)); }},
            {"dead heirs of a house in play",
             [] {
                 for (int16_t g : {21, 22, 23})
                     Fixture_Heir(2, g);
                 // Dead heirs 21 and 22 drop out and 23 moves up behind 20.
                 busho_table[21].dead = 1;
                 busho_table[22].dead = 1;
             },
             1,
             [] {
                 EXPECT_EQ(Heirs(2), List({20, 23}, DAIMYOUK_YOTUGI_MAX));
             }},
            {"an extinct house that still lists heirs",
             [] {
                 Fixture_Heir(3, 40);
                 // A second heir past an empty cell, so the clearing must reach beyond the first
                 // gap.
                 daimyouk_table[3].heirs[5] = 41;
             },
             0, [] { EXPECT_EQ(Heirs(3), List({}, DAIMYOUK_YOTUGI_MAX)); }},
        },
        DataSyuufuku_SibouMember_Clear);
}

TEST(SyuufukuPass2, DeadAndAbsentGeneralsLoseTheirPosts) {
    Syuufuku_Cases_Run(
        {
            {"a dead general attached to a master, with attached generals of his own",
             [] {
                 for (int16_t g : {30, 31})
                     Fixture_Attach(10, g);
                 for (int16_t g : {32, 33})
                     Fixture_Attach(30, g);
                 // Dead general 30 is at once attached to 10 and master of 32 and 33; only his own
                 // link to 10 is expected cut.
                 Fixture_General(30, 1, BUSHOG_NONE, MIBUN_SAMURAI).dead = 1;
                 busho_table[30].serving_castle = 0;
             },
             1,
             [] {
                 EXPECT_EQ(Attached(10), List({31}, BUSHO_ATTACHED_MAX));
                 const busho& b = busho_table[30];
                 EXPECT_EQ(b.attached_to, -1);
                 EXPECT_EQ(Attached(30), List({32, 33}, BUSHO_ATTACHED_MAX));  // left for pass 11
                 EXPECT_EQ(busho_table[32].attached_to, 30);
                 EXPECT_EQ(b.house, -1);
                 EXPECT_EQ(b.mibun, MIBUN_RONIN);
                 EXPECT_EQ(b.serving_castle, -1);
             }},
            {"a dead master lets go of his attached generals",
             [] {
                 Fixture_Attach(12, 13);
                 busho_table[12].dead = 1;
             },
             1,
             [] {
                 EXPECT_EQ(Attached(12), List({}, BUSHO_ATTACHED_MAX));
                 EXPECT_EQ(busho_table[13].attached_to, -1);
                 EXPECT_EQ(busho_table[12].residence, -1);
                 EXPECT_EQ(busho_table[12].group, -1);
             }},
            {"a dead general whose posts and links are clear already",
             [] {
                 // Dead but with no posts or links to clear, so the pass returns 0.
                 busho_table[40].appeared = 1;
                 busho_table[40].dead = 1;
             },
             0, [] {}},
            {"an absent general who has appeared keeps his links",
             [] {
                 // He has appeared and is absent: house, group, castle and stationing are expected
                 // cleared, but his allegiances and related general are kept.
                 busho& b = busho_table[13];
                 b.absent = 1;
                 b.stationed = 1;
                 b.stationed_castle = 1;
                 b.allegiance_house = 1;
                 b.allegiance_group = 100;
                 b.related_general = 12;
             },
             1,
             [] {
                 const busho& b = busho_table[13];
                 EXPECT_EQ(b.house, -1);
                 EXPECT_EQ(b.group, -1);
                 EXPECT_EQ(b.mibun, MIBUN_RONIN);
                 EXPECT_EQ(b.serving_castle, -1);
                 EXPECT_EQ(b.stationed, 0);
                 EXPECT_EQ(b.stationed_castle, -1);
                 EXPECT_EQ(b.allegiance_house, 1);
                 EXPECT_EQ(b.allegiance_group, 100);
                 EXPECT_EQ(b.related_general, 12);
             }},
            {"an absent general who has not appeared is not touched",
             [] {
                 // appeared 0: an absent general not yet in play keeps even his house, and the
                 // pass returns 0.
                 Fixture_General(40, 1).appeared = 0;
                 busho_table[40].absent = 1;
             },
             0, [] { EXPECT_EQ(busho_table[40].house, 1); }},
        },
        DataSyuufuku_SibouBusyo_Clear);
}

TEST(SyuufukuPass3, StipendsHeirsStationingAndCastlelessGenerals) {
    Syuufuku_Cases_Run(
        {
            {"stipend 0: a living general gets 1000, a dead one keeps 0",
             [] {
                 // The stipend mend changes values but is expected to return 0.
                 busho_table[13].stipend = 0;
                 busho_table[40].stipend = 0;
                 busho_table[40].dead = 1;
             },
             0,
             [] {
                 EXPECT_EQ(busho_table[13].stipend, 1000);
                 EXPECT_EQ(busho_table[40].stipend, 0);
             }},
            {"an heir of his house in a group loses the group", [] { Fixture_Member(100, 11); }, 0,
             [] { EXPECT_EQ(busho_table[11].group, -1); }},
            {"the generals of an uprising battle are not visited",
             [] {
                 // With an uprising battle set, 2958 is still visited while 2959 and 2999 are not.
                 kassen.kassen_kigen = 1;
                 for (int16_t g : {2958, 2959, 2999})
                     busho_table[g].stipend = 0;
             },
             0,
             [] {
                 EXPECT_EQ(busho_table[2958].stipend, 1000);
                 EXPECT_EQ(busho_table[2959].stipend, 0);
                 EXPECT_EQ(busho_table[2999].stipend, 0);
             }},
            {"stationed at his own serving castle: the flag ends, the castle stays",
             [] {
                 // Castle 2 is also his serving castle, so only the flag is expected cleared.
                 busho_table[13].stationed = 1;
                 busho_table[13].stationed_castle = 2;
             },
             0,
             [] {
                 EXPECT_EQ(busho_table[13].stationed, 0);
                 EXPECT_EQ(busho_table[13].stationed_castle, 2);
             }},
            {"stationed while his group is outside vassals",
             [] {
                 // Once his group is outside vassals, the stationing castle is expected cleared as
                 // well.
                 bushog_table[100].state = BUSHOG_TOZAMA;
                 busho_table[13].stationed = 1;
                 busho_table[13].stationed_castle = 5;
             },
             0,
             [] {
                 EXPECT_EQ(busho_table[13].stationed, 0);
                 EXPECT_EQ(busho_table[13].stationed_castle, -1);
             }},
            {"an active general without any castle is made masterless",
             [] { busho_table[13].serving_castle = -1; }, 1,
             [] {
                 EXPECT_EQ(busho_table[13].house, -1);
                 EXPECT_EQ(busho_table[13].absent, 1);
             }},
        },
        DataSyuufuku_BusyoSyozoku_Seiri);
}

TEST(SyuufukuPass4, GroupStatesAgainstCastlesAndMembers) {
    // Group 101 of house 1, led by general 40.
    auto group = [](uint8_t state, bool active_leader) {
        Fixture_Group(101, state, 1, 40).main_castle = 3;
        Fixture_General(40, 1, 101, MIBUN_SYUKUSYOU).residence = 3;
        busho_table[40].appeared = active_leader ? 1 : 0;
    };
    // This pass takes one argument, and every case here runs it with 0.
    Syuufuku_Cases_Run(
        {
            {"a state-3 group with no castle and no active general",
             [&] {
                 group(BUSHOG_TOZAMA, false);
                 // Served slots toward houses 2 and 1; afterwards none may remain of kind served.
                 Fixture_GroupSlot(101, 2, BUSHOG_KANKEI_SERVED);
                 Fixture_GroupSlot(101, 1, BUSHOG_KANKEI_SERVED);
             },
             1,
             [] {
                 const bushog& g = bushog_table[101];
                 EXPECT_EQ(g.state, BUSHOG_UNUSED);
                 EXPECT_EQ(g.main_castle, -1);
                 EXPECT_EQ(g.house, -1);
                 for (const bushog_kankei_daimyou& s : g.house_slots)
                     EXPECT_NE(s.kind, BUSHOG_KANKEI_SERVED);
             }},
            {"a state-2 group's castles go back to the head under its old state",
             [&] {
                 group(BUSHOG_LORD, false);
                 // A lord's group ruling castle 3 under code 3; the castle is expected back with
                 // head 10 under code 0.
                 Fixture_Castle(3, 0, 1, 40, 101).holder_code = 3;
             },
             1,
             [] {
                 const siro& s = siro_table[3];
                 EXPECT_EQ(s.group, -1);
                 EXPECT_EQ(s.lord, 10);
                 EXPECT_EQ(s.holder_code, 0);
                 EXPECT_EQ(s.house, 1);
                 EXPECT_EQ(bushog_table[101].state, BUSHOG_UNUSED);
             }},
            {"a state-7 group led by a senior general of a house becomes a lord's group",
             [&] {
                 // 7 is not one of the named states; with a leader of senior standing it is
                 // expected to become BUSHOG_LORD.
                 group(7, true);
                 Fixture_Castle(3, 0, 1, 40, 101).holder_code = 3;
             },
             1, [] { EXPECT_EQ(bushog_table[101].state, BUSHOG_LORD); }},
            {"... and is handled again as a state-2 group: without a castle it falls to state 1",
             [&] { group(7, true); }, 1,
             [] {
                 EXPECT_EQ(bushog_table[101].state, BUSHOG_INSIDE);
                 EXPECT_EQ(bushog_table[101].main_castle, -1);
             }},
            {"a state-7 group whose leader's standing settles no state is left as it is",
             [&] {
                 group(7, true);
                 // A leader with heir standing settles no state, so state 7 stays and the pass
                 // returns 0.
                 busho_table[40].mibun = MIBUN_YOTUGI;
             },
             0, [] { EXPECT_EQ(bushog_table[101].state, 7); }},
            {"a state-0 group with an active member and no castle takes its active count",
             [&] { group(BUSHOG_UNUSED, true); }, 1,
             [] {
                 EXPECT_EQ(bushog_table[101].state, BUSHOG_INSIDE);
                 EXPECT_EQ(bushog_table[101].main_castle, -1);
             }},
            {"a state-1 group ruling a local clan's castle becomes a local clan",
             [&] {
                 group(BUSHOG_INSIDE, true);
                 // Castle 3 carries the local-clan code 5, so the ruling group becomes a local
                 // clan.
                 Fixture_Castle(3, 0, 1, 40, 101).holder_code = 5;
             },
             1, [] { EXPECT_EQ(bushog_table[101].state, BUSHOG_GOUZOKU); }},
            {"a state-1 group with a member and no castle is left alone", [&] { group(BUSHOG_INSIDE, true); },
             0, [] { EXPECT_EQ(bushog_table[101].main_castle, 3); }},
        },
        [] { return DataSyuufuku_BushogJoutai_Seiri(0); });
}

TEST(SyuufukuPass5to7, LeadersMainCastlesAndHouses) {
    // The third case below sets main castle 700, and the pass is expected to report it through the
    // hook named here.
    Expect_Hook("DataSyuufuku_Bushog_Seiri");  // the main castle 700
    Syuufuku_Cases_Run(
        {
            {"a lord's group without a main castle takes its leader's residence",
             [] { bushog_table[100].main_castle = -1; }, 1,
             [] { EXPECT_EQ(bushog_table[100].main_castle, 2); }},
            {"... and without both, its castle, whose lord moves out",
             [] {
                 // Neither main castle nor leader residence: castle 2, which the group rules, is
                 // taken, leader 12 becomes its lord, and the previous lord 13 moves out to serve
                 // there as a samurai.
                 bushog_table[100].main_castle = -1;
                 busho_table[12].residence = -1;
                 siro_table[2].lord = 13;
                 busho_table[13].residence = 2;
                 busho_table[13].mibun = MIBUN_SYUKUSYOU;
             },
             1,
             [] {
                 EXPECT_EQ(bushog_table[100].main_castle, 2);
                 EXPECT_EQ(siro_table[2].lord, 12);
                 EXPECT_EQ(busho_table[12].residence, 2);
                 EXPECT_EQ(busho_table[13].residence, -1);
                 EXPECT_EQ(busho_table[13].serving_castle, 2);
                 EXPECT_EQ(busho_table[13].mibun, MIBUN_SAMURAI);
             }},
            {"a group with nothing to take keeps no main castle and reads no castle (reported)",
             [] {
                 // The leader has no residence and castle 2 is no longer the group's, so nothing
                 // is left to take and the main castle is expected at -1.
                 bushog_table[100].main_castle = 700;
                 busho_table[12].residence = -1;
                 siro_table[2].group = -1;
                 siro_table[2].lord = 10;
             },
             1, [] { EXPECT_EQ(bushog_table[100].main_castle, -1); }},
        },
        DataSyuufuku_Bushog_Seiri);
    Syuufuku_Cases_Run(
        {
            {"a local clan has no house", [] { bushog_table[100].state = BUSHOG_GOUZOKU; }, 1,
             [] { EXPECT_EQ(bushog_table[100].house, -1); }},
            {"a lord's group without a house takes its main castle's owner",
             [] { bushog_table[100].house = -1; }, 1, [] { EXPECT_EQ(bushog_table[100].house, 1); }},
        },
        DataSyuufuku_BushogSiro_Seiri);
    Syuufuku_Cases_Run(
        {
            {"a member of another house takes the owner of his group's main castle",
             [] { busho_table[13].house = 2; }, 1, [] { EXPECT_EQ(busho_table[13].house, 1); }},
            {"a member of a local clan has no house",
             [] {
                 // A local clan of no house: its member 13 is expected to lose his house too.
                 bushog_table[100].state = BUSHOG_GOUZOKU;
                 bushog_table[100].house = -1;
             },
             1, [] { EXPECT_EQ(busho_table[13].house, -1); }},
            {"a member of a group inside a house with no serving castle is left as he is",
             [] {
                 // Leader 40 of house 1 resides at castle 0 while his group 101 belongs to house
                 // 2; with no serving castle he is left as he is and the pass returns 0.
                 Fixture_Group(101, BUSHOG_INSIDE, 2, 40);
                 Fixture_General(40, 1, 101).residence = 0;
             },
             0,
             [] {
                 EXPECT_EQ(busho_table[40].house, 1);
                 EXPECT_EQ(bushog_table[101].house, 2);
             }},
        },
        DataSyuufuku_BushogSyozoku_Seiri);
}

TEST(SyuufukuPass8, StandingsAgainstLordshipsHeadsAndHeirs) {
    Syuufuku_Cases_Run(
        {
            {"a head of standing 2 who is lord of no castle and in no heir list",
             [] {
                 // Head 20 has standing MIBUN_KAROU but holds no castle and is in no heir list, so
                 // he drops to MIBUN_SAMURAI.
                 busho_table[20].mibun = MIBUN_KAROU;
                 siro_table[5].lord = -1;
                 daimyouk_table[2].heirs[0] = -1;
             },
             1, [] { EXPECT_EQ(busho_table[20].mibun, MIBUN_SAMURAI); }},
            {"a head of standing 1 who is a castle lord becomes head again and lives at home",
             [] {
                 // Head 10, listed as an heir, lords castle 0; he is expected back as head, living
                 // at castle 0 with no serving castle.
                 busho_table[10].mibun = MIBUN_YOTUGI;
                 busho_table[10].residence = -1;
                 busho_table[10].serving_castle = 0;
             },
             1,
             [] {
                 EXPECT_EQ(busho_table[10].mibun, MIBUN_TOUSYU);
                 EXPECT_EQ(busho_table[10].residence, 0);
                 EXPECT_EQ(busho_table[10].serving_castle, -1);
             }},
            {"a captain who is a castle lord is a senior general", [] { siro_table[3].lord = 13; }, 1,
             [] { EXPECT_EQ(busho_table[13].mibun, MIBUN_SYUKUSYOU); }},
            {"a senior general who holds no castle but is an heir",
             [] {
                 // Leader 12 loses castle 2 but is an heir of house 1, so his standing becomes
                 // heir.
                 siro_table[2].lord = -1;
                 Fixture_Heir(1, 12);
             },
             1, [] { EXPECT_EQ(busho_table[12].mibun, MIBUN_YOTUGI); }},
        },
        DataSyuufuku_Tousyu_Seiri);
    // Once settled, the head keeps standing 0.
    Syuufuku_World_Reset();
    busho_table[10].mibun = MIBUN_YOTUGI;
    // The first call mends the head's standing and the second finds nothing, so the mend is
    // stable.
    EXPECT_EQ(DataSyuufuku_Tousyu_Seiri(), 1);
    EXPECT_EQ(DataSyuufuku_Tousyu_Seiri(), 0);
    EXPECT_EQ(busho_table[10].mibun, MIBUN_TOUSYU);
}

TEST(SyuufukuPass9, HolderCodesOnlyInTheHousePhases) {
    auto wrong_codes = [] {
        siro_table[0].holder_code = 3;  // the lord is the head: 0
        siro_table[2].holder_code = 1;  // a lord's group with a senior general: 3
    };
    // In scenes 3 and 4, and in these game states, the pass changes nothing and returns 0 even
    // with wrong codes present.
    for (int8_t scene : {3, 4}) {
        for (int8_t state : {0, 2, 3, 8, 9, 12, 105}) {
            Syuufuku_World_Reset();
            sys_joutai.scene = scene;
            sys_joutai.game_state = state;
            wrong_codes();
            EXPECT_EQ(DataSyuufuku_Joutai_Seiri(), 0) << int(scene) << " " << int(state);
            EXPECT_EQ(siro_table[0].holder_code, 3);
        }
    }
    // The scene is left as the reset gives it; in game states 4 to 7 both codes are expected
    // mended.
    for (int8_t state : {4, 5, 6, 7}) {
        Syuufuku_World_Reset();
        sys_joutai.game_state = state;
        wrong_codes();
        EXPECT_EQ(DataSyuufuku_Joutai_Seiri(), 1) << int(state);
        EXPECT_EQ(siro_table[0].holder_code, 0);
        EXPECT_EQ(siro_table[2].holder_code, 3);
    }
    Syuufuku_Cases_Run(
        {
            {"a castle of an outside vassal group", [] { bushog_table[100].state = BUSHOG_TOZAMA; }, 1,
             [] { EXPECT_EQ(siro_table[2].holder_code, 4); }},
            {"an ownerless castle of a local clan",
             [] {
                 // An ownerless castle ruled by local clan 101 is expected to take code 5.
                 Fixture_Castle(3, 0, -1, 40, 101).holder_code = 0;
                 Fixture_Group(101, BUSHOG_GOUZOKU, -1, 40);
             },
             1, [] { EXPECT_EQ(siro_table[3].holder_code, 5); }},
            {"an ownerless castle of a group whose leader serves its house", [] { siro_table[2].house = -1; },
             1, [] { EXPECT_EQ(siro_table[2].house, 1); }},
            {"an ownerless castle of a group with no house to give it",
             [] {
                 // Castle 2 is ownerless and leader 12 serves house 2, so no house can take it:
                 // group 100 becomes a local clan and the castle takes code 5.
                 siro_table[2].house = -1;
                 busho_table[12].house = 2;
             },
             1,
             [] {
                 EXPECT_EQ(bushog_table[100].state, BUSHOG_GOUZOKU);
                 EXPECT_EQ(bushog_table[100].house, -1);
                 EXPECT_EQ(siro_table[2].holder_code, 5);
             }},
            {"a masterless lord of a house with someone to succeed",
             [] { busho_table[10].mibun = MIBUN_RONIN; }, 1,
             [] { EXPECT_EQ(siro_table[0].holder_code, -1); }},
            {"a castle of the temple sect is not touched",
             [] {
                 // A castle of house DAIMYOUK_JISYA keeps code 0 and the pass returns 0.
                 Fixture_House(DAIMYOUK_JISYA, 40, 3);
                 Fixture_Castle(3, 0, DAIMYOUK_JISYA, 40).holder_code = 0;
                 Fixture_General(40, DAIMYOUK_JISYA, -1, MIBUN_KAROU).residence = 3;
             },
             0, [] { EXPECT_EQ(siro_table[3].holder_code, 0); }},
        },
        DataSyuufuku_Joutai_Seiri);
}

TEST(SyuufukuPass10, RelationCellsAnswerEachOther) {
    // Houses 3, 5, 7 and 9 with no head and no main castle, so the pairs below start without
    // castles.
    auto houses = [] {
        for (int8_t h : {3, 5, 7, 9})
            Fixture_House(h, -1, -1);
    };
    // The relation kind in house a's cell toward house b.
    auto kind = [](int a, int b) { return daimyouk_table[a].kankei[b].kind; };
    Syuufuku_Cases_Run(
        {
            {"a subordinate is answered by an overlord",
             [&] {
                 houses();
                 // As the expectations read it, Fixture_Kankei sets a's cell toward b and then b's
                 // cell toward a; here 3 is subordinate to 7 and 7 has no answer yet.
                 Fixture_Kankei(3, 7, KANKEI_JUUZOKU, KANKEI_NASI);
             },
             1, [&] { EXPECT_EQ(kind(7, 3), KANKEI_MEISYU); }},
            {"an overlord is answered by a subordinate",
             [&] {
                 houses();
                 Fixture_Kankei(3, 7, KANKEI_MEISYU, KANKEI_KOUSEN);
             },
             1, [&] { EXPECT_EQ(kind(7, 3), KANKEI_JUUZOKU); }},
            {"an overlord answered by a vassal stays",
             [&] {
                 houses();
                 Fixture_Kankei(3, 7, KANKEI_MEISYU, KANKEI_SINJUU);
             },
             0, [&] { EXPECT_EQ(kind(7, 3), KANKEI_SINJUU); }},
            {"on disagreement the lower house id's cell wins, with its values",
             [&] {
                 houses();
                 Fixture_Kankei(3, 7, KANKEI_FUSEN, KANKEI_KOUSEN);
                 // Both the kind and the values of the lower id's cell, 3 toward 7, are expected
                 // copied into 7's cell toward 3.
                 Fixture_KankeiValues(3, 7, 120, 30, 4);
                 Fixture_KankeiValues(7, 3, 80, 0, 0);
             },
             1,
             [&] {
                 EXPECT_EQ(kind(3, 7), KANKEI_FUSEN);
                 EXPECT_EQ(kind(7, 3), KANKEI_FUSEN);
                 const daimyouk_kankei& c = daimyouk_table[7].kankei[3];
                 EXPECT_EQ(c.value, 120);
                 EXPECT_EQ(c.act_counter, 30);
                 EXPECT_EQ(c.truce, 4);
             }},
            {"two overlords with equal castle value totals: the lower id keeps the house",
             [&] {
                 houses();
                 // House 9 is subordinate to both 3 and 5; with no castles on either side, the
                 // lower id 3 keeps it.
                 Fixture_Kankei(9, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
                 Fixture_Kankei(9, 5, KANKEI_MEISYU, KANKEI_JUUZOKU);
             },
             1,
             [&] {
                 EXPECT_EQ(kind(9, 3), KANKEI_MEISYU);
                 EXPECT_EQ(kind(3, 9), KANKEI_JUUZOKU);
                 EXPECT_EQ(kind(9, 5), KANKEI_NASI);
                 EXPECT_EQ(kind(5, 9), KANKEI_NASI);
             }},
            {"two overlords: the richer one keeps the house",
             [&] {
                 houses();
                 Fixture_Kankei(9, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
                 Fixture_Kankei(9, 5, KANKEI_MEISYU, KANKEI_JUUZOKU);
                 // A castle of house 5 worth 5000 makes 5 the richer overlord, so the link with 3
                 // is cleared on both sides.
                 Fixture_Castle(4, 1, 5).kokudaka = 5000;
             },
             1,
             [&] {
                 EXPECT_EQ(kind(9, 3), KANKEI_NASI);
                 EXPECT_EQ(kind(3, 9), KANKEI_NASI);
                 EXPECT_EQ(kind(9, 5), KANKEI_MEISYU);
             }},
            {"a house under an overlord keeps no house under it",
             [&] {
                 houses();
                 // House 7 is overlord of 3 in one pair and paired with 9 in the other; the 7-9
                 // pair is the one expected cleared on both sides.
                 Fixture_Kankei(7, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
                 Fixture_Kankei(7, 9, KANKEI_SINJUU, KANKEI_MEISYU);
             },
             1,
             [&] {
                 EXPECT_EQ(kind(7, 9), KANKEI_NASI);
                 EXPECT_EQ(kind(9, 7), KANKEI_NASI);
             }},
            {"a kind that means nothing clears both cells",
             [&] {
                 houses();
                 // A kind value outside the named ones clears both cells of the pair.
                 Fixture_Kankei(3, 7, 9, KANKEI_KOUSEN);
             },
             1,
             [&] {
                 EXPECT_EQ(kind(3, 7), KANKEI_NASI);
                 EXPECT_EQ(kind(7, 3), KANKEI_NASI);
             }},
            {"a house's cell toward itself",
             [&] {
                 houses();
                 // A house in play has its cell toward itself set to KANKEI_JIBUN.
                 daimyouk_table[7].kankei[7].kind = KANKEI_NASI;
                 daimyouk_table[8].kankei[8].kind = KANKEI_NASI;  // house 8 is extinct
             },
             1,
             [&] {
                 EXPECT_EQ(kind(7, 7), KANKEI_JIBUN);
                 EXPECT_EQ(kind(8, 8), KANKEI_NASI);
             }},
        },
        DataSyuufuku_Kankei_Seiri);
}

TEST(SyuufukuShow, HandsItsTwoTextsToTheDebugHook) {
    // The hook is expected to receive the fixed routine text followed by the mark passed in as the
    // first argument.
    Expect_Hook("修復ルーチン①");
    DataSyuufuku_Kaisuu_Show("①", 12);
}

}  // namespace
