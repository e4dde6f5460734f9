// Road links and province neighbours.
#include "data/rinsetu.h"

#include <algorithm>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/query_internal.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sikou_rinsetu.h"
#include "data/siro_route_walks.h"

namespace {

// The castle id is not checked here. Callers pass ids from the table loops or from Rinsetu_Each.
int8_t Owner(int16_t castle) {
    return siro_table[castle].house;
}

// Both ids must be valid, so an unowned castle (house -1) is never hostile. The relation is read
// from house's row toward other.
bool Hostile(int8_t house, int8_t other) {
    return Daimyouk_Id_Valid(house) && Daimyouk_Id_Valid(other) &&
           Kankei_Match(daimyouk_table[house].kankei[other].kind, KANKEI_SENTAKU_TEKITAI);
}

// n counts the neighbours visited and own those the house holds. hostile records whether the walk
// stopped on a hostile neighbour.
struct rinsetu_kazu {
    int n = 0;
    int own = 0;
    bool hostile = false;
};

// Counts the road neighbours and those the house owns; stops at the first hostile one.
rinsetu_kazu Count_Rinsetu(int8_t house, int16_t castle) {
    rinsetu_kazu r;
    Rinsetu_Each(castle, [&](int16_t n) {
        ++r.n;
        r.own += Owner(n) == house ? 1 : 0;
        // Plain assignment is enough here: returning true ends the walk, so hostile can only turn
        // true on the last neighbour visited. n and own then count only up to that neighbour.
        r.hostile = Hostile(house, Owner(n));
        return r.hostile;
    });
    return r;
}

// Walks the castles of a list (until -1), then each one's road neighbours.
template <typename Visit>
void SiroList_Rinsetu_Each(siro_view castles, Visit visit) {
    // The outer walk ends at the first -1. The visitor gets the listed castle and each of its road
    // neighbours.
    for (const int16_t from : castles) {
        if (from == -1)
            break;
        Rinsetu_Each(from, [&](int16_t n) {
            visit(from, n);
            // Returning false visits every neighbour of every listed castle.
            return false;
        });
    }
}

// The province's neighbours (second list), up to the first -1, valid ids only.
template <typename Visit>
void Kuni_Rinsetu_Each(int8_t province, Visit visit) {
    // A bad province is reported and nothing is visited. Each neighbour id is also checked before
    // it reaches the visitor.
    if (!Kuni_Check(province, "Kuni_Rinsetu_Each"))
        return;
    for (int8_t p : kuni_table[province].neighbours2) {
        if (p == -1)
            break;
        if (Kuni_Check(p, "Kuni_Rinsetu_Each"))
            visit(p);
    }
}

bool Kuni_Rinsetu(int8_t province, int8_t other) {
    bool found = false;
    // The walk has no early exit, so found accumulates over all neighbours in neighbours2.
    Kuni_Rinsetu_Each(province, [&](int8_t p) { found = found || p == other; });
    return found;
}

}  // namespace

// ---- One castle ----

uint8_t Siro_Rinsetu_Index(int16_t castle_a, int16_t castle_b) {
    // An invalid castle_a gives LIST_INDEX_NONE8. Otherwise the result is the first of its
    // SIRO_RINSETU_MAX slots whose neighbour is castle_b.
    if (!Siro_Check(castle_a, "Siro_Rinsetu_Index"))
        return LIST_INDEX_NONE8;
    for (int i = 0; i < SIRO_RINSETU_MAX; ++i) {
        if (siro_table[castle_a].rinsetu[i].neighbour == castle_b)
            return static_cast<uint8_t>(i);
    }
    return LIST_INDEX_NONE8;
}

int Siro_Rinsetu_Check(int16_t castle_a, int16_t castle_b) {
    return Rinsetu_Each(castle_a, [castle_b](int16_t n) { return n == castle_b; });
}

int16_t Siro_RikuRinsetu_List(int16_t castle, std::span<int16_t, SIRO_RINSETU_MAX> list) {
    // The neighbours are written in slot order after the list is reset, and the count is returned.
    std::ranges::fill(list, LIST_AKI);
    int16_t count = 0;
    Rinsetu_Each(castle, [&](int16_t n) {
        list[count++] = n;
        return false;
    });
    return count;
}

int Siro_RinsetuDaimyouk_Check(int16_t castle, daimyouk_view houses) {
    // Unowned neighbours are skipped before the owner is looked up in the house list.
    return Rinsetu_Each(castle, [houses](int16_t n) {
        return Owner(n) != -1 && List8_Kensaku(houses.data(), Owner(n), DAIMYOUK_LIST_MAX) == 1;
    });
}

int Siro_RinsetuZenJisiro_Check(int8_t house, int16_t castle) {
    // The result is 1 when no neighbour has another owner. An unowned neighbour counts as another
    // owner.
    return !Rinsetu_Each(castle, [house](int16_t n) { return Owner(n) != house; });
}

int Siro_RinsetuJisiro_Check(int8_t house, int16_t castle) {
    return Rinsetu_Each(castle, [house](int16_t n) { return Owner(n) == house; });
}

int Siro_RinsetuKahansuu_Check(int8_t house, int16_t castle) {
    int n = 0;
    int own = 0;
    Rinsetu_Each(castle, [&](int16_t c) {
        ++n;
        own += Owner(c) == house ? 1 : 0;
        return false;
    });
    // This asks for a strict majority. With 5 neighbours n/2 is 2, so 3 owned are needed; with 4,
    // also 3. A castle with no neighbours gives 0.
    return own > n / 2;
}

int Siro_RinsetuAnzen_Check(int8_t house, int16_t castle) {
    const rinsetu_kazu r = Count_Rinsetu(house, castle);
    // Needs no hostile neighbour and at least one neighbour the house owns.
    return !r.hostile && r.own > 0;
}

int Siro_RinsetuYuusei_Check(int8_t house, int16_t castle) {
    const rinsetu_kazu r = Count_Rinsetu(house, castle);
    // A hostile neighbour fails the test at once, so a count cut short by one never decides the
    // result. Otherwise this is the strict majority of Siro_RinsetuKahansuu_Check.
    return !r.hostile && r.own > r.n / 2;
}

int Busyo_TekiRinsetu_Check(int8_t house, int16_t general) {
    // The raw place is used because Busyo_Genzaiti_Get puts a general who stands nowhere at castle
    // 0, whose neighbours would then be tested. Such a general gives 0.
    const int16_t at = Busyo_Genzaiti_Raw(general);
    if (at == -1)
        return 0;
    return Rinsetu_Each(at, [house](int16_t n) { return Hostile(house, Owner(n)); });
}

// ---- Sets of castles ----

int Daimyouk_Rinsetu_Check(int8_t house_a, int8_t house_b) {
    // Every castle of house_a is scanned, and the function returns 1 at the first one with a road
    // neighbour owned by house_b.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (Owner(c) == house_a && Rinsetu_Each(c, [house_b](int16_t n) { return Owner(n) == house_b; }))
            return 1;
    }
    return 0;
}

int16_t Daimyouk_RinsetuTasiro_List(int8_t house, siro_span list) {
    // Road neighbours not owned by the house, including unowned ones, are listed once each in the
    // order first found.
    std::ranges::fill(list, LIST_AKI);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (Owner(c) != house)
            continue;
        Rinsetu_Each(c, [&](int16_t n) {
            if (Owner(n) != house)
                List_TuikaUniq(list.data(), n, SIRO_LIST_MAX);
            return false;
        });
    }
    return List_Kazu(list.data(), SIRO_LIST_MAX);
}

int16_t SiroList_Rinsetu_List(siro_view castles, siro_span list) {
    // The result is built in a buffer and copied afterwards. Members of the input set are never
    // listed as its neighbours.
    int16_t found[SIRO_LIST_MAX];
    Short_Ume(found, LIST_AKI, SIRO_LIST_MAX);
    SiroList_Rinsetu_Each(castles, [&](int16_t, int16_t n) {
        if (List_Kensaku(castles.data(), n, SIRO_LIST_MAX) != 1)
            List_TuikaUniq(found, n, SIRO_LIST_MAX);
    });
    List_Copy(list.data(), found, SIRO_LIST_MAX);
    return List_Kazu(list.data(), SIRO_LIST_MAX);
}

int16_t Siro_RinsetuJousyu_List(int16_t general, siro_view castles, siro_span list) {
    int16_t found[SIRO_LIST_MAX];
    Short_Ume(found, LIST_AKI, SIRO_LIST_MAX);
    SiroList_Rinsetu_Each(castles, [&](int16_t, int16_t n) {
        // Only neighbours the general lords are kept, and only those outside the input set.
        if (siro_table[n].lord == general && List_Kensaku(castles.data(), n, SIRO_LIST_MAX) != 1)
            List_TuikaUniq(found, n, SIRO_LIST_MAX);
    });
    List_Copy(list.data(), found, SIRO_LIST_MAX);
    return List_Kazu(list.data(), SIRO_LIST_MAX);
}

uint8_t Daimyouk_RinsetuDaimyouk_List(int8_t house, daimyouk_span list) {
    // Unowned neighbours and the house's own castles are skipped. Each other owner is listed once.
    std::ranges::fill(list, LIST8_AKI);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (Owner(c) != house)
            continue;
        Rinsetu_Each(c, [&](int16_t n) {
            if (Owner(n) != -1 && Owner(n) != house)
                List8_TuikaUniq(list.data(), Owner(n), DAIMYOUK_LIST_MAX);
            return false;
        });
    }
    return List8_Kazu(list.data(), DAIMYOUK_LIST_MAX);
}

uint8_t Siro_RinsetuDaimyouk_List(siro_view castles, daimyouk_span list) {
    uint8_t found[DAIMYOUK_LIST_MAX];
    Byte_Ume(found, LIST8_AKI, DAIMYOUK_LIST_MAX);
    // The set's owner is taken from its first castle. If that entry fails Siro_Set_Check, the list
    // comes back empty.
    if (Siro_Set_Check(castles[0], "Siro_RinsetuDaimyouk_List")) {
        const int8_t self = Owner(castles[0]);
        SiroList_Rinsetu_Each(castles, [&](int16_t, int16_t n) {
            if (Owner(n) != -1 && Owner(n) != self)
                List8_TuikaUniq(found, Owner(n), DAIMYOUK_LIST_MAX);
        });
    }
    List8_Copy(list.data(), found, DAIMYOUK_LIST_MAX);
    return List8_Kazu(list.data(), DAIMYOUK_LIST_MAX);
}

int16_t Siro_RinsetuBushog_List(siro_view castles, bushog_span list) {
    int16_t found[BUSHOG_LIST_MAX];
    Short_Ume(found, LIST_AKI, BUSHOG_LIST_MAX);
    if (Siro_Set_Check(castles[0], "Siro_RinsetuBushog_List")) {
        const int8_t self = Owner(castles[0]);
        SiroList_Rinsetu_Each(castles, [&](int16_t, int16_t n) {
            // A neighbour whose group fails Bushog_Set_Check adds nothing.
            const int16_t group = siro_table[n].group;
            if (!Bushog_Set_Check(group, "Siro_RinsetuBushog_List"))
                return;
            const bushog& g = bushog_table[group];
            // Keeps groups in the BUSHOG_TOZAMA or BUSHOG_GOUZOKU state that belong to a house
            // other than the set's owner.
            if ((g.state == BUSHOG_TOZAMA || g.state == BUSHOG_GOUZOKU) && g.house != self)
                List_TuikaUniq(found, group, BUSHOG_LIST_MAX);
        });
    }
    List_Copy(list.data(), found, BUSHOG_LIST_MAX);
    return List_Kazu(list.data(), BUSHOG_LIST_MAX);
}

uint8_t Daimyouk_RinsetuKuni_List(int8_t house, kuni_span list) {
    // The list starts as the house's own provinces, ascending. Provinces of neighbours across a
    // border are then appended after them, in the order first found.
    Daimyouk_KuniList_Make(house, list);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (Owner(c) != house)
            continue;
        Rinsetu_Each(c, [&](int16_t n) {
            // Neighbours in the castle's own province are skipped, since that province is already
            // listed.
            if (siro_table[n].province != siro_table[c].province)
                List8_TuikaUniq(list.data(), siro_table[n].province, KUNI_LIST_MAX);
            return false;
        });
    }
    return List8_Kazu(list.data(), KUNI_LIST_MAX);
}

uint8_t Siro_RinsetuKuni_List(int16_t castle, kuni_span list) {
    std::ranges::fill(list, LIST8_AKI);
    int16_t neighbours[SIRO_LIST_MAX];
    const int16_t n = Siro_Rinsetu_List(castle, neighbours);
    for (int16_t i = 0; i < n && i < SIRO_LIST_MAX; ++i) {
        // A bad neighbour id writes a debug text and ends the walk. Provinces collected before it
        // are kept.
        if (!Siro_Id_Valid(neighbours[i])) {
            Debug_Mes_Out("不正な城番号です。処理を中止します。");
            break;
        }
        List8_TuikaUniq(list.data(), siro_table[neighbours[i]].province, KUNI_LIST_MAX);
    }
    return List8_Kazu(list.data(), KUNI_LIST_MAX);
}

// ---- Province neighbours ----

int Daimyouk_KinkouSiro_Check(int8_t house, int16_t castle) {
    if (!Siro_Check(castle, "Daimyouk_KinkouSiro_Check"))
        return 0;
    const int8_t province = siro_table[castle].province;
    // Owning a castle in the castle's own province is enough. Otherwise the province's neighbours
    // in neighbours2 are tested one by one.
    if (Daimyouk_KuniSiro_Check(house, province))
        return 1;
    bool found = false;
    Kuni_Rinsetu_Each(province, [&](int8_t p) { found = found || Daimyouk_KuniSiro_Check(house, p); });
    return found;
}

uint8_t Daimyouk_SyuuhenKuni_List(int8_t house, kuni_span list) {
    // Daimyouk_KuniList_Make clears the list and fills it. The neighbours of those provinces are
    // then appended.
    Daimyouk_KuniList_Make(house, list);
    KuniList_Kinkou_Add(list);
    return List8_Kazu(list.data(), KUNI_LIST_MAX);
}

int Daimyouk_SyuuhenKuni_Check(int8_t house, int16_t castle) {
    if (!Siro_Check(castle, "Daimyouk_SyuuhenKuni_Check"))
        return 0;
    uint8_t list[KUNI_LIST_MAX];
    Daimyouk_SyuuhenKuni_List(house, list);
    return List8_Kensaku(list, siro_table[castle].province, KUNI_LIST_MAX);
}

uint8_t Daimyouk_SyuuhenDaimyouk_List(int8_t house, daimyouk_span list) {
    uint8_t provinces[KUNI_LIST_MAX];
    Daimyouk_SyuuhenKuni_List(house, provinces);
    std::ranges::fill(list, LIST8_AKI);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int8_t owner = Owner(c);
        // Owners of castles in the house's surrounding provinces are listed once each. The house
        // itself and unowned castles are skipped.
        if (owner != -1 && owner != house && List8_Kensaku(provinces, siro_table[c].province, KUNI_LIST_MAX))
            List8_TuikaUniq(list.data(), owner, DAIMYOUK_LIST_MAX);
    }
    return List8_Kazu(list.data(), DAIMYOUK_LIST_MAX);
}

uint8_t Daimyouk_KinkouKuni_List(int8_t house, kuni_span list) {
    uint8_t own[KUNI_LIST_MAX];
    // The result holds neighbours only. One of the house's own provinces appears only when it
    // neighbours another of them.
    Daimyouk_KuniList_Make(house, own);
    std::ranges::fill(list, LIST8_AKI);
    for (int i = 0; i < KUNI_LIST_MAX && own[i] != LIST8_AKI; ++i)
        Kuni_Rinsetu_Each(static_cast<int8_t>(own[i]),
                          [&](int8_t p) { List8_TuikaUniq(list.data(), p, KUNI_LIST_MAX); });
    return List8_Kazu(list.data(), KUNI_LIST_MAX);
}

void Kuni_KinkouSiro_List(int8_t house, int8_t province, kuni_span list) {
    int i = 0;
    // The list is written from the front without being cleared. Entries past the last one written
    // keep their old values.
    Kuni_Rinsetu_Each(province, [&](int8_t p) {
        if (i < KUNI_LIST_MAX && Daimyouk_KuniSiro_Check(house, p))
            list[i++] = static_cast<uint8_t>(p);
    });
}

void KuniList_Kinkou_Add(kuni_span list) {
    uint8_t entry[KUNI_LIST_MAX];
    // The loop runs over a snapshot of the list. Without it, newly appended neighbours would be
    // reached and expanded too, and the list would spread beyond one step.
    List8_Copy(entry, list.data(), KUNI_LIST_MAX);
    for (int i = 0; i < KUNI_LIST_MAX && entry[i] != LIST8_AKI; ++i)
        Kuni_Rinsetu_Each(static_cast<int8_t>(entry[i]),
                          [&](int8_t p) { List8_TuikaUniq(list.data(), p, KUNI_LIST_MAX); });
}

int SiroList_KuniKinkou_Check(int8_t province, siro_view castles, int16_t count) {
    // The walk stops at count, at SIRO_LIST_MAX or at the first -1, whichever comes first. Bad ids
    // are reported and skipped.
    for (int16_t i = 0; i < count && i < SIRO_LIST_MAX && castles[i] != -1; ++i) {
        if (!Siro_Check(castles[i], "SiroList_KuniKinkou_Check"))
            continue;
        const int8_t p = siro_table[castles[i]].province;
        if (p == province || Kuni_Rinsetu(p, province))
            return 1;
    }
    return 0;
}

uint8_t Siro_Rinkoku_Check(int16_t castle, int8_t province) {
    // The function gives 1 or 255, never 0. A bad castle or province gives 255.
    if (!Siro_Check(castle, "Siro_Rinkoku_Check") || !Kuni_Check(province, "Siro_Rinkoku_Check"))
        return 255;
    const int8_t own = siro_table[castle].province;
    // Returning on -1 before the scan keeps any -1 entry in neighbours1 from being taken as a
    // match.
    if (own == -1)
        return 255;
    for (int8_t p : kuni_table[province].neighbours1) {
        if (p == own)
            return 1;
    }
    return 255;
}

int Siro_RouteAll_Check(int16_t start, siro_view castles, int8_t house) {
    // Every listed castle, up to the first -1, must be reachable from start for the house. An
    // empty list gives 1.
    for (const int16_t c : castles) {
        if (c == -1)
            break;
        // Any result of Siro_Route_Ari other than 1 counts as no route and fails the whole list.
        if (Siro_Route_Ari(start, c, house) != 1)
            return 0;
    }
    return 1;
}
