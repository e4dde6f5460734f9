// The shared operations of the route walks, the sea test, the route queries and the compaction of
// castle lists.
#include "data/siro_route.h"

#include <algorithm>

#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "data/siro_route_walks.h"

namespace {

// The strategy screen opened (99) or entered again (100) on behalf of the battle in progress.
constexpr int8_t kSenryakuKassen = 99;
constexpr int8_t kSenryakuKassenSaikai = 100;

// A walk answer the queries accept: read as a signed byte, 0 to 40.
bool Ukeire(uint8_t answer) {
    const int8_t r = static_cast<int8_t>(answer);
    return r >= 0 && r <= ROUTE_KYORI_JOUGEN;
}

}  // namespace

// ---- Shared operations ----

int Siro_RouteSaki_Check(int8_t house, int16_t castle, int16_t previous) {
    if (!Daimyouk_Id_Valid(house) || !Siro_Check(castle, "Siro_RouteSaki_Check"))
        return 0;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        const int16_t n = link.neighbour;
        if (n == -1)
            break;
        // A damaged link ends the links: told once, and no way on past it.
        if (!Siro_Check(n, "Siro_RouteSaki_Check"))
            return 0;
        if (n == previous)
            continue;
        if (Siro_RouteSaki_Ok(house, n))
            return 1;
    }
    return 0;
}

bool Siro_RouteSaki_Ok(int8_t house, int16_t castle) {
    const siro& s = siro_table[castle];
    if (Kuni_Id_Valid(s.province) && kuni_table[s.province].closed != 0)
        return false;
    if (s.house == house)
        return true;
    if (!Daimyouk_Id_Valid(s.house))
        return false;
    const int8_t kind = daimyouk_table[s.house].kankei[house].kind;
    return kind >= KANKEI_DOUMEI && kind <= KANKEI_SYUSUJI;
}

int Siro_Houmon_Check(int16_t castle, int count, siro_view list) {
    for (int i = 0; i < std::min<int>(count, SIRO_LIST_MAX); ++i) {
        if (list[i] == castle)
            return 0;
    }
    return 1;
}

uint8_t Siro_RinsetuSlot_Get(int16_t castle_a, int16_t castle_b) {
    const int slot = Siro_Rinsetu_LastSlot(castle_a, castle_b);
    return slot < 0 ? 255 : static_cast<uint8_t>(slot);
}

int Siro_KaijouRenraku_Check(int16_t castle_a, int16_t castle_b) {
    // The sea areas open to the player's house decide, whatever house asks.
    const int8_t player = sys_joutai.player_house;
    if (!Siro_Check(castle_a, "Siro_KaijouRenraku_Check") ||
        !Siro_Check(castle_b, "Siro_KaijouRenraku_Check") || !Daimyouk_Id_Valid(player))
        return 0;
    const int area_a = siro_table[castle_a].sea_area;
    const int area_b = siro_table[castle_b].sea_area;
    // A castle without a sea area lies on no sea route.
    if (!Suiiki_Id_Valid(area_a) || !Suiiki_Id_Valid(area_b))
        return 0;
    return Suiiki_Renraku(area_a, area_b, player) ? 1 : 0;
}

bool Suiiki_Renraku(int area_a, int area_b, int8_t player) {
    const bool open_b = suiiki_table[area_b].command[player] == 1;
    if (area_a == area_b)
        return open_b;
    // Area b's list of neighbours decides, not area a's.
    for (uint8_t n : suiiki_table[area_b].neighbours) {
        if (Suiiki_Id_Valid(n) && n == area_a)
            return open_b && suiiki_table[area_a].command[player] == 1;
    }
    return false;
}

// ---- Queries ----

uint8_t Siro_RouteKyori_Get(int16_t castle_a, int16_t castle_b, int8_t house) {
    if (sys_joutai.strategy_resume == kSenryakuKassen || sys_joutai.strategy_resume == kSenryakuKassenSaikai)
        castle_b = kassen.kassen_siro;
    // An answer of 40 is a route of cost 40 or none at all: the callers cannot tell them apart.
    uint8_t best = ROUTE_KYORI_JOUGEN;
    Siro_RouteKyori_Walks(castle_a, castle_b, house, [&](uint8_t r) {
        if (!Ukeire(r))
            return false;
        best = r;
        return true;
    });
    return best;
}

uint8_t Siro_Route_Kyori(int16_t castle_a, int16_t castle_b, int8_t house) {
    uint8_t best = ROUTE_KYORI_JOUGEN;
    Siro_RouteKyori_Walks(castle_a, castle_b, house, [&](uint8_t r) {
        if (Ukeire(r) && r < best)
            best = r;
        return false;
    });
    return best;
}

namespace {
uint64_t route_saitan_kaisuu = 0;  // a figure for the benchmarks; no rule reads it
}  // namespace

uint64_t Siro_RouteSaitan_Kaisuu() {
    return route_saitan_kaisuu;
}

uint8_t Siro_RouteSaitan_Get(int16_t castle_a, int16_t castle_b, int8_t house) {
    ++route_saitan_kaisuu;
    if (!Daimyouk_Check(house, "Siro_RouteSaitan_Get") || daimyouk_table[house].head == -1)
        return ROUTE_NASI;
    siro_route_memo memo(house);
    const route_kekka answers[] = {
        Siro_RouteKairo_Search(castle_a, castle_b, house, memo),
        Siro_RouteKairo_Search(castle_b, castle_a, house, memo),
        Siro_RouteRikuKanryaku_Search(castle_a, castle_b, house, memo),
        Siro_RouteRikuKanryaku_Search(castle_b, castle_a, house, memo),
    };
    // Only a route within the cap counts, so no answer past it can become the best.
    uint8_t best = ROUTE_KYORI_JOUGEN + 1;
    for (route_kekka r : answers) {
        if (Ukeire(r) && r < best)
            best = r;
    }
    return best;
}

int Siro_List_Tumeru(int count, siro_span list) {
    int16_t kept[SIRO_LIST_MAX];
    int n = 0;
    for (int i = 0; i < std::min<int>(count, SIRO_LIST_MAX); ++i) {
        if (Siro_Id_Valid(list[i]))
            kept[n++] = list[i];
    }
    std::ranges::fill(list, SIRO_NONE);
    std::copy(kept, kept + n, list.begin());
    return n;
}
