// The new fief of a fief change: three methods, each trying starting castles and growing a set of
// direct castles along the roads until it is big and rich enough.
#include "ai_phase/sikou_kunigae.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_list.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/sikou_gaikou_joutai.h"
#include "core/siro.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/sort.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"

namespace {

constexpr int TYOKKATU_ZENBU = 0;  // every direct castle

// Counts the cells before the first -1, up to N. For example, {5, 9, -1, ...} gives 2, and a list
// with no -1 gives N.
template <std::size_t N>
int Count(std::span<const int16_t, N> list) {
    int n = 0;
    while (n < static_cast<int>(N) && list[n] != -1)
        ++n;
    return n;
}

template <std::size_t N>
bool Has(std::span<const int16_t, N> list, int16_t id) {
    // Only the counted prefix is searched, so ids lying after a -1 cell are never found.
    const int n = Count(list);
    return std::find(list.begin(), list.begin() + n, id) != list.begin() + n;
}

// Appends the id when absent and a cell is free; true when it was appended.
template <std::size_t N>
bool Add(std::span<int16_t, N> list, int16_t id) {
    const int n = Count(std::span<const int16_t, N>(list));
    // A full list or a duplicate leaves the list untouched and returns false. Kakudai relies on
    // that false to tell whether its set grew.
    if (n >= static_cast<int>(N) || Has(std::span<const int16_t, N>(list), id))
        return false;
    list[n] = id;
    return true;
}

int16_t Head(int8_t house) {
    return daimyouk_table[house].head;
}

int16_t Honjou(int8_t house) {
    return daimyouk_table[house].main_castle;
}

// Of the castles, the one with the smallest value (ties to the lowest id); -1 for none.
int16_t Saisyou(int16_t* castles, int16_t n) {
    if (n <= 0)
        return -1;
    // A single castle is returned without starting a sort.
    if (n == 1)
        return castles[0];
    const int32_t rows = Sort_Kaisi(castles, n);
    for (int32_t i = 0; i < rows; ++i) {
        const int16_t c = castles[i];
        // Negative values are clamped to 0 before they become unsigned keys, so they tie with a
        // value of zero.
        sort_key_table[i] = sort_key{c, static_cast<uint32_t>(std::max(Siro_Kati_Get(c), 0)), 0, 0, 0};
    }
    return Sort_Saisyou_Select(1);
}

// One starting castle: alone when it suffices, else grown.
bool Try(int8_t house, int16_t castle) {
    // The single-castle check runs first, and growth only when it fails. On failure Kakudai still
    // writes its last set into castle_list2, which the callers then read to mark castles tried.
    return Sikou_KunigaeTan_Check(castle) || Sikou_KunigaeSiro_Kakudai(house, castle);
}

int Tyokkatu_Kazu(int8_t house, int8_t province) {
    std::array<int16_t, KUNI_SIRO_LIST_MAX> list;
    list.fill(-1);
    // The scratch list is used only for its count of the province's direct castles.
    return Daimyouk_KuniTyokkatuSiro_List(house, province, kuni_siro_span(list), TYOKKATU_ZENBU);
}

// The castles of one province tried in turn until one succeeds or every direct castle is tried.
bool Kuni_Try(int8_t house, int8_t province) {
    std::array<int16_t, KUNI_SIRO_LIST_MAX> tried;
    tried.fill(-1);
    for (;;) {
        // Each round takes the smallest-valued direct castle of the province not yet in tried.
        const int16_t castle = Sikou_KunigaeKouho_Select(house, province, tried);
        if (castle == -1)
            return false;
        if (Try(house, castle))
            return true;
        const int before = Count(std::span<const int16_t, KUNI_SIRO_LIST_MAX>(tried));
        // Besides the start, every castle of this province that the failed growth reached is
        // marked tried. A later start inside a set already grown is therefore skipped.
        Sikou_KunigaeSumi_KuniAdd(province, tried);
        Add(std::span<int16_t, KUNI_SIRO_LIST_MAX>(tried), castle);
        const int after = Count(std::span<const int16_t, KUNI_SIRO_LIST_MAX>(tried));
        // Every try marks at least its starting castle, so the walk ends.
        if (after == before || Tyokkatu_Kazu(house, province) <= after)
            return false;
    }
}

}  // namespace

bool Sikou_KunigaeSiro_Kettei(int8_t house, int8_t target) {
    if (!Daimyouk_Id_Valid(house) || !Daimyouk_Id_Valid(target))
        return false;
    // The three methods run in order, and the first success stops the search with its castles in
    // the work record. The castles taken come from sikou_gaikou_joutai.kunigae_target rather than
    // from the target passed here.
    return Sikou_KunigaeSiro_Kuni(house) || Sikou_KunigaeSiro_Tihou(house) ||
           Sikou_KunigaeSiro_Rinsetu(house, target);
}

bool Sikou_KunigaeSiro_Kuni(int8_t house) {
    std::array<uint8_t, KUNI_LIST_MAX> tried;
    tried.fill(KEIKAKU_HOUSE_NONE);
    // At most KUNIGAE_KUNI_MAX provinces are tried. Each failed one is stored at its round's cell
    // so that the next Select skips it.
    for (int round = 0; round < KUNIGAE_KUNI_MAX; ++round) {
        const uint8_t p = Sikou_KunigaeKuni_Select(house, kuni_view(tried));
        if (p == KEIKAKU_HOUSE_NONE)
            return false;
        if (Kuni_Try(house, static_cast<int8_t>(p)))
            return true;
        tried[round] = p;
    }
    return false;
}

bool Sikou_KunigaeSiro_Tihou(int8_t house) {
    // The method applies only when the house dominates every province of some region.
    const uint8_t region = Sikou_SihaiTihou_Get(house);
    if (region == KEIKAKU_HOUSE_NONE)
        return false;
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    const int n = Sikou_TihouKuni_Sort(region, kuni_span(provinces));
    const int8_t honjou = Daimyouk_HonjouKuni_Get(house);
    for (int i = 0; i < n; ++i) {
        const int8_t p = static_cast<int8_t>(provinces[i]);
        // The main castle's province is never offered as the new fief.
        if (p == honjou)
            continue;
        if (Kuni_Try(house, p))
            return true;
    }
    return false;
}

bool Sikou_KunigaeSiro_Rinsetu(int8_t house, int8_t target) {
    std::array<int16_t, SIRO_LIST_MAX> cands;
    if (Sikou_MikataRinsetuSiro_List(house, target, siro_span(cands)) == 0)
        return false;
    // Castles of the main castle's province are dropped before any try, as in the other two
    // methods.
    Sikou_HonjouKuniSiro_Remove(house, siro_span(cands));
    const int n = Count(std::span<const int16_t, SIRO_LIST_MAX>(cands));
    if (n == 0)
        return false;
    std::array<int16_t, SIRO_LIST_MAX> tried;
    tried.fill(-1);
    for (int i = 0; i < n; ++i) {
        // The untried candidate with the smallest value comes next. The loop runs at most n times,
        // and each failure adds the grown set and its start to tried.
        const int16_t castle = Sikou_SiroSaisyou_Select(siro_span(cands), siro_view(tried));
        if (castle == -1)
            return false;
        if (Try(house, castle))
            return true;
        Sikou_KunigaeSumi_Add(siro_span(tried));
        Add(siro_span(tried), castle);
        // The loop stops once tried holds as many castles as there were candidates. Tried can also
        // hold grown castles that are not candidates.
        if (Count(std::span<const int16_t, SIRO_LIST_MAX>(tried)) >= n)
            return false;
    }
    return false;
}

uint8_t Sikou_KunigaeKuni_Select(int8_t house, kuni_view tried) {
    std::array<int16_t, SIRO_LIST_MAX> castles;
    castles.fill(-1);
    Daimyouk_TyokkatuSiroList_Make(house, siro_span(castles), TYOKKATU_ZENBU);
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    provinces.fill(KEIKAKU_HOUSE_NONE);
    Siro_KuniList_Make2(siro_view(castles), kuni_span(provinces));
    const int8_t honjou = Daimyouk_HonjouKuni_Get(house);
    // Provinces are scanned in the order Siro_KuniList_Make2 gives them. kunigae_kuni_list only
    // decides membership, not order.
    for (const uint8_t p : provinces) {
        if (p == KEIKAKU_HOUSE_NONE)
            break;
        if (static_cast<int8_t>(p) == honjou)
            continue;
        if (std::find(std::begin(kunigae_kuni_list), std::end(kunigae_kuni_list), p) ==
            std::end(kunigae_kuni_list))
            continue;
        if (std::find(tried.begin(), tried.end(), p) != tried.end())
            continue;
        return p;
    }
    return KEIKAKU_HOUSE_NONE;
}

int16_t Sikou_KunigaeKouho_Select(int8_t house, int8_t province,
                                  std::span<const int16_t, KUNI_SIRO_LIST_MAX> tried) {
    std::array<int16_t, KUNI_SIRO_LIST_MAX> list;
    list.fill(-1);
    Daimyouk_KuniTyokkatuSiro_List(house, province, kuni_siro_span(list), TYOKKATU_ZENBU);
    std::array<int16_t, KUNI_SIRO_LIST_MAX> left;
    left.fill(-1);
    int16_t n = 0;
    // The untried castles are packed at the front of left, so n is their count. Zero makes Saisyou
    // return -1.
    for (const int16_t c : list) {
        if (c == -1)
            break;
        if (!Has(tried, c))
            left[n++] = c;
    }
    return Saisyou(left.data(), n);
}

bool Sikou_KunigaeTan_Check(int16_t castle) {
    const sikou_gaikou_joutai_rec& j = sikou_gaikou_joutai;
    // A single castle can suffice only when the proposal's minimum count is at most 1.
    if (j.kunigae_min_castles > 1 || !Siro_Id_Valid(castle))
        return false;
    // A negative kokudaka is rejected before the unsigned comparison. For example, with a
    // requirement of 5000, a castle of 6000 passes and becomes the whole fief through Set1.
    if (Siro_Kokudaka_Get(castle) < 0 ||
        static_cast<uint32_t>(Siro_Kokudaka_Get(castle)) < j.kunigae_kokudaka)
        return false;
    Sikou_KunigaeList_Set1(castle);
    return true;
}

bool Sikou_KunigaeSiro_Kakudai(int8_t house, int16_t castle) {
    std::array<int16_t, SIRO_LIST_MAX> set;
    set.fill(-1);
    set[0] = castle;
    const int16_t head = Head(house);
    const int16_t honjou = Honjou(house);
    std::array<int16_t, SIRO_LIST_MAX> next;
    for (;;) {
        next.fill(-1);
        // Each round lists the castles that border the set and are held by the head, and it stops
        // when there are none.
        if (Siro_RinsetuJousyu_List(head, siro_view(set), siro_span(next)) <= 0)
            break;
        // Neighbours are added in SORT_SYOUJUN order of value, and the check runs after each
        // addition. The set therefore stops at the first size that meets both minimums. A set that
        // is full makes every Add fail.
        Siro_Kati_Sort(siro_span(next), SORT_SYOUJUN);
        bool grew = false;
        for (const int16_t c : next) {
            if (c == -1)
                break;
            if (c == honjou || !Add(siro_span(set), c))
                continue;
            grew = true;
            if (Sikou_KunigaeSiro_Check(siro_view(set)))
                return true;
        }
        // Only the main castle (or nothing new) borders the set: it can grow no further.
        if (!grew)
            break;
    }
    // A failed growth still leaves its final set in the work record, so that callers can mark
    // those castles tried.
    Sikou_KunigaeList_Set(siro_view(set));
    return false;
}

bool Sikou_KunigaeSiro_Check(siro_view castles) {
    const sikou_gaikou_joutai_rec& j = sikou_gaikou_joutai;
    // Both the castle count and the kokudaka total of the set must reach the proposal's minimums.
    if (Count(castles) < j.kunigae_min_castles || SiroList_Kokudaka_Calc(castles) < j.kunigae_kokudaka)
        return false;
    Sikou_KunigaeList_Set(castles);
    return true;
}

void Sikou_KunigaeList_Set(siro_view castles) {
    // Both lists are cleared first so that no castle from an earlier try remains. castle_list2
    // gets the castles given, and castle_list gets every castle of kunigae_target, which are the
    // castles taken.
    std::fill(std::begin(siji_sagyou.castle_list2), std::end(siji_sagyou.castle_list2), int16_t{-1});
    std::fill(std::begin(siji_sagyou.castle_list), std::end(siji_sagyou.castle_list), int16_t{-1});
    const int n = Count(castles);
    std::copy(castles.begin(), castles.begin() + n, std::begin(siji_sagyou.castle_list2));
    siji_sagyou.castle_count2 = static_cast<int16_t>(n);
    const int8_t target = sikou_gaikou_joutai.kunigae_target;
    // castle_count is 0 when kunigae_target is not a valid house.
    siji_sagyou.castle_count = Daimyouk_Id_Valid(target)
                                   ? Daimyouk_SiroList_Make(target, siro_span(siji_sagyou.castle_list))
                                   : int16_t{0};
}

void Sikou_KunigaeList_Set1(int16_t castle) {
    std::fill(std::begin(siji_sagyou.castle_list2), std::end(siji_sagyou.castle_list2), int16_t{-1});
    std::fill(std::begin(siji_sagyou.castle_list), std::end(siji_sagyou.castle_list), int16_t{-1});
    siji_sagyou.castle_list2[0] = castle;
    siji_sagyou.castle_count2 = 1;
    std::array<int16_t, SIRO_LIST_MAX> own;
    own.fill(-1);
    const int8_t target = sikou_gaikou_joutai.kunigae_target;
    if (Daimyouk_Id_Valid(target))
        Daimyouk_SiroList_Make(target, siro_span(own));
    // Only the first castle of kunigae_target is taken. castle_count is 0 when it holds none or is
    // invalid.
    siji_sagyou.castle_list[0] = own[0];
    siji_sagyou.castle_count = own[0] == -1 ? 0 : 1;
}

void Sikou_KunigaeSumi_KuniAdd(int8_t province, std::span<int16_t, KUNI_SIRO_LIST_MAX> tried) {
    for (const int16_t c : siji_sagyou.castle_list2) {
        if (c == -1)
            break;
        // Only castles of this province are added, so the province-sized tried list of Kuni_Try
        // fills with nothing from elsewhere.
        if (Siro_Id_Valid(c) && siro_table[c].province == province)
            Add(tried, c);
    }
}

void Sikou_KunigaeSumi_Add(siro_span tried) {
    for (const int16_t c : siji_sagyou.castle_list2) {
        if (c == -1)
            break;
        // Every castle of the last set is added. Add ignores duplicates and stops writing once the
        // list is full.
        Add(tried, c);
    }
}

uint8_t Sikou_SihaiTihou_Get(int8_t house) {
    // Regions are checked in kunigae_tihou_junjo order. A region with an empty province range is
    // skipped.
    for (const uint8_t region : kunigae_tihou_junjo) {
        int8_t first = 0;
        int8_t end = 0;
        Tihou_KuniRange_Get(region, &first, &end);
        if (first >= end)
            continue;
        bool whole = true;
        for (int8_t p = first; p < end && whole; ++p)
            whole = Kuni_Id_Valid(p) && kuni_table[p].dominant_house == house;
        if (whole)
            return region;
    }
    return KEIKAKU_HOUSE_NONE;
}

int Sikou_TihouKuni_Sort(uint8_t region, kuni_span out) {
    std::fill(out.begin(), out.end(), KEIKAKU_HOUSE_NONE);
    int8_t first = 0;
    int8_t end = 0;
    Tihou_KuniRange_Get(region, &first, &end);
    int8_t n = 0;
    // The provinces are the region's range [first, end), so first 3 and end 6 give 3, 4 and 5,
    // capped at KUNI_LIST_MAX.
    for (int8_t p = first; p < end && n < KUNI_LIST_MAX; ++p)
        out[n++] = static_cast<uint8_t>(p);
    if (n <= 1)
        return n;
    const int32_t rows = Sort8_Kaisi(out.data(), n);
    for (int32_t i = 0; i < rows; ++i) {
        const uint8_t p = out[i];
        // Each province is keyed by Kuni_KokudakaGoukei_Calc with SYUUKEI_HONJOU.
        sort_key_table[i] =
            sort_key{p, Kuni_KokudakaGoukei_Calc(SYUUKEI_HONJOU, static_cast<int8_t>(p), 0), 0, 0, 0};
    }
    Sort_Jikkou8(SORT_SYOUJUN, 1, out.data());
    return n;
}

int16_t Sikou_MikataRinsetuSiro_List(int8_t house, int8_t target, siro_span out) {
    std::fill(out.begin(), out.end(), int16_t{-1});
    if (!Daimyouk_Id_Valid(house))
        return 0;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> friends;
    friends.fill(KEIKAKU_HOUSE_NONE);
    Daimyouk_Mikata_List(house, daimyouk_span(friends));
    // The vassal itself is no neighbour to look beside.
    auto last = std::remove(friends.begin(), friends.end(), static_cast<uint8_t>(target));
    std::fill(last, friends.end(), KEIKAKU_HOUSE_NONE);
    std::array<int16_t, SIRO_LIST_MAX> direct;
    direct.fill(-1);
    Daimyouk_TyokkatuSiroList_Make(house, siro_span(direct), TYOKKATU_ZENBU);
    int16_t n = 0;
    for (const int16_t c : direct) {
        if (c == -1)
            break;
        // A direct castle qualifies when a road neighbour belongs to one of the remaining friends.
        if (Siro_RinsetuDaimyouk_Check(c, daimyouk_view(friends)))
            out[n++] = c;
    }
    return n;
}

void Sikou_HonjouKuniSiro_Remove(int8_t house, siro_span castles) {
    const int8_t honjou = Daimyouk_HonjouKuni_Get(house);
    auto last = std::remove_if(castles.begin(), castles.end(), [honjou](int16_t c) {
        // Empty cells never match, so -1 padding stays at the tail after the fill.
        return c != -1 && Siro_Id_Valid(c) && siro_table[c].province == honjou;
    });
    std::fill(last, castles.end(), int16_t{-1});
}

int16_t Sikou_SiroSaisyou_Select(siro_span castles, siro_view tried) {
    // The candidate list itself is packed in place here, dropping the castles already tried.
    auto last = std::remove_if(castles.begin(), castles.end(),
                               [tried](int16_t c) { return c != -1 && Has(tried, c); });
    std::fill(last, castles.end(), int16_t{-1});
    std::array<int16_t, SIRO_LIST_MAX> rows;
    // Saisyou sorts a copy, so the candidate list is never handed to the sort.
    std::copy(castles.begin(), castles.end(), rows.begin());
    return Saisyou(rows.data(), static_cast<int16_t>(Count(std::span<const int16_t, SIRO_LIST_MAX>(rows))));
}
