/*
 * Fills the replaceable call table with the game's own functions. siji_calls_start keeps them as a
 * constant, and siji_calls is a writable copy of it. Tests overwrite single entries of the copy,
 * and the constant is what they can be put back from.
 */
#include "cmdscreen/siji_calls.h"

#include "cmdscreen/kouho_gyou.h"
#include "cmdscreen/siro_panel.h"
#include "cmdscreen/teban_saisyo.h"
#include "cmdscreen_rules/gunbi_jikkou.h"
#include "cmdscreen_rules/kuni_toukei.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_rule_calls.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_mark.h"

// One line per entry, so that entries added by another change merge line by line.
constexpr siji_call_list siji_calls_start = {
    .gunbi_fusindankai_set = Gunbi_FusinDankai_Set,
    .gunbi_command_jikkou = Gunbi_Command_Jikkou,
    .map_zenkokukuni_hittest = Map_ZenkokuKuni_HitTest,
    .map_siro_hittest = Map_Siro_HitTest,
    .siji_commandkanou_set = Siji_CommandKanou_Set,
    .itiran_sirolist_draw = Itiran_SiroList_Draw,
    .itiran_busyolist_draw = Itiran_BusyoList_Draw,
    .kuni_jouhou_keisan = Kuni_Jouhou_Keisan,
    .teban_jike_mikoudou = Teban_Jike_Mikoudou,
    .map_kunihighlight_draw = Map_KuniHighlight_Draw,
    .map_jikokuhighlight_draw = Map_JikokuHighlight_Draw,
    .map_kunimark_mode_draw = Map_KuniMark_Mode_Draw,
    .map_siromark_mode_draw = Map_SiroMark_Mode_Draw,
};
// constinit makes this a compile-time copy, so the entries hold the game's functions before any
// dynamic initializer can call through the table.
constinit siji_call_list siji_calls = siji_calls_start;
