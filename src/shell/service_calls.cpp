// The call tables the shell sets for the presentation services: the reloads the display's restore
// runs by scene and state with the music choice after them (the shell knows which screen each
// scene shows), the sound the slide sequences play and the scene steps at their ends; and the one
// reset of every call table.
#include "shell/service_calls.h"

#include "ai_phase/sikou_calls.h"
#include "ai_plan/sikou_senryaku_calls.h"
#include "battle/kassen_calls.h"
#include "battle/yasen_gamen.h"
#include "battle_ai/battle_ai_calls.h"
#include "battle_ai/koujousen_sikou_calls.h"
#include "battle_rules/ayumi_kassen_kiroku.h"
#include "battle_rules/yasen_rule_calls.h"
#include "cmdscreen/gunji_calls.h"
#include "cmdscreen/siji_calls.h"
#include "cmdscreen_rules/siji_rule_calls.h"
#include "core/gamen_kirikae.h"
#include "core/sys_joutai.h"
#include "flow/end_check.h"
#include "flow/gazou_set.h"
#include "flow/mes_sentaku.h"
#include "flow/mouse_dispatch.h"
#include "flow/turn_loop.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "kassen_rules/kassen_rule_calls.h"
#include "platform/process.h"
#include "screens_politics/gaikou_calls.h"
#include "screens_politics/seiji_calls.h"
#include "shell/frame_dispatch.h"
#include "shell/transition.h"
#include "shell/transition_setup.h"
#include "shell/winmain.h"
#include "sound/ongaku.h"

namespace {

// Adapter so the reload table's slide entry reaches Movie_Slide_Reload; its 1 or 0 is passed back
// unchanged.
int Gamen_Reload_Slides() {
    return Movie_Slide_Reload();
}

// Reloading the option screen reruns its whole set-up, so the scene and states are set again and
// the option cursor goes back to the first item.
void Gamen_Reload_Options() {
    Taitoru_Option_Start();
}

// Service_Calls_Install copies this whole table into gamen_reload_calls, so an entry replaced
// there lasts only until the next install or Call_Tables_Reset.
constexpr gamen_reload_call_list kGamenReloadCalls = {
    .slides = Gamen_Reload_Slides,
    .title_menu = Gazou_Taitoru_Reload,
    .slot_screen = Gazou_NewGame2_Reload,
    .house_choice = Gazou_NewGame_Load,
    .options = Gamen_Reload_Options,
    .field_battle = Yasen_Gazou_Reload,
    .siege = Koujousen_Gazou_Reload,
    .update = Kousin_Gazou_Reload,
    .history = Gazou_Movie_Reload,
    .bgm_select = Ongaku_Bgm_Select,
};

// The slides' sound goes through the sound module's own call table, so a test that records
// ongaku_calls sees the slides' calls too.
constexpr movie_sound_call_list kMovieSoundCalls = {
    .stream_open = [](const char* file_name) { return ongaku_calls.stream_open(file_name); },
    .stream_start = [] { return ongaku_calls.stream_start(); },
    .bgm_stop = [] { ongaku_calls.bgm_stop(); },
    .slot_load = [](int slot, const char* file_name) { return ongaku_calls.slot_load(slot, file_name); },
    .slot_free = [](int slot) { ongaku_calls.slot_free(slot); },
    .effect_play = EffectSound_Play,
    .bgm_select = Ongaku_Bgm_Select,
};

// The steps the slide sequences take at their ends. The opening and the title go through a
// screen-change request, while the final war's prologue sets the scene and states directly.
constexpr movie_scene_call_list kMovieSceneCalls = {
    .opening_end =
        [] {
            // The title is reached through the wipe and the title set-up, not by setting the state
            // here.
            Movie_Kirikae_Request(KIRIKAE_TAITORU);
            // The cursor comes back when the opening ends.
            plat::cursor_show(true);
        },
    .title = [] { Movie_Kirikae_Request(KIRIKAE_TAITORU); },
    .kessen =
        [] {
            // The final war starts at its preparation sub-state with step 0.
            sys_joutai.scene = SCENE_GAME;
            sys_joutai.game_state = GAME_STATE_KESSEN;
            sys_joutai.sub_state = SUB_KESSEN_JUNBI;
            // Step 0 makes the preparation run from its first step.
            sys_joutai.meirei_bangou = 0;
        },
    .kessen_end =
        [] {
            // The sub-state is set before the request, so the loaded-map set-up that the change
            // runs finds it already in place; that set-up then sets step 3.
            sys_joutai.sub_state = SUB_KESSEN_SENTAKU;
            Movie_Kirikae_Request(KIRIKAE_LOADED_MAP);
        },
};

constexpr mouse_scene_call_list kMouseSceneCalls = {
    .douga_click_skip = Douga_Click_Skip,
};

}  // namespace

// Gamen_Kirikae_Syori reads target_code when the wipe reaches its set-up, so the code is stored
// before the pending flag. It is kept in a signed byte; every code the set-up dispatch lists, up
// to 99, fits.
void Movie_Kirikae_Request(int code) {
    gamen_kirikae.target_code = static_cast<int8_t>(code);
    gamen_kirikae.pending = 1;
}

// Only the two single entries are written into battle_ai_calls and kassen_rule_calls; their other
// entries keep what they hold. Koujousen_Calls_Reset comes last and gives the siege's table the
// battle AI's choices.
void Service_Calls_Install() {
    gamen_reload_calls = kGamenReloadCalls;
    movie_sound_calls = kMovieSoundCalls;
    movie_scene_calls = kMovieSceneCalls;
    mouse_scene_calls = kMouseSceneCalls;
    battle_ai_calls.ayumi_kassen_kiroku = Ayumi_Kassen_Kiroku;
    kassen_rule_calls.butai_list_thumb_set = Yasen_ButaiListThumb_Set;
    Koujousen_Calls_Reset();
}

// Nothing here installs the shell's calls again, so the tables touched by Service_Calls_Install
// keep their quiet defaults until it is called again. The slides' sound lambdas read ongaku_calls
// at each call, so resetting ongaku_calls reaches them too. Frame_Dispatch_Reset comes last and
// restores the three handler tables.
void Call_Tables_Reset() {
    gamen_reload_calls = gamen_reload_calls_start;
    movie_sound_calls = movie_sound_calls_start;
    movie_scene_calls = movie_scene_calls_start;
    ongaku_calls = ongaku_calls_start;
    siji_rule_calls = siji_rule_calls_start;
    siji_calls = siji_calls_start;
    seiji_calls = seiji_calls_start;
    gaikou_calls = gaikou_calls_start;
    gunji_calls = gunji_calls_start;
    mouse_scene_calls = mouse_scene_calls_start;
    mes_sentaku_calls = mes_sentaku_calls_start;
    syuuryou_calls = syuuryou_calls_start;
    teban_calls = teban_calls_start;
    kassen_calls = kassen_calls_start;
    Koujousen_Calls_Reset();
    Sikou_Calls_Reset();
    sikou_senryaku_calls = sikou_senryaku_calls_start;
    yasen_rule_calls = yasen_rule_calls_start;
    kassen_rule_calls = kassen_rule_calls_start;
    battle_ai_calls = battle_ai_calls_start;
    kirikae_setup_calls = kirikae_setup_calls_start;
    sys_frame_calls = sys_frame_calls_start;
    sys_init_steps = sys_init_steps_start;
    sys_input_calls = sys_input_calls_start;
    sys_exit_steps = sys_exit_steps_start;
    Frame_Dispatch_Reset();
}
