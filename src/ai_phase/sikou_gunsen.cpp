/*
 * Runs the fleet and stationing sub-decisions of a computer house's armaments turn. Shipbuilding
 * checks whether the house needs a fleet, picks a port castle and a political general of its
 * province, then builds the strongest ship kind that the limits and a quarter of the money share
 * allow, through sikou_calls. Supply adds random ships at ports according to the house's rank.
 * Stationing first lifts generals from castles that no longer qualify, then sends the most
 * political free general to the most valuable qualifying front castle or to the main castle. Every
 * command is prepared inside a Sikou_Sagyou_Hozon.
 */
#include "ai_phase/sikou_gunsen.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gunbi.h"
#include "ai_phase/sikou_husin.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/ryouchi_list.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/kaiiki_route.h"
#include "data/sikou_hyouka.h"
#include "data/sikou_rinsetu.h"
#include "platform/random.h"

namespace {

// One ship kind, with exec naming the member of the call table that runs its command.
struct gunsen_syurui {
    int meirei;      // execution number
    int code;        // the prompt number the limits are asked with
    uint32_t tanka;  // price of one ship
    void (*sikou_call_list::*exec)();
};

// The strongest ship first.
constexpr std::array<gunsen_syurui, 3> kGunsenJun = {{
    {GUNBI_TEKKOU, 15, 5000, &sikou_call_list::gunbi_tekkou},
    {GUNBI_ATAKA, 14, 500, &sikou_call_list::gunbi_ataka},
    {GUNBI_GUNSEN, 13, 100, &sikou_call_list::gunbi_gunsen},
}};

constexpr int8_t kSuigunKuni[] = {8, 9};
constexpr int8_t kSuigunKaiiki[] = {9, 10, 11};
constexpr uint8_t kSuigunRank = 5;
constexpr uint8_t kKyuuyoRank = 3;
// The port level each of the three ship kinds needs for supply, in rising order so that supply can
// stop at the first level not met.
constexpr int16_t kKyuuyoKouLevel[3] = {1, 10, 50};
constexpr uint8_t kTyuuryuuLevel = 5;
constexpr int32_t kTyuuryuuYutaka = 1000;
constexpr int kTyuuryuuHonjou = 1;  // the general choice for the main castle passes over none

template <typename F>
void SiroList_Each(F f) {
    // The count is clamped and invalid ids are skipped, so callers only ever see valid castles of
    // the holdings list.
    const int n = std::clamp<int>(ryouchi_list.siro_count, 0, RYOUCHI_SIRO_MAX);
    for (int i = 0; i < n; ++i)
        if (Siro_Id_Valid(ryouchi_list.siro[i]))
            f(ryouchi_list.siro[i]);
}

bool In(const int8_t* first, const int8_t* last, int8_t v) {
    return std::find(first, last, v) != last;
}

bool In_SiroList(int16_t castle) {
    const int n = std::clamp<int>(ryouchi_list.siro_count, 0, RYOUCHI_SIRO_MAX);
    return std::find(ryouchi_list.siro, ryouchi_list.siro + n, castle) != ryouchi_list.siro + n;
}

// Scans every general for one of the house stationed at the castle.
bool Tyuuryuu_Ari(int8_t house, int16_t castle) {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house == house && b.stationed == 1 && b.stationed_castle == castle)
            return true;
    }
    return false;
}

void Tyuuryuu_Jikkou(int8_t house, int16_t target, int16_t general) {
    busho& b = busho_table[general];
    // A general who already lives at or serves the target is not moved and costs nothing.
    if (target == b.residence || target == b.serving_castle)
        return;
    Sikou_Sagyou_Hozon hozon;
    siji_sagyou.value_word = target;
    Sikou_SentakuBusyo_Set(general);
    const uint32_t cost = Gunbi_TyuuryuuCost_Calc(general, house);
    // The origin is the serving castle when there is one, else the residence.
    Sikou_SentakuSiro_Set(b.serving_castle != SIRO_NONE ? b.serving_castle : b.residence);
    // The share must exceed the cost; a share equal to the cost is not enough.
    if (Sikou_GunbiKane_Get(house) <= cost)
        return;
    sikou_calls.gunbi_tyuuryuu();
    // A stationing the executor did not carry out is not paid for.
    if (b.stationed == 1)
        Sikou_Gunbi_Siharai(house, cost, 1);
}

}  // namespace

bool Sikou_Suigun_Hituyou_Check(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return false;
    const daimyouk& d = daimyouk_table[house];
    // Three reasons for a fleet are gathered from the house's port castles, those with port level
    // 0 or more.
    bool ports = false;
    bool rank_sea = false;
    bool target_by_sea = false;
    SiroList_Each([&](int16_t c) {
        const siro& s = siro_table[c];
        if (s.house != house || s.port_level < 0)
            return;
        ports = true;
        rank_sea = rank_sea || (d.rank >= kSuigunRank &&
                                In(std::begin(kSuigunKaiiki), std::end(kSuigunKaiiki), s.sea_area));
        const kaiiki_route_row* row = Sikou_KaiikiRow_Get(c);
        // Once one route reaches a target castle, the remaining castles skip the route scan.
        if (row == nullptr || target_by_sea)
            return;
        // Word 0 of a route row is skipped; each other word is a reachable castle or SIRO_NONE.
        for (int w = 1; w < KAIIKI_ROUTE_WORDS; ++w) {
            const int16_t reach = (*row)[w];
            if (reach == SIRO_NONE)
                continue;
            for (int16_t t : d.keikaku.target_castles)
                target_by_sea = target_by_sea || (t != SIRO_NONE && t == reach);
        }
    });
    // Without a port of its own, the house never needs a fleet, whatever the other reasons say.
    if (!ports)
        return false;
    const bool main_province =
        Siro_Id_Valid(d.main_castle) &&
        In(std::begin(kSuigunKuni), std::end(kSuigunKuni), siro_table[d.main_castle].province);
    return main_province || rank_sea || SUIGUN_HITUYOU_DAISAN || target_by_sea;
}

int16_t Sikou_ZousenSiro_Select(int8_t house) {
    int16_t place = SIRO_NONE;
    int32_t best = 0;
    SiroList_Each([&](int16_t c) {
        const siro& s = siro_table[c];
        if (s.house != house || s.port_level < 0)
            return;
        // Each port level counts ten against the castle's fleet evaluation: port level 3 with
        // evaluation 12 scores 18. A castle wins outright only by scoring above the best so far,
        // which starts at 0.
        const int32_t score = s.port_level * 10 - Siro_Suigun_Hyouka(c);
        if (score > best) {
            best = score;
            place = c;
        } else if (score == best) {
            if (In(std::begin(kSuigunKaiiki), std::end(kSuigunKaiiki), s.sea_area) ||
                (place != SIRO_NONE && c < place))
                place = c;
        }
    });
    return place;
}

void Sikou_Gunsen_Jikkou(int8_t house, int16_t general, int16_t castle) {
    for (const gunsen_syurui& k : kGunsenJun) {
        const int m = Gunbi_GunsenJougen_Get(k.code, general, castle);
        if (m <= 0)
            continue;
        // The count is the smaller of the two limits, then cut to what a quarter of the money
        // share buys. For example, a share of 3000 gives 750, which pays for at most one ship at
        // 500.
        int64_t n = std::min<int>(m, Gunbi_GunsenJougen_Calc(k.code - GUNSEN_MEIREI_FIRST, general, castle));
        const uint32_t quarter = Sikou_GunbiKane_Get(house) / 4;
        if (quarter < n * k.tanka)
            n = quarter / k.tanka;
        // A kind that cannot be afforded falls through to the next, cheaper one; the first kind
        // built ends the command.
        if (n <= 0)
            continue;
        gamen_work.slider_amount = static_cast<uint32_t>(n);
        sys_joutai.meirei_bangou = Gunbi_MeireiBangou_Get(k.meirei);
        // The money is taken before the executor runs, and the CP after it.
        Sikou_Gunbi_Siharai(house, static_cast<uint64_t>(n) * k.tanka, 0);
        (sikou_calls.*k.exec)();
        Sikou_Gunbi_Siharai(house, 0, 1);
        return;
    }
}

void Sikou_Gunsen_Kenzou(int8_t house) {
    if (Sikou_GunbiCp_Get(house) == 0 || !Sikou_Suigun_Hituyou_Check(house))
        return;
    const int16_t yard = Sikou_ZousenSiro_Select(house);
    if (yard == SIRO_NONE)
        return;
    // No general chosen for the yard's province means nothing is built.
    const int16_t general = Sikou_Kuni_SeijiBusyo_Select(house, siro_table[yard].province);
    if (general == BUSHO_NONE)
        return;
    Sikou_Sagyou_Hozon hozon;
    Sikou_SentakuSiro_Set(yard);
    // The slider is cleared before Sikou_Gunsen_Jikkou sets it, so no value left by an earlier
    // command is read.
    gamen_work.slider_amount = 0;
    Sikou_SentakuBusyo_Set(general);
    Sikou_Gunsen_Jikkou(house, general, yard);
}

void Sikou_Gunsen_Kyuuyo(int8_t house) {
    // Only houses of rank 3 or more are given free ships.
    if (!Daimyouk_Id_Valid(house) || daimyouk_table[house].rank < kKyuuyoRank)
        return;
    const int r = daimyouk_table[house].rank;
    SiroList_Each([r](int16_t c) {
        siro& s = siro_table[c];
        if (s.port_level < 0)
            return;
        for (int kind = 0; kind < 3; ++kind) {
            // Stops at the first level not met: port level 10 supplies kinds 0 and 1.
            if (s.port_level < kKyuuyoKouLevel[kind])
                break;
            // The ships a castle holds stop at 999 a kind, as the ship commands keep them.
            const int add = plat::rand_next() % (r + 1);
            s.ships[kind] = static_cast<int16_t>(std::min<int>(s.ships[kind] + add, SIKOU_KYUUYO_JOUGEN));
        }
    });
}

bool Sikou_TyuuryuuKouho_Check(int8_t house, int16_t castle) {
    if (!Daimyouk_Id_Valid(house) || !Siro_Id_Valid(castle) || !In_SiroList(castle))
        return false;
    const daimyouk& d = daimyouk_table[house];
    const siro& s = siro_table[castle];
    // The castle must be held by the house head and lie in a province the plan marks as exposed.
    if (s.lord != d.head || !Kuni_Id_Valid(s.province) || d.keikaku.exposed[s.province] != 1)
        return false;
    // A province where any general of the house lives or serves is ruled out.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house)
            continue;
        for (int16_t c : {b.residence, b.serving_castle})
            if (Siro_Id_Valid(c) && siro_table[c].province == s.province)
                return false;
    }
    bool hostile = false;
    for (const siro_rinsetu& link : s.rinsetu) {
        if (!Siro_Id_Valid(link.neighbour))
            continue;
        const int8_t owner = siro_table[link.neighbour].house;
        hostile = hostile || (owner != house && Sikou_TekiJinei_Check(house, owner));
    }
    if (!hostile)
        return false;
    // A qualifying castle is weak (level 5 or less) or rich (mine or castle town of 1000 or more).
    return s.level <= kTyuuryuuLevel || s.mine >= kTyuuryuuYutaka || s.town >= kTyuuryuuYutaka;
}

// Keeps the castles that fail the candidate test at the front, in their order. The tail is set to
// SIRO_NONE only when at least one castle was kept.
int Sikou_TyuuryuuKouho_Filter(int8_t house, int16_t* castles, int count) {
    int kept = 0;
    for (int i = 0; i < count; ++i)
        if (!Sikou_TyuuryuuKouho_Check(house, castles[i]))
            castles[kept++] = castles[i];
    if (kept > 0)
        std::fill(castles + kept, castles + count, SIRO_NONE);
    return kept;
}

void Sikou_Tyuuryuu_Kaijo(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return;
    std::array<int16_t, SIRO_MAX> castles{};
    int n = 0;
    // Collects each distinct castle where a general of the house is stationed.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house || b.stationed != 1 || !Siro_Id_Valid(b.stationed_castle))
            continue;
        if (std::find(castles.begin(), castles.begin() + n, b.stationed_castle) == castles.begin() + n)
            castles[n++] = b.stationed_castle;
    }
    const int kept = Sikou_TyuuryuuKouho_Filter(house, castles.data(), n);
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.house != house || b.stationed != 1 ||
            std::find(castles.begin(), castles.begin() + kept, b.stationed_castle) == castles.begin() + kept)
            continue;
        // A general with neither a residence nor a serving castle keeps his stationing.
        if (b.residence == SIRO_NONE && b.serving_castle == SIRO_NONE)
            continue;
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
    }
}

int16_t Sikou_TyuuryuuSiro_Select(int8_t house) {
    int16_t best = SIRO_NONE;
    uint32_t best_value = 0;
    SiroList_Each([&](int16_t c) {
        if (!Sikou_TyuuryuuKouho_Check(house, c) || Tyuuryuu_Ari(house, c))
            return;
        const uint32_t v = Sikou_Siro_Kati(c);
        // Only a value above 0 is chosen. Ties go to the lower castle id whatever the list order.
        if (v > best_value || (v == best_value && v > 0 && c < best)) {
            best_value = v;
            best = c;
        }
    });
    return best;
}

int16_t Sikou_TyuuryuuBusyo_Select(int8_t house, int mode) {
    if (!Daimyouk_Id_Valid(house))
        return BUSHO_NONE;
    const daimyouk& d = daimyouk_table[house];
    int16_t best = BUSHO_NONE;
    int best_value = -1;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // Passes over the head, his heirs, generals with a nonzero kubun and any general who is
        // not free.
        if (b.house != house || g == d.head || b.sikou_busyo_kubun != 0 || !Sikou_Busyo_Jiyuu(g))
            continue;
        if (std::find(std::begin(d.heirs), std::end(d.heirs), g) != std::end(d.heirs))
            continue;
        const int16_t c = Busyo_Siro_Get(g);
        if (!Siro_Id_Valid(c) || siro_table[c].house != house)
            continue;
        // The front's choice passes over the castles that already hold a stationed general.
        if (mode != kTyuuryuuHonjou && Sikou_TyuuryuuKouho_Check(house, c) && Tyuuryuu_Ari(house, c))
            continue;
        const int v = Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, g);
        // Strictly greater keeps the lowest id among equal politics. Starting best_value at -1
        // lets a general with politics of 0 be chosen.
        if (v > best_value) {
            best_value = v;
            best = g;
        }
    }
    return best;
}

void Sikou_Tyuuryuu_Bouei(int8_t house) {
    // Stale stationing is lifted before the CP check, so it is lifted even on a turn with no CP
    // for a new stationing.
    Sikou_Tyuuryuu_Kaijo(house);
    if (Sikou_GunbiCp_Get(house) == 0)
        return;
    const int16_t target = Sikou_TyuuryuuSiro_Select(house);
    if (target == SIRO_NONE)
        return;
    const int16_t general = Sikou_TyuuryuuBusyo_Select(house, 0);
    if (general != BUSHO_NONE)
        Tyuuryuu_Jikkou(house, target, general);
}

void Sikou_Tyuuryuu_Honjou(int8_t house) {
    Sikou_Tyuuryuu_Kaijo(house);
    if (Sikou_GunbiCp_Get(house) == 0 || !Daimyouk_Id_Valid(house))
        return;
    // The main castle is the target as it stands, without the front candidate test.
    const int16_t target = daimyouk_table[house].main_castle;
    if (!Siro_Id_Valid(target))
        return;
    const int16_t general = Sikou_TyuuryuuBusyo_Select(house, kTyuuryuuHonjou);
    if (general != BUSHO_NONE)
        Tyuuryuu_Jikkou(house, target, general);
}
