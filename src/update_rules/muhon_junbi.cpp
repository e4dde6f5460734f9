/*
 * Prepares a clan's rising against its house. BusyoList_Soudaisyou_Select picks the house's
 * commander from a list: first the heir list, then BusyoList_Soudaisyou_Filter, then
 * BusyoList_GroupTousyu_Filter, each filter working on a fresh copy of the list, with
 * Heisuu_Saidai choosing among the survivors by soldiers. Bushog_Dokuritu_Junbi clears the group's
 * stationing and then calls Bushog_GaibuYoriki_Kaihou. That function gathers the outside generals
 * attached to the group before freeing any of them, and calls Bushog_Tousyu_Koutai when one of
 * them leads his own group.
 */
#include "update_rules/muhon_junbi.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"

namespace {

using busho_list = std::array<int16_t, BUSHO_LIST_MAX>;

// The one kept, or the one with the most soldiers counted with caps (the first on a tie); -1 none.
int16_t Heisuu_Saidai(const busho_list& list, int16_t n) {
    // Starting from none makes the first entry win even with zero soldiers; the strict comparison
    // keeps the earlier one on a tie, so totals 300, 500, 500 pick the second entry.
    int16_t best = BUSHO_NONE;
    uint16_t most = 0;
    for (int i = 0; i < n; ++i) {
        const uint16_t s = Busyo_HeiGoukei_Get(list[i], 1);
        if (best == BUSHO_NONE || s > most) {
            best = list[i];
            most = s;
        }
    }
    return best;
}

}  // namespace

int16_t BusyoList_Soudaisyou_Select(int8_t house, busho_view list, int16_t n) {
    // A negative n counts as 0 and a larger one as the array size; the count then stops at the
    // first -1, so entries after a gap are never looked at.
    n = std::clamp<int16_t>(n, 0, BUSHO_LIST_MAX);
    int16_t count = 0;
    while (count < n && list[count] != BUSHO_NONE)
        ++count;
    if (Daimyouk_Check(house, "BusyoList_Soudaisyou_Select")) {
        // The heir list's order decides among several heirs.
        for (int16_t heir : daimyouk_table[house].heirs) {
            if (heir != BUSHO_NONE &&
                std::find(list.begin(), list.begin() + count, heir) != list.begin() + count)
                return heir;
        }
    }
    // The filters rewrite the kept array in place and return how many are left, so it is refilled
    // from the list before each filter, and the second filter sees the full list again.
    busho_list kept;
    const auto copy = [&] {
        kept.fill(BUSHO_NONE);
        std::copy(list.begin(), list.begin() + count, kept.begin());
    };
    copy();
    int16_t k = BusyoList_Soudaisyou_Filter(kept, count);
    if (k > 0)
        return Heisuu_Saidai(kept, k);
    copy();
    k = BusyoList_GroupTousyu_Filter(kept, count);
    if (k > 0)
        return Heisuu_Saidai(kept, k);
    return BUSHO_NONE;
}

void Bushog_Dokuritu_Junbi(int16_t group) {
    if (!Bushog_Check(group, "Bushog_Dokuritu_Junbi"))
        return;
    Bushog_Tyuuryuu_Clear(group);
    Bushog_GaibuYoriki_Kaihou(group);
}

void Bushog_GaibuYoriki_Kaihou(int16_t group) {
    if (!Bushog_Check(group, "Bushog_GaibuYoriki_Kaihou"))
        return;
    // Gathered first: freeing one general changes the attachments the walk reads.
    busho_list outsiders;
    outsiders.fill(BUSHO_NONE);
    int n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].group != group || Busyo_IsKatudou(g) == 0)
            continue;
        for (int16_t a : busho_table[g].attached) {
            if (a == BUSHO_NONE)
                break;
            if (!Busho_Check(a, "Bushog_GaibuYoriki_Kaihou") || busho_table[a].group == group)
                continue;
            // The check against the ones gathered so far stops a general who is attached to
            // several members from being freed twice.
            if (std::find(outsiders.begin(), outsiders.begin() + n, a) == outsiders.begin() + n)
                outsiders[n++] = a;
        }
    }
    for (int i = 0; i < n; ++i) {
        const int16_t a = outsiders[i];
        const int16_t own = busho_table[a].group;
        if (!Bushog_Set_Check(own, "Bushog_GaibuYoriki_Kaihou") || Bushog_BusyoKazu_Get(own) < 2)
            continue;
        // The lead is passed on before the general is detached and sent away, so his group is not
        // left led by an absent general.
        if (bushog_table[own].leader == a)
            Bushog_Tousyu_Koutai(a);
        Busyo_Yoriki_Kaijo2(a);
        Busyo_Idou(a);
    }
}

void Bushog_Tousyu_Koutai(int16_t general) {
    if (!Busho_Check(general, "Bushog_Tousyu_Koutai"))
        return;
    const int16_t group = busho_table[general].group;
    if (!Bushog_Set_Check(group, "Bushog_Tousyu_Koutai"))
        return;
    bushog& g = bushog_table[group];
    for (int16_t m : g.members) {
        if (m == BUSHO_NONE)
            break;
        if (m != general && Busyo_IsKatudou(m) == 1) {
            g.leader = m;
            return;
        }
    }
    // No other active member was found before the first free cell, so the group is dissolved
    // around the general: he alone keeps it.
    for (int16_t i = 0; i < BUSHO_MAX; ++i) {
        busho& b = busho_table[i];
        if (b.group == group && i != general) {
            b.group = BUSHOG_NONE;
            b.allegiance_group = BUSHOG_NONE;
        }
    }
}
