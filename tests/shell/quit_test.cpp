// Escape asks whether to quit: ignored in the opening, No changes nothing, Yes shuts down in
// order and the process ends with 0. Ctrl-C and kill end the game in every scene without asking.
// The question is a box drawn inside the window.
#include <signal.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sys_joutai.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"
#include "support/golden.h"
#include "ui/keyboard_timing.h"

namespace {

using Strings = std::vector<std::string>;

int frames_run = 0;

// The opening hands over to the title at frame 3, as its end would.
void Opening_Then_Title() {
    if (++frames_run == 3) {
        sys_joutai.scene = 3;
    }
}
void Title_Frame() {
    ++frames_run;
}

int Rec_Fonts() {
    for (uint32_t i = 0; i < 6; ++i) {
        sys_joutai.font[i] = 100 + i;
    }
    return 1;
}
void Rec_Slides_Free() {
    Shell_Call("slides free");
}
void Rec_Effects_Free() {
    Shell_Call("effects free");
}
void Rec_Sound_Close() {
    Shell_Call("sound close");
}
void Rec_Font_Delete(uint32_t font) {
    Shell_Call("font " + std::to_string(font));
}

class QuitTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Use_Demo_Folder();
        Quit_Seams_Set();
    }
    void TearDown() override {
        plat::stop_signal_clear();
        ShellTest::TearDown();
    }
    static void Quit_Seams_Set() {
        frames_run = 0;
        sys_scene_table[2] = Opening_Then_Title;
        sys_scene_table[3] = Title_Frame;
        sys_init_steps.fonts_create = Rec_Fonts;
        sys_exit_steps = {Rec_Slides_Free, Rec_Effects_Free, Rec_Sound_Close, Rec_Font_Delete};
    }
};

plat::Event Escape() {
    return plat::Event{plat::EventKind::KeyDown, 0, 0, 27};
}

TEST_F(QuitTest, EscapeIsIgnoredInTheOpeningThenNoKeepsPlayingAndYesShutsDown) {
    plat::headless::queue_event(1, Escape());  // still the opening
    plat::headless::queue_event(5, Escape());
    plat::headless::queue_answer(plat::Answer::No);
    plat::headless::queue_event(7, Escape());
    plat::headless::queue_answer(plat::Answer::Yes);
    plat::headless::set_frame_limit(20);

    EXPECT_EQ(WinMain(1, 0, "", 1), 0);

    EXPECT_EQ(plat::headless::frames_done(), 7);
    EXPECT_EQ(Shell_Log({"message_box"}), (Strings{U8(u8"message_box 覇道連環Ⅳを終了しますか？"),
                                                   U8(u8"message_box 覇道連環Ⅳを終了しますか？")}));
    EXPECT_EQ(Shell_Calls(), (Strings{"slides free", "effects free", "sound close", "font 105", "font 104",
                                      "font 103", "font 102", "font 101", "font 100"}));
    EXPECT_EQ(Shell_Log({"destroy_window", "display_release", "post_quit"}),
              (Strings{"destroy_window", "display_release", "post_quit 0"}));
    EXPECT_FALSE(plat::window_exists());
    for (uint32_t font : sys_joutai.font) {
        EXPECT_EQ(font, 0u);
    }
}

// A signal caught during frame `frame` (as the handler notes it).
struct StopCase {
    int signal_number;
    int frame;
    int scene;  // the scene the signal finds
};
int stop_frame = -1;
int stop_number = 0;
int stop_scene = -1;
void Stop_At_Frame(int frame) {
    if (frame == stop_frame) {
        stop_scene = sys_joutai.scene;
        plat::stop_signal_note(stop_number);
    }
}

TEST_F(QuitTest, AStopSignalEndsTheGameInEverySceneWithoutAQuestion) {
    const StopCase cases[] = {{SIGTERM, 1, 2}, {SIGINT, 1, 2}, {SIGTERM, 6, 3}};
    for (const StopCase& c : cases) {
        SCOPED_TRACE("signal " + std::to_string(c.signal_number) + " at frame " + std::to_string(c.frame));
        Shell_Reset();
        plat::stop_signal_clear();
        Quit_Seams_Set();
        stop_frame = c.frame;
        stop_number = c.signal_number;
        stop_scene = -1;
        plat::headless::set_frame_end_hook(Stop_At_Frame);
        // A Yes would end the game too, so a question asked would show in the log.
        plat::headless::queue_answer(plat::Answer::Yes);
        plat::headless::queue_event(c.frame + 1, Escape());
        plat::headless::set_frame_limit(20);

        EXPECT_EQ(WinMain(1, 0, "", 1), 0);

        EXPECT_EQ(stop_scene, c.scene);
        // The Stop goes ahead of the Escape of the next frame, which then never reaches the
        // destroyed window: no frame runs after it and nothing is asked.
        EXPECT_EQ(plat::headless::frames_done(), c.frame + 1);
        EXPECT_TRUE(Shell_Log({"message_box"}).empty());
        EXPECT_EQ(Shell_Calls(), (Strings{"slides free", "effects free", "sound close", "font 105",
                                          "font 104", "font 103", "font 102", "font 101", "font 100"}));
        EXPECT_EQ(Shell_Log({"destroy_window", "post_quit"}), (Strings{"destroy_window", "post_quit 0"}));
        EXPECT_FALSE(plat::window_exists());
    }
}

plat::Event Key(int vk) {
    return plat::Event{plat::EventKind::KeyDown, 0, 0, vk};
}

// Without scripted answers the box waits for keys: Escape answers No, Return its default Yes.
TEST_F(QuitTest, TheBoxAnswersNoToEscapeAndYesToReturn) {
    plat::headless::queue_event(5, Escape());
    plat::headless::queue_event(6, Key(27));
    plat::headless::queue_event(8, Escape());
    plat::headless::queue_event(10, Key(13));
    plat::headless::set_frame_limit(30);

    EXPECT_EQ(WinMain(1, 0, "", 1), 0);

    // The box holds the loop for its frames: the game ends when Return answers, at frame 10.
    EXPECT_EQ(plat::headless::frames_done(), 10);
    EXPECT_EQ(Shell_Log({"message_box"}).size(), 2u);
    EXPECT_EQ(Shell_Calls().front(), "slides free");
    EXPECT_FALSE(plat::window_exists());
}

// Ctrl-C or kill while the question is up: the box closes and the game ends as for any stop
// signal, with the normal shut-down.
TEST_F(QuitTest, AStopSignalDuringTheQuestionEndsTheGame) {
    plat::headless::queue_event(5, Escape());
    plat::headless::queue_event(40, Key(13));
    plat::headless::set_frame_limit(60);
    plat::headless::set_frame_end_hook([](int frame) {
        if (frame == 7) {
            plat::stop_signal_note(SIGTERM);
        }
    });

    EXPECT_EQ(WinMain(1, 0, "", 1), 0);

    EXPECT_EQ(plat::headless::frames_done(), 8);
    EXPECT_EQ(Shell_Log({"message_box"}).size(), 1u);
    EXPECT_EQ(Shell_Calls().front(), "slides free");
    EXPECT_FALSE(plat::window_exists());
}

// The quit question as the player sees it, over the screen it interrupts.
TEST_F(QuitTest, TheQuitQuestionIsDrawnInsideTheWindow) {
    ASSERT_TRUE(plat::create_window("t", false, 0, 0, nullptr));
    ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
    plat::back_buffer().fill(0x2945);
    plat::present();
    std::unique_ptr<plat::Surface> shown;
    plat::headless::set_frame_end_hook([&](int) {
        if (!shown) {
            shown = Surface_Crop(plat::headless::frame_store(), plat::Rect{0, 0, 800, 600});
        }
    });
    plat::headless::queue_event(2, Key(13));

    Sys_Quit_Ask();

    EXPECT_FALSE(plat::window_exists());  // Yes
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Golden_Match(*shown, "message_box_quit"));
}

TEST_F(QuitTest, TheFrameLimitStillShutsDownInOrder) {
    plat::headless::set_frame_limit(4);
    EXPECT_EQ(WinMain(1, 0, "", 1), 0);
    EXPECT_EQ(Shell_Calls().front(), "slides free");
    EXPECT_FALSE(plat::window_exists());
}

}  // namespace
