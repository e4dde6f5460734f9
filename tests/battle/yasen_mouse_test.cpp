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
#include "flow/mouse_dispatch.h"
#include "shell/winmain.h"
#include "yasen_gamen_fixture.h"

namespace {

class YasenMouse : public YasenWorld {
protected:
    void SetUp() override {
        YasenWorld::SetUp();
        click_oto_flag = 0;
        gamen_work.drag[0] = gamen_work.drag[1] = 0;
        wheel_joutai = {};
        siji_sentaku.open_menu = -1;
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

// A list's thumb is held only while the button is, through the mouse dispatch. Whatever came
// before the player's order phase (the release the main loop makes at (0, 0) when the window loses
// the focus, or a plain click at (0, 0), during a battle of two computer houses, whose record
// holds no thumbs computed; a thumb dragged down its track, or clicked, and released in its
// column), no thumb is held afterwards and the end-of-phase button hands the phase over. The drag
// still scrolls its list.
TEST_F(YasenMouse, AThumbIsHeldOnlyUntilTheButtonIsReleased) {
    enum class Before : uint8_t { FocusLost, CornerClick, ThumbDragged, ThumbClicked };
    const struct {
        const char* name;
        Before before;
    } cases[] = {
        {"focus lost in a computer battle", Before::FocusLost},
        {"click at (0, 0) in a computer battle", Before::CornerClick},
        {"thumb dragged", Before::ThumbDragged},
        {"thumb clicked", Before::ThumbClicked},
    };
    const auto at = [](int x, int y) { return Sys_Position_Pack(x, y); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sys_joutai.scene = SCENE_GAME;
        if (c.before == Before::FocusLost || c.before == Before::CornerClick) {
            gamen_work = {};
            sys_joutai.sub_state = kYasenSubSyuuryou;
            if (c.before == Before::FocusLost) {
                Mouse(0, 0);
                Mouse_LButtonUp(0);
            } else {
                Mouse_Move(at(0, 0));
                Mouse_LButtonDown(at(0, 0));
                Mouse_LButtonUp(at(0, 0));
            }
            sys_joutai.sub_state = kYasenSubPlayer;
            Yasen_ButaiListThumb_Set();
        } else {
            Kassen_Set(13, 13);
            Yasen_ButaiListThumb_Set();
            const int32_t* r = gamen_work.thumb_rect[1];
            const int x = (r[0] + r[2]) / 2;
            int y = (r[1] + r[3]) / 2;
            Mouse_Move(at(x, y));
            Mouse_LButtonDown(at(x, y));
            EXPECT_EQ(gamen_work.drag[1], 1);
            if (c.before == Before::ThumbDragged) {
                y += 40;
                Mouse_Move(at(x, y));
                EXPECT_GT(kassen.itiran_top, 0) << "the drag scrolls the own list";
            }
            Mouse_LButtonUp(at(x, y));
        }
        EXPECT_EQ(gamen_work.drag[0], 0);
        EXPECT_EQ(gamen_work.drag[1], 0);
        Mouse_Move(at(785, 585));
        Mouse_LButtonDown(at(785, 585));
        Mouse_LButtonUp(at(785, 585));
        EXPECT_EQ(sys_joutai.sub_state, kYasenSubCpu);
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

// The formation choice: a click on the list asks the question, Yes begins the placing, No and the
// right button close the question, and the pointer over the list chooses the formation.
TEST_F(YasenMouse, FormationChoice) {
    struct Case {
        int8_t step;
        int16_t x;
        int16_t y;
        int8_t sub_after;
        int8_t step_after;
        uint8_t oto;
    };
    static const Case kCases[] = {
        {0, 720, 320, kYasenSubJinkei, kYasenStepJinkeiKakunin, 1},
        {0, 700, 320, kYasenSubJinkei, 0, 0},
        {0, 720, 381, kYasenSubJinkei, 0, 0},
        {kYasenStepJinkeiKakunin, 755, 585, kYasenSubHaichi, kYasenStepHaichi, 1},
        {kYasenStepJinkeiKakunin, 785, 585, kYasenSubJinkei, kYasenStepNasi, 1},
        {kYasenStepJinkeiKakunin, 500, 585, kYasenSubJinkei, kYasenStepJinkeiKakunin, 0},
    };
    for (const Case& c : kCases) {
        SetUp();
        sys_joutai.sub_state = kYasenSubJinkei;
        sys_joutai.meirei_bangou = c.step;
        Press(c.x, c.y);
        EXPECT_EQ(click_oto_flag, c.oto) << c.x << "," << c.y;
        Release(c.x, c.y);
        EXPECT_EQ(sys_joutai.sub_state, c.sub_after) << c.x << "," << c.y;
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step_after) << c.x << "," << c.y;
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_HAI].pressed + kassen.gamen_button[YASEN_BTN_IIE].pressed, 0);
    }
    SetUp();
    sys_joutai.sub_state = kYasenSubJinkei;
    for (uint8_t f = 0; f < 5; ++f) {
        Mouse(750, static_cast<int16_t>(300 + 16 * f + 15));
        siji_sentaku.button_held = -1;
        Yasen_Mouse_Move();
        EXPECT_EQ(kassen.jinkei[0], f);
    }
}

// The detached force picked from a short list is placed on the release, not on the press.
TEST_F(YasenMouse, ShortListDetachedForcePlacedOnTheRelease) {
    Kassen_Set(4, 3);
    kassen_butai& r = kassen.side[0].butai[3];
    r.map_x = r.map_y = 255;
    r.haiti_kind = 1;
    sys_joutai.sub_state = kYasenSubHaichi;
    sys_joutai.meirei_bangou = kYasenStepBetudou;
    haichi_ten[0] = {688, static_cast<int16_t>(270 + 20 * kassen.kibo)};
    const int16_t y = 430 + 17 * 3 + 5;
    Press(500, y);
    EXPECT_EQ(r.map_x, 255) << "a press only points";
    EXPECT_EQ(click_oto_flag, 1);
    EXPECT_EQ(kassen.sentaku_butai, 255);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepBetudou);
    Release(500, y);
    EXPECT_EQ(r.map_x, 0);
    EXPECT_EQ(r.map_y, 11);
    EXPECT_EQ(r.haiti_kind, 3);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepBetudouKakunin);
    // A press on a unit already on the field makes no sound.
    click_oto_flag = 0;
    sys_joutai.meirei_bangou = kYasenStepBetudou;
    Press(500, 430 + 5);
    EXPECT_EQ(click_oto_flag, 0);
}

// The reserve relieving a unit: the unit on the map first, then a reserve from the list.
TEST_F(YasenMouse, ReserveRelievesAUnit) {
    Kassen_Set(5, 3);
    kassen_butai& r = kassen.side[0].butai[4];
    r.map_x = r.map_y = 255;
    r.haiti_kind = 1;
    r.turn_joutai = 0;
    sys_joutai.sub_state = kYasenSubYobi;
    sys_joutai.meirei_bangou = kYasenStepYobiSentaku;
    siji_sagyou.yobi_haiti_mode = 0;
    const kassen_butai& b1 = kassen.side[0].butai[1];
    const uint8_t row = b1.map_x;
    Click(static_cast<int16_t>(b1.gamen_x + 20), static_cast<int16_t>(b1.gamen_y + 20));
    EXPECT_EQ(siji_sagyou.yasen_sentaku, 1);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepYobiKettei);
    EXPECT_EQ(kassen.sentaku_butai, 255);
    Click(500, 600);  // outside the list
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubYobi);
    Click(500, 430 + 17 * 1 + 5);  // unit 1 is no reserve
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubYobi);
    Click(500, 430 + 17 * 4 + 5);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);
    for (const kassen_butai& b : kassen.side[0].butai) {
        if (b.busyo == kJikeBusyo + 4) {
            EXPECT_EQ(b.map_x, row) << "the reserve takes the relieved unit's row";
            EXPECT_EQ(b.turn_joutai, 1);
        }
    }
    EXPECT_EQ(kassen.sentaku_butai, 255);

    // The question: Yes goes on to the choice, No back to the order phase.
    for (const int16_t x : {755, 785}) {
        sys_joutai.sub_state = kYasenSubYobi;
        sys_joutai.meirei_bangou = kYasenStepYobiTou;
        Click(x, 585);
        EXPECT_EQ(sys_joutai.sub_state, x == 755 ? kYasenSubYobi : kYasenSubPlayer);
        EXPECT_EQ(sys_joutai.meirei_bangou, x == 755 ? kYasenStepHai : kYasenStepKaisi);
    }
}

// The temporary unit: the leader among the reserve captains, at most five members, a second
// press unpicks, Yes forms the unit, No starts the offer again.
TEST_F(YasenMouse, TemporaryUnitChoice) {
    Kassen_Set(10, 3);
    for (int u = 2; u < 10; ++u) {
        kassen_butai& b = kassen.side[0].butai[u];
        b.map_x = b.map_y = 255;
        b.haiti_kind = 1;
        busho_table[b.busyo].mibun = 4;
    }
    busho_table[kassen.side[0].butai[9].busyo].army_leader = 1;
    Rinji_Hensei_StartValues_Set();
    Rinji_Hensei_Side_Clear(0);
    rinji_hensei.rinji_tyuu = 1;
    sys_joutai.sub_state = kYasenSubRinji;
    sys_joutai.meirei_bangou = kYasenStepRinjiSitumon;
    Click(755, 585);
    ASSERT_EQ(sys_joutai.meirei_bangou, kYasenStepRinjiDaihyou);
    // The units off the field now lead the list; a unit is found again by its general.
    auto Unit = [](int general) {
        for (int u = 0; u < kassen.butai_kazu[0]; ++u) {
            if (kassen.side[0].butai[u].busyo == general)
                return u;
        }
        return -1;
    };
    auto Row = [&](int general) {
        return static_cast<int16_t>(430 + 17 * (Unit(general) - kassen.itiran_top) + 5);
    };
    kassen.itiran_top = 0;
    const int leader = kJikeBusyo + 2;
    // A unit on the field cannot lead.
    kassen.itiran_top = 2;
    Press(500, Row(kJikeBusyo + 1));
    EXPECT_EQ(kassen.sentaku_butai, 255);
    kassen.itiran_top = 0;
    Click(755, 585);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepRinjiDaihyou) << "Yes needs a leader";
    Press(500, Row(leader));
    EXPECT_EQ(kassen.sentaku_butai, Unit(leader));
    Release(755, 585);  // released away from the list: the leader stays chosen
    Click(755, 585);
    ASSERT_EQ(sys_joutai.meirei_bangou, kYasenStepRinjiMember);
    EXPECT_EQ(rinji_hensei.rinji_daihyou, Unit(leader));
    struct Pick {
        int general;
        uint8_t picked;
    };
    static const Pick kPicks[] = {
        {kJikeBusyo + 3, 1}, {kJikeBusyo + 3, 0}, {leader, 0},         {kJikeBusyo + 9, 0},
        {kJikeBusyo + 3, 1}, {kJikeBusyo + 4, 1}, {kJikeBusyo + 5, 1}, {kJikeBusyo + 6, 1},
        {kJikeBusyo + 7, 1}, {kJikeBusyo + 8, 0},
    };
    for (const Pick& p : kPicks) {
        Press(500, Row(p.general));
        Release(500, Row(p.general));
        EXPECT_EQ(rinji_hensei.rinji_sentaku[Unit(p.general)], p.picked) << "general " << p.general;
    }
    const int16_t leader_general = leader;
    int16_t members[5];
    for (int i = 0; i < 5; ++i)
        members[i] = static_cast<int16_t>(kJikeBusyo + 3 + i);
    Click(755, 585);
    EXPECT_EQ(rinji_hensei.kumi[0].rinji_kazu, 1);
    EXPECT_EQ(rinji_hensei.kumi[0].rinji_kumi[0][0], leader_general);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rinji_hensei.kumi[0].rinji_kumi[0][1 + i], members[i]);
    EXPECT_EQ(kassen.sentaku_butai, 255);

    // No while picking members resets the offer to its test.
    sys_joutai.sub_state = kYasenSubRinji;
    sys_joutai.meirei_bangou = kYasenStepRinjiMember;
    rinji_hensei.rinji_sentaku[4] = 1;
    Click(785, 585);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepRinjiTou);
    EXPECT_EQ(rinji_hensei.kumi[0].rinji_kazu, 0);
    EXPECT_EQ(rinji_hensei.kumi[0].rinji_kumi[0][0], -1);
    EXPECT_EQ(rinji_hensei.rinji_sentaku[4], 0);
    EXPECT_EQ(rinji_hensei.rinji_daihyou, -1);
    EXPECT_EQ(rinji_hensei.rinji_tyuu, 1);

    // No at the question goes on with the turn.
    sys_joutai.meirei_bangou = kYasenStepRinjiSitumon;
    Click(785, 585);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubKaihuku);
}

}  // namespace
