// The politics dialog's step back.
#include "screens_politics/naisei_modoru.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "commands/jinji_tenpu.h"
#include "commands/naisei_hiyou.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/map_gamen.h"
#include "core/naisei_gamen_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "map/map_view.h"
#include "screens_politics/naisei_gamen.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_tenpu.h"
#include "screens_politics/seiji_calls.h"
#include "ui/list_window.h"

namespace {

// Items whose state is 1 are turned off when the dialog closes; items in any other state keep it.
constexpr int kLit = 1;
constexpr int kScrollRows = 8;  // a list of more rows scrolls back to its top

// The province of the castle where the general stands, -1 none.
int8_t Busyo_Kuni(int16_t general) {
    // No general means no province, without a castle lookup.
    if (general == BUSHO_NONE)
        return KUNI_NONE;
    const int16_t c = Busyo_Siro_Get(general);
    // The castle is checked before siro_table is indexed; a failed check also gives no province.
    return Siro_Check(c, "Naisei_Step_Back") ? siro_table[c].province : KUNI_NONE;
}

// The general at the chosen row, or at row 0 while no row is chosen.
int16_t Busyo_Or_First() {
    const int16_t g = Naisei_SentakuBusyo_Get();
    // A chosen general is returned as is; an empty general list also gives BUSHO_NONE.
    if (g != BUSHO_NONE || siji_sagyou.busyo_kazu <= 0)
        return g;
    // Row 0 is used only if its id is valid.
    return Busho_Id_Valid(siji_sagyou.busyo_list[0]) ? siji_sagyou.busyo_list[0] : BUSHO_NONE;
}

// Whole-country view with province marks; Siro_Marks_On below is the reverse, a province view with
// castle marks.
void Kuni_Marks_On() {
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    gamen_flag.kuni_mark = 1;
    gamen_flag.siro_mark = 0;
}

void Siro_Marks_On() {
    map_gamen.view_kind = MAP_VIEW_KUNI;
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 1;
}

void Selection_Clear(int slot) {
    // Element 0 of a slot holds a province and element 1 a castle, as To_Busyo reads slot 0.
    std::fill(std::begin(siji_sagyou.selection[slot]), std::end(siji_sagyou.selection[slot]), int16_t{-1});
}

void Kuni_Load(int province) {
    // An invalid province, such as KUNI_NONE from Busyo_Kuni, loads nothing and leaves the map as
    // it is.
    if (Kuni_Id_Valid(province))
        Map_Kuni_Load(province);
}

// The dialog closed from its first step; `keep` leaves the selections and the map as they are.
void Close(int n, bool keep) {
    // Both command numbers are cleared, so Naisei_Step_Back and Naisei_List_Make do nothing until
    // another command opens.
    siji_sentaku.meirei_bangou_jikkou = 0;
    siji_sentaku.dialog_open = 0;
    sys_joutai.meirei_bangou = 0;
    for (int8_t& s : siji_sentaku.item_state) {
        if (s == kLit)
            s = 0;
    }
    // Commands 1 to 9 return to the domestic menu, 10 to 19 to the personnel menu; 20 to 22 reopen
    // no menu here.
    if (n <= NAISEI_DOMESTIC_LAST)
        seiji_calls.naisei_menu_set();
    else if (n <= NAISEI_JINJI_LAST)
        seiji_calls.jinji_menu_set();
    siji_sagyou.siji_step = NAISEI_STEP_KUNI;
    Kuni_Marks_On();
    if (!keep) {
        // Filling with 0xFF bytes sets every int16 selection to -1.
        std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
        Map_Kuni_Load(map_gamen.current_province);
    }
    // Both paths reset the general list's scroll and row, so a reopened dialog starts at the top.
    siji_sagyou.busyo_top = 0;
    siji_sagyou.chosen_row = 0;
}

// Back to the acting general's list; the general chosen before is forgotten.
void To_Busyo(std::initializer_list<int> codes) {
    // Read before chosen_row is reset below; the map loaded is this general's province.
    const int16_t g = Naisei_SentakuBusyo_Get();
    siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
    gamen_work.dialog_phase = NAISEI_PASS_BUSYO;
    // Only the target slot is cleared; slot 0 still gives the castle to centre on and the province
    // for gamen_flag.kuni.
    Selection_Clear(1);
    Kuni_Load(Busyo_Kuni(g));
    Map_SiroChuusin_Set(siji_sagyou.selection[0][1]);
    siji_sagyou.busyo_top = 0;
    siji_sagyou.chosen_row = 0;
    gamen_flag.kuni = static_cast<uint8_t>(siji_sagyou.selection[0][0]);
    Siro_Marks_On();
    // Lists are rebuilt in the given order, e.g. {0, 1} builds 0 then 1; an empty list rebuilds
    // none and leaves the lists as they stand.
    for (int code : codes)
        Naisei_List_Make(code);
}

void To_Siro() {
    // Falls back to the general of row 0; with no province found, chosen_province keeps its value.
    const int8_t p = Busyo_Kuni(Busyo_Or_First());
    siji_sagyou.siji_step = NAISEI_STEP_SIRO;
    if (p != KUNI_NONE)
        siji_sagyou.chosen_province = static_cast<uint8_t>(p);
    Naisei_List_Make(0);
    Naisei_List_Make(1);
    Naisei_Marks_Clear();
    Map_SiroChuusin_Set(siji_sagyou.selection[0][1]);
    // The castle list scrolls back to its top only with more than 8 rows; a shorter list keeps
    // castle_top.
    if (siji_sagyou.castle_count > kScrollRows)
        siji_sagyou.castle_top = 0;
    gamen_flag.kuni = static_cast<uint8_t>(siji_sagyou.selection[0][0]);
    Siro_Marks_On();
}

void To_Kuni(int n) {
    siji_sagyou.siji_step = NAISEI_STEP_KUNI;
    Kuni_Marks_On();
    Naisei_List_Make(0);
    // Marks are cleared for commands up to 12 except 10. The province in slot 0 is forgotten
    // except for 13. The province list returns to its top for 12 and 13 always, and for 11 only
    // past 8 provinces. So command 10 keeps its marks and scroll but loses the province.
    if (n <= 12 && n != 10)
        Naisei_Marks_Clear();
    if (n != 13)
        siji_sagyou.selection[0][0] = -1;
    if (n == 12 || n == 13 || (n == 11 && siji_sagyou.province_count > kScrollRows))
        siji_sagyou.province_top = 0;
}

// The target castle given up, the step kept; false when there was none.
bool Drop_Target() {
    // With no target castle it returns false and the caller steps back a whole step; otherwise
    // only the target is given up.
    if (siji_sagyou.castle_count2 == 0)
        return false;
    // The count is clamped to 0 to SIRO_MAX so a bad count cannot mark past the castle rows;
    // ready_flag is left as it is.
    const int count = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
    for (int i = 0; i < count; ++i)
        Naisei_Mark_Set(i, 0);
    siji_sagyou.castle_count2 = 0;
    siji_sagyou.castle_list2[0] = SIRO_NONE;
    hai_iie_flag = 0;
    return true;
}

void To_TaisyouKuni(int n) {
    siji_sagyou.siji_step = NAISEI_STEP_KUNI;
    Kuni_Marks_On();
    // Domestic commands rebuild list 10, the others list 11.
    Naisei_List_Make(n <= NAISEI_DOMESTIC_LAST ? 10 : 11);
    siji_sagyou.selection[1][1] = SIRO_NONE;
    map_gamen.centred_castle = SIRO_NONE;
    // Commands up to 10 drop their marks, targets and Yes/No state; 11 and 12 keep them.
    if (n <= 10) {
        Naisei_Marks_Clear();
        naisei_cost_flag = 0;
        siji_sagyou.castle_count2 = 0;
        hai_iie_flag = 0;
    }
    // Only domestic commands reset the CP and money costs.
    if (n <= NAISEI_DOMESTIC_LAST)
        Naisei_Cost_Clear();
}

// The province map of the acting general's castle, castle marks on it.
void Busyo_Kuni_Show() {
    Kuni_Load(Busyo_Kuni(Naisei_SentakuBusyo_Get()));
    Siro_Marks_On();
}

void Tenpu_Thumbs() {
    Naisei_TenpuThumb_Set();
}

// ---- The rows' actions ----

void Close_Or_Busyo01(int n, uint8_t pass) {
    // Pass 0 is the acting general's pass, so a step back from its first step closes the dialog;
    // in the target pass it returns to the general list and rebuilds lists 0 and 1.
    if (pass == 0)
        Close(n, false);
    else
        To_Busyo({0, 1});
}
void Close_Or_Busyo(int n, uint8_t pass) {
    if (pass == 0)
        Close(n, false);
    else
        To_Busyo({});
}
void Kuni_Or_Drop(int n, uint8_t pass) {
    // The first step back in the target pass gives up a chosen target castle; only when none is
    // chosen does it return to the province step.
    if (pass == 0)
        To_Kuni(n);
    else if (!Drop_Target())
        To_TaisyouKuni(n);
}
void Kuni_Or_Drop_Top(int n, uint8_t pass) {
    if (pass == 0) {
        To_Kuni(n);
    } else if (!Drop_Target()) {
        To_TaisyouKuni(n);
        // Set after To_TaisyouKuni so the province list always starts at its top here.
        siji_sagyou.province_top = 0;
    }
}
void Siro(int, uint8_t) {
    To_Siro();
}
void Siro_After1(int, uint8_t) {
    Naisei_List_Make(1);
    To_Siro();
}
void Kuni(int n, uint8_t) {
    To_Kuni(n);
}
void Close_Only(int n, uint8_t) {
    Close(n, false);
}
// 開墾 and its kin, step 0 of the castle unit: back to the province-or-castle question.
void Close_Or_KuniSiro(int n, uint8_t pass) {
    // In the target pass, back to step 11 on the acting general's province map with the target
    // slot cleared and the marks and ready flag reset.
    if (pass == 0) {
        Close(n, false);
        return;
    }
    siji_sagyou.siji_step = NAISEI_STEP_KUNISIRO;
    Busyo_Kuni_Show();
    Selection_Clear(1);
    Naisei_List_Make(0);
    Naisei_List_Make(1);
    Naisei_Marks_Clear();
}
void KuniSiro_To_Busyo(int, uint8_t) {
    To_Busyo({});
    Naisei_Marks_Clear();
}
// From the whole-country step 16 back to step 11, dropping the Yes/No and cost flags.
void Zenkuni_To_KuniSiro(int, uint8_t) {
    siji_sagyou.siji_step = NAISEI_STEP_KUNISIRO;
    Busyo_Kuni_Show();
    hai_iie_flag = 0;
    naisei_cost_flag = 0;
    Naisei_Marks_Clear();
}
// 道普請: with its first end chosen both ends are chosen again in the same province.
void Mitibusin_Siro(int n, uint8_t pass) {
    // ready_flag is set by Mitibusin_Hit once the first end is chosen; stepping back then keeps
    // the province but clears both ends, with target2 1 so the next castle goes to slot 2 again.
    if (pass == 0) {
        To_Kuni(n);
    } else if (siji_sagyou.ready_flag != 0) {
        Naisei_List_Make(11);
        siji_sagyou.target2 = 1;
        Naisei_Marks_Clear();
        siji_sagyou.selection[2][1] = SIRO_NONE;
        naisei_cost_flag = 0;
        hai_iie_flag = 0;
    } else {
        To_TaisyouKuni(n);
        siji_sagyou.target2 = 0;
    }
}
void Jousyu_Kuni(int n, uint8_t pass) {
    if (pass == 0) {
        Close(n, false);
        return;
    }
    // The castle lists are rebuilt in the order 3, 0, 1.
    To_Busyo({3, 0, 1});
    siji_sagyou.target2 = 0;
    Naisei_Marks_Clear();
}
// Back from a confirmation to the target pass's step 1.
void Kakunin_To_Taisyou(int n, uint8_t) {
    // Back from the confirmation (step 3) to step 1 of the target pass with the list closed and
    // the cost flag cleared.
    siji_sagyou.siji_step = NAISEI_STEP_SIRO;
    gamen_flag.list_open = 0;
    gamen_work.dialog_phase = NAISEI_PASS_TAISYOU;
    naisei_cost_flag = 0;
    if (n == 11) {
        // 太守任命 chooses its province on the whole-country map, as it did before.
        Kuni_Marks_On();
        Naisei_Marks_Clear();
        if (siji_sagyou.castle_count > kScrollRows)
            siji_sagyou.castle_top = 0;
        return;
    }
    Siro_Marks_On();
    // Only 居城 also clears Yes/No and rescrolls; 城主 keeps both.
    if (n == 12) {
        hai_iie_flag = 0;
        if (siji_sagyou.castle_count > kScrollRows)
            siji_sagyou.castle_top = 0;
    }
}
void Taisyu_Kuni(int n, uint8_t pass) {
    if (pass == 0)
        Close(n, false);
    else {
        // Only list 2 is rebuilt on the way back to the general list.
        To_Busyo({2});
        siji_sagyou.target2 = 0;
    }
}
void Taisyu_Siro(int n, uint8_t pass) {
    if (pass == 0) {
        To_Kuni(n);
        return;
    }
    // The target count is cleared before list 11 is rebuilt.
    To_Busyo({});
    siji_sagyou.target2 = 0;
    siji_sagyou.castle_count2 = 0;
    hai_iie_flag = 0;
    Naisei_List_Make(11);
}
void Kyojou_Kuni(int n, uint8_t pass) {
    if (pass == 0) {
        Close(n, false);
        return;
    }
    To_Busyo({0, 1});
    siji_sagyou.target2 = 0;
}
void Kyojou_Siro(int n, uint8_t pass) {
    if (pass == 0)
        To_Kuni(n);
    else
        To_TaisyouKuni(n);
}
void Tenpu_Kakunin(int, uint8_t) {
    // From 転封's confirmation back to the editor, step 12.
    siji_sagyou.siji_step = NAISEI_STEP_TENPU;
    Tenpu_Thumbs();
}
void Tenpu_Kuni(int, uint8_t) {
    // From the province step 5 back to the general list, rebuilding lists 0 and 1 and recomputing
    // the scroll thumb for the general count.
    siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
    hai_iie_flag = 0;
    const int8_t p = Busyo_Kuni(Naisei_SentakuBusyo_Get());
    if (p != KUNI_NONE)
        siji_sagyou.chosen_province = static_cast<uint8_t>(p);
    Naisei_List_Make(0);
    Naisei_List_Make(1);
    Naisei_Marks_Clear();
    List_ScrollThumb_Keisan(0, 778, 116, 550, siji_sagyou.busyo_kazu);
}
void Tenpu_Editor(int, uint8_t) {
    // With nothing selected in the editor the step back does nothing.
    if (Jinji_TenpuSentakuKazu_Get() == 0)
        return;
    siji_sagyou.siji_step = NAISEI_STEP_TENPU_KUNI;
    Naisei_List_Make(TENPU_REQ_KUNI_SAI);
    siji_sagyou.castle_top2 = 0;
    Tenpu_Thumbs();
}
void Tenpu_Toi(int, uint8_t) {
    // With a single province there is no province step to return to, so it goes back to the
    // general list.
    if (siji_sagyou.province_count == 1) {
        siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
        Siro_Marks_On();
    } else {
        siji_sagyou.siji_step = NAISEI_STEP_TENPU_KUNI;
        Tenpu_Thumbs();
    }
}
// 婚姻, 追放 and 隠居 from the confirmation to the general list.
void Kakunin_To_Busyo(int, uint8_t) {
    siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
    hai_iie_flag = 0;
    gamen_flag.list_open = 0;
    Siro_Marks_On();
    Naisei_List_Make(2);
    Map_SiroChuusin_Set(siji_sagyou.selection[0][1]);
    siji_sagyou.busyo_top = 0;
    siji_sagyou.chosen_row = 0;
}
// The slider returns to its left end with a zero amount, matching Naisei_Kazou_Start.
void Kazou_To_Busyo(int, uint8_t) {
    siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
    hai_iie_flag = 0;
    Siro_Marks_On();
    gamen_work.slider_amount = 0;
    gamen_work.slider_pos = 0;
    siji_sagyou.busyo_top = 0;
    siji_sagyou.chosen_row = 0;
    Naisei_Marks_Clear();
}
void Kansyoku_Kakunin(int, uint8_t) {
    // Back from the confirmation to the title list at its top, with the list window closed.
    siji_sagyou.siji_step = NAISEI_STEP_KANSYOKU;
    siji_sagyou.castle_top = 0;
    hai_iie_flag = 0;
    gamen_flag.list_open = 0;
    List_ScrollThumb_Keisan(0, 778, 116, 550, siji_sagyou.castle_count);
}
void Kansyoku_To_Busyo(int, uint8_t) {
    siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
    siji_sagyou.busyo_top = 0;
    siji_sagyou.chosen_row = 0;
    Siro_Marks_On();
}
void Yoriki_Kakunin(int, uint8_t) {
    siji_sagyou.siji_step = NAISEI_STEP_YORIKI;
}
void Yoriki_Close(int n, uint8_t) {
    // Closes keeping selections and map; the pass byte returns to 0 from the 2 this command opened
    // with.
    Close(n, true);
    gamen_flag.list_open = 0;
    gamen_work.dialog_phase = 0;
}
void Yoriki_To_Yorioya(int, uint8_t) {
    // From the two lists (step 9) back to the commander list: list 1 is rebuilt, no commander is
    // chosen (-1) and the money, marks and Yes/No state are reset.
    siji_sagyou.siji_step = NAISEI_STEP_YORIOYA;
    Naisei_List_Make(1);
    List_ScrollThumb_Keisan(6, 624, 136, 505, siji_sagyou.castle_count);
    siji_sagyou.value_word = 0;
    gamen_work.slider_amount = 0;
    siji_sagyou.castle_top = 0;
    siji_sagyou.chosen_castle = -1;
    Naisei_Marks_Clear();
    hai_iie_flag = 0;
}
void Keisyou_Kakunin(int, uint8_t) {
    siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
    siji_sagyou.busyo_top = 0;
    siji_sagyou.chosen_row = 0;
    hai_iie_flag = 0;
    gamen_flag.list_open = 0;
    Siro_Marks_On();
    Map_SiroChuusin_Set(siji_sagyou.selection[0][1]);
}
void Katoku_Kakunin(int, uint8_t) {
    // From the confirmation (step 3) back to step 4.
    siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN2;
}
void Katoku_Close(int n, uint8_t) {
    // Command 21 at any step other than 3 closes, keeping selections.
    Close(n, true);
}

// Each row is {first command, last command, step, action}. Commands 14, 18 and 19 share rows, as
// do 20 and 22. A command with no row for a step, such as the result step 20, makes the step back
// do nothing there.
constexpr naisei_modoru_row kRows[] = {
    {1, 1, 0, Close_Or_Busyo01},
    {4, 4, 0, Close_Or_Busyo01},
    {5, 5, 0, Close_Or_Busyo},
    {1, 1, 1, Kuni_Or_Drop},
    {4, 5, 1, Kuni_Or_Drop},
    {1, 1, 2, Siro},
    {4, 5, 2, Siro},
    {2, 3, 0, Close_Or_KuniSiro},
    {6, 8, 0, Close_Or_KuniSiro},
    {2, 3, 1, Kuni_Or_Drop_Top},
    {6, 8, 1, Kuni_Or_Drop_Top},
    {2, 3, 2, Siro},
    {6, 8, 2, Siro},
    {2, 3, 11, KuniSiro_To_Busyo},
    {6, 8, 11, KuniSiro_To_Busyo},
    {2, 3, 16, Zenkuni_To_KuniSiro},
    {6, 8, 16, Zenkuni_To_KuniSiro},
    {9, 9, 0, Close_Or_Busyo},
    {9, 9, 1, Mitibusin_Siro},
    {9, 9, 2, Siro},
    {10, 10, 0, Jousyu_Kuni},
    {10, 10, 1, Kuni_Or_Drop},
    {10, 10, 2, Siro},
    {10, 10, 3, Kakunin_To_Taisyou},
    {11, 11, 0, Taisyu_Kuni},
    {11, 11, 1, Taisyu_Siro},
    {11, 11, 2, Siro},
    {11, 11, 3, Kakunin_To_Taisyou},
    {12, 12, 0, Kyojou_Kuni},
    {12, 12, 1, Kyojou_Siro},
    {12, 12, 2, Siro},
    {12, 12, 3, Kakunin_To_Taisyou},
    {13, 13, 0, Close_Only},
    {13, 13, 1, Kuni},
    {13, 13, 2, Siro},
    {13, 13, 3, Tenpu_Kakunin},
    {13, 13, 5, Tenpu_Kuni},
    {13, 13, 12, Tenpu_Editor},
    {13, 13, 15, Tenpu_Toi},
    {14, 14, 0, Close_Only},
    {18, 19, 0, Close_Only},
    {14, 14, 1, Kuni},
    {18, 19, 1, Kuni},
    {14, 14, 2, Siro_After1},
    {18, 19, 2, Siro_After1},
    {14, 14, 3, Kakunin_To_Busyo},
    {18, 19, 3, Kakunin_To_Busyo},
    {15, 15, 0, Close_Only},
    {15, 15, 1, Kuni},
    {15, 15, 2, Siro},
    {15, 15, 6, Kazou_To_Busyo},
    {16, 16, 0, Close_Only},
    {16, 16, 1, Kuni},
    {16, 16, 2, Siro_After1},
    {16, 16, 3, Kansyoku_Kakunin},
    {16, 16, 7, Kansyoku_To_Busyo},
    {17, 17, 4, Yoriki_Kakunin},
    {17, 17, 8, Yoriki_Close},
    {17, 17, 9, Yoriki_To_Yorioya},
    {20, 20, 0, Close_Only},
    {22, 22, 0, Close_Only},
    {20, 20, 1, Kuni},
    {22, 22, 1, Kuni},
    {20, 20, 2, Siro},
    {22, 22, 2, Siro},
    {20, 20, 3, Keisyou_Kakunin},
    {22, 22, 3, Keisyou_Kakunin},
    {21, 21, 3, Katoku_Kakunin},
    {21, 21, NAISEI_MODORU_SONOTA, Katoku_Close},
};

}  // namespace

std::span<const naisei_modoru_row> Naisei_Modoru_Table() {
    return kRows;
}

const naisei_modoru_row* Naisei_Modoru_Find(int n, int8_t step) {
    // An exact step row wins even if the catch-all row comes first. E.g. command 21 at step 3
    // finds Katoku_Kakunin; at step 4 it falls to Katoku_Close; command 17 at step 20 gives null.
    const naisei_modoru_row* other = nullptr;
    for (const naisei_modoru_row& r : kRows) {
        if (n < r.first || n > r.last)
            continue;
        if (r.step == step)
            return &r;
        if (r.step == NAISEI_MODORU_SONOTA)
            other = &r;
    }
    return other;
}

void Naisei_Step_Back(int8_t step, uint8_t mode) {
    const int n = Naisei_Meirei();
    // Outside commands 1 to 22 nothing happens; mode is handed to the action as its pass.
    if (n < NAISEI_MEIREI_FIRST || n > NAISEI_MEIREI_LAST)
        return;
    const naisei_modoru_row* row = Naisei_Modoru_Find(n, step);
    if (row != nullptr)
        row->action(n, mode);
}
