// The province map view: loading a province's map and its castle marks.
#pragma once

#include <cstdint>

// Loads a province's map picture into the view surface, draws its castle marks and rebuilds the
// mark cells of the castles shown; the result of the province figures' refresh.
int Map_Kuni_Load(int kuni);
// Chooses the part of the province-0 map that shows the castle.
void Map_BunkatuZu_Select(int16_t castle);
// Rebuilds the mark cell of one castle from the tables.
void Map_SiroMark_Reset(int16_t castle);
