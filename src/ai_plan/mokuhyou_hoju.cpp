/*
 * Fills the empty target slots of a computer house's plan from ranked candidate castles, giving
 * each one a rally castle. The defence pass puts the house's own besieged castles that have an own
 * road neighbour into slots 0 to 5. The attack pass puts road and sea neighbours that pass the
 * attack test into slots 1 to 5, the temple pass fills slot 0, and the unowned pass fills slot 6
 * and then slot 0. Every pass ranks its candidates with Sikou_KouhoSiro_Junjo, weakest first, and
 * writes only empty slots, so reserved slots must be opened first and slots filled by an earlier
 * pass are kept.
 */
#include "ai_plan/mokuhyou_hoju.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ai_plan/gundan_busyo.h"
#include "ai_plan/sikou_syutujin.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "data/busho_rules.h"
#include "data/kaiiki_route.h"
#include "data/query_list.h"
#include "data/sikou_rinsetu.h"

namespace {

constexpr int kBoueiSlotEnd = 6;    // the defence fills slots 0 to 5
constexpr int kKougekiSlotEnd = 6;  // the attack fills slots 1 to 5
constexpr int kMusyuSlot = 6;
// A castle's strength weighs its owner's castles at this each.
constexpr double kSiroKazuOmomi = 1000.0;
// The head's ability from which a house of a lower rank opens all its reserved slots, and the
// kokudaka (10,000 koku) above which it opens its first.
constexpr uint8_t kHirakuNouryoku = 120;
constexpr int32_t kHirakuKokudaka = 99;

using kouho_list = std::array<int16_t, kMokuhyouKouhoMax>;

// Daimyouk_Check is given the caller's name; a false result makes the caller stop.
bool Bad_House(int8_t house, const char* where) {
    return !Daimyouk_Check(house, where);
}

int8_t Owner(int16_t castle) {
    return siro_table[castle].house;
}

// A castle whose province id is invalid is never counted as closed.
bool Closed(int16_t castle) {
    const int8_t p = siro_table[castle].province;
    return Kuni_Id_Valid(p) && kuni_table[p].closed != 0;
}

// The house's castles, the castles next to them by road and then by sea: the candidates of the
// attack, temple and unowned top-ups, before their filter.
int16_t Tonari_List(int8_t house, siro_span own, siro_span list) {
    // The order matters: the sea pass finds the end of the road list at its first none entry,
    // appends after it, and returns the total count.
    Daimyouk_Siro_List(house, own);
    Daimyouk_RinsetuSiro_List(own, list);
    return Daimyouk_KaijouSiro_List(house, own, list);
}

// The ranked candidates among the house's neighbours that pass the test.
template <typename Test>
kouho_list Tonari_Kouho(int8_t house, Test test) {
    // kept is padded with none past its k entries, and only the first k are ranked.
    std::vector<int16_t> own(SIRO_LIST_MAX);
    std::vector<int16_t> all(SIRO_LIST_MAX);
    const int16_t n =
        Tonari_List(house, siro_span(own.data(), SIRO_LIST_MAX), siro_span(all.data(), SIRO_LIST_MAX));
    std::vector<int16_t> kept(SIRO_LIST_MAX, SIRO_NONE);
    int16_t k = 0;
    for (int16_t i = 0; i < n; ++i) {
        if (test(all[i]))
            kept[k++] = all[i];
    }
    kouho_list out;
    Sikou_KouhoSiro_Junjo(siro_view(kept.data(), SIRO_LIST_MAX), k, out);
    return out;
}

// Fills the empty target slots first..end-1 with the ranked candidates in turn and their rally
// castles; past the last candidate a slot and its rally get -1.
template <typename Rally>
void Slots_Fill(daimyouk_keikaku& k, int first, int end, const kouho_list& kouho, Rally rally) {
    int next = 0;
    for (int s = first; s < end; ++s) {
        // Only slots still holding none are written; a filled slot or a closed reserved slot is
        // passed over without using up a candidate. For slots 1 to 5 with slot 2 filled and three
        // candidates, slots 1, 3 and 4 get them and slot 5 gets none.
        if (k.target_castles[s] != SIRO_NONE)
            continue;
        const int16_t t = next < kMokuhyouKouhoMax ? kouho[next++] : SIRO_NONE;
        k.target_castles[s] = t;
        k.rally_castles[s] = t == SIRO_NONE ? SIRO_NONE : rally(t);
    }
}

// Turns reserved slots into empty ones: all of them, or, when all is false, only the first in slot
// order.
void Reserved_Open(daimyouk_keikaku& k, bool all) {
    for (int16_t& t : k.target_castles) {
        if (t == KEIKAKU_SLOT_CLOSED) {
            t = SIRO_NONE;
            if (!all)
                return;
        }
    }
}

// Clears the truce in both directions of the relation table.
void Truce_Clear(int8_t house, int8_t other) {
    daimyouk_table[house].kankei[other].truce = 0;
    daimyouk_table[other].kankei[house].truce = 0;
}

}  // namespace

// A candidate's value is its defence strength plus 1000 for each castle its owner holds in the
// whole table, with unowned castles pooled together, and the value is halved when the castle is
// unmanned; an invalid candidate scores 0. Lower values come first in out.
void Sikou_KouhoSiro_Junjo(siro_view candidates, int16_t count, std::span<int16_t, kMokuhyouKouhoMax> out) {
    std::fill(out.begin(), out.end(), SIRO_NONE);
    const int n = std::clamp<int>(count, 0, SIRO_LIST_MAX);
    std::array<bool, SIRO_MAX> manned{};
    std::array<int, DAIMYOUK_MAX + 1> castles_of{};  // the last cell counts the unowned castles
    const auto owner_cell = [](int8_t owner) { return Daimyouk_Id_Valid(owner) ? owner : DAIMYOUK_MAX; };
    for (const siro& s : siro_table)
        ++castles_of[owner_cell(s.house)];
    std::vector<double> v(n);
    Siro_Bouei_Senryoku_List(std::span<const int16_t>(candidates.data(), n), v, &manned);
    for (int i = 0; i < n; ++i) {
        const int16_t c = candidates[i];
        if (!Siro_Check(c, "Sikou_KouhoSiro_Junjo")) {
            v[i] = 0;
            continue;
        }
        v[i] += kSiroKazuOmomi * castles_of[owner_cell(Owner(c))];
        if (!manned[c])
            v[i] /= 2;
    }
    // Each candidate stands at its rank (the number of weaker ones); an equal one takes the next
    // free place after it, else the nearest free one before it down to place 1.
    std::vector<int16_t> place(n, SIRO_NONE);
    // For values {5, 3, 5}: the first has rank 1 and takes place 1, the second has rank 0 and
    // takes place 0, and the third has rank 1, finds it taken and moves to place 2. The order is
    // second, first, third.
    for (int i = 0; i < n; ++i) {
        int r = 0;
        for (int j = 0; j < n; ++j)
            r += j != i && v[j] < v[i] ? 1 : 0;
        int at = r;
        while (at < n && place[at] != SIRO_NONE)
            ++at;
        // When no free place remains from the rank onward, the search runs back from rank - 1 but
        // never reaches place 0; a candidate that finds nothing there is dropped.
        if (at >= n) {
            at = r - 1;
            while (at >= 1 && place[at] != SIRO_NONE)
                --at;
            if (at < 1)
                continue;
        }
        place[at] = candidates[i];
    }
    int k = 0;
    // Places are read in order, skipping gaps, and at most kMokuhyouKouhoMax are kept; the rest of
    // out stays none.
    for (int i = 0; i < n && k < kMokuhyouKouhoMax; ++i) {
        if (place[i] != SIRO_NONE)
            out[k++] = place[i];
    }
}

// Collects the house's castles province by province through each province's castle range, up to
// SIRO_LIST_MAX, and pads out with none.
int16_t Daimyouk_Siro_List(int8_t house, siro_span out) {
    std::fill(out.begin(), out.end(), SIRO_NONE);
    int16_t n = 0;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(p, &first, &end);
        for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c) {
            if (Owner(c) == house && n < SIRO_LIST_MAX)
                out[n++] = c;
        }
    }
    return n;
}

int16_t Daimyouk_RinsetuSiro_List(siro_view own, siro_span out) {
    std::fill(out.begin(), out.end(), SIRO_NONE);
    std::array<bool, SIRO_MAX> taken{};
    // The own list ends at its first none entry; its castles are marked taken so that no own
    // castle is listed as a neighbour.
    for (int16_t c : own) {
        if (c == SIRO_NONE)
            break;
        if (Siro_Id_Valid(c))
            taken[c] = true;
    }
    int16_t n = 0;
    for (int16_t c : own) {
        if (c == SIRO_NONE)
            break;
        if (!Siro_Check(c, "Daimyouk_RinsetuSiro_List"))
            continue;
        for (const siro_rinsetu& link : siro_table[c].rinsetu) {
            const int16_t t = link.neighbour;
            // Each neighbour is listed once, and neighbours in closed provinces are left out.
            if (!Siro_Id_Valid(t) || taken[t] || Closed(t))
                continue;
            taken[t] = true;
            out[n++] = t;
        }
    }
    return n;
}

int16_t Daimyouk_KaijouSiro_List(int8_t house, siro_view own, siro_span list) {
    // Counting starts after the road neighbours already in list; for a bad house that count is
    // returned with nothing added.
    int16_t n = static_cast<int16_t>(std::find(list.begin(), list.end(), SIRO_NONE) - list.begin());
    if (Bad_House(house, "Daimyouk_KaijouSiro_List"))
        return n;
    std::array<bool, SIRO_MAX> taken{};
    for (int16_t i = 0; i < n; ++i) {
        if (Siro_Id_Valid(list[i]))
            taken[list[i]] = true;
    }
    for (int16_t c : own) {
        if (c == SIRO_NONE)
            break;
        // Only castles with a nonnegative port level, a route row and a valid sea area that the
        // house commands (value 1) reach out by sea.
        if (!Siro_Id_Valid(c) || siro_table[c].port_level < 0)
            continue;
        const kaiiki_route_row* row = Sikou_KaiikiRow_Get(c);
        const int8_t area = siro_table[c].sea_area;
        if (row == nullptr || !Suiiki_Id_Valid(area) || suiiki_table[area].command[house] != 1)
            continue;
        // Route words are read from index 1 on. A castle already listed, one of the house's own,
        // or one in a closed or sea-closed province is skipped, and nothing is added past
        // SIRO_LIST_MAX.
        for (int i = 1; i < KAIIKI_ROUTE_WORDS; ++i) {
            const int16_t t = (*row)[i];
            if (!Siro_Id_Valid(t) || taken[t] || Owner(t) == house || n >= SIRO_LIST_MAX)
                continue;
            const int8_t p = siro_table[t].province;
            if (Kuni_Id_Valid(p) && (kuni_table[p].closed != 0 || kuni_table[p].sea_closed != 0))
                continue;
            taken[t] = true;
            list[n++] = t;
        }
    }
    return n;
}

int Sikou_Kougeki_Siro_Hantei(int8_t house, int16_t castle) {
    if (Bad_House(house, "Sikou_Kougeki_Siro_Hantei") || !Siro_Check(castle, "Sikou_Kougeki_Siro_Hantei"))
        return 0;
    const int8_t owner = Owner(castle);
    if (!Daimyouk_Id_Valid(owner)) {
        // An unowned castle is attacked only when an independent group rules it.
        const int16_t g = siro_table[castle].group;
        return Bushog_Id_Valid(g) && bushog_table[g].house == DAIMYOUK_NONE ? 1 : 0;
    }
    // Open war and sworn enemy always allow an attack; any relation kind other than none forbids
    // it.
    const daimyouk_kankei& cell = daimyouk_table[house].kankei[owner];
    if (cell.kind == KANKEI_KOUSEN || cell.kind == KANKEI_SYUKUTEKI)
        return 1;
    if (cell.kind != KANKEI_NASI)
        return 0;
    // With no relation, the temple house is always attackable and the test clears the truce with
    // it as a side effect; any other house must have no truce.
    if (owner == DAIMYOUK_JISYA) {
        Truce_Clear(house, owner);
        return 1;
    }
    return cell.truce == 0 ? 1 : 0;
}

int Sikou_Jiin_Siro_Hantei(int8_t house, int16_t castle) {
    if (Bad_House(house, "Sikou_Jiin_Siro_Hantei") || !Siro_Check(castle, "Sikou_Jiin_Siro_Hantei"))
        return 0;
    if (Owner(castle) != DAIMYOUK_JISYA)
        return 0;
    // Passing clears the truce with the temple house, so every temple castle tested as a candidate
    // has its truce cleared, whether or not it is picked.
    Truce_Clear(house, DAIMYOUK_JISYA);
    return 1;
}

int Sikou_Musyu_Siro_Hantei(int16_t castle) {
    return Siro_Check(castle, "Sikou_Musyu_Siro_Hantei") && !Daimyouk_Id_Valid(Owner(castle)) ? 1 : 0;
}

int16_t Siro_JikaRinsetu_Get(int8_t house, int16_t castle) {
    if (!Siro_Check(castle, "Siro_JikaRinsetu_Get"))
        return SIRO_NONE;
    // Returns the first road neighbour owned by the house, in the castle's link order, or none.
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        if (Siro_Id_Valid(link.neighbour) && Owner(link.neighbour) == house)
            return link.neighbour;
    }
    return SIRO_NONE;
}

void Sikou_Mokuhyou_Bouei(int8_t house) {
    // A house of rank RANK_TENKABITO fills no defence slots.
    if (Bad_House(house, "Sikou_Mokuhyou_Bouei") || daimyouk_table[house].rank == RANK_TENKABITO)
        return;
    std::vector<int16_t> own(SIRO_LIST_MAX);
    const int16_t n = Daimyouk_Siro_List(house, siro_span(own.data(), SIRO_LIST_MAX));
    std::vector<int16_t> kept(SIRO_LIST_MAX, SIRO_NONE);
    int16_t k = 0;
    for (int16_t i = 0; i < n; ++i) {
        // Only own castles with a nonzero siege fort level and an own road neighbour to rally from
        // become candidates.
        if (siro_table[own[i]].siege_fort_level != 0 && Siro_JikaRinsetu_Get(house, own[i]) != SIRO_NONE)
            kept[k++] = own[i];
    }
    if (k == 0)
        return;
    kouho_list kouho;
    Sikou_KouhoSiro_Junjo(siro_view(kept.data(), SIRO_LIST_MAX), k, kouho);
    daimyouk_keikaku& plan = daimyouk_table[house].keikaku;
    // All reserved slots are opened before filling, so the defence may use any of slots 0 to 5.
    Reserved_Open(plan, true);
    Slots_Fill(plan, 0, kBoueiSlotEnd, kouho, [house](int16_t t) { return Siro_JikaRinsetu_Get(house, t); });
}

void Sikou_Mokuhyou_Kougeki(int8_t house) {
    if (Bad_House(house, "Sikou_Mokuhyou_Kougeki"))
        return;
    const daimyouk& d = daimyouk_table[house];
    if (d.rank == RANK_TENKABITO)
        return;
    const kouho_list kouho =
        Tonari_Kouho(house, [house](int16_t c) { return Sikou_Kougeki_Siro_Hantei(house, c) == 1; });
    daimyouk_keikaku& plan = daimyouk_table[house].keikaku;
    // All reserved slots open from rank RANK_SENGOKU_DAIMYOU up, or for a lower rank when the
    // head's strategy or valour reaches 120. Otherwise only the first opens, and only when
    // kokudaka_shown exceeds 99; with neither, the reserved slots stay closed and are not filled.
    bool all = d.rank >= RANK_SENGOKU_DAIMYOU;
    if (!all && Busho_Set_Check(d.head, "Sikou_Mokuhyou_Kougeki")) {
        const busho& head = busho_table[d.head];
        all = head.strategy >= kHirakuNouryoku || head.valour >= kHirakuNouryoku;
    }
    if (all)
        Reserved_Open(plan, true);
    else if (d.kokudaka_shown > kHirakuKokudaka)
        Reserved_Open(plan, false);
    Slots_Fill(plan, 1, kKougekiSlotEnd, kouho,
               [house](int16_t t) { return Gundan_SyuuketuSiro_Get(house, t); });
}

void Sikou_Mokuhyou_Jiin(int8_t house) {
    if (Bad_House(house, "Sikou_Mokuhyou_Jiin") || daimyouk_table[house].rank == RANK_TENKABITO)
        return;
    const kouho_list kouho =
        Tonari_Kouho(house, [house](int16_t c) { return Sikou_Jiin_Siro_Hantei(house, c) == 1; });
    daimyouk_keikaku& plan = daimyouk_table[house].keikaku;
    // Only slot 0 and only the top candidate are used, and only while slot 0 is empty; a closed
    // slot 0 is not opened here.
    if (plan.target_castles[0] == SIRO_NONE && kouho[0] != SIRO_NONE) {
        plan.target_castles[0] = kouho[0];
        plan.rally_castles[0] = Gundan_SyuuketuSiro_Get(house, kouho[0]);
    }
}

void Sikou_Mokuhyou_Musyu(int8_t house) {
    if (Bad_House(house, "Sikou_Mokuhyou_Musyu"))
        return;
    // This pass has no rank check, unlike the other passes.
    const kouho_list kouho = Tonari_Kouho(house, [](int16_t c) { return Sikou_Musyu_Siro_Hantei(c) == 1; });
    daimyouk_keikaku& plan = daimyouk_table[house].keikaku;
    int next = 0;
    // Slot 6 is tried first, then slot 0; a candidate is used up only when a slot takes it, so
    // when slot 6 is already filled, slot 0 gets the top candidate.
    for (int s : {kMusyuSlot, 0}) {
        if (plan.target_castles[s] != SIRO_NONE || next >= kMokuhyouKouhoMax || kouho[next] == SIRO_NONE)
            continue;
        plan.target_castles[s] = kouho[next];
        plan.rally_castles[s] = Gundan_SyuuketuSiro_Get(house, kouho[next]);
        ++next;
    }
}
