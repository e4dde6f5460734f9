/*
 * Builds the candidate lists for stationing and the neighbouring provinces from the candidate
 * record siji_kouho. Castle distance is judged by trying route walks in a fixed order, in both
 * directions, always for the player's house. Gunbi_TyuuryuuSiro_List first marks the castles of
 * generals able to station and then keeps the reachable own castles. Gunbi_TyuuryuuSiro_List2 asks
 * Gunbi_TyuuryuuBusyo_Check castle by castle instead, and Gunbi_TyuuryuuMoto_Check is true when
 * that list is not empty.
 */
#include "commands/gunbi_taisyou.h"

#include <algorithm>
#include <array>

#include "commands/gunbi_bangou.h"
#include "commands/gunbi_kanou.h"
#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni.h"
#include "core/siji_kouho.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/siro_route.h"
#include "data/siro_route_walks.h"

namespace {

bool Kuni_Open(int8_t province) {
    return Kuni_Id_Valid(province) && kuni_table[province].closed == 0;
}

// Clamps a stored count into 0..cap before it bounds a loop, so a count of -3 scans nothing.
int16_t Count(int16_t n, int cap) {
    return static_cast<int16_t>(std::clamp<int>(n, 0, cap));
}

}  // namespace

int Gunbi_SiroKyori_Check(int16_t castle_a, int16_t castle_b) {
    if (!Siro_Check(castle_a, "Gunbi_SiroKyori_Check") || !Siro_Check(castle_b, "Gunbi_SiroKyori_Check"))
        return 0;
    const int link = Siro_Rinsetu_Kyori(castle_a, castle_b);
    // The walks take the player's house, not the acting house.
    const int8_t house = sys_joutai.player_house;
    using Walk = route_kekka (*)(int16_t, int16_t, int8_t);
    struct Step {
        Walk walk;
        bool reverse;
    };
    // Land routes are tried before extended sea routes, forward before reversed, and the first
    // step that passes returns 1.
    static constexpr Step kSteps[] = {
        {Siro_RouteRikuEnkyori_Search, false},
        {Siro_RouteKairoKakutyouEnkyori_Search, false},
        {Siro_RouteRikuEnkyori_Search, true},
        {Siro_RouteKairoKakutyouEnkyori_Search, true},
    };
    for (const Step& s : kSteps) {
        // The answer is a signed byte: 255, no route, reads as -1.
        const int r = static_cast<int8_t>(s.reverse ? s.walk(castle_b, castle_a, house)
                                                    : s.walk(castle_a, castle_b, house));
        // Both the walk's distance and that distance plus the adjacency distance must be within
        // the limit. With a walk two under the limit and a link of 3, the step fails and the next
        // one is tried.
        if (r >= 0 && r <= ROUTE_KYORI_JOUGEN_ENKYORI && r + link <= ROUTE_KYORI_JOUGEN_ENKYORI)
            return 1;
    }
    return 0;
}

int16_t Gunbi_TyuuryuuSiro_List(int16_t castle_a, siro_span out) {
    // Entries past the returned count stay SIRO_NONE.
    std::fill(out.begin(), out.end(), SIRO_NONE);
    // Marks, indexed by castle id, the castles that hold at least one general able to station.
    std::array<bool, SIRO_MAX> able{};
    const int16_t generals = Count(siji_kouho.general_count, BUSHO_MAX);
    for (int i = 0; i < generals; ++i) {
        const int16_t g = siji_kouho.generals[i];
        if (!Busho_Check(g, "Gunbi_TyuuryuuSiro_List"))
            continue;
        const busho& b = busho_table[g];
        // A general who has acted, is already stationed, or is not allowed the command marks
        // nothing.
        if (b.acted == 1 || b.stationed == 1 || Gunbi_Command_Kanou(GUNBI_TYUURYUU, g, 0, 0, 0) != 1)
            continue;
        const int16_t c = Busyo_Siro_Get(g);
        if (Siro_Id_Valid(c) && Kuni_Open(siro_table[c].province))
            able[c] = true;
    }
    int16_t n = 0;
    const int16_t castles = Count(siji_kouho.own_castle_count, SIRO_MAX);
    // The order of own_castles is kept, and the list stops at SIRO_LIST_MAX entries.
    for (int i = 0; i < castles && n < SIRO_LIST_MAX; ++i) {
        const int16_t x = siji_kouho.own_castles[i];
        if (!Siro_Check(x, "Gunbi_TyuuryuuSiro_List") || x == castle_a || !able[x] ||
            !Kuni_Open(siro_table[x].province))
            continue;
        if (Gunbi_SiroKyori_Check(castle_a, x) == 1)
            out[n++] = x;
    }
    return n;
}

uint8_t Gunbi_Rinkoku_List(kuni_span out) {
    std::fill(out.begin(), out.end(), LIST8_AKI);
    uint8_t n = 0;
    // One set of marks serves both passes, so a province appears once even when it neighbours
    // several owned ones.
    std::array<bool, KUNI_MAX> listed{};
    const int owned = std::clamp<int>(siji_kouho.owned_province_count, 0, KUNI_MAX);
    for (int i = 0; i < owned; ++i) {
        const int8_t p = siji_kouho.owned_provinces[i];
        if (!Kuni_Check(p, "Gunbi_Rinkoku_List") || listed[p])
            continue;
        listed[p] = true;
        out[n++] = static_cast<uint8_t>(p);
    }
    // Fixing the count here makes the second pass scan only the owned provinces, so the list holds
    // one ring of neighbours.
    const uint8_t own_n = n;
    for (int i = 0; i < own_n; ++i) {
        for (int8_t q : kuni_table[out[i]].neighbours2) {
            if (q == KUNI_NONE || !Kuni_Check(q, "Gunbi_Rinkoku_List") || listed[q] || n >= KUNI_LIST_MAX)
                continue;
            listed[q] = true;
            out[n++] = static_cast<uint8_t>(q);
        }
    }
    return n;
}

route_kekka Gunbi_SiroKyori_Get(int16_t castle_a, int16_t castle_b) {
    if (!Siro_Check(castle_a, "Gunbi_SiroKyori_Get") || !Siro_Check(castle_b, "Gunbi_SiroKyori_Get"))
        return ROUTE_NASI;
    const int8_t house = sys_joutai.player_house;
    using Walk = route_kekka (*)(int16_t, int16_t, int8_t);
    struct Step {
        Walk walk;
        bool reverse;
    };
    // This order differs from Gunbi_SiroKyori_Check: the long sea route is tried both ways first,
    // then the land route. The adjacency distance is not added.
    static constexpr Step kSteps[] = {
        {Siro_RouteKairoEnkyori_Search, false},
        {Siro_RouteKairoEnkyori_Search, true},
        {Siro_RouteRikuEnkyori_Search, false},
        {Siro_RouteRikuEnkyori_Search, true},
    };
    for (const Step& s : kSteps) {
        const route_kekka r =
            s.reverse ? s.walk(castle_b, castle_a, house) : s.walk(castle_a, castle_b, house);
        if (r <= ROUTE_KYORI_JOUGEN_ENKYORI)
            return r;
    }
    return ROUTE_NASI;
}

// Returns 1 when the value is absent from the first n entries, and 0 when it is found. When n is 0
// or less, it returns 1.
int ShortList_Mitouroku_Check(int16_t value, int16_t n, const int16_t* list) {
    for (int16_t i = 0; i < n; ++i) {
        if (list[i] == value)
            return 0;
    }
    return 1;
}

int Gunbi_TyuuryuuBusyo_Check(int16_t castle) {
    if (!Siro_Check(castle, "Gunbi_TyuuryuuBusyo_Check"))
        return 0;
    const int16_t generals = Count(siji_kouho.general_count, BUSHO_MAX);
    // Invalid entries are only counted and traced once. The scans below skip them.
    int bad = 0;
    for (int i = 0; i < generals; ++i)
        bad += Busho_Id_Valid(siji_kouho.generals[i]) ? 0 : 1;
    if (bad > 0)
        Debug_Trace_Out("Gunbi_TyuuryuuBusyo_Check", bad, generals);
    // The scan runs over standings from MIBUN_SAMURAI down to MIBUN_TOUSYU, so a general whose
    // standing lies outside that range never counts.
    for (int standing = MIBUN_SAMURAI; standing >= MIBUN_TOUSYU; --standing) {
        for (int i = 0; i < generals; ++i) {
            const int16_t g = siji_kouho.generals[i];
            if (!Busho_Id_Valid(g) || busho_table[g].mibun != standing)
                continue;
            const busho& b = busho_table[g];
            // These are the tests of Gunbi_TyuuryuuSiro_List's marks, restricted to this castle.
            // Its open province is tested by the caller.
            if (Gunbi_Command_Kanou(GUNBI_TYUURYUU, g, 0, 0, 0) == 1 && Busyo_Siro_Get(g) == castle &&
                b.acted != 1 && b.stationed != 1)
                return 1;
        }
    }
    return 0;
}

int16_t Gunbi_TyuuryuuSiro_List2(int16_t castle_a, siro_span out) {
    std::fill(out.begin(), out.end(), SIRO_NONE);
    int16_t n = 0;
    const int16_t castles = Count(siji_kouho.own_castle_count, SIRO_MAX);
    for (int i = 0; i < castles && n < SIRO_LIST_MAX; ++i) {
        const int16_t x = siji_kouho.own_castles[i];
        if (!Siro_Check(x, "Gunbi_TyuuryuuSiro_List2") || x == castle_a || !Kuni_Open(siro_table[x].province))
            continue;
        // The distance test runs first, and each castle that passes it costs a full scan of the
        // generals.
        if (Gunbi_SiroKyori_Check(castle_a, x) == 1 && Gunbi_TyuuryuuBusyo_Check(x) == 1)
            out[n++] = x;
    }
    return n;
}

int Gunbi_TyuuryuuMoto_Check(int16_t castle_a) {
    // Only the count of the filled list is used.
    std::array<int16_t, SIRO_LIST_MAX> list;
    return Gunbi_TyuuryuuSiro_List2(castle_a, list) > 0 ? 1 : 0;
}
