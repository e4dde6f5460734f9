// Brightness fades and pixel formats: the slide sequences darken and brighten the whole screen
// and dissolve one picture into another in 17 levels of sixteenths (0 black, 16 unchanged), by
// shifts, masks, additions and subtractions on whole words of the locked pixels, with no
// multiplication per pixel. One routine family per pixel size (2, 3 or 4 bytes) is installed
// by the back buffer's pixel format.
#pragma once

#include <cstdint>

#include "core/fade_routines.h"
#include "platform/surface.h"

// Installs the routines matching the back buffer's pixel format (16, 24 or 32 bits) and runs
// their mask analysis. 1, or 0 for any other bit count (nothing installed then).
int Movie_PixelFormat_Set();
// Locks the whole surface. 1, or 0 for no surface.
int Movie_Surface_Lock(plat::Surface* surface, plat::Locked* locked);

// The 16-bit family (any red, green and blue masks within bits 0 to 15).
void Fade_Mask16_Init(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask);
uint32_t Fade_Color16_Make(int red, int green, int blue, int level);
void Fade_Fill16_Run(void* dst, const void* src, int count, int level);
void Fade_Line16_Run(void* dst, const void* a, const void* b, int count, int level);
// The 24-bit family: every byte a channel. Runs whose count is a multiple of four work in 32-bit
// words, other even runs in 16-bit words, odd runs byte by byte; all three give the same bytes.
void Fade_Mask24_Init(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask);
uint32_t Fade_Color24_Make(int red, int green, int blue, int level);
void Fade_Fill24_Run(void* dst, const void* src, int count, int level);
void Fade_Line24_Run(void* dst, const void* a, const void* b, int count, int level);
// The 32-bit family: one word per pixel, every byte (the fourth too) a channel.
void Fade_Mask32_Init(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask);
uint32_t Fade_Color32_Make(int red, int green, int blue, int level);
void Fade_Fill32_Run(void* dst, const void* src, int count, int level);
void Fade_Line32_Run(void* dst, const void* a, const void* b, int count, int level);

// Fades the whole back buffer to the level with the installed routines: one run when its lines
// are contiguous, else one run per line (the bytes beyond each line are left alone). 1, or 0
// when nothing was done (no routines, or a lock or format that does not fit).
int Fade_Screen_Run(int level);
// Blends a width x height rectangle: destination (dst at dx, dy) = a (at ax, ay) x level / 16 +
// b (at bx, by) x (16 - level) / 16, line by line, clipped so that every rectangle lies on its
// surface. The destination may be the same surface as a or b. 1, or 0 when nothing was done.
int Fade_Rect_Blend(plat::Surface& dst, int dx, int dy, plat::Surface& a, int ax, int ay, plat::Surface& b,
                    int bx, int by, int width, int height, int level);
