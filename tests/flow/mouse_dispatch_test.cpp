// The mouse dispatch: the shared press, drag and release state, the routing by scene and game
// state, and the right button's step backs; through the window procedure.
#include "flow/mouse_dispatch.h"

#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/system_popup.h"
#include "flow/flow_fixture.h"
#include "shell/service_calls.h"
#include "support/hook_expect.h"

namespace {

constexpr int kEndX = 783;
constexpr int kRowY = 587;

using MouseDispatch = FlowTest;

// A press while a screen change is pending reaches nothing and sounds no click; its release
// still ends the press: the held state, the button code and the four arrow presses are reset.
TEST_F(MouseDispatch, APressDuringAScreenChangeDoesNothingButItsReleaseStillEndsIt) {
    gamen_kirikae.pending = 1;
    Move(kEndX, kRowY);
    Press(kEndX, kRowY);
    EXPECT_EQ(Flow_Clicks(), 0);
    EXPECT_EQ(siji_sentaku.button_held, -1);
    EXPECT_EQ(siji_sentaku.button_code, -1);
    siji_sentaku.button_held = 1;
    siji_sentaku.button_code = 100;
    gamen_work.up_pressed[0] = gamen_work.up_pressed[1] = 1;
    gamen_work.down_pressed[0] = gamen_work.down_pressed[1] = 1;
    gamen_work.slider_held = 1;
    map_gamen.view_kind = 0;
    Release(kEndX, kRowY);
    EXPECT_EQ(map_gamen.view_kind, 0);
    EXPECT_EQ(siji_sentaku.button_held, 0);
    EXPECT_EQ(siji_sentaku.button_code, -1);
    EXPECT_EQ(gamen_work.up_pressed[0] + gamen_work.up_pressed[1], 0);
    EXPECT_EQ(gamen_work.down_pressed[0] + gamen_work.down_pressed[1], 0);
    EXPECT_EQ(gamen_work.slider_held, 0);
}

// After a release the pressed bar button is 0 with no dialog open (so bar button 0 counts as the
// one pressed), 255 while one is open.
TEST_F(MouseDispatch, AReleaseLeavesThePressedButtonByTheDialogFlag) {
    for (int8_t dialog : {0, 1}) {
        siji_sentaku.dialog_open = dialog;
        siji_sentaku.pressed_button = 3;
        Click(400, 300);
        EXPECT_EQ(siji_sentaku.pressed_button, dialog == 1 ? -1 : 0) << int(dialog);
    }
}

// The press and movement set the held and drag flags the handlers tell a press, a drag and a
// release apart by; the drag flag lives only inside one movement.
TEST_F(MouseDispatch, TheHeldAndDragFlags) {
    Move(400, 300);
    EXPECT_EQ(siji_sentaku.drag_flag, 0);
    Press(400, 300);
    EXPECT_EQ(siji_sentaku.button_held, 1);
    EXPECT_EQ(mouse_joutai.prev_x, 400);
    Move(410, 310);
    EXPECT_EQ(siji_sentaku.drag_flag, 0);
    EXPECT_EQ(mouse_joutai.x, 410);
    EXPECT_EQ(mouse_joutai.prev_x, 400);
    Release(410, 310);
    EXPECT_EQ(siji_sentaku.button_held, 0);
    // The title scene marks every press.
    sys_joutai.scene = 3;
    sys_joutai.game_state = 2;
    siji_sentaku.pressed_button = -1;
    Press(10, 10);
    EXPECT_EQ(siji_sentaku.pressed_button, 1);
}

// A click on the opening ends it: the title is requested (by the shell's call, installed at
// start-up).
TEST_F(MouseDispatch, AClickOnTheOpeningSkipsIt) {
    Service_Calls_Install();
    sys_joutai.scene = 2;
    sys_joutai.game_state = 1;
    Press(400, 300);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, 6);
}

TEST_F(MouseDispatch, TheRightButtonOnTheOptionsGoesBackToTheTitleMenu) {
    sys_joutai.scene = 3;
    sys_joutai.game_state = 3;
    Right();
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, 6);
    gamen_kirikae = {};
    gamen_kirikae.pending = 1;
    gamen_kirikae.target_code = 9;
    Right();
    EXPECT_EQ(gamen_kirikae.target_code, 9);
}

// The press and release of every game state without a screen of its own reach the main
// screen's handlers: the end-of-phase button answers in state 20 as in the phases.
TEST_F(MouseDispatch, StatesWithoutAScreenOfTheirOwnUseTheMainScreen) {
    // A phase's end loads the kit pictures, which this world has no files of: the failed load closes
    // the window, and the waiting line drawn after it finds no display (twice here).
    Expect_Hook("文字描画の開始前に文字が描かれました", 2);
    for (int8_t state : {5, 8, 20}) {
        sys_joutai.game_state = state;
        sys_joutai.acting_house = kPlayer;
        map_gamen.view_kind = 0;
        Flow_Clicks() = 0;
        Click(kEndX, kRowY);
        EXPECT_EQ(Flow_Clicks(), 1) << int(state);
        EXPECT_EQ(map_gamen.view_kind, 1) << int(state);
    }
}

TEST_F(MouseDispatch, TheRightButtonDoesNothingInTheBattleAndEndStates) {
    for (int8_t state : {11, 12, 15, 105}) {
        sys_joutai.game_state = state;
        sys_joutai.meirei_bangou = 7;
        siji_sentaku.open_menu = 10;
        siji_sentaku.bar_open[1] = 1;
        map_gamen.view_kind = 0;
        Move(200, 300);
        Right();
        EXPECT_EQ(siji_sentaku.open_menu, 10) << int(state);
        EXPECT_EQ(siji_sentaku.bar_open[1], 1) << int(state);
        EXPECT_EQ(sys_joutai.meirei_bangou, 7) << int(state);
        EXPECT_EQ(map_gamen.view_kind, 0) << int(state);
    }
}

// On a province map the right button goes back to the whole country, or first clears the marked
// row of the panel's general list.
TEST_F(MouseDispatch, TheRightButtonOnAProvinceMap) {
    map_gamen.view_kind = 0;
    jikoku_list.pointed_castle = 12;
    jikoku_list.page = 1;
    siji_sagyou.busyo_kazu = 3;
    siji_sagyou.gyou_sentaku[2] = 1;
    siji_sagyou.gyou_sentaku[3] = 1;  // past the list: left as it is
    Move(200, 300);
    Right();
    EXPECT_EQ(map_gamen.view_kind, 0);
    EXPECT_EQ(jikoku_list.page, 0);
    EXPECT_EQ(jikoku_list.pointed_castle, 12);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[2], 0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[3], 1);
    Right();
    EXPECT_EQ(map_gamen.view_kind, 1);
    EXPECT_EQ(jikoku_list.pointed_castle, -1);

    // Below the map area the view stays.
    map_gamen.view_kind = 0;
    Move(200, 580);
    Right();
    EXPECT_EQ(map_gamen.view_kind, 0);
}

// The right button closes the menus; with no menu open it still resets the dialog's step and
// flag, and leaves kind 0, which the next release makes none again.
TEST_F(MouseDispatch, TheRightButtonClosesTheMenus) {
    siji_sentaku.open_menu = 10;
    siji_sentaku.bar_open[1] = 1;
    siji_sentaku.item_state[2] = 1;
    siji_sentaku.item_state[3] = 2;
    Move(600, 300);
    Right();
    EXPECT_EQ(siji_sentaku.open_menu, 0);
    EXPECT_EQ(siji_sentaku.bar_open[1], 0);
    EXPECT_EQ(siji_sentaku.item_state[2], 0);
    EXPECT_EQ(siji_sentaku.item_state[3], 2);

    siji_sentaku.open_menu = -1;
    sys_joutai.meirei_bangou = 12;
    siji_sagyou.siji_step = 5;
    Right();
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
    EXPECT_EQ(siji_sentaku.open_menu, 0);
    Click(600, 300);
    EXPECT_EQ(siji_sentaku.open_menu, -1);
}

// In an open dialog the right button steps back: the information list's second level goes back
// to the first and keeps the list open; its first level and the system pop-up close.
TEST_F(MouseDispatch, TheRightButtonInTheInformationListsAndThePopup) {
    siji_sentaku.dialog_open = 1;
    sys_joutai.meirei_bangou = 90;
    siji_sagyou.siji_step = 2;
    map_gamen.view_kind = 1;
    Right();
    EXPECT_EQ(siji_sagyou.siji_step, 1);
    EXPECT_EQ(map_gamen.view_kind, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
    EXPECT_EQ(sys_joutai.meirei_bangou, 90);
    Right();
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(map_gamen.view_kind, 1);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);

    siji_sentaku.dialog_open = 1;
    sys_joutai.meirei_bangou = 110;
    system_popup = {1, 2, 1, 1, 0};
    Right();
    EXPECT_EQ(system_popup.open + system_popup.kind + system_popup.spare + system_popup.chosen, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
}

}  // namespace
