// The update-phase driver's own steps on small worlds: the opening pause and the typhoon paths of
// a run's first phase, a pending screen change, and the game over raised inside a step.
#include "update/kousin_main.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/ayumi_joutai.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kousin_sinkou.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/suigun_sagyou.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "platform/headless.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update_rules/taifuu_keiro.h"

namespace {

class KousinMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
    }
    void TearDown() override { plat::headless::reset(); }

    static constexpr uint32_t kStart = 0x10000000;
};

// The first phase of a run copies the typhoon paths and waits at step 0 until 1000 ms after the
// driver's first frame; the stamp is taken on that frame even while a screen change is pending.
TEST_F(KousinMainTest, FirstPhasePausesFromTheFirstFrame) {
    gamen_kirikae.pending = 1;
    Kousin_Sinkou_Main();
    EXPECT_EQ(kousin_sinkou.first_phase, 1);  // nothing ran
    gamen_kirikae.pending = 0;

    plat::headless::set_ms(kStart + 400);
    sys_joutai.news_pause = 0;
    map_gamen.event_province = 7;
    Kousin_Sinkou_Main();
    EXPECT_EQ(kousin_sinkou.first_phase, 0);
    EXPECT_EQ(sys_joutai.news_pause, 1);
    EXPECT_EQ(map_gamen.event_province, 255);
    EXPECT_EQ(std::memcmp(kousin_sinkou.taifuu_keiro, taifuu_keiro_table, sizeof taifuu_keiro_table), 0);
    EXPECT_EQ(kousin_sinkou.step, 0);

    plat::headless::set_ms(kStart + 999);
    Kousin_Sinkou_Main();
    EXPECT_EQ(kousin_sinkou.step, 0);
    plat::headless::set_ms(kStart + 1000);
    Kousin_Sinkou_Main();
    EXPECT_EQ(kousin_sinkou.step, 1);
}

// A game over raised inside a step: the progress starts over and the ending of a lost house is
// asked for in the same frame; the next game's first phase copies the paths again but does not
// pause, the stamp being the run's first.
TEST_F(KousinMainTest, GameOverInsideAStep) {
    Kousin_Sinkou_Main();  // the run's first frame
    kousin_sinkou.step = 14;
    kousin_sinkou.step_done = 0;
    kousin_sinkou.first_phase = 0;
    kousin_sinkou.game_over = 1;
    sys_joutai.scene = 4;
    sys_joutai.game_state = 4;
    sys_joutai.sub_state = 3;
    siji_sagyou.gyou_sentaku[0] = 6;
    siji_sentaku.button_held = 1;
    Kousin_Sinkou_Main();
    EXPECT_EQ(kousin_sinkou.step, 0);
    EXPECT_EQ(kousin_sinkou.step_done, 1);
    EXPECT_EQ(kousin_sinkou.first_phase, 1);
    EXPECT_EQ(kousin_sinkou.game_over, 0);
    EXPECT_EQ(sys_joutai.scene, 5);
    EXPECT_EQ(sys_joutai.game_state, 0);
    EXPECT_EQ(sys_joutai.sub_state, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, 10);
    EXPECT_EQ(gamen_kirikae.target_code, 15);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    EXPECT_EQ(siji_sentaku.button_held, 0);
    EXPECT_EQ(ayumi_joutai.ending_slides, 1);

    // The next game, long after the first frame.
    gamen_kirikae.pending = 0;
    std::memset(kousin_sinkou.taifuu_keiro, 0, sizeof kousin_sinkou.taifuu_keiro);
    plat::headless::set_ms(kStart + 60000);
    Kousin_Sinkou_Main();
    EXPECT_EQ(kousin_sinkou.step, 1);
    EXPECT_EQ(std::memcmp(kousin_sinkou.taifuu_keiro, taifuu_keiro_table, sizeof taifuu_keiro_table), 0);
}

// Step 5 through the driver, all houses played by the computer: two houses at war with fleets on one
// sea area fight there. The step takes the naval step's frames (one for the order, two for each of
// the 24 areas, the one result shown within its area's second), showing the command number 3, the winner
// alone keeps the area, and the update phase goes on to its end in the politics phase.
TEST_F(KousinMainTest, TheNavalStepThroughTheDriver) {
    Test_Display_Open();
    Font_All_Create();
    Allow_Hook("Event_Gazou_Show");
    Allow_Hook("Ayumi_Kiroku");  // this world has no history folder
    constexpr uint8_t kArea = 3;
    Fixture_Province(0, 0, 600);
    for (int8_t h : {1, 2})
        Fixture_House(h, BUSHO_NONE, SIRO_NONE);
    for (int16_t k = 0; k < SIRO_MAX; ++k)
        siro_table[k].port_level = -1;
    for (const auto& [castle, house, warships] : {std::tuple{10, 1, 900}, std::tuple{20, 2, 1}}) {
        Fixture_Castle(static_cast<int16_t>(castle), 0, static_cast<int8_t>(house));
        Fixture_Port(static_cast<int16_t>(castle), 1, static_cast<int8_t>(kArea));
        siro_table[castle].ships[0] = static_cast<int16_t>(warships);
        daimyouk_table[house].main_castle = static_cast<int16_t>(castle);
    }
    Fixture_Kankei(1, 2, KANKEI_KOUSEN, KANKEI_KOUSEN);
    suigun_joutai = {};
    suigun_joutai.wait = -1;
    auto_mode_flag = 1;
    sys_joutai.scene = 4;
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    kousin_sinkou.first_phase = 0;
    kousin_sinkou.step = 5;
    kousin_sinkou.step_done = 0;
    int naval_frames = 0;
    bool command_3 = true;
    while (kousin_sinkou.step == 5 && naval_frames < 200) {
        Kousin_Sinkou_Main();
        ++naval_frames;
        if (kousin_sinkou.step == 5 && kousin_sinkou.step_done == 0)
            command_3 = command_3 && sys_joutai.meirei_bangou == 3;
    }
    EXPECT_EQ(naval_frames, 49);  // the step's 49 frames, the driver moving on in the last
    EXPECT_TRUE(command_3);
    EXPECT_EQ(suiiki_table[kArea].command[1], 1);
    EXPECT_EQ(suiiki_table[kArea].command[2], 0);
    int frames = 0;
    while (sys_joutai.game_state == GAME_STATE_KOUSIN && frames < 20000) {
        Kousin_Sinkou_Main();
        plat::headless::advance_ms(32);
        ++frames;
    }
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_NAISEI);
    auto_mode_flag = 0;
}

}  // namespace
