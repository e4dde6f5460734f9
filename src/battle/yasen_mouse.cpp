/*
 * Turns mouse input on the battle screen into changes of the shared battle state.
 * Yasen_Mouse_Click and Yasen_Mouse_Move dispatch on sys_joutai.sub_state to a handler for each
 * sub-state. Each handler reads the pointer and siji_sentaku.button_held (1 on a press, -1 on a
 * release) and updates the step, kassen.sentaku_butai, siji_sagyou.yasen_sentaku and the
 * gamen_button pressed flags. Most handlers split a click in two: the press only highlights a
 * button, row or cell and plays the click sound, and the release acts on what is still pressed.
 * Probes made on a press save and restore the selection or cell, so a press alone changes no
 * choice.
 */
#include "battle/yasen_mouse.h"

#include <initializer_list>

#include "battle/yasen_command_menu.h"
#include "battle/yasen_step.h"
#include "battle_rules/kassen_rinji.h"
#include "battle_rules/kassen_rinji_sentaku.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_jinkei.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_taisyou.h"
#include "battle_rules/yasen_teban.h"
#include "battle_rules/yasen_yobi.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/mouse_joutai.h"
#include "core/rinji_hensei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_narabekae.h"
#include "ui/hit_rect.h"
#include "ui/list_scroll.h"

namespace {

// List kinds passed to the list-scroll calls for the two unit lists. A map_x of 255 marks a unit
// that is not on the map, as the checks below use it.
constexpr uint8_t kTekiListKind = 10;
constexpr uint8_t kMikataListKind = 11;
constexpr uint8_t kSotoMasu = 255;
// Six bar buttons are cleared, but only the first four are hit-tested, each 80 px wide.
constexpr int kBarButtonCount = 6;
constexpr int kBarButtonShown = 4;
constexpr int16_t kBarButtonHaba = 80;
// Own list: 8 rows of 17 px from y 430. A pointer at y 470 is on row (470 - 430) / 17 = 2.
constexpr int kListTop = 430;
constexpr int kListPitch = 17;
constexpr int kListGyou = 8;

// The screen's areas, both bounds inclusive.
constexpr Hit_Rect kMapArea = {0, 25, 799, 382};
constexpr Hit_Rect kMikataListArea = {418, 432, 768, 568};
constexpr int kHaitiListLeft = 440;
constexpr int kHaitiListRight = 764;
constexpr int kSentakuListLeft = 442;
constexpr int kSentakuListRight = 768;
constexpr Hit_Rect kJinkeiArea = {714, 300, 800, 380};
constexpr int kBandTop = 574;
constexpr int kBandBottom = 594;
constexpr int kBarLeft = 6;
constexpr int kBarRight = 520;
constexpr Hit_Rect kHaiArea = {742, 576, 768, 598};
constexpr Hit_Rect kIieArea = {772, 576, 798, 598};
constexpr Hit_Rect kOwariArea = {772, 576, 798, 594};
constexpr Hit_Rect kTekiWheelArea = {10, 430, 386, 568};
constexpr Hit_Rect kMikataWheelArea = {410, 430, 786, 568};
// The reserve's second choice is a pick on the own list.
constexpr Hit_Rect kYobiListArea = {kSentakuListLeft, kListTop, kSentakuListRight, 566};

int16_t Mx() {
    return mouse_joutai.x;
}
int16_t My() {
    return mouse_joutai.y;
}
bool Press() {
    return siji_sentaku.button_held == 1;
}
bool Release() {
    return siji_sentaku.button_held == -1;
}
bool HeldMoved() {
    return siji_sentaku.button_held == 1 && siji_sentaku.drag_flag == 1;
}
// While either list thumb is held, map, list and bar clicks are ignored.
bool Thumb_Held() {
    return gamen_work.drag[0] == 1 || gamen_work.drag[1] == 1;
}
void Click_Oto() {
    click_oto_flag = 1;
}

kassen_button& Button(int i) {
    return kassen.gamen_button[i];
}
bool Hai() {
    return Button(YASEN_BTN_HAI).pressed == 1;
}
bool Iie() {
    return Button(YASEN_BTN_IIE).pressed == 1;
}
void YesNo_Clear() {
    Button(YASEN_BTN_HAI).pressed = 0;
    Button(YASEN_BTN_IIE).pressed = 0;
}
bool Menu_Open() {
    return Button(YASEN_BTN_MENU).pressed == 1;
}
bool LaneMenu_Open() {
    return Button(YASEN_BTN_LANE_MENU).pressed == 1;
}
// Closes both command menus, resetting their state and their pressed flag.
void Menus_Close() {
    for (const int frame : {YASEN_BTN_MENU, YASEN_BTN_LANE_MENU}) {
        Button(frame).state = 0;
        Button(frame).pressed = 0;
    }
}
// Clears both selection records together; the handlers keep the two in step.
void Sentaku_Nasi() {
    kassen.sentaku_butai = kKassenNasi;
    siji_sagyou.yasen_sentaku = -1;
}

void Step_Set(int8_t sub, int8_t step) {
    sys_joutai.sub_state = sub;
    sys_joutai.meirei_bangou = step;
}

// The list scroll bars: the thumb taken, dragged while moved, the arrows pressed, and the wheel
// kept on the list whose thumb is held.
void Scroll_Step() {
    List_ScrollButton_Hit(kTekiListKind);
    if (siji_sentaku.drag_flag == 1) {
        List_ScrollBar_Drag(kTekiListKind);
        // The wheel follows the held thumb: target 1 for the first list, 2 for the second.
        if (gamen_work.drag[0] == 1)
            wheel_joutai.target = 1;
        List_ScrollBar_Drag(kMikataListKind);
        if (gamen_work.drag[1] == 1)
            wheel_joutai.target = 2;
    }
    List_ScrollBar_End(kTekiListKind);
    List_ScrollBar_End(kMikataListKind);
    if (!Thumb_Held())
        wheel_joutai.target = 0;
}

// A unit hit on the map in the player's phase: one that has not acted gets its menu, one that has
// acted drops the selection.
void Butai_Sentaku() {
    // Reads the unit that the preceding Yasen_Butai_Hit left in kassen.sentaku_butai.
    const kassen_butai* b = Kassen_Butai_Get(0, kassen.sentaku_butai);
    if (b == nullptr)
        return;
    if (b->turn_joutai == 0) {
        Yasen_Command_Kanou(static_cast<int8_t>(kassen.sentaku_butai));
        siji_sagyou.yasen_sentaku = kassen.sentaku_butai;
    } else {
        Sentaku_Nasi();
    }
}

// 1 when an own unit that has not acted lies under the pointer (the selection left as it was).
bool Butai_Shita() {
    // Yasen_Butai_Hit writes kassen.sentaku_butai, so the value is saved here and restored after
    // the test.
    const uint8_t saved = kassen.sentaku_butai;
    bool hit = false;
    if (Yasen_Butai_Hit(Mx(), My()) == 1) {
        const kassen_butai* b = Kassen_Butai_Get(0, kassen.sentaku_butai);
        hit = b != nullptr && b->turn_joutai == 0;
    }
    kassen.sentaku_butai = saved;
    return hit;
}

void Jinkei_Click() {
    const int8_t step = sys_joutai.meirei_bangou;
    // The press only points. On the confirmation it sets yes or no from the pointer; on the
    // formation menu it moves to the confirmation.
    if (Press()) {
        if (step == kYasenStepJinkeiKakunin) {
            YesNo_Clear();
            Yasen_YesNoJoutai_Hit();
            if (Hai() || Iie())
                Click_Oto();
        } else if (kJinkeiArea.In(Mx(), My())) {
            sys_joutai.meirei_bangou = kYasenStepJinkeiKakunin;
            Click_Oto();
        }
        return;
    }
    if (step == kYasenStepJinkeiKakunin) {
        Yasen_YesNoJoutai_Hit();
        // Yes carries out the formation confirmation and no returns to kYasenStepNasi. The flags
        // are cleared so the next press starts fresh.
        if (Hai())
            Yasen_HaichiKakunin_Run(HAICHI_KAKUNIN_JINKEI);
        else if (Iie())
            sys_joutai.meirei_bangou = kYasenStepNasi;
        YesNo_Clear();
    } else if (kJinkeiArea.In(Mx(), My())) {
        sys_joutai.meirei_bangou = kYasenStepJinkeiKakunin;
    }
}

// The placing mode of a deployment step, -1 for a question or a step without clicks.
int Haichi_Mode(int8_t step) {
    switch (step) {
        case kYasenStepHaichi:
            return 0;
        case kYasenStepFukuhei:
            return 1;
        case kYasenStepBetudou:
            return 2;
        default:
            return -1;
    }
}

bool Haichi_Question(int8_t step) {
    return step == kYasenStepHaichiKakunin || step == kYasenStepFukuheiTou ||
           step == kYasenStepFukuheiKakunin || step == kYasenStepBetudouTou ||
           step == kYasenStepBetudouKakunin;
}

void Haichi_Click() {
    const int8_t step = sys_joutai.meirei_bangou;
    const int mode = Haichi_Mode(step);
    if (Press()) {
        if (mode >= 0 && kassen.sentaku_butai == kKassenNasi) {
            if (Mx() < kHaitiListLeft || Mx() > kHaitiListRight)
                return;
            // A press only points: the short list's pick of the detached force is tried as a
            // plain pick, and the unit is placed on the release.
            Yasen_ButaiList_Click(My(), static_cast<uint8_t>(mode == 2 ? 1 : mode));
            if (kassen.sentaku_butai != kKassenNasi)
                Click_Oto();
            kassen.sentaku_butai = kKassenNasi;
        } else if (mode >= 0) {
            // The cell probe writes kassen.haiti_masu, which is put back so the cell is chosen
            // only on the release.
            const int8_t masu = kassen.haiti_masu;
            if (Yasen_HaichiWaku_Hit(Mx(), My()) == 1)
                Click_Oto();
            kassen.haiti_masu = masu;
        } else if (Haichi_Question(step)) {
            YesNo_Clear();
            Yasen_YesNoJoutai_Hit();
            if (Hai() || Iie())
                Click_Oto();
        }
        return;
    }
    // On the release a placing step places, and a question step takes the yes or no button.
    if (mode >= 0)
        Yasen_Haichi_Click(static_cast<uint8_t>(mode));
    else if (Haichi_Question(step))
        Yasen_HaichiButton_Click();
}

void Player_Click() {
    const bool thumb = Thumb_Held();
    if (kMapArea.In(Mx(), My()) && !thumb) {
        bool handled = false;
        const bool selected = kassen.sentaku_butai != kKassenNasi;
        // With no menu open, any map click goes to the unit hit test, and the click counts as
        // handled even when nothing is hit.
        if (!Menu_Open() && !LaneMenu_Open()) {
            if (Yasen_Butai_Hit(Mx(), My()) == 1)
                Butai_Sentaku();
            handled = true;
        } else if (Menu_Open() && selected) {
            handled = true;
            // Press with the command menu open: the sound plays only when the menu missed and an
            // unacted unit lies under the pointer.
            if (Press()) {
                if (Yasen_CommandMenu_Click(Mx(), My()) == 0 && Butai_Shita())
                    Click_Oto();
            } else if (Yasen_CommandMenu_Click(Mx(), My()) == 0) {
                if (Yasen_Butai_Hit(Mx(), My()) == 1) {
                    Butai_Sentaku();
                } else {
                    Sentaku_Nasi();
                    Menus_Close();
                }
            }
        } else if (LaneMenu_Open() && selected) {
            handled = Yasen_CommandMenu_Click(Mx(), My()) == 1;
        }
        // A release with a menu open that no branch handled, for example with no unit selected,
        // selects the unit under the pointer.
        if (Release() && !handled && (Menu_Open() || LaneMenu_Open()) && Yasen_Butai_Hit(Mx(), My()) == 1)
            Butai_Sentaku();
    }
    if (kMikataListArea.In(Mx(), My()) && !thumb) {
        // A pick in the own list (kind 3) also becomes the working selection when it leaves a unit
        // selected.
        Yasen_ButaiList_Click(My(), 3);
        if (kassen.sentaku_butai != kKassenNasi)
            siji_sagyou.yasen_sentaku = kassen.sentaku_butai;
    }
    // Band y 574 to 594: hovering highlights a bar button, and a release carries it out.
    if (My() >= kBandTop && My() <= kBandBottom && !thumb) {
        Yasen_BarButton_Hover(Mx());
        if (Release()) {
            Yasen_BarButton_Kettei();
            YesNo_Clear();
        }
        // The no flag is reset on every call in the band, so it stays set only while a press is on
        // the end-turn area.
        Button(YASEN_BTN_IIE).pressed = 0;
        if (kOwariArea.In(Mx(), My())) {
            if (Press()) {
                Button(YASEN_BTN_IIE).pressed = 1;
                Click_Oto();
            } else {
                // Any other call in the end-turn area marks every own unit on the map as acted,
                // passes the turn, closes the menus and drops the selection.
                const int n = Kassen_ButaiKazu_Get(0);
                for (int i = 0; i < n; ++i) {
                    kassen_butai& b = kassen.side[0].butai[i];
                    if (b.map_x != kSotoMasu)
                        b.turn_joutai = 1;
                }
                Yasen_Teban_Koutai(kassen.sente, 0);
                Menus_Close();
                Sentaku_Nasi();
            }
        }
    } else {
        Yasen_BarButton_Clear();
    }
}

void Betudou_Click() {
    const int8_t step = sys_joutai.meirei_bangou;
    // A press only sets yes or no, and only in the three question steps.
    if (Press()) {
        if (step == kYasenStepHaichiKakunin || step == kYasenStepYobiTou ||
            step == kYasenStepBetudouKakunin) {
            YesNo_Clear();
            Yasen_YesNo_Hit();
        }
        return;
    }
    if (step == kYasenStepHaichiKakunin) {
        Yasen_YesNo_Hit();
        // Yes moves to kYasenStepHai; no returns to the start of the player's phase.
        if (Hai())
            sys_joutai.meirei_bangou = kYasenStepHai;
        else if (Iie())
            Step_Set(kYasenSubPlayer, kYasenStepKaisi);
        YesNo_Clear();
    } else if (step == kYasenStepBetudouSentaku) {
        // Ignored while a thumb or menu is held, once a unit is already chosen, or with x outside
        // 442 to 768.
        if (Thumb_Held() || Menu_Open() || LaneMenu_Open() || siji_sagyou.yasen_sentaku != -1 ||
            Mx() < kSentakuListLeft || Mx() > kSentakuListRight)
            return;
        Yasen_ButaiList_Click(My(), 2);
        const kassen_butai* b = Kassen_Butai_Get(0, kassen.sentaku_butai);
        // Only a unit with haisou and zenmetu both 0, not yet acted and off the map is placed as
        // the detached force. The next step then asks the question.
        if (b != nullptr && b->haisou == 0 && b->zenmetu == 0 && b->turn_joutai == 0 &&
            b->map_x == kSotoMasu) {
            siji_sagyou.yasen_sentaku = kassen.sentaku_butai;
            Yasen_Betudou_Haiti(kassen.sentaku_butai);
            sys_joutai.meirei_bangou = kYasenStepYobiTou;
            YesNo_Clear();
        }
        // The list's selection is cleared whether or not the pick was taken.
        kassen.sentaku_butai = kKassenNasi;
    } else if (step == kYasenStepYobiTou || step == kYasenStepBetudouKakunin) {
        Yasen_YesNo_Hit();
        // Yes keeps the placement and reorders the units (5); no undoes it with
        // Yasen_Betudou_Torikesi.
        if (Hai()) {
            Step_Set(kYasenSubPlayer, kYasenStepKaisi);
            Kassen_Butai_Narabekae(5);
        } else if (Iie()) {
            Step_Set(kYasenSubPlayer, kYasenStepKaisi);
            Yasen_Betudou_Torikesi();
        }
        YesNo_Clear();
    }
}

bool Yobi_Butai_Ok(const kassen_butai* b) {
    return b != nullptr && b->haisou == 0 && b->zenmetu == 0 && b->turn_joutai == 0;
}

void Yobi_Koutai_Kouho(uint8_t unit) {
    siji_sagyou.yasen_sentaku = unit;
    Yasen_KoutaiIti_Set(unit);
    sys_joutai.meirei_bangou = kYasenStepYobiKettei;
    kassen.sentaku_butai = kKassenNasi;
}

void Yobi_Click() {
    const int8_t step = sys_joutai.meirei_bangou;
    if (Press()) {
        Yasen_YesNo_Hit();
        return;
    }
    // Yes moves to kYasenStepHai and no returns to the player's phase. The selection is cleared in
    // both cases.
    if (step == kYasenStepYobiTou || step == kYasenStepBetudouKakunin) {
        Yasen_YesNo_Hit();
        Sentaku_Nasi();
        if (Hai())
            sys_joutai.meirei_bangou = kYasenStepHai;
        else if (Iie())
            Step_Set(kYasenSubPlayer, kYasenStepKaisi);
        YesNo_Clear();
    } else if (siji_sagyou.yasen_sentaku == -1 && siji_sagyou.yobi_haiti_mode == 0) {
        if (Yasen_Butai_Hit(Mx(), My()) == 1)
            Yobi_Koutai_Kouho(kassen.sentaku_butai);
        if (Mx() >= kSentakuListLeft && Mx() <= kSentakuListRight) {
            Yasen_ButaiList_Click(My(), 3);
            const kassen_butai* b = Kassen_Butai_Get(0, kassen.sentaku_butai);
            if (Yobi_Butai_Ok(b) && b->map_x != kSotoMasu && b->haiti_kind == 0)
                Yobi_Koutai_Kouho(kassen.sentaku_butai);
        }
    } else if (siji_sagyou.yasen_sentaku == -1) {
        if (Yasen_HaichiTen_Hit(Mx(), My()) == 1) {
            siji_sagyou.yasen_sentaku = kassen.haiti_masu;
            Yasen_AkiIti_Set(static_cast<uint8_t>(kassen.haiti_masu));
            sys_joutai.meirei_bangou = kYasenStepYobiKettei;
        }
    } else if (kYobiListArea.In(Mx(), My())) {
        Yasen_ButaiList_Click(My(), 1);
        const kassen_butai* b = Kassen_Butai_Get(0, kassen.sentaku_butai);
        if (Yobi_Butai_Ok(b) && b->map_x == kSotoMasu && b->haiti_kind == 1) {
            if (siji_sagyou.yobi_haiti_mode == 0)
                Yasen_Yobi_Koutai(static_cast<uint8_t>(siji_sagyou.yasen_sentaku), kassen.sentaku_butai);
            else
                Yasen_Yobi_Haiti(kassen.sentaku_butai);
            Step_Set(kYasenSubPlayer, kYasenStepKaisi);
        }
    }
    // The selection is cleared on every release.
    kassen.sentaku_butai = kKassenNasi;
}

void Taikyaku_Click() {
    // Yes or no is read on both press and release. The press only plays the sound, and
    // Yasen_Taikyaku_Check acts on the release.
    Yasen_YesNo_Hit();
    if (Press()) {
        if (Hai() || Iie())
            Click_Oto();
        return;
    }
    Yasen_Taikyaku_Check();
}

// The own list's row under the pointer, -1 outside the list or past its units.
int Rinji_Gyou() {
    if (Mx() < kSentakuListLeft || Mx() > kSentakuListRight || My() < kListTop)
        return -1;
    // With itiran_top 4 and y 465, row (465 - 430) / 17 = 2 gives unit 6. At y 566 the row is 8,
    // so the result is -1.
    const int row = (My() - kListTop) / kListPitch;
    const int unit = kassen.itiran_top + row;
    return row < kListGyou && unit < Kassen_ButaiKazu_Get(0) ? unit : -1;
}

void Rinji_Kumi_Clear(int kumi) {
    for (int16_t& g : rinji_hensei.kumi[0].rinji_kumi[kumi])
        g = -1;
}

void Rinji_Sentaku_Clear() {
    for (uint8_t& s : rinji_hensei.rinji_sentaku)
        s = 0;
    for (int16_t& y : rinji_hensei.rinji_yobi)
        y = -1;
}

void Rinji_Matome() {
    rinji_kumi_side& side = rinji_hensei.kumi[0];
    // Does nothing when the group count is out of range.
    if (side.rinji_kazu < 0 || side.rinji_kazu >= kRinjiKumiCount)
        return;
    int16_t* kumi = side.rinji_kumi[side.rinji_kazu];
    int n = 0;
    // The group's first general is the representative's; each picked unit's general follows, up to
    // kRinjiKumiBusyo.
    kumi[n++] = Kassen_ButaiBusyo_Get(0, rinji_hensei.rinji_daihyou);
    for (int u = 0; u < kRinjiSentakuCount && n < kRinjiKumiBusyo; ++u) {
        if (rinji_hensei.rinji_sentaku[u] == 1)
            kumi[n++] = Kassen_ButaiBusyo_Get(0, u);
    }
    Kassen_Butai_Narabekae(26);
    ++side.rinji_kazu;
    // When another group can still be formed, the code returns to the question and resets the
    // representative and the picks. It also clears the next group's slot when one exists.
    if (Kassen_RinjiButai_Check(0) == 1) {
        sys_joutai.meirei_bangou = kYasenStepRinjiSitumon;
        Sentaku_Nasi();
        rinji_hensei.rinji_daihyou = -1;
        Rinji_Sentaku_Clear();
        if (side.rinji_kazu < kRinjiKumiCount)
            Rinji_Kumi_Clear(side.rinji_kazu);
    } else {
        // Otherwise the code moves to the kYasenSubKaihuku sub-state and reorders the units (2
        // then 6).
        Step_Set(kYasenSubKaihuku, kYasenStepKaisi);
        Sentaku_Nasi();
        Kassen_Butai_Narabekae(2);
        Kassen_Butai_Narabekae(6);
    }
}

void Rinji_Click() {
    const int8_t step = sys_joutai.meirei_bangou;
    // Only the three temporary-unit steps take clicks.
    if (step != kYasenStepRinjiSitumon && step != kYasenStepRinjiDaihyou && step != kYasenStepRinjiMember)
        return;
    if (Press())
        Yasen_YesNo_Hit();
    // In the representative step a candidate row becomes the selection on both press and release.
    if (step == kYasenStepRinjiDaihyou) {
        const int u = Rinji_Gyou();
        if (u >= 0 && Kassen_RinjiKouho_Butai(u) == 1)
            kassen.sentaku_butai = static_cast<uint8_t>(u);
    }
    if (Press()) {
        const int u = Rinji_Gyou();
        // A press toggles a member. A unit already picked is dropped, a new one is added only when
        // Kassen_RinjiSentaku_Check allows it, and the representative cannot be picked.
        if (step == kYasenStepRinjiMember && u >= 0 && u < kRinjiSentakuCount &&
            u != rinji_hensei.rinji_daihyou && Kassen_RinjiKouho_Butai(u) == 1) {
            uint8_t& pick = rinji_hensei.rinji_sentaku[u];
            if (pick == 1)
                pick = 0;
            else if (Kassen_RinjiSentaku_Check() == 1)
                pick = 1;
        }
        return;
    }
    const bool hai = Hai();
    const bool iie = Iie();
    if (!hai && !iie)
        return;
    if (step == kYasenStepRinjiSitumon) {
        // No goes on to kYasenSubKaihuku; yes reorders the units (25) and asks for the
        // representative.
        if (iie) {
            Step_Set(kYasenSubKaihuku, kYasenStepKaisi);
            Kassen_Butai_Narabekae(2);
            Kassen_Butai_Narabekae(6);
        } else {
            sys_joutai.meirei_bangou = kYasenStepRinjiDaihyou;
            Kassen_Butai_Narabekae(25);
        }
    } else if (step == kYasenStepRinjiDaihyou) {
        // Yes needs a selection, which becomes the representative; no only drops the selection.
        if (hai && kassen.sentaku_butai != kKassenNasi) {
            sys_joutai.meirei_bangou = kYasenStepRinjiMember;
            rinji_hensei.rinji_daihyou = kassen.sentaku_butai;
        } else if (iie) {
            kassen.sentaku_butai = kKassenNasi;
        }
    } else if (hai) {
        // Yes forms the group only when at least one member is picked.
        if (Kassen_RinjiSentaku_Exists() == 1)
            Rinji_Matome();
    } else {
        // No returns to kYasenStepRinjiTou, clears every group and pick, and zeroes the group
        // count.
        sys_joutai.meirei_bangou = kYasenStepRinjiTou;
        Sentaku_Nasi();
        rinji_hensei.rinji_tyuu = 1;
        rinji_hensei.rinji_daihyou = -1;
        rinji_hensei.kumi[0].rinji_kazu = 0;
        Rinji_Sentaku_Clear();
        for (int k = 0; k < kRinjiKumiCount; ++k)
            Rinji_Kumi_Clear(k);
    }
    YesNo_Clear();
}

}  // namespace

void Yasen_Mouse_Click() {
    switch (sys_joutai.sub_state) {
        case kYasenSubJinkei:
            Jinkei_Click();
            break;
        case kYasenSubHaichi:
            Haichi_Click();
            break;
        case kYasenSubPlayer:
            Player_Click();
            break;
        case kYasenSubNerai:
            // In this sub-state only kYasenStepNeraiClick takes the click.
            if (sys_joutai.meirei_bangou == kYasenStepNeraiClick)
                Yasen_KougekiTaisyou_Click(Mx(), My());
            break;
        case kYasenSubBetudou:
            Betudou_Click();
            break;
        case kYasenSubYobi:
            Yobi_Click();
            break;
        case kYasenSubTaikyaku:
            Taikyaku_Click();
            break;
        case kYasenSubRinji:
            Rinji_Click();
            break;
        default:
            // The order shown, the computer's phase and the turn steps: only the scroll bars.
            Scroll_Step();
            return;
    }
    // Sub-states with a handler advance the scroll bars only on a press.
    if (Press())
        Scroll_Step();
}

void Yasen_Mouse_Move() {
    const int8_t step = sys_joutai.meirei_bangou;
    switch (sys_joutai.sub_state) {
        case kYasenSubJinkei:
            if (step == kYasenStepJinkeiKakunin) {
                if (HeldMoved())
                    Yasen_YesNoJoutai_Hit();
            } else if (kJinkeiArea.In(Mx(), My())) {
                Yasen_Jinkei_Preview(Mx(), My());
            }
            break;
        case kYasenSubHaichi:
            if (Haichi_Question(step) && HeldMoved())
                Yasen_YesNoJoutai_Hit();
            break;
        case kYasenSubPlayer:
            // The lane menu is hovered only while the first list's thumb is not held.
            if (Menu_Open() || (LaneMenu_Open() && gamen_work.drag[0] != 1))
                Yasen_CommandMenu_Hover(Mx(), My());
            if (HeldMoved()) {
                Yasen_BarButton_Clear();
                // When held and moved, the band's highlight follows the pointer, and the no flag
                // follows the end-turn area.
                if (My() >= kBandTop && My() <= kBandBottom && !Thumb_Held()) {
                    Yasen_BarButton_Clear();
                    Yasen_BarButton_Hover(Mx());
                }
                Yasen_YesNoJoutai_Hit();
            }
            break;
        case kYasenSubBetudou:
            if (Press()) {
                YesNo_Clear();
                Yasen_YesNo_Hit();
            }
            break;
        case kYasenSubYobi:
        case kYasenSubTaikyaku:
            if (HeldMoved())
                Yasen_YesNoJoutai_Hit();
            break;
        case kYasenSubRinji:
            if (HeldMoved())
                Yasen_YesNoJoutai_Hit();
            // In the representative step with nothing picked, yes is forced off, so it cannot be
            // confirmed without a pick.
            if (step == kYasenStepRinjiDaihyou && kassen.sentaku_butai == kKassenNasi)
                Button(YASEN_BTN_HAI).pressed = 0;
            break;
        default:
            break;
    }
    if (Press())
        Scroll_Step();
}

void Yasen_Sentaku_Clear() {
    // Backs out of the formation confirmation, or in the player's phase drops the selection and
    // closes the menus. Other states are left untouched.
    if (sys_joutai.sub_state == kYasenSubJinkei && sys_joutai.meirei_bangou == kYasenStepJinkeiKakunin) {
        sys_joutai.meirei_bangou = kYasenStepNasi;
    } else if (sys_joutai.sub_state == kYasenSubPlayer) {
        Sentaku_Nasi();
        Menus_Close();
    }
}

void Yasen_ListWheel_Set() {
    wheel_joutai.target = 0;
    // A list takes the wheel only while its thumb is not held, it has more than 8 units and the
    // pointer is over it.
    if (gamen_work.drag[0] != 1 && Kassen_ButaiKazu_Get(1) > kListGyou && kTekiWheelArea.In(Mx(), My()))
        wheel_joutai.target = 1;
    if (gamen_work.drag[1] != 1 && Kassen_ButaiKazu_Get(0) > kListGyou && kMikataWheelArea.In(Mx(), My()))
        wheel_joutai.target = 2;
}

void Yasen_BarButton_Clear() {
    for (int i = 0; i < kBarButtonCount; ++i) {
        Button(i).state = 0;
        Button(i).pressed = 0;
    }
}

void Yasen_BarButton_Hover(int16_t x) {
    Yasen_BarButton_Clear();
    siji_sentaku.pressed_button = -1;
    if (x < kBarLeft || x > kBarRight)
        return;
    // Yasen_BarButton_Set refreshes the buttons' states and positions before the test. A button at
    // x 100 takes x 101 to 179, since both ends are excluded.
    Yasen_BarButton_Set();
    for (int i = 0; i < kBarButtonShown; ++i) {
        kassen_button& b = Button(i);
        if (b.state == 1 && x > b.x && x < b.x + kBarButtonHaba) {
            b.pressed = 1;
            siji_sentaku.pressed_button = static_cast<int8_t>(i);
            Click_Oto();
            return;
        }
    }
}

void Yasen_BarButton_Kettei() {
    int pointed = -1;
    // Acts on the first of the six buttons whose flag is set. Nothing happens when none is set.
    for (int i = 0; i < kBarButtonCount && pointed == -1; ++i) {
        if (Button(i).pressed == 1)
            pointed = i;
    }
    if (pointed == -1)
        return;
    Menus_Close();
    switch (pointed) {
        case YASEN_BTN_TUGI: {
            const int n = Kassen_ButaiKazu_Get(0);
            // Searches forward from the unit after the selection, or from 0 with none selected,
            // for one that is on the map, undamaged and unacted. There is no wraparound: with unit
            // 3 selected, only units 4 and up are tried, and the selection stays empty when none
            // fits.
            const int from = kassen.sentaku_butai == kKassenNasi ? 0 : kassen.sentaku_butai + 1;
            Sentaku_Nasi();
            for (int u = from; u < n; ++u) {
                const kassen_butai& b = kassen.side[0].butai[u];
                if (b.map_x != kSotoMasu && b.zenmetu == 0 && b.haisou == 0 && b.turn_joutai == 0) {
                    kassen.sentaku_butai = static_cast<uint8_t>(u);
                    siji_sagyou.yasen_sentaku = static_cast<int16_t>(u);
                    Yasen_Command_Kanou(static_cast<int8_t>(u));
                    break;
                }
            }
            break;
        }
        case YASEN_BTN_YOBI:
            Step_Set(kYasenSubYobi, kYasenStepYobiTou);
            Sentaku_Nasi();
            break;
        case YASEN_BTN_BETUDOU:
            Step_Set(kYasenSubBetudou, kYasenStepHaichiKakunin);
            // Lays out the detached-force row before the question is asked.
            Yasen_Butai_Iti_Set(0, kassen.kibo, 0, kHaitiRetuBetudou, 2);
            Sentaku_Nasi();
            break;
        case YASEN_BTN_TAIKYAKU:
            sys_joutai.sub_state = kYasenSubTaikyaku;
            Sentaku_Nasi();
            break;
        default:
            break;
    }
    Yasen_BarButton_Clear();
}

void Yasen_YesNo_Hit() {
    // Clears both flags, then sets at most one; the two areas do not overlap.
    YesNo_Clear();
    if (kHaiArea.In(Mx(), My()))
        Button(YASEN_BTN_HAI).pressed = 1;
    else if (kIieArea.In(Mx(), My()))
        Button(YASEN_BTN_IIE).pressed = 1;
}

void Yasen_YesNoJoutai_Hit() {
    if (sys_joutai.sub_state != kYasenSubPlayer) {
        Yasen_YesNo_Hit();
        return;
    }
    // In the player's phase only the no flag follows the pointer, and yes is left as it was.
    Button(YASEN_BTN_IIE).pressed = kIieArea.In(Mx(), My()) ? 1 : 0;
}
