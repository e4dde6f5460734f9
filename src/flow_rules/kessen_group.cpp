// The vassal groups of the final great battle: the choice, the territories and the new houses.
#include "flow_rules/kessen_group.h"

#include <algorithm>
#include <array>

#include "commands/dokuritu.h"
#include "commands/kessen_bushog.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/final_battle.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/haichi.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/sort.h"
#include "data/sort_pick.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"
#include "update_rules/katoku_souzoku.h"

namespace {

// At or below 10 free house slots, the limit is simply the free slots, with a negative count
// giving 0.
constexpr int kLimitSmall = 10;
constexpr int kLimitMin = 10;
constexpr int kLimitMax = 30;
// Above 10 free slots, the limit is 61 minus the houses in play, held to 10 to 30 and never more
// than the free slots. For example, 40 free slots and 20 houses give min(40, clamp(41)) = 30; 45
// houses give 16.
constexpr int kHousesAimed = 61;
// A castle of the house stays with it when it is this rich.
constexpr int32_t kKeepMine = 4999;
// A castle whose town exceeds this also stays with the house.
constexpr uint16_t kKeepTown = 999;
// A kokudaka limit. A province below it keeps nothing back from its group, and keeping back stops
// once the remainder falls below it.
constexpr uint32_t kRichProvince = 400000;
constexpr int kBlock = 5;
// The holder code written to every castle given to a group.
constexpr int8_t kHolderGroup = 3;

// What a group of the list brings: its castles as they stand before the plan.
struct group_totals {
    int16_t id = -1;
    // The value, kokudaka and count are taken from the group's castles when Totals builds the
    // entry, before any plan exists.
    uint32_t value = 0;
    uint32_t kokudaka = 0;
    uint16_t castles = 0;
    // Stays -1 for a rejected group; Territory_Give fills it for a kept one.
    int16_t main = -1;  // its new main castle
};

// A province's free castles under the current plan.
struct kuni_totals {
    // Plan_Make rebuilds these totals for each pass, so they reflect only the groups still kept.
    uint32_t value = 0;
    uint32_t kokudaka = 0;
    uint16_t castles = 0;
};

using siro_list = std::array<int16_t, SIRO_LIST_MAX>;

siro_list Siro_List_Empty() {
    // Filled with -1 so the first unused entry ends the list.
    siro_list l;
    l.fill(-1);
    return l;
}

bool Group_In(std::span<const group_totals> groups, int16_t g) {
    return std::ranges::any_of(groups, [g](const group_totals& t) { return t.id == g; });
}

// Steps 2 and 3 of the plan: free castles, those the house keeps, and the free totals by province.
void Plan_Make(int8_t house, std::span<const group_totals> groups, std::array<kuni_totals, KUNI_MAX>& kuni) {
    // The house's direct castles and the castles of the listed groups are free. Every other castle
    // becomes NASI, including those of groups dropped in an earlier pass. The castles of the main
    // province, rich mines and rich towns go to the house and are not counted.
    const daimyouk& d = daimyouk_table[house];
    const int16_t main = d.main_castle;
    const int8_t main_kuni = Siro_Id_Valid(main) ? siro_table[main].province : KUNI_NONE;
    kuni.fill(kuni_totals{});
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        int16_t& plan = kessen_siro_keikaku[c];
        // With no head, the house has no direct castles.
        const bool direct = d.head != BUSHO_NONE && s.lord == d.head && s.group == BUSHOG_NONE;
        plan = direct || (s.group != BUSHOG_NONE && Group_In(groups, s.group)) ? KESSEN_KEIKAKU_AKI
                                                                               : KESSEN_KEIKAKU_NASI;
        if (plan != KESSEN_KEIKAKU_AKI)
            continue;
        if ((main_kuni != KUNI_NONE && s.province == main_kuni) || s.max_mine > kKeepMine ||
            s.town > kKeepTown) {
            plan = KESSEN_KEIKAKU_HONKE;
            continue;
        }
        // A free castle with an invalid province stays free but adds to no province's totals.
        if (!Kuni_Check(s.province, "Kessen_Group_Syori"))
            continue;
        kuni_totals& k = kuni[s.province];
        // Negative values and kokudaka count as 0.
        k.value += static_cast<uint32_t>(std::max(0, Siro_Kati_Get(c)));
        k.kokudaka += static_cast<uint32_t>(std::max(0, s.kokudaka));
        ++k.castles;
    }
}

// Step 4: the provinces by free value, the first n in blocks of five each put in a drawn order.
void Kuni_Junban(const std::array<kuni_totals, KUNI_MAX>& kuni, int n, std::array<uint8_t, KUNI_MAX>& order) {
    for (int p = 0; p < KUNI_MAX; ++p)
        order[p] = static_cast<uint8_t>(p);
    // The sort fills sort_key_table only for the rows it reports, so only those rows get keys.
    const int32_t rows = Sort8_Kaisi(order.data(), KUNI_MAX);
    for (int32_t i = 0; i < rows; ++i)
        sort_key_table[i] = sort_key{order[i], kuni[order[i]].value, 0, 0, 0};
    Sort_Jikkou8(SORT_KOUJUN, 1, order.data());
    // Only the first n provinces, one per kept group, are shuffled, each within its block. For
    // example, with n = 7 the blocks are entries 0 to 4 and 5 to 6. Group i therefore gets a
    // province among the n richest, in a random order within its block.
    for (int first = 0; first < n; first += kBlock) {
        const int len = std::min(kBlock, n - first);
        uint8_t* block = order.data() + first;
        const int32_t m = Sort8_Kaisi(block, static_cast<int8_t>(len));
        for (int32_t i = 0; i < m; ++i)
            sort_key_table[i] = sort_key{block[i], static_cast<uint32_t>(plat::rand_next() % 100), 0, 0, 0};
        Sort_Jikkou8(SORT_KOUJUN, 1, block);
    }
}

// Step 6 for one group in its province: some of the richest castles stay with the house, the
// rest go to the group; then its new main castle. True when it got no more castles than it ruled.
bool Territory_Give(group_totals& g, int8_t province, const kuni_totals& k) {
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    siro_list free = Siro_List_Empty();
    int16_t n = 0;
    for (int16_t c = first; c < end; ++c) {
        if (kessen_siro_keikaku[c] == KESSEN_KEIKAKU_AKI)
            free[n++] = c;
    }
    // Castles are kept back only when the province's kokudaka is at least twice the group's and at
    // least 400000, and the group does not bring as many castles as the province has free.
    if (!(k.kokudaka < 2 * g.kokudaka || k.kokudaka < kRichProvince || g.castles == k.castles)) {
        Siro_Kati_Sort(free, SORT_KOUJUN);
        // Measured against the group's castle value, as the house has always measured it here.
        uint32_t left = k.kokudaka;
        int left_n = k.castles;
        for (int i = 0; i < n; ++i) {
            const uint32_t kok = static_cast<uint32_t>(std::max(0, siro_table[free[i]].kokudaka));
            // Compared before subtracting, so the unsigned remainder never wraps. For example,
            // 1000000 over 5 castles against a group of value 200000 and 2 castles keeps 300000
            // (left 700000), then 250000 (left 450000), then 200000 (left 250000, below 400000,
            // stop).
            if (left < kok || left - kok < g.value || left_n - 1 < g.castles)
                break;
            kessen_siro_keikaku[free[i]] = KESSEN_KEIKAKU_HONKE;
            left -= kok;
            --left_n;
            if (left < 2 * g.value || left < kRichProvince)
                break;
        }
    }
    siro_list mine = Siro_List_Empty();
    int16_t got = 0;
    for (int i = 0; i < n; ++i) {
        if (kessen_siro_keikaku[free[i]] == KESSEN_KEIKAKU_AKI) {
            kessen_siro_keikaku[free[i]] = g.id;
            mine[got++] = free[i];
        }
    }
    // Sorted by id before picking, so the choice of main castle does not depend on the province
    // scan.
    std::sort(mine.begin(), mine.begin() + got);
    g.main =
        got > 0 ? Sort_Pick(mine.data(), got, true, [](int16_t c) { return siro_table[c].town; }) : SIRO_NONE;
    // True sends the group to step 7 for more castles.
    return got <= g.castles;
}

bool Free_At(int16_t c) {
    return Siro_Id_Valid(c) && kessen_siro_keikaku[c] == KESSEN_KEIKAKU_AKI;
}

// The free castles of the listed provinces (255 ends the list), -1 after the last.
int16_t Kuni_Free_List(std::span<const uint8_t> provinces, siro_list& out) {
    out.fill(-1);
    int16_t n = 0;
    for (uint8_t p : provinces) {
        // Entries of 255 or an invalid province are skipped rather than ending the list.
        if (p == 255 || !Kuni_Id_Valid(p))
            continue;
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(static_cast<int8_t>(p), &first, &end);
        for (int16_t c = first; c < end; ++c) {
            if (Free_At(c))
                out[n++] = c;
        }
    }
    return n;
}

// Step 7's fallback around a castle: its province, the second neighbours of that province, the
// provinces of its region of division 1.
int16_t Kinpen_Free_List(int16_t castle, siro_list& out) {
    out.fill(-1);
    if (!Siro_Id_Valid(castle) || !Kuni_Id_Valid(siro_table[castle].province))
        return 0;
    const int8_t p = siro_table[castle].province;
    const uint8_t own[] = {static_cast<uint8_t>(p)};
    int16_t n = Kuni_Free_List(own, out);
    // Each ring is used only when the nearer one has no free castle.
    if (n > 0)
        return n;
    std::array<uint8_t, KUNI_RINGOKU_MAX> near{};
    for (int i = 0; i < KUNI_RINGOKU_MAX; ++i)
        near[i] = static_cast<uint8_t>(kuni_table[p].neighbours2[i]);
    n = Kuni_Free_List(near, out);
    if (n > 0)
        return n;
    std::array<uint8_t, KUNI_MAX> region{};
    region.fill(255);
    for (int q = 0, i = 0; q < KUNI_MAX; ++q) {
        // The castle's own province matches too, but it is already known to have no free castle.
        if (kuni_table[q].region1 == kuni_table[p].region1)
            region[i++] = static_cast<uint8_t>(q);
    }
    return Kuni_Free_List(region, out);
}

// The free road neighbours of the castles where `in` is true.
template <typename In>
int16_t Rinsetu_Free_List(In in, siro_list& out) {
    out.fill(-1);
    int16_t n = 0;
    std::array<uint8_t, SIRO_MAX> taken{};
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (!in(c))
            continue;
        for (const siro_rinsetu& r : siro_table[c].rinsetu) {
            if (r.neighbour == -1)
                break;
            // taken keeps a castle adjacent to several listed castles from appearing twice.
            if (Free_At(r.neighbour) && taken[r.neighbour] == 0) {
                taken[r.neighbour] = 1;
                out[n++] = r.neighbour;
            }
        }
    }
    // Sorted by id, so the result does not depend on which castle found each neighbour.
    std::sort(out.begin(), out.begin() + n);
    return n;
}

// Step 7: more castles for a rejected group (around its present main castle) or a group that got
// too few (around its planned castles and, for the first, the castles it rules now).
void Siro_Tuika(const group_totals& g, bool rejected) {
    // For example, 4 castles give 48/10 + 1 = 5 rounds; each round adds at most one castle.
    const int want = g.castles * 12 / 10 + 1;
    // A rejected group has no planned main castle, so it grows around the main castle it holds
    // now.
    const int16_t centre = rejected ? bushog_table[g.id].main_castle : g.main;
    siro_list list;
    for (int i = 0; i < want; ++i) {
        int16_t n;
        if (rejected) {
            n = Rinsetu_Free_List([&](int16_t c) { return c == centre; }, list);
        } else {
            const bool first = i == 0;
            n = Rinsetu_Free_List(
                [&](int16_t c) {
                    // Only the first round also uses the castles the group rules now. Later rounds
                    // grow from its planned castles, which include those just added.
                    return kessen_siro_keikaku[c] == g.id || (first && siro_table[c].group == g.id);
                },
                list);
        }
        if (n == 0)
            n = Kinpen_Free_List(centre, list);
        if (n == 0)
            return;
        // The least valuable candidate is taken each round.
        const int16_t c = SiroList_KatiMin_Get(list, n);
        if (Siro_Id_Valid(c))
            kessen_siro_keikaku[c] = g.id;
    }
}

// Seats the group's generals in its planned castles; `lord_count` holds how many castles each
// general was lord of before the plan was written.
void Group_Seat(const group_totals& g, std::span<const uint8_t, BUSHO_MAX> lord_count) {
    const int16_t leader = bushog_table[g.id].leader;
    std::array<int16_t, BUSHO_LIST_MAX> all;
    std::array<int16_t, BUSHO_LIST_MAX> men;
    std::array<int16_t, BUSHO_LIST_MAX> captains;
    men.fill(-1);
    captains.fill(-1);
    Busyo_GroupYorikiList_Make(g.id, all);
    int nm = 0;
    int nc = 0;
    for (int16_t b : all) {
        if (b == -1)
            break;
        if (b == leader)
            continue;
        // Samurai generals get no castle here; they are stationed in the castles by the last call.
        if (busho_table[b].mibun == MIBUN_SAMURAI)
            captains[nc++] = b;
        else
            men[nm++] = b;
    }
    // The remaining generals are put in ability order, so abler generals are seated first.
    if (nm >= 2)
        Busyo_Nouryoku_Sort(men, 1);
    siro_list castles = Siro_List_Empty();
    int16_t n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (kessen_siro_keikaku[c] == g.id && c != g.main)
            castles[n++] = c;
    }
    const int32_t rows = Sort_Kaisi(castles.data(), n);
    for (int32_t i = 0; i < rows; ++i) {
        const siro& s = siro_table[castles[i]];
        sort_key_table[i] = sort_key{castles[i], static_cast<uint32_t>(s.max_level + s.kind),
                                     static_cast<uint32_t>(plat::rand_next() % 100), 0, 0};
    }
    // Castles are ordered by max_level plus kind, with ties broken by a random draw from 0 to 99.
    Sort_Jikkou(SORT_KOUJUN, 2, castles.data());
    auto give = [&](int16_t c, int16_t lord) {
        siro& s = siro_table[c];
        s.lord = lord;
        s.group = g.id;
        s.holder_code = kHolderGroup;
    };
    int next = 0;
    for (int i = 0; i < nm && next < n; ++i) {
        busho& b = busho_table[men[i]];
        b.residence = castles[next];
        // A general who was lord of no castle is lord of the one where he resides.
        const int blocks = std::max<int>(lord_count[men[i]], 1);
        for (int k = 0; k < blocks && next < n; ++k)
            give(castles[next++], men[i]);
    }
    // Castles left over after every general is seated go to the leader, as does the main castle.
    for (; next < n; ++next)
        give(castles[next], leader);
    if (Siro_Id_Valid(g.main))
        give(g.main, leader);
    BusyoList_Zaijou_Set(captains);
}

// Step 8: the plan into the tables.
void Plan_Write(int8_t house, std::span<const group_totals> kept, std::span<const group_totals> rejected) {
    // Counted before anything is written, because the writes below change the lords; each count is
    // capped at 255.
    std::array<uint8_t, BUSHO_MAX> lord_count{};
    for (const siro& s : siro_table) {
        if (Busho_Id_Valid(s.lord)) {
            const busho& b = busho_table[s.lord];
            // Only generals of mibun up to SYUKUSYOU who have a residence are counted.
            if (b.mibun <= MIBUN_SYUKUSYOU && b.residence != SIRO_NONE && lord_count[s.lord] < UINT8_MAX)
                ++lord_count[s.lord];
        }
    }
    // A rejected group gets only the castles step 7 planned for it. It keeps its main castle field
    // as it stands, and all its castles go to its leader.
    for (const group_totals& g : rejected) {
        const int16_t leader = bushog_table[g.id].leader;
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            if (kessen_siro_keikaku[c] != g.id)
                continue;
            siro& s = siro_table[c];
            s.group = g.id;
            s.lord = leader;
            s.holder_code = kHolderGroup;
        }
    }
    for (const group_totals& g : kept) {
        bushog& r = bushog_table[g.id];
        r.main_castle = g.main;
        if (Busho_Check(r.leader, "Kessen_Group_Syori"))
            busho_table[r.leader].residence = g.main;
        Group_Seat(g, lord_count);
    }
    const int16_t head = daimyouk_table[house].head;
    // Free and kept-back castles that no group received return to the head as direct castles.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int16_t plan = kessen_siro_keikaku[c];
        if (plan != KESSEN_KEIKAKU_AKI && plan != KESSEN_KEIKAKU_HONKE)
            continue;
        siro& s = siro_table[c];
        s.group = BUSHOG_NONE;
        s.lord = head;
        s.holder_code = MIBUN_TOUSYU;
    }
}

group_totals Totals(int16_t g) {
    group_totals t;
    t.id = g;
    t.value = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, g);
    t.kokudaka = Siro_KokudakaGoukei_Calc(SYUUKEI_BUSHOG, g);
    t.castles = Siro_Kazu_Calc(SYUUKEI_BUSHOG, g);
    return t;
}

// Groups are reordered by the value order Bushog_Kati_Sort gives their ids; each id is expected
// once.
void Value_Sort(std::span<group_totals> groups) {
    std::array<int16_t, BUSHOG_LIST_MAX> ids;
    ids.fill(-1);
    for (size_t i = 0; i < groups.size(); ++i)
        ids[i] = groups[i].id;
    Bushog_Kati_Sort(ids, SORT_KOUJUN);
    std::array<group_totals, KESSEN_GROUP_MAX * 2> sorted;
    for (size_t i = 0; i < groups.size(); ++i) {
        for (const group_totals& t : groups) {
            if (t.id == ids[i])
                sorted[i] = t;
        }
    }
    std::copy_n(sorted.begin(), groups.size(), groups.begin());
}

}  // namespace

int Kessen_GroupJougen_Get(int free_slots, int houses) {
    if (free_slots <= kLimitSmall)
        return std::max(free_slots, 0);
    return std::min(free_slots, std::clamp(kHousesAimed - houses, kLimitMin, kLimitMax));
}

void Kessen_Group_Sentei(int8_t house) {
    if (!Daimyouk_Check(house, "Kessen_Group_Sentei"))
        return;
    Busyo_Tyuuryuu_AllClear();
    std::array<int16_t, BUSHOG_LIST_MAX> naibu;
    std::array<int16_t, BUSHOG_LIST_MAX> gaibu;
    // Groups in the LORD state come first, then TOZAMA groups.
    const int n2 = Daimyouk_BushogJoutaiList_Make(house, BUSHOG_LORD, naibu);
    const int n3 = Daimyouk_BushogJoutaiList_Make(house, BUSHOG_TOZAMA, gaibu);
    std::array<int16_t, BUSHOG_LIST_MAX> all;
    all.fill(-1);
    std::copy_n(naibu.begin(), n2, all.begin());
    std::copy_n(gaibu.begin(), std::min(n3, BUSHOG_LIST_MAX - n2), all.begin() + n2);
    // Sorted by value only when they do not all fit. Otherwise the first limit entries in list
    // order are taken, LORD groups before TOZAMA.
    if (n2 + n3 > KESSEN_GROUP_MAX)
        Bushog_Kati_Sort(all, SORT_KOUJUN);
    const int limit = std::min(Kessen_GroupJougen_Get(Daimyouk_Aki_Count(), Daimyouk_Kazu_Count()),
                               std::min(n2 + n3, KESSEN_GROUP_MAX));
    std::array<int16_t, KESSEN_GROUP_MAX> picked;
    std::array<int16_t, KESSEN_GROUP_MAX> naibu_picked;
    picked.fill(-1);
    naibu_picked.fill(-1);
    for (int i = 0, k = 0; i < limit; ++i) {
        picked[i] = all[i];
        // Only LORD-state groups get territories from the house; every picked group becomes a
        // house.
        if (bushog_table[all[i]].state == BUSHOG_LORD)
            naibu_picked[k++] = all[i];
    }
    // Territories are planned before the groups become houses.
    Kessen_Group_Syori(house, naibu_picked);
    Kessen_GroupDaimyouk_Make(picked);
}

void Kessen_Group_Syori(int8_t house, kessen_group_span groups) {
    if (!Daimyouk_Check(house, "Kessen_Group_Syori"))
        return;
    std::array<group_totals, KESSEN_GROUP_MAX> kept;
    std::array<group_totals, KESSEN_GROUP_MAX> rejected;
    int nk = 0;
    int nr = 0;
    for (int16_t g : groups) {
        if (g == -1)
            break;
        if (Bushog_Check(g, "Kessen_Group_Syori"))
            kept[nk++] = Totals(g);
    }
    std::array<kuni_totals, KUNI_MAX> kuni;
    std::array<uint8_t, KUNI_MAX> order;
    // Each pass replans with the surviving groups, since the free totals and the province order
    // change. Every pass that rejects drops at least one group, so the loop ends.
    for (;;) {
        Plan_Make(house, std::span(kept.data(), nk), kuni);
        if (nk == 0)
            break;
        Kuni_Junban(kuni, nk, order);
        int left = 0;
        for (int i = 0; i < nk; ++i) {
            const kuni_totals& k = kuni[order[i]];
            // A group is rejected when its province's free value or castle count falls short of
            // what it brings.
            if (k.value < kept[i].value || k.castles < kept[i].castles)
                rejected[nr++] = kept[i];
            else
                kept[left++] = kept[i];
        }
        if (left == nk)
            break;
        nk = left;
    }
    std::array<group_totals, KESSEN_GROUP_MAX * 2> more;
    std::array<bool, KESSEN_GROUP_MAX * 2> more_rejected{};
    int nm = 0;
    for (int i = 0; i < nk; ++i) {
        if (Territory_Give(kept[i], static_cast<int8_t>(order[i]), kuni[order[i]]))
            more[nm++] = kept[i];
    }
    for (int i = 0; i < nr; ++i)
        more[nm++] = rejected[i];
    Value_Sort(std::span(more.data(), nm));
    // Step 7 runs in value order over the groups that got too few castles and the rejected ones.
    for (int i = 0; i < nm; ++i) {
        more_rejected[i] = std::ranges::any_of(std::span(rejected.data(), nr),
                                               [&](const group_totals& t) { return t.id == more[i].id; });
        Siro_Tuika(more[i], more_rejected[i]);
    }
    Plan_Write(house, std::span(kept.data(), nk), std::span(rejected.data(), nr));
}

void Kessen_GroupDaimyouk_Make(kessen_group_span groups) {
    for (int16_t g : groups) {
        if (g == -1)
            break;
        if (!Bushog_Check(g, "Kessen_GroupDaimyouk_Make"))
            continue;
        // A LORD-state group goes through Bushog_BusyoKyojou_Set before its house is made.
        if (bushog_table[g].state == BUSHOG_LORD)
            Bushog_BusyoKyojou_Set(g);
        const uint8_t h = Daimyouk_Aki_Find();
        // Stops at the first time no free house slot is found; the groups after it are not made
        // houses.
        if (!Daimyouk_Check(h, "Kessen_GroupDaimyouk_Make"))
            return;
        const int8_t slot = static_cast<int8_t>(h);
        Dokuritu_Exec(g, slot);
        Busho_Sansyou_Kaijo(slot, g);
        daimyouk& d = daimyouk_table[slot];
        // A court title of -1 on the head leaves the house's title unchanged.
        if (Busho_Id_Valid(d.head) && busho_table[d.head].court_title != -1)
            d.court_title = busho_table[d.head].court_title;
    }
}
