// The reach of a march of the player's house: the route tries between a general's castle and a
// step castle, the castles of a province and the army slots' targets, over the tables alone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "core/gun_slot.h"
#include "core/kuni_map.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/siro_route.h"
#include "data/siro_route_walks.h"

// The travel cost a march may take from a general's castle to the enemy castle.
constexpr int SENRYAKU_KYORI_MAX = 40;
// A sea crossing adds this to the route to the port.
constexpr int SENRYAKU_KAIJOU_KYORI = 5;

// A route result as its callers read it: a signed byte (255, no route, reads -1).
inline int Route_Kekka(route_kekka r) {
    return static_cast<int8_t>(r);
}
inline bool Senryaku_Kyori_Ok(int d) {
    return d >= 0 && d <= SENRYAKU_KYORI_MAX;
}

// The eight route tries from the general's castle a to the step castle b for the house, in their
// order (Siro_RouteKyori_Walks); 1 at the first result `ok` accepts, else 0.
template <typename Ok>
int Senryaku_Route_Tries(int16_t a, int16_t b, int8_t house, Ok ok) {
    bool found = false;
    Siro_RouteKyori_Walks(a, b, house, [&](route_kekka r) { return found = ok(r); });
    return found ? 1 : 0;
}

// The four tries a troop-source castle c takes toward the measuring castle r: road c to r, road
// and sea c to r, road r to c, road and sea r to c; 1 at the first result within 0 to 40.
inline int Senryaku_Route_Yottu(int16_t c, int16_t r, int8_t house) {
    const route_kekka tries[] = {Siro_RouteRiku_Search(c, r, house), Siro_RouteKairo_Search(c, r, house),
                                 Siro_RouteRiku_Search(r, c, house), Siro_RouteKairo_Search(r, c, house)};
    return std::any_of(std::begin(tries), std::end(tries),
                       [](route_kekka d) { return Senryaku_Kyori_Ok(Route_Kekka(d)); })
               ? 1
               : 0;
}

// The castles of the province, their range held within the castle table.
inline std::span<const siro> Kuni_Siro(int8_t province) {
    if (!Kuni_Id_Valid(province))
        return {};
    const int first = std::clamp<int>(kuni_siro_range[province].first, 0, SIRO_MAX);
    const int end = std::clamp<int>(kuni_siro_range[province].end, first, SIRO_MAX);
    return {siro_table + first, static_cast<size_t>(end - first)};
}

// The members of a slot, its count held within the twelve cells.
inline std::span<const int16_t> Gun_Slot_Members(const gun_slot& slot) {
    return {slot.members, static_cast<size_t>(std::clamp<int>(slot.member_count, 0, 12))};
}

// 1 when the castle is the target of one of the player's house's slots 0 to 63 in use.
inline bool Gun_Slot_Mokuhyou(int16_t castle) {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(house))
        return false;
    const gun_slot* s = gun_slot_table[house].slot;
    return std::any_of(s, s + kGunSlotScanCount, [castle](const gun_slot& g) {
        return g.state != kGunSlotEmpty && g.target_castle == castle;
    });
}
