// Overthrow from below: who rises, and the two armies of its battle.
#include "update_rules/gekokujou.h"

#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/sort_key.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/siro_route_walks.h"
#include "data/sort.h"
#include "data/sort_pick.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update_rules/muhon_junbi.h"

namespace {

// The farthest a rising clan's main castle may lie from the house's, by the route's travel cost.
constexpr int kRouteMax = 25;
// The cost the choice of the attack castle gives a castle with no route.
constexpr int kRouteNasi = 40;

// An invalid general counts 0, so a house without a valid strongest general sets a bar of 0 in the
// clan choice.
int Nouryoku(int16_t general) {
    return Busho_Set_Check(general, "Gekokujou_Nouryoku") ? Busyo_NouryokuGoukei_Get(general) : 0;
}

// The route cost as the walk's signed byte: -1 when there is none.
int Route_Cost(int16_t from, int16_t to, int16_t general) {
    return static_cast<int8_t>(Siro_Route_Search(from, to, general));
}

// The generals of the list (count n, -1 behind) by loyalty, then raw valour, then experience, all
// greatest first.
void Tyuusei_Sort(int16_t* list, int16_t n) {
    const int32_t rows = Sort_Kaisi(list, n);
    for (int32_t i = 0; i < rows; ++i) {
        const busho& b = busho_table[list[i]];
        // One sort row per listed general: its id, then the three keys in priority order, matching
        // the 3 keys passed to Sort_Jikkou.
        sort_key_table[i] = {list[i], b.loyalty, b.valour, b.experience, 0};
    }
    Sort_Jikkou(SORT_KOUJUN, 3, list);
}

// At most twelve of the list: first those the priority list names, in its order, then the others
// by loyalty, valour and experience. The army list gets them, -1 behind.
template <size_t N>
void Gun_Sentei(const int16_t* list, int16_t n, const int16_t (&first)[N], gekokujou_gun_span gun) {
    std::ranges::fill(gun, int16_t{-1});
    int16_t taken = 0;
    // The priority list stops at its first -1. A general is taken only if he is in the given list
    // and not already in the army, so duplicates and outsiders are dropped.
    for (const int16_t g : first) {
        if (g == -1)
            break;
        if (taken < JIKEN_KASSEN_BUSYO_MAX && List_Kensaku(list, g, n) == 1 &&
            List_Kensaku(gun.data(), g, JIKEN_KASSEN_BUSYO_MAX) == 0)
            gun[taken++] = g;
    }
    int16_t others[BUSHO_LIST_MAX];
    std::fill(std::begin(others), std::end(others), int16_t{-1});
    int16_t m = 0;
    // Everyone not yet in the army becomes a fill candidate, in list order.
    for (int16_t i = 0; i < n; ++i) {
        if (List_Kensaku(gun.data(), list[i], JIKEN_KASSEN_BUSYO_MAX) == 0)
            others[m++] = list[i];
    }
    Tyuusei_Sort(others, m);
    for (int16_t i = 0; i < m && taken < JIKEN_KASSEN_BUSYO_MAX; ++i)
        gun[taken++] = others[i];
}

// The commander to the front of the army.
void Taisyou_Mae(gekokujou_gun_span gun, int16_t commander) {
    // Rotation keeps the order of those ahead of him: [A, B, C, D] with commander C becomes [C, A,
    // B, D]. An army without him is left as it is.
    auto at = std::find(gun.begin(), gun.end(), commander);
    if (at != gun.end())
        std::rotate(gun.begin(), at, at + 1);
}

}  // namespace

bool Gekokujou_Kakuritu(int16_t group, int8_t house) {
    const int limit =
        120 - bushog_table[group].loyalty * (daimyouk_table[house].keikaku.discipline + 15) / 20;
    return plat::rand_next() % 201 < limit;
}

int16_t Gekokujou_BushoG_Sentaku(int8_t house) {
    if (!Daimyouk_Check(house, "Gekokujou_BushoG_Sentaku"))
        return BUSHOG_NONE;
    const int16_t main_castle = daimyouk_table[house].main_castle;
    // The house's strongest general sets the bar the leader must beat, and p, the house's
    // main-castle value, the bar for the clan's castles.
    const int best = Nouryoku(Daimyouk_Saikyou_Busyo_Get(house));
    const uint64_t p = Siro_KatiGoukei_Calc(SYUUKEI_HONJOU, house);
    int16_t clans[BUSHOG_LIST_MAX];
    const int16_t n = Daimyouk_BushogJoutaiList_Make(house, BUSHOG_LORD, clans);
    int16_t candidates[BUSHOG_LIST_MAX];
    std::fill(std::begin(candidates), std::end(candidates), BUSHOG_NONE);
    int16_t m = 0;
    for (int16_t i = 0; i < n; ++i) {
        const bushog& clan = bushog_table[clans[i]];
        if (!Busho_Set_Check(clan.leader, "Gekokujou_BushoG_Sentaku") ||
            busho_table[clan.leader].illness != 0)
            continue;
        // Only clans whose main castle is reachable from the house's at a cost of 0 to 25 are
        // considered.
        const int cost = Route_Cost(main_castle, clan.main_castle, clan.leader);
        if (cost < 0 || cost > kRouteMax)
            continue;
        const int r = plat::rand_next() % 101;
        // The leader's ability, scaled by a draw to 50%–150%, must exceed three times the house's
        // best. Example: best 100 and leader 250; a draw of 80 gives 325 and passes, a draw of 40
        // gives 225 and fails.
        if (3 * best >= Nouryoku(clan.leader) * (r + 50) / 100)
            continue;
        const uint64_t q = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, clans[i]);
        const auto r2 = static_cast<uint64_t>(plat::rand_next() % 101);
        // The clan's castle value, scaled the same way, must exceed twice p, all in unsigned
        // arithmetic.
        if (2 * p >= q * (r2 + 50) / 100)
            continue;
        candidates[m++] = clans[i];
    }
    if (m == 0)
        return BUSHOG_NONE;
    if (m == 1)
        return candidates[0];
    // Several candidates go to Sort_Pick, keyed by each clan's castle value.
    return Sort_Pick(candidates, m, true, [](int16_t g) { return Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, g); });
}

uint8_t Gekokujou_List(daimyouk_span houses, gekokujou_bushog_span clans) {
    std::ranges::fill(houses, uint8_t{255});
    std::ranges::fill(clans, BUSHOG_NONE);
    // cap stops the listing at the count of free house slots.
    if (Daimyouk_Aki_Find() == 255 || sys_joutai.final_battle_mode == 1)
        return 0;
    const int cap = Daimyouk_Aki_Count();
    int n = 0;
    for (int8_t house = 0; house < DAIMYOUK_SYOUGUN && n < cap; ++house) {
        if (!Daimyouk_InPlay(house))
            continue;
        const daimyouk& d = daimyouk_table[house];
        // Only houses that have a head listed among their own heirs are considered.
        if (d.head == BUSHO_NONE || List_Kensaku(d.heirs, d.head, DAIMYOUK_YOTUGI_MAX) == 0)
            continue;
        const int16_t clan = Gekokujou_BushoG_Sentaku(house);
        if (clan == BUSHOG_NONE || !Gekokujou_Kakuritu(clan, house))
            continue;
        // houses is filled compactly by n, while clans is indexed by house id.
        houses[n++] = static_cast<uint8_t>(house);
        clans[house] = clan;
    }
    return n > 0 ? 1 : 0;
}

uint8_t Gekokujou_Bougun_Hensei(int8_t house, gekokujou_gun_span defenders) {
    std::ranges::fill(defenders, int16_t{-1});
    if (!Daimyouk_Check(house, "Gekokujou_Bougun_Hensei"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    if (!Siro_Set_Check(d.main_castle, "Gekokujou_Bougun_Hensei"))
        return 0;
    int16_t list[BUSHO_LIST_MAX];
    Siro_BusyoList_Make(d.main_castle, list);
    int16_t n = 0;
    // Filtered in place: generals who are ill or attached to another are dropped. Writing at n
    // never overtakes reading at i.
    for (int16_t i = 0; i < BUSHO_LIST_MAX && list[i] != -1; ++i) {
        const busho& b = busho_table[list[i]];
        if (b.illness == 0 && b.attached_to == BUSHO_NONE)
            list[n++] = list[i];
    }
    std::fill(list + n, list + BUSHO_LIST_MAX, int16_t{-1});
    if (n == 0)
        return 0;
    // Up to JIKEN_KASSEN_BUSYO_MAX defenders all go in castle order; beyond that they are chosen
    // with the heirs first.
    if (n <= JIKEN_KASSEN_BUSYO_MAX)
        std::copy(list, list + n, defenders.begin());
    else
        Gun_Sentei(list, n, d.heirs, defenders);  // the heirs first, in their order
    int16_t commander = BUSHO_NONE;
    if (List_Kensaku(defenders.data(), d.head, JIKEN_KASSEN_BUSYO_MAX) == 1 && d.head != BUSHO_NONE) {
        commander = d.head;
    } else {
        // The army is copied into a list of BUSHO_LIST_MAX padded with -1 for the commander's
        // selection.
        int16_t army[BUSHO_LIST_MAX];
        std::fill(std::begin(army), std::end(army), int16_t{-1});
        std::copy(defenders.begin(), defenders.end(), army);
        commander = BusyoList_Soudaisyou_Select(house, army, List_Kazu(army, JIKEN_KASSEN_BUSYO_MAX));
    }
    // A 0 return leaves the chosen defenders in place.
    if (commander == BUSHO_NONE)
        return 0;
    Taisyou_Mae(defenders, commander);
    return 1;
}

uint8_t Gekokujou_Kassen_Junbi(int8_t house, int16_t group, gekokujou_gun_span defenders,
                               gekokujou_gun_span attackers) {
    // Attackers are cleared before any check, so a 0 return leaves them empty. Defenders are
    // formed first, and a failing group check leaves them filled.
    std::ranges::fill(attackers, int16_t{-1});
    if (Gekokujou_Bougun_Hensei(house, defenders) == 0 || !Bushog_Check(group, "Gekokujou_Kassen_Junbi"))
        return 0;
    // Runs on the clan before its members are listed.
    Bushog_Dokuritu_Junbi(group);
    int16_t list[BUSHO_LIST_MAX];
    const int16_t all = Busyo_GroupList_Make(group, list);
    int16_t n = 0;
    for (int16_t i = 0; i < all; ++i) {
        if (busho_table[list[i]].illness == 0)
            list[n++] = list[i];
    }
    std::fill(list + n, list + BUSHO_LIST_MAX, int16_t{-1});
    const bushog& clan = bushog_table[group];
    // The clan's own members list sets the priority, then the rest follow by loyalty. The leader
    // comes to the front only if he was selected.
    Gun_Sentei(list, n, clan.members, attackers);
    Taisyou_Mae(attackers, clan.leader);
    return 1;
}

int16_t Gekokujou_Syutujin_Siro(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Gekokujou_Syutujin_Siro") || !Bushog_Check(group, "Gekokujou_Syutujin_Siro"))
        return SIRO_NONE;
    int16_t castles[SIRO_LIST_MAX];
    const int16_t n = Bushog_SiroList_Make(group, castles);
    // With one castle or none, the first entry of the list is returned.
    if (n <= 1)
        return castles[0];
    const int16_t from = daimyouk_table[house].main_castle;
    const int16_t leader = bushog_table[group].leader;
    return Sort_Pick(castles, n, false, [from, leader](int16_t c) {
        const int cost = Route_Cost(from, c, leader);
        // A castle without a route weighs 40 instead of -1, which as uint32_t would be the largest
        // value.
        return static_cast<uint32_t>(cost < 0 ? kRouteNasi : cost);
    });
}
