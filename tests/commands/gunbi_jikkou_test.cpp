// The armaments dispatch and the executors of the economy: recruiting, guns, ships, stationing and
// the castle works, with the executor frame (acted mark, castle marks, the player's result step, no
// result cell for a computer house) on the small world of gunbi_jikkou_world.h.
#include "cmdscreen_rules/gunbi_jikkou.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cmdscreen_rules/gunbi_heisi.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_bouryaku.h"
#include "commands/gunbi_gunsen.h"
#include "commands/gunbi_hiyou.h"
#include "commands/gunbi_huon.h"
#include "commands/gunbi_naiou.h"
#include "commands/gunbi_siro.h"
#include "commands/gunbi_tyouryaku.h"
#include "core/gunbi_meirei_types.h"
#include "gunbi_jikkou_world.h"
#include "support/hook_expect.h"

namespace {

// Each helper resets the fields its executor reads and selects castle 10 and general G.
class GunbiJikkou : public GunbiJikkouWorld {
protected:
    // Recruiting: general 20 with 1,000 soldiers of 1,400.
    static void Bosyuu(uint32_t amount) {
        // 1,000 soldiers against a limit of 1,400 leaves 400 of room.
        busho_table[G].soldiers = 1000;
        busho_table[G].soldier_limit = 1400;
        // acted is cleared so that each run can set it again.
        busho_table[G].acted = 0;
        // Kokudaka 100,000 makes recruiting's cut of one a soldier visible.
        siro_table[10].kokudaka = 100000;
        Fixture_Gunbi_Sentaku(10, G, amount);
    }
    // Guns in 1560 at gun production 0: 50 a gun for politics 80. General 20's limit is 10 % of his
    // soldiers.
    static void Teppou(uint16_t soldiers, uint16_t guns, uint32_t amount) {
        busho_table[G].soldiers = soldiers;
        busho_table[G].guns = guns;
        busho_table[G].acted = 0;
        siro_table[10].gun_production = 0;
        Fixture_Gunbi_Sentaku(10, G, amount);
    }
    // Ships at castle 10, a port of the level, the prompt of the kind.
    static void Fune(int16_t port, int16_t warships, uint32_t amount, int meirei = MEIREI_GUNBI_GUNSEN) {
        siro_table[10].port_level = port;
        siro_table[10].ships[0] = warships;
        // The prompt number chooses the ship kind that the executor builds.
        sys_joutai.meirei_bangou = static_cast<int8_t>(meirei);
        Fixture_Gunbi_Sentaku(10, G, amount);
    }
};

TEST_F(GunbiJikkou, PromptNumbersFollowTheMenuRows) {
    EXPECT_EQ(Gunbi_MeireiBangou_Get(GUNBI_BOSYUU), 10);
    EXPECT_EQ(Gunbi_MeireiBangou_Get(GUNBI_TEPPOU), 12);
    EXPECT_EQ(Gunbi_MeireiBangou_Get(GUNBI_TIKUJOU), 18);
    EXPECT_EQ(Gunbi_MeireiBangou_Get(GUNBI_GUNSEN), GUNSEN_MEIREI_FIRST);
    EXPECT_EQ(Gunbi_MeireiBangou_Get(GUNBI_TEKKOU), GUNSEN_MEIREI_FIRST + 2);
    EXPECT_EQ(Gunbi_MeireiBangou_Get(GUNBI_HUON), 29);
    EXPECT_EQ(Gunbi_MeireiBangou_Get(GUNBI_KUUBAN), MEIREI_GUNBI_NASI);
    // 8 and 29 as command numbers lie outside the armaments and give none, even though 29 is also
    // 隣国不穏化's prompt.
    EXPECT_EQ(Gunbi_MeireiBangou_Get(8), MEIREI_GUNBI_NASI);
    EXPECT_EQ(Gunbi_MeireiBangou_Get(29), MEIREI_GUNBI_NASI);
}

TEST_F(GunbiJikkou, DispatchRunsNothingFor18OrOutsideTheArmaments) {
    // A real recruiting selection is set, so any run would show up in the snapshot.
    Bosyuu(100);
    for (int n : {int{GUNBI_KUUBAN}, 0, 8, 29, 40, -1}) {
        SCOPED_TRACE(n);
        // A snapshot is taken per number; an empty Diff means no watched field changed.
        const Gunbi_Snapshot before;
        Gunbi_Command_Jikkou(n);
        EXPECT_EQ(before.Diff(), "");
    }
}

TEST_F(GunbiJikkou, DispatchPassesTheSecondPassFlag) {
    // Recruiting with the flag set skips the first pass: nothing is paid and the castle is spared.
    Bosyuu(100);
    gamen_work.dialog_phase = 1;
    Gunbi_Command_Jikkou(GUNBI_BOSYUU);
    EXPECT_EQ(Money(), 100000);
    EXPECT_EQ(siro_table[10].kokudaka, 100000);
    // 100 soldiers arrive with no payment and no kokudaka cut.
    EXPECT_EQ(busho_table[G].soldiers, 1100);

    // Guns: the first pass pays and hands nothing out; the next run hands them out unpaid.
    Teppou(1000, 0, 20);
    // This run depends on the recruiting above having left dialog_phase at 0, so it is a first
    // pass. 20 guns cost 1,000, the phase goes to 1 and the step to the result, but no guns are
    // given and no acted mark is set yet.
    Gunbi_Command_Jikkou(GUNBI_TEPPOU);
    EXPECT_EQ(Money(), 100000 - 20 * 50);
    EXPECT_EQ(gamen_work.dialog_phase, 1);
    EXPECT_EQ(busho_table[G].guns, 0);
    EXPECT_EQ(busho_table[G].acted, 0);
    EXPECT_EQ(siji_sagyou.siji_step, GUNBI_STEP_KEKKA);
    // The second run hands the 20 guns over, pays nothing more, marks the general acted and resets
    // the phase.
    Gunbi_Command_Jikkou(GUNBI_TEPPOU);
    EXPECT_EQ(Money(), 100000 - 20 * 50);
    EXPECT_EQ(busho_table[G].guns, 20);
    EXPECT_EQ(busho_table[G].acted, 1);
    EXPECT_EQ(gamen_work.dialog_phase, 0);
}

// One executor's case: its set-up, its run and the castle mark it sets (none: nullptr).
struct FrameCase {
    const char* name;
    std::function<void()> setup;
    void (*run)();
    // A pointer to the castle flag that the executor sets, read on the castle first in the list.
    uint8_t siro::*mark;
};

// Every executor is run as the player and as a computer house, each time on a fresh world.
TEST_F(GunbiJikkou, EveryExecutorFollowsTheFrame) {
    const FrameCase cases[] = {
        {"兵士募集", [] { Bosyuu(100); }, [] { Gunbi_Bosyuu_Jikkou(0); }, &siro::recruited},
        {"鉄砲購入", [] { Teppou(1000, 0, 10); }, Gunbi_TeppouKounyuu_Run, &siro::guns_bought},
        {"軍船建造", [] { Fune(10, 0, 1); }, Gunbi_Gunsen_Exec, &siro::ships_built},
        {"安宅船建造", [] { Fune(20, 0, 1, MEIREI_GUNBI_ATAKA); }, Gunbi_Ataka_Exec, &siro::ships_built},
        {"鉄甲船建造", [] { Fune(60, 0, 1, MEIREI_GUNBI_TEKKOU); }, Gunbi_Tekkou_Exec, &siro::ships_built},
        {"武将駐留",
         [] {
             // value_word names the destination, castle 11.
             Fixture_Gunbi_Sentaku(10, G);
             siji_sagyou.value_word = 11;
         },
         Gunbi_Tyuuryuu_Exec, nullptr},
        {"駐留解除",
         [] {
             // The selection is castle 11, where G is stationed.
             Fixture_Gunbi_Sentaku(11, G);
             busho_table[G].stationed = 1;
             busho_table[G].stationed_castle = 11;
         },
         Gunbi_TyuuryuuKaijo_Exec, nullptr},
        {"築城",
         [] {
             // An abandoned site with a maximum level of 2 to rebuild.
             siro_table[12].max_level = 2;
             siro_table[12].abandoned = 1;
             Fixture_Gunbi_Sentaku(12, G);
         },
         Gunbi_Tikujou_Exec, nullptr},
        {"城の普請",
         [] {
             // One level of works on castle 10, named by value_word.
             Fixture_Gunbi_Sentaku(10, G, 1);
             siji_sagyou.value_word = 10;
         },
         Gunbi_Husin_Exec, &siro::works_done},
        {"兵糧の増加", [] { Fixture_Gunbi_Sentaku(10, G, 100); }, Gunbi_Hyourou_Exec,
         &siro::provisions_bought},
        {"廃城", [] { Fixture_Gunbi_Sentaku(11, G); }, Gunbi_Haijou_Exec, nullptr},
    };
    for (const FrameCase& c : cases) {
        for (bool player : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (player ? " player" : " computer"));
            SetUp();
            c.setup();
            if (!player)
                As_Computer();
            // Read before the run, so the mark is checked on the castle the executor was given.
            const int16_t castle = siji_sagyou.castle_list[0];
            c.run();
            EXPECT_EQ(busho_table[G].acted, 1);
            if (c.mark != nullptr) {
                EXPECT_EQ(siro_table[castle].*c.mark, 1);
            }
            // The player gets result cells, the result step and the done button. A computer
            // house's cells stay untouched and its button stays at 1.
            if (player) {
                EXPECT_FALSE(Cells_Untouched());
                EXPECT_EQ(siji_sagyou.siji_step, GUNBI_STEP_KEKKA);
                EXPECT_EQ(siji_sentaku.button_held, GUNBI_BUTTON_SUMI);
            } else {
                EXPECT_TRUE(Cells_Untouched());
                EXPECT_EQ(siji_sentaku.button_held, 1);
            }
            // No executor leaves a dialog pass pending.
            EXPECT_EQ(gamen_work.dialog_phase, 0);
            TearDown();
        }
    }
}

TEST_F(GunbiJikkou, RecruitingSharesItsSoldiersAmongTheGeneralsOfTheCastle) {
    // 600 for a general at 1,000 of 1,400: 200 are left; general 21 at the castle has room.
    Bosyuu(600);
    busho& other = General(21, H, 10);
    other.soldier_limit = 500;
    Fixture_Gunbi_Kouho({1, G, 21});
    Gunbi_Bosyuu_Jikkou(0);
    // In the first pass G is filled and the 200 wait in the slider for a second pass. 6,000 money
    // (10 a soldier) and 600 kokudaka are taken now, CP waits, and the general list shrinks to 21.
    EXPECT_EQ(busho_table[G].soldiers, 1400);
    EXPECT_EQ(gamen_work.slider_amount, 200u);
    EXPECT_EQ(gamen_work.dialog_phase, 1);
    EXPECT_EQ(Cp(), 10);
    EXPECT_EQ(Money(), 100000 - 6000);
    EXPECT_EQ(siro_table[10].kokudaka, 100000 - 600);
    EXPECT_EQ(siro_table[10].recruited, 1);
    ASSERT_EQ(siji_sagyou.busyo_kazu, 1);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 21);
    EXPECT_EQ(siji_kouho.result_value1, 1400);

    // The second pass with general 21 uses the rest up and pays the CP, not the money again.
    siji_sagyou.chosen_row = 0;
    // In the second pass, 21 takes the 200. CP goes from 10 to 9, and money is not charged again.
    Gunbi_Command_Jikkou(GUNBI_BOSYUU);
    EXPECT_EQ(other.soldiers, 200);
    EXPECT_EQ(Money(), 100000 - 6000);
    EXPECT_EQ(Cp(), 9);
    EXPECT_EQ(gamen_work.dialog_phase, 0);
    EXPECT_EQ(gamen_work.slider_amount, 0u);
}

TEST_F(GunbiJikkou, RecruitingGivesBackTheMoneyOfSoldiersNoGeneralCanTake) {
    struct Case {
        int32_t money;
        int32_t after;
    } cases[] = {
        {100000, 100000 - 6000 + 2000}, {10005000, 9999999},  // the treasury is held at 9,999,999
    };
    // With no other general, the 200 left over are refunded at 10 each, and CP is paid in this
    // single pass. In the second case, 10,005,000 - 6,000 + 2,000 is 10,001,000, which the refund
    // holds at 9,999,999.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        SetUp();
        Bosyuu(600);
        daimyouk_table[H].money = c.money;
        Gunbi_Bosyuu_Jikkou(0);
        EXPECT_EQ(Money(), c.after);
        EXPECT_EQ(Cp(), 9);
        EXPECT_EQ(gamen_work.dialog_phase, 0);
        EXPECT_EQ(gamen_work.slider_amount, 0u);
        EXPECT_EQ(siro_table[10].recruited, 1);
        TearDown();
    }
}

TEST_F(GunbiJikkou, RecruitingCutsTheAmountToTheMoney) {
    // 300 are asked for with only 1,234 money: 123 soldiers at 10 each cost 1,230, leaving 4.
    Bosyuu(300);
    daimyouk_table[H].money = 1234;
    Gunbi_Bosyuu_Jikkou(0);
    EXPECT_EQ(busho_table[G].soldiers, 1123);
    EXPECT_EQ(Money(), 4);
}

TEST_F(GunbiJikkou, GunsFirstPassBuysTheMostWhosePriceIsBelowTheMoney) {
    Teppou(1000, 0, 20);
    daimyouk_table[H].money = 1000;  // 20 guns at 50 cost exactly 1,000
    // Buys the most guns whose price is strictly below the money. 20 guns cost exactly 1,000, so
    // 19 are bought for 950, leaving 50.
    Gunbi_TeppouKounyuu_Siharai();
    EXPECT_EQ(gamen_work.slider_amount, 19u);
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(gamen_work.dialog_phase, 1);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);

    // No money buys nothing and pays nothing.
    Teppou(1000, 0, 20);
    daimyouk_table[H].money = 0;
    // With zero money nothing is bought or paid.
    Gunbi_TeppouKounyuu_Siharai();
    EXPECT_EQ(gamen_work.slider_amount, 0u);
    EXPECT_EQ(Money(), 0);
}

TEST_F(GunbiJikkou, GunsAboveTheLimitAreBroughtDownToIt) {
    // 2,500 soldiers give a limit of 250. G, already over it at 300, is brought down to 250, and
    // the 20 handed out are not added.
    Teppou(2500, 300, 20);  // limit 250
    gamen_work.dialog_phase = 1;
    Gunbi_TeppouKounyuu_Run();
    EXPECT_EQ(busho_table[G].guns, 250);
    EXPECT_EQ(gamen_work.slider_amount, 0u);
    EXPECT_EQ(siro_table[10].guns_bought, 1);
}

TEST_F(GunbiJikkou, GunsLeftOverGoToAnotherGeneralOrAreLost) {
    // Limit 100, 150 handed: 50 are left and nobody else can take them, so they are lost.
    Teppou(1000, 0, 150);
    siro_table[10].gun_production = 29;  // guns CP (129 - 29) / 20 = 5
    // This is the second pass, so nothing is paid again.
    gamen_work.dialog_phase = 1;
    Gunbi_TeppouKounyuu_Run();
    // G takes 100, his limit. The other 50 have nobody to take them and are lost, CP falls by 5,
    // and the result step follows.
    EXPECT_EQ(busho_table[G].guns, 100);
    EXPECT_EQ(gamen_work.slider_amount, 0u);
    EXPECT_EQ(Money(), 100000);
    EXPECT_EQ(Cp(), 5);
    EXPECT_EQ(siji_sagyou.siji_step, GUNBI_STEP_KEKKA);
    EXPECT_EQ(siro_table[10].public_order, 1);

    // With general 21 able to take guns the rest waits for him (step 21), no CP yet.
    SetUp();
    Teppou(1000, 0, 150);
    General(21, H, 10).soldiers = 1000;
    Fixture_Gunbi_Kouho({1, G, 21});
    gamen_work.dialog_phase = 1;
    Gunbi_TeppouKounyuu_Run();
    // The 50 wait in the slider for the other-general step. There is no CP charge and no castle
    // mark yet, and the list holds 21 alone.
    EXPECT_EQ(gamen_work.slider_amount, 50u);
    EXPECT_EQ(siji_sagyou.siji_step, GUNBI_STEP_TASYA);
    EXPECT_EQ(siji_sentaku.button_held, GUNBI_BUTTON_SUMI);
    EXPECT_EQ(Cp(), 10);
    EXPECT_EQ(siro_table[10].guns_bought, 0);
    ASSERT_EQ(siji_sagyou.busyo_kazu, 1);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 21);
}

TEST_F(GunbiJikkou, AComputerHousePaysForGunsInEveryRun) {
    // Compile-time check that computer houses pay in every run.
    static_assert(TEPPOU_CPU_MAIKAI_SIHARAI);
    Teppou(1000, 0, 10);
    As_Computer();
    // Even on the second pass a computer house pays 10 × 50.
    gamen_work.dialog_phase = 1;
    Gunbi_TeppouKounyuu_Run();
    EXPECT_EQ(Money(), 100000 - 500);
    EXPECT_EQ(busho_table[G].guns, 10);
}

TEST_F(GunbiJikkou, ShipsAreCutToTheHarbourAndTheMoney) {
    struct Case {
        const char* name;
        int16_t port;
        int16_t warships;
        uint32_t amount;
        int32_t money;
        int16_t ships_after;
        int32_t code;
        int32_t money_after;
    } cases[] = {
        {"998 and 5 make 999", 200, 998, 5, 100000, 999, GUNSEN_KEKKA_OK, 99500},
        {"a full harbour builds none", 10, 100, 3, 100000, 100, GUNSEN_KEKKA_MANKOU, 100000},
        {"short money", 10, 0, 3, 250, 2, GUNSEN_KEKKA_KANE_FUSOKU, 50},
        {"both", 10, 99, 3, 50, 99, GUNSEN_KEKKA_RYOUHOU, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fune(c.port, c.warships, c.amount);
        // In every case the town rises by 1 and exactly two random draws are made, even when
        // nothing is built.
        siro_table[10].town = 70;
        daimyouk_table[H].money = c.money;
        const uint32_t before = plat::rand_state();
        Gunbi_Gunsen_Exec();
        EXPECT_EQ(siro_table[10].ships[0], c.ships_after);
        EXPECT_EQ(siji_kouho.result_value1, c.code);
        EXPECT_EQ(Money(), c.money_after);
        EXPECT_EQ(Cp(), 9);
        EXPECT_EQ(siro_table[10].town, 71);
        EXPECT_EQ(busho_table[G].acted, 1);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 2);  // the growth draws
        TearDown();
    }
}

TEST_F(GunbiJikkou, StationingWithMoneyEqualToItsCostDoesNothing) {
    // Money equal to the cost changes nothing. With one more, the stationing goes through and
    // leaves exactly 1.
    Fixture_Gunbi_Sentaku(10, G);
    siji_sagyou.value_word = 11;
    busho_table[G].troop_sources[0].soldiers = 500;
    daimyouk_table[H].money = static_cast<int32_t>(Gunbi_TyuuryuuCost_Calc(G, H));
    const Gunbi_Snapshot before;
    Gunbi_Tyuuryuu_Exec();
    EXPECT_EQ(before.Diff(), "");
    daimyouk_table[H].money += 1;
    Gunbi_Tyuuryuu_Exec();
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(busho_table[G].stationed_castle, 11);
}

TEST_F(GunbiJikkou, StationingTiresTheGeneralAndHisAttachedGeneralsByTheRoad) {
    struct Case {
        const char* name;
        int16_t destination;
        uint8_t fatigue;
        uint8_t after;
    } cases[] = {
        {"a road of 12", 11, 0, 12},
        {"255 at most", 11, 250, 255},
        {"no road adds nothing", 12, 30, 30},
    };
    // Compile-time check that a missing road adds no fatigue.
    static_assert(TYUURYUU_ROUTE_NASI_HIROU_NASI);
    // The road from 10 to 11 adds 12. 250 + 12 is held at 255. Castle 12 has no road, and the
    // fatigue stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fixture_Gunbi_Sentaku(10, G);
        siji_sagyou.value_word = c.destination;
        General(21, H, 10).station_plot_mark = c.fatigue;
        Fixture_Attach(G, 21);
        busho_table[G].station_plot_mark = c.fatigue;
        // Serving castle 14 is what the result reports as his home castle.
        busho_table[G].serving_castle = 14;
        Gunbi_Tyuuryuu_Exec();
        // Attached general 21 moves and tires along with G.
        for (int16_t g : {G, int16_t{21}}) {
            EXPECT_EQ(busho_table[g].station_plot_mark, c.after);
            EXPECT_EQ(busho_table[g].stationed, 1);
            EXPECT_EQ(busho_table[g].stationed_castle, c.destination);
            EXPECT_EQ(busho_table[g].acted, 1);
        }
        EXPECT_EQ(siji_kouho.result_target, 14);  // his home castle
        EXPECT_EQ(siji_kouho.result_general, c.destination);
        EXPECT_EQ(siji_kouho.result_value2, G);
        EXPECT_EQ(Cp(), 9);
        TearDown();
    }
}

TEST_F(GunbiJikkou, EndingAStationingNeedsTheGeneralFitForTheRoadBack) {
    // With the mark at 70, a road of 10 is refused and changes nothing, while a road of 9 ends the
    // stationing.
    for (uint8_t road : {uint8_t{10}, uint8_t{9}}) {
        SCOPED_TRACE(road);
        SetUp();
        // Both directions are set, so the road back costs the same whichever link is read.
        siro_table[10].rinsetu[0].travel_cost = road;
        siro_table[11].rinsetu[0].travel_cost = road;
        Fixture_Gunbi_Sentaku(11, G);
        busho& b = busho_table[G];
        b.stationed = 1;
        b.stationed_castle = 11;
        b.station_plot_mark = 70;
        const Gunbi_Snapshot before;
        Gunbi_TyuuryuuKaijo_Exec();
        if (road == 10) {
            EXPECT_EQ(before.Diff(), "");
        } else {
            EXPECT_EQ(b.stationed, 0);
            EXPECT_EQ(b.stationed_castle, SIRO_NONE);
            // Ending the stationing leaves the mark and the money as they were and costs 1 CP.
            EXPECT_EQ(b.station_plot_mark, 70);
            EXPECT_EQ(Money(), 100000);
            EXPECT_EQ(Cp(), 9);
            EXPECT_EQ(siji_kouho.result_target, 11);
            EXPECT_EQ(siji_kouho.result_general, 10);
        }
        TearDown();
    }
}

TEST_F(GunbiJikkou, CastleBuildingNeedsMoreMoneyThanItsCost) {
    siro& site = siro_table[12];
    site.max_level = 10;
    site.abandoned = 1;
    Fixture_Gunbi_Sentaku(12, G);
    // Maximum level 10 sets the cost. Money exactly equal to it is refused; 5 over is accepted and
    // leaves 5.
    const uint32_t cost = Gunbi_TikujouCost_Calc(12, G);
    daimyouk_table[H].money = static_cast<int32_t>(cost);
    const Gunbi_Snapshot before;
    Gunbi_Tikujou_Exec();
    EXPECT_EQ(before.Diff(), "");
    daimyouk_table[H].money = static_cast<int32_t>(cost) + 5;
    Gunbi_Tikujou_Exec();
    EXPECT_EQ(site.level, 1);
    EXPECT_EQ(site.abandoned, 0);
    EXPECT_EQ(Money(), 5);
    // The build takes 3 CP, from 10 down to 7.
    EXPECT_EQ(Cp(), 7);
}

TEST_F(GunbiJikkou, WorksProvisionsAndAbandoning) {
    // Works at 97 with 5 levels: 99, past a maximum of 20.
    siro& s = siro_table[11];
    // 97 + 5 levels would be 102. The level stops at HUSIN_LEVEL_JOUGEN, reported as 99, which is
    // past the maximum of 20.
    s.level = 97;
    s.max_level = 20;
    s.public_order = 50;
    Fixture_Gunbi_Sentaku(10, G, 5);
    siji_sagyou.value_word = 11;
    Gunbi_Husin_Exec();
    EXPECT_EQ(s.level, HUSIN_LEVEL_JOUGEN);
    // Order rises from 50 to 55.
    EXPECT_EQ(s.public_order, 55);
    EXPECT_EQ(siji_kouho.result_value1, 97);
    EXPECT_EQ(siji_kouho.result_value2, 99);
    EXPECT_EQ(gamen_work.slider_amount, 0u);

    // The provisions limit, and provisions stopping at 999,999.
    siro& p = siro_table[10];
    p.level = 3;
    p.kokudaka = 200000;
    p.town = 2000;
    EXPECT_EQ(Gunbi_HyourouJougen_Get(G, 10), 600u);
    // 999,500 + 600 is held at HYOUROU_MAX, and the old value is reported.
    p.provisions = 999500;
    Fixture_Gunbi_Sentaku(10, G, 600);
    Gunbi_Hyourou_Exec();
    EXPECT_EQ(p.provisions, HYOUROU_MAX);
    EXPECT_EQ(siji_kouho.result_value1, 999500);

    // Abandoning at separation 90.
    siro& a = siro_table[11];
    // This is the same castle 11 as in the works above. Abandoning sets separation to 100, drops
    // the level and the siege fort, and costs 2 CP.
    a.separation_rate = 90;
    a.siege_fort_level = 1;
    a.siege_fort_house = O;
    const uint8_t cp = Cp();
    Fixture_Gunbi_Sentaku(11, G);
    Gunbi_Haijou_Exec();
    EXPECT_EQ(a.separation_rate, 100);
    EXPECT_EQ(a.level, 0);
    EXPECT_EQ(a.siege_fort_level, 0);
    EXPECT_EQ(static_cast<uint8_t>(a.siege_fort_house), 255);
    EXPECT_EQ(a.abandoned, 1);
    EXPECT_EQ(Cp(), cp - 2);
}

TEST_F(GunbiJikkou, ARowOutsideItsListOrATargetOfNoneChangesNothing) {
    using Run = void (*)();
    struct Case {
        Run run;
        void (*spoil)();
    };
    // Row 5 is past the one-row general list, so the picker rejects it.
    auto row = [] { siji_sagyou.chosen_row = 5; };  // past the general list's one row
    // Each case spoils one input its executor reads: a row out of range, a castle, general or
    // province of none, a castle word or row out of range, an unknown ship prompt, or no acting
    // house.
    const Case cases[] = {
        {[] { Gunbi_Bosyuu_Jikkou(0); }, row},
        {Gunbi_TeppouKounyuu_Run, row},
        {Gunbi_TeppouKounyuu_Siharai, row},
        {Gunbi_Gunsen_Exec, row},
        {Gunbi_Gunsen_Exec, [] { sys_joutai.meirei_bangou = 16; }},
        {Gunbi_Tyuuryuu_Exec, row},
        {Gunbi_Tyuuryuu_Exec, [] { siji_sagyou.value_word = SIRO_NONE; }},
        {Gunbi_TyuuryuuKaijo_Exec, row},
        {Gunbi_Tikujou_Exec, [] { siji_sagyou.chosen_castle = 1; }},
        {Gunbi_Husin_Exec, [] { siji_sagyou.value_word = 600; }},
        {Gunbi_Hyourou_Exec, row},
        {Gunbi_Haijou_Exec, [] { siji_sagyou.castle_list[0] = SIRO_NONE; }},
        {Gunbi_SiroHakai_Exec, [] { siji_sagyou.chosen_castle2 = 3; }},
        {Gunbi_SiroKonran_Exec, [] { siji_sagyou.chosen_row = -1; }},
        {Gunbi_Naiou_Exec, [] { siji_sagyou.value_word2 = BUSHO_NONE; }},
        {Gunbi_NaiouKeizoku_Exec, [] { siji_sagyou.value_word2 = 3000; }},
        {Gunbi_SamuraiTyouryaku_Exec, [] { siji_sagyou.value_word2 = BUSHO_NONE; }},
        {Gunbi_JousyuTyouryaku_Exec, row},
        {Gunbi_Huon_Exec, [] { siji_sagyou.target_house = KUNI_NONE; }},
        {Gunbi_Huon_Exec, [] { sys_joutai.acting_house = DAIMYOUK_NONE; }},
    };
    // Each spoiled case is reported by its executor, or by the picker of the row it reads.
    for (const char* where : {"Gunbi_Bosyuu_Jikkou",
                              "Gunbi_Gunsen_Exec",
                              "Gunbi_Haijou_Exec",
                              "Gunbi_Huon_Exec",
                              "Gunbi_Husin_Exec",
                              "Gunbi_Hyourou_Exec",
                              "Gunbi_JousyuTyouryaku_Exec",
                              "Gunbi_NaiouKeizoku_Exec",
                              "Gunbi_Naiou_Exec",
                              "Gunbi_SagyouSiro_Get",
                              "Gunbi_SamuraiTyouryaku_Exec",
                              "Gunbi_SentakuBusyo2_Get",
                              "Gunbi_SentakuBusyo_Get",
                              "Gunbi_SentakuSiro_Get",
                              "Gunbi_SiroHakai_Exec",
                              "Gunbi_SiroKonran_Exec",
                              "Gunbi_TaisyouBusyo_Get",
                              "Gunbi_TaisyouSiro_Get",
                              "Gunbi_TeppouKounyuu_Run",
                              "Gunbi_TeppouKounyuu_Siharai",
                              "Gunbi_Tikujou_Exec",
                              "Gunbi_TyuuryuuKaijo_Exec",
                              "Gunbi_Tyuuryuu_Exec"})
        Expect_Hook(where, HOOK_ANY);
    // Each case rebuilds the same valid selection before spoiling it. Because a spoiled run
    // changes nothing, no TearDown is needed between cases.
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        Fixture_Gunbi_Sentaku(10, G, 10);
        Fixture_Gunbi_TaisyouSiro(15);
        siji_sagyou.value_word = 11;
        siji_sagyou.value_word2 = 2;
        siji_sagyou.target_house = 2;
        sys_joutai.meirei_bangou = MEIREI_GUNBI_GUNSEN;
        sys_joutai.acting_house = H;
        c.spoil();
        // The hook count is taken before the run. The run must report at least once and leave the
        // snapshot unchanged.
        const int reported = Hook_Calls();
        const Gunbi_Snapshot before;
        c.run();
        EXPECT_EQ(before.Diff(), "");
        EXPECT_GT(Hook_Calls(), reported);
    }
}

}  // namespace
