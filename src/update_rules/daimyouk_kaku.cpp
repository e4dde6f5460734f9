// Ranks of the houses.
#include "update_rules/daimyouk_kaku.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"

namespace {

// Standing is capped at 20. A rise adds 2 and a fall takes only 1, so a rise followed by a fall
// leaves a net gain of 1.
constexpr uint8_t kStandingMax = 20;
constexpr uint8_t kStandingRise = 2;
constexpr uint8_t kStandingFall = 1;
constexpr uint8_t kGoodwillStep = 2;
constexpr uint8_t kBaselineStep = 1;
constexpr uint8_t kLoyaltyTargetRise = 10;
// The rank read here is the one held before the step, because the caller moves the rank after the
// effects. A climb from rank 2 to 4 adds 2,000 and then 3,000.
constexpr int32_t kStipendPerRank = 1000;

// The sum is taken in int, so 250 + 10 is capped instead of wrapping in uint8_t.
uint8_t Up(uint8_t v, uint8_t amount, uint8_t cap) {
    return static_cast<uint8_t>(std::min<int>(v + amount, cap));
}
// The value is clamped at 0 in int, so 1 - 2 gives 0, not 255.
uint8_t Down(uint8_t v, uint8_t amount) {
    return static_cast<uint8_t>(std::max<int>(v - amount, 0));
}

bool Rules_Capital(int8_t house) {
    return kuni_table[KAKU_SYUTO_KUNI].dominant_house == house;
}

// The rank against the strongest house as it stands: a caller that ranks every house in turn
// finds it once, as a rank change moves no castle's worth.
uint8_t Kaku_Keisan(int8_t house, uint8_t strongest) {
    // The division truncates, so 4,999,999 koku gives 499 and falls short of the 500 needed for
    // RANK_HASYA.
    const uint32_t k = Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, house) / 10'000;
    const bool top = strongest == static_cast<uint8_t>(house);
    // The top rank needs all three conditions: 1,000 or more, the strongest house, and rule of the
    // capital's province.
    if (k >= KAKU_TENKABITO_KOKU && top && Rules_Capital(house))
        return RANK_TENKABITO;
    if (k >= KAKU_HASYA_KOKU && top)
        return RANK_HASYA;
    // The ranks the strongest house alone holds count as the highest rank that is kept.
    const uint8_t held = std::min(daimyouk_table[house].rank, KAKU_HOJI_MAX);
    const bool province = Daimyouk_Kuni_Exists(house) == 1;
    if (k >= KAKU_SENGOKU_KOKU || held >= RANK_SENGOKU_DAIMYOU)
        return RANK_SENGOKU_DAIMYOU;
    // This rank needs both the kokudaka and a province. The next rank needs either one, so a house
    // at 40 with a province gets RANK_SYUGODAI.
    if ((k >= KAKU_SYUGO_KOKU && province) || held >= RANK_SYUGO)
        return RANK_SYUGO;
    if (k >= KAKU_SYUGODAI_KOKU || province || held >= RANK_SYUGODAI)
        return RANK_SYUGODAI;
    if (k >= KAKU_KOKUJIN_KOKU || Daimyouk_SiroKazu_Check(house) >= 2 || held >= RANK_KOKUJIN)
        return RANK_KOKUJIN;
    return RANK_JITOU;
}

}  // namespace

uint8_t Daimyouk_Kaku_Keisan(int8_t house) {
    // An invalid id gets the lowest rank.
    if (!Daimyouk_Check(house, "Daimyouk_Kaku_Keisan"))
        return RANK_JITOU;
    return Kaku_Keisan(house, Daimyouk_Top_Get());
}

void Daimyouk_KakuHendou_Kouka(int8_t house, int d) {
    // Only the sign of d matters. Each call makes one step, whatever its size.
    if (d == 0 || !Daimyouk_Check(house, "Daimyouk_KakuHendou_Kouka"))
        return;
    const bool rise = d > 0;
    daimyouk& h = daimyouk_table[house];
    h.standing = rise ? Up(h.standing, kStandingRise, kStandingMax) : Down(h.standing, kStandingFall);
    // Every other slot is changed, whether that house is in play or not.
    for (int other = 0; other < DAIMYOUK_MAX; ++other) {
        if (other == house)
            continue;
        // Both directions of each pair move: the value by 2 and the baseline by 1.
        for (daimyouk_kankei* cell : {&h.kankei[other], &daimyouk_table[other].kankei[house]}) {
            cell->value =
                rise ? Up(cell->value, kGoodwillStep, KANKEI_VALUE_MAX) : Down(cell->value, kGoodwillStep);
            cell->base_value = rise ? Up(cell->base_value, kBaselineStep, KANKEI_VALUE_MAX)
                                    : Down(cell->base_value, kBaselineStep);
        }
    }
    for (bushog& g : bushog_table) {
        for (bushog_kankei_daimyou& slot : g.house_slots) {
            if (slot.house == house)
                slot.value1 = rise ? Up(slot.value1, kGoodwillStep, KANKEI_VALUE_MAX)
                                   : Down(slot.value1, kGoodwillStep);
        }
    }
    // A fall ends here, so stipends and loyalty targets are never lowered.
    if (!rise)
        return;
    const int32_t raise = static_cast<int32_t>(h.rank) * kStipendPerRank;
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (b.house != house || b.mibun != MIBUN_SAMURAI || Busyo_TozamaSyozoku_Check(id) == 1)
            continue;
        // The addition saturates: a stipend within raise of INT32_MAX is set to INT32_MAX.
        b.stipend = b.stipend > std::numeric_limits<int32_t>::max() - raise
                        ? std::numeric_limits<int32_t>::max()
                        : b.stipend + raise;
        b.loyalty_ceiling = Up(b.loyalty_ceiling, kLoyaltyTargetRise, KANKEI_VALUE_MAX);
    }
}

void Daimyouk_Kaku_Kousin() {
    // The strongest house is found once, so every house is ranked against the same one.
    const uint8_t strongest = Daimyouk_Top_Get();
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house))
            continue;
        const int d = static_cast<int>(Kaku_Keisan(house, strongest)) - daimyouk_table[house].rank;
        const int step = d > 0 ? 1 : -1;
        // The loop runs |d| times, and d == 0 runs none. A fall of 2 calls the effects twice, so
        // standing loses 2.
        for (int i = 0; i < (d > 0 ? d : -d); ++i) {
            Daimyouk_KakuHendou_Kouka(house, d);
            daimyouk_table[house].rank = static_cast<uint8_t>(daimyouk_table[house].rank + step);
        }
    }
}
