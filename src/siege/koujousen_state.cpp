#include "siege/koujousen_state.h"

#include "battle/yasen_step.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "siege/koujousen_haikei.h"
#include "siege/koujousen_junbi.h"
#include "siege/koujousen_owari.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_koudou.h"
#include "siege_rules/koujousen_step.h"
#include "siege_rules/koujousen_turn.h"
#include "sound/ongaku.h"
#include "ui/keyboard_timing.h"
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

void Saisyuu_Step() {
    if (Matu(Skippable, kSaisyuuTurnMatu)) {
        koujou_timer = -1;
        Sub() = SUB_KOUJOUSEN_SENTAKU;
    }
}

void Koudou_Step() {
    if (kassen.koujousen_koudou == 1)
        Koujousen_KyousyuuHyouji_Set(siji_sagyou.siji_step);
    if (!Matu(Fixed, kKoudouMatu))
        return;
    koujou_timer = -1;
    const int8_t koudou = static_cast<int8_t>(kassen.koujousen_koudou);
    switch (koudou) {
        case 1:
            // Bouts and end tests alternate, one each wait.
            if (Koujousen_Koudou_Jikkou(1, siji_sagyou.siji_step == 1 ? 1 : 0) == 0)
                Sub() = SUB_KOUJOUSEN_TUGI;
            break;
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

void Engun_Step() {
    if (Pending() || kassen.hyouji_step == kEngunPageKazu)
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

void Kousan_Step() {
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
    if (!Matu(Skippable, kKekkaMatu))
        return;
    koujou_timer = -1;
    Koujousen_Owari_Run();
    Touyou_Thumb();
}

void TaikyakuKekka_Step() {
    if (!Matu(Skippable, kTaikyakuKekkaMatu))
        return;
    Koujousen_TaikyakuKekka_Tugi();
    // The next result's wait starts at once.
    koujou_timer = Sub() == SUB_KOUJOUSEN_TAIKYAKU ? 1 : -1;
    Touyou_Thumb();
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
    Koujousen_Step_Run();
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
        case SUB_KOUJOUSEN_NYUUJOU:
            break;
        default:
            break;
    }
}
