// The kaisr_table and the functions over its records.
#pragma once

#include "core/kaisr_types.h"

// Scheduled castle rebuilds and renames in file order; loaded from kaisr.dat, read by the update phase.
extern kaisr kaisr_table[KAISR_MAX];
