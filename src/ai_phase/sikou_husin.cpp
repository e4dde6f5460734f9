/*
 * Spends a computer house's armaments turn on castle works and provisions; for the temple sect it
 * instead grows the sect's gun-producing castles for free. Sikou_Husin_Hyourou builds an order
 * with Sikou_HusinSiro_Junban, ranking the castles of ryouchi_list by exposure class and then
 * value, and draws castles with Sikou_HusinSiro_Next, which removes each one it returns. For each
 * castle it tries works first and provisions only when no works were done. Both pick the
 * province's free general with the best politics and lower the amount until the money covers the
 * cost. The loop stops after three successes, when the order runs dry, or after as many passes as
 * castles.
 */
#include "ai_phase/sikou_husin.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gunbi.h"
#include "ai_phase/sikou_list.h"
#include "commands/gunbi_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/ryouchi_list.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "platform/random.h"

namespace {

constexpr int kSeikouMax = 3;           // commands that succeed in one turn
// Works start at the class amount and drop by 2 on each retry, up to 3 times: 3 levels become 1,
// then 0, which stops.
constexpr uint32_t kHusinSageHaba = 2;  // levels given up on each retry
constexpr int kHusinSageKaisuu = 3;
// Provisions drop by 200 on each retry, up to 10 times.
constexpr uint32_t kHyourouSageHaba = 200;
constexpr int kHyourouSageKaisuu = 10;
constexpr uint8_t kKikendoMax = 6;
constexpr int16_t kMontoTeppouKijun = 10;
// The sect adds 2000 provisions while they sit below 100 per maximum level, and 1000 otherwise.
constexpr int32_t kMontoHyourouTasu = 2000;
constexpr int32_t kMontoHyourouSukunai = 1000;

// The class the relation kind toward a neighbouring castle's owner gives: an ally 1, a subordinate
// or the lord's line 3, a vassal or a sworn enemy 5. The cell toward the house itself (-1) and the
// other kinds give none.
constexpr std::array<uint8_t, 9> kKankeiKikendo = {0, 0, 0, 1, 0, 3, 5, 3, 5};

// The main castle counts as high only at full level; other castles count when level is above 80%
// of max. With max 10, level 9 gives 90 > 80 and is high; level 8 gives 80 and is not.
bool Siro_Takai(int8_t house, int16_t castle) {
    const siro& s = siro_table[castle];
    if (castle == daimyouk_table[house].main_castle)
        return s.level >= s.max_level;
    return s.level * 10 > s.max_level * 8;
}

// Twice what the castle's garrison and the house's generals standing there need, compared with
// twice its provisions so that no half is lost.
int64_t Hituyou2(int8_t house, int16_t castle) {
    int64_t soldiers = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house == house && b.attached_to == BUSHO_NONE && Sikou_Busyo_Genzon(g) &&
            Busyo_Siro_Get(g) == castle)
            soldiers += b.soldiers;
    }
    const siro& s = siro_table[castle];
    return soldiers + s.garrison + s.level * 200;
}

int64_t Hyourou2(int16_t castle) {
    return 2 * static_cast<int64_t>(static_cast<uint32_t>(siro_table[castle].provisions));
}

// Strictly less, so a castle whose doubled provisions equal its doubled need is not counted as
// well supplied.
bool Juubun(int8_t house, int16_t castle) {
    return Hituyou2(house, castle) < Hyourou2(castle);
}

// The castle must belong to the sect, produce more than 10 guns, and have a valid lord whose valid
// group is not in the tozama state.
bool Monto_Siro(int16_t castle) {
    const siro& s = siro_table[castle];
    if (s.house != DAIMYOUK_JISYA || s.gun_production <= kMontoTeppouKijun || !Busho_Id_Valid(s.lord))
        return false;
    const int16_t group = busho_table[s.lord].group;
    return Bushog_Id_Valid(group) && bushog_table[group].state != BUSHOG_TOZAMA;
}

// The temple sect's gun-producing castles grow for nothing every phase.
void Monto_Husin() {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (!Monto_Siro(c))
            continue;
        siro& s = siro_table[c];
        // Below half of max the level always rises by one; at or above max it is clamped; in
        // between it rises by 0 or 1 at random. With max 10, level 4 becomes 5 and level 7 becomes
        // 7 or 8.
        if (s.level < s.max_level / 2)
            ++s.level;
        else if (s.level >= s.max_level)
            s.level = s.max_level;
        else
            s.level = static_cast<uint8_t>(s.level + plat::rand_next() % 2);
        const int32_t add = s.provisions < s.max_level * 100 ? kMontoHyourouTasu : kMontoHyourouSukunai;
        // Summed in 64 bits and capped at the int32 maximum, so provisions never wrap.
        s.provisions = static_cast<int32_t>(
            std::min<int64_t>(static_cast<int64_t>(s.provisions) + add, std::numeric_limits<int32_t>::max()));
    }
}

}  // namespace

// Kinds outside the table give 0.
uint8_t Sikou_KankeiKikendo_Get(int8_t kind) {
    return kind >= 0 && kind < static_cast<int>(kKankeiKikendo.size()) ? kKankeiKikendo[kind] : 0;
}

// Each valid road link gives a class from its neighbour's owner, and the highest class over all
// links is returned. The branches are tried in order and the first match wins. The house's own
// neighbour gives 0 unless its kind maps to 1. An unowned neighbour gives 5 only next to the main
// castle, and 0 elsewhere. Enemy-camp owners not caught earlier give 6. Example: one own neighbour
// and one ally give class 1.
uint8_t Sikou_Siro_Kikendo_Get(int8_t house, int16_t castle) {
    if (!Daimyouk_Id_Valid(house) || !Siro_Id_Valid(castle))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    uint8_t friends[DAIMYOUK_LIST_MAX];
    const uint8_t n_friends = Daimyouk_Mikata_List(house, friends);
    const auto is_friend = [&](int8_t owner) {
        return std::find(friends, friends + n_friends, static_cast<uint8_t>(owner)) != friends + n_friends;
    };
    uint8_t best = 0;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        if (!Siro_Id_Valid(link.neighbour))
            continue;
        const int8_t owner = siro_table[link.neighbour].house;
        const bool owned = Daimyouk_Id_Valid(owner);
        const uint8_t code = owned ? Sikou_KankeiKikendo_Get(d.kankei[owner].kind) : 0;
        uint8_t k = 0;
        if (owner == house && code != 1)
            k = 0;
        else if (code == 1)
            k = 1;
        else if (owned && is_friend(owner))
            k = 2;
        else if (code == 3)
            k = 3;
        else if (owned && d.kankei[owner].kind == KANKEI_NASI)
            k = 4;
        else if (code == 5 || castle == d.main_castle)
            k = 5;
        else if (owned && Sikou_TekiJinei_Check(house, owner))
            k = kKikendoMax;
        best = std::max(best, k);
    }
    return best;
}

// The order is filled with SIRO_NONE first. Castles of class 0 are left out, and the rest are
// sorted by class, then value, both descending; the stable sort keeps list order on full ties. The
// result is 1 even when no castle has a class.
int Sikou_HusinSiro_Junban(int8_t house, int16_t (&order)[SIRO_MAX]) {
    std::ranges::fill(order, SIRO_NONE);
    const int n = std::clamp<int>(ryouchi_list.siro_count, 0, RYOUCHI_SIRO_MAX);
    if (n == 0)
        return 0;
    struct Entry {
        int16_t castle;
        uint8_t kikendo;
        uint32_t kati;
    };
    std::array<Entry, RYOUCHI_SIRO_MAX> list{};
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t c = ryouchi_list.siro[i];
        const uint8_t k = Sikou_Siro_Kikendo_Get(house, c);
        if (k != 0)
            list[m++] = {c, k, Sikou_Siro_Kati(c)};
    }
    std::stable_sort(list.begin(), list.begin() + m, [](const Entry& a, const Entry& b) {
        return a.kikendo != b.kikendo ? a.kikendo > b.kikendo : a.kati > b.kati;
    });
    for (int i = 0; i < m; ++i)
        order[i] = list[i].castle;
    return 1;
}

// Castles with a siege fort are dropped for good. Castles that are both high and well supplied
// stay in the order but are skipped, so each later call checks them again.
int16_t Sikou_HusinSiro_Next(int8_t house, int16_t (&order)[SIRO_MAX]) {
    for (int16_t& c : order)
        if (Siro_Id_Valid(c) && siro_table[c].siege_fort_level > 0)
            c = SIRO_NONE;
    for (int16_t& c : order) {
        if (!Siro_Id_Valid(c))
            continue;
        if (Siro_Takai(house, c) && Juubun(house, c))
            continue;
        const int16_t found = c;
        c = SIRO_NONE;
        return found;
    }
    return SIRO_NONE;
}

uint32_t Sikou_HusinRyou_Get(int8_t house, int16_t castle) {
    const uint8_t k = Sikou_Siro_Kikendo_Get(house, castle);
    // Classes 5 and 6 give 3 levels, 3 and 4 give 2, 1 and 2 give 1. The amount is then cut to the
    // room left: level 9 of max 10 at class 6 gives 1.
    uint32_t amount = k >= 5 ? 3 : k >= 3 ? 2 : k >= 1 ? 1 : 0;
    const siro& s = siro_table[castle];
    if (s.level + amount > s.max_level)
        amount = s.max_level > s.level ? s.max_level - s.level : 0;
    return amount;
}

// Strictly greater, so with doubled need equal to doubled provisions the castle is neither short
// of provisions nor counted as well supplied by Juubun.
bool Siro_Hyourou_Fusoku_Check(int8_t house, int16_t castle) {
    if (!Daimyouk_Id_Valid(house) || !Siro_Id_Valid(castle))
        return false;
    return Hituyou2(house, castle) > Hyourou2(castle);
}

// Only generals standing at castles that lie in the province's range, belong to the province and
// are owned by the house count. Starting from -1 lets a politics of 0 still win; ties keep the
// lower general index.
int16_t Sikou_Kuni_SeijiBusyo_Select(int8_t house, int8_t province) {
    int16_t first = 0;
    int16_t end = 0;
    Sikou_KuniSiro_Range(province, &first, &end);
    int16_t best = BUSHO_NONE;
    int best_value = -1;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house || !Sikou_Busyo_Jiyuu(g))
            continue;
        const int16_t c = Busyo_Siro_Get(g);
        if (c < first || c >= end || siro_table[c].province != province || siro_table[c].house != house)
            continue;
        const int v = Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, g);
        if (v > best_value) {
            best_value = v;
            best = g;
        }
    }
    return best;
}

// Returns 0 for an invalid castle, a castle that is already high, or a castle with a siege fort.
// Each try needs money strictly above the cost, and the slider amount is set before the command
// runs.
int Sikou_Husin_Jikkou(int8_t house, int16_t castle) {
    if (!Siro_Id_Valid(castle) || Siro_Takai(house, castle) || siro_table[castle].siege_fort_level > 0)
        return 0;
    const int16_t general = Sikou_Kuni_SeijiBusyo_Select(house, siro_table[castle].province);
    if (general == BUSHO_NONE)
        return 0;
    Sikou_Sagyou_Hozon hozon;
    uint32_t amount = Sikou_HusinRyou_Get(house, castle);
    siji_sagyou.value_word = castle;
    Sikou_SentakuBusyo_Set(general);
    for (int attempt = 0; attempt <= kHusinSageKaisuu; ++attempt) {
        if (attempt > 0) {
            amount = amount > kHusinSageHaba ? amount - kHusinSageHaba : 0;
            if (amount == 0)
                return 0;
        }
        const uint32_t cost = Gunbi_HusinCost_Calc(castle, general, amount);
        if (Sikou_GunbiKane_Get(house) > cost) {
            gamen_work.slider_amount = amount;
            sikou_calls.gunbi_husin();
            Sikou_Gunbi_Siharai(house, cost, 1);
            return 1;
        }
    }
    return 0;
}

// Starts from Gunbi_HyourouJougen_Get and lowers by 200 per try: 1000, 800, down to 200; the next
// drop to 0 stops with 0.
int Sikou_Hyourou_Jikkou(int8_t house, int16_t castle) {
    if (!Siro_Id_Valid(castle) || siro_table[castle].siege_fort_level > 0 ||
        !Siro_Hyourou_Fusoku_Check(house, castle))
        return 0;
    const int16_t general = Sikou_Kuni_SeijiBusyo_Select(house, siro_table[castle].province);
    if (general == BUSHO_NONE)
        return 0;
    Sikou_Sagyou_Hozon hozon;
    uint32_t amount = Gunbi_HyourouJougen_Get(general, castle);
    Sikou_SentakuSiro_Set(castle);
    Sikou_SentakuBusyo_Set(general);
    for (int attempt = 0; attempt <= kHyourouSageKaisuu; ++attempt) {
        if (attempt > 0) {
            amount = amount > kHyourouSageHaba ? amount - kHyourouSageHaba : 0;
            if (amount == 0)
                return 0;
        }
        const uint32_t cost = Gunbi_HyourouCost_Calc(amount);
        if (Sikou_GunbiKane_Get(house) > cost) {
            gamen_work.slider_amount = amount;
            sikou_calls.gunbi_hyourou();
            Sikou_Gunbi_Siharai(house, cost, 1);
            return 1;
        }
    }
    return 0;
}

void Sikou_Husin_Hyourou(int8_t house) {
    if (house == DAIMYOUK_JISYA) {
        Monto_Husin();
        return;
    }
    if (!Daimyouk_Check(house, "Sikou_Husin_Hyourou") || Sikou_GunbiCp_Get(house) == 0)
        return;
    int16_t order[SIRO_MAX];
    Sikou_HusinSiro_Junban(house, order);
    // Bounding passes by the castle count ends the loop even when attempts keep failing.
    const int castles = std::clamp<int>(ryouchi_list.siro_count, 0, RYOUCHI_SIRO_MAX);
    int successes = 0;
    for (int passes = 0;;) {
        const int16_t c = Sikou_HusinSiro_Next(house, order);
        if (c != SIRO_NONE) {
            // Works first; provisions when no works were done there.
            bool done = Sikou_GunbiCp_Get(house) > 0 && Sikou_Husin_Jikkou(house, c) == 1;
            if (!done)
                done = Sikou_GunbiCp_Get(house) > 0 && Sikou_Hyourou_Jikkou(house, c) == 1;
            if (done)
                ++successes;
        }
        ++passes;
        if (c == SIRO_NONE || successes >= kSeikouMax || passes >= castles)
            break;
    }
}
