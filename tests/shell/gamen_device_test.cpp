// The screen blits, the window-mode hover clearing and the full-screen restore.
#include <string>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"
#include "support/hook_expect.h"

namespace {

using Strings = std::vector<std::string>;

// Window callback that drops every event; these tests need a window but drive no input through it.
void Ignore_Event(const plat::Event&) {}

class GamenDeviceTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, Ignore_Event));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        // Work surfaces have to exist before surface 1 can be filled below; 1 means they were
        // created.
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        // Work surface 1: every pixel tells where it came from (never 0, so never keyed out).
        plat::Surface& s = *gamen_surface[1];
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                // Value 1 + x + 800 × (y % 64): for example (30, 0) gives 31 and (99, 4) gives
                // 3300. It is unique for each column and row within a 64-row band and at most
                // 51200, so it is never 0 and never 0xFFFF.
                s.set_pixel(x, y, static_cast<uint16_t>(1 + x + (y % 64) * 800 % 60000));
            }
        }
        // No source pixel is 0xFFFF, so any screen pixel that still reads 0xFFFF was not written
        // by the blit.
        plat::back_buffer().fill(0xFFFF);
    }
    // Screen compares the back buffer with these source pixels to show which source pixel landed
    // where.
    static uint16_t Source(int x, int y) { return gamen_surface[1]->pixel(x, y); }
    static uint16_t Screen(int x, int y) { return plat::back_buffer().pixel(x, y); }
};

TEST_F(GamenDeviceTest, BlitClipsToTheScreenAndKeepsTheVisiblePartInPlace) {
    // x = -30 with a 100-wide rectangle: its right 70 columns land at x 0.
    EXPECT_EQ(Gamen_Surface_Blt(-30, 10, 1, 0, 0, 100, 5, 0), 1);
    EXPECT_EQ(Screen(0, 10), Source(30, 0));
    EXPECT_EQ(Screen(69, 14), Source(99, 4));
    EXPECT_EQ(Screen(70, 10), 0xFFFF);

    // x = 750: its left 50 columns.
    plat::back_buffer().fill(0xFFFF);
    // Source columns 200 to 299 at x 750: only screen columns 750 to 799 exist, so source columns
    // 200 to 249 are drawn.
    EXPECT_EQ(Gamen_Surface_Blt(750, 0, 1, 200, 0, 300, 5, 0), 1);
    EXPECT_EQ(Screen(750, 0), Source(200, 0));
    EXPECT_EQ(Screen(799, 4), Source(249, 4));
    EXPECT_EQ(Screen(749, 0), 0xFFFF);

    // y = -3 and past the bottom.
    plat::back_buffer().fill(0xFFFF);
    // Source rows 10 to 19 at y −3: the first three rows fall off, so screen rows 0 to 6 get
    // source rows 13 to 19.
    EXPECT_EQ(Gamen_Surface_Blt(0, -3, 1, 0, 10, 4, 20, 0), 1);
    EXPECT_EQ(Screen(0, 0), Source(0, 13));
    EXPECT_EQ(Screen(0, 6), Source(0, 19));
    EXPECT_EQ(Screen(0, 7), 0xFFFF);
    // At y 595, only source rows 0 to 4 fit above the bottom edge.
    EXPECT_EQ(Gamen_Surface_Blt(0, 595, 1, 0, 0, 4, 20, 0), 1);
    EXPECT_EQ(Screen(0, 599), Source(0, 4));

    // Entirely off the screen: nothing.
    plat::back_buffer().fill(0xFFFF);
    // A fully clipped rectangle still returns 1; it just draws nothing.
    EXPECT_EQ(Gamen_Surface_Blt(-200, 0, 1, 0, 0, 100, 5, 0), 1);
    EXPECT_EQ(Gamen_Surface_Blt(0, 700, 1, 0, 0, 100, 5, 0), 1);
    EXPECT_EQ(Screen(0, 0), 0xFFFF);
    // Blits only write the back buffer; none of them presents.
    EXPECT_EQ(plat::headless::present_count(), 0);
}

TEST_F(GamenDeviceTest, KeyedBlitLeavesTheScreenWhereTheSourceIsBlack) {
    gamen_surface[1]->set_pixel(5, 0, 0);
    EXPECT_EQ(Gamen_Surface_Blt(100, 100, 1, 0, 0, 10, 1, 1), 1);
    EXPECT_EQ(Screen(105, 100), 0xFFFF);
    EXPECT_EQ(Screen(104, 100), Source(4, 0));
    EXPECT_EQ(Gamen_Surface_Blt(100, 100, 1, 0, 0, 10, 1, 0), 1);
    EXPECT_EQ(Screen(105, 100), 0);
}

TEST_F(GamenDeviceTest, BadSurfaceIndexDrawsNothing) {
    // The Blt message is expected twice, once for index 12 and once for −1; a rejected index
    // returns 0.
    Expect_Hook("Gamen_Surface_Blt: 画面外サーフェス番号が不正です", 2);
    Expect_Hook("Gamen_Surface_StretchBlt: 画面外サーフェス番号が不正です");
    EXPECT_EQ(Gamen_Surface_Blt(0, 0, 12, 0, 0, 10, 10, 0), 0);
    EXPECT_EQ(Gamen_Surface_Blt(0, 0, -1, 0, 0, 10, 10, 0), 0);
    EXPECT_EQ(Gamen_Surface_StretchBlt(0, 0, 10, 10, 12, 0, 0, 10, 10, 0), 0);
    EXPECT_EQ(Screen(0, 0), 0xFFFF);
}

TEST_F(GamenDeviceTest, StretchedStripIsClippedAtTheBottomWithScaleOne) {
    // The wipe's 20-row strip into a 24-row band at y 580: rows 580-599 come from the top 16
    // source rows.
    EXPECT_EQ(Gamen_Surface_StretchBlt(0, 580, 800, 604, 1, 0, 540, 800, 560, 0), 1);
    for (int y = 580; y < 600; ++y) {
        bool from_top_rows = false;
        for (int sy = 540; sy < 556; ++sy) {
            from_top_rows = from_top_rows || Screen(7, y) == Source(7, sy);
        }
        EXPECT_TRUE(from_top_rows) << "row " << y;
    }
    EXPECT_EQ(Screen(7, 580), Source(7, 540));
    EXPECT_EQ(Screen(7, 579), 0xFFFF);
}

TEST_F(GamenDeviceTest, StretchWithoutWidthOrHeightReturns0AndDrawsNothing) {
    // Columns are destination left, top, right, bottom, then source left, top, right, bottom. Each
    // case has one span of zero length, with equal ends.
    const int cases[][8] = {
        {0, 0, 0, 10, 0, 0, 10, 10},  // destination without width
        {0, 0, 10, 10, 5, 0, 5, 10},  // source without width
        {0, 0, 10, 0, 0, 0, 10, 10},  // destination without height
        {0, 0, 10, 10, 0, 3, 10, 3},  // source without height
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Gamen_Surface_StretchBlt(c[0], c[1], c[2], c[3], 1, c[4], c[5], c[6], c[7], 0), 0);
    }
    EXPECT_EQ(Screen(0, 0), 0xFFFF);
}

TEST_F(GamenDeviceTest, ShrinkingStretchIsClippedInProportion) {
    // A destination smaller than its source has scale 0; clipping it must not divide by zero.
    EXPECT_EQ(Gamen_Surface_StretchBlt(-10, -10, 30, 30, 1, 0, 0, 80, 80, 0), 1);
    EXPECT_EQ(Screen(0, 0), Source(20, 20));
}

// The hover and press marks the window-mode presentation clears once the pointer has left.
void Set_Marks(int8_t state, int8_t dialog_open) {
    sys_joutai.game_state = state;
    siji_sentaku.dialog_open = dialog_open;
    siji_sentaku.pressed_button = 3;
    for (int i = 0; i < 9; ++i) {
        // Alternating lights let the siege case show which values and groups are cleared.
        siji_sentaku.bar_open[i] = static_cast<int8_t>(i % 3);  // 0, 1, 2, 0, 1, 2, ...
    }
    siji_sentaku.button_held = 1;
    siji_sentaku.button_code = 100;
    gamen_work.slider_held = 1;
    gamen_work.up_pressed[0] = gamen_work.up_pressed[1] = 1;
    gamen_work.down_pressed[0] = gamen_work.down_pressed[1] = 1;
    gamen_work.yes_pressed = gamen_work.no_pressed = 1;
    for (int i = 0; i < 6; ++i) {
        kassen.gamen_button[i].state = static_cast<uint8_t>(i == 5 ? 2 : 1);  // the last one pointed
    }
    kassen.gamen_button[21].pressed = kassen.gamen_button[22].pressed = 1;
}

TEST_F(GamenDeviceTest, PointerInsideTheWindowKeepsTheMarks) {
    // The edges (0, 0) and (800, 600) count as inside: nothing is cleared, yet each call still
    // presents.
    for (plat::Point p : {plat::Point{0, 0}, plat::Point{800, 600}, plat::Point{400, 300}}) {
        Set_Marks(5, 0);
        plat::headless::set_cursor_client_pos(p);
        Gamen_BackBuffer_Present();
        EXPECT_EQ(siji_sentaku.pressed_button, 3);
        EXPECT_EQ(gamen_work.yes_pressed, 1);
        EXPECT_EQ(siji_sentaku.button_code, 100);
    }
    EXPECT_EQ(plat::headless::present_count(), 3);
}

TEST_F(GamenDeviceTest, PointerOutsideTheWindowClearsTheMarks) {
    const struct {
        plat::Point p;
        int8_t state;
        int8_t dialog;
        int8_t pressed;       // the pressed menu group afterwards
        int8_t bars[9];       // the menu-group lights afterwards
        bool battle_cleared;  // the battle's buttons and highlights
    } cases[] = {
        {{-1, 300}, 5, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {{801, 300}, 9, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {{400, -1}, 12, 0, 0, {0, 0, 2, 0, 0, 2, 0, 1, 2}, false},   // the siege: lit ones of the first five
        {{400, 601}, 5, 1, -1, {0, 1, 2, 0, 1, 2, 0, 1, 2}, false},  // a dialog keeps the lights
    };
    // Going by the cases, state 5 with no dialog clears every group light and sets the pressed
    // group to 0. State 9 also clears the battle's buttons. State 12 turns off only lights of
    // value 1 in groups 0 to 4. An open dialog keeps all lights and sets the pressed group to −1.
    for (const auto& c : cases) {
        SCOPED_TRACE("pointer " + std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        Set_Marks(c.state, c.dialog);
        plat::headless::set_cursor_client_pos(c.p);
        Gamen_BackBuffer_Present();
        EXPECT_EQ(siji_sentaku.pressed_button, c.pressed);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(siji_sentaku.bar_open[i], c.bars[i]) << "group " << i;
        }
        // These marks are reset whatever the state or dialog.
        EXPECT_EQ(siji_sentaku.button_held, -1);
        EXPECT_EQ(siji_sentaku.button_code, -1);
        EXPECT_EQ(gamen_work.slider_held, 0);
        EXPECT_EQ(gamen_work.up_pressed[0] + gamen_work.up_pressed[1] + gamen_work.down_pressed[0] +
                      gamen_work.down_pressed[1],
                  0);
        EXPECT_EQ(gamen_work.yes_pressed + gamen_work.no_pressed, 0);
        // The battle's lit buttons and pressed marks are cleared only in state 9.
        EXPECT_EQ(kassen.gamen_button[0].state == 0 && kassen.gamen_button[4].state == 0 &&
                      kassen.gamen_button[21].pressed == 0 && kassen.gamen_button[22].pressed == 0,
                  c.battle_cleared);
        EXPECT_EQ(kassen.gamen_button[5].state, 2);  // only lit buttons go dark
    }
}

// The reloads after a lost device, recorded by name.
int Rec_Slides() {
    Shell_Call("slides");
    return 1;
}
int Rec_Title() {
    Shell_Call("title");
    return 1;
}
int Rec_Slots() {
    Shell_Call("slots");
    return 1;
}
int Rec_Houses() {
    Shell_Call("houses");
    return 1;
}
void Rec_Options() {
    Shell_Call("options");
}
int Rec_Battle() {
    Shell_Call("battle");
    return 1;
}
int Rec_Siege() {
    Shell_Call("siege");
    return 0;
}  // its failure is ignored
int Rec_Update() {
    Shell_Call("update");
    return 1;
}
int Rec_History() {
    Shell_Call("history");
    // Returning 0 likewise checks that a failing history reload does not end the session.
    return 0;
}  // its failure is ignored
void Rec_Bgm(int scene, int state, int) {
    Shell_Call("bgm " + std::to_string(scene) + " " + std::to_string(state));
}

TEST_F(GamenDeviceTest, LostDeviceInFullScreenReloadsTheCurrentScreen) {
    gamen_full_screen = true;
    // Every reload is logged by name, so each case's expected list shows which reloads ran for
    // that scene and state, and in what order.
    gamen_reload_calls = {Rec_Slides, Rec_Title, Rec_Slots,  Rec_Houses,  Rec_Options,
                          Rec_Battle, Rec_Siege, Rec_Update, Rec_History, Rec_Bgm};
    const struct {
        int8_t scene;
        int8_t state;
        uint8_t ending_slides;
        Strings reloads;
    } cases[] = {
        {2, 1, 0, {"slides", "bgm 2 1"}},  {3, 0, 0, {"title", "bgm 3 0"}},
        {3, 1, 0, {"slots", "bgm 3 1"}},   {3, 2, 0, {"houses", "bgm 3 2"}},
        {3, 3, 0, {"options", "bgm 3 3"}}, {4, 9, 0, {"battle", "bgm 4 9"}},
        {4, 12, 0, {"siege", "bgm 4 12"}}, {4, 15, 0, {"slides", "update", "bgm 4 15"}},
        {4, 5, 0, {"update", "bgm 4 5"}},  {5, 0, 0, {"history", "bgm 5 0"}},
        {5, 0, 1, {"slides", "bgm 5 0"}},  {7, 0, 0, {"bgm 7 0"}},
    };
    for (const auto& c : cases) {
        Shell_Calls().clear();
        sys_joutai.scene = c.scene;
        sys_joutai.game_state = c.state;
        ayumi_joutai.ending_slides = c.ending_slides;
        const int before = plat::headless::present_count();
        // Each case starts from a freshly lost device, so every present goes through the reload
        // path.
        plat::headless::simulate_lost_device();
        Gamen_BackBuffer_Present();
        EXPECT_EQ(Shell_Calls(), c.reloads) << "scene " << int{c.scene} << " state " << int{c.state};
        // After the reload the frame is still presented, once.
        EXPECT_EQ(plat::headless::present_count(), before + 1);  // presented after the reload
    }
    EXPECT_TRUE(plat::window_exists());
}

int Rec_Update_Fails() {
    Shell_Call("update");
    return 0;
}
int Rec_Update_Lost_Again() {
    Shell_Call("update");
    plat::headless::simulate_lost_device();
    return 1;
}

TEST_F(GamenDeviceTest, FailedReloadDestroysTheWindowAndEndlessLossSkipsTheFrame) {
    gamen_full_screen = true;
    sys_joutai.scene = 4;
    sys_joutai.game_state = 5;
    gamen_reload_calls.bgm_select = Rec_Bgm;

    // The update reload reports success but loses the device again, so each try logs update and
    // music, 2 calls per try. After kGamenPresentTries tries the frame is dropped, with nothing
    // presented and the window kept.
    gamen_reload_calls.update = Rec_Update_Lost_Again;
    plat::headless::simulate_lost_device();
    Gamen_BackBuffer_Present();  // returns: the frame is skipped
    EXPECT_EQ(Shell_Calls().size(), 2u * kGamenPresentTries);
    EXPECT_EQ(plat::headless::present_count(), 0);
    EXPECT_TRUE(plat::window_exists());

    // A reload that returns 0 ends with the window destroyed.
    gamen_reload_calls.update = Rec_Update_Fails;
    plat::headless::simulate_lost_device();
    Gamen_BackBuffer_Present();
    EXPECT_FALSE(plat::window_exists());
}

TEST_F(GamenDeviceTest, WindowModeRemakesOnlyThePresentationOnALostDevice) {
    gamen_reload_calls.update = Rec_Update;
    sys_joutai.scene = 4;
    plat::headless::simulate_lost_device();
    Gamen_BackBuffer_Present();
    // In window mode no screen is reloaded: the failed present is followed by a display restore
    // and one more present.
    EXPECT_TRUE(Shell_Calls().empty());
    EXPECT_EQ(Shell_Log({"present", "restore_display"}),
              (Strings{"present lost", "restore_display", "present"}));
}

}  // namespace
