// The mouse on the field-battle screen, by sub-state: presses, releases, moves and the right button
// run through the handlers on a battle set up in code.
#include "battle/yasen_mouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/yasen_gamen.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_joutai.h"
#include "yasen_gamen_fixture.h"

namespace {

class YasenMouse : public YasenWorld {
protected:
    void SetUp() override {
        YasenWorld::SetUp();
        click_oto_flag = 0;
        gamen_work.drag[0] = gamen_work.drag[1] = 0;
        wheel_joutai = {};
    }
    static void Press(int16_t x, int16_t y) {
        Mouse(x, y);
        siji_sentaku.button_held = 1;
        siji_sentaku.drag_flag = 0;
        Yasen_Mouse_Click();
    }
    static void Release(int16_t x, int16_t y) {
        Mouse(x, y);
        siji_sentaku.button_held = -1;
        Yasen_Mouse_Click();
        siji_sentaku.button_held = 0;
    }
    static void Click(int16_t x, int16_t y) {
        Press(x, y);
        Release(x, y);
    }
    static bool Menu_Open() { return kassen.gamen_button[YASEN_BTN_MENU].pressed == 1; }
    static bool LaneMenu_Open() { return kassen.gamen_button[YASEN_BTN_LANE_MENU].pressed == 1; }
};

// The bottom bar: a button acts once, on the release, for the button under the release.
TEST_F(YasenMouse, BarButtonsActOnTheReleaseForTheButtonUnderIt) {
    struct Case {
        int16_t press_x;
        int16_t release_x;
        int16_t y;
        int8_t sub_state;
        uint8_t selected;
    };
    static const Case kCases[] = {
        {300, 300, 584, kYasenSubTaikyaku, 255},  // retreat
        {300, 40, 584, kYasenSubPlayer, 0},       // next unit: the first that has not acted
        {300, 600, 584, kYasenSubPlayer, 255},    // beyond the buttons
        {300, 300, 595, kYasenSubPlayer, 255},    // below the band
        {264, 264, 584, kYasenSubPlayer, 255},    // on the button's edge
    };
    for (const Case& c : kCases) {
        SetUp();
        Press(c.press_x, c.y);
        EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer) << "a press only points";
        Release(c.release_x, c.y);
        EXPECT_EQ(sys_joutai.sub_state, c.sub_state) << c.press_x << " to " << c.release_x << " at " << c.y;
        EXPECT_EQ(kassen.sentaku_butai, c.selected) << c.release_x;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(kassen.gamen_button[i].pressed, 0) << "button " << i << " left pointed";
        // A second release acts no more.
        Release(c.release_x, c.y);
        EXPECT_EQ(sys_joutai.sub_state, c.sub_state);
    }
    // Next unit goes on from the selected unit and skips the units that acted.
    SetUp();
    kassen.side[0].butai[1].turn_joutai = 1;
    kassen.sentaku_butai = 0;
    Click(40, 584);
    EXPECT_EQ(kassen.sentaku_butai, 2);
    EXPECT_EQ(siji_sagyou.yasen_sentaku, 2);
    EXPECT_TRUE(Menu_Open() || LaneMenu_Open());
    Click(40, 584);
    EXPECT_EQ(kassen.sentaku_butai, 255) << "no unit after the last";
}

// The end-of-phase button answers only at y 576 to 594, marks every own unit on the field as
// acted and hands the phase over.
TEST_F(YasenMouse, EndOfPhaseButton) {
    struct Case {
        int16_t x;
        int16_t y;
        bool ends;
    };
    static const Case kCases[] = {
        {785, 585, true},  {772, 576, true},  {798, 594, true},  {785, 595, false},
        {785, 575, false}, {771, 585, false}, {760, 585, false},
    };
    for (const Case& c : kCases) {
        SetUp();
        kassen.side[0].butai[2].map_x = 255;
        kassen.side[0].butai[2].map_y = 255;
        kassen.sentaku_butai = 1;
        Press(c.x, c.y);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_IIE].pressed, c.ends ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(click_oto_flag, c.ends ? 1 : 0);
        Release(c.x, c.y);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_IIE].pressed, 0);
        EXPECT_EQ(sys_joutai.sub_state, c.ends ? kYasenSubCpu : kYasenSubPlayer) << c.x << "," << c.y;
        EXPECT_EQ(kassen.side[0].butai[0].turn_joutai, c.ends ? 1 : 0);
        EXPECT_EQ(kassen.side[0].butai[2].turn_joutai, 0) << "a unit off the field is not marked";
        EXPECT_EQ(kassen.sentaku_butai, c.ends ? 255 : 1);
    }
}

// With the field menu open a release on empty ground drops the selection and closes the menus;
// with the flank menu open it does not. A release on another unit selects it.
TEST_F(YasenMouse, ReleaseOnEmptyGroundWithAMenuOpen) {
    const kassen_butai& b1 = kassen.side[0].butai[1];
    Click(static_cast<int16_t>(b1.gamen_x + 30), static_cast<int16_t>(b1.gamen_y + 20));
    ASSERT_EQ(kassen.sentaku_butai, 1);
    ASSERT_TRUE(Menu_Open());
    EXPECT_EQ(siji_sagyou.yasen_sentaku, 1);
    const kassen_butai& b2 = kassen.side[0].butai[2];
    Click(static_cast<int16_t>(b2.gamen_x + 30), static_cast<int16_t>(b2.gamen_y + 20));
    EXPECT_EQ(kassen.sentaku_butai, 2);
    EXPECT_TRUE(Menu_Open());
    Press(100, 60);
    EXPECT_EQ(kassen.sentaku_butai, 2) << "a press on empty ground keeps the selection";
    Release(100, 60);
    EXPECT_EQ(kassen.sentaku_butai, 255);
    EXPECT_EQ(siji_sagyou.yasen_sentaku, -1);
    EXPECT_FALSE(Menu_Open());
    EXPECT_FALSE(LaneMenu_Open());

    // A unit in the flank lane opens the flank menu, which stays open over empty ground.
    kassen.side[0].butai[0].map_x = 0;
    kassen.side[0].butai[0].map_y = 11;
    kassen.side[0].butai[0].haiti_kind = 3;
    kassen.side[0].butai[0].gamen_x = 688;
    kassen.side[0].butai[0].gamen_y = 270 + 20 * kassen.kibo;
    Click(700, 320);
    ASSERT_EQ(kassen.sentaku_butai, 0);
    ASSERT_TRUE(LaneMenu_Open());
    Click(100, 60);
    EXPECT_EQ(kassen.sentaku_butai, 0);
    EXPECT_TRUE(LaneMenu_Open());
    // A unit that has acted is not selected from the map.
    Yasen_Sentaku_Clear();
    kassen.side[0].butai[1].turn_joutai = 1;
    Click(static_cast<int16_t>(b1.gamen_x + 30), static_cast<int16_t>(b1.gamen_y + 20));
    EXPECT_EQ(kassen.sentaku_butai, 255);
    EXPECT_FALSE(Menu_Open());
}

TEST_F(YasenMouse, RightButton) {
    struct Case {
        int8_t sub_state;
        int8_t step;
        int8_t step_after;
        uint8_t selected_after;
    };
    static const Case kCases[] = {
        {kYasenSubPlayer, 0, 0, 255},
        {kYasenSubJinkei, kYasenStepJinkeiKakunin, kYasenStepNasi, 1},
        {kYasenSubJinkei, 0, 0, 1},
        {kYasenSubCpu, 0, 0, 1},
        {kYasenSubYobi, kYasenStepYobiKettei, kYasenStepYobiKettei, 1},
    };
    for (const Case& c : kCases) {
        sys_joutai.sub_state = c.sub_state;
        sys_joutai.meirei_bangou = c.step;
        kassen.sentaku_butai = 1;
        siji_sagyou.yasen_sentaku = 1;
        kassen.gamen_button[YASEN_BTN_MENU].pressed = 1;
        Yasen_Sentaku_Clear();
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step_after) << int{c.sub_state};
        EXPECT_EQ(kassen.sentaku_butai, c.selected_after) << int{c.sub_state};
        EXPECT_EQ(Menu_Open(), c.selected_after != 255);
    }
}

// The wheel scrolls a list only when it holds more than 8 units, and not while a thumb is held.
TEST_F(YasenMouse, WheelTarget) {
    struct Case {
        int n0;
        int n1;
        int16_t x;
        int16_t y;
        uint8_t drag0;
        uint8_t drag1;
        uint8_t target;
    };
    static const Case kCases[] = {
        {8, 8, 500, 500, 0, 0, 0},  {9, 8, 500, 500, 0, 0, 2},   {9, 9, 200, 500, 0, 0, 1},
        {8, 9, 500, 500, 0, 0, 0},  {9, 9, 200, 429, 0, 0, 0},   {9, 9, 786, 568, 0, 0, 2},
        {9, 9, 787, 500, 0, 0, 0},  {9, 9, 500, 500, 0, 1, 0},   {13, 13, 10, 430, 0, 0, 1},
        {13, 13, 10, 430, 1, 0, 0}, {13, 13, 400, 500, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        Kassen_Set(c.n0, c.n1);
        gamen_work.drag[0] = c.drag0;
        gamen_work.drag[1] = c.drag1;
        Mouse(c.x, c.y);
        Yasen_ListWheel_Set();
        EXPECT_EQ(wheel_joutai.target, c.target) << c.n0 << "/" << c.n1 << " at " << c.x << "," << c.y;
    }
}

// The lists' scroll thumbs are taken by a press in every sub-state.
TEST_F(YasenMouse, ScrollThumbsAnswerInEverySubState) {
    Kassen_Set(13, 13);
    for (const int8_t sub : {20, 23, 24, 29, 30, 35, 36, 39, 40, 41, 42, 100}) {
        sys_joutai.sub_state = sub;
        sys_joutai.meirei_bangou = 0;
        for (int slot = 0; slot < 2; ++slot) {
            gamen_work.drag[0] = gamen_work.drag[1] = 0;
            Yasen_ButaiListThumb_Set();
            const int32_t* r = gamen_work.thumb_rect[slot];
            ASSERT_LT(r[0], r[2]);
            Press(static_cast<int16_t>((r[0] + r[2]) / 2), static_cast<int16_t>((r[1] + r[3]) / 2));
            EXPECT_EQ(gamen_work.drag[slot], 1) << "sub-state " << int{sub} << " slot " << slot;
        }
    }
}

TEST_F(YasenMouse, RetreatQuestion) {
    struct Case {
        int16_t x;
        int8_t sub_after;
        uint8_t oto;
    };
    static const Case kCases[] = {
        {755, kYasenSubHoukoku, 1}, {785, kYasenSubPlayer, 1}, {700, kYasenSubTaikyaku, 0}};
    for (const Case& c : kCases) {
        SetUp();
        sys_joutai.sub_state = kYasenSubTaikyaku;
        Press(c.x, 585);
        EXPECT_EQ(click_oto_flag, c.oto);
        Release(c.x, 585);
        EXPECT_EQ(sys_joutai.sub_state, c.sub_after) << c.x;
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_HAI].pressed + kassen.gamen_button[YASEN_BTN_IIE].pressed, 0);
    }
}

// The detached force during the battle: the question, then a pick on a long list places the unit
// at the spot and asks for confirmation; No takes it back.
TEST_F(YasenMouse, DetachedForceDuringTheBattle) {
    Kassen_Set(10, 3);
    kassen.itiran_top = 0;
    kassen_butai& r = kassen.side[0].butai[9];
    r.map_x = r.map_y = 255;
    r.haiti_kind = 1;
    kassen.betudou_jougen = 1;
    Click(200, 584);  // the detached-force button (available with a free unit off the field)
    ASSERT_EQ(sys_joutai.sub_state, kYasenSubBetudou);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepHaichiKakunin);
    Click(785, 585);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer) << "No goes back to the order phase";
    sys_joutai.sub_state = kYasenSubBetudou;
    sys_joutai.meirei_bangou = kYasenStepBetudouSentaku;
    Click(500, 430 + 17 * 7 + 5);
    EXPECT_EQ(r.map_x, 255) << "row 7 holds unit 7, on the field";
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepBetudouSentaku);
    kassen.itiran_top = 2;
    Press(500, 430 + 17 * 7 + 5);
    EXPECT_EQ(siji_sagyou.yasen_sentaku, -1) << "a press only points";
    Release(500, 430 + 17 * 7 + 5);
    EXPECT_EQ(siji_sagyou.yasen_sentaku, 9);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepYobiTou) << "the placement asked";
    EXPECT_EQ(kassen.sentaku_butai, 255);
}

}  // namespace
