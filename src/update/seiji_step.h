// Update step 10, the political events: nine sub-steps in a fixed order (era, renames of generals,
// castle rows, the shogun's house seeking, changing and leaving a protector, firearms, a vassal
// rebellion, the shogunate's punitive order), each deciding and then showing what happened. The
// step's entry Kousin_Seiji_Main() is declared with the other steps in kousin_steps.h.
#pragma once

#include <cstdint>

#include "core/kousin_types.h"
#include "update/kousin_jiken.h"
#include "update_rules/kaimei.h"

// The message types of the political events.
enum seiji_mes_type : uint8_t {
    SEIJI_MES_SYOUGUNKE = 0,    // the player's answer to the shogun's envoy and the castle granted
    SEIJI_MES_KYOHI = 1,        // the shogun's house leaves the player's house
    SEIJI_MES_TEPPOU = 2,       // firearms
    SEIJI_MES_TUITOU = 3,       // the punitive order against a house
    SEIJI_MES_BUSYO = 4,        // a general renamed
    SEIJI_MES_SIRO = 5,         // a castle rebuilt or renamed
    SEIJI_MES_MUHON = 6,        // a rebellion breaks out
    SEIJI_MES_MUHON_KEKKA = 7,  // its outcome
    SEIJI_MES_GENGOU = 8,       // the era changed
};
// Kinds of type 0.
constexpr uint8_t SEIJI_SYOUGUNKE_KISIN = 0;   // the castle granted
constexpr uint8_t SEIJI_SYOUGUNKE_UKEIRE = 1;  // the shogun's house taken in
constexpr uint8_t SEIJI_SYOUGUNKE_KOTOWARI = 2;

// Formats the message of the type into the message buffer and draws it, its time starting when
// `first` is 1; 1 once 2000 ms (0 while the message-wait flag is 0) have passed. `row` is the
// castle (types 0 and 5), the house (3), the general (4), the era (8) or the rebel group (6, 7);
// `house` the rebelling house (6, 7); `old` the old name (4, 5). A row or house of -1 is reported
// and counts as shown.
uint8_t Seiji_Mes_Disp(uint8_t type, uint8_t kind, uint8_t first, int16_t row, int8_t house, const char* old);
// The text alone, into the message buffer; false for an id that names nothing.
bool Seiji_Mes_Make(uint8_t type, uint8_t kind, int16_t row, int8_t house, const char* old);

// The nine sub-steps of the political events, in the order above, each run once a frame; 1 when
// done.
uint8_t Seiji_Gengou_Step();
uint8_t Seiji_BusyoKaimei_Step();
uint8_t Seiji_SiroKaimei_Step();
uint8_t Seiji_Teppou_Step();
