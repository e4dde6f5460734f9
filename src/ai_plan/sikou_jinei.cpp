// The military plan: the camp and the hostile blocs a house faces, their powers and the house's
// strength ratios against them, its wartime diplomacy targets, then the target search.
#include "ai_plan/sikou_jinei.h"

#include <algorithm>

#include "ai_plan/sikou_gaikou_taisyou.h"
#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_mokuhyou.h"
#include "ai_plan/sikou_senryaku.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/sys.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"

namespace {

// Works out a house's military picture in its keikaku record when military_plan is 1. The camp is
// the house, its allies and the houses under either. Each hostile house outside the camp that no
// bloc has claimed starts a bloc under its own id, taking in the houses under it and its allies.
// Bloc powers, the other enemies of each bloc leader and the camp's power feed the strength ratios
// and the situation value 0, 1 or 2. Diplomacy targets are then drawn from the blocs (peace
// targets when there are none), and the target search runs last.
uint32_t Kati(int h) {
    return Sikou_Keikaku_KatiHouse(h);
}

bool Tekitai(int8_t kind) {
    // No relation does not count as hostile here, unlike in Sikou_HyoutekiDaimyouk_Kettei and
    // Sikou_Mokuhyou_Yuukou_Check.
    return kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
}

// Marks the house and, when it has houses under it, every house it leads.
void Jinei_Mark(daimyouk_keikaku& k, int8_t leader) {
    k.camp[leader] = 1;
    if (!Daimyouk_Kasin_Exists(leader))
        return;
    for (int e = 0; e < DAIMYOUK_MAX; ++e)
        if (sys.top_lord[e] == leader)
            k.camp[e] = 1;
}

// Puts every house that the leader heads into the bloc, unless a bloc claimed it before.
void Bloc_Claim(daimyouk_keikaku& k, int8_t head, uint8_t bloc) {
    for (int e = 0; e < DAIMYOUK_MAX; ++e)
        if (sys.top_lord[e] == head && k.bloc_leader[e] == KEIKAKU_HOUSE_NONE)
            k.bloc_leader[e] = bloc;
}

}  // namespace

bool Sikou_Tekijinei_Ari(int8_t house) {
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // True when the last Sikou_Tekijinei_Set put any house in a bloc.
    return std::ranges::any_of(k.bloc_leader, [](uint8_t b) { return b != KEIKAKU_HOUSE_NONE; });
}

void Sikou_Gunji_Keikaku(int8_t house) {
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // The first three steps must run in this order: each reads what the one before wrote into the
    // record.
    if (k.military_plan != 1)
        return;
    Sikou_Jinei_Keisan(house);
    Sikou_Senryokuhi_Keisan(house);
    Sikou_Gunji_Gaikou_Keikaku(house);
    // A subordinate that turned on its overlord this pass keeps the slots that gave it.
    if (sys.independent[house] == 1 || k.enemy_house == KEIKAKU_HOUSE_NONE)
        Sikou_Mokuhyou_Sagasu(house);
}

void Sikou_Jinei_Keisan(int8_t house) {
    Sikou_Jinei_Senryoku_Keisan(house);
    Sikou_Tekijinei_Set(house);
    Sikou_Tekijinei_Teki_Keisan(house);
}

void Sikou_Jinei_Senryoku_Keisan(int8_t house) {
    // An invalid house leaves the previous camp and camp_power as they were.
    if (!Daimyouk_Check(house, "Sikou_Jinei_Senryoku_Keisan"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // Cleared first, as Jinei_Mark only sets entries.
    std::ranges::fill(k.camp, uint8_t{0});
    Jinei_Mark(k, house);
    uint8_t allies[DAIMYOUK_LIST_MAX];
    Daimyouk_KankeiList_Make(house, KANKEI_DOUMEI, allies);
    for (int i = 0; i < DAIMYOUK_LIST_MAX && allies[i] != LIST8_AKI; ++i)
        Jinei_Mark(k, static_cast<int8_t>(allies[i]));
    uint32_t power = 0;
    for (int e = 0; e < DAIMYOUK_MAX; ++e)
        if (k.camp[e] == 1)
            power += Kati(e);
    k.camp_power = power;
}

void Sikou_Tekijinei_Set(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    daimyouk_keikaku& k = d.keikaku;
    std::ranges::fill(k.bloc_leader, KEIKAKU_HOUSE_NONE);
    std::ranges::fill(k.bloc_power, uint32_t{0});
    // Houses are tried in id order, so a lower-numbered leader claims shared allies first.
    for (int b = 0; b < DAIMYOUK_MAX; ++b) {
        if (k.camp[b] == 1 || k.bloc_leader[b] != KEIKAKU_HOUSE_NONE)
            continue;
        const int8_t lead = static_cast<int8_t>(b);
        // The cell of the house is read first: the search of the leader's lords is the dearer test.
        if (!Tekitai(d.kankei[b].kind) || Daimyouk_Kankei_Check(lead, KANKEI_MEISYU))
            continue;
        // The bloc id is the leader's house id, so bloc_power and the ratios are indexed by
        // leader.
        Bloc_Claim(k, lead, static_cast<uint8_t>(b));
        uint8_t allies[DAIMYOUK_LIST_MAX];
        Daimyouk_KankeiList_Make(lead, KANKEI_DOUMEI, allies);
        for (int i = 0; i < DAIMYOUK_LIST_MAX && allies[i] != LIST8_AKI; ++i)
            if (k.bloc_leader[allies[i]] == KEIKAKU_HOUSE_NONE)
                Bloc_Claim(k, static_cast<int8_t>(allies[i]), static_cast<uint8_t>(b));
    }
    // Weighing the blocs moves no castle: every house's value is taken once.
    kati_ichiran kati;
    Sikou_Keikaku_Kati(kati);
    for (int e = 0; e < DAIMYOUK_MAX; ++e)
        if (k.bloc_leader[e] != KEIKAKU_HOUSE_NONE)
            k.bloc_power[k.bloc_leader[e]] += kati.House(e);
}

void Sikou_Tekijinei_Teki_Keisan(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    std::ranges::fill(k.bloc_other_power, uint32_t{0});
    kati_ichiran kati;
    Sikou_Keikaku_Kati(kati);
    for (int l = 0; l < DAIMYOUK_MAX; ++l) {
        // Only leaders with power are weighed; their other enemies are the houses the leader
        // itself is at war with or sworn against, outside the camp, which may include houses of
        // other blocs.
        if (k.bloc_power[l] == 0)
            continue;
        for (int e = 0; e < DAIMYOUK_MAX; ++e)
            if (Tekitai(daimyouk_table[l].kankei[e].kind) && k.camp[e] != 1)
                k.bloc_other_power[l] += kati.House(e);
    }
}

void Sikou_Senryokuhi_Keisan(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    std::ranges::fill(k.bloc_ratio, int16_t{-1});
    // With no bloc the ratios stay -1 and situation keeps its old value.
    if (!Sikou_Tekijinei_Ari(house))
        return;
    int32_t weakest = SIKOU_SENRYOKUHI_MAX;
    for (int x = 0; x < DAIMYOUK_MAX; ++x) {
        // x is read as a leader: a house in some bloc whose own bloc has power.
        if (k.bloc_leader[x] == KEIKAKU_HOUSE_NONE || k.bloc_power[x] == 0)
            continue;
        // The other enemies count at half their power, a whole number as the records hold it.
        const uint64_t half = k.bloc_other_power[x] / 2;
        // Camp 600, other enemies 201 (half 100) and bloc 500 give (600 + 100) * 100 / 500 = 140,
        // capped at SIKOU_SENRYOKUHI_MAX.
        const double ratio = static_cast<double>(k.camp_power + half) * 100.0 / k.bloc_power[x];
        const auto r = static_cast<int16_t>(std::min<double>(ratio, SIKOU_SENRYOKUHI_MAX));
        k.bloc_ratio[x] = r;
        weakest = std::min<int32_t>(weakest, r);
    }
    uint64_t others = 0;
    uint64_t blocs = 0;
    // The overall ratio weighs the camp against all blocs together, with half the summed other
    // enemies added to the camp's side as before.
    for (int x = 0; x < DAIMYOUK_MAX; ++x) {
        others += k.bloc_other_power[x];
        blocs += k.bloc_power[x];
    }
    uint32_t overall = SIKOU_SENRYOKUHI_MAX;
    if (blocs != 0) {
        const uint64_t half = others / 2;
        const double ratio = static_cast<double>(k.camp_power + half) * 100.0 / static_cast<double>(blocs);
        overall = static_cast<uint32_t>(std::min<double>(ratio, SIKOU_SENRYOKUHI_MAX));
    }
    // Inferior overall whatever the weakest bloc; else by the weakest bloc.
    const bool holds = overall > SIKOU_SOUGOUHI_RESSEI;
    k.situation = holds && weakest >= SIKOU_SENRYOKUHI_YUUSEI   ? 0
                  : holds && weakest >= SIKOU_SENRYOKUHI_KINKOU ? 1
                                                                : 2;
}

void Sikou_Gunji_Gaikou_Keikaku(int8_t house) {
    // With no enemy bloc only peace targets are set; the temple and shogunate steps do not run.
    if (!Sikou_Tekijinei_Ari(house)) {
        Sikou_Heiwa_GaikouTaisyou_Set(house);
        return;
    }
    Sikou_Jiin_Bakufu_Set(house);
    Sikou_SensouGaikou_Keikaku(house);
}

void Sikou_SensouGaikou_Keikaku(int8_t house) {
    Sikou_SensouGaikou_Taisyou_Set(house);
    Sikou_GaikouTaisyou_Sentei(house);
}

void Sikou_GaikouTaisyou_Sentei(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    daimyouk_keikaku& k = d.keikaku;
    uint8_t provinces[KUNI_LIST_MAX];
    Daimyouk_SyuuhenKuni_List(house, provinces);
    uint8_t subordinate[DAIMYOUK_LIST_MAX];
    uint8_t independent[DAIMYOUK_LIST_MAX];
    std::ranges::fill(subordinate, LIST8_AKI);
    std::ranges::fill(independent, LIST8_AKI);
    for (int b = 0; b < DAIMYOUK_MAX; ++b) {
        // The target house is left out; KEIKAKU_HOUSE_NONE matches no id.
        if (b == k.target_house || k.bloc_leader[b] == KEIKAKU_HOUSE_NONE)
            continue;
        const int8_t cand = static_cast<int8_t>(b);
        if (sys.independent[b] == 1) {
            // An independent house under sworn enmity is never a target; a house not marked
            // independent is taken whatever the relation.
            if (d.kankei[b].kind != KANKEI_SYUKUTEKI &&
                Sikou_GaikouTaisyou_Kouho_Check(house, provinces, cand))
                List8_Tuika(independent, cand, DAIMYOUK_LIST_MAX);
        } else if (Sikou_GaikouTaisyou_Kouho_Check(house, provinces, cand)) {
            List8_Tuika(subordinate, cand, DAIMYOUK_LIST_MAX);
        }
    }
    // Lists of fewer than two are not sorted; an empty list leaves LIST8_AKI as the target.
    for (uint8_t* list : {subordinate, independent})
        if (List8_Kazu(list, DAIMYOUK_LIST_MAX) >= 2)
            Daimyouk_Kati_Sort(std::span<uint8_t, DAIMYOUK_LIST_MAX>(list, DAIMYOUK_LIST_MAX), 0);
    k.bloc_target1 = subordinate[0];
    k.bloc_target2 = independent[0];
}

uint8_t Sikou_GaikouTaisyou_Kouho_Check(int8_t house, kuni_view provinces, int8_t candidate) {
    uint8_t own[KUNI_LIST_MAX];
    Daimyouk_KuniList_Make(candidate, own);
    bool there = false;
    // The candidate must own at least one province of the house's surrounding list.
    for (int i = 0; i < KUNI_LIST_MAX && own[i] != LIST8_AKI && !there; ++i)
        there = List8_Kensaku(provinces.data(), static_cast<int8_t>(own[i]), KUNI_LIST_MAX) == 1;
    if (!there)
        return 0;
    const uint32_t base = Kati(house);
    // A house worth nothing has no measure to weigh a candidate by.
    if (base == 0)
        return 0;
    // At least 5% of the house's value: a house of 2000 passes a candidate of 100 (100 * 100 /
    // 2000 = 5) and fails one of 99 (4).
    return static_cast<uint64_t>(Kati(candidate)) * 100 / base >= 5 ? 1 : 0;
}
