// Update step 14, the court's envoy: computer houses buy titles at once; the player, offered the
// chance, picks a general and a title through the title dialog or sends the envoy home.
#include <cstdint>
#include <iterator>

#include "cmdscreen/event_gazou.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kansyoku_menu.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/seiji_event.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "data/kansyoku.h"
#include "data/query_list.h"
#include "flow/mes_button.h"
#include "flow/mes_sentaku.h"
#include "flow/mes_youkyuu.h"
#include "map/kuni_piece.h"
#include "platform/random.h"
#include "sound/ongaku.h"
#include "update/fuon_mes.h"
#include "update/kousin_fuon.h"

namespace {

constexpr int8_t kGazou = 51;
constexpr int8_t kJingle = 13;
constexpr int32_t kKenkinMin = 100;   // a house with less money is not visited
constexpr int kKansyokuStepLast = 4;  // the title list, the dialog's last step
// How eager the court is to visit a house, by the region of its main castle (first division).
constexpr int kTihouKeisuu[] = {0, 1, 3, 10, 5, 10, 30, 10, 5, 3};

fuon_sinkou_rec& w = fuon_sinkou;

void Dialog_Close() {
    siji_sentaku.dialog_open = 0;
    siji_sagyou.siji_step = 0;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    mes_pointed_item = -1;
    mes_chosen_item = -1;
}

void Toi_Open() {
    sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
    Mes_Window_Reset();
    mes_format_flag = 1;
    map_gamen.highlight_count = 1;
    mes_pointed_item = -1;
    mes_chosen_item = -1;
    siji_sagyou.siji_step = 0;
    Ongaku_Bgm_Play(0, kJingle);
    sys_joutai.meirei_bangou = MES_STEP_YESNO;
}

// Walks the houses from the current one; 0 when the player is asked, 1 when the walk is over.
uint8_t Walk() {
    sys_joutai.meirei_bangou = KOUSIN_UI_TUGI;
    const int8_t player = sys_joutai.player_house;
    for (; w.tyoutei_house < DAIMYOUK_MAX; ++w.tyoutei_house) {
        const auto house = static_cast<int8_t>(w.tyoutei_house);
        if (!Daimyouk_InPlay(house))
            continue;
        if (house != player) {
            if (house == DAIMYOUK_JISYA)
                break;
            if (Tyoutei_Sisya_Hantei(house))
                Kansyoku_Sikou_Exec(house);
            continue;
        }
        // The envoy does not come to a house that can pay for no title.
        if (!Tyoutei_Sisya_Hantei(house) || Kansyoku_Kanou_Check(house) != 1)
            continue;
        Toi_Open();
        return 0;
    }
    seiji_event_bangou = 0;
    Fuon_Show_Close();
    return 1;
}

uint8_t Walk_On() {
    ++w.tyoutei_house;
    return Walk();
}

void Picture_Draw() {
    const int8_t province = Fuon_Honjou_Kuni(sys_joutai.player_house);
    if (province >= 0)
        Map_Kuni_Kyouchou(province);
    Event_Gazou_Show(kGazou, 255);
}

// The title dialog: each choice takes it one step on, the title's to the confirmation.
void Dialog_Frame() {
    const int8_t step = siji_sagyou.siji_step;
    Mes_KenjouKansyoku_Disp(step, KENJOU_KANSYOKU);
    if (!Mes_Sentaku_Frame(static_cast<uint8_t>(step), 0))
        return;
    mes_pointed_item = -1;
    mes_chosen_item = -1;
    if (step < kKansyokuStepLast) {
        siji_sagyou.siji_step = static_cast<int8_t>(step + 1);
        mes_sentaku_calls.kansyoku_menu_list(step + 1);
        if (step + 1 == 3)
            w.tyoutei_general = kansyoku_menu.general;
        return;
    }
    const uint8_t row = siji_sagyou.chosen_province;
    w.tyoutei_title = row < sizeof siji_sagyou.province_list ? siji_sagyou.province_list[row] : int8_t{-1};
    Mes_Window_Reset();
    mes_format_flag = 1;
    sys_joutai.meirei_bangou = FUON_UI_KANSYOKU_KAKUNIN;
}

}  // namespace

bool Tyoutei_Sisya_Hantei(int8_t house) {
    if (!Daimyouk_Check(house, "Tyoutei_Sisya_Hantei"))
        return false;
    const daimyouk& d = daimyouk_table[house];
    if (d.extinct == 1 || static_cast<uint32_t>(d.money) < static_cast<uint32_t>(kKenkinMin))
        return false;
    const int8_t province = Fuon_Honjou_Kuni(house);
    const int region = province >= 0 ? kuni_table[province].region1 : 0;
    const int factor =
        region >= 0 && region < static_cast<int>(std::size(kTihouKeisuu)) ? kTihouKeisuu[region] : 0;
    return plat::rand_next() % 1000 < factor * d.rank;
}

uint8_t Fuon_Tyoutei_Step() {
    switch (sys_joutai.meirei_bangou) {
        case KOUSIN_UI_JUNBI:
            w.tyoutei_house = 0;
            Mes_Window_Reset();
            return Walk();
        case MES_STEP_YESNO:
            Picture_Draw();
            Mes_Youkyuu_Disp(YOUKYUU_TYOUTEI, 0, 0);
            if (!Mes_YesNoButton_Draw())
                return 0;
            kakunin_flag = 0;
            if (mes_joutai.answer != MES_KOTAE_HAI) {
                fuon_jiken.first = 1;
                sys_joutai.meirei_bangou = MES_STEP_JIKAN;
                return 0;
            }
            // The right button steps back through the dialog while the court's grant runs.
            seiji_event_bangou = SEIJI_EVENT_TYOUTEI;
            Mes_PlayerInput_Begin();
            Mes_Window_Reset();
            siji_sagyou.siji_step = 0;
            mes_sentaku_calls.kansyoku_menu_list(0);
            sys_joutai.sub_state = SUB_EVENT_GAZOU_OWARI;
            sys_joutai.meirei_bangou = MES_STEP_SENTAKU;
            return 0;
        case MES_STEP_JIKAN:
        case MES_STEP_JIKAN + 1:
            Picture_Draw();
            fuon_jiken.first = Fuon_Mes_Disp(FUON_MES_TYOUTEI, 0, fuon_jiken.first, 0, 0, 0, 0);
            return fuon_jiken.first == 1 ? Walk_On() : 0;
        case MES_STEP_SENTAKU:
        case MES_STEP_SENTAKU + 1:
            Dialog_Frame();
            return 0;
        case FUON_UI_KANSYOKU_KAKUNIN:
            Mes_Youkyuu_Disp(YOUKYUU_JUYO, w.tyoutei_general, w.tyoutei_title);
            if (!Mes_YesNoButton_Draw())
                return 0;
            kakunin_flag = 0;
            if (mes_joutai.answer == MES_KOTAE_HAI) {
                Kansyoku_Juyo_Exec(sys_joutai.player_house, w.tyoutei_general, w.tyoutei_title);
                Dialog_Close();
                return Walk_On();
            }
            // Back to the titles of the class chosen.
            Mes_Window_Reset();
            mes_joutai.dialog_kind = MES_SENTAKU_KANSYOKU;
            siji_sagyou.siji_step = kKansyokuStepLast;
            sys_joutai.meirei_bangou = MES_STEP_SENTAKU;
            return 0;
        default:
            return Walk_On();
    }
}
