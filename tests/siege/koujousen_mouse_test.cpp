// The mouse on the siege screen, by sub-state: what a press, a move and a release take.
#include "siege/koujousen_mouse.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle_rules/yasen_command.h"
#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/rinji_hensei.h"
#include "core/siji_sentaku.h"
#include "flow/mouse_dispatch.h"
#include "siege/koujousen_gamen_rect.h"
#include "support/koujousen_world.h"

namespace {

uint32_t Pos(int x, int y) {
    return static_cast<uint16_t>(x) | (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16);
}

class KoujousenMouse : public KoujousenWorld {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
        siji_sentaku.button_held = -1;
        for (int i = 0; i < 3; ++i)
            Butai(0, i, static_cast<int16_t>(11 + i));
        Butai(1, 0, kTaisyou);
    }
    static void Down(int x, int y) { Mouse_LButtonDown(Pos(x, y)); }
    static void Move(int x, int y) { Mouse_Move(Pos(x, y)); }
    static void Up(int x, int y) { Mouse_LButtonUp(Pos(x, y)); }
    static void Click(int x, int y) {
        Down(x, y);
        Up(x, y);
    }
    static int Pressed() {
        for (int i = 0; i < kKoujouButtonCount; ++i) {
            if (siji_sentaku.bar_open[i] == 1)
                return i;
        }
        return -1;
    }
    static void Sub(int8_t sub, int8_t step = 0) {
        sys_joutai.sub_state = sub;
        sys_joutai.meirei_bangou = step;
    }
};

// The action buttons are pressed where they are drawn (80 wide at 8 + 86 k); between them and on an
// unavailable one nothing is pressed; y is not read.
TEST_F(KoujousenMouse, ActionButtonsPressWhereTheyAreDrawn) {
    struct Case {
        int x;
        int pressed;
    };
    const Case cases[] = {
        {8, 0},   {87, 0},  {88, -1}, {89, -1}, {93, -1},  {94, 1},  {173, 1}, {180, 2},
        {259, 2}, {266, 3}, {344, 3}, {345, 3}, {346, -1}, {352, 4}, {431, 4}, {432, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        std::fill_n(siji_sentaku.bar_open, kKoujouButtonCount, int8_t{0});
        click_oto_flag = 0;
        Koujousen_KoudouButton_Hit(static_cast<int16_t>(c.x), 0);
        EXPECT_EQ(Pressed(), c.pressed);
        EXPECT_EQ(click_oto_flag, c.pressed == -1 ? 0 : 1);
        // The button drawn there is the one the drawing puts at that x.
        if (c.pressed != -1) {
            EXPECT_GE(c.x, Koujousen_ButtonX_Get(c.pressed));
            EXPECT_LT(c.x, Koujousen_ButtonX_Get(c.pressed) + kKoujouButtonHaba);
        }
    }
    // An unavailable button stays unavailable and presses nothing.
    std::fill_n(siji_sentaku.bar_open, kKoujouButtonCount, int8_t{0});
    siji_sentaku.bar_open[2] = 2;
    siji_sentaku.bar_open[1] = 1;
    Koujousen_KoudouButton_Hit(200, 0);
    EXPECT_EQ(siji_sentaku.bar_open[2], 2);
    EXPECT_EQ(Pressed(), -1) << "the press before is released";
}

// The attacking player's release in '>' chooses the pressed action: the first assault orders the
// sides once, the siege fort and the retreat ask first ('L'); a drag moves the press, a release
// off the buttons chooses nothing; the defending player chooses nothing.
TEST_F(KoujousenMouse, ActionChoiceByRelease) {
    struct Case {
        const char* what;
        bool mamori;
        int down_x, up_x;
        uint8_t koudou;
        int8_t sub;
    };
    const Case cases[] = {
        {"assault", false, 40, 40, 1, '>'},
        {"stratagem", false, 200, 200, 3, '>'},
        {"siege fort asks", false, 300, 300, 4, 'L'},
        {"retreat asks", false, 400, 400, 5, 'L'},
        {"dragged to encirclement", false, 40, 120, 2, '>'},
        {"released between buttons", false, 40, 90, 0, '>'},
        {"defending", true, 40, 40, 0, '>'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Again();
        if (c.mamori) {
            sys_joutai.player_house = kMamori;
            kassen.sikou_kougeki = 1;
        }
        Sub(SUB_KOUJOUSEN_SENTAKU);
        siji_sagyou.siji_step = 7;
        Down(c.down_x, 586);
        Move(c.up_x, 586);
        Up(c.up_x, 586);
        EXPECT_EQ(kassen.koujousen_koudou, c.koudou);
        EXPECT_EQ(sys_joutai.sub_state, c.sub);
        EXPECT_EQ(Pressed(), -1) << "the release lets every button go";
        if (c.koudou != 0) {
            EXPECT_EQ(siji_sagyou.siji_step, 0);
        }
        EXPECT_EQ(kassen.tenkou_ransuu, c.koudou == 1 ? 1 : 0);
    }
    // A later assault does not order the sides again.
    Again();
    Sub(SUB_KOUJOUSEN_SENTAKU);
    Click(40, 586);
    const kassen_butai first = kassen.side[0].butai[0];
    std::swap(kassen.side[0].butai[0], kassen.side[0].butai[2]);
    kassen.koujousen_koudou = 0;
    Click(40, 586);
    EXPECT_EQ(kassen.side[0].butai[2].busyo, first.busyo);
}

// The question: Yes runs the action, No clears it and goes back to the choice.
TEST_F(KoujousenMouse, QuestionAnswers) {
    for (const bool hai : {true, false}) {
        Again();
        Sub(SUB_KOUJOUSEN_KAKUNIN);
        kassen.koujousen_koudou = 4;
        Down(hai ? 750 : 785, 586);
        EXPECT_EQ(kassen.gamen_button[hai ? YASEN_BTN_HAI : YASEN_BTN_IIE].pressed, 1);
        Up(hai ? 750 : 785, 586);
        EXPECT_EQ(sys_joutai.sub_state, hai ? SUB_KOUJOUSEN_KOUDOU : SUB_KOUJOUSEN_SENTAKU);
        EXPECT_EQ(kassen.koujousen_koudou, hai ? 4 : 0);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_HAI].pressed, 0);
    }
}

// The relief army and the negotiation answer only a release over the button the press took (but
// the defending player's relief answers); before the first turn the negotiation's Yes makes the
// defenders submit.
TEST_F(KoujousenMouse, ReliefAndNegotiationAnswers) {
    struct Case {
        const char* what;
        int8_t sub;
        bool mamori;
        int down_x, up_x;
        uint8_t turn;
        int8_t to_sub;
        int8_t to_step;
        int kirikae;
    };
    const Case cases[] = {
        {"relief: the player declines", 'F', false, 785, 785, 2, 'B', 0, -1},
        {"relief: taken by Yes, released on No", 'F', false, 750, 785, 2, 'F', 0, -1},
        {"relief: the player fights it", 'F', false, 750, 750, 2, 'F', 0, KIRIKAE_YASEN2},
        {"relief: the defender asks for it", 'F', true, 200, 750, 2, 'F', 0, KIRIKAE_SENRYAKU_RETURN},
        {"relief: the defender declines", 'F', true, 200, 785, 2, '=', 0, -1},
        {"negotiation: Yes opens", 'P', false, 750, 750, 2, 'C', 'S', -1},
        {"negotiation: No storms on", 'P', false, 785, 785, 2, 'E', 0, -1},
        {"negotiation: released on the other", 'P', false, 785, 750, 2, 'P', 0, -1},
        {"offer before the first turn: Yes", 'P', false, 750, 750, 0, 'C', 0, -1},
        {"offer before the first turn: No", 'P', false, 785, 785, 0, '=', 0, -1},
        {"the defender's notice takes no answer", 'P', true, 750, 750, 2, 'P', 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Again();
        gamen_kirikae.target_code = -1;
        if (c.mamori) {
            sys_joutai.player_house = kMamori;
            kassen.sikou_kougeki = 1;
        }
        kassen.turn = c.turn;
        siji_sagyou.kousan_syounin = 9;
        Sub(c.sub);
        Down(c.down_x, 586);
        Up(c.up_x, 586);
        EXPECT_EQ(sys_joutai.sub_state, c.to_sub);
        if (c.to_sub != c.sub) {
            EXPECT_EQ(sys_joutai.meirei_bangou, c.to_step);
        }
        EXPECT_EQ(gamen_kirikae.target_code, c.kirikae);
        if (c.sub == 'F' && !c.mamori && c.to_sub == 'B') {
            EXPECT_EQ(kassen.koujousen_koudou, 5);
        }
        if (c.turn == 0 && c.to_sub == 'C') {
            EXPECT_EQ(siji_sagyou.kousan_syounin, 1);
        }
        if (c.mamori && c.to_sub == '=') {
            EXPECT_EQ(siji_sagyou.kousan_syounin, 0);
        }
    }
}

// Recruiting: a row toggles its general, select all and clear all cover every surrendered
// general, OK closes the recruiting and goes on to the entering.
TEST_F(KoujousenMouse, RecruitList) {
    Sub(SUB_KOUJOUSEN_TOUYOU);
    siji_sagyou.busyo_kazu = 14;
    siji_sagyou.busyo_top = 2;
    Click(300, 225);  // row 1: entry 3
    EXPECT_EQ(siji_sagyou.gyou_sentaku[3], 1);
    Click(300, 225);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[3], 0);
    Click(300, 438);  // row 11: entry 13
    EXPECT_EQ(siji_sagyou.gyou_sentaku[13], 1);
    siji_sagyou.busyo_top = 3;
    Click(300, 438);  // entry 14 is past the list
    EXPECT_EQ(siji_sagyou.gyou_sentaku[14], 0);
    Down(450, 450);
    EXPECT_EQ(gamen_work.no_pressed, 1);
    Up(450, 450);
    EXPECT_EQ(gamen_work.no_pressed, 0);
    EXPECT_EQ(std::count(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + 20, 1), 14);
    Click(550, 450);
    EXPECT_EQ(std::count(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + 20, 1), 0);
    siji_sagyou.gyou_sentaku[0] = 1;
    Click(750, 586);
    EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_NYUUJOU);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0) << "the marks are cleared for the entering";
}

// Entering: a row toggles its unit; select all with 13 units marks all 13 and toggles no row
// (row 12 lies under the button); OK ends the siege.
TEST_F(KoujousenMouse, EnteringList) {
    for (int i = 3; i < 13; ++i)
        Butai(0, i, static_cast<int16_t>(i));
    Sub(SUB_KOUJOUSEN_NYUUJOU);
    Click(300, 220);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 1);
    Click(300, 237);  // between row 1 (220..235) and row 2 (240..255)
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[2], 0);
    Click(450, 450);
    EXPECT_EQ(std::count(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + 20, 1), 13);
    Click(550, 450);
    EXPECT_EQ(std::count(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + 20, 1), 0);
    Click(300, 442);  // row 12 beside the buttons
    EXPECT_EQ(siji_sagyou.gyou_sentaku[12], 1);
    gamen_kirikae.target_code = -1;
    Click(750, 586);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_BATTLE_AFTER);
}

// The temporary unit: at most five members from the first twelve rows, only captains who take
// orders; Yes forms the unit.
TEST_F(KoujousenMouse, TemporaryUnitPicks) {
    for (int i = 0; i < 13; ++i) {
        const int16_t g = static_cast<int16_t>(20 + i % 10);
        Butai(0, i, i < 10 ? g : static_cast<int16_t>(11 + i - 10));
    }
    for (int16_t g = 11; g < 30; ++g)
        busho_table[g].mibun = MIBUN_SAMURAI;
    Rinji_Hensei_StartValues_Set();
    Rinji_Hensei_Side_Clear(0);
    kassen.sentaku_butai = 255;
    Sub(SUB_KOUJOUSEN_RINJI, KOUJOU_STEP_RINJI_TEIAN);
    Click(750, 586);
    EXPECT_EQ(sys_joutai.meirei_bangou, KOUJOU_STEP_RINJI_TAISYOU);
    Click(600, 135);  // row 0 as the leader
    EXPECT_EQ(kassen.sentaku_butai, 0);
    Click(750, 586);
    EXPECT_EQ(sys_joutai.meirei_bangou, KOUJOU_STEP_RINJI_BUTAI);
    for (int r = 1; r < 13; ++r)
        Click(600, 130 + 20 * r + 5);
    EXPECT_EQ(std::count(rinji_hensei.rinji_sentaku, rinji_hensei.rinji_sentaku + kRinjiSentakuCount, 1), 5);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(rinji_hensei.rinji_sentaku[r], 1) << r;
    Click(600, 135);  // the leader's own row is no member
    EXPECT_EQ(rinji_hensei.rinji_sentaku[0], 0);
    Click(750, 586);
    EXPECT_EQ(rinji_hensei.kumi[0].rinji_kazu, 1);
    EXPECT_EQ(rinji_hensei.kumi[0].rinji_kumi[0][0], 20);
}

// A click on the player's list takes the unit whose name it lands on: the list closes the gaps of
// fallen and routed units and does not scroll, whatever first row a field battle before it left.
TEST_F(KoujousenMouse, TemporaryUnitRowsAreTheNamesShown) {
    for (int16_t g = 11; g <= 13; ++g)
        busho_table[g].mibun = MIBUN_SAMURAI;
    kassen.side[0].butai[0].zenmetu = 1;
    kassen.itiran_top = 2;
    Rinji_Hensei_StartValues_Set();
    Rinji_Hensei_Side_Clear(0);
    kassen.sentaku_butai = 255;
    Sub(SUB_KOUJOUSEN_RINJI, KOUJOU_STEP_RINJI_TAISYOU);
    Click(600, 135);  // the first row shown: unit 1
    EXPECT_EQ(kassen.sentaku_butai, 1);
    Click(600, 155);  // the second: unit 2
    EXPECT_EQ(kassen.sentaku_butai, 2);
    Click(600, 175);  // under the last row shown
    EXPECT_EQ(kassen.sentaku_butai, 2);
    Click(750, 586);
    ASSERT_EQ(sys_joutai.meirei_bangou, KOUJOU_STEP_RINJI_BUTAI);
    Click(600, 135);  // unit 1 joins
    EXPECT_EQ(rinji_hensei.rinji_sentaku[1], 1);
    EXPECT_EQ(rinji_hensei.rinji_sentaku[0], 0);
}

// No and the right button at each step of the temporary unit: No declines the offer, drops the
// chosen leader, or weighs the offer again from the members; with no leader chosen the leader step
// takes neither (its buttons are hidden and its white names are what it takes); the right button
// takes nothing at any step.
TEST_F(KoujousenMouse, TemporaryUnitNoAndRightButton) {
    for (int16_t g = 11; g <= 13; ++g)
        busho_table[g].mibun = MIBUN_SAMURAI;
    struct Case {
        const char* what;
        int8_t step;
        uint8_t leader;
        int8_t sub_after;
        int8_t step_after;
        uint8_t leader_after;
    } const cases[] = {
        {"offer", KOUJOU_STEP_RINJI_TEIAN, 255, SUB_KOUJOUSEN_TURN, KOUJOU_STEP_RINJI_TEIAN, 255},
        {"leader, none chosen", KOUJOU_STEP_RINJI_TAISYOU, 255, SUB_KOUJOUSEN_RINJI,
         KOUJOU_STEP_RINJI_TAISYOU, 255},
        {"leader chosen", KOUJOU_STEP_RINJI_TAISYOU, 1, SUB_KOUJOUSEN_RINJI, KOUJOU_STEP_RINJI_TAISYOU, 255},
        {"members", KOUJOU_STEP_RINJI_BUTAI, 1, SUB_KOUJOUSEN_RINJI, KOUJOU_STEP_RINJI_HANTEI, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rinji_Hensei_StartValues_Set();
        Rinji_Hensei_Side_Clear(0);
        Sub(SUB_KOUJOUSEN_RINJI, c.step);
        kassen.sentaku_butai = c.leader;
        Mouse_RButtonDown();
        EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_RINJI);
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step);
        EXPECT_EQ(kassen.sentaku_butai, c.leader);
        Click(785, 586);
        EXPECT_EQ(sys_joutai.sub_state, c.sub_after);
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step_after);
        EXPECT_EQ(kassen.sentaku_butai, c.leader_after);
    }
}

}  // namespace
