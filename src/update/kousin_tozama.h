// Step 7 of the update phase: the general groups outside the houses' own ranks move between the
// houses. Local clans share their grudges and castles and offer to serve a strong neighbour (the
// player decides); outside vassals go over to a neighbour or break away; remnant groups restore
// their fallen houses; dormant groups change leaders and lose the generals who waited too long.
#pragma once

#include <cstdint>

#include "update/kousin_jiken.h"

// Step 7, once a frame: 1 when its six sub-steps have run, else 0. Declared with the other steps
// in update/kousin_steps.h.
uint8_t Kousin_Tozama_Main();

// The sub-steps; each 1 when finished.
uint8_t Kousin_Tozama_Gouzoku_Run();    // 0: local clans' grudges, castles and followers (silent)
uint8_t Kousin_Tozama_Kizoku_Run();     // 1: local clans offer to serve
uint8_t Kousin_Tozama_Rihan_Run();      // 2: outside vassals change sides
uint8_t Kousin_Tozama_Dokuritu_Run();   // 3: outside vassals break away
uint8_t Kousin_Tozama_OieSaikou_Run();  // 4: remnant groups restore their houses
uint8_t Kousin_Tozama_Ketsubetu_Run();  // 5: dormant groups; pledged generals part

// The kinds of message of the step.
enum tozama_mes_type : uint8_t {
    TOZAMA_MES_KIZOKU = 0,     // a clan taken on (kind 1) or sent away (kind 2): a group, b house
    TOZAMA_MES_RIHAN = 1,      // a group changed sides: a group, b new house (-1 released), c old
    TOZAMA_MES_DOKURITU = 2,   // a group broke away from its house: a group
    TOZAMA_MES_SAIKOU = 3,     // group a restored its house
    TOZAMA_MES_SIRO = 4,       // castle b taken by group a
    TOZAMA_MES_TOUSOU = 5,     // general b driven from castle a; c 1 when he was stationed there
    TOZAMA_MES_KETSUBETU = 6,  // general b parted from group a
};
// The step's message function (also the restorations'). Callers pass a group, house, castle or
// general as each type reads them, and a value that is not -1 where a type reads none. A -1 for
// a or c, or for b of a type other than 1, is reported and counts as shown. 1 once the display
// time (2000 ms while the message-wait flag is 1) has passed.
uint8_t Tozama_Mes_Disp(uint8_t type, int8_t kind, int8_t first, int16_t a, int16_t b, int16_t c);
