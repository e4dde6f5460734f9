/*
 * Fills a computer house's free target slots from three sources, in this order.
 * Sikou_Mokuhyou_Kuni_Set first runs Jiin_Phase twice: once for temple-follower leaders and once
 * for uprising leaders. Each run picks a province where that kind of general stands, gathers the
 * temple sect's castles around it and writes the best-rated of them, each with a rally castle,
 * into free slots. Next, for the house's most important provinces that hold enemy castles,
 * Sikou_KuniMokuhyou_Sentei puts the best castle around the house's own castles into a free slot 1
 * to 5, or the diplomacy plan runs when no slot is free; the slot-6 search comes last. While the
 * planning step runs, the per-province presence tables are built once and kept in
 * sikou_keikaku_memo for later houses; otherwise each call rebuilds them.
 */
#include "ai_plan/sikou_kuni_mokuhyou.h"

#include <algorithm>
#include <array>

#include "ai_plan/sikou_mokuhyou.h"
#include "ai_plan/sikou_syomokuhyou.h"
#include "ai_plan/sikou_teian.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni_types.h"
#include "core/sikou_keikaku_memo.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/sikou_hyouka.h"
#include "data/sikou_rinsetu.h"

namespace {

// The kind bytes of the reserved general records.
constexpr int8_t BUSHO_KIND_IKKI = 3;
// Kinds 4 and 5 both count as temple followers for Monto.
constexpr int8_t BUSHO_KIND_MONTO1 = 4;
constexpr int8_t BUSHO_KIND_MONTO2 = 5;
// A slot filled by this step lies among 0 to 5; slot 6 is the special slot.
constexpr int KUNI_SLOT_END = 6;
// Castles around a province that the temple sect's targets are chosen from.
constexpr int JIIN_KOUHO_MAX = 30;
// Cap on the provisions factor in Sikou_Siro_Roujou_Hyouka, so well-stocked castles rate at most
// five times (level + kind).
constexpr int64_t ROUJOU_BAIRITU_MAX = 5;
// In Siro_Senryoku each gun weighs as much as 20 soldiers.
constexpr int TEPPOU_OMOMI = 20;

bool Monto(int8_t kind) {
    return kind == BUSHO_KIND_MONTO1 || kind == BUSHO_KIND_MONTO2;
}
bool Ikki(int8_t kind) {
    return kind == BUSHO_KIND_IKKI;
}

// Calls f for each active general of the kinds standing at a castle (none for those standing nowhere).
template <typename Kind, typename F>
void Each_Reserved(Kind kind, F f) {
    // One pass over every general per call; the per-province questions use Kuni_Ari_Ichiran so
    // they need one pass in all rather than one per province.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!kind(busho_table[g].fixed_class) || !Sikou_Busyo_Katudou(g))
            continue;
        // A general who stands at no castle gives an invalid id and is skipped.
        const int16_t at = Busyo_Siro_Get(g);
        if (Siro_Id_Valid(at))
            f(g, at);
    }
}

template <typename Kind>
uint8_t Kuni_Ari(int8_t province, Kind kind) {
    bool found = false;
    // The flag latches once set, but the loop still visits every general.
    Each_Reserved(kind, [&](int16_t, int16_t at) { found = found || siro_table[at].province == province; });
    return found ? 1 : 0;
}

// Kuni_Ari of every province from one pass over the generals.
template <typename Kind>
std::array<uint8_t, KUNI_MAX> Kuni_Ari_Ichiran(Kind kind) {
    std::array<uint8_t, KUNI_MAX> found{};
    Each_Reserved(kind, [&](int16_t, int16_t at) {
        const int8_t p = siro_table[at].province;
        // A province byte outside the table is ignored here; Jiin_Phase asks ari_kuni for such
        // provinces instead.
        if (p >= 0 && p < KUNI_MAX)
            found[p] = 1;
    });
    return found;
}

template <typename Kind>
uint8_t Siro_Ari(int16_t castle, Kind kind) {
    bool found = false;
    Each_Reserved(kind, [&](int16_t, int16_t at) { found = found || at == castle; });
    return found ? 1 : 0;
}

// Example: one leader at the castle with 300 soldiers and 10 guns gives 300 + 20 × 10 = 500, and a
// frontier class of 2 turns that into 1000.
template <typename Kind>
uint32_t Siro_Senryoku(int8_t house, int16_t castle, Kind kind) {
    uint32_t sum = 0;
    Each_Reserved(kind, [&](int16_t g, int16_t at) {
        if (at == castle)
            sum += busho_table[g].soldiers + TEPPOU_OMOMI * uint32_t{busho_table[g].guns};
    });
    // The frontier class multiplies the whole sum, so a castle with no such leader rates 0
    // whatever its class.
    return sum * Sikou_Rinsetu_Kubun_Get(house, castle);
}

// Up to five castles of the first count cells passing the test, by rating, highest first; equal
// ratings keep the list order.
template <typename Test, typename Rate>
void Sentei(int count, std::span<const int16_t> castles, std::span<int16_t, MONTO_SENTEI_MAX> out, Test test,
            Rate rate) {
    std::ranges::fill(out, SIRO_NONE);
    struct Cell {
        int16_t castle;
        uint32_t rating;
    };
    std::array<Cell, SIRO_MAX> cells{};
    int n = 0;
    // A negative count gives no cells, and a count past the span or past SIRO_MAX is cut down to
    // the smaller of the two.
    const int limit = std::clamp(count, 0, static_cast<int>(std::min<size_t>(castles.size(), SIRO_MAX)));
    for (int i = 0; i < limit; ++i) {
        if (Siro_Id_Valid(castles[i]) && test(castles[i]))
            cells[n++] = {castles[i], 0};
    }
    // Ratings are computed only when there is something to order; a lone candidate keeps rating 0
    // and is put first anyway.
    if (n > 1) {
        for (int i = 0; i < n; ++i)
            cells[i].rating = rate(cells[i].castle);
        // The stable sort in descending order keeps equal ratings in their list order.
        std::stable_sort(cells.begin(), cells.begin() + n,
                         [](const Cell& a, const Cell& b) { return a.rating > b.rating; });
    }
    // out was cleared to SIRO_NONE, so entries past the last candidate stay empty.
    for (int i = 0; i < n && i < MONTO_SENTEI_MAX; ++i)
        out[i] = cells[i].castle;
}

// A slot counts as free only while it holds SIRO_NONE, and only slots 0 to 5 are counted; slot 6
// never is.
int Free_Slots(const daimyouk_keikaku& k) {
    int n = 0;
    for (int s = 0; s < KUNI_SLOT_END; ++s)
        n += k.target_castles[s] == SIRO_NONE ? 1 : 0;
    return n;
}

using sentei_fn = void (*)(int8_t, int, std::span<const int16_t>, std::span<int16_t, MONTO_SENTEI_MAX>);

// One of the first two phases: against the temple sect's castles near a province where the kind of
// general stirs. Nothing here moves a general before the targets are written, so whether the kind
// stands in a province is read from one pass (a province outside the table is asked of ari).
template <typename Kind>
void Jiin_Phase(int8_t house, int n, Kind kind_test, uint8_t (*ari_kuni)(int8_t), sentei_fn sentei,
                uint8_t (&kept)[KUNI_MAX], uint8_t& kept_made) {
    std::array<uint8_t, KUNI_MAX> stirs{};
    // Outside the planning step the table is rebuilt on every call.
    if (sikou_keikaku_memo.planning != 1) {
        stirs = Kuni_Ari_Ichiran(kind_test);
    } else {
        // Kept through the planning step while it runs.
        if (kept_made != 1) {
            // The first house planned in the step builds the table; later houses copy it, and this
            // is correct because no general moves during the step.
            std::ranges::copy(Kuni_Ari_Ichiran(kind_test), kept);
            kept_made = 1;
        }
        std::ranges::copy(kept, stirs.begin());
    }
    // Provinces outside the table fall back to the per-province test passed in.
    const auto ari = [&](int8_t p) { return p >= 0 && p < KUNI_MAX ? stirs[p] : ari_kuni(p); };
    daimyouk& d = daimyouk_table[house];
    std::array<uint8_t, KUNI_LIST_MAX> order{};
    order.fill(LIST8_AKI);
    Sikou_JuuyouKuni_Junjo(house, order);
    std::array<int16_t, SIRO_LIST_MAX> around{};
    const auto gather = [&](int8_t p) {
        return Sikou_KuniRinsetuSiro_List(p, house, DAIMYOUK_JISYA, around) > 0;
    };
    int8_t province = KUNI_NONE;
    const int16_t honjou = d.main_castle;
    // The province of the home castle is tried before the ranked provinces.
    if (Siro_Id_Valid(honjou) && ari(siro_table[honjou].province) == 1)
        province = siro_table[honjou].province;
    // Stops at the first ranked province where the kind stands, or at the end marker.
    for (int i = 0; i < KUNI_LIST_MAX && province == KUNI_NONE && order[i] != LIST8_AKI; ++i) {
        if (ari(static_cast<int8_t>(order[i])) == 1)
            province = static_cast<int8_t>(order[i]);
    }
    if (province == KUNI_NONE)
        return;
    // Each gather overwrites around, so after this fallback around holds the list of the first
    // ranked province that both stirs and has sect castles nearby.
    if (!gather(province)) {
        bool found = false;
        for (int i = 0; i < KUNI_LIST_MAX && !found && order[i] != LIST8_AKI; ++i) {
            const auto p = static_cast<int8_t>(order[i]);
            found = ari(p) == 1 && gather(p);
        }
        if (!found)
            return;
    }
    // Only the first 30 entries of around are offered as candidates.
    const std::span<const int16_t> kouho(around.data(), JIIN_KOUHO_MAX);
    std::array<int16_t, MONTO_SENTEI_MAX> targets{};
    sentei(house, JIIN_KOUHO_MAX, kouho, targets);
    // When no castle holds the kind, the sect's own castles are chosen instead, rated by how long
    // they can hold out.
    if (targets[0] == SIRO_NONE)
        Sikou_JiinSiro_Sentei(house, JIIN_KOUHO_MAX, kouho, targets);
    // One nearest own castle per target the free slots can take; never past the five targets.
    std::array<int16_t, MONTO_SENTEI_MAX> rally{};
    rally.fill(SIRO_NONE);
    // Rally castles are looked up only for the first n targets, and n is 1 in mode 1.
    for (int j = 0; j < n && j < MONTO_SENTEI_MAX; ++j)
        rally[j] = Siro_Id_Valid(targets[j]) ? Sikou_Kinrin_Jisiro_Sagasu(house, targets[j]) : SIRO_NONE;
    daimyouk_keikaku& k = d.keikaku;
    int j = 0;
    // j advances only when a slot is written, so targets fill the free slots 0 to 4 in rank order.
    // Example: n = 2 with slot 0 taken gives targets[0] to slot 1 and targets[1] to slot 2. An
    // empty target stops all further writes, because the selection packs its targets at the front.
    for (int s = 0; s < MONTO_SENTEI_MAX; ++s) {
        if (j >= n || j >= MONTO_SENTEI_MAX || k.target_castles[s] != SIRO_NONE || !Siro_Id_Valid(targets[j]))
            continue;
        k.target_castles[s] = targets[j];
        k.rally_castles[s] = rally[j];
        ++j;
    }
}

}  // namespace

uint8_t Sikou_Kuni_Monto_Ari(int8_t province) {
    return Kuni_Ari(province, Monto);
}
uint8_t Sikou_Kuni_Ikki_Ari(int8_t province) {
    return Kuni_Ari(province, Ikki);
}
uint8_t Sikou_Siro_Monto_Ari(int16_t castle) {
    return Siro_Ari(castle, Monto);
}
uint8_t Sikou_Siro_Ikki_Ari(int16_t castle) {
    return Siro_Ari(castle, Ikki);
}

uint32_t Sikou_Siro_Monto_Hyouka(int8_t house, int16_t castle) {
    return Siro_Senryoku(house, castle, Monto);
}
uint32_t Sikou_Siro_Ikki_Hyouka(int8_t house, int16_t castle) {
    return Siro_Senryoku(house, castle, Ikki);
}

uint32_t Sikou_Siro_Roujou_Hyouka(int8_t house, int16_t castle) {
    if (!Siro_Check(castle, "Sikou_Siro_Roujou_Hyouka"))
        return 0;
    const siro& s = siro_table[castle];
    int64_t f = 0;
    // A castle of level 0 keeps factor 0 and rates 0. Example: level 3 with 120 provisions gives
    // 120 / 30 = 4 before the cap.
    if (s.level != 0)
        f = std::clamp<int64_t>(s.provisions / (int64_t{s.level} * 10), 0, ROUJOU_BAIRITU_MAX);
    // Continuing the example: kind 1 and frontier class 2 give (3 + 1) × 4 × 2 = 32. The product
    // is formed in 64 bits before narrowing.
    return static_cast<uint32_t>((int64_t{s.level} + s.kind) * f * Sikou_Rinsetu_Kubun_Get(house, castle));
}

void Sikou_MontoSiro_Sentei(int8_t house, int count, std::span<const int16_t> castles,
                            std::span<int16_t, MONTO_SENTEI_MAX> out) {
    Sentei(
        count, castles, out, [](int16_t c) { return Sikou_Siro_Monto_Ari(c) == 1; },
        [house](int16_t c) { return Sikou_Siro_Monto_Hyouka(house, c); });
}

void Sikou_IkkiSiro_Sentei(int8_t house, int count, std::span<const int16_t> castles,
                           std::span<int16_t, MONTO_SENTEI_MAX> out) {
    Sentei(
        count, castles, out, [](int16_t c) { return Sikou_Siro_Ikki_Ari(c) == 1; },
        [house](int16_t c) { return Sikou_Siro_Ikki_Hyouka(house, c); });
}

void Sikou_JiinSiro_Sentei(int8_t house, int count, std::span<const int16_t> castles,
                           std::span<int16_t, MONTO_SENTEI_MAX> out) {
    // A sect castle qualifies by its owner alone; no general needs to stand there.
    Sentei(
        count, castles, out, [](int16_t c) { return siro_table[c].house == DAIMYOUK_JISYA; },
        [house](int16_t c) { return Sikou_Siro_Roujou_Hyouka(house, c); });
}

// Example: [3, AKI, 7, AKI] becomes [3, 7, AKI, AKI].
void Sikou_KuniList_Tumeru(kuni_span provinces) {
    int n = 0;
    for (uint8_t p : provinces) {
        if (p != LIST8_AKI)
            provinces[n++] = p;
    }
    std::fill(provinces.begin() + n, provinces.end(), LIST8_AKI);
}

void Sikou_JuuyouKuni_Junjo(int8_t house, kuni_span out) {
    if (!Daimyouk_Check(house, "Sikou_JuuyouKuni_Junjo"))
        return;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    int n = 0;
    // Provinces are collected in id order, so the stable sort leaves equal ranks ordered by id;
    // out needs room for every ranked province.
    for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
        if (k.importance[p].rank != KEIKAKU_HOUSE_NONE)
            out[n++] = static_cast<uint8_t>(p);
    }
    std::stable_sort(out.begin(), out.begin() + n,
                     [&k](uint8_t a, uint8_t b) { return k.importance[a].rank < k.importance[b].rank; });
}

uint8_t Sikou_KuniMokuhyou_Sentei(int8_t house, int8_t province) {
    if (!Daimyouk_Check(house, "Sikou_KuniMokuhyou_Sentei"))
        return 0;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // own marks only castles inside this province's range; taken keeps each castle from entering
    // the list twice.
    std::array<bool, SIRO_MAX> own{};
    std::array<bool, SIRO_MAX> taken{};
    std::array<int16_t, SIRO_LIST_MAX> around{};
    around.fill(SIRO_NONE);
    int n = 0;
    int16_t first = 0;
    int16_t end = 0;
    // An invalid province leaves the range empty, so nothing is gathered.
    if (Kuni_Id_Valid(province))
        Kuni_SiroRange_Get(province, &first, &end);
    first = std::max<int16_t>(first, 0);
    end = std::min<int16_t>(end, SIRO_MAX);
    for (int16_t c = first; c < end; ++c)
        own[c] = siro_table[c].house == house;
    const auto add = [&](int16_t x) {
        if (Siro_Id_Valid(x) && !own[x] && !taken[x] && n < SIRO_LIST_MAX) {
            taken[x] = true;
            around[n++] = x;
        }
    };
    for (int16_t c = first; c < end; ++c) {
        if (!own[c])
            continue;
        for (const siro_rinsetu& link : siro_table[c].rinsetu)
            add(link.neighbour);
    }
    for (int16_t c = first; c < end; ++c) {
        // Only castles with port_level 0 or above add their sea-route destinations. Entry 0 of the
        // route row is skipped, and end markers are ignored.
        if (!own[c] || siro_table[c].port_level < 0)
            continue;
        const kaiiki_route_row* row = Sikou_KaiikiRow_Get(c);
        for (int i = 1; row != nullptr && i < KAIIKI_ROUTE_WORDS; ++i) {
            if ((*row)[i] != KAIIKI_ROUTE_END)
                add((*row)[i]);
        }
    }
    // Castles of the house in bloc_target1 are struck from the candidates before ranking.
    if (k.bloc_target1 != KEIKAKU_HOUSE_NONE) {
        for (int16_t& c : around) {
            if (Siro_Id_Valid(c) && siro_table[c].house == static_cast<int8_t>(k.bloc_target1))
                c = SIRO_NONE;
        }
    }
    std::array<int16_t, SIRO_LIST_MAX> ranked{};
    Sikou_MokuhyouKouho_Junjo(house, around, ranked);
    // Only the first free slot of 1 to 5 is filled. ranked[0] can be SIRO_NONE, in which case the
    // rally slot is SIRO_NONE too, yet the call still returns 1.
    for (int s = 1; s <= 5; ++s) {
        if (k.target_castles[s] != SIRO_NONE)
            continue;
        k.target_castles[s] = ranked[0];
        k.rally_castles[s] = ranked[0] != SIRO_NONE ? Sikou_SyuuketuSiro_Sentei(house, ranked[0]) : SIRO_NONE;
        // The rally replenishment runs whether or not a slot was free.
        Sikou_SyuuketuSiro_Hojuu(house);
        return 1;
    }
    Sikou_SyuuketuSiro_Hojuu(house);
    return 0;
}

void Sikou_Mokuhyou_Kuni_Set(int8_t house, int mode) {
    if (!Daimyouk_Check(house, "Sikou_Mokuhyou_Kuni_Set"))
        return;
    daimyouk& d = daimyouk_table[house];
    // Mode 1 always reports one free slot, so each temple phase writes at most one target.
    const auto free_count = [&]() { return mode == 1 ? 1 : Free_Slots(d.keikaku); };
    int n = free_count();
    // The temple-follower phase is skipped while the house is allied with the temple sect.
    if (n > 0 && d.kankei[DAIMYOUK_JISYA].kind != KANKEI_DOUMEI)
        Jiin_Phase(house, n, Monto, Sikou_Kuni_Monto_Ari, Sikou_MontoSiro_Sentei, sikou_keikaku_memo.monto,
                   sikou_keikaku_memo.monto_made);
    // Counted again because the first phase may have filled slots.
    n = free_count();
    if (n > 0)
        Jiin_Phase(house, n, Ikki, Sikou_Kuni_Ikki_Ari, Sikou_IkkiSiro_Sentei, sikou_keikaku_memo.ikki,
                   sikou_keikaku_memo.ikki_made);
    if (Free_Slots(d.keikaku) > 0) {
        std::array<uint8_t, KUNI_LIST_MAX> order{};
        order.fill(LIST8_AKI);
        Sikou_JuuyouKuni_Junjo(house, order);
        std::array<int16_t, KUNI_SIRO_LIST_MAX> castles{};
        // Provinces with no enemy castles are blanked and then squeezed out, so the ranked
        // provinces that remain all hold a target.
        for (uint8_t& p : order) {
            if (p != LIST8_AKI && Sikou_KuniTekiSiro_List(static_cast<int8_t>(p), house, castles) == 0)
                p = LIST8_AKI;
        }
        Sikou_KuniList_Tumeru(order);
        // Example: stage 0 examines 2 provinces, stage 1 examines 3, and stage 2 or later examines
        // 4.
        const int examined = std::clamp<int>(sys.stage, 0, 2) + 2;
        for (int i = 0; i < examined; ++i) {
            if (order[i] == LIST8_AKI)
                continue;
            // Runs once for each examined province that found no free slot, so the diplomacy plan
            // can run several times in one call.
            if (Sikou_KuniMokuhyou_Sentei(house, static_cast<int8_t>(order[i])) != 1)
                Sikou_Gaikou_Keikaku(house);
        }
    }
    // The slot-6 search runs after every valid call, even when earlier phases filled all slots.
    Sikou_MusyozokuSiro_Mokuhyou_Set(house);
}
