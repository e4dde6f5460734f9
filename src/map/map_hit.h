// Which province or castle lies under the mouse: province pieces tested by their rectangles and
// then by the pixel of the piece picture, castles by their 32 x 32 marks on a province map.
#pragma once

#include <cstdint>

// A province hit test that finds nothing.
constexpr uint8_t MAP_KUNI_NASI = 255;

// The colour masks of work surface 2's pixel format. 1, or 0 when it cannot be read.
int Gamen_PixelMask_Get(uint32_t* red, uint32_t* green, uint32_t* blue);
// 1 when the pixel at (x, y) of the work surface is not black; a point off the surface is not.
// The province is not read.
int Map_KuniPixel_Check(int x, int y, int kuni, int surface);
// The same on work surface 2.
int Map_SyouKuniPixel_Check(int x, int y);
// The province under the mouse on the whole-country map shown at (0, 92), 255 none. Sets the part
// flag of province 0: 1 when its inset is hit, else 0.
uint8_t Map_Kuni_HitTest();
// The province under the mouse on the small map shown at (480, 48), 255 none.
uint8_t Map_ZenkokuKuni_HitTest();
// The castle under the mouse on the province's map, -1 none; a point (x, y) off the view finds none.
int16_t Map_Siro_HitTest(int x, int y, int kuni);
// The same on province 14's map with the view offsets; it makes 14 the current province map.
int16_t Map_Siro_HitTest2();
