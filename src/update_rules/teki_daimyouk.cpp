// The houses a house must reckon with as opponents.
#include "update_rules/teki_daimyouk.h"

#include <algorithm>

#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "data/query_list.h"

namespace {

bool Teki(int8_t kind) {
    return kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
}
bool Kasin(int8_t kind) {
    return kind == KANKEI_JUUZOKU || kind == KANKEI_SINJUU || kind == KANKEI_SYUSUJI;
}

}  // namespace

uint8_t Sikou_TekiDaimyouk_List(int8_t house, daimyouk_span out) {
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Sikou_TekiDaimyouk_List"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    int n = 0;
    for (bool (*part)(int8_t) : {Teki, Kasin}) {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (!part(d.kankei[h].kind))
                continue;
            // A house's own cell holds no such kind, so the list never fills; a corrupt record
            // that would fill it ends the list there.
            if (n >= DAIMYOUK_LIST_MAX) {
                Debug_Mes_Out("Sikou_TekiDaimyouk_List");
                return static_cast<uint8_t>(n);
            }
            out[n++] = static_cast<uint8_t>(h);
        }
    }
    return static_cast<uint8_t>(n);
}
