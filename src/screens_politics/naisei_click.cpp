// The politics dialog's step machine.
#include "screens_politics/naisei_click.h"

#include <cstring>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_menu.h"
#include "commands/jinji_sikaku.h"
#include "commands/jinji_tenpu.h"
#include "commands/keisyou.h"
#include "commands/naisei_hiyou.h"
#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/map_gamen.h"
#include "core/naisei_gamen_joutai.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "map/map_view.h"
#include "screens_politics/naisei_gamen.h"
#include "screens_politics/naisei_jinji_sentaku.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_taisyou.h"
#include "screens_politics/naisei_tenpu.h"
#include "screens_politics/seiji_calls.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"

namespace {

// The general list's scroll bar (list kind 0) in the right-hand panel.
constexpr uint8_t kBusyoListKind = 0;
// The bar's track runs from y 116 to 550, which spans the general list's rows at 118 to 550.
constexpr int16_t kBusyoBarX = 778;
constexpr int16_t kBusyoTrackTop = 116;
constexpr int16_t kBusyoTrackBottom = 550;
// 寄騎配備 and 家督譲渡 (the commands whose opening step is their own).
constexpr int kYoriki = 17;
constexpr int kKatoku = 21;
// 加増, 官職 and 転封, whose target is chosen on a screen of their own.
constexpr int kTenpu = 13;
constexpr int kKazou = 15;
constexpr int kKansyoku = 16;

// Every click handler returns at once for a command number outside this range.
bool Naisei_Command(int n) {
    return n >= NAISEI_MEIREI_FIRST && n <= NAISEI_MEIREI_LAST;
}

// The castle marks shown on the province map (the province marks off, one frame without castle
// marks while the map changes).
void Siro_Marks_On() {
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 1;
    gamen_flag.siro_mark_mode = 0;
    gamen_flag.siro_mark_hold = 1;
}

void Kuni_Marks_On() {
    // Switches the map to the whole country, with province marks on and castle marks off, so that
    // a province can be picked.
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    gamen_flag.kuni_mark = 1;
    gamen_flag.siro_mark = 0;
}

void Busyo_Thumb_Set() {
    // The thumb is sized from busyo_kazu, so it must be set after the general list is rebuilt.
    List_ScrollThumb_Keisan(kBusyoListKind, kBusyoBarX, kBusyoTrackTop, kBusyoTrackBottom,
                            siji_sagyou.busyo_kazu);
}

// The index of the id in the first `count` cells of a list, -1 when absent.
template <typename T>
int Index_Of(const T* list, int count, int id) {
    // A linear search; a count of zero or less finds nothing.
    for (int i = 0; i < count; ++i) {
        if (list[i] == id)
            return i;
    }
    return -1;
}

// 隠居's name text: the family name, one half-width space and the given name.
void Namae_Text_Set(int16_t general) {
    // The buffer is zeroed first, so the joined name ends with NUL and a failed check leaves it
    // empty.
    std::memset(siji_sagyou.name_text, 0, sizeof siji_sagyou.name_text);
    if (!Busho_Check(general, "Naisei_Busyo_Click"))
        return;
    char family[BUSHO_NAME_LEN + 1];
    char given[BUSHO_NAME_LEN + 1];
    const size_t f = Namae_Field_Copy(family, busho_table[general].family_name, BUSHO_NAME_LEN);
    const size_t g = Namae_Field_Copy(given, busho_table[general].given_name, BUSHO_NAME_LEN);
    // The copied lengths place the parts. With a 4-byte family name and a 4-byte given name, the
    // family fills bytes 0 to 3, the space takes byte 4 and the given name fills bytes 5 to 8.
    std::memcpy(siji_sagyou.name_text, family, f);
    siji_sagyou.name_text[f] = ' ';
    std::memcpy(siji_sagyou.name_text + f + 1, given, g);
}

// Step 0, released on a listed province: the command's next list and step.
void Kuni_Kettei(int n) {
    // The first pass builds list 1 and the target pass builds list 11; either way the next step is
    // the castle step. Only the target pass goes on to the per-command setup.
    Naisei_List_Make(gamen_work.dialog_phase == NAISEI_PASS_BUSYO ? 1 : 11);
    siji_sagyou.siji_step = NAISEI_STEP_SIRO;
    if (gamen_work.dialog_phase == NAISEI_PASS_BUSYO)
        return;
    // Setting target2 to 1 sends the next click to the target branch of Naisei_Gamen_Click.
    // Whether the cost is cleared and naisei_cost_flag reset depends on the command, as the cases
    // show.
    switch (n) {
        case 1:
            siji_sagyou.castle_count2 = 0;
            Naisei_Cost_Clear();
            siji_sagyou.target2 = 1;
            break;
        case 2:
        case 3:
        case 6:
        case 7:
        case 8:
            Naisei_Cost_Clear();
            naisei_cost_flag = 0;
            break;
        case 4:
            siji_sagyou.target2 = 1;
            break;
        case 5:
            siji_sagyou.target2 = 1;
            Naisei_Cost_Clear();
            break;
        case 9:
            naisei_cost_flag = 0;
            siji_sagyou.target2 = 1;
            break;
        case 10:
            siji_sagyou.target2 = 1;
            Naisei_Cost_Clear();
            naisei_cost_flag = 0;
            break;
        default:
            break;
    }
}

// Step 2, released on a general: where the command goes from him.
void Busyo_Kettei(int n) {
    // Sets the step and the pass for the general just chosen. Commands 13, 15 and 16 hand over to
    // their own screens.
    switch (n) {
        case 1:
        case 4:
        case 5:
        case 9:
        case 12:
            // These commands choose a target province next, so the target pass begins at the
            // province step with list 10.
            Naisei_List_Make(10);
            gamen_work.dialog_phase = NAISEI_PASS_TAISYOU;
            siji_sagyou.siji_step = NAISEI_STEP_KUNI;
            break;
        case 2:
        case 3:
        case 6:
        case 7:
        case 8:
            // These commands go to the combined province-and-castle step with list 20. The yes and
            // no presses are cleared below for that step.
            siji_sagyou.siji_step = NAISEI_STEP_KUNISIRO;
            gamen_work.dialog_phase = NAISEI_PASS_TAISYOU;
            Naisei_List_Make(20);
            break;
        case 10:
            Naisei_List_Make(10);
            gamen_work.dialog_phase = NAISEI_PASS_TAISYOU;
            siji_sagyou.siji_step = NAISEI_STEP_KUNI;
            // Command 10 also zeroes the slider and clears the marks before the province step.
            gamen_work.slider_amount = 0;
            Naisei_Marks_Clear();
            // The castles he may command, kept for the castle pick.
            gamen_work.slider_max = static_cast<uint32_t>(Jinji_SiroJougen_Get(Naisei_SentakuBusyo_Get()));
            break;
        case 11:
            Naisei_List_Make(10);
            gamen_work.dialog_phase = NAISEI_PASS_TAISYOU;
            // Command 11 starts the target pass at the castle step with target2 set, so its clicks
            // go to the target branch of Naisei_Gamen_Click. The map shows the whole country.
            siji_sagyou.siji_step = NAISEI_STEP_SIRO;
            Naisei_Marks_Clear();
            siji_sagyou.target2 = 1;
            Naisei_Cost_Clear();
            naisei_cost_flag = 0;
            Kuni_Marks_On();
            break;
        case kTenpu:
            Naisei_Tenpu_Start();
            break;
        case 14:
        case 18:
        case 20:
        case 21:
        case 22:
            // These commands need no target: the cost is computed, hai_iie_flag is set and the
            // list is opened for the confirmation step.
            siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN;
            seiji_calls.siji_cost_keisan();
            hai_iie_flag = 1;
            gamen_flag.list_open = 1;
            break;
        case kKazou:
            Naisei_Kazou_Start();
            break;
        case kKansyoku:
            Naisei_Kansyoku_Start();
            break;
        case 19:
            siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN;
            seiji_calls.siji_cost_keisan();
            hai_iie_flag = 1;
            // 隠居 also forms the general's name text for the confirmation.
            Namae_Text_Set(Naisei_SentakuBusyo_Get());
            gamen_flag.list_open = 1;
            break;
        default:
            break;
    }
    // Whatever the command, reaching the province step turns the province marks on, and reaching
    // the combined step starts with no yes or no press.
    if (siji_sagyou.siji_step == NAISEI_STEP_KUNI)
        Kuni_Marks_On();
    if (siji_sagyou.siji_step == NAISEI_STEP_KUNISIRO) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
    }
}

// 家督譲渡's heir (the chosen-row field holds his id): usable only as a general id.
bool Katoku_Heir_Ok() {
    // chosen_row must pass as a general id; otherwise both confirmation handlers refuse to go on
    // for 家督譲渡.
    return Busho_Check(siji_sagyou.chosen_row, "Naisei_Katoku");
}

// The executor of the command's family.
void Jikkou(int n) {
    // Command numbers up to NAISEI_DOMESTIC_LAST go to the domestic executor, numbers up to
    // NAISEI_JINJI_LAST to the personnel executor, and the rest to the succession executor.
    if (n <= NAISEI_DOMESTIC_LAST) {
        seiji_calls.naisei_jikkou();
    } else if (n <= NAISEI_JINJI_LAST) {
        // 転封 rebuilds its list with TENPU_REQ_ZENBU before the personnel executor runs.
        if (n == kTenpu)
            Naisei_List_Make(TENPU_REQ_ZENBU);
        seiji_calls.jinji_jikkou();
    } else {
        seiji_calls.keisyou_exec();
    }
}

void Track(bool step_back) {
    // While the button is held, the code follows the pointer: yes, no or none.
    if (siji_sentaku.button_held == 1) {
        siji_sentaku.button_code = NAISEI_CODE_NONE;
        if (Naisei_On_Yes())
            siji_sentaku.button_code = NAISEI_CODE_YES;
        else if (Naisei_On_No())
            siji_sentaku.button_code = NAISEI_CODE_NO;
        if (Naisei_Press()) {
            // A yes press in the 寄騎 step with hai_iie_flag at 0 makes no click sound. A no press
            // always makes one.
            const bool yes_dead = siji_sagyou.siji_step == NAISEI_STEP_YORIKI && hai_iie_flag == 0;
            if (siji_sentaku.button_code == NAISEI_CODE_NO ||
                (siji_sentaku.button_code == NAISEI_CODE_YES && !yes_dead))
                click_oto_flag = 1;
        }
        return;
    }
    // On release, a step back needs step_back, the pointer on no, and the code left as no by the
    // held frames. So both the press and the release must be on no.
    if (step_back && Naisei_On_No() && siji_sentaku.button_code == NAISEI_CODE_NO)
        Naisei_Step_Back(siji_sagyou.siji_step, gamen_work.dialog_phase);
    // The code is cleared on every frame in which the button is not held.
    siji_sentaku.button_code = NAISEI_CODE_NONE;
}

}  // namespace

void Naisei_Dialog_Close() {
    Gamen_Sentaku_Init();
}

// Dispatches one mouse frame by the step. The step read before the dispatch also decides which
// yes/no tracking follows.
void Naisei_Gamen_Click() {
    const int8_t prompt = sys_joutai.meirei_bangou;
    // For the list command, a click is handled when the button is neither held nor dragging, and a
    // hover when it is held without dragging. Scrolling is handled in either case.
    if (prompt == SIJI_MEIREI_ITIRAN) {
        if (siji_sentaku.button_held != 1 && siji_sentaku.drag_flag != 1)
            seiji_calls.jouhou_list_click();
        if (siji_sentaku.button_held == 1 && siji_sentaku.drag_flag != 1)
            seiji_calls.jouhou_list_hover();
        Naisei_Scroll_Calls(0);
        return;
    }
    // The target pass, with target2 set at the castle step, goes to the target handlers: provinces
    // for prompt 11, castles for any other prompt.
    if (gamen_work.dialog_phase == NAISEI_PASS_TAISYOU && siji_sagyou.target2 == 1 &&
        siji_sagyou.siji_step == NAISEI_STEP_SIRO) {
        if (prompt == 11)
            Naisei_TaisyouKuni_Click();
        else
            Naisei_TaisyouSiro_Click();
        Naisei_YesNo_Track();
        return;
    }
    const int8_t before = siji_sagyou.siji_step;
    switch (before) {
        case NAISEI_STEP_KUNI:
            Naisei_Kuni_Click();
            break;
        case NAISEI_STEP_SIRO:
            Naisei_Siro_Click();
            break;
        case NAISEI_STEP_BUSYO:
            Naisei_Busyo_Click();
            // The general step also handles the scroll buttons. It marks the wheel target when
            // either button at index 0 is pressed, then handles the bar drag and its end.
            List_ScrollButton_Hit(kBusyoListKind);
            if (gamen_work.up_pressed[0] != 0 || gamen_work.down_pressed[0] != 0)
                wheel_joutai.target = 1;
            List_ScrollBar_Drag(kBusyoListKind);
            List_ScrollBar_End(kBusyoListKind);
            break;
        case NAISEI_STEP_KAKUNIN:
            Naisei_Kakunin_Click();
            break;
        case NAISEI_STEP_KAKUNIN2:
        // Step 14 shares the second confirmation handler.
        case 14:
        case NAISEI_STEP_TENPU_TOI:
            Naisei_Kakunin2_Click();
            break;
        case NAISEI_STEP_TENPU_KUNI:
        case NAISEI_STEP_TENPU:
            if (before == NAISEI_STEP_TENPU_KUNI)
                Naisei_TenpuKuni_Click();
            else
                Naisei_Tenpu_Click();
            Naisei_TenpuScroll_Calls();
            break;
        case NAISEI_STEP_KAZOU:
            Naisei_Kazou_Click();
            Naisei_KazouSlider_Drag();
            break;
        case NAISEI_STEP_KANSYOKU:
            Naisei_Kansyoku_Click();
            Naisei_Scroll_Calls(1);
            break;
        case NAISEI_STEP_YORIOYA:
            Naisei_Yorioya_Click();
            Naisei_Scroll_Calls(6);
            break;
        case NAISEI_STEP_YORIKI:
            Naisei_Yoriki_Click();
            Naisei_Scroll_Calls(5);
            break;
        case NAISEI_STEP_KUNISIRO:
            Naisei_KuniSiro_Click();
            break;
        case NAISEI_STEP_ZENKUNI:
            Naisei_TaisyouKuni_Click();
            break;
        default:
            break;
    }
    const int8_t now = siji_sagyou.siji_step;
    // After the first confirmation, a no gets no step back here, because Naisei_Kakunin_Click
    // handles it. The combined step and 転封's province step get no yes/no tracking.
    if (before == NAISEI_STEP_KAKUNIN)
        Naisei_KakuninYesNo_Track();
    else if (now != NAISEI_STEP_KUNISIRO && now != NAISEI_STEP_TENPU_KUNI)
        Naisei_YesNo_Track();
}

void Naisei_YesNo_Track() {
    Track(true);
}

void Naisei_KakuninYesNo_Track() {
    Track(false);
}

void Naisei_Kuni_Click() {
    const int n = Naisei_Meirei();
    if (!Naisei_Command(n))
        return;
    // The hit province is accepted only if it is below KUNI_MAX and present in the first
    // province_count bytes of province_list, which is read as bytes.
    const uint8_t p = seiji_calls.map_kuni_hittest();
    const auto* list = reinterpret_cast<const uint8_t*>(siji_sagyou.province_list);
    if (p >= KUNI_MAX || Index_Of(list, siji_sagyou.province_count, p) < 0)
        return;
    // The pick and the click sound happen on the press; everything after waits for the release.
    siji_sagyou.chosen_province = p;
    click_oto_flag = 1;
    if (!Naisei_Release())
        return;
    gamen_flag.kuni = p;
    // The selection goes to slot 1 in the target pass and to slot 0 in the first pass.
    Kuni_Sentaku_Set(gamen_work.dialog_phase != NAISEI_PASS_BUSYO ? 1 : 0, static_cast<int8_t>(p));
    // 寄騎配備 and 家督譲渡 do not call Kuni_Kettei, so the step is not moved here. The castle marks are
    // turned on only when the step has left the province step.
    if (n != kYoriki && n != kKatoku)
        Kuni_Kettei(n);
    Naisei_Marks_Clear();
    if (siji_sagyou.siji_step != NAISEI_STEP_KUNI)
        Siro_Marks_On();
    siji_sagyou.castle_count2 = 0;
    // The map shows the province view in every case, and castle_count2 is reset.
    map_gamen.view_kind = MAP_VIEW_KUNI;
}

void Naisei_Siro_Click() {
    const int n = Naisei_Meirei();
    if (!Naisei_Command(n) || siji_sagyou.castle_count <= 0)
        return;
    // The hit test is limited to the province of the first listed castle; an empty castle list has
    // already returned.
    const int16_t first = siji_sagyou.castle_list[0];
    if (!Siro_Check(first, "Naisei_Siro_Click"))
        return;
    const int16_t c =
        seiji_calls.map_siro_hittest(mouse_joutai.x, mouse_joutai.y, siro_table[first].province);
    const int index = c == SIRO_NONE ? -1 : Index_Of(siji_sagyou.castle_list, siji_sagyou.castle_count, c);
    if (index < 0)
        return;
    click_oto_flag = 1;
    if (!Naisei_Release())
        return;
    // chosen_castle holds the list index, while Gamen_Sentaku_Set receives the castle id.
    siji_sagyou.chosen_castle = static_cast<int16_t>(index);
    const bool second = gamen_work.dialog_phase != NAISEI_PASS_BUSYO;
    Gamen_Sentaku_Set(second ? 1 : 0, c);
    switch (n) {
        // Command 10 also resets the top row, the chosen row and the marks for the general list.
        case 10:
            Naisei_List_Make(2);
            siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
            siji_sagyou.busyo_top = 0;
            siji_sagyou.chosen_row = 0;
            Naisei_Marks_Clear();
            break;
        case 11:
        case 13:
        case 15:
        case 16:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
            Naisei_List_Make(2);
            siji_sagyou.busyo_top = 0;
            siji_sagyou.chosen_row = 0;
            siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
            break;
        case 12:
            // Command 12 picks a general in the first pass. In the target pass the castle is the
            // target, and the confirmation follows at once.
            if (!second) {
                Naisei_List_Make(2);
                siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
            } else {
                siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN;
                seiji_calls.siji_cost_keisan();
                hai_iie_flag = 1;
                gamen_flag.list_open = 1;
            }
            break;
        case 14:
            Naisei_List_Make(2);
            siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
            Naisei_Cost_Clear();
            break;
        // 寄騎配備 stays at the castle step.
        case kYoriki:
            break;
        default:
            // 1 to 9 in the first pass.
            if (n <= NAISEI_DOMESTIC_LAST && !second) {
                Naisei_List_Make(2);
                siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
            }
            break;
    }
    // The scroll thumb is recomputed whenever the general step is entered, after its list is
    // built.
    if (siji_sagyou.siji_step == NAISEI_STEP_BUSYO)
        Busyo_Thumb_Set();
}

void Naisei_Busyo_Click() {
    const int n = Naisei_Meirei();
    // A drag of the scroll bar takes no row hit.
    if (!Naisei_Command(n) || Naisei_Drag())
        return;
    const int row = Naisei_Gyou_Hit(NAISEI_GYOU_BUSYO, siji_sagyou.busyo_top, siji_sagyou.busyo_kazu);
    if (row < 0)
        return;
    click_oto_flag = 1;
    if (!Naisei_Release())
        return;
    // chosen_row takes the row as Naisei_Gyou_Hit returns it, before Busyo_Kettei reads it.
    siji_sagyou.chosen_row = static_cast<int16_t>(row);
    Busyo_Kettei(n);
}

void Naisei_Kakunin_Click() {
    const int n = Naisei_Meirei();
    // Acts only on release. The command number chooses the executor, while the prompt number
    // chooses the route after it.
    if (!Naisei_Release() || !Naisei_Command(n))
        return;
    const int8_t prompt = sys_joutai.meirei_bangou;
    if (Naisei_On_Yes()) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        // 家督譲渡 without a usable heir carries nothing out.
        if (n == kKatoku && !Katoku_Heir_Ok())
            return;
        Jikkou(n);
        // Prompts 18 and 19 stay open on the result step; any other executed command closes the
        // dialog.
        if (prompt == 18 || prompt == 19)
            siji_sagyou.siji_step = NAISEI_STEP_KEKKA;
        else
            Naisei_Dialog_Close();
        siji_sentaku.button_held = 0;
        gamen_flag.list_open = 0;
        return;
    }
    if (!Naisei_On_No())
        return;
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    // Command 10 and 官職 step back by the current step and pass.
    if (n == 10 || prompt == kKansyoku) {
        Naisei_Step_Back(siji_sagyou.siji_step, gamen_work.dialog_phase);
    } else if (prompt == kTenpu) {
        // 転封's no goes back to its own target step.
        siji_sagyou.siji_step = NAISEI_STEP_TENPU;
    } else if (prompt == kKatoku) {
        gamen_flag.list_open = 0;
        Naisei_Dialog_Close();
    } else {
        // Any other no returns to the first pass's general step and restores the map to the
        // province and castle stored in selection[0].
        siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
        gamen_flag.list_open = 0;
        gamen_flag.kuni = static_cast<uint8_t>(siji_sagyou.selection[0][0]);
        gamen_work.dialog_phase = NAISEI_PASS_BUSYO;
        map_gamen.view_kind = MAP_VIEW_KUNI;
        Siro_Marks_On();
        Map_SiroChuusin_Set(siji_sagyou.selection[0][1]);
        hai_iie_flag = 0;
        Map_Kuni_Load(siji_sagyou.selection[0][0]);
    }
}

void Naisei_Kakunin2_Click() {
    const int8_t prompt = sys_joutai.meirei_bangou;
    if (!Naisei_Release() || !Naisei_Command(Naisei_Meirei()))
        return;
    if (Naisei_On_Yes()) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        if (prompt == kTenpu) {
            // 転封's yes skips the province pick when only one province is listed.
            siji_sagyou.siji_step =
                siji_sagyou.province_count == 1 ? NAISEI_STEP_TENPU : NAISEI_STEP_TENPU_KUNI;
        } else if (prompt == kYoriki) {
            gamen_flag.list_open = 0;
            // The executor attaches (0) or releases (1); any other mode carries nothing out.
            const uint8_t mode = gamen_work.dialog_phase;
            if (mode != 0 && mode != 1) {
                Debug_Trace_Out("Naisei_Kakunin2_Click", mode, prompt);
                return;
            }
            seiji_calls.jinji_jikkou();
            Naisei_Dialog_Close();
        } else if (prompt == kKatoku) {
            // Without a usable heir, 家督譲渡's yes does nothing; yes for any other prompt does
            // nothing here.
            if (Katoku_Heir_Ok())
                siji_sagyou.siji_step = NAISEI_STEP_KAKUNIN;
        }
        return;
    }
    if (!Naisei_On_No())
        return;
    // No closes 転封 and 家督譲渡. For 寄騎配備 it only clears the presses, so its step stays.
    if (prompt == kTenpu) {
        Naisei_Dialog_Close();
    } else if (prompt == kKatoku) {
        gamen_flag.list_open = 0;
        Naisei_Dialog_Close();
    } else if (prompt == kYoriki) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
    }
}
