// The buttons at the bottom right of the main game screen: the system pop-up's Yes and No, the
// end-of-phase button, the battle prompt and the end-of-game question; through the window
// procedure.
#include "flow/gamen_button.h"

#include <string>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/ongaku_settei.h"
#include "core/siji_sagyou.h"
#include "core/system_popup.h"
#include "core/teban_junban.h"
#include "flow/flow_fixture.h"
#include "sound/ongaku.h"

namespace {

// Tests for the bottom-right buttons of the main game screen. Each test puts the world into one
// prompt's state by writing the shared globals directly, drives the mouse through the fixture's
// Move, Press, Release and Click into the window procedure, and then reads the globals back. The
// music hooks are replaced with recorders so the order of music calls can be compared. kYesX and
// kNoX sit inside the Yes (742 to 768) and No (772 to 798) spans, kEndX is on the end-of-phase
// button, and kRowY is the row all of them share.
constexpr int kYesX = 755;
constexpr int kNoX = 785;
constexpr int kEndX = 783;
constexpr int kRowY = 587;

// A function-local static keeps the music calls in the order they were made. The captureless
// lambdas below can push to it, and SetUp clears it so each test starts with an empty list.
std::vector<std::string>& Sound_Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class GamenButton : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Sound_Calls().clear();
        // Each music hook only records its name, and the stream hooks return 1. A test can
        // therefore tell which calls the sound entry made and in what order without playing
        // anything.
        ongaku_calls.bgm_stop = [] { Sound_Calls().push_back("stop"); };
        ongaku_calls.stream_open = [](const char* name) {
            Sound_Calls().push_back(std::string("open ") + name);
            return 1;
        };
        ongaku_calls.stream_start = [] {
            Sound_Calls().push_back("start");
            return 1;
        };
    }
    void TearDown() override { FlowTest::TearDown(); }
    // The pop-up asks the question of the entry, opened from the system menu of politics.
    static void Popup(uint8_t kind, uint8_t chosen) {
        // Puts the screen in the state the system menu of politics leaves behind. The executing
        // command is derived from kind and entry: kind 1 with entry 4 gives 110 + 4 = 114, and
        // kind 2 with entry 1 gives 115 + 1 = 116.
        sys_joutai.game_state = 5;
        sys_joutai.sub_state = 3;
        sys_joutai.meirei_bangou = 110;
        siji_sentaku.open_menu = 13;
        siji_sentaku.bar_open[4] = 1;
        siji_sentaku.item_state[kind - 1] = 1;
        siji_sentaku.dialog_open = 1;
        siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(kind == 1 ? 110 + chosen : 115 + chosen);
        siji_sagyou.siji_step = 4;
        gamen_work.dialog_phase = 3;
        // Both pressed flags start at 1 so the game-entry test can see them cleared.
        gamen_work.yes_pressed = gamen_work.no_pressed = 1;
        system_popup = {1, kind, 0, chosen, 0};
        // The screen-change request is cleared so that a pending request read after the click
        // comes only from that click.
        gamen_kirikae = {};
    }
    static void Expect_Closed() {
        EXPECT_EQ(system_popup.open, 0);
        EXPECT_EQ(system_popup.kind, 0);
        EXPECT_EQ(system_popup.chosen, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 0);
    }
};

TEST_F(GamenButton, TheSoundEntryStopsTheMusicAndStartsTheScreensTrackAgain) {
    // The same Yes is pressed twice. The first press turns sound off and only stops the music. The
    // second turns it back on and reopens the track, so current_track goes from 3 to 1.
    ongaku_settei.sound_on = 1;
    ongaku_settei.current_track = 3;
    Popup(2, 1);
    Click(kYesX, kRowY);
    EXPECT_EQ(ongaku_settei.sound_on, 0);
    EXPECT_EQ(Sound_Calls(), std::vector<std::string>{"stop"});
    Expect_Closed();

    Sound_Calls().clear();
    Popup(2, 1);
    Click(kYesX, kRowY);
    EXPECT_EQ(ongaku_settei.sound_on, 1);
    // The politics phase plays the track of the house's rank (rank 0: track 1).
    EXPECT_EQ(ongaku_settei.current_track, 1);
    EXPECT_EQ(Sound_Calls(), (std::vector<std::string>{std::string("open ") + bgm_table[1], "start"}));
}

TEST_F(GamenButton, TheBattleAnimationEntryFlipsTheSkipFlag) {
    // The second pass expects 0 after the first expected 1, so each Yes inverts the flag.
    for (uint8_t expected : {1, 0}) {
        Popup(2, 2);
        Click(kYesX, kRowY);
        EXPECT_EQ(kassen_skip_flag, expected);
        Expect_Closed();
    }
}

// The game entries request their screens; each entry closes the pop-up and the menus and sets
// the return point, to which the save screen comes back.
TEST_F(GamenButton, TheGameEntriesRequestTheirScreens) {
    // Entries 2, 3 and 4 of kind 1 map to screen codes 0, 11 and 6. The return point must match
    // what Popup set: scene 4, state 5, sub-state 3, step 110.
    const struct {
        uint8_t chosen;
        int8_t code;
    } cases[] = {{2, 0}, {3, 11}, {4, 6}};
    for (const auto& c : cases) {
        Popup(1, c.chosen);
        Click(kYesX, kRowY);
        EXPECT_EQ(gamen_kirikae.pending, 1) << int(c.chosen);
        EXPECT_EQ(gamen_kirikae.target_code, c.code) << int(c.chosen);
        EXPECT_EQ(sys_joutai.return_scene, 4);
        EXPECT_EQ(sys_joutai.return_state, 5);
        EXPECT_EQ(sys_joutai.return_sub_state, 3);
        EXPECT_EQ(sys_joutai.return_step, 110);
        Expect_Closed();
        EXPECT_EQ(siji_sentaku.open_menu, 0);
        EXPECT_EQ(siji_sentaku.bar_open[4], 0);
        EXPECT_EQ(siji_sentaku.item_state[0], 0);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
        EXPECT_EQ(gamen_work.dialog_phase, 0);
        EXPECT_EQ(gamen_work.yes_pressed + gamen_work.no_pressed, 0);
    }
}

TEST_F(GamenButton, NoClosesThePopupAndDoesNothingElse) {
    ongaku_settei.sound_on = 1;
    Popup(2, 1);
    Click(kNoX, kRowY);
    Expect_Closed();
    EXPECT_EQ(ongaku_settei.sound_on, 1);
    EXPECT_TRUE(Sound_Calls().empty());
    EXPECT_EQ(gamen_kirikae.pending, 0);
    // Off the pair nothing happens.
    Popup(1, 4);
    // x = 700 is left of Yes, which starts at 742, so the pop-up stays open.
    Click(700, kRowY);
    EXPECT_EQ(system_popup.open, 1);
    EXPECT_EQ(gamen_kirikae.pending, 0);
}

// The pressed look follows the pointer over Yes (742 to 768) and No (772 to 798) only while the
// button is held; Yes ends at 768, so 770 lights neither.
TEST_F(GamenButton, ThePressedLookFollowsThePointerWhileHeld) {
    Popup(1, 4);
    // A bare Move over Yes leaves button_code at -1. The pressed look appears only once Press
    // lands, together with one click sound.
    siji_sentaku.open_menu = -1;
    Move(kYesX, kRowY);
    EXPECT_EQ(siji_sentaku.button_code, -1);
    Flow_Clicks() = 0;
    Press(kYesX, kRowY);
    EXPECT_EQ(siji_sentaku.button_code, 100);
    EXPECT_EQ(Flow_Clicks(), 1);
    Move(kNoX, kRowY);
    EXPECT_EQ(siji_sentaku.button_code, 101);
    Move(kYesX, 500);
    EXPECT_EQ(siji_sentaku.button_code, -1);
    Release(kYesX, 500);
    EXPECT_EQ(system_popup.open, 1);
    // 770 falls in the gap between the buttons, 741 is one short of Yes and 799 is one past No.
    // Each release happens at y = 500, off the row, so none of them answers.
    for (int x : {770, 741, 799}) {
        Press(x, kRowY);
        EXPECT_EQ(siji_sentaku.button_code, -1) << x;
        Release(x, 500);
    }
}

// The end-of-phase button ends the player's phase (the acting order passes on) and shows the
// whole-country map; a press dragged off it, or any press in another house's turn, does nothing.
TEST_F(GamenButton, TheEndOfPhaseButton) {
    // The politics order: the player's house, then house 2.
    Fixture_House(2, -1, -1);
    // Each entry pairs a house with a done flag. The release must mark the player's entry done and
    // move acting_house on to house 2.
    teban_junban[0] = {kPlayer, 0};
    teban_junban[1] = {2, 0};
    map_gamen.view_kind = 0;
    Move(kEndX, kRowY);
    Flow_Clicks() = 0;
    Press(kEndX, kRowY);
    EXPECT_EQ(siji_sentaku.button_code, 127);
    EXPECT_EQ(Flow_Clicks(), 1);
    Release(kEndX, kRowY);
    EXPECT_EQ(teban_junban[0].done, 1);
    EXPECT_EQ(sys_joutai.acting_house, 2);
    EXPECT_EQ(sys_joutai.game_state, 5);
    EXPECT_EQ(map_gamen.view_kind, 1);
    EXPECT_EQ(siji_sentaku.button_code, -1);
    // The turn is handed back to the player so the drag case below runs in the player's phase.
    sys_joutai.acting_house = kPlayer;

    map_gamen.view_kind = 0;
    Move(kEndX, kRowY);
    Press(kEndX, kRowY);
    // Dragging to y = 560 drops the pressed look and coming back restores 127. The release at x =
    // 700 is off the button, so view_kind stays 0.
    Move(kEndX, 560);
    EXPECT_EQ(siji_sentaku.button_code, -1);
    Move(kEndX, kRowY);
    EXPECT_EQ(siji_sentaku.button_code, 127);
    Move(700, kRowY);
    Release(700, kRowY);
    EXPECT_EQ(map_gamen.view_kind, 0);

    // In another house's turn the press neither lights the button nor plays a sound, and the turn
    // stays with house 2.
    sys_joutai.acting_house = 2;
    Flow_Clicks() = 0;
    Move(kEndX, kRowY);
    Press(kEndX, kRowY);
    EXPECT_EQ(siji_sentaku.button_code, -1);
    Release(kEndX, kRowY);
    EXPECT_EQ(map_gamen.view_kind, 0);
    EXPECT_EQ(Flow_Clicks(), 0);
    EXPECT_EQ(sys_joutai.acting_house, 2);
}

// The battle prompt of states 10 and 11: the player's army meets the attack in the field, or the
// player chooses the defenders on the strategy screen, or holds the castle.
class KassenPrompt : public GamenButton {
protected:
    void SetUp() override {
        GamenButton::SetUp();
        Fixture_Province(3, 30, 34);
        Fixture_Castle(31, 3, kPlayer);
        kassen.kassen_siro = 31;
        // current_province starts at 7 so that the move to province 3, the province of castle 31,
        // is visible when the defenders' choice opens.
        map_gamen.current_province = 7;
    }
    static void Prompt(int8_t state, uint8_t found) {
        sys_joutai.game_state = state;
        sys_joutai.sub_state = 104;
        sys_joutai.meirei_bangou = 1;
        sys_joutai.acting_house = kPlayer;
        sys_joutai.partner_house = kAttacker;
        sys_joutai.computer_turn = 0;
        sys_joutai.turn_hold = 1;
        siji_sentaku.dialog_open = 0;
        kassen.jidou_kassen = 0;
        // The first field is the found flag read by the prompt. Slot 5 here matches the
        // gun_slot_table entry set to state 1 on the next line.
        geigeki_gun = {found, kPlayer, -1, 5};
        gun_slot_table[kPlayer].slot[5].state = 1;
        // kakunin_flag starts at 1. Only the defenders' choice is expected to clear it.
        kakunin_flag = 1;
    }
    // Checks the hand-over to the attacker as a computer turn at step 107. run is 1 when Yes sends
    // the army to fight in the field and 2 when No holds the castle.
    static void Expect_Handed_On(uint8_t run) {
        EXPECT_EQ(kassen.jidou_kassen, run);
        EXPECT_EQ(sys_joutai.acting_house, kAttacker);
        EXPECT_EQ(sys_joutai.computer_turn, 1);
        EXPECT_EQ(sys_joutai.turn_hold, 0);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
        EXPECT_EQ(sys_joutai.sub_state, 104);
        EXPECT_EQ(sys_joutai.meirei_bangou, 107);
    }
    static constexpr int8_t kAttacker = 3;
};

TEST_F(KassenPrompt, YesWithTheArmyOutFightsInTheField) {
    for (int8_t state : {10, 11}) {
        Prompt(state, 1);
        Click(kYesX, kRowY);
        Expect_Handed_On(1);
        EXPECT_EQ(sys_joutai.game_state, state);
        EXPECT_EQ(gun_slot_table[kPlayer].slot[5].state, 1);
    }
}

TEST_F(KassenPrompt, YesWithoutAnArmyOpensTheChoiceOfDefenders) {
    for (int8_t state : {10, 11}) {
        Prompt(state, 0);
        // These are set nonzero so the test can see that opening the defenders' choice clears
        // them.
        siji_sagyou.gyou_sentaku[998] = 1;
        siji_sagyou.busyo_top = 4;
        Click(kYesX, kRowY);
        EXPECT_EQ(sys_joutai.game_state, 8);
        EXPECT_EQ(sys_joutai.sub_state, 104);
        EXPECT_EQ(sys_joutai.meirei_bangou, 12);
        EXPECT_EQ(siji_sentaku.dialog_open, 1);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 10);
        EXPECT_EQ(sys_joutai.strategy_resume, 99);
        EXPECT_EQ(sys_joutai.strategy_state, state);
        EXPECT_EQ(sys_joutai.strategy_sub_state, 104);
        EXPECT_EQ(sys_joutai.strategy_step, 1);
        EXPECT_EQ(gamen_work.yes_pressed, 1);
        EXPECT_EQ(siji_sagyou.attack_castle, 31);
        EXPECT_EQ(siji_sagyou.rally_castle, 31);
        EXPECT_EQ(siji_sagyou.siji_step, 3);
        EXPECT_EQ(siji_sagyou.busyo_top, 0);
        EXPECT_EQ(siji_sagyou.gyou_sentaku[998], 0);
        EXPECT_EQ(map_gamen.view_kind, 0);
        EXPECT_EQ(map_gamen.current_province, 3);
        EXPECT_EQ(kakunin_flag, 0);
        EXPECT_EQ(sys_joutai.acting_house, kPlayer);
    }
}

TEST_F(KassenPrompt, NoHoldsTheCastleAndKeepsTheArmyHome) {
    for (uint8_t found : {0, 1}) {
        Prompt(11, found);
        Click(kNoX, kRowY);
        Expect_Handed_On(2);
        EXPECT_EQ(gamen_work.no_pressed, 1);
        // With the army found, No empties slot 5 (kGunSlotEmpty). Without it, the slot stays at 1.
        EXPECT_EQ(gun_slot_table[kPlayer].slot[5].state, found == 1 ? kGunSlotEmpty : 1) << int(found);
    }
}

// A press on one button and a release on the other, or outside the prompt's step, answers
// nothing.
TEST_F(KassenPrompt, OnlyAReleaseOnThePressedButtonAnswers) {
    Prompt(11, 1);
    Move(kYesX, kRowY);
    Press(kYesX, kRowY);
    // In this prompt Yes and No show codes 1 and 2, unlike the pop-up's 100 and 101. The release
    // on No after pressing Yes must leave everything unchanged.
    EXPECT_EQ(siji_sentaku.button_code, 1);
    Move(kNoX, kRowY);
    EXPECT_EQ(siji_sentaku.button_code, 2);
    Move(kYesX, kRowY);
    Release(kNoX, kRowY);
    EXPECT_EQ(kassen.jidou_kassen, 0);
    EXPECT_EQ(sys_joutai.acting_house, kPlayer);

    Prompt(11, 1);
    // Step 2 is outside the prompt's step 1, so even a full click on Yes is ignored.
    sys_joutai.meirei_bangou = 2;
    Click(kYesX, kRowY);
    EXPECT_EQ(kassen.jidou_kassen, 0);
}

// The end-of-game question (state 105).
class SyuuryouButton : public GamenButton {
protected:
    static void Question(int8_t step, uint8_t asked) {
        sys_joutai.game_state = 105;
        sys_joutai.meirei_bangou = step;
        kakunin_flag = asked;
        gamen_kirikae = {};
        // ending_slides 9 and page 5 are marker values, so the tests can see whether an answer
        // changes them.
        ayumi_joutai.ending_slides = 9;
        siji_sagyou.gyou_sentaku[0] = 5;
    }
};

TEST_F(SyuuryouButton, NothingHappensWithoutTheQuestionOrInItsSilentSteps) {
    const struct {
        int8_t step;
        uint8_t asked;
    } cases[] = {{2, 1}, {4, 1}, {5, 1}, {3, 0}, {7, 0}, {9, 0}};
    for (const auto& c : cases) {
        for (int x : {kYesX, kNoX}) {
            Question(c.step, c.asked);
            Flow_Clicks() = 0;
            Click(x, kRowY);
            EXPECT_EQ(sys_joutai.meirei_bangou, c.step) << int(c.step) << " " << x;
            EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 5);
            EXPECT_EQ(gamen_kirikae.pending, 0);
            EXPECT_EQ(kakunin_flag, c.asked);
            EXPECT_EQ(Flow_Clicks(), 0);
        }
    }
}

TEST_F(SyuuryouButton, YesPlaysOnAndNoEndsTheGame) {
    const struct {
        int8_t step;
        int x;
        int8_t step_after;
        uint8_t page;
        int8_t code;  // -1: no screen change
        uint8_t slides;
    } cases[] = {
        {3, kYesX, 8, 5, -1, 9}, {7, kYesX, 7, 0, -1, 9},  {1, kNoX, 1, 5, 25, 0},
        {6, kNoX, 6, 5, 15, 1},  {10, kNoX, 10, 5, 15, 1}, {11, kNoX, 11, 5, 25, 0},
    };
    for (const auto& c : cases) {
        Question(c.step, 1);
        Flow_Clicks() = 0;
        Click(c.x, kRowY);
        // One message labels every check with the step and x of the case.
        const auto at = ::testing::Message() << int(c.step) << " " << c.x;
        EXPECT_EQ(Flow_Clicks(), 1) << at;
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step_after) << at;
        EXPECT_EQ(siji_sagyou.gyou_sentaku[0], c.page) << at;
        EXPECT_EQ(gamen_kirikae.pending, c.code == -1 ? 0 : 1) << at;
        if (c.code != -1) {
            EXPECT_EQ(gamen_kirikae.target_code, c.code) << at;
        }
        EXPECT_EQ(ayumi_joutai.ending_slides, c.slides) << at;
        // Every answer clears the question flag and the pressed look, with exactly one click sound
        // played.
        EXPECT_EQ(kakunin_flag, 0) << at;
        EXPECT_EQ(siji_sentaku.button_code, -1) << at;
    }
}

}  // namespace
