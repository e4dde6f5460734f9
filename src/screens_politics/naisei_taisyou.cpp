// The target steps of the politics dialog.
#include "screens_politics/naisei_taisyou.h"

#include <algorithm>

#include "cmdscreen/gamen_sentaku.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/kuni_types.h"
#include "core/map_gamen.h"
#include "core/naisei_gamen_joutai.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro_types.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/seiji_calls.h"

namespace {

// Command numbers this file treats specially.
constexpr int kTaisyu = 11;
constexpr int kMitibusin = 9;
constexpr int kJousyu = 10;
constexpr int kTikkou = 5;
// The pressed-button bytes of the two answers.
constexpr int8_t kKotaeKuni = 1;
// The two answers are stored in siji_sentaku.pressed_button; -1 there means nothing is pressed.
constexpr int8_t kKotaeSiro = 2;
// Rows of the province list the province unit marks.
constexpr int kKuniMarks = KUNI_MAX;

// The province entries are read as unsigned bytes so they compare directly with the province from
// the map hit-test.
const uint8_t* Kuni_List() {
    return reinterpret_cast<const uint8_t*>(siji_sagyou.province_list);
}

// Counts are clamped so a negative count loops zero times and a large one stops at the array size.
int Kuni_Count() {
    return std::clamp<int>(siji_sagyou.province_count, 0, KUNI_MAX);
}

int Siro_Count() {
    return std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
}

bool Any_Marked(int count) {
    for (int i = 0; i < count; ++i) {
        if (Naisei_Mark_Get(i) != 0)
            return true;
    }
    return false;
}

// The marks of the first `count` rows, leaving the ready flag.
void Marks_Clear(int count) {
    // Unlike Naisei_Marks_Clear, the ready flag is left, so 道普請 keeps its first end.
    for (int i = 0; i < count; ++i)
        Naisei_Mark_Set(i, 0);
}

void Kuni_Marks_On() {
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    gamen_flag.kuni_mark = 1;
    gamen_flag.siro_mark = 0;
}

// The target castle under the pointer: a castle mark of the castle list on the chosen province's
// map, or for 矢銭 and 棟別銭 a castle row beside the map. Its index, -1 none.
int Siro_Hit(int n) {
    // A castle mark hit counts only if that castle is in the castle list; the list row is then its
    // index.
    const int16_t c =
        seiji_calls.map_siro_hittest(mouse_joutai.x, mouse_joutai.y, siji_sagyou.chosen_province);
    if (c != SIRO_NONE) {
        const int count = Siro_Count();
        for (int i = 0; i < count; ++i) {
            if (siji_sagyou.castle_list[i] == c)
                return i;
        }
    }
    // Only 矢銭 and 棟別銭 also hit the rows, and not while dragging.
    if ((n == 7 || n == 8) && !Naisei_Drag())
        return Naisei_Gyou_Hit(NAISEI_GYOU_BUSYO, siji_sagyou.castle_top, Siro_Count());
    return -1;
}

// The castle at the index as the only target and only marked row.
void Only_Target(int index) {
    // After this, castle_list2 holds just the castle of `index` and castle_count2 is 1 through
    // Naisei_TaisyouSiro_Collect.
    const int count = Siro_Count();
    std::fill(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + count, SIRO_NONE);
    Marks_Clear(count);
    Naisei_Mark_Set(index);
    Naisei_TaisyouSiro_Collect();
}

// 道普請: the first end, then the second end of the road.
void Mitibusin_Hit(int index) {
    // The first end: a click on the marked row unmarks it; another row is marked, costed, list 12
    // is built and ready_flag is set. The second end: a click on a marked row is ignored; another
    // row becomes the only target, is costed and enables Yes/No.
    const bool was_marked = Naisei_Mark_Get(index) != 0;
    const int count = Siro_Count();
    if (siji_sagyou.ready_flag == 0) {
        if (was_marked) {
            Naisei_Mark_Set(index, 0);
            naisei_cost_flag = 0;
            return;
        }
        Marks_Clear(count);
        Naisei_Mark_Set(index);
        // The cost flag is raised only for the cost computation and dropped again once the first
        // end is stored.
        naisei_cost_flag = 1;
        Only_Target(index);
        seiji_calls.siji_cost_keisan();
        Naisei_List_Make(12);
        Marks_Clear(Siro_Count());
        siji_sagyou.ready_flag = 1;
        naisei_cost_flag = 0;
        return;
    }
    if (was_marked)
        return;
    naisei_cost_flag = 1;
    Only_Target(index);
    seiji_calls.siji_cost_keisan();
    hai_iie_flag = 1;
}

}  // namespace

// The answer rule is read from siji_kouho.ruled_province_count.
uint8_t Naisei_KotaeRule_Get() {
    return siji_kouho.ruled_province_count;
}

// Yes answers by province and No by castle, each only if the rule allows it. Until the release the
// chosen answer is held in pressed, and its button shows pressed only while the pointer is on it.
// A release on the same button acts: Yes goes to the whole-country step 16 with costs zeroed, No
// to step 0 of the target pass with list 10 and target2 1.
void Naisei_KuniSiro_Click() {
    const uint8_t rule = Naisei_KotaeRule_Get();
    const bool kuni_ok = rule == NAISEI_KOTAE_RYOUHOU || rule == NAISEI_KOTAE_KUNI;
    const bool siro_ok = rule == NAISEI_KOTAE_RYOUHOU || rule == NAISEI_KOTAE_SIRO;
    int8_t& pressed = siji_sentaku.pressed_button;
    if (!Naisei_Release()) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        // The press takes an answer the rule allows; while held, its button shows pressed over it.
        const bool press = Naisei_Press() && pressed == -1;
        if (Naisei_On_Yes() && kuni_ok && (press || pressed == kKotaeKuni)) {
            if (press)
                click_oto_flag = 1;
            gamen_work.yes_pressed = 1;
            pressed = kKotaeKuni;
        } else if (Naisei_On_No() && siro_ok && (press || pressed == kKotaeSiro)) {
            if (press)
                click_oto_flag = 1;
            gamen_work.no_pressed = 1;
            pressed = kKotaeSiro;
        }
        return;
    }
    if (Naisei_On_Yes() && pressed == kKotaeKuni) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        gamen_work.button_pressed[0] = 1;
        siji_sagyou.siji_step = NAISEI_STEP_ZENKUNI;
        Naisei_List_Make(12);
        Naisei_Marks_Clear();
        siji_kouho.cp_cost = 0;
        siji_kouho.money_cost = 0;
        Naisei_Cost_Clear();
        naisei_cost_flag = 0;
        Kuni_Marks_On();
    } else if (Naisei_On_No() && pressed == kKotaeSiro) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        siji_sagyou.siji_step = NAISEI_STEP_KUNI;
        Naisei_List_Make(10);
        Naisei_Marks_Clear();
        siji_sagyou.target2 = 1;
        siji_sagyou.castle_count2 = 0;
        Kuni_Marks_On();
    }
}

void Naisei_TaisyouKuni_Click() {
    const int n = Naisei_Meirei();
    // A drag never chooses a province; a press or a release does.
    if (!Naisei_Drag()) {
        const uint8_t p = seiji_calls.map_kuni_hittest();
        int index = -1;
        // A province at or past KUNI_MAX never matches, so a missed hit chooses nothing.
        for (int i = 0; i < Kuni_Count() && p < KUNI_MAX; ++i) {
            if (Kuni_List()[i] == p) {
                index = i;
                break;
            }
        }
        if (index >= 0) {
            siji_sagyou.chosen_province = p;
            if (Naisei_Press())
                click_oto_flag = 1;
            if (Naisei_Release())
                gamen_flag.kuni = p;
            // Slot 0 in the acting general's pass, slot 1 in the target pass.
            Kuni_Sentaku_Set(gamen_work.dialog_phase != NAISEI_PASS_BUSYO ? 1 : 0, static_cast<int8_t>(p));
            // 太守任命 marks every row of the province; other commands rebuild list 13 and mark only
            // the hit row.
            if (n == kTaisyu) {
                Naisei_TaisyouKuni_Mark();
                Kuni_Sentaku_Set(1, static_cast<int8_t>(p));
            } else {
                Marks_Clear(Kuni_Count());
                Naisei_List_Make(13);
                Naisei_Mark_Set(index);
            }
            hai_iie_flag = 1;
            seiji_calls.siji_cost_keisan();
        }
    }
    // The cost flag follows whether any province row is marked, on every call including drags.
    naisei_cost_flag = Any_Marked(Kuni_Count()) ? 1 : 0;
    if (!Naisei_Release() || naisei_cost_flag != 1 || !Naisei_On_Yes())
        return;
    // 太守任命 goes to its confirmation with the list open; the others build list 13, execute and show
    // the result step.
    if (n == kTaisyu) {
        gamen_work.yes_pressed = 1;
        siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN;
        gamen_flag.list_open = 1;
        return;
    }
    Naisei_List_Make(13);
    seiji_calls.naisei_jikkou();
    siji_sagyou.siji_step = NAISEI_STEP_KEKKA;
    siji_sentaku.button_held = 0;
}

void Naisei_TaisyouSiro_Click() {
    const int n = Naisei_Meirei();
    // Only commands 1 to 10 choose target castles here.
    if (n < NAISEI_MEIREI_FIRST || n > kJousyu)
        return;
    const int index = Siro_Hit(n);
    if (index >= 0) {
        click_oto_flag = 1;
        // A press lowers the cost flag and the choice itself waits for the release.
        if (!Naisei_Drag())
            naisei_cost_flag = 0;
        if (!Naisei_Release())
            return;
        siji_sagyou.chosen_castle = static_cast<int16_t>(index);
        const int16_t castle = siji_sagyou.castle_list[index];
        // The second end of 道普請 (target2 1 with the first end ready) goes to slot 2, any other
        // castle to slot 1.
        Gamen_Sentaku_Set(siji_sagyou.target2 == 1 && siji_sagyou.ready_flag != 0 ? 2 : 1, castle);
        if (n == kMitibusin) {
            Mitibusin_Hit(index);
            return;
        }
        if (n == kJousyu)
            hai_iie_flag = 1;
        // The flag is 1 when the castle was unmarked before the click; a click on the marked
        // castle lowers it, though it stays the target.
        naisei_cost_flag = Naisei_Mark_Get(index) == 0 ? 1 : 0;
        Only_Target(index);
        // 築港 and 城主 cost through siji_cost_keisan, other commands through naisei_cost_set.
        if (n == kTikkou || n == kJousyu)
            seiji_calls.siji_cost_keisan();
        else
            seiji_calls.naisei_cost_set(n);
        if (n == kJousyu)
            Naisei_List_Make(13);
        else
            hai_iie_flag = 1;
        return;
    }
    if (!Naisei_Release())
        return;
    if (Naisei_On_Yes()) {
        if (!Any_Marked(Siro_Count()))
            return;
        // Commands below 10 execute and show the result; 城主 goes to its confirmation.
        if (n < kJousyu) {
            seiji_calls.naisei_jikkou();
            siji_sagyou.siji_step = NAISEI_STEP_KEKKA;
            siji_sentaku.button_held = 0;
        } else {
            siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN;
        }
        return;
    }
    // A release off the castles and off Yes re-derives the cost flag from the marks.
    naisei_cost_flag = Any_Marked(Siro_Count()) ? 1 : 0;
}

void Naisei_TaisyouKuni_Mark() {
    // All KUNI_MAX rows are cleared, not only the listed ones.
    Marks_Clear(kKuniMarks);
    const uint8_t p = siji_sagyou.chosen_province;
    // The chosen province is stored as the single target in castle_list2.
    siji_sagyou.castle_list2[0] = p;
    siji_sagyou.castle_count2 = 1;
    // Every row holding the province is marked, so a repeated entry is marked twice.
    for (int i = 0; i < Kuni_Count(); ++i) {
        if (Kuni_List()[i] == p)
            Naisei_Mark_Set(i);
    }
}

uint8_t Naisei_TaisyouKuni_Get() {
    for (int i = 0; i < Kuni_Count(); ++i) {
        // Only a mark of exactly 1 counts; with none marked the result is 255.
        if (Naisei_Mark_Get(i) == 1)
            return Kuni_List()[i];
    }
    return 255;
}

void Naisei_TaisyouSiro_Collect() {
    const int count = Siro_Count();
    std::fill(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + count, SIRO_NONE);
    int16_t k = 0;
    for (int i = 0; i < count; ++i) {
        // Marked castles are packed to the front in list order, and their number becomes
        // castle_count2.
        if (Naisei_Mark_Get(i) != 0)
            siji_sagyou.castle_list2[k++] = siji_sagyou.castle_list[i];
    }
    siji_sagyou.castle_count2 = k;
}
