// The amounts the armaments dialogs offer and whether a general takes orders: the works stages
// from the slider and from the purse, the ship maxima with their money and dock clamps, the
// provisions and subversion maxima; the eligibility of a general as one table.
#include <gtest/gtest.h>

#include "cmdscreen/kouho_gyou.h"
#include "cmdscreen_rules/kouho_hantei.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "core/mouse_joutai.h"
#include "data/sirei_kanou.h"
#include "screens_military/gunbi_fixture.h"
#include "support/hook_expect.h"

namespace {

// The general row 0 of the general list released on at step 2 of the command.
void Busyo_Gyou_Click(int8_t meirei, uint8_t pass = 1) {
    GunbiTest::Meirei(meirei, 2, pass);
    siji_sagyou.castle_list[0] = 0;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.busyo_list[0] = 11;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.busyo_top = 0;
    const kit::point p = kit::Row_Point(0);
    mouse_joutai.x = static_cast<int16_t>(p.x);
    mouse_joutai.y = static_cast<int16_t>(p.y);
    siji_sentaku.button_held = 0;
    Gunbi_BusyoList_Click();
}

// 城の普請 with a maximum of 3 by the slider's stops: s = (position + 1) / 5 of 40.
TEST_F(GunbiTest, TheWorksStagesComeFromTheSlidersStops) {
    const struct {
        int s;
        uint32_t stages;
    } cases[] = {{0, 0}, {13, 0}, {14, 1}, {26, 1}, {27, 2}, {39, 2}, {40, 3}};
    for (const auto& c : cases) {
        gamen_work.slider_max = 3;
        gamen_work.slider_pos = static_cast<int16_t>(c.s * 5 - 1 < 0 ? 0 : c.s * 5 - 1);
        Gunbi_SuuryouSlider_Draw(10);
        EXPECT_EQ(gamen_work.slider_amount, c.stages) << "s " << c.s;
    }
}

// The stages the house can pay: the first of 3, 2 and 1 the works test accepts, 0 when none is.
TEST_F(GunbiTest, TheWorksMaximumIsWhatTheHouseCanPay) {
    siro_table[0].level = 2;
    siro_table[0].max_level = 10;
    const uint32_t cost[4] = {0, Gunbi_HusinCost_Calc(0, 11, 1), Gunbi_HusinCost_Calc(0, 11, 2),
                              Gunbi_HusinCost_Calc(0, 11, 3)};
    ASSERT_LT(cost[1], cost[2]);
    ASSERT_LT(cost[2], cost[3]);
    sys_joutai.acting_house = kPlayer;
    const struct {
        uint32_t money;
        uint32_t stages;
    } cases[] = {{cost[3], 3}, {cost[3] - 1, 2}, {cost[2], 2}, {cost[1], 1}, {cost[1] - 1, 0}, {0, 0}};
    for (const auto& c : cases) {
        daimyouk_table[kPlayer].money = static_cast<int32_t>(c.money);
        gamen_work.slider_max = 3;
        Gunbi_FusinDankai_Set(0, 11);
        EXPECT_EQ(gamen_work.slider_max, c.stages) << "money " << c.money;
    }
}

// The general row of 城の普請: the stages the house can pay, within the castle's room to its
// maximum level.
TEST_F(GunbiTest, TheWorksStagesStayWithinTheLevelsLeft) {
    sys_joutai.acting_house = kPlayer;
    daimyouk_table[kPlayer].money = 1000000;
    siro_table[0].max_level = 10;
    const struct {
        uint8_t level;
        uint32_t stages;
    } cases[] = {{2, 3}, {7, 3}, {8, 2}, {9, 1}, {10, 0}};
    for (const auto& c : cases) {
        siro_table[0].level = c.level;
        siji_sagyou.value_word = 0;
        Busyo_Gyou_Click(MEIREI_GUNBI_HUSIN);
        EXPECT_EQ(gamen_work.slider_max, c.stages) << "level " << int{c.level};
        EXPECT_EQ(siji_sagyou.siji_step, 4);
        EXPECT_EQ(gamen_work.dialog_phase, 0);
    }
}

// The ship maxima: the limit of the general at the castle, cut to what the money buys at 100, 500
// or 5000 a ship, then to the dock's free room; a negative room leaves the maximum.
TEST_F(GunbiTest, TheShipMaximaFollowTheMoneyAndTheDock) {
    sys_joutai.acting_house = kPlayer;
    siro_table[0].port_level = 60;
    busho_table[11].politics = 200;
    const struct {
        int8_t meirei;
        uint32_t price;
    } kinds[] = {{MEIREI_GUNBI_GUNSEN, 100}, {MEIREI_GUNBI_ATAKA, 500}, {MEIREI_GUNBI_TEKKOU, 5000}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(int{k.meirei});
        siro_table[0].ships[0] = siro_table[0].ships[1] = siro_table[0].ships[2] = 0;
        const uint32_t limit = static_cast<uint32_t>(Gunbi_GunsenJougen_Get(k.meirei, 11, 0));
        const uint32_t room = static_cast<uint32_t>(Gunbi_GunsenAki_Get(k.meirei, 0));
        ASSERT_GT(limit, 1u);
        // Rich: the limit, within the room.
        daimyouk_table[kPlayer].money = 100000000;
        gamen_work.slider_amount = 0;
        Busyo_Gyou_Click(k.meirei);
        EXPECT_EQ(gamen_work.slider_max, std::min(limit, room));
        EXPECT_EQ(siji_sagyou.siji_step, 4);
        // Money for one ship short of the limit.
        daimyouk_table[kPlayer].money = static_cast<int32_t>((limit - 1) * k.price);
        Busyo_Gyou_Click(k.meirei);
        EXPECT_EQ(gamen_work.slider_max, std::min(limit - 1, room));
        // A row with an amount already set is not taken again.
        gamen_work.slider_amount = 1;
        gamen_work.slider_max = 12345;
        Busyo_Gyou_Click(k.meirei);
        EXPECT_EQ(gamen_work.slider_max, 12345u);
    }
    // A dock holding more than it takes: the room is negative, the maximum stays.
    siro_table[0].ships[0] = 1000;
    Meirei(MEIREI_GUNBI_GUNSEN, 2);
    ASSERT_LT(Gunbi_GunsenAki_Get(MEIREI_GUNBI_GUNSEN, 0), 0);
    gamen_work.slider_max = 7;
    Gunbi_FuneSuuryou_Clamp(0);
    EXPECT_EQ(gamen_work.slider_max, 7u);
    siro_table[0].ships[0] = 595;
    Gunbi_FuneSuuryou_Clamp(0);
    EXPECT_EQ(gamen_work.slider_max, static_cast<uint32_t>(Gunbi_GunsenAki_Get(MEIREI_GUNBI_GUNSEN, 0)));
}

// 兵糧の増加: the limit as 16 bits, cut to what the money pays at 3 for every 10.
TEST_F(GunbiTest, TheProvisionsMaximumIsWhatTheMoneyPays) {
    sys_joutai.acting_house = kPlayer;
    siro_table[0].level = 5;
    siro_table[0].kokudaka = 500000;
    siro_table[0].town = 3000;
    const uint32_t limit = Gunbi_HyourouJougen_Get(11, 0);
    ASSERT_GT(limit, 100u);
    daimyouk_table[kPlayer].money = 1000000;
    Busyo_Gyou_Click(MEIREI_GUNBI_HYOUROU);
    EXPECT_EQ(gamen_work.slider_max, limit);
    daimyouk_table[kPlayer].money = 100;
    Busyo_Gyou_Click(MEIREI_GUNBI_HYOUROU);
    EXPECT_EQ(gamen_work.slider_max, 330u);
    EXPECT_LE(Gunbi_HyourouCost_Calc(gamen_work.slider_max), 100u);
}

// 侍大将の調略: the target's stipend five times, at most 1,000,000; the amount starts at 0 unless the
// cap applied.
TEST_F(GunbiTest, TheSubversionMaximumIsFiveTimesTheStipend) {
    // The fixture chose no target castle, so the plotters' province list that follows finds none.
    Allow_Hook("Meirei_JikkouKuni_List");
    const struct {
        int32_t stipend;
        uint32_t max;
        uint32_t amount;
    } cases[] = {{1000, 5000, 0}, {200000, 1000000, 0}, {200001, 1000000, 77}};
    for (const auto& c : cases) {
        busho_table[11].stipend = c.stipend;
        gamen_work.slider_amount = 77;
        Busyo_Gyou_Click(MEIREI_GUNBI_SAMURAI_TYOURYAKU, 0);
        EXPECT_EQ(siji_sagyou.value_word2, 11);
        EXPECT_EQ(gamen_work.slider_max, c.max) << c.stipend;
        EXPECT_EQ(gamen_work.slider_amount, c.amount) << c.stipend;
        EXPECT_EQ(siji_sagyou.siji_step, 0);
        EXPECT_EQ(gamen_work.dialog_phase, 1);
    }
}

// Whether a general takes orders reads only his group and his serving castle.
TEST(BusyoSireiKanou, OnlyTheGroupAndTheServingCastleDecide) {
    const struct {
        const char* what;
        uint8_t state;  // the group's, 0 for none
        int8_t holder;  // the serving castle's holder code, -2 for no serving castle
        uint8_t kanou;
    } cases[] = {
        {"outside vassal", BUSHOG_TOZAMA, -2, 0},
        {"outside vassal at an own castle", BUSHOG_TOZAMA, 0, 0},
        {"no group, castle of outside vassals", 0, STANDING_TOZAMA, 0},
        {"no group, castle of a local clan", 0, STANDING_GOUZOKU, 0},
        {"no group, a senior general's castle", 0, STANDING_SYUKUSYOU, 1},
        {"no group, no serving castle", 0, -2, 1},
        {"lord's group, castle of outside vassals", BUSHOG_LORD, STANDING_TOZAMA, 1},
        {"group inside the house, castle of outside vassals", BUSHOG_INSIDE, STANDING_TOZAMA, 0},
        {"local clan", BUSHOG_GOUZOKU, -2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture_World_Reset();
        Fixture_Province(0, 0, 1);
        Fixture_Castle(0, 0, 3);
        busho& b = Fixture_General(7, 1);
        if (c.state != 0) {
            Fixture_Group(4, c.state, 1, 8);
            Fixture_Member(4, 7);
        }
        if (c.holder != -2) {
            b.serving_castle = 0;
            siro_table[0].holder_code = c.holder;
        }
        EXPECT_EQ(Busyo_Sirei_Kanou(7), c.kanou);
    }
    Expect_Hook("Busyo_Sirei_Kanou", 2);
    EXPECT_EQ(Busyo_Sirei_Kanou(-1), 0);
    EXPECT_EQ(Busyo_Sirei_Kanou(3000), 0);
}

}  // namespace
