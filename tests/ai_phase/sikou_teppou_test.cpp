// Guns and recruiting of a computer house: the gun limit at the end of the phase, the planned gun
// purchases and what they cost the shares, and recruiting for its neediest general.
#include "ai_phase/sikou_teppou.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai_phase/gunbi_sekai.h"
#include "ai_phase/sikou_phase.h"
#include "core/siro.h"
#include "core/sys.h"

namespace {

class SikouTeppouTest : public GunbiSekaiTest {
protected:
    void SetUp() override {
        GunbiSekaiTest::SetUp();
        Fixture_Province(0, 0, 2);
        Fixture_Castle(0, 0, kJike, 900);
        Fixture_Castle(1, 0, kJike);
        Fixture_Link(0, 1);
        sys.firearms = 1;
    }
    // A buyer at castle 0 with room for many guns.
    static busho& Buyer(int16_t g, uint8_t valour, uint8_t leadership, uint16_t soldiers) {
        busho& b = General(g, kJike, 0, 50, 80);
        b.valour = valour;
        b.leadership = leadership;
        b.soldiers = b.soldier_limit = soldiers;
        return b;
    }
};

// Cut back to soldiers x min(years since 1540 halved, 10 + intellect / 8) %, present generals only.
TEST_F(SikouTeppouTest, GunLimitAtTheEndOfThePhase) {
    const struct {
        uint16_t year;
        uint8_t strategy;
        uint16_t soldiers;
        uint16_t guns;
        bool absent;
        uint16_t after;
    } cases[] = {
        {1541, 200, 3000, 500, false, 0},    // year share 0
        {1539, 200, 3000, 500, false, 0},    // before 1540 as well
        {1560, 200, 3000, 500, false, 300},  // min(10, 35) %
        {1600, 16, 3000, 500, false, 360},   // min(30, 12) %
        {1560, 200, 3000, 200, false, 200},  // below the limit: kept
        {1541, 200, 3000, 500, true, 500},   // an absent general is left alone
    };
    for (const auto& c : cases) {
        Fixture_World_Reset(c.year);
        busho& b = Fixture_General(7, kJike);
        b.strategy = c.strategy;
        b.soldiers = c.soldiers;
        b.guns = c.guns;
        b.absent = c.absent ? 1 : 0;
        Busyo_Teppou_Clamp();
        EXPECT_EQ(busho_table[7].guns, c.after) << c.year << " " << int(c.strategy);
    }
}

// The castle offers its gun figure less 10; the share pays 15 a gun; the best of the candidates
// by bravery plus leadership, then soldiers, then the lower id buys.
TEST_F(SikouTeppouTest, PurchasesAndTheBuyer) {
    const struct {
        int16_t figure;
        uint8_t valour10, leadership10;
        uint16_t soldiers10;
        uint8_t valour11, leadership11;
        uint16_t soldiers11;
        int16_t buyer;
        uint32_t amount;
    } cases[] = {
        {11, 50, 50, 5000, 40, 40, 5000, 10, 1},
        {30, 50, 50, 5000, 40, 40, 5000, 10, 20},
        {30, 40, 60, 5000, 50, 50, 6000, 11, 20},  // equal sums: more soldiers
        {30, 50, 50, 6000, 60, 40, 6000, 10, 20},  // equal sums and soldiers: the lower id
    };
    for (const auto& c : cases) {
        SetUp();
        siro_table[0].gun_production = c.figure;
        Keikaku().gun_castles[2] = 0;
        Buyer(10, c.valour10, c.leadership10, c.soldiers10);
        Buyer(11, c.valour11, c.leadership11, c.soldiers11);
        Fixture_Gunbi_Kouho({10, 11});
        Lists();
        Sikou_Teppou_Kounyuu(kJike);
        ASSERT_EQ(Gunbi_Kiroku_List().size(), 1u) << c.figure;
        const Gunbi_Kiroku& k = Gunbi_Kiroku_List()[0];
        EXPECT_EQ(k.command, 10);
        EXPECT_EQ(k.castle, 0);
        EXPECT_EQ(k.general, c.buyer);
        EXPECT_EQ(k.amount, c.amount);
        EXPECT_EQ(Keikaku().armaments_budget, 100000 - 15 * c.amount);
        TearDown();
    }
}

// With the real executor the house's CP of the turn is the same before and after its purchases,
// while the guns reach the buyer and the house pays the seller's price.
TEST_F(SikouTeppouTest, PurchasesCostNoCp) {
    Sikou_Calls_Reset();
    siro_table[0].gun_production = 30;
    Keikaku().gun_castles[0] = 0;
    Buyer(10, 50, 50, 5000);
    Fixture_Gunbi_Kouho({10});
    Lists();
    Sikou_Teppou_Kounyuu(kJike);
    EXPECT_EQ(Keikaku().command_points, 50);
    EXPECT_EQ(busho_table[10].guns, 20);
    EXPECT_LT(daimyouk_table[kJike].money, 100000);
    EXPECT_EQ(Keikaku().armaments_budget, 100000u - 300u);
}

// The neediest free general recruits at his stationed, second or residence castle; a siege fort
// before that castle stops him; a share short of the price still recruits and pays a tenth of
// itself.
TEST_F(SikouTeppouTest, Recruiting) {
    const struct {
        const char* name;
        bool stationed_at_fort;
        uint32_t share;
        int commands;
        uint32_t share_after;
    } cases[] = {
        {"share pays the price", false, 100000, 1, 100000 - 10 * 1687},
        {"share of 100 against the price", false, 100, 1, 90},
        {"stationed at a castle with a siege fort", true, 100000, 0, 100000},
    };
    for (const auto& c : cases) {
        SetUp();
        busho& b = General(10, kJike, 1, 90, 50);
        b.soldiers = 100;
        b.soldier_limit = 1000;
        siro_table[1].kokudaka = 50000;
        siro_table[1].town = 1000;
        if (c.stationed_at_fort) {
            b.stationed = 1;
            b.stationed_castle = 0;
            siro_table[0].siege_fort_level = 1;
        }
        Keikaku().armaments_budget = c.share;
        Sikou_Bosyuu(kJike);
        ASSERT_EQ(static_cast<int>(Gunbi_Kiroku_List().size()), c.commands) << c.name;
        if (c.commands == 1) {
            EXPECT_EQ(Gunbi_Kiroku_List()[0].castle, 1) << c.name;
            EXPECT_EQ(Gunbi_Kiroku_List()[0].general, 10) << c.name;
            EXPECT_EQ(Gunbi_Kiroku_List()[0].amount, 1687u) << c.name;
        }
        EXPECT_EQ(Keikaku().armaments_budget, c.share_after) << c.name;
        TearDown();
    }
}

// The temple sect arms the first listed general of each castle and charges nothing.
TEST_F(SikouTeppouTest, TempleSectArmsTheFirstOfEachCastle) {
    sys_joutai.acting_house = DAIMYOUK_JISYA;
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, 5);
    Fixture_Province(2, 4, 6);
    Fixture_Group(30, BUSHOG_LORD, DAIMYOUK_JISYA, 950);
    Fixture_Castle(5, 2, DAIMYOUK_JISYA, 950, 30);
    siro_table[5].gun_production = 30;
    for (int16_t g : {950, 951}) {
        busho& b = General(g, DAIMYOUK_JISYA, 5, 50, 80);
        b.group = 30;
        b.soldiers = b.soldier_limit = 5000;
    }
    Fixture_Purse(DAIMYOUK_JISYA, 50, 1000);
    Fixture_Gunbi_Kouho({951, 950});
    Sikou_Monto_Teppou(DAIMYOUK_JISYA);
    EXPECT_EQ(busho_table[951].guns + busho_table[950].guns, 20);
    EXPECT_EQ(siro_table[5].guns_bought, 1);
    EXPECT_EQ(daimyouk_table[DAIMYOUK_JISYA].money, 1000);
}

}  // namespace
