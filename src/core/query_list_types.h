// Ids, selectors and capacities of the query layer.
#pragma once

#include <cstdint>
#include <span>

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

// The lists themselves, passed as spans of their capacity so a list of another size does not
// compile: ids packed at the front, -1 (255 in byte lists) in the first free cell and behind it.
// A query writes a `_span` (clearing it first, unless its header says it appends); a `_view` is
// only read, up to its first free cell.
using busho_span = std::span<int16_t, BUSHO_LIST_MAX>;
using busho_view = std::span<const int16_t, BUSHO_LIST_MAX>;
using siro_span = std::span<int16_t, SIRO_LIST_MAX>;
using siro_view = std::span<const int16_t, SIRO_LIST_MAX>;
using kuni_siro_span = std::span<int16_t, KUNI_SIRO_LIST_MAX>;
using bushog_span = std::span<int16_t, BUSHOG_LIST_MAX>;
using bushog_view = std::span<const int16_t, BUSHOG_LIST_MAX>;
using daimyouk_span = std::span<uint8_t, DAIMYOUK_LIST_MAX>;
using daimyouk_view = std::span<const uint8_t, DAIMYOUK_LIST_MAX>;
using kuni_span = std::span<uint8_t, KUNI_LIST_MAX>;
using kuni_view = std::span<const uint8_t, KUNI_LIST_MAX>;
using tihou_span = std::span<uint8_t, TIHOU_LIST_MAX>;
using suiiki_span = std::span<uint8_t, SUIIKI_LIST_MAX>;
using suiiki_view = std::span<const uint8_t, SUIIKI_LIST_MAX>;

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
