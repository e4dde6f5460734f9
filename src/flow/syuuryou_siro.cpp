// The turn-end routines over the castles.
#include <cstdint>

#include "core/siro.h"
#include "data/busho_rules.h"
#include "flow/end_check.h"

void Siro_Kachi_Keisan() {
    for (siro& s : siro_table) {
        s.holder_code = static_cast<int8_t>(Busyo_Mibun_Get(s.lord));
    }
}
