/*
 * Turns the mouse on the siege screen into that screen's marks and answers, dispatching on the
 * sub-state in sys_joutai.sub_state and, inside it, on the step in sys_joutai.meirei_bangou. A
 * press draws the pressed marks and sets siji_sentaku.button_held. A move acts only while that
 * flag is 1. The release carries out the answer of the current sub-state, which may run the siege
 * rules and move to another sub-state or screen, and it always ends by releasing pressed action
 * buttons and clearing the held and drag flags. In the relief and surrender prompts,
 * siji_sentaku.pressed_button records which of Yes and No the press claimed, and a release only
 * counts on that same button.
 */
#include "siege/koujousen_mouse.h"

#include <algorithm>

#include "battle_rules/kassen_rinji.h"
#include "battle_rules/kassen_rinji_sentaku.h"
#include "battle_rules/yasen_command.h"
#include "cmdscreen/gozume.h"
#include "core/busho.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/mouse_joutai.h"
#include "core/rinji_hensei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_narabekae.h"
#include "kassen_rules/koujousen_gawa.h"
#include "siege/koujousen_gamen.h"
#include "siege/koujousen_gamen_rect.h"
#include "siege_rules/koujousen_junban.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_nyuujou.h"
#include "siege_rules/koujousen_senryou.h"
#include "siege_rules/koujousen_taikyaku.h"
#include "ui/hit_rect.h"
#include "ui/list_scroll.h"

namespace {

// The screen's areas, both bounds inclusive.
constexpr Hit_Rect kButtonRow = {8, 576, 440, 596};
// Yes spans x 742..768 and No spans x 772..798, so x 769..771 in the band hits neither.
constexpr Hit_Rect kHai = {742, 576, 768, 598};
constexpr Hit_Rect kIie = {772, 576, 798, 598};
// Select all shows as gamen_work.no_pressed and clear all as button_pressed[0], as ListMarks_Hit
// sets them.
constexpr Hit_Rect kZenSentaku = {436, 446, 508, 468};
constexpr Hit_Rect kZenKaijo = {528, 446, 600, 468};
// The Yes/No band; presses and releases outside these y bounds are ignored in the relief and
// surrender prompts.
constexpr int kBandTop = 576;
constexpr int kBandBottom = 598;
// The move presses a button only low in the row and left of the Yes button.
constexpr int kMoveTop = 578;
constexpr int kMoveRight = 598;

// The recruit list: twelve rows of 20 from y 202.
constexpr int kTouyouLeft = 206;
constexpr int kTouyouRight = 580;
constexpr int kTouyouTop = 202;
constexpr int kTouyouBottom = 441;
constexpr int kTouyouGyou = 12;
// The unit list of 'V': rows of 20 from y 200, 16 high.
constexpr int kNyuujouLeft = 204;
constexpr int kNyuujouRight = 580;
constexpr int kNyuujouTop = 200;
constexpr int kNyuujouTakasa = 16;
// The player's unit list while a temporary unit is formed: on the right when he attacks, on the
// left when he defends.
constexpr int kRinjiSemeLeft = 488;
constexpr int kRinjiSemeRight = 720;
constexpr int kRinjiSemeTop = 130;
constexpr int kRinjiMamoriLeft = 22;
constexpr int kRinjiMamoriRight = 254;
constexpr int kRinjiMamoriTop = 280;
constexpr int kGyouPitch = 20;
// The marks cleared when the units that enter are picked.
constexpr int kNyuujouMarks = 14;

// The press's button in 'F' and 'P'.
constexpr int8_t kOsiNasi = 0;
constexpr int8_t kOsiHai = 1;
constexpr int8_t kOsiIie = 2;

// kNasi marks kassen.sentaku_butai as holding no chosen unit.
constexpr uint8_t kTouyouListKind = 77;
constexpr uint8_t kNasi = 255;

// Sub is the sub-state and Step the step within it; both are references, so assigning through them
// changes the shared state.
int8_t& Sub() {
    return sys_joutai.sub_state;
}
int8_t& Step() {
    return sys_joutai.meirei_bangou;
}
int16_t Mx() {
    return mouse_joutai.x;
}
int16_t My() {
    return mouse_joutai.y;
}
void Click_Oto() {
    click_oto_flag = 1;
}
// True only when a player house exists (-1 means none) and it is the attacking house.
bool Jike_Seme() {
    return sys_joutai.player_house != -1 && Kassen_KougekiKe_Get() == sys_joutai.player_house;
}
int8_t& Osi() {
    return siji_sentaku.pressed_button;
}
uint8_t& Hai_Pointed() {
    return kassen.gamen_button[YASEN_BTN_HAI].pressed;
}
uint8_t& Iie_Pointed() {
    return kassen.gamen_button[YASEN_BTN_IIE].pressed;
}
void Pointed_Clear() {
    Hai_Pointed() = 0;
    Iie_Pointed() = 0;
}
void Marks3_Clear() {
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    gamen_work.button_pressed[0] = 0;
}
// n is clamped to the array's size, so n of zero or less clears nothing and a larger n stops at
// the array's end.
void Gyou_Clear(int n) {
    std::fill_n(siji_sagyou.gyou_sentaku, std::clamp<int>(n, 0, sizeof siji_sagyou.gyou_sentaku), uint8_t{0});
}
// The pointed marks of Yes and No follow the pointer; a hit may sound.
void Pointed_Hit(int x, int y, bool oto) {
    // Both marks are cleared first, so a pointer off both buttons leaves neither marked, and the
    // sound plays only on a hit.
    Pointed_Clear();
    if (kHai.In(x, y))
        Hai_Pointed() = 1;
    else if (kIie.In(x, y))
        Iie_Pointed() = 1;
    else
        return;
    if (oto)
        Click_Oto();
}
// The three marks of the list steps follow the pointer.
void ListMarks_Hit(int x, int y, bool oto) {
    // As with Pointed_Hit, all three marks are cleared first and only a hit can sound.
    Marks3_Clear();
    if (kZenSentaku.In(x, y))
        gamen_work.no_pressed = 1;
    else if (kZenKaijo.In(x, y))
        gamen_work.button_pressed[0] = 1;
    else if (kHai.In(x, y))
        gamen_work.yes_pressed = 1;
    else
        return;
    if (oto)
        Click_Oto();
}
// The temporary-unit steps whose Yes and No are live.
bool Rinji_YesNo_Live() {
    // In the leader step Yes and No are live only once a leader unit has been chosen.
    if (Sub() != SUB_KOUJOUSEN_RINJI)
        return false;
    const int8_t step = Step();
    return step == KOUJOU_STEP_RINJI_TEIAN || step == KOUJOU_STEP_RINJI_BUTAI ||
           (step == KOUJOU_STEP_RINJI_TAISYOU && kassen.sentaku_butai != kNasi);
}
void Buttons_Release() {
    // Only the pressed state 1 is reset; a button in state 2 keeps it.
    for (int i = 0; i < kKoujouButtonCount; ++i) {
        if (siji_sentaku.bar_open[i] == 1)
            siji_sentaku.bar_open[i] = 0;
    }
}

// The action button k under x as the buttons are drawn, -1 between and beside them.
int Button_At(int x) {
    for (int k = 0; k < kKoujouButtonCount; ++k) {
        const int left = Koujousen_ButtonX_Get(k);
        // Left edge inclusive, right edge exclusive: x equal to left + kKoujouButtonHaba belongs
        // to no button k.
        if (x >= left && x < left + kKoujouButtonHaba)
            return k;
    }
    return -1;
}

void Sentaku_Click(int x, int y) {
    // The release first presses the button under it, so the choice below reads the button the
    // release lands on.
    if (siji_sentaku.button_held == 1 && kButtonRow.In(x, y))
        Koujousen_KoudouButton_Hit(static_cast<int16_t>(x), static_cast<int16_t>(y));
    // A defending player's release chooses nothing.
    if (!Jike_Seme() || !kButtonRow.In(x, y))
        return;
    // The first pressed button k sets action k + 1 (button 2 gives action 3) and restarts the
    // instruction step.
    for (int i = 0; i < kKoujouButtonCount; ++i) {
        if (siji_sentaku.bar_open[i] != 1)
            continue;
        kassen.koujousen_koudou = static_cast<uint8_t>(i + 1);
        siji_sagyou.siji_step = 0;
        break;
    }
    // The first assault of the siege puts both sides in assault order.
    if (kassen.tenkou_ransuu == 0 && siji_sentaku.bar_open[0] == 1)
        Koujousen_ButaiJunban_Set(kassen.sikou_kougeki);
    // Actions 4 and 5 wait for Yes or No in the confirm sub-state before they run.
    if (kassen.koujousen_koudou == 4 || kassen.koujousen_koudou == 5)
        Sub() = SUB_KOUJOUSEN_KAKUNIN;
}

void Kakunin_Click(int x, int y) {
    if (!Jike_Seme())
        return;
    // Any release clears the pointed marks; one that misses both buttons leaves the sub-state
    // unchanged.
    Pointed_Clear();
    if (kHai.In(x, y)) {
        Sub() = SUB_KOUJOUSEN_KOUDOU;
    } else if (kIie.In(x, y)) {
        Sub() = SUB_KOUJOUSEN_SENTAKU;
        kassen.koujousen_koudou = 0;
        siji_sagyou.siji_step = 0;
    }
}

// Release in the relief sub-state. With sikou_kougeki other than 1, Yes or No counts only if the
// press claimed that same button; with 1, any Yes or No release counts. The Yes and No marks are
// cleared on every release inside the band.
void Engun_Click(int x, int y) {
    if (y < kBandTop || y > kBandBottom)
        return;
    const uint8_t s = kassen.sikou_kougeki;
    const bool hai = kHai.In(x, y);
    const bool iie = kIie.In(x, y);
    if (s != 1) {
        if (hai && Osi() == kOsiHai) {
            Kassen_GozumeButai_Set(s);
        } else if (iie && Osi() == kOsiIie) {
            // The attackers withdraw before the relief army.
            Sub() = SUB_KOUJOUSEN_TUGI;
            kassen.koujousen_koudou = 5;
        }
    } else if (hai) {
        Gamen_Kirikae_Request(KIRIKAE_SENRYAKU_RETURN);
        siji_sagyou.busyo_top = 0;
    } else if (iie) {
        // The castle is read only when its id is valid; an invalid id takes the later branches.
        const siro* c = Siro_Id_Valid(kassen.kassen_siro) ? &siro_table[kassen.kassen_siro] : nullptr;
        if (c != nullptr && c->abandoned == 1) {
            Sub() = SUB_KOUJOUSEN_YASEN_GO;
            Step() = KOUJOU_STEP_KAIJOU;
            // An abandoned castle goes to the handover step with dialog phase 16 and the relief
            // battle flag cleared.
            gamen_work.dialog_phase = 16;
            kassen.gozume_sen = 0;
        } else if (kassen.koujousen_koudou == 4) {
            Sub() = SUB_KOUJOUSEN_YASEN_GO;
            Step() = KOUJOU_STEP_MOTIKOTAE;
        } else {
            Sub() = SUB_KOUJOUSEN_TURN;
            // The next turn starts with no surrender accepted.
            siji_sagyou.kousan_syounin = 0;
        }
    }
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
}

// Before the first turn an accepted offer makes the defenders submit: a general group without a
// house submits, a house becomes the attacker's subordinate.
void Kousan_Turn0_Hai() {
    const uint8_t s = kassen.sikou_kougeki;
    // -1 from the side-1 commander-house lookup selects the general-group submission.
    if (Koujousen_SoudaisyouIe_Get(1) == -1)
        Kassen_BushogKouhuku_Exec(s);
    else
        Kassen_DaimyoukJuuzoku_Exec(s);
    Sub() = SUB_KOUJOUSEN_YASEN_GO;
    Step() = KOUJOU_STEP_NASI;
    // Records that the surrender was accepted.
    siji_sagyou.kousan_syounin = 1;
}

// Release in the surrender sub-state: ignored when sikou_kougeki is 1 or outside the band, and Yes
// or No counts only when the press claimed that button. Turn 0 settles the offer at once; a later
// turn hands over the castle on Yes or moves to KYOUSYUU on No.
void Kousan_Click(int x, int y) {
    if (kassen.sikou_kougeki == 1 || y < kBandTop || y > kBandBottom)
        return;
    if (kHai.In(x, y) && Osi() == kOsiHai) {
        if (kassen.turn == 0) {
            Kousan_Turn0_Hai();
            return;
        }
        // The castle is handed over and its defenders go free.
        gamen_work.yes_pressed = 0;
        Sub() = SUB_KOUJOUSEN_YASEN_GO;
        Step() = KOUJOU_STEP_KAIJOU;
    } else if (kIie.In(x, y) && Osi() == kOsiIie) {
        if (kassen.turn == 0) {
            Sub() = SUB_KOUJOUSEN_TURN;
            return;
        }
        gamen_work.no_pressed = 0;
        Sub() = SUB_KOUJOUSEN_KYOUSYUU;
    }
}

// Select all and clear all of the list steps; true when one of them took the release.
bool ZenButton_Click(int x, int y) {
    // Each button clears its own pressed mark before setting or clearing the row marks.
    if (kZenSentaku.In(x, y)) {
        gamen_work.no_pressed = 0;
        Koujousen_ZenSentaku_Set();
        return true;
    }
    if (kZenKaijo.In(x, y)) {
        gamen_work.button_pressed[0] = 0;
        Koujousen_ZenSentaku_Clear();
        return true;
    }
    return false;
}

// The select-all and clear-all buttons are tried first; a release on neither and not on Yes falls
// through to the row toggle, which checks its own conditions.
void Nyuujou_Click(int x, int y) {
    if (ZenButton_Click(x, y))
        return;
    if (kHai.In(x, y)) {
        gamen_work.yes_pressed = 0;
        // Units enter for side sikou_kougeki before the switch to the after-battle screen, which
        // is requested with a wipe.
        Koujousen_Nyuujou_Exec(kassen.sikou_kougeki);
        // This end of the siege writes no closing history record.
        Gamen_Kirikae_Request(KIRIKAE_BATTLE_AFTER);
        gamen_kirikae.wipe_flag = 1;
        return;
    }
    Koujousen_ListRow_Toggle(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void Touyou_Scroll() {
    // Scroll buttons are tested before the bar drag, and while drag[0] is 1 the wheel target is
    // set to 1.
    List_ScrollButton_Hit(kTouyouListKind);
    if (gamen_work.drag[0] == 1)
        wheel_joutai.target = 1;
    List_ScrollBar_Drag(kTouyouListKind);
}

void Touyou_Click(int x, int y) {
    // Example: busyo_top 5 and y 245 give row 2 and entry 7, which toggles only if busyo_kazu is
    // above 7 and 7 fits the mark array.
    if (x >= kTouyouLeft && x <= kTouyouRight && y <= kTouyouBottom) {
        const int r = (y - kTouyouTop) / kGyouPitch;
        const int e = siji_sagyou.busyo_top + r;
        if (r >= 0 && r < kTouyouGyou && e >= 0 && e < siji_sagyou.busyo_kazu &&
            e < static_cast<int>(sizeof siji_sagyou.gyou_sentaku)) {
            uint8_t& m = siji_sagyou.gyou_sentaku[e];
            m = m == 1 ? 0 : 1;
        }
    }
    // Neither the select-all row at y 446..468 nor Yes at x 742+ overlaps the rows, so one release
    // cannot both toggle a row and press a button.
    if (!ZenButton_Click(x, y) && kHai.In(x, y)) {
        const uint8_t s = kassen.sikou_kougeki;
        gamen_work.yes_pressed = 0;
        // Order: recruits are settled, both armies retreat and side s takes the castle before the
        // entry sub-state and its reordered, unmarked list.
        Koujousen_Touyou_Kettei();
        Koujousen_Taikyaku_Ryougun(s);
        Kassen_Siro_Senryou(s);
        Sub() = SUB_KOUJOUSEN_NYUUJOU;
        Kassen_Butai_Narabekae(NARABEKAE_RINJI_KAISAN);
        Step() = KOUJOU_STEP_NASI;
        gamen_work.dialog_phase = 0;
        Gyou_Clear(kNyuujouMarks);
        Marks3_Clear();
    }
    // Every release runs the scroll test and ends any bar drag.
    Touyou_Scroll();
    List_ScrollBar_End(kTouyouListKind);
}

// The unit of side 0 in the player's list row under the pointer; -1 outside. The row is the
// unit the list shows there: the list closes the gaps of routed and fallen units and never
// scrolls, so a click takes the name it lands on.
int Rinji_Butai(int x, int y) {
    const bool mamori = kassen.sikou_kougeki == 1;
    const int left = mamori ? kRinjiMamoriLeft : kRinjiSemeLeft;
    const int right = mamori ? kRinjiMamoriRight : kRinjiSemeRight;
    const int top = mamori ? kRinjiMamoriTop : kRinjiSemeTop;
    if (x < left || x > right || y < top)
        return -1;
    koujou_butai_gyou rows[13];
    // With the attacking layout, top 130 and y 175 give row 2, which yields rows[2].butai only
    // when the list has more than two rows.
    const int n = Koujousen_ButaiList_Get(kassen.sikou_kougeki, mamori ? 0 : 1, rows);
    const int r = (y - top) / kGyouPitch;
    return r < n ? rows[r].butai : -1;
}
int16_t Butai_Busyo(int unit) {
    return Kassen_ButaiBusyo_Get(0, unit);
}
bool Samurai(int16_t general) {
    // The id is range-checked before busho_table is read.
    return general >= 0 && general < BUSHO_MAX && busho_table[general].mibun == MIBUN_SAMURAI;
}
void Rinji_Kumi_Clear(int kumi) {
    // An out-of-range group index clears nothing.
    if (kumi < 0 || kumi >= kRinjiKumiCount)
        return;
    for (int16_t& g : rinji_hensei.kumi[0].rinji_kumi[kumi])
        g = -1;
}
void Rinji_Sentaku_Clear() {
    for (uint8_t& p : rinji_hensei.rinji_sentaku)
        p = 0;
}

// The leader and the picked members become one temporary unit; another may be offered.
void Rinji_Matome() {
    rinji_kumi_side& side = rinji_hensei.kumi[0];
    // A count outside 0..kRinjiKumiCount-1 means there is no free group slot, and nothing is
    // formed.
    if (side.rinji_kazu < 0 || side.rinji_kazu >= kRinjiKumiCount)
        return;
    int16_t* kumi = side.rinji_kumi[side.rinji_kazu];
    int n = 0;
    // The leader is member 0; picked units follow in index order until kRinjiKumiBusyo members are
    // in.
    kumi[n++] = Butai_Busyo(kassen.sentaku_butai);
    for (int u = 0; u < kRinjiSentakuCount && n < kRinjiKumiBusyo; ++u) {
        if (rinji_hensei.rinji_sentaku[u] == 1)
            kumi[n++] = Butai_Busyo(u);
    }
    Kassen_Butai_Narabekae(NARABEKAE_RINJI0);
    ++side.rinji_kazu;
    Pointed_Clear();
    // When another temporary unit can still be formed the offer restarts with leader, reserves,
    // the next group slot and picks reset; Rinji_Kumi_Clear skips the slot when the count has just
    // reached kRinjiKumiCount.
    if (Kassen_RinjiButai_Check(0) == 1) {
        Step() = KOUJOU_STEP_RINJI_TEIAN;
        kassen.sentaku_butai = kNasi;
        rinji_hensei.rinji_daihyou = -1;
        for (int16_t& g : rinji_hensei.rinji_yobi)
            g = -1;
        Rinji_Kumi_Clear(side.rinji_kazu);
        Rinji_Sentaku_Clear();
    } else {
        Sub() = SUB_KOUJOUSEN_TURN;
        kassen.sentaku_butai = kNasi;
    }
}

// Steps run offer, leader, then members. In the leader step an eligible samurai in command becomes
// the leader and Yes confirms; in the member step a click on another eligible unit toggles its
// pick, but a new pick is added only when Kassen_RinjiSentaku_Check allows it, and removal is
// always allowed.
void Rinji_Click(int x, int y) {
    const bool hai = kHai.In(x, y);
    const bool iie = kIie.In(x, y);
    const int u = Rinji_Butai(x, y);
    const int16_t g = u == -1 ? int16_t{-1} : Butai_Busyo(u);
    switch (Step()) {
        case KOUJOU_STEP_RINJI_TEIAN:
            if (hai) {
                Step() = KOUJOU_STEP_RINJI_TAISYOU;
                Pointed_Clear();
            } else if (iie) {
                Sub() = SUB_KOUJOUSEN_TURN;
                Pointed_Clear();
            }
            break;
        case KOUJOU_STEP_RINJI_TAISYOU:
            if (g != -1 && Kassen_BusyoSirei_Check(g) == 1 && Samurai(g) &&
                Kassen_RinjiDaihyou_Check(g) == 1) {
                kassen.sentaku_butai = static_cast<uint8_t>(u);
            } else if (hai && kassen.sentaku_butai != kNasi) {
                Step() = KOUJOU_STEP_RINJI_BUTAI;
                rinji_hensei.rinji_daihyou = kassen.sentaku_butai;
                Pointed_Clear();
            } else if (iie && kassen.sentaku_butai != kNasi) {
                kassen.sentaku_butai = kNasi;
                Pointed_Clear();
            }
            break;
        case KOUJOU_STEP_RINJI_BUTAI:
            if (u != -1 && u != kassen.sentaku_butai && u < kRinjiSentakuCount) {
                if (g != -1 && Kassen_RinjiDaihyou_Check(g) == 1 && Kassen_BusyoSirei_Check(g) == 1 &&
                    Samurai(g)) {
                    uint8_t& pick = rinji_hensei.rinji_sentaku[u];
                    if (pick == 1)
                        pick = 0;
                    else if (Kassen_RinjiSentaku_Check() == 1)
                        pick = 1;
                }
            } else if (hai) {
                // Yes forms the unit only when at least one member is picked.
                if (Kassen_RinjiSentaku_Exists() == 1)
                    Rinji_Matome();
            } else if (iie) {
                // The offer is weighed again.
                Step() = KOUJOU_STEP_RINJI_HANTEI;
                kassen.sentaku_butai = kNasi;
                rinji_hensei.rinji_daihyou = -1;
                Pointed_Clear();
            }
            break;
        default:
            break;
    }
}

}  // namespace

void Koujousen_KoudouButton_Hit(int16_t x, int16_t /*y*/) {
    for (int i = 0; i < kKoujouButtonCount; ++i) {
        if (siji_sentaku.bar_open[i] != 2)
            siji_sentaku.bar_open[i] = 0;
    }
    // After the loop every button not in state 2 is 0, so the test below only turns away a button
    // in state 2; the sound plays only when a button becomes pressed.
    const int k = Button_At(x);
    if (k == -1 || siji_sentaku.bar_open[k] != 0)
        return;
    siji_sentaku.bar_open[k] = 1;
    Click_Oto();
}

void Koujousen_ZenSentaku_Set() {
    // NYUUJOU counts side 0's units when sikou_kougeki is 0 and side 1's otherwise, TOUYOU counts
    // busyo_kazu, and any other sub-state sets nothing.
    int n = 0;
    if (Sub() == SUB_KOUJOUSEN_NYUUJOU)
        n = Kassen_ButaiKazu_Get(kassen.sikou_kougeki == 0 ? 0 : 1);
    else if (Sub() == SUB_KOUJOUSEN_TOUYOU)
        n = siji_sagyou.busyo_kazu;
    std::fill_n(siji_sagyou.gyou_sentaku, std::clamp<int>(n, 0, sizeof siji_sagyou.gyou_sentaku), uint8_t{1});
}

void Koujousen_ZenSentaku_Clear() {
    int n = 0;
    if (Sub() == SUB_KOUJOUSEN_NYUUJOU)
        n = Kassen_ButaiKazu_Get(kassen.sikou_kougeki == 0 ? 0 : 1);
    else if (Sub() == SUB_KOUJOUSEN_TOUYOU)
        n = siji_sagyou.busyo_kazu;
    Gyou_Clear(n);
}

void Koujousen_ListRow_Toggle(int16_t x, int16_t y) {
    // Only in NYUUJOU with sikou_kougeki 0; the rows are side 0's units.
    if (Sub() != SUB_KOUJOUSEN_NYUUJOU || kassen.sikou_kougeki != 0 || x < kNyuujouLeft || x > kNyuujouRight)
        return;
    const int n = Kassen_ButaiKazu_Get(0);
    for (int i = 0; i < n; ++i) {
        const int top = kNyuujouTop + kGyouPitch * i;
        // Example: y 225 lies in row 1's span 220..235 and toggles mark 1; y 238 falls in the gap.
        if (y >= top && y < top + kNyuujouTakasa) {
            uint8_t& m = siji_sagyou.gyou_sentaku[i];
            m = m == 0 ? 1 : 0;
            return;
        }
    }
}

void Koujousen_Mouse_Down() {
    const int x = Mx();
    const int y = My();
    switch (Sub()) {
        case SUB_KOUJOUSEN_SENTAKU:
            if (kButtonRow.In(x, y))
                Koujousen_KoudouButton_Hit(static_cast<int16_t>(x), static_cast<int16_t>(y));
            break;
        case SUB_KOUJOUSEN_JIDOU:
            if (y < kBandTop || y > kBandBottom)
                break;
            // The first press on Yes or No claims pressed_button; later presses mark only the
            // claimed button.
            if (Osi() == -1)
                Osi() = kOsiNasi;
            if (kHai.In(x, y)) {
                if (Osi() == kOsiNasi) {
                    gamen_work.yes_pressed = 1;
                    Osi() = kOsiHai;
                    Click_Oto();
                } else if (Osi() == kOsiHai) {
                    gamen_work.yes_pressed = 1;
                }
            } else if (kIie.In(x, y)) {
                if (Osi() == kOsiNasi) {
                    gamen_work.no_pressed = 1;
                    Osi() = kOsiIie;
                    Click_Oto();
                } else if (Osi() == kOsiIie) {
                    gamen_work.no_pressed = 1;
                }
            }
            break;
        case SUB_KOUJOUSEN_KAKUNIN:
            Pointed_Hit(x, y, true);
            break;
        case SUB_KOUJOUSEN_KOUSAN:
            if (kHai.In(x, y)) {
                gamen_work.yes_pressed = 1;
                Osi() = kOsiHai;
                Click_Oto();
            } else if (kIie.In(x, y)) {
                gamen_work.no_pressed = 1;
                Osi() = kOsiIie;
                Click_Oto();
            }
            break;
        case SUB_KOUJOUSEN_NYUUJOU:
        case SUB_KOUJOUSEN_TOUYOU:
            ListMarks_Hit(x, y, true);
            break;
        case SUB_KOUJOUSEN_RINJI:
            if (Rinji_YesNo_Live())
                Pointed_Hit(x, y, true);
            break;
        default:
            break;
    }
    // Set after every press, whatever the sub-state, so the next moves are followed.
    siji_sentaku.button_held = 1;
}

void Koujousen_Mouse_Move() {
    if (siji_sentaku.button_held != 1)
        return;
    const int x = Mx();
    const int y = My();
    switch (Sub()) {
        case SUB_KOUJOUSEN_SENTAKU:
            // Pressed buttons are released first, so moving off the row leaves none pressed.
            Buttons_Release();
            if (y >= kMoveTop && x <= kMoveRight)
                Koujousen_KoudouButton_Hit(static_cast<int16_t>(x), static_cast<int16_t>(y));
            break;
        case SUB_KOUJOUSEN_JIDOU:
            gamen_work.yes_pressed = 0;
            gamen_work.no_pressed = 0;
            // Unlike the press, the move lets the pointer switch the claim between Yes and No.
            if (kHai.In(x, y)) {
                gamen_work.yes_pressed = 1;
                Osi() = kOsiHai;
            } else if (kIie.In(x, y)) {
                gamen_work.no_pressed = 1;
                Osi() = kOsiIie;
            }
            break;
        case SUB_KOUJOUSEN_KAKUNIN:
            Pointed_Hit(x, y, false);
            break;
        case SUB_KOUJOUSEN_KOUSAN:
            gamen_work.yes_pressed = 0;
            gamen_work.no_pressed = 0;
            if (kHai.In(x, y)) {
                // An unclaimed pressed_button is taken by whichever button the pointer reaches
                // first; the other button then stays unmarked.
                if (Osi() == -1)
                    Osi() = kOsiHai;
                if (Osi() == kOsiHai)
                    gamen_work.yes_pressed = 1;
            } else if (kIie.In(x, y)) {
                if (Osi() == -1)
                    Osi() = kOsiIie;
                if (Osi() == kOsiIie)
                    gamen_work.no_pressed = 1;
            }
            break;
        case SUB_KOUJOUSEN_NYUUJOU:
            ListMarks_Hit(x, y, false);
            break;
        case SUB_KOUJOUSEN_TOUYOU:
            ListMarks_Hit(x, y, false);
            // The recruit list also scrolls or drags its bar while the button is held.
            Touyou_Scroll();
            break;
        case SUB_KOUJOUSEN_RINJI:
            if (Rinji_YesNo_Live())
                Pointed_Hit(x, y, false);
            break;
        default:
            break;
    }
}

void Koujousen_Mouse_Click(int16_t x, int16_t y) {
    switch (Sub()) {
        case SUB_KOUJOUSEN_SENTAKU:
            Sentaku_Click(x, y);
            break;
        case SUB_KOUJOUSEN_KAKUNIN:
            Kakunin_Click(x, y);
            break;
        case SUB_KOUJOUSEN_JIDOU:
            Engun_Click(x, y);
            break;
        case SUB_KOUJOUSEN_KOUSAN:
            Kousan_Click(x, y);
            break;
        case SUB_KOUJOUSEN_NYUUJOU:
            Nyuujou_Click(x, y);
            break;
        case SUB_KOUJOUSEN_TOUYOU:
            Touyou_Click(x, y);
            break;
        case SUB_KOUJOUSEN_RINJI:
            Rinji_Click(x, y);
            break;
        default:
            break;
    }
    // After any sub-state's release, pressed buttons are released and the held and drag flags are
    // cleared, so later moves do nothing until the next press.
    Buttons_Release();
    siji_sentaku.button_held = 0;
    siji_sentaku.drag_flag = 0;
}
