// The bushog_table and the functions over its records.
#pragma once

#include "core/bushog_types.h"

// General groups by group id; loaded from bushog.dat, changed by every subsystem.
extern bushog bushog_table[BUSHOG_MAX];
