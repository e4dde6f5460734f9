/*
 * Rates and picks castles for a house's planning. It tests whether a castle or its surroundings
 * count as hostile, rates castles by province worth, guns, defence, the house's soldiers there and
 * a random factor, and picks a best castle by rating, route cost or navy. It also compacts or
 * reorders castle lists. A heisi_ichiran carries one house's soldier sums per castle through a
 * pick so that each castle rated does not rescan every general. Every rating draws one random
 * number, including for an invalid castle, so the order in which castles are rated fixes which
 * draw each one gets.
 */
#include "data/sikou_hyouka.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni.h"
#include "core/ryouchi_list.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "data/busho_rules.h"
#include "data/kaiiki_route.h"
#include "data/query_list.h"
#include "data/sikou_internal.h"
#include "data/sikou_rinsetu.h"
#include "data/siro_route_walks.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

// A route cost the picks do not accept stands for this.
constexpr int ROUTE_KYORI_KYOHI = 120;
// The castles beyond free-passage castles the hostile-ground test walks at a time.
constexpr int TUUKA_LIST_MAX = 64;
// Position bonuses of a castle.
constexpr int ICHI_HONJOU_TONARI = 20;
// Given when the castle is the main castle of a house h whose bloc_leader entry in the rating
// house's plan is set; any other castle gets ICHI_SONOTA.
constexpr int ICHI_TEKI_HONJOU = 15;
constexpr int ICHI_SONOTA = 10;
// The random factor of a rating runs from 80 to 120.
constexpr int HYOUKA_RANSUU_HABA = 41;
constexpr int HYOUKA_RANSUU_KISO = 80;

using siro_marks = std::array<bool, SIRO_MAX>;

using sikou_siro::Has_Right;
using sikou_siro::Owner;
using sikou_siro::Riyou;
using sikou_siro::Tuuka;

// Counts the road link slots that hold a neighbour; the route pick prefers the castle with fewer
// of them when costs tie.
int Links_Used(int16_t castle) {
    int n = 0;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu)
        n += link.neighbour != SIRO_NONE ? 1 : 0;
    return n;
}

// Soldiers of the active generals standing at the castle: of the house, or of any house for -1.
int64_t Heisi_At(int16_t castle, int8_t house, bool any_house) {
    int64_t sum = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // Only active generals count, and every call scans all BUSHO_MAX generals, which
        // heisi_ichiran avoids for repeated castles of one house.
        if (!Sikou_Busyo_Katudou(g) || (!any_house && b.house != house))
            continue;
        if (Busyo_Siro_Get(g) == castle)
            sum += b.soldiers;
    }
    return sum;
}

int Draw_Factor() {
    // One draw per call: a draw of 100 gives 100 % 41 = 18, so the factor is 98.
    return HYOUKA_RANSUU_KISO + plat::rand_next() % HYOUKA_RANSUU_HABA;
}

// factor*bonus*(worth+guns)/1000 less the defence and 30 per soldier. Example: factor 100, bonus
// 10, worth 50000 and gun_production 5 (guns 10000) give 60000; level 2 and kind 1 take 18000, and
// 500 soldiers take 15000, so the rating is 27000. Ratings can be negative.
double Rating(int factor, int bonus, int64_t worth, const siro& c, int64_t soldiers) {
    const int64_t guns = 2000 * int64_t{c.gun_production};
    const int64_t defence = 6000 * (int64_t{c.level} + c.kind);
    return static_cast<double>(factor) * bonus * static_cast<double>(worth + guns) / 1000.0 -
           static_cast<double>(defence) - 30.0 * static_cast<double>(soldiers);
}

// Orders castles by rating, highest first; equal ratings lower id first.
struct hyouka_cell {
    int16_t castle;
    double rating;
};
// The id tie-break makes the order complete, so equal ratings come out the same on every run.
void Sort_By_Rating(hyouka_cell* cells, int n) {
    std::stable_sort(cells, cells + n, [](const hyouka_cell& a, const hyouka_cell& b) {
        if (a.rating != b.rating)
            return a.rating > b.rating;
        return a.castle < b.castle;
    });
}

}  // namespace

// Active means a valid id that has appeared and is not absent, dead, ill or attached to another
// general.
bool Sikou_Busyo_Katudou(int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    const busho& b = busho_table[general];
    return b.appeared == 1 && b.absent == 0 && b.dead == 0 && b.illness == 0 && b.attached_to == BUSHO_NONE;
}

// Sums Siro_Senryoku_Calc over the province's castle range [first, end), clamped to the table. A
// range left at -1 by the map load starts at 0 and ends at -1, so it sums to 0.
int64_t Kuni_Senryoku_Get(int8_t province) {
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    int64_t sum = 0;
    for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c)
        sum += Siro_Senryoku_Calc(siro_table[c]);
    return sum;
}

// Weights the three ship counts 1, 10 and 50: ships of 3, 2 and 1 rate 3 + 20 + 50 = 73. An
// invalid castle rates 0.
int32_t Siro_Suigun_Hyouka(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Suigun_Hyouka"))
        return 0;
    const siro& s = siro_table[castle];
    return int32_t{s.ships[0]} + 10 * int32_t{s.ships[1]} + 50 * int32_t{s.ships[2]};
}

// ---- Tests ----

uint8_t Sikou_Teisen_Daimyouk_List(int8_t house, daimyouk_span out) {
    // Filling first leaves unused slots, and the whole list for an invalid house, marked empty.
    // Houses with a nonzero truce follow in id order.
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Sikou_Teisen_Daimyouk_List"))
        return 0;
    uint8_t n = 0;
    for (int k = 0; k < DAIMYOUK_MAX; ++k) {
        if (daimyouk_table[house].kankei[k].truce != 0)
            out[n++] = static_cast<uint8_t>(k);
    }
    return n;
}

// 1 when the castle counts as hostile to the house. An unowned castle is hostile unless its group
// is valid and the group's relation slot for the house is SERVED. An owned castle is not hostile
// when it is the house's own or its owner is invalid; otherwise it is hostile for relations NASI,
// KOUSEN and SYUKUTEKI.
uint8_t Sikou_Siro_Tekitai_Hantei(int8_t house, int16_t castle) {
    if (!Riyou(castle) || !Daimyouk_Id_Valid(house))
        return 0;
    const siro& s = siro_table[castle];
    if (s.house == DAIMYOUK_NONE) {
        if (!Bushog_Id_Valid(s.group))
            return 1;
        // When several slots name the house, the last one counts.
        uint8_t kind = BUSHOG_KANKEI_NASI;
        for (const bushog_kankei_daimyou& slot : bushog_table[s.group].house_slots) {
            if (slot.house == house)
                kind = slot.kind;
        }
        return kind == BUSHOG_KANKEI_SERVED ? 0 : 1;
    }
    if (s.house == house || !Daimyouk_Id_Valid(s.house))
        return 0;
    const int8_t kind = daimyouk_table[house].kankei[s.house].kind;
    return kind == KANKEI_NASI || kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI ? 1 : 0;
}

// Walks outward in waves from the castle, through free-passage castles only, and returns 1 at the
// first reachable neighbour that is hostile and not the house's. A wave holds at most
// TUUKA_LIST_MAX castles and drops the rest. Visited marks keep a castle out of later waves, so
// the walk ends.
uint8_t Sikou_Siro_TekiRinsetu_Hantei(int8_t house, int16_t castle) {
    if (!Riyou(castle))
        return 0;
    siro_marks visited{};
    std::array<int16_t, TUUKA_LIST_MAX> tuuka{};
    int n = 0;
    const auto open = [house](int16_t x) {
        return Owner(x) != house && Sikou_Siro_Tekitai_Hantei(house, x) == 1;
    };
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        const int16_t x = link.neighbour;
        if (!Riyou(x))
            continue;
        if (open(x))
            return 1;
        if (Tuuka(x) && n < TUUKA_LIST_MAX && !visited[x]) {
            tuuka[n++] = x;
            visited[x] = true;
        }
    }
    while (n > 0) {
        std::array<int16_t, TUUKA_LIST_MAX> next{};
        int m = 0;
        for (int i = 0; i < n; ++i) {
            for (const siro_rinsetu& link : siro_table[tuuka[i]].rinsetu) {
                const int16_t x = link.neighbour;
                if (!Riyou(x))
                    continue;
                if (open(x))
                    return 1;
                if (Tuuka(x) && !visited[x] && m < TUUKA_LIST_MAX) {
                    next[m++] = x;
                    visited[x] = true;
                }
            }
        }
        // The next wave replaces the current one; an empty wave ends the walk with 0.
        tuuka = next;
        n = m;
    }
    return 0;
}

// ---- Ratings ----

int Sikou_Siro_IchiBonus_Get(int8_t house, int16_t castle) {
    // An unusable castle or invalid house gets the plain bonus of 10.
    if (!Riyou(castle) || !Daimyouk_Id_Valid(house))
        return ICHI_SONOTA;
    const int16_t honjou = daimyouk_table[house].main_castle;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        // The SIRO_NONE test keeps empty link slots from matching when the house has no main
        // castle.
        if (link.neighbour != SIRO_NONE && link.neighbour == honjou)
            return ICHI_HONJOU_TONARI;
    }
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (daimyouk_table[h].main_castle == castle && k.bloc_leader[h] != KEIKAKU_HOUSE_NONE)
            return ICHI_TEKI_HONJOU;
    }
    return ICHI_SONOTA;
}

// The first call sums the soldiers of the house's active generals into sum_ per castle, and later
// calls answer from it. Moves of generals after that first call are not seen. Ids outside the
// table fall back to a full Heisi_At scan.
int64_t heisi_ichiran::At(int16_t castle) {
    if (!made_) {
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            const busho& b = busho_table[g];
            if (!Sikou_Busyo_Katudou(g) || b.house != house_)
                continue;
            const int16_t at = Busyo_Siro_Get(g);
            if (at >= 0 && at < SIRO_MAX)
                sum_[at] += b.soldiers;
        }
        made_ = true;
    }
    return castle >= 0 && castle < SIRO_MAX ? sum_[castle] : Heisi_At(castle, house_, false);
}

// type 0 and 3 use the position bonus, 1 a flat 1 and 2 double the bonus; any other type rates 0.
// The factor is drawn before the switch, and an invalid castle still draws once, so every call
// uses up one number.
double Sikou_Siro_Hyouka(int type, int8_t province, int8_t house, int16_t castle, heisi_ichiran* heisi) {
    if (!Siro_Check(castle, "Sikou_Siro_Hyouka")) {
        plat::rand_next();
        return 0.0;
    }
    const int64_t worth = Kuni_Senryoku_Get(province);
    const int64_t soldiers =
        heisi != nullptr && heisi->House() == house ? heisi->At(castle) : Heisi_At(castle, house, false);
    const int bonus = Sikou_Siro_IchiBonus_Get(house, castle);
    const int factor = Draw_Factor();
    const siro& c = siro_table[castle];
    switch (type) {
        case 0:
        case 3:
            return Rating(factor, bonus, worth, c, soldiers);
        case 1:
            return Rating(factor, 1, worth, c, soldiers);
        case 2:
            return Rating(factor, 2 * bonus, worth, c, soldiers);
        default:
            return 0.0;
    }
}

// Rates a target: the worth is taken from the castle's own province, and the soldiers of every
// house's active generals at the castle lower the rating.
double Sikou_TaisyouSiro_Hyouka(int8_t house, int16_t castle) {
    if (!Siro_Check(castle, "Sikou_TaisyouSiro_Hyouka")) {
        plat::rand_next();
        return 0.0;
    }
    const siro& c = siro_table[castle];
    const int64_t worth = Kuni_Senryoku_Get(c.province);
    const int64_t soldiers = Heisi_At(castle, house, true);
    const int bonus = Sikou_Siro_IchiBonus_Get(house, castle);
    return Rating(Draw_Factor(), bonus, worth, c, soldiers);
}

// ---- Picks ----

int16_t Sikou_HyoukaSiro_Sentei(int8_t province, int8_t house, kuni_siro_view castles,
                                kuni_siro_flags flags) {
    // Keeps the first castle with the highest rating above 0; it returns SIRO_NONE when no flagged
    // castle rates above 0. Each castle rated draws one number.
    int16_t best = SIRO_NONE;
    double best_rating = 0.0;
    heisi_ichiran heisi(house);
    for (int i = 0; i < KUNI_SIRO_LIST_MAX; ++i) {
        if (flags[i] != 1 || !Riyou(castles[i]))
            continue;
        const double r = Sikou_Siro_Hyouka(0, province, house, castles[i], &heisi);
        if (r > best_rating) {
            best_rating = r;
            best = castles[i];
        }
    }
    return best;
}

int16_t Sikou_HyoukaSiro_Sentei2(int8_t house, siro_view castles) {
    int16_t best = SIRO_NONE;
    double best_rating = 0.0;
    heisi_ichiran heisi(house);
    for (int16_t c : castles) {
        if (!Riyou(c))
            continue;
        const double r = Sikou_Siro_Hyouka(0, siro_table[c].province, house, c, &heisi);
        if (r > best_rating) {
            best_rating = r;
            best = c;
        }
    }
    return best;
}

// The lowest route cost wins, and any cost above ROUTE_KYORI_JOUGEN counts as ROUTE_KYORI_KYOHI.
// On equal costs the castle with fewer road links wins, then the one with the higher
// Siro_Senryoku_Get, then the lower id.
int16_t Sikou_RouteSiro_Sentei(int8_t house, int16_t target, std::span<const int16_t> castles) {
    int16_t best = SIRO_NONE;
    int best_cost = ROUTE_KYORI_JOUGEN + 1;
    int best_links = 0;
    int64_t best_worth = 0;
    for (int16_t x : castles) {
        if (!Riyou(x))
            continue;
        int cost = Siro_RouteSikou_Search(x, target, house);
        if (cost > ROUTE_KYORI_JOUGEN)
            cost = ROUTE_KYORI_KYOHI;
        const int links = Links_Used(x);
        const int64_t worth = Siro_Senryoku_Get(x);
        bool take = cost < best_cost;
        if (!take && best != SIRO_NONE && cost == best_cost) {
            if (links != best_links)
                take = links < best_links;
            else if (worth != best_worth)
                take = worth > best_worth;
            else
                take = x < best;
        }
        if (take) {
            best = x;
            best_cost = cost;
            best_links = links;
            best_worth = worth;
        }
    }
    return best;
}

// Looks first at the castle's own road neighbours of the house. Failing those, it searches wave by
// wave through free-passage castles, and the first wave that finds any of the house's castles
// decides. A single find is returned as it is; several go to Sikou_RouteSiro_Sentei with the start
// castle as target.
int16_t Sikou_Kinrin_Jisiro_Sagasu(int8_t house, int16_t castle) {
    if (!Riyou(castle))
        return SIRO_NONE;
    std::array<int16_t, SIRO_MAX> own{};
    std::array<int16_t, SIRO_MAX> tuuka{};
    int a = 0;
    int t = 0;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        const int16_t n = link.neighbour;
        if (!Riyou(n))
            continue;
        if (Owner(n) == house)
            own[a++] = n;
        if (Tuuka(n))
            tuuka[t++] = n;
    }
    const auto pick = [&](int count) {
        if (count == 1)
            return own[0];
        return Sikou_RouteSiro_Sentei(house, castle,
                                      std::span<const int16_t>(own.data(), static_cast<size_t>(count)));
    };
    if (a > 0)
        return pick(a);
    siro_marks visited{};
    while (t > 0) {
        std::array<int16_t, SIRO_MAX> next{};
        int m = 0;
        for (int i = 0; i < t; ++i) {
            for (const siro_rinsetu& link : siro_table[tuuka[i]].rinsetu) {
                const int16_t n = link.neighbour;
                if (!Riyou(n) || visited[n])
                    continue;
                // A castle of the house ends the search along that way: only free-passage castles
                // that are not the house's go into the next wave.
                if (Owner(n) == house)
                    own[a++] = n;
                else if (Tuuka(n))
                    next[m++] = n;
                visited[n] = true;
            }
        }
        if (a > 0)
            return pick(a);
        tuuka = next;
        t = m;
    }
    return SIRO_NONE;
}

int16_t Sikou_Kinrin_Jisiro_Get(int8_t house, int16_t castle) {
    return Sikou_Kinrin_Jisiro_Sagasu(house, castle);
}

// Only when the house has rights in the castle's sea area. It scans the route rows whose first
// castle lies in that area or in a neighbouring area where the house has rights, and takes the
// house's castle with a port and the highest navy rating; on equal ratings the first one found
// stays. The province argument is unused.
int16_t Sikou_KaijouSyutujin_Siro_Get(int8_t /*province*/, int8_t house, int16_t castle) {
    if (!Riyou(castle))
        return SIRO_NONE;
    const int8_t area = siro_table[castle].sea_area;
    if (!Has_Right(house, area))
        return SIRO_NONE;
    siro_marks seen{};
    int16_t best = SIRO_NONE;
    int32_t best_navy = 0;
    const auto rows_of_area = [&](int a) {
        for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
            if (!Riyou(row[0]) || siro_table[row[0]].sea_area != a)
                continue;
            for (int i = 1; i < KAIIKI_ROUTE_WORDS && row[i] != KAIIKI_ROUTE_END; ++i) {
                const int16_t x = row[i];
                if (!Riyou(x) || seen[x] || Owner(x) != house || siro_table[x].port_level <= 0)
                    continue;
                seen[x] = true;
                const int32_t navy = Siro_Suigun_Hyouka(x);
                if (best == SIRO_NONE || navy > best_navy) {
                    best = x;
                    best_navy = navy;
                }
            }
        }
    };
    rows_of_area(area);
    for (uint8_t b : suiiki_table[area].neighbours) {
        if (Has_Right(house, b))
            rows_of_area(b);
    }
    // A castle is chosen only when its navy rates strictly above the starting castle's own.
    if (best == SIRO_NONE || best_navy <= Siro_Suigun_Hyouka(castle))
        return SIRO_NONE;
    return best;
}

// ---- List operations ----

int16_t Sikou_Kouwan_Siro_Filter(int count, kuni_siro_span castles) {
    // Keeps, in order, the usable castles among the first count entries (clamped to the list size)
    // that have a sea route row, and marks the rest of the list empty.
    const int n = std::clamp(count, 0, static_cast<int>(KUNI_SIRO_LIST_MAX));
    std::array<int16_t, KUNI_SIRO_LIST_MAX> kept{};
    kept.fill(SIRO_NONE);
    int16_t k = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t c = castles[i];
        if (Riyou(c) && Sikou_KaiikiRow_Get(c) != nullptr)
            kept[k++] = c;
    }
    std::ranges::copy(kept, castles.begin());
    return k;
}

// Rates with type 1 (flat bonus, so the position does not count), drops unusable castles and marks
// the tail empty. Each usable castle draws one number, in list order.
void Sikou_HyoukaSiro_Sort(int8_t province, int8_t house, int count, kuni_siro_span castles) {
    const int n = std::clamp(count, 0, static_cast<int>(KUNI_SIRO_LIST_MAX));
    std::array<hyouka_cell, KUNI_SIRO_LIST_MAX> cells{};
    int m = 0;
    heisi_ichiran heisi(house);
    for (int i = 0; i < n; ++i) {
        if (Riyou(castles[i]))
            cells[m++] = {castles[i], Sikou_Siro_Hyouka(1, province, house, castles[i], &heisi)};
    }
    Sort_By_Rating(cells.data(), m);
    std::ranges::fill(castles, SIRO_NONE);
    for (int i = 0; i < m; ++i)
        castles[i] = cells[i].castle;
}

// Moves the usable castles to the front in order and marks the rest of the span empty.
int16_t Sikou_SiroList_Tumeru(siro_span castles) {
    int16_t n = 0;
    for (int16_t c : castles) {
        if (Riyou(c))
            castles[n++] = c;
    }
    std::fill(castles.begin() + n, castles.end(), SIRO_NONE);
    return n;
}

// Looks only at the first count entries, clamped to SIRO_LIST_MAX, but marks everything after the
// kept castles empty, to the span's end.
int16_t Sikou_SiroList_Tumeru2(int count, siro_span castles) {
    const int limit = std::clamp(count, 0, static_cast<int>(SIRO_LIST_MAX));
    int16_t n = 0;
    for (int i = 0; i < limit; ++i) {
        if (Riyou(castles[i]))
            castles[n++] = castles[i];
    }
    std::fill(castles.begin() + n, castles.end(), SIRO_NONE);
    return n;
}

// Keeps the candidates whose owner is a bloc leader in the house's plan and whose province has a
// target rank. It writes them rank by rank, 0 upward, by the province importance rank, and each
// rank group is sorted by rating. Castles in ryouchi_list.riku are rated with type 2 (double
// bonus), the others with type 3.
int16_t Sikou_MokuhyouKouho_Junjo(int8_t house, siro_view candidates, siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    if (!Daimyouk_Check(house, "Sikou_MokuhyouKouho_Junjo"))
        return 0;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    std::array<bool, DAIMYOUK_MAX> head{};
    for (uint8_t leader : k.bloc_leader) {
        if (leader < DAIMYOUK_MAX)
            head[leader] = true;
    }
    std::array<int16_t, SIRO_MAX> list{};
    int n = 0;
    for (int16_t c : candidates) {
        if (!Riyou(c))
            continue;
        const int8_t owner = Owner(c);
        const int8_t p = siro_table[c].province;
        if (!Daimyouk_Id_Valid(owner) || !head[owner] || !Kuni_Id_Valid(p) ||
            k.target_provinces[p].rank == KEIKAKU_HOUSE_NONE)
            continue;
        list[n++] = c;
    }
    const auto in_riku = [](int16_t c) {
        return std::find(ryouchi_list.riku, ryouchi_list.riku + ryouchi_list.riku_count, c) !=
               ryouchi_list.riku + ryouchi_list.riku_count;
    };
    int16_t written = 0;
    heisi_ichiran heisi(house);
    const auto rank_by = [&](const keikaku_kuni_hyouka* ranks) {
        for (int r = 0; r < KEIKAKU_PROVINCE_MAX; ++r) {
            std::array<hyouka_cell, KUNI_SIRO_LIST_MAX> group{};
            int g = 0;
            // A rank group holds at most KUNI_SIRO_LIST_MAX castles; further castles of that rank
            // are left out.
            for (int i = 0; i < n && g < KUNI_SIRO_LIST_MAX; ++i) {
                if (ranks[siro_table[list[i]].province].rank == r)
                    group[g++].castle = list[i];
            }
            for (int i = 0; i < g; ++i) {
                const int16_t c = group[i].castle;
                group[i].rating =
                    Sikou_Siro_Hyouka(in_riku(c) ? 2 : 3, siro_table[c].province, house, c, &heisi);
            }
            Sort_By_Rating(group.data(), g);
            for (int i = 0; i < g && written < SIRO_LIST_MAX; ++i)
                out[written++] = group[i].castle;
        }
    };
    rank_by(k.importance);
    // When no candidate's province has an importance rank in range, the castles are ordered again
    // by their target ranks. That second pass draws fresh random numbers.
    if (written == 0)
        rank_by(k.target_provinces);
    return written;
}
