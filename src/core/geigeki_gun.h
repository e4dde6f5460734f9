// The intercepting army of the battle being launched: an army of the attacked side that marches
// out of the attacked castle. Beside the battle record; memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct geigeki_gun_rec {
    uint8_t found;  // 1 when such an army exists (for the player's house: its army goes out to
                    // meet the attack)
    int8_t house;   // the house owning that army slot, -1 when the army is a sortie
    int16_t group;  // -1 for a house's army; for a sortie the ruling group of its target castle
    int16_t index;  // the army slot (0 to 63) or the sortie record
};

static_assert(sizeof(geigeki_gun_rec) == 6);
static_assert(offsetof(geigeki_gun_rec, found) == 0);
static_assert(offsetof(geigeki_gun_rec, house) == 1);
static_assert(offsetof(geigeki_gun_rec, group) == 2);
static_assert(offsetof(geigeki_gun_rec, index) == 4);
static_assert(std::is_signed_v<decltype(geigeki_gun_rec::house)>);
static_assert(std::is_signed_v<decltype(geigeki_gun_rec::group)>);
static_assert(std::is_signed_v<decltype(geigeki_gun_rec::index)>);

// The intercepting army; written by the battle launch, read by the forming of the units, the
// announcements and the battle prompt's buttons.
extern geigeki_gun_rec geigeki_gun;
