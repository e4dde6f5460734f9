// The strategy phase's screen: per frame the open strategy command; the left button routed to the
// command's step, then Yes and No; the step backs of 援軍要請, the answer to an ally and 順番組替
// (出陣's are its own).
#include "screens_military/senryaku_gamen.h"

#include <cstddef>
#include <cstring>

#include "cmdscreen/siji_menu.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "map/map_view.h"
#include "screens_military/engun_kaitou.h"
#include "screens_military/jouhou_gamen.h"
#include "screens_military/syutujin_gamen.h"
#include "screens_military/syutujin_kettei.h"
#include "ui/list_scroll.h"
#include "ui/mes_window.h"

namespace {

// The answer's steps: the generals chosen, the request put (refusable or not), none to send.
constexpr int8_t kKaitouSentaku = 0;
constexpr int8_t kKaitouIrai = 10;
constexpr int8_t kKaitouKyohiFuka = 11;
constexpr int8_t kKaitouBusyoNasi = 12;
// The army order's step while two armies are chosen.
constexpr int8_t kJunbanFutatu = 5;

// The strategy step backs mark the first 127 rows unchosen; 援軍要請's closing marks all.
constexpr size_t kSenryakuMarks = 127;
constexpr size_t kAllMarks = sizeof siji_sagyou.gyou_sentaku + sizeof siji_sagyou.ready_flag;
static_assert(offsetof(siji_sagyou_rec, ready_flag) ==
              offsetof(siji_sagyou_rec, gyou_sentaku) + sizeof siji_sagyou.gyou_sentaku);

void Scroll_Click(uint8_t kind) {
    List_ScrollButton_Hit(kind);
    List_ScrollBar_Drag(kind);
    List_ScrollBar_End(kind);
}

void Kuni_Mark_View() {
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    gamen_flag.kuni_mark = 1;
    gamen_flag.siro_mark = 0;
}

// 援軍要請: closed from step 0; back to step 0 from the house list and the refusal (the
// agreement's line runs out by itself).
void EngunIrai_Modoru(int8_t step) {
    if (step == 0) {
        Kuni_Mark_View();
        Siji_CommandKanou_Set(GAME_STATE_SENRYAKU, 0, 0);
        Senryaku_Syutujin_Cancel();
        return;
    }
    if (step == ENGUN_IRAI_STEP_SYOUDAKU)
        return;
    Kuni_Mark_View();
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, kAllMarks);
    siji_sagyou.mark_count = 0;
    hai_iie_flag = 0;
    Map_Kuni_Load(map_gamen.current_province);
    map_gamen.selection_shown = 0;
    siji_sagyou.siji_step = 0;
}

// The answer to an ally's request is left only by answering: from the general list back to the
// question it came from.
void EngunKaitou_Modoru(int8_t step) {
    if (step != kKaitouSentaku)
        return;
    const int8_t player = sys_joutai.player_house;
    const int8_t asking = sys_joutai.partner_house;
    int8_t back = kKaitouIrai;
    if (siji_sagyou.busyo_kazu <= 0)
        back = kKaitouBusyoNasi;
    else if (Daimyouk_Id_Valid(player) && Daimyouk_Check(asking, "Senryaku_Step_Back") &&
             daimyouk_table[player].kankei[asking].kind == KANKEI_MEISYU)
        back = kKaitouKyohiFuka;
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, kAllMarks);
    siji_sagyou.mark_count = 0;
    siji_sagyou.siji_step = back;
}

// 順番組替: the second chosen army, else the first, else the command closes.
void Junban_Modoru() {
    auto unchoose = [](int16_t& chosen) {
        if (chosen >= 0 && chosen < static_cast<int16_t>(sizeof siji_sagyou.gyou_sentaku))
            siji_sagyou.gyou_sentaku[chosen] = 0;
        chosen = -1;
        hai_iie_flag = 0;
        if (siji_sagyou.siji_step == kJunbanFutatu)
            siji_sagyou.siji_step = 0;
    };
    if (siji_sagyou.target2 != -1) {
        unchoose(siji_sagyou.target2);
        return;
    }
    if (siji_sagyou.value_word != -1) {
        unchoose(siji_sagyou.value_word);
        return;
    }
    std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
    sys_joutai.meirei_bangou = 0;
    siji_sentaku.dialog_open = 0;
    siji_sagyou.siji_step = 0;
    std::memset(&gamen_work, 0, sizeof gamen_work);
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, kSenryakuMarks);
    siji_sagyou.value_word = -1;
    siji_sagyou.target2 = -1;
    Siji_CommandKanou_Set(GAME_STATE_SENRYAKU, 0, 0);
    map_gamen.selection_shown = 0;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
}

// 出陣 and 援軍要請: the handler of the step.
void Step_Click(int8_t step) {
    switch (step) {
        case SYUTUJIN_STEP_KUNI:
            Senryaku_Kuni_Click();
            break;
        case SYUTUJIN_STEP_KOUGEKI:
            Senryaku_KougekiSiro_Click();
            break;
        case SYUTUJIN_STEP_SYUUKETU:
            Senryaku_SyuuketuSiro_Click();
            Scroll_Click(SYUTUJIN_LIST_SYUUKETU);
            break;
        case SYUTUJIN_STEP_BUSYO:
            Senryaku_BusyoList_Click();
            Scroll_Click(SYUTUJIN_LIST_BUSYO);
            break;
        case SYUTUJIN_STEP_MEMBER:
            Senryaku_SyutujinList_Click();
            break;
        case SYUTUJIN_STEP_PANEL:
            Senryaku_Wariai_Click();
            break;
        case SYUTUJIN_STEP_TYOKUZOKU:
            Senryaku_TyokuzokuSiro_Click();
            Scroll_Click(SYUTUJIN_LIST_GENSIRO);
            break;
        case SYUTUJIN_STEP_NOUHEI:
            Senryaku_NouheiSiro_Click();
            Scroll_Click(SYUTUJIN_LIST_GENSIRO);
            break;
        case SYUTUJIN_STEP_HATAMOTO:
            Senryaku_Hatamoto_Drag();
            break;
        case SYUTUJIN_STEP_KAKUNIN:
            Senryaku_KougekiKakunin_Click();
            break;
        default:
            break;
    }
}

}  // namespace

void Senryaku_Phase_Frame() {
    const int8_t meirei = sys_joutai.meirei_bangou;
    if (meirei == 0)
        return;
    if (meirei == SIJI_MEIREI_ITIRAN)
        Jouhou_Gamen_Main();
    else if (meirei == SIJI_MEIREI_SYSTEM)
        System_Kakunin_Text();
    else if (meirei == SENRYAKU_MEIREI_ENGUN_KAITOU)
        // Until the answer screen is built, the player's house declines the ally's request.
        Senryaku_EngunKaitou_End();
    else
        Senryaku_Gamen_Draw(meirei, siji_sagyou.siji_step);
}

void Senryaku_Gamen_Draw(int8_t meirei, int8_t step) {
    switch (meirei) {
        case SENRYAKU_MEIREI_SYUTUJIN:
            Senryaku_Syutujin_Draw(step);
            break;
        default:
            return;
    }
    const int8_t code = siji_sentaku.button_code;
    if (code == SENRYAKU_BUTTON_HAI && hai_iie_flag == 1 && step != SYUTUJIN_STEP_KAKUNIN)
        Siji_Kit_Blt(SENRYAKU_HAI_OSARE_X, SENRYAKU_OSARE_Y, SENRYAKU_HAI_OSARE);
    if (code == SENRYAKU_BUTTON_IIE && step != SYUTUJIN_STEP_KAKUNIN)
        Siji_Kit_Blt(SENRYAKU_IIE_OSARE_X, SENRYAKU_OSARE_Y, SENRYAKU_IIE_OSARE);
}

void Senryaku_Gamen_Click() {
    const int8_t meirei = sys_joutai.meirei_bangou;
    if (meirei == SIJI_MEIREI_ITIRAN) {
        Jouhou_Gamen_Click();
        return;
    }
    if (meirei == SENRYAKU_MEIREI_ENGUN_KAITOU || meirei == SENRYAKU_MEIREI_JUNBAN) {
        Senryaku_Kettei_Click();
        Senryaku_Modoru_Click();
        return;
    }
    const int8_t before = siji_sagyou.siji_step;
    Step_Click(before);
    if (siji_sagyou.siji_step == SYUTUJIN_STEP_PANEL && meirei == SENRYAKU_MEIREI_SYUTUJIN)
        Senryaku_SetteiButton_Click();
    // The panel's Yes has already acted on this release.
    if (!(before == SYUTUJIN_STEP_PANEL && siji_sagyou.siji_step == SYUTUJIN_STEP_MEMBER))
        Senryaku_Kettei_Click();
    Senryaku_Modoru_Click();
}

void Senryaku_Modoru_Click() {
    // A move with the button held neither presses nor releases.
    if (siji_sentaku.drag_flag == 1)
        return;
    const bool iie = senryaku::On(SENRYAKU_IIE_BUTTON);
    if (senryaku::Osare()) {
        if (iie) {
            siji_sentaku.button_code = SENRYAKU_BUTTON_IIE;
            click_oto_flag = 1;
        } else if (senryaku::On(SENRYAKU_HAI_BUTTON)) {
            siji_sentaku.button_code = SENRYAKU_BUTTON_HAI;
        } else {
            siji_sentaku.button_code = SENRYAKU_BUTTON_NASI;
        }
        return;
    }
    const bool back = iie && siji_sentaku.button_code == SENRYAKU_BUTTON_IIE;
    siji_sentaku.button_code = SENRYAKU_BUTTON_NASI;
    if (back)
        Senryaku_Step_Back(siji_sagyou.siji_step);
}

void Senryaku_Step_Back(int8_t step) {
    switch (sys_joutai.meirei_bangou) {
        case SENRYAKU_MEIREI_ENGUN_KAITOU:
            EngunKaitou_Modoru(step);
            break;
        case SENRYAKU_MEIREI_ENGUN_IRAI:
            EngunIrai_Modoru(step);
            break;
        case SENRYAKU_MEIREI_SYUTUJIN:
            Senryaku_Syutujin_Modoru(step);
            break;
        case SENRYAKU_MEIREI_JUNBAN:
            Junban_Modoru();
            break;
        default:
            break;
    }
}
