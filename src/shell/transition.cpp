// The band wipe between screens, the dispatch of the scene-change codes with the steps common to
// them, the please-wait screens, the system question line and the battle-screen shake.
#include "shell/transition.h"

#include <cstdio>
#include <cstring>

#include "battle/kassen.h"
#include "cmdscreen/jikoku_list.h"
#include "cmdscreen/kuni_jouhou.h"
#include "cmdscreen/siji_sagyou.h"
#include "cmdscreen/siji_sentaku.h"
#include "data/scenario_load.h"
#include "data/sys.h"
#include "data/syuukei.h"
#include "flow/save_file.h"
#include "flow/save_slot_screen.h"
#include "flow/system_popup.h"
#include "flow/title.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/window.h"
#include "shell/gamen_kirikae.h"
#include "shell/sys_joutai.h"
#include "sound/ongaku.h"
#include "sound/ongaku_settei.h"
#include "ui/gamen_work.h"

gamen_wipe_rec gamen_wipe = {};
uint8_t yasen_shake_step[2] = {};

namespace {

// The strip of work surface 6 that every band shows.
constexpr int kWipeSurface = 6;
constexpr int kWipeStripTop = 540;
constexpr int kWipeStripBottom = 560;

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

// The please-wait line with a percent, in font 0, white.
void Oshirase_Text(int percent, int x, int y) {
    char text[64];
    std::snprintf(text, sizeof text, "しばらくお待ち下さい……（%03d％）", percent);
    Moji_Byouga_Begin();
    Moji_Text_Out(text, x, y, 0, 255, 255, 255);
    Moji_Byouga_End();
}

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

int Gamen_Wipe_Run() {
    for (int i = 0; i < kWipeBandCount; ++i) {
        const int top = kWipeBandPitch * i;
        Gamen_Surface_StretchBlt(0, top, 800, top + gamen_wipe.height, kWipeSurface, 0, kWipeStripTop, 800,
                                 kWipeStripBottom, 0);
    }
    if (gamen_wipe.pause != 0) {
        gamen_wipe.pause -= 10;
    } else {
        gamen_wipe.height += gamen_wipe.direction == 0 ? 2 : -2;
    }
    if (gamen_wipe.direction == 0) {
        if (gamen_wipe.height >= kWipeClosedHeight) {
            gamen_wipe.direction = 1;
            gamen_wipe.height = kWipeCoverHeight;
            gamen_wipe.pause = kWipePause;
            return 1;
        }
        if (gamen_kirikae.target_code == 9 && gamen_wipe.height == kWipeOshiraseHeight) {
            Gamen_Oshirase_Draw();
        }
    } else if (gamen_wipe.height <= 0) {
        gamen_wipe.height = 0;
        gamen_wipe.direction = 0;
        gamen_kirikae.pending = 0;
        siji_sagyou.screen_mode = 0;
    }
    return 0;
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

void Gamen_Flip_Clear() {
    plat::back_buffer().fill(0);
}

void Gamen_Oshirase_Draw() {
    Gamen_Flip_Clear();
    Oshirase_Text(siji_sagyou.busyo_kazu, 304, 292);
    Gamen_Surface_Blt(496, 500, 4, 432, 88, 736, 182, 1);
}

void Kessen_Oshirase_Draw() {
    Gamen_Flip_Clear();
    if (sys_joutai.meirei_bangou == 0) {
        sys_joutai.return_scene = 0;
    }
    Oshirase_Text(sys_joutai.return_scene, 284, 292);
}

void Gamen_Syokika_Draw() {
    Moji_Byouga_Begin();
    Moji_Text_Out("初期化中しばらくお待ち下さい……", 284, 292, 0, 255, 255, 255);
    Moji_Byouga_End();
}

void System_Kakunin_Text() {
    const char* text = "";
    switch (siji_sentaku.meirei_bangou_jikkou) {
        case 111:
            text = "新規にゲームを始めますか？";
            break;
        case 112:
            text = "保存しているデータを読み込みますか？";
            break;
        case 113:
            text = "現在のデータを保存しますか？";
            break;
        case 114:
            text = "現在のデータを終了しますか？";
            break;
        case 115:
            text = "覇道連環Ⅳを終了しますか？";
            break;
        case 116:
            text = ongaku_settei.sound_on == 1 ? "サウンド機能を無効にしますか？"
                                               : "サウンド機能を有効にしますか？";
            break;
        case 117:
            text = kassen_skip_flag == 0 ? "合戦中のアニメーションをスキップしますか？"
                                         : "合戦中のアニメーションのスキップを解除しますか？";
            break;
        default:
            break;
    }
    Moji_Byouga_Begin();
    Moji_Text_Out(text, 8, 580, 1, 255, 255, 255);
    Moji_Byouga_End();
}

void Yasen_DougaWindow_Place() {
    // Where the picture stands after each step: moved by (-3, -3), (+3, +3), (+3, -3), (-3, +3)
    // in turn, so it is back in place after step 3.
    static constexpr int kOffset[4][2] = {{-3, -3}, {0, 0}, {3, -3}, {0, 0}};
    const int step = yasen_shake_step[0] & 3;
    if (step == 0 || step == 2) {
        // A one-colour flash over the battle area.
        Gamen_Surface_StretchBlt(0, 26, 800, 384, 0, 616, 440, 618, 442, 0);
    }
    plat::set_present_offset(kOffset[step][0], kOffset[step][1]);
    if (step == 3) {
        yasen_shake_step[0] = 0;
        yasen_shake_step[1] = 0;
        kassen.hidan = 0;
    } else {
        ++yasen_shake_step[0];
        ++yasen_shake_step[1];
    }
}
