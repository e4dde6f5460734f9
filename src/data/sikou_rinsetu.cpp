/*
 * Builds the shared territory lists of one house in ryouchi_list (its provinces, its castles, and
 * the castles beyond them by road, by sea and beyond free-passage castles) and answers questions
 * over those lists and over the road-link and sea-route tables. Daimyouk_Ryouchi_List_Update
 * rebuilds the lists in a fixed order, each later list reading the earlier ones through membership
 * marks. The queries below read the lists for whichever house they were last built. The reach and
 * rally functions join neighbour scans with the castle ratings and route picks, and the rally
 * filler writes its picks into the house's plan slots.
 */
#include "data/sikou_rinsetu.h"

#include <algorithm>
#include <array>

#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni.h"
#include "core/ryouchi_list.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "data/kaiiki_route.h"
#include "data/query_list.h"
#include "data/sikou_hyouka.h"
#include "data/sikou_internal.h"
#include "data/siro_route_walks.h"

namespace {

// Candidates of a rally castle: the road links and the castles of one sea-route row.
constexpr int SYUUKETU_KOUHO_MAX = 60;
// Castles of one province the province query starts from.
constexpr int KUNI_JISIRO_MAX = 30;

using siro_marks = std::array<bool, SIRO_MAX>;

using sikou_siro::Has_Right;
using sikou_siro::Owner;
using sikou_siro::Riyou;
using sikou_siro::Tuuka;

// Calls f for every row of the sea-route table whose port is the castle.
template <typename F>
void Each_Row(int16_t port, F f) {
    // Every matching row is visited, not just the first; Sikou_KaiikiRow_Get below stops at the
    // first.
    for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
        if (row[0] == port)
            f(row);
    }
}

// Calls f for every castle a row lists, up to its first empty cell.
template <typename F>
void Each_Listed(const kaiiki_route_row& row, F f) {
    // Cell 0 holds the port, so listing starts at cell 1; an end mark stops the walk, while a bad
    // id is only skipped and later cells are still read.
    for (int i = 1; i < KAIIKI_ROUTE_WORDS; ++i) {
        if (row[i] == KAIIKI_ROUTE_END)
            return;
        if (Riyou(row[i]))
            f(row[i]);
    }
}

// True only when other appears in area's neighbour list, so two castles in the same sea area do
// not border unless the table lists the area as its own neighbour; a bad area gives false.
bool Borders(int area, int other) {
    if (!Suiiki_Id_Valid(area))
        return false;
    for (uint8_t n : suiiki_table[area].neighbours) {
        if (Suiiki_Id_Valid(n) && n == other)
            return true;
    }
    return false;
}

// A list of castles with its count and a membership mark per castle.
template <size_t N>
struct work_list {
    std::array<int16_t, N> cells{};
    int count = 0;
    siro_marks in{};
    work_list() { cells.fill(SIRO_NONE); }
    // Rejects bad ids, castles already in the list and a full list alike with false, so callers
    // that ignore the result drop overflow silently.
    bool Add(int16_t castle) {
        if (!Riyou(castle) || in[castle] || count >= static_cast<int>(N))
            return false;
        in[castle] = true;
        cells[count++] = castle;
        return true;
    }
};

// The own, road, sea and outer lists taken as one membership set.
siro_marks Listed_Marks() {
    // Reads the lists as they stand at the call, so what is marked depends on which lists the
    // caller has already rebuilt or cleared.
    siro_marks m{};
    const auto mark = [&m](const int16_t* cells, int count) {
        for (int i = 0; i < count; ++i) {
            if (Riyou(cells[i]))
                m[cells[i]] = true;
        }
    };
    mark(ryouchi_list.siro, ryouchi_list.siro_count);
    mark(ryouchi_list.riku, ryouchi_list.riku_count);
    mark(ryouchi_list.kaijou, ryouchi_list.kaijou_count);
    mark(ryouchi_list.keiyu, ryouchi_list.keiyu_count);
    return m;
}

// Calls f for each castle of the frontier: road, sea and outer lists in that order.
template <typename F>
void Each_Frontier(F f) {
    // When the lists come from Daimyouk_Ryouchi_List_Update, each later list skips castles already
    // marked, so a castle is visited at most once here.
    for (int i = 0; i < ryouchi_list.riku_count; ++i)
        f(ryouchi_list.riku[i]);
    for (int i = 0; i < ryouchi_list.kaijou_count; ++i)
        f(ryouchi_list.kaijou[i]);
    for (int i = 0; i < ryouchi_list.keiyu_count; ++i)
        f(ryouchi_list.keiyu[i]);
}

bool In_Cells(const int16_t* cells, int count, int16_t castle) {
    return std::find(cells, cells + count, castle) != cells + count;
}

}  // namespace

const kaiiki_route_row* Sikou_KaiikiRow_Get(int16_t port) {
    for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
        if (row[0] == port)
            return &row;
    }
    return nullptr;
}

int16_t Siro_Rinsetu_List(int16_t castle, siro_span list) {
    std::fill(list.begin(), list.end(), SIRO_NONE);
    // The list is cleared before the id check, so a bad castle leaves it all empty with a count of
    // 0.
    if (!Siro_Check(castle, "Siro_Rinsetu_List"))
        return 0;
    const siro& s = siro_table[castle];
    int16_t count = 0;
    for (const siro_rinsetu& link : s.rinsetu) {
        if (link.neighbour != SIRO_NONE)
            list[count++] = link.neighbour;
    }
    // Road links come first in slot order, skipping empty slots; only a castle with a port level
    // of 0 or more adds sea cells.
    if (s.port_level < 0)
        return count;
    for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
        if (row[0] != castle)
            continue;
        // Unlike Each_Listed, cells after an end mark are still read and copied, and only the
        // first row for the castle is used.
        for (int i = 1; i < KAIIKI_ROUTE_WORDS; ++i) {
            if (row[i] != KAIIKI_ROUTE_END)
                list[count++] = row[i];
        }
        break;
    }
    return count;
}

// ---- The territory lists ----

void Daimyouk_Ryouchi_List_Make(int8_t house) {
    // Reset happens first, so passing no house leaves every list at its start values.
    Ryouchi_List_StartValues_Set();
    if (house == DAIMYOUK_NONE)
        return;
    Daimyouk_Ryouchi_List_Update(house);
}

void Daimyouk_Ryouchi_List_Update(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Ryouchi_List_Update"))
        return;
    // The order is needed: the road list reads the castle list, the sea and outer lists mark the
    // castle and road lists, and the outer list starts from the road and sea lists.
    Daimyouk_RyouchiKuni_List(house);
    Daimyouk_RyouchiSiro_List(house);
    Daimyouk_RikuRinsetu_List(house);
    Daimyouk_KaijouRinsetu_List(house);
    Daimyouk_KeiyuRinsetu_List(house);
}

void Daimyouk_RyouchiKuni_List(int8_t house) {
    std::ranges::fill(ryouchi_list.kuni, LIST8_AKI);
    ryouchi_list.kuni_count = 0;
    // Provinces go in ascending id, one cell each, with no cap other than the province count.
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (kuni_table[p].dominant_house == house)
            ryouchi_list.kuni[ryouchi_list.kuni_count++] = static_cast<uint8_t>(p);
    }
}

void Daimyouk_RyouchiSiro_List(int8_t house) {
    std::ranges::fill(ryouchi_list.siro, SIRO_NONE);
    std::ranges::fill(ryouchi_list.siro_kuni, int16_t{-1});
    ryouchi_list.siro_count = 0;
    ryouchi_list.siro_kuni_count = 0;
    // Castles go province by province, by id inside each province's range. Once the list is full,
    // later provinces are no longer recorded in siro_kuni, because held stays false.
    for (int p = 0; p < KUNI_MAX; ++p) {
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(static_cast<int8_t>(p), &first, &end);
        bool held = false;
        // The range is clamped to [0, SIRO_MAX) whatever Kuni_SiroRange_Get gives.
        for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c) {
            if (Owner(c) != house || ryouchi_list.siro_count >= RYOUCHI_SIRO_MAX)
                continue;
            ryouchi_list.siro[ryouchi_list.siro_count++] = c;
            held = true;
        }
        if (held)
            ryouchi_list.siro_kuni[ryouchi_list.siro_kuni_count++] = static_cast<int16_t>(p);
    }
}

void Daimyouk_RikuRinsetu_List(int8_t /*house*/) {
    std::ranges::fill(ryouchi_list.riku, SIRO_NONE);
    ryouchi_list.riku_count = 0;
    // Marking the house's own castles first keeps them out of the road list; the same marks also
    // stop a neighbour shared by two own castles from being listed twice.
    siro_marks taken{};
    for (int i = 0; i < ryouchi_list.siro_count; ++i) {
        if (Riyou(ryouchi_list.siro[i]))
            taken[ryouchi_list.siro[i]] = true;
    }
    for (int i = 0; i < ryouchi_list.siro_count; ++i) {
        const int16_t own = ryouchi_list.siro[i];
        if (!Riyou(own))
            continue;
        // Every slot is read: an empty slot may stand between used ones.
        for (const siro_rinsetu& link : siro_table[own].rinsetu) {
            const int16_t n = link.neighbour;
            if (!Riyou(n) || taken[n] || ryouchi_list.riku_count >= RYOUCHI_RIKU_MAX)
                continue;
            taken[n] = true;
            ryouchi_list.riku[ryouchi_list.riku_count++] = n;
        }
    }
}

// 1 only when the castle id is good, the house holds the right to the port's sea area and the
// castle's sea area borders that area.
uint8_t Siro_KaijouRinsetu_Check(int8_t house, int8_t sea_area, int16_t /*port*/, int16_t castle) {
    if (!Riyou(castle) || !Has_Right(house, sea_area))
        return 0;
    return Borders(sea_area, siro_table[castle].sea_area) ? 1 : 0;
}

void Daimyouk_KaijouRinsetu_List(int8_t house) {
    std::ranges::fill(ryouchi_list.kaijou, SIRO_NONE);
    ryouchi_list.kaijou_count = 0;
    siro_marks taken = Listed_Marks();
    for (int i = 0; i < ryouchi_list.siro_count; ++i) {
        const int16_t own = ryouchi_list.siro[i];
        // Only own ports (port level 0 or more) reach by sea; each of their sea-route rows is read
        // in full.
        if (!Riyou(own) || siro_table[own].port_level < 0)
            continue;
        const int8_t area = siro_table[own].sea_area;
        Each_Row(own, [&](const kaiiki_route_row& row) {
            Each_Listed(row, [&](int16_t d) {
                // Castles already in the castle, road or outer lists, or taken from an earlier
                // port, are skipped, so each sea castle is listed once, for the first port that
                // reaches it.
                if (taken[d] || ryouchi_list.kaijou_count >= RYOUCHI_KAIJOU_MAX)
                    return;
                if (Siro_KaijouRinsetu_Check(house, area, own, d) != 1)
                    return;
                taken[d] = true;
                ryouchi_list.kaijou[ryouchi_list.kaijou_count++] = d;
            });
        });
    }
}

void Daimyouk_KeiyuRinsetu_List(int8_t /*house*/) {
    std::ranges::fill(ryouchi_list.keiyu, SIRO_NONE);
    ryouchi_list.keiyu_count = 0;
    siro_marks taken = Listed_Marks();
    // Only a free-passage castle passes on: its unmarked road neighbours, of any owner, join the
    // outer list. Example: road castle A is free-passage and its neighbour B is listed nowhere, so
    // B goes to the outer list; if B is free-passage too, its own neighbours follow in the same
    // pass.
    const auto pass_on = [&taken](int16_t x) {
        bool added = false;
        if (!Riyou(x) || !Tuuka(x))
            return added;
        for (const siro_rinsetu& link : siro_table[x].rinsetu) {
            const int16_t n = link.neighbour;
            if (!Riyou(n) || taken[n] || ryouchi_list.keiyu_count >= RYOUCHI_KEIYU_MAX)
                continue;
            taken[n] = true;
            ryouchi_list.keiyu[ryouchi_list.keiyu_count++] = n;
            added = true;
        }
        return added;
    };
    bool added = true;
    // Repeats until a full pass adds nothing; marks only grow and the list has a cap, so the loop
    // ends.
    while (added) {
        added = false;
        for (int i = 0; i < ryouchi_list.riku_count; ++i)
            added |= pass_on(ryouchi_list.riku[i]);
        for (int i = 0; i < ryouchi_list.kaijou_count; ++i)
            added |= pass_on(ryouchi_list.kaijou[i]);
        // Castles appended during the pass are passed on in the same pass.
        for (int i = 0; i < ryouchi_list.keiyu_count; ++i)
            added |= pass_on(ryouchi_list.keiyu[i]);
    }
}

// ---- Houses around a castle ----

void Siro_Keiyu_Daimyouk_List(int8_t house, int16_t castle, daimyouk_span list) {
    if (!Siro_Check(castle, "Siro_Keiyu_Daimyouk_List"))
        return;
    // New houses are appended after the first empty cell; houses already before it are kept and
    // count for the duplicate test.
    int n = static_cast<int>(std::ranges::find(list, LIST8_AKI) - list.begin());
    work_list<SIRO_MAX> front;
    front.Add(castle);
    siro_marks visited{};
    siro_marks tuuka_seen{};
    visited[castle] = true;
    bool again = true;
    while (again) {
        again = false;
        // Castles of the house and castles visited in any earlier round are not taken again, so
        // each round reaches only new ground.
        work_list<SIRO_MAX> found;
        for (int i = 0; i < front.count; ++i) {
            for (const siro_rinsetu& link : siro_table[front.cells[i]].rinsetu) {
                const int16_t g = link.neighbour;
                if (!Riyou(g) || Owner(g) == house || visited[g])
                    continue;
                found.Add(g);
                if (Tuuka(g) && !tuuka_seen[g]) {
                    tuuka_seen[g] = true;
                    again = true;
                }
                visited[g] = true;
            }
        }
        for (int i = 0; i < found.count; ++i) {
            const int8_t owner = Owner(found.cells[i]);
            if (!Daimyouk_Id_Valid(owner))
                continue;
            const auto used = list.first(static_cast<size_t>(n));
            if (std::ranges::find(used, static_cast<uint8_t>(owner)) != used.end() || n >= DAIMYOUK_LIST_MAX)
                continue;
            list[n++] = static_cast<uint8_t>(owner);
        }
        // Once a round finds a new free-passage castle, the next round spreads from every castle
        // found in that round, not only from the free-passage ones.
        if (again)
            front = found;
    }
}

uint8_t Siro_Kaijou_Keiyu_Check(int16_t castle, int16_t port) {
    // Only the castle's owner is read from the castle; an unowned castle gives 0.
    if (!Siro_Check(castle, "Siro_Kaijou_Keiyu_Check") || !Riyou(port))
        return 0;
    const int8_t owner = Owner(castle);
    if (!Daimyouk_Id_Valid(owner))
        return 0;
    const kaiiki_route_row* found = Sikou_KaiikiRow_Get(port);
    if (found == nullptr)
        return 0;
    uint8_t answer = 0;
    Each_Listed(*found, [&](int16_t x) {
        // 1 when some castle listed by the port's first sea-route row belongs to that owner, the
        // owner holds the right to its sea area, and Siro_Route_Ari finds a route from it to the
        // port.
        if (answer == 1 || Owner(x) != owner || !Has_Right(owner, siro_table[x].sea_area))
            return;
        if (Siro_Route_Ari(x, port, owner) == ROUTE_ARI)
            answer = 1;
    });
    return answer;
}

// ---- Queries over the lists ----

uint8_t Sikou_Rinsetu_Filter(int8_t /*house*/, daimyouk_span list) {
    // A house is kept when it owns any road, sea or outer castle; kept houses move to the front in
    // their order and the rest of the cells become empty.
    std::array<bool, DAIMYOUK_MAX> on_front{};
    Each_Frontier([&on_front](int16_t c) {
        if (Riyou(c) && Daimyouk_Id_Valid(Owner(c)))
            on_front[Owner(c)] = true;
    });
    int kept = 0;
    for (int i = 0; i < DAIMYOUK_LIST_MAX; ++i) {
        const uint8_t h = list[i];
        if (h < DAIMYOUK_MAX && on_front[h])
            list[kept++] = h;
    }
    std::fill(list.begin() + kept, list.end(), LIST8_AKI);
    return static_cast<uint8_t>(kept);
}

int16_t Sikou_RinsetuSiro_Daimyouk_List(int8_t /*house*/, int8_t owner, siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    int16_t n = 0;
    // Castles come in frontier order (road, sea, outer), capped at SIRO_LIST_MAX.
    Each_Frontier([&](int16_t c) {
        if (Riyou(c) && Owner(c) == owner && n < SIRO_LIST_MAX)
            out[n++] = c;
    });
    return n;
}

int16_t Sikou_RinsetuSiro_Filter(int8_t /*house*/, siro_span list) {
    siro_marks front{};
    Each_Frontier([&front](int16_t c) {
        if (Riyou(c))
            front[c] = true;
    });
    int16_t kept = 0;
    // Compacting in place works because the write index never passes the read index; duplicates in
    // the input stay.
    for (int16_t c : list) {
        if (Riyou(c) && front[c])
            list[kept++] = c;
    }
    std::fill(list.begin() + kept, list.end(), SIRO_NONE);
    return kept;
}

uint8_t Sikou_Rinsetu_Kubun_Get(int8_t /*house*/, int16_t castle) {
    // The road list is tested first, so a castle in it gives 1 even if another list also holds it;
    // own and unlisted castles give 0.
    if (In_Cells(ryouchi_list.riku, ryouchi_list.riku_count, castle))
        return 1;
    if (In_Cells(ryouchi_list.kaijou, ryouchi_list.kaijou_count, castle) ||
        In_Cells(ryouchi_list.keiyu, ryouchi_list.keiyu_count, castle))
        return 2;
    return 0;
}

int16_t Sikou_KuniRinsetuSiro_List(int8_t province, int8_t /*unused*/, int8_t owner, siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    // Only the house's castles in the given province, at most 30, are starting points and are kept
    // out of the result.
    work_list<KUNI_JISIRO_MAX> own;
    for (int i = 0; i < ryouchi_list.siro_count; ++i) {
        const int16_t c = ryouchi_list.siro[i];
        if (Riyou(c) && siro_table[c].province == province)
            own.Add(c);
    }
    work_list<SIRO_MAX> around;
    const auto add = [&](int16_t c) {
        if (Riyou(c) && !own.in[c])
            around.Add(c);
    };
    for (int i = 0; i < own.count; ++i) {
        for (const siro_rinsetu& link : siro_table[own.cells[i]].rinsetu)
            add(link.neighbour);
    }
    for (int i = 0; i < own.count; ++i) {
        const int16_t a = own.cells[i];
        if (siro_table[a].port_level < 0)
            continue;
        // The house's sea rights are not asked here.
        Each_Row(a, [&](const kaiiki_route_row& row) { Each_Listed(row, add); });
    }
    bool added = true;
    while (added) {
        const int before = around.count;
        // The loop reads the count as it grows, so castles added during the pass are also passed
        // on in that pass.
        for (int i = 0; i < around.count; ++i) {
            if (!Tuuka(around.cells[i]))
                continue;
            for (const siro_rinsetu& link : siro_table[around.cells[i]].rinsetu)
                add(link.neighbour);
        }
        // Stops once a pass adds nothing; the set is capped and free of duplicates, so this ends.
        added = around.count != before;
    }
    int16_t n = 0;
    for (int i = 0; i < around.count; ++i) {
        // Only the gathered castles of the given owner are written, in the order they were found.
        if (Owner(around.cells[i]) == owner)
            out[n++] = around.cells[i];
    }
    return n;
}

// ---- Reach and rally castles ----

uint8_t Sikou_Siro_Tonari(int8_t house, int16_t castle) {
    // The same test with its arguments in the other order.
    return Sikou_Siro_Tonari_Hantei(castle, house);
}

uint8_t Sikou_Siro_Tonari_Hantei(int16_t castle, int8_t house) {
    if (!Riyou(castle))
        return 0;
    std::array<int16_t, KUNI_SIRO_LIST_MAX> own{};
    own.fill(SIRO_NONE);
    int n = 0;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        if (Riyou(link.neighbour) && Owner(link.neighbour) == house)
            own[n++] = link.neighbour;
    }
    // With no road neighbour of the house, only a castle with a sea-route row can be reached, and
    // then only when an own port for a sea attack exists (1).
    if (n == 0) {
        if (Sikou_KaiikiRow_Get(castle) == nullptr)
            return 0;
        return Sikou_KaijouSyutujin_Siro_Get(siro_table[castle].province, house, castle) != SIRO_NONE ? 1 : 0;
    }
    int16_t x = own[0];
    // With several own neighbours, the one with the highest type-0 rating is taken, which draws
    // random numbers; if none rates above 0, the answer is 0. With one neighbour no rating is
    // drawn.
    if (n > 1) {
        std::array<uint8_t, KUNI_SIRO_LIST_MAX> flags{};
        flags.fill(1);
        x = Sikou_HyoukaSiro_Sentei(siro_table[castle].province, house, own, flags);
        if (x == SIRO_NONE)
            return 0;
    }
    // 2 when the chosen neighbour leads to an own castle through Sikou_Kinrin_Jisiro_Sagasu, else
    // 0.
    return Sikou_Kinrin_Jisiro_Sagasu(house, x) != SIRO_NONE ? 2 : 0;
}

int16_t Sikou_SyuuketuSiro_Sentei(int8_t house, int16_t target) {
    if (!Riyou(target))
        return SIRO_NONE;
    std::array<int16_t, SYUUKETU_KOUHO_MAX> kouho{};
    int n = 0;
    for (const siro_rinsetu& link : siro_table[target].rinsetu) {
        if (Riyou(link.neighbour) && Owner(link.neighbour) == house)
            kouho[n++] = link.neighbour;
    }
    const siro& t = siro_table[target];
    // Sea candidates must belong to the house and share the target's sea area under the house's
    // right, or lie in a bordering area with the right to both areas.
    if (t.port_level != -1) {
        const kaiiki_route_row* found = Sikou_KaiikiRow_Get(target);
        if (found != nullptr) {
            Each_Listed(*found, [&](int16_t x) {
                if (Owner(x) != house || n >= SYUUKETU_KOUHO_MAX)
                    return;
                const int8_t a = t.sea_area;
                const int8_t b = siro_table[x].sea_area;
                const bool same = a == b && Has_Right(house, a);
                const bool next = Borders(a, b) && Has_Right(house, a) && Has_Right(house, b);
                if (same || next)
                    kouho[n++] = x;
            });
        }
    }
    if (n == 0)
        return SIRO_NONE;
    // Among all candidates, the pick is left to the route-cost choice; with no candidate the
    // answer is -1.
    return Sikou_RouteSiro_Sentei(house, target,
                                  std::span<const int16_t>(kouho.data(), static_cast<size_t>(n)));
}

void Sikou_SyuuketuSiro_Hojuu(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_SyuuketuSiro_Hojuu"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    for (int i = 0; i < KEIKAKU_TARGET_SLOT_MAX; ++i) {
        const int16_t t = k.target_castles[i];
        // Empty and closed slots are skipped, as are slots that already have a rally castle, which
        // are left as they are.
        if (t == SIRO_NONE || t == KEIKAKU_SLOT_CLOSED || k.rally_castles[i] != SIRO_NONE)
            continue;
        k.rally_castles[i] = Sikou_SyuuketuSiro_Sentei(house, t);
        // A target with no rally castle is dropped from its slot, so each filled target keeps a
        // rally castle.
        if (k.rally_castles[i] == SIRO_NONE)
            k.target_castles[i] = SIRO_NONE;
    }
}
