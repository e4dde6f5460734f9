// Castle marks on the province maps: the rebuild of a castle's mark cell, the drawing of the marks
// into the province picture and the mark modes that shade the castles a dialog does not offer.
#pragma once

#include <cstdint>

// The mark picture "map\map_mark.bmp" lies in work surface 11.
constexpr int MAP_MARK_SURFACE = 11;
// A digit that Map_MarkKeta_Get leaves undrawn.
constexpr uint8_t MAP_KETA_NASI = 255;

// Rebuilds the mark cell of one castle from the tables, repairing the castle's level, abandoned
// flag and castle town on the way (the walks read the abandoned flag it sets).
void Map_SiroMark_Reset(int16_t castle);
// The same for all 600 castles.
void Map_SiroMark_AllReset();
// Draws the marks of a province's map into the view surface from the cells as they stand. 1.
int Map_SiroMark_Draw(int kuni);
// The digit of a mark value at the place 100, 10 or 1; 255 when none is drawn there.
uint8_t Map_MarkKeta_Get(int place, int value);
// Shades, on the screen, the castles of the command screen's province that the open dialog does
// not offer (modes 0 to 4; other modes draw nothing).
void Map_SiroMark_Mode_Draw(int mode);
