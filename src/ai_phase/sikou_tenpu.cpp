// Fief transfers a computer house makes: who is cut off from the targets, what he gives up, which
// head-held castles he receives near a target or in a front province, and his new residence.
#include "ai_phase/sikou_tenpu.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_list.h"
#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sort_key.h"
#include "data/query_siro_list.h"
#include "data/siro_route.h"
#include "data/sort.h"
#include "data/syuukei.h"

namespace {

using siro_list = std::array<int16_t, SIRO_LIST_MAX>;
using mokuhyou_list = std::array<int16_t, KEIKAKU_TARGET_SLOT_MAX>;

// Both decisions and the offensive executor return at once for a house whose rank is below this.
constexpr uint8_t TENPU_RANK_MIN = 3;
constexpr uint8_t TOUTATU = 41;                   // a route cost this high or higher is no route
constexpr uint8_t TENPU_HANKEI[] = {10, 20, 30};  // the radii around a target, widening
constexpr uint8_t ZENSEN = 1;                     // the front mark of a province
constexpr int TYOKKATU_SIEGE_NASI = 1;            // head-held castles without a siege fort

// The values of sikou_busyo_kubun the selections test: the offensive transfer takes only
// KUBUN_SYURYOKU, and the defensive one takes KUBUN_HISENTOU or KUBUN_NIBAN.
constexpr int8_t KUBUN_HISENTOU = 0;
constexpr int8_t KUBUN_SYURYOKU = 1;
constexpr int8_t KUBUN_NIBAN = 2;

// Counts entries before the first -1, stopping at cap, so an empty list gives 0 and a list with no
// -1 gives cap.
int Kazu(const int16_t* list, int cap) {
    int n = 0;
    while (n < cap && list[n] != -1)
        ++n;
    return n;
}

// Callers walk the targets only up to the first -1.
mokuhyou_list Mokuhyou(int8_t house) {
    mokuhyou_list targets;
    Sikou_MokuhyouSiro_List(house, mokuhyou_span(targets));
    return targets;
}

// The castles he is lord of without a siege fort against them, the residence included.
int Jibun_Siro(int16_t general, siro_list& list) {
    // The -1 fill ends the list where the maker stops writing, so callers can stop at the first
    // -1.
    list.fill(-1);
    return Busyo_JousyuSiroList_Make2(general, siro_span(list));
}

// A route cost of 40 reaches the castle, and 41 or more does not.
bool Toutatu(int8_t house, int16_t a, int16_t b) {
    return Siro_RouteSaitan_Get(a, b, house) < TOUTATU;
}

// The route cost between two castles for the house, without a report for a castle owned by no
// house (no route).
uint8_t Kyori(int8_t house, int16_t a, int16_t b) {
    // The target's castle may have no valid owner, and then every castle gets ROUTE_NASI and sorts
    // on the same key.
    if (!Daimyouk_Id_Valid(house))
        return ROUTE_NASI;
    return Siro_RouteSaitan_Get(a, b, house);
}

bool Hiyou_Ari(int8_t house) {
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // Loads the transfer's costs, which the two getters then read, so it must come first. The
    // transfer goes ahead only when both fit the planning's personnel CP and armaments budget.
    Jinji_Cost_Set(JINJI_TENPU);
    return Meirei_Cp_Get() <= k.cp_personnel && Meirei_Kane_Get() <= k.armaments_budget;
}

bool Kouho_Ari(int8_t house, std::array<int16_t, BUSHO_LIST_MAX>& candidates) {
    candidates.fill(-1);
    Jinji_Busyo_Check(house, busho_span(candidates), JINJI_TENPU);
    if (candidates[0] == -1)
        return false;
    // Without a head-held castle free of a siege fort there is nothing to receive, so the
    // candidates count for nothing.
    return Daimyouk_TyokkatuSiro_Count(house, TYOKKATU_SIEGE_NASI) > 0;
}

// The importance of a province as a key, smallest first: the rank byte read as a signed value and
// compared unsigned, so an unranked province (255) comes last.
uint32_t Juuyoudo_Key(int8_t house, int8_t province) {
    const uint8_t rank = daimyouk_table[house].keikaku.importance[province].rank;
    // Rank 2 gives key 2, while 255 becomes -1 and then 0xFFFFFFFF, the largest key.
    return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(rank)));
}

uint8_t Kuni_Tyokkatu(int8_t house, int8_t province, std::array<int16_t, KUNI_SIRO_LIST_MAX>& list) {
    list.fill(-1);
    return Daimyouk_KuniTyokkatuSiro_List(house, province, kuni_siro_span(list), TYOKKATU_SIEGE_NASI);
}

// Orders the first n castles of the list by one key through the sort facility (ascending or
// descending), as the game ranks them.
template <typename Key>
void Narabe(int16_t* list, int n, int order, Key key) {
    // Each row's key goes into sort_key_table at the same index as its castle, and Sort_Jikkou
    // then reorders the list by those keys.
    const int32_t rows = Sort_Kaisi(list, static_cast<int16_t>(n));
    for (int32_t i = 0; i < rows; ++i)
        sort_key_table[i] = sort_key{list[i], key(list[i]), 0, 0, 0};
    Sort_Jikkou(order, 1, list);
}

}  // namespace

void Sikou_KougekiTenpu_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_KougekiTenpu_Kettei") || daimyouk_table[house].rank < TENPU_RANK_MIN ||
        !Hiyou_Ari(house))
        return;
    // The cost is checked only here, so a direct call to the executor skips it.
    Sikou_KougekiTenpu_Jikkou(house);
}

void Sikou_KougekiTenpu_Jikkou(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_KougekiTenpu_Jikkou") || daimyouk_table[house].rank < TENPU_RANK_MIN ||
        !Sikou_Mokuhyou_Ari(house))
        return;
    std::array<int16_t, BUSHO_LIST_MAX> candidates;
    if (!Kouho_Ari(house, candidates))
        return;
    uint8_t kind = 0;
    const int16_t general = Sikou_TenpuBusyo_Select(house, busho_view(candidates), kind);
    if (general == -1)
        return;
    // The given-up castles go to the first list before the search, and the residence step reads
    // both lists, so this order is required. A failed search leaves the first list written but
    // executes nothing.
    const int16_t n = Sikou_TenpuSasidasi_Set(house, general, kind);
    if (!Sikou_TenpuSiro_Search(house, general, kind, n))
        return;
    Sikou_TenpuKyojou_Set(general, kind);
    Sikou_JinjiBusyo_Set(general);
    Sikou_Jinji_Jikkou(JINJI_TENPU);
}

void Sikou_BoueiTenpu_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_BoueiTenpu_Kettei") || daimyouk_table[house].rank < TENPU_RANK_MIN ||
        !Hiyou_Ari(house))
        return;
    std::array<int16_t, BUSHO_LIST_MAX> candidates;
    if (!Kouho_Ari(house, candidates))
        return;
    const int16_t general = Sikou_TenpuBusyo_Select2(house, busho_view(candidates));
    if (general == -1)
        return;
    // A defensive transfer always gives up every castle he holds and receives as many in a front
    // province.
    const int16_t n = Sikou_TenpuSasidasi_Set(house, general, TENPU_SUBETE);
    const int8_t province = Sikou_TenpuKuni_Select(house, n);
    if (province == -1)
        return;
    Sikou_TenpuKuniSiro_Set(house, province, n);
    Sikou_TenpuKyojou_Set(general, TENPU_SUBETE);
    Sikou_JinjiBusyo_Set(general);
    Sikou_Jinji_Jikkou(JINJI_TENPU);
}

int16_t Sikou_TenpuBusyo_Select(int8_t house, busho_view candidates, uint8_t& kind) {
    kind = 0;
    if (!Daimyouk_Check(house, "Sikou_TenpuBusyo_Select"))
        return -1;
    // Each candidate's kind as his test gives it, by general id.
    std::array<uint8_t, BUSHO_MAX> kinds{};
    const int16_t best = Sikou_SaikouBusyo_Select(candidates, [&](int16_t g) {
        if (busho_table[g].sikou_busyo_kubun != KUBUN_SYURYOKU)
            return false;
        if (Sikou_TenpuBundan_Check(house, g))
            kinds[g] = TENPU_BUBUN;
        else if (Sikou_TenpuKoritu_Check(house, g))
            kinds[g] = TENPU_SUBETE;
        return kinds[g] != 0;
    });
    if (best != -1)
        kind = kinds[best];
    return best;
}

int16_t Sikou_TenpuBusyo_Select2(int8_t house, busho_view candidates) {
    if (!Daimyouk_Check(house, "Sikou_TenpuBusyo_Select2"))
        return -1;
    // Read once: with no targets every non-combat or second-line candidate passes, and otherwise
    // only those whose castles reach none.
    const bool targets = Sikou_Mokuhyou_Ari(house);
    return Sikou_SaikouBusyo_Select(candidates, [&](int16_t g) {
        const int8_t role = busho_table[g].sikou_busyo_kubun;
        if (role != KUBUN_HISENTOU && role != KUBUN_NIBAN)
            return false;
        return !targets || Sikou_TenpuKoritu_Check(house, g);
    });
}

bool Sikou_TenpuKoritu_Check(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Sikou_TenpuKoritu_Check") || !Busho_Check(general, "Sikou_TenpuKoritu_Check"))
        return false;
    siro_list own;
    Jibun_Siro(general, own);
    const mokuhyou_list targets = Mokuhyou(house);
    // One reaching pair is enough for false. With no castles or no targets the general counts as
    // cut off.
    for (int16_t c : own) {
        if (c == -1)
            break;
        for (int16_t t : targets) {
            if (t == -1)
                break;
            if (Toutatu(house, c, t))
                return false;
        }
    }
    return true;
}

bool Sikou_TenpuBundan_Check(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Sikou_TenpuBundan_Check") || !Busho_Check(general, "Sikou_TenpuBundan_Check"))
        return false;
    const int16_t residence = busho_table[general].residence;
    if (!Siro_Id_Valid(residence))
        return false;
    // If his residence reaches its nearest target at cost 12 and another castle costs 45 to it,
    // the check holds.
    const int16_t target = Sikou_KinrinMokuhyou_Get(house, residence);
    if (target == -1 || !Toutatu(house, residence, target))
        return false;
    siro_list own;
    Jibun_Siro(general, own);
    for (int16_t c : own) {
        if (c == -1)
            break;
        if (c != residence && !Toutatu(house, c, target))
            return true;
    }
    return false;
}

int16_t Sikou_KinrinMokuhyou_Get(int8_t house, int16_t castle) {
    if (!Daimyouk_Check(house, "Sikou_KinrinMokuhyou_Get"))
        return -1;
    int16_t best = -1;
    uint8_t best_cost = 0;
    for (int16_t t : Mokuhyou(house)) {
        if (t == -1)
            break;
        const uint8_t cost = Siro_RouteSaitan_Get(castle, t, house);
        // Unreachable costs are not filtered out, so the nearest target is returned even at 41 or
        // more. Equal costs go to the lower id.
        if (best == -1 || cost < best_cost || (cost == best_cost && t < best)) {
            best = t;
            best_cost = cost;
        }
    }
    return best;
}

int16_t Sikou_TenpuSasidasi_Set(int8_t house, int16_t general, uint8_t kind) {
    if (!Daimyouk_Check(house, "Sikou_TenpuSasidasi_Set") || !Busho_Check(general, "Sikou_TenpuSasidasi_Set"))
        return 0;
    siro_list own;
    Jibun_Siro(general, own);
    if (kind == TENPU_SUBETE) {
        Sikou_TenpuList_Set(TENPU_SASIDASI, siro_view(own));
        return static_cast<int16_t>(Kazu(own.data(), SIRO_LIST_MAX));
    }
    // Any other kind is reported to the debug output and gives up nothing.
    if (kind != TENPU_BUBUN) {
        Debug_Mes_Out("攻撃的転封で処理ミスしました！");
        return 0;
    }
    const int16_t residence = busho_table[general].residence;
    const int16_t target = Sikou_KinrinMokuhyou_Get(house, residence);
    int n = 0;
    // Compacts in place, which works because the write index never passes the read index. With his
    // castles {5,8,11}, residence 5, 8 reaching the target and 11 not, the list becomes {11} and n
    // is 1. With no target every castle but the residence is given up.
    for (int16_t c : own) {
        if (c == -1)
            break;
        if (c != residence && !(target != -1 && Toutatu(house, c, target)))
            own[n++] = c;
    }
    std::fill(own.begin() + n, own.end(), SIRO_NONE);
    Sikou_TenpuList_Set(TENPU_SASIDASI, siro_view(own));
    return static_cast<int16_t>(n);
}

bool Sikou_TenpuSiro_Search(int8_t house, int16_t general, uint8_t kind, int16_t n) {
    if (!Daimyouk_Check(house, "Sikou_TenpuSiro_Search") || !Busho_Check(general, "Sikou_TenpuSiro_Search"))
        return false;
    mokuhyou_list tried;
    tried.fill(-1);
    // The partial kind tries only the residence's nearest target. A -1 there ends the loop at
    // once, and the search fails.
    if (kind == TENPU_BUBUN)
        tried[0] = Sikou_KinrinMokuhyou_Get(house, busho_table[general].residence);
    else
        tried = Mokuhyou(house);
    siro_list held;
    held.fill(-1);
    // The head-held count indexes both held and the cost array below.
    const int count = Daimyouk_TyokkatuSiroList_Make(house, siro_span(held), TYOKKATU_SIEGE_NASI);
    for (int16_t t : tried) {
        if (t == -1)
            break;
        // The head-held castles at most each radius from the target (as Sikou_TyokkatuKinrin_List
        // lists them), their costs measured once for all three radii.
        std::array<uint8_t, SIRO_LIST_MAX> cost;
        for (int i = 0; i < count; ++i)
            cost[i] = Siro_RouteSaitan_Get(t, held[i], house);
        for (uint8_t r : TENPU_HANKEI) {
            siro_list near;
            near.fill(-1);
            int found = 0;
            for (int i = 0; i < count; ++i) {
                if (cost[i] <= r)
                    near[found++] = held[i];
            }
            // The narrowest radius with enough castles wins. With n=3, two castles within 10 and
            // four within 20, radius 20 is taken and its four castles are cut to the three
            // nearest.
            if (found < n)
                continue;
            Sikou_TenpuSiro_Kiritori(siro_span(near), n, t);
            Sikou_TenpuList_Set(TENPU_UKETORI, siro_view(near));
            return true;
        }
    }
    return false;
}

int16_t Sikou_TyokkatuKinrin_List(int8_t house, int16_t castle, uint8_t radius, siro_span out) {
    // Filled before the house check, so a rejected house leaves the output all SIRO_NONE and 0
    // returned.
    std::fill(out.begin(), out.end(), SIRO_NONE);
    if (!Daimyouk_Check(house, "Sikou_TyokkatuKinrin_List"))
        return 0;
    siro_list held;
    held.fill(-1);
    Daimyouk_TyokkatuSiroList_Make(house, siro_span(held), TYOKKATU_SIEGE_NASI);
    int16_t n = 0;
    for (int16_t c : held) {
        if (c == -1)
            break;
        // A castle exactly at the radius counts.
        if (Siro_RouteSaitan_Get(castle, c, house) <= radius)
            out[n++] = c;
    }
    return n;
}

void Sikou_TenpuSiro_Kiritori(siro_span castles, int16_t n, int16_t target) {
    const int count = Kazu(castles.data(), SIRO_LIST_MAX);
    // A list already holding n castles, or a negative n, is left as it is. An n above the count
    // cuts nothing.
    if (count == n || n < 0)
        return;
    // Measured by the routes of the target's owner, whose head may be missing (no route then).
    const int8_t owner = Siro_Id_Valid(target) ? siro_table[target].house : -1;
    Narabe(castles.data(), count, SORT_SYOUJUN, [&](int16_t c) { return uint32_t{Kyori(owner, target, c)}; });
    std::fill(castles.begin() + std::min<int>(n, count), castles.end(), SIRO_NONE);
}

void Sikou_TenpuList_Set(int mode, siro_view castles) {
    const bool received = mode == TENPU_UKETORI;
    int16_t* list = received ? siji_sagyou.castle_list2 : siji_sagyou.castle_list;
    // Copies the whole view, and the count stops at its first -1. The chosen index is reset so the
    // executor starts at the first castle.
    std::copy(castles.begin(), castles.end(), list);
    const auto n = static_cast<int16_t>(Kazu(list, SIRO_LIST_MAX));
    if (received) {
        siji_sagyou.castle_count2 = n;
        siji_sagyou.chosen_castle2 = 0;
    } else {
        siji_sagyou.castle_count = n;
        siji_sagyou.chosen_castle = 0;
    }
}

void Sikou_TenpuKyojou_Set(int16_t general, uint8_t kind) {
    // Reset first, so an invalid general leaves no residence.
    siji_sagyou.value_word = SIRO_NONE;
    if (!Busho_Check(general, "Sikou_TenpuKyojou_Set"))
        return;
    // The clamps keep out-of-range counts from walking past the lists.
    const int given = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_LIST_MAX);
    const int received = std::clamp<int>(siji_sagyou.castle_count2, 0, SIRO_LIST_MAX);
    int16_t best = -1;
    int32_t best_value = 0;
    auto consider = [&](int16_t c) {
        if (!Siro_Id_Valid(c))
            return;
        const int32_t value = Siro_Kati_Get(c);
        if (best == -1 || value > best_value || (value == best_value && c < best)) {
            best = c;
            best_value = value;
        }
    };
    // A partial transfer also weighs the castles he keeps: his own castles not in the given-up
    // list. A full transfer weighs only the received castles.
    if (kind == TENPU_BUBUN) {
        siro_list own;
        Jibun_Siro(general, own);
        const int16_t* given_begin = siji_sagyou.castle_list;
        for (int16_t c : own) {
            if (c == -1)
                break;
            if (std::find(given_begin, given_begin + given, c) == given_begin + given)
                consider(c);
        }
    }
    for (int i = 0; i < received; ++i)
        consider(siji_sagyou.castle_list2[i]);
    siji_sagyou.value_word = best;
}

int8_t Sikou_TenpuKuni_Select(int8_t house, int16_t n) {
    if (!Daimyouk_Check(house, "Sikou_TenpuKuni_Select"))
        return -1;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    std::array<int16_t, KUNI_SIRO_LIST_MAX> list;
    std::array<int, KEIKAKU_PROVINCE_MAX> counts{};
    int most = -1;
    // First pass: counts the head-held castles of each front province and keeps the largest count.
    for (int8_t p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
        if (k.exposed[p] != ZENSEN)
            continue;
        counts[p] = Kuni_Tyokkatu(house, p, list);
        most = std::max(most, counts[p]);
    }
    // Fails when no front province has a head-held castle, or the largest count is below n.
    if (most <= 0 || most < n)
        return -1;
    int8_t best = -1;
    // Only provinces with the largest count compete, and the smallest importance key wins. With
    // two front provinces of 3 castles each and ranks 1 and 4, the first is taken.
    for (int8_t p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
        if (k.exposed[p] != ZENSEN || counts[p] != most)
            continue;
        if (best == -1 || Juuyoudo_Key(house, p) < Juuyoudo_Key(house, best))
            best = p;
    }
    return best;
}

void Sikou_TenpuKuniSiro_Set(int8_t house, int8_t province, int16_t n) {
    siro_list received;
    received.fill(-1);
    if (Daimyouk_Check(house, "Sikou_TenpuKuniSiro_Set") && Kuni_Check(province, "Sikou_TenpuKuniSiro_Set")) {
        std::array<int16_t, KUNI_SIRO_LIST_MAX> list;
        const int count = Kuni_Tyokkatu(house, province, list);
        std::copy(list.begin(), list.begin() + count, received.begin());
        // With more castles than n, they are sorted by level, highest first, and cut to n, clamped
        // to 0..count.
        if (count != n) {
            Narabe(received.data(), count, SORT_KOUJUN,
                   [](int16_t c) { return uint32_t{siro_table[c].level}; });
            std::fill(received.begin() + std::clamp<int>(n, 0, count), received.end(), SIRO_NONE);
        }
    }
    // Written even when a check fails, then as an empty list with count 0.
    Sikou_TenpuList_Set(TENPU_UKETORI, siro_view(received));
}
