// Bitmap loading and the scene picture sets. Each set returns 1, or 0 after a failed load (which
// has destroyed the window unless the set ignores it).
#pragma once

#include <cstdint>

#include "platform/surface.h"

// Where each colour field of a 16-bit surface pixel lies and how many low bits it drops.
struct gamen_pixel_shift {
    int red_pos;
    int green_pos;
    int blue_pos;
    int red_loss;
    int green_loss;
    int blue_loss;
};

// A 24-bit colour as the pictures hold it.
struct gamen_rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// The widest and tallest picture a work surface takes.
constexpr int kGamenBmpMaxWidth = 800;
constexpr int kGamenBmpMaxHeight = 600;

// Reads a 24-bit BMP file into work surface `surface` at its top-left, converted to the surface's
// pixels; province maps loaded into surface 5 with the map view's road flag on get their road
// markers recoloured by travel cost. A path that cannot be opened is tried once more in the data
// folder's parent. 1, or 0 with the surface unchanged.
int Gamen_Bmp_Load(int surface, const char* path);
// The same, telling the picture's width and height after a load (left alone on failure).
int Gamen_Bmp_Load(int surface, const char* path, int* width, int* height);
// The field positions and losses of a work surface's pixel format. 1, or 0 for a bad surface.
int Gamen_PixelShift_Get(int surface, gamen_pixel_shift* shift);
// The same from a pixel format. 1, or 0 when a mask is empty.
int Gamen_PixelShift_Make(const plat::PixelFormat& format, gamen_pixel_shift* shift);
// A colour as a 16-bit pixel of that layout.
uint16_t Gamen_Pixel_Make(const gamen_pixel_shift& shift, int red, int green, int blue);
// The colour of road marker `v` of the current province's map by the travel cost of its road.
// 1 when `v` is a road marker of that province, else 0 (the pixel keeps its colour).
int Map_MichiIro_Get(int v, gamen_rgb* colour);

// A picture set's load of one picture into a work surface: 1, or 0 after a message box naming the
// file and the window destroyed (which runs the shut-down; the game ends with status 1). A frame
// kit of a rank outside 0 to 6 ends the game the same way, naming the kit it would take.
int Gazou_Set_Load(int surface, const char* path);

// The picture sets that need no subsystem (the others are flow's, flow/gazou_set.h).
int Gazou_Wall_Load(int rank);
int Gazou_Kit_Load(int rank, int surface);
int Gazou_KitPlayer_Load();
int Gazou_Taitoru_Reload();
int Koujousen_Gazou_Reload();
// The undamaged siege background of the battle's castle into surface 1. 1, 0 when it failed (nothing is
// destroyed: the siege goes on without it).
int Koujousen_KihonHaikei_Load();
// The whole-country map of the current mode: "map\zmap2.bmp" in final-battle mode, else
// "map\zmap.bmp".
const char* Gazou_Zmap_Path();
// The rank of the player's house for the frame kit and wall; 0 when no house is played.
int Gazou_PlayerRank_Get();
