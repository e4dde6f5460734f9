// Ids, selectors and capacities of the query layer.
#pragma once

#include <cstdint>

#include "core/fixed_ids.h"  // the region ranges (tihou_kubun)

// Capacities of the lists the query functions fill.
constexpr int16_t BUSHO_LIST_MAX = 3000;
constexpr int16_t SIRO_LIST_MAX = 600;
constexpr int16_t KUNI_SIRO_LIST_MAX = 30;  // castles of one province
constexpr int16_t BUSHOG_LIST_MAX = 1000;
constexpr int8_t DAIMYOUK_LIST_MAX = 102;
constexpr int8_t KUNI_LIST_MAX = 65;
constexpr int8_t TIHOU_LIST_MAX = 10;
constexpr int8_t SUIIKI_LIST_MAX = 5;

// The ability numbering of the query layer (Busyo_Nouryoku_Kouka and its family). The rules of
// generals number the same four abilities differently (politics second); each numbering is its
// own type, so a kind of one cannot be handed to a function of the other.
enum nouryoku_kind2 : uint8_t {
    NOURYOKU2_BUYUU = 0,    // 武勇, valour
    NOURYOKU2_TOUSOTU = 1,  // 統率力, leadership
    NOURYOKU2_TIBOU = 2,    // 知謀, strategy
    NOURYOKU2_SEIJI = 3,    // 政治力, politics
};

// Selectors that stand for groups of relation kinds in the relation queries.
constexpr int KANKEI_SENTAKU_KASIN = 10;    // 5, 6 or 7: houses under the house
constexpr int KANKEI_SENTAKU_TEKITAI = 11;  // 1 or 8: hostile houses
constexpr int KANKEI_SENTAKU_YUUKOU = 12;   // 2, 3, 5, 6 or 7: friendly houses (not the overlord)
