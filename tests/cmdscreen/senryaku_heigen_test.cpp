// The troop sources of a march: default castles, the soldiers a castle and a source give, the
// march totals, the panel's buttons and the house guard handed back to the pool.
#include <gtest/gtest.h>

#include <vector>

#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/bushog.h"
#include "senryaku_world.h"

namespace {

using namespace senryaku_world;

// Rally castle 1 and target 4; castles 0, 2 and 3 one day from castle 1.
class SenryakuHeigen : public SenryakuWorld {
protected:
    void SetUp() override {
        SenryakuWorld::SetUp();
        Road(0, 1, 1);
        Road(1, 2, 1);
        Road(1, 3, 1);
        Road(1, 4, 3);
        siji_sagyou.attack_castle = 4;
        siji_sagyou.rally_castle = 1;
        siji_sagyou.chosen_row = -1;
        Man(10, H, 1, 1000);
    }
};

// General 10 is lord of castles 0 to 3. Init files the first three in order as sources 1 to 3 with
// 0 soldiers and marks them lent, leaving castle 3 free. It clears every march_mark, and source 0
// is the general's own 1000 soldiers taken as 900.
TEST_F(SenryakuHeigen, LordOfFourCastlesTakesTheFirstThreeAtShareZero) {
    for (int16_t c : {0, 1, 2, 3}) {
        siro_table[c].lord = 10;
        siro_table[c].garrison = 2000;
        siro_table[c].march_mark = 2;
    }
    Busyo_Heigen_Init(10);
    const busho& b = busho_table[10];
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(b.troop_sources[k].castle, k - 1);
        EXPECT_EQ(b.troop_sources[k].soldiers, 0);
        EXPECT_EQ(siro_table[k - 1].reinforcement_lent, 1);
    }
    EXPECT_EQ(siro_table[3].reinforcement_lent, 0);
    for (int16_t c : {0, 1, 2, 3})
        EXPECT_EQ(siro_table[c].march_mark, 0) << c;
    EXPECT_EQ(b.troop_sources[0].castle, -1);
    EXPECT_EQ(b.troop_sources[0].soldiers, 900);
    // The fourth castle is left to the peasant button.
    EXPECT_EQ(Senryaku_NouheiButton_Check(10), 1);
    Senryaku_NouheiSiroList_Make(10);
    EXPECT_EQ(std::vector<int>(siji_sagyou.castle_list, siji_sagyou.castle_list + siji_sagyou.castle_count),
              std::vector<int>{3});
    EXPECT_EQ(siji_sagyou.siji_step, 7);
    // A second call frees the castles of the first before it takes them again.
    Busyo_Heigen_Reset(10);
    EXPECT_EQ(b.troop_sources[1].castle, 0);
    EXPECT_EQ(siro_table[3].reinforcement_lent, 0);
}

// A stationed general gets no castle source from Init, and a source filed by hand yields 0
// soldiers. Buttons 4 to 6 are marked HEIGEN_BUTTON_FUKA even with 5000 in the guard pool.
TEST_F(SenryakuHeigen, StationedGeneralHasNoCastleSourcesAndNoButtons) {
    siro_table[0].lord = 10;
    busho& b = busho_table[10];
    b.stationed = 1;
    b.stationed_castle = 1;
    Busyo_Heigen_Init(10);
    EXPECT_EQ(b.troop_sources[1].castle, -1);
    b.troop_sources[2] = {0, 500};
    siro_table[0].garrison = 3000;
    siro_table[0].march_mark = 2;
    EXPECT_EQ(Busyo_HeigenHeisuu_Get(2, 10, 1), 0);
    siji_sagyou.panel_general = 10;
    daimyouk_table[H].keikaku.guard_pool = 5000;
    Senryaku_SetteiButton_Check();
    for (int i = 4; i < 7; ++i)
        EXPECT_EQ(gamen_work.button_pressed[i], HEIGEN_BUTTON_FUKA);
}

struct TeikyouCase {
    const char* name;
    uint8_t share;
    int16_t group_state;  // -1 no group
    uint16_t castle_gives;
    uint16_t source_gives;
};

class SenryakuTeikyou : public SenryakuHeigen, public ::testing::WithParamInterface<TeikyouCase> {};

// Castle 8 is ten days away with 3000 soldiers, and its march_mark sets the castle's share: 2
// gives 2400, 1 gives 1200, 0 nothing. What the source passes on depends on the general's group.
// Under a lord group it is 90 %, so 2400 becomes 2160 and 1200 becomes 1080; for outside vassals
// or no group it is 70 %, 1680.
TEST_P(SenryakuTeikyou, TenDaysAwayWithThreeThousand) {
    const TeikyouCase& c = GetParam();
    Road(1, 8, 10);
    Fixture_Castle(8, 2, H);
    siro_table[8].garrison = 3000;
    siro_table[8].march_mark = c.share;
    if (c.group_state >= 0) {
        Fixture_Group(60, static_cast<uint8_t>(c.group_state), H, 10);
        busho_table[10].group = 60;
    }
    busho_table[10].troop_sources[1] = {8, 0};
    EXPECT_EQ(Siro_HeisiTeikyou_Get(8), c.castle_gives);
    EXPECT_EQ(Busyo_HeigenHeisuu_Get(1, 10, 1), c.source_gives);
}

INSTANTIATE_TEST_SUITE_P(Shares, SenryakuTeikyou,
                         ::testing::Values(TeikyouCase{"AllLordGroup", 2, BUSHOG_LORD, 2400, 2160},
                                           TeikyouCase{"AllOutsideVassals", 2, BUSHOG_TOZAMA, 2400, 1680},
                                           TeikyouCase{"AllNoGroup", 2, -1, 2400, 1680},
                                           TeikyouCase{"Half", 1, BUSHOG_LORD, 1200, 1080},
                                           TeikyouCase{"None", 0, BUSHOG_LORD, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no road from castle 8 at all, the full share is 600 of 3000, against 2400 when ten days
// away.
TEST_F(SenryakuHeigen, CastleWithoutARouteStillGivesAFifth) {
    Fixture_Castle(8, 2, H);
    siro_table[8].garrison = 3000;
    siro_table[8].march_mark = 2;
    EXPECT_EQ(Siro_HeisiTeikyou_Get(8), 600);
}

struct GoukeiCase {
    const char* name;
    uint16_t soldiers;
    uint16_t plain;
    uint16_t rounded;
};

class SenryakuGoukei : public SenryakuHeigen, public ::testing::WithParamInterface<GoukeiCase> {};

// Senryaku_SyutujinBusyo_Kettei sets the plain total, capped at 60000, and the lord group's 950
// passes whole. Busyo_SyutujinHeisuu_Keisan adds the 30000 guard of source 4 and rounds. 950 +
// 30000 = 30950 becomes 31000, 29950 + 30000 = 59950 becomes 60000, and 61000 + 30000 stays at the
// 60000 cap.
TEST_P(SenryakuGoukei, PlainAndRoundedTotals) {
    const GoukeiCase& c = GetParam();
    Fixture_Group(60, BUSHOG_LORD, H, 10);
    busho& b = busho_table[10];
    b.group = 60;
    b.soldiers = c.soldiers;
    Busyo_List({10});
    siji_sagyou.gyou_sentaku[0] = 1;
    daimyouk_table[H].money = 1000000;
    Senryaku_SyutujinBusyo_Kettei();
    EXPECT_EQ(b.march_soldiers, c.plain);
    b.troop_sources[4].soldiers = 30000;
    b.troop_sources[0].soldiers = c.soldiers;
    Busyo_SyutujinHeisuu_Keisan(10);
    EXPECT_EQ(b.march_soldiers, c.rounded);
    EXPECT_EQ(siji_sagyou.siji_step, 4);
}

INSTANTIATE_TEST_SUITE_P(Sums, SenryakuGoukei,
                         ::testing::Values(GoukeiCase{"Source950", 950, 950, 31000},
                                           GoukeiCase{"CappedAt60000", 61000, 60000, 60000},
                                           GoukeiCase{"RoundedCap", 29950, 29950, 60000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rank 3 allows 300 on the slider and rank 0 allows none. A pool of 99 refuses the button unless
// the general already holds guard in source 4.
TEST_F(SenryakuHeigen, HouseGuardMaximumIsTheLevelInHundreds) {
    daimyouk_table[H].keikaku.guard_pool = 5000;
    busho_table[10].rank = 3;
    EXPECT_EQ(Senryaku_HatamotoButton_Check(10), 1);
    EXPECT_EQ(gamen_work.slider_max, 300u);
    busho_table[10].rank = 0;
    EXPECT_EQ(Senryaku_HatamotoButton_Check(10), 0);
    daimyouk_table[H].keikaku.guard_pool = 99;
    busho_table[10].rank = 3;
    EXPECT_EQ(Senryaku_HatamotoButton_Check(10), 0);
    busho_table[10].troop_sources[4].soldiers = 100;
    EXPECT_EQ(Senryaku_HatamotoButton_Check(10), 1);
}

// Opening the guard slider hands the guard the general holds back to the pool: pool plus held
// guard stays the same whatever the sequence of opens.
TEST_F(SenryakuHeigen, HouseGuardIsConservedWhenTheSliderOpens) {
    busho& b = busho_table[10];
    b.rank = 5;
    siji_sagyou.panel_general = 10;
    uint32_t& pool = daimyouk_table[H].keikaku.guard_pool;
    const uint32_t total = 5000;
    // For each held amount, the open must return it to the pool and zero source 4. It must also
    // take it off the march total back to 1000, move to step 8, and re-enable button 6 with the
    // slider at 0.
    for (uint16_t held : {0, 50, 100, 400, 5000}) {
        pool = total - held;
        b.troop_sources[4].soldiers = held;
        b.march_soldiers = 1000 + held;
        gamen_work.button_pressed[6] = HEIGEN_BUTTON_OSARE;
        siji_sagyou.siji_step = 5;
        Senryaku_SetteiButton_Exec(HEIGEN_BUTTON_HATAMOTO);
        EXPECT_EQ(pool + b.troop_sources[4].soldiers, total) << held;
        EXPECT_EQ(b.troop_sources[4].soldiers, 0) << held;
        EXPECT_EQ(b.march_soldiers, 1000) << held;
        EXPECT_EQ(siji_sagyou.siji_step, 8) << held;
        EXPECT_EQ(gamen_work.button_pressed[6], HEIGEN_BUTTON_KANOU);
        EXPECT_EQ(gamen_work.slider_amount, 0u);
    }
}

// Castle 2 is held by the head directly; castle 3 too, but a lent candidate already draws on it.
TEST_F(SenryakuHeigen, DirectCastlesOfTheHead) {
    siro_table[2].lord = 0;
    siro_table[3].lord = 0;
    // General 11 is engaged and draws on castle 3 through source 5, which is why castle 3 stays
    // off the list and is marked lent.
    Man(11, H, 1).engaged = 1;
    busho_table[11].troop_sources[5] = {3, 0};
    Siji_Kouho_Make(H);
    // Both calls run after Siji_Kouho_Make(H). The list step is 6, and the check for house E finds
    // no direct castle.
    EXPECT_EQ(Senryaku_TyokuzokuButton_Check(), 1);
    Senryaku_TyokuzokuSiroList_Make();
    EXPECT_EQ(std::vector<int>(siji_sagyou.castle_list, siji_sagyou.castle_list + siji_sagyou.castle_count),
              std::vector<int>{2});
    EXPECT_EQ(siro_table[3].reinforcement_lent, 1);
    EXPECT_EQ(siji_sagyou.siji_step, 6);
    EXPECT_EQ(Senryaku_TyokuzokuButton_Check(E), 0);
}

}  // namespace
