/*
 * Builds the province lists of the plot and stationing commands from the candidate data of the
 * acting house. Most builders gather provinces into a kouho_kuni_list and copy it into the
 * caller's byte list, which is cleared first. The castle plots and stationing write into the work
 * record's province list instead. Sea reach comes from the sea-route rows, whose first word is a
 * port and whose later words are the castles it reaches. Plotter_Each supplies the executors.
 * Gunbi_HuonJikkouKuni_List relies on Gunbi_KaijouRinkoku_List, and mode 0 of
 * Gunbi_SiroBouryakuKuni_List shares its running count with Gunbi_KaijouBouryakuKuni_List.
 */
#include "cmdscreen_rules/bouryaku_kuni.h"

#include <algorithm>
#include <cstring>

#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/kouho_jouken.h"
#include "commands/gunbi_bangou.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "data/kaiiki_route.h"
#include "data/query_list.h"

namespace {

// 隣国不穏化 may be aimed at the province: no unrest mark, and the acting house can pay for it.
bool Huon_Kanou(int8_t p) {
    return Kuni_Id_Valid(p) && kuni_table[p].unrest != 1 && Kouho_Kanou(GUNBI_HUON, 0, 0, 0, p);
}

// Huon_Kanou without the cost test: only the province id and its unrest mark count here.
bool Huon_Ari(int8_t p) {
    return Kuni_Id_Valid(p) && kuni_table[p].unrest != 1;
}

// Every cell of the span becomes LIST8_AKI, not just the cells a count covers.
void Clear(kuni_span list) {
    std::fill(list.begin(), list.end(), LIST8_AKI);
}

// The list is cleared before the copy, so every cell past the returned count reads as empty.
uint8_t Copy(const kouho_kuni_list& from, kuni_span list) {
    Clear(list);
    std::copy(from.id, from.id + from.n, list.begin());
    return static_cast<uint8_t>(from.n);
}

// The work record's province list, cleared, then filled from the list.
uint8_t Sagyou_Copy(const kouho_kuni_list& from) {
    // Every byte of the work array is set to LIST8_AKI, so cells beyond the new count never keep
    // an earlier screen's provinces.
    std::memset(siji_sagyou.province_list, LIST8_AKI, sizeof siji_sagyou.province_list);
    for (int i = 0; i < from.n; ++i)
        siji_sagyou.province_list[i] = static_cast<int8_t>(from.id[i]);
    return static_cast<uint8_t>(from.n);
}

// The entries of the list up to its count (held within its capacity), as they stand.
bool In_List(const kuni_span list, int count, int8_t p) {
    // A count larger than the span is cut to its size, and a negative count gives an empty search
    // rather than a read outside the list.
    const int n = std::clamp(count, 0, static_cast<int>(list.size()));
    return std::find(list.begin(), list.begin() + n, static_cast<uint8_t>(p)) != list.begin() + n;
}

// Calls f for each castle of the province.
template <typename F>
void Kuni_Siro_Each(int8_t p, F f) {
    if (!Kuni_Id_Valid(p))
        return;
    int16_t first = 0;
    int16_t end = 0;
    // The castle range is half-open: castles first up to end - 1.
    Kuni_SiroRange_Get(p, &first, &end);
    for (int16_t c = first; c < end; ++c)
        f(c);
}

// Calls f for each castle a sea route from the port reaches.
template <typename F>
void Kaiiki_Each(int16_t port, F f) {
    // A port may head several rows; every row it heads is walked.
    for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
        if (row[0] != port)
            continue;
        // End-marker words are skipped rather than treated as a stop, so entries after one are
        // still visited.
        for (int i = 1; i < KAIIKI_ROUTE_WORDS; ++i) {
            if (row[i] != KAIIKI_ROUTE_END && Siro_Check(row[i], "Kaiiki_Each"))
                f(row[i]);
        }
    }
}

// The candidates who are plotters of the level, with the castle they stand at.
template <typename F>
void Plotter_Each(int level, bool unattached, F f) {
    for (int16_t g : Kouho_Busyo()) {
        // With unattached set, a general attached to another is skipped; the castle plots pass
        // false and also keep attached generals.
        if (!Busho_Check(g, "Plotter_Each") || !Kouho_Plotter(g, level) || (unattached && Kouho_Attached(g)))
            continue;
        const int16_t c = Kouho_Siro(g);
        // A general standing nowhere has no province to act from.
        if (c != SIRO_NONE)
            f(g, c);
    }
}

// Any other threshold gives plot number 0, which then goes through the target checks as it stands.
int Siro_Bouryaku_Bangou(int threshold) {
    switch (threshold) {
        case 100:
            return GUNBI_SIRO_HAKAI;
        case 60:
            return GUNBI_HYOUROU_GENSYOU;
        case 80:
            return GUNBI_SIRO_KONRAN;
        default:
            return 0;
    }
}

}  // namespace

uint8_t Gunbi_BouryakuKuni_List(int8_t p, kuni_span list) {
    kouho_kuni_list work;
    // The work list is still empty here, so the caller's list is cleared and 0 is returned.
    if (!Kuni_Check(p, "Gunbi_BouryakuKuni_List"))
        return Copy(work, list);
    if (Huon_Kanou(p))
        work.Add(p);
    // Unused neighbour cells hold KUNI_NONE and are skipped.
    for (int8_t q : kuni_table[p].neighbours2) {
        if (q != KUNI_NONE && Huon_Kanou(q))
            work.Add(q);
    }
    // Across the sea: from each port of the acting house in p whose sea area it may use, the
    // provinces of the castles its sea routes reach.
    Kuni_Siro_Each(p, [&work](int16_t port) {
        // Only castles of p that the acting house owns and that pass Kouho_KouAri act as ports.
        if (!Kouho_Own(port) || !Kouho_KouAri(port))
            return;
        Kaiiki_Each(port, [&work](int16_t c) {
            const int8_t q = Kouho_Kuni(c);
            // The Has test keeps a sea province to one entry even when two ports reach it.
            if (!work.Has(q) && Huon_Kanou(q))
                work.Add(q);
        });
    });
    // Every gathered province passes Huon_Kanou once more before the copy, in the order gathered.
    kouho_kuni_list checked;
    for (int i = 0; i < work.n; ++i) {
        if (Huon_Kanou(static_cast<int8_t>(work.id[i])))
            checked.Add(work.id[i]);
    }
    return Copy(checked, list);
}

uint8_t Gunbi_HuonTaisyou_Filter(int count, kuni_span list) {
    kouho_kuni_list result;
    Plotter_Each(50, true, [&](int16_t, int16_t c) {
        const int8_t p = Kouho_Kuni(c);
        // In_List reads the caller's incoming entries; the result is built in full before Copy
        // overwrites that same list.
        if (!result.Has(p) && In_List(list, count, p) && Kuni_PlayerIgaiSiro_Check(p) == 1 &&
            Kouho_Kanou(GUNBI_HUON, 0, 0, 0, p))
            result.Add(p);
    });
    return Copy(result, list);
}

uint8_t Gunbi_HuonJikkouKuni_List(int8_t t, kuni_span list) {
    kouho_kuni_list result;
    if (!Kuni_Check(t, "Gunbi_HuonJikkouKuni_List"))
        return Copy(result, list);
    // Each of the three tests below can only add the executor's own province p: when p is t, when
    // p neighbours t, or when the sea check lists p.
    Plotter_Each(50, true, [&](int16_t, int16_t c) {
        const int8_t p = Kouho_Kuni(c);
        if (p == t && Huon_Ari(p))
            result.Add(p);
        for (int8_t q : kuni_table[t].neighbours2) {
            if (q != KUNI_NONE && q == p && Huon_Ari(q))
                result.Add(q);
        }
        // The array needs no clearing here, since Gunbi_KaijouRinkoku_List clears it before any
        // early return.
        std::array<uint8_t, KUNI_LIST_MAX> sea;
        const uint8_t n = Gunbi_KaijouRinkoku_List(p, t, sea);
        for (int i = 0; i < n; ++i) {
            if (Huon_Ari(static_cast<int8_t>(sea[i])))
                result.Add(sea[i]);
        }
    });
    return Copy(result, list);
}

uint8_t Gunbi_KaijouBouryakuKuni_List(int n, int16_t c, int count, kuni_span list) {
    // The incoming count is held within the list's size; on a bad castle it comes back unchanged.
    int total = std::clamp(count, 0, static_cast<int>(list.size()));
    if (!Siro_Check(c, "Gunbi_KaijouBouryakuKuni_List"))
        return static_cast<uint8_t>(total);
    // Only sea castles in the executor's own sea area qualify.
    const int8_t area = siro_table[c].sea_area;
    for (int16_t s : Kouho_Kaijou()) {
        if (!Siro_Check(s, "Gunbi_KaijouBouryakuKuni_List") ||
            !Kouho_Suiiki(siro_table[s].sea_area, Kouho_Ie()))
            continue;
        if (Siro_JousyuTozamaIgai_Check(Kouho_Ie(), s) != 1 || siro_table[s].sea_area != area)
            continue;
        const int8_t p = Kouho_Kuni(s);
        // A full list makes every further castle skip; the loop still runs, but nothing more is
        // written.
        if (In_List(list, total, p) || total >= static_cast<int>(list.size()))
            continue;
        if (Kuni_TakeSiro_Check(p) == 1 && Kuni_KaijouBouryakuSiro_Check(p, n) == 1)
            list[total++] = static_cast<uint8_t>(p);
    }
    return static_cast<uint8_t>(total);
}

uint8_t Gunbi_SiroBouryakuKuni_List(int mode, int threshold, int16_t c) {
    const int n = Siro_Bouryaku_Bangou(threshold);
    kouho_kuni_list result;
    // Mode 0 gathers into a local byte list, so the sea appends can continue the same count.
    if (mode == 0) {
        std::array<uint8_t, KUNI_LIST_MAX> list;
        std::fill(list.begin(), list.end(), LIST8_AKI);
        int count = 0;
        auto take = [&](int8_t q) {
            // The capacity test comes last, so a full list still runs the target checks but writes
            // nothing.
            if (Kuni_Id_Valid(q) && !In_List(list, count, q) && Kuni_TakeSiro_Check(q) == 1 &&
                Kuni_RikuBouryakuSiro_Check(q, n) == 1 && count < KUNI_LIST_MAX)
                list[count++] = static_cast<uint8_t>(q);
        };
        Plotter_Each(threshold, false, [&](int16_t, int16_t ec) {
            const int8_t p = Kouho_Kuni(ec);
            take(p);
            if (Kuni_Id_Valid(p)) {
                for (int8_t q : kuni_table[p].neighbours2) {
                    if (q != KUNI_NONE)
                        take(q);
                }
            }
            // Gunbi_KaijouBouryakuKuni_List returns the new count, which the later executors
            // continue from.
            if (Kouho_KouAri(ec))
                count = Gunbi_KaijouBouryakuKuni_List(n, ec, count, list);
        });
        for (int i = 0; i < count; ++i)
            result.Add(list[i]);
        return Sagyou_Copy(result);
    }
    // Any mode other than 0 takes this path and lists the provinces from which the chosen castle c
    // is reached.
    if (!Siro_Set_Check(c, "Gunbi_SiroBouryakuKuni_List"))
        return Sagyou_Copy(result);
    const int8_t home = Kouho_Kuni(c);
    if (!Kuni_Check(home, "Gunbi_SiroBouryakuKuni_List"))
        return Sagyou_Copy(result);
    const int chosen = siji_sentaku.meirei_bangou_jikkou;
    // A neighbour already in the result is not tried again.
    for (int8_t q : kuni_table[home].neighbours2) {
        if (result.Has(q))
            continue;
        Plotter_Each(threshold, false, [&](int16_t, int16_t ec) {
            const int8_t ep = Kouho_Kuni(ec);
            // The first test adds the neighbour q when an executor stands in it and the chosen
            // command is affordable at c. The second adds the home province when the executor
            // stands there, c is within plot range and plot n is affordable. The third adds the
            // executor's own province when its castle passes Kouho_KouAri. The last two do not
            // depend on q, so they are tried again on every neighbour pass.
            if (q == ep && Kouho_Kanou(chosen, 0, 0, 0, c))
                result.Add(q);
            if (ep == home && Siro_BouryakuHani_Check(c) == 1 && Kouho_Kanou(n, 0, 0, 0, c))
                result.Add(ep);
            if (Kouho_KouAri(ec))
                result.Add(ep);
        });
    }
    return Sagyou_Copy(result);
}

uint8_t Gunbi_KaijouRinkoku_List(int8_t p0, int8_t p, kuni_span list) {
    Clear(list);
    if (!Kuni_Id_Valid(p0) || !Kuni_Id_Valid(p))
        return 0;
    bool port_in_p0 = false;
    // A single owned sea-route port in p0 is enough; the scan stops at the first one.
    for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
        const int16_t port = row[0];
        if (Siro_Id_Valid(port) && Kouho_Kuni(port) == p0 && Kouho_Own(port)) {
            port_in_p0 = true;
            break;
        }
    }
    if (!port_in_p0)
        return 0;
    bool sea = false;
    // One castle of p passing Kouho_KouAri is enough.
    Kuni_Siro_Each(p, [&sea](int16_t s) { sea = sea || Kouho_KouAri(s); });
    if (!sea)
        return 0;
    // p0 is listed, never p. For example, with p0 = 3 and p = 7, the list holds just 3.
    list[0] = static_cast<uint8_t>(p0);
    return 1;
}

uint8_t Gunbi_KaijouKuni_List(int8_t p, kuni_span list) {
    kouho_kuni_list result;
    Kuni_Siro_Each(p, [&result](int16_t c) {
        // Only ports the acting house owns are used, and only in a sea area it may use.
        if (!Kouho_Port(c) || !Kouho_Own(c))
            return;
        const int8_t area = siro_table[c].sea_area;
        if (!Kouho_Suiiki(area, Kouho_Ie()))
            return;
        // The province of every route-row port in the same sea area is added, which can include p
        // itself.
        for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
            const int16_t port = row[0];
            if (Siro_Id_Valid(port) && siro_table[port].sea_area == area)
                result.Add(Kouho_Kuni(port));
        }
    });
    return Copy(result, list);
}

int Gunbi_TyuuryuuKuni_List() {
    // One cell per qualifying general, repeats kept: a house with more such generals than the list
    // has cells stops at its end.
    constexpr int kCells = static_cast<int>(sizeof siji_sagyou.province_list);
    int n = 0;
    for (int16_t g : Kouho_Busyo()) {
        // The loop stops once every cell is filled, even when candidates remain.
        if (n >= kCells)
            break;
        if (!Busho_Check(g, "Gunbi_TyuuryuuKuni_List"))
            continue;
        const int16_t c = Kouho_Siro(g);
        // A general is skipped when he stands nowhere, is not free, is already stationed or is
        // attached to another.
        if (c == SIRO_NONE || !Kouho_Free(g) || Kouho_Stationed(g) || Kouho_Attached(g))
            continue;
        if (Siro_RinsetuIe_Check(Kouho_Ie(), c) == 1 && Kouho_Kanou(GUNBI_TYUURYUU, g))
            siji_sagyou.province_list[n++] = Kouho_Kuni(c);
    }
    return n;
}
