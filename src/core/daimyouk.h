// The daimyouk_table and the functions over its records.
#pragma once

#include "core/daimyouk_types.h"

// Houses by house id; loaded from daimyouk.dat, changed by every subsystem.
extern daimyouk daimyouk_table[DAIMYOUK_MAX];
