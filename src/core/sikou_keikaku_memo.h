// The sums over the generals and castles that update step 17 reads house after house, worked out
// when the first house asks for them and read by the houses planned after it: planning a house
// writes only planning records and the generals' planning roles, so no general moves, no castle
// and no group changes, and the sums stay true until the step ends. Memory only: the step's
// set-up forgets them, and a new game or a load starts without them.
#pragma once

#include <cstdint>

#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/daimyouk_types.h"
#include "core/kuni_types.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

struct sikou_keikaku_memo_rec {
    uint8_t planning;                               // 1 while the step plans a house
    uint8_t kati_made;                              // the castle values below are worked out
    uint8_t heisi_made;                             // the soldiers at the castles are worked out
    uint8_t gouzoku_made;                           // the local clans' castles are listed
    uint8_t monto_made;                             // the sect's provinces are marked
    uint8_t ikki_made;                              // the uprisings' provinces are marked
    uint32_t kati_house[DAIMYOUK_MAX];              // each house's castle value
    uint32_t kati_group[BUSHOG_MAX];                // each group's castle value
    uint32_t heisi[SIRO_MAX];                       // soldiers of the generals who reside or serve there
    int16_t gouzoku[KUNI_MAX][KUNI_SIRO_LIST_MAX];  // castles where a local clan's general stands
    uint8_t monto[KUNI_MAX];                        // 1: an active sect general stands in the province
    uint8_t ikki[KUNI_MAX];                         // 1: an active uprising leader stands there
};

// Written and read by the planning step of the update phase.
extern sikou_keikaku_memo_rec sikou_keikaku_memo;
