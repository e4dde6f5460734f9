// The siro_table and the functions over its records.
#pragma once

#include "data/siro_types.h"

// Castles by castle id; loaded from siro.dat, changed by every subsystem.
extern siro siro_table[SIRO_MAX];

// The total castle value (siro_kati) of the castles that selection kind and key choose
// (syuukei_kubun: 0 the castles a house owns, ...).
uint32_t Siro_KatiGoukei_Calc(int kind, int16_t key);
