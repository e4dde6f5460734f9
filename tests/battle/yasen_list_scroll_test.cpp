// The field battle's two unit lists each scroll only themselves. A scroll arrow held, the thumb
// dragged down its track or the wheel turned over a list, through the mouse dispatch and the
// screen's frames, in the formation choice and in the player's order phase, moves that list's first
// shown row and the rows it draws, and leaves the other list's first row and its rows as they were.
// When the set-up ends, both lists start again from their first rows with their thumbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "battle/yasen_step.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_jinkei.h"
#include "battle_rules/yasen_joutai.h"
#include "flow/mouse_dispatch.h"
#include "shell/service_calls.h"
#include "shell/winmain.h"
#include "yasen_gamen_fixture.h"

namespace {

enum class Scroll : uint8_t { Arrow, Thumb, Wheel };

class BattleDemoListScroll : public BattleDemoGamenBase {
protected:
    // Both sides with 13 units, every row of a list telling its unit by its soldiers.
    void SetUp() override {
        BattleDemoGamenBase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Kassen_Set(13, 13);
        for (int side = 0; side < 2; ++side) {
            for (int u = 0; u < 13; ++u)
                kassen.side[side].butai[u].heisuu = static_cast<uint16_t>(1000 + 111 * u);
        }
        sys_joutai.scene = SCENE_GAME;
    }

    static uint32_t At(int x, int y) { return Sys_Position_Pack(x, y); }
    // The first shown row of a side's list: the player's (right) and the enemy's (left).
    static int Top(int side) { return side == 0 ? kassen.itiran_top : kassen.itiran_top2; }
    // The rows a side's list draws (icons, names and figures), its scroll bar left out.
    static std::unique_ptr<plat::Surface> Rows(int side) {
        const int left = side == 0 ? 416 : 16;
        return Surface_Crop(plat::back_buffer(), plat::Rect{left, 430, left + 354, 566});
    }
};

TEST_F(BattleDemoListScroll, ScrollingOneListLeavesTheOtherAlone) {
    // What each way of scrolling does to a list of 13 rows, 8 shown, from its top: an arrow held
    // six frames moves it a row every second frame, the thumb dragged to the track's bottom shows
    // the last eight rows, a notch of the wheel toward the player moves it three rows.
    struct Case {
        const char* name;
        Scroll how;
        int top_after;
    };
    static const Case kCases[] = {
        {"down arrow held", Scroll::Arrow, 3},
        {"thumb dragged down", Scroll::Thumb, 5},
        {"wheel turned", Scroll::Wheel, 3},
    };
    // The lists' scroll bars stand at x 370 (enemy) and 770 (own); their thumbs start at the top
    // of the track (434 to 502 for 13 rows), their down arrows at y 550 to 566.
    for (const Case& c : kCases) {
        for (const int side : {0, 1}) {
            for (const int8_t sub : {kYasenSubJinkei, kYasenSubPlayer}) {
                SCOPED_TRACE(std::string(c.name) + (side == 0 ? ", own list" : ", enemy list") +
                             ", sub-state " + std::to_string(sub));
                sys_joutai.sub_state = sub;
                sys_joutai.meirei_bangou = 0;
                kassen.itiran_top = kassen.itiran_top2 = 0;
                gamen_work = {};
                wheel_joutai = {};
                siji_sentaku.button_held = -1;
                siji_sentaku.drag_flag = 0;
                Yasen_ButaiListThumb_Set();
                const int bar = side == 0 ? 778 : 378;
                Mouse_Move(At(bar - 200, 500));
                Yasen_Gamen_Draw();
                const auto rows_before = Rows(1 - side);
                const auto own_rows_before = Rows(side);

                switch (c.how) {
                    case Scroll::Arrow:
                        Mouse_Move(At(bar, 558));
                        Mouse_LButtonDown(At(bar, 558));
                        for (int f = 0; f < 6; ++f)
                            Yasen_Gamen_Draw();
                        Mouse_LButtonUp(At(bar, 558));
                        break;
                    case Scroll::Thumb:
                        Mouse_Move(At(bar, 468));
                        Mouse_LButtonDown(At(bar, 468));
                        Yasen_Gamen_Draw();
                        Mouse_Move(At(bar, 546));
                        Yasen_Gamen_Draw();
                        Mouse_LButtonUp(At(bar, 546));
                        break;
                    case Scroll::Wheel:
                        Sys_WndProc(plat::Event{plat::EventKind::Wheel, 0, 0, -120});
                        break;
                }
                // A frame draws the rows before it applies the wheel: the next one shows them.
                Yasen_Gamen_Draw();
                Yasen_Gamen_Draw();

                EXPECT_EQ(Top(side), c.top_after) << "the list scrolled";
                EXPECT_EQ(Top(1 - side), 0) << "the other list's first row";
                EXPECT_FALSE(Same_Pixels(*own_rows_before, *Rows(side))) << "the list's rows moved";
                EXPECT_TRUE(Same_Pixels(*rows_before, *Rows(1 - side))) << "the other list's rows";
            }
        }
    }
}

// The set-up ended after the enemy's list was scrolled to its end: the player's order phase shows
// each list from its first row with its thumb at the top of its track, as a list just filled
// shows it, and one click of the enemy list's down arrow moves its rows and its thumb a row down
// together.
TEST_F(BattleDemoListScroll, AfterTheSetUpEachThumbStandsWithItsRows) {
    // The calls the game installs at its start-up.
    Service_Calls_Install();
    sys_joutai.sub_state = kYasenSubJinkei;
    sys_joutai.meirei_bangou = 0;
    gamen_work = {};
    Yasen_ButaiListThumb_Set();
    // The enemy list's down arrow held until the list shows its last eight rows.
    Mouse_Move(At(378, 558));
    Mouse_LButtonDown(At(378, 558));
    for (int f = 0; f < 12; ++f)
        Yasen_Gamen_Draw();
    Mouse_LButtonUp(At(378, 558));
    ASSERT_EQ(Top(1), 5);
    ASSERT_EQ(gamen_work.thumb_rect[0][3], 546) << "the enemy's thumb at the bottom of its track";

    // The last question of the set-up answered Yes: the battle's turns begin.
    kassen.gamen_button[YASEN_BTN_HAI].pressed = 1;
    Yasen_HaichiKakunin_Run(HAICHI_KAKUNIN_FUKUHEI);
    ASSERT_EQ(sys_joutai.sub_state, kYasenSubTurnKaisi);
    kassen.gamen_button[YASEN_BTN_HAI].pressed = 0;
    sys_joutai.sub_state = kYasenSubPlayer;
    Mouse_Move(At(200, 200));
    Yasen_Gamen_Draw();
    EXPECT_EQ(Top(1), 0);
    EXPECT_EQ(Top(0), 0);
    // Each list with its scroll bar, drawn as after the set-up and as a list just filled draws it.
    const auto list = [](int side) {
        const int left = side == 0 ? 416 : 16;
        return Surface_Crop(plat::back_buffer(), plat::Rect{left, 430, left + 372, 566});
    };
    const auto shown_enemy = list(1);
    const auto shown_own = list(0);
    const gamen_work_rec shown = gamen_work;
    Yasen_ButaiListThumb_Set();
    Yasen_Gamen_Draw();
    EXPECT_TRUE(Same_Pixels(*shown_enemy, *list(1))) << "the enemy's list and its thumb";
    EXPECT_TRUE(Same_Pixels(*shown_own, *list(0))) << "the player's list and its thumb";
    gamen_work = shown;
    Yasen_Gamen_Draw();

    // One click of the enemy list's down arrow: a row down, and the thumb a row's pitch (112 / 13
    // pixels) down, as tall as before.
    const int32_t* thumb = gamen_work.thumb_rect[0];
    const int32_t top_before = thumb[1];
    const int32_t height = thumb[3] - thumb[1];
    Mouse_Move(At(378, 558));
    Mouse_LButtonDown(At(378, 558));
    Yasen_Gamen_Draw();
    Yasen_Gamen_Draw();
    Mouse_LButtonUp(At(378, 558));
    Yasen_Gamen_Draw();
    EXPECT_EQ(Top(1), 1);
    EXPECT_EQ(thumb[1] - top_before, 8) << "the enemy's thumb moved with its rows";
    EXPECT_EQ(thumb[3] - thumb[1], height);
    EXPECT_FALSE(Same_Pixels(*shown_enemy, *list(1))) << "the enemy's list shows its next rows";
}

}  // namespace
