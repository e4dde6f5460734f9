// The two ways the mouse ends the game: the right button on the title menu asks whether to quit,
// and the system pop-up's 終了 destroys the window without a further question. Either way the
// shut-down runs in order and the process ends with 0.
#include <string>
#include <vector>

#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"

namespace {

using Strings = std::vector<std::string>;

int frames_run = 0;

// The opening hands over to the title menu at frame 3, as its end would.
void Opening_Then_Title() {
    if (++frames_run == 3) {
        sys_joutai.scene = 3;
        sys_joutai.game_state = 0;
    }
}
void Title_Frame() {
    ++frames_run;
}
// The title turns into a game in the politics phase with the system pop-up asking about 終了.
void Title_Then_Popup() {
    if (++frames_run != 5)
        return;
    sys_joutai.scene = 4;
    sys_joutai.game_state = 5;
    sys_joutai.player_house = sys_joutai.acting_house = 1;
    sys_joutai.meirei_bangou = 110;
    siji_sentaku.dialog_open = 1;
    siji_sentaku.meirei_bangou_jikkou = 115;
    system_popup = {1, 1, 0, 5, 0};
}
void Game_Frame() {
    ++frames_run;
}

plat::Event Mouse(plat::EventKind kind, int x, int y) {
    return plat::Event{kind, x, y, 0};
}

class MouseQuitTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Use_Demo_Folder();
        frames_run = 0;
        sys_scene_table[2] = Opening_Then_Title;
        sys_scene_table[3] = Title_Frame;
        sys_scene_table[4] = Game_Frame;
    }
};

TEST_F(MouseQuitTest, TheRightButtonOnTheTitleMenuAsksWhetherToQuit) {
    plat::headless::queue_event(5, Mouse(plat::EventKind::RDown, 400, 300));
    plat::headless::queue_answer(plat::Answer::No);
    plat::headless::queue_event(7, Mouse(plat::EventKind::RDown, 400, 300));
    plat::headless::queue_answer(plat::Answer::Yes);
    plat::headless::set_frame_limit(20);

    EXPECT_EQ(WinMain(1, 0, "", 1), 0);

    EXPECT_EQ(plat::headless::frames_done(), 7);
    EXPECT_EQ(Shell_Log({"message_box"}), (Strings{U8(u8"message_box 覇道連環Ⅳを終了しますか？"),
                                                   U8(u8"message_box 覇道連環Ⅳを終了しますか？")}));
    EXPECT_EQ(Shell_Log({"destroy_window", "post_quit"}), (Strings{"destroy_window", "post_quit 0"}));
    EXPECT_FALSE(plat::window_exists());
}

TEST_F(MouseQuitTest, ThePopupsQuitEndsTheGameWithoutAQuestion) {
    sys_scene_table[3] = Title_Then_Popup;
    plat::headless::queue_event(7, Mouse(plat::EventKind::MouseMove, 755, 587));
    plat::headless::queue_event(7, Mouse(plat::EventKind::LDown, 755, 587));
    plat::headless::queue_event(7, Mouse(plat::EventKind::LUp, 755, 587));
    plat::headless::set_frame_limit(20);

    EXPECT_EQ(WinMain(1, 0, "", 1), 0);

    EXPECT_EQ(plat::headless::frames_done(), 7);
    EXPECT_TRUE(Shell_Log({"message_box"}).empty());
    EXPECT_EQ(Shell_Log({"destroy_window", "post_quit"}), (Strings{"destroy_window", "post_quit 0"}));
    EXPECT_FALSE(plat::window_exists());
}

}  // namespace
