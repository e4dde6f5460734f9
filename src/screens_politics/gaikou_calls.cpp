#include "screens_politics/gaikou_calls.h"

#include "cmdscreen/siji_hiyou.h"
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

namespace {

// One assignment per entry, so that entries added by another change merge line by line.
constexpr gaikou_call_list Gaikou_Calls_Default() {
    gaikou_call_list c{};
    c.gaikou_daimyouklist_make = Gaikou_DaimyoukList_Make;
    c.gaikou_gouzokulist_make = Gaikou_GouzokuList_Make;
    c.gaikou_tozamalist_make = Gaikou_TozamaList_Make;
    c.gaikou_jiinlist_make = Gaikou_JiinList_Make;
    c.gaikou_tyouteilist_make = Gaikou_TyouteiList_Make;
    c.gaikou_bakufulist_make = Gaikou_BakufuList_Make;
    c.gaikou_daimyoukmenu_set = Gaikou_DaimyoukMenu_Set;
    c.gaikou_gouzokumenu_set = Gaikou_GouzokuMenu_Set;
    c.gaikou_tozamamenu_set = Gaikou_TozamaMenu_Set;
    c.gaikou_jiinmenu_set = Gaikou_JiinMenu_Set;
    c.gaikou_tyouteimenu_set = Gaikou_TyouteiMenu_Set;
    c.gaikou_bakufumenu_set = Gaikou_BakufuMenu_Set;
    c.gaikou_daimyouk_exec = Gaikou_Daimyouk_Exec;
    c.gaikou_gouzoku_exec = Gaikou_Gouzoku_Exec;
    c.gaikou_tozama_exec = Gaikou_Tozama_Exec;
    c.gaikou_jiin_exec = Gaikou_Jiin_Exec;
    c.gaikou_tyoutei_exec = Gaikou_Tyoutei_Exec;
    c.gaikou_bakufu_exec = Gaikou_Bakufu_Exec;
    c.gaikou_wagikaitou_calc = Gaikou_WagiKaitou_Calc;
    c.gaikou_kaitou_kakuritu = Gaikou_Kaitou_Kakuritu;
    c.siji_cost_keisan = Siji_Cost_Keisan;
    c.map_kuni_hittest = Map_Kuni_HitTest;
    c.map_siro_hittest = Map_Siro_HitTest;
    c.busyo_sirei_kanou = Busyo_Sirei_Kanou;
    return c;
}

}  // namespace

constinit gaikou_call_list gaikou_calls = Gaikou_Calls_Default();

void Gaikou_Calls_Reset() {
    gaikou_calls = Gaikou_Calls_Default();
}
