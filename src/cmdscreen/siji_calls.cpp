#include "cmdscreen/siji_calls.h"

#include "cmdscreen/kuni_toukei.h"
#include "cmdscreen/siji_kanou.h"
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
#include "flow/turn_loop.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_mark.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/itiran.h"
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
    c.siji_commandkanou_set = Siji_CommandKanou_Set;
    c.itiran_sirolist_draw = Itiran_SiroList_Draw;
    c.itiran_busyolist_draw = Itiran_BusyoList_Draw;
    c.kuni_jouhou_keisan = Kuni_Jouhou_Keisan;
    c.teban_jike_mikoudou = Teban_Jike_Mikoudou;
    c.map_kunihighlight_draw = Map_KuniHighlight_Draw;
    c.map_jikokuhighlight_draw = Map_JikokuHighlight_Draw;
    c.map_kunimark_mode_draw = Map_KuniMark_Mode_Draw;
    c.map_siromark_mode_draw = Map_SiroMark_Mode_Draw;
    return c;
}

}  // namespace

constinit siji_call_list siji_calls = Siji_Calls_Default();

void Siji_Calls_Reset() {
    siji_calls = Siji_Calls_Default();
}
