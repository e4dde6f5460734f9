// The clicks of the fief change's two-list steps: the province whose castles are granted (step
// 10), then the castles granted to the vassal on the left and the castles still offered on the
// right (step 11), moved across with the move button until the vassal is satisfied.
#include <cstdint>
#include <iterator>

#include "commands/kunigae.h"
#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "data/query_list.h"
#include "screens_politics/gaikou_hit.h"
#include "screens_politics/gaikou_step.h"
#include "ui/hit_rect.h"

namespace {

// The pressed-button bytes of the two-list steps.
constexpr int8_t kArmIdou = 10;
// Set as the pressed-button byte when the bottom Yes is pressed; the release grants only if this
// byte is still set.
constexpr int8_t kArmYes = 11;
constexpr int8_t kArmNo = 12;
// The No of the province step, a byte apart from the castle step's No.
constexpr int8_t kArmKuniNo = 20;
// The value written into gyou_sentaku for a marked row, the same 1 that Gaikou_Row_Marked tests
// for.
constexpr uint8_t kMarked = 1;

// A 1 means a press is still in progress. The release paths act only when the byte is 0, so any
// other value is ignored.
bool Held() {
    return siji_sentaku.button_held == 1;
}

void Click_Sound() {
    click_oto_flag = 1;
}

// The list index under the pointer in the list of x range [x0, x1] shown from `top`, -1 none.
int Kunigae_Row(int x0, int x1, int count, int top) {
    if (siji_sentaku.drag_flag == 1 || !In_Range(mouse_joutai.x, x0, x1))
        return -1;
    for (int r = 0; r < GAIKOU_KUNIGAE_ROWS; ++r) {
        if (In_Range(mouse_joutai.y, GAIKOU_HIT_KUNIGAE_ROWS[r].top, GAIKOU_HIT_KUNIGAE_ROWS[r].bottom)) {
            const int index = top + r;
            return index >= 0 && index < count ? index : -1;
        }
    }
    return -1;
}

bool On_Idou(const Hit_Rect& r) {
    return r.In(mouse_joutai.x, mouse_joutai.y);
}

// An index outside gyou_sentaku is quietly ignored.
void Mark(int index) {
    if (index >= 0 && index < static_cast<int>(sizeof siji_sagyou.gyou_sentaku))
        siji_sagyou.gyou_sentaku[index] = kMarked;
}

// The left list holds the castles already granted, scrolled by castle_top2.
int Hidari_Row() {
    return Kunigae_Row(GAIKOU_HIT_HIDARI_X0, GAIKOU_HIT_HIDARI_X1, siji_sagyou.castle_count2,
                       siji_sagyou.castle_top2);
}

// The right list holds the castles still offered, scrolled by castle_top.
int Migi_Row() {
    return Kunigae_Row(GAIKOU_HIT_MIGI_X0, GAIKOU_HIT_MIGI_X1, siji_sagyou.castle_count,
                       siji_sagyou.castle_top);
}

// A granted castle may be taken back only when it is the one granted last and not the first,
// which becomes the vassal's new main castle.
bool Hidari_Selectable(int index) {
    const int16_t castle = siji_sagyou.castle_list2[index];
    return castle == siji_sagyou.target2 && castle != siji_sagyou.value_word;
}

// Called after either count changes, so both scroll thumbs match their lists.
void Thumbs_Keisan() {
    Gaikou_Thumb_Keisan(GAIKOU_LIST_HIDARI, siji_sagyou.castle_count2);
    Gaikou_Thumb_Keisan(GAIKOU_LIST_MIGI, siji_sagyou.castle_count);
}

// The last castle granted, which alone may go back.
void Last_Granted_Set() {
    // With no castle granted, target2 keeps its old value.
    const int n = siji_sagyou.castle_count2;
    if (n > 0 && n <= static_cast<int>(std::size(siji_sagyou.castle_list2)))
        siji_sagyou.target2 = siji_sagyou.castle_list2[n - 1];
}

// The move button's release: the marked offered castle is granted, or the selected granted castle
// goes back.
void Idou() {
    // The mark must be read before Gaikou_Marks_Clear erases it.
    const int marked = Gaikou_SiroMark_Check();
    Gaikou_Marks_Clear();
    // GAIKOU_SIDE_SISYA means the last pick was on the right list and GAIKOU_SIDE_TAISYOU that it
    // was on the left; both are set by the release handler.
    const uint8_t side = gamen_work.dialog_phase;
    if (side == GAIKOU_SIDE_SISYA) {
        // List mode 5 runs only when an offered row was really marked, so pressing move with
        // nothing picked changes no list.
        if (marked == 1) {
            Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 5);
            gamen_work.button_pressed[0] = 0;
        }
        // With a single granted castle, target2 is left as it is; that castle equals value_word,
        // so it cannot be taken back anyway.
        if (siji_sagyou.castle_count2 >= 2)
            Last_Granted_Set();
        // This recomputes target3, the flag that makes the Yes button live.
        Gaikou_KunigaeZouyo_Check();
        // The step changes only when nothing is left to offer and the vassal is still not
        // satisfied.
        if (siji_sagyou.castle_count == 0 && siji_sagyou.target3 == 0)
            siji_sagyou.siji_step = GAIKOU_STEP_KONIN;
        // The -1 keeps a stale offered row from staying chosen after the lists change.
        siji_sagyou.chosen_castle = -1;
        Thumbs_Keisan();
        if (siji_sagyou.castle_count == 0)
            gamen_work.dialog_phase = GAIKOU_SIDE_KUNIGAE;
        return;
    }
    const int row = siji_sagyou.chosen_castle2;
    // Row 0, the first granted castle, is refused, and so is any row other than the last granted.
    // For example, with granted castles A, B and C and target2 C, only row 2 may go back.
    if (side != GAIKOU_SIDE_TAISYOU || row <= 0 || row >= siji_sagyou.castle_count2 ||
        siji_sagyou.castle_list2[row] != siji_sagyou.target2)
        return;
    Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 6);
    // After a castle goes back, the new last castle is chosen and marked, so the next move press
    // returns it. For example, once C is returned, B at row 1 is marked. When only the first
    // castle is left, nothing more is marked.
    if (siji_sagyou.castle_count2 != 1) {
        Last_Granted_Set();
        siji_sagyou.chosen_castle2 = static_cast<int16_t>(siji_sagyou.castle_count2 - 1);
        Mark(siji_sagyou.chosen_castle2);
    }
    Gaikou_KunigaeZouyo_Check();
    Thumbs_Keisan();
    if (siji_sagyou.castle_count2 == 1)
        gamen_work.dialog_phase = GAIKOU_SIDE_KUNIGAE;
}

}  // namespace

// Reads the province rows in the right list's columns, with their own count and top.
void Gaikou_KunigaeKuni_Click() {
    const int row = Kunigae_Row(GAIKOU_HIT_MIGI_X0, GAIKOU_HIT_MIGI_X1, siji_sagyou.province_count,
                                siji_sagyou.province_top);
    const bool on_no = Gaikou_OnNo(mouse_joutai.x, mouse_joutai.y);
    if (Held()) {
        // A fresh press clears No's look and arms No only when the pointer is on it. During a
        // drag, No stays lit only while it is armed and still under the pointer.
        if (siji_sentaku.drag_flag != 1) {
            gamen_work.no_pressed = 0;
            if (on_no) {
                siji_sentaku.pressed_button = kArmKuniNo;
                gamen_work.no_pressed = 1;
                Click_Sound();
            }
        } else {
            gamen_work.no_pressed = siji_sentaku.pressed_button == kArmKuniNo && on_no ? 1 : 0;
        }
        // A press on a province row only sounds; the province is taken at the release.
        if (row >= 0)
            Click_Sound();
        return;
    }
    // A release during a drag also finds no row, because Kunigae_Row refuses while drag_flag is 1.
    if (siji_sentaku.button_held != 0 || row < 0)
        return;
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[row]);
    gamen_work.button_pressed[0] = 0;
    // This moves on to the castle step. Only the right thumb is recalculated here.
    siji_sagyou.siji_step = GAIKOU_STEP_KUNIGAE_SIRO;
    Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 4);
    Gaikou_Thumb_Keisan(GAIKOU_LIST_MIGI, siji_sagyou.castle_count);
    gamen_work.dialog_phase = GAIKOU_SIDE_KUNIGAE;
}

void Gaikou_KunigaeSiro_Click() {
    const int x = mouse_joutai.x;
    const int y = mouse_joutai.y;
    int8_t& armed = siji_sentaku.pressed_button;
    // target3 comes from Gaikou_KunigaeZouyo_Check, so Yes is live only while the grant satisfies
    // the vassal.
    const bool yes_live = siji_sagyou.target3 == 1;
    if (Held()) {
        if (siji_sentaku.drag_flag == 1) {
            // An armed button keeps its look while the pointer stays on it.
            if (armed == kArmIdou)
                gamen_work.button_pressed[0] = On_Idou(GAIKOU_HIT_IDOU_PRESS) ? 1 : 0;
            gamen_work.yes_pressed = armed == kArmYes && Gaikou_OnYes(x, y) ? 1 : 0;
            gamen_work.no_pressed = armed == kArmNo && Gaikou_OnNo(x, y) ? 1 : 0;
            return;
        }
        // The move button's look is kept across a fresh press only in the GAIKOU_SIDE_KUNIGAE
        // phase.
        if (gamen_work.dialog_phase != GAIKOU_SIDE_KUNIGAE)
            gamen_work.button_pressed[0] = 0;
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        // The checks run in order: move, then Yes only when it is live, then No, then the rows. A
        // press on a dead Yes falls through to the row checks.
        if (On_Idou(GAIKOU_HIT_IDOU_PRESS)) {
            armed = kArmIdou;
            gamen_work.button_pressed[0] = 1;
            Click_Sound();
        } else if (Gaikou_OnYes(x, y) && yes_live) {
            armed = kArmYes;
            gamen_work.yes_pressed = 1;
            Click_Sound();
        } else if (Gaikou_OnNo(x, y)) {
            armed = kArmNo;
            gamen_work.no_pressed = 1;
            Click_Sound();
        } else {
            const int left = Hidari_Row();
            // A left row sounds only if it could be taken back, while any right row sounds.
            if ((left >= 0 && Hidari_Selectable(left)) || Migi_Row() >= 0)
                Click_Sound();
        }
        return;
    }
    if (siji_sentaku.button_held != 0)
        return;
    const int left = Hidari_Row();
    const int right = Migi_Row();
    // The two lists' columns do not overlap, so at most one row is found. An unselectable left row
    // swallows the release, and the buttons are not tried.
    if (left >= 0) {
        if (Hidari_Selectable(left)) {
            siji_sagyou.chosen_castle2 = static_cast<int16_t>(left);
            Gaikou_Marks_Clear();
            Mark(left);
            gamen_work.dialog_phase = GAIKOU_SIDE_TAISYOU;
        }
    } else if (right >= 0) {
        // While nothing is granted, each pick replaces value_word, so the castle recorded is the
        // last one picked before the first move. That castle becomes the vassal's main castle and
        // can never go back.
        if (siji_sagyou.castle_count2 == 0)
            siji_sagyou.value_word = SIRO_NONE;
        if (siji_sagyou.value_word == SIRO_NONE)
            siji_sagyou.value_word = siji_sagyou.castle_list[right];
        siji_sagyou.chosen_castle = static_cast<int16_t>(right);
        Gaikou_Marks_Clear();
        Mark(right);
        gamen_work.dialog_phase = GAIKOU_SIDE_SISYA;
        gamen_work.button_pressed[0] = 0;
    } else if (armed == kArmIdou && On_Idou(GAIKOU_HIT_IDOU_RELEASE)) {
        Idou();
    } else if (armed == kArmYes && Gaikou_OnYes(x, y) && yes_live) {
        siji_sagyou.siji_step = GAIKOU_STEP_KAKUNIN;
        gamen_work.dialog_phase = GAIKOU_SIDE_TAISYOU;
        gamen_flag.list_open = 1;
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
    } else if (armed == kArmNo && Gaikou_OnNo(x, y)) {
        // The bottom No's release then steps back from here.
        siji_sagyou.siji_step = GAIKOU_STEP_KUNIGAE_ZOKKOU;
        gamen_work.dialog_phase = GAIKOU_SIDE_SISYA;
    }
    // Every release handled here ends with the move button drawn up.
    gamen_work.button_pressed[0] = 0;
}

// Only the first castle_count rows, the offered list, are scanned. The result is 1 if any of them
// is marked, else 0.
int Gaikou_SiroMark_Check() {
    const int n = siji_sagyou.castle_count;
    for (int i = 0; i < n && i < static_cast<int>(sizeof siji_sagyou.gyou_sentaku); ++i) {
        if (siji_sagyou.gyou_sentaku[i] == kMarked)
            return 1;
    }
    return 0;
}

void Gaikou_KunigaeZouyo_Check() {
    // The flag is cleared first, so any early shortfall leaves Yes dead.
    siji_sagyou.target3 = 0;
    uint32_t sum = 0;
    const int n = siji_sagyou.castle_count2;
    for (int i = 0; i < n && i < static_cast<int>(std::size(siji_sagyou.castle_list2)); ++i)
        sum += static_cast<uint32_t>(Siro_Kokudaka_Get(siji_sagyou.castle_list2[i]));
    // The general is found the same way as in Gaikou_ChosenBusyo_Get, falling back to BUSHO_NONE
    // when the row is out of range.
    const int row = siji_sagyou.chosen_row;
    const int16_t general =
        row >= 0 && row < siji_sagyou.busyo_kazu && row < static_cast<int>(std::size(siji_sagyou.busyo_list))
            ? siji_sagyou.busyo_list[row]
            : BUSHO_NONE;
    const int8_t house = siji_sagyou.target_house;
    const uint32_t need = Gaikou_KunigaeAtai_Calc(house, general);
    const int count = Daimyouk_SiroKazu_Get(house);
    // Both conditions must hold. For example, if the house holds 3 castles and the need is 50,
    // three granted castles summing to 60 make Yes live, but two castles of any size do not.
    if (n >= count && sum >= need)
        siji_sagyou.target3 = 1;
}
