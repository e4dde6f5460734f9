// The scratch block of the command dialogs' candidate-list builders: fixed working lists that live
// only while one dialog is open. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct kouho_sagyou_rec {
    int16_t busyo[3000];        // the command's candidate generals
    int16_t siro_busyo[3000];   // the candidate generals at the chosen castle
    int16_t taisyou_siro[600];  // the command's target castles
    int16_t kuni_siro[30];      // castles of the chosen province; read by castle mark mode 4
    int16_t zaijou_siro[600];   // castles where the candidate generals stand
    uint8_t kuni[65];           // provinces
    uint8_t padding_14525;
    int16_t map_kuni[65];  // provinces lit in the small map's province mark mode, -1 ends
};

static_assert(sizeof(kouho_sagyou_rec) == 14656);
static_assert(offsetof(kouho_sagyou_rec, busyo) == 0);
static_assert(offsetof(kouho_sagyou_rec, siro_busyo) == 6000);
static_assert(offsetof(kouho_sagyou_rec, taisyou_siro) == 12000);
static_assert(offsetof(kouho_sagyou_rec, kuni_siro) == 13200);
static_assert(offsetof(kouho_sagyou_rec, zaijou_siro) == 13260);
static_assert(offsetof(kouho_sagyou_rec, kuni) == 14460);
static_assert(offsetof(kouho_sagyou_rec, map_kuni) == 14526);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(kouho_sagyou_rec::kuni_siro)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(kouho_sagyou_rec::map_kuni)>>);

// The candidate-list builders' scratch block; written by the command rules, read by the mark modes.
extern kouho_sagyou_rec kouho_sagyou;
