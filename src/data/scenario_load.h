// Scenario loading, the scenario pack and the per-province map tables.
#pragma once

// Reads "map\dccf.dll" and "map\ddccf.dll" into the map tables. Always 1.
int Map_Dccf_Load();
