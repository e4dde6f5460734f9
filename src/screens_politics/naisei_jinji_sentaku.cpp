// The selection screens of 加増, 官職 and 寄騎配備.
#include "screens_politics/naisei_jinji_sentaku.h"

#include <algorithm>

#include "commands/jinji_sikaku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/naisei_gamen_joutai.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/seiji_calls.h"
#include "ui/list_window.h"
#include "ui/slider.h"

namespace {

// The cap of 30000 keeps every amount within the int16_t that Naisei_Kazou_Gaku returns.
constexpr int32_t kKazouMax = 30000;
constexpr int kKazouSteps = 40;
constexpr int kKazouUnit = 1000;

// The row geometry of the commander list, the attached list and the direct list, used for the hit
// tests.
constexpr const naisei_gyou& kYorioya = NAISEI_GYOU_YORIOYA;
constexpr const naisei_gyou& kYoriki = NAISEI_GYOU_YORIKI;
constexpr const naisei_gyou& kTyokuzoku = NAISEI_GYOU_TYOKUZOKU;
// These codes go into siji_sentaku.pressed_button at a press; -1 means none. A release acts only
// when the code matches the button it lands on.
constexpr int8_t kButtonYes = 1;
constexpr int8_t kButtonModoru = 2;
constexpr int kYorikiMax = BUSHO_ATTACHED_MAX;

int8_t Player() {
    return sys_joutai.player_house;
}

// An invalid house counts as 0 CP, so no row can be marked.
int Player_Cp() {
    return Daimyouk_Id_Valid(Player()) ? daimyouk_table[Player()].keikaku.command_points : 0;
}

bool On_Modoru() {
    return Naisei_On(NAISEI_RECT_MODORU);
}

// The active list of step 9: the direct generals (pass 0) or the attached ones (pass 1).
struct yoriki_list {
    int16_t* ids;
    int count;
};
// The counts are clamped to 0..BUSHO_MAX, so a bad count cannot index past either list.
yoriki_list Active() {
    if (gamen_work.dialog_phase == 1)
        return {siji_sagyou.busyo_list2, std::clamp<int>(siji_sagyou.busyo_kazu2, 0, BUSHO_MAX)};
    return {siji_sagyou.busyo_list, std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX)};
}

// The marks are indexed by row of whichever list is active. Both lists share them, which is why
// switching lists clears them.
int Marked_Count(int count) {
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += Naisei_Mark_Get(i) != 0 ? 1 : 0;
    return n;
}

int Yorioya_Kazu() {
    const int16_t c = Naisei_Yorioya_Get();
    return c == BUSHO_NONE ? 0 : Busyo_YorikiKazu_Get(c);
}

// The switch between the lists: the marks of the list left behind are cleared.
void Switch_To(uint8_t pass) {
    Naisei_Marks_Clear();
    gamen_work.dialog_phase = pass;
    Naisei_YorikiTaisyou_Make();
}

// An attached general of the commander's own group (not none), or the commander's named general,
// stays attached.
bool Yoriki_Kotei(int16_t g) {
    if (!Busho_Check(g, "Naisei_Yoriki_Click"))
        return true;
    const int16_t c = busho_table[g].attached_to;
    if (!Busho_Id_Valid(c))
        return false;
    const int16_t group = busho_table[g].group;
    return (group != BUSHOG_NONE && group == busho_table[c].group) || busho_table[g].related_general == c;
}

// A row of the active list toggles; marking needs a free slot (direct generals) and a CP.
void Gyou_Toggle(int index, bool slot_free) {
    if (Naisei_Mark_Get(index) != 0) {
        Naisei_Mark_Set(index, 0);
        return;
    }
    if (slot_free && Player_Cp() >= 1)
        Naisei_Mark_Set(index);
}

// At a release, clicking into the other window switches lists first. The direct list is re-entered
// only while the commander has fewer than kYorikiMax attached. The row hit test then runs on the
// list now active.
void Yoriki_Release() {
    const bool in_direct = Naisei_On(NAISEI_RECT_TYOKUZOKU);
    const bool in_attached = Naisei_On(NAISEI_RECT_YORIKI);
    if (in_direct && gamen_work.dialog_phase == 1 && Yorioya_Kazu() < kYorikiMax)
        Switch_To(0);
    else if (in_attached && gamen_work.dialog_phase == 0)
        Switch_To(1);
    bool row_clicked = false;
    if (gamen_work.dialog_phase == 0) {
        // A slot is free when the commander's attached count plus the marked rows stays below the
        // cap. For example, with the commander one short of the cap and one row marked, the sum
        // reaches the cap: no further row can be marked, though the marked one can still be
        // cleared.
        const int row = Naisei_Gyou_Hit(kTyokuzoku, siji_sagyou.busyo_top, siji_sagyou.busyo_kazu);
        if (row >= 0) {
            siji_sagyou.chosen_row = static_cast<int16_t>(row);
            Gyou_Toggle(row, Yorioya_Kazu() + Marked_Count(siji_sagyou.busyo_kazu) < kYorikiMax);
            row_clicked = true;
        }
    } else if (gamen_work.dialog_phase == 1) {
        // The attached list's top row is held in cp_cost, which Naisei_Yorioya_Click resets to 0.
        const int row = Naisei_Gyou_Hit(kYoriki, siji_sagyou.cp_cost, siji_sagyou.busyo_kazu2);
        if (row >= 0) {
            siji_sagyou.chosen_row2 = static_cast<int16_t>(row);
            if (!Yoriki_Kotei(siji_sagyou.busyo_list2[row]))
                Gyou_Toggle(row, true);
            row_clicked = true;
        }
    }
    // After a row click the targets are rebuilt, and Yes is enabled only while some row of the
    // active list is marked.
    if (row_clicked) {
        Naisei_YorikiTaisyou_Make();
        hai_iie_flag = Marked_Count(Active().count) != 0 ? 1 : 0;
    }
    const int8_t pressed = siji_sentaku.pressed_button;
    // The return button goes back to choosing a commander. It rebuilds that list and clears the
    // cost, the chosen commander, the marks, the pressed look and the Yes enable.
    if (pressed == kButtonModoru && On_Modoru()) {
        siji_sagyou.siji_step = NAISEI_STEP_YORIOYA;
        Naisei_List_Make(1);
        siji_sagyou.value_word = 0;
        gamen_work.slider_amount = 0;
        siji_sagyou.chosen_castle = -1;
        Naisei_Marks_Clear();
        gamen_work.button_pressed[0] = 0;
        hai_iie_flag = 0;
    } else if (pressed == kButtonYes && Naisei_On_Yes() && siji_sagyou.value_word != 0 &&
               naisei_cost_flag == 1 && hai_iie_flag == 1) {
        // Yes needs a marked general: the value word alone is set by every list change.
        siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN2;
        gamen_work.yes_pressed = 0;
    }
}

}  // namespace

// The cap is the house's money clamped to 0..30000. Money of 45000 gives 30000, negative money
// gives 0, and an invalid house gives 0.
int32_t Naisei_Kazou_Max() {
    if (!Daimyouk_Id_Valid(Player()))
        return 0;
    return std::clamp<int32_t>(daimyouk_table[Player()].money, 0, kKazouMax);
}

// The slider position maps to s = (pos + 1) / 5 of 40 steps. The share is s·max/40, rounded down
// to a multiple of 1000 and capped at max. For example, pos 99 with max 30000 gives s = 20 and
// 15000. Pos 250 gives s = 50, so 37500, capped to 30000. Max 2500 at s = 40 gives 2000.
int16_t Naisei_Kazou_Gaku(int slider_pos, int32_t max) {
    const int s = (slider_pos + 1) / 5;
    const uint32_t m = static_cast<uint32_t>(std::max<int32_t>(max, 0));
    const uint32_t share = static_cast<uint32_t>(std::max(s, 0)) * m / kKazouSteps / kKazouUnit * kKazouUnit;
    return static_cast<int16_t>(std::min<uint32_t>(share, m));
}

// The slider is reset and given the current cap, the cost is cleared and then recomputed, and the
// chosen general's row is marked.
void Naisei_Kazou_Start() {
    siji_sagyou.siji_step = NAISEI_STEP_KAZOU;
    gamen_work.slider_pos = 0;
    gamen_work.slider_max = static_cast<uint32_t>(Naisei_Kazou_Max());
    Naisei_Cost_Clear();
    seiji_calls.siji_cost_keisan();
    Naisei_Mark_Set(siji_sagyou.chosen_row);
}

// A grip is dropped once the button is no longer held. Over the slider, the position is taken from
// the pointer x less 496 and the amount recomputed. While gripped, Yes is ignored. Yes acts at a
// release on it after a press there, and only with a non-zero amount; the pay itself waits for the
// result step.
void Naisei_Kazou_Click() {
    if (gamen_work.slider_held == 1 && siji_sentaku.button_held != 1)
        gamen_work.slider_held = 0;
    if (Naisei_On(NAISEI_RECT_SLIDER)) {
        gamen_work.slider_held = 1;
        gamen_work.slider_pos = static_cast<int16_t>(mouse_joutai.x - 496);
        siji_sagyou.value_word = Naisei_Kazou_Gaku(gamen_work.slider_pos, Naisei_Kazou_Max());
    }
    if (gamen_work.slider_held == 1)
        return;
    const bool amount = siji_sagyou.value_word != 0;
    if (Naisei_Press()) {
        gamen_work.yes_pressed = 0;
        if (amount && Naisei_On_Yes()) {
            gamen_work.yes_pressed = 1;
            siji_sentaku.pressed_button = kButtonYes;
            click_oto_flag = 1;
        }
    } else if (Naisei_Release() && amount && Naisei_On_Yes() && siji_sentaku.pressed_button == kButtonYes) {
        gamen_flag.list_open = 1;
        siji_sagyou.siji_step = NAISEI_STEP_KEKKA;
        gamen_work.yes_pressed = 0;
    }
}

// Dragging follows the pointer only while gripped. Leaving the slider's rectangle drops the grip.
void Naisei_KazouSlider_Drag() {
    if (gamen_work.slider_held == 1 && siji_sentaku.button_held != 1)
        gamen_work.slider_held = 0;
    if (gamen_work.slider_held != 1)
        return;
    if (Naisei_On(NAISEI_RECT_SLIDER))
        gamen_work.slider_pos = static_cast<int16_t>(mouse_joutai.x - 496);
    else
        gamen_work.slider_held = 0;
}

// The title list is built as list kind 3 into castle_list, and the thumb is computed for the track
// at x = 778 between y = 116 and 550.
void Naisei_Kansyoku_Start() {
    siji_sagyou.siji_step = NAISEI_STEP_KANSYOKU;
    Naisei_List_Make(3);
    List_ScrollThumb_Keisan(0, 778, 116, 550, siji_sagyou.castle_count);
}

// target_house is cleared on every call, so it holds a title's id only from the release that
// picked that title. That release then computes the cost, goes to confirmation and enables Yes.
void Naisei_Kansyoku_Click() {
    siji_sagyou.target_house = -1;
    if (!Naisei_Release())
        return;
    const int row = Naisei_Gyou_Hit(NAISEI_GYOU_KANSYOKU, siji_sagyou.castle_top, siji_sagyou.castle_count);
    if (row < 0)
        return;
    const int16_t title = siji_sagyou.castle_list[row];
    if (!Id_Check(Kans_Id_Valid(title), title, "Naisei_Kansyoku_Click"))
        return;
    siji_sagyou.target_house = static_cast<int8_t>(kans_table[title].id);
    seiji_calls.siji_cost_keisan();
    siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN;
    hai_iie_flag = 1;
}

// The chosen row becomes chosen_castle, the index Naisei_Yorioya_Get reads. The marks are cleared
// before the direct list (kind 2) is built. The scroll tops, the pressed button and the phase all
// start over.
void Naisei_Yorioya_Click() {
    if (!Naisei_Release())
        return;
    const int row = Naisei_Gyou_Hit(kYorioya, siji_sagyou.castle_top, siji_sagyou.castle_count);
    if (row < 0)
        return;
    siji_sagyou.chosen_castle = static_cast<int16_t>(row);
    Naisei_Marks_Clear();
    siji_sagyou.siji_step = NAISEI_STEP_YORIKI;
    Naisei_List_Make(2);
    List_ScrollThumb_Keisan(5, 264, 136, 505, siji_sagyou.busyo_kazu);
    siji_sagyou.busyo_top = 0;
    siji_sagyou.cp_cost = 0;
    siji_sentaku.pressed_button = -1;
    gamen_work.dialog_phase = 0;
}

// A press records which button it landed on. Yes makes its click sound only while enabled. On
// every call, whatever the event, naisei_cost_flag is recomputed: value_word must not exceed the
// CP and the cost must not exceed the money.
void Naisei_Yoriki_Click() {
    if (Naisei_Release()) {
        Yoriki_Release();
    } else if (Naisei_Press()) {
        if (On_Modoru()) {
            gamen_work.button_pressed[0] = 1;
            siji_sentaku.pressed_button = kButtonModoru;
            click_oto_flag = 1;
        } else if (Naisei_On_Yes() && siji_sagyou.value_word != 0) {
            gamen_work.yes_pressed = 1;
            siji_sentaku.pressed_button = kButtonYes;
            if (hai_iie_flag == 1)
                click_oto_flag = 1;
        }
    }
    const int8_t house = Player();
    const bool pays = Daimyouk_Id_Valid(house) && siji_sagyou.value_word <= Player_Cp() &&
                      static_cast<int64_t>(gamen_work.slider_amount) <= daimyouk_table[house].money;
    naisei_cost_flag = pays ? 1 : 0;
}

// Resets the first min(count, SIRO_MAX) target slots, then lists the id of each marked valid
// general in row order and adds its cost to slider_amount. castle_count2 ends as the number of
// targets.
void Naisei_YorikiTaisyou_Make() {
    const yoriki_list list = Active();
    std::fill(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + std::min(list.count, SIRO_MAX), SIRO_NONE);
    gamen_work.slider_amount = 0;
    int16_t k = 0;
    for (int i = 0; i < list.count && k < SIRO_MAX; ++i) {
        if (Naisei_Mark_Get(i) == 0)
            continue;
        const int16_t g = list.ids[i];
        if (!Busho_Check(g, "Naisei_YorikiTaisyou_Make"))
            continue;
        siji_sagyou.castle_list2[k++] = busho_table[g].id;
        gamen_work.slider_amount += Jinji_YorikiCost_Get(g);
    }
    siji_sagyou.value_word = 1;
    siji_sagyou.castle_count2 = k;
}

// Gives none for an unchosen or out-of-range index, or for an id that fails the validity check.
int16_t Naisei_Yorioya_Get() {
    const int i = siji_sagyou.chosen_castle;
    if (i < 0 || i >= siji_sagyou.castle_count || i >= SIRO_MAX)
        return BUSHO_NONE;
    const int16_t c = siji_sagyou.castle_list[i];
    return Busho_Id_Valid(c) ? c : BUSHO_NONE;
}
