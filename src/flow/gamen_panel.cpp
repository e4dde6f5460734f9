// The map and the right-hand panel of the main game screen.
#include "flow/gamen_panel.h"

#include <cstring>
#include <iterator>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/kuni_toukei.h"
#include "core/fixed_ids.h"
#include "core/gamen_flag.h"
#include "core/id_check.h"
#include "core/jikoku_list.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "map/map_hit.h"
#include "map/map_view.h"
#include "ui/hit_rect.h"
#include "ui/list_scroll.h"

namespace {

// The rows of the right-hand general list: 28 rows of 16 pixels from y 118.
constexpr int kPanelRows = 28;
// With a height of 16 and a last pixel of 14, each row answers y from top to top+14 and leaves one
// pixel free: row 0 takes y 118..132 and row 1 takes 134..148, so y 133 lies on no row.
constexpr int kPanelRowTop = 118;
constexpr int kPanelRowHeight = 16;
constexpr int kPanelRowLast = 14;  // a row's last pixel below its top
constexpr int kPanelX0 = 484;
constexpr int kPanelX1 = 776;
// The header of that list (a click sorts by its column) and the panel's reach.
constexpr int kHeaderX0 = 492;
constexpr int kHeaderX1 = 778;
constexpr int kHeaderY0 = 100;
constexpr int kHeaderY1 = 114;
// The province map's area, inside the 480 x 480 view.
constexpr int kMapX0 = 1;
constexpr int kMapX1 = 479;
constexpr int kMapY0 = 93;
constexpr int kMapY1 = 571;
// Movements in a row before the province-0 pictures swap.
constexpr uint8_t kDragSwap = 10;
// The list kind of the right-hand general list's scroll bar.
constexpr uint8_t kPanelListKind = 0;
// The first bytes of siji_sentaku a map click clears: the bar buttons and the item states.
constexpr size_t kMenuStateBytes = sizeof siji_sentaku.bar_open + sizeof siji_sentaku.item_state;

// Both ends are included, so the map answers x 1..479 and y 93..571; x 0 and y 92 count as off the
// map.
bool In_Map() {
    return In_Range(mouse_joutai.x, kMapX0, kMapX1) && In_Range(mouse_joutai.y, kMapY0, kMapY1);
}

// Only a valid castle id held by the player's house passes, so SIRO_NONE or another house's castle
// makes header presses silent and header releases leave the list unsorted.
bool Pointed_Own_Castle() {
    const int16_t c = jikoku_list.pointed_castle;
    return Siro_Id_Valid(c) && siro_table[c].house == sys_joutai.player_house;
}

// Clears the whole gyou_sentaku array, every row mark of the general list.
void Marks_Clear() {
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
}

bool On_Header() {
    return In_Range(mouse_joutai.x, kHeaderX0, kHeaderX1) && In_Range(mouse_joutai.y, kHeaderY0, kHeaderY1);
}

// Flips bunkatu_bubun between 0 and 1 and reloads province KUNI_BUNKATU so the other picture
// shows. It also zeroes the held-button and drag flags and the movement count, so a further swap
// needs a new drag.
void Bunkatu_Swap() {
    bunkatu_bubun = bunkatu_bubun == 0 ? 1 : 0;
    Map_Kuni_Load(KUNI_BUNKATU);
    siji_sentaku.button_held = 0;
    siji_sentaku.drag_flag = 0;
    map_drag_count = 0;
}

}  // namespace

// The pointer's row r stands for list entry busyo_top + r. For example, y 150 with busyo_top 5
// falls in row 2 (top 118+32=150, last 164), which is entry 7.
void Gamen_ListPanel_Hover() {
    if (siji_sentaku.drag_flag != 0 || !In_Range(mouse_joutai.x, kPanelX0, kPanelX1))
        return;
    for (int r = 0; r < kPanelRows; ++r) {
        const int top = kPanelRowTop + kPanelRowHeight * r;
        if (!In_Range(mouse_joutai.y, top, top + kPanelRowLast))
            continue;
        const int entry = siji_sagyou.busyo_top + r;
        // An entry past the filled list or the array ends the scan with no effect, because the
        // rows do not overlap and no other row can hold this y.
        if (entry < 0 || entry >= siji_sagyou.busyo_kazu ||
            entry >= static_cast<int>(std::size(siji_sagyou.busyo_list)))
            return;
        // While the button is held, only the click flag is raised; the general is pointed and
        // marked only when this runs without the held button.
        if (siji_sentaku.button_held == 1) {
            click_oto_flag = 1;
            return;
        }
        jikoku_list.pointed_general = siji_sagyou.busyo_list[entry];
        Marks_Clear();
        // The list holds up to 3000 generals but only 999 rows can carry a mark: a row past them
        // is pointed without a mark rather than written past the marks.
        if (entry < static_cast<int>(sizeof siji_sagyou.gyou_sentaku))
            siji_sagyou.gyou_sentaku[entry] = 1;
        jikoku_list.page = 1;
        return;
    }
}

// Any call made outside a held drag on a province map, or while kassen.sikou_kougeki is set,
// zeroes the count, so the ten movements must come in one unbroken drag.
void Gamen_MapDrag_Run() {
    const bool dragging = siji_sentaku.button_held == 1 && siji_sentaku.drag_flag == 1;
    if (map_gamen.view_kind != MAP_VIEW_KUNI || kassen.sikou_kougeki != 0 || !dragging) {
        map_drag_count = 0;
        return;
    }
    // Leaving the map area pauses the count without zeroing it.
    if (!In_Map())
        return;
    const int8_t step = siji_sagyou.siji_step;
    // In the diplomacy state, command steps 10 to 12 neither count nor swap.
    if (sys_joutai.game_state == GAME_STATE_GAIKOU && (step == 10 || step == 11 || step == 12))
        return;
    // The count stops rising at kDragSwap. The tenth counted call reaches 10 and swaps, and
    // Bunkatu_Swap then zeroes the count again.
    if (map_drag_count < kDragSwap)
        ++map_drag_count;
    if (map_drag_count < kDragSwap)
        return;
    // Without a dialog, the swap happens only while province 0 is the map shown, and it also
    // unpoints the castle. With a dialog open, the province recorded in gamen_flag.kuni decides,
    // and the pointed castle stays.
    if (siji_sentaku.dialog_open == 0 && map_gamen.current_province == KUNI_BUNKATU) {
        Bunkatu_Swap();
        jikoku_list.pointed_castle = SIRO_NONE;
    } else if (siji_sentaku.dialog_open != 0 && gamen_flag.kuni == KUNI_BUNKATU) {
        Bunkatu_Swap();
    }
}

void Map_BunkatuZu_Set(int16_t castle) {
    Map_BunkatuZu_Select(castle);
}

// The press changes no state and only decides whether the click flag is raised; every change waits
// for Gamen_MapPanel_Up.
void Gamen_MapPanel_Down() {
    if (map_gamen.view_kind == MAP_VIEW_ZENKOKU) {
        if (Map_Kuni_HitTest() != MAP_KUNI_NASI)
            click_oto_flag = 1;
        return;
    }
    // Off the map, a header press sounds only under the same condition on which the release sorts:
    // the pointed castle is the player's.
    if (!In_Map()) {
        if (On_Header() && Pointed_Own_Castle())
            click_oto_flag = 1;
        // Gamen_ListPanel_Hover is reached only for x 492..778 and then checks its own 484..776,
        // so list rows answer presses on x 492..776.
        if (In_Range(mouse_joutai.x, kHeaderX0, kHeaderX1))
            Gamen_ListPanel_Hover();
        return;
    }
    if (Map_Siro_HitTest(mouse_joutai.x, mouse_joutai.y, map_gamen.current_province) != SIRO_NONE)
        click_oto_flag = 1;
}

void Gamen_MapPanel_Up() {
    if (map_gamen.view_kind == MAP_VIEW_ZENKOKU) {
        const uint8_t p = Map_Kuni_HitTest();
        if (p == MAP_KUNI_NASI)
            return;
        // Zeroes the first kMenuStateBytes of siji_sentaku, the bar buttons and the item states,
        // so no menu stays open over the province map that replaces the whole-country view.
        std::memset(&siji_sentaku, 0, kMenuStateBytes);
        map_gamen.view_kind = MAP_VIEW_KUNI;
        Map_Kuni_Load(p);
        jikoku_list.pointed_castle = SIRO_NONE;
        Kuni_Jouhou_Keisan();
        return;
    }
    if (!In_Map()) {
        // Sorting goes back to the list's top, to page 0 and to no marked row, because the old top
        // and marks belonged to the old order.
        if (On_Header() && Pointed_Own_Castle()) {
            Itiran_Busyo_Sort(Itiran_BusyoColumn_Get(mouse_joutai.x));
            siji_sagyou.busyo_top = 0;
            jikoku_list.page = 0;
            Marks_Clear();
        }
        // The list rows and the scroll bar answer only while a castle is pointed. The scroll calls
        // run in a fixed order: button hit, bar drag, then bar end.
        if (jikoku_list.pointed_castle != SIRO_NONE) {
            Gamen_ListPanel_Hover();
            List_ScrollButton_Hit(kPanelListKind);
            List_ScrollBar_Drag(kPanelListKind);
            List_ScrollBar_End(kPanelListKind);
        }
        return;
    }
    const int16_t c = Map_Siro_HitTest(mouse_joutai.x, mouse_joutai.y, map_gamen.current_province);
    // A release on empty map unpoints both the castle and the general and returns to page 0.
    if (!Siro_Id_Valid(c)) {
        jikoku_list.pointed_castle = SIRO_NONE;
        jikoku_list.pointed_general = BUSHO_NONE;
        jikoku_list.page = 0;
        return;
    }
    std::memset(&siji_sentaku, 0, kMenuStateBytes);
    jikoku_list.pointed_castle = c;
    jikoku_list.page = 0;
    siro_panel_hyourou = Siro_HyourouRank_Get(c);
    const int8_t p = siro_table[c].province;
    // Kuni_Check validates the castle's province and is given this function's name. A castle in
    // another province switches the map to it; for province 0, the picture holding the castle is
    // chosen before the load.
    if (Kuni_Check(p, "Gamen_MapPanel_Up") && p != map_gamen.current_province) {
        if (p == KUNI_BUNKATU)
            Map_BunkatuZu_Set(c);
        Map_Kuni_Load(p);
        Kuni_Jouhou_Keisan();
    }
    // The castle's general list is rebuilt and sorted with Itiran_BusyoMibun_Sort(0), and it
    // starts with no row marked.
    Siro_BusyoPanel_Make(c);
    Itiran_BusyoMibun_Sort(0);
    Marks_Clear();
}
