// The planning pass: the stage and its thresholds, place and strength, independence, enclosure,
// friendship mode and military flag, the planning order frame by frame, the reset of the block
// and the march money.
#include "ai_plan/sikou_senryaku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ai_plan/sikou_keikaku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/sikou_junban.h"
#include "core/sikou_keikaku_memo.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/syuukei.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

class SikouSenryakuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        sys_joutai.player_house = -1;
    }
    // A house in play owning one castle of the value given (castle id = 10 x house, province 0).
    static void House(int8_t h, int32_t value) {
        const int16_t castle = static_cast<int16_t>(10 * h);
        Fixture_House(h, BUSHO_NONE, castle);
        Fixture_Castle(castle, 0, h);
        Fixture_Strength(castle, value);
    }
};

TEST_F(SikouSenryakuTest, ThresholdsDrawnOnceThenKept) {
    sys_joutai.budget_drawn = 0;
    {
        ScriptedDraws draws{37, 150};
        Sikou_Dankai_Set();
    }
    EXPECT_EQ(sys.stage_threshold1, 1370000);
    EXPECT_EQ(sys.stage_threshold2, 6500000);
    EXPECT_EQ(sys_joutai.budget_drawn, 1);
    {
        ScriptedDraws none{};
        Sikou_Dankai_Set();
    }
    EXPECT_EQ(sys.stage_threshold1, 1370000);
    EXPECT_EQ(sys.stage_threshold2, 6500000);
}

// The stage by the greatest kokudaka total against the thresholds; it never falls.
TEST_F(SikouSenryakuTest, StageRisesOnly) {
    const struct {
        std::vector<int32_t> totals;
        int8_t before;
        int8_t stage;
    } cases[] = {
        {{100, 999999}, 0, 0},           // all below threshold 1
        {{100, 1000000}, 0, 1},          // the greatest equal to threshold 1
        {{100, 5000001}, 0, 2},          // one above threshold 2: straight from 0
        {{100, 5000000}, 0, 1},          // equal to threshold 2 is not above it
        {{100, 200}, 2, 2},              // lower totals later
        {{1000000, 5000001, 10}, 1, 2},  // the first above threshold 2 decides
    };
    for (const auto& c : cases) {
        Fixture_World_Reset();
        sys_joutai.budget_drawn = 1;
        sys.stage_threshold1 = 1000000;
        sys.stage_threshold2 = 5000000;
        sys.stage = c.before;
        for (size_t i = 0; i < c.totals.size(); ++i)
            House(static_cast<int8_t>(i + 1), c.totals[i]);
        Sikou_Dankai_Set();
        EXPECT_EQ(sys.stage, c.stage) << c.totals.back();
    }
}

// Places by castle value, strength in ten-thousandths of the first; castle-less 0; ruined houses
// keep their place.
TEST_F(SikouSenryakuTest, PlaceAndRelativeStrength) {
    House(3, 1000);
    House(1, 500);
    House(2, 250);
    Fixture_House(4, BUSHO_NONE, -1);
    daimyouk_table[4].keikaku.place = 7;
    kousin_sinkou.siro_nasi_list[0] = 4;
    Sikou_Juni_Set();
    EXPECT_EQ(daimyouk_table[3].keikaku.place, 0);
    EXPECT_EQ(daimyouk_table[1].keikaku.place, 1);
    EXPECT_EQ(daimyouk_table[2].keikaku.place, 2);
    EXPECT_EQ(daimyouk_table[4].keikaku.place, 7);
    EXPECT_EQ(daimyouk_table[3].keikaku.relative_power, 10000);
    EXPECT_EQ(daimyouk_table[1].keikaku.relative_power, 5000);
    EXPECT_EQ(daimyouk_table[2].keikaku.relative_power, 2500);
    EXPECT_EQ(daimyouk_table[4].keikaku.relative_power, 0);
}

TEST_F(SikouSenryakuTest, StrengthBaseZeroGivesZero) {
    House(1, 0);
    House(2, 0);
    daimyouk_table[1].keikaku.relative_power = 77;
    Sikou_Juni_Set();
    EXPECT_EQ(daimyouk_table[1].keikaku.relative_power, 0);
    EXPECT_EQ(daimyouk_table[2].keikaku.relative_power, 0);
}

TEST_F(SikouSenryakuTest, OverlordsAndIndependence) {
    House(1, 10);
    House(2, 10);
    Fixture_Kankei(2, 1, KANKEI_MEISYU, KANKEI_JUUZOKU);
    Daimyouk_Dokuritu_Set();
    EXPECT_EQ(sys.independent[1], 1);
    EXPECT_EQ(sys.top_lord[1], 1);
    EXPECT_EQ(sys.independent[2], 0);
    EXPECT_EQ(sys.top_lord[2], 1);
}

// Independent houses first, each part by place; the ruined left out.
TEST_F(SikouSenryakuTest, OrderIndependentFirstByPlace) {
    for (int8_t h : {1, 2, 3, 4, 5})
        House(h, 100);
    daimyouk_table[5].extinct = 1;
    const int8_t places[] = {0, 3, 0, 1, 2, 0};
    for (int h = 1; h <= 5; ++h) {
        daimyouk_table[h].keikaku.place = places[h];
        sys.independent[h] = h == 1 ? 0 : 1;
    }
    uint8_t order[SIKOU_JUNBAN_MAX];
    Sikou_Sikoujun_Make(order);
    EXPECT_EQ((std::vector<int>(order, order + 5)), (std::vector<int>{2, 3, 4, 1, 255}));
}

// One set-up frame, then one house a frame; a castle-less house is passed over in the frame of the
// next house; the last house is planned in the frame that ends the step.
TEST_F(SikouSenryakuTest, OneHouseAFrame) {
    for (int8_t h = 1; h <= 30; ++h)
        House(h, 1000 * h);
    Fixture_House(31, BUSHO_NONE, -1);
    daimyouk_table[31].keikaku.place = 10;  // kept from a turn it was in play
    kousin_sinkou.siro_nasi_list[0] = 31;
    sys_joutai.budget_drawn = 1;
    sys.stage_threshold1 = 100000000;
    sys.stage_threshold2 = 200000000;
    sys_joutai.player_house = 5;
    sys_joutai.meirei_bangou = 0;
    std::vector<int> planned;
    int frames = 0;
    uint8_t done = 0;
    while (!done && frames < 100) {
        done = Sikou_Senryaku_Main();
        ++frames;
        planned.push_back(done ? -1 : Sikou_Keikaku_Daimyouk_Get());
    }
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(planned[0], 255);  // the set-up frame plans none
    EXPECT_EQ(planned[1], 30);   // the first place first
    EXPECT_EQ(planned[29], 2);
    EXPECT_EQ(std::count(planned.begin(), planned.end(), 31), 0);  // in the order, passed over
    EXPECT_EQ(std::count(planned.begin(), planned.end(), 5), 1);   // the player's house planned too
}

// The castle values and the soldiers at the castles the step reads house after house: worked out
// afresh outside the step; while it plans, worked out for the first house that asks and kept (no
// plan changes a castle or moves a general); forgotten at the step's set-up.
TEST_F(SikouSenryakuTest, SumsKeptThroughTheStep) {
    House(1, 1000);
    busho& g = Fixture_General(100, 1);
    g.residence = 10;
    g.soldiers = 300;
    const auto seen = [] {
        kati_ichiran kati;
        Sikou_Keikaku_Kati(kati);
        return std::pair{kati.House(1), Sikou_Keikaku_Heisi()[10]};
    };
    const auto change = [&g](int32_t value, uint16_t soldiers) {
        Fixture_Strength(10, value);
        g.soldiers = soldiers;
    };
    using seen_t = std::pair<uint32_t, uint32_t>;
    EXPECT_EQ(seen(), (seen_t{1000, 300}));
    change(1500, 400);
    EXPECT_EQ(seen(), (seen_t{1500, 400}));
    sikou_keikaku_memo.planning = 1;
    EXPECT_EQ(seen(), (seen_t{1500, 400}));
    change(1700, 500);
    EXPECT_EQ(seen(), (seen_t{1500, 400}));
    sikou_keikaku_memo.planning = 0;
    EXPECT_EQ(seen(), (seen_t{1700, 500}));
    sys_joutai.budget_drawn = 1;
    sys_joutai.meirei_bangou = 0;
    Sikou_Senryaku_Main();
    sikou_keikaku_memo.planning = 1;
    EXPECT_EQ(seen(), (seen_t{1700, 500}));
    sikou_keikaku_memo.planning = 0;
}

TEST_F(SikouSenryakuTest, EmptyOrderEndsInTheSecondFrame) {
    sys_joutai.budget_drawn = 1;
    sys_joutai.meirei_bangou = 0;
    EXPECT_EQ(Sikou_Senryaku_Main(), 0);
    EXPECT_EQ(Sikou_Senryaku_Main(), 1);
}

// The first bordering friend by strength must beat own strength x 5 x (70 + r) / 100.
TEST_F(SikouSenryakuTest, StrongerFriendTest) {
    const struct {
        int16_t own;
        int16_t friend_power;
        int draw;
        uint8_t holds;
    } cases[] = {
        {2000, 13001, 60, 1}, {2000, 13001, 0, 1},  {2000, 7000, 0, 0},
        {2000, 7000, 60, 0},  {6000, 10000, 60, 0},  // a strong house's bound does not wrap
        {6000, 10000, 0, 0},
    };
    for (const auto& c : cases) {
        Fixture_World_Reset();
        House(1, 100);
        House(2, 100);
        Fixture_Link(10, 20);
        Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
        daimyouk_table[1].keikaku.relative_power = c.own;
        daimyouk_table[2].keikaku.relative_power = c.friend_power;
        ScriptedDraws draws{c.draw};
        EXPECT_EQ(Sikou_MikataYuui_Hantei(1), c.holds) << c.own << " " << c.friend_power << " " << c.draw;
    }
    // No bordering friend: false, no draw.
    Fixture_World_Reset();
    House(1, 100);
    House(2, 100);
    Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    ScriptedDraws none{};
    EXPECT_EQ(Sikou_MikataYuui_Hantei(1), 0);
}

TEST_F(SikouSenryakuTest, Enclosure) {
    House(1, 100);
    House(2, 100);
    Sikou_Houi_Hantei(1);
    EXPECT_EQ(daimyouk_table[1].keikaku.enclosed, 1);  // no road link at all
    Fixture_Link(10, 20);
    Sikou_Houi_Hantei(1);
    EXPECT_EQ(daimyouk_table[1].keikaku.enclosed, 0);  // a neighbour not a friend
    Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
    Sikou_Houi_Hantei(1);
    EXPECT_EQ(daimyouk_table[1].keikaku.enclosed, 1);
    Fixture_Castle(11, 0, -1);
    Fixture_Link(10, 11);
    Sikou_Houi_Hantei(1);
    EXPECT_EQ(daimyouk_table[1].keikaku.enclosed, 0);  // a neighbour without owner
}

TEST_F(SikouSenryakuTest, FriendshipModeByStage) {
    const struct {
        int8_t stage;
        uint8_t mode_before;
        int16_t power;
        uint8_t mode;
    } cases[] = {
        {2, 0, 101, 1}, {2, 0, 100, 0}, {2, 2, 5000, 2}, {0, 1, 5000, 1}, {1, 1, 5000, 0},
    };
    for (const auto& c : cases) {
        Fixture_World_Reset();
        House(1, 100);
        House(2, 100);
        Fixture_Link(10, 20);  // not enclosed
        sys.stage = c.stage;
        daimyouk_keikaku& k = daimyouk_table[1].keikaku;
        k.friendship_mode = c.mode_before;
        k.relative_power = c.power;
        k.enclosed = 0;
        ScriptedDraws none{};
        Sikou_Yuukou_Mode_Set(1);
        EXPECT_EQ(k.friendship_mode, c.mode) << int{c.stage} << " " << c.power;
    }
    Fixture_World_Reset();
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, -1);
    Sikou_Yuukou_Mode_Set(DAIMYOUK_JISYA);
    EXPECT_EQ(daimyouk_table[DAIMYOUK_JISYA].keikaku.friendship_mode, 2);
}

TEST_F(SikouSenryakuTest, MilitaryFlagAtStageZero) {
    House(1, 100);
    House(2, 100);
    sys.stage = 0;
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    k.initial_provinces[0] = {3, 0};
    k.initial_provinces[1] = {255, 0};
    Fixture_Province(3, 30, 31);
    Fixture_Castle(30, 3, 2);
    Fixture_Link(10, 30);
    Sikou_GunjiFlag_Set(1);
    Sikou_SyokiSettei_Hantei(1);
    EXPECT_EQ(k.military_plan, 0);  // at peace, an initial province not safe
    Fixture_Kankei(1, 2, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    Sikou_GunjiFlag_Set(1);
    EXPECT_EQ(k.military_plan, 0);  // sworn enmity is not war
    Sikou_SyokiSettei_Hantei(1);
    EXPECT_EQ(k.military_plan, 1);
    Fixture_Kankei(1, 2, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Sikou_GunjiFlag_Set(1);
    EXPECT_EQ(k.military_plan, 1);
    Fixture_Kankei(1, 2, KANKEI_NASI, KANKEI_NASI);
    k.initial_provinces[0].province = 255;
    Sikou_GunjiFlag_Set(1);
    Sikou_SyokiSettei_Hantei(1);
    EXPECT_EQ(k.military_plan, 1);  // no initial province
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, -1);
    Sikou_GunjiFlag_Set(DAIMYOUK_JISYA);
    EXPECT_EQ(daimyouk_table[DAIMYOUK_JISYA].keikaku.military_plan, 1);
}

// Sortie share (war budget less armaments share) leaves the treasury, floor 0; the player's and
// ruined houses keep their funds.
TEST_F(SikouSenryakuTest, MarchMoneyLeavesTheTreasury) {
    const struct {
        int8_t house;
        int32_t funds;
        uint32_t war;
        uint32_t arms;
        int32_t after;
    } cases[] = {
        {1, 1000, 3000, 1200, 0},    {2, 5000, 3000, 1200, 3200}, {3, 5000, 3000, 1200, 5000},
        {4, 5000, 3000, 1200, 5000}, {6, 5000, 1000, 3000, 5000},  // more armaments than war
    };
    for (const auto& c : cases) {
        Fixture_House(c.house, BUSHO_NONE, -1);
        daimyouk& d = daimyouk_table[c.house];
        d.money = c.funds;
        d.keikaku.war_budget = c.war;
        d.keikaku.armaments_budget = c.arms;
    }
    sys_joutai.player_house = 3;
    daimyouk_table[4].extinct = 1;
    Sikou_Yosan_Hikiate();
    for (const auto& c : cases)
        EXPECT_EQ(daimyouk_table[c.house].money, c.after) << int{c.house};
}

// The reset: the hold counter falls (to 0 when the target house lost its castles), every field of
// the reset list empty, every other byte as it was.
TEST_F(SikouSenryakuTest, BlockReset) {
    House(1, 100);
    Fixture_House(2, BUSHO_NONE, -1);
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    std::memset(&k, 0x5A, sizeof k);
    k.target_house = KEIKAKU_HOUSE_NONE;
    k.target_hold = 1;
    const daimyouk_keikaku before = k;
    Daimyouk_Keikaku_Reset(1);
    EXPECT_EQ(k.target_hold, 0);
    daimyouk_keikaku expect = before;
    expect.target_hold = 0;
    for (uint8_t* pair : {expect.ally_targets, expect.pact_targets, expect.vassal_targets,
                          expect.border_targets, expect.neutral_targets})
        pair[0] = pair[1] = 255;
    for (int i = 0; i < 4; ++i)
        expect.tozama_targets[i] = expect.group_targets[i] = -1;
    expect.bloc_target1 = expect.bloc_target2 = 255;
    expect.gouzoku_target = -1;
    expect.slot0_province = 255;
    for (int i = 0; i < KEIKAKU_TARGET_SLOT_MAX; ++i)
        expect.target_castles[i] = expect.rally_castles[i] = -1;
    for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
        expect.importance[p].rank = expect.target_provinces[p].rank = 255;
        expect.importance[p].value = expect.target_provinces[p].value = 0xFFFFFFFF;
        expect.exposed[p] = 0;
    }
    expect.propose_vassal = expect.propose_subordinate2 = expect.propose_subordinate = 255;
    expect.propose_pact = expect.propose_alliance = expect.propose_lord_line = expect.enemy_house = 255;
    expect.enemy_slots_turned = 0;
    expect.reserved_cp = 0;
    EXPECT_EQ(std::memcmp(&k, &expect, sizeof k), 0);

    // A castle-less target house: the counter goes to 0 at once.
    k.target_house = 2;
    k.target_hold = 9;
    kousin_sinkou.siro_nasi_list[0] = 2;
    Daimyouk_Keikaku_Reset(1);
    EXPECT_EQ(k.target_hold, 0);
    k.target_hold = 9;
    kousin_sinkou.siro_nasi_list[0] = 255;
    Daimyouk_Keikaku_Reset(1);
    EXPECT_EQ(k.target_hold, 8);
}

}  // namespace
