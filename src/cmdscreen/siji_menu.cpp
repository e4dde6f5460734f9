// The command menus and the command numbers.
#include "cmdscreen/siji_menu.h"

#include <cstring>
#include <iterator>

#include "cmdscreen/gunji_calls.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "commands/bakufu.h"
#include "commands/gaikou_list.h"
#include "commands/gouzoku.h"
#include "commands/jiin.h"
#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_list.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "map/map_view.h"
#include "ui/list_window.h"

namespace {

// The bars of politics, diplomacy, armaments and strategy.
constexpr siji_bar_row kBars[] = {
    {5, {9, 10, 3, 4, 2}, 3, 4},
    {8, {9, 4, 3, 5, 4, 3, 4, 2}, 6, 7},
    {5, {4, 4, 6, 4, 2}, 3, 4},
    {3, {3, 4, 2}, 1, 2},
};

// The armaments rows: prompt, execution number and the list code of their first list.
struct gunbi_row {
    // The prompt number written to sys_joutai.meirei_bangou.
    int8_t meirei;
    // The execution number written to siji_sentaku.meirei_bangou_jikkou.
    int8_t jikkou;
    // Passed to gunbi_taisyoulist_make as the code of the list the dialog opens on.
    uint8_t list_code;
};
// Indexed by menu item, e.g. item 0 gives prompt 10, execution 9 and list 0; items 2 to 4 open the
// same list 2.
constexpr gunbi_row kGunbiGroup0[] = {
    {10, 9, 0}, {12, 10, 1}, {13, 19, 2}, {14, 20, 2}, {15, 21, 2}, {16, 22, 3}, {17, 23, 4},
};
constexpr gunbi_row kGunbiGroup1[] = {{18, 11, 5}, {19, 12, 7}, {20, 13, 71}, {21, 14, 6}};
// Row 7 is reached by item 7 directly, or by item 5 when item 5's state is lit (see Gunbi_Select).
constexpr gunbi_row kGunbiGroup2[] = {
    {22, 15, 81}, {23, 16, 83}, {24, 17, 85}, {25, 24, 90},
    {26, 25, 92}, {27, 26, 94}, {28, 27, 96}, {29, 28, 87},
};
// 武将駐留 (group 0, item 5) starts without a target house or value.
constexpr int8_t kGunbiTyuuryuuItem = 5;
// Plots, item 5: the sixth top-level row (隣国不穏化) when that row is lit, else the first row of
// the subversion submenu; the top-level row is item 7 of the table.
constexpr int8_t kGunbiFuonItem = 5;
constexpr int8_t kGunbiFuonRow = 7;

// The first step of every dialog and the steps some commands open at.
constexpr int8_t kStepYorikiSiro = 8;     // 寄騎配備: the castle list
constexpr int8_t kStepKatokuKakunin = 4;  // 家督譲渡: the confirmation
constexpr int8_t kStepBukekizoku = 6;     // 武家貴族: the result
constexpr uint8_t kYorikiPhase = 2;       // 寄騎配備's castle-list mode

// The scroll bars the first lists set up: the castle list of 寄騎配備 (list kind 6) and the
// right-hand general list (kind 0).
constexpr uint8_t kYorikiListKind = 6;
constexpr uint8_t kPanelListKind = 0;

// The system submenus: the game entries (ロード, セーブ, タイトルに戻る, 終了) and the settings
// (サウンド, 野戦の絵).
constexpr uint8_t kPopupGame = 1;
constexpr uint8_t kPopupSettei = 2;
// Game entries 1 to 4 give execution numbers 112 to 115.
constexpr int8_t kJikkouLoad = 112;
// Settings entries 0 and 1 give 116 and 117.
constexpr int8_t kJikkouSound = 116;

// Prompt and execution share the number; both are truncated to int8_t.
void Numbers_Set(int n) {
    sys_joutai.meirei_bangou = static_cast<int8_t>(n);
    siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(n);
}

void Numbers_Set(int meirei, int jikkou) {
    sys_joutai.meirei_bangou = static_cast<int8_t>(meirei);
    siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(jikkou);
}

// What every command row sets unless its row says otherwise.
void Command_Row_Common() {
    // The Select functions call this before their own settings, so a row's own step or view, set
    // afterwards, wins over these zeros.
    siji_sagyou.siji_step = 0;
    gamen_work.dialog_phase = 0;
    gamen_flag.kuni_mark = 1;
    gamen_flag.kuni_mark_mode = 0;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
}

void Marks_Clear() {
    // Zeroes the whole row-selection array and the ready flag.
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    siji_sagyou.ready_flag = 0;
}

// Item 0 and item 3 build the same house list but carry execution numbers 91 and 94. Any other
// item keeps the old execution number, though the prompt number is still set to the list entry.
void Itiran_Select(int8_t item) {
    sys_joutai.meirei_bangou = SIJI_MEIREI_ITIRAN;
    map_gamen.view_kind = MAP_VIEW_KUNI;
    gamen_flag.kuni = 255;
    siji_sagyou.chosen_row = -1;
    gamen_flag.kuni_mark = 0;
    gamen_flag.kuni_mark_mode = 0;
    switch (item) {
        case 0:
            siji_sentaku.meirei_bangou_jikkou = 91;
            Itiran_Daimyouk_Make();
            break;
        case 1:
            siji_sentaku.meirei_bangou_jikkou = 92;
            Itiran_Bushog_Make();
            break;
        case 2:
            siji_sentaku.meirei_bangou_jikkou = 93;
            Itiran_Busyo_Make();
            break;
        case 3:
            siji_sentaku.meirei_bangou_jikkou = 94;
            Itiran_Daimyouk_Make();
            break;
        default:
            break;
    }
    // The lists open on the province of the player's main castle.
    const int8_t house = sys_joutai.player_house;
    // If the house or its main castle fails its check, Map_Kuni_Load is skipped and the province
    // map keeps whatever province it had.
    if (Daimyouk_Check(house, "Siji_Menu_Select")) {
        const int16_t castle = daimyouk_table[house].main_castle;
        if (Siro_Check(castle, "Siji_Menu_Select"))
            Map_Kuni_Load(siro_table[castle].province);
    }
    // Run for every item, including one that built no list.
    List_ScrollThumb_Keisan(kPanelListKind, 778, 116, 550, siji_sagyou.busyo_kazu);
}

// item_state[0] lit picks the game submenu, else item_state[1] lit picks the settings. E.g. game
// item 2 gives execution 113 and chosen 3. Items outside a submenu's range, or neither state lit,
// open the popup without a chosen entry.
void System_Select(int8_t item) {
    sys_joutai.meirei_bangou = SIJI_MEIREI_SYSTEM;
    system_popup.open = 1;
    gamen_flag.kuni_mark = 0;
    gamen_flag.kuni_mark_mode = 0;
    if (siji_sentaku.item_state[0] == 1) {
        system_popup.kind = kPopupGame;
        // Entry 0 of the game submenu (新規開始) is never lit, so never chosen.
        if (item >= 1 && item <= 4) {
            siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(kJikkouLoad + item - 1);
            system_popup.chosen = static_cast<uint8_t>(item + 1);
        }
    } else if (siji_sentaku.item_state[1] == 1) {
        system_popup.kind = kPopupSettei;
        if (item == 0 || item == 1) {
            siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(kJikkouSound + item);
            system_popup.chosen = static_cast<uint8_t>(item + 1);
        }
    }
}

// Group 0 items 0 to 8 give numbers 1 to 9; group 1 gives 10 to 19; group 2 gives 20 to 22. These
// are the same ranges Siji_Cost_Keisan splits politics costs by.
void Naisei_Select(int8_t group, int8_t item) {
    switch (group) {
        case 0:
            if (item >= 0 && item <= 8) {
                Command_Row_Common();
                Numbers_Set(item + 1);
                Naisei_TaisyouList_Make(0);
            }
            break;
        case 1:
            // Item 7 is tested first because it also lies in the 0 to 9 range handled below.
            if (item == 7) {
                Command_Row_Common();
                Numbers_Set(17);
                // 寄騎配備 opens straight at its castle list, with the list tops, value and chosen
                // castle reset and no rows marked.
                siji_sagyou.siji_step = kStepYorikiSiro;
                gamen_work.dialog_phase = kYorikiPhase;
                siji_sagyou.castle_top = 0;
                siji_sagyou.busyo_top = 0;
                siji_sagyou.value_word = 0;
                siji_sagyou.chosen_castle = SIRO_NONE;
                gamen_work.slider_amount = 0;
                Marks_Clear();
                gamen_flag.list_open = 1;
                // castle_count is read for the scroll thumb after the evaluation with 1 and before
                // the one with 0.
                Jinji_Taisyou_Hyouka(1);
                List_ScrollThumb_Keisan(kYorikiListKind, 624, 136, 505, siji_sagyou.castle_count);
                Jinji_Taisyou_Hyouka(0);
            } else if (item >= 0 && item <= 9) {
                Command_Row_Common();
                Numbers_Set(item + 10);
                Jinji_Taisyou_Hyouka(0);
            }
            break;
        case 2:
            if (item >= 0 && item <= 2) {
                Command_Row_Common();
                Numbers_Set(item + 20);
                if (item == 1) {
                    siji_sagyou.siji_step = kStepKatokuKakunin;
                    // Must follow Numbers_Set, since the cost is looked up from the execution
                    // number; 21 falls to the keisyou setter.
                    Siji_Cost_Keisan();
                    siji_sagyou.province_count = 0;
                    gamen_flag.list_open = 1;
                    hai_iie_flag = 1;
                }
                Keisyou_TaisyouList_Make(0);
            }
            break;
        case 3:
            Itiran_Select(item);
            break;
        case 4:
            System_Select(item);
            break;
        default:
            break;
    }
}

// Numbers follow the diplomacy cost ranges: group 0 gives 1 to 34, group 1 gives 35 to 38, up to
// group 5 with 51 to 53.
void Gaikou_Select(int8_t group, int8_t item) {
    switch (group) {
        case 0:
            // Item 36 gets 28, the number the general rule would give it, but its own list
            // builder; it is tested first because 36 lies in 9 to 42.
            if (item == 36) {
                Command_Row_Common();
                Numbers_Set(28);
                Gaikou_DaimyoukStep_List(0);
                // Set after the list call, so the dialog opens at step 0 whatever step the call
                // left.
                siji_sagyou.siji_step = 0;
            } else if (item >= 9 && item <= 42) {
                Command_Row_Common();
                Numbers_Set(item - 8);
                Gaikou_DaimyoukList_Make(0);
            }
            break;
        case 1:
            if (item >= 0 && item <= 3) {
                Command_Row_Common();
                Numbers_Set(item + 35);
                Gaikou_GouzokuList_Make(0);
            }
            break;
        case 2:
            if (item >= 0 && item <= 2) {
                Command_Row_Common();
                Numbers_Set(item + 39);
                Gaikou_TozamaList_Make(0);
            }
            break;
        case 3:
            if (item >= 0 && item <= 4) {
                Command_Row_Common();
                Numbers_Set(item + 42);
                Gaikou_JiinList_Make(0);
            }
            break;
        case 4:
            if (item == 3) {
                // 武家貴族 is carried out and paid at once; the dialog shows its result.
                Command_Row_Common();
                Numbers_Set(50);
                siji_sagyou.siji_step = kStepBukekizoku;
                // The command runs before its list is built, and hai_iie_flag is cleared after it
                // runs.
                Gaikou_Tyoutei_Exec();
                hai_iie_flag = 0;
                Gaikou_TyouteiList_Make(0);
            } else if (item >= 0 && item <= 2) {
                Command_Row_Common();
                Numbers_Set(item + 47);
                Gaikou_TyouteiList_Make(0);
            }
            break;
        case 5:
            if (item >= 0 && item <= 2) {
                Command_Row_Common();
                Numbers_Set(item + 51);
                Gaikou_BakufuList_Make(0);
            }
            break;
        case 6:
            Itiran_Select(item);
            break;
        case 7:
            System_Select(item);
            break;
        default:
            break;
    }
}

// The first list is built through the gunji_calls table, so a test's replacement receives the
// row's list code.
void Gunbi_Row(const gunbi_row& row) {
    Command_Row_Common();
    Numbers_Set(row.meirei, row.jikkou);
    gunji_calls.gunbi_taisyoulist_make(0, row.list_code);
}

void Gunbi_Select(int8_t group, int8_t item) {
    switch (group) {
        case 0:
            if (item >= 0 && item < static_cast<int8_t>(std::size(kGunbiGroup0))) {
                Gunbi_Row(kGunbiGroup0[item]);
                // Set after the list call, overriding what it left for the target house and value.
                if (item == kGunbiTyuuryuuItem) {
                    siji_sagyou.target_house = -1;
                    siji_sagyou.value_word = -1;
                }
            }
            break;
        case 1:
            if (item >= 0 && item < static_cast<int8_t>(std::size(kGunbiGroup1)))
                Gunbi_Row(kGunbiGroup1[item]);
            break;
        case 2:
            // With item 5 lit, item becomes 7: prompt 29, execution 28, list 87. Otherwise item 5
            // takes row 5: prompt 27, execution 26, list 94.
            if (item == kGunbiFuonItem && siji_sentaku.item_state[kGunbiFuonItem] == 1)
                item = kGunbiFuonRow;
            if (item >= 0 && item < static_cast<int8_t>(std::size(kGunbiGroup2)))
                Gunbi_Row(kGunbiGroup2[item]);
            break;
        case 3:
            Itiran_Select(item);
            break;
        case 4:
            System_Select(item);
            break;
        default:
            break;
    }
}

// The three items give prompts 11 to 13 and execution numbers 9 to 11.
void Senryaku_Select(int8_t group, int8_t item) {
    switch (group) {
        case 0:
            if (item == 0) {
                Command_Row_Common();
                Numbers_Set(11, 9);
                Senryaku_EngunKouho_Make();
            } else if (item == 1) {
                Command_Row_Common();
                Numbers_Set(12, 10);
                Senryaku_KougekiKuni_Make();
            } else if (item == 2) {
                // 順番組替 works on the province map shown, with no marks.
                Command_Row_Common();
                Numbers_Set(13, 11);
                Gun_SlotSiyou_Count();
                // Reloads the province already current, rather than the main castle's province
                // that Itiran_Select loads.
                map_gamen.view_kind = MAP_VIEW_KUNI;
                Map_Kuni_Load(map_gamen.current_province);
                siji_sagyou.value_word = -1;
                siji_sagyou.target2 = -1;
                gamen_flag.kuni_mark = 0;
                gamen_flag.siro_mark = 0;
                gamen_flag.kuni_mark_mode = 0;
                hai_iie_flag = 0;
            }
            break;
        case 1:
            Itiran_Select(item);
            break;
        case 2:
            System_Select(item);
            break;
        default:
            break;
    }
}

}  // namespace

// Relies on the four phase states being consecutive, in the order of kBars; any other state
// returns null.
const siji_bar_row* Siji_Bar_Get(int game_state) {
    if (game_state < GAME_STATE_NAISEI || game_state > GAME_STATE_SENRYAKU)
        return nullptr;
    return &kBars[game_state - GAME_STATE_NAISEI];
}

void Siji_Menu_Select(int8_t group, int8_t item) {
    // A select while menu_opening has not reached item_count returns without changing anything.
    if (siji_sentaku.menu_opening != siji_sentaku.item_count)
        return;
    // These resets run for every phase before the phase's own row settings, closing the right-hand
    // panel and clearing the marks.
    siji_sentaku.dialog_open = 1;
    siji_sagyou.siji_step = 0;
    gamen_work.dialog_phase = 0;
    jikoku_list.pointed_castle = SIRO_NONE;
    jikoku_list.page = 0;
    hai_iie_flag = 0;
    Marks_Clear();
    // A wheel turn still waiting belongs to the screen being left.
    wheel_joutai.pending = 0;
    wheel_joutai.target = 0;
    switch (sys_joutai.game_state) {
        case GAME_STATE_NAISEI:
            Naisei_Select(group, item);
            break;
        case GAME_STATE_GAIKOU:
            Gaikou_Select(group, item);
            break;
        case GAME_STATE_GUNBI:
            Gunbi_Select(group, item);
            break;
        case GAME_STATE_SENRYAKU:
            Senryaku_Select(group, item);
            break;
        default:
            break;
    }
}

// Returns 0 while a row that opens a submenu is lit (state 1), and 1 otherwise, including for
// every other menu kind.
int Siji_MenuJoutai_Check() {
    const int8_t* s = siji_sentaku.item_state;
    // Kind 9 is the first armaments menu (its ship and station rows open submenus), kind 11 the
    // plots menu (betrayal and subversion).
    if (siji_sentaku.open_menu == SIJI_MENU_KIND_FIRST)
        return s[2] == 1 || s[3] == 1 || s[4] == 1 ? 0 : 1;
    if (siji_sentaku.open_menu == SIJI_MENU_KIND_FIRST + 2)
        return s[3] == 1 || s[4] == 1 ? 0 : 1;
    return 1;
}

void Siji_MenuFlag_Clear() {
    // Zeroes every item state, including the lit flags that System_Select and Gunbi_Select test.
    std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
}
