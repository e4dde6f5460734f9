// The own-province list of the player's house (the provinces where it holds a castle, in
// province order) with the state of the right-hand panel: the castle and the general it points
// and which page it shows. A save holds the first 66 bytes; the panel fields live in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kJikokuListSize = 65;
// The bytes of the list a save holds: the count and the 65 provinces.
constexpr size_t kJikokuListSavedBytes = 66;

struct jikoku_list_rec {
    uint8_t count;                  // provinces listed
    uint8_t kuni[kJikokuListSize];  // province ids, 255 free
    int16_t pointed_castle;         // the castle the right-hand panel shows, -1 none
    int16_t pointed_general;        // the general of the panel's marked row, -1 none
    uint8_t page;                   // 0 the castle page, 1 the general page (a row is marked)
    uint8_t padding_71;
};

static_assert(sizeof(jikoku_list_rec) == 72);
static_assert(offsetof(jikoku_list_rec, count) == 0);
static_assert(offsetof(jikoku_list_rec, kuni) == 1);
static_assert(offsetof(jikoku_list_rec, pointed_castle) == kJikokuListSavedBytes);
static_assert(offsetof(jikoku_list_rec, pointed_general) == 68);
static_assert(offsetof(jikoku_list_rec, page) == 70);
static_assert(std::is_signed_v<decltype(jikoku_list_rec::pointed_castle)>);
static_assert(std::is_signed_v<decltype(jikoku_list_rec::pointed_general)>);

// The own-province list; rebuilt by the turn reset, the acting order and the final-battle set-up;
// the panel fields written by the main screen's clicks and the screen changes.
extern jikoku_list_rec jikoku_list;

// The provisions band (0 few, 1 some, 2 plenty) of the panel's castle, taken when the castle is
// pointed and not recomputed while the panel stays open.
extern uint8_t siro_panel_hyourou;
