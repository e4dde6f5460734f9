// The buttons at the bottom right of the main game screen.
#include "flow/gamen_button.h"

#include <cstring>

#include "cmdscreen_rules/senryaku_busyo.h"
#include "core/ayumi_joutai.h"
#include "core/fixed_ids.h"
#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "flow/gamen_panel.h"
#include "flow/turn_loop.h"
#include "map/map_view.h"
#include "ui/hit_rect.h"

namespace {

// The rows of the buttons, and the columns of the pair and of the end-of-phase button.
constexpr int kButtonY0 = 576;
constexpr int kButtonY1 = 598;
constexpr int kHoverY0 = 572;
constexpr int kYesX0 = 742;
constexpr int kYesX1 = 768;
constexpr int kNoX0 = 772;
constexpr int kNoX1 = 798;
constexpr int kEndX0 = 770;
constexpr int kEndX1 = 796;

// The button codes.
constexpr int8_t kCodeNone = -1;
constexpr int8_t kCodeYes = 100;
constexpr int8_t kCodeNo = 101;
constexpr int8_t kCodeEnd = 127;
constexpr int8_t kCodeSyutugeki = 1;  // the battle prompt's left button
constexpr int8_t kCodeRoujou = 2;     // its right button

// The battle prompt hands the battle on at step 107; or the defenders are chosen on the strategy
// screen (step 12, execution number 10, march set-up step 3).
constexpr int8_t kStepKassenKettei = 107;
constexpr int8_t kStepBougyoSentaku = 12;
constexpr int8_t kJikkouBougyo = 10;
constexpr int8_t kSenryakuStep = 3;

// The end-of-game screen's steps: the dialogue with pages, and where the game goes on.
constexpr int8_t kSyuuryouNext = 8;
constexpr int8_t kSyuuryouPages = 7;

bool On_Row(int y) {
    return In_Range(y, kButtonY0, kButtonY1);
}

bool On_Yes() {
    return On_Row(mouse_joutai.y) && In_Range(mouse_joutai.x, kYesX0, kYesX1);
}

bool On_No() {
    return On_Row(mouse_joutai.y) && In_Range(mouse_joutai.x, kNoX0, kNoX1);
}

bool On_End(int x) {
    return In_Range(x, kEndX0, kEndX1);
}

void Click_Code(int8_t code) {
    siji_sentaku.button_code = code;
    click_oto_flag = 1;
}

// After either answer of the prompt the battle goes on with the house whose army was launched.
void Kassen_Hikitugi() {
    sys_joutai.acting_house = sys_joutai.partner_house;
    sys_joutai.computer_turn = 1;
    sys_joutai.turn_hold = 0;
    siji_sagyou.siji_step = 0;
    siji_sentaku.dialog_open = 0;
    sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
    sys_joutai.meirei_bangou = kStepKassenKettei;
}

// The garrison holds the castle: the attacked castle's generals defend it in a siege.
void Roujou_Kettei() {
    gamen_work.no_pressed = 1;
    Senryaku_SyutujinBusyo_List();
    kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
    Kassen_Hikitugi();
}

// The player chooses the generals who defend the castle on the strategy screen.
void Bougyo_Sentaku_Open() {
    gamen_work.yes_pressed = 1;
    sys_joutai.strategy_resume = SENRYAKU_SAIKAI_KAKUNIN;
    sys_joutai.strategy_state = sys_joutai.game_state;
    sys_joutai.strategy_sub_state = sys_joutai.sub_state;
    sys_joutai.strategy_step = sys_joutai.meirei_bangou;
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
    sys_joutai.meirei_bangou = kStepBougyoSentaku;
    siji_sentaku.dialog_open = 1;
    siji_sentaku.meirei_bangou_jikkou = kJikkouBougyo;
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    const int16_t castle = kassen.kassen_siro;
    siji_sagyou.attack_castle = castle;
    siji_sagyou.rally_castle = castle;
    siji_sagyou.siji_step = kSenryakuStep;
    siji_sagyou.busyo_top = 0;
    // The march set-up starts without a leader and with its confirm buttons off.
    siji_sagyou.leader_or_pay = 0;
    hai_iie_flag = 0;
    map_gamen.view_kind = MAP_VIEW_KUNI;
    kakunin_flag = 0;
    if (Siro_Check(castle, "Gamen_KakuninButton_Click")) {
        if (siro_table[castle].province == KUNI_BUNKATU)
            Map_BunkatuZu_Set(castle);
        Map_Kuni_Load(siro_table[castle].province);
    }
    Siro_RinsetuBusyo_List(castle);
}

}  // namespace

void Gamen_EndButton_Up() {
    // Only the player's own phase ends by this button; in another house's turn it is dead.
    if (sys_joutai.acting_house != sys_joutai.player_house)
        return;
    const int x = mouse_joutai.x;
    const int y = mouse_joutai.y;
    int8_t& code = siji_sentaku.button_code;
    if (siji_sentaku.button_held == 0) {
        if (On_Row(y) && On_End(x) && code == kCodeEnd) {
            Teban_Next();
            map_gamen.view_kind = MAP_VIEW_ZENKOKU;
            code = kCodeNone;
            siji_sentaku.dialog_open = 0;
        }
        return;
    }
    // A drag counts only when the press was on the button's row, and lights the button only when
    // the press was on the button too.
    const bool drag = siji_sentaku.drag_flag == 1;
    if (drag && !On_Row(mouse_joutai.prev_y))
        return;
    const bool on = On_Row(y) && On_End(x) && (!drag || On_End(mouse_joutai.prev_x));
    if (on && code == kCodeNone)
        Click_Code(kCodeEnd);
    else if (!on || code != kCodeEnd)
        code = kCodeNone;
}

void Gamen_EndButton_Hover() {
    const int x = mouse_joutai.x;
    int8_t code = kCodeNone;
    if (In_Range(mouse_joutai.y, kHoverY0, kButtonY1)) {
        if (In_Range(x, kYesX0, kYesX1))
            code = kCodeEnd;
        else if (In_Range(x, kNoX0, kNoX1))
            code = kCodeNo;
    }
    siji_sentaku.button_code = code;
}

void Gamen_KakuninButton_Click() {
    if (siji_sentaku.button_held == 1) {
        if (On_Yes())
            Click_Code(kCodeSyutugeki);
        else if (On_No())
            Click_Code(kCodeRoujou);
        else
            siji_sentaku.button_code = kCodeNone;
        return;
    }
    if (On_Yes() && siji_sentaku.button_code == kCodeSyutugeki) {
        if (geigeki_gun.found == 1) {
            kassen.jidou_kassen = KASSEN_KIND_YASEN;
            Kassen_Hikitugi();
        } else {
            Bougyo_Sentaku_Open();
        }
    } else if (On_No() && siji_sentaku.button_code == kCodeRoujou) {
        Roujou_Kettei();
        // The army that would have gone out to meet the attack stays home: its slot is freed.
        if (geigeki_gun.found == 1) {
            const int8_t house = sys_joutai.player_house;
            const int slot = geigeki_gun.index;
            if (Daimyouk_Check(house, "Gamen_KakuninButton_Click") &&
                Id_Check(slot >= 0 && slot < kGunSlotCount, slot, "Gamen_KakuninButton_Click"))
                gun_slot_table[house].slot[slot].state = kGunSlotEmpty;
        }
    }
}

void Syuuryou_Button_Down() {
    const int8_t step = sys_joutai.meirei_bangou;
    if (step == 2 || step == 4 || step == 5)
        return;
    if (siji_sentaku.button_held == 1 && kakunin_flag == 1 && On_Yes())
        Click_Code(kCodeYes);
    else if (siji_sentaku.button_held == 1 && kakunin_flag == 1 && On_No())
        Click_Code(kCodeNo);
    else
        siji_sentaku.button_code = kCodeNone;
}

void Syuuryou_Button_Up() {
    const int8_t step = sys_joutai.meirei_bangou;
    if (step == 2 || step == 4 || step == 5)
        return;
    if (On_Yes() && siji_sentaku.button_code == kCodeYes) {
        if (step == kSyuuryouPages)
            siji_sagyou.gyou_sentaku[0] = 0;
        else
            sys_joutai.meirei_bangou = kSyuuryouNext;
        kakunin_flag = 0;
    } else if (On_No() && siji_sentaku.button_code == kCodeNo) {
        if (step >= 6 && step <= 10) {
            Gamen_Kirikae_Request(KIRIKAE_TITLEPAGE);
            ayumi_joutai.ending_slides = 1;
        } else {
            Gamen_Kirikae_Request(KIRIKAE_MOVIE);
            ayumi_joutai.ending_slides = 0;
        }
        kakunin_flag = 0;
    }
    siji_sentaku.button_code = kCodeNone;
}
