// The world-simulation steps of the update phase, each entered once a frame while it is the
// current step; those with a result answer 1 when they have finished.
#pragma once

#include <cstdint>

#include "update_rules/siro_seityou.h"  // step 11, silent: Kousin_Siro_Seityou_Main

uint8_t Kousin_Gaikou_Main();    // step 6: relations over time and coalitions
uint8_t Kousin_Tozama_Main();    // step 7: outside vassal groups and local clans
uint8_t Kousin_Tenkou_Main();    // step 8: weather and disasters
uint8_t Kousin_Jiken_Main();     // step 9: incidents
uint8_t Kousin_Seiji_Main();     // step 10: political events
uint8_t Kousin_Busyo_Main();     // step 12: generals' lives
uint8_t Kousin_BushoG_Main();    // step 13: general groups
uint8_t Kousin_Fuon_Main();      // step 14: unrest inside the houses
uint8_t Kousin_Daimyouk_Main();  // step 15: the houses
