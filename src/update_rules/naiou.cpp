// Treachery found out: the tidying of the plot lists, the discovery and a computer house's answer.
#include "update_rules/naiou.h"

#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "data/haichi.h"
#include "data/kakuritu.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"

namespace {

// Passed to Kakuritu_Hantei in Kouho_Tuika; only a result of 1 lets a tying entry replace the one
// already held.
constexpr int kHakkenKakuritu = 50;  // which of two equal plots is kept

// Removes the entry at the index; the later ones move up.
void Naiou_Entry_Remove(daimyouk& d, int index) {
    // Each later entry moves one slot up and the last slot is blanked, so the list stays packed
    // with no gap before its first BUSHO_NONE, which every scan here treats as the end.
    for (int i = index; i + 1 < DAIMYOUK_NAIOU_MAX; ++i)
        d.naiou[i] = d.naiou[i + 1];
    d.naiou[DAIMYOUK_NAIOU_MAX - 1] = {BUSHO_NONE, 0, 0};
}

// Offers the general to the candidates: a general already there keeps the higher level, and of
// two equal ones the later with an even chance.
void Kouho_Tuika(naiou_hakken_span list, int16_t& n, int16_t general, uint8_t level, int8_t house) {
    // Linear search of the n entries so far; a general already listed is updated or left alone,
    // but never added twice.
    for (int16_t i = 0; i < n; ++i) {
        naiou_hakken& e = list[i];
        if (e.general != general)
            continue;
        if (level > e.level || (level == e.level && Kakuritu_Hantei(kHakkenKakuritu) == 1))
            e = {general, level, static_cast<uint8_t>(house)};
        return;
    }
    if (n < BUSHO_MAX)
        list[n++] = {general, level, static_cast<uint8_t>(house)};
}

}  // namespace

// Scans every house in the table, in play or not; the index moves on only when nothing was
// removed, because a removal shifts the next entry into slot i.
void Naiou_Plot_Remove(int16_t general) {
    for (daimyouk& d : daimyouk_table) {
        for (int i = 0; i < DAIMYOUK_NAIOU_MAX && d.naiou[i].general != BUSHO_NONE;) {
            if (d.naiou[i].general == general)
                Naiou_Entry_Remove(d, i);
            else
                ++i;
        }
    }
}

// Order of tests: an unknown id or a dead or absent general voids the entry; a general with no
// group, or with a group id that fails its check, keeps it; only after that does the group's state
// decide.
bool Naiou_Mukou_Check(int16_t general) {
    // An entry naming no general of the table counts for nothing.
    if (!Busho_Check(general, "Naiou_Mukou_Check"))
        return true;
    const busho& b = busho_table[general];
    if (b.dead == 1 || b.absent == 1)
        return true;
    if (b.group == BUSHOG_NONE || !Bushog_Check(b.group, "Naiou_Mukou_Check"))
        return false;
    const bushog& g = bushog_table[b.group];
    return g.free == 1 || g.state == BUSHOG_UNUSED || g.state == BUSHOG_HOUSE;
}

// Unlike Naiou_Plot_Remove, only houses for which Daimyouk_InPlay holds are tidied, with the same
// in-place removal.
void Naiou_List_Seiri() {
    for (int8_t h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(h))
            continue;
        daimyouk& d = daimyouk_table[h];
        for (int i = 0; i < DAIMYOUK_NAIOU_MAX && d.naiou[i].general != BUSHO_NONE;) {
            if (Naiou_Mukou_Check(d.naiou[i].general))
                Naiou_Entry_Remove(d, i);
            else
                ++i;
        }
    }
}

int16_t Busyo_TagroupYoriki_Kazu(int16_t general) {
    int16_t others[BUSHO_ATTACHED_MAX];
    const int16_t n = Busyo_TagroupYoriki_List(general, others);
    return static_cast<int16_t>(std::count_if(
        others, others + n, [general](int16_t a) { return busho_table[a].related_general != general; }));
}

int16_t Naiou_Hakken_List(int8_t house, naiou_hakken_span list) {
    // The output is cleared even when the house fails its check, so callers see BUSHO_NONE past
    // the count.
    std::ranges::fill(list, naiou_hakken{BUSHO_NONE, 0, 0});
    if (!Daimyouk_Check(house, "Naiou_Hakken_List"))
        return 0;
    naiou_hakken candidates[BUSHO_MAX];
    int16_t n = 0;
    for (int8_t k = 0; k < DAIMYOUK_MAX; ++k) {
        const daimyouk& d = daimyouk_table[k];
        if (k == house || d.extinct == 1)
            continue;
        for (const daimyouk_naiou& e : d.naiou) {
            if (e.general == BUSHO_NONE)
                break;
            // Only entries naming a general who now serves this house count; entries on other
            // houses' generals are skipped.
            if (!Busho_Check(e.general, "Naiou_Hakken_List") || busho_table[e.general].house != house)
                continue;
            const int16_t group = busho_table[e.general].group;
            if (Bushog_Set_Check(group, "Naiou_Hakken_List") && bushog_table[group].state == BUSHOG_TOZAMA)
                continue;
            // The entry's turns serve as the level, so the longer-running plot decides which
            // plotting house is recorded.
            Kouho_Tuika(candidates, n, e.general, e.turns, k);
        }
    }
    if (n == 0)
        return 0;
    const int16_t head = daimyouk_table[house].head;
    const int hi =
        Busho_Set_Check(head, "Naiou_Hakken_List") ? Busyo_Nouryoku_Kouka(head, NOURYOKU2_TIBOU) : 0;
    const int bi = Daimyouk_TibouMax_Get(house, BUSHO_NONE);
    int16_t found = 0;
    for (int16_t i = 0; i < n; ++i) {
        const int16_t g = candidates[i].general;
        // Out of 10000: each follower outside his group adds 100, the head's and house's TIBOU
        // add, and his own subtracts. Example: 2 followers, hi 80, bi 90 and his 60 give 200 + 80
        // + 90 - 60 = 310, found 310 times in 10000.
        const int limit =
            100 * Busyo_TagroupYoriki_Kazu(g) + hi + bi - Busyo_Nouryoku_Kouka(g, NOURYOKU2_TIBOU);
        if (plat::rand_next() % 10000 < limit)
            list[found++] = candidates[i];
    }
    return found;
}

// Punishment needs v above e times a factor of 70 to 130 percent and above g times 20 times
// another such factor; a failed id check forgives. Example: e 1000 and r1 30 need v above 1000;
// with no valid group, g is 0.
uint8_t Naiou_Taiou_Kettei(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Naiou_Taiou_Kettei") || !Busho_Check(general, "Naiou_Taiou_Kettei"))
        return NAIOU_YURUSU;
    const uint64_t v = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
    const uint64_t e = Siro_KatiGoukei_Calc(SYUUKEI_TEKI, house);
    const int16_t group = busho_table[general].group;
    const uint64_t g =
        Bushog_Set_Check(group, "Naiou_Taiou_Kettei") ? Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, group) : 0;
    const uint64_t r1 = static_cast<uint64_t>(plat::rand_next() % 61);
    const uint64_t r2 = static_cast<uint64_t>(plat::rand_next() % 61);
    // Wide products: the enemies' castle values times 130 may pass 32 bits.
    return v > e * (r1 + 70) / 100 && v > g * 20 * (r2 + 70) / 100 ? NAIOU_TOUBATU : NAIOU_YURUSU;
}

uint8_t Naiou_Tachiba_Get(int16_t general) {
    if (!Busho_Check(general, "Naiou_Tachiba_Get"))
        return NAIOU_TACHIBA_NASI;
    const int16_t group = busho_table[general].group;
    if (!Bushog_Set_Check(group, "Naiou_Tachiba_Get"))
        return NAIOU_TACHIBA_NASI;
    const bushog& g = bushog_table[group];
    const bool leader = g.leader == general;
    if (g.state == BUSHOG_INSIDE)
        return leader ? NAIOU_TACHIBA_KUMI_TOUSYU : NAIOU_TACHIBA_KUMI_MEMBER;
    if (g.state == BUSHOG_LORD)
        return leader ? NAIOU_TACHIBA_ITIZOKU_TOUSYU : NAIOU_TACHIBA_ITIZOKU_MEMBER;
    return NAIOU_TACHIBA_NASI;
}

bool Naiou_Tousou_Hantei(int16_t general, int8_t house) {
    if (!Busho_Check(general, "Naiou_Tousou_Hantei") || !Daimyouk_Check(house, "Naiou_Tousou_Hantei"))
        return false;
    const int e = Busyo_Nouryoku_Kouka(general, NOURYOKU2_BUYUU);
    int limit;
    if (busho_table[general].mibun == MIBUN_SAMURAI) {
        // A captain is cut down by the bravest beside him; at the main castle two stand by.
        const int c = Siro_BuyuuMax_Get(general);
        const bool honjou = Busyo_Genzaiti_Raw(general) == daimyouk_table[house].main_castle &&
                            daimyouk_table[house].main_castle != SIRO_NONE;
        const int d = honjou ? Siro_Buyuu2nd_Get(general) : Daimyouk_HonjouBuyuuMax_Get(house);
        // The +1 keeps the divisor above zero. Example: his 70 against 80 and 60 gives 7000 / 141
        // = 49, so the draw returns true 49 times in 100; a limit of 100 or more always does.
        limit = 100 * e / (c + d + 1);
    } else {
        const int i = Busyo_Nouryoku_Kouka(general, NOURYOKU2_TIBOU);
        const int b = Daimyouk_HonjouBuyuuMax_Get(house);
        const int j = Daimyouk_HonjouTibouMax_Get(house);
        // Not a samurai: his BUYUU plus TIBOU are weighed against j + b from the house, with the
        // same +1.
        limit = 100 * (e + i) / (j + b + 1);
    }
    return plat::rand_next() % 100 < limit;
}
