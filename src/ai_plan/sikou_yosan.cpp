// The budget of a computer house's turn: the castles for fund raising and gun purchases, the
// command points its proposal and main-castle move need, the shares, the war budget and its split.
#include "ai_plan/sikou_yosan.h"

#include <algorithm>

#include "ai_phase/sikou_list.h"
#include "ai_plan/sikou_busyo_kubun.h"
#include "ai_plan/sikou_jinei.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "update_rules/daimyouk_syuusi.h"

namespace {

constexpr int8_t kMibunRounin = 4;  // a holder code that takes no levy or tax order
// Command points reserved for a vassal proposal; the next is for a main-castle move.
constexpr uint8_t kCpGaikou = 5;
constexpr uint8_t kCpHonjou = 10;
// Cap on the command points that guns may take, and below it the most castles given a gun order.
constexpr int kTeppouYosanMax = 10;
constexpr int kTeppouWakuMax = 5;

// Exchange sort of the first n ids by their keys, greatest first.
template <typename Id, typename Key>
void Koujun_Sort(Id* ids, Key* keys, int n) {
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(ids[i], ids[j]);
            }
}

// Amounts above 255 are cut before Atai_Kasan adds them with 255 as its limit.
void Cp_Yoyaku(daimyouk_keikaku& k, int amount) {
    Atai_Kasan(&k.reserved_cp, static_cast<uint8_t>(std::min(amount, 255)), 255);
}

// The candidates ordered with the 1.5 bonus for those in the province.
void Kuni_Hosei_Sort(int16_t* ids, const uint32_t* key, int n, int8_t province, uint32_t* scores) {
    // The bonus truncates: key 7 in the province scores 10. Ids are reordered by a sorted copy, so
    // scores stays in input order.
    for (int i = 0; i < n; ++i)
        scores[i] = siro_table[ids[i]].province == province ? static_cast<uint32_t>(key[i] * 1.5) : key[i];
    uint32_t work[SIRO_LIST_MAX];
    std::copy(scores, scores + n, work);
    Koujun_Sort(ids, work, n);
}

// Three castles of the candidates, two of them in one province where it can be.
void Siro_Sentei(int16_t* cand, int n, uint32_t (*key_of)(const siro&), int16_t* out) {
    // Three or fewer candidates are copied as they stand.
    if (n > 3) {
        uint32_t keys[SIRO_LIST_MAX];
        uint32_t scores[SIRO_LIST_MAX];
        // The province of the greatest raw key from index from on; on ties, the first.
        auto province_of_greatest = [&](int from) {
            int best = from;
            for (int i = from; i < n; ++i)
                if (key_of(siro_table[cand[i]]) > key_of(siro_table[cand[best]]))
                    best = i;
            return siro_table[cand[best]].province;
        };
        for (int i = 0; i < n; ++i)
            keys[i] = key_of(siro_table[cand[i]]);
        Kuni_Hosei_Sort(cand, keys, n, province_of_greatest(0), scores);
        const int8_t home = siro_table[cand[0]].province;
        // If neither the second nor the third shares the first's province, the rest are re-sorted
        // with the bonus for their own greatest province. A 100 in province 1, B 90 and D 60 in 2,
        // C 85 in 3: the first sort gives A, B, C, D; the second ranks B 135, D 90, C 85, so A, B,
        // D are chosen.
        if (siro_table[cand[1]].province != home && siro_table[cand[2]].province != home) {
            // Refilled because the sort above moved the ids but not this array.
            for (int i = 1; i < n; ++i)
                keys[i] = key_of(siro_table[cand[i]]);
            Kuni_Hosei_Sort(cand + 1, keys + 1, n - 1, province_of_greatest(1), scores);
        }
        n = 3;
    }
    for (int i = 0; i < n; ++i)
        out[i] = cand[i];
}

uint32_t Town_Key(const siro& s) {
    return s.town;
}
uint32_t Kokudaka_Key(const siro& s) {
    return static_cast<uint32_t>(s.kokudaka);
}

int Soldiers_Garrison(const busho& b, int16_t general, int extra) {
    int s = b.soldiers;
    if (extra < 0 || !Siro_Id_Valid(b.residence))
        return s;
    s += siro_table[b.residence].garrison;
    if (extra == 0)
        return s;
    int16_t castles[SIRO_LIST_MAX] = {};
    Busyo_JousyuSiroList_Make(general, castles);
    // The residence leaves the held list so its garrison is not counted twice.
    List_Sakujo(castles, b.residence, SIRO_LIST_MAX);
    uint16_t best[2] = {0, 0};
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != -1; ++i) {
        const uint16_t g = siro_table[castles[i]].garrison;
        if (g > best[0]) {
            best[1] = best[0];
            best[0] = g;
        } else if (g > best[1]) {
            best[1] = g;
        }
    }
    s += best[0];
    if (extra >= 2)
        s += best[1];
    return s;
}

}  // namespace

// Fund raising reserves its points first, so guns get half of what is left; proposal and move then
// reserve theirs. The type from Sikou_Jousei_Cp_Set drives both war-budget steps.
void Sikou_Yosan_Keikaku(int8_t house) {
    Sikou_Tyoukin_Keikaku(house);
    Sikou_Teppou_Keikaku(house);
    Sikou_Cp_Yoyaku_Gaikou(house);
    Sikou_Cp_Yoyaku_Honjou(house);
    const uint8_t type = Sikou_Jousei_Cp_Set(house);
    Sikou_Gunjihi_Keisan(house, type);
    Sikou_Gunjihi_Haibun(house, type);
}

void Sikou_Tyoukin_Keikaku(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    daimyouk_keikaku& k = d.keikaku;
    // Cleared first, so a house with enough money ends with no castles listed.
    std::ranges::fill(k.naisei7_castles, int16_t{-1});
    std::ranges::fill(k.naisei8_castles, int16_t{-1});
    const auto funds = static_cast<uint32_t>(d.money);
    const uint64_t year = Daimyouk_Syuunyuu_Keisan(house) + uint64_t{6} * Daimyouk_TurnSyuunyuu_Keisan(house);
    // Enough money means at least Daimyouk_Syuunyuu_Keisan's income plus six times the turn
    // income.
    if (funds >= year)
        return;
    int16_t levy[SIRO_LIST_MAX];
    int16_t tax[SIRO_LIST_MAX];
    int nl = 0;
    int nt = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.house != house || s.holder_code == kMibunRounin)
            continue;
        // Levy needs no levy strain, and either a town above 100 or one whose 50-fold exceeds the
        // money: money 4000 takes towns of 81 and above.
        if (s.levy_strain == 0 && (s.town > 100 || uint64_t{s.town} * 50 > funds))
            levy[nl++] = c;
        if (s.tax_strain == 0)
            tax[nt++] = c;
    }
    int16_t chosen[3] = {-1, -1, -1};
    Siro_Sentei(levy, nl, Town_Key, chosen);
    std::copy(chosen, chosen + 3, k.naisei7_castles);
    // One command point is reserved per candidate, up to 3.
    Cp_Yoyaku(k, std::min(nl, 3));
    std::ranges::fill(chosen, int16_t{-1});
    Siro_Sentei(tax, nt, Kokudaka_Key, chosen);
    std::copy(chosen, chosen + 3, k.naisei8_castles);
    Cp_Yoyaku(k, std::min(nt, 3));
}

void Sikou_Teppou_Keikaku(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    std::ranges::fill(k.gun_castles, int16_t{-1});
    // Half of the unreserved points, held to 0..10: 25 points with 6 reserved gives 9.
    const int allowance = std::clamp((k.command_points - k.reserved_cp) / 2, 0, kTeppouYosanMax);
    int16_t cand[SIRO_LIST_MAX];
    int16_t prod[SIRO_LIST_MAX];
    int n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        if (siro_table[c].house == house && siro_table[c].gun_production > 10) {
            cand[n] = c;
            prod[n++] = siro_table[c].gun_production;
        }
    // Only six or more candidates are ranked by production; up to five keep castle-table order.
    if (n >= 6)
        Koujun_Sort(cand, prod, n);
    int left = allowance;
    int used = 0;
    for (int i = 0; i < n && i < kTeppouWakuMax && used < kTeppouWakuMax; ++i) {
        // Cost falls with production: 49 costs 4, and 120 costs 1 since 9/20 is 0. The first
        // castle costing more than is left ends the choice.
        const int cost = std::max((129 - siro_table[cand[i]].gun_production) / 20, 1);
        if (cost > left)
            break;
        k.gun_castles[used++] = cand[i];
        left -= cost;
    }
    // Only the points spent are reserved.
    Cp_Yoyaku(k, allowance - left);
}

void Sikou_Cp_Yoyaku_Gaikou(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (k.propose_vassal == KEIKAKU_HOUSE_NONE)
        return;
    // The reservation needs strictly more points than reserved plus 5; otherwise the vassal
    // proposal is dropped.
    if (k.reserved_cp + kCpGaikou < k.command_points)
        Cp_Yoyaku(k, kCpGaikou);
    else
        k.propose_vassal = KEIKAKU_HOUSE_NONE;
}

void Sikou_Cp_Yoyaku_Honjou(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // Cleared first, so a house that cannot move keeps no old choice.
    k.move_castle = -1;
    if (k.command_points <= k.reserved_cp + kCpHonjou)
        return;
    const int16_t castle = Sikou_Honjou_Kouho(house);
    if (castle == -1)
        return;
    Cp_Yoyaku(k, kCpHonjou);
    k.move_castle = castle;
}

uint64_t Sikou_Kuni_JuuyouGoukei(int8_t house, int8_t province) {
    if (!Kuni_Id_Valid(province))
        return 0;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    uint64_t sum = k.importance[province].value;
    // The neighbour list ends at the first -1; invalid entries before it are skipped.
    for (int8_t q : kuni_table[province].neighbours2) {
        if (q == -1)
            break;
        if (Kuni_Id_Valid(q))
            sum += k.importance[q].value;
    }
    return sum;
}

int16_t Sikou_Honjou_Kouho(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    if (!Siro_Id_Valid(d.main_castle))
        return -1;
    const siro& main = siro_table[d.main_castle];
    // In stage 2 only a house whose place is 0..2 and whose main castle's max_level is 29 or less
    // looks for a move.
    const bool late = sys.stage == 2;
    if (late) {
        if (d.keikaku.place < 0 || d.keikaku.place > 2 || main.max_level > 29)
            return -1;
    } else if (Sikou_Tekijinei_Ari(house) && d.keikaku.situation != 0) {
        return -1;
    }
    int16_t cand[SIRO_LIST_MAX] = {};
    Daimyouk_TyokkatuSiroList_Make(house, cand, 3);
    if (cand[0] == -1)
        return -1;
    int16_t best = -1;
    if (late) {
        // In stage 2 the highest max_level wins among candidates above the main castle's level and
        // above 30; ties keep the first.
        for (int i = 0; i < SIRO_LIST_MAX && cand[i] != -1; ++i) {
            const siro& s = siro_table[cand[i]];
            if (s.level > main.level && s.max_level > 30 &&
                (best == -1 || s.max_level > siro_table[best].max_level))
                best = cand[i];
        }
        return best;
    }
    uint8_t top = 0;
    for (int i = 0; i < SIRO_LIST_MAX && cand[i] != -1; ++i)
        top = std::max(top, siro_table[cand[i]].level);
    // Quick exit when no candidate is above the main castle's level.
    if (top <= main.level)
        return -1;
    const uint64_t home = Sikou_Kuni_JuuyouGoukei(house, main.province);
    uint64_t best_sum = 0;
    for (int i = 0; i < SIRO_LIST_MAX && cand[i] != -1; ++i) {
        const siro& s = siro_table[cand[i]];
        if (s.level <= main.level || s.max_level < main.max_level + 10)
            continue;
        const uint64_t sum = Sikou_Kuni_JuuyouGoukei(house, s.province);
        // A castle in the main castle's own province sums the same as home, so it is never chosen;
        // equal sums go to the higher max_level.
        if (sum <= home)
            continue;
        if (best == -1 || sum > best_sum || (sum == best_sum && s.max_level > siro_table[best].max_level)) {
            best = cand[i];
            best_sum = sum;
        }
    }
    return best;
}

void Sikou_Gunjihi_Keisan(int8_t house, uint8_t type) {
    daimyouk& d = daimyouk_table[house];
    const auto f = static_cast<uint64_t>(static_cast<uint32_t>(d.money));
    // Numerator and denominator of the share by the turn of the year, for types 0-2, 3 and 4.
    static constexpr uint8_t kWari[6][3][2] = {
        {{1, 3}, {1, 4}, {1, 1}}, {{1, 2}, {1, 3}, {1, 1}}, {{1, 1}, {1, 2}, {1, 1}},
        {{1, 1}, {2, 3}, {1, 1}}, {{1, 5}, {1, 6}, {1, 3}}, {{1, 4}, {1, 5}, {1, 2}},
    };
    // Column 2 for the crisis type, 1 for peace, 0 otherwise; turns past 5 use row 5. Turn 0 at
    // peace gives 1/4: money 1200 yields 300.
    const int column = type == SIKOU_JOUSEI_KIKI ? 2 : type == SIKOU_JOUSEI_HEIWA ? 1 : 0;
    const uint8_t* w = kWari[std::min<int>(sys.turn, 5)][column];
    d.keikaku.war_budget = static_cast<uint32_t>(f * w[0] / w[1]);
}

void Sikou_Gunjihi_Haibun(int8_t house, uint8_t type) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // With no target, the whole war budget, capped, goes to armaments.
    if (!Sikou_Mokuhyou_Ari(house)) {
        k.sortie_budget = 0;
        k.armaments_budget = std::min(k.war_budget, SIKOU_YOSAN_MAX);
        return;
    }
    // Extra castles by turn group (0, 1, 3 / 2, 4, 5) and type: -1 soldiers only, 0 the own castle.
    static constexpr int8_t kHenkei[2][5] = {{-1, 0, 1, -1, 2}, {1, 2, 2, 0, 2}};
    // Turns 2, 4 and later use row 1; type is held to 4.
    const int group = sys.turn == 2 || sys.turn >= 4 ? 1 : 0;
    const uint32_t cost = Sikou_SyutujinHi_Keisan(house, kHenkei[group][std::min<int>(type, 4)]);
    // Marches get at most half: budget 1000 with cost 700 gives 500 each. Armaments subtract the
    // uncapped sortie.
    const uint32_t sortie = std::min(cost, k.war_budget / 2);
    k.sortie_budget = std::min(sortie, SIKOU_YOSAN_MAX);
    k.armaments_budget = std::min(k.war_budget - sortie, SIKOU_YOSAN_MAX);
}

uint32_t Sikou_SyutujinHi_Keisan(int8_t house, int extra) {
    const int rank = daimyouk_table[house].rank;
    uint64_t total = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // Only generals whose sikou_busyo_kubun is SIKOU_KUBUN_SYUSEN or SIKOU_KUBUN_NIJIN count.
        if (b.house != house ||
            (b.sikou_busyo_kubun != SIKOU_KUBUN_SYUSEN && b.sikou_busyo_kubun != SIKOU_KUBUN_NIJIN))
            continue;
        const int s = Soldiers_Garrison(b, g, extra);
        const int p = Busyo_Nouryoku_Kouka(g, NOURYOKU2_SEIJI);
        // Truncated per general before summing: 1000 soldiers, rank 2 and ability 100 give 100 x
        // 5/5 x 900/900 = 100.
        const double cost = (s / 10.0 * (rank + 3) / 5) * (1000 - p) / 900;
        total += static_cast<uint64_t>(cost);
    }
    // The sum is held to the 32-bit range.
    return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}
