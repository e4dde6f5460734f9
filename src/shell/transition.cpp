// The band wipe between screens, the dispatch of the scene-change codes with the steps common to
// them, the please-wait screens, the system question line and the battle-screen shake.
#include "shell/transition.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen/kuni_toukei.h"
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
#include "data/scenario_load.h"
#include "data/syuukei.h"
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
#include "sound/ongaku.h"

namespace {

void Setup_Run(int code) {
    const kirikae_setup_call_list& c = kirikae_setup_calls;
    switch (code) {
        case 0:
            c.load_screen();
            break;
        case 4:
            c.options();
            break;
        case 6:
        case 7:
        case 8:
            c.title();
            break;
        case 9:
            c.game_start();
            break;
        case 10:
        case 99:
            c.field_battle();
            break;
        case 11:
            c.save_screen();
            break;
        case 13:
            c.slot_load(siji_sagyou.load_slot);
            break;
        case 14:
            c.scene_return();
            break;
        case 15:
            c.ending();
            break;
        case 16:
            c.siege();
            break;
        case 17:
            c.siege2();
            break;
        case 18:
            c.strategy_return();
            break;
        case 19:
            c.siege_resume();
            break;
        case 20:
            c.siege3();
            break;
        case 21:
            c.update();
            break;
        case 22:
            c.battle_after();
            break;
        case 25:
            c.history();
            break;
        case 81:
            c.loaded_map();
            break;
        default:
            // 1 and every code not listed start a new game.
            c.new_game();
            break;
    }
}

constexpr kirikae_setup_call_list kKirikaeSetupCalls = {
    Save_LoadGamen_Start,   Scenario_Data_Load,     Taitoru_Option_Start,   Title_Scene_Start,
    Game_Start_Enter,       Yasen_Gazou_Load,       Save_SaveGamen_Start,   Save_Slot_Load,
    Game_Scene_Return,      Scene_TitlePage_Show,   Koujousen_Scene_Enter,  Koujousen_Scene_Enter2,
    Senryaku_Scene_Return,  Koujousen_Scene_Resume, Koujousen_Scene_Enter3, Kousin_Scene_Enter,
    Game_BattleAfter_Enter, Movie_Scene_Enter,      Game_LoadedMap_Enter,   Ongaku_Bgm_Select,
};

}  // namespace

kirikae_setup_call_list kirikae_setup_calls = kKirikaeSetupCalls;

void Kirikae_Setup_Calls_Reset() {
    kirikae_setup_calls = kKirikaeSetupCalls;
}

void Gamen_Kirikae_Syori() {
    if (Gamen_Wipe_Run() == 1) {
        Gamen_Kirikae_Setup(gamen_kirikae.target_code);
    }
    if (gamen_kirikae.pending == 0 && sys_joutai.game_state == 0) {
        Taitoru_Menu_Move();
    }
}

void Gamen_Kirikae_Setup(int code) {
    Setup_Run(code);
    Koyomi_Nengou_Set(sys.year, sys.turn);
    std::memset(&system_popup, 0, sizeof system_popup);
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    if (sys_joutai.game_state <= 8 && sys_joutai.scene != 2 && sys_joutai.scene != 5 &&
        sys_joutai.partner_house == -1 && code != 13 && code != 14) {
        kirikae_setup_calls.bgm_select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
    }
    siji_sentaku.button_held = 0;
    jikoku_list.pointed_castle = -1;
    Kuni_Jouhou_Keisan();
}
