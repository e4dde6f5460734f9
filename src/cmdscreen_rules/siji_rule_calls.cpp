/*
 * Fills the table of replaceable calls that the command-screen rules make into other rules. A
 * compile-time list points each entry at the game function of the same name, and the mutable table
 * starts as a copy of it, so a test can swap entries and later restore them by copying the
 * constant back.
 */
#include "cmdscreen_rules/siji_rule_calls.h"

#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/senryaku_hiyou.h"
#include "commands/bakufu.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gouzoku.h"
#include "commands/gunbi_cost.h"
#include "commands/gunbi_huon.h"
#include "commands/jiin.h"
#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"

// Kept constant so that every entry can be put back to its game function by copying this list over
// the mutable table.
constexpr siji_rule_call_list siji_rule_calls_start = {
    .naisei_cost_set = Naisei_Cost_Set,
    .jinji_cost_set = Jinji_Cost_Set,
    .keisyou_cost_set = Keisyou_Cost_Set,
    .gaikou_daimyoukcost_set = Gaikou_DaimyoukCost_Set,
    .gaikou_gouzokucost_set = Gaikou_GouzokuCost_Set,
    .gaikou_tozamacost_set = Gaikou_TozamaCost_Set,
    .gaikou_jiincost_set = Gaikou_JiinCost_Set,
    .gaikou_tyouteicost_set = Gaikou_TyouteiCost_Set,
    .gaikou_bakufucost_set = Gaikou_BakufuCost_Set,
    .gunbi_cost_set = Gunbi_Cost_Set,
    .senryaku_cost_set = Senryaku_Cost_Set,
    .senryaku_engunkouho_make = Senryaku_EngunKouho_Make,
    .senryaku_kougekikuni_make = Senryaku_KougekiKuni_Make,
    .gunbi_huonkuni_list = Gunbi_HuonKuni_List,
};
// constinit forces this copy to be made during constant initialisation, so no rule can observe the
// table unset before dynamic initialisation runs.
constinit siji_rule_call_list siji_rule_calls = siji_rule_calls_start;
