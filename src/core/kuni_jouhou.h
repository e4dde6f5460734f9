// The statistics of the command screen's top bar: the figures of the province on the map as the
// player's house sees it, and of the player's house as a whole. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct kuni_jouhou_rec {
    int32_t kokudaka;       // the house's kokudaka in the province, koku, to the nearest 10,000
    int8_t dominant_house;  // the province's ruling house, -1 none
    uint8_t padding_5[3];
    int32_t town;  // castle-town total of the house's castles in the province
    int8_t share;  // the house's share of the province's kokudaka, percent
    uint8_t padding_13;
    int16_t support;  // average popular support of the province's castles
    int8_t castles;   // the house's castles in the province
    uint8_t padding_17;
    int16_t generals;        // the house's generals in the province
    int32_t soldiers;        // their soldiers
    int16_t other_generals;  // every other general in the province
    uint8_t padding_26[2];
    int32_t revenue;   // the house's yearly rice income
    int8_t provinces;  // provinces the house rules
    uint8_t padding_33[3];
    int32_t house_soldiers;  // soldiers of all the house's generals
    int16_t house_generals;  // the house's generals
    uint8_t padding_42[2];
};

static_assert(sizeof(kuni_jouhou_rec) == 44);
static_assert(offsetof(kuni_jouhou_rec, kokudaka) == 0);
static_assert(offsetof(kuni_jouhou_rec, dominant_house) == 4);
static_assert(offsetof(kuni_jouhou_rec, town) == 8);
static_assert(offsetof(kuni_jouhou_rec, share) == 12);
static_assert(offsetof(kuni_jouhou_rec, support) == 14);
static_assert(offsetof(kuni_jouhou_rec, castles) == 16);
static_assert(offsetof(kuni_jouhou_rec, generals) == 18);
static_assert(offsetof(kuni_jouhou_rec, soldiers) == 20);
static_assert(offsetof(kuni_jouhou_rec, other_generals) == 24);
static_assert(offsetof(kuni_jouhou_rec, revenue) == 28);
static_assert(offsetof(kuni_jouhou_rec, provinces) == 32);
static_assert(offsetof(kuni_jouhou_rec, house_soldiers) == 36);
static_assert(offsetof(kuni_jouhou_rec, house_generals) == 40);
static_assert(std::is_signed_v<decltype(kuni_jouhou_rec::dominant_house)>);

// The statistics; written by the command screen's statistics, read by the top bar and the house
// choice.
extern kuni_jouhou_rec kuni_jouhou;
