// The endings' dialogues in game state 105: each page for its page time at the message line, a
// held button turning one page per press, the question whether to play on and its answers, and
// the ending scene the second forms end with.
#include "flow/syuuryou_ending.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/mouse_joutai.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/syuuryou_joutai.h"
#include "core/table_registry.h"
#include "flow/end_check.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "shell/winmain.h"
#include "support/fixture_world.h"
#include "support/golden.h"
#include "support/platform_fixture.h"
#include "support/test_display.h"

namespace {

// Each Frame advances the headless clock by this much. The page-time checks allow three frames (96
// ms) past a page's time.
constexpr int kFrameMs = 32;

class SyuuryouEndingTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        Call_Tables_Reset();
        Fixture_World_Reset();
        // Effects are replaced with a no-op so that the page turns run without the effect service.
        sys_input_calls.effect_play = [](int, int) {};
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_SYUURYOU;
        sys_joutai.player_house = 1;
        Fixture_House(1, 10, -1);
        // The house kept as the one that reached the shogunate, and its head.
        Fixture_House(2, 20, -1);
        // The names of house 2's head are what the message-line test expects in the page of end
        // step 6.
        std::memcpy(busho_table[20].family_name, "北条\0\0\0\0", 8);
        std::memcpy(busho_table[20].given_name, "氏康\0\0\0\0", 8);
        rule_settei.other_house = 2;
    }
    void TearDown() override {
        Call_Tables_Reset();
        Table_Registry_ResetAll();
        plat::headless::reset();
    }

    // An ending's dialogue at its first page, as the checks leave it.
    static void Ending(int8_t step, uint8_t player_stage, uint8_t other_stage) {
        sys_joutai.meirei_bangou = step;
        rule_settei.player_stage = player_stage;
        rule_settei.other_stage = other_stage;
        // The page index restarts at 0. The held-button state and the question flag are cleared so
        // that nothing from an earlier case or test carries into this dialogue.
        siji_sagyou.gyou_sentaku[0] = 0;
        siji_sentaku.button_held = 0;
        kakunin_flag = 0;
    }
    static int Page() { return siji_sagyou.gyou_sentaku[0]; }
    static void Frame() {
        // One run of state 105 per 32 ms of clock, so page times are measured in whole frames.
        Syuuryou_Hantei_Run();
        plat::headless::advance_ms(kFrameMs);
    }
    // Input goes through the window procedure, the same path as real window events.
    static void Send(plat::EventKind kind, int x, int y) { Sys_WndProc(plat::Event{kind, x, y, 0}); }
    static void Click(int x, int y) {
        // The move comes first so that the press and release land at (x, y).
        Send(plat::EventKind::MouseMove, x, y);
        Send(plat::EventKind::LDown, x, y);
        Send(plat::EventKind::LUp, x, y);
    }
};

struct dialogue_case {
    int8_t step;
    uint8_t player_stage;
    uint8_t other_stage;
    int page_ms;
    int pages;
    // When ending is -1, the last page raises the question (kakunin_flag 1) and no scene change.
    // Otherwise the last page asks for a scene change to this code. For example, step 7 shows 2
    // pages of 5000 ms each, then asks for code 15 with the ending slides.
    int8_t ending;  // the scene-change code at the last page, or -1 for the question
};
constexpr dialogue_case kDialogues[] = {
    {1, 1, 0, 2000, 4, -1}, {2, 2, 0, 2000, 4, 25}, {3, 1, 0, 3000, 4, -1}, {4, 2, 0, 3000, 4, 25},
    {5, 0, 0, 3000, 4, 25}, {6, 0, 1, 3000, 3, -1}, {7, 0, 2, 5000, 2, 15},
};

TEST_F(SyuuryouEndingTest, EachPageShowsForItsPageTime) {
    for (const dialogue_case& c : kDialogues) {
        SCOPED_TRACE(testing::Message() << "end step " << int{c.step});
        // SetUp runs again for each case because the fixture resets only once per TEST_F.
        SetUp();
        Ending(c.step, c.player_stage, c.other_stage);
        std::vector<uint32_t> turned;  // when each page came
        const uint32_t start = plat::ms_now();
        // The first page is up at the start, so only pages - 1 turns are awaited. The 2000-frame
        // cap (64 s of clock) ends the loop if a page never turns.
        for (int frame = 0; frame < 2000 && static_cast<int>(turned.size()) < c.pages - 1; ++frame) {
            const int before = Page();
            Frame();
            if (Page() != before)
                turned.push_back(plat::ms_now() - start);
        }
        ASSERT_EQ(static_cast<int>(turned.size()), c.pages - 1);
        uint32_t last = 0;
        for (uint32_t t : turned) {
            // Each gap must be strictly longer than the page time and at most three frames longer.
            // With 3000 ms pages, a gap must fall between 3001 and 3096 ms.
            EXPECT_GT(t - last, static_cast<uint32_t>(c.page_ms));
            EXPECT_LE(t - last, static_cast<uint32_t>(c.page_ms + 3 * kFrameMs));
            last = t;
        }
        if (c.ending == -1) {
            EXPECT_EQ(kakunin_flag, 1);
            EXPECT_EQ(gamen_kirikae.pending, 0);
        } else {
            EXPECT_EQ(kakunin_flag, 0);
            EXPECT_EQ(gamen_kirikae.pending, 1);
            EXPECT_EQ(gamen_kirikae.target_code, c.ending);
            // The ending slides are asked for only when the code is 15. Code 25 leaves them off.
            EXPECT_EQ(ayumi_joutai.ending_slides, c.ending == 15 ? 1 : 0);
        }
    }
}

TEST_F(SyuuryouEndingTest, AHeldButtonTurnsOnePagePerPress) {
    Ending(1, 1, 0);
    Frame();
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        Send(plat::EventKind::LDown, 10, 10);
        // Ten frames (320 ms) is far below any page time, so any turn here comes from the press.
        // Holding the button through them must still turn just one page.
        for (int frame = 0; frame < 10; ++frame)
            Frame();
        EXPECT_EQ(Page(), press);
        Send(plat::EventKind::LUp, 10, 10);
    }
    // Dialogue 1 has four pages, so three presses reach the last page, and the question is up.
    EXPECT_EQ(kakunin_flag, 1);
}

TEST_F(SyuuryouEndingTest, YesPlaysOnWithTheNextTurnAfterItsWait) {
    Ending(3, 1, 0);
    for (int frame = 0; frame < 500 && kakunin_flag == 0; ++frame)
        Frame();
    ASSERT_EQ(kakunin_flag, 1);
    // This click answers Yes: the step becomes SYUURYOU_STEP_TUGI and the question closes without
    // a scene change.
    Click(755, 587);
    EXPECT_EQ(sys_joutai.meirei_bangou, SYUURYOU_STEP_TUGI);
    EXPECT_EQ(kakunin_flag, 0);
    int frames = 0;
    while (sys_joutai.game_state == GAME_STATE_SYUURYOU && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KOUSIN);
    // The next turn's update state comes only after more than 2000 ms of frames.
    EXPECT_GT(frames * kFrameMs, 2000);
    EXPECT_EQ(gamen_kirikae.pending, 0);
}

TEST_F(SyuuryouEndingTest, NoEndsTheGameWithTheHistoryOrTheSlides) {
    struct no_case {
        int8_t step;
        uint8_t player_stage;
        uint8_t other_stage;
        int8_t code;
    };
    for (const no_case& c : {no_case{1, 1, 0, 25}, no_case{3, 1, 0, 25}, no_case{6, 0, 1, 15}}) {
        SCOPED_TRACE(int{c.step});
        SetUp();
        Ending(c.step, c.player_stage, c.other_stage);
        for (int frame = 0; frame < 500 && kakunin_flag == 0; ++frame)
            Frame();
        ASSERT_EQ(kakunin_flag, 1);
        // This click answers No. Steps 1 and 3 then ask for code 25 without slides, and step 6
        // asks for code 15 with the slides.
        Click(785, 587);
        EXPECT_EQ(gamen_kirikae.pending, 1);
        EXPECT_EQ(gamen_kirikae.target_code, c.code);
        EXPECT_EQ(ayumi_joutai.ending_slides, c.code == 15 ? 1 : 0);
    }
}

TEST_F(SyuuryouEndingTest, ThePageIsWrittenAtTheMessageLine) {
    plat_test::TempFolder folder;
    plat::set_data_root(folder.path());
    ASSERT_TRUE(plat::display_ready());  // the fixture's window and display
    Font_All_Create();
    Ending(6, 0, 1);
    kakunin_flag = 1;  // no cover over the buttons
    plat::back_buffer().fill(0);
    // The expected image is the same text drawn with the same fonts at (8, 580) on a cleared back
    // buffer. Any difference in placement, colour or text fails the pixel comparison.
    Syuuryou_Ending_Disp();
    const auto drawn = Surface_Crop(plat::back_buffer(), {0, 0, 800, 600});
    plat::back_buffer().fill(0);
    Moji_Byouga_Begin();
    Moji_Text_Out("北条 氏康が、将軍に任じられたそうです", 8, 580, 1, 255, 255, 255);
    Moji_Byouga_End();
    EXPECT_TRUE(Same_Pixels(*drawn, *Surface_Crop(plat::back_buffer(), {0, 0, 800, 600})));
    // The fonts that Font_All_Create made are deleted and their handles zeroed before the test
    // ends.
    for (uint32_t& font : sys_joutai.font) {
        plat::delete_font(font);
        font = 0;
    }
    plat::delete_font(tate_font);
    tate_font = 0;
}

}  // namespace
