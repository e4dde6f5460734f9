// The houses at the end of the update phase (step 15): relation countdowns and marriages, ranks,
// income and expenses with the harvest aid, the shown kokudaka, ruined houses, command points and
// guard troops.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "update/kousin_jiken.h"
#include "update_rules/daimyouk_kousin.h"

// Step 15, once a frame: 1 when its seven sub-steps have run, else 0.
uint8_t Kousin_Daimyouk_Main();

// The step's message function, kinds 1 and 2 the answer to a harvest aid request (a general), 3 a
// ruined house, 4 the player's house and its new rank; 1 once shown (2000 ms while the
// message-wait flag is 1). An id naming nobody is reported and counts as shown.
uint8_t Kousin_Daimyouk_Mes(int kind, int16_t id, uint8_t first);
// The rank names, by rank 0 to 6.
const char* Daimyouk_Kaku_Name(uint8_t rank);

// Sets the extinct flag of every house not yet extinct that is ruined, winds it up, and lists
// the houses in `list` (255 after the last); the number listed.
int Daimyouk_Metubou_List(std::span<uint8_t, DAIMYOUK_MAX> list);
// Winds up a ruined house: its outside vassals released, its castles left ownerless, its active
// generals absent, its groups emptied, its relations with the houses not extinct cleared both ways.
void Daimyouk_Metubou_Syori(int8_t house);

// The command points of the coming turn: half the old ones, a tenth of the head's politics and
// twice the rank, 6 more for a computer house, at most 255.
void Daimyouk_CP_Set(int8_t house);
// The guard troops: the maximum from the worth of the head's castles, a tenth of it added to the
// pool up to the maximum, the quality mixed with the main castle's province's.
void Daimyouk_Gunzei_Kousin(int8_t house);
