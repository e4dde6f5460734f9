// A game played with the mouse: twelve turns of a demo scenario in which the player's house ends
// every one of its phases by a press and release on the end-of-phase button, delivered through
// the headless back-end's event queue and the window procedure as the real loop delivers them.
#include "core/sys.h"
#include "flow/turn_fixture.h"

namespace {

constexpr int kEndX = 783;
constexpr int kEndY = 587;

// One pass of the main loop while active: the waiting events to the window procedure, then a frame
// and its wait.
void Loop_Frame() {
    plat::Event e;
    while (plat::peek_event() && plat::get_event(e))
        Sys_WndProc(e);
    const uint32_t stamp = plat::ms_now();
    Sys_Scene_Frame();
    plat::frame_wait_until(stamp + kSysFrameMs);
}

void Click_Queue(int x, int y) {
    const int next = plat::headless::frames_done();
    plat::headless::queue_event(next, plat::Event{plat::EventKind::MouseMove, x, y, 0});
    plat::headless::queue_event(next, plat::Event{plat::EventKind::LDown, x, y, 0});
    plat::headless::queue_event(next, plat::Event{plat::EventKind::LUp, x, y, 0});
}

TEST_F(TurnGameTest, TwelveTurnsEndedByTheEndOfPhaseButton) {
    Game_Start(1, 4321);
    const uint16_t year = sys.year;
    const uint8_t month = sys.turn;
    int updates = 0;
    int clicks = 0;
    int ended_by_click = 0;
    int ended_otherwise = 0;
    bool clicked = false;    // a click was queued in the player's current turn
    int8_t turn_state = -1;  // the state of the player's current turn, -1 none
    int8_t state = sys_joutai.game_state;
    for (int i = 0; i < 30000 && updates < 12; ++i) {
        if (Player_Acts() && !clicked) {
            Click_Queue(kEndX, kEndY);
            clicked = true;
            ++clicks;
        }
        if (Player_Acts())
            turn_state = sys_joutai.game_state;
        Update_Questions_Answer();
        Loop_Frame();
        if (turn_state != -1 && !(Player_Acts() && sys_joutai.game_state == turn_state)) {
            ++(clicked ? ended_by_click : ended_otherwise);
            clicked = false;
            turn_state = -1;
        }
        if (sys_joutai.game_state == GAME_STATE_KOUSIN && state != GAME_STATE_KOUSIN)
            ++updates;
        state = sys_joutai.game_state;
    }
    EXPECT_EQ(updates, 12);
    EXPECT_EQ(sys.year, year + 2);
    EXPECT_EQ(sys.turn, month);
    // Every one of the player's turns ended by the button, and every click ended one.
    EXPECT_EQ(ended_otherwise, 0);
    EXPECT_EQ(ended_by_click, clicks);
    EXPECT_GE(ended_by_click, 12 * 4);
}

}  // namespace
