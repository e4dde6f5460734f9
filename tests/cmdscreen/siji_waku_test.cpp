// The panel frames, the phase tab and the bottom bar.
#include "cmdscreen/siji_waku.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/mes_joutai.h"
#include "core/siji_sentaku.h"
#include "siji_draw_fixture.h"

namespace {

class SijiDemoWaku : public SijiDrawTest {};

TEST_F(SijiDemoWaku, PanelFrameAndItsTitleBands) {
    // Without a title band the top band shows down to the narrow band at y 112.
    for (const uint8_t kind : {0, 7}) {
        Clear();
        Gamen_Waku_Draw(kind);
        EXPECT_TRUE(Shows(480, 92, {480, 124, 800, 144})) << int{kind};
    }
    // Kind 6: its cap piece at 488 and its band at 494, seen above the narrow band.
    Clear();
    Gamen_Waku_Draw(6);
    EXPECT_TRUE(Shows(488, 100, {536, 572, 542, 584}));
    EXPECT_TRUE(Shows(494, 100, {512, 558, 786, 570}));
    // Kind 2's band, then 28 rows: the bottom band's last 7 rows and right 24 columns show.
    Clear();
    Gamen_Waku_Draw(2);
    EXPECT_TRUE(Shows(480, 100, {480, 160, 776, 172}));
    EXPECT_TRUE(Shows(480, 132, {480, 173, 800, 189}));
    EXPECT_TRUE(Shows(480, 565, {480, 209, 800, 216}));
    EXPECT_TRUE(Shows(776, 548, {776, 192, 800, 216}));
    EXPECT_TRUE(Shows(480, 548, {480, 173, 776, 190}));
    EXPECT_TRUE(Blank({0, 0, 480, 600}));
    EXPECT_TRUE(Blank({480, 572, 800, 600}));
}

TEST_F(SijiDemoWaku, ListFrameHas24RowsAndEndsAtY524) {
    Kit_Load('c');
    Clear();
    List_Waku_Draw(99);
    EXPECT_TRUE(Shows(488, 100, {510, 380, 800, 392}, true)) << "above the narrow band";
    EXPECT_TRUE(Shows(480, 484, {480, 173, 800, 189}));
    EXPECT_TRUE(Shows(480, 500, {480, 173, 776, 190}));
    EXPECT_TRUE(Shows(480, 517, {480, 209, 800, 216}));
    EXPECT_TRUE(Shows(776, 500, {776, 192, 800, 216}));
    EXPECT_TRUE(Blank({480, 524, 800, 600}));
}

TEST_F(SijiDemoWaku, PhaseTabByState) {
    const siji_kit_rect battle = {178, 556, 212, 572};
    const struct {
        int8_t state;
        int8_t second;
        bool drawn;
        siji_kit_rect src;
        int x;
    } cases[] = {
        {4, 0, true, {0, 556, 32, 572}, 233},
        {5, 0, true, {36, 556, 68, 572}, 269},
        {6, 0, true, {70, 556, 104, 572}, 303},
        {7, 0, true, {106, 556, 140, 572}, 339},
        {8, 0, true, {142, 556, 176, 572}, 375},
        {8, 1, true, battle, 411},
        {9, 0, true, battle, 411},
        {10, 0, true, battle, 411},
        {11, 0, true, battle, 411},
        {20, 0, true, battle, 411},
        {105, 0, true, battle, 411},
        {12, 0, true, {178, 460, 212, 476}, 411},
        {15, 0, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + " impulse " + std::to_string(c.second));
        sys_joutai.game_state = c.state;
        sys_joutai.second_strategy = c.second;
        std::vector<siji_op> want;
        if (c.drawn)
            want.push_back(Kit(c.x, 4, c.src));
        EXPECT_TRUE(Draws(Siji_PhaseTab_Draw, want));
    }
}

// The bottom bar: the command bar in the player's own turn with no dialog (outside the update
// phase), the passive bar otherwise, with the held looks and covers of the buttons at the right.
TEST_F(SijiDemoWaku, BottomBarByStateAndButtons) {
    const siji_kit_rect command = {0, 220, 800, 248};
    const siji_kit_rect passive = {0, 248, 800, 276};
    const siji_kit_rect left_cover = {0, 572, 32, 600};
    const siji_kit_rect cover = {62, 572, 124, 600};
    const siji_kit_rect pair = {504, 276, 568, 302};
    struct Case {
        const char* what;
        int8_t state;
        int8_t dialog;
        int8_t acting;
        int8_t code;
        uint8_t hai_iie;
        int mikoudou;
        uint8_t aimed;    // the battle is aimed at the player
        uint8_t pending;  // a screen change waits
        std::vector<siji_op> want;
    };
    const int8_t P = kPlayer;
    const std::vector<Case> cases = {
        {"command bar", 11, 0, P, -1, 0, 1, 0, 0, {Kit(0, 572, command), Kit(738, 572, left_cover)}},
        {"end of phase held",
         11,
         0,
         P,
         127,
         0,
         1,
         0,
         0,
         {Kit(0, 572, command), Kit(770, 574, {668, 276, 696, 300}), Kit(738, 572, left_cover)}},
        {"battle prompt",
         11,
         0,
         P,
         -1,
         0,
         1,
         1,
         0,
         {Kit(0, 572, command), Kit(738, 572, left_cover), Kit(738, 572, pair)}},
        {"battle prompt, left held",
         11,
         0,
         P,
         1,
         0,
         1,
         1,
         0,
         {Kit(0, 572, command), Kit(738, 572, left_cover), Kit(738, 572, pair),
          Kit(740, 574, {566, 276, 594, 300})}},
        {"battle prompt, right held",
         11,
         0,
         P,
         2,
         0,
         1,
         1,
         0,
         {Kit(0, 572, command), Kit(738, 572, left_cover), Kit(738, 572, pair),
          Kit(770, 574, {594, 276, 622, 300})}},
        {"battle prompt while a change waits",
         11,
         0,
         P,
         -1,
         0,
         1,
         1,
         1,
         {Kit(0, 572, command), Kit(738, 572, left_cover)}},
        // The sortie-list battles put the same prompt, answered by the same pair.
        {"battle prompt in state 10",
         10,
         0,
         P,
         -1,
         0,
         1,
         1,
         0,
         {Kit(0, 572, command), Kit(738, 572, left_cover), Kit(738, 572, pair)}},
        {"battle prompt in state 10, left held",
         10,
         0,
         P,
         1,
         0,
         1,
         1,
         0,
         {Kit(0, 572, command), Kit(738, 572, left_cover), Kit(738, 572, pair),
          Kit(740, 574, {566, 276, 594, 300})}},
        {"update phase", 4, 0, P, -1, 0, 1, 0, 0, {Kit(0, 572, passive), Kit(738, 572, cover)}},
        // The last command of the turn before can leave the Yes/No flag raised: the update phase
        // covers the pair all the same while none of its own questions is up.
        {"update phase, Yes/No flag left raised",
         4,
         0,
         P,
         -1,
         1,
         1,
         0,
         0,
         {Kit(0, 572, passive), Kit(738, 572, cover)}},
        {"another house, asking", 5, 0, 3, -1, 1, 1, 0, 0, {Kit(0, 572, passive), Kit(738, 572, cover)}},
        {"another house, state 11", 11, 0, 3, -1, 0, 1, 0, 0, {Kit(0, 572, passive), Kit(738, 572, cover)}},
        {"another house, state 105", 105, 0, 3, -1, 0, 1, 0, 0, {Kit(0, 572, passive)}},
        {"another house, update phase, Yes/No flag left raised",
         4,
         0,
         3,
         -1,
         1,
         1,
         0,
         0,
         {Kit(0, 572, passive), Kit(738, 572, cover)}},
        {"dialog, still to act", 5, 1, P, -1, 0, 1, 0, 0, {Kit(0, 572, passive)}},
        {"dialog, acted", 5, 1, P, -1, 0, 0, 0, 0, {Kit(0, 572, passive), Kit(738, 572, cover)}},
        {"dialog, acted, asking", 5, 1, P, -1, 1, 0, 0, 0, {Kit(0, 572, passive)}},
        {"Yes held", 5, 1, P, 100, 0, 1, 0, 0, {Kit(0, 572, passive), Kit(740, 574, {696, 276, 724, 300})}},
        {"left held as end",
         5,
         1,
         P,
         127,
         0,
         1,
         0,
         0,
         {Kit(0, 572, passive), Kit(740, 574, {696, 276, 724, 300})}},
        {"No held", 5, 1, P, 101, 0, 1, 0, 0, {Kit(0, 572, passive), Kit(770, 574, {724, 276, 752, 300})}},
    };
    static int mikoudou = 0;
    siji_calls.teban_jike_mikoudou = [] { return mikoudou; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys_joutai.game_state = c.state;
        siji_sentaku.dialog_open = c.dialog;
        sys_joutai.acting_house = c.acting;
        siji_sentaku.button_code = c.code;
        hai_iie_flag = c.hai_iie;
        mikoudou = c.mikoudou;
        kassen.sikou_kougeki = c.aimed;
        gamen_kirikae.pending = c.pending;
        EXPECT_TRUE(Draws(Siji_SitaPanel_Draw, c.want));
    }
}

// The update phase's notices show the pair covered whatever the Yes/No flag holds; its Yes/No
// questions (both values of their step) show it live, with the held Yes or No over it.
TEST_F(SijiDemoWaku, TheUpdatePhaseShowsThePairOnlyForItsQuestions) {
    const siji_kit_rect passive = {0, 248, 800, 276};
    const siji_kit_rect cover = {62, 572, 124, 600};
    siji_calls.teban_jike_mikoudou = [] { return 1; };
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    siji_sentaku.dialog_open = 0;
    kassen.sikou_kougeki = 0;
    gamen_kirikae.pending = 0;
    const struct {
        const char* what;
        int8_t step;
        uint8_t flag;
        int8_t acting;
        int8_t code;
        bool covered;
    } cases[] = {
        {"timed notice, flag left raised", MES_STEP_JIKAN, 1, kPlayer, -1, true},
        {"notice waiting for its click, flag left raised", MES_STEP_JIKAN + 1, 1, kPlayer, -1, true},
        {"no window, flag left raised", 0, 1, kPlayer, -1, true},
        {"three buttons, flag left raised", MES_STEP_BUTTON3, 1, kPlayer, -1, true},
        {"choice list, flag left raised", MES_STEP_SENTAKU, 1, 3, -1, true},
        {"timed notice", MES_STEP_JIKAN, 0, kPlayer, -1, true},
        {"Yes/No question", MES_STEP_YESNO, 0, kPlayer, -1, false},
        {"Yes/No question, flag raised", MES_STEP_YESNO, 1, kPlayer, -1, false},
        {"Yes/No question answered", MES_STEP_YESNO + 1, 0, 3, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sys_joutai.meirei_bangou = c.step;
        hai_iie_flag = c.flag;
        sys_joutai.acting_house = c.acting;
        siji_sentaku.button_code = c.code;
        std::vector<siji_op> want = {Kit(0, 572, passive)};
        if (c.covered)
            want.push_back(Kit(738, 572, cover));
        EXPECT_TRUE(Draws(Siji_SitaPanel_Draw, want));
    }
    sys_joutai.meirei_bangou = 0;
    hai_iie_flag = 0;
}

// A march set-up that a battle opened keeps the pair uncovered after the player's own turn, as its
// No steps back at every step (the set-up greys its Yes itself); an ordinary dialog does not.
TEST_F(SijiDemoWaku, ABattlesSetUpKeepsThePairAfterThePlayersTurn) {
    const siji_kit_rect passive = {0, 248, 800, 276};
    const siji_kit_rect cover = {62, 572, 124, 600};
    siji_calls.teban_jike_mikoudou = [] { return 0; };
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    siji_sentaku.dialog_open = 1;
    sys_joutai.acting_house = kPlayer;
    siji_sentaku.button_code = -1;
    hai_iie_flag = 0;
    kassen.sikou_kougeki = 0;
    gamen_kirikae.pending = 0;
    const struct {
        int8_t resume;
        bool covered;
    } cases[] = {
        {SENRYAKU_SAIKAI_NASI, true}, {SENRYAKU_SAIKAI_KAKUNIN, false}, {SENRYAKU_SAIKAI_KIRIKAE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.resume});
        sys_joutai.strategy_resume = c.resume;
        std::vector<siji_op> want = {Kit(0, 572, passive)};
        if (c.covered)
            want.push_back(Kit(738, 572, cover));
        EXPECT_TRUE(Draws(Siji_SitaPanel_Draw, want));
    }
    sys_joutai.strategy_resume = SENRYAKU_SAIKAI_NASI;
}

// The menu rises only while the command bar shows it (kept as the game does): a dialog or the
// passive bar hold it where it stands.
TEST_F(SijiDemoWaku, TheMenuRisesOnlyUnderTheCommandBar) {
    sys_joutai.game_state = GAME_STATE_NAISEI;
    siji_sentaku.open_menu = 9;
    siji_sentaku.item_count = 9;
    siji_sentaku.menu_opening = 2;
    siji_sentaku.menu_tick = 0;
    siji_sentaku.dialog_open = 1;
    Siji_SitaPanel_Draw();
    EXPECT_EQ(siji_sentaku.menu_opening, 2);
    siji_sentaku.dialog_open = 0;
    Siji_SitaPanel_Draw();
    EXPECT_EQ(siji_sentaku.menu_opening, 3);
}

}  // namespace
