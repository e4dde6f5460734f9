/*
 * Keeps outside groups' relation slots and funds. BushoG_GaibuKankei_Kousin takes every castle
 * value once into a kati_ichiran. For each outside group it then rebuilds the house slots, then
 * the group slots, then their values, so the values pass sees the rebuilt slots. The two slot
 * passes gather candidates from the group's provinces and their neighbours and cut long lists with
 * the Sibori functions. They drop slots toward anyone not in the cut list and open new slots at
 * 50. Without a kati_ichiran each value is summed afresh.
 */
#include "update_rules/bushog_slot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_bushog_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/slot_list.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kSlotSyoki = 50;   // goodwill of a new house slot, value of a new group slot
constexpr int kIrekaeKakuritu = 50;  // equal castle values change places at even odds

bool Tekitai(uint8_t kind) {
    return kind == BUSHOG_KANKEI_KEIKAI || kind == BUSHOG_KANKEI_TEKITAI;
}

// The provinces where the group holds castles, with their neighbours.
void Syuuhen_Kuni(int16_t group, kuni_span provinces) {
    Bushog_KuniList_Make(group, provinces);
    KuniList_Kinkou_Add(provinces);
}

// The exchange sort of both cuts: i from start, j from i + 1; a lower value before a higher one
// changes place, an equal one at even odds (a draw for each equal pair compared).
template <typename Id, size_t N, typename ValueFn>
void KatiJun_Sort(std::span<Id, N> list, int start, Id none, ValueFn value) {
    // The length is counted up to the first none entry. Entries before start are neither moved nor
    // compared, and a negative start counts as 0. Values are taken once into v and swapped with
    // the ids. Example: values 3,5,5 from 0 end as 5,5,3, with one draw between the two 5s.
    int n = 0;
    while (n < static_cast<int>(N) && list[n] != none)
        ++n;
    std::array<uint32_t, N> v{};
    for (int i = 0; i < n; ++i)
        v[i] = value(list[i]);
    for (int i = std::max(start, 0); i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (v[i] < v[j] || (v[i] == v[j] && Kakuritu_Hantei(kIrekaeKakuritu) == 1)) {
                std::swap(list[i], list[j]);
                std::swap(v[i], v[j]);
            }
        }
    }
}

// A house's or a group's castle value: from the values taken once for a whole pass when there
// are, else summed over the castles.
uint32_t Daimyouk_Kati(uint8_t house, const kati_ichiran* kati) {
    if (kati != nullptr)
        return kati->House(static_cast<int8_t>(house));
    return Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int8_t>(house));
}

uint32_t Bushog_Kati(int16_t group, const kati_ichiran* kati) {
    if (kati != nullptr)
        return kati->Group(group);
    return Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, group);
}

// Appends to `out` the listed entries that pass the test and are not in `out` yet.
template <typename Id, size_t N, typename Test>
void Tuika_If(std::span<Id, N> from, std::span<Id, N> out, Id none, Test test) {
    // from is read up to its first none entry. Nothing is added once out holds N entries, and an
    // id already in out is skipped, so a second call keeps the first call's entries ahead.
    int n = 0;
    while (n < static_cast<int>(N) && out[n] != none)
        ++n;
    for (size_t i = 0; i < N && from[i] != none; ++i) {
        if (n < static_cast<int>(N) && test(from[i]) &&
            std::find(out.begin(), out.begin() + n, from[i]) == out.begin() + n)
            out[n++] = from[i];
    }
}

template <typename Id, size_t N>
int Kazu(std::span<Id, N> list, Id none) {
    int n = 0;
    while (n < static_cast<int>(N) && list[n] != none)
        ++n;
    return n;
}

uint8_t Slot_Kind(const bushog& g, uint8_t house) {
    // A house with no slot reads as no relation, so it is never counted as wary or hostile.
    const uint8_t slot = Slot_Kensaku(g.house_slots, static_cast<int8_t>(house));
    return slot == LIST_INDEX_NONE8 ? BUSHOG_KANKEI_NASI : g.house_slots[slot].kind;
}

uint8_t Slot16_Kind(const bushog& g, int16_t other) {
    const int16_t slot = Slot16_Kensaku(g.group_slots, other);
    return slot == -1 ? BUSHOG_KANKEI_NASI : g.group_slots[slot].value1;
}

// Goodwill and grudge are held within 0..250.
uint8_t Hanni(double v) {
    // Truncates before clamping: 44 + 3.95 gives 47, and a result below 0 gives 0.
    return static_cast<uint8_t>(std::clamp(std::trunc(v), 0.0, static_cast<double>(KANKEI_VALUE_MAX)));
}

// How many times the house's castle value is the group's: 10 or more, 5 to 10, 2 to 5, below 2.
enum class Kyouryoku { kJuubai, kGobai, kNibai, kSonota };

// Products are taken in 64 bits. Example: house 120 against group 20 fails 200 but meets 100, so
// kGobai. A group value of 0 puts every house at kJuubai.
Kyouryoku Kyouryoku_Hikaku(uint64_t house_value, uint64_t group_value) {
    if (house_value >= 10 * group_value)
        return Kyouryoku::kJuubai;
    if (house_value >= 5 * group_value)
        return Kyouryoku::kGobai;
    if (house_value >= 2 * group_value)
        return Kyouryoku::kNibai;
    return Kyouryoku::kSonota;
}

}  // namespace

void DaimyoukList_KatiJun_Sibori(daimyouk_span houses, int start, const kati_ichiran* kati) {
    KatiJun_Sort(houses, start, LIST8_AKI, [kati](uint8_t h) { return Daimyouk_Kati(h, kati); });
    std::fill(houses.begin() + BUSHOG_DAIMYOUK_SIBORI, houses.end(), LIST8_AKI);
}

void BushogList_KatiJun_Sibori(bushog_span groups, int start, const kati_ichiran* kati) {
    KatiJun_Sort(groups, start, LIST_AKI, [kati](int16_t g) { return Bushog_Kati(g, kati); });
    std::fill(groups.begin() + BUSHOG_BUSHOG_SIBORI, groups.end(), LIST_AKI);
}

void BushoG_DaimyoukSlot_Sibori(int16_t group, daimyouk_span houses, const kati_ichiran* kati) {
    if (!Bushog_Check(group, "BushoG_DaimyoukSlot_Sibori"))
        return;
    const bushog& g = bushog_table[group];
    std::array<uint8_t, DAIMYOUK_LIST_MAX> k;
    k.fill(LIST8_AKI);
    const daimyouk_span chosen(k);
    int own = 0;
    // An outside vassal's own house, when it is in the list, takes index 0 and own becomes 1, so
    // the later sorts start behind it.
    if (g.state == BUSHOG_TOZAMA && g.house != DAIMYOUK_NONE &&
        List8_Kensaku(houses.data(), g.house, DAIMYOUK_LIST_MAX) == 1) {
        k[0] = static_cast<uint8_t>(g.house);
        own = 1;
    }
    Tuika_If(houses, chosen, LIST8_AKI, [&](uint8_t h) { return Tekitai(Slot_Kind(g, h)); });
    const int n = Kazu(chosen, LIST8_AKI);
    // Over eight: ordering starts at own, so the own house stays first and the strongest wary or
    // hostile houses fill the rest. Under eight: every other house is appended and only the
    // appended part is ordered. Exactly eight: the gathered order is kept and nothing is appended.
    if (n > BUSHOG_DAIMYOUK_SIBORI) {
        DaimyoukList_KatiJun_Sibori(chosen, own, kati);
    } else if (n < BUSHOG_DAIMYOUK_SIBORI) {
        Tuika_If(houses, chosen, LIST8_AKI, [](uint8_t) { return true; });
        DaimyoukList_KatiJun_Sibori(chosen, n, kati);
    }
    // The whole work array, blanks included, overwrites the caller's list from its start.
    std::copy(k.begin(), k.end(), houses.begin());
}

void BushoG_BushogSlot_Sibori(int16_t group, bushog_span groups, const kati_ichiran* kati) {
    if (!Bushog_Check(group, "BushoG_BushogSlot_Sibori"))
        return;
    const bushog& g = bushog_table[group];
    std::array<int16_t, BUSHOG_LIST_MAX> k;
    k.fill(LIST_AKI);
    const bushog_span chosen(k);
    // The hostile groups, then the wary ones: once they are sixteen or more the strongest of them
    // stay; when they are fewer the others fill the list by strength.
    for (uint8_t kind : {BUSHOG_KANKEI_TEKITAI, BUSHOG_KANKEI_KEIKAI}) {
        Tuika_If(groups, chosen, LIST_AKI, [&](int16_t other) { return Slot16_Kind(g, other) == kind; });
        const int n = Kazu(chosen, LIST_AKI);
        // Exactly sixteen are kept unsorted, and hostile groups alone reaching sixteen keep out
        // every wary group. Once the wary push the count past sixteen, hostile and wary groups are
        // ordered together from position 0.
        if (n >= BUSHOG_BUSHOG_SIBORI) {
            if (n > BUSHOG_BUSHOG_SIBORI)
                BushogList_KatiJun_Sibori(chosen, 0, kati);
            std::copy(k.begin(), k.end(), groups.begin());
            return;
        }
    }
    // Under sixteen: the others are appended and only they are ordered, so every hostile and wary
    // group stays.
    const int n = Kazu(chosen, LIST_AKI);
    Tuika_If(groups, chosen, LIST_AKI, [](int16_t) { return true; });
    BushogList_KatiJun_Sibori(chosen, n, kati);
    std::copy(k.begin(), k.end(), groups.begin());
}

void BushoG_DaimyoukSlot_Kousin(int16_t group, const kati_ichiran* kati) {
    if (!Bushog_Check(group, "BushoG_DaimyoukSlot_Kousin"))
        return;
    bushog& g = bushog_table[group];
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Syuuhen_Kuni(group, provinces);
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
    houses.fill(LIST8_AKI);
    for (uint8_t p : provinces) {
        if (p == LIST8_AKI)
            break;
        Kuni_DaimyoukList_Make(static_cast<int8_t>(p), houses);
    }
    // At eight or fewer, all gathered houses are kept in gathered order.
    if (Kazu(daimyouk_span(houses), LIST8_AKI) > BUSHOG_DAIMYOUK_SIBORI)
        BushoG_DaimyoukSlot_Sibori(group, houses, kati);
    // Slots toward houses no longer around are dropped, the later ones moving up.
    bushog_kankei_daimyou kept[BUSHOG_HOUSE_SLOT_MAX];
    int n = 0;
    for (const bushog_kankei_daimyou& s : g.house_slots) {
        if (s.house != DAIMYOUK_NONE && List8_Kensaku(houses.data(), s.house, DAIMYOUK_LIST_MAX) == 1)
            kept[n++] = s;
    }
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
        g.house_slots[i] = i < n ? kept[i] : bushog_kankei_daimyou{DAIMYOUK_NONE, 0, 0, 0};
    // New slots are given in list order until no free slot is left; a house that already has a
    // slot keeps its values.
    for (int i = 0; i < BUSHOG_DAIMYOUK_SIBORI && houses[i] != LIST8_AKI; ++i) {
        const int8_t h = static_cast<int8_t>(houses[i]);
        if (Slot_Kensaku(g.house_slots, h) != LIST_INDEX_NONE8)
            continue;
        const uint8_t free = Slot_Kensaku(g.house_slots, DAIMYOUK_NONE);
        if (free == LIST_INDEX_NONE8)
            break;
        // Only an outside vassal's own house starts as served; every other new slot starts with no
        // relation and goodwill 50.
        const uint8_t kind =
            g.state == BUSHOG_TOZAMA && h == g.house ? BUSHOG_KANKEI_SERVED : BUSHOG_KANKEI_NASI;
        g.house_slots[free] = {h, kind, kSlotSyoki, 0};
    }
}

void BushoG_BushogSlot_Kousin(int16_t group, const kati_ichiran* kati) {
    if (!Bushog_Check(group, "BushoG_BushogSlot_Kousin"))
        return;
    bushog& g = bushog_table[group];
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Syuuhen_Kuni(group, provinces);
    std::array<int16_t, BUSHOG_LIST_MAX> groups;
    groups.fill(LIST_AKI);
    for (uint8_t p : provinces) {
        if (p == LIST8_AKI)
            break;
        Kuni_BushogList_Make(static_cast<int8_t>(p), groups);
    }
    // The group itself is removed, so it never gets a slot toward itself.
    List_Sakujo(groups.data(), group, BUSHOG_LIST_MAX);
    if (Kazu(bushog_span(groups), LIST_AKI) > BUSHOG_BUSHOG_SIBORI)
        BushoG_BushogSlot_Sibori(group, groups, kati);
    bushog_kankei_bushog kept[BUSHOG_GROUP_SLOT_MAX];
    int n = 0;
    for (const bushog_kankei_bushog& s : g.group_slots) {
        if (s.group != BUSHOG_NONE && List_Kensaku(groups.data(), s.group, BUSHOG_LIST_MAX) == 1)
            kept[n++] = s;
    }
    for (int i = 0; i < BUSHOG_GROUP_SLOT_MAX; ++i)
        g.group_slots[i] = i < n ? kept[i] : bushog_kankei_bushog{BUSHOG_NONE, 0, 0};
    for (int i = 0; i < BUSHOG_BUSHOG_SIBORI && groups[i] != LIST_AKI; ++i) {
        if (Slot16_Kensaku(g.group_slots, groups[i]) != -1)
            continue;
        const int16_t free = Slot16_Kensaku(g.group_slots, BUSHOG_NONE);
        if (free == -1)
            break;
        // A new group slot starts with no relation and 50 as its value.
        g.group_slots[free] = {groups[i], BUSHOG_KANKEI_NASI, kSlotSyoki};
    }
}

void BushoG_SlotAtai_Kousin(int16_t group, const kati_ichiran* kati) {
    if (!Bushog_Check(group, "BushoG_SlotAtai_Kousin"))
        return;
    bushog& g = bushog_table[group];
    const uint64_t own_value = Bushog_Kati(group, kati);
    for (bushog_kankei_daimyou& s : g.house_slots) {
        if (s.house == DAIMYOUK_NONE || !Daimyouk_Check(s.house, "BushoG_SlotAtai_Kousin"))
            continue;
        const Kyouryoku k = Kyouryoku_Hikaku(Daimyouk_Kati(static_cast<uint8_t>(s.house), kati), own_value);
        // Goodwill drifts toward 45..55, then follows the house's strength.
        const int r = plat::rand_next() % 100;
        if (s.value1 < 45)
            s.value1 = Hanni(s.value1 + r / 20.0);
        else if (s.value1 > 55)
            s.value1 = Hanni(s.value1 - r / 20.0);
        // Ten times or more adds 2, five to ten adds 1, two to five leaves goodwill alone, and
        // below two takes 1.
        if (k == Kyouryoku::kJuubai)
            Atai_Kasan(&s.value1, 2, KANKEI_VALUE_MAX);
        else if (k == Kyouryoku::kGobai)
            Atai_Kasan(&s.value1, 1, KANKEI_VALUE_MAX);
        else if (k == Kyouryoku::kSonota)
            Atai_Gensan(&s.value1, 1);
        // A grudge fades, but not toward a house the group is wary of or hostile to.
        s.value2 = Hanni(s.value2 - (plat::rand_next() % 100) / 20.0);
        // The fade draw above is taken for every slot; a wary or hostile slot draws again and adds
        // that back, so its grudge moves by the difference of two draws. Strength then cuts the
        // grudge by 3, 2 or 1, and below two times not at all.
        if (Tekitai(s.kind))
            s.value2 = Hanni(s.value2 + (plat::rand_next() % 100) / 20.0);
        if (k == Kyouryoku::kJuubai)
            Atai_Gensan(&s.value2, 3);
        else if (k == Kyouryoku::kGobai)
            Atai_Gensan(&s.value2, 2);
        else if (k == Kyouryoku::kNibai)
            Atai_Gensan(&s.value2, 1);
    }
    // Kinds change only after every slot's values are set, and only among hostile, wary and no
    // relation; served and no-relation slots are left as they are.
    for (bushog_kankei_daimyou& s : g.house_slots) {
        if (s.house == DAIMYOUK_NONE || !Daimyouk_Id_Valid(s.house))
            continue;
        const daimyouk& d = daimyouk_table[s.house];
        const int standing = d.character + d.standing;
        // w scales goodwill by character plus standing plus 75, in percent: goodwill 60 with 25
        // for the two gives 60. Hostile eases to wary when w passes the grudge. Wary clears when w
        // is over 30 with no grudge, else hardens when w is at most the grudge.
        const int w = s.value1 * (standing + 75) / 100;
        if (s.kind == BUSHOG_KANKEI_TEKITAI) {
            if (w > s.value2)
                s.kind = BUSHOG_KANKEI_KEIKAI;
        } else if (s.kind == BUSHOG_KANKEI_KEIKAI) {
            if (w > 30 && s.value2 == 0)
                s.kind = BUSHOG_KANKEI_NASI;
            else if (w <= s.value2)
                s.kind = BUSHOG_KANKEI_TEKITAI;
        }
    }
    // Funds: a tenth of a percent of the kokudaka, blurred, rounded up from a tenth.
    const int64_t koku = Siro_KokudakaGoukei_Calc(SYUUKEI_BUSHOG, group);
    const int64_t r = plat::rand_next() % 201;
    // r runs 0..200, and adding 9'000'000 rounds up a quotient whose fraction is over a tenth:
    // kokudaka 123456 with r 100 gives 132'456'000 / 10'000'000, so 13.
    const int64_t funds = (koku * (900 + r) + 9'000'000) / 10'000'000;
    g.money = static_cast<int32_t>(std::min<int64_t>(funds, INT32_MAX));
}

void BushoG_GaibuKankei_Kousin() {
    // The relations move no castle: every house's and group's castle value is taken once.
    const auto kati = std::make_unique<kati_ichiran>();
    kati->Make();
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        const bushog& g = bushog_table[i];
        // Deleted groups, and groups that are neither local clan nor outside vassal, keep their
        // slots untouched.
        if (g.free == 1 || (g.state != BUSHOG_GOUZOKU && g.state != BUSHOG_TOZAMA))
            continue;
        BushoG_DaimyoukSlot_Kousin(i, kati.get());
        BushoG_BushogSlot_Kousin(i, kati.get());
        BushoG_SlotAtai_Kousin(i, kati.get());
    }
}

void BushoG_KyuusiKankei_Kasan() {
    for (bushog& g : bushog_table) {
        if (g.state != BUSHOG_UNUSED)
            continue;
        for (bushog_kankei_daimyou& s : g.house_slots) {
            if (s.house != DAIMYOUK_NONE && s.value1 >= 1)
                Atai_Kasan(&s.value1, 1, KANKEI_VALUE_MAX);
        }
    }
}
