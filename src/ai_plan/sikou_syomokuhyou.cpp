/*
 * Chooses a computer house's main target, slot 0 of its plan with a rally castle, and answers the
 * province queries its planning uses. Sikou_SyoMokuhyou_Kettei asks Sikou_KouhoKuni_Sentei for
 * candidate provinces by rank, with ties settled by Sikou_Kuni_Hyouka. It tries each candidate
 * through Sikou_Kuni_SyoMokuhyou_Set until one sets a target. Province_Castles gathers a
 * province's castles that pass a test, and kougeki_taisyou reads the house's friends and truce
 * houses once per object for repeated attack checks. Sikou_TaisyouDaimyouk_Mokuhyou_Set and
 * Sikou_KougekiKuni_Map read the global ryouchi_list, so it must hold the house's territory when
 * they run.
 */
#include "ai_plan/sikou_syomokuhyou.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_list.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/ryouchi_list.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/sikou_hyouka.h"
#include "data/sikou_rinsetu.h"
#include "data/siro_route_walks.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

// A candidate province's rank starts above every real rank.
constexpr int KOUHO_RANK_KISO = 70;
// Returned when the province holds no castle the house may attack and reach;
// Sikou_KouhoKuni_Sentei compares against it to drop such candidates.
constexpr double KUNI_HYOUKA_NASI = -1.0;
// Worked rating: factor 100 and worth 5000 give 5000; level 2, kind 1, garrison 300 and 1000
// soldiers give a burden of 200+200+300+1000 = 1700, times 10 is 17000; so 5000 - 17000 + 100000 =
// 88000.
constexpr double KUNI_HYOUKA_KISO = 100000.0;
constexpr int KUNI_HYOUKA_RANSUU_HABA = 41;
constexpr int KUNI_HYOUKA_RANSUU_KISO = 80;

using kuni_siro_cells = std::array<int16_t, KUNI_SIRO_LIST_MAX>;

// An invalid id never counts as listed, so an owner or group house of DAIMYOUK_NONE matches no
// list cell.
bool In_House_List(const std::array<uint8_t, DAIMYOUK_LIST_MAX>& list, int8_t h) {
    return Daimyouk_Id_Valid(h) && std::ranges::find(list, static_cast<uint8_t>(h)) != list.end();
}

// Slot 0 and its rally castle, every other slot and rally castle freed.
void Slot0_Set(daimyouk_keikaku& k, int16_t target, int16_t rally) {
    // Both arrays are cleared before slot 0 is written, so the plan is left with this single
    // target and rally castle.
    std::ranges::fill(k.target_castles, SIRO_NONE);
    std::ranges::fill(k.rally_castles, SIRO_NONE);
    k.target_castles[0] = target;
    k.rally_castles[0] = rally;
}

// Writes into out, in id order, the castles of the province's id range that pass the test. The
// range is clipped at 0 and SIRO_MAX, and the walk stops once out is full. Unused cells stay
// SIRO_NONE.
template <typename Test>
int16_t Province_Castles(int8_t province, kuni_siro_span out, Test test) {
    std::ranges::fill(out, SIRO_NONE);
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    int16_t n = 0;
    for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX && n < KUNI_SIRO_LIST_MAX; ++c) {
        if (test(c))
            out[n++] = c;
    }
    return n;
}

// Sikou_Siro_Kougeki_Taisyou castle after castle for one house: its friends and the houses under
// truce with it are listed when first needed, once, as a walk of castles changes no relation.
class kougeki_taisyou {
public:
    explicit kougeki_taisyou(int8_t house) : house_(house) {}

    // Gives 0 for an invalid castle or one the house owns, and 1 for an ownerless castle without
    // reading the lists. Any other castle gives 1 only when its owner is neither a friend nor
    // under truce.
    uint8_t Siro(int16_t castle) {
        if (!Siro_Check(castle, "Sikou_Siro_Kougeki_Taisyou"))
            return 0;
        const int8_t owner = siro_table[castle].house;
        if (owner == DAIMYOUK_NONE)
            return 1;
        if (owner == house_)
            return 0;
        // The lists are read on the first castle held by another house and are reused by every
        // later call on this object.
        if (!listed_) {
            Daimyouk_Mikata_List(house_, friends_);
            Sikou_Teisen_Daimyouk_List(house_, truce_);
            listed_ = true;
        }
        return In_House_List(friends_, owner) || In_House_List(truce_, owner) ? 0 : 1;
    }

private:
    int8_t house_;
    bool listed_ = false;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> friends_{};
    std::array<uint8_t, DAIMYOUK_LIST_MAX> truce_{};
};

}  // namespace

uint8_t Sikou_Siro_Kougeki_Taisyou(int8_t house, int16_t castle) {
    return kougeki_taisyou(house).Siro(castle);
}

// The house's own castles in the province are the route origins; with none there, every castle
// fails and the count is 0.
int16_t Sikou_KuniTekiSiro_List(int8_t province, int8_t house, kuni_siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    if (!Kuni_Id_Valid(province) || !Daimyouk_Check(house, "Sikou_KuniTekiSiro_List"))
        return 0;
    kuni_siro_cells own{};
    const int16_t n_own =
        Province_Castles(province, own, [house](int16_t c) { return siro_table[c].house == house; });
    std::array<uint8_t, DAIMYOUK_LIST_MAX> friends{};
    std::array<uint8_t, DAIMYOUK_LIST_MAX> truce{};
    Daimyouk_Mikata_List(house, friends);
    Sikou_Teisen_Daimyouk_List(house, truce);
    const auto shunned = [&](int8_t h) { return In_House_List(friends, h) || In_House_List(truce, h); };
    return Province_Castles(province, out, [&](int16_t x) {
        const siro& s = siro_table[x];
        // A castle without a ruling group is judged by its owner alone.
        const int8_t group_house = Bushog_Id_Valid(s.group) ? bushog_table[s.group].house : DAIMYOUK_NONE;
        // Both the owner and the ruling group's house are tested, so a castle ruled by a friend's
        // group is excluded even when a third house owns it.
        if (s.house == house || group_house == house || shunned(s.house) || shunned(group_house))
            return false;
        for (int i = 0; i < n_own; ++i) {
            if (Siro_RouteSikou_Search(own[i], x, house) <= ROUTE_KYORI_JOUGEN)
                return true;
        }
        return false;
    });
}

double Sikou_Kuni_Hyouka(int8_t province, int8_t house) {
    kuni_siro_cells list{};
    const int16_t n = Sikou_KuniTekiSiro_List(province, house, list);
    if (n == 0)
        return KUNI_HYOUKA_NASI;
    // The castle figures are those of the last castle of the list.
    const siro& last = siro_table[list[n - 1]];
    const int64_t worth = Siro_Senryoku_Get(list[n - 1]);
    int64_t soldiers = 0;
    // Soldiers of the house's active generals stationed at any listed castle add to the burden;
    // all others are ignored.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house != house || !Sikou_Busyo_Katudou(g))
            continue;
        const int16_t at = Busyo_Siro_Get(g);
        if (at != SIRO_NONE && std::find(list.begin(), list.begin() + n, at) != list.begin() + n)
            soldiers += busho_table[g].soldiers;
    }
    // A draw modulo 41 added to 80 gives a factor from 80 to 120, which scales the castle's worth
    // between 80% and 120%.
    const int factor = KUNI_HYOUKA_RANSUU_KISO + plat::rand_next() % KUNI_HYOUKA_RANSUU_HABA;
    const int64_t burden = 100 * int64_t{last.level} + 200 * int64_t{last.kind} + last.garrison + soldiers;
    return static_cast<double>(factor) * static_cast<double>(worth) / 100.0 -
           static_cast<double>(burden) * 10.0 + KUNI_HYOUKA_KISO;
}

// The lowest rank below 70 wins, so a rank of 70 or more is never chosen. A candidate with no
// attackable castle is marked done when it would become the best. On equal ranks, the later
// candidate wins only with a strictly higher rating. Example: ranks 3, 1, 1 make candidate 0 the
// best, then candidate 1, and then candidates 1 and 2 are rated against each other.
int8_t Sikou_KouhoKuni_Sentei(int8_t house, std::span<uint8_t, KOUHO_KUNI_MAX> done) {
    if (!Daimyouk_Check(house, "Sikou_KouhoKuni_Sentei"))
        return KUNI_NONE;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    int best_rank = KOUHO_RANK_KISO;
    int best = -1;
    const auto rate = [&](int i) {
        const uint8_t p = k.initial_provinces[i].province;
        return Kuni_Id_Valid(p) ? Sikou_Kuni_Hyouka(static_cast<int8_t>(p), house) : KUNI_HYOUKA_NASI;
    };
    for (int i = 0; i < KOUHO_KUNI_MAX; ++i) {
        if (done[i] != 0)
            continue;
        const int rank = k.initial_provinces[i].rank;
        if (rank < best_rank) {
            if (rate(i) == KUNI_HYOUKA_NASI) {
                done[i] = 1;
                continue;
            }
            best_rank = rank;
            best = i;
        } else if (rank == best_rank && best >= 0) {
            // Equal ranks: the current best is rated afresh first, then the candidate.
            const double best_rating = rate(best);
            if (rate(i) > best_rating)
                best = i;
        }
    }
    // With no candidate left, every cell is marked, so the caller sees all candidates done.
    if (best < 0) {
        std::ranges::fill(done, uint8_t{1});
        return KUNI_NONE;
    }
    // The pick is marked done, so the next call moves on even when this province yields no target.
    done[best] = 1;
    return static_cast<int8_t>(k.initial_provinces[best].province);
}

// Open castles are those that pass Sikou_Siro_Tekitai_Hantei. Those flagged by
// Sikou_Siro_TekiRinsetu_Hantei are attacked overland from a nearby own castle; failing that, a
// port reached by sea becomes the target. Nothing is written unless both a target and a rally
// castle are found.
uint8_t Sikou_Kuni_SyoMokuhyou_Set(int8_t province, int8_t house) {
    if (!Kuni_Id_Valid(province) || !Daimyouk_Check(house, "Sikou_Kuni_SyoMokuhyou_Set"))
        return 0;
    kuni_siro_cells open{};
    const int16_t n = Province_Castles(
        province, open, [house](int16_t c) { return Sikou_Siro_Tekitai_Hantei(house, c) == 1; });
    std::array<uint8_t, KUNI_SIRO_LIST_MAX> flags{};
    int flagged = 0;
    int16_t target = SIRO_NONE;
    for (int i = 0; i < n; ++i) {
        flags[i] = Sikou_Siro_TekiRinsetu_Hantei(house, open[i]);
        if (flags[i] == 1) {
            ++flagged;
            target = open[i];
        }
    }
    int16_t rally = SIRO_NONE;
    if (flagged == 0) {
        // No open ground beside any of them: only a landing from the sea is left.
        const int16_t ports = Sikou_Kouwan_Siro_Filter(n, open);
        if (ports == 0)
            return 0;
        if (ports > 1)
            Sikou_HyoukaSiro_Sort(province, house, ports, open);
        for (int i = 0; i < ports && rally == SIRO_NONE; ++i) {
            target = open[i];
            rally = Sikou_KaijouSyutujin_Siro_Get(province, house, target);
        }
        if (rally == SIRO_NONE)
            return 0;
    } else {
        if (flagged > 1)
            target = Sikou_HyoukaSiro_Sentei(province, house, open, flags);
        if (target == SIRO_NONE)
            return 0;
        rally = Sikou_Kinrin_Jisiro_Sagasu(house, target);
        if (rally == SIRO_NONE)
            return 0;
    }
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // The province is recorded together with slot 0; Sikou_TaisyouDaimyouk_Mokuhyou_Set leaves it
    // unchanged.
    k.slot0_province = static_cast<uint8_t>(province);
    Slot0_Set(k, target, rally);
    return 1;
}

// Runs only while the military-planning flag is 0, and candidate cells holding LIST8_AKI start as
// done. Every pick is marked done, so at most five provinces are tried before none is left. The
// flag then rises, and later calls return at once.
void Sikou_SyoMokuhyou_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_SyoMokuhyou_Kettei"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (k.military_plan != 0)
        return;
    std::array<uint8_t, KOUHO_KUNI_MAX> done{};
    for (int i = 0; i < KOUHO_KUNI_MAX; ++i)
        done[i] = k.initial_provinces[i].province == LIST8_AKI ? 1 : 0;
    for (;;) {
        const int8_t p = Sikou_KouhoKuni_Sentei(house, done);
        if (p == KUNI_NONE) {
            if (std::ranges::all_of(done, [](uint8_t d) { return d != 0; }))
                k.military_plan = 1;
            return;
        }
        if (Sikou_Kuni_SyoMokuhyou_Set(p, house) == 1)
            return;
    }
}

// Only castles in the land and sea territory lists that the target house owns count. With none,
// the opening plan runs and 1 is returned even if it set nothing. A single castle is taken
// unrated. Among several, the earliest with the highest Sikou_TaisyouSiro_Hyouka above 0 wins; if
// none rates above 0, the result is 0.
uint8_t Sikou_TaisyouDaimyouk_Mokuhyou_Set(int8_t house, int8_t target_house) {
    if (!Daimyouk_Check(house, "Sikou_TaisyouDaimyouk_Mokuhyou_Set"))
        return 0;
    std::array<int16_t, RYOUCHI_RIKU_MAX + RYOUCHI_KAIJOU_MAX> list{};
    int n = 0;
    const auto take = [&](const int16_t* cells, int count) {
        for (int i = 0; i < count; ++i) {
            if (Siro_Id_Valid(cells[i]) && siro_table[cells[i]].house == target_house)
                list[n++] = cells[i];
        }
    };
    take(ryouchi_list.riku, ryouchi_list.riku_count);
    take(ryouchi_list.kaijou, ryouchi_list.kaijou_count);
    if (n == 0) {
        Sikou_SyoMokuhyou_Kettei(house);
        return 1;
    }
    int16_t target = list[0];
    if (n > 1) {
        target = SIRO_NONE;
        double best = 0.0;
        for (int i = 0; i < n; ++i) {
            const double r = Sikou_TaisyouSiro_Hyouka(house, list[i]);
            if (r > best) {
                best = r;
                target = list[i];
            }
        }
        if (target == SIRO_NONE)
            return 0;
    }
    const int16_t rally = Sikou_Kinrin_Jisiro_Sagasu(house, target);
    if (rally == SIRO_NONE)
        return 0;
    Slot0_Set(daimyouk_table[house].keikaku, target, rally);
    return 1;
}

// A castle from the sea list marks its province 1, and one from the land or outer lists marks it
// 2. Taking the maximum keeps a 2 from being lowered. A single kougeki_taisyou serves all three
// lists.
void Sikou_KougekiKuni_Map(int8_t house, kuni_span out) {
    std::ranges::fill(out, uint8_t{0});
    kougeki_taisyou taisyou(house);
    const auto mark = [&](const int16_t* cells, int count, uint8_t value) {
        for (int i = 0; i < count; ++i) {
            const int16_t c = cells[i];
            if (!Siro_Id_Valid(c) || taisyou.Siro(c) != 1)
                continue;
            const int8_t p = siro_table[c].province;
            if (Kuni_Id_Valid(p))
                out[p] = std::max(out[p], value);
        }
    };
    mark(ryouchi_list.kaijou, ryouchi_list.kaijou_count, 1);
    mark(ryouchi_list.riku, ryouchi_list.riku_count, 2);
    mark(ryouchi_list.keiyu, ryouchi_list.keiyu_count, 2);
}

// Mode 1 keeps only castles with a port level of 0 or more, and one kougeki_taisyou serves the
// whole province.
int16_t Sikou_KuniKougekiSiro_List(int8_t house, int8_t province, kuni_siro_span out, int mode) {
    std::ranges::fill(out, SIRO_NONE);
    if ((mode != 1 && mode != 2) || !Kuni_Id_Valid(province))
        return 0;
    kougeki_taisyou taisyou(house);
    return Province_Castles(province, out, [&taisyou, mode](int16_t c) {
        if (mode == 1 && siro_table[c].port_level < 0)
            return false;
        return taisyou.Siro(c) == 1;
    });
}

bool Sikou_KaijouKougeki_Kanou(int16_t castle, int8_t house) {
    if (!Siro_Id_Valid(castle) || Sikou_KaiikiRow_Get(castle) == nullptr)
        return false;
    return Sikou_KaijouSyutujin_Siro_Get(siro_table[castle].province, house, castle) != SIRO_NONE;
}

// Compacts the list in place and keeps its order: 5, 9, 12 with 9 not strikable become 5, 12, then
// SIRO_NONE to the end.
void Sikou_KaijouKougeki_Filter(int8_t house, std::span<int16_t, KAIJOU_KOUGEKI_MAX> castles) {
    int kept = 0;
    for (int16_t c : castles) {
        if (Sikou_KaijouKougeki_Kanou(c, house))
            castles[kept++] = c;
    }
    std::fill(castles.begin() + kept, castles.end(), SIRO_NONE);
}
