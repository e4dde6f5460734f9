// Frame dispatch: the three tables reach their handlers, and each handler runs its calls in the
// order and under the conditions of its state.
#include <string>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Defines a handler taking no arguments and returning nothing, which logs its own name through
// Shell_Call, so each frame's calls can be compared as strings.
#define RECORDER(name)     \
    void Rec_##name() {    \
        Shell_Call(#name); \
    }
RECORDER(kirikae)
RECORDER(slide_free)
RECORDER(ayumi)
RECORDER(siji)
RECORDER(teban)
RECORDER(highlight)
RECORDER(kousin)
RECORDER(naisei)
RECORDER(gaikou)
RECORDER(gunbi)
RECORDER(senryaku)
RECORDER(koujousen)
RECORDER(kassen_phase_set)
RECORDER(syuuryou)
RECORDER(yasen_jidou)
RECORDER(koujousen_jidou)
RECORDER(yasen_draw)
RECORDER(yasen_step)
RECORDER(shake)
RECORDER(syutujin)
RECORDER(oshirase)
RECORDER(gaiyou)
RECORDER(automode)
#undef RECORDER

void Rec_slide_run(uint32_t) {
    Shell_Call("slide_run");
}
// Logs the kind and the flag, so the final-battle test can check "slide_start 6 1"; it returns 1
// like the other recorders that return a value.
int Rec_slide_start(int kind, const void*, int flag) {
    Shell_Call("slide_start " + std::to_string(kind) + " " + std::to_string(flag));
    return 1;
}
int Rec_menu() {
    Shell_Call("menu");
    return 1;
}
int Rec_slot() {
    Shell_Call("slot");
    return 1;
}
int Rec_houses() {
    Shell_Call("houses");
    return 1;
}
int Rec_options() {
    Shell_Call("options");
    return 1;
}
// Returns 0 and leaves sub_state alone, so the final-battle set-up stays in its first phase.
int Rec_junbi() {
    Shell_Call("junbi");
    return 0;
}
// Logs the same name as Rec_junbi but moves sub_state to 1, which makes the final-battle frame go
// on to free and start the slides in that same frame.
int Rec_junbi_to_slides() {
    Shell_Call("junbi");
    sys_joutai.sub_state = 1;
    return 0;
}

// The recorders are listed in the member order of sys_frame_call_list, because brace
// initialization assigns them by position; a wrong order would log under the wrong names.
void Record_Calls() {
    sys_frame_calls = sys_frame_call_list{
        Rec_kirikae,
        Rec_slide_run,
        Rec_slide_free,
        Rec_slide_start,
        Rec_menu,
        Rec_slot,
        Rec_houses,
        Rec_options,
        Rec_ayumi,
        Rec_siji,
        Rec_teban,
        Rec_highlight,
        Rec_kousin,
        Rec_naisei,
        Rec_gaikou,
        Rec_gunbi,
        Rec_senryaku,
        Rec_koujousen,
        Rec_kassen_phase_set,
        Rec_syuuryou,
        Rec_yasen_jidou,
        Rec_koujousen_jidou,
        Rec_yasen_draw,
        Rec_yasen_step,
        Rec_shake,
        Rec_syutujin,
        Rec_oshirase,
        Rec_junbi,
        Rec_gaiyou,
        Rec_automode,
    };
}

void Ignore_Event(const plat::Event&) {}

class FrameDispatchTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, Ignore_Event));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        Record_Calls();
        // House 3 is both the player's and the acting house, so a frame is the player's turn
        // unless a case changes acting_house; -1 for the partner and the army slot means there is
        // no partner and no army.
        sys_joutai.player_house = 3;
        sys_joutai.acting_house = 3;
        sys_joutai.partner_house = -1;
        sys_joutai.player_army_slot = -1;
    }
    // One frame; the calls it made and whether it presented.
    static Strings Frame(bool* presented = nullptr) {
        Shell_Calls().clear();
        const int before = plat::headless::present_count();
        Sys_Scene_Frame();
        if (presented != nullptr) {
            *presented = plat::headless::present_count() > before;
        }
        return Shell_Calls();
    }
};

// Each table's entries are replaced by recorders that name their index.
int reached = -1;
template <int N>
void Reach() {
    reached = N;
}
// A fold over the index pack sets table[I] to Reach<I> for each I, so the entry at index i records
// i.
template <int... I>
void Fill(Sys_Frame_Handler* table, std::integer_sequence<int, I...>) {
    ((table[I] = Reach<I>), ...);
}

// A scene that runs only the overlay shows up as exactly {"automode"}, because the Reach handlers
// log nothing. Scenes 0, 1, 6 and -1 run nothing and do not present.
TEST_F(FrameDispatchTest, EverySceneReachesItsHandlerAndPresentsAsListed) {
    // Scenes 0 and 1 have no handler in the game's table; the others get recorders.
    sys_scene_table[2] = Reach<2>;
    sys_scene_table[3] = Reach<3>;
    sys_scene_table[4] = Reach<4>;
    sys_scene_table[5] = Reach<5>;
    const struct {
        int8_t scene;
        bool runs;
        bool overlay;
        bool presents;
    } cases[] = {{0, false, false, false}, {1, false, false, false}, {2, true, false, false},
                 {3, true, true, true},    {4, true, true, true},    {5, true, false, true},
                 {6, false, false, false}, {-1, false, false, false}};
    for (const auto& c : cases) {
        reached = -1;
        sys_joutai.scene = c.scene;
        bool presented = false;
        const Strings calls = Frame(&presented);
        EXPECT_EQ(reached, c.runs ? c.scene : -1) << "scene " << int{c.scene};
        EXPECT_EQ(calls == Strings{"automode"}, c.overlay) << "scene " << int{c.scene};
        EXPECT_EQ(presented, c.presents) << "scene " << int{c.scene};
    }
}

// Scene 3 picks its handler from the title table by game_state; states 0 to 5 are tried, and any
// at or past kTaitoruSceneCount must reach nothing.
TEST_F(FrameDispatchTest, EveryTitleScreenAndGameStateReachesItsHandler) {
    Fill(taitoru_scene_table.data(), std::make_integer_sequence<int, kTaitoruSceneCount>{});
    sys_joutai.scene = 3;
    for (int s = 0; s < 6; ++s) {
        reached = -1;
        sys_joutai.game_state = static_cast<int8_t>(s);
        Frame();
        EXPECT_EQ(reached, s < kTaitoruSceneCount ? s : -1) << "title screen " << s;
    }

    // The reset puts the real calls back, so the recorders are installed again before the
    // game-state part.
    Frame_Dispatch_Reset();
    Record_Calls();
    const int states[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20, 105};
    for (int s : states) {
        game_state_table[s] = nullptr;
    }
    Fill(game_state_table.data(), std::make_integer_sequence<int, kGameStateCount>{});
    sys_joutai.scene = 4;
    // Each listed state, 105 included, must reach the Reach entry at its own index in the
    // game-state table.
    for (int s : states) {
        reached = -1;
        sys_joutai.game_state = static_cast<int8_t>(s);
        Frame();
        EXPECT_EQ(reached, s) << "game state " << s;
    }
}

// States without a handler (13, 0 and -1) still draw the command screen, then the overlay, and
// present.
TEST_F(FrameDispatchTest, AStateWithoutHandlerDrawsTheCommandScreenAndPresents) {
    sys_joutai.scene = 4;
    for (int8_t state : {int8_t{13}, int8_t{0}, int8_t{-1}}) {
        sys_joutai.game_state = state;
        bool presented = false;
        EXPECT_EQ(Frame(&presented), (Strings{"siji", "automode"})) << "state " << int{state};
        EXPECT_TRUE(presented);
    }
}

TEST_F(FrameDispatchTest, OpeningRunsTheSlidesUnlessAScreenChangeIsPending) {
    sys_joutai.scene = 2;
    sys_joutai.game_state = 1;
    bool presented = false;
    // Scene 2 in state 1 runs the slides and presents; a pending change is served instead and
    // nothing is presented, and state 0 makes no call at all.
    EXPECT_EQ(Frame(&presented), (Strings{"slide_run"}));
    EXPECT_TRUE(presented);

    gamen_kirikae.pending = 1;
    EXPECT_EQ(Frame(&presented), (Strings{"kirikae"}));
    EXPECT_FALSE(presented);

    gamen_kirikae.pending = 0;
    sys_joutai.game_state = 0;  // the movie, entered by no path
    EXPECT_EQ(Frame(&presented), Strings{});
    EXPECT_FALSE(presented);
}

TEST_F(FrameDispatchTest, TitleAndEndingServeThePendingChange) {
    sys_joutai.scene = 3;
    sys_joutai.game_state = 2;
    gamen_kirikae.pending = 1;
    // The title serves the houses screen, then the pending change, then the overlay.
    EXPECT_EQ(Frame(), (Strings{"houses", "kirikae", "automode"}));

    sys_joutai.scene = 5;
    ayumi_joutai.ending_slides = 0;
    // The ending runs its own call before the change only while ending_slides is 0; once the
    // change is no longer pending, the slides run.
    EXPECT_EQ(Frame(), (Strings{"ayumi", "kirikae"}));
    ayumi_joutai.ending_slides = 1;
    EXPECT_EQ(Frame(), (Strings{"kirikae"}));
    gamen_kirikae.pending = 0;
    EXPECT_EQ(Frame(), (Strings{"slide_run"}));
}

// One phase case: the game state, the acting house, the partner house (-1 for none), the pending
// change, and the calls expected before the overlay.
struct HandlerCase {
    const char* what;
    int8_t state;
    int8_t acting;  // the player's house is 3
    int8_t partner;
    uint8_t pending;
    Strings calls;  // the overlay follows every game frame
};

TEST_F(FrameDispatchTest, PhaseHandlersRunTheirCallsInOrder) {
    // A computer house (7) or a partner (9) adds the highlight. A pending change usually adds
    // kirikae at the end, but in state 4 it replaces kousin and in state 20 it is not served.
    const HandlerCase cases[] = {
        {"update", 4, 3, -1, 0, {"siji", "kousin"}},
        {"update, change pending", 4, 3, -1, 1, {"siji", "kirikae"}},
        {"politics, player", 5, 3, -1, 0, {"teban", "siji", "naisei"}},
        {"politics, computer", 5, 7, -1, 1, {"teban", "siji", "highlight", "naisei", "kirikae"}},
        {"diplomacy, player", 6, 3, -1, 0, {"teban", "siji", "gaikou"}},
        {"diplomacy, proposal", 6, 3, 9, 0, {"teban", "siji", "highlight", "gaikou"}},
        {"diplomacy, computer", 6, 7, -1, 0, {"teban", "siji", "highlight", "gaikou"}},
        {"armaments, computer", 7, 7, -1, 0, {"teban", "siji", "highlight", "gunbi"}},
        {"strategy, player", 8, 3, -1, 1, {"teban", "siji", "senryaku", "kirikae"}},
        {"siege", 12, 3, -1, 1, {"koujousen", "kirikae"}},
        {"after strategy: no change served", 20, 3, -1, 1, {"siji", "kassen_phase_set"}},
        {"end of turn", 105, 3, -1, 1, {"siji", "syuuryou", "kirikae"}},
        {"battle launch, pending", 10, 3, -1, 1, {"siji", "kirikae"}},
        {"battle launch, player", 11, 3, -1, 0, {"siji", "teban", "syutujin"}},
        {"battle launch, computer", 11, 7, -1, 0, {"siji", "teban", "highlight"}},
    };
    sys_joutai.scene = 4;
    for (const HandlerCase& c : cases) {
        sys_joutai.game_state = c.state;
        sys_joutai.acting_house = c.acting;
        sys_joutai.partner_house = c.partner;
        gamen_kirikae.pending = c.pending;
        Strings expected = c.calls;
        expected.push_back("automode");
        EXPECT_EQ(Frame(), expected) << c.what;
    }
}

TEST_F(FrameDispatchTest, BattleLaunchWatchesWhenThePlayerDefends) {
    sys_joutai.scene = 4;
    sys_joutai.game_state = 10;
    sys_joutai.acting_house = 7;
    // The partner is house 7 and the cursor is 5. With battle_source 2 the frame reads
    // gun_slot_table[7].slot[5].player_flag; a set flag runs syutujin, and a clear one runs the
    // highlight.
    sys_joutai.partner_house = 7;
    sys_joutai.slot_cursor = 5;

    sys_joutai.battle_source = 2;  // from the army slots
    gun_slot_table[7].slot[5].player_flag = 1;
    EXPECT_EQ(Frame(), (Strings{"siji", "teban", "syutujin", "automode"}));
    gun_slot_table[7].slot[5].player_flag = 0;
    EXPECT_EQ(Frame(), (Strings{"siji", "teban", "highlight", "automode"}));

    sys_joutai.battle_source = 0;  // from the sortie list
    // With battle_source 0 the same cursor indexes syutujin_table, and its attack's player_flag
    // decides.
    syutujin_table[5].attack.player_flag = 1;
    EXPECT_EQ(Frame(), (Strings{"siji", "teban", "syutujin", "automode"}));

    // Cursors and houses out of range are not looked up.
    for (int16_t cursor : {int16_t{-1}, int16_t{1000}, int16_t{30000}}) {
        sys_joutai.slot_cursor = cursor;
        EXPECT_EQ(Frame(), (Strings{"siji", "teban", "highlight", "automode"}));
    }
    // The army-slot source with no partner house (-1) falls back to the highlight, even with a
    // valid cursor.
    sys_joutai.battle_source = 2;
    sys_joutai.slot_cursor = 5;
    sys_joutai.partner_house = -1;
    EXPECT_EQ(Frame(), (Strings{"siji", "teban", "highlight", "automode"}));
}

TEST_F(FrameDispatchTest, FieldBattleRunsUnwatchedOrWatchedAsTheRecordSays) {
    sys_joutai.scene = 4;
    sys_joutai.game_state = 9;
    struct Case {
        const char* what;
        uint8_t auto_mode;
        int8_t acting;
        uint8_t in_progress;
        uint8_t kind;
        uint8_t pending;
        int8_t army_slot;
        uint8_t computer_attacks;
        Strings calls;
    };
    // In auto mode the kind picks the field or siege runner with no command screen, and the
    // pending change is not served. Otherwise a player's army or a computer attack draws, steps
    // and shakes the battle, and kirikae follows only when a change is pending.
    const Case cases[] = {
        {"all-computer, field", 1, 3, 1, 1, 1, 0, 0, {"yasen_jidou"}},
        {"all-computer, siege", 1, 3, 1, 2, 0, 0, 0, {"koujousen_jidou"}},
        {"computer house, no battle", 0, 7, 0, 1, 0, -1, 0, {"siji", "yasen_jidou"}},
        {"computer house, change pending", 0, 7, 0, 2, 1, -1, 0, {"kirikae"}},
        {"player's army", 0, 3, 1, 1, 0, 2, 0, {"yasen_draw", "yasen_step", "shake"}},
        {"attacked by the computer", 0, 7, 1, 1, 1, -1, 1, {"yasen_draw", "yasen_step", "shake", "kirikae"}},
        {"neither", 0, 3, 1, 1, 1, -1, 0, {"kirikae"}},
    };
    for (const Case& c : cases) {
        auto_mode_flag = c.auto_mode;
        sys_joutai.acting_house = c.acting;
        kassen.sentou_tyuu = c.in_progress;
        kassen.jidou_kassen = c.kind;
        gamen_kirikae.pending = c.pending;
        sys_joutai.player_army_slot = c.army_slot;
        kassen.sikou_kougeki = c.computer_attacks;
        Strings expected = c.calls;
        expected.push_back("automode");
        EXPECT_EQ(Frame(), expected) << c.what;
    }
    // auto_mode_flag is a global that the cases set, so it is put back to 0 to keep auto mode out
    // of later tests.
    auto_mode_flag = 0;
}

TEST_F(FrameDispatchTest, FinalBattleSetUpStartsTheSlidesWhenItReachesThem) {
    sys_joutai.scene = 4;
    sys_joutai.game_state = 15;
    ongaku_settei.sound_on = 1;
    sys_joutai.sub_state = 0;
    // In sub_state 0 the notice is followed by the set-up call. After the recorder that moves
    // sub_state to 1, the same frame also frees and starts slide kind 6 with flag 1, and the next
    // frame only runs the slides.
    EXPECT_EQ(Frame(), (Strings{"oshirase", "junbi", "automode"}));
    sys_frame_calls.kessen_junbi_run = Rec_junbi_to_slides;
    EXPECT_EQ(Frame(), (Strings{"oshirase", "junbi", "slide_free", "slide_start 6 1", "automode"}));
    EXPECT_EQ(Frame(), (Strings{"slide_run", "automode"}));
    // In sub_state 2 a pending change is served alone; without one the overview runs, then the
    // set-up call.
    sys_joutai.sub_state = 2;
    sys_frame_calls.kessen_junbi_run = Rec_junbi;
    gamen_kirikae.pending = 1;
    EXPECT_EQ(Frame(), (Strings{"kirikae", "automode"}));
    gamen_kirikae.pending = 0;
    EXPECT_EQ(Frame(), (Strings{"gaiyou", "junbi", "automode"}));
}

// The one reset a test needs puts back the handlers of the three dispatch tables with the calls.
TEST_F(FrameDispatchTest, TheCallTablesResetPutsTheHandlersBack) {
    // Copies of the three tables are taken before clearing them, so that the reset can be shown to
    // restore each handler; the frame calls are checked through automode_draw against
    // sys_frame_calls_start.
    const auto scenes = sys_scene_table;
    const auto titles = taitoru_scene_table;
    const auto states = game_state_table;
    sys_scene_table.fill(nullptr);
    taitoru_scene_table.fill(nullptr);
    game_state_table.fill(nullptr);
    Call_Tables_Reset();
    EXPECT_EQ(sys_scene_table, scenes);
    EXPECT_EQ(taitoru_scene_table, titles);
    EXPECT_EQ(game_state_table, states);
    EXPECT_EQ(sys_frame_calls.automode_draw, sys_frame_calls_start.automode_draw);
}

}  // namespace
