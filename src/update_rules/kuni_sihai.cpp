// Province dominance and the chief retainers who govern no province.
#include "update_rules/kuni_sihai.h"

#include <array>
#include <cstdint>
#include <memory>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk_types.h"
#include "core/debug_hook.h"
#include "core/fixed_ids.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei_busho.h"

namespace {

constexpr int kShareToRule = 75;  // a ruler holds more than this percentage

// The ruling house of every province; returns whether the capital province's ruler changed.
bool Kuni_Sihai_Set() {
    std::array<int64_t, KUNI_MAX> total{};
    const auto held_store = std::make_unique<std::array<std::array<int64_t, DAIMYOUK_MAX>, KUNI_MAX>>();
    auto& held = *held_store;
    for (auto& row : held) {
        row.fill(0);
    }
    for (const siro& s : siro_table) {
        if (!Kuni_Id_Valid(s.province)) {
            Debug_Trace_Out("Kuni_Sihai_Set", s.id, s.province);
            continue;
        }
        total[s.province] += s.kokudaka;
        if (Daimyouk_Id_Valid(s.house)) {
            held[s.province][s.house] += s.kokudaka;
        }
    }
    bool capital_changed = false;
    for (int p = 0; p < KUNI_MAX; ++p) {
        const int8_t ruler = Kuni_Sihai_Kettei(held[p], total[p]);
        kuni& k = kuni_table[p];
        if (k.dominant_house != ruler) {
            k.dominant_house = ruler;
            k.governor = BUSHO_NONE;
            capital_changed = capital_changed || p == KUNI_SYUTO;
        }
    }
    return capital_changed;
}

// A chief retainer who governs no province becomes a senior general; his castles take the holder
// code of his group's kind.
void Karou_Kousyaku() {
    std::array<int16_t, SIRO_MAX> castles;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.mibun != MIBUN_KAROU || Busyo_IsKatudou(g) != 1 || Busyo_Taisyu_Check(g) != 0) {
            continue;
        }
        b.mibun = MIBUN_SYUKUSYOU;
        if (!Bushog_Id_Valid(b.group)) {
            continue;
        }
        const uint8_t state = bushog_table[b.group].state;
        if (state < BUSHOG_LORD || state > BUSHOG_GOUZOKU) {
            continue;
        }
        // Lord's group 2 gives 3, outside vassals 3 give 4, a local clan 4 gives 5.
        const auto code = static_cast<int8_t>(state + 1);
        const int16_t n = Busyo_JousyuSiroList_Make(g, castles);
        for (int16_t i = 0; i < n; ++i) {
            if (Siro_Id_Valid(castles[i])) {
                siro_table[castles[i]].holder_code = code;
            }
        }
    }
}

}  // namespace

int8_t Kuni_Sihai_Kettei(std::span<const int64_t, DAIMYOUK_MAX> held, int64_t total) {
    int winner = 0;
    for (int h = 1; h < DAIMYOUK_MAX; ++h) {
        if (held[h] > held[winner]) {
            winner = h;
        }
    }
    // A province whose castles are worth nothing has no share to measure; a house that holds
    // nothing there rules nothing.
    if (total <= 0 || held[winner] <= 0) {
        return DAIMYOUK_NONE;
    }
    const auto share =
        static_cast<int64_t>(static_cast<double>(held[winner]) / static_cast<double>(total) * 100.0);
    return share > kShareToRule ? static_cast<int8_t>(winner) : DAIMYOUK_NONE;
}

void Kuni_Sihai_Keisan() {
    if (Kuni_Sihai_Set()) {
        sys.court_noble = 0;
    }
    Karou_Kousyaku();
}

void Kuni_Sihai_Saikeisan() {
    Kuni_Sihai_Set();
}
