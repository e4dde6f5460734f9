// The per-province map tables of the map folder.
#pragma once

// Reads "map\\dccf.dll" and "map\\ddccf.dll" into the map tables, checking every record as it is
// read. 1, and missing files leave the tables at -1; 0 when a file is damaged (it holds fewer
// records than the provinces, or a value no rule can read): it has been named to the player in a
// message box, and the start-up stops.
int Map_Dccf_Load();
