// The suiiki_table and the functions over its records.
#pragma once

#include "core/suiiki_types.h"

// Sea areas by sea-area id; loaded from suiiki.dat, command bytes written by the naval battles.
extern suiiki suiiki_table[SUIIKI_MAX];
