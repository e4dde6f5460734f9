#include "cmdscreen/siji_calls.h"

#include "commands/bakufu.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gouzoku.h"
#include "commands/gunbi_cost.h"
#include "commands/gunbi_huon.h"
#include "commands/gunbi_jikkou.h"
#include "commands/jiin.h"
#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "map/map_hit.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/kougeki_kuni.h"
#include "screens_military/senryaku_busyo.h"
#include "screens_military/senryaku_hiyou.h"

namespace {

// One assignment per entry, so that entries added by another change merge line by line.
constexpr siji_call_list Siji_Calls_Default() {
    siji_call_list c{};
    c.naisei_cost_set = Naisei_Cost_Set;
    c.jinji_cost_set = Jinji_Cost_Set;
    c.keisyou_cost_set = Keisyou_Cost_Set;
    c.gaikou_daimyoukcost_set = Gaikou_DaimyoukCost_Set;
    c.gaikou_gouzokucost_set = Gaikou_GouzokuCost_Set;
    c.gaikou_tozamacost_set = Gaikou_TozamaCost_Set;
    c.gaikou_jiincost_set = Gaikou_JiinCost_Set;
    c.gaikou_tyouteicost_set = Gaikou_TyouteiCost_Set;
    c.gaikou_bakufucost_set = Gaikou_BakufuCost_Set;
    c.gunbi_cost_set = Gunbi_Cost_Set;
    c.senryaku_cost_set = Senryaku_Cost_Set;
    c.senryaku_engunkouho_make = Senryaku_EngunKouho_Make;
    c.senryaku_kougekikuni_make = Senryaku_KougekiKuni_Make;
    c.gunbi_fusindankai_set = Gunbi_FusinDankai_Set;
    c.gunbi_funesuuryou_clamp = Gunbi_FuneSuuryou_Clamp;
    c.gunbi_huonkuni_list = Gunbi_HuonKuni_List;
    c.gunbi_command_jikkou = Gunbi_Command_Jikkou;
    c.map_zenkokukuni_hittest = Map_ZenkokuKuni_HitTest;
    c.map_siro_hittest = Map_Siro_HitTest;
    return c;
}

}  // namespace

constinit siji_call_list siji_calls = Siji_Calls_Default();

void Siji_Calls_Reset() {
    siji_calls = Siji_Calls_Default();
}
