// Update step 9, the random incidents: each incident in turn is decided for everybody, and shown
// (its picture, jingle and messages, the touched provinces lit) only when it touched something.
// The step's entry Kousin_Jiken_Main() is declared with the other steps in kousin_steps.h.
#pragma once

#include <cstdint>

#include "update/kousin_jiken.h"
#include "update_rules/jiken_hantei.h"

// The event state of step 9: its sub-step is the incident; kuni holds the touched provinces,
// houses the new taikou.
extern kousin_jiken_rec jiken_joutai;

// The sword master shown by incident 7: a new one is drawn when the first message of a newly
// decided visit is built.
struct jiken_kensei_rec {
    uint8_t new_pick;  // 1: draw a name at the next first message
    uint8_t group;     // 0, 3 or 6: the names of the year
    uint8_t pick;      // 0..2 within the group
};
extern jiken_kensei_rec jiken_kensei;
// What the incidents did since the program started, for the figures of a long run.
struct jiken_toukei_rec {
    uint32_t jiken[JIKEN_KAZU];  // incidents that touched something, by kind
    uint32_t ikki_kuni;          // provinces struck by uprisings of either kind
    uint32_t ikki_gunzei;        // forces the uprisings raised
};
extern jiken_toukei_rec jiken_toukei;

// The names of the nine sword masters, three for each period.
constexpr int JIKEN_KENSEI_KAZU = 9;
extern const char* const jiken_kensei_name[JIKEN_KENSEI_KAZU];

// Formats message 1 or 2 of the incident into the message buffer, for a province (0, 3, 4, 6, 7,
// 9, 10, and 1 and 2 by province), the incident castle (5, 8) or a house (11); false for an id
// that names nothing.
bool Jiken_Mes_Make(int16_t id, uint8_t incident, uint8_t number);
// The uprisings' castle and fall messages of the castle.
bool Jiken_IkkiSiroMes_Make(int16_t castle, uint8_t incident, bool fallen);

// The shows, once a frame from the incident's decision on; 1 when done.
uint8_t Jiken_Mes1_Disp(uint8_t incident);     // incidents 5 and 8: the incident castle
uint8_t Jiken_Mes2_Disp(uint8_t incident);     // 0, 3, 4, 6, 7, 9, 10: one or two messages
uint8_t Jiken_TaikouMes_Disp();                // 11: one message per house
uint8_t Jiken_IkkiMes_Disp(uint8_t incident);  // 1 and 2: provinces, castles, sieges and falls
// Whether the uprising's castle message is shown: always for the sect, for the peasants only at
// the player's castles.
bool Jiken_IkkiSiroMes_Check(uint8_t incident, int16_t castle);
