// The three rankings a house's plan consults: the importance of each province to it, each
// province's worth as a target, and the house it means to bring down.
#include "ai_plan/sikou_hyouteki.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_list.h"
#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_syomokuhyou.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/sikou_rinsetu.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

// Builds three parts of a house's plan in its keikaku record: each province's importance, each
// province's value as a target, and the house to bring down. Importance adds a tenth of the
// neighbours' worth to a province's own worth. Target value weighs the worth of a province's
// attackable castles against their defence, with a random factor. Both rankings go through the
// shared exchange sort, which writes a rank into each record. The target house is drawn among
// weaker non-friendly houses around and kept while target_hold is nonzero.
constexpr int64_t kHyoutekiKiso = 1000000;

bool Rinkoku(int8_t province, int8_t other) {
    if (!Kuni_Id_Valid(province))
        return false;
    for (int8_t q : kuni_table[province].neighbours2) {
        if (q == -1)
            break;
        if (q == other)
            return true;
    }
    return false;
}

// Exchange sort of the 65 provinces, greatest key first, then the rank of each province.
template <typename Key>
void Juni_Kettei(std::span<keikaku_kuni_hyouka, KEIKAKU_PROVINCE_MAX> records, Key key) {
    // order holds province indices and is what gets swapped, so the records stay in place and only
    // their rank changes. Each pass brings the greatest remaining key to i, so the order is
    // descending; equal keys may end up in any order.
    uint8_t order[KEIKAKU_PROVINCE_MAX];
    for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p)
        order[p] = static_cast<uint8_t>(p);
    for (int i = 0; i < KEIKAKU_PROVINCE_MAX - 1; ++i)
        for (int j = i + 1; j < KEIKAKU_PROVINCE_MAX; ++j)
            if (key(records[order[i]].value) < key(records[order[j]].value))
                std::swap(order[i], order[j]);
    for (int i = 0; i < KEIKAKU_PROVINCE_MAX; ++i) {
        keikaku_kuni_hyouka& r = records[order[i]];
        // The rank tests the raw value, not the key: a zero record gets KEIKAKU_HOUSE_NONE
        // wherever it sorted to.
        r.rank = r.value == 0 ? KEIKAKU_HOUSE_NONE : static_cast<uint8_t>(i);
    }
}

}  // namespace

void Sikou_Hyouteki_Keikaku(int8_t house) {
    Sikou_JuuyouKuni_Set(house);
    Sikou_HyoutekiKuni_Set(house);
    Sikou_HyoutekiDaimyouk_Kettei(house);
}

namespace {

// A province's worth to the house, its outside vassal groups listed by the caller: the list is
// the same for every province a pass weighs.
uint32_t KuniKati(int8_t house, int8_t province, const int16_t (&groups)[BUSHOG_LIST_MAX]) {
    // The house's own castles count twice the vassals': own 100 and vassals 50 in a neighbour of
    // the main castle's province give (50 + 2 * 100) * 2 = 500. With no main castle province (home
    // -1) the factor is 1 everywhere.
    const uint32_t own = Kuni_KatiGoukei_Calc(SYUUKEI_HITOZAMA, province, house);
    uint32_t vassals = 0;
    for (int i = 0; i < BUSHOG_LIST_MAX && groups[i] != -1; ++i)
        vassals += Kuni_KatiGoukei_Calc(SYUUKEI_BUSHOG, province, groups[i]);
    const int8_t home = Daimyouk_HonjouKuni_Get(house);
    const uint32_t m = province == home ? 3 : home != -1 && Rinkoku(home, province) ? 2 : 1;
    return (vassals + 2 * own) * m;
}

}  // namespace

uint32_t Sikou_KuniKati_Keisan(int8_t house, int8_t province) {
    int16_t groups[BUSHOG_LIST_MAX] = {};
    Daimyouk_TozamaList_Make(house, groups);
    return KuniKati(house, province, groups);
}

void Sikou_JuuyouKuni_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    int16_t groups[BUSHOG_LIST_MAX] = {};
    Daimyouk_TozamaList_Make(house, groups);
    uint32_t worth[KEIKAKU_PROVINCE_MAX];
    for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p)
        worth[p] = KuniKati(house, static_cast<int8_t>(p), groups);
    for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
        uint32_t around = 0;
        for (int8_t q : kuni_table[p].neighbours2) {
            if (q == -1)
                break;
            if (Kuni_Id_Valid(q))
                around += worth[q];
        }
        // The neighbours' sum is divided once, not term by term: worth 300 with neighbours of 120
        // and 85 gives 300 + 205 / 10 = 320.
        k.importance[p].value = worth[p] + around / 10;
    }
    Sikou_Kuni_Juni_Set(k.importance);
}

void Sikou_HyoutekiKuni_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    uint8_t map[KUNI_LIST_MAX];
    Sikou_KougekiKuni_Map(house, map);
    const std::array<uint32_t, SIRO_MAX> heisi = Sikou_Keikaku_Heisi();
    for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
        // Cleared first, so a province the map leaves out or with no castle to attack keeps 0 and
        // gets no rank.
        k.target_provinces[p].value = 0;
        if (map[p] == 0)
            continue;
        int16_t castles[KUNI_SIRO_LIST_MAX];
        Sikou_KuniKougekiSiro_List(house, static_cast<int8_t>(p), castles, map[p]);
        if (castles[0] == -1)
            continue;
        int64_t s = 0;
        int64_t defence = 0;
        for (int16_t c : castles) {
            if (c == -1)
                break;
            if (!Siro_Id_Valid(c))
                continue;
            const siro& sr = siro_table[c];
            s += Siro_Kati_Get(c);
            defence += 100 * sr.level + 200 * sr.kind + sr.garrison + heisi[c];
        }
        // One random draw per province that reaches this point, so the number of draws follows the
        // map. r in 0..40 scales the castle worth by 16% to 24%: worth 5,000,000, r 20 and defence
        // 3,000 give 5,000,000 * 100 / 500 - 3,000 + 1,000,000 = 1,997,000.
        const int r = plat::rand_next() % 41;
        auto value = static_cast<int32_t>(s * (80 + r) / 500 - defence + kHyoutekiKiso);
        // Reached only by sea: half its worth, a value below zero halved as it stands.
        if (map[p] == 1)
            value /= 2;
        k.target_provinces[p].value = static_cast<uint32_t>(value);
    }
    Sikou_HyoutekiKuni_Juni_Set(k.target_provinces);
}

void Sikou_Kuni_Juni_Set(std::span<keikaku_kuni_hyouka, KEIKAKU_PROVINCE_MAX> records) {
    Juni_Kettei(records, [](uint32_t v) { return v; });
}

void Sikou_HyoutekiKuni_Juni_Set(std::span<keikaku_kuni_hyouka, KEIKAKU_PROVINCE_MAX> records) {
    // Positive values first, greatest first; then those below zero, nearest zero first; zero last.
    Juni_Kettei(records, [](uint32_t v) {
        // Positives map above 2^32 and negatives into 0..2^31-1, so -1 becomes 2^31 - 1, the
        // greatest key among negatives, and -500 a smaller one.
        const auto s = static_cast<int32_t>(v);
        if (s > 0)
            return static_cast<int64_t>(s) + (int64_t{1} << 32);
        if (s < 0)
            return static_cast<int64_t>(s) + (int64_t{1} << 31);
        return int64_t{0};
    });
}

void Sikou_HyoutekiDaimyouk_Kettei(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    daimyouk_keikaku& k = d.keikaku;
    // While target_hold is nonzero the current target house stays and nothing is drawn.
    if (k.target_hold != 0)
        return;
    k.target_house = KEIKAKU_HOUSE_NONE;
    uint8_t provinces[KUNI_LIST_MAX];
    Daimyouk_SyuuhenKuni_List(house, provinces);
    uint8_t houses[DAIMYOUK_LIST_MAX];
    std::ranges::fill(houses, LIST8_AKI);
    for (int i = 0; i < KUNI_LIST_MAX && provinces[i] != LIST8_AKI; ++i)
        Kuni_DaimyoukList_Make(static_cast<int8_t>(provinces[i]), houses);
    List8_Sakujo(houses, house, DAIMYOUK_LIST_MAX);
    // Choosing moves no castle: every house's value is taken once.
    kati_ichiran kati;
    Sikou_Keikaku_Kati(kati);
    const uint32_t own = kati.House(house);
    uint8_t kept[DAIMYOUK_LIST_MAX];
    std::ranges::fill(kept, LIST8_AKI);
    int n = 0;
    for (int i = 0; i < DAIMYOUK_LIST_MAX && houses[i] != LIST8_AKI; ++i) {
        const uint8_t c = houses[i];
        if (c >= DAIMYOUK_MAX)
            continue;
        const int8_t kind = d.kankei[c].kind;
        // Only houses worth strictly less than this one, and with no relation, open war or sworn
        // enmity in its record, stay in the draw.
        if (own > kati.House(c) && (kind == KANKEI_NASI || kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI))
            kept[n++] = c;
    }
    // With none left, target_house stays KEIKAKU_HOUSE_NONE and target_hold stays 0, so the next
    // call chooses again.
    if (n == 0)
        return;
    k.target_house = kept[plat::rand_next() % n];
    Sikou_HyoutekiKikan_Set(house);
}

void Sikou_HyoutekiKikan_Set(int8_t house) {
    const int r = plat::rand_next() % 25;
    // r is 0..24, so stage 0 gives a hold of 18..42 and stage 1 gives 12..36; each stage lowers
    // the range by 6.
    daimyouk_table[house].keikaku.target_hold = static_cast<uint8_t>(r - 6 * sys.stage + 18);
}
