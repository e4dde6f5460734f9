// The kaibs_table and the functions over its records.
#pragma once

#include "core/kaibs_types.h"

// Scheduled renames of generals in file order; loaded from kaibs.dat, read by the update phase.
extern kaibs kaibs_table[KAIBS_MAX];
