// Lists, counts, sums and extremes of castles, and the lists of houses, provinces and regions.
#include "data/query_siro_list.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/query_internal.h"
#include "data/query_list.h"
#include "data/sort_pick.h"
#include "data/syuukei.h"

namespace {

// Clears a castle list and fills it with the castles of first..end-1 that pass the test, in id
// order, at most its capacity.
template <size_t N, typename Test>
int16_t Siro_List(std::span<int16_t, N> list, int16_t first, int16_t end, Test test) {
    // Id_List_Fill hands the lambda an int id, which is narrowed back to int16_t. That is lossless
    // because every id stays below SIRO_MAX (600), and the test sees both the castle's record and
    // its id.
    return Id_List_Fill(list, first, end,
                        [&](int c) { return test(siro_table[c], static_cast<int16_t>(c)); });
}

// Runs the same filter over the whole castle table, ids 0 to SIRO_MAX-1.
template <typename Test>
int16_t Siro_List(siro_span list, Test test) {
    return Siro_List(list, 0, SIRO_MAX, test);
}

// The same over one province's castles.
template <typename Test>
int16_t Kuni_Siro_List(int8_t province, kuni_siro_span list, Test test) {
    // When Kuni_SiroRange_Get finds no range for the province, first and end are both 0. The list
    // then comes back cleared, with a count of 0.
    int16_t first;
    int16_t end;
    Kuni_SiroRange_Get(province, &first, &end);
    return Siro_List(list, first, end, test);
}

// Counts the castles from first to end-1 that pass the test, with no list and no capacity limit.
// An empty range gives 0.
template <typename Test>
uint16_t Siro_Count(int16_t first, int16_t end, Test test) {
    uint16_t count = 0;
    for (int16_t c = first; c < end; ++c)
        count += test(siro_table[c], c) ? 1 : 0;
    return count;
}

// Walks a castle list until -1, skipping (and reporting) bad ids.
template <typename Visit>
void SiroList_Each(siro_view castles, const char* where, Visit visit) {
    // Entries after the first -1 are never seen. An id that fails Siro_Check is reported under the
    // caller's name and skipped, and the walk goes on.
    for (const int16_t c : castles) {
        if (c == -1)
            break;
        if (Siro_Check(c, where))
            visit(siro_table[c], c);
    }
}

// Fills a province list, ascending, with the provinces of the castles that pass the test.
template <typename Test>
uint8_t Kuni_List(kuni_span list, Test test) {
    // Each province is marked once no matter how many castles it holds, so the output has no
    // duplicates and comes out ascending. For example, castles in provinces 5, 2 and 5 give the
    // list 2, 5 with a count of 2.
    bool marked[KUNI_MAX] = {};
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        // A passing castle whose province id fails Kuni_Check is reported and left out. This keeps
        // the marked array from being indexed out of range.
        if (test(s, c) && Kuni_Check(s.province, "Kuni_List"))
            marked[s.province] = true;
    }
    // The whole list is set to LIST8_AKI first, so every entry past the returned count reads as
    // empty.
    std::ranges::fill(list, LIST8_AKI);
    uint8_t count = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (marked[p])
            list[count++] = static_cast<uint8_t>(p);
    }
    return count;
}

// Returns -1 for an invalid house. Tyokkatu then matches nothing, because it requires head != -1.
int16_t House_Head(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].head : int16_t{-1};
}

// Returns -1 for an invalid house, so the `c != main` tests that follow exclude no castle.
int16_t House_Main(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].main_castle : int16_t{-1};
}

// Under the head's direct command: owned by the house, the head its lord and no ruling group.
bool Tyokkatu(const siro& s, int8_t house, int16_t head) {
    // The head != -1 test stops a house with no head from matching castles whose lord field also
    // holds -1. The group == -1 test keeps out castles under a ruling group.
    return s.house == house && head != -1 && s.lord == head && s.group == -1;
}

// The direct castles' filter by kind: 1 without a mark house; 2 also in a province that is not
// closed; 3 also not abandoned; other kinds keep all.
bool Tyokkatu_Kind(const siro& s, int kind) {
    // The kinds build on each other: 2 adds the closed-province rule to 1, and 3 adds the
    // abandoned rule to 1. Kind 0 and any unlisted kind keep every direct castle.
    switch (kind) {
        case 1:
            return s.siege_fort_house == -1;
        case 2:
            // The province is checked before kuni_table is indexed. A castle with a bad province
            // is reported and fails the filter.
            return s.siege_fort_house == -1 && Kuni_Check(s.province, "Tyokkatu_Kind") &&
                   kuni_table[s.province].closed != 1;
        case 3:
            return s.siege_fort_house == -1 && s.abandoned != 1;
        default:
            return true;
    }
}

// An invalid group id, such as the -1 of a castle with no ruling group, gives false. Kind 1
// therefore keeps castles that have no group.
bool Bushog_State_Is(int16_t group, uint8_t state) {
    return Bushog_Id_Valid(group) && bushog_table[group].state == state;
}

// The castles a selection kind (syuukei_kubun) chooses; kind 7 without the main castle unless
// with_main is set.
bool Kubun_Match(const siro& s, int16_t castle, int kind, int16_t id, bool with_main) {
    // Kinds 0, 1, 2 and 4 compare the id with the castle's house, house, group and lord. Kind 7
    // reads the id as a house and asks for its direct castles.
    switch (kind) {
        case 0:
            return s.house == id;
        case 1:
            // Kind 1 is the house's castles minus those whose ruling group is in the BUSHOG_TOZAMA
            // state.
            return s.house == id && !Bushog_State_Is(s.group, BUSHOG_TOZAMA);
        case 2:
            return s.group == id;
        case 4:
            return s.lord == id;
        case 7: {
            const int8_t house = static_cast<int8_t>(id);
            // House_Head and House_Main are read for every castle tested. An invalid house matches
            // nothing, because its head is -1.
            return Tyokkatu(s, house, House_Head(house)) && (with_main || castle != House_Main(house));
        }
        default:
            // Every other kind (3, 5, 6 and beyond) matches no castle, so the counts built on it
            // are 0.
            return false;
    }
}

}  // namespace

int16_t Daimyouk_SiroList_Make(int8_t house, siro_span list) {
    // Besides returning the count, the function also leaves it in the shared last_index.i16.
    const int16_t count = Siro_List(list, [house](const siro& s, int16_t) { return s.house == house; });
    last_index.i16 = count;
    return count;
}

void Daimyouk_SiroList_Make2(int kind, int8_t house, siro_span list) {
    // Only the house's castles are kept. Kinds 1 and 5 drop castles whose holder_code is
    // STANDING_TOZAMA, and kind 5 also drops castles with a mark house. Any other kind keeps all
    // of them, and no count is returned.
    Siro_List(list, [kind, house](const siro& s, int16_t) {
        if (s.house != house)
            return false;
        if ((kind == 1 || kind == 5) && s.holder_code == STANDING_TOZAMA)
            return false;
        return kind != 5 || s.siege_fort_house == -1;
    });
}

uint8_t Daimyouk_KuniSiroList_Make(int8_t house, int8_t province, kuni_siro_span list) {
    // The cast is lossless, because the province list holds at most 30 castles.
    return static_cast<uint8_t>(
        Kuni_Siro_List(province, list, [house](const siro& s, int16_t) { return s.house == house; }));
}

int16_t Daimyouk_KouList_Make(int8_t house, siro_span list) {
    // A port is any castle of the house with port_level above 0. The count is also stored in
    // last_index.i16.
    const int16_t count =
        Siro_List(list, [house](const siro& s, int16_t) { return s.house == house && s.port_level > 0; });
    last_index.i16 = count;
    return count;
}

void Daimyouk_SuiikiKouList_Make(int8_t house, suiiki_view sea_areas, siro_span list) {
    // Castles without a sea area are excluded before the search. A castle is kept when
    // List8_Kensaku finds its sea area among the first SUIIKI_LIST_MAX entries of sea_areas.
    Siro_List(list, [house, sea_areas](const siro& s, int16_t) {
        return s.house == house && s.port_level > 0 && s.sea_area != -1 &&
               List8_Kensaku(sea_areas.data(), s.sea_area, SUIIKI_LIST_MAX) == 1;
    });
}

int16_t Busyo_JousyuSiroList_Make(int16_t general, siro_span list) {
    return Siro_List(list, [general](const siro& s, int16_t) { return s.lord == general; });
}

int16_t Busyo_JousyuSiroList_Make2(int16_t general, siro_span list) {
    return Siro_List(
        list, [general](const siro& s, int16_t) { return s.lord == general && s.siege_fort_house == -1; });
}

void jousyu_siro_ichiran::Make() {
    // Both chains start empty, so a general who lords no castle has first_ equal to SIRO_NONE.
    // Make must run before List, and again after any castle changes lord, or the chains go stale.
    first_.fill(SIRO_NONE);
    next_.fill(SIRO_NONE);
    // Walking the castles downward and pushing each one onto the front leaves every chain in
    // ascending id order, which is the order the full scan gives. For example, if general 7 lords
    // castles 3 and 10, then c=10 sets first_[7]=10; c=3 sets next_[3]=10 and first_[7]=3; the
    // chain is 3 then 10.
    for (int16_t c = SIRO_MAX - 1; c >= 0; --c) {
        const int16_t lord = siro_table[c].lord;
        // Lords outside the general table, such as -1, get no chain.
        if (lord < 0 || lord >= BUSHO_MAX)
            continue;
        next_[c] = first_[lord];
        first_[lord] = c;
    }
}

int16_t jousyu_siro_ichiran::List(int16_t general, siro_span list) const {
    // A general outside the table cannot index first_, so the full scan answers instead. The
    // result is still what Busyo_JousyuSiroList_Make gives.
    if (general < 0 || general >= BUSHO_MAX)
        return Busyo_JousyuSiroList_Make(general, list);
    std::ranges::fill(list, SIRO_NONE);
    int16_t n = 0;
    // The chain follows next_ until SIRO_NONE. A chain holds at most SIRO_MAX castles, so it fits
    // the list.
    for (int16_t c = first_[general]; c != SIRO_NONE; c = next_[c])
        list[n++] = c;
    return n;
}

void Busyo_KuniJousyuSiro_List(int16_t general, int8_t province, kuni_siro_span list) {
    // This is the same as Busyo_JousyuSiroList_Make, limited to the province's castle range.
    Kuni_Siro_List(province, list, [general](const siro& s, int16_t) { return s.lord == general; });
}

void Busyo_KuniJousyuSiro_List2(int16_t general, int8_t province, kuni_siro_span list) {
    // Like the line above, but castles with a mark house are also dropped.
    Kuni_Siro_List(province, list, [general](const siro& s, int16_t) {
        return s.lord == general && s.siege_fort_house == -1;
    });
}

int16_t Busyo_JousyuSiro_Get(int16_t general) {
    // The result is a castle only when the general lords exactly one. A second match returns -1 at
    // once, and no match also returns -1. For example, the lord of castles 4 and 9 gets -1 when
    // the scan reaches 9.
    int16_t found = -1;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].lord != general)
            continue;
        if (found != -1)
            return -1;
        found = c;
    }
    return found;
}

int16_t Bushog_SiroList_Make(int16_t group, siro_span list) {
    // Group -1 returns an empty list at once. Without this, every castle with no ruling group
    // (group -1) would match.
    if (group == -1) {
        std::ranges::fill(list, LIST_AKI);
        return 0;
    }
    return Siro_List(list, [group](const siro& s, int16_t) { return s.group == group; });
}

void Siro_KuniList_Filter2(int8_t province, siro_view castles, kuni_siro_span list) {
    // The kept castles are gathered apart from the output, because the output may be the input
    // list itself.
    int16_t kept[KUNI_SIRO_LIST_MAX];
    int16_t count = 0;
    SiroList_Each(castles, "Siro_KuniList_Filter2", [&](const siro& s, int16_t c) {
        // Once KUNI_SIRO_LIST_MAX castles are kept, further castles in the province are dropped.
        if (s.province == province && count < KUNI_SIRO_LIST_MAX)
            kept[count++] = c;
    });
    // The output may be the input list itself: it is written only after the walk.
    std::ranges::fill(list, LIST_AKI);
    std::copy(kept, kept + count, list.begin());
}

int16_t SiroList_KuniKazu_Get(siro_view castles, int8_t province) {
    int16_t count = 0;
    SiroList_Each(castles, "SiroList_KuniKazu_Get",
                  [&](const siro& s, int16_t) { count += s.province == province ? 1 : 0; });
    return count;
}

int16_t Daimyouk_TyokkatuSiroList_Make(int8_t house, siro_span list, int kind) {
    // The head and main castle are read once and captured by value for the whole scan.
    const int16_t head = House_Head(house);
    const int16_t main = House_Main(house);
    const int16_t count = Siro_List(list, [=](const siro& s, int16_t c) {
        return Tyokkatu(s, house, head) && c != main && Tyokkatu_Kind(s, kind);
    });
    last_index.i16 = count;
    return count;
}

int16_t Daimyouk_TyokkatuKouList_Make(int8_t house, int8_t sea_area, siro_span list, int kind) {
    const int16_t head = House_Head(house);
    const int16_t main = House_Main(house);
    const int16_t count = Siro_List(list, [=](const siro& s, int16_t c) {
        return Tyokkatu(s, house, head) && c != main && Tyokkatu_Kind(s, kind) && s.port_level > 0 &&
               s.sea_area == sea_area;
    });
    last_index.i16 = count;
    return count;
}

int16_t Daimyouk_TyokkatuSiro_Count(int8_t house, int kind) {
    const int16_t head = House_Head(house);
    const int16_t main = House_Main(house);
    // A castle passes when it is a direct castle of the house, is not the main castle, and fits
    // the kind. The count is not stored in last_index.
    return static_cast<int16_t>(Siro_Count(0, SIRO_MAX, [=](const siro& s, int16_t c) {
        if (!Tyokkatu(s, house, head) || c == main)
            return false;
        // Kind 3 counts the castles still standing, mark house or not.
        return kind == 3 ? s.abandoned != 1 : Tyokkatu_Kind(s, kind);
    }));
}

uint8_t Daimyouk_KuniTyokkatuSiro_List(int8_t house, int8_t province, kuni_siro_span list, int kind) {
    const int16_t head = House_Head(house);
    const int16_t main = House_Main(house);
    // For kind 2, a closed province empties the whole list, since closure belongs to the province
    // and not to any one castle. An invalid province never counts as closed.
    const bool closed = kind == 2 && Kuni_Id_Valid(province) && kuni_table[province].closed == 1;
    const int16_t count = Kuni_Siro_List(province, list, [=](const siro& s, int16_t c) {
        // Any kind from 1 up drops castles with a mark house. Only the closed-province rule above
        // depends on kind 2.
        return !closed && Tyokkatu(s, house, head) && c != main && (kind < 1 || s.siege_fort_house == -1);
    });
    last_index.i16 = count;
    return static_cast<uint8_t>(count);
}

uint8_t Daimyouk_TyokkatuKuni_List(int8_t house, kuni_span list) {
    const int16_t head = House_Head(house);
    const int16_t main = House_Main(house);
    // Lists the provinces of the house's direct castles, excluding the main castle. A province
    // whose only direct castle is the main castle is not listed.
    return Kuni_List(list, [=](const siro& s, int16_t c) { return Tyokkatu(s, house, head) && c != main; });
}

int16_t Daimyouk_SiroList_Kind1(int8_t house, siro_span list) {
    // Keeps the house's castles whose holder_code is STANDING_YOTUGI. The count is returned but
    // not stored in last_index.
    return Siro_List(list, [house](const siro& s, int16_t) {
        return s.house == house && s.holder_code == STANDING_YOTUGI;
    });
}

uint16_t Siro_Kazu_Calc(int kind, int16_t id) {
    // With with_main false, a kind 7 count over the whole map leaves out the house's main castle.
    return Siro_Count(0, SIRO_MAX,
                      [=](const siro& s, int16_t c) { return Kubun_Match(s, c, kind, id, false); });
}

uint16_t Kuni_SiroKazu_Calc(int kind, int16_t id, int8_t province) {
    int16_t first;
    int16_t end;
    Kuni_SiroRange_Get(province, &first, &end);
    // Within one province, with_main is true, so a kind 7 count includes the main castle. A
    // province with no range gives 0.
    return Siro_Count(first, end,
                      [=](const siro& s, int16_t c) { return Kubun_Match(s, c, kind, id, true); });
}

// ---- Sums and extremes ----

uint32_t SiroList_Kokudaka_Calc(siro_view castles) {
    // Sums the kokudaka of the listed castles up to the first -1. Bad ids are reported and add
    // nothing.
    uint32_t sum = 0;
    SiroList_Each(castles, "SiroList_Kokudaka_Calc",
                  [&](const siro& s, int16_t) { sum += static_cast<uint32_t>(s.kokudaka); });
    return sum;
}

uint32_t SiroList_Kokudaka_Calc2(int /*unused*/, siro_view castles) {
    // The first argument is ignored, and the result equals SiroList_Kokudaka_Calc.
    return SiroList_Kokudaka_Calc(castles);
}

int32_t SiroList_TeppouSeisan_Calc(siro_view castles) {
    int32_t sum = 0;
    // Only positive gun_production is added, so castles with zero or negative production leave the
    // sum unchanged.
    SiroList_Each(castles, "SiroList_TeppouSeisan_Calc", [&](const siro& s, int16_t) {
        if (s.gun_production > 0)
            sum += s.gun_production;
    });
    return sum;
}

uint32_t Siro_Atai84Goukei_Calc(int kind, int16_t id) {
    // Kind 7 is turned away here even though Kubun_Match handles it. Every kind except 0, 1, 2 and
    // 4 sums to 0.
    if (kind != 0 && kind != 1 && kind != 2 && kind != 4)
        return 0;
    uint32_t sum = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (Kubun_Match(siro_table[c], c, kind, id, false))
            sum += static_cast<uint32_t>(siro_table[c].troop_support);
    }
    return sum;
}

namespace {

// A pick over a castle list whose ids are checked first: bad ids are reported and left out.
template <typename KeyFn>
int16_t SiroList_Pick(siro_span castles, int16_t n, bool greatest, KeyFn key) {
    // n is clamped to 0..SIRO_LIST_MAX. A negative n gives length 0, so the pick returns -1.
    const int16_t len = std::clamp<int16_t>(n, 0, SIRO_LIST_MAX);
    int16_t count = 0;
    // Valid ids are compacted to the front in place, in their listed order, stopping at the first
    // -1 within len.
    for (int16_t i = 0; i < len && castles[i] != -1; ++i) {
        if (Siro_Check(castles[i], "SiroList_Pick"))
            castles[count++] = castles[i];
    }
    // When no valid id remains, the function returns -1 without calling Sort_Pick.
    if (count == 0)
        return -1;
    // The entries left behind by compacting are reset to LIST_AKI, so no stale id stays in the
    // list. For example, 5, bad, 8, -1 becomes 5, 8, then empties.
    std::fill(castles.begin() + count, castles.begin() + len, LIST_AKI);
    return Sort_Pick(castles.data(), len, greatest, key);
}

}  // namespace

int16_t SiroList_KokudakaMax_Get(siro_span castles) {
    // Picks the castle with the greatest kokudaka over the whole list.
    return SiroList_Pick(castles, SIRO_LIST_MAX, true,
                         [](int16_t c) { return Sort_Signed_Key(siro_table[c].kokudaka); });
}

int16_t SiroList_KatiMax_Get(siro_span castles, int16_t n) {
    // Picks the greatest Siro_Kati_Get value over the first n entries. SiroList_KatiMin_Get below
    // picks the least the same way.
    return SiroList_Pick(castles, n, true, [](int16_t c) { return Sort_Signed_Key(Siro_Kati_Get(c)); });
}

int16_t SiroList_KatiMin_Get(siro_span castles, int16_t n) {
    return SiroList_Pick(castles, n, false, [](int16_t c) { return Sort_Signed_Key(Siro_Kati_Get(c)); });
}

// ---- Houses ----

uint8_t Daimyouk_KatudouList_Make(daimyouk_span list) {
    // Lists the houses that pass Daimyouk_InPlay in ascending id order, clearing the list first.
    return static_cast<uint8_t>(
        Id_List_Fill(list, 0, DAIMYOUK_MAX, [](int h) { return Daimyouk_InPlay(static_cast<int8_t>(h)); }));
}

uint8_t Daimyouk_Kazu_Count() {
    // Counts every slot that is not extinct, including the rebels', shogun's and sect's slots.
    uint8_t count = 0;
    for (const daimyouk& d : daimyouk_table)
        count += d.extinct != 1 ? 1 : 0;
    return count;
}

uint8_t Daimyouk_Aki_Count() {
    // Only slots 0..98 may take a new house; 99 is the rebels', 100 the shogun's, 101 the sect's.
    uint8_t count = 0;
    for (int h = 0; h < 99; ++h)
        count += daimyouk_table[h].extinct == 1 ? 1 : 0;
    return count;
}

void Daimyouk_KuniList_Filter(daimyouk_view houses, int8_t province, daimyouk_span out) {
    // The walk ends at the first LIST8_AKI.
    for (const uint8_t id : houses) {
        if (id == LIST8_AKI)
            break;
        const int8_t house = static_cast<int8_t>(id);
        // A house is appended only if its main castle is a valid id in the province. Houses with
        // no main castle give -1 and are skipped.
        if (Daimyouk_HonjouKuni_Get(house) == province && Siro_Id_Valid(House_Main(house)))
            List8_Tuika(out.data(), house, DAIMYOUK_LIST_MAX);
    }
}

void Daimyouk_HonjouList_Make(daimyouk_view houses, siro_span castles) {
    // The castles are written in the same order as the houses. An invalid house is reported and
    // skipped, so later castles move up one place.
    std::ranges::fill(castles, LIST_AKI);
    int16_t count = 0;
    for (const uint8_t id : houses) {
        if (id == LIST8_AKI)
            break;
        const int8_t house = static_cast<int8_t>(id);
        if (Daimyouk_Check(house, "Daimyouk_HonjouList_Make"))
            castles[count++] = daimyouk_table[house].main_castle;
    }
}

void Kuni_DaimyoukList_Make(int8_t province, daimyouk_span houses) {
    int16_t first;
    int16_t end;
    Kuni_SiroRange_Get(province, &first, &end);
    // Owners are gathered in castle-id order. Unowned castles are skipped, and List8_TuikaUniq
    // leaves out houses the list already holds.
    for (int16_t c = first; c < end; ++c) {
        if (siro_table[c].house != -1)
            List8_TuikaUniq(houses.data(), siro_table[c].house, DAIMYOUK_LIST_MAX);
    }
}

void Daimyouk_Tokusyu_Remove(daimyouk_span houses, int kind) {
    // An empty list is left as it is.
    if (houses[0] == LIST8_AKI)
        return;
    // Kind 0 removes both the sect's and the shogun's house. DAIMYOUK_JISYA or DAIMYOUK_SYOUGUN
    // removes only that one, and any other kind removes neither.
    if (kind == 0 || kind == DAIMYOUK_JISYA)
        List8_Sakujo(houses.data(), DAIMYOUK_JISYA, DAIMYOUK_LIST_MAX);
    if (kind == 0 || kind == DAIMYOUK_SYOUGUN)
        List8_Sakujo(houses.data(), DAIMYOUK_SYOUGUN, DAIMYOUK_LIST_MAX);
}

// ---- Provinces and regions ----

uint8_t Daimyouk_KuniList_Make(int8_t house, kuni_span list) {
    return Kuni_List(list, [house](const siro& s, int16_t) { return s.house == house; });
}

uint8_t Busyo_JousyuKuni_List(int16_t general, kuni_span list) {
    return Kuni_List(list, [general](const siro& s, int16_t) { return s.lord == general; });
}

uint8_t Bushog_KuniList_Make(int16_t group, kuni_span list) {
    // Group -1 matches no castle, so the list comes back cleared with a count of 0.
    return Kuni_List(list, [group](const siro& s, int16_t) { return group != -1 && s.group == group; });
}

void Siro_KuniList_Make2(siro_view castles, kuni_span list) {
    // Unlike Kuni_List, this keeps provinces in the order their first castle appears in the input,
    // not sorted.
    uint8_t found[KUNI_LIST_MAX];
    Byte_Ume(found, LIST8_AKI, KUNI_LIST_MAX);
    SiroList_Each(castles, "Siro_KuniList_Make2",
                  [&](const siro& s, int16_t) { List8_TuikaUniq(found, s.province, KUNI_LIST_MAX); });
    // The whole buffer is copied, so entries past the found provinces read LIST8_AKI.
    std::copy(found, found + KUNI_LIST_MAX, list.begin());
}

int Daimyouk_KuniSiro_Check(int8_t house, int8_t province) {
    int16_t first;
    int16_t end;
    Kuni_SiroRange_Get(province, &first, &end);
    // Gives 1 when any castle in the province's range belongs to the house. A province with no
    // range gives 0.
    return Siro_Count(first, end, [house](const siro& s, int16_t) { return s.house == house; }) > 0;
}

uint8_t Daimyouk_TihouList_Make(int8_t house, uint8_t division, tihou_span list) {
    // A region is listed when its castle range holds a castle of the house. A division other than
    // 1 or 2 gives empty ranges, and so an empty list.
    return static_cast<uint8_t>(Id_List_Fill(list, 0, TIHOU_MAX, [=](int region) {
        int16_t first;
        int16_t end;
        Tihou_SiroRange_Get(static_cast<uint8_t>(region), division, &first, &end);
        return Siro_Count(first, end, [house](const siro& s, int16_t) { return s.house == house; }) > 0;
    }));
}
