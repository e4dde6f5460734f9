// The second-strategy-phase test and the castles' holder codes at the end of a turn, on small
// worlds.
#include "flow/kassen_machi.h"

#include <gtest/gtest.h>

#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "flow/end_check.h"
#include "flow/turn_loop.h"
#include "shell/service_calls.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

int g_kougeki_calls = 0;
int8_t g_kougeki_count = 0;

// The player's attack-target list as the strategy screens would build it, noting the state they
// were asked in.
void Kougeki_Scripted() {
    ++g_kougeki_calls;
    EXPECT_EQ(sys_joutai.second_strategy, 1);
    EXPECT_EQ(sys_joutai.acting_house, sys_joutai.player_house);
    siji_sagyou.province_count = g_kougeki_count;
}

class KassenMachiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        teban_calls.kougeki_kuni_make = Kougeki_Scripted;
        g_kougeki_calls = 0;
        g_kougeki_count = 0;
        Fixture_House(1, BUSHO_NONE, SIRO_NONE);
        Fixture_House(2, BUSHO_NONE, SIRO_NONE);
        // Castle 10 of house 1 borders 11 (house 1), 12 (house 2) and 13 (nobody's); castle 20 of
        // house 1 borders only 21 of house 1.
        Fixture_Castle(10, 0, 1);
        Fixture_Castle(11, 0, 1);
        Fixture_Castle(12, 0, 2);
        Fixture_Castle(13, 0, DAIMYOUK_NONE);
        Fixture_Castle(20, 0, 1);
        Fixture_Castle(21, 0, 1);
        Fixture_Link(20, 21);
    }
    void TearDown() override { Call_Tables_Reset(); }

    // A general of the house who counts for the test, standing at the castle.
    busho& Waiting(int16_t general, int8_t house, int16_t castle) {
        busho& b = Fixture_General(general, house, BUSHOG_NONE, MIBUN_SYUKUSYOU);
        b.engaged = 1;
        b.stationed = 1;
        b.stationed_castle = castle;
        return b;
    }
};

// 1 when a linked castle belongs to another house or to none; every slot is looked at, and a
// castle id outside the table is reported, not read.
TEST_F(KassenMachiTest, BorderTest) {
    struct Case {
        const char* name;
        std::vector<int16_t> links;
        int expected;
    };
    const std::vector<Case> cases = {
        {"own castles only", {11}, 0},
        {"another house's castle", {11, 12}, 1},
        {"an unowned castle", {13}, 1},
        {"no link", {}, 0},
        {"an own castle behind an empty slot, then another house's", {11, -1, 12}, 1},
        {"a castle id past the table", {11, 600}, 0},
    };
    Expect_Hook("Teban_KassenMachi_Sub", 3);  // the link past the table, and the two castles below
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (siro_rinsetu& l : siro_table[10].rinsetu) {
            l.neighbour = SIRO_NONE;
        }
        for (size_t i = 0; i < c.links.size(); ++i) {
            siro_table[10].rinsetu[i].neighbour = c.links[i];
        }
        EXPECT_EQ(Teban_KassenMachi_Sub(1, 10), c.expected);
    }
    const int reported = Hook_Calls("Teban_KassenMachi_Sub");
    EXPECT_EQ(Teban_KassenMachi_Sub(1, -1), 0);
    EXPECT_EQ(Teban_KassenMachi_Sub(1, 600), 0);
    EXPECT_EQ(Hook_Calls("Teban_KassenMachi_Sub"), reported + 2);
}

// Which generals count: in play, head to senior general, engaged or having acted, stationed
// away, at a castle next to a castle not their house's.
TEST_F(KassenMachiTest, WaitingGenerals) {
    Fixture_Link(10, 12);
    struct Case {
        const char* name;
        void (*change)(busho&);
        int expected;
    };
    const Case cases[] = {
        {"engaged", [](busho&) {}, 1},
        {"acted instead of engaged", [](busho& b) { b.engaged = 0, b.acted = 1; }, 1},
        {"neither engaged nor acted", [](busho& b) { b.engaged = 0; }, 0},
        {"not stationed", [](busho& b) { b.stationed = 0; }, 0},
        {"ill", [](busho& b) { b.illness = 3; }, 0},
        {"attached", [](busho& b) { b.attached_to = 400; }, 0},
        {"absent", [](busho& b) { b.absent = 1; }, 0},
        {"dead", [](busho& b) { b.dead = 1; }, 0},
        {"not appeared", [](busho& b) { b.appeared = 0; }, 0},
        {"a captain", [](busho& b) { b.mibun = MIBUN_SAMURAI; }, 0},
        {"the head", [](busho& b) { b.mibun = MIBUN_TOUSYU; }, 1},
        {"masterless", [](busho& b) { b.mibun = MIBUN_RONIN; }, 0},
        {"at a castle with only own neighbours", [](busho& b) { b.stationed_castle = 20; }, 0},
    };
    sys_joutai.player_house = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        busho& b = Waiting(300, 1, 10);
        b.acted = 0;
        b.illness = 0;
        b.attached_to = BUSHO_NONE;
        c.change(b);
        EXPECT_EQ(Teban_KassenMachi_Exist(), c.expected);
        EXPECT_EQ(Teban_KassenMachi_Check(1), c.expected);
        EXPECT_EQ(Teban_KassenMachi_Check(2), 0);
    }
    EXPECT_EQ(g_kougeki_calls, 0);
}

// For the player's house a waiting general counts only while the strategy phase would offer an
// attack target; the test is made as the player in a second strategy phase, then reset.
TEST_F(KassenMachiTest, PlayerNeedsAnAttackTarget) {
    Fixture_Link(10, 12);
    Waiting(300, 1, 10);
    Waiting(301, 1, 10);
    sys_joutai.player_house = 1;
    sys_joutai.acting_house = 2;
    g_kougeki_count = 0;
    EXPECT_EQ(Teban_KassenMachi_Check(1), 0);
    EXPECT_EQ(g_kougeki_calls, 2);  // asked for each waiting general
    EXPECT_EQ(sys_joutai.second_strategy, 0);
    EXPECT_EQ(sys_joutai.acting_house, -1);
    g_kougeki_count = 2;
    EXPECT_EQ(Teban_KassenMachi_Check(1), 1);
    // The whole-game test does not ask.
    g_kougeki_calls = 0;
    EXPECT_EQ(Teban_KassenMachi_Exist(), 1);
    EXPECT_EQ(g_kougeki_calls, 0);
}

// Every castle's holder code becomes its lord's standing code; 255 without a lord.
TEST(SiroKachi, HolderCodeIsTheLordsStanding) {
    Fixture_World_Reset();
    Fixture_House(1, 50, 0);
    Fixture_General(51, 1, BUSHOG_NONE, MIBUN_KAROU);
    Fixture_General(52, 1, BUSHOG_NONE, MIBUN_SAMURAI);
    Fixture_Group(8, 1, 1, 52);
    Fixture_Group(7, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 53);
    Fixture_General(53, DAIMYOUK_NONE, 7, MIBUN_SYUKUSYOU);
    struct Case {
        int16_t lord;
        int8_t expected;
    };
    const Case cases[] = {{50, 0}, {51, 2}, {52, 7}, {53, 5}, {BUSHO_NONE, -1}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        Fixture_Castle(static_cast<int16_t>(i), 0, 1, cases[i].lord);
        siro_table[i].holder_code = 9;
    }
    siro_table[599].holder_code = 9;
    Siro_Kachi_Keisan();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(siro_table[i].holder_code, cases[i].expected) << "lord " << cases[i].lord;
    }
    EXPECT_EQ(siro_table[599].holder_code, -1);
}

}  // namespace
