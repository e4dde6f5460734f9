// The information lists: their builders and the preparation of a chosen row.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "cmdscreen/itiran.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "map/map_view.h"

namespace {

// The number of row-mark bytes in the work record; Itiran_End never clears more than this.
constexpr int kMarkCells = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
// The province list's bytes the house choice clears (the 65th is left as it was).
constexpr size_t kKuniClearBytes = 64;

// Appeared, not absent, not dead.
bool Ikite(const busho& b) {
    return b.dead == 0 && b.appeared == 1 && b.absent == 0;
}

// What every builder ends with: the count, the top row, the first row chosen, no row marked.
void Itiran_End(int n) {
    siji_sagyou.busyo_kazu = static_cast<int16_t>(n);
    siji_sagyou.busyo_top = 0;
    siji_sagyou.chosen_row = 0;
    // Only the first n marks are cleared, capped at the array size. Marks past n keep their old
    // bytes, and an empty list clears none.
    std::memset(siji_sagyou.gyou_sentaku, 0, static_cast<size_t>(std::min(n, kMarkCells)));
}

// Whether any castle of the province's castle range satisfies the test.
template <typename Test>
bool Kuni_Siro_Any(int p, Test test) {
    // The range is half-open and is clamped to 0 and SIRO_MAX. A negative first starts at castle
    // 0, and an empty range gives false.
    const map_range r = kuni_siro_range[p];
    for (int c = std::max<int>(r.first, 0); c < r.end && c < SIRO_MAX; ++c) {
        if (test(siro_table[c]))
            return true;
    }
    return false;
}

// The map's highlights: every province holding a castle that satisfies the test, in order.
template <typename Test>
void Highlight_Set(Test test) {
    // Cells past the count stay -1 (bytes 0xFF). Provinces are listed in ascending id order.
    std::memset(map_gamen.highlight, 0xFF, sizeof map_gamen.highlight);
    int n = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (Kuni_Siro_Any(p, test))
            map_gamen.highlight[n++] = static_cast<int8_t>(p);
    }
    map_gamen.highlight_count = static_cast<int8_t>(n);
}

void Tyuusin_Nasi() {
    map_gamen.centred_castle = SIRO_NONE;
    map_gamen.centring_flag = 0;
}

// The castle's province picture shown and the view moved onto the castle.
void Tyuusin(int16_t castle) {
    // The picture is loaded only for a valid province, but the centring is set in either case.
    if (Kuni_Check(siro_table[castle].province, "Jouhou_Select"))
        Map_KuniGazou_Load(siro_table[castle].province);
    map_gamen.centring_flag = 1;
    map_gamen.centred_castle = castle;
    Map_SiroChuusin_Set(castle);
}

bool In_Kuni_List(int8_t p, int n) {
    // A linear search over the first n entries only.
    for (int i = 0; i < n; ++i) {
        if (siji_sagyou.province_list[i] == p)
            return true;
    }
    return false;
}

}  // namespace

void Itiran_Daimyouk_Make() {
    // Only the first DAIMYOUK_MAX entries are reset to -1; house ids are stored as int16_t. A
    // house is listed when it holds a castle, its extinct flag is not 1 and its fall count is 0.
    std::fill(siji_sagyou.busyo_list, siji_sagyou.busyo_list + DAIMYOUK_MAX, -1);
    int n = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (Daimyouk_Siro_Exists(static_cast<int8_t>(h)) != 0 && d.extinct != 1 && d.fall_count == 0)
            siji_sagyou.busyo_list[n++] = static_cast<int16_t>(h);
    }
    Itiran_End(n);
    // -1 starts the kokudaka direction afresh, so each build opens in the same order.
    Itiran_DaimyouKokudaka_Sort(-1);
}

void Itiran_Bushog_Make() {
    std::fill(siji_sagyou.busyo_list, siji_sagyou.busyo_list + BUSHOG_MAX, -1);
    std::memset(siji_sagyou.province_list, 0xFF, KUNI_MAX);
    const int8_t player = sys_joutai.player_house;
    // The player's provinces, then their neighbours not yet listed.
    int count = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (Kuni_Siro_Any(p, [&](const siro& s) { return s.house == player; }))
            siji_sagyou.province_list[count++] = static_cast<int8_t>(p);
    }
    const int own = count;
    // Only the neighbours of the player's own provinces are added, not neighbours of added ones.
    // Invalid ids and duplicates are skipped, and count stops at KUNI_MAX.
    for (int i = 0; i < own; ++i) {
        for (int8_t q : kuni_table[siji_sagyou.province_list[i]].neighbours1) {
            if (Kuni_Id_Valid(q) && !In_Kuni_List(q, count) && count < KUNI_MAX)
                siji_sagyou.province_list[count++] = q;
        }
    }
    siji_sagyou.province_count = static_cast<int8_t>(count);
    int n = 0;
    for (int g = 0; g < BUSHOG_MAX; ++g) {
        bushog& b = bushog_table[g];
        // The inner loop finds the listed province of the group's main castle; groups of other
        // states leave at once. With no provinces listed, no group is examined. Each group is
        // added at most once. A leaderless group is rewritten to state 5, so later builds skip it
        // too.
        for (int i = 0; i < count; ++i) {
            if (b.state != BUSHOG_TOZAMA && b.state != BUSHOG_GOUZOKU)
                break;
            if (!Siro_Id_Valid(b.main_castle) ||
                siro_table[b.main_castle].province != siji_sagyou.province_list[i])
                continue;
            if (b.leader == BUSHO_NONE) {
                b.state = ITIRAN_BUSHOG_SYUDOU_NASI;
                break;
            }
            siji_sagyou.busyo_list[n++] = static_cast<int16_t>(g);
            break;
        }
    }
    Itiran_End(n);
    Itiran_BushogKokudaka_Sort(-1);
}

void Itiran_Busyo_Make() {
    // Every entry of the list is reset, not only the first BUSHO_MAX.
    std::fill(std::begin(siji_sagyou.busyo_list), std::end(siji_sagyou.busyo_list), -1);
    const int8_t player = sys_joutai.player_house;
    int n = 0;
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (!Ikite(b))
            continue;
        // A general counts as the player's when he is in the player's house, or has no house but
        // belongs to a valid group whose house is the player's.
        const bool mine = b.house == player || (b.house == DAIMYOUK_NONE && Bushog_Id_Valid(b.group) &&
                                                bushog_table[b.group].house == player);
        // The player check keeps a player house of DAIMYOUK_NONE from matching every houseless
        // general.
        if (mine && player != DAIMYOUK_NONE)
            siji_sagyou.busyo_list[n++] = static_cast<int16_t>(g);
    }
    Itiran_End(n);
    // 0 sorts by standing ascending and sets the direction so the next header click reverses it.
    Itiran_BusyoMibun_Sort(0);
}

void Jouhou_Daimyouk_Select(int8_t house) {
    siji_sagyou.house_castle_count = 0;
    siji_sagyou.house_general_count = 0;
    // The counts and the first 64 province bytes are cleared before the id check, so a bad house
    // leaves them empty.
    std::memset(siji_sagyou.province_list, 0, kKuniClearBytes);
    siji_sagyou.province_count = 0;
    if (!Daimyouk_Check(house, "Jouhou_Daimyouk_Select"))
        return;
    int n = 0;
    for (int c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].house != house)
            continue;
        ++siji_sagyou.house_castle_count;
        const int8_t p = siro_table[c].province;
        // Each province appears once, in the order of its first castle.
        if (!In_Kuni_List(p, n) && n < KUNI_MAX)
            siji_sagyou.province_list[n++] = p;
    }
    siji_sagyou.province_count = static_cast<int8_t>(n);
    for (const busho& b : busho_table) {
        if (b.house == house && Ikite(b))
            ++siji_sagyou.house_general_count;
    }
    // Highlights every province where the house holds a castle.
    Highlight_Set([&](const siro& s) { return s.house == house; });
    // No centring when the house has no main castle or holds no castle.
    if (daimyouk_table[house].main_castle == SIRO_NONE || siji_sagyou.house_castle_count == 0) {
        Tyuusin_Nasi();
        return;
    }
    // The caller loads the main castle's province map and shows it.
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
}

void Jouhou_Bushog_Select(int16_t group) {
    siji_sagyou.house_castle_count = 0;
    siji_sagyou.house_general_count = 0;
    if (!Bushog_Check(group, "Jouhou_Bushog_Select"))
        return;
    // Marks the group's castles so that each general below is tested by a single lookup.
    bool castles[SIRO_MAX] = {};
    for (int c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].group == group) {
            castles[c] = true;
            ++siji_sagyou.house_castle_count;
        }
    }
    // Each living general counted once, at the castle where he is.
    for (int g = 0; g < BUSHO_MAX; ++g) {
        if (!Ikite(busho_table[g]))
            continue;
        // A general is counted at the castle Busyo_Siro_Get gives him, so he counts once at most.
        const int16_t c = Busyo_Siro_Get(static_cast<int16_t>(g));
        if (Siro_Id_Valid(c) && castles[c])
            ++siji_sagyou.house_general_count;
    }
    Highlight_Set([&](const siro& s) { return s.group == group; });
    const int16_t main = bushog_table[group].main_castle;
    // An invalid main castle leaves the view uncentred, though the counts and highlights are
    // already set.
    if (!Siro_Set_Check(main, "Jouhou_Bushog_Select")) {
        Tyuusin_Nasi();
        return;
    }
    Tyuusin(main);
}

void Jouhou_Busyo_Select(int16_t general) {
    const int16_t c = Busyo_Siro_Get(general);
    // A general without a valid castle clears the centring and leaves the highlights as they were.
    if (!Siro_Id_Valid(c)) {
        Tyuusin_Nasi();
        return;
    }
    Tyuusin(c);
    // Afterwards the highlights hold only the castle's province.
    std::memset(map_gamen.highlight, 0xFF, sizeof map_gamen.highlight);
    map_gamen.highlight[0] = siro_table[c].province;
    map_gamen.highlight_count = 1;
}
