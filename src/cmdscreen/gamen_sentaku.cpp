// The command screen's selection.
#include "cmdscreen/gamen_sentaku.h"

#include <cstring>

#include "cmdscreen_rules/jikoku_list_make.h"
#include "cmdscreen_rules/kuni_toukei.h"
#include "cmdscreen_rules/senryaku_kouho_make.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "commands/gunbi_waku.h"
#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/senryaku_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "map/kuni_piece.h"
#include "map/map_mark.h"
#include "map/map_view.h"
#include "ui/list_window.h"

namespace {

// The armaments menus whose availability a new turn computes: the three menus, then the four
// submenus.
constexpr int kGunbiKanouMenus[] = {0, 1, 2, 11, 12, 13, 14};
// Bytes of siji_sentaku the reset clears: the nine bar buttons and the sixteen item states.
constexpr size_t kMenuStateBytes = sizeof siji_sentaku.bar_open + sizeof siji_sentaku.item_state;
// The general list's scroll bar of the right-hand panel (list kind 0).
constexpr uint8_t kPanelListKind = 0;
// The x of the bar and its track's top and bottom, passed with the general count to
// List_ScrollThumb_Keisan.
constexpr int16_t kPanelBarX = 778;
constexpr int16_t kPanelTrackTop = 116;
constexpr int16_t kPanelTrackBottom = 550;
// The general list's scroll bar as the guns dialog draws it.
constexpr uint8_t kTeppouListKind = 30;
// Same x and track top as the panel's bar; only the track ends 50 higher, at 500 instead of 550.
constexpr int16_t kTeppouBarX = 778;
constexpr int16_t kTeppouTrackTop = 116;
constexpr int16_t kTeppouTrackBottom = 500;

// An invalid castle gives -1, so two invalid castles compare as the same province in the kind-3
// test of Gamen_Sentaku_Set.
int8_t Siro_Kuni(int16_t castle) {
    return Siro_Id_Valid(castle) ? siro_table[castle].province : -1;
}

}  // namespace

// While another house acts, only the map highlights are rebuilt. The statistics and own-province
// list at the end are refreshed in both cases.
void Gamen_Sentaku_Init() {
    jikoku_list.pointed_castle = SIRO_NONE;
    if (sys_joutai.acting_house != sys_joutai.player_house) {
        Map_KuniHighlight_Make();
    } else {
        siji_sentaku.open_menu = -1;
        // Clears kMenuStateBytes bytes from the start of siji_sentaku, counted as the sizes of the
        // bar buttons and item states.
        std::memset(&siji_sentaku, 0, kMenuStateBytes);
        sys_joutai.meirei_bangou = 0;
        siji_sentaku.dialog_open = 0;
        siji_sentaku.meirei_bangou_jikkou = 0;
        // Outside diplomacy the memset of siji_sagyou below zeroes all of these again. So
        // target_house and value_word end as -1 only in diplomacy and as 0 otherwise.
        siji_sagyou.siji_step = 0;
        siji_sagyou.target2 = 0;
        siji_sagyou.cp_cost = 0;
        siji_sagyou.target_house = -1;
        siji_sagyou.value_word = -1;
        std::memset(&gamen_work, 0, sizeof gamen_work);
        // Diplomacy keeps its lists across the houses' turns (the proposals read them).
        if (sys_joutai.game_state != GAME_STATE_GAIKOU)
            std::memset(&siji_sagyou, 0, sizeof siji_sagyou);
        // Runs after the whole-record clear in every state, so each int16_t selection cell ends as
        // -1 (all bytes 0xFF).
        std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
        // The view returns to the whole country with no scroll offset, and castle marks are reset
        // for the new turn.
        map_gamen.offset_x = 0;
        map_gamen.offset_y = 0;
        map_gamen.totugeki_mode = 1;
        map_gamen.view_kind = MAP_VIEW_ZENKOKU;
        siji_sentaku.pressed_button = -1;
        Map_SiroMark_AllReset();
        if (sys_joutai.game_state == GAME_STATE_SENRYAKU) {
            // The built flag is cleared first so the strategy candidates are remade for this turn
            // before the list is drawn.
            senryaku_kouho.built = 0;
            Siji_KouhoSenryaku_Make();
        }
        gamen_flag.list_open = 0;
        gamen_flag.kuni_mark = 0;
        gamen_flag.siro_mark = 0;
        // Armaments availability is computed for menus 0, 1, 2 and submenus 11 to 14 only, each
        // with 0 as the last argument.
        if (sys_joutai.game_state == GAME_STATE_GUNBI) {
            for (int menu : kGunbiKanouMenus)
                Siji_CommandKanou_Check(GAME_STATE_GUNBI, menu, 0);
        }
    }
    // Runs in both branches, after any reset, so the figures reflect the state just set.
    Kuni_Jouhou_Keisan();
    Jikoku_List_Make();
}

// The count restarts at 0 and the list is zeroed, so entries past the new count read 0. Only
// generals that appeared, are present and alive, and are placed at the castle by Busyo_Siro_Get
// are added, in id order.
void Siro_BusyoPanel_Make(int16_t castle) {
    siji_sagyou.busyo_kazu = 0;
    std::memset(siji_sagyou.busyo_list, 0, sizeof siji_sagyou.busyo_list);
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.appeared != 1 || b.absent != 0 || b.dead != 0)
            continue;
        if (Busyo_Siro_Get(g) == castle)
            siji_sagyou.busyo_list[siji_sagyou.busyo_kazu++] = g;
    }
    // The scroll thumb is computed from the count just filled, so it must follow the loop.
    List_ScrollThumb_Keisan(kPanelListKind, kPanelBarX, kPanelTrackTop, kPanelTrackBottom,
                            siji_sagyou.busyo_kazu);
    siji_sagyou.busyo_top = 0;
}

// Column 1 of a selection slot holds a castle. Column 0 holds a province, written by
// Kuni_Sentaku_Set.
void Gamen_Sentaku_Set(uint8_t kind, int16_t castle) {
    int16_t(&sel)[3][3] = siji_sagyou.selection;
    switch (kind) {
        case 0:
        case 1:
            sel[kind][1] = castle;
            Map_SiroChuusin_Set(castle);
            break;
        case 2:
            sel[2][1] = castle;
            break;
        case 3:
            sel[2][1] = castle;
            Map_SiroChuusin_Set(sel[0][1]);
            sel[1][1] = sel[0][1];
            // With slot 0 in province 5: a chosen castle in province 7 empties slot 2, while one
            // in province 5 stays. Slot 1 always becomes a copy of slot 0.
            if (Siro_Kuni(castle) != Siro_Kuni(sel[0][1]))
                sel[2][1] = SIRO_NONE;
            break;
        default:
            sel[2][1] = castle;
            Map_SiroChuusin_Set(castle);
            break;
    }
}

void Kuni_Sentaku_Set(uint8_t slot, int8_t province) {
    // The province picture loads for any slot. Slots other than 0 and 1 record nothing.
    Map_KuniGazou_Load(province);
    if (slot == 0 || slot == 1)
        siji_sagyou.selection[slot][0] = province;
}

void Gunbi_Kekka_Kousin(uint8_t kousin) {
    // The two bits are tested independently. The thumb is recomputed before any reset, and the
    // reset also reruns the statistics and own-province list.
    if (kousin & GUNBI_KOUSIN_TEPPOU_THUMB)
        List_ScrollThumb_Keisan(kTeppouListKind, kTeppouBarX, kTeppouTrackTop, kTeppouTrackBottom,
                                siji_sagyou.busyo_kazu);
    if (kousin & GUNBI_KOUSIN_SENTAKU)
        Gamen_Sentaku_Init();
}
