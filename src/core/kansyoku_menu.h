// The court-title dialog's work record.
#pragma once

#include <cstdint>

#include "core/kansyoku_types.h"

// The lists and choices of the title dialog, kept between its steps.
struct kansyoku_menu_work {
    int16_t kouho[3000];                  // the candidates of the house
    int16_t kouho_siro[600];              // the castles where they stand
    uint8_t kuni[65];                     // the provinces of those castles
    int16_t kuni_siro[30];                // the candidate castles of the chosen province
    int16_t siro_busyo[3000];             // the candidates standing at the chosen castle
    uint8_t kaikyuu[65];                  // the classes offered (the first 18 cells used), 255 free
    uint8_t kansyoku[KANSYOKU_LIST_LEN];  // the titles of the chosen class
    int8_t province;                      // the choices made so far, -1 (255) none
    int16_t castle;
    int16_t general;
    uint8_t kaikyuu_chosen;
};
// Written by the dialog's list fills and its steps.
extern kansyoku_menu_work kansyoku_menu;
