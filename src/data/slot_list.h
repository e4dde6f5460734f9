// The slot lists: records whose entries are four bytes keyed by their first byte or 16 bits, a free
// entry keyed -1. A group's eight relation slots toward houses, its sixteen relation slots toward
// other groups, and a house's thirty betrayal-work entries.
#pragma once

#include <cstdint>

#include "core/bushog_types.h"
#include "core/daimyouk_types.h"

// A group's eight house-relation slots. Slot_Tuika, Slot_Sakujo and Slot_Kensaku also leave their
// result in last_index.i8.
uint8_t Slot_Tuika(bushog_kankei_daimyou* slots, int8_t key);          // index, 255 when none is free
uint8_t Slot_Sakujo(bushog_kankei_daimyou* slots, int8_t key);         // index removed, 255 absent
int Slot_Exists(const bushog_kankei_daimyou* slots, int8_t key);       // all eight, free ones included
uint8_t Slot_Kensaku(const bushog_kankei_daimyou* slots, int8_t key);  // 255 absent
uint8_t Slot_Aki_Kazu(const bushog_kankei_daimyou* slots);

// A group's sixteen relation slots toward other groups.
int16_t Slot16_Tuika(bushog_kankei_bushog* slots, int16_t key);   // index, -1 when none is free
int16_t Slot16_Sakujo(bushog_kankei_bushog* slots, int16_t key);  // index removed, -1 absent
int Slot16_Exists(const bushog_kankei_bushog* slots, int16_t key);
int16_t Slot16_Kensaku(const bushog_kankei_bushog* slots, int16_t key);  // -1 absent

// A house's thirty betrayal-work entries.
void Slot30_IndexSakujo(daimyouk_naiou* slots, int index);
uint8_t Slot30_Kensaku(const daimyouk_naiou* slots, int16_t key);  // passes over free entries; 255
// A turn passes for the betrayal work: every entry's countdown falls by one, and an entry whose
// countdown reaches 0 is removed with the later ones moving up, so the list stays packed.
void Slot30_Kigen_Gensan(daimyouk_naiou* slots);

// Of the houses in the group's relation slots other than the given house, the one with the
// smallest castle value total (slot 0's house to start with).
int8_t Bushog_KankeiSaisyou_Get(int16_t group, int8_t house);
