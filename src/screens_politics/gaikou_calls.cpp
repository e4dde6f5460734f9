/*
 * Fills the diplomacy screen's call table with the game's own functions: the list builders, menu
 * setters, executors, peace judgements, the cost calculation, the map hit tests and the order
 * check, with one designated initializer for each entry. gaikou_calls_start is constexpr and never
 * changes. The live table begins as a copy of it, and the screen calls only through that live
 * table, so single entries can be overwritten and later restored from the start table.
 */
#include "screens_politics/gaikou_calls.h"

#include "cmdscreen_rules/siji_hiyou.h"
#include "commands/bakufu.h"
#include "commands/gaikou_hantei.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_kankei.h"
#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/gouzoku.h"
#include "commands/gouzoku_kouka.h"
#include "commands/jiin.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "map/map_hit.h"
#include "screens_military/busyo_sirei.h"

// One line per entry, so that entries added by another change merge line by line.
constexpr gaikou_call_list gaikou_calls_start = {
    .gaikou_daimyouklist_make = Gaikou_DaimyoukList_Make,
    .gaikou_gouzokulist_make = Gaikou_GouzokuList_Make,
    .gaikou_tozamalist_make = Gaikou_TozamaList_Make,
    .gaikou_jiinlist_make = Gaikou_JiinList_Make,
    .gaikou_tyouteilist_make = Gaikou_TyouteiList_Make,
    .gaikou_bakufulist_make = Gaikou_BakufuList_Make,
    .gaikou_daimyoukmenu_set = Gaikou_DaimyoukMenu_Set,
    .gaikou_gouzokumenu_set = Gaikou_GouzokuMenu_Set,
    .gaikou_tozamamenu_set = Gaikou_TozamaMenu_Set,
    .gaikou_jiinmenu_set = Gaikou_JiinMenu_Set,
    .gaikou_tyouteimenu_set = Gaikou_TyouteiMenu_Set,
    .gaikou_bakufumenu_set = Gaikou_BakufuMenu_Set,
    .gaikou_daimyouk_exec = Gaikou_Daimyouk_Exec,
    .gaikou_gouzoku_exec = Gaikou_Gouzoku_Exec,
    .gaikou_tozama_exec = Gaikou_Tozama_Exec,
    .gaikou_jiin_exec = Gaikou_Jiin_Exec,
    .gaikou_tyoutei_exec = Gaikou_Tyoutei_Exec,
    .gaikou_bakufu_exec = Gaikou_Bakufu_Exec,
    .gaikou_wagikaitou_calc = Gaikou_WagiKaitou_Calc,
    .gaikou_kaitou_kakuritu = Gaikou_Kaitou_Kakuritu,
    .siji_cost_keisan = Siji_Cost_Keisan,
    .map_kuni_hittest = Map_Kuni_HitTest,
    .map_siro_hittest = Map_Siro_HitTest,
    .busyo_sirei_kanou = Busyo_Sirei_Kanou,
};
// constinit makes this copy a constant initialization. The table is therefore filled before any
// dynamic static initializer in another file could call through it.
constinit gaikou_call_list gaikou_calls = gaikou_calls_start;
