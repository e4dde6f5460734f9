#include "battle/yasen_gamen_rect.h"

#include "gfx/gamen_device.h"

// clang-format off
const yasen_rect yasen_rects[YASEN_RECT_COUNT] = {
    {kYasenKitSurface, 0, 0, 0, 800, 25, 1, 1, 0, 0, "status bar"},
    {kYasenKitSurface, 0, 178, 460, 212, 476, 1, 1, 0, 0, "emblem"},
    {kYasenKitSurface, 0, 0, 61, 800, 276, 1, 1, 0, 0, "lower panel"},
    {kYasenKitSurface, 0, 0, 276, 800, 304, 1, 1, 0, 0, "message band"},
    {kYasenKitSurface, 0, 0, 304, 80, 324, 2, 1, 0, 20, "next unit"},
    {kYasenKitSurface, 0, 160, 304, 240, 324, 2, 1, 0, 20, "reserve"},
    {kYasenKitSurface, 0, 240, 304, 320, 324, 2, 1, 0, 20, "detached force"},
    {kYasenKitSurface, 0, 400, 304, 480, 324, 2, 1, 0, 20, "retreat"},
    {kYasenKitSurface, 1, 0, 344, 84, 360, 2, 1, 0, 32, "formation 0"},
    {kYasenKitSurface, 1, 84, 344, 168, 360, 2, 1, 0, 32, "formation 1"},
    {kYasenKitSurface, 1, 168, 344, 252, 360, 2, 1, 0, 32, "formation 2"},
    {kYasenKitSurface, 1, 252, 344, 336, 360, 2, 1, 0, 32, "formation 3"},
    {kYasenKitSurface, 1, 336, 344, 420, 360, 2, 1, 0, 32, "formation 4"},
    {kYasenKitSurface, 1, 420, 344, 504, 360, 3, 1, 0, 32, "menu: attack"},
    {kYasenKitSurface, 1, 0, 360, 84, 376, 3, 1, 0, 32, "menu: charge"},
    {kYasenKitSurface, 1, 84, 360, 168, 376, 3, 1, 0, 32, "menu: gun fire"},
    {kYasenKitSurface, 1, 168, 360, 252, 376, 3, 1, 0, 32, "menu: advance"},
    {kYasenKitSurface, 1, 252, 360, 336, 376, 3, 1, 0, 32, "menu: rapid advance"},
    {kYasenKitSurface, 1, 336, 360, 420, 376, 3, 1, 0, 32, "menu: fall back"},
    {kYasenKitSurface, 1, 420, 360, 504, 376, 3, 1, 0, 32, "menu: return to camp"},
    {kYasenKitSurface, 0, 532, 344, 563, 368, 1, 1, 0, 0, "end of phase pressed"},
    {kYasenKitSurface, 0, 560, 344, 588, 368, 1, 1, 0, 0, "Yes pressed"},
    {kYasenKitSurface, 0, 588, 344, 616, 368, 1, 1, 0, 0, "No pressed"},
    {kYasenKitSurface, 1, 616, 344, 704, 352, 1, 1, 0, 0, "menu top edge"},
    {kYasenKitSurface, 1, 616, 354, 704, 358, 1, 1, 0, 0, "menu bottom edge"},
    {kYasenKitSurface, 0, 0, 440, 20, 458, 11, 11, 20, 0, "row icons"},
    {kYasenKitSurface, 0, 556, 480, 587, 506, 1, 1, 0, 0, "block: player's phase"},
    {kYasenKitSurface, 0, 556, 480, 618, 506, 1, 1, 0, 0, "block: buttons hidden"},
    {kYasenKitSurface, 0, 556, 480, 620, 506, 1, 1, 0, 0, "block: formation choice"},
    {kYasenKitSurface, 0, 618, 480, 680, 506, 1, 1, 0, 0, "cover: buttons hidden"},
    {kYasenKitSurface, 0, 620, 480, 680, 506, 1, 1, 0, 0, "cover: buttons hidden"},
    {kYasenKitSurface, 0, 620, 480, 650, 506, 1, 1, 0, 0, "cover: Yes hidden"},
    {kYasenSpriteSurface, 1, 0, 0, 64, 40, 1, 1, 0, 0, "mark: side 0"},
    {kYasenSpriteSurface, 1, 512, 120, 576, 160, 1, 1, 0, 0, "mark: side 0's commander"},
    {kYasenSpriteSurface, 1, 256, 280, 320, 320, 1, 1, 0, 0, "mark: side 1"},
    {kYasenSpriteSurface, 1, 0, 440, 64, 480, 1, 1, 0, 0, "mark: side 1's commander"},
    {kYasenPartsSurface, 1, 0, 0, 64, 40, 28, 12, 64, 40, "hill tiles"},
    {kYasenPartsSurface, 1, 0, 560, 64, 600, 1, 1, 0, 0, "cursor frame"},
};

const yasen_strip yasen_strips[kYasenStripCount] = {
    {0, 0},     {0, 0},     {256, 0},   {512, 0},   {0, 40},    {256, 40},  {512, 40},
    {0, 80},    {256, 80},  {512, 80},  {0, 120},   {256, 120}, {512, 560}, {512, 120},
    {512, 120}, {0, 160},   {256, 160}, {512, 160}, {0, 200},   {256, 200}, {512, 200},
    {0, 240},   {256, 240}, {512, 240}, {0, 280},   {640, 560}, {256, 280}, {256, 280},
    {512, 280}, {0, 320},   {256, 320}, {512, 320}, {0, 360},   {256, 360}, {512, 360},
    {0, 400},   {256, 400}, {512, 400}, {768, 0},   {0, 440},   {0, 440},   {256, 440},
    {512, 440}, {0, 480},   {256, 480}, {512, 480}, {0, 520},   {256, 520}, {512, 520},
    {0, 560},   {256, 560}, {768, 200},
};
// clang-format on

void Yasen_Rect_Get(yasen_rect_id id, int look, int16_t out[4]) {
    const yasen_rect& r = yasen_rects[id < YASEN_RECT_COUNT ? id : 0];
    if (look < 0 || look >= r.looks)
        look = 0;
    const int16_t x = static_cast<int16_t>(r.left + r.dx * (look % r.per_row));
    const int16_t y = static_cast<int16_t>(r.top + r.dy * (look / r.per_row));
    out[0] = x;
    out[1] = y;
    out[2] = static_cast<int16_t>(x + r.right - r.left);
    out[3] = static_cast<int16_t>(y + r.bottom - r.top);
}

void Yasen_Rect_Blt(yasen_rect_id id, int look, int x, int y) {
    int16_t r[4];
    Yasen_Rect_Get(id, look, r);
    Gamen_Surface_Blt(x, y, yasen_rects[id < YASEN_RECT_COUNT ? id : 0].surface, r[0], r[1], r[2], r[3],
                      yasen_rects[id < YASEN_RECT_COUNT ? id : 0].keyed);
}

void Yasen_Strip_Draw(int strip, int frame, int x, int y) {
    if (strip < 0 || strip >= kYasenStripCount || frame < 0 || frame >= kYasenStripFrames)
        return;
    const yasen_strip& s = yasen_strips[strip];
    const int left = s.x + kYasenSpriteHaba * frame;
    Gamen_Surface_Blt(x, y, kYasenSpriteSurface, left, s.y, left + kYasenSpriteHaba, s.y + kYasenSpriteTakasa,
                      1);
}
