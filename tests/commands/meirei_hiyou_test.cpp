// The cost of the politics and succession commands in the two cost fields, the money tables by
// rank, and the tests and payment of a house's CP and treasury.
#include "commands/meirei_hiyou.h"

#include <gtest/gtest.h>

#include <functional>

#include "commands/keisyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_world.h"
#include "core/gamen_work.h"
#include "support/hook_expect.h"

namespace {

struct CostCase {
    const char* name;
    std::function<void()> setup;
    std::function<void()> price;
    uint16_t cp;
    uint32_t money;
};

void Prompt(int n) {
    sys_joutai.meirei_bangou = static_cast<int8_t>(n);
}

TEST(MeireiHiyou, CostsOfEveryCommand) {
    const CostCase cases[] = {
        {"開墾 over 3", [] { siji_sagyou.castle_count2 = 3; }, [] { Naisei_Cost_Set(2); }, 6, 3000},
        {"楽市楽座 over 3", [] { siji_sagyou.castle_count2 = 3; }, [] { Naisei_Cost_Set(3); }, 3, 0},
        {"鉱山開発", [] {}, [] { Naisei_Cost_Set(4); }, 3, 1000},
        {"築港", [] {}, [] { Naisei_Cost_Set(5); }, 2, 2000},
        {"本城移動 rank 4",
         [] {
             Naisei_Busyo(200, kHonjou, 80);
             Sentaku_Busyo_Set(200);
         },
         [] { Naisei_Cost_Set(1); }, 10, 24900},
        {"本城移動 rank 1",
         [] {
             daimyouk_table[kIe].rank = RANK_KOKUJIN;
             Naisei_Busyo(200, kHonjou, 80);
             Sentaku_Busyo_Set(200);
         },
         [] { Naisei_Cost_Set(1); }, 10, 0},
        {"本城移動 without a chosen general", [] {}, [] { Naisei_Cost_Set(1); }, 10, 0},
        {"兵農分離 at its prompt",
         [] {
             siro_table[11].kokudaka = 9999;
             siro_table[12].kokudaka = 25000;
             Taisyou_Set({11, 12});
             Prompt(6);
         },
         [] { Naisei_Cost_Set(6); }, 2, 350},
        {"兵農分離 priced for a menu",
         [] {
             siro_table[11].kokudaka = 9999;
             siro_table[12].kokudaka = 25000;
             Taisyou_Set({11, 12});
             Prompt(3);
         },
         [] { Naisei_Cost_Set(6); }, 2, 0},
        {"道普請",
         [] {
             Fixture_Link(11, 12, 8);
             Naisei_Busyo(200, 11, 100);
             Sentaku_Busyo_Set(200);
             siji_sagyou.value_word = 11;
             Sentaku_Siro_Set(12);
             Prompt(9);
         },
         [] { Naisei_Cost_Set(9); }, 1, 800},
        // A stale choice: the chosen castle is no neighbour of the start castle.
        {"道普請 on no link",
         [] {
             Naisei_Busyo(200, 11, 100);
             Sentaku_Busyo_Set(200);
             siji_sagyou.value_word = 11;
             Sentaku_Siro_Set(13);
             Prompt(9);
         },
         [] { Naisei_Cost_Set(9); }, 1, 0},
        {"道普請 without a start castle",
         [] {
             Fixture_Link(11, 12, 8);
             Naisei_Busyo(200, 11, 100);
             Sentaku_Busyo_Set(200);
             siji_sagyou.value_word = SIRO_NONE;
             Sentaku_Siro_Set(12);
             Prompt(9);
         },
         [] { Naisei_Cost_Set(9); }, 1, 0},
        {"世継変更 rank 2", [] { daimyouk_table[kIe].rank = RANK_SYUGODAI; }, [] { Keisyou_Cost_Set(20); },
         10, 3000},
        {"家督譲渡 rank 2", [] { daimyouk_table[kIe].rank = RANK_SYUGODAI; }, [] { Keisyou_Cost_Set(21); },
         20, 1500},
        {"世継昇格 rank 2", [] { daimyouk_table[kIe].rank = RANK_SYUGODAI; }, [] { Keisyou_Cost_Set(22); },
         10, 2400},
        {"politics number 10", [] {}, [] { Naisei_Cost_Set(10); }, 0, 0},
        {"succession number 9", [] {}, [] { Keisyou_Cost_Set(9); }, 0, 0},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.name);
        Naisei_World();
        c.setup();
        Meirei_Hiyou_Set(77, 7777);  // whatever was priced before
        c.price();
        EXPECT_EQ(siji_sagyou.cp_cost, c.cp);
        EXPECT_EQ(gamen_work.slider_amount, c.money);
    }
}

TEST(MeireiHiyou, MoneyTablesByRank) {
    EXPECT_EQ(Hiyou_Get(HIYOU_T10, RANK_SENGOKU_DAIMYOU), 100);
    EXPECT_EQ(Hiyou_Get(HIYOU_T50, RANK_SENGOKU_DAIMYOU), 500);
    EXPECT_EQ(Hiyou_Get(HIYOU_T100, RANK_SENGOKU_DAIMYOU), 1000);
    EXPECT_EQ(Hiyou_Get(HIYOU_T10, RANK_TENKABITO), 500);
    EXPECT_EQ(Hiyou_Get(HIYOU_T50, RANK_TENKABITO), 2500);
    EXPECT_EQ(Hiyou_Get(HIYOU_T100, RANK_TENKABITO), 5000);
    Expect_Hook("Hiyou_Get");
    EXPECT_EQ(Hiyou_Get(HIYOU_T100, 7), 0);  // a rank byte outside the table
    for (const hiyou_row& row : hiyou_table)
        EXPECT_EQ(row.zero, 0);
}

// A house holding exactly the price passes both tests and is left with nothing.
TEST(MeireiHiyou, ExactPricePaysDownToZero) {
    daimyouk& d = Naisei_World(RANK_SENGOKU_DAIMYOU, 3000, 6);
    EXPECT_TRUE(Naisei_Cost_Check(2, kIe, 3));
    Meirei_Hiyou_Siharai(kIe);
    EXPECT_EQ(d.keikaku.command_points, 0);
    EXPECT_EQ(d.money, 0);
    EXPECT_FALSE(Naisei_Cost_Check(2, kIe, 1));
    // A short house pays what it has.
    d.money = 400;
    d.keikaku.command_points = 1;
    Meirei_Hiyou_Set(5, 1000);
    Meirei_Hiyou_Siharai(kIe);
    EXPECT_EQ(d.keikaku.command_points, 0);
    EXPECT_EQ(d.money, 0);
}

// The treasury compares unsigned: a negative value passes every money test.
TEST(MeireiHiyou, NegativeTreasuryPassesMoneyTests) {
    daimyouk& d = Naisei_World();
    d.money = -5;
    Meirei_Hiyou_Set(0, 0x7FFFFFFF);
    EXPECT_TRUE(Meirei_Kane_Check(kIe));
}

// Kept on purpose: the CP cost field keeps the low byte, so 2 CP a castle over 130 castles is 4.
TEST(MeireiHiyou, CpCostKeepsItsLowByte) {
    daimyouk& d = Naisei_World(RANK_SENGOKU_DAIMYOU, 1000000, 4);
    siji_sagyou.castle_count2 = 130;
    Naisei_Cost_Set(2);
    EXPECT_EQ(siji_sagyou.cp_cost, 4);
    EXPECT_TRUE(Meirei_Cp_Check(kIe));
    Meirei_Hiyou_Siharai(kIe);
    EXPECT_EQ(d.keikaku.command_points, 0);
}

// A computer house pays from the share of the phase and its money budget, not from its CP byte or
// treasury, and only the parts asked for.
TEST(MeireiHiyou, ComputerHousePaysFromItsShares) {
    daimyouk& d = Naisei_World(RANK_SENGOKU_DAIMYOU, 5000, 30);
    d.keikaku.cp_development = 4;
    d.keikaku.cp_personnel = 9;
    d.keikaku.armaments_budget = 2500;
    Meirei_Hiyou_Set(6, 3000);
    Meirei_Hiyou_CpuSiharai(kIe, BUMON_NAISEI, true, true);
    EXPECT_EQ(d.keikaku.cp_development, 0);
    EXPECT_EQ(d.keikaku.armaments_budget, 0u);
    EXPECT_EQ(d.keikaku.cp_personnel, 9);
    Meirei_Hiyou_CpuSiharai(kIe, BUMON_JINJI, false, true);
    EXPECT_EQ(d.keikaku.cp_personnel, 9);
    EXPECT_EQ(d.keikaku.command_points, 30);
    EXPECT_EQ(d.money, 5000);
}

}  // namespace
