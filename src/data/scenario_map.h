// The per-province map tables of the map folder.
#pragma once

// Reads "map\\dccf.dll" and "map\\ddccf.dll" into the map tables. Always 1: missing files leave the
// tables at -1.
int Map_Dccf_Load();
