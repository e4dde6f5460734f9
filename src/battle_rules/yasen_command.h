// The command menus of the field battle's units: which orders a unit of side 0 may give from
// where it stands, laid out in the battle screens' button table.
#pragma once

#include <cstdint>

// Opens the command menu of side 0's unit beside it and fills its entries' availability.
void Yasen_Command_Kanou(int8_t unit);
