// The reinforcement records: per requesting house, the generals another house lends it for the
// strategy phase. Saved with a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct engun_haken_rec {
    uint8_t house;  // requesting house when a computer house answered, answering house when
                    // the player answered; 255 clear; no rule reads it
    uint8_t reserved_1;
    int16_t castle;  // the castle the reinforcements join, -1 none (the player's own request)
    uint8_t count;   // generals lent, 0 to 6
    uint8_t reserved_5;
    int16_t generals[6];  // the generals sent, -1 empty; the first count are valid
};

static_assert(sizeof(engun_haken_rec) == 18);
static_assert(offsetof(engun_haken_rec, house) == 0);
static_assert(offsetof(engun_haken_rec, reserved_1) == 1);
static_assert(offsetof(engun_haken_rec, castle) == 2);
static_assert(offsetof(engun_haken_rec, count) == 4);
static_assert(offsetof(engun_haken_rec, reserved_5) == 5);
static_assert(offsetof(engun_haken_rec, generals) == 6);
static_assert(std::is_unsigned_v<decltype(engun_haken_rec::house)>);
static_assert(std::is_signed_v<decltype(engun_haken_rec::castle)>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(engun_haken_rec::generals)>>);

constexpr int kEngunHakenCount = 102;

// The reinforcement records, indexed by the requesting house; written by the reinforcement
// requests of the computer houses and the player's answer screen.
extern engun_haken_rec engun_haken[kEngunHakenCount];
