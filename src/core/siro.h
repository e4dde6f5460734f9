// The siro_table and the functions over its records.
#pragma once

#include "core/siro_types.h"

// Castles by castle id; loaded from siro.dat, changed by every subsystem.
extern siro siro_table[SIRO_MAX];
