// Lists, counts, sums and filters of generals, and the effective abilities of the query layer.
#include "data/query_busyo_list.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/id_list.h"
#include "data/query_internal.h"
#include "data/query_list.h"
#include "data/sort_pick.h"

namespace {

// Clears a general list and fills it with the active generals that pass the test, in id order.
template <typename Test>
int16_t Busyo_List(busho_span list, Test test) {
    // Busyo_IsKatudou is tested first, so no test is ever called for an inactive general.
    return Id_List_Fill(list, 0, BUSHO_MAX, [&](int g) {
        const int16_t id = static_cast<int16_t>(g);
        return Busyo_IsKatudou(id) && test(busho_table[g], id);
    });
}

// Group counts look at general ids 0..2958 only; the records behind them are the peasant and
// sect leaders, who never count as members.
constexpr int BUSHOG_KAZU_BUSHO_END = 2959;

}  // namespace

int16_t Daimyouk_BusyoList_Make(int8_t house, busho_span list) {
    return Busyo_List(list, [house](const busho& b, int16_t) { return b.house == house; });
}

// A general is dropped when Busyo_TozamaSyozoku_Check is non-zero. That happens when his group is
// an outside vassal group, or when Busyo_GaibuSiro_Check gives 1. The count is not returned.
void Daimyouk_BusyoList_Make2(int8_t house, busho_span list) {
    Busyo_List(list, [house](const busho& b, int16_t id) {
        return b.house == house && Busyo_TozamaSyozoku_Check(id) == 0;
    });
}

int16_t Busyo_GroupList_Make(int16_t group, busho_span list) {
    return Busyo_List(list, [group](const busho& b, int16_t) { return b.group == group; });
}

// Make is a counting sort over two passes. The first pass counts each group's active members in
// first_[group+1]. The running sums then turn those counts into start offsets: members 2, 1, 0
// give first_ = 0, 2, 3, 3. A copy of the starts serves as the write cursors for the second pass,
// which lays out ids in id order. Group ids outside 0..BUSHOG_MAX-1, such as -1, are skipped in
// both passes.
void busyo_group_ichiran::Make() {
    first_.fill(0);
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const int16_t group = busho_table[g].group;
        if (group >= 0 && group < BUSHOG_MAX && Busyo_IsKatudou(static_cast<int16_t>(g)))
            ++first_[group + 1];
    }
    for (int k = 0; k < BUSHOG_MAX; ++k)
        first_[k + 1] = static_cast<int16_t>(first_[k + 1] + first_[k]);
    std::array<int16_t, BUSHOG_MAX> next;
    std::copy(first_.begin(), first_.end() - 1, next.begin());
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const int16_t group = busho_table[g].group;
        if (group >= 0 && group < BUSHOG_MAX && Busyo_IsKatudou(static_cast<int16_t>(g)))
            ids_[next[group]++] = static_cast<int16_t>(g);
    }
}

// Until Make is called, both arrays are zero, so every in-table group gives an empty list. A group
// id outside the table falls back to a full scan, which clears and fills the list itself.
int16_t busyo_group_ichiran::List(int16_t group, busho_span list) const {
    std::ranges::fill(list, LIST_AKI);
    if (group < 0 || group >= BUSHOG_MAX)
        return Busyo_GroupList_Make(group, list);
    const int16_t n = static_cast<int16_t>(first_[group + 1] - first_[group]);
    std::copy(ids_.begin() + first_[group], ids_.begin() + first_[group + 1], list.begin());
    return n;
}

// Each active member is followed at once by his attached generals, up to the first -1. Attached
// generals who are members of this group are left out, because they get their own turn;
// Busyo_IsKatudou is not asked about them. The walk stops at capacity, and the count is also left
// in last_index.i16.
int16_t Busyo_GroupYorikiList_Make(int16_t group, busho_span list) {
    std::ranges::fill(list, LIST_AKI);
    int16_t count = 0;
    for (int g = 0; g < BUSHO_MAX && count < BUSHO_LIST_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.group != group || !Busyo_IsKatudou(static_cast<int16_t>(g)))
            continue;
        list[count++] = static_cast<int16_t>(g);
        for (int16_t a : b.attached) {
            if (a == -1 || count >= BUSHO_LIST_MAX)
                break;
            if (!Busho_Check(a, "Busyo_GroupYorikiList_Make"))
                continue;
            if (busho_table[a].group != group)
                list[count++] = a;
        }
    }
    last_index.i16 = count;
    return count;
}

int16_t Siro_BusyoList_Make(int16_t castle, busho_span list) {
    // Busyo_Genzaiti_Raw gives -1 for a general who stands nowhere, so he is not counted at castle
    // 0. A castle of -1 lists exactly those generals.
    return Busyo_List(list, [castle](const busho&, int16_t id) { return Busyo_Genzaiti_Raw(id) == castle; });
}

void Siro_BusyoZaijou_Mark(std::span<uint8_t, SIRO_MAX> marks) {
    std::ranges::fill(marks, uint8_t{0});
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const int16_t id = static_cast<int16_t>(g);
        if (!Busyo_IsKatudou(id))
            continue;
        const int16_t castle = Busyo_Genzaiti_Raw(id);
        if (castle != -1)
            marks[castle] = 1;
    }
}

int16_t Daimyouk_BusyoKazu_Get(int8_t house) {
    int16_t count = 0;
    // The count is also left in last_index.i16.
    for (int g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house == house && Busyo_IsKatudou(static_cast<int16_t>(g)))
            ++count;
    }
    last_index.i16 = count;
    return count;
}

uint32_t Daimyouk_HeiGoukei_Get(int8_t house) {
    uint32_t sum = 0;
    // The sum is kept at 32-bit width, with no cap, over all active generals of the house.
    for (int g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house == house && Busyo_IsKatudou(static_cast<int16_t>(g)))
            sum += busho_table[g].soldiers;
    }
    return sum;
}

uint16_t Busyo_HeiGoukei_Get(int16_t general, uint8_t flag) {
    if (!Busho_Check(general, "Busyo_HeiGoukei_Get"))
        return 0;
    const busho& b = busho_table[general];
    // Summed at full width and held at the 16-bit limit: eleven generals of up to 60,000 soldiers
    // each would otherwise wrap to a small number.
    uint32_t sum = flag == 1 ? std::min<uint32_t>(b.soldiers, 500) : b.soldiers;
    for (int16_t a : b.attached) {
        if (a == -1)
            break;
        if (!Busho_Check(a, "Busyo_HeiGoukei_Get"))
            continue;
        const uint32_t s = busho_table[a].soldiers;
        sum += flag == 1 ? std::min<uint32_t>(s, 50) : s;
    }
    const uint16_t total = static_cast<uint16_t>(std::min<uint32_t>(sum, UINT16_MAX));
    last_index.i32 = static_cast<int32_t>(total);
    return total;
}

int16_t Bushog_BusyoKazu_Get(int16_t group) {
    int16_t count = 0;
    // Unlike Busyo_GroupList_Make, this count stops at BUSHOG_KAZU_BUSHO_END, not at BUSHO_MAX.
    for (int g = 0; g < BUSHOG_KAZU_BUSHO_END; ++g) {
        if (busho_table[g].group == group && Busyo_IsKatudou(static_cast<int16_t>(g)))
            ++count;
    }
    return count;
}

void Bushog_BusyoKazu_Count(std::span<uint16_t, BUSHOG_MAX> counts) {
    std::ranges::fill(counts, uint16_t{0});
    for (int g = 0; g < BUSHOG_KAZU_BUSHO_END; ++g) {
        const int16_t group = busho_table[g].group;
        // A group id that fails Bushog_Set_Check, such as -1, is not counted.
        if (Busyo_IsKatudou(static_cast<int16_t>(g)) && Bushog_Set_Check(group, "Bushog_BusyoKazu_Count"))
            ++counts[group];
    }
}

int16_t Bushog_TousyuList_Make(uint8_t state, busho_span list) {
    return Busyo_List(list, [state](const busho& b, int16_t id) {
        if (!Bushog_Set_Check(b.group, "Bushog_TousyuList_Make"))
            return false;
        const bushog& g = bushog_table[b.group];
        // A leader is kept only when his group is in the given state and has more than one active
        // member. Each candidate costs one more scan of the generals.
        return g.state == state && g.leader == id && Bushog_BusyoKazu_Get(b.group) > 1;
    });
}

// ---- Filters ----

namespace {

// The filter frame: copy the first n entries, keep in order those that pass, -1 behind them.
template <typename Test>
int16_t Busyo_Filter(busho_span list, int16_t n, Test test) {
    // When n is zero or less, neither the list nor last_index is written.
    if (n <= 0)
        return 0;
    const int16_t len = std::min<int16_t>(n, BUSHO_LIST_MAX);
    int16_t copy[BUSHO_LIST_MAX];
    std::copy(list.begin(), list.begin() + len, copy);
    int16_t kept = 0;
    // The scan ends at the first -1. Example: n 4 and list 5, 9, -1, 7, with only 9 passing, gives
    // 9, -1, -1, -1; the 7 is never tested. Ids that fail Busho_Check are dropped. Entries past
    // len are left as they were.
    for (int16_t i = 0; i < len && copy[i] != -1; ++i) {
        if (Busho_Check(copy[i], "BusyoList_Filter") && test(busho_table[copy[i]], copy[i]))
            list[kept++] = copy[i];
    }
    std::fill(list.begin() + kept, list.begin() + len, LIST_AKI);
    last_index.i16 = kept;
    return kept;
}

}  // namespace

int16_t BusyoList_Flag64_Filter(busho_span list, int16_t n) {
    // Kept when his illness field is 0.
    return Busyo_Filter(list, n, [](const busho& b, int16_t) { return b.illness == 0; });
}

int16_t BusyoList_YorikiIgai_Filter(busho_span list, int16_t n) {
    // Kept when he is attached to no other general.
    return Busyo_Filter(list, n, [](const busho& b, int16_t) { return b.attached_to == -1; });
}

int16_t BusyoList_Soudaisyou_Filter(busho_span list, int16_t n) {
    // Kept when army_leader is 1.
    return Busyo_Filter(list, n, [](const busho& b, int16_t) { return b.army_leader == 1; });
}

int16_t BusyoList_GroupTousyu_Filter(busho_span list, int16_t n) {
    return Busyo_Filter(list, n, [](const busho& b, int16_t id) {
        // Kept when his mibun is at most MIBUN_SYUKUSYOU and he is the leader of his own group.
        return b.mibun <= MIBUN_SYUKUSYOU && Bushog_Set_Check(b.group, "BusyoList_GroupTousyu_Filter") &&
               bushog_table[b.group].leader == id;
    });
}

int16_t BusyoList_Kyojou_Filter(busho_span list, int16_t n) {
    // Kept when his mibun is at most MIBUN_SYUKUSYOU and he has a residence.
    return Busyo_Filter(
        list, n, [](const busho& b, int16_t) { return b.mibun <= MIBUN_SYUKUSYOU && b.residence != -1; });
}

// ---- Effective abilities ----

uint8_t Busyo_NouryokuKihon_Get(int16_t general, nouryoku_kind2 kind) {
    // An id that fails Busho_Check gives 0, and so does a kind outside the four cases.
    if (!Busho_Check(general, "Busyo_NouryokuKihon_Get"))
        return 0;
    const busho& b = busho_table[general];
    switch (kind) {
        case NOURYOKU2_BUYUU:
            return b.valour;
        case NOURYOKU2_TOUSOTU:
            return b.leadership;
        case NOURYOKU2_TIBOU:
            return b.strategy;
        case NOURYOKU2_SEIJI:
            return b.politics;
    }
    return 0;
}

uint8_t Busyo_Nouryoku_Keisan2(int16_t general, nouryoku_kind2 kind) {
    if (!Busho_Check(general, "Busyo_Nouryoku_Keisan2"))
        return 0;
    // The rank floor lifts a low raw value. A raw value higher than the floor is returned as it
    // is.
    return std::max(Busyo_NouryokuKihon_Get(general, kind), Busyo_Rank10_Get(general));
}

uint8_t Busyo_NouryokuYoriki_Get2(int16_t general, nouryoku_kind2 kind) {
    if (!Busho_Check(general, "Busyo_NouryokuYoriki_Get2"))
        return 0;
    // The record is taken as non-const because Sort_Pick reorders b.attached in place.
    busho& b = busho_table[general];
    const uint8_t raw = Busyo_NouryokuKihon_Get(general, kind);
    // With no attached general, the raw value stands. With exactly one, he is used without
    // ranking.
    if (b.attached[0] == -1)
        return raw;
    int16_t best;
    if (b.attached[1] == -1) {
        best = b.attached[0];
    } else {
        // The ranking is opened over the attached slots themselves, which puts them in id order
        // for good: later rules walk them in that order. An id outside the table ranks as none.
        best = Sort_Pick(b.attached, BUSHO_ATTACHED_MAX, true, [kind](int16_t a) -> uint32_t {
            return Busho_Check(a, "Busyo_NouryokuYoriki_Get2") ? Busyo_NouryokuKihon_Get(a, kind) : 0;
        });
    }
    // The best id is checked again before use, since a lone attached id is never checked on the
    // way here.
    if (!Busho_Check(best, "Busyo_NouryokuYoriki_Get2"))
        return raw;
    return Busyo_Yoriki_Lift(raw, Busyo_NouryokuKihon_Get(best, kind));
}

uint8_t Busyo_Nouryoku_Kouka(int16_t general, nouryoku_kind2 kind) {
    // The effective value is the larger of the value lifted by the best attached general and the
    // rank floor.
    return std::max(Busyo_NouryokuYoriki_Get2(general, kind), Busyo_Nouryoku_Keisan2(general, kind));
}
