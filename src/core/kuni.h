// The kuni_table and the functions over its records.
#pragma once

#include "core/kuni_types.h"

// Provinces by province id; loaded from kuni.dat, changed by the update phase and the commands.
extern kuni kuni_table[KUNI_MAX];
