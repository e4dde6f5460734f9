// The messages of update step 14 (unrest inside the houses), by kind.
#pragma once

#include <cstdint>

// The message kinds and what a, b, c and d carry (0 where a kind takes nothing).
enum fuon_mes_kind : uint8_t {
    FUON_MES_NAIOU_KAKUNIN = 0,     // the player's answer to a plot: answer, a general, b role
    FUON_MES_NAIOU_KEKKA = 1,       // a plot's outcome: a general, b plotting house, c result, d role
    FUON_MES_TIKUJOU = 2,           // castle building improved: a house
    FUON_MES_MUHON = 3,             // a clan rose: a clan, b the castle it rose at
    FUON_MES_TAIKYO = 4,            // a clan left: a clan
    FUON_MES_SYUPPON = 5,           // a captain deserted: a general, b 1 when his group went too
    FUON_MES_OIESOUDOU = 6,         // a coup: a house, b the deposed head
    FUON_MES_KATOKU = 7,            // a new head: a house
    FUON_MES_NOTTORI = 8,           // a takeover: a new house, b old house
    FUON_MES_GEKOKUJOU = 9,         // an overthrow begins: answer 0 or 1, a clan, b house, c defended
    FUON_MES_TYOUTEI = 10,          // the court's envoy sent home
    FUON_MES_SAIKOU = 11,           // a house restored: a house
    FUON_MES_SAIKOU_SIRO = 12,      // a castle it took: a house, b castle
    FUON_MES_SAIKOU_BUSYO = 13,     // a general displaced: a castle, b general, c 1 when stationed
    FUON_MES_GEKOKUJOU_KEKKA = 14,  // an overthrow's outcome: answer result, a clan, b house, c no heir
};

// What stands for a clan's leader in a message when the clan has none.
extern const char fuon_mes_tousyu_nasi[];

// Formats the message of the kind into the update-phase message buffer and draws it; 1 once its
// display time has passed (first 1 starts it). An id of -1 where the kind needs one draws nothing
// and answers 1 at once; a kind, role or result without a text draws the previous text again.
uint8_t Fuon_Mes_Disp(uint8_t kind, uint8_t answer, uint8_t first, int16_t a, int16_t b, int16_t c,
                      int16_t d);
