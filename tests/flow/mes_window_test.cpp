// The event message windows: the Yes/No pair, the three-button window, the choice windows with
// their way back, the final battle's window and the timed messages, driven through the window
// procedure in game states 4 and 15.
#include "ui/mes_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/kansyoku_menu.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/syougunke_kouho.h"
#include "flow/mes_button.h"
#include "flow/mes_sentaku.h"
#include "mes_fixture.h"

namespace {

// The buttons' middles.
constexpr int kYesX = 755;
constexpr int kNoX = 785;
constexpr int kPairY = 587;
// A point on the pair's row that lies off Yes; presses slide to it and releases land on it to test
// sliding off.
constexpr int kOffX = 700;

// The window procedure leaves its answer here; MES_KOTAE_NASI means nothing was answered.
uint8_t Answer() {
    return mes_joutai.answer;
}

// --- the Yes/No pair (UI steps 6 and 7) ---

TEST_F(MesTest, YesNoAnswersByTheMarksTheReleaseFinds) {
    // Both UI steps of the pair must behave alike, so every scenario runs once for each.
    for (int8_t step : {int8_t{MES_STEP_YESNO}, int8_t{MES_STEP_YESNO + 1}}) {
        SCOPED_TRACE(step);
        // Pressed, slid off and released: no answer, and the look follows the pointer.
        Ask(step);
        Press(kYesX, kPairY);
        EXPECT_EQ(gamen_work.yes_pressed, 1);
        // A held button pauses the news: news_pause drops to 0 on the press and goes back to 1 on
        // the release.
        EXPECT_EQ(sys_joutai.news_pause, 0);
        Move(kOffX, kPairY);
        EXPECT_EQ(gamen_work.yes_pressed, 0);
        // first_slid records that the press left Yes; sliding back onto Yes before the release
        // still answers Yes.
        EXPECT_EQ(mes_joutai.first_slid, 1);
        Release(kOffX, kPairY);
        EXPECT_EQ(Answer(), MES_KOTAE_NASI);
        EXPECT_EQ(sys_joutai.news_pause, 1);
        // Slid back before the release: Yes, wherever the release lands.
        Ask(step);
        Press(kYesX, kPairY);
        Move(kOffX, kPairY);
        Move(kYesX, kPairY);
        // The release lands off the buttons yet answers Yes, because the answer follows the
        // pressed mark held at release rather than the release's position.
        Release(kOffX, kPairY);
        EXPECT_EQ(Answer(), MES_KOTAE_HAI);
        EXPECT_EQ(gamen_work.yes_pressed, 0);
        Ask(step);
        Click(kNoX, kPairY);
        EXPECT_EQ(Answer(), MES_KOTAE_IIE);
        EXPECT_EQ(gamen_work.no_pressed, 0);
    }
    // Each step makes three presses that reach a button (Yes slid off, Yes slid back, No), and
    // each plays the click effect: 2 × 3 = 6.
    EXPECT_EQ(Mes_Clicks(), 6);
}

TEST_F(MesTest, TheLockHoldsBothButtonsOfThePair) {
    Ask(MES_STEP_YESNO);
    // With button_lock set neither button takes the press: no pressed mark, no answer and no click
    // effect.
    mes_joutai.button_lock = 1;
    for (int x : {kYesX, kNoX}) {
        Press(x, kPairY);
        EXPECT_EQ(gamen_work.yes_pressed + gamen_work.no_pressed, 0);
        Release(x, kPairY);
        EXPECT_EQ(Answer(), MES_KOTAE_NASI);
    }
    EXPECT_EQ(Mes_Clicks(), 0);
}

TEST_F(MesTest, ThePairRaisesTheQuestionEveryFrameAndShowsThePressedYes) {
    Ask(MES_STEP_YESNO);
    for (int frame = 0; frame < 2; ++frame) {
        // The flag is cleared before each draw, so the check proves that each frame's draw raised
        // it again.
        kakunin_flag = 0;
        EXPECT_FALSE(Mes_YesNoButton_Draw());
        EXPECT_EQ(kakunin_flag, 1);
    }
    // Before any press the draws leave every back-buffer pixel at kBlank.
    EXPECT_TRUE(Untouched());
    Press(kYesX, kPairY);
    Mes_YesNoButton_Draw();
    // The pressed Yes is the 28 × 24 block (696, 276)-(724, 300) of surface 0, copied to (740,
    // 574); its middle lands at (754, 586), next to (kYesX, kPairY).
    EXPECT_TRUE(Shows(740, 574, 0, 696, 276, 724, 300));
    Release(kYesX, kPairY);
    // The draw returns true only once the release has given an answer.
    EXPECT_TRUE(Mes_YesNoButton_Draw());
}

// --- the three-button window (UI steps 8 and 9) ---

struct button3_case {
    int x;
    int y;
    uint8_t answer;
};
// Each button is hit twice: at its top-left corner and 142 right and 22 down, inside its 144 × 24
// face, e.g. (252, 320) and (394, 342) both answer 1.
constexpr button3_case kButton3[] = {
    {252, 320, 1}, {394, 342, 1}, {404, 320, 2}, {546, 342, 2}, {328, 354, 3}, {470, 376, 3},
};

TEST_F(MesTest, TheThreeButtonsAnswerOneTwoThree) {
    for (int8_t step : {int8_t{MES_STEP_BUTTON3}, int8_t{MES_STEP_BUTTON3 + 1}}) {
        for (const button3_case& c : kButton3) {
            SCOPED_TRACE(testing::Message() << "step " << int{step} << " at " << c.x << ", " << c.y);
            Ask(step);
            Click(c.x, c.y);
            EXPECT_EQ(Answer(), c.answer);
        }
    }
    // Between the buttons nothing is pressed.
    Ask(MES_STEP_BUTTON3);
    // Button 1 ends at x 396 and button 2 starts at 404, so (399, 331) lies between them at a
    // height both span.
    Click(399, 331);
    EXPECT_EQ(Answer(), MES_KOTAE_NASI);
}

TEST_F(MesTest, TheLockHoldsOnlyTheSecondOfThreeButtons) {
    for (const button3_case& c : kButton3) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Ask(MES_STEP_BUTTON3);
        mes_joutai.button_lock = 1;
        Click(c.x, c.y);
        // The lock holds only answer 2; the first and third buttons still answer.
        EXPECT_EQ(Answer(), c.answer == 2 ? uint8_t{MES_KOTAE_NASI} : c.answer);
    }
}

TEST_F(MesTest, ThreeButtonsSlideOffLikeThePair) {
    Ask(MES_STEP_BUTTON3);
    // The press lands inside the third button (x 328-472, y 354-378); the move to y 400 leaves it,
    // so its mark clears and third_slid is set.
    Press(399, 365);
    Move(399, 400);
    EXPECT_EQ(gamen_work.button_pressed[0], 0);
    EXPECT_EQ(mes_joutai.third_slid, 1);
    Release(399, 400);
    EXPECT_EQ(Answer(), MES_KOTAE_NASI);
}

TEST_F(MesTest, TheThreeButtonWindowShowsItsButtonsAndFormTwoABlank) {
    Ask(MES_STEP_BUTTON3);
    // (475, 331) lies in the second button (x 404-548, y 320-344), so the draw shows it pressed.
    Press(475, 331);
    EXPECT_FALSE(Mes_Button4_Draw(0));
    EXPECT_TRUE(Shows(240, 252, 9, 0, 424, 320, 492));  // the frame above the buttons
    EXPECT_TRUE(Shows(252, 320, 10, 576, 0, 720, 24));
    EXPECT_TRUE(Shows(404, 320, 10, 0, 224, 144, 248));  // the second, pressed
    EXPECT_TRUE(Shows(328, 354, 10, 144, 24, 288, 48));
    // With argument 2 the second button's face comes from row 424 of surface 10 instead, while the
    // press is still held.
    Mes_Button4_Draw(2);
    EXPECT_TRUE(Shows(404, 320, 10, 0, 424, 144, 448));
    EXPECT_EQ(gamen_work.no_pressed, 0);
    Release(475, 331);
    EXPECT_EQ(Answer(), MES_KOTAE_NASI);
}

// --- the choice windows (UI steps 10 and 11) ---

// The row's middle and its top line.
int Row_Mid(int r) {
    // Rows start at y 118 and are 16 high: row 3 spans 166-181 with its middle at 174, and
    // Row_Top(4) is 182, the first line below it.
    return 118 + 16 * r + 8;
}
int Row_Top(int r) {
    return 118 + 16 * r;
}

TEST_F(MesTest, AListRowIsChosenByAReleaseWithinOneRow) {
    for (uint8_t kind : {MES_SENTAKU_BUSYO, MES_SENTAKU_KAIKYUU, MES_SENTAKU_KANSYOKU}) {
        SCOPED_TRACE(int{kind});
        siji_sagyou.busyo_kazu = 10;
        siji_sagyou.province_count = 10;
        for (int i = 0; i < 10; ++i)
            siji_sagyou.province_list[i] = static_cast<int8_t>(20 + i);
        mes_joutai.dialog_kind = kind;
        // One row lower confirms.
        Ask(MES_STEP_SENTAKU);
        Press(600, Row_Mid(3));
        EXPECT_EQ(mes_pointed_item, 3);
        EXPECT_EQ(mes_joutai.list_press, 1);
        EXPECT_EQ(mes_joutai.choice_press, 1);
        // Officer lists record the pressed row; the other kinds record the province at that row of
        // province_list, 20 + 3 = 23.
        if (kind == MES_SENTAKU_BUSYO)
            EXPECT_EQ(siji_sagyou.chosen_row, 3);
        else
            EXPECT_EQ(siji_sagyou.target_house, 23);
        Release(600, Row_Top(4));
        EXPECT_EQ(mes_chosen_item, 3);
        EXPECT_EQ(mes_joutai.list_press, 0);
        EXPECT_EQ(mes_joutai.choice_press, 0);
        // Two rows lower does not.
        Ask(MES_STEP_SENTAKU + 1);
        Press(600, Row_Mid(3));
        Release(600, Row_Top(5));
        // A release two rows down clears the pointed item as well as the choice.
        EXPECT_EQ(mes_pointed_item, -1);
        EXPECT_EQ(mes_chosen_item, -1);
    }
    // Each of the three kinds makes two presses that hit a row, each playing a click: 3 × 2 = 6.
    EXPECT_EQ(Mes_Clicks(), 6);
}

TEST_F(MesTest, AListPressOutsideItsRowsPointsAtNothing) {
    mes_joutai.dialog_kind = MES_SENTAKU_BUSYO;
    siji_sagyou.busyo_kazu = 3;
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{489, 130}, {776, 130}, {600, 117}, {600, 167}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        Ask(MES_STEP_SENTAKU);
        Press(x, y);
        EXPECT_EQ(mes_pointed_item, -1);
        Release(x, y);
        EXPECT_EQ(mes_chosen_item, -1);
    }
    // The top row scrolls the list: the pressed row counts from it.
    siji_sagyou.busyo_kazu = 40;
    // With busyo_top at 12, screen row 0 shows item 12.
    siji_sagyou.busyo_top = 12;
    Ask(MES_STEP_SENTAKU);
    Click(600, Row_Mid(0));
    EXPECT_EQ(mes_chosen_item, 12);
}

// The map's hits as a test scripts them.
uint8_t hit_kuni = 255;
int16_t hit_siro = -1;

class MesMapTest : public MesTest {
protected:
    void SetUp() override {
        MesTest::SetUp();
        // The map's hit tests are replaced, so a test decides which province or castle lies under
        // the pointer.
        mes_sentaku_calls.map_kuni_hittest = [] { return hit_kuni; };
        mes_sentaku_calls.map_siro_hittest = [](int, int, int) { return hit_siro; };
        seiji_event_bangou = SEIJI_EVENT_SYOUGUNKE;
        // Provinces 5 and 7 are in the work list, only 5 is offered.
        siji_sagyou.province_list[0] = 5;
        siji_sagyou.province_list[1] = 7;
        siji_sagyou.province_count = 2;
        syougunke_kouho.kuni[0] = 5;
        // Castles 40 and 41 stand in the work list, only 40 is offered.
        siji_sagyou.castle_list[0] = 41;
        siji_sagyou.castle_list[1] = 40;
        siji_sagyou.castle_count = 2;
        syougunke_kouho.siro[0] = 40;
        gamen_flag.kuni = 5;
    }
    // The province under the pointer is set separately for the press and the release, so a test
    // can change either one.
    static void Pick(uint8_t kind, uint8_t press_kuni, uint8_t release_kuni) {
        mes_joutai.dialog_kind = kind;
        Ask(MES_STEP_SENTAKU);
        hit_kuni = press_kuni;
        Press(100, 300);
        hit_kuni = release_kuni;
        Release(100, 300);
    }
};

TEST_F(MesMapTest, AProvinceIsChosenOnlyOnTheSameOfferedProvince) {
    // Province 5 is offered and stands at index 0 of province_list, so a press and release on it
    // choose item 0.
    Pick(MES_SENTAKU_KUNI, 5, 5);
    EXPECT_EQ(mes_chosen_item, 0);
    EXPECT_EQ(siji_sagyou.target_house, 5);
    // The choice shows the province's map with its marks.
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_KUNI);
    EXPECT_EQ(map_gamen.current_province, 5);
    EXPECT_EQ(gamen_flag.siro_mark, 0);
    EXPECT_EQ(gamen_flag.kuni_mark_mode, 4);
    EXPECT_EQ(siji_sagyou.selection[0][0], 5);
    for (const auto& [press, release] :
         std::vector<std::pair<uint8_t, uint8_t>>{{5, 255}, {7, 7}, {255, 5}}) {
        SCOPED_TRACE(testing::Message() << int{press} << " then " << int{release});
        Pick(MES_SENTAKU_KUNI, press, release);
        EXPECT_EQ(mes_chosen_item, -1);
    }
}

TEST_F(MesMapTest, ACastleIsChosenOnlyOnAnOfferedCastleOfTheSameRow) {
    mes_joutai.dialog_kind = MES_SENTAKU_SIRO;
    Ask(MES_STEP_SENTAKU);
    hit_siro = 40;
    Click(100, 300);
    // Castle 40 is offered and stands at index 1 of castle_list, so it is item 1.
    EXPECT_EQ(mes_chosen_item, 1);
    EXPECT_EQ(siji_sagyou.value_word, 40);
    EXPECT_EQ(siji_sagyou.target2, 1);
    EXPECT_EQ(siji_sagyou.selection[0][1], 40);
    // Not offered; or released on another row.
    Ask(MES_STEP_SENTAKU);
    hit_siro = 41;
    Click(100, 300);
    EXPECT_EQ(mes_chosen_item, -1);
    Ask(MES_STEP_SENTAKU);
    hit_siro = 40;
    Press(100, 300);
    // The castle under the pointer is the same but its row changes between press and release, so
    // nothing is chosen.
    siji_sagyou.castle_list[0] = 40;  // the same castle now stands a row higher
    Release(100, 300);
    EXPECT_EQ(mes_chosen_item, -1);
}

TEST_F(MesMapTest, TheCourtsGrantOffersItsOwnLists) {
    // For the court's grant the offer comes from kansyoku_menu.kuni: 5 is no longer offered, while
    // 7 is offered and stands at index 1 of province_list.
    seiji_event_bangou = SEIJI_EVENT_TYOUTEI;
    std::fill(std::begin(kansyoku_menu.kuni), std::end(kansyoku_menu.kuni), uint8_t{255});
    kansyoku_menu.kuni[0] = 7;
    Pick(MES_SENTAKU_KUNI, 5, 5);
    EXPECT_EQ(mes_chosen_item, -1);
    Pick(MES_SENTAKU_KUNI, 7, 7);
    EXPECT_EQ(mes_chosen_item, 1);
}

TEST_F(MesMapTest, TheRightButtonDoesNothingWhileAChoiceIsPressed) {
    siji_sagyou.siji_step = 1;
    mes_joutai.dialog_kind = MES_SENTAKU_SIRO;
    Ask(MES_STEP_SENTAKU);
    hit_siro = 40;
    Press(100, 300);
    Right();
    // While the choice is pressed the right button neither steps back nor drops the pointed item.
    EXPECT_EQ(siji_sagyou.siji_step, 1);
    EXPECT_EQ(mes_pointed_item, 1);
    Release(100, 300);
    Right();
    // After the release the right button steps back from 1 to 0.
    EXPECT_EQ(siji_sagyou.siji_step, 0);
}

// --- going back ---

std::vector<int>& Built() {
    // Records the list builders called on the way back, in call order.
    static std::vector<int> built;
    return built;
}

class MesCancelTest : public MesMapTest {
protected:
    void SetUp() override {
        MesMapTest::SetUp();
        Built().clear();
        // Court menu builds are logged as 10 plus the step, so they never equal a castle-list
        // mode.
        mes_sentaku_calls.kansyoku_menu_list = [](int step) { Built().push_back(10 + step); };
        mes_sentaku_calls.syougunke_siro_list = [](int mode) { Built().push_back(mode); };
    }
    // Sets a choice in progress with item 2 pointed and chosen, a Yes answer and a province shown,
    // so every reset that the right button makes can be seen.
    static void Choosing(int16_t event, int8_t step) {
        seiji_event_bangou = event;
        Ask(MES_STEP_SENTAKU);
        siji_sagyou.siji_step = step;
        siji_sentaku.dialog_open = 1;
        mes_pointed_item = 2;
        mes_chosen_item = 2;
        mes_joutai.answer = MES_KOTAE_HAI;
        mes_format_flag = 0;
        siji_sagyou.target_house = 5;
        gamen_flag.siro_mark = 0;
        map_gamen.view_kind = MAP_VIEW_KUNI;
    }
};

TEST_F(MesCancelTest, TheFirstStepOfTheCastleGiftReturnsToTheEnvoysQuestion) {
    Choosing(SEIJI_EVENT_SYOUGUNKE, 0);
    // At step 0 of the castle gift the right button returns to the Yes/No question with the answer
    // cleared, the text reformatted, castle marks on and the whole-country map.
    Right();
    EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_YESNO);
    EXPECT_EQ(mes_joutai.answer, MES_KOTAE_NASI);
    EXPECT_EQ(mes_format_flag, 1);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(gamen_flag.siro_mark, 1);
    EXPECT_EQ(gamen_flag.siro_mark_mode, 0);
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
    EXPECT_EQ(siji_sagyou.target_house, -1);
    EXPECT_EQ(mes_pointed_item, -1);
    EXPECT_EQ(mes_chosen_item, -1);
    // The court's grant goes back the same way but keeps the answer and the text.
    Choosing(SEIJI_EVENT_TYOUTEI, 0);
    Right();
    EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_YESNO);
    EXPECT_EQ(mes_joutai.answer, MES_KOTAE_HAI);
    EXPECT_EQ(mes_format_flag, 0);
    // Going back to the question rebuilds no list.
    EXPECT_TRUE(Built().empty());
}

TEST_F(MesCancelTest, LaterStepsGoBackOneStep) {
    struct back_case {
        int16_t event;
        int8_t step;
        int8_t to;
        int built;
    };
    // Step n goes back to n - 1 and rebuilds that step's list: the castle gift rebuilds its castle
    // list with mode 0, the court's grant its menu, logged as 10 + (n - 1).
    for (const back_case& c :
         {back_case{SEIJI_EVENT_SYOUGUNKE, 1, 0, 0}, back_case{SEIJI_EVENT_TYOUTEI, 1, 0, 10},
          back_case{SEIJI_EVENT_TYOUTEI, 2, 1, 11}, back_case{SEIJI_EVENT_TYOUTEI, 3, 2, 12},
          back_case{SEIJI_EVENT_TYOUTEI, 4, 3, 13}}) {
        SCOPED_TRACE(testing::Message() << "event " << c.event << " step " << int{c.step});
        Built().clear();
        Choosing(c.event, c.step);
        Right();
        EXPECT_EQ(siji_sagyou.siji_step, c.to);
        EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_SENTAKU);
        EXPECT_EQ(mes_pointed_item, -1);
        EXPECT_EQ(mes_chosen_item, -1);
        EXPECT_EQ(Built(), std::vector<int>{c.built});
        if (c.step == 1) {
            // Back on the whole-country map, the chosen province current and marked.
            EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
            EXPECT_EQ(map_gamen.current_province, 5);
            EXPECT_EQ(gamen_flag.kuni, 5);
        }
    }
}

// --- the final battle's window (game state 15, UI step 3) ---

class MesKessenTest : public MesTest {
protected:
    void SetUp() override {
        MesTest::SetUp();
        sys_joutai.game_state = GAME_STATE_KESSEN;
        Ask(MES_STEP_KESSEN);
    }
};

TEST_F(MesKessenTest, AChoiceAnswersAndStaysLit) {
    // (452, 26) picks West; then (783, 53) picks East and clears West's mark, so only one camp
    // stays lit.
    Click(452, 26);
    EXPECT_EQ(Answer(), MES_KOTAE_SEIGUN);
    EXPECT_EQ(gamen_work.button_pressed[0], 1);
    EXPECT_EQ(sys_joutai.news_pause, 1);
    Click(783, 53);
    EXPECT_EQ(Answer(), MES_KOTAE_TOUGUN);
    EXPECT_EQ(gamen_work.button_pressed[1], 1);
    EXPECT_EQ(gamen_work.button_pressed[0], 0);
    // Yes answers 1 and puts out the choice.
    Click(753, 585);
    EXPECT_EQ(Answer(), MES_KOTAE_HAI);
    EXPECT_EQ(gamen_work.button_pressed[1], 0);
    // Each of the three clicks plays the effect once.
    EXPECT_EQ(Mes_Clicks(), 3);
}

TEST_F(MesKessenTest, YesAnswersOnlyWhileUnlocked) {
    mes_joutai.button_lock = 1;
    // (740, 574) and (767, 597) are the first and last pixels of the 28 × 24 Yes face, so both
    // corners answer only while the lock is off.
    Click(740, 574);
    EXPECT_EQ(Answer(), MES_KOTAE_NASI);
    EXPECT_EQ(Mes_Clicks(), 0);
    mes_joutai.button_lock = 0;
    Click(767, 597);
    EXPECT_EQ(Answer(), MES_KOTAE_HAI);
}

TEST_F(MesKessenTest, OtherStepsIgnoreTheMouse) {
    // Only step 3 of game state 15 takes the camp buttons.
    sys_joutai.meirei_bangou = 2;
    Click(452, 26);
    EXPECT_EQ(Answer(), MES_KOTAE_NASI);
    EXPECT_EQ(gamen_work.button_pressed[0], 0);
}

// --- timed messages ---

TEST_F(MesTest, AHeldButtonEndsEveryWaitAtTheNextFrame) {
    Ask(MES_STEP_JIKAN);
    // Without a press, a wait of 10000 that has not yet passed returns false.
    EXPECT_FALSE(Time_Wait(1, 10000));
    Press(400, 300);
    EXPECT_EQ(sys_joutai.news_pause, 0);
    plat::headless::advance_ms(32);
    // With the button held, the next frame ends even a wait of 10000.
    EXPECT_TRUE(Time_Wait(0, 10000));
    Release(400, 300);
    EXPECT_EQ(sys_joutai.news_pause, 1);
    plat::headless::advance_ms(32);
    // After the release the shortcut is gone; 32 ms falls short of a wait of 1000, so both calls
    // return false.
    EXPECT_FALSE(Time_Wait(1, 1000));
    EXPECT_FALSE(Time_Wait(0, 1000));
}

TEST_F(MesTest, ATimedMessagePausesWhileTheButtonIsDown) {
    for (int8_t step : {int8_t{MES_STEP_JIKAN}, int8_t{MES_STEP_JIKAN + 1}}) {
        Ask(step);
        // The pause is set first, so the press is seen clearing it and the release restoring it.
        sys_joutai.news_pause = 1;
        Press(10, 10);
        EXPECT_EQ(sys_joutai.news_pause, 0);
        Release(10, 10);
        EXPECT_EQ(sys_joutai.news_pause, 1);
    }
}

}  // namespace
