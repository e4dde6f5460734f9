// Update step 14, treachery found out: house by house, a computer house's answer carried out at
// once (the plotting player told the outcome), the player's own plotters each put to him.
#include <cstdint>

#include "cmdscreen/event_gazou.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "flow/mes_button.h"
#include "flow/mes_youkyuu.h"
#include "map/kuni_piece.h"
#include "platform/clock.h"
#include "sound/ongaku.h"
#include "update/fuon_mes.h"
#include "update/kousin_fuon.h"
#include "update_rules/naiou.h"

namespace {

constexpr int8_t kGazou = 46;
constexpr int8_t kJingle = 12;
// Clicks in the first half second of a prompt are not taken: the click that closed the message
// before must not answer it.
constexpr uint32_t kMusiMs = 500;
constexpr uint8_t kStageToi = 3;  // the stage whose Yes and No answer the prompt

fuon_sinkou_rec& w = fuon_sinkou;

const naiou_hakken& Entry() {
    return w.naiou[w.naiou_entry];
}

// The prompt for the player's own plotter: its text by stage, Yes and No at the last. The answer
// once given, else 0.
uint8_t Naiou_Toi() {
    if (plat::ms_now() - w.naiou_open_ms < kMusiMs)
        sys_joutai.news_pause = 0;
    const int16_t general = Entry().general;
    if (w.naiou_stage < kStageToi && sys_joutai.news_pause == 1) {
        // A clan's plotter has its clan's strength shown first.
        const bool itizoku =
            w.naiou_role == NAIOU_TACHIBA_ITIZOKU_MEMBER || w.naiou_role == NAIOU_TACHIBA_ITIZOKU_TOUSYU;
        w.naiou_stage = itizoku ? static_cast<uint8_t>(w.naiou_stage + 1) : uint8_t{kStageToi};
        sys_joutai.news_pause = 0;
        mes_joutai.answer = MES_KOTAE_NASI;
        mes_format_flag = 1;
    }
    switch (w.naiou_stage) {
        case 1:
            Mes_Youkyuu_Disp(YOUKYUU_NAIOU, general, w.naiou_role);
            return MES_KOTAE_NASI;
        case 2:
            Mes_Youkyuu_Disp(YOUKYUU_SEIRYOKU, general, 0);
            return MES_KOTAE_NASI;
        default:
            Mes_Youkyuu_Disp(YOUKYUU_TOUBATU, general, w.naiou_role);
            return Mes_YesNoButton_Draw() ? mes_joutai.answer : uint8_t{MES_KOTAE_NASI};
    }
}

void Toi_Open() {
    Mes_Window_Reset();
    mes_joutai.answer = MES_KOTAE_NASI;
    mes_format_flag = 1;
    w.naiou_stage = 1;
    w.naiou_open_ms = plat::ms_now();
    sys_joutai.news_pause = 0;
    sys_joutai.meirei_bangou = MES_STEP_YESNO;
}

void Kekka_Show() {
    sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
    fuon_jiken.first = 1;
    sys_joutai.meirei_bangou = FUON_UI_KEKKA;
}

// The next plotter of the house: resolved at once between computer houses, else shown. false once
// the house's list is walked.
bool Entry_Next() {
    sys_joutai.meirei_bangou = FUON_UI_NAIOU_ENTRY;
    const int8_t house = static_cast<int8_t>(w.naiou_house);
    const int8_t player = sys_joutai.player_house;
    for (; w.naiou_entry < w.naiou_count; ++w.naiou_entry) {
        const naiou_hakken& e = Entry();
        const bool ours = house == player || e.house == static_cast<uint8_t>(player);
        if (ours) {
            w.naiou_province = Fuon_Honjou_Kuni(house);
            if (w.naiou_shown == 0) {
                w.naiou_shown = 1;
                Ongaku_Bgm_Play(0, kJingle);
            }
        }
        w.naiou_role = Naiou_Tachiba_Get(e.general);
        if (house == player) {
            Toi_Open();
            return true;
        }
        w.naiou_answer = Naiou_Taiou_Kettei(house, e.general);
        w.naiou_result = Naiou_Syobun_Exec(w.naiou_answer, house, e);
        if (ours) {
            Kekka_Show();
            return true;
        }
    }
    return false;
}

// The next house with plotters found out; false after the last house.
bool House_Next() {
    sys_joutai.meirei_bangou = KOUSIN_UI_TUGI;
    for (; w.naiou_house < DAIMYOUK_MAX; ++w.naiou_house) {
        const auto house = static_cast<int8_t>(w.naiou_house);
        if (!Daimyouk_InPlay(house))
            continue;
        w.naiou_count = Naiou_Hakken_List(house, w.naiou);
        w.naiou_entry = 0;
        if (w.naiou_count > 0 && Entry_Next())
            return true;
        if (w.naiou_count > 0)
            map_gamen.event_province = 255;
    }
    return false;
}

// The walk goes on after the entry shown.
uint8_t Walk_On() {
    ++w.naiou_entry;
    if (Entry_Next())
        return 0;
    map_gamen.event_province = 255;
    ++w.naiou_house;
    if (House_Next())
        return 0;
    Fuon_Show_Close();
    return 1;
}

// The province marked (while a prompt is up, the plotting house's), then the picture.
void Picture_Draw() {
    if (w.naiou_shown == 0)
        return;
    const bool toi =
        sys_joutai.meirei_bangou == MES_STEP_YESNO || sys_joutai.meirei_bangou == MES_STEP_YESNO + 1;
    const int8_t province = toi ? Fuon_Honjou_Kuni(Entry().house) : w.naiou_province;
    if (province >= 0)
        Map_Kuni_Kyouchou(province);
    Event_Gazou_Show(kGazou, 255);
}

}  // namespace

uint8_t Fuon_Naiou_Step() {
    switch (sys_joutai.meirei_bangou) {
        case KOUSIN_UI_JUNBI:
            w.naiou_house = 0;
            w.naiou_shown = 0;
            w.naiou_province = -1;
            if (House_Next())
                break;
            Fuon_Show_Close();
            return 1;
        case MES_STEP_YESNO:
        case MES_STEP_YESNO + 1: {
            Picture_Draw();
            const uint8_t answer = Naiou_Toi();
            if (answer == MES_KOTAE_NASI)
                return 0;
            w.naiou_answer = answer;
            kakunin_flag = 0;
            sys_joutai.news_pause = 1;
            fuon_jiken.first = 1;
            sys_joutai.meirei_bangou = MES_STEP_JIKAN;
            return 0;
        }
        case MES_STEP_JIKAN:
            Picture_Draw();
            fuon_jiken.first = Fuon_Mes_Disp(FUON_MES_NAIOU_KAKUNIN, w.naiou_answer, fuon_jiken.first,
                                             Entry().general, w.naiou_role, 0, 0);
            if (fuon_jiken.first == 1)
                sys_joutai.meirei_bangou = FUON_UI_SYOBUN;
            return 0;
        case FUON_UI_SYOBUN:
            w.naiou_result = Naiou_Syobun_Exec(w.naiou_answer, static_cast<int8_t>(w.naiou_house), Entry());
            if (w.naiou_result != NAIOU_KEKKA_YURUSI) {
                Kekka_Show();
                break;
            }
            return Walk_On();
        case FUON_UI_KEKKA:
            Picture_Draw();
            fuon_jiken.first = Fuon_Mes_Disp(FUON_MES_NAIOU_KEKKA, 0, fuon_jiken.first, Entry().general,
                                             Entry().house, w.naiou_result, w.naiou_role);
            if (fuon_jiken.first == 1)
                sys_joutai.meirei_bangou = FUON_UI_NAIOU_TUGI;
            return 0;
        default:
            // UI step 14 moves on to the next entry; so does a state of no machine of this
            // sub-step.
            return Walk_On();
    }
    Picture_Draw();
    return 0;
}
