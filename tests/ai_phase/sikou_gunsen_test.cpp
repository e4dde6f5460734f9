// Ships and stationing of a computer house: the need for ships, the shipyard, the one kind built
// with a quarter of the share, the free ships of the great houses, and the stationing of a
// non-combat general toward the front or at the main castle.
#include "ai_phase/sikou_gunsen.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai_phase/gunbi_sekai.h"
#include "commands/gunbi_bangou.h"
#include "core/siro.h"
#include "support/scripted_draws.h"

namespace {

class SikouGunsenTest : public GunbiSekaiTest {
protected:
    // Castle 0 (main) and 1 of the house in province 0, castle 2 of house 2 in province 1;
    // general 10 (politics 100) at castle 1.
    void SetUp() override {
        GunbiSekaiTest::SetUp();
        Fixture_Province(0, 0, 2);
        Fixture_Province(1, 2, 4);
        Fixture_Castle(0, 0, kJike, 900);
        Fixture_Castle(1, 0, kJike);
        Fixture_Castle(2, 1, kTeki);
        General(10, kJike, 1, 100, 50);
    }
};

// Any port castle in the castle list is reason enough (the third condition holds); none is not.
TEST_F(SikouGunsenTest, NeedForShips) {
    Lists();
    EXPECT_FALSE(Sikou_Suigun_Hituyou_Check(kJike));
    Fixture_Port(1, 0, 3);
    Lists();
    EXPECT_TRUE(Sikou_Suigun_Hituyou_Check(kJike));
}

// The most dock room wins; at equal room a castle of sea areas 9 to 11, else the lower id; with
// every dock full only those sea areas give a shipyard.
TEST_F(SikouGunsenTest, Shipyard) {
    const struct {
        const char* name;
        int16_t level0, ships0;
        int8_t area0;
        int16_t level1, ships1;
        int8_t area1;
        int16_t yard;
    } cases[] = {
        {"more room", 5, 0, 3, 10, 0, 3, 1},
        {"equal room, the lower id", 10, 0, 3, 10, 0, 3, 0},
        {"equal room, sea area 10", 10, 0, 3, 10, 0, 10, 1},
        {"every dock full", 5, 50, 3, 5, 50, 3, SIRO_NONE},
        {"every dock full, sea area 9", 5, 50, 9, 5, 50, 3, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Fixture_Port(0, c.level0, c.area0);
        Fixture_Port(1, c.level1, c.area1);
        siro_table[0].ships[0] = c.ships0;
        siro_table[1].ships[0] = c.ships1;
        Lists();
        EXPECT_EQ(Sikou_ZousenSiro_Select(kJike), c.yard) << c.name;
        TearDown();
    }
}

// A quarter of the share: 40,000 buys two ironclads; 19,999 none, so large warships; one kind a
// phase.
TEST_F(SikouGunsenTest, OneKindFromAQuarterOfTheShare) {
    const struct {
        uint32_t share;
        int command;
        uint32_t amount;
        uint32_t price;
    } cases[] = {{40000, GUNBI_TEKKOU, 2, 5000}, {19999, GUNBI_ATAKA, 6, 500}, {399, 0, 0, 0}};
    for (const auto& c : cases) {
        SetUp();
        Fixture_Port(1, 50, 3);
        Keikaku().armaments_budget = c.share;
        Lists();
        Sikou_Gunsen_Kenzou(kJike);
        if (c.command == 0) {
            EXPECT_TRUE(Gunbi_Kiroku_List().empty()) << c.share;
            TearDown();
            continue;
        }
        ASSERT_EQ(Gunbi_Kiroku_List().size(), 1u) << c.share;
        const Gunbi_Kiroku& k = Gunbi_Kiroku_List()[0];
        EXPECT_EQ(k.command, c.command) << c.share;
        EXPECT_EQ(k.amount, c.amount) << c.share;
        EXPECT_EQ(k.castle, 1) << c.share;
        EXPECT_EQ(k.general, 10) << c.share;
        EXPECT_EQ(k.prompt, Gunbi_MeireiBangou_Get(c.command)) << c.share;
        EXPECT_EQ(Keikaku().armaments_budget, c.share - c.amount * c.price) << c.share;
        EXPECT_EQ(Keikaku().cp_armaments, 9) << c.share;
        TearDown();
    }
}

// Houses of rank 3 and more get a draw modulo (rank + 1) of each kind their port allows, every
// kind held at 999; rank 2 gets none.
TEST_F(SikouGunsenTest, FreeShips) {
    Fixture_Port(1, 50, 3);
    siro_table[1].ships[0] = 998;
    siro_table[1].ships[1] = 10;
    daimyouk_table[kJike].rank = 2;
    Lists();
    Sikou_Gunsen_Kyuuyo(kJike);
    EXPECT_EQ(siro_table[1].ships[0], 998);
    daimyouk_table[kJike].rank = 6;
    {
        ScriptedDraws draws({6, 13, 7});
        Sikou_Gunsen_Kyuuyo(kJike);
    }
    EXPECT_EQ(siro_table[1].ships[0], 999);
    EXPECT_EQ(siro_table[1].ships[1], 16);
    EXPECT_EQ(siro_table[1].ships[2], 0);
    Fixture_Port(1, 9, 3);
    {
        ScriptedDraws draws({3});
        Sikou_Gunsen_Kyuuyo(kJike);
    }
    EXPECT_EQ(siro_table[1].ships[1], 16);
}

class SikouTyuuryuuTest : public SikouGunsenTest {
protected:
    // Castle 1 is a stationing candidate: held by the head, alone in a front province where no
    // general of the house resides, next to house 2 of a hostile bloc, of level 5 and without a
    // mine. The generals reside at castle 0.
    void SetUp() override {
        SikouGunsenTest::SetUp();
        Fixture_Province(0, 0, 1);
        Fixture_Province(2, 1, 2);
        Fixture_Castle(1, 2, kJike, 900);
        busho_table[10].residence = 0;
        siro_table[1].level = 5;
        siro_table[1].mine = 0;
        Keikaku().exposed[2] = 1;
        Fixture_Link(1, 2);
        Hostile(kTeki);
        Lists();
    }
};

// The target: a candidate castle without a stationed general of the house; the general: a free
// non-combat general, never the head or an heir, the best politics; mode 0 passes over the
// castles where a general of the house is stationed, looked up by castle id.
TEST_F(SikouTyuuryuuTest, TargetAndGeneral) {
    EXPECT_EQ(Sikou_TyuuryuuSiro_Select(kJike), SIRO_NONE);  // a value of 0
    siro_table[1].kokudaka = 1000;
    EXPECT_EQ(Sikou_TyuuryuuSiro_Select(kJike), 1);
    EXPECT_EQ(Sikou_TyuuryuuBusyo_Select(kJike, 0), 10);
    General(11, kJike, 0, 120, 50).sikou_busyo_kubun = 1;
    Fixture_Heir(kJike, 12);
    General(12, kJike, 0, 150, 50);
    busho_table[900].politics = 200;
    busho_table[900].residence = 0;
    EXPECT_EQ(Sikou_TyuuryuuBusyo_Select(kJike, 0), 10);
    // A general stationed at the candidate: the castle is no longer a target, and mode 0 passes
    // over the generals standing there while mode 1 takes them.
    busho& s = General(13, kJike, 0, 180, 50);
    s.stationed = 1;
    s.stationed_castle = 1;
    EXPECT_EQ(Sikou_TyuuryuuSiro_Select(kJike), SIRO_NONE);
    EXPECT_EQ(Sikou_TyuuryuuBusyo_Select(kJike, 0), 10);
    EXPECT_EQ(Sikou_TyuuryuuBusyo_Select(kJike, 1), 13);
}

// Stationing toward the front: the general's second or residence castle is the command's castle,
// the target goes in the value word; paid only when he is stationed afterwards.
TEST_F(SikouTyuuryuuTest, StationingPaidWhenCarriedOut) {
    siro_table[1].kokudaka = 1000;
    for (bool carried_out : {false, true}) {
        SetUp();
        siro_table[1].kokudaka = 1000;
        if (carried_out)
            sikou_calls.gunbi_tyuuryuu = [] {
                Gunbi_Kiroku_Add(22);
                busho_table[10].stationed = 1;
                busho_table[10].stationed_castle = 1;
            };
        Sikou_Tyuuryuu_Bouei(kJike);
        ASSERT_EQ(Gunbi_Kiroku_List().size(), 1u);
        EXPECT_EQ(Gunbi_Kiroku_List()[0].general, 10);
        EXPECT_EQ(Gunbi_Kiroku_List()[0].castle, 0);
        EXPECT_EQ(Gunbi_Kiroku_List()[0].works_castle, 1);
        EXPECT_EQ(Keikaku().cp_armaments, carried_out ? 9 : 10);
        EXPECT_EQ(Keikaku().armaments_budget < 100000u, carried_out);
        TearDown();
    }
}

// A stationing at a castle that is no candidate any more ends without cost in the next posture-3
// or posture-4 turn, unless the general has neither a residence nor a second castle.
TEST_F(SikouTyuuryuuTest, RecallWithoutCost) {
    const struct {
        const char* name;
        bool still_candidate;
        bool homeless;
        bool recalled;
    } cases[] = {
        {"castle no longer a candidate", false, false, true},
        {"castle still a candidate", true, false, false},
        {"general without a castle of his own", false, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        busho& g = General(13, kJike, 0, 50, 50);
        if (c.homeless)
            g.residence = SIRO_NONE;
        g.stationed = 1;
        g.stationed_castle = 1;
        if (!c.still_candidate)
            siro_table[1].level = 6;
        Keikaku().cp_armaments = 0;
        Sikou_Tyuuryuu_Bouei(kJike);
        EXPECT_EQ(g.stationed, c.recalled ? 0 : 1) << c.name;
        EXPECT_EQ(g.stationed_castle, c.recalled ? SIRO_NONE : 1) << c.name;
        EXPECT_TRUE(Gunbi_Kiroku_List().empty()) << c.name;
        TearDown();
    }
}

}  // namespace
