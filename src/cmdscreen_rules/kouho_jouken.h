// The terms the armaments candidate lists are written in, over the tables and the candidate lists
// of the house's turn (siji_kouho): a general who is free, at or near a castle, a plotter of a
// level; a castle that is own, unmarked, a site; an open province; a sea area the house may use.
// Ids read from the records are checked before they index a table; a bad one makes the term false.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "commands/gunbi_kanou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siji_kouho.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"

// ---- The lists of the house's turn, each up to its count (held within its capacity) ----

inline std::span<const int16_t> Kouho_Busyo() {
    return {siji_kouho.generals,
            static_cast<size_t>(std::clamp<int>(siji_kouho.general_count, 0, BUSHO_MAX))};
}
inline std::span<const int16_t> Kouho_JikeSiro() {
    return {siji_kouho.own_castles,
            static_cast<size_t>(std::clamp<int>(siji_kouho.own_castle_count, 0, SIRO_MAX))};
}
inline std::span<const int16_t> Kouho_Rinsetu() {
    return {siji_kouho.road_neighbours,
            static_cast<size_t>(std::clamp<int>(siji_kouho.road_neighbour_count, 0, SIRO_MAX))};
}
inline std::span<const int16_t> Kouho_Kaijou() {
    return {siji_kouho.sea_castles, static_cast<size_t>(std::clamp<int>(siji_kouho.sea_castle_count, 0,
                                                                        std::size(siji_kouho.sea_castles)))};
}
inline std::span<const int8_t> Kouho_JikeKuni() {
    return {siji_kouho.owned_provinces,
            static_cast<size_t>(std::min<int>(siji_kouho.owned_province_count, KUNI_MAX))};
}

// ---- Houses, provinces, castles ----

inline int8_t Kouho_Ie() {
    return sys_joutai.acting_house;
}
inline bool Kouho_Open(int8_t province) {
    return Kuni_Id_Valid(province) && kuni_table[province].closed == 0;
}
// Owned by the acting house.
inline bool Kouho_Own(int16_t castle) {
    const int8_t house = Kouho_Ie();
    return Daimyouk_Id_Valid(house) && siro_table[castle].house == house;
}
inline bool Kouho_Unmarked(int16_t castle) {
    return siro_table[castle].siege_fort_level == 0;
}
inline bool Kouho_Site(int16_t castle) {
    return siro_table[castle].abandoned == 1;
}
// Ruled for an outside-vassal group.
inline bool Kouho_TozamaSiro(int16_t castle) {
    const int16_t g = siro_table[castle].group;
    return Bushog_Id_Valid(g) && bushog_table[g].state == BUSHOG_TOZAMA;
}
inline bool Kouho_Port(int16_t castle) {
    return siro_table[castle].port_level >= 0;
}
// The house may use the sea area (its byte in the area's record is 1).
inline bool Kouho_Suiiki(int sea_area, int8_t house) {
    return Suiiki_Id_Valid(sea_area) && Daimyouk_Id_Valid(house) &&
           suiiki_table[sea_area].command[house] == 1;
}
// A port whose sea area the acting house may use.
inline bool Kouho_KouAri(int16_t castle) {
    return Kouho_Port(castle) && Kouho_Suiiki(siro_table[castle].sea_area, Kouho_Ie());
}
inline int8_t Kouho_Kuni(int16_t castle) {
    return siro_table[castle].province;
}

// ---- Generals ----

inline bool Kouho_Free(int16_t general) {
    return busho_table[general].acted != 1;
}
// Where the general stands; -1 for none or a bad id.
inline int16_t Kouho_Siro(int16_t general) {
    const int16_t c = Busyo_Siro_Get(general);
    return Siro_Id_Valid(c) ? c : SIRO_NONE;
}
inline bool Kouho_At(int16_t general, int16_t castle) {
    return Busyo_Siro_Get(general) == castle;
}
// At the castle's province or at the acting house's main castle; never for a general standing nowhere.
inline bool Kouho_Near(int16_t general, int16_t castle) {
    const int16_t c = Kouho_Siro(general);
    if (c == SIRO_NONE)
        return false;
    if (siro_table[c].province == siro_table[castle].province)
        return true;
    const int8_t house = Kouho_Ie();
    return Daimyouk_Id_Valid(house) && c == daimyouk_table[house].main_castle;
}
inline bool Kouho_Attached(int16_t general) {
    return busho_table[general].attached_to != BUSHO_NONE;
}
inline bool Kouho_Stationed(int16_t general) {
    return busho_table[general].stationed == 1;
}
// 知謀 raised by the attached generals.
inline int Kouho_Tibou(int16_t general) {
    return Busyo_NouryokuYoriki_Get(NOURYOKU_TIBOU, general);
}
// Neither the head of his house nor an heir.
inline bool Kouho_TousyuIgai(int16_t general) {
    const uint8_t code = Busyo_Syozoku_Get(0, general);
    return code != SYOZOKU_TOUSYU && code != SYOZOKU_YOTUGI;
}
// Free, 知謀 with attached generals at least the level, not tired, neither head nor heir.
inline bool Kouho_Plotter(int16_t general, int level) {
    const busho& b = busho_table[general];
    return b.acted != 1 && Kouho_Tibou(general) >= level && b.exclusion_count == 0 &&
           Kouho_TousyuIgai(general);
}
// Not tired by stationing moves beyond what a further move allows.
constexpr uint8_t KOUHO_TYUURYUU_HIROU_MAX = 81;
inline bool Kouho_HirouNasi(int16_t general) {
    return busho_table[general].station_plot_mark < KOUHO_TYUURYUU_HIROU_MAX;
}
// The plot-target mark of the general.
inline bool Kouho_Mark(int16_t general) {
    return siji_kouho.plot_target[general] == 1;
}

// Affordable n (general g, castle c, target general x, target castle or province t).
inline bool Kouho_Kanou(int n, int16_t g = 0, int16_t c = 0, int16_t x = 0, int16_t t = 0) {
    return Gunbi_Command_Kanou(n, g, x, c, t) == 1;
}

// A province list being built: no province twice, never past its capacity.
struct kouho_kuni_list {
    uint8_t id[KUNI_MAX];
    int n = 0;
    std::array<bool, KUNI_MAX> has{};
    bool Has(int p) const { return p >= 0 && p < KUNI_MAX && has[p]; }
    bool Add(int p) {
        if (p < 0 || p >= KUNI_MAX || has[p] || n >= KUNI_MAX)
            return false;
        has[p] = true;
        id[n++] = static_cast<uint8_t>(p);
        return true;
    }
};
