/*
 * Builds the candidate lists of the diplomacy dialogue and loads them into siji_sagyou for the
 * chooser. Reach is the set of provinces holding a side's castles widened by their neighbours2
 * entries; an envoy reaches a side when it stands in a reached province or in its own house head's
 * province. Filters compact lists in place up to their end marker and refill the tail with the
 * marker, so later steps can read each list the same way. Gaikou_DaimyoukStepList_Make drives the
 * steps: step 0 and 1 narrow the target houses by relation, envoy reach and province, and steps 10
 * to 12 narrow the envoys by province, castle and then general.
 */
#include "commands/gaikou_list.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_internal.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_menu.h"
#include "commands/kouho_list.h"
#include "commands/kunigae.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/syuukei_sort.h"

namespace {

// Adds the province p and its neighbours to the set.
void Kuni_Add(gaikou_kuni_set& set, int8_t p) {
    // Invalid ids are reported through Kuni_Check and skipped, and a province already marked is
    // left as it is.
    if (!Kuni_Check(p, "Gaikou_TouchakuKuni_Make") || set[p])
        return;
    set[p] = true;
}

template <typename Owns>
gaikou_kuni_set Touchaku_Make(Owns owns) {
    // owns selects the side's castles; their provinces form own, and reach adds each neighbours2
    // entry of an own province. Castles in province 3 whose neighbours2 are 4 and 5 give reach {3,
    // 4, 5}.
    gaikou_kuni_set own{};
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (owns(siro_table[c]))
            Kuni_Add(own, siro_table[c].province);
    }
    // reach starts as a copy and only own is scanned, so a neighbour added in this pass is never
    // widened again.
    gaikou_kuni_set reach = own;
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (!own[p])
            continue;
        for (int8_t n : kuni_table[p].neighbours2) {
            if (n != KUNI_NONE && Kuni_Check(n, "Gaikou_TouchakuKuni_Make"))
                reach[n] = true;
        }
    }
    return reach;
}

bool Touchaku(int8_t pg, int8_t ph, const gaikou_kuni_set& reach) {
    // An envoy standing in the head's province reaches whatever the set holds; otherwise its
    // province must be a valid id before it indexes reach.
    return pg == ph || (Kuni_Id_Valid(pg) && reach[pg]);
}

// The province of a house's (group's) main castle, or -1.
int8_t Honjou_Kuni(int16_t castle) {
    // A castle that fails Siro_Set_Check yields KUNI_NONE, which callers then drop as an invalid
    // province.
    return Siro_Set_Check(castle, "Gaikou_DaimyoukKuni_List") ? siro_table[castle].province : KUNI_NONE;
}
int8_t Daimyouk_Honjou_Kuni(uint8_t house) {
    return Daimyouk_Check(static_cast<int8_t>(house), "Gaikou_DaimyoukKuni_List")
               ? Honjou_Kuni(daimyouk_table[house].main_castle)
               : KUNI_NONE;
}
int8_t Bushog_Honjou_Kuni(int16_t group) {
    return Bushog_Check(group, "Gaikou_BushogKuni_List") ? Honjou_Kuni(bushog_table[group].main_castle)
                                                         : KUNI_NONE;
}

// Keeps, in order, the entries of a list up to its end marker that pass; the rest is marked free.
template <typename T, size_t N, typename Keep>
void List_Keep(std::span<T, N> list, T none, Keep keep) {
    // Order is kept: [3, 7, 9, end] with 7 dropped becomes [3, 9, end, end]. A list with no marker
    // is read to N.
    size_t n = 0;
    for (size_t i = 0; i < N && list[i] != none; ++i) {
        if (keep(list[i]))
            list[n++] = list[i];
    }
    // Everything from the last kept entry to the end is overwritten with the marker, so stale
    // entries never survive.
    std::fill(list.begin() + static_cast<std::ptrdiff_t>(n), list.end(), none);
}

// The list of provinces of the entries, each once, in list order.
template <typename T, size_t N, typename Kuni>
void Kuni_Collect(std::span<const T, N> list, T none, kuni_span out, Kuni kuni) {
    // out is filled with LIST8_AKI first so its unused tail reads as empty.
    std::ranges::fill(out, LIST8_AKI);
    std::array<bool, KUNI_MAX> seen{};
    size_t n = 0;
    for (size_t i = 0; i < N && list[i] != none; ++i) {
        const int8_t p = kuni(list[i]);
        // Invalid provinces are skipped before seen is indexed, and a province met again is not
        // written a second time.
        if (!Kuni_Id_Valid(p) || seen[p])
            continue;
        seen[p] = true;
        out[n++] = static_cast<uint8_t>(p);
    }
}

}  // namespace

// ---- Reach ----

gaikou_kuni_set Gaikou_TouchakuKuni_Make(int8_t house) {
    return Touchaku_Make([house](const siro& s) { return s.house == house; });
}

gaikou_kuni_set Gaikou_TouchakuKuniBushog_Make(int16_t group) {
    return Touchaku_Make([group](const siro& s) { return s.group == group; });
}

// The province of the castle where the general stands, from Busyo_Genzaiti_Get.
int8_t Gaikou_Genzaiti_Kuni(int16_t general) {
    return Siro_Kuni_Get(Busyo_Genzaiti_Get(general));
}

int8_t Gaikou_TousyuGenzaiti_Kuni(int8_t house) {
    // KUNI_NONE when the house or its head is invalid.
    if (!Daimyouk_Id_Valid(house) || !Busho_Id_Valid(daimyouk_table[house].head))
        return KUNI_NONE;
    return Gaikou_Genzaiti_Kuni(daimyouk_table[house].head);
}

gaikou_sisya_kuni Gaikou_SisyaKuni_Make(busho_view envoys) {
    gaikou_sisya_kuni s;
    // Envoys are read up to the first BUSHO_NONE; doko_demo turns on when any envoy stands in its
    // own house head's province, and each valid envoy province is marked.
    for (int i = 0; i < BUSHO_MAX && envoys[i] != BUSHO_NONE; ++i) {
        const int16_t g = envoys[i];
        if (!Busho_Check(g, "Gaikou_SisyaKuni_Make"))
            continue;
        const int8_t pg = Gaikou_Genzaiti_Kuni(g);
        if (pg == Gaikou_TousyuGenzaiti_Kuni(busho_table[g].house))
            s.doko_demo = true;
        if (Kuni_Id_Valid(pg))
            s.kuni[pg] = true;
    }
    return s;
}

void Gaikou_TaisyouList_Make(int8_t house, busho_span out) {
    // out is cleared first, so an invalid house yields an empty list.
    std::ranges::fill(out, BUSHO_NONE);
    if (!Daimyouk_Check(house, "Gaikou_TaisyouList_Make"))
        return;
    const int16_t head = daimyouk_table[house].head;
    const int16_t heir = Daimyouk_TugiYotugi_Get(house);
    int n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // The head, the heir, ill, inactive or attached generals, those who already acted and
        // those failing Busyo_TozamaSyozoku_Check are never offered as envoys.
        if (b.house != house || Busyo_IsKatudou(g) != 1 || b.illness != 0 || b.attached_to != BUSHO_NONE ||
            g == head || g == heir || b.acted == 1 || Busyo_TozamaSyozoku_Check(g) == 1)
            continue;
        out[n++] = g;
    }
}

int Gaikou_KuniTouchaku_Check(int8_t house, int8_t province) {
    if (!Daimyouk_Check(house, "Gaikou_KuniTouchaku_Check") || !Kuni_Id_Valid(province))
        return 0;
    // The whole reach set is rebuilt for every call.
    return Gaikou_TouchakuKuni_Make(house)[province] ? 1 : 0;
}

int Gaikou_KuniTouchakuBushog_Check(int16_t group, int8_t province) {
    if (!Bushog_Check(group, "Gaikou_KuniTouchakuBushog_Check") || !Kuni_Id_Valid(province))
        return 0;
    return Gaikou_TouchakuKuniBushog_Make(group)[province] ? 1 : 0;
}

int Gaikou_SisyaTouchaku_Check(int8_t house, int16_t envoy) {
    if (!Daimyouk_Check(house, "Gaikou_SisyaTouchaku_Check") ||
        !Busho_Check(envoy, "Gaikou_SisyaTouchaku_Check"))
        return 0;
    // An envoy in its own house head's province reaches at once; otherwise the province must be in
    // the house's reach.
    const int8_t pg = Gaikou_Genzaiti_Kuni(envoy);
    if (pg == Gaikou_TousyuGenzaiti_Kuni(busho_table[envoy].house))
        return 1;
    return Gaikou_KuniTouchaku_Check(house, pg);
}

int Gaikou_SisyaTouchakuBushog_Check(int16_t group, int16_t envoy) {
    if (!Bushog_Check(group, "Gaikou_SisyaTouchakuBushog_Check") ||
        !Busho_Check(envoy, "Gaikou_SisyaTouchakuBushog_Check"))
        return 0;
    const int8_t pg = Gaikou_Genzaiti_Kuni(envoy);
    if (pg == Gaikou_TousyuGenzaiti_Kuni(busho_table[envoy].house))
        return 1;
    return Gaikou_KuniTouchakuBushog_Check(group, pg);
}

namespace {

// The envoys of the list that reach a side whose reach is the set; the head's province is that of
// the first envoy's house. Nothing is read from an empty list.
void Sisya_Keep(busho_span envoys, const gaikou_kuni_set& reach) {
    // An empty list or an invalid first envoy leaves the list untouched.
    if (envoys[0] == BUSHO_NONE || !Busho_Check(envoys[0], "Gaikou_SisyaList_Filter"))
        return;
    // The head's province is taken from the first envoy's house and used for every envoy of the
    // list.
    const int8_t ph = Gaikou_TousyuGenzaiti_Kuni(busho_table[envoys[0]].house);
    List_Keep(envoys, BUSHO_NONE, [&](int16_t g) {
        return Busho_Check(g, "Gaikou_SisyaList_Filter") && Touchaku(Gaikou_Genzaiti_Kuni(g), ph, reach);
    });
}

}  // namespace

void Gaikou_SisyaList_Filter(int8_t house, busho_span envoys) {
    // An invalid house empties the list rather than leaving it unfiltered.
    if (!Daimyouk_Check(house, "Gaikou_SisyaList_Filter")) {
        std::ranges::fill(envoys, BUSHO_NONE);
        return;
    }
    Sisya_Keep(envoys, Gaikou_TouchakuKuni_Make(house));
}

void Gaikou_SisyaBushogList_Filter(int16_t group, busho_span envoys) {
    if (!Bushog_Check(group, "Gaikou_SisyaBushogList_Filter")) {
        std::ranges::fill(envoys, BUSHO_NONE);
        return;
    }
    Sisya_Keep(envoys, Gaikou_TouchakuKuniBushog_Make(group));
}

void Gaikou_SisyaList_Select(int8_t house, busho_view envoys, busho_span out) {
    // The copy is skipped when out is the same buffer, and the filter then works in place on out.
    if (out.data() != envoys.data())
        std::ranges::copy(envoys, out.begin());
    Gaikou_SisyaList_Filter(house, out);
}

// ---- House and group lists ----

void Gaikou_DaimyoukKuni_List(daimyouk_view houses, kuni_span out) {
    Kuni_Collect(houses, LIST8_AKI, out, Daimyouk_Honjou_Kuni);
}

void Gaikou_BushogKuni_List(bushog_view groups, kuni_span out) {
    Kuni_Collect(groups, BUSHOG_NONE, out, Bushog_Honjou_Kuni);
}

void Gaikou_DaimyoukKuni_Filter(daimyouk_span houses, int8_t province) {
    List_Keep(houses, LIST8_AKI, [province](uint8_t h) {
        // An invalid province keeps nothing, so the whole list empties.
        return Kuni_Id_Valid(province) && Daimyouk_Honjou_Kuni(h) == province;
    });
}

void Gaikou_BushogKuni_Filter(bushog_span groups, int8_t province) {
    List_Keep(groups, BUSHOG_NONE,
              [province](int16_t g) { return Kuni_Id_Valid(province) && Bushog_Honjou_Kuni(g) == province; });
}

void Gaikou_DaimyoukSisya_Filter(daimyouk_span houses, busho_view envoys) {
    // The envoys' provinces are gathered once, while each house's reach is rebuilt inside the
    // test.
    const gaikou_sisya_kuni where = Gaikou_SisyaKuni_Make(envoys);
    List_Keep(houses, LIST8_AKI, [&](uint8_t h) {
        return Daimyouk_Check(static_cast<int8_t>(h), "Gaikou_DaimyoukSisya_Filter") &&
               Gaikou_SisyaKuni_Touchaku(where, Gaikou_TouchakuKuni_Make(static_cast<int8_t>(h)));
    });
}

void Gaikou_BushogSisya_Filter(bushog_span groups, busho_view envoys) {
    const gaikou_sisya_kuni where = Gaikou_SisyaKuni_Make(envoys);
    List_Keep(groups, BUSHOG_NONE, [&](int16_t g) {
        return Bushog_Check(g, "Gaikou_BushogSisya_Filter") &&
               Gaikou_SisyaKuni_Touchaku(where, Gaikou_TouchakuKuniBushog_Make(g));
    });
}

// ---- Loaders ----

void Gaikou_BusyoList_Set(std::span<const int16_t> generals, int key) {
    // Kouho_Copy returns the number copied, which becomes the count and the chooser's stops.
    siji_sagyou.busyo_kazu = Kouho_Copy(siji_sagyou.busyo_list, generals);
    // Command 48 with key 12 sorts by Busyo_NouryokuHouroku_Sort; every other case sorts by
    // Busyo_Seiji_Sort.
    if (sys_joutai.meirei_bangou == 48 && key == 12)
        Busyo_NouryokuHouroku_Sort(siji_sagyou.busyo_list, 0);
    else
        Busyo_Seiji_Sort(siji_sagyou.busyo_list);
    // The view returns to the top row for each new list.
    siji_sagyou.busyo_top = 0;
    Kouho_Stops_Set(siji_sagyou.busyo_kazu);
}

void Gaikou_SiroList_Set(std::span<const int16_t> castles) {
    siji_sagyou.castle_count = Kouho_Copy(siji_sagyou.castle_list, castles);
    siji_sagyou.castle_top = 0;
    Kouho_Stops_Set(siji_sagyou.castle_count);
}

void Gaikou_KuniList_Set(std::span<const uint8_t> list, int flag) {
    std::array<uint8_t, DAIMYOUK_LIST_MAX> rows;
    rows.fill(LIST8_AKI);
    const size_t n_in = std::min<size_t>(list.size(), KUNI_LIST_MAX);
    int count = 0;
    // Entries are copied until the first LIST8_AKI, and never past KUNI_LIST_MAX.
    for (size_t i = 0; i < n_in && list[i] != LIST8_AKI; ++i)
        rows[count++] = list[i];
    // Command 53 with flag 1 orders the rows by Daimyouk_HonjouKokudaka_Sort; otherwise List8_Sort
    // is used.
    if (sys_joutai.meirei_bangou == 53 && flag == 1)
        Daimyouk_HonjouKokudaka_Sort(rows);
    else
        List8_Sort(rows.data(), KUNI_LIST_MAX);
    // The whole province list is cleared so entries past count read as KUNI_NONE.
    std::fill(std::begin(siji_sagyou.province_list), std::end(siji_sagyou.province_list), KUNI_NONE);
    for (int i = 0; i < count; ++i)
        siji_sagyou.province_list[i] = static_cast<int8_t>(rows[i]);
    siji_sagyou.province_count = static_cast<int8_t>(count);
    siji_sagyou.province_top = 0;
    Kouho_Stops_Set(count);
}

void Gaikou_SiroList_Set2(std::span<const int16_t> list) {
    siji_sagyou.castle_count2 = Kouho_Copy(siji_sagyou.castle_list2, list);
    // The second castle list is sorted after the copy, before its top row and stops are reset.
    List_Sort(siji_sagyou.castle_list2, SIRO_LIST_MAX);
    siji_sagyou.castle_top2 = 0;
    Kouho_Stops_Set(siji_sagyou.castle_count2);
}

// ---- The dialogue's step lists ----

void Gaikou_KuniDaimyouk_Set(int flag) {
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
    // A copy is filtered, so gaikou_sagyou.daimyouk keeps every house for a later return to this
    // step.
    std::ranges::copy(gaikou_sagyou.daimyouk, houses.begin());
    Gaikou_DaimyoukKuni_Filter(houses, static_cast<int8_t>(siji_sagyou.chosen_province));
    Gaikou_KuniList_Set(houses, flag);
}

void Gaikou_KousenStep_List(int step, int flag, const char* caller) {
    // Any step other than 0 offers the houses of the chosen province; step 0 rebuilds the
    // KANKEI_KOUSEN list of the acting house and offers their provinces.
    if (step != 0) {
        Gaikou_KuniDaimyouk_Set(flag);
        return;
    }
    gaikou_sagyou_rec& w = gaikou_sagyou;
    const int8_t a = sys_joutai.acting_house;
    if (Daimyouk_Check(a, caller))
        Daimyouk_KankeiList_Make(a, KANKEI_KOUSEN, w.daimyouk);
    else
        std::ranges::fill(w.daimyouk, LIST8_AKI);
    Gaikou_DaimyoukKuni_List(w.daimyouk, w.daimyouk_kuni);
    Gaikou_KuniList_Set(w.daimyouk_kuni, 0);
}

void Gaikou_DaimyoukList_Make(int step) {
    // The province-exchange command uses its own step lists.
    if (sys_joutai.meirei_bangou == GAIKOU_KUNIGAE)
        Gaikou_DaimyoukStep_List(step);
    else
        Gaikou_DaimyoukStepList_Make(step);
}

void Gaikou_DaimyoukStepList_Make(int step) {
    const int8_t a = sys_joutai.acting_house;
    const int item = sys_joutai.meirei_bangou;
    gaikou_sagyou_rec& w = gaikou_sagyou;
    switch (step) {
        case 0:
            // Houses are kept by the relation rule of the command, then by whether some envoy of
            // the acting house reaches them, and their provinces are offered.
            Gaikou_KankeiTaisyou_Filter(a, w.daimyouk, Gaikou_MeireiKankei_Get(item), item);
            Gaikou_TaisyouList_Make(a, w.sisya);
            Gaikou_DaimyoukSisya_Filter(w.daimyouk, w.sisya);
            Gaikou_DaimyoukKuni_List(w.daimyouk, w.daimyouk_kuni);
            Gaikou_KuniList_Set(w.daimyouk_kuni, 0);
            return;
        case 1:
            Gaikou_KuniDaimyouk_Set(0);
            return;
        case 10:
            // Steps 10 to 12 narrow the envoys that reach the target house to a province, then a
            // castle, then a general.
            Gaikou_SisyaList_Select(siji_sagyou.target_house, w.sisya, w.touchaku);
            Busyo_SiroList_Make(w.touchaku, w.sisya_siro);
            Siro_KuniList_Make(w.sisya_siro, w.sisya_kuni);
            Gaikou_KuniList_Set(w.sisya_kuni, 0);
            return;
        case 11:
            Siro_KuniList_Filter(w.sisya_siro, static_cast<int8_t>(siji_sagyou.chosen_province), w.kuni_siro);
            Gaikou_SiroList_Set(w.kuni_siro);
            return;
        case 12: {
            int16_t castle = SIRO_NONE;
            // When the take fails castle stays SIRO_NONE and the filter receives that value.
            Kouho_Row_Take(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                           castle);
            Busyo_SiroList_Filter(w.touchaku, castle, w.siro_busyo);
            Gaikou_BusyoList_Set(w.siro_busyo, 0);
            return;
        }
        default:
            return;
    }
}

int Gaikou_KyoutuuTihou_Check(int8_t a, int8_t b) {
    if (!Daimyouk_Check(a, "Gaikou_KyoutuuTihou_Check") || !Daimyouk_Check(b, "Gaikou_KyoutuuTihou_Check"))
        return 0;
    // Marks the region2 of each province where a holds a castle, then returns 1 at the first
    // castle of b in a marked region; 0 when there is none or either house is invalid.
    std::array<bool, 256> regions_a{};
    for (const siro& s : siro_table) {
        if (s.house == a && Kuni_Id_Valid(s.province))
            regions_a[kuni_table[s.province].region2] = true;
    }
    for (const siro& s : siro_table) {
        if (s.house == b && Kuni_Id_Valid(s.province) && regions_a[kuni_table[s.province].region2])
            return 1;
    }
    return 0;
}
