#include "siege/koujousen_state.h"

#include "battle/yasen_step.h"
#include "battle_rules/yasen_command.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "siege/koujousen_gamen.h"
#include "siege/koujousen_gamen_rect.h"
#include "siege/koujousen_haikei.h"
#include "siege/koujousen_junbi.h"
#include "siege/koujousen_mes.h"
#include "siege/koujousen_owari.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_koudou.h"
#include "siege_rules/koujousen_step.h"
#include "siege_rules/koujousen_turn.h"
#include "sound/ongaku.h"
#include "ui/keyboard_timing.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"
#include "ui/mes_window.h"

namespace {

// The waits of the screen steps, in milliseconds.
constexpr int kSaisyuuTurnMatu = 1000;
constexpr int kKoudouMatu = 500;
constexpr int kEngunPageMatu = 4000;
constexpr int kKousanMatu = 500;
constexpr int kKekkaMatu = 2000;
constexpr int kTaikyakuKekkaMatu = 2000;
// The relief army's notice has pages 0 to 2, then its question.
constexpr int16_t kEngunPageKazu = 3;
// The recruit list's scroll bar.
constexpr uint8_t kTouyouListKind = 77;
constexpr int16_t kTouyouBarX = 584;
constexpr int16_t kTouyouBarTop = 212;
constexpr int16_t kTouyouBarBottom = 422;
constexpr int16_t kTouyouGyouKazu = 12;
// Where the step pictures stand.
constexpr int kMesBandY = 572;
constexpr int kHaiOsiX = 740;
constexpr int kIieOsiX = 770;
constexpr int kOsiY = 574;
constexpr int kKakusiX = 740;
constexpr int kKakusiY = 572;
constexpr int kIieKakusiX = 770;
constexpr int kListWindowX = 188;
constexpr int kListWindowY = 160;
constexpr int kSokuPanelX = 524;
constexpr int kSokuPanelY = 160;
constexpr int kZenOsiX = 436;
constexpr int kKaijoOsiX = 528;
constexpr int kListOsiY = 446;

int8_t& Sub() {
    return sys_joutai.sub_state;
}
bool Pending() {
    return gamen_kirikae.pending == 1;
}

// One frame of a wait on koujou_timer: a new wait starts when idle; true once it has passed (the
// timer then holds 1 for the step to act on).
bool Matu(bool (*test)(int, int), int ms) {
    if (koujou_timer == -1)
        koujou_timer = 1;
    koujou_timer = test(koujou_timer, ms) ? 1 : 0;
    return koujou_timer == 1;
}
bool Skippable(int restart, int ms) {
    return Time_Wait(static_cast<uint8_t>(restart), ms);
}
bool Fixed(int restart, int ms) {
    return Jikan_Keika_Check(restart, ms);
}

void Koudou_Oto(int slot) {
    if (slot != 0)
        EffectSound_Play(1, slot);
}

// The recruit list opens with its thumb placed for the surrendered generals.
void Touyou_Thumb() {
    if (Sub() == SUB_KOUJOUSEN_TOUYOU)
        List_ScrollThumb_Keisan(kTouyouListKind, kTouyouBarX, kTouyouBarTop, kTouyouBarBottom,
                                siji_sagyou.busyo_kazu);
}

void Mes_Band() {
    Koujousen_Rect_Blt(KOUJOU_RECT_MES_BAND, 0, 0, kMesBandY);
}
// A text drawing of the message line, in its bracket.
void Mes(void (*draw)()) {
    Moji_Byouga_Begin();
    draw();
    Moji_Byouga_End();
}
// The pressed Yes or No of the prompts; the relief notice's pictures are two rows shorter.
void YesNo_Osi(bool hai, bool iie, bool engun) {
    if (hai)
        Koujousen_Rect_Blt(engun ? KOUJOU_RECT_HAI_OSI_F : KOUJOU_RECT_HAI_OSI, 0, kHaiOsiX, kOsiY);
    else if (iie)
        Koujousen_Rect_Blt(engun ? KOUJOU_RECT_IIE_OSI_F : KOUJOU_RECT_IIE_OSI, 0, kIieOsiX, kOsiY);
}
// The list window of 'W' and 'V' with the pressed looks of its three buttons.
void ListWindow_Draw() {
    Koujousen_Rect_Blt(KOUJOU_RECT_LIST_WINDOW, 0, kListWindowX, kListWindowY);
    if (gamen_work.no_pressed == 1)
        Koujousen_Rect_Blt(KOUJOU_RECT_ZEN_OSI, 0, kZenOsiX, kListOsiY);
    if (gamen_work.button_pressed[0] == 1)
        Koujousen_Rect_Blt(KOUJOU_RECT_KAIJO_OSI, 0, kKaijoOsiX, kListOsiY);
    if (gamen_work.yes_pressed == 1)
        Koujousen_Rect_Blt(KOUJOU_RECT_OK_OSI, 0, kHaiOsiX, kOsiY);
}

void Saisyuu_Step() {
    Mes_Band();
    Mes(Koujousen_SaisyuuTurnMes_Draw);
    if (Matu(Skippable, kSaisyuuTurnMatu)) {
        koujou_timer = -1;
        Sub() = SUB_KOUJOUSEN_SENTAKU;
    }
}

void Koudou_Step() {
    if (kassen.koujousen_koudou == 1)
        Koujousen_KyousyuuHyouji_Set(siji_sagyou.siji_step);
    Koujousen_KoudouMes_Draw();
    if (!Matu(Fixed, kKoudouMatu))
        return;
    koujou_timer = -1;
    const int8_t koudou = static_cast<int8_t>(kassen.koujousen_koudou);
    switch (koudou) {
        case 1: {
            // Bouts and end tests alternate, one each wait; a bout the player sees shows its damage.
            const int tuzuku = Koujousen_Koudou_Jikkou(1, siji_sagyou.siji_step == 1 ? 1 : 0);
            if (tuzuku == 0)
                Sub() = SUB_KOUJOUSEN_TUGI;
            else if (tuzuku == kKoudouHaikeiKousin)
                Koujousen_Haikei_Load(Koujousen_HigaiDankai_Get());
            break;
        }
        case 2:
        case 3:
        case 4:
            // The result line stands one wait before the turn goes on.
            if (siji_sagyou.siji_step != 0)
                Sub() = SUB_KOUJOUSEN_TUGI;
            else
                Koujousen_Koudou_Jikkou(koudou, 0);
            break;
        default:
            // The retreat, or no action at all: nothing to show.
            Sub() = SUB_KOUJOUSEN_TUGI;
            break;
    }
}

void Engun_Draw() {
    // The buttons stay covered while the notice's pages are read.
    if (kassen.hyouji_step < kEngunPageKazu)
        Koujousen_Rect_Blt(KOUJOU_RECT_BLOCK_KAKUSI, 0, kKakusiX, kKakusiY);
    Moji_Byouga_Begin();
    Koujousen_List_Draw(kassen.sikou_kougeki, kKoujouListGozume);
    Moji_Byouga_End();
    YesNo_Osi(gamen_work.yes_pressed == 1, gamen_work.no_pressed == 1, true);
}

void Engun_Step() {
    if (Pending())
        return;
    Engun_Draw();
    if (kassen.hyouji_step == kEngunPageKazu)
        return;
    if (koujou_timer == -1) {
        koujou_timer = 1;
        kassen.hyouji_step = 0;
    }
    if (!Matu(Skippable, kEngunPageMatu))
        return;
    // Holding the button skips one page only.
    ++kassen.hyouji_step;
    koujou_timer = 1;
    siji_sentaku.button_held = 0;
    if (kassen.hyouji_step >= kEngunPageKazu) {
        kassen.hyouji_step = kEngunPageKazu;
        koujou_timer = -1;
    }
}

void Kakunin_Step() {
    Mes(Koujousen_KakuninMes_Draw);
    YesNo_Osi(kassen.gamen_button[YASEN_BTN_HAI].pressed == 1,
              kassen.gamen_button[YASEN_BTN_IIE].pressed == 1, false);
}

void Kousan_Step() {
    Mes_Band();
    YesNo_Osi(gamen_work.yes_pressed == 1, gamen_work.no_pressed == 1, false);
    Mes(Koujousen_KousanMes_Draw);
    if (kassen.sikou_kougeki != 1)
        return;
    // The defending player is only told that the enemy refused to negotiate; the timer keeps its
    // elapsed value.
    if (Matu(Fixed, kKousanMatu)) {
        Sub() = SUB_KOUJOUSEN_KYOUSYUU;
        sys_joutai.meirei_bangou = KOUJOU_STEP_KAIJOU;
    }
}

void Kekka_Step() {
    if (Pending())
        return;
    Mes_Band();
    Mes(Koujousen_KekkaMes_Draw);
    if (!Matu(Skippable, kKekkaMatu))
        return;
    koujou_timer = -1;
    Koujousen_Owari_Run();
    Touyou_Thumb();
}

void TaikyakuKekka_Step() {
    Mes_Band();
    Mes(Koujousen_TaikyakuKekkaMes_Draw);
    if (!Matu(Skippable, kTaikyakuKekkaMatu))
        return;
    Koujousen_TaikyakuKekka_Tugi();
    // The next result's wait starts at once.
    koujou_timer = Sub() == SUB_KOUJOUSEN_TAIKYAKU ? 1 : -1;
    Touyou_Thumb();
}

void Touyou_Step() {
    if (Pending())
        return;
    ListWindow_Draw();
    Koujousen_Rect_Blt(KOUJOU_RECT_SOKU_PANEL, 0, kSokuPanelX, kSokuPanelY);
    Mes_Band();
    Mes(Koujousen_TouyouList_Draw);
    List_Wheel_Apply(kTouyouListKind, kListKindNone);
    List_ScrollThumb_Draw(kTouyouListKind, 0, siji_sagyou.busyo_kazu, kTouyouGyouKazu);
    List_ScrollButton_Draw(kTouyouListKind);
}

void Nyuujou_Step() {
    if (Pending())
        return;
    ListWindow_Draw();
    Mes_Band();
    Moji_Byouga_Begin();
    Koujousen_List_Draw(kassen.sikou_kougeki, kKoujouListTyuuryuu);
    Moji_Byouga_End();
    Koujousen_Rect_Blt(KOUJOU_RECT_IIE_KAKUSI, 0, kIieKakusiX, kKakusiY);
}

}  // namespace

void Koujousen_State_Dispatch() {
    switch (Sub()) {
        case SUB_KOUJOUSEN_KAISI:
            Koujousen_Junbi_Run();
            break;
        case SUB_KOUJOUSEN_TURN:
            if (Koujousen_Turn_Next() == 1)
                Koujousen_Haikei_Load(Koujousen_HigaiDankai_Get());
            break;
        case SUB_KOUJOUSEN_SENTAKU:
            if (!Pending())
                Koudou_Oto(Koujousen_Koudou_Sentaku());
            break;
        case SUB_KOUJOUSEN_TUGI:
            Koujousen_TugiStep_Kettei();
            break;
        case SUB_KOUJOUSEN_YASEN_GO:
            Koujousen_Syuuryou_Set();
            break;
        case SUB_KOUJOUSEN_MAE:
            Koujousen_Kaisi_Kettei();
            break;
        case SUB_KOUJOUSEN_KYOUSYUU:
            Koudou_Oto(Koujousen_Kyousyuu_Kettei());
            break;
        case SUB_KOUJOUSEN_RINJI:
            Kassen_RinjiButai_Run(0);
            break;
        default:
            break;
    }
    Koujousen_Gamen_Draw();
}

void Koujousen_Step_Run() {
    switch (Sub()) {
        case SUB_KOUJOUSEN_SAISYUU:
            Saisyuu_Step();
            break;
        case SUB_KOUJOUSEN_KOUDOU:
            Koudou_Step();
            break;
        case SUB_KOUJOUSEN_JIDOU:
            Engun_Step();
            break;
        case SUB_KOUJOUSEN_KAKUNIN:
            Kakunin_Step();
            break;
        case SUB_KOUJOUSEN_KOUSAN:
            Kousan_Step();
            break;
        case SUB_KOUJOUSEN_KEKKA:
            Kekka_Step();
            break;
        case SUB_KOUJOUSEN_TAIKYAKU:
            TaikyakuKekka_Step();
            break;
        case SUB_KOUJOUSEN_TOUYOU:
            Touyou_Step();
            break;
        case SUB_KOUJOUSEN_NYUUJOU:
            Nyuujou_Step();
            break;
        default:
            break;
    }
}
