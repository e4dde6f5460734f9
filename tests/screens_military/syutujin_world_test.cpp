// The whole demo world through 出陣's lists and panel: in each demo scenario every house in play,
// as the player's and acting house in both strategy phases, builds its target provinces, the
// target castles of each, the rally castles of the first target, the candidates of the first
// rally castle, the members, and the first member's panel with every source button it offers;
// and the houses it may ask for reinforcements. No id read from the tables is reported bad.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/query_list.h"
#include "platform/files.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/syutujin_gamen.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"

namespace {

// The first member's panel: each source button it offers, then its Yes.
void Panel(int16_t g) {
    siji_sagyou.panel_general = g;
    siji_sagyou.chosen_row = 0;
    Busyo_Heigen_Init(g);
    Senryaku_SetteiButton_Check();
    for (heigen_button b : {HEIGEN_BUTTON_NOUHEI, HEIGEN_BUTTON_TYOKUZOKU, HEIGEN_BUTTON_HATAMOTO}) {
        siji_sagyou.siji_step = SYUTUJIN_STEP_PANEL;
        if (gamen_work.button_pressed[4 + b - 1] != HEIGEN_BUTTON_FUKA)
            Senryaku_SetteiButton_Exec(b);
    }
    Senryaku_SetteiButton_Exec(HEIGEN_BUTTON_KETTEI);
    Busyo_Heigen_Reset(g);
}

// True when the first member's panel was reached.
bool House(int8_t house, int8_t second) {
    bool panel = false;
    Fixture_Act_As(house);
    sys_joutai.second_strategy = second;
    sys_joutai.meirei_bangou = SENRYAKU_MEIREI_SYUTUJIN;
    Siji_Kouho_Make(house);
    Senryaku_KougekiKuni_Make();
    const std::vector<int8_t> provinces(siji_sagyou.province_list,
                                        siji_sagyou.province_list + siji_sagyou.province_count);
    int16_t first = SIRO_NONE;
    for (int8_t p : provinces) {
        Senryaku_KougekiSiro_Make(p);
        if (first == SIRO_NONE && siji_sagyou.castle_count > 0)
            first = siji_sagyou.castle_list[0];
    }
    if (first != SIRO_NONE) {
        siji_sagyou.attack_castle = first;
        Senryaku_SyuuketuSiro_Make(first);
        if (siji_sagyou.castle_count > 0) {
            const int16_t rally = siji_sagyou.castle_list[0];
            siji_sagyou.rally_castle = rally;
            Senryaku_SyutujinKouho_Make(rally);
            if (siji_sagyou.busyo_kazu > 0) {
                siji_sagyou.gyou_sentaku[0] = 1;
                Senryaku_SyutujinBusyo_Kettei();
                Panel(siji_sagyou.busyo_list[0]);
                panel = true;
            }
        }
    }
    sys_joutai.meirei_bangou = SENRYAKU_MEIREI_ENGUN_IRAI;
    Senryaku_EngunKouho_Make();
    sys_joutai.meirei_bangou = 0;
    return panel;
}

class SyutujinWorld : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { Fixture_World_Reset(); }
};

TEST_P(SyutujinWorld, EveryHouseInBothPhases) {
    plat::set_data_root(Demo_Folder());
    const int scenario = GetParam();
    Fixture_DemoScenario_Load(scenario, GAME_STATE_SENRYAKU);
    std::vector<int8_t> houses;
    for (int8_t h = 0; h < DAIMYOUK_JISYA; ++h) {
        if (Daimyouk_InPlay(h))
            houses.push_back(h);
    }
    ASSERT_FALSE(houses.empty());
    const unsigned hooks = Debug_Hook_Count();
    int panels = 0;
    for (int8_t h : houses) {
        for (int8_t second : {0, 1}) {
            panels += House(h, second) ? 1 : 0;
            EXPECT_EQ(Debug_Hook_Count(), hooks) << "scenario " << scenario << " house " << int{h};
        }
    }
    EXPECT_GT(panels, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SyutujinWorld, ::testing::Values(1, 2, 3));

}  // namespace
