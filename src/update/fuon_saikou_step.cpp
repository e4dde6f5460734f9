// Update step 14, restorations: a ruined house rises again at the castles its claim wins; told in
// three stages, the house, each castle it took, and each general who had to leave one.
#include <algorithm>
#include <cstdint>

#include "cmdscreen/event_gazou.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/sys_joutai.h"
#include "map/kuni_piece.h"
#include "sound/ongaku.h"
#include "update/fuon_mes.h"
#include "update/kousin_fuon.h"
#include "update_rules/oie_saikou.h"
#include "update_rules/oie_saikou_kouho.h"

namespace {

constexpr int8_t kGazou = 52;
constexpr int8_t kJingle = 12;
constexpr int8_t kSaikouKakuritu = 10;  // percent per ruined house and turn

fuon_sinkou_rec& w = fuon_sinkou;

enum saikou_stage : uint8_t {
    STAGE_DAIMYOUK = 1,  // the house restored
    STAGE_SIRO = 2,      // each castle it took
    STAGE_BUSYO = 3,     // each general who stood at one of them
    STAGE_OWARI = 4,
};

int8_t House() {
    return static_cast<int8_t>(w.saikou_houses[fuon_jiken.index]);
}

// From the current item on, the next item of the stage, or of a later stage; false after the
// last stage.
bool Item_Find() {
    for (; w.saikou_stage < STAGE_OWARI; ++w.saikou_stage, w.saikou_item = 0) {
        switch (w.saikou_stage) {
            case STAGE_DAIMYOUK:
                if (w.saikou_item == 0)
                    return true;
                break;
            case STAGE_SIRO:
                if (w.saikou_item < SIRO_MAX && w.saikou_castles[w.saikou_item] != SIRO_NONE)
                    return true;
                break;
            default:
                for (; w.saikou_item < BUSHO_MAX; ++w.saikou_item) {
                    if (w.saikou_castle_of[w.saikou_item] != SIRO_NONE)
                        return true;
                }
                break;
        }
    }
    return false;
}

// The next listed house whose restoration finds castles, restored; false after the last.
bool House_Take() {
    sys_joutai.meirei_bangou = FUON_UI_SYOBUN;
    for (; fuon_jiken.index < DAIMYOUK_MAX && w.saikou_houses[fuon_jiken.index] != 255; ++fuon_jiken.index) {
        std::ranges::fill(w.saikou_castles, SIRO_NONE);
        std::ranges::fill(w.saikou_castle_of, SIRO_NONE);
        std::ranges::fill(w.saikou_stationed, uint8_t{0});
        const int8_t house = House();
        if (OieSaikou_Siro_Kettei(house, SAIKOU_KIND_DAIMYOUK, w.saikou_castles) == 0)
            continue;
        if (w.jingle_played == 0)
            Ongaku_Bgm_Play(0, kJingle);
        w.jingle_played = 1;
        SiroList_ZaijouBusyo_Kiroku(w.saikou_castles, w.saikou_castle_of, w.saikou_stationed);
        OieSaikou_Daimyouk_Exec(house, w.saikou_castles);
        w.saikou_province = Fuon_Honjou_Kuni(house);
        w.saikou_stage = STAGE_DAIMYOUK;
        w.saikou_item = 0;
        Item_Find();
        sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
        fuon_jiken.first = 1;
        sys_joutai.meirei_bangou = MES_STEP_JIKAN;
        return true;
    }
    return false;
}

uint8_t Mes_Show() {
    const int16_t item = w.saikou_item;
    switch (w.saikou_stage) {
        case STAGE_DAIMYOUK:
            return Fuon_Mes_Disp(FUON_MES_SAIKOU, 0, fuon_jiken.first, House(), 0, 0, 0);
        case STAGE_SIRO:
            return Fuon_Mes_Disp(FUON_MES_SAIKOU_SIRO, 0, fuon_jiken.first, House(), w.saikou_castles[item],
                                 0, 0);
        default:
            return Fuon_Mes_Disp(FUON_MES_SAIKOU_BUSYO, 0, fuon_jiken.first, w.saikou_castle_of[item], item,
                                 w.saikou_stationed[item], 0);
    }
}

uint8_t Next_House() {
    ++fuon_jiken.index;
    if (House_Take())
        return 0;
    Fuon_Show_Close();
    return 1;
}

}  // namespace

uint8_t Fuon_OieSaikou_Step() {
    switch (sys_joutai.meirei_bangou) {
        case KOUSIN_UI_JUNBI:
            w.jingle_played = 0;
            if (OieSaikou_Daimyouk_List(kSaikouKakuritu, w.saikou_houses) == 0)
                return 1;
            fuon_jiken.index = 0;
            if (House_Take())
                break;
            Fuon_Show_Close();
            return 1;
        case MES_STEP_JIKAN:
        case MES_STEP_JIKAN + 1:
            if (w.saikou_province >= 0)
                Map_Kuni_Kyouchou(w.saikou_province);
            Event_Gazou_Show(kGazou, 255);
            fuon_jiken.first = Mes_Show();
            if (fuon_jiken.first != 1)
                return 0;
            ++w.saikou_item;
            if (Item_Find())
                return 0;
            map_gamen.event_province = 255;
            return Next_House();
        default:
            return Next_House();
    }
    if (w.saikou_province >= 0)
        Map_Kuni_Kyouchou(w.saikou_province);
    Event_Gazou_Show(kGazou, 255);
    return 0;
}
