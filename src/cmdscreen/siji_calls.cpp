#include "cmdscreen/siji_calls.h"

#include "cmdscreen_rules/kuni_toukei.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_rule_calls.h"
#include "commands/gunbi_jikkou.h"
#include "flow/turn_loop.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_mark.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/itiran.h"

namespace {

// One assignment per entry, so that entries added by another change merge line by line.
constexpr siji_call_list Siji_Calls_Default() {
    siji_call_list c{};
    c.gunbi_fusindankai_set = Gunbi_FusinDankai_Set;
    c.gunbi_funesuuryou_clamp = Gunbi_FuneSuuryou_Clamp;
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
    Siji_Rule_Calls_Reset();
}
