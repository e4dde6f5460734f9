// The window procedure: mouse, wheel, activation, position changes and the close command.
#include <string>
#include <vector>

#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/ongaku_settei.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// The value carries the wheel delta, key code or activation flag; x, y and value default to 0.
plat::Event Ev(plat::EventKind kind, int x = 0, int y = 0, int value = 0) {
    return plat::Event{kind, x, y, value};
}

void Rec_Down(uint32_t p) {
    Shell_Call("down " + std::to_string(p));
}
// Stands in for a press handler that reports a hit by setting click_oto_flag, which Sys_WndProc
// reads after the call.
void Rec_Down_Hit(uint32_t p) {
    Shell_Call("down " + std::to_string(p));
    click_oto_flag = 1;  // the press landed on a live control
}
void Rec_Up(uint32_t p) {
    Shell_Call("up " + std::to_string(p));
}
void Rec_Move(uint32_t p) {
    Shell_Call("move " + std::to_string(p));
}
void Rec_RDown() {
    Shell_Call("rdown");
}
void Rec_Key(int vk) {
    Shell_Call("key " + std::to_string(vk));
}
// The current track is appended so the test sees its value at the moment music selection was
// requested.
void Rec_Bgm_Select(int scene, int state, int house) {
    Shell_Call("bgm_select " + std::to_string(scene) + " " + std::to_string(state) + " " +
               std::to_string(house) + " track " + std::to_string(ongaku_settei.current_track));
}
void Rec_Effect(int mode, int slot) {
    Shell_Call("effect " + std::to_string(mode) + " " + std::to_string(slot));
}

class WndProcTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The hooks are assigned in member order, and the seventh is left null.
        sys_input_calls = {Rec_Down, Rec_Up,         Rec_RDown, Rec_Move,
                           Rec_Key,  Rec_Bgm_Select, nullptr,   Rec_Effect};
    }
};

// A full notch of 120 gives 3 rows, with the sign reversed: 120 gives -3, -240 gives 6, 360 gives
// -9. Partial deltas such as 60 and -119 truncate to 0 but still set pending.
TEST_F(WndProcTest, WheelStoresThreeRowsPerNotchTowardTheUser) {
    const struct {
        int delta;
        int step;
    } cases[] = {{120, -3}, {-240, 6}, {60, 0}, {-119, 0}, {360, -9}};
    for (const auto& c : cases) {
        wheel_joutai = {};
        Sys_WndProc(Ev(plat::EventKind::Wheel, 0, 0, c.delta));
        EXPECT_EQ(wheel_joutai.step, c.step) << "delta " << c.delta;
        EXPECT_EQ(wheel_joutai.pending, 1);
    }
}

// The click effect (mode 1, slot 20) is played only for a hit with no screen change pending, and
// click_oto_flag is 0 afterwards.
TEST_F(WndProcTest, PressPlaysTheClickOnlyWhenAControlWasHitAndNoScreenChangeIsPending) {
    const struct {
        void (*down)(uint32_t);
        uint8_t pending;
        bool click;
    } cases[] = {{Rec_Down, 0, false}, {Rec_Down_Hit, 0, true}, {Rec_Down_Hit, 1, false}};
    for (const auto& c : cases) {
        Shell_Calls().clear();
        sys_input_calls.lbutton_down = c.down;
        gamen_kirikae.pending = c.pending;
        click_oto_flag = 1;  // a stale request is cleared before the press
        Sys_WndProc(Ev(plat::EventKind::LDown, 10, 20));
        // x goes in the low 16 bits and y in the high 16: 10 | (20 << 16).
        const std::string down = "down " + std::to_string(10 | (20 << 16));
        EXPECT_EQ(Shell_Calls(), c.click ? (Strings{down, "effect 1 20"}) : (Strings{down}));
        if (c.click) {
            EXPECT_EQ(click_oto_flag, 0);
        }
    }
}

// Negative coordinates keep only their low 16 bits: -5 becomes 0xFFFB in the low half, and -1
// becomes 0xFFFF in the high half.
TEST_F(WndProcTest, PositionsArePackedAsSigned16BitHalves) {
    Sys_WndProc(Ev(plat::EventKind::MouseMove, -5, 601));
    Sys_WndProc(Ev(plat::EventKind::LUp, 799, -1));
    EXPECT_EQ(Shell_Calls(), (Strings{"move " + std::to_string(0xFFFBu | (601u << 16)),
                                      "up " + std::to_string(799u | (0xFFFFu << 16))}));
}

TEST_F(WndProcTest, ReleaseClearsTheHeldButtonAndTheClickRequest) {
    siji_sentaku.button_held = 1;
    click_oto_flag = 1;
    Sys_WndProc(Ev(plat::EventKind::LUp, 1, 2));
    EXPECT_EQ(siji_sentaku.button_held, 0);
    EXPECT_EQ(click_oto_flag, 0);
}

TEST_F(WndProcTest, DoubleClickIsNotAPress) {
    Sys_WndProc(Ev(plat::EventKind::LDouble, 1, 2));
    EXPECT_TRUE(Shell_Calls().empty());
}

// PositionChanging restarts the music for scene, state and player house. Activate only copies its
// value into sys_joutai.active and logs nothing.
TEST_F(WndProcTest, RoutesTheOtherInputs) {
    sys_joutai.scene = 4;
    sys_joutai.game_state = 7;
    sys_joutai.player_house = 12;
    ongaku_settei.current_track = 3;
    Sys_WndProc(Ev(plat::EventKind::PositionChanging));
    Sys_WndProc(Ev(plat::EventKind::KeyDown, 0, 0, 27));
    Sys_WndProc(Ev(plat::EventKind::RDown, 3, 4));
    Sys_WndProc(Ev(plat::EventKind::Activate, 0, 0, 1));
    EXPECT_EQ(sys_joutai.active, 1);
    Sys_WndProc(Ev(plat::EventKind::Activate, 0, 0, 0));
    EXPECT_EQ(sys_joutai.active, 0);
    // The music restarts even when it was the same track: the track is forgotten first.
    EXPECT_EQ(Shell_Calls(), (Strings{"bgm_select 4 7 12 track -1", "key 27", "rdown"}));
}

TEST_F(WndProcTest, CreationClearsThePointerRecord) {
    mouse_joutai.x = 5;
    mouse_joutai.prev_y = 9;
    Sys_WndProc(Ev(plat::EventKind::Create));
    EXPECT_EQ(mouse_joutai.x, 0);
    EXPECT_EQ(mouse_joutai.prev_y, 0);
}

// In scene 2 Close does nothing. In scene 3 the cursor is shown and the question asked, and with
// no answer scripted the window is not destroyed.
TEST_F(WndProcTest, CloseIsIgnoredInTheOpeningAndAskedElsewhere) {
    sys_joutai.scene = 2;
    Sys_WndProc(Ev(plat::EventKind::Close));
    EXPECT_TRUE(Shell_Log({"message_box", "cursor_show"}).empty());
    sys_joutai.scene = 3;
    Sys_WndProc(Ev(plat::EventKind::Close));  // the script has no answer: No
    EXPECT_EQ(Shell_Log({"message_box", "cursor_show", "destroy_window"}),
              (Strings{"cursor_show 1", U8(u8"message_box 覇道連環Ⅳを終了しますか？")}));
}

}  // namespace
