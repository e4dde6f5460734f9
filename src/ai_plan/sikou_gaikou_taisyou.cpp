// The houses and general groups a house's diplomacy works on in the coming phase, in the opening
// plan (two of each) and at war (one of each, the target house left out), and its steps toward the
// temple sect and the shogunate.
#include "ai_plan/sikou_gaikou_taisyou.h"

#include <algorithm>
#include <memory>
#include <span>

#include "ai_phase/sikou_list.h"
#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_syomokuhyou.h"
#include "commands/tozama.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gaikou_bushog_sagyou.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"

namespace {

// The temple sect's provinces: the core list and the full list of its strongest years.
constexpr int8_t kJiinKuniKaku[] = {13, 14, 25, 26, 32, 36};
// The temple step uses the full list from 1555 to 1579 and the core list in the other years of the
// sect's period.
constexpr int8_t kJiinKuniZen[] = {13, 14, 16, 23, 24, 25, 26, 28, 32, 33, 34, 36};
// The castles of the coastal clans.
constexpr int16_t kSuigunSiro[] = {230, 423, 438, 462, 463, 464, 486, 487};

// The relation value less the action counter, as a signed int so it can go below 0.
int Margin(int8_t house, uint8_t other) {
    const daimyouk_kankei& c = daimyouk_table[house].kankei[other];
    return static_cast<int>(c.value) - static_cast<int>(c.act_counter);
}

int Place(uint8_t h) {
    return daimyouk_table[h].keikaku.place;
}

int16_t Power(uint8_t h) {
    return daimyouk_table[h].keikaku.relative_power;
}

// The pointer must reach DAIMYOUK_LIST_MAX cells, since it is wrapped as a span of that fixed
// size.
void Juni_Sort(uint8_t* houses) {
    Sikou_Juni_Sort(std::span<uint8_t, DAIMYOUK_LIST_MAX>(houses, DAIMYOUK_LIST_MAX));
}

// The group's relation slot for the house, nullptr when it keeps none.
const bushog_kankei_daimyou* Slot_Find(int16_t group, int8_t house) {
    for (const bushog_kankei_daimyou& s : bushog_table[group].house_slots)
        if (s.house == house)
            return &s;
    return nullptr;
}

// Stores the first n entries of the list in the cells, 255 where there is none.
void Store(const uint8_t* list, uint8_t* cells, int n) {
    // Copies exactly n cells, so the list must hold at least n entries; the callers pass lists
    // padded to full length.
    for (int i = 0; i < n; ++i)
        cells[i] = list[i];
}

void Store16(const int16_t* list, int16_t* cells, int n) {
    for (int i = 0; i < n; ++i)
        cells[i] = list[i];
}

// One partner kind's filter: the relation kind to list, the margin the relation must beat, the
// drop factor and whether the sect is left out.
struct Partner {
    int kind;
    int margin;
    int drop;  // the second is dropped when this many times its strength is below the house's
    bool no_sect;
};

// The allies, pact partners or vassals to approach: two in the opening plan, one at war.
void Partner_Set(int8_t house, const Partner& p, bool war, uint8_t* cells) {
    uint8_t list[DAIMYOUK_LIST_MAX];
    // With no house in that relation, the cells are left as they were.
    if (Daimyouk_KankeiList_Make(house, p.kind, list) == 0)
        return;
    // The sect is never an ally or vassal to approach, nor at war a pact partner.
    if (p.no_sect || war)
        List8_Sakujo(list, DAIMYOUK_JISYA, DAIMYOUK_LIST_MAX);
    uint8_t cand[DAIMYOUK_LIST_MAX];
    std::ranges::fill(cand, LIST8_AKI);
    int n = 0;
    for (int i = 0; i < DAIMYOUK_LIST_MAX && list[i] != LIST8_AKI; ++i) {
        // A fresh draw of 0 to 20 for each house: with kDoumei's 89, a margin of 100 passes on
        // draws 0 to 10.
        const int r = plat::rand_next() % 21;
        if (Margin(house, list[i]) > p.margin + r)
            cand[n++] = list[i];
    }
    if (war) {
        // At war only the strongest by relative power is kept (the first on ties), or
        // KEIKAKU_HOUSE_NONE when none passed.
        int best = 0;
        for (int i = 1; i < n; ++i)
            if (Power(cand[i]) > Power(cand[best]))
                best = i;
        cells[0] = n == 0 ? KEIKAKU_HOUSE_NONE : cand[best];
        return;
    }
    // With three or more candidates the list is sorted, and the second is dropped when drop times
    // its power is below the house's: kFusen's 5 with power 10 against 60 gives 50 < 60. With
    // fewer candidates the relation list's order stands.
    if (n >= 3) {
        Daimyouk_Atai1462_Sort(cand, 0);
        if (p.drop != 0 && p.drop * Power(cand[1]) < Power(static_cast<uint8_t>(house)))
            cand[1] = KEIKAKU_HOUSE_NONE;
    }
    Store(cand, cells, 2);
}

// Candidates on the approach list in no relation with the house; the sect and the listed houses
// left out.
int Approach_Filter(int8_t house, uint8_t* list, std::initializer_list<uint8_t> removed) {
    uint8_t kept[DAIMYOUK_LIST_MAX];
    std::ranges::fill(kept, LIST8_AKI);
    int n = 0;
    const daimyouk& d = daimyouk_table[house];
    for (int i = 0; i < DAIMYOUK_LIST_MAX && list[i] != LIST8_AKI; ++i) {
        const uint8_t h = list[i];
        // A house is kept when its id is valid, it is not the sect, it is not in removed, it is on
        // the diplomacy target list and its relation is KANKEI_NASI.
        if (h >= DAIMYOUK_MAX || h == DAIMYOUK_JISYA || std::ranges::find(removed, h) != removed.end())
            continue;
        if (!List8_Kensaku(gaikou_sagyou.taisyou, static_cast<int8_t>(h), DAIMYOUK_LIST_MAX) ||
            d.kankei[h].kind != KANKEI_NASI)
            continue;
        kept[n++] = h;
    }
    std::copy(kept, kept + DAIMYOUK_LIST_MAX, list);
    return n;
}

// Keeps those more than twice as strong as the house, by place; false when none is even twice.
bool Kyoukoku_Keep(int8_t house, uint8_t* list) {
    const int own = Power(static_cast<uint8_t>(house));
    bool strong = false;
    // The test counts at least twice the house's strength, but the keep needs more than twice, so
    // a house exactly twice as strong lets the step go on without being kept.
    for (int i = 0; i < DAIMYOUK_LIST_MAX && list[i] != LIST8_AKI; ++i)
        strong = strong || Power(list[i]) >= 2 * own;
    if (!strong)
        return false;
    uint8_t kept[DAIMYOUK_LIST_MAX];
    std::ranges::fill(kept, LIST8_AKI);
    for (int i = 0, n = 0; i < DAIMYOUK_LIST_MAX && list[i] != LIST8_AKI; ++i)
        if (Power(list[i]) > 2 * own)
            kept[n++] = list[i];
    std::copy(kept, kept + DAIMYOUK_LIST_MAX, list);
    Juni_Sort(list);
    return true;
}

void Rinsetu_Taisyou(int8_t house, bool war) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    uint8_t list[DAIMYOUK_LIST_MAX];
    Sikou_RinsetuDaimyouk_List(house, list);
    const int n = war ? Approach_Filter(house, list, {k.target_house}) : Approach_Filter(house, list, {});
    if (n == 0)
        return;
    const int cells = war ? 1 : 2;
    // A much stronger neighbour takes the cells before any other rule.
    if (Kyoukoku_Keep(house, list)) {
        Store(list, k.border_targets, cells);
        return;
    }
    uint8_t friends[DAIMYOUK_LIST_MAX];
    // A house with any friends stores no border target here.
    if (Daimyouk_Mikata_List(house, friends) != 0)
        return;
    const int own = k.place;
    // At place 5 or more the first by rank is taken; in peace the second is dropped when the
    // house's place is below that neighbour's.
    if (own >= 5) {
        Juni_Sort(list);
        if (!war && list[1] != LIST8_AKI && own < Place(list[1]))
            list[1] = KEIKAKU_HOUSE_NONE;
        Store(list, k.border_targets, cells);
        return;
    }
    uint8_t after[DAIMYOUK_LIST_MAX];
    std::ranges::fill(after, LIST8_AKI);
    for (int i = 0, m = 0; i < n; ++i)
        if (Place(list[i]) > own)
            after[m++] = list[i];
    if (after[0] != LIST8_AKI) {
        Juni_Sort(after);
        Store(after, k.border_targets, cells);
        return;
    }
    // Last comes the neighbour whose place is nearest the house's, the first after the sort on
    // ties; in peace the second cell is emptied.
    List8_Sort(list, DAIMYOUK_LIST_MAX);
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (std::abs(Place(list[i]) - own) < std::abs(Place(list[best]) - own))
            best = i;
    k.border_targets[0] = list[best];
    if (!war)
        k.border_targets[1] = KEIKAKU_HOUSE_NONE;
}

void Syuuhen_Taisyou(int8_t house, bool war) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    uint8_t list[DAIMYOUK_LIST_MAX];
    Daimyouk_SyuuhenDaimyouk_List(house, list);
    // The border targets chosen just before are left out, which is why the border step runs first;
    // only houses more than twice as strong are stored.
    const int n =
        war ? Approach_Filter(house, list, {k.border_targets[0], k.border_targets[1], k.target_house})
            : Approach_Filter(house, list, {k.border_targets[0], k.border_targets[1]});
    if (n != 0 && Kyoukoku_Keep(house, list))
        Store(list, k.neutral_targets, war ? 1 : 2);
}

void Tozama_Taisyou(int8_t house, int cells) {
    int16_t groups[BUSHOG_LIST_MAX] = {};
    Bushog_TozamaList_Make(house, groups);
    // The weighing moves no castle: the values are taken once.
    const auto kati_owned = std::make_unique<kati_ichiran>();
    kati_ichiran& kati = *kati_owned;
    Sikou_Keikaku_Kati(kati);
    int16_t kept[BUSHOG_LIST_MAX];
    std::ranges::fill(kept, int16_t{-1});
    int n = 0;
    for (int i = 0; i < BUSHOG_LIST_MAX && groups[i] != -1; ++i) {
        const int16_t g = groups[i];
        // Groups whose house is invalid, whose own house has no slot, or whose house is worth 0
        // are passed over.
        if (!Bushog_Id_Valid(g) || !Daimyouk_Id_Valid(bushog_table[g].house))
            continue;
        const bushog_kankei_daimyou* slot = Slot_Find(g, bushog_table[g].house);
        const uint32_t lord = kati.House(bushog_table[g].house);
        // A house worth nothing has no measure to weigh its groups by.
        if (slot == nullptr || lord == 0)
            continue;
        // A group is kept when its worth per 200 of its house's, plus a draw of 0 to 20, plus 50,
        // is under the slot's value1 - value2: worth 1000 of 10000 gives 20, so a margin of 90
        // passes on draws 0 to 19.
        const uint64_t r = uint64_t{kati.Group(g)} * 200 / lord;
        const int draw = plat::rand_next() % 21;
        const int margin = std::max(0, slot->value1 - slot->value2);
        if (r + draw + 50 < static_cast<uint64_t>(margin))
            kept[n++] = g;
    }
    // Two or more kept groups are sorted by worth; the unused cells of kept stay -1, so short
    // lists write -1 into the rest of the cells.
    if (n >= 2)
        Bushog_Kati_Sort(kept, 0, &kati);
    Store16(kept, daimyouk_table[house].keikaku.tozama_targets, cells);
}

void Bushog_Taisyou(int8_t house, int cells) {
    uint8_t provinces[KUNI_LIST_MAX];
    Daimyouk_SyuuhenKuni_List(house, provinces);
    int16_t groups[BUSHOG_LIST_MAX] = {};
    std::ranges::fill(groups, int16_t{-1});
    for (int i = 0; i < KUNI_LIST_MAX && provinces[i] != LIST8_AKI; ++i) {
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(static_cast<int8_t>(provinces[i]), &first, &end);
        // Collects the groups in the castles of surrounding provinces that are BUSHOG_GOUZOKU, or
        // BUSHOG_TOZAMA of another house, and keep a slot for this house, each group once.
        for (int16_t c = first; c < end; ++c) {
            const int16_t g = siro_table[c].group;
            if (!Bushog_Id_Valid(g))
                continue;
            const bushog& b = bushog_table[g];
            const bool clan = b.state == BUSHOG_GOUZOKU;
            const bool vassal = b.state == BUSHOG_TOZAMA && b.house != house;
            if ((clan || vassal) && Slot_Find(g, house) != nullptr)
                List_TuikaUniq(groups, g, BUSHOG_LIST_MAX);
        }
    }
    // The weighing moves no castle: the values are taken once.
    const auto kati_owned = std::make_unique<kati_ichiran>();
    kati_ichiran& kati = *kati_owned;
    Sikou_Keikaku_Kati(kati);
    const uint32_t own = kati.House(house);
    int16_t kept[BUSHOG_LIST_MAX];
    std::ranges::fill(kept, int16_t{-1});
    int n = 0;
    for (int i = 0; i < BUSHOG_LIST_MAX && groups[i] != -1; ++i) {
        const int16_t g = groups[i];
        if (!List_Kensaku(gaikou_bushog_list, g, BUSHOG_LIST_MAX))
            continue;
        // The draw comes before the zero-worth test, so each listed group uses one random number
        // either way.
        const int draw = plat::rand_next() % 21;
        // A house worth nothing has no measure to weigh the groups by.
        if (own == 0)
            continue;
        // A group is kept when the draw is below its worth per mille of the house's: 100 against
        // 10000 gives 10, so draws 0 to 9 pass.
        if (static_cast<uint64_t>(draw) < uint64_t{kati.Group(g)} * 1000 / own)
            kept[n++] = g;
    }
    if (n >= 2)
        Bushog_Kati_Sort(kept, 0, &kati);
    Store16(kept, daimyouk_table[house].keikaku.group_targets, cells);
}

// Margins are 89, 69 and 49; only pacts and vassals can drop a weak second, and the ally and
// vassal lists never hold the sect.
constexpr Partner kDoumei{KANKEI_DOUMEI, 89, 0, true};
constexpr Partner kFusen{KANKEI_FUSEN, 69, 5, false};
constexpr Partner kKasin{KANKEI_SENTAKU_KASIN, 49, 20, true};

void Partners(int8_t house, bool war) {
    // Only houses whose independent byte is 1 set partner targets.
    if (sys.independent[house] != 1)
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    Partner_Set(house, kDoumei, war, k.ally_targets);
    Partner_Set(house, kFusen, war, k.pact_targets);
    Partner_Set(house, kKasin, war, k.vassal_targets);
}

}  // namespace

void Sikou_Syoki_Keikaku(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // A house with a military plan keeps its current targets.
    if (k.military_plan != 0)
        return;
    Sikou_Heiwa_GaikouTaisyou_Set(house);
    // Independent houses and houses without an enemy take the general target step; the others aim
    // at the enemy house.
    if (sys.independent[house] == 1 || k.enemy_house == KEIKAKU_HOUSE_NONE)
        Sikou_SyoMokuhyou_Kettei(house);
    else
        Sikou_TaisyouDaimyouk_Mokuhyou_Set(house, static_cast<int8_t>(k.enemy_house));
    Sikou_Suigun_Taisyou_Set(house);
}

void Sikou_Heiwa_GaikouTaisyou_Set(int8_t house) {
    Sikou_GaikouTaisyou_Set(house);
    Sikou_Jiin_Bakufu_Set(house);
}

void Sikou_GaikouTaisyou_Set(int8_t house) {
    Partners(house, false);
    Sikou_Rinsetu_Taisyou_Set(house);
    Sikou_Syuuhen_Taisyou_Set(house);
    Sikou_Tozama_Taisyou_Set(house);
    Sikou_Bushog_Taisyou_Set(house);
}

void Sikou_Doumei_Taisyou_Set(int8_t house) {
    Partner_Set(house, kDoumei, false, daimyouk_table[house].keikaku.ally_targets);
}
void Sikou_Fusen_Taisyou_Set(int8_t house) {
    Partner_Set(house, kFusen, false, daimyouk_table[house].keikaku.pact_targets);
}
void Sikou_Kasin_Taisyou_Set(int8_t house) {
    Partner_Set(house, kKasin, false, daimyouk_table[house].keikaku.vassal_targets);
}
void Sikou_Rinsetu_Taisyou_Set(int8_t house) {
    Rinsetu_Taisyou(house, false);
}
void Sikou_Syuuhen_Taisyou_Set(int8_t house) {
    Syuuhen_Taisyou(house, false);
}
void Sikou_Tozama_Taisyou_Set(int8_t house) {
    Tozama_Taisyou(house, 4);
}
void Sikou_Bushog_Taisyou_Set(int8_t house) {
    Bushog_Taisyou(house, 4);
}

// The war version keeps one cell for each house list and two for each group list, and leaves the
// temple and shogunate steps alone.
void Sikou_SensouGaikou_Taisyou_Set(int8_t house) {
    Partners(house, true);
    Rinsetu_Taisyou(house, true);
    Syuuhen_Taisyou(house, true);
    Tozama_Taisyou(house, 2);
    Bushog_Taisyou(house, 2);
}

void Sikou_Jiin_Bakufu_Set(int8_t house) {
    Sikou_Jiin_Step_Set(house);
    Sikou_Bakufu_Step_Set(house);
}

void Sikou_Jiin_Step_Set(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    const uint16_t year = sys.year;
    std::span<const int8_t> provinces;
    // The sect's uprisings of 1585 are of a period of their own: no province list that year.
    if (year >= 1555 && year <= 1579)
        provinces = kJiinKuniZen;
    else if ((year >= SIKOU_JIIN_NEN_KAISI && year <= 1554) ||
             (year >= 1580 && year < SIKOU_JIIN_NEN_SYUURYOU))
        provinces = kJiinKuniKaku;
    // Outside both year ranges the province list is empty, so the step is 0.
    bool there = false;
    for (int8_t p : provinces)
        there = there || Daimyouk_KuniSiro_Check(house, p);
    // The step is 1 when the house holds a castle in any listed province and its relation to the
    // sect is not KANKEI_SYUKUTEKI.
    d.keikaku.temple_step = there && d.kankei[DAIMYOUK_JISYA].kind != KANKEI_SYUKUTEKI ? 1 : 0;
}

void Sikou_Bakufu_Step_Set(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    daimyouk_keikaku& k = d.keikaku;
    // RANK_TENKABITO, or RANK_HASYA at place 0, takes no shogunate step.
    if (d.rank == RANK_TENKABITO || (d.rank == RANK_HASYA && k.place == 0)) {
        k.shogun_step = 0;
        return;
    }
    bool line = d.kankei[DAIMYOUK_SYOUGUN].kind == KANKEI_SYUSUJI;
    const int8_t lord = sys.top_lord[DAIMYOUK_SYOUGUN];
    // Without a direct KANKEI_SYUSUJI tie to the shogun, a tie to the shogun's top lord counts
    // when he is another valid house bordering this one.
    if (!line && Daimyouk_Id_Valid(lord) && lord != DAIMYOUK_SYOUGUN)
        line = d.kankei[lord].kind == KANKEI_SYUSUJI && Daimyouk_Rinsetu_Check(house, lord);
    const bool rank = d.rank >= RANK_SYUGODAI && d.rank <= RANK_SENGOKU_DAIMYOU;
    const bool place = k.place >= 0 && k.place <= 2;
    // Step 2 needs the tie, a rank from RANK_SYUGODAI to RANK_SENGOKU_DAIMYOU and place 0 to 2;
    // every other case gives 1.
    k.shogun_step = line && rank && place ? 2 : 1;
}

void Sikou_Suigun_Taisyou_Set(int8_t house) {
    int16_t castles[10];
    std::ranges::fill(castles, int16_t{-1});
    int n = 0;
    for (int16_t c : kSuigunSiro) {
        const int16_t g = siro_table[c].group;
        // Up to 10 coastal castles still held by a BUSHOG_GOUZOKU group go to the sea-attack
        // filter.
        if (n < 10 && Bushog_Id_Valid(g) && bushog_table[g].state == BUSHOG_GOUZOKU)
            castles[n++] = c;
    }
    Sikou_KaijouKougeki_Filter(house, castles);
    int16_t kept[10];
    int m = 0;
    // Entries that are -1 after the filter, or whose group keeps no slot for the house, are
    // skipped; with none left, gouzoku_target is not changed.
    for (int16_t c : castles)
        if (c != -1 && Slot_Find(siro_table[c].group, house) != nullptr)
            kept[m++] = c;
    if (m == 0)
        return;
    int16_t best = kept[0];
    if (m > 1) {
        int16_t top = -32768;
        int16_t tied[10];
        int t = 0;
        for (int i = 0; i < m; ++i) {
            const int16_t rating = Siro_Suigun_Hyouka2(kept[i]);
            // A new high rating restarts the tie list, so it holds only castles of the top rating;
            // ties are broken at random.
            if (rating > top) {
                top = rating;
                t = 0;
            }
            if (rating == top)
                tied[t++] = kept[i];
        }
        best = t > 1 ? tied[plat::rand_next() % t] : tied[0];
    }
    // The stored target is the chosen castle's group, not the castle itself.
    daimyouk_table[house].keikaku.gouzoku_target = siro_table[best].group;
}
