// Lists of groups and the group relation slots.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// ---- Groups and the group relation slots ----

// The builders clear the list, fill it and return the count.

int16_t Bushog_JoutaiList_Make(uint8_t state, bushog_span list);
int16_t Daimyouk_BushogJoutaiList_Make(int8_t house, uint8_t state, bushog_span list);
int16_t Daimyouk_TozamaList_Make(int8_t house, bushog_span list);
// Appends to the list (not cleared) the outside-vassal and local-clan groups ruling castles of the
// province that it lacks.
void Kuni_BushogList_Make(int8_t province, bushog_span groups);
// The index of the group's slot for the house, taking one when it has none; 255 for -1 ids.
uint8_t BushogSlot_Get(int16_t group, int8_t house);
uint8_t BushogSlot_Add(int16_t group);
void BushogSlot_Doumei_Clear(int16_t group);
void Daimyouk_Bushog2_Gensan(int8_t house, uint8_t percent, uint8_t amount);
void Daimyouk_Bushog3_Kaihou(int8_t house);
