// The diplomacy branch of a house enclosed by friends: whom its diplomacy proposes to, which
// neighbour or weaker friend it turns into its enemy, which pacts it ends; and a subordinate's
// turn against an overlord that is losing a war next to it.
#include "ai_plan/sikou_teian.h"

#include <algorithm>

#include "ai_phase/sikou_list.h"
#include "ai_plan/sikou_jinei.h"
#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_mokuhyou.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/sys.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/sikou_rinsetu.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"

namespace {

constexpr int kYuukouMargin = 51;  // a friend at this margin or below is no proposal target
// A pact partner at or below this margin meets one of Sikou_Fusen_Kaiyaku's conditions for ending
// the pact.
constexpr int kKaiyakuMargin = 30;
// An overlord's bloc_ratio entry below this, toward a house next to the subordinate, counts as the
// overlord losing there.
constexpr int16_t kHankiHiritu = 70;
// An overlord friendship at or below this raises the turn's base chance from 50 to 100, before the
// inconstancy cut.
constexpr int16_t kHankiYuukou = -50;

uint32_t Kati(int h) {
    return Sikou_Keikaku_KatiHouse(h);
}
uint32_t Kati1(int h) {
    return Siro_KatiGoukei_Calc(SYUUKEI_HITOZAMA, static_cast<int16_t>(h));
}

// Relation value less the act counter, as a signed int: value 80 with counter 20 gives 60, above
// kYuukouMargin, so that friend stays a candidate.
int Margin(int8_t house, uint8_t other) {
    const daimyouk_kankei& c = daimyouk_table[house].kankei[other];
    return static_cast<int>(c.value) - static_cast<int>(c.act_counter);
}

// Collects the house's castles, then the houses next to those castles, into out.
uint8_t Rinsetu_List(int8_t house, daimyouk_span out) {
    int16_t castles[SIRO_LIST_MAX] = {};
    Daimyouk_SiroList_Make(house, castles);
    return Siro_RinsetuDaimyouk_List(castles, out);
}

}  // namespace

// Runs only while friendship_mode is 0. The proposal step comes first because it may set
// enemy_house, which the target decision then reads; the enemy choice among friends can overwrite
// enemy_house afterwards, and pact ending runs last.
void Sikou_Gaikou_Keikaku(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (k.friendship_mode != 0)
        return;
    Sikou_Teian_Taisyou_Set(house);
    if (k.enemy_house != KEIKAKU_HOUSE_NONE)
        Sikou_Teki_Mokuhyou_Hantei(house);
    Sikou_Teki_Sentei(house);
    Sikou_Fusen_Kaiyaku(house);
}

void Sikou_Teian_Taisyou_Set(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    daimyouk_keikaku& k = d.keikaku;
    uint8_t near[DAIMYOUK_LIST_MAX];
    Rinsetu_List(house, near);
    uint8_t friends[DAIMYOUK_LIST_MAX];
    Daimyouk_Mikata_List(house, friends);
    // friends is filtered against the neighbour list with mode '!' before the margin test.
    List8_Filter(friends, near, DAIMYOUK_LIST_MAX, '!');
    uint8_t kept[DAIMYOUK_LIST_MAX];
    // Pre-filled with the empty marker, so the scan in Sikou_Teian_Kouho_Get stops after the last
    // kept friend.
    std::ranges::fill(kept, LIST8_AKI);
    for (int i = 0, n = 0; i < DAIMYOUK_LIST_MAX && friends[i] != LIST8_AKI; ++i)
        if (Margin(house, friends[i]) > kYuukouMargin)
            kept[n++] = friends[i];
    if (kept[0] != LIST8_AKI) {
        struct Kind {
            int8_t kind;
            uint8_t* cell;
        };
        // Kinds are tried in this order; the first that yields a house fills its cell and ends the
        // call, so at most one proposal is set and no neighbour relation is touched.
        const Kind kinds[] = {{KANKEI_SINJUU, &k.propose_vassal},
                              {KANKEI_JUUZOKU, &k.propose_subordinate},
                              {KANKEI_FUSEN, &k.propose_pact},
                              {KANKEI_DOUMEI, &k.propose_alliance},
                              {KANKEI_SYUSUJI, &k.propose_lord_line}};
        for (const Kind& kind : kinds) {
            const uint8_t found = Sikou_Teian_Kouho_Get(house, kind.kind, kept);
            if (found != KEIKAKU_HOUSE_NONE) {
                *kind.cell = found;
                return;
            }
        }
    }
    // No proposal was set; with no neighbour either, nothing changes.
    if (near[0] == LIST8_AKI)
        return;
    Daimyouk_Kati_Sort(near, 1);
    const uint8_t e = near[0];
    // r is 0 to 20, so the value falls by 20 to 40 and stops at 0: value 60 with r 7 gives 33.
    // Both directions get that same number, so the neighbour's own value is replaced, not lowered.
    const int r = plat::rand_next() % 21;
    const int v = std::max(0, static_cast<int>(d.kankei[e].value) - (20 + r));
    const auto value = static_cast<uint8_t>(std::min<int>(v, KANKEI_VALUE_MAX));
    d.kankei[e].value = value;
    daimyouk_table[e].kankei[house].value = value;
    k.enemy_house = e;
}

// The copy is sorted, so the caller's list keeps its order, and a passing test always returns the
// first candidate of the sorted copy.
uint8_t Sikou_Teian_Kouho_Get(int8_t house, int8_t kind, daimyouk_view friends) {
    uint8_t sorted[DAIMYOUK_LIST_MAX];
    std::copy(friends.begin(), friends.end(), sorted);
    Daimyouk_Kati_Sort(sorted, 1);
    const daimyouk& d = daimyouk_table[house];
    uint8_t cand[DAIMYOUK_LIST_MAX];
    int n = 0;
    for (int i = 0; i < DAIMYOUK_LIST_MAX && sorted[i] != LIST8_AKI; ++i) {
        const uint8_t f = sorted[i];
        // Out-of-range ids, other relation kinds and houses not in play are dropped.
        if (f >= DAIMYOUK_MAX || d.kankei[f].kind != kind || !Daimyouk_InPlay(static_cast<int8_t>(f)))
            continue;
        // A vassal candidate needs a fief_change_count of 0.
        if (kind == KANKEI_SINJUU && daimyouk_table[f].fief_change_count != 0)
            continue;
        cand[n++] = f;
    }
    if (n == 0)
        return KEIKAKU_HOUSE_NONE;
    const uint32_t own = Kati1(house);
    // A candidate worth nothing takes no part in the quotient tests.
    auto quotient_at_least = [&](uint32_t q) {
        for (int i = 0; i < n; ++i) {
            const uint32_t v = Kati1(cand[i]);
            if (v != 0 && own / v >= q)
                return true;
        }
        return false;
    };
    switch (kind) {
        case KANKEI_FUSEN:
        case KANKEI_DOUMEI:
            // If any candidate's quotient reaches 3, the first candidate is returned even when
            // only another passed; own 100 over a worth of 30 gives 3.
            return quotient_at_least(3) ? cand[0] : KEIKAKU_HOUSE_NONE;
        case KANKEI_JUUZOKU: {
            bool small = false;
            // Widened to 64 bits so the product cannot wrap. Own 1000 with a friend worth 90: 720
            // is below 1000 and 1000/90 is 11, so both tests pass.
            for (int i = 0; i < n; ++i)
                small = small || uint64_t{Kati1(cand[i])} * 8 < own;
            return small && quotient_at_least(11) ? cand[0] : KEIKAKU_HOUSE_NONE;
        }
        case KANKEI_SINJUU:
            // Vassal candidates face no worth test.
            return cand[0];
        case KANKEI_SYUSUJI: {
            // Only the first candidate is tested, and a worth of zero rejects it.
            const uint32_t v = Kati1(cand[0]);
            return v != 0 && own / v >= 31 ? cand[0] : KEIKAKU_HOUSE_NONE;
        }
        default:
            return KEIKAKU_HOUSE_NONE;
    }
}

// Needs a valid enemy no stronger than the house by Kati, then Kakuritu_Hantei(50), before targets
// are placed.
void Sikou_Teki_Mokuhyou_Hantei(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (k.enemy_house >= DAIMYOUK_MAX || Kati(house) < Kati(k.enemy_house))
        return;
    if (Kakuritu_Hantei(50)) {
        k.enemy_slots_turned = 1;
        Sikou_Teki_Mokuhyou_Set(house, static_cast<int8_t>(k.enemy_house));
    }
}

void Sikou_Teki_Mokuhyou_Set(int8_t house, int8_t target_house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    int16_t castles[SIRO_LIST_MAX] = {};
    Sikou_RinsetuSiro_Daimyouk_List(house, target_house, castles);
    int free = 0;
    // Only slots 1 to 5 are counted; slot 0 never is.
    for (int s = 1; s <= 5; ++s)
        free += k.target_castles[s] == -1 ? 1 : 0;
    const int n = List_Kazu(castles, SIRO_LIST_MAX);
    // Castles are ranked by score, highest first, only when they outnumber the free slots;
    // otherwise they keep the list's order.
    if (n > free) {
        int32_t scores[SIRO_LIST_MAX] = {};
        for (int i = 0; i < n; ++i)
            scores[i] = Sikou_Siro_Score(house, castles[i]);
        for (int i = 0; i + 1 < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (scores[i] < scores[j]) {
                    std::swap(scores[i], scores[j]);
                    std::swap(castles[i], castles[j]);
                }
    }
    int placed = 0;
    // A castle with no rally castle is skipped without using a slot; placing stops once
    // Sikou_AkiWaku_Get has no slot left.
    for (int i = 0; i < n && placed < free; ++i) {
        const int16_t rally = Sikou_SyuuketuSiro_Kettei(house, castles[i]);
        if (rally == -1)
            continue;
        const int8_t slot = Sikou_AkiWaku_Get(house);
        if (slot == -1)
            break;
        k.target_castles[slot] = castles[i];
        k.rally_castles[slot] = rally;
        ++placed;
    }
}

// Skipped when an enemy camp exists while situation is nonzero, with fewer than two friends, or
// when the first friend after the sort is at least as strong as the house.
void Sikou_Teki_Sentei(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (Sikou_Tekijinei_Ari(house) && k.situation != 0)
        return;
    uint8_t friends[DAIMYOUK_LIST_MAX];
    if (Daimyouk_Mikata_List(house, friends) < 2)
        return;
    Daimyouk_Kati_Sort(friends, 1);
    if (Kati(friends[0]) >= Kati(house))
        return;
    // inconstancy is the chance in tenths: 3 lets about three calls in ten through, and 0 lets
    // none.
    if (plat::rand_next() % 10 >= k.inconstancy)
        return;
    // The pact partner that sorts first is preferred to the friend; either way the target decision
    // follows at once.
    uint8_t pact[DAIMYOUK_LIST_MAX];
    if (Daimyouk_KankeiList_Make(house, KANKEI_FUSEN, pact) > 0) {
        Daimyouk_Kati_Sort(pact, 1);
        k.enemy_house = pact[0];
    } else {
        k.enemy_house = friends[0];
    }
    Sikou_Teki_Mokuhyou_Hantei(house);
}

void Sikou_Fusen_Kaiyaku(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    uint8_t pact[DAIMYOUK_LIST_MAX];
    if (Daimyouk_KankeiList_Make(house, KANKEI_FUSEN, pact) == 0)
        return;
    const uint32_t own = Kati(house);
    for (int i = 0; i < DAIMYOUK_LIST_MAX && pact[i] != LIST8_AKI; ++i) {
        const uint8_t b = pact[i];
        // A pact ends only with a partner at margin 30 or below that is weaker by Kati, while
        // situation is 0; the kind is cleared in both directions.
        if (Margin(house, b) <= kKaiyakuMargin && d.keikaku.situation == 0 && own > Kati(b)) {
            d.kankei[b].kind = KANKEI_NASI;
            daimyouk_table[b].kankei[house].kind = KANKEI_NASI;
        }
    }
}

void Sikou_Hanki_Keikaku(int8_t house) {
    const int8_t lord = sys.top_lord[house];
    if (!Daimyouk_Id_Valid(lord) || lord == house)
        return;
    const daimyouk_keikaku& lk = daimyouk_table[lord].keikaku;
    bool losing = false;
    // Losing means a set entry (not -1) below 70 for a house adjacent to the subordinate; the loop
    // stops at the first.
    for (int l = 0; l < DAIMYOUK_MAX && !losing; ++l)
        losing = lk.bloc_ratio[l] != -1 && lk.bloc_ratio[l] < kHankiHiritu &&
                 Daimyouk_Rinsetu_Check(house, static_cast<int8_t>(l));
    if (!losing)
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    const int16_t f = daimyouk_table[lord].kankei[house].friendship;
    // 100 - 5 x inconstancy at friendship -50 or below, else 50 - 5 x inconstancy: inconstancy 4
    // with friendship -60 gives 80 in 100.
    const int chance = (f <= kHankiYuukou ? 50 : 0) - 5 * k.inconstancy + 50;
    if (plat::rand_next() % 100 >= chance)
        return;
    // The lord becomes both enemy and target, and the castles next to it are placed as targets.
    k.enemy_house = static_cast<uint8_t>(lord);
    k.target_house = static_cast<uint8_t>(lord);
    k.enemy_slots_turned = 1;
    Sikou_Teki_Mokuhyou_Set(house, lord);
}
