// The band wipe between screens, the dispatch of the scene-change codes with the steps common to
// them, the please-wait screens, the system question line and the battle-screen shake.
#include "shell/transition.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen_rules/kuni_toukei.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/kassen.h"
#include "core/ongaku_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "data/koyomi.h"
#include "data/scenario_load.h"
#include "flow/ending_setup.h"
#include "flow/save_file.h"
#include "flow/save_slot_screen.h"
#include "flow/scenario_start.h"
#include "flow/title.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "gfx/kirikae_wipe.h"
#include "platform/window.h"
#include "shell/transition_setup.h"
#include "sound/ongaku.h"

namespace {

// The table is read at each call, so an entry replaced in kirikae_setup_calls takes effect on the
// next change. The return values of the set-ups are dropped, except that of the slot load.
void Setup_Run(int code) {
    const kirikae_setup_call_list& c = kirikae_setup_calls;
    switch (code) {
        case KIRIKAE_SAVE_LOADGAMEN:
            c.load_screen();
            break;
        case KIRIKAE_TAITORU_OPTION:
            c.options();
            break;
        case KIRIKAE_TAITORU:
        case KIRIKAE_TAITORU2:
        case KIRIKAE_TAITORU3:
            c.title();
            break;
        case KIRIKAE_GAME_START:
            c.game_start();
            break;
        case KIRIKAE_YASEN:
        case KIRIKAE_YASEN2:
            c.field_battle();
            break;
        case KIRIKAE_SAVE_SAVEGAMEN:
            c.save_screen();
            break;
        case KIRIKAE_SAVE_SLOT_LOAD:
            // A slot that cannot be loaded leaves the load screen up, telling the player so.
            if (c.slot_load(siji_sagyou.load_slot) == 0)
                Save_LoadSippai_Show();
            break;
        case KIRIKAE_GAME_RETURN:
            c.scene_return();
            break;
        case KIRIKAE_TITLEPAGE:
            c.ending();
            break;
        case KIRIKAE_KOUJOUSEN:
            c.siege();
            break;
        case KIRIKAE_KOUJOUSEN2:
            c.siege2();
            break;
        case KIRIKAE_SENRYAKU_RETURN:
            c.strategy_return();
            break;
        case KIRIKAE_KOUJOUSEN_RESUME:
            c.siege_resume();
            break;
        case KIRIKAE_KOUJOUSEN3:
            c.siege3();
            break;
        case KIRIKAE_KOUSIN:
            c.update();
            break;
        case KIRIKAE_BATTLE_AFTER:
            c.battle_after();
            break;
        case KIRIKAE_MOVIE:
            c.history();
            break;
        case KIRIKAE_LOADED_MAP:
            c.loaded_map();
            break;
        default:
            // KIRIKAE_SCENARIO_LOAD and every code not listed start a new game.
            c.new_game();
            break;
    }
}

}  // namespace

// bgm_select is not a set-up; Gamen_Kirikae_Setup calls it after the set-up for the music choice.
constexpr kirikae_setup_call_list kirikae_setup_calls_start = {
    .load_screen = Save_LoadGamen_Start,
    .new_game = Scenario_Data_Load,
    .options = Taitoru_Option_Start,
    .title = Title_Scene_Start,
    .game_start = Game_Start_Enter,
    .field_battle = Yasen_Gazou_Load,
    .save_screen = Save_SaveGamen_Start,
    .slot_load = Save_Slot_Load,
    .scene_return = Game_Scene_Return,
    .ending = Scene_TitlePage_Show,
    .siege = Koujousen_Scene_Enter,
    .siege2 = Koujousen_Scene_Enter2,
    .strategy_return = Senryaku_Scene_Return,
    .siege_resume = Koujousen_Scene_Resume,
    .siege3 = Koujousen_Scene_Enter3,
    .update = Kousin_Scene_Enter,
    .battle_after = Game_BattleAfter_Enter,
    .history = Movie_Scene_Enter,
    .loaded_map = Game_LoadedMap_Enter,
    .bgm_select = Ongaku_Bgm_Select,
};
// The live table starts as a copy of the game's functions.
kirikae_setup_call_list kirikae_setup_calls = kirikae_setup_calls_start;

// The set-up of the target code runs only on a frame where the wipe step returns 1; on other
// frames the wipe only advances. The title menu moves only when no change is pending.
void Gamen_Kirikae_Syori() {
    if (Gamen_Wipe_Run() == 1) {
        Gamen_Kirikae_Setup(gamen_kirikae.target_code);
    }
    if (gamen_kirikae.pending == 0 && sys_joutai.game_state == TAITORU_MENU) {
        Taitoru_Menu_Move();
    }
}

// The code's set-up runs first, so that the common steps see the new scene, states and the year
// and turn it may have loaded. Every byte of the selection is filled with 0xFF.
void Gamen_Kirikae_Setup(int code) {
    Setup_Run(code);
    Koyomi_Nengou_Set(sys.year, sys.turn);
    std::memset(&system_popup, 0, sizeof system_popup);
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    // The music is chosen here only within the game phases, outside the opening and the ending,
    // with no partner house, and not after a slot load or a game return. For example,
    // KIRIKAE_GAME_RETURN is skipped because Game_Scene_Return already picked the politics phase's
    // music.
    if (sys_joutai.game_state <= GAME_STATE_PHASE_LAST && sys_joutai.scene != SCENE_OPENING &&
        sys_joutai.scene != SCENE_ENDING && sys_joutai.partner_house == -1 &&
        code != KIRIKAE_SAVE_SLOT_LOAD && code != KIRIKAE_GAME_RETURN) {
        kirikae_setup_calls.bgm_select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
    }
    // The held button and the pointed castle are cleared for the new screen.
    siji_sentaku.button_held = 0;
    jikoku_list.pointed_castle = -1;
    // The province figures are worked out last, from the state the set-up left.
    Kuni_Jouhou_Keisan();
}
