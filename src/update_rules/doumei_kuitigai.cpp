// Alliances out of step with the allies' wars.
#include "update_rules/doumei_kuitigai.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/mes_joutai.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"
#include "platform/random.h"
#include "update_rules/kankei_pair.h"
#include "update_rules/teki_daimyouk.h"

namespace {

// This marker ends the 8-bit house lists, and every loop here stops at it.
constexpr uint8_t kNone8 = LIST8_AKI;

// This reads a's own entry toward b. The reverse entry may differ.
int8_t Kind(uint8_t a, uint8_t b) {
    return daimyouk_table[a].kankei[b].kind;
}

bool Hostile(int8_t kind) {
    return kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
}

// The ally fights the other house and the house does not.
bool Kuitigai(uint8_t house, uint8_t ally, uint8_t other) {
    // Only the ally's entry toward the third house and the house's entry toward it are compared.
    return other != house && other != ally && Hostile(Kind(ally, other)) && !Hostile(Kind(house, other));
}

uint32_t Kati(uint8_t house) {
    return Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int8_t>(house));
}

// The sum stops at n or at the first empty slot, whichever comes first.
uint64_t Kati_Goukei(const uint8_t* list, int n) {
    uint64_t sum = 0;
    for (int i = 0; i < n && list[i] != kNone8; ++i)
        sum += Kati(list[i]);
    return sum;
}

// A house already in the list is not added twice, and the list never grows past DAIMYOUK_LIST_MAX.
void Tuika(uint8_t* list, uint8_t house) {
    List8_TuikaUniq(list, static_cast<int8_t>(house), DAIMYOUK_LIST_MAX);
}

// The goodwill and its baseline of a pair, moved together.
void Koukan(uint8_t a, uint8_t b, int value, int base) {
    Kankei_Pair_Add(static_cast<int8_t>(a), static_cast<int8_t>(b), &daimyouk_kankei::value, value);
    Kankei_Pair_Add(static_cast<int8_t>(a), static_cast<int8_t>(b), &daimyouk_kankei::base_value, base);
}

}  // namespace

// For each ally, at most one pair is recorded, so n never exceeds the number of allies. The span
// is cleared first, so an invalid house leaves it empty.
int Doumei_Kuitigai_List(uint8_t house, doumei_kuitigai_span pairs) {
    std::ranges::fill(pairs, doumei_kuitigai{});
    if (!Daimyouk_Check(house, "Doumei_Kuitigai_List"))
        return 0;
    uint8_t allies[DAIMYOUK_LIST_MAX];
    Daimyouk_KankeiList_Make(static_cast<int8_t>(house), KANKEI_DOUMEI, allies);
    int n = 0;
    for (const uint8_t ally : allies) {
        if (ally == kNone8)
            break;
        for (int e = 0; e < DAIMYOUK_MAX; ++e) {
            if (Kuitigai(house, ally, static_cast<uint8_t>(e))) {
                pairs[n++] = {ally, static_cast<uint8_t>(e)};
                // Only the lowest-numbered enemy is kept, and Doumei_Kuitigai_Exec scans upward
                // from it.
                break;
            }
        }
    }
    return n;
}

uint8_t Doumei_Kuitigai_Check(uint8_t house, uint8_t ally) {
    if (!Daimyouk_Check(house, "Doumei_Kuitigai_Check") || !Daimyouk_Check(ally, "Doumei_Kuitigai_Check"))
        return 0;
    for (int e = 0; e < DAIMYOUK_MAX; ++e) {
        // Unlike Doumei_Kuitigai_List, this also requires the enemy to be in play.
        if (Kuitigai(house, ally, static_cast<uint8_t>(e)) && Daimyouk_InPlay(static_cast<int8_t>(e)))
            return 1;
    }
    return 0;
}

void Doumei_Kuitigai_Exec(uint8_t house, doumei_kuitigai pair) {
    const uint8_t decision = mes_joutai.answer;
    // MES_KOTAE_IIE keeps the alliance and MES_KOTAE_HAI breaks it. Any other answer does nothing.
    if (decision != MES_KOTAE_HAI && decision != MES_KOTAE_IIE)
        return;
    if (!Daimyouk_Check(house, "Doumei_Kuitigai_Exec") ||
        !Daimyouk_Check(pair.ally, "Doumei_Kuitigai_Exec") ||
        !Daimyouk_Check(pair.enemy, "Doumei_Kuitigai_Exec"))
        return;
    const uint8_t ally = pair.ally;
    uint8_t enemies[DAIMYOUK_LIST_MAX];
    std::ranges::fill(enemies, kNone8);
    int n = 0;
    // The scan starts at the recorded enemy and skips extinct houses.
    for (int e = pair.enemy; e < DAIMYOUK_MAX; ++e) {
        if (daimyouk_table[e].extinct != 1 && Kuitigai(house, ally, static_cast<uint8_t>(e)))
            enemies[n++] = static_cast<uint8_t>(e);
    }
    const auto h = static_cast<int8_t>(house);
    if (decision == MES_KOTAE_IIE) {
        // Kept: the house joins every war of its ally.
        for (int i = 0; i < n; ++i)
            Kankei_Pair_Kind_Set(h, static_cast<int8_t>(enemies[i]), KANKEI_KOUSEN);
        // Keeping the alliance gives +10 and +3 with the ally, and -10 and -2 with each enemy.
        Koukan(house, ally, 10, 3);
        for (int i = 0; i < n; ++i)
            Koukan(house, enemies[i], -10, -2);
        return;
    }
    // Broken: the temple sect keeps no pact, any other ally keeps a non-aggression pact. A broken
    // marriage alliance costs twice as dear, with the ally and with everyone else.
    const bool married = daimyouk_table[house].kankei[ally].marriage > 0;
    Kankei_Pair_Kind_Set(h, static_cast<int8_t>(ally), ally == DAIMYOUK_JISYA ? KANKEI_NASI : KANKEI_FUSEN);
    if (married)
        Koukan(house, ally, -40, -10);
    else
        Koukan(house, ally, -20, -5);
    for (int i = 0; i < n; ++i)
        Koukan(house, enemies[i], 5, 2);
    // The ally and the enemies are passed again if in play. Without a marriage the ally ends at
    // -30 and -8, and each enemy at +5 - 10 = -5 and 2 - 3 = -1.
    for (int k = 0; k < DAIMYOUK_MAX; ++k) {
        if (k == house || !Daimyouk_InPlay(static_cast<int8_t>(k)))
            continue;
        if (married)
            Koukan(house, static_cast<uint8_t>(k), -20, -5);
        else
            Koukan(house, static_cast<uint8_t>(k), -10, -3);
    }
}

uint8_t Doumei_Keizoku_Decide(uint8_t house, uint8_t ally) {
    // The threshold is drawn first, whatever the strengths.
    const int threshold = (plat::rand_next() % 101 + 700) / 10;
    if (!Daimyouk_Check(house, "Doumei_Keizoku_Decide") || !Daimyouk_Check(ally, "Doumei_Keizoku_Decide"))
        return 1;
    uint8_t friends[DAIMYOUK_LIST_MAX];
    const uint64_t f = Kati_Goukei(friends, Daimyouk_DoumeiMikata_List(house, friends));

    uint8_t opponents[DAIMYOUK_LIST_MAX];
    // The house's own opponents are joined with the ally's enemies, leaving out the house itself
    // and skipping duplicates.
    Sikou_TekiDaimyouk_List(static_cast<int8_t>(house), opponents);
    uint8_t ally_enemies[DAIMYOUK_LIST_MAX];
    Daimyouk_KankeiList_Make(static_cast<int8_t>(ally), KANKEI_SENTAKU_TEKITAI, ally_enemies);
    for (const uint8_t e : ally_enemies) {
        if (e == kNone8)
            break;
        if (e != house)
            Tuika(opponents, e);
    }
    const uint64_t g = Kati_Goukei(opponents, DAIMYOUK_LIST_MAX);
    if (g == 0)
        return 1;
    // The ratio is a percentage, truncated. With f = 300 and g = 400 it is 75, which keeps the
    // alliance only for thresholds 70 to 74.
    const auto r = static_cast<int64_t>(static_cast<double>(f) * 100 / static_cast<double>(g));
    if (r > threshold)
        return 1;
    // Outmatched: only enemies at its borders make the house give up the alliance.
    uint64_t near = 0;
    for (int i = 0; i < DAIMYOUK_LIST_MAX - 1 && opponents[i] != kNone8; ++i) {
        if (Daimyouk_Rinsetu_Check(static_cast<int8_t>(opponents[i]), static_cast<int8_t>(house)) == 1)
            near += Kati(opponents[i]);
    }
    // The alliance breaks only when neighbours' strength exceeds 80% of f. With f = 300, near must
    // be above 240.
    return near > f * 8 / 10 ? 0 : 1;
}

uint8_t Daimyouk_DoumeiMikata_List(uint8_t house, daimyouk_span out) {
    std::ranges::fill(out, kNone8);
    if (!Daimyouk_Check(house, "Daimyouk_DoumeiMikata_List"))
        return 0;
    for (int y = 0; y < DAIMYOUK_MAX; ++y) {
        const int8_t kind = Kind(house, static_cast<uint8_t>(y));
        // This takes every kind whose value lies from KANKEI_FUSEN to KANKEI_SYUSUJI.
        if (kind >= KANKEI_FUSEN && kind <= KANKEI_SYUSUJI)
            Tuika(out.data(), static_cast<uint8_t>(y));
    }
    for (int y = 0; y < DAIMYOUK_MAX; ++y) {
        if (Kind(house, static_cast<uint8_t>(y)) != KANKEI_DOUMEI)
            continue;
        // Houses that hold KANKEI_MEISYU toward an ally of the house are added as friends too.
        for (int z = 0; z < DAIMYOUK_MAX; ++z) {
            if (z != house && Kind(static_cast<uint8_t>(z), static_cast<uint8_t>(y)) == KANKEI_MEISYU)
                Tuika(out.data(), static_cast<uint8_t>(z));
        }
    }
    return List8_Kazu(out.data(), DAIMYOUK_LIST_MAX);
}

uint8_t Doumei_ComKuitigai_Decide(daimyouk_span out) {
    std::ranges::fill(out, kNone8);
    const int8_t player = sys_joutai.player_house;
    doumei_kuitigai pairs[DAIMYOUK_MAX];
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const auto house = static_cast<uint8_t>(h);
        if (h == player || !Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        const int n = Doumei_Kuitigai_List(house, pairs);
        for (int i = 0; i < n; ++i) {
            if (Doumei_Kuitigai_Check(house, pairs[i].ally) != 1)
                continue;
            const uint8_t keep = Doumei_Keizoku_Decide(house, pairs[i].ally);
            // Doumei_Kuitigai_Exec reads the decision from mes_joutai.answer, so the computer's
            // choice is written there as a reply.
            mes_joutai.answer = keep == 1 ? MES_KOTAE_IIE : MES_KOTAE_HAI;
            Doumei_Kuitigai_Exec(house, pairs[i]);
            // The list returned holds the computer houses that broke their alliance with the
            // player.
            if (keep == 0 && static_cast<int8_t>(pairs[i].ally) == player)
                Tuika(out.data(), house);
        }
    }
    // The answer is reset so that a later Doumei_Kuitigai_Exec without a reply changes nothing.
    mes_joutai.answer = MES_KOTAE_NASI;
    return List8_Kazu(out.data(), DAIMYOUK_LIST_MAX);
}
