// Relations over the turns.
#include "update_rules/kankei_suii.h"

#include <algorithm>

#include "core/daimyouk.h"
#include "core/id_check.h"
#include "data/query_list.h"
#include "platform/random.h"
#include "update_rules/kankei_pair.h"
#include "update_rules/taikou_seiryoku.h"

namespace {

// One chance in this many per point of the marriage counter that the marriage ends this turn.
constexpr int kKoninBunbo = 2000;
// The rise each Kankei_Suii_Exec call gives a marriage counter that is above 0; a counter at 0
// never starts rising.
constexpr int kKoninZouka = 2;

// Any extinct value other than 1 counts as surviving.
bool Sonzoku(int house) {
    return daimyouk_table[house].extinct != 1;
}

}  // namespace

int Konin_Syuuryou_List(uint8_t house, kankei_henka_span pairs) {
    // Cleared first, so cells after the count read as zero triples.
    std::ranges::fill(pairs, kankei_henka{});
    if (!Daimyouk_Check(house, "Konin_Syuuryou_List"))
        return 0;
    int n = 0;
    // Only houses above this one are tried, so calling it for each house looks at every pair once.
    for (int k = house + 1; k < DAIMYOUK_MAX; ++k) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(k)))
            continue;
        const uint8_t counter = daimyouk_table[house].kankei[k].marriage;
        // With a counter of 100, a draw below 100 out of 2000 ends the marriage, a 5% chance; a
        // counter of 0 draws nothing.
        if (counter == 0 || plat::rand_next() % kKoninBunbo >= counter)
            continue;
        Kankei_Pair_Set(static_cast<int8_t>(house), static_cast<int8_t>(k), &daimyouk_kankei::marriage, 0);
        pairs[n++] = {house, static_cast<uint8_t>(k), 0};
    }
    return n;
}

void Kankei_Suii_Exec() {
    for (int i = 0; i < DAIMYOUK_MAX - 1; ++i) {
        if (!Sonzoku(i))
            continue;
        for (int j = i + 1; j < DAIMYOUK_MAX; ++j) {
            if (!Sonzoku(j))
                continue;
            const auto a = static_cast<int8_t>(i);
            const auto b = static_cast<int8_t>(j);
            const daimyouk_kankei& cell = Kankei_Cell(a, b);
            // Both tests read a's cell. The pair's goodwill moves one point per call, so a gap of
            // 10 from the baseline takes ten calls to close.
            if (cell.value > cell.base_value)
                Kankei_Pair_Add(a, b, &daimyouk_kankei::value, -1);
            else if (cell.value < cell.base_value)
                Kankei_Pair_Add(a, b, &daimyouk_kankei::value, 1);
            if (cell.marriage > 0)
                Kankei_Pair_Add(a, b, &daimyouk_kankei::marriage, kKoninZouka);
        }
    }
}

void Wadakamari_Gensyou_Exec() {
    for (int i = 0; i < DAIMYOUK_MAX - 1; ++i) {
        if (!Sonzoku(i))
            continue;
        for (int j = i + 1; j < DAIMYOUK_MAX; ++j) {
            if (!Sonzoku(j))
                continue;
            // One draw per pair of 0 to 3; Kankei_Pair_Add holds the counter at 0 or above.
            const int r = plat::rand_next() % 4;
            Kankei_Pair_Add(static_cast<int8_t>(i), static_cast<int8_t>(j), &daimyouk_kankei::act_counter,
                            -r);
        }
    }
}

int Wadakamari_Henka_List(uint8_t house, kankei_henka_span triples) {
    std::ranges::fill(triples, kankei_henka{});
    if (!Daimyouk_Check(house, "Wadakamari_Henka_List"))
        return 0;
    const auto h = static_cast<int8_t>(house);
    int n = 0;
    for (int k = house + 1; k < DAIMYOUK_MAX; ++k) {
        const auto other = static_cast<int8_t>(k);
        if (!Daimyouk_InPlay(other))
            continue;
        const daimyouk_kankei& cell = Kankei_Cell(h, other);
        if (cell.kind == KANKEI_SYUKUTEKI) {
            // Sworn enmity ends only when goodwill is strictly above the grudge; equal values
            // leave it.
            if (cell.value > cell.act_counter) {
                Kankei_Pair_Kind_Set(h, other, KANKEI_NASI);
                triples[n++] = {house, static_cast<uint8_t>(k), 0};
            }
            continue;
        }
        // Only war and no tie can turn into sworn enmity, and only when goodwill is strictly below
        // the grudge; other kinds are left alone.
        if ((cell.kind != KANKEI_KOUSEN && cell.kind != KANKEI_NASI) || cell.value >= cell.act_counter)
            continue;
        // Coalition members keep their grudges from turning into enmity: they lay down arms.
        if (Daimyouk_Taikou_Sanka_Check(house) == 1 &&
            Daimyouk_Taikou_Sanka_Check(static_cast<uint8_t>(k)) == 1) {
            const bool war = cell.kind == KANKEI_KOUSEN;
            Kankei_Pair_Kind_Set(h, other, KANKEI_NASI);
            // A no-tie pair already was KANKEI_NASI, so rewriting it changes nothing and it is not
            // listed.
            if (war)
                triples[n++] = {house, static_cast<uint8_t>(k), 0};
            continue;
        }
        Kankei_Pair_Kind_Set(h, other, KANKEI_SYUKUTEKI);
        triples[n++] = {house, static_cast<uint8_t>(k), 1};
    }
    return n;
}
