// The candidate lists of a house's turn, and the cost and result cells of the armaments and
// strategy commands. Saved whole with a game. Ids are signed; -1 marks a free cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct siji_kouho_rec {
    int8_t ruled_provinces[65];  // provinces whose ruling house is the house, in province order
    uint8_t ruled_province_count;
    int8_t owned_provinces[65];  // provinces where the house owns a castle, in province order
    uint8_t owned_province_count;
    int16_t own_castles[600];  // the house's castles, by province, then castle order
    int16_t own_castle_count;
    int16_t road_neighbours[600];  // castles linked by road to an own castle, not own castles
    int16_t road_neighbour_count;
    int16_t sea_castles[129];  // castles reached by sea from an own port, neither own nor road
    int16_t sea_castle_count;
    int16_t reserved_castles[600];  // every cell -1
    int16_t reserved_count;         // 0
    int16_t generals[3000];         // the candidate generals; after a siege the retreat results
    int16_t general_count;
    uint8_t plot_target[3000];  // per general id: 1 when he may be a plot's target this turn;
                                // after a siege the retreat result per entry
    uint8_t cp_cost;            // CP cost of the current armaments or strategy command
    uint8_t padding_13001[3];
    int32_t money_cost;      // money cost of that command
    int32_t result_value1;   // new value after the last command; a plot's success cell
    int32_t result_value2;   // old value before it; a plot's exposure cell
    int16_t result_general;  // the general the last command acted on
    int16_t result_target;   // the castle (or target general or province) it acted on
};

static_assert(sizeof(siji_kouho_rec) == 13020);
static_assert(offsetof(siji_kouho_rec, ruled_provinces) == 0);
static_assert(offsetof(siji_kouho_rec, ruled_province_count) == 65);
static_assert(offsetof(siji_kouho_rec, owned_provinces) == 66);
static_assert(offsetof(siji_kouho_rec, owned_province_count) == 131);
static_assert(offsetof(siji_kouho_rec, own_castles) == 132);
static_assert(offsetof(siji_kouho_rec, own_castle_count) == 1332);
static_assert(offsetof(siji_kouho_rec, road_neighbours) == 1334);
static_assert(offsetof(siji_kouho_rec, road_neighbour_count) == 2534);
static_assert(offsetof(siji_kouho_rec, sea_castles) == 2536);
static_assert(offsetof(siji_kouho_rec, sea_castle_count) == 2794);
static_assert(offsetof(siji_kouho_rec, reserved_castles) == 2796);
static_assert(offsetof(siji_kouho_rec, reserved_count) == 3996);
static_assert(offsetof(siji_kouho_rec, generals) == 3998);
static_assert(offsetof(siji_kouho_rec, general_count) == 9998);
static_assert(offsetof(siji_kouho_rec, plot_target) == 10000);
static_assert(offsetof(siji_kouho_rec, cp_cost) == 13000);
static_assert(offsetof(siji_kouho_rec, money_cost) == 13004);
static_assert(offsetof(siji_kouho_rec, result_value1) == 13008);
static_assert(offsetof(siji_kouho_rec, result_value2) == 13012);
static_assert(offsetof(siji_kouho_rec, result_general) == 13016);
static_assert(offsetof(siji_kouho_rec, result_target) == 13018);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_kouho_rec::ruled_provinces)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_kouho_rec::owned_provinces)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_kouho_rec::own_castles)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_kouho_rec::road_neighbours)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_kouho_rec::sea_castles)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_kouho_rec::generals)>>);
static_assert(std::is_signed_v<decltype(siji_kouho_rec::result_general)>);
static_assert(std::is_signed_v<decltype(siji_kouho_rec::result_target)>);

// The candidate lists of the house whose turn it is; built at the start of the player's turn,
// filled with results by the armaments executors and the siege.
extern siji_kouho_rec siji_kouho;
