// 転封's province list and editor.
#include "screens_politics/naisei_tenpu.h"

#include <algorithm>
#include <cstring>

#include "commands/jinji_tenpu.h"
#include "commands/naisei_hiyou.h"
#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro_types.h"
#include "screens_politics/naisei_gamen.h"
#include "screens_politics/naisei_kit.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"

namespace {

// The two lists: the upper (the castles that may still move, at step 5 the provinces) and the lower
// (the new fief), ten rows each; list kinds 15 and 16.
constexpr const naisei_gyou& kUpper = NAISEI_GYOU_TENPU_UE;
// The province list's rows, hit-tested in place of the upper castle list while step 5 shows
// provinces.
constexpr const naisei_gyou& kUpperKuni = NAISEI_GYOU_TENPU_KUNI;
constexpr const naisei_gyou& kLower = NAISEI_GYOU_TENPU_SITA;
constexpr uint8_t kUpperKind = 15;
constexpr uint8_t kLowerKind = 16;
// The x of both scroll bars and the top and bottom of each list's bar, handed to
// List_ScrollThumb_Keisan by Naisei_TenpuThumb_Set.
constexpr int16_t kBarX = 776;
constexpr int16_t kUpperTop = 138;
constexpr int16_t kUpperBottom = 270;
constexpr int16_t kLowerTop = 391;
constexpr int16_t kLowerBottom = 525;

// The editor's buttons (the pressed-button byte each sets) and the row they stand in.
constexpr int8_t kButtonYes = 1;
constexpr int8_t kButtonKyojou = 2;
constexpr int8_t kButtonKuni = 3;
constexpr int8_t kButtonNo = 4;
constexpr int8_t kButtonZenbu = 5;
constexpr int8_t kButtonIdou = 6;
// Pairs a button code with its hit rectangle; Yes and No have no entry here because Button_At
// tests them through Naisei_On_Yes and Naisei_On_No.
struct tenpu_button {
    int8_t code;
    const Hit_Rect& rect;
};
constexpr tenpu_button kButtons[] = {
    {kButtonIdou, NAISEI_RECT_TENPU_IDOU},
    {kButtonZenbu, NAISEI_RECT_TENPU_ZENBU},
    {kButtonKuni, NAISEI_RECT_TENPU_KUNI},
    {kButtonKyojou, NAISEI_RECT_TENPU_KYOJOU},
};

// The pressed byte of each button: the move, all, No and province buttons take the four choice
// buttons, the residence button the No-pressed byte, Yes the Yes-pressed byte.
uint8_t& Pressed_Byte(int8_t code) {
    // Any code outside the listed cases, the move button included, falls to the first choice byte.
    switch (code) {
        case kButtonYes:
            return gamen_work.yes_pressed;
        case kButtonKyojou:
            return gamen_work.no_pressed;
        case kButtonKuni:
            return gamen_work.button_pressed[3];
        case kButtonNo:
            return gamen_work.button_pressed[2];
        case kButtonZenbu:
            return gamen_work.button_pressed[1];
        default:
            return gamen_work.button_pressed[0];
    }
}

// Clears every byte Pressed_Byte can return, so no button stays drawn as pressed.
void Buttons_Clear() {
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    std::fill_n(gamen_work.button_pressed, 4, uint8_t{0});
}

// Slot 0 holds the upper list's arrows and slot 1 the lower's, as Naisei_TenpuScroll_Calls reads
// them.
void Arrows_Clear() {
    for (int slot = 0; slot < 2; ++slot) {
        gamen_work.up_pressed[slot] = 0;
        gamen_work.down_pressed[slot] = 0;
    }
}

// The button under the pointer, 0 none.
int8_t Button_At() {
    // The four editor buttons are tested before Yes and No, and the first rectangle under the
    // pointer wins.
    for (const tenpu_button& b : kButtons) {
        if (Naisei_On(b.rect))
            return b.code;
    }
    if (Naisei_On_Yes())
        return kButtonYes;
    if (Naisei_On_No())
        return kButtonNo;
    return 0;
}

// Keeps the search in In_Fief and the row checks in Fief_Chosen and Zenbu within 0 to SIRO_MAX
// entries, whatever value the stored count holds.
int Count2() {
    return std::clamp<int>(siji_sagyou.castle_count2, 0, SIRO_MAX);
}

// SIRO_NONE never counts as part of the new fief; any other castle is searched for among the first
// Count2 entries of the second castle list.
bool In_Fief(int16_t castle) {
    if (castle == SIRO_NONE)
        return false;
    const int n = Count2();
    return std::find(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + n, castle) !=
           siji_sagyou.castle_list2 + n;
}

// The castle of the new fief at its chosen row, -1 none.
int16_t Fief_Chosen() {
    // A row that is negative or past the end of the fief, for example one left behind after the
    // list shrank, gives SIRO_NONE.
    const int i = siji_sagyou.chosen_castle2;
    return i >= 0 && i < Count2() ? siji_sagyou.castle_list2[i] : SIRO_NONE;
}

// Whether a pressed button may act; No and the province button are always live here, and the
// province button checks its own flag inside Kuni.
bool Live(int8_t code) {
    switch (code) {
        case kButtonIdou:
            return Tenpu_Flag(TENPU_FLAG_GYOU) != 0;
        case kButtonZenbu:
            return Tenpu_Flag(TENPU_FLAG_UMARI) != 0;
        // The residence button needs a lower-list row chosen (phase 0), no all-button marking, and
        // a chosen castle that is not already the current or the new residence.
        case kButtonKyojou:
            return gamen_work.dialog_phase == 0 && Tenpu_Flag(TENPU_FLAG_ZENBU) == 0 &&
                   !Naisei_TenpuKyojou_Is(Fief_Chosen());
        case kButtonYes:
            return Tenpu_Flag(TENPU_FLAG_KETTEI) != 0;
        default:
            return true;
    }
}

// The move button: the chosen castle goes into the new fief or back out of it.
void Idou() {
    const int16_t general = Naisei_SentakuBusyo_Get();
    // Phase 1 is set by Tenpu_Release when the last chosen row was in the upper list.
    const bool upper = gamen_work.dialog_phase == 1;
    if (upper) {
        Naisei_List_Make(TENPU_REQ_KUWAERU);
    } else {
        // After a castle leaves the fief, a current or new residence that is no longer in it is
        // forgotten.
        Naisei_List_Make(TENPU_REQ_HAZUSU);
        if (!Naisei_TenpuKyojou_Check())
            siji_sagyou.target2 = SIRO_NONE;
        if (!Naisei_TenpuSinKyojou_Check())
            siji_sagyou.value_word = SIRO_NONE;
    }
    // The counts of both lists changed, so their scroll bars are sized again.
    Naisei_TenpuThumb_Set();
    // Confirming needs one of the two residences inside the fief before the general's transfer
    // check is asked at all.
    Tenpu_Flag(TENPU_FLAG_KETTEI) =
        Naisei_TenpuKyojouDotira_Check() ? static_cast<int16_t>(Jinji_TenpuKettei_Check(general)) : 0;
    Naisei_Marks_Clear();
    Tenpu_Flag(TENPU_FLAG_KUNI) = Jinji_TenpuSentakuKazu_Get() != 0 ? 1 : 0;
    // The choice moves along the list it was made in.
    Tenpu_Flag(TENPU_FLAG_GYOU) = 1;
    // Worked case: count 3, chosen 2, top 1 gives i = 3, which is clamped to the last row, 2; a
    // list that scrolled moves the choice one row on.
    int16_t& chosen = upper ? siji_sagyou.chosen_castle : siji_sagyou.chosen_castle2;
    const int count = upper ? siji_sagyou.castle_count : siji_sagyou.castle_count2;
    const int top = upper ? siji_sagyou.castle_top : siji_sagyou.castle_top2;
    if (count > 0) {
        int i = chosen;
        if (top != 0)
            ++i;
        chosen = static_cast<int16_t>(std::clamp(i, 0, count - 1));
        Naisei_Mark_Set(chosen);
    } else {
        Tenpu_Flag(TENPU_FLAG_GYOU) = 0;
    }
    // Reads the raw second count; an empty fief also drops the current residence.
    Tenpu_Flag(TENPU_FLAG_UMARI) = siji_sagyou.castle_count2 != 0 ? 1 : 0;
    if (Tenpu_Flag(TENPU_FLAG_UMARI) == 0)
        siji_sagyou.target2 = SIRO_NONE;
}

// Marks every fief row and makes the lower list the active one (phase 0).
void Zenbu() {
    Naisei_Marks_Clear();
    for (int i = 0; i < Count2(); ++i)
        Naisei_Mark_Set(i);
    gamen_work.dialog_phase = 0;
    // With exactly one castle the all flag stays 0, so the residence button, which needs that flag
    // clear, can still act.
    Tenpu_Flag(TENPU_FLAG_ZENBU) = Count2() != 1 ? 1 : 0;
    Tenpu_Flag(TENPU_FLAG_GYOU) = 1;
}

void Kuni() {
    // The province button does nothing unless its flag is set, but the all flag is cleared in
    // every case.
    if (Tenpu_Flag(TENPU_FLAG_KUNI) != 0) {
        Naisei_List_Make(TENPU_REQ_KUNI_SAI);
        // With provinces to offer the screen returns to the step-5 list; with none, the upper
        // castle list is emptied.
        if (siji_sagyou.province_count != 0)
            siji_sagyou.siji_step = NAISEI_STEP_TENPU_KUNI;
        else
            siji_sagyou.castle_count = 0;
        Naisei_TenpuThumb_Set();
        Naisei_Marks_Clear();
    }
    Tenpu_Flag(TENPU_FLAG_ZENBU) = 0;
}

// Makes the chosen fief castle the new residence and moves to the notice step.
void Kyojou() {
    siji_sagyou.value_word = Fief_Chosen();
    Tenpu_Flag(TENPU_FLAG_KETTEI) = static_cast<int16_t>(Jinji_TenpuKettei_Check(Naisei_SentakuBusyo_Get()));
    Naisei_Marks_Clear();
    // The lock makes Naisei_Tenpu_Click ignore every press and release while the notice stands.
    Tenpu_Flag(TENPU_FLAG_LOCK) = 1;
    siji_sagyou.target2 = SIRO_NONE;
    siji_sagyou.siji_step = NAISEI_STEP_TENPU_MES;
}

// A release is taken in priority order: an upper row, then a lower row, then a button.
void Tenpu_Release() {
    const int upper = Naisei_Gyou_Hit(kUpper, siji_sagyou.castle_top, siji_sagyou.castle_count);
    const int lower = Naisei_Gyou_Hit(kLower, siji_sagyou.castle_top2, siji_sagyou.castle_count2);
    const int8_t pressed = siji_sentaku.pressed_button;
    const int8_t at = Button_At();
    if (upper >= 0) {
        siji_sagyou.chosen_castle = static_cast<int16_t>(upper);
        Naisei_Marks_Clear();
        Naisei_Mark_Set(upper);
        gamen_work.dialog_phase = 1;
        Tenpu_Flag(TENPU_FLAG_ZENBU) = 0;
        Tenpu_Flag(TENPU_FLAG_GYOU) = 1;
    } else if (lower >= 0) {
        siji_sagyou.chosen_castle2 = static_cast<int16_t>(lower);
        Naisei_Marks_Clear();
        Naisei_Mark_Set(lower);
        gamen_work.dialog_phase = 0;
        Tenpu_Flag(TENPU_FLAG_ZENBU) = 0;
        Tenpu_Flag(TENPU_FLAG_GYOU) = 1;
    } else if (at == pressed && at != 0 && Live(at)) {
        // Its pressed look is cleared before it acts.
        Pressed_Byte(at) = 0;
        switch (at) {
            case kButtonIdou:
                // This phase is set when a province row opens the editor, so the move button stays
                // idle until a row of either list is chosen.
                if (gamen_work.dialog_phase != NAISEI_PASS_TENPU_KUNI)
                    Idou();
                break;
            case kButtonZenbu:
                Zenbu();
                break;
            case kButtonKuni:
                Kuni();
                break;
            case kButtonKyojou:
                Kyojou();
                break;
            case kButtonYes:
                siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN;
                break;
            case kButtonNo:
                siji_sagyou.siji_step = NAISEI_STEP_TENPU_TOI;
                break;
            default:
                break;
        }
    }
}

}  // namespace

// Each flag is a word of the second general list, indexed by the enum.
int16_t& Tenpu_Flag(tenpu_flag flag) {
    return siji_sagyou.busyo_list2[flag];
}

// At step 5 the upper bar is sized by the province count instead of the castle count.
void Naisei_TenpuThumb_Set() {
    const bool kuni = siji_sagyou.siji_step == NAISEI_STEP_TENPU_KUNI;
    List_ScrollThumb_Keisan(kUpperKind, kBarX, kUpperTop, kUpperBottom,
                            kuni ? siji_sagyou.province_count : siji_sagyou.castle_count);
    List_ScrollThumb_Keisan(kLowerKind, kBarX, kLowerTop, kLowerBottom, siji_sagyou.castle_count2);
}

// The list is built before the flags are zeroed; every one of the 12 words is reset, not only the
// seven flags.
void Naisei_Tenpu_Start() {
    Naisei_List_Make(TENPU_REQ_HAJIME);
    Naisei_Marks_Clear();
    std::fill_n(siji_sagyou.busyo_list2, TENPU_FLAG_WORDS, int16_t{0});
    siji_sagyou.value_word = SIRO_NONE;
    const int16_t general = Naisei_SentakuBusyo_Get();
    // If the general fails Busho_Check, no current residence is recorded.
    siji_sagyou.target2 =
        Busho_Check(general, "Naisei_Tenpu_Start") ? busho_table[general].residence : SIRO_NONE;
    // With a single province the editor opens at once; otherwise the province list comes first,
    // with the province button made live.
    if (siji_sagyou.province_count == 1) {
        siji_sagyou.siji_step = NAISEI_STEP_TENPU;
    } else {
        siji_sagyou.siji_step = NAISEI_STEP_TENPU_KUNI;
        Tenpu_Flag(TENPU_FLAG_KUNI) = 1;
        Naisei_List_Make(TENPU_REQ_KUNI);
    }
    Naisei_TenpuThumb_Set();
    Tenpu_Flag(TENPU_FLAG_UMARI) = 1;
    Tenpu_Flag(TENPU_FLAG_GYOU) = 0;
    Naisei_Cost_Clear();
    gamen_flag.list_open = 1;
}

void Naisei_TenpuKuni_Click() {
    // While the button is held, only No is armed; the province rows answer to the release.
    if (siji_sentaku.button_held == 1) {
        Arrows_Clear();
        gamen_work.button_pressed[2] = 0;
        siji_sentaku.button_code = NAISEI_CODE_NONE;
        if (Naisei_On_No()) {
            siji_sentaku.button_code = NAISEI_CODE_NO;
            if (Naisei_Press())
                click_oto_flag = 1;
        }
        return;
    }
    if (!Naisei_Release())
        return;
    const int row = Naisei_Gyou_Hit(kUpperKuni, siji_sagyou.province_top, siji_sagyou.province_count);
    if (row >= 0) {
        // Stores the chosen row's province and builds its list, using the view request once the
        // editor has been entered before.
        siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[row]);
        siji_sagyou.siji_step = NAISEI_STEP_TENPU;
        Naisei_List_Make(Tenpu_Flag(TENPU_FLAG_HENSYUU) != 0 ? TENPU_REQ_VIEW : TENPU_REQ_KUNI);
        Naisei_TenpuThumb_Set();
        Naisei_Marks_Clear();
        // This phase keeps the move button idle until a row is picked.
        gamen_work.dialog_phase = NAISEI_PASS_TENPU_KUNI;
        // The new residence starts out as the general's current residence.
        siji_sagyou.value_word = siji_sagyou.target2;
        return;
    }
    // No acts only when the press was also armed on No.
    if (Naisei_On_No() && siji_sentaku.button_code == NAISEI_CODE_NO) {
        gamen_work.button_pressed[2] = 1;
        Naisei_Step_Back(siji_sagyou.siji_step, gamen_work.dialog_phase);
        siji_sentaku.button_code = NAISEI_CODE_NONE;
    }
}

void Naisei_Tenpu_Click() {
    // The entered flag is set on every call, and it is what Naisei_TenpuKuni_Click reads later.
    Tenpu_Flag(TENPU_FLAG_HENSYUU) = 1;
    const bool locked = Tenpu_Flag(TENPU_FLAG_LOCK) != 0;
    // Every held frame clears all press bytes and then lights only the button under the pointer,
    // so sliding off a button leaves it unlit.
    if (siji_sentaku.button_held == 1) {
        Arrows_Clear();
        Buttons_Clear();
        if (locked)
            return;
        const int8_t at = Button_At();
        int8_t& pressed = siji_sentaku.pressed_button;
        if (at == 0)
            return;
        // A pressed_button of -1 means no button was taken yet; only a live button can take the
        // press.
        if (pressed == -1 && Naisei_Press() && Live(at)) {
            Pressed_Byte(at) = 1;
            pressed = at;
            click_oto_flag = 1;
        } else if (pressed == at) {
            Pressed_Byte(at) = 1;
        }
        return;
    }
    if (!Naisei_Release() || locked)
        return;
    Tenpu_Release();
    // Every button byte, the bottom bar's press memory among them, so that the tracking after
    // the editor does not step back from the question a No just opened.
    Buttons_Clear();
    siji_sentaku.button_code = NAISEI_CODE_NONE;
}

// Each list's arrow bytes are read straight after its own scroll call; if both lists report
// arrows, the upper list wins the wheel target (1 upper, 2 lower, 0 none).
void Naisei_TenpuScroll_Calls() {
    Naisei_Scroll_Calls(kUpperKind);
    const bool upper = gamen_work.up_pressed[0] != 0 || gamen_work.down_pressed[0] != 0;
    Naisei_Scroll_Calls(kLowerKind);
    const bool lower = gamen_work.up_pressed[1] != 0 || gamen_work.down_pressed[1] != 0;
    wheel_joutai.target = upper ? 1 : lower ? 2 : 0;
}

bool Naisei_TenpuKyojou_Check() {
    return In_Fief(siji_sagyou.target2);
}

bool Naisei_TenpuSinKyojou_Check() {
    return In_Fief(siji_sagyou.value_word);
}

bool Naisei_TenpuKyojouDotira_Check() {
    return Naisei_TenpuKyojou_Check() || Naisei_TenpuSinKyojou_Check();
}

// SIRO_NONE never matches, even when both residences are SIRO_NONE.
bool Naisei_TenpuKyojou_Is(int16_t castle) {
    return castle != SIRO_NONE && (castle == siji_sagyou.target2 || castle == siji_sagyou.value_word);
}
