// The province map view: loading a province's map into the view surface with its castle marks,
// placing the 480 x 480 view in the picture and centring it on a castle, and the two parts of
// province 0's map.
#pragma once

#include <cstdint>

// The view surface (work surface 5), which holds the current province picture with its marks.
constexpr int MAP_VIEW_SURFACE = 5;
// Where the province map is shown on the screen: its 480 x 480 view from (0, 92).
constexpr int MAP_VIEW_SIDE = 480;
constexpr int MAP_VIEW_TOP = 92;

// The picture file of a province's map as the loaders build it: the rain picture when it rains,
// else the snow picture when it snows; province 0 by the part shown.
void Map_KuniGazou_Name(int kuni, char* out, int size);
// Loads a province's map picture into the view surface, draws its castle marks and rebuilds the
// mark cells of the castles shown; the result of the province figures' refresh.
int Map_Kuni_Load(int kuni);
// The same without rebuilding any mark cell.
int Map_KuniGazou_Load(int kuni);
// Puts the view on the province's map origin.
void Map_ViewGenten_Set(int kuni);
// Places the view in the current province's picture from the pointer, kept inside the picture.
void Map_ViewScroll_Set();
// The same for the province of the screen flags.
void Map_ViewScroll_Set2();
// Re-balances the view and its second strip after the province-0 placing.
void Map_View_Clamp();
// Puts the view where the castle can be seen.
void Map_SiroChuusin_Set(int16_t castle);
// Chooses the part of the province-0 map that shows the castle.
void Map_BunkatuZu_Select(int16_t castle);
// 1 when the castle is drawn on that part (0 a, 1 b) of the province-0 map, else 0.
int Map_BunkatuZu_Check(int16_t castle, int part);
// The place (from 0) of a castle among the other provinces' castles drawn on a province's map, -1.
int Map_TakokuSiro_Index(int kuni, int16_t castle);
