// The installed fade routines of the back buffer's pixel format and what their mask analysis
// found.
#pragma once

#include <cstdint>

constexpr int FADE_LEVEL_MAX = 16;
constexpr int FADE_SHIFT_MAX = 4;  // x/2 to x/16

using Fade_MaskInit_Proc = void (*)(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask);
using Fade_ColorMake_Proc = uint32_t (*)(int red, int green, int blue, int level);
// destination = source x level / 16 per channel; destination and source may be one memory.
using Fade_FillRun_Proc = void (*)(void* dst, const void* src, int count, int level);
// destination = a x level / 16 + b x (16 - level) / 16 per channel; the destination may be a or b.
using Fade_LineRun_Proc = void (*)(void* dst, const void* a, const void* b, int count, int level);

// The installed routines of the back buffer's pixel size; empty (0 bytes per pixel) until
// Movie_PixelFormat_Set succeeds. Written by Movie_PixelFormat_Set only.
struct fade_routine_rec {
    Fade_MaskInit_Proc mask_init;
    Fade_ColorMake_Proc color_make;
    Fade_FillRun_Proc fill_run;
    Fade_LineRun_Proc line_run;
    int bytes_per_pixel;  // 2, 3 or 4; 0 none installed
};
extern fade_routine_rec fade_routines;

// What the installed mask analysis found: for red, green and blue the lowest set bit among bits
// 0 to 15 (-1 none) and, for 16-bit pixels, the number of mask bits; and the 16-bit shift masks:
// [k] (k = 1 to 4) has the k lowest bits of every field cleared, in both halves of the word, so
// (word & mask) >> k divides every channel of two pixels by 2 to the k with no bit crossing
// into the next field. Written by the mask analyses.
struct fade_field_rec {
    int red_pos;
    int green_pos;
    int blue_pos;
    int red_bits;
    int green_bits;
    int blue_bits;
    uint32_t shift_mask[FADE_SHIFT_MAX + 1];
};
extern fade_field_rec fade_fields;
