// The head of a general group: who succeeds, the hand-over of the former head's posts, and the
// captains attached to the new head.
#include "update_rules/bushog_tousyu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

constexpr int8_t kIe = 1;
constexpr int16_t kTousyu = 100;
constexpr int16_t kGroup = 5;
constexpr int16_t kO = 150;  // the former head
constexpr int16_t kN = 151;  // the new head

// House 1 (head 100 at castle 10) with the vassal clan 5, whose main castle is 12; castles 12 to 14
// are the clan's, of kokudaka 1,000, 2,000 and 3,000.
bushog& Group_World() {
    // Called at the start of each case, so every case starts from the world built here.
    Fixture_World_Reset(1560);
    Fixture_Province(1, 10, 15);
    Fixture_House(kIe, kTousyu, 10);
    Fixture_General(kTousyu, kIe, BUSHOG_NONE, MIBUN_TOUSYU).residence = 10;
    for (int16_t c = 10; c < 15; ++c)
        Fixture_Castle(c, 1, kIe, kTousyu).holder_code = 0;
    bushog& g = Fixture_Group(kGroup, BUSHOG_LORD, kIe, kO);
    g.main_castle = 12;
    Fixture_General(kO, kIe, kGroup, MIBUN_SYUKUSYOU);
    Fixture_General(kN, kIe, kGroup, MIBUN_SAMURAI).serving_castle = 12;
    Fixture_Member(kGroup, kN);
    for (int16_t c = 12; c < 15; ++c) {
        siro_table[c].group = kGroup;
        siro_table[c].lord = BUSHO_NONE;
        // c - 11 gives 1,000, 2,000 and 3,000 for castles 12, 13 and 14, so each expected stipend
        // reads as a sum of these, e.g. 4,000 for castles 12 and 14.
        siro_table[c].kokudaka = 1000 * (c - 11);
        siro_table[c].holder_code = MIBUN_SYUKUSYOU;
    }
    return g;
}

// Makes `general` lord of each listed castle and resident at the first one, with no serving
// castle; the list must not be empty because its first element is read.
void Lord(int16_t general, std::initializer_list<int16_t> castles) {
    for (int16_t c : castles)
        siro_table[c].lord = general;
    busho_table[general].residence = *castles.begin();
    busho_table[general].serving_castle = SIRO_NONE;
}

struct HikitugiCase {
    const char* name;
    std::function<void()> setup;
    // The former head passed to the hand-over: BUSHO_NONE in the case with no former head.
    int16_t former;
    int16_t n_residence;
    int8_t n_mibun;
    int32_t n_stipend;
    int16_t o_residence;
    int16_t o_serving;
    int8_t o_mibun;
    int32_t o_stipend;
    // The expected lord and holder_code of castles 12, 13 and 14, in that order; n_ fields are for
    // the new head 151 and o_ fields for the former head 150.
    int16_t lords[3];  // of castles 12 to 14
    int8_t codes[3];
};

// Per case: with no former head (BUSHO_NONE) and 150 lord of castle 13 only, the new head takes
// the lordless castles 12 and 14, so his stipend is 1,000 + 3,000 = 4,000 and 150 keeps 13.
TEST(BushogTousyu, HandOver) {
    const HikitugiCase cases[] = {
        {"former head dead",
         [] {
             // The dead head held castles 12 and 13: both pass to the new head, whose stipend
             // becomes 1,000 + 2,000 = 3,000, while the former head's stipend drops to 0.
             Lord(kO, {12, 13});
             busho_table[kO].dead = 1;
         },
         kO,
         12,
         MIBUN_SYUKUSYOU,
         3000,
         12,
         SIRO_NONE,
         MIBUN_SYUKUSYOU,
         0,
         {kN, kN, BUSHO_NONE},
         {3, 3, 3}},
        {"no former head",
         [] { Lord(kO, {13}); },
         BUSHO_NONE,
         12,
         MIBUN_SYUKUSYOU,
         4000,
         13,
         SIRO_NONE,
         MIBUN_SYUKUSYOU,
         0,
         {kN, kO, kN},
         {3, 3, 3}},
        {"former head of three castles",
         [] {
             // Only the main castle 12 moves to the new head (stipend 1,000); the former head
             // keeps 13 and 14, his stipend falls 6,000 - 1,000 = 5,000, and his residence moves
             // to 14.
             Lord(kO, {12, 13, 14});
             busho_table[kO].stipend = 6000;
         },
         kO,
         12,
         MIBUN_SYUKUSYOU,
         1000,
         14,
         SIRO_NONE,
         MIBUN_SYUKUSYOU,
         5000,
         {kN, kO, kO},
         {3, 3, 3}},
        {"each of one castle",
         [] {
             // The heads exchange castles: the new head gets main castle 12 and keeps rank
             // MIBUN_KAROU, and castle 12's holder code then differs from the others; the former
             // head moves to 13 with its 2,000.
             Lord(kO, {12});
             Lord(kN, {13});
             busho_table[kN].mibun = MIBUN_KAROU;
         },
         kO,
         12,
         MIBUN_KAROU,
         1000,
         13,
         SIRO_NONE,
         MIBUN_SYUKUSYOU,
         2000,
         {kN, kO, BUSHO_NONE},
         {2, 3, 3}},
        {"the new head of none",
         [] { Lord(kO, {12}); },
         kO,
         12,
         MIBUN_SYUKUSYOU,
         1000,
         SIRO_NONE,
         12,
         MIBUN_SAMURAI,
         1000,
         {kN, BUSHO_NONE, BUSHO_NONE},
         {3, 3, 3}},
        {"the former head of none",
         [] { busho_table[kO].residence = 11; },
         kO,
         SIRO_NONE,
         MIBUN_SAMURAI,
         0,
         11,
         SIRO_NONE,
         MIBUN_SYUKUSYOU,
         0,
         {BUSHO_NONE, BUSHO_NONE, BUSHO_NONE},
         {3, 3, 3}},
    };
    // A former head of none holds no castle to hand over, and that is reported.
    Expect_Hook("武将グループの本城がありません！");
    for (const HikitugiCase& c : cases) {
        SCOPED_TRACE(c.name);
        Group_World();
        c.setup();
        // In the case where the new head holds no castle, the former head takes his old post,
        // serving castle 12 as MIBUN_SAMURAI. When the former head holds no castle, nothing moves
        // and the new head is left with no residence.
        BushoG_Tousyu_Hikitugi(c.former, kN, kGroup);
        const busho& n = busho_table[kN];
        const busho& o = busho_table[kO];
        EXPECT_EQ(n.residence, c.n_residence);
        EXPECT_EQ(n.mibun, c.n_mibun);
        EXPECT_EQ(n.stipend, c.n_stipend);
        EXPECT_EQ(o.residence, c.o_residence);
        EXPECT_EQ(o.serving_castle, c.o_serving);
        EXPECT_EQ(o.mibun, c.o_mibun);
        EXPECT_EQ(o.stipend, c.o_stipend);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(siro_table[12 + i].lord, c.lords[i]) << 12 + i;
            EXPECT_EQ(siro_table[12 + i].holder_code, c.codes[i]) << 12 + i;
        }
    }
}

// The first active member in member order succeeds a dead head, however able a later member is.
TEST(BushogTousyu, FirstActiveMemberSucceeds) {
    bushog& g = Group_World();
    Lord(kO, {12});
    busho_table[kO].dead = 1;
    // Five bytes copy the four letters and the terminating zero; the name reported below is the
    // former head's family name followed by his given name.
    std::memcpy(busho_table[kO].family_name, "Asai", 5);
    std::memcpy(busho_table[kO].given_name, "Hisa", 5);
    busho& abler = Fixture_General(152, kIe, kGroup, MIBUN_SAMURAI);
    abler.valour = abler.leadership = 200;
    Fixture_Member(kGroup, 152);
    char name[NAME_BUF_LEN] = {};
    // Returns 1 when the head changes, writing the former head's name into the buffer.
    EXPECT_EQ(BushoG_Tousyu_Kettei(kGroup, name), 1);
    EXPECT_EQ(g.leader, kN);
    EXPECT_EQ(std::string(name), "AsaiHisa");
    EXPECT_EQ(siro_table[12].lord, kN);
    EXPECT_EQ(BushoG_Tousyu_Kettei(kGroup, name), 0);  // no change
    // No member left in play: the ablest of the generals pledged to it; none: no head.
    busho_table[kN].absent = 1;
    busho_table[152].dead = 1;
    Fixture_General(153, kIe).allegiance_group = kGroup;
    Fixture_General(154, kIe).allegiance_group = kGroup;
    busho_table[154].politics = 90;
    BushoG_Tousyu_Kettei(kGroup, nullptr);
    EXPECT_EQ(g.leader, 154);
    busho_table[153].absent = busho_table[154].absent = 1;
    // The leader still changes here, to BUSHO_NONE, yet 0 is returned.
    EXPECT_EQ(BushoG_Tousyu_Kettei(kGroup, nullptr), 0);
    EXPECT_EQ(g.leader, BUSHO_NONE);
}

// With 7 slots used and five free captains, the three of the lowest ability total are attached,
// serving at the leader's residence, or stationed where he is stationed.
TEST(BushogTousyu, CaptainsAttachedToTheLeader) {
    // Runs once with the leader not stationed and once stationed at castle 14; the attached
    // captains' station follows his.
    for (bool stationed : {false, true}) {
        SCOPED_TRACE(stationed);
        Group_World();
        busho& leader = busho_table[kO];
        leader.residence = 12;
        leader.stationed = stationed ? 1 : 0;
        leader.stationed_castle = stationed ? 14 : SIRO_NONE;
        // Generals 400 to 406 fill the leader's slots 0 to 6, so new captains go to slot 7 onward.
        for (int16_t f = 400; f < 407; ++f)
            Fixture_Attach(kO, f);
        busho_table[kN].mibun = MIBUN_SYUKUSYOU;
        // Only valour is set for each captain; the three lowest totals, 10, 30 and 50, are
        // attached, and 90 and 70 are left out.
        const uint8_t totals[5] = {90, 10, 50, 30, 70};
        for (int i = 0; i < 5; ++i) {
            busho& c = Fixture_General(static_cast<int16_t>(200 + i), kIe, kGroup);
            c.valour = totals[i];
            // All five start serving castle 10, so the attached ones move to the leader's
            // residence 12 while the rest keep 10.
            c.serving_castle = 10;
        }
        BushoG_Yoriki_Haitou(kGroup);
        for (int i = 0; i < 5; ++i) {
            const busho& c = busho_table[200 + i];
            const bool attached = totals[i] <= 50;
            SCOPED_TRACE(200 + i);
            EXPECT_EQ(c.attached_to, attached ? kO : BUSHO_NONE);
            EXPECT_EQ(c.serving_castle, attached ? 12 : 10);
            EXPECT_EQ(c.stationed, attached && stationed ? 1 : 0);
            EXPECT_EQ(c.stationed_castle, attached && stationed ? 14 : SIRO_NONE);
        }
        // Slots fill in ascending order of total: 201 (10), then 203 (30), then 202 (50).
        EXPECT_EQ(leader.attached[7], 201);
        EXPECT_EQ(leader.attached[8], 203);
        EXPECT_EQ(leader.attached[9], 202);
    }
}

}  // namespace
