// Sea routes, sea areas and the reachability flood fill.
#include "data/touttatu.h"

#include <algorithm>

#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/kaiiki_route.h"
#include "data/query_internal.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/sikou_rinsetu.h"

namespace {

// Calls visit(n) for each port of the castle's sea-route row, from word 0 (the port itself) to
// the first -1. A port without a row is reported and gives no sea step.
template <typename Visit>
void Kaiiki_Each(int16_t castle, Visit visit) {
    const int16_t row = kaiiki_route(castle);
    if (row == -1) {
        Debug_MesBox_Out("隣接城のテーブルの参照に失敗！", "海域ルート");
        return;
    }
    for (int16_t port : kaiiki_route_table[row]) {
        if (port == -1)
            break;
        if (Siro_Check(port, "Kaiiki_Each"))
            visit(port);
    }
}

// The walk of the reachability flood fill for house H from the start castle: castles are passed
// when H or a friendly house owns them, over road links and, from a port, over its sea route.
// on_add is told of each castle added to the reached list and returns true to stop the walk.
template <typename OnAdd>
void Touttatu_Walk(int8_t house, int16_t start, siro_span reached, OnAdd on_add) {
    uint8_t friends[DAIMYOUK_LIST_MAX];
    Daimyouk_KankeiList_Make(house, KANKEI_SENTAKU_YUUKOU, friends);
    auto passable = [&](int16_t c) {
        const int8_t owner = siro_table[c].house;
        return owner != -1 && (owner == house || List8_Kensaku(friends, owner, DAIMYOUK_LIST_MAX) == 1);
    };
    std::ranges::fill(reached, LIST_AKI);
    int16_t count = 0;
    bool stop = false;
    auto reach = [&](int16_t n) {
        if (stop || !passable(n) || List_Kensaku(reached.data(), n, SIRO_LIST_MAX) == 1 ||
            count >= SIRO_LIST_MAX)
            return stop;
        reached[count++] = n;
        stop = on_add(n);
        return stop;
    };
    // The start castle is the first node; it enters the list only when reached again.
    int16_t node = start;
    for (int taken = 0; taken < SIRO_LIST_MAX && !stop; ++taken) {
        if (Siro_Check(node, "Touttatu_Walk")) {
            Rinsetu_Each(node, reach);
            if (!stop && siro_table[node].port_level >= 1)
                Kaiiki_Each(node, reach);
        }
        if (taken >= count || reached[taken] == -1)
            break;
        node = reached[taken];
    }
}

}  // namespace

// ---- Sea routes and sea areas ----

int16_t kaiiki_route(int16_t castle) {
    if (!Siro_Check(castle, "kaiiki_route") || siro_table[castle].port_level == -1)
        return -1;
    for (int16_t row = 0; row < KAIIKI_ROUTE_ROWS; ++row) {
        if (kaiiki_route_table[row][0] == castle) {
            last_index.i16 = row;
            return row;
        }
    }
    return -1;
}

int Siro_Suiiki_Check(int16_t castle, int8_t house) {
    if (!Siro_Check(castle, "Siro_Suiiki_Check") || !Daimyouk_Check(house, "Siro_Suiiki_Check"))
        return 0;
    const int8_t area = siro_table[castle].sea_area;
    if (area == -1 || !Suiiki_Check(area, "Siro_Suiiki_Check"))
        return 0;
    return suiiki_table[area].command[house] == 1;
}

void Siro_SuiikiList_Make(int16_t castle, int8_t house, suiiki_span list) {
    std::ranges::fill(list, LIST8_AKI);
    if (Siro_Suiiki_Check(castle, house) != 1)
        return;
    // The castle's sea area was checked above; the list names it by that index, not by the id
    // byte of its record.
    const int8_t area = siro_table[castle].sea_area;
    const suiiki& own = suiiki_table[area];
    int count = 0;
    list[count++] = static_cast<uint8_t>(area);
    for (uint8_t n : own.neighbours) {
        // A neighbour byte of 24 or more is no link.
        if (Suiiki_Id_Valid(n) && suiiki_table[n].command[house] == 1)
            list[count++] = n;
    }
}

int Siro_KaijouRenraku_Check2(int16_t castle_a, int16_t castle_b) {
    return Siro_Kaijou_Keiyu_Check(castle_a, castle_b) == 1;
}

int16_t Daimyouk_RinsetuSiroKaijou_List(int8_t house, siro_span list) {
    Daimyouk_RinsetuTasiro_List(house, list);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].house != house || siro_table[c].port_level <= 0)
            continue;
        Kaiiki_Each(c, [&](int16_t port) {
            if (siro_table[port].house != house)
                List_TuikaUniq(list.data(), port, SIRO_LIST_MAX);
        });
    }
    return List_Kazu(list.data(), SIRO_LIST_MAX);
}

// ---- Reachability ----

int16_t Siro_Touttatu_List(int8_t house, int16_t start, siro_span list, int kind) {
    Daimyouk_TyokkatuSiroList_Make(house, list, kind);
    int16_t reached[SIRO_LIST_MAX];
    Touttatu_Walk(house, start, reached, [](int16_t) { return false; });
    const int16_t kept = List_Filter(list.data(), reached, SIRO_LIST_MAX, LIST_FILTER_KYOUTUU);
    last_index.i16 = kept;
    return kept;
}

int Siro_Touttatu_Check(int8_t house, int16_t start, siro_view targets) {
    const int16_t n = List_Kazu(targets.data(), SIRO_LIST_MAX);
    bool found = false;
    int16_t reached[SIRO_LIST_MAX];
    Touttatu_Walk(house, start, reached, [&](int16_t c) {
        found = List_Kensaku(targets.data(), c, n) == 1;
        return found;
    });
    return found;
}
