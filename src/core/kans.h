// The kans_table and the functions over its records.
#pragma once

#include "core/kans_types.h"

// Court titles by title id; loaded from kans.dat, read by the court rules.
extern kans kans_table[KANS_MAX];
