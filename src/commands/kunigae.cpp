/*
 * Runs the fief-change diplomacy command: it judges whether the acting house can offer a house a
 * change of fief, builds the candidate lists for each step of the dialog, and then carries out the
 * castle exchange. The feasibility checks combine three things: the target's count of lord
 * castles, the price from Gaikou_KunigaeAtai_Calc, and the provinces where the offering house
 * holds direct castles. Gaikou_DaimyoukStep_List fills gaikou_sagyou and siji_sagyou step by step,
 * with list A holding candidates, list B the selection, and value_word the chosen main castle.
 * Steps 4 to 6 read the province chosen at step 3. Gaikou_Kunigae_Exec reads the finished
 * selection from list B and calls Gaikou_KunigaeSiro_Exchange.
 */
#include "commands/kunigae.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_internal.h"
#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/kouho_list.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sort_pick.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"

namespace {

using siro_list = std::array<int16_t, SIRO_LIST_MAX>;

// A castle list with every cell SIRO_NONE, the base for lists that are filled front to back.
siro_list Empty_Siro() {
    siro_list l;
    l.fill(SIRO_NONE);
    return l;
}

// The fief change's selection: the valid castles of the work record's second list, up to its first
// free cell.
siro_list Sentaku_Get() {
    siro_list l = Empty_Siro();
    size_t n = 0;
    for (int16_t c : siji_sagyou.castle_list2) {
        if (c == SIRO_NONE)
            break;
        // An invalid id is traced and dropped, but the scan goes on, so the kept castles close up
        // at the front.
        if (Siro_Check(c, "Gaikou_Kunigae_Sentaku"))
            l[n++] = c;
    }
    return l;
}

// A castle is direct for the house when the house owns it, no group holds it and its lord is the
// house's head; a house whose head id is invalid has no direct castles.
bool Tyokkatu(const siro& s, int8_t house) {
    return s.house == house && s.group == BUSHOG_NONE && Busho_Id_Valid(daimyouk_table[house].head) &&
           s.lord == daimyouk_table[house].head;
}

// The province's kokudaka total under SYUUKEI_TYOKKATU for the house, the value side of Kuni_Ok.
uint32_t Tyokkatu_Kokudaka(int8_t house, int8_t province) {
    return Kuni_KokudakaGoukei_Calc(SYUUKEI_TYOKKATU, province, house);
}

// The destinations of the leader's list that hold at least `need` direct castles (when asked) and
// direct castles worth at least the value.
bool Kuni_Ok(int8_t house, int8_t province, int need, uint32_t value) {
    // A negative need skips the count test, as the envoy filter does; with need 3 and two direct
    // castles the province fails whatever its kokudaka.
    return (need < 0 || Kuni_TyokkatuSiroKazu_Get(house, province) >= need) &&
           Tyokkatu_Kokudaka(house, province) >= value;
}

// Visits the provinces up to the first LIST8_AKI; cells past it are never read.
template <typename Each>
void Kuni_Each(kuni_view provinces, Each each) {
    for (uint8_t p : provinces) {
        if (p == LIST8_AKI)
            break;
        each(static_cast<int8_t>(p));
    }
}

// The step-4 candidates: the acting house's direct castles of the chosen destination.
siro_list Kouho_Kuni() {
    siro_list l = Empty_Siro();
    std::array<int16_t, KUNI_SIRO_LIST_MAX> in_kuni;
    Daimyouk_KuniTyokkatuSiro_List(sys_joutai.acting_house, static_cast<int8_t>(siji_sagyou.chosen_province),
                                   in_kuni, 0);
    // The whole in-province array goes to the front of l, whose other cells stay SIRO_NONE; this
    // needs KUNI_SIRO_LIST_MAX not above SIRO_LIST_MAX.
    std::ranges::copy(in_kuni, l.begin());
    return l;
}

// List A gets the candidates, re-sorted by kokudaka descending, and list B gets the selection as
// given; both top rows go back to 0.
void Both_Set(const siro_list& kouho, const siro_list& sentaku) {
    Gaikou_KunigaeSiroList_Set(kouho, 0);
    Gaikou_KunigaeSiroList_Set(sentaku, 1);
}

}  // namespace

// ---- Counts and value ----

int Kuni_TyokkatuSiroKazu_Get(int8_t house, int8_t province) {
    // An invalid house or province counts as 0 castles.
    if (!Daimyouk_Check(house, "Kuni_TyokkatuSiroKazu_Get") || !Kuni_Id_Valid(province))
        return 0;
    std::array<int16_t, KUNI_SIRO_LIST_MAX> list;
    // Only the returned count is used; the list itself is scratch.
    return Daimyouk_KuniTyokkatuSiro_List(house, province, list, 1);
}

uint32_t Kuni_TyokkatuKokudaka_Get(int8_t house, int8_t province) {
    if (!Daimyouk_Check(house, "Kuni_TyokkatuKokudaka_Get") || !Kuni_Id_Valid(province))
        return 0;
    std::array<int16_t, KUNI_SIRO_LIST_MAX> list;
    const uint8_t n = Daimyouk_KuniTyokkatuSiro_List(house, province, list, 1);
    // Summed in 64 bits with negative kokudaka counted as 0, then clamped to UINT32_MAX; castles
    // of 3000, -5 and 2000 give 5000.
    uint64_t sum = 0;
    for (uint8_t i = 0; i < n; ++i)
        sum += static_cast<uint64_t>(std::max(0, siro_table[list[i]].kokudaka));
    return static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX));
}

// An invalid house answers 0. Otherwise the count starts at 1 and adds each castle of the house
// whose holder_code lies from STANDING_YOTUGI to STANDING_SYUKUSYOU, so two such castles answer 3.
// It serves as the least number of direct castles a destination must hold.
int Daimyouk_SiroKazu_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_SiroKazu_Get"))
        return 0;
    int n = 1;
    for (const siro& s : siro_table) {
        if (s.house == house && s.holder_code >= STANDING_YOTUGI && s.holder_code <= STANDING_SYUKUSYOU)
            ++n;
    }
    return n;
}

uint32_t Gaikou_KunigaeAtai_Calc(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Gaikou_KunigaeAtai_Calc") || !Busho_Check(general, "Gaikou_KunigaeAtai_Calc"))
        return 0;
    // k is the house's kokudaka total under SYUUKEI_HITOZAMA; e is the general's politics effect.
    const int64_t k = Siro_KokudakaGoukei_Calc(SYUUKEI_HITOZAMA, house);
    const int64_t e = Busyo_Nouryoku_Kouka(general, NOURYOKU2_SEIJI);
    int64_t hd = 0;
    int64_t s = 0;
    // hd and s come from the general's own house; when that house id is invalid, both stay 0, and
    // hd also stays 0 when its head is invalid.
    const int8_t own = busho_table[general].house;
    if (Daimyouk_Id_Valid(own)) {
        const daimyouk& d = daimyouk_table[own];
        if (Busho_Id_Valid(d.head))
            hd = Busyo_Nouryoku_Kouka(d.head, NOURYOKU2_SEIJI);
        s = static_cast<int64_t>(d.character) + d.standing;
    }
    // K x (1300 - e - hd - 10s) / 1000, the integer part; never above 80 percent of K.
    const int64_t v = std::min(k * (1300 - e - hd - 10 * s) / 1000, k * 80 / 100);
    // For example, K 10000, e 80, hd 90 and s 3 give 11000, capped at 8000; when e + hd + 10s
    // exceeds 1300, v is negative and is clamped to 0 before Suuti_Kiriage.
    return Suuti_Kiriage(static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX)), 100);
}

void Daimyouk_TyokkatuKuni_List2(int8_t house, int flag, kuni_span out) {
    // Filled before the house check, so an invalid house leaves an empty list.
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Daimyouk_TyokkatuKuni_List2"))
        return;
    std::array<bool, KUNI_MAX> has{};
    for (const siro& s : siro_table) {
        if (Tyokkatu(s, house) && Kuni_Id_Valid(s.province))
            has[s.province] = true;
    }
    // Flag 1 leaves out the province of the main castle; any other flag keeps every province. The
    // kept provinces come out in ascending id order.
    const int8_t honjou = flag == 1 ? Daimyouk_HonjouKuni_Get(house) : KUNI_NONE;
    size_t n = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (has[p] && p != honjou)
            out[n++] = static_cast<uint8_t>(p);
    }
}

// Answers 1 when some province other than the main-castle province has castles of the house, not
// counting those that Siro_Tozama_Check marks 1, and all of those castles are direct.
int Daimyouk_TyokkatuKuni_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_TyokkatuKuni_Check"))
        return 0;
    const int8_t honjou = Daimyouk_HonjouKuni_Get(house);
    std::array<bool, KUNI_MAX> any{};
    std::array<bool, KUNI_MAX> all{};
    // all starts true for every province, so a province with no castles passes all; the any flag
    // is what rules it out.
    all.fill(true);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.house != house || !Kuni_Id_Valid(s.province) || Siro_Tozama_Check(c) == 1)
            continue;
        any[s.province] = true;
        if (!Tyokkatu(s, house))
            all[s.province] = false;
    }
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (p != honjou && any[p] && all[p])
            return 1;
    }
    return 0;
}

// ---- Feasibility ----

int Gaikou_KunigaeJouken_Check(int8_t a, int8_t b, busho_view envoys) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_KunigaeJouken_Check"))
        return 0;
    std::array<int16_t, BUSHO_MAX> reach;
    // The envoys narrowed for b; when none remain the offer is impossible.
    Gaikou_SisyaList_Select(b, envoys, reach);
    if (reach[0] == BUSHO_NONE)
        return 0;
    // The envoy that Sort_Pick chooses by politics effect; the price is worked out for that envoy
    // only.
    const int16_t best = Sort_Pick(reach.data(), BUSHO_LIST_MAX, true,
                                   [](int16_t g) { return Busyo_Nouryoku_Kouka(g, NOURYOKU2_SEIJI); });
    // need counts b's lord castles, while the destination provinces are the offering house's
    // direct provinces without its main-castle province.
    const int need = Daimyouk_SiroKazu_Get(b);
    const uint32_t value = Gaikou_KunigaeAtai_Calc(b, best);
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Daimyouk_TyokkatuKuni_List2(a, 1, provinces);
    bool ok = false;
    // Once ok is true, the || skips Kuni_Ok for the remaining provinces.
    Kuni_Each(provinces, [&](int8_t p) { ok = ok || Kuni_Ok(a, p, need, value); });
    return ok ? 1 : 0;
}

int Gaikou_KunigaeTaisyou_Check(int8_t a, daimyouk_view vassals, busho_view envoys) {
    // Reads to the first LIST8_AKI, skips invalid ids and answers 1 at the first house that
    // passes.
    for (uint8_t v : vassals) {
        if (v == LIST8_AKI)
            break;
        if (!Daimyouk_Check(static_cast<int8_t>(v), "Gaikou_KunigaeTaisyou_Check"))
            continue;
        if (daimyouk_table[v].fief_change_count == 0 &&
            Gaikou_KunigaeJouken_Check(a, static_cast<int8_t>(v), envoys) == 1)
            return 1;
    }
    return 0;
}

void Gaikou_KunigaeTaisyou_Filter(int8_t a, daimyouk_span out, busho_view envoys) {
    Gaikou_KankeiTaisyou_List(a, out, KANKEI_SINJUU);
    size_t n = 0;
    // Compacts in place: n never passes i, so a write never overtakes a read.
    for (size_t i = 0; i < out.size() && out[i] != LIST8_AKI; ++i) {
        const auto v = static_cast<int8_t>(out[i]);
        if (daimyouk_table[out[i]].fief_change_count == 0 && Gaikou_KunigaeJouken_Check(a, v, envoys) == 1)
            out[n++] = out[i];
    }
    // The tail is refilled, so the kept houses are followed only by LIST8_AKI.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), LIST8_AKI);
}

// ---- The dialogue's lists ----

void Gaikou_KunigaeKuni_List(int8_t b, int16_t general, kuni_span out) {
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(b, "Gaikou_KunigaeKuni_List") || !Busho_Check(general, "Gaikou_KunigaeKuni_List"))
        return;
    // The provinces come from the general's own house x, and the price is worked out for that
    // general.
    const int8_t x = busho_table[general].house;
    if (!Daimyouk_Check(x, "Gaikou_KunigaeKuni_List"))
        return;
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Daimyouk_TyokkatuKuni_List2(x, 1, provinces);
    const int need = Daimyouk_SiroKazu_Get(b);
    const uint32_t value = Gaikou_KunigaeAtai_Calc(b, general);
    size_t n = 0;
    // Each province passing Kuni_Ok is kept in the order of the direct-province list, which is
    // ascending.
    Kuni_Each(provinces, [&](int8_t p) {
        if (Kuni_Ok(x, p, need, value))
            out[n++] = static_cast<uint8_t>(p);
    });
}

void Gaikou_KunigaeSisya_Filter(int8_t b, busho_span envoys) {
    // Nothing is read from an empty list.
    if (envoys[0] == BUSHO_NONE || !Busho_Check(envoys[0], "Gaikou_KunigaeSisya_Filter"))
        return;
    // Every envoy is judged against the provinces of the first envoy's house.
    const int8_t x = busho_table[envoys[0]].house;
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Daimyouk_TyokkatuKuni_List2(x, 1, provinces);
    size_t n = 0;
    for (size_t i = 0; i < envoys.size() && envoys[i] != BUSHO_NONE; ++i) {
        const int16_t g = envoys[i];
        const uint32_t value = Gaikou_KunigaeAtai_Calc(b, g);
        bool ok = false;
        // need -1 drops the castle count, so only each envoy's own price against the direct
        // kokudaka decides.
        Kuni_Each(provinces, [&](int8_t p) { ok = ok || Kuni_Ok(x, p, -1, value); });
        if (ok)
            envoys[n++] = g;
    }
    std::fill(envoys.begin() + static_cast<std::ptrdiff_t>(n), envoys.end(), BUSHO_NONE);
}

void Gaikou_KunigaeSiro_List(siro_view selected, siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    // The house is taken from the first selected castle; an empty or invalid first entry leaves no
    // candidates.
    const int16_t first = selected[0];
    if (first == SIRO_NONE || !Siro_Check(first, "Gaikou_KunigaeSiro_List"))
        return;
    const int8_t h = siro_table[first].house;
    if (!Daimyouk_Check(h, "Gaikou_KunigaeSiro_List") || !Busho_Id_Valid(daimyouk_table[h].head))
        return;
    const int16_t head = daimyouk_table[h].head;
    const int16_t honjou = daimyouk_table[h].main_castle;
    // Candidates grow from the neighbours of each selected castle; each castle's neighbour scan
    // stops at the first SIRO_NONE.
    for (int16_t s : selected) {
        if (s == SIRO_NONE)
            break;
        if (!Siro_Check(s, "Gaikou_KunigaeSiro_List"))
            continue;
        for (const siro_rinsetu& l : siro_table[s].rinsetu) {
            const int16_t c = l.neighbour;
            if (c == SIRO_NONE)
                break;
            // Dropped here are the main castle, the first selected castle, and any castle
            // List_Kensaku finds already selected.
            if (!Siro_Check(c, "Gaikou_KunigaeSiro_List") || c == honjou || c == first ||
                List_Kensaku(selected.data(), c, SIRO_LIST_MAX) == 1)
                continue;
            // A neighbour is kept only when the head is its lord and no group holds it;
            // List_TuikaUniq adds it once however many selected castles touch it.
            if (siro_table[c].lord == head && siro_table[c].group == BUSHOG_NONE)
                List_TuikaUniq(out.data(), c, SIRO_LIST_MAX);
        }
    }
}

void Gaikou_KunigaeSiroList_Set(std::span<const int16_t> castles, int which) {
    // which 0 fills list A and sorts it by kokudaka descending; which 1 fills list B as given; any
    // other value does nothing.
    if (which == 0) {
        siji_sagyou.castle_count = Kouho_Copy(siji_sagyou.castle_list, castles);
        Siro_Kokudaka_SortDesc(siji_sagyou.castle_list);
        siji_sagyou.castle_top = 0;
        Kouho_Stops_Set(siji_sagyou.castle_count);
    } else if (which == 1) {
        siji_sagyou.castle_count2 = Kouho_Copy(siji_sagyou.castle_list2, castles);
        siji_sagyou.castle_top2 = 0;
        Kouho_Stops_Set(siji_sagyou.castle_count2);
    }
}

void Gaikou_DaimyoukStep_List(int step) {
    const int8_t a = sys_joutai.acting_house;
    const int8_t b = siji_sagyou.target_house;
    gaikou_sagyou_rec& w = gaikou_sagyou;
    switch (step) {
        // Step 0 builds the envoys, narrows the houses to those that can be offered, and shows
        // their provinces.
        case 0:
            Gaikou_TaisyouList_Make(a, w.sisya);
            Gaikou_KunigaeTaisyou_Filter(a, w.kunigae, w.sisya);
            Gaikou_DaimyoukKuni_List(w.kunigae, w.kunigae_kuni);
            Gaikou_KuniList_Set(w.kunigae_kuni, 0);
            return;
        case 1: {
            std::array<uint8_t, DAIMYOUK_LIST_MAX> vassals;
            // Works on a copy, so w.kunigae keeps the full step-0 list.
            std::ranges::copy(w.kunigae, vassals.begin());
            Gaikou_DaimyoukKuni_Filter(vassals, static_cast<int8_t>(siji_sagyou.chosen_province));
            Gaikou_KuniList_Set(vassals, 0);
            return;
        }
        case 2: {
            Gaikou_SisyaList_Select(b, w.sisya, w.touchaku);
            // Only the ten ablest are weighed.
            if (List_Kazu(w.touchaku, BUSHO_LIST_MAX) > 10) {
                // The cut keeps the first ten after Busyo_Seiji_Sort and refills the rest with
                // BUSHO_NONE.
                Busyo_Seiji_Sort(w.touchaku);
                std::fill(std::begin(w.touchaku) + 10, std::end(w.touchaku), BUSHO_NONE);
            }
            Gaikou_KunigaeSisya_Filter(b, w.touchaku);
            Gaikou_BusyoList_Set(w.touchaku, 0);
            return;
        }
        case 3: {
            std::array<uint8_t, KUNI_LIST_MAX> provinces;
            Gaikou_KunigaeKuni_List(b, Gaikou_Sisya_Get(), provinces);
            Gaikou_KuniList_Set(provinces, 0);
            return;
        }
        case 4:
            // No main castle is chosen yet; list A holds the chosen destination's direct castles
            // and list B is empty.
            siji_sagyou.value_word = SIRO_NONE;
            Both_Set(Kouho_Kuni(), Empty_Siro());
            return;
        case 5: {
            siro_list sentaku = Sentaku_Get();
            int16_t castle = SIRO_NONE;
            // A row outside list A's count adds nothing, and both lists are simply rebuilt from
            // the selection. Candidates now come only from neighbours of the selection.
            if (Kouho_Row_Take(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                               castle) &&
                Siro_Check(castle, "Gaikou_DaimyoukStep_List"))
                List_TuikaUniq(sentaku.data(), castle, SIRO_LIST_MAX);
            siro_list kouho;
            Gaikou_KunigaeSiro_List(sentaku, kouho);
            Both_Set(kouho, sentaku);
            return;
        }
        case 6: {
            siro_list sentaku = Sentaku_Get();
            int16_t castle = SIRO_NONE;
            // The chosen row of list B is removed from the selection.
            if (Kouho_Row_Take(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2,
                               siji_sagyou.castle_count2, castle))
                List_Sakujo(sentaku.data(), castle, SIRO_LIST_MAX);
            siro_list kouho;
            if (sentaku[0] == SIRO_NONE) {
                // Nothing left to grow from: the destination's castles are offered again.
                siji_sagyou.value_word = SIRO_NONE;
                kouho = Kouho_Kuni();
            } else {
                Gaikou_KunigaeSiro_List(sentaku, kouho);
            }
            Both_Set(kouho, sentaku);
            return;
        }
        default:
            return;
    }
}

// ---- The exchange ----

void Siro_KyuuRyousyu_Record(int16_t castle, int mode) {
    if (!Siro_Check(castle, "Siro_KyuuRyousyu_Record"))
        return;
    siro& s = siro_table[castle];
    const auto record = [&] {
        if (mode == 0) {
            s.former_house = s.house;
            s.former_group = BUSHOG_NONE;
        } else {
            s.former_house = DAIMYOUK_NONE;
            s.former_group = s.group;
        }
    };
    // On the first record, the support value becomes the countdown and support goes to 0.
    if (s.former_house == DAIMYOUK_NONE && s.former_group == BUSHOG_NONE) {
        record();
        s.former_countdown = s.support;
        s.support = 0;
    } else if (s.former_countdown >= s.support) {
        s.support = 0;
    } else {
        // Otherwise the record is overwritten, and support and countdown are left as they were.
        record();
    }
}

void Gaikou_KunigaeSiro_Exchange(int8_t a, int8_t b) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_KunigaeSiro_Exchange"))
        return;
    siro_list sentaku = Sentaku_Get();
    if (sentaku[0] == SIRO_NONE) {
        Debug_Trace_Out("Gaikou_KunigaeSiro_Exchange: nothing selected", a, b);
        return;
    }
    const int16_t ha = daimyouk_table[a].head;
    const int16_t hb = daimyouk_table[b].head;
    // The new main castle: the chosen one when it is selected, else the first castle granted.
    int16_t honjou = siji_sagyou.value_word;
    if (List_Kensaku(sentaku.data(), honjou, SIRO_LIST_MAX) != 1)
        honjou = sentaku[0];

    siro_list give;
    // The castles b hands over to a, from Daimyouk_SiroList_Make2 with 1.
    Daimyouk_SiroList_Make2(1, b, give);
    siro_list lord_castles = Empty_Siro();
    size_t nl = 0;
    // b's lord castles, which Daimyouk_SiroKazu_Get also counts.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.house == b && s.holder_code >= STANDING_YOTUGI && s.holder_code <= STANDING_SYUKUSYOU)
            lord_castles[nl++] = c;
    }
    // Sorted by kokudaka descending, so the lord of b's richest lord castle receives the richest
    // granted castle.
    Siro_Kokudaka_SortDesc(lord_castles);
    std::array<int16_t, SIRO_LIST_MAX> lords;
    for (size_t i = 0; i < nl; ++i)
        lords[i] = siro_table[lord_castles[i]].lord;

    // The main castle is taken out before sorting so that no lord is given it; the remaining
    // sentaku indices line up with lords.
    List_Sakujo(sentaku.data(), honjou, SIRO_LIST_MAX);
    Siro_Kokudaka_SortDesc(sentaku);
    const size_t ns = static_cast<size_t>(List_Kazu(sentaku.data(), SIRO_LIST_MAX));

    for (size_t i = 0; i < ns; ++i) {
        const int16_t c = sentaku[i];
        Siro_KyuuRyousyu_Record(c, 0);
        // When there are more granted castles than lords, or a lord id is invalid, the castle goes
        // to b's head.
        int16_t lord = i < nl ? lords[i] : hb;
        if (!Busho_Id_Valid(lord))
            lord = hb;
        siro& s = siro_table[c];
        s.lord = lord;
        s.house = b;
        s.group = Busho_Id_Valid(lord) ? busho_table[lord].group : BUSHOG_NONE;
        if (Busho_Id_Valid(lord)) {
            busho& l = busho_table[lord];
            // A lord whose mibun is MIBUN_KAROU is moved to MIBUN_SYUKUSYOU, and the castle's
            // holder_code copies the lord's mibun.
            if (l.mibun == MIBUN_KAROU)
                l.mibun = MIBUN_SYUKUSYOU;
            s.holder_code = l.mibun;
        } else {
            s.holder_code = STANDING_TOUSYU;
        }
        // Every castle that changes hands has its public order lowered by 20 through Atai_Gensan.
        Atai_Gensan(&s.public_order, 20);
    }

    // The main castle goes to b's head with no group, whatever lord it had before.
    daimyouk_table[b].main_castle = honjou;
    Siro_KyuuRyousyu_Record(honjou, 0);
    {
        siro& s = siro_table[honjou];
        s.lord = hb;
        s.holder_code = STANDING_TOUSYU;
        s.house = b;
        s.group = BUSHOG_NONE;
        Atai_Gensan(&s.public_order, 20);
    }

    for (int16_t c : give) {
        if (c == SIRO_NONE)
            break;
        // Mode 2 records the group, not the house, as former holder of each castle handed to a's
        // head.
        Siro_KyuuRyousyu_Record(c, 2);
        siro& s = siro_table[c];
        s.lord = ha;
        s.holder_code = STANDING_TOUSYU;
        s.house = a;
        s.group = BUSHOG_NONE;
        Atai_Gensan(&s.public_order, 20);
    }

    // Each lord moves to the granted castle of his place; those beyond the grant are seated later.
    for (size_t i = 0; i < nl; ++i) {
        const int16_t lord = lords[i];
        // A lord listed more than once moves only by his first place. With lords L0, L1, L1 and
        // two granted castles S0 and S1, L0 goes to S0 and L1 to S1, and the third entry is
        // skipped.
        if (!Busho_Id_Valid(lord) || std::find(lords.begin(), lords.begin() + static_cast<std::ptrdiff_t>(i),
                                               lord) != lords.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        busho_table[lord].residence = i < ns ? sentaku[i] : SIRO_NONE;
    }
}

void Gaikou_Kunigae_Exec() {
    const int8_t a = sys_joutai.acting_house;
    const int8_t b = siji_sagyou.target_house;
    if (!Gaikou_Pair_Check(a, b, "Gaikou_Kunigae_Exec"))
        return;
    const siro_list sentaku = Sentaku_Get();
    if (sentaku[0] == SIRO_NONE) {
        Debug_Trace_Out("Gaikou_Kunigae_Exec: nothing selected", a, b);
        return;
    }
    // While this count is nonzero, b fails the fief_change_count == 0 test of both target checks.
    daimyouk_table[b].fief_change_count =
        static_cast<uint8_t>(KUNIGAE_KYUUSI_MIN + Ransuu(KUNIGAE_KYUUSI_RAN));

    siro_list stationed;
    Daimyouk_SiroList_Make2(1, b, stationed);
    // Generals stationed in b's handed-over castles and in the selected castles are cleared before
    // the exchange changes their houses.
    for (int16_t c : sentaku) {
        if (c == SIRO_NONE)
            break;
        List_TuikaUniq(stationed.data(), c, SIRO_LIST_MAX);
    }
    Busyo_Tyuuryuu_SiroListClear(stationed);

    Gaikou_KunigaeSiro_Exchange(a, b);

    std::array<int16_t, BUSHOG_LIST_MAX> tozama;
    const int16_t nt = Daimyouk_TozamaList_Make(b, tozama);
    // Each group that Daimyouk_TozamaList_Make lists for b after the exchange passes to a,
    // together with its members and castles.
    for (int16_t i = 0; i < nt; ++i) {
        const int16_t g = tozama[i];
        bushog& grp = bushog_table[g];
        grp.house = a;
        const uint8_t sb = BushogSlot_Get(g, b);
        // A slot index at or beyond BUSHOG_HOUSE_SLOT_MAX means the group has no slot for that
        // house, and that update is skipped.
        if (sb < BUSHOG_HOUSE_SLOT_MAX) {
            bushog_kankei_daimyou& s = grp.house_slots[sb];
            s.kind = KANKEI_NASI;
            Atai_Gensan(&s.value1, 30);
            Atai_Kasan(&s.value2, 10, 255);
        }
        // The slot for a becomes BUSHOG_KANKEI_SERVED; value1 is raised by 30 up to
        // KANKEI_VALUE_MAX and value2 is lowered by 10.
        const uint8_t sa = BushogSlot_Get(g, a);
        if (sa < BUSHOG_HOUSE_SLOT_MAX) {
            bushog_kankei_daimyou& s = grp.house_slots[sa];
            s.kind = BUSHOG_KANKEI_SERVED;
            Atai_Kasan(&s.value1, 30, KANKEI_VALUE_MAX);
            Atai_Gensan(&s.value2, 10);
        }
        for (busho& m : busho_table) {
            if (m.group == g)
                m.house = a;
        }
        for (siro& c : siro_table) {
            if (c.group == g)
                c.house = a;
        }
    }
    // The placement is corrected once after all groups have moved, and only when some group moved.
    if (nt > 0)
        BusyoHaichi_Syuusei();

    daimyouk& d = daimyouk_table[b];
    // b's head resides at the new main castle.
    if (Busho_Id_Valid(d.head))
        busho_table[d.head].residence = d.main_castle;
    std::array<int16_t, BUSHOG_LIST_MAX> groups;
    // The lord groups of b follow their leader to his new castle.
    const int16_t ng = Daimyouk_BushogJoutaiList_Make(b, BUSHOG_LORD, groups);
    for (int16_t i = 0; i < ng; ++i) {
        bushog& grp = bushog_table[groups[i]];
        if (!Busho_Id_Valid(grp.leader))
            continue;
        const int16_t residence = busho_table[grp.leader].residence;
        // A leader left without a castle keeps his group where it was.
        if (residence != SIRO_NONE && residence != grp.main_castle)
            grp.main_castle = residence;
    }
    // Active generals of b still without a castle, such as lords beyond the grant, are seated by
    // Busyo_Zaijou_Set.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house == b && busho_table[g].residence == SIRO_NONE && Busyo_IsKatudou(g) == 1)
            Busyo_Zaijou_Set(g);
    }
}
