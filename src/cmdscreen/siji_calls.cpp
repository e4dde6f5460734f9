// The command screen's calls into the other subsystems.
#include "cmdscreen/siji_calls.h"

#include "cmdscreen/kuni_toukei.h"
#include "cmdscreen/siji_kanou.h"
#include "flow/turn_loop.h"
#include "map/kuni_piece.h"
#include "map/map_mark.h"
#include "screens_military/itiran.h"

namespace {

constexpr siji_call_list kSijiCalls = {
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

}  // namespace

siji_call_list siji_calls = kSijiCalls;

void Siji_Calls_Reset() {
    siji_calls = kSijiCalls;
}
