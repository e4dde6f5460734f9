// The update-phase driver: the steps in their fixed order, the pause of a run's first phase, the
// game over raised inside a step, and the close of the phase.
#include "update/kousin_main.h"

#include <algorithm>
#include <cstdint>

#include "ai_plan/sikou_senryaku.h"
#include "commands/naisei_jikkou.h"
#include "core/ayumi_joutai.h"
#include "core/gamen_kirikae.h"
#include "core/kousin_sinkou.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "data/sort.h"
#include "data/suiteiti.h"
#include "flow/ayumi_kiroku.h"
#include "flow/turn_loop.h"
#include "gfx/bitmap_load.h"
#include "platform/clock.h"
#include "sound/ongaku.h"
#include "update/kousin_steps.h"
#include "update/kousin_suigun.h"
#include "update/sikou_hyouji.h"
#include "update_rules/kousin_turn.h"
#include "update_rules/kuni_sihai.h"

namespace {

// The two steps that keep the message-wait flag of the step before them.
constexpr int kStepWeather = 8;
constexpr int kStepIncidents = 9;
// The end step of the ending of a lost house.
constexpr int8_t kEndStepHouseLost = 10;

// Step 3: the removals, the per-turn resets and the lists the steps read.
void Kousin_Turn_Begin() {
    Sibou_Busyo_Seiri();
    Busyo_FuzaiKizoku_Seiri();
    Kousin_Turn_Reset();
    std::fill(std::begin(kousin_sinkou.tousyu_keisyou_list), std::end(kousin_sinkou.tousyu_keisyou_list),
              int16_t{-1});
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    Sort_Stack_Reset();
    Daimyouk_SiroNasi_List(kousin_sinkou.siro_nasi_list);
    TaikouSeiryoku_Mokuhyou_List();
}

// Runs the current step for one frame; a step that reports leaves its report in the done flag.
void Kousin_Step_Run() {
    kousin_sinkou_rec& k = kousin_sinkou;
    switch (k.step) {
        case 0:
            if (k.first_phase == 1) {
                sys_joutai.news_pause = 1;
                map_gamen.event_province = 255;
                TaifuuKeiro_Copy(k.taifuu_keiro);
                k.first_phase = 0;
            }
            break;
        case 1:
            Koyomi_NengouSyoki_Set();
            break;
        case 2:
            Koyomi_Susumu();
            break;
        case 3:
            Kousin_Turn_Begin();
            break;
        case 4:
            Kuni_Sihai_Keisan();
            break;
        case 5:
            k.step_done = Kousin_Suigun_Main();
            break;
        case 6:
            k.step_done = Kousin_Gaikou_Main();
            break;
        case 7:
            k.step_done = Kousin_Tozama_Main();
            break;
        case 8:
            k.step_done = Kousin_Tenkou_Main();
            break;
        case 9:
            k.step_done = Kousin_Jiken_Main();
            break;
        case 10:
            k.step_done = Kousin_Seiji_Main();
            break;
        case 11:
            Kousin_Siro_Seityou_Main();
            break;
        case 12:
            k.step_done = Kousin_Busyo_Main();
            break;
        case 13:
            k.step_done = Kousin_BushoG_Main();
            break;
        case 14:
            k.step_done = Kousin_Fuon_Main();
            break;
        case 15:
            k.step_done = Kousin_Daimyouk_Main();
            break;
        case 16:
            Suiteiti_Kousin();
            sys_joutai.meirei_bangou = 0;
            break;
        case KOUSIN_STEP_LAST:
            k.step_done = Sikou_Senryaku_Main();
            if (k.step_done == 0)
                Kousin_Sikou_Hyouji();
            break;
        default:
            break;
    }
}

// The player's game ended inside a step: the progress starts over and the ending slides of a lost
// house are asked for.
void Kousin_GameOver() {
    kousin_sinkou.step = 0;
    kousin_sinkou.step_done = 1;
    kousin_sinkou.first_phase = 1;
    kousin_sinkou.game_over = 0;
    sys_joutai.scene = SCENE_ENDING;
    sys_joutai.game_state = 0;
    sys_joutai.sub_state = 0;
    sys_joutai.meirei_bangou = kEndStepHouseLost;
    gamen_kirikae.target_code = KIRIKAE_TITLEPAGE;
    gamen_kirikae.pending = 1;
    siji_sagyou.gyou_sentaku[0] = 0;
    siji_sentaku.button_held = 0;
    ayumi_joutai.ending_slides = 1;
}

// Between two steps.
void Kousin_Step_Next() {
    kousin_sinkou_rec& k = kousin_sinkou;
    ++k.step;
    // Restarts the update-phase track when a step's one-shot jingle replaced it.
    Ongaku_Bgm_Select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
    kakunin_flag = 0;
    if (k.step != kStepWeather && k.step != kStepIncidents) {
        sys_joutai.news_pause = 1;
    }
    Daimyouk_SiroNasi_List(k.siro_nasi_list);
}

// After the last step: the targets and the dominance after the planning, then the politics phase.
// Later phases start at step 1, without the opening pause.
void Kousin_Phase_Close() {
    kousin_sinkou.step = 1;
    Sikou_MetubouMokuhyou_Clear();
    Kuni_Sihai_Keisan();
    Busyo_FuzaiKizoku_Seiri();
    Sibou_Busyo_Seiri();
    sys_joutai.game_state = GAME_STATE_NAISEI;
    sys_joutai.meirei_bangou = 0;
    Gazou_Kit_Load(Gazou_PlayerRank_Get(), 0);
    Naisei_Flag_Clear();
    Ayumi_Turn_Kiroku();
    Daimyouk_Junban_Make(GAME_STATE_NAISEI);
}

}  // namespace

void Kousin_Sinkou_Main() {
    kousin_sinkou_rec& k = kousin_sinkou;
    // The stamp of the run's first frame; the first phase pauses until a second after it.
    if (k.stamp_taken == 0) {
        k.start_stamp = plat::ms_now();
        k.stamp_taken = 1;
    }
    if (gamen_kirikae.pending == 1) {
        return;
    }
    Kousin_Step_Run();
    if (k.game_over == 1) {
        Kousin_GameOver();
        return;
    }
    if (k.step == 0) {
        // Taken modulo 2^32, so a pause across the timer's wrap still ends.
        const uint32_t elapsed = plat::ms_now() - static_cast<uint32_t>(k.start_stamp);
        if (elapsed >= KOUSIN_FIRST_PAUSE_MS) {
            k.step = 1;
        }
        return;
    }
    if (k.step_done == 0) {
        return;
    }
    if (k.step < KOUSIN_STEP_LAST) {
        Kousin_Step_Next();
        return;
    }
    Kousin_Phase_Close();
}
