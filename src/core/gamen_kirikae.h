// The screen-transition record: a screen change is requested by storing a scene-change code and
// setting the pending flag; every frame handler then serves it. The record also holds the
// choices of the new-game house screen. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/gamen_kirikae_types.h"

struct gamen_kirikae_rec {
    int8_t target_code;  // kirikae_code of the pending or last change; on the title
                         // screens the hovered item (-1 none)
    uint8_t reserved_1[8];
    uint8_t pending;          // 1 while a change waits or runs
    uint8_t wipe_flag;        // 1 asks for the band wipe; set by the battle code, read by nobody
    int8_t choice_province;   // new game: the province whose houses are listed, -1 none
    uint8_t choice_count;     // new game: houses in the list (at most 12)
    int8_t choice_house[12];  // new game: the offered house ids, in id order
    uint8_t choice_top;       // new game: list index shown in the first row
    int8_t choice_row;        // new game: list index of the chosen house, -1 none
};

// Other code knows these bytes by their place: +0 target code, +9 pending, +11 province,
// +12 count, +13 houses, +25 first row, +26 chosen row.
static_assert(sizeof(gamen_kirikae_rec) == 27);
static_assert(offsetof(gamen_kirikae_rec, target_code) == 0);
static_assert(offsetof(gamen_kirikae_rec, pending) == 9);
static_assert(offsetof(gamen_kirikae_rec, wipe_flag) == 10);
static_assert(offsetof(gamen_kirikae_rec, choice_province) == 11);
static_assert(offsetof(gamen_kirikae_rec, choice_count) == 12);
static_assert(offsetof(gamen_kirikae_rec, choice_house) == 13);
static_assert(offsetof(gamen_kirikae_rec, choice_top) == 25);
static_assert(offsetof(gamen_kirikae_rec, choice_row) == 26);
static_assert(std::is_signed_v<decltype(gamen_kirikae_rec::choice_province)>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(gamen_kirikae_rec::choice_house)>>);
static_assert(std::is_signed_v<decltype(gamen_kirikae_rec::choice_row)>);

// The screen-transition record; written by whoever requests a change and by the transition.
extern gamen_kirikae_rec gamen_kirikae;

// Requests a screen change: the scene-change code, then the pending flag.
inline void Gamen_Kirikae_Request(int8_t code) {
    gamen_kirikae.target_code = code;
    gamen_kirikae.pending = 1;
}
