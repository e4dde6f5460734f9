// The choice windows of the update phase's events.
#include "flow/mes_sentaku.h"

#include <algorithm>
#include <iterator>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_waku.h"
#include "cmdscreen_rules/syougunke_siro.h"
#include "core/busho_types.h"
#include "core/gamen_flag.h"
#include "core/kansyoku_menu.h"
#include "core/kuni_types.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/seiji_event.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/syougunke_kouho.h"
#include "core/sys_joutai.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_view.h"
#include "screens_politics/kansyoku_gamen.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"

namespace {

// The list windows' rows: x 490 to 775, row r from y 118 + 16 r, 28 rows; they scroll as list
// kind 0.
constexpr int kRowX0 = 490;
constexpr int kRowX1 = 775;
constexpr int kRowY = 118;
constexpr int kRowH = 16;
constexpr int kRows = 28;
// This equals kRowY + kRowH * kRows, that is 118 + 16 × 28 = 566, the bottom of a full list.
constexpr int kRowsEnd = 566;
constexpr uint8_t kListKind = 0;
// The list frames of the general, rank and title lists.
constexpr uint8_t kWakuBusyo = 4;
constexpr uint8_t kWakuKaikyuu = 3;
constexpr uint8_t kWakuKansyoku = 5;
// The scroll bar of the general list.
constexpr int16_t kBarX = 778;
constexpr int16_t kTrackTop = 116;
constexpr int16_t kTrackBottom = 550;

// Marks an empty entry in the byte lists; the offered checks skip it, so it never matches a
// province.
constexpr uint8_t kNone8 = 255;

bool Kansyoku_Event() {
    return seiji_event_bangou == SEIJI_EVENT_TYOUTEI;
}

// The lists a press must hit: those of the court's grant while it runs, else the castle gift's.
bool Kuni_Offered(int province) {
    // The offered check passes when any non-empty entry of the list equals the province; the lists
    // come from kansyoku_menu during the court's grant and from syougunke_kouho otherwise.
    const auto offered = [province](const auto& list) {
        return std::any_of(std::begin(list), std::end(list),
                           [province](uint8_t p) { return p != kNone8 && p == province; });
    };
    return Kansyoku_Event() ? offered(kansyoku_menu.kuni) : offered(syougunke_kouho.kuni);
}

bool Siro_Offered(int16_t castle) {
    const auto offered = [castle](const auto& list) {
        return std::any_of(std::begin(list), std::end(list),
                           [castle](int16_t c) { return c != SIRO_NONE && c == castle; });
    };
    return Kansyoku_Event() ? offered(kansyoku_menu.kuni_siro) : offered(syougunke_kouho.siro);
}

// The offered province under the pointer, or -1.
int Picked_Kuni() {
    // Mes_MapKuni_Pick sets gamen_flag.kuni and the list cursor as a side effect, so the offered
    // check reads the province it just picked.
    if (!Mes_MapKuni_Pick() || gamen_flag.kuni == kNone8 || !Kuni_Offered(gamen_flag.kuni))
        return -1;
    return gamen_flag.kuni;
}

// The offered castle at the pointed castle row, or -1.
int16_t Picked_Siro() {
    // This returns SIRO_NONE, not -1, when nothing is picked. The pointed row is bounded to
    // SIRO_MAX before it indexes castle_list.
    if (!Mes_ListRow_Pick())
        return SIRO_NONE;
    const int16_t row = siji_sagyou.chosen_castle;
    if (row < 0 || row >= SIRO_MAX)
        return SIRO_NONE;
    const int16_t castle = siji_sagyou.castle_list[row];
    return Siro_Offered(castle) ? castle : SIRO_NONE;
}

// The rows of a list of n entries reach down to the nth row, at most to the last.
int16_t List_Count() {
    // The rank and title lists share the work byte list with the province choice, so their length
    // is province_count.
    return mes_joutai.dialog_kind == MES_SENTAKU_BUSYO ? siji_sagyou.busyo_kazu : siji_sagyou.province_count;
}

// The row under (x, y) in the list's area, or -1 outside it.
int Row_At(int x, int y) {
    const int n = List_Count();
    // The area ends under the last filled row. Five entries give 118 + 16 × 5 = 198; 28 or more
    // give 566.
    const int end = n < kRows ? kRowY + kRowH * n : kRowsEnd;
    if (x < kRowX0 || x > kRowX1 || y < kRowY || y > end)
        return -1;
    // Row r covers y up to 134 + 16 r, so y = 134 falls in row 0 and y = 135 in row 1. With y =
    // 200, row 4 ends at 198 and row 5 at 214, so the row is 5.
    for (int r = 0; r < kRows; ++r) {
        if (y <= kRowY + kRowH + kRowH * r)
            return r;
    }
    return -1;
}

// list_press is raised even when the press misses a row, which keeps the scroll controls working
// in Mes_Sentaku_Frame. pressed_row keeps the row on the screen, while the value returned is that
// row plus the list's top.
int16_t List_Down(int16_t x, int16_t y) {
    mes_joutai.list_press = 1;
    const int r = Row_At(x, y);
    if (r < 0)
        return -1;
    if (mes_joutai.dialog_kind == MES_SENTAKU_BUSYO) {
        const int row = r + siji_sagyou.busyo_top;
        // For the general list, the absolute row is bounded by BUSHO_MAX, not by busyo_kazu;
        // Row_At has already cut the area to the filled rows.
        if (row < 0 || row >= BUSHO_MAX)
            return -1;
        mes_joutai.pressed_row = static_cast<uint8_t>(r);
        click_oto_flag = 1;
        siji_sagyou.chosen_row = static_cast<int16_t>(row);
        return static_cast<int16_t>(row);
    }
    const int cursor = r + siji_sagyou.province_top;
    if (cursor >= static_cast<int>(std::size(siji_sagyou.province_list)))
        return -1;
    mes_joutai.pressed_row = static_cast<uint8_t>(r);
    click_oto_flag = 1;
    siji_sagyou.chosen_province = static_cast<uint8_t>(cursor);
    // In the byte lists, the pressed entry also becomes target_house, the value the release and
    // the province return read back.
    siji_sagyou.target_house = siji_sagyou.province_list[cursor];
    return static_cast<int16_t>(cursor);
}

// The whole-country map with the castle marks and no province marks.
void Zenkoku_SiroMark_Show() {
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    gamen_flag.siro_mark = 1;
    gamen_flag.siro_mark_mode = 0;
    gamen_flag.kuni_mark = 0;
}

void Sentaku_Highlight_Clear() {
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight_count = 0;
    map_gamen.event_province = kNone8;
}

void Items_Clear() {
    mes_pointed_item = -1;
    mes_chosen_item = -1;
}

// Back to the envoy's question from the first choice.
void Question_Return(bool ask_again) {
    // The step goes back to the Yes/No question. With ask_again, the answer is reset and
    // mes_format_flag is raised, so Mes_Youkyuu_Disp formats the question text again on its next
    // frame.
    sys_joutai.meirei_bangou = MES_STEP_YESNO;
    Items_Clear();
    if (ask_again) {
        mes_joutai.answer = MES_KOTAE_NASI;
        mes_format_flag = 1;
    }
    siji_sagyou.siji_step = 0;
    Sentaku_Highlight_Clear();
    siji_sentaku.dialog_open = 0;
    Zenkoku_SiroMark_Show();
    siji_sagyou.target_house = KUNI_NONE;
}

// Back from the castle choice to the province choice, with the province lists rebuilt.
void Kuni_Return(void (*rebuild)(int)) {
    // The province chosen earlier becomes the current and marked province only when it is a valid
    // id. The map view is clamped, and the province lists are rebuilt for step 0.
    const int8_t province = siji_sagyou.target_house;
    if (Kuni_Id_Valid(province)) {
        map_gamen.current_province = static_cast<uint8_t>(province);
        gamen_flag.kuni = static_cast<uint8_t>(province);
    }
    Map_View_Clamp();
    Zenkoku_SiroMark_Show();
    siji_sagyou.siji_step = 0;
    Items_Clear();
    rebuild(0);
}

// One list step back in the court's grant, with that step's lists rebuilt.
void Kansyoku_Return(int8_t step) {
    // The step is set before the rebuild, so the list builder and the prompt both see the earlier
    // step.
    siji_sagyou.siji_step = step;
    Items_Clear();
    mes_sentaku_calls.kansyoku_menu_list(step);
}

}  // namespace

constexpr mes_sentaku_call_list mes_sentaku_calls_start = {
    .map_kuni_hittest = Map_Kuni_HitTest,
    .map_siro_hittest = Map_Siro_HitTest,
    .kansyoku_menu_list = Kansyoku_Menu_List,
    .syougunke_siro_list = Syougunke_Siro_List,
};
// This is a mutable copy of the game's table, so the functions can be replaced at run time.
mes_sentaku_call_list mes_sentaku_calls = mes_sentaku_calls_start;

void Mes_PlayerInput_Begin() {
    siji_sentaku.dialog_open = 1;
    gamen_flag.siro_mark = 1;
    gamen_flag.kuni_mark = 0;
    map_gamen.centring_flag = 0;
    sys_joutai.acting_house = sys_joutai.player_house;
    // target_house is a signed byte, while the map's current province is unsigned.
    siji_sagyou.target_house = static_cast<int8_t>(map_gamen.current_province);
    gamen_flag.kuni = map_gamen.current_province;
}

bool Mes_MapKuni_Pick() {
    const uint8_t province = mes_sentaku_calls.map_kuni_hittest();
    if (!Kuni_Id_Valid(province))
        return false;
    // The count is clamped to 0..KUNI_MAX, so a bad count cannot index past the list. The first
    // match wins.
    const int count = std::clamp<int>(siji_sagyou.province_count, 0, KUNI_MAX);
    for (int i = 0; i < count; ++i) {
        if (siji_sagyou.province_list[i] == province) {
            siji_sagyou.chosen_province = static_cast<uint8_t>(i);
            gamen_flag.kuni = province;
            return true;
        }
    }
    return false;
}

bool Mes_ListRow_Pick() {
    const uint8_t province = gamen_flag.kuni;
    if (!Kuni_Id_Valid(province))
        return false;
    const int16_t castle = mes_sentaku_calls.map_siro_hittest(mouse_joutai.x, mouse_joutai.y, province);
    if (castle == SIRO_NONE)
        return false;
    // The castle count is clamped the same way. The pointed row adds castle_top to the castle's
    // index in the list.
    const int count = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
    for (int i = 0; i < count; ++i) {
        if (siji_sagyou.castle_list[i] == castle) {
            siji_sagyou.chosen_castle = static_cast<int16_t>(i + siji_sagyou.castle_top);
            return true;
        }
    }
    return false;
}

int16_t Mes_ListWindow_Down(int16_t x, int16_t y) {
    // choice_press stays raised from any press, even a miss, until the release clears it; while it
    // is raised, the right button does nothing.
    mes_joutai.choice_press = 1;
    switch (mes_joutai.dialog_kind) {
        case MES_SENTAKU_KUNI: {
            const int province = Picked_Kuni();
            if (province < 0)
                return -1;
            siji_sagyou.target_house = static_cast<int8_t>(province);
            click_oto_flag = 1;
            // This is the list cursor that Mes_MapKuni_Pick set inside Picked_Kuni.
            return siji_sagyou.chosen_province;
        }
        case MES_SENTAKU_SIRO: {
            const int16_t castle = Picked_Siro();
            if (castle == SIRO_NONE)
                return -1;
            // The castle id is kept for Mes_Sentaku_Kettei, and the pointed row is kept for the
            // release to compare against. The castle came from castle_list, so find stays inside
            // the list.
            siji_sagyou.value_word = castle;
            siji_sagyou.target2 = siji_sagyou.chosen_castle;
            click_oto_flag = 1;
            const auto* found =
                std::find(std::cbegin(siji_sagyou.castle_list), std::cend(siji_sagyou.castle_list), castle);
            return static_cast<int16_t>(found - std::cbegin(siji_sagyou.castle_list));
        }
        case MES_SENTAKU_BUSYO:
        case MES_SENTAKU_KAIKYUU:
        case MES_SENTAKU_KANSYOKU:
            return List_Down(x, y);
        default:
            return -1;
    }
}

// A release confirms only over the pressed item: the same province, or the same castle row. For
// the lists, the release must land on a row and within one row height of the pressed row. Example:
// with pressed_row 2, y must lie in 134..166.
bool Mes_ListWindow_Up(int16_t x, int16_t y) {
    mes_joutai.choice_press = 0;
    bool confirmed = false;
    switch (mes_joutai.dialog_kind) {
        case MES_SENTAKU_KUNI: {
            const int province = Picked_Kuni();
            confirmed = province >= 0 && province == siji_sagyou.target_house;
            break;
        }
        case MES_SENTAKU_SIRO:
            confirmed = Picked_Siro() != SIRO_NONE && siji_sagyou.chosen_castle == siji_sagyou.target2;
            break;
        case MES_SENTAKU_BUSYO:
        case MES_SENTAKU_KAIKYUU:
        case MES_SENTAKU_KANSYOKU: {
            mes_joutai.list_press = 0;
            const int pressed = mes_joutai.pressed_row;
            confirmed =
                Row_At(x, y) >= 0 && y >= kRowY + kRowH * (pressed - 1) && y <= kRowY + kRowH * (pressed + 1);
            break;
        }
        default:
            break;
    }
    if (!confirmed)
        mes_pointed_item = -1;
    return confirmed;
}

// The kind drawn is stored at the end, so the next press and release are read by this frame's
// kind. All three lists size the scroll thumb by busyo_kazu. While a list press is held, the
// scroll button, the bar drag and the drag's end are run every frame.
bool Mes_Sentaku_Frame(uint8_t kind, int /*spare*/) {
    switch (kind) {
        case MES_SENTAKU_KUNI:
            if (mes_joutai.choice_press == 1 && mes_pointed_item != -1 &&
                Kuni_Id_Valid(siji_sagyou.target_house))
                Map_Kuni_Kyouchou(siji_sagyou.target_house);
            break;
        case MES_SENTAKU_BUSYO:
        case MES_SENTAKU_KAIKYUU:
        case MES_SENTAKU_KANSYOKU:
            Gamen_Waku_Draw(kind == MES_SENTAKU_BUSYO     ? kWakuBusyo
                            : kind == MES_SENTAKU_KAIKYUU ? kWakuKaikyuu
                                                          : kWakuKansyoku);
            List_ScrollThumb_Draw(kListKind, kSijiKitSurface, siji_sagyou.busyo_kazu, kRows);
            List_ScrollButton_Draw(kListKind);
            if (mes_joutai.list_press == 1) {
                List_ScrollButton_Hit(kListKind);
                List_ScrollBar_Drag(kListKind);
                List_ScrollBar_End(kListKind);
            }
            break;
        default:
            break;
    }
    mes_joutai.dialog_kind = kind;
    return mes_chosen_item != -1;
}

// A province choice switches to that province's map, with the highlights cleared, the castle marks
// set up and the province recorded through Kuni_Sentaku_Set. A castle choice records the castle id
// kept at the press. The list kinds do nothing here.
void Mes_Sentaku_Kettei() {
    switch (mes_joutai.dialog_kind) {
        case MES_SENTAKU_KUNI: {
            const int8_t province = siji_sagyou.target_house;
            if (!Kuni_Id_Valid(province))
                return;
            map_gamen.current_province = static_cast<uint8_t>(province);
            gamen_flag.kuni = static_cast<uint8_t>(province);
            map_gamen.view_kind = MAP_VIEW_KUNI;
            std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
            map_gamen.highlight_count = 0;
            gamen_flag.siro_mark = 0;
            gamen_flag.siro_mark_mode = 1;
            gamen_flag.kuni_mark_mode = 4;
            Kuni_Sentaku_Set(0, province);
            break;
        }
        case MES_SENTAKU_SIRO:
            Gamen_Sentaku_Set(0, siji_sagyou.value_word);
            break;
        default:
            break;
    }
}

// In the castle gift, step 0 goes back to the question, which is formatted again, and step 1 goes
// back to the province choice. Its other steps do nothing, as does any other event.
void Mes_Sentaku_Cancel() {
    if (mes_joutai.choice_press == 1)
        return;
    const int8_t step = siji_sagyou.siji_step;
    if (seiji_event_bangou == SEIJI_EVENT_SYOUGUNKE) {
        if (step == 0)
            Question_Return(true);
        else if (step == 1)
            Kuni_Return(mes_sentaku_calls.syougunke_siro_list);
        return;
    }
    if (seiji_event_bangou != SEIJI_EVENT_TYOUTEI)
        return;
    switch (step) {
        case 0:
            Question_Return(false);
            break;
        case 1:
            Kuni_Return(mes_sentaku_calls.kansyoku_menu_list);
            break;
        case 2:
            Kansyoku_Return(1);
            break;
        case 3:
            Kansyoku_Return(2);
            // Returning to the general list recomputes its scroll thumb from the bar at x 778 and
            // the track from 116 to 550.
            List_ScrollThumb_Keisan(kListKind, kBarX, kTrackTop, kTrackBottom, siji_sagyou.busyo_kazu);
            break;
        case 4:
            Kansyoku_Return(3);
            break;
        default:
            break;
    }
}
