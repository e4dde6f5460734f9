// The busho_table and the functions over its records.
#pragma once

#include "core/busho_types.h"

// Generals by general id; loaded from busho.dat for a new game, changed by every subsystem.
extern busho busho_table[BUSHO_MAX];
