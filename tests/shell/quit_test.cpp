// Escape asks whether to quit: ignored in the opening, No changes nothing, Yes shuts down in
// order and the process ends with 0.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"
#include "shell/sys_joutai.h"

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

TEST_F(QuitTest, TheFrameLimitStillShutsDownInOrder) {
    plat::headless::set_frame_limit(4);
    EXPECT_EQ(WinMain(1, 0, "", 1), 0);
    EXPECT_EQ(Shell_Calls().front(), "slides free");
    EXPECT_FALSE(plat::window_exists());
}

}  // namespace
