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
#include "screens_military/jouhou_gamen.h"
#include "screens_military/senryaku_engun_gamen.h"
#include "screens_military/senryaku_junban.h"
#include "screens_military/syutujin_gamen.h"
#include "screens_military/syutujin_kettei.h"
#include "ui/list_scroll.h"
#include "ui/mes_window.h"

namespace {

// The list kind's scroll buttons, bar drag and bar end each see the same mouse event, in that
// order, after the step's own handler.
void Scroll_Click(uint8_t kind) {
    List_ScrollButton_Hit(kind);
    List_ScrollBar_Drag(kind);
    List_ScrollBar_End(kind);
}

// 出陣 and 援軍要請: the handler of the step.
void Step_Click(int8_t step) {
    // Only the cased steps have a handler here; any other step takes no list click, though the
    // caller still offers the event to Yes and No.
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
    // Prompt 0 means no command is open, so nothing is drawn this frame.
    if (meirei == 0)
        return;
    // The information screens and the system question draw themselves; every other prompt goes to
    // the strategy command's draw with the dialog's current step.
    if (meirei == SIJI_MEIREI_ITIRAN)
        Jouhou_Gamen_Main();
    else if (meirei == SIJI_MEIREI_SYSTEM)
        System_Kakunin_Text();
    else
        Senryaku_Gamen_Draw(meirei, siji_sagyou.siji_step);
}

void Senryaku_Gamen_Draw(int8_t meirei, int8_t step) {
    // The answer, 援軍要請 and 順番組替 draw their own buttons and return; only 出陣 breaks out to the
    // shared pressed-button pictures below.
    switch (meirei) {
        case SENRYAKU_MEIREI_ENGUN_KAITOU:
            Senryaku_EngunKaitou_Draw(step);
            return;
        case SENRYAKU_MEIREI_ENGUN_IRAI:
            Senryaku_EngunIrai_Draw(step);
            return;
        case SENRYAKU_MEIREI_SYUTUJIN:
            Senryaku_Syutujin_Draw(step);
            break;
        case SENRYAKU_MEIREI_JUNBAN:
            Senryaku_Junban_Draw(step);
            return;
        default:
            return;
    }
    // 出陣's pressed Yes and No (the warning draws its own).
    const int8_t code = siji_sentaku.button_code;
    // Pressed Yes shows only while hai_iie_flag is 1, that is while Yes can act; pressed No shows
    // whatever the flag; neither shows at the confirm step.
    if (code == SENRYAKU_BUTTON_HAI && hai_iie_flag == 1 && step != SYUTUJIN_STEP_KAKUNIN)
        Siji_Kit_Blt(SENRYAKU_HAI_OSARE_X, SENRYAKU_OSARE_Y, RYOUIKI_KIT_YES_HELD);
    if (code == SENRYAKU_BUTTON_IIE && step != SYUTUJIN_STEP_KAKUNIN)
        Siji_Kit_Blt(SENRYAKU_IIE_OSARE_X, SENRYAKU_OSARE_Y, RYOUIKI_KIT_NO_HELD);
}

// The command's own handlers see the event first, then the shared Yes and last No, so each later
// handler tests the step an earlier one may have changed.
void Senryaku_Gamen_Click() {
    const int8_t meirei = sys_joutai.meirei_bangou;
    if (meirei == SIJI_MEIREI_ITIRAN) {
        Jouhou_Gamen_Click();
        return;
    }
    // The answer routes by its steps 0, 10, 11 and 12; any other step passes straight to Yes and
    // No.
    if (meirei == SENRYAKU_MEIREI_ENGUN_KAITOU) {
        switch (siji_sagyou.siji_step) {
            case 0:
                Senryaku_EngunHakenList_Click();
                break;
            case 10:
                Senryaku_EngunKaitou_Click();
                break;
            case 11:
                Senryaku_EngunKyohiFuka_Click();
                break;
            case 12:
                Senryaku_EngunFuka_Click();
                break;
            default:
                break;
        }
        Senryaku_Kettei_Click();
        Senryaku_Modoru_Click();
        return;
    }
    // The row click may move 順番組替 to step 5, where its own Yes handler then checks the same
    // release.
    if (meirei == SENRYAKU_MEIREI_JUNBAN) {
        Senryaku_JunbanList_Click();
        Senryaku_JunbanKettei_Click();
        Senryaku_Kettei_Click();
        Senryaku_Modoru_Click();
        return;
    }
    const int8_t before = siji_sagyou.siji_step;
    Step_Click(before);
    // Tested after the step handler, so a click that has just brought 出陣 into the panel step also
    // reaches the set-up buttons on the same event.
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
    // The pointer is tested against No once, for both the press and the release.
    const bool iie = senryaku::On(SENRYAKU_IIE_BUTTON);
    // The press only records the button under the pointer in button_code; the draw shows that code
    // as pressed and the release checks it. Only No's press asks for the click sound.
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
    // A step back needs both the press and the release on No: pressed on No and released on Yes,
    // or pressed elsewhere and released on No, does nothing.
    const bool back = iie && siji_sentaku.button_code == SENRYAKU_BUTTON_IIE;
    // Every release clears the code, so no button stays drawn as pressed.
    siji_sentaku.button_code = SENRYAKU_BUTTON_NASI;
    if (back)
        Senryaku_Step_Back(siji_sagyou.siji_step);
}

void Senryaku_Step_Back(int8_t step) {
    // 順番組替 steps back by its own chosen armies and takes no step; a prompt with no case does
    // nothing.
    switch (sys_joutai.meirei_bangou) {
        case SENRYAKU_MEIREI_ENGUN_KAITOU:
            Senryaku_EngunKaitou_Modoru(step);
            break;
        case SENRYAKU_MEIREI_ENGUN_IRAI:
            Senryaku_EngunIrai_Modoru(step);
            break;
        case SENRYAKU_MEIREI_SYUTUJIN:
            Senryaku_Syutujin_Modoru(step);
            break;
        case SENRYAKU_MEIREI_JUNBAN:
            Senryaku_Junban_Modoru();
            break;
        default:
            break;
    }
}
