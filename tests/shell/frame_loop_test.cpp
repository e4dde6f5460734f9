// The 32 ms frame loop: pacing on the virtual clock, and what happens while inactive.
#include <cstdint>
#include <vector>

#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/sys_joutai.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"
#include "support/test_display.h"

namespace {

// Virtual-clock time at which each scene-3 frame began, one entry per frame; the tests read frame
// gaps as differences of neighbouring entries.
std::vector<uint32_t> frame_starts;
std::vector<uint32_t> frame_lengths;  // how long each frame takes, by frame

// Records the frame's start, then moves the headless clock on by the length listed for this
// frame's index, so the loop's pacing sees the frame as taking that long; frames past the end of
// frame_lengths take 0 ms.
void Timed_Frame() {
    const size_t n = frame_starts.size();
    frame_starts.push_back(plat::ms_now());
    if (n < frame_lengths.size()) {
        plat::headless::advance_ms(frame_lengths[n]);
    }
}

// Logs the release with its position, so a test can check that the loop called it and with which
// argument.
void Rec_LButton_Up(uint32_t position) {
    Shell_Call("lbutton_up " + std::to_string(position));
}
void Rec_Bgm_Stop() {
    Shell_Call("bgm_stop");
}

class FrameLoopTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        frame_starts.clear();
        frame_lengths.clear();
        // The loop dispatches through sys_scene_table by scene number, so with scene 3 every frame
        // lands in Timed_Frame.
        sys_joutai.scene = 3;
        sys_scene_table[3] = Timed_Frame;
        sys_input_calls.lbutton_up = Rec_LButton_Up;
        sys_input_calls.bgm_stop = Rec_Bgm_Stop;
    }
};

TEST_F(FrameLoopTest, FramesStart32MsApartOrAtOnceAfterALongFrame) {
    struct Case {
        uint32_t length;  // ms the frame takes
        uint32_t gap;     // ms from its start to the next frame's start
    };
    // A frame shorter than 32 ms waits out the rest: 5 ms work plus 27 ms of wait puts the next
    // start 32 ms later. Exactly 32 ms needs no wait. A frame of 33 or 50 ms overruns, so the next
    // one starts at once. The final {5, 32} shows pacing returns to 32 ms after long frames.
    const Case cases[] = {{5, 32}, {0, 32}, {31, 32}, {32, 32}, {33, 33}, {50, 50}, {5, 32}};
    for (const Case& c : cases) {
        frame_lengths.push_back(c.length);
    }
    sys_joutai.active = 1;
    // One frame more than there are cases, so even the last case's frame has a following start to
    // measure against.
    plat::headless::set_frame_limit(static_cast<int>(std::size(cases)) + 1);
    EXPECT_EQ(Sys_Message_Loop(), 0);
    ASSERT_EQ(frame_starts.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("frame of " + std::to_string(cases[i].length) + " ms");
        EXPECT_EQ(frame_starts[i + 1] - frame_starts[i], cases[i].gap);
    }
}

TEST_F(FrameLoopTest, InactiveWindowRunsNoFramesAndReleasesTheButtonAndStopsTheMusic) {
    sys_joutai.active = 1;
    mouse_joutai.x = 120;
    mouse_joutai.y = 340;
    // The last field is the active flag: the window goes inactive at frame 2 and comes back at
    // frame 6.
    plat::headless::queue_event(2, plat::Event{plat::EventKind::Activate, 0, 0, 0});
    plat::headless::queue_event(6, plat::Event{plat::EventKind::Activate, 0, 0, 1});
    plat::headless::set_frame_limit(10);
    EXPECT_EQ(Sys_Message_Loop(), 0);
    // Frames 0 and 1 ran, then none until the window came back at frame 6.
    EXPECT_EQ(frame_starts.size(), 2u + 4u);
    // While inactive the clock still moves one 32 ms period per frame slot. So from frame 1 to the
    // next run, through slots 2 to 6, is 5 × 32 = 160 ms; frames 6 to 9 then make the other four.
    EXPECT_EQ(frame_starts[2] - frame_starts[1], 5u * 32u);
    // Losing activation releases the left button at position 0 and stops the music, once each and
    // in this order, and the mouse position is reset to 0, 0.
    EXPECT_EQ(Shell_Calls(), (std::vector<std::string>{"lbutton_up 0", "bgm_stop"}));
    EXPECT_EQ(mouse_joutai.x, 0);
    EXPECT_EQ(mouse_joutai.y, 0);
}

TEST_F(FrameLoopTest, AllComputerModeKeepsTheGameRunningWhileInactive) {
    Test_Display_Open();  // each frame writes the mode's mark on the screen
    auto_mode_flag = 1;
    // The window is inactive from the start, yet with auto_mode_flag set all three frames up to
    // the limit still run.
    sys_joutai.active = 0;
    plat::headless::set_frame_limit(3);
    EXPECT_EQ(Sys_Message_Loop(), 0);
    EXPECT_EQ(frame_starts.size(), 3u);
    // The flag is global, so it is put back for the tests that follow.
    auto_mode_flag = 0;
}

// Only the first frame sets the mark, so a 0 seen later can only come from the loop clearing it.
void Press_Yes_On_First_Frame() {
    if (frame_starts.empty()) {
        gamen_work.yes_pressed = 1;  // the player pressed Yes and holds the button
    }
    frame_starts.push_back(plat::ms_now());
}

TEST_F(FrameLoopTest, PressMarkIsClearedInTheFrameAfterThePointerLeavesTheWindow) {
    ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
    sys_scene_table[3] = Press_Yes_On_First_Frame;
    std::vector<int> marks;
    // Samples the press mark once at the end of every frame.
    plat::headless::set_frame_end_hook([&marks](int) { marks.push_back(gamen_work.yes_pressed); });
    // At (750, 580) the pointer is inside the 800 × 600 window; the move queued for frame 2 takes
    // it to x 820, outside.
    plat::headless::queue_event(0, plat::Event{plat::EventKind::MouseMove, 750, 580, 0});
    plat::headless::queue_event(2, plat::Event{plat::EventKind::MouseMove, 820, 580, 0});
    sys_joutai.active = 1;
    plat::headless::set_frame_limit(4);
    EXPECT_EQ(Sys_Message_Loop(), 0);
    // The mark survives frames 0 and 1 with the pointer inside. It already reads 0 at the end of
    // frame 2, the frame that received the move outside, and stays 0.
    EXPECT_EQ(marks, (std::vector<int>{1, 1, 0, 0}));
}

}  // namespace
