// The lists the house-diplomacy rules keep between calls: the houses the acting house may approach
// (built with its menu, read by the target lists), and the lists the diplomacy and fief-change
// dialogues keep from one step to the next. Memory only; 255 and -1 mark free cells.
#pragma once

#include <cstddef>
#include <cstdint>

struct gaikou_sagyou_rec {
    uint8_t taisyou[102];       // houses the acting house may approach this turn
    uint8_t daimyouk[102];      // the item's target houses that some envoy reaches
    uint8_t daimyouk_kuni[65];  // the provinces of their main castles
    uint8_t padding_269;
    int16_t sisya[3000];      // the envoy candidates of the acting house
    int16_t touchaku[3000];   // those that reach the chosen target
    int16_t sisya_siro[600];  // the castles where they stand
    uint8_t sisya_kuni[65];   // the provinces of those castles
    uint8_t padding_13535;
    int16_t kuni_siro[30];     // those castles in the chosen province
    int16_t siro_busyo[3000];  // the envoys standing at the chosen castle
    uint8_t kunigae[102];      // fief change: the vassals that can be ordered
    uint8_t kunigae_kuni[65];  // fief change: the provinces of their main castles
    uint8_t padding_19763;
};

static_assert(sizeof(gaikou_sagyou_rec) == 19764);
static_assert(offsetof(gaikou_sagyou_rec, daimyouk) == 102);
static_assert(offsetof(gaikou_sagyou_rec, daimyouk_kuni) == 204);
static_assert(offsetof(gaikou_sagyou_rec, sisya) == 270);
static_assert(offsetof(gaikou_sagyou_rec, touchaku) == 6270);
static_assert(offsetof(gaikou_sagyou_rec, sisya_siro) == 12270);
static_assert(offsetof(gaikou_sagyou_rec, sisya_kuni) == 13470);
static_assert(offsetof(gaikou_sagyou_rec, kuni_siro) == 13536);
static_assert(offsetof(gaikou_sagyou_rec, siro_busyo) == 13596);
static_assert(offsetof(gaikou_sagyou_rec, kunigae) == 19596);
static_assert(offsetof(gaikou_sagyou_rec, kunigae_kuni) == 19698);

// Written by the menu build and the dialogue's step lists.
extern gaikou_sagyou_rec gaikou_sagyou;
