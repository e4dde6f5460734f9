// The diplomacy dialog's clicks: the dispatch by step, the handlers of the map and list steps,
// the questions and the bottom Yes and No buttons. A press or a drag only lights and arms; the
// release acts, after a fresh hit test where it lands.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_menu.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "map/map_hit.h"
#include "screens_military/jouhou_gamen.h"
#include "screens_politics/gaikou_calls.h"
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/gaikou_hit.h"
#include "screens_politics/gaikou_step.h"
#include "screens_politics/gaikou_teian.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"

namespace {

// The bottom-right button codes and the pressed-button bytes of the questions.
constexpr int8_t kCodeYes = 100;
constexpr int8_t kCodeNo = 101;
// No button is pressed when button_code is kCodeNone. Gaikou_YesNo_Click resets the code after
// every frame in which the button is not held. pressed_button keeps its arm until a later press
// lands on Yes or No.
constexpr int8_t kCodeNone = -1;
constexpr int8_t kArmYes = 1;
constexpr int8_t kArmNo = 2;
constexpr int8_t kArmNone = -1;
// The first row marks cleared when a province is picked.
constexpr size_t kKuniMarks = 100;
// A row counts as chosen only when its byte is exactly 1. Gaikou_Marks_Clear sets every byte back
// to 0.
constexpr uint8_t kMarked = 1;

// button_held is 1 while the button is down and 0 after release. Any other value makes both Held
// and Released false, so the handlers then do nothing.
bool Held() {
    return siji_sentaku.button_held == 1;
}

bool Released() {
    return siji_sentaku.button_held == 0;
}

// This is the command number being carried out. Every handler passes it to Gaikou_Taisyou_Get to
// choose the branch for the target kind.
int Number() {
    return siji_sentaku.meirei_bangou_jikkou;
}

// dialog_phase holds which side is being chosen: the target, the envoy or the fief change. It
// decides the selection slot and the list code.
uint8_t Side() {
    return gamen_work.dialog_phase;
}

// This only raises click_oto_flag; no sound is played here.
void Click_Sound() {
    click_oto_flag = 1;
}

// The list index under the pointer among `count` rows shown from `top`, -1 none; rows are not
// hit while the pointer is dragged.
int List_Row(int count, int top) {
    if (siji_sentaku.drag_flag == 1)
        return -1;
    const Hit_Rect& row0 = GAIKOU_HIT_LIST_ROW0;
    const int y = mouse_joutai.y;
    if (y < row0.top)
        return -1;
    // Example: row0.top 200 and a pitch of 20 with y 245 give r 2 and dy 40. The pointer is then
    // tested against row 0's rectangle at y 205, which checks x and the row's height with a single
    // rectangle.
    const int r = (y - row0.top) / GAIKOU_HIT_LIST_PITCH;
    const int dy = GAIKOU_HIT_LIST_PITCH * r;
    if (r >= GAIKOU_LIST_ROWS || !row0.In(mouse_joutai.x, y - dy))
        return -1;
    const int index = top + r;
    // A short list leaves empty rows in the window. For example, count 3 from top 0 with the
    // pointer on r 5 gives index 5, which is 3 or more, so the result is -1.
    return index >= 0 && index < count ? index : -1;
}

// The row a release chose among `count` rows shown from `top`, -1 none; a press on a row only
// sounds the click.
int Released_Row(int count, int top) {
    const int row = List_Row(count, top);
    if (row < 0)
        return -1;
    if (Held()) {
        Click_Sound();
        return -1;
    }
    return Released() ? row : -1;
}

void Mark(int index) {
    // An index outside gyou_sentaku is dropped and nothing is written.
    if (index >= 0 && index < static_cast<int>(sizeof siji_sagyou.gyou_sentaku))
        siji_sagyou.gyou_sentaku[index] = kMarked;
}

bool Is_Marked(int index) {
    return index >= 0 && index < static_cast<int>(sizeof siji_sagyou.gyou_sentaku) &&
           siji_sagyou.gyou_sentaku[index] == kMarked;
}

// Both the command-point cost and the slider amount go to zero, so a new general list starts with
// no spending carried over from the earlier pick.
void Cost_Clear() {
    siji_sagyou.cp_cost = 0;
    gamen_work.slider_amount = 0;
}

// The thumb is recalculated only when the general list has more rows than GAIKOU_LIST_ROWS; for a
// shorter list no call is made.
void Busyo_Thumb() {
    if (siji_sagyou.busyo_kazu > GAIKOU_LIST_ROWS)
        Gaikou_Thumb_Keisan(GAIKOU_LIST_BUSYO, siji_sagyou.busyo_kazu);
}

// Records a castle in selection slot 0 or 1 by the side.
void Sentaku_Siro(int16_t castle) {
    // An id that fails Siro_Set_Check records nothing. The target side writes slot 0 and every
    // other side writes slot 1.
    if (Siro_Set_Check(castle, "Gaikou_Sentaku_Siro"))
        Gamen_Sentaku_Set(Side() == GAIKOU_SIDE_TAISYOU ? 0 : 1, castle);
}

// Returns -1 when the castle id fails Siro_Check. The caller's name is passed along with the
// check.
int8_t Kuni_Of(int16_t castle, const char* where) {
    return Siro_Check(castle, where) ? siro_table[castle].province : int8_t{-1};
}

// Whether the province stands in the province list.
bool Kuni_Listed(uint8_t province) {
    // The loop stops at province_count or at the array's size, whichever comes first, so a count
    // larger than the array never reads past it. Entries are compared as uint8_t because the list
    // stores int8_t.
    for (int i = 0; i < siji_sagyou.province_count && i < static_cast<int>(sizeof siji_sagyou.province_list);
         ++i) {
        if (static_cast<uint8_t>(siji_sagyou.province_list[i]) == province)
            return true;
    }
    return false;
}

// The row of the castle in the castle list, -1 when it is not listed.
int Siro_Row(int16_t castle) {
    const int n = siji_sagyou.castle_count;
    // As in Kuni_Listed, the loop is bounded by both castle_count and the array's length.
    for (int i = 0; i < n && i < static_cast<int>(std::size(siji_sagyou.castle_list)); ++i) {
        if (siji_sagyou.castle_list[i] == castle)
            return i;
    }
    return -1;
}

// The executor of the command's target kind, after Yes.
void Jikkou(int number) {
    // The fief change uses the house executor. A kind outside the cases below carries out nothing.
    switch (Gaikou_Taisyou_Get(number)) {
        case GAIKOU_TAISYOU_DAIMYOUK:
        case GAIKOU_TAISYOU_KUNIGAE:
            gaikou_calls.gaikou_daimyouk_exec();
            break;
        case GAIKOU_TAISYOU_GOUZOKU:
            gaikou_calls.gaikou_gouzoku_exec();
            break;
        case GAIKOU_TAISYOU_TOZAMA:
            gaikou_calls.gaikou_tozama_exec();
            break;
        case GAIKOU_TAISYOU_JIIN:
            gaikou_calls.gaikou_jiin_exec();
            break;
        case GAIKOU_TAISYOU_TYOUTEI:
            gaikou_calls.gaikou_tyoutei_exec();
            break;
        case GAIKOU_TAISYOU_BAKUFU:
            gaikou_calls.gaikou_bakufu_exec();
            break;
        default:
            break;
    }
}

// Yes at step 2: the command is carried out and the result follows.
void Busyo_Kettei() {
    // yes_pressed is cleared before any executor runs, so the executors see Yes as not held down.
    const int n = Number();
    gamen_work.yes_pressed = 0;
    if (n == GAIKOU_NO_WAGI) {
        // The target's answer first; only a refusal or a plain peace is carried out at once.
        gaikou_calls.gaikou_wagikaitou_calc(sys_joutai.player_house, siji_sagyou.target_house);
        if (siji_sagyou.target2 < 2)
            gaikou_calls.gaikou_daimyouk_exec();
    } else {
        Jikkou(n);
    }
    // Commands for which Gaikou_Konin_Bangou is true go to the timed step GAIKOU_STEP_KONIN. A
    // peace answer that left target2 at 2 or 3 goes to the confirmation step with the list open.
    // Everything else goes to the result step.
    if (Gaikou_Konin_Bangou(n)) {
        siji_sagyou.siji_step = GAIKOU_STEP_KONIN;
    } else if (n == GAIKOU_NO_WAGI && (siji_sagyou.target2 == 2 || siji_sagyou.target2 == 3)) {
        siji_sagyou.siji_step = GAIKOU_STEP_KAKUNIN;
        gamen_flag.list_open = 1;
    } else {
        siji_sagyou.siji_step = GAIKOU_STEP_KEKKA;
    }
    map_gamen.centring_flag = 0;
}

// The fief change's general: the provinces where castles may be granted, then the province list
// or, with one province, its castles at once.
void Kunigae_Busyo() {
    // List code 3 builds the province list for the fief change. target3 and target2 are then
    // reset, with target2 set to SIRO_NONE so that no castle is chosen yet.
    Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 3);
    gamen_flag.list_open = 1;
    gamen_work.dialog_phase = GAIKOU_SIDE_KUNIGAE;
    siji_sagyou.target3 = 0;
    siji_sagyou.target2 = SIRO_NONE;
    // With two or more provinces the player picks a province first and the right list shows
    // provinces. Otherwise province_list[0] becomes the chosen province, code 4 builds its
    // castles, and the right list shows castles.
    if (siji_sagyou.province_count >= 2) {
        siji_sagyou.siji_step = GAIKOU_STEP_KUNIGAE_KUNI;
        Gaikou_Thumb_Keisan(GAIKOU_LIST_HIDARI, siji_sagyou.castle_count2);
        Gaikou_Thumb_Keisan(GAIKOU_LIST_MIGI, siji_sagyou.province_count);
        map_gamen.centring_flag = 0;
        siji_sagyou.value_word = 0;
        return;
    }
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
    Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 4);
    siji_sagyou.siji_step = GAIKOU_STEP_KUNIGAE_SIRO;
    Gaikou_Thumb_Keisan(GAIKOU_LIST_HIDARI, siji_sagyou.castle_count2);
    Gaikou_Thumb_Keisan(GAIKOU_LIST_MIGI, siji_sagyou.castle_count);
    siji_sagyou.value_word = SIRO_NONE;
}

// The scroll bar of a list kind: its thumb, track and arrows.
void Scroll_Serve(uint8_t kind) {
    // The order is fixed: arrow buttons, then dragging the thumb, then the end of a drag, all for
    // the same list kind.
    List_ScrollButton_Hit(kind);
    List_ScrollBar_Drag(kind);
    List_ScrollBar_End(kind);
}

// While a list's scroll bar of the fief change is held, the wheel goes to that list.
void Kunigae_Scroll_Serve() {
    Scroll_Serve(GAIKOU_LIST_HIDARI);
    Scroll_Serve(GAIKOU_LIST_MIGI);
    // A drag on the left list takes precedence over one on the right. With neither list dragged,
    // the wheel target is 0.
    if (gamen_work.drag[0] == 1)
        wheel_joutai.target = 1;
    else if (gamen_work.drag[1] == 1)
        wheel_joutai.target = 2;
    else
        wheel_joutai.target = 0;
}

}  // namespace

// This is only a rectangle test and does not read any button state; the Held and Released checks
// are left to the callers.
bool Gaikou_OnYes(int x, int y) {
    return GAIKOU_HIT_YES.In(x, y);
}

bool Gaikou_OnNo(int x, int y) {
    return GAIKOU_HIT_NO.In(x, y);
}

// ready_flag is cleared as well, which Gaikou_Kuni_Click's partial clear does not do.
void Gaikou_Marks_Clear() {
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    siji_sagyou.ready_flag = 0;
}

// A count of 0 or less gives false. The loop also stops at the array's size.
bool Gaikou_Marked_Any(int count) {
    for (int i = 0; i < count && i < static_cast<int>(sizeof siji_sagyou.gyou_sentaku); ++i) {
        if (siji_sagyou.gyou_sentaku[i] == kMarked)
            return true;
    }
    return false;
}

void Gaikou_Gamen_Click() {
    // On the list screen, a click is handled when the button is neither held nor dragged, and a
    // hover while it is held without a drag. During a drag neither runs, but the scroll bar and
    // the bottom buttons are still served.
    if (sys_joutai.meirei_bangou == SIJI_MEIREI_ITIRAN) {
        const bool dragged = siji_sentaku.drag_flag == 1;
        if (siji_sentaku.button_held != 1 && !dragged)
            Jouhou_List_Click();
        else if (Held() && !dragged)
            Jouhou_List_Hover();
        Scroll_Serve(GAIKOU_LIST_BUSYO);
        Gaikou_YesNo_Click(0);
        return;
    }
    // A partner house other than -1 means a proposal is on screen. player is true when the acting
    // house is the player's own.
    const bool teian = sys_joutai.partner_house != -1;
    const bool player = sys_joutai.acting_house == sys_joutai.player_house;
    int answered = 0;
    // Only the player's own turn with no proposal is dispatched by step. With neither a proposal
    // nor the player acting, nothing but the bottom buttons is served.
    if (!teian && player) {
        switch (siji_sagyou.siji_step) {
            case GAIKOU_STEP_KUNI:
                Gaikou_Kuni_Click();
                break;
            case GAIKOU_STEP_SIRO:
                Gaikou_Siro_Click();
                break;
            case GAIKOU_STEP_BUSYO:
                Gaikou_Busyo_Click();
                Scroll_Serve(GAIKOU_LIST_BUSYO);
                break;
            case GAIKOU_STEP_DAIMYOUK:
                Gaikou_Daimyouk_Click();
                break;
            case GAIKOU_STEP_BUSHOG:
                Gaikou_Bushog_Click();
                break;
            case GAIKOU_STEP_KANSYOKU:
                Gaikou_Kansyoku_Click();
                Scroll_Serve(GAIKOU_LIST_KANSYOKU);
                break;
            case GAIKOU_STEP_KAKUNIN:
            case GAIKOU_STEP_KUNIGAE_ZOKKOU:
                answered = Gaikou_Kakunin_Click();
                break;
            case GAIKOU_STEP_KUNIGAE_KUNI:
                Gaikou_KunigaeKuni_Click();
                Kunigae_Scroll_Serve();
                break;
            case GAIKOU_STEP_KUNIGAE_SIRO:
                Gaikou_KunigaeSiro_Click();
                Kunigae_Scroll_Serve();
                break;
            default:
                break;
        }
    } else if (teian && player) {
        Gaikou_Teian_Click(mouse_joutai.x, mouse_joutai.y);
    } else if (teian) {
        // Another house's act is on the screen: a click only lets the pressed button go.
        siji_sentaku.pressed_button = 0;
    }
    // answered is 1 only when the question acted on this release. That stops the same release on
    // No from also stepping the dialog back.
    Gaikou_YesNo_Click(answered);
}

void Gaikou_Kuni_Click() {
    // The hit test comes first, so a press outside every listed province neither sounds nor acts.
    const uint8_t p = gaikou_calls.map_kuni_hittest();
    if (p == MAP_KUNI_NASI || !Kuni_Listed(p))
        return;
    if (Held()) {
        Click_Sound();
        return;
    }
    if (!Released())
        return;
    const int n = Number();
    // For GAIKOU_NO_BUKEKIZOKU the release is consumed but nothing is recorded.
    if (n == GAIKOU_NO_BUKEKIZOKU)
        return;
    const auto province = static_cast<int8_t>(p);
    const uint8_t side = Side();
    gamen_flag.kuni = p;
    siji_sagyou.chosen_province = p;
    Kuni_Sentaku_Set(side == GAIKOU_SIDE_TAISYOU ? 0 : 1, province);
    // The target kind and the side choose the next step and the list code. The target side uses
    // code 1 and the envoy side code 11 wherever the two differ.
    switch (Gaikou_Taisyou_Get(n)) {
        case GAIKOU_TAISYOU_DAIMYOUK:
            if (side == GAIKOU_SIDE_TAISYOU) {
                siji_sagyou.siji_step = GAIKOU_STEP_DAIMYOUK;
                Gaikou_KouhoList_Make(n, 1);
                siji_sagyou.target_house = DAIMYOUK_NONE;
                siji_sagyou.province_top = 0;
                siji_sagyou.chosen_row2 = -1;
            } else {
                siji_sagyou.siji_step = GAIKOU_STEP_SIRO;
                Gaikou_KouhoList_Make(n, 11);
            }
            break;
        case GAIKOU_TAISYOU_KUNIGAE:
            siji_sagyou.value_word2 = province;
            siji_sagyou.siji_step = GAIKOU_STEP_DAIMYOUK;
            Gaikou_KouhoList_Make(n, 1);
            break;
        case GAIKOU_TAISYOU_GOUZOKU:
        case GAIKOU_TAISYOU_TOZAMA:
            siji_sagyou.siji_step = side == GAIKOU_SIDE_TAISYOU ? GAIKOU_STEP_BUSHOG : GAIKOU_STEP_SIRO;
            Gaikou_KouhoList_Make(n, side == GAIKOU_SIDE_TAISYOU ? 1 : 11);
            break;
        case GAIKOU_TAISYOU_JIIN:
            siji_sagyou.siji_step = GAIKOU_STEP_SIRO;
            Gaikou_KouhoList_Make(n, 1);
            break;
        case GAIKOU_TAISYOU_TYOUTEI:
        case GAIKOU_TAISYOU_BAKUFU:
            if (n == GAIKOU_NO_KANSYOKU) {
                siji_sagyou.siji_step = GAIKOU_STEP_SIRO;
                Gaikou_KouhoList_Make(n, side == GAIKOU_SIDE_TAISYOU ? 1 : 11);
                if (side == GAIKOU_SIDE_TAISYOU)
                    siji_sagyou.value_word = province;
            } else if (n == GAIKOU_NO_TEISEN || n == GAIKOU_NO_HOUIMOU) {
                siji_sagyou.siji_step = side == GAIKOU_SIDE_TAISYOU ? GAIKOU_STEP_DAIMYOUK : GAIKOU_STEP_SIRO;
                Gaikou_KouhoList_Make(n, side == GAIKOU_SIDE_TAISYOU ? 1 : 11);
            } else {
                siji_sagyou.siji_step = GAIKOU_STEP_SIRO;
                Gaikou_KouhoList_Make(n, 1);
            }
            break;
        default:
            return;
    }
    if (siji_sagyou.siji_step != GAIKOU_STEP_KUNI)
        gamen_flag.kuni_mark = 0;
    if (siji_sagyou.siji_step == GAIKOU_STEP_SIRO) {
        Gaikou_SiroSentaku_Mode();
        gamen_flag.siro_mark_mode = 0;
        gamen_flag.siro_mark_hold = 1;
    }
    map_gamen.view_kind = MAP_VIEW_KUNI;
    // Only the first kKuniMarks bytes are cleared, and ready_flag is left as it is.
    std::memset(siji_sagyou.gyou_sentaku, 0, kKuniMarks);
}

void Gaikou_Siro_Click() {
    if (siji_sagyou.castle_count <= 0)
        return;
    // The province is taken from the first listed castle, and the map hit test looks only inside
    // that province.
    const int8_t province = Kuni_Of(siji_sagyou.castle_list[0], "Gaikou_Siro_Click");
    if (province < 0)
        return;
    const int16_t castle = gaikou_calls.map_siro_hittest(mouse_joutai.x, mouse_joutai.y, province);
    // The hit castle must also stand in castle_list. chosen_castle stores its row, not the castle
    // id.
    const int row = castle == SIRO_NONE ? -1 : Siro_Row(castle);
    if (row < 0)
        return;
    if (Held()) {
        Click_Sound();
        return;
    }
    if (!Released())
        return;
    const int n = Number();
    const uint8_t side = Side();
    siji_sagyou.chosen_castle = static_cast<int16_t>(row);
    Sentaku_Siro(castle);
    Gaikou_Marks_Clear();
    // Every kind moves to the general step. The switch below only picks the list code and whether
    // the cost and chosen row are reset.
    siji_sagyou.siji_step = GAIKOU_STEP_BUSYO;
    switch (Gaikou_Taisyou_Get(n)) {
        case GAIKOU_TAISYOU_DAIMYOUK:
        case GAIKOU_TAISYOU_GOUZOKU:
        case GAIKOU_TAISYOU_TOZAMA:
            Gaikou_KouhoList_Make(n, 12);
            Cost_Clear();
            siji_sagyou.chosen_row = -1;
            break;
        case GAIKOU_TAISYOU_JIIN:
            Gaikou_KouhoList_Make(n, 2);
            Cost_Clear();
            siji_sagyou.chosen_row = -1;
            break;
        case GAIKOU_TAISYOU_TYOUTEI:
            if (n == GAIKOU_NO_KANSYOKU) {
                // For 48 codes 2 and 12 build the same list; the envoy's castle row is kept.
                Gaikou_KouhoList_Make(n, side == GAIKOU_SIDE_TAISYOU ? 2 : 12);
                Cost_Clear();
                if (side == GAIKOU_SIDE_TAISYOU)
                    siji_sagyou.target2 = static_cast<int16_t>(row);
                Gaikou_KouhoList_Make(n, 2);
            } else {
                siji_sagyou.chosen_row = -1;
                Gaikou_KouhoList_Make(n, n == GAIKOU_NO_TEISEN ? 12 : 2);
                Cost_Clear();
            }
            break;
        case GAIKOU_TAISYOU_BAKUFU:
            siji_sagyou.chosen_row = -1;
            Gaikou_KouhoList_Make(n, n == GAIKOU_NO_HOUIMOU ? 12 : 2);
            Cost_Clear();
            break;
        default:
            break;
    }
    Busyo_Thumb();
}

void Gaikou_Busyo_Click() {
    const int row = List_Row(siji_sagyou.busyo_kazu, siji_sagyou.busyo_top);
    // A press sounds only over a row. A press anywhere else is silent and waits for the release.
    if (Held()) {
        if (row >= 0)
            Click_Sound();
        return;
    }
    if (!Released())
        return;
    const int n = Number();
    // A release off the rows can only mean Yes. It acts only if a row was picked and is still
    // marked; after Gaikou_Marks_Clear the Yes does nothing.
    if (row < 0) {
        const int chosen = siji_sagyou.chosen_row;
        if (chosen != -1 && Is_Marked(chosen) && Gaikou_OnYes(mouse_joutai.x, mouse_joutai.y))
            Busyo_Kettei();
        return;
    }
    siji_sagyou.chosen_row = static_cast<int16_t>(row);
    Gaikou_Marks_Clear();
    // With the title command, the target side returns to province choice as the envoy, keeping the
    // general's id in value_word2. The other side goes on to the title list. Both recalculate the
    // cost.
    if (n == GAIKOU_NO_KANSYOKU) {
        if (Side() == GAIKOU_SIDE_TAISYOU) {
            siji_sagyou.siji_step = GAIKOU_STEP_KUNI;
            Gaikou_KouhoList_Make(n, 10);
            gamen_work.dialog_phase = GAIKOU_SIDE_SISYA;
            siji_sagyou.value_word2 = siji_sagyou.busyo_list[row];
            Gaikou_KuniSentaku_Mode();
            map_gamen.centring_flag = 0;
        } else {
            siji_sagyou.siji_step = GAIKOU_STEP_KANSYOKU;
            Gaikou_KouhoList_Make(n, 13);
            map_gamen.centring_flag = 0;
            Gaikou_Thumb_Keisan(GAIKOU_LIST_KANSYOKU, siji_sagyou.castle_count);
        }
        gaikou_calls.siji_cost_keisan();
        return;
    }
    if (n == GAIKOU_NO_KUNIGAE) {
        Kunigae_Busyo();
        return;
    }
    // For the remaining commands the row is marked and hai_iie_flag 1 stops Gaikou_Step_Draw from
    // covering the Yes button.
    Mark(row);
    gaikou_calls.siji_cost_keisan();
    hai_iie_flag = 1;
}

void Gaikou_Daimyouk_Click() {
    const int row = Released_Row(siji_sagyou.province_count, siji_sagyou.province_top);
    if (row < 0)
        return;
    const int n = Number();
    // At this step province_list holds house numbers, and each one is checked by Daimyouk_Check
    // before it is used.
    const int8_t house = siji_sagyou.province_list[row];
    if (!Daimyouk_Check(house, "Gaikou_Daimyouk_Click"))
        return;
    siji_sagyou.target_house = house;
    // chosen_row2 takes the house number rather than the row.
    siji_sagyou.chosen_row2 = house;
    const int16_t honjou = daimyouk_table[house].main_castle;
    switch (Gaikou_Taisyou_Get(n)) {
        case GAIKOU_TAISYOU_DAIMYOUK:
            Sentaku_Siro(honjou);
            siji_sagyou.siji_step = GAIKOU_STEP_KUNI;
            Gaikou_KouhoList_Make(n, 10);
            gamen_work.dialog_phase = GAIKOU_SIDE_SISYA;
            break;
        case GAIKOU_TAISYOU_KUNIGAE:
            siji_sagyou.siji_step = GAIKOU_STEP_BUSYO;
            // For the fief change, the house is also written to the first cell of province_columns
            // before code 2 builds the general list.
            siji_sagyou.province_columns[0][0] = static_cast<uint8_t>(house);
            Gaikou_KouhoList_Make(n, 2);
            Gaikou_Marks_Clear();
            Sentaku_Siro(honjou);
            break;
        case GAIKOU_TAISYOU_TYOUTEI:
        case GAIKOU_TAISYOU_BAKUFU:
            siji_sagyou.siji_step = GAIKOU_STEP_KUNI;
            gamen_work.dialog_phase = GAIKOU_SIDE_SISYA;
            Gaikou_KouhoList_Make(n, 10);
            break;
        default:
            return;
    }
    // The province step opens the map's province selection. The general step only recalculates the
    // thumb.
    if (siji_sagyou.siji_step == GAIKOU_STEP_KUNI)
        Gaikou_KuniSentaku_Mode();
    else
        Busyo_Thumb();
}

void Gaikou_Bushog_Click() {
    const int row = Released_Row(siji_sagyou.castle_count2, siji_sagyou.castle_top2);
    if (row < 0)
        return;
    // castle_list2 holds group ids here. The row, not the id, is kept in chosen_castle2.
    const int16_t group = siji_sagyou.castle_list2[row];
    if (!Bushog_Check(group, "Gaikou_Bushog_Click"))
        return;
    siji_sagyou.chosen_castle2 = static_cast<int16_t>(row);
    Sentaku_Siro(bushog_table[group].main_castle);
    const gaikou_taisyou kind = Gaikou_Taisyou_Get(Number());
    // For other kinds only the group's main castle is recorded, and the step does not change.
    if (kind == GAIKOU_TAISYOU_GOUZOKU || kind == GAIKOU_TAISYOU_TOZAMA) {
        siji_sagyou.siji_step = GAIKOU_STEP_KUNI;
        gamen_work.dialog_phase = GAIKOU_SIDE_SISYA;
        Gaikou_KouhoList_Make(Number(), 10);
        Gaikou_KuniSentaku_Mode();
    }
}

void Gaikou_Kansyoku_Click() {
    const int row = Released_Row(siji_sagyou.castle_count, siji_sagyou.castle_top);
    if (row < 0)
        return;
    // The title's id, which fits a byte, stands in the target house's cell.
    siji_sagyou.target_house = static_cast<int8_t>(siji_sagyou.castle_list[row] & 0xFF);
    // hai_iie_flag 1 uncovers Yes, and the open list keeps the confirmation drawn.
    siji_sagyou.siji_step = GAIKOU_STEP_KAKUNIN;
    hai_iie_flag = 1;
    gamen_flag.list_open = 1;
    gaikou_calls.siji_cost_keisan();
}

int Gaikou_Kakunin_Click() {
    const int x = mouse_joutai.x;
    const int y = mouse_joutai.y;
    const bool on_yes = Gaikou_OnYes(x, y);
    const bool on_no = Gaikou_OnNo(x, y);
    // pressed_button is armed by a press on Yes or No. A press elsewhere leaves the old arm in
    // place.
    int8_t& armed = siji_sentaku.pressed_button;
    if (Held()) {
        if (siji_sentaku.drag_flag == 1) {
            // An armed button keeps its look while the pointer stays on it.
            gamen_work.yes_pressed = armed == kArmYes && on_yes ? 1 : 0;
            gamen_work.no_pressed = armed == kArmNo && on_no ? 1 : 0;
            return 0;
        }
        // A fresh press first unlights both buttons, then lights and arms the one under the
        // pointer, if any.
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        if (on_yes) {
            armed = kArmYes;
            gamen_work.yes_pressed = 1;
            Click_Sound();
        } else if (on_no) {
            armed = kArmNo;
            gamen_work.no_pressed = 1;
            Click_Sound();
        }
        return 0;
    }
    if (!Released())
        return 0;
    const int n = Number();
    const int8_t step = siji_sagyou.siji_step;
    // A release acts only on the button that was armed. For example, pressing Yes, dragging onto
    // No and releasing there matches neither branch and returns 0.
    if (on_yes && armed == kArmYes) {
        if (n == GAIKOU_NO_KUNIGAE) {
            if (step == GAIKOU_STEP_KUNIGAE_ZOKKOU) {
                // Yes at the continue question rebuilds the castle list with code 4. With two or
                // more provinces it goes back to province choice; otherwise it returns to the
                // general list and clears the marks of its rows.
                Gaikou_KouhoList_Make(n, 4);
                if (siji_sagyou.province_count >= 2) {
                    siji_sagyou.siji_step = GAIKOU_STEP_KUNIGAE_KUNI;
                } else {
                    siji_sagyou.siji_step = GAIKOU_STEP_BUSYO;
                    map_gamen.centring_flag = 1;
                    Gaikou_KouhoList_Make(n, 2);
                    const int count = siji_sagyou.busyo_kazu;
                    // The count is clamped to 0 and the array's size, so a negative count or one
                    // larger than the array cannot overrun the clear.
                    std::memset(siji_sagyou.gyou_sentaku, 0,
                                static_cast<size_t>(
                                    std::clamp(count, 0, static_cast<int>(sizeof siji_sagyou.gyou_sentaku))));
                }
            } else {
                // At the other fief-change step, Yes carries out the change and closes the list.
                siji_sagyou.siji_step = GAIKOU_STEP_KEKKA;
                gamen_flag.list_open = 0;
                gaikou_calls.gaikou_daimyouk_exec();
            }
            hai_iie_flag = 0;
        } else if (n == GAIKOU_NO_KANSYOKU) {
            gaikou_calls.gaikou_tyoutei_exec();
            siji_sagyou.siji_step = GAIKOU_STEP_KEKKA;
        } else {
            // The terms the target asked for are accepted.
            gamen_work.yes_pressed = 1;
            gamen_work.no_pressed = 0;
            gaikou_calls.gaikou_daimyouk_exec();
            siji_sagyou.siji_step = GAIKOU_STEP_KEKKA;
        }
    } else if (on_no && armed == kArmNo) {
        if (n == GAIKOU_NO_KUNIGAE) {
            // No at the continue question closes the list and resets the whole selection through
            // Gamen_Sentaku_Init.
            if (step == GAIKOU_STEP_KUNIGAE_ZOKKOU) {
                gamen_flag.list_open = 0;
                Gamen_Sentaku_Init();
            } else {
                // No at the other fief-change step goes back to castle choice on the fief-change
                // side.
                siji_sagyou.siji_step = GAIKOU_STEP_KUNIGAE_SIRO;
                gamen_work.dialog_phase = GAIKOU_SIDE_KUNIGAE;
            }
        } else if (n == GAIKOU_NO_KANSYOKU) {
            // Back to the title list, where Yes has nothing to confirm.
            siji_sagyou.siji_step = GAIKOU_STEP_KANSYOKU;
            hai_iie_flag = 0;
        } else {
            // Refused: the proposal is carried out as refused.
            gamen_work.yes_pressed = 0;
            gamen_work.no_pressed = 1;
            siji_sagyou.target2 = 0;
            gaikou_calls.gaikou_daimyouk_exec();
            siji_sagyou.siji_step = GAIKOU_STEP_KEKKA;
        }
    } else {
        return 0;
    }
    // Every path that reaches the general step has its thumb recalculated here.
    if (siji_sagyou.siji_step == GAIKOU_STEP_BUSYO)
        Busyo_Thumb();
    // Returning 1 tells Gaikou_YesNo_Click that this release was already used.
    return 1;
}

void Gaikou_YesNo_Click(int answered) {
    const int x = mouse_joutai.x;
    const int y = mouse_joutai.y;
    int8_t& code = siji_sentaku.button_code;
    // While the button is held, button_code follows the pointer: Yes, No or none, with a click
    // sound on either button.
    if (Held()) {
        code = kCodeNone;
        if (Gaikou_OnYes(x, y)) {
            code = kCodeYes;
            Click_Sound();
        } else if (Gaikou_OnNo(x, y)) {
            code = kCodeNo;
            Click_Sound();
        }
        return;
    }
    // Only a release on No after a press on No steps the dialog back. A release on Yes does
    // nothing here, because each step's own handler acts on Yes.
    if (Released() && Gaikou_OnNo(x, y) && code == kCodeNo && answered == 0)
        Gaikou_Step_Back(siji_sagyou.siji_step, gamen_work.dialog_phase);
    // The code is reset after every frame in which the button is not held, so each step back needs
    // a new press.
    code = kCodeNone;
}
