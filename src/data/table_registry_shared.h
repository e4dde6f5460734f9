// The shared records of the shell, the screens, the map, the battles and the update phase, as
// the table registry lists them.
#pragma once

#include <span>

#include "data/table_registry.h"

std::span<const TableEntry> Table_Registry_Shared();
// Applies the start values of these records that are not a plain fill.
void Table_Registry_Shared_StartValues();
