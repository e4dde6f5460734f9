// The own-province list of the player's house: the provinces where it holds a castle, in
// province order, and the castle pointed in the list. Saved with a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kJikokuListSize = 65;

struct jikoku_list_rec {
    uint8_t count;                  // provinces listed
    uint8_t kuni[kJikokuListSize];  // province ids, 255 free
    int16_t pointed_castle;         // the castle pointed in the list, -1 none
};

static_assert(sizeof(jikoku_list_rec) == 68);
static_assert(offsetof(jikoku_list_rec, count) == 0);
static_assert(offsetof(jikoku_list_rec, kuni) == 1);
static_assert(offsetof(jikoku_list_rec, pointed_castle) == 66);
static_assert(std::is_signed_v<decltype(jikoku_list_rec::pointed_castle)>);

// The own-province list; rebuilt by the acting order and the final-battle set-up, the pointed
// castle reset by start-up and the screen changes.
extern jikoku_list_rec jikoku_list;
