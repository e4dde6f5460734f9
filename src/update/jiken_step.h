// Update step 9, the random incidents: each incident in turn is decided for everybody, and shown
// (its picture, jingle and messages, the touched provinces lit) only when it touched something.
// The step's entry Kousin_Jiken_Main() is declared with the other steps in kousin_steps.h.
#pragma once

#include <cstdint>

#include "core/kousin_step_joutai.h"
#include "update/kousin_jiken.h"
#include "update_rules/jiken_hantei.h"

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
