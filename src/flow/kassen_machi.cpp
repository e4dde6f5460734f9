// The second-strategy-phase test.
#include "flow/kassen_machi.h"

#include "core/busho.h"
#include "core/daimyouk_types.h"
#include "core/debug_hook.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "flow/turn_loop.h"

namespace {

// In play, head to senior general, engaged or having acted this turn, and stationed away.
bool KassenMachi_Busyo_Check(const busho& b) {
    return b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.illness == 0 && b.attached_to == BUSHO_NONE &&
           b.mibun >= MIBUN_TOUSYU && b.mibun < MIBUN_SAMURAI && (b.engaged == 1 || b.acted == 1) &&
           b.stationed == 1;
}

// The castle the general stands at, when it has a road link to a castle his house does not own.
bool KassenMachi_Busyo_Machi(int16_t general) {
    const busho& b = busho_table[general];
    if (!Daimyouk_Id_Valid(b.house) || !KassenMachi_Busyo_Check(b)) {
        return false;
    }
    return Teban_KassenMachi_Sub(b.house, Busyo_Siro_Get(general)) == 1;
}

// Whether the strategy phase would offer the player's house an attack target: its second-phase
// attack-target list, built as the acting house in a second strategy phase.
bool Jike_KougekiKuni_Exists() {
    sys_joutai.second_strategy = 1;
    sys_joutai.acting_house = sys_joutai.player_house;
    teban_calls.kougeki_kuni_make();
    sys_joutai.second_strategy = 0;
    sys_joutai.acting_house = DAIMYOUK_NONE;
    return siji_sagyou.province_count > 0;
}

}  // namespace

int Teban_KassenMachi_Sub(int8_t house, int16_t castle) {
    if (!Siro_Id_Valid(castle)) {
        Debug_Trace_Out("Teban_KassenMachi_Sub", house, castle);
        return 0;
    }
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        if (link.neighbour == SIRO_NONE) {
            continue;
        }
        if (!Siro_Id_Valid(link.neighbour)) {
            Debug_Trace_Out("Teban_KassenMachi_Sub", castle, link.neighbour);
            continue;
        }
        if (siro_table[link.neighbour].house != house) {
            return 1;
        }
    }
    return 0;
}

int Teban_KassenMachi_Check(int8_t house) {
    if (!Daimyouk_Id_Valid(house)) {
        return 0;
    }
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house != house || !KassenMachi_Busyo_Machi(g)) {
            continue;
        }
        if (house != sys_joutai.player_house || Jike_KougekiKuni_Exists()) {
            return 1;
        }
    }
    return 0;
}

int Teban_KassenMachi_Exist() {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (KassenMachi_Busyo_Machi(g)) {
            return 1;
        }
    }
    return 0;
}
