// The roles of a house's generals, its situation and command-point shares, and the budget of its
// turn.
#include "ai_plan/sikou_yosan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ai_plan/sikou_busyo_kubun.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys.h"
#include "support/fixture_world.h"

namespace {

class SikouYosanTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        Fixture_House(1, BUSHO_NONE, 10);
        Fixture_Castle(10, 1, 1);
        Fixture_Strength(10, 1000);
    }
    static daimyouk_keikaku& K() { return daimyouk_table[1].keikaku; }
};

// Rank 0 gives five whatever the strength, while rank 2 adds to the strength term, and the integer
// division drops the half of 250,000 / 100,000.
TEST_F(SikouYosanTest, TopListSize) {
    daimyouk_table[1].rank = 0;
    Fixture_Strength(10, 250000);
    EXPECT_EQ(Sikou_SensiBusyo_Kazu(1), 5);
    daimyouk_table[1].rank = 2;
    EXPECT_EQ(Sikou_SensiBusyo_Kazu(1), 8);  // 250,000 / 100,000 + 2 + 4
}

// One general, first in both lists: main; attached: attached; short of troops by a tenth of his
// ceiling with his castles, or on his own troops when he has no castle.
TEST_F(SikouYosanTest, Roles) {
    // Each case runs on a freshly reset world, so the general, castle and attachment of one case
    // never carry into the next.
    const struct {
        bool attached;
        int16_t castle;
        uint16_t soldiers, limit, garrison, ceiling;
        int8_t role;
    } cases[] = {
        {false, 10, 500, 1000, 0, 1000, SIKOU_KUBUN_SYUSEN},
        {true, 10, 500, 1000, 0, 1000, SIKOU_KUBUN_YORIKI},
        {false, 10, 99, 1000, 100, 1000, SIKOU_KUBUN_HUSOKU},   // 199 below 200
        {false, 10, 100, 1000, 100, 1000, SIKOU_KUBUN_SYUSEN},  // 200: not below
        {false, -1, 99, 1000, 5000, 9000, SIKOU_KUBUN_HUSOKU},  // no castle: his own troops
        {false, -1, 100, 1000, 0, 0, SIKOU_KUBUN_SYUSEN},
    };
    for (const auto& c : cases) {
        SetUp();
        busho& g = Fixture_General(100, 1);
        g.residence = c.castle;
        g.soldiers = c.soldiers;
        g.soldier_limit = c.limit;
        siro_table[10].garrison = c.garrison;
        siro_table[10].economy_work = c.ceiling;
        // General 101 is house 1's own, with no soldiers, so the attached general's role comes
        // from the link alone and not from the other general's troops.
        if (c.attached) {
            Fixture_General(101, 1);
            busho_table[101].soldiers = 0;
            g.attached_to = 101;
        }
        // A house-2 general with a preset role checks that the call for house 1 rewrites only
        // house 1's generals.
        Fixture_General(102, 2).sikou_busyo_kubun = 3;  // another house's, untouched
        Sikou_Busyo_Kubun_Set(1);
        EXPECT_EQ(g.sikou_busyo_kubun, c.role) << c.soldiers << " " << c.castle;
        EXPECT_EQ(busho_table[102].sikou_busyo_kubun, 3);
    }
}

// House 1 gains castle 11, and house 2 holds 20. Marking house 2 as its own bloc head makes a
// bloc, a road from 11 makes it a neighbour of a side castle, and a road from the main castle 10
// makes it critical even when situation is 0.
TEST_F(SikouYosanTest, SituationType) {
    Fixture_House(2, BUSHO_NONE, 20);
    Fixture_Castle(20, 2, 2);
    Fixture_Castle(11, 1, 1);
    EXPECT_EQ(sikou_jousei(1), SIKOU_JOUSEI_HEIWA);  // no bloc
    K().bloc_leader[2] = 2;
    K().situation = 1;
    EXPECT_EQ(sikou_jousei(1), SIKOU_JOUSEI_HEIWA);  // a bloc that borders it nowhere
    Fixture_Link(11, 20);
    EXPECT_EQ(sikou_jousei(1), SIKOU_JOUSEI_KINKOU);
    Fixture_Link(10, 20);
    K().situation = 0;
    EXPECT_EQ(sikou_jousei(1), SIKOU_JOUSEI_KIKI);  // next to the main castle, even superior
}

// The cases share one world; the first two leave the same 25 spare points (25 - 0 and 30 - 5) and
// get equal shares, and reserved points above the command points zero every share.
TEST_F(SikouYosanTest, CommandPointShares) {
    const struct {
        uint8_t cp, reserved, type;
        uint8_t shares[4];
    } cases[] = {
        {25, 0, 2, {2, 5, 2, 15}},
        {30, 5, 2, {2, 5, 2, 15}},
        {4, 9, 4, {0, 0, 0, 0}},
        {10, 0, 3, {4, 2, 1, 3}},
    };
    for (const auto& c : cases) {
        K().command_points = c.cp;
        K().reserved_cp = c.reserved;
        Sikou_Cp_Haibun(1, c.type);
        EXPECT_EQ(K().cp_development, c.shares[0]);
        EXPECT_EQ(K().cp_personnel, c.shares[1]);
        EXPECT_EQ(K().cp_diplomacy, c.shares[2]);
        EXPECT_EQ(K().cp_armaments, c.shares[3]);
    }
}

// Towns fall from 150 to 80, so the three picked come in that order. With two billion in the
// treasury no castle is planned for either command and nothing is reserved.
TEST_F(SikouYosanTest, FundRaisingCastles) {
    const int16_t towns[] = {150, 120, 90, 80};
    const int16_t castles[] = {11, 12, 21, 22};
    Fixture_General(100, 1);
    daimyouk_table[1].head = 100;
    for (int i = 0; i < 4; ++i) {
        siro& s = Fixture_Castle(castles[i], i < 2 ? 1 : 2, 1, 100);
        s.town = static_cast<uint16_t>(towns[i]);
    }
    siro& main = Fixture_Castle(10, 1, 1, 100);  // the year's revenue
    main.kokudaka = 100000;
    main.harvest_rate = 100;
    main.public_order = 100;
    daimyouk_table[1].money = 3990;
    Sikou_Tyoukin_Keikaku(1);
    EXPECT_EQ(K().naisei7_castles[0], 11);
    EXPECT_EQ(K().naisei7_castles[1], 12);
    EXPECT_EQ(K().naisei7_castles[2], 21);
    EXPECT_EQ(K().reserved_cp, 6);  // three castles for each command

    K().reserved_cp = 0;
    daimyouk_table[1].money = 2000000000;
    Sikou_Tyoukin_Keikaku(1);
    EXPECT_EQ(K().naisei7_castles[0], -1);
    EXPECT_EQ(K().naisei8_castles[0], -1);
    EXPECT_EQ(K().reserved_cp, 0);
}

// The cases share one world and each call rewrites the gun slots. The allowance works out as half
// of command minus reserved points: 20 / 2 = 10 covers 1 + 5, 10 / 2 = 5 fits only the first, (8 -
// 4) / 2 = 2 fits the first and raises reserved from 4 to 5, and 3 below 9 buys nothing. Castle
// 13, at exactly 10, is never picked.
TEST_F(SikouYosanTest, GunPurchases) {
    const struct {
        uint8_t cp, reserved;
        int16_t first, second;
        uint8_t reserved_after;
    } cases[] = {
        {20, 0, 11, 12, 6},  // 129 costs 1, 11 costs 5
        {10, 0, 11, -1, 1},  // 5 to spend: the second does not fit
        {8, 4, 11, -1, 5},   // allowance 2
        {3, 9, -1, -1, 9},   // nothing to spend
    };
    Fixture_Castle(11, 1, 1).gun_production = 129;
    Fixture_Castle(12, 1, 1).gun_production = 11;
    Fixture_Castle(13, 1, 1).gun_production = 10;  // not above 10
    for (const auto& c : cases) {
        K().command_points = c.cp;
        K().reserved_cp = c.reserved;
        Sikou_Teppou_Keikaku(1);
        EXPECT_EQ(K().gun_castles[0], c.first) << int{c.cp};
        EXPECT_EQ(K().gun_castles[1], c.second) << int{c.cp};
        EXPECT_EQ(K().reserved_cp, c.reserved_after) << int{c.cp};
    }
}

// The first call reserves 5 more, from 4 to 9. With 5 reserved against 10 the proposal is dropped
// to 255 instead, and the reservation stays at 5.
TEST_F(SikouYosanTest, ProposalPoints) {
    K().propose_vassal = 3;
    K().command_points = 10;
    K().reserved_cp = 4;
    Sikou_Cp_Yoyaku_Gaikou(1);
    EXPECT_EQ(K().reserved_cp, 9);
    EXPECT_EQ(K().propose_vassal, 3);
    K().reserved_cp = 5;
    Sikou_Cp_Yoyaku_Gaikou(1);
    EXPECT_EQ(K().reserved_cp, 5);
    EXPECT_EQ(K().propose_vassal, 255);
}

// All cases draw on the same 9,000 treasury, so each budget is a fraction of it: all of it, two
// thirds, a third, a quarter or a half, by turn and type.
TEST_F(SikouYosanTest, WarBudgetByTurnAndType) {
    const struct {
        uint8_t turn, type;
        uint32_t budget;
    } cases[] = {
        {0, 4, 9000}, {4, 4, 3000}, {3, 3, 6000}, {0, 0, 3000}, {5, 2, 2250}, {2, 3, 4500},
    };
    daimyouk_table[1].money = 9000;
    for (const auto& c : cases) {
        sys.turn = c.turn;
        Sikou_Gunjihi_Keisan(1, c.type);
        EXPECT_EQ(K().war_budget, c.budget) << int{c.turn} << " " << int{c.type};
    }
}

// With a second argument of 0, no sortie money is set aside and the whole war budget goes to
// armaments.
TEST_F(SikouYosanTest, NoTargetAllToArmaments) {
    K().war_budget = 12345;
    Sikou_Gunjihi_Haibun(1, 0);
    EXPECT_EQ(K().sortie_budget, 0u);
    EXPECT_EQ(K().armaments_budget, 12345u);
}

// A main general of 1,000 soldiers, house rank 2, politics 100 costs 100.
TEST_F(SikouYosanTest, MarchCost) {
    daimyouk_table[1].rank = 2;
    busho& g = Fixture_General(100, 1);
    g.soldiers = 1000;
    g.politics = 100;
    g.sikou_busyo_kubun = SIKOU_KUBUN_SYUSEN;
    g.residence = 10;
    siro_table[10].garrison = 1000;
    EXPECT_EQ(Sikou_SyutujinHi_Keisan(1, -1), 100u);
    // An argument of 0 in place of -1 doubles the same general's cost from 100 to 200.
    EXPECT_EQ(Sikou_SyutujinHi_Keisan(1, 0), 200u);
    g.sikou_busyo_kubun = SIKOU_KUBUN_HUSOKU;  // does not march
    EXPECT_EQ(Sikou_SyutujinHi_Keisan(1, -1), 0u);
}

}  // namespace
