// Map hit tests.
#include "map/map_hit.h"

#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siro.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "map/map_view.h"

namespace {

// At most this many provinces whose rectangles hold the point are pixel-tested.
constexpr int kKouhoMax = 6;
// The same cap for the small map, where at most three rectangle candidates get a pixel test.
constexpr int kSyouKouhoMax = 3;
// The box where the inset of province 0 is hit (one pixel right of where it is drawn), and the
// shift from the screen into its picture.
constexpr int kInsetLeft = 596;
constexpr int kInsetRight = 709;
constexpr int kInsetTop = 307;
constexpr int kInsetBottom = 407;
// Screen-to-picture shift for the inset: a point at (600, 350) is read at (256, 298) in surface 2.
constexpr int kInsetShiftX = 344;
constexpr int kInsetShiftY = 52;
constexpr int kInsetPictLeft = 253;
constexpr int kInsetPictRight = 365;
constexpr int kSiroHitKuni = 14;

// Both edges are inclusive, so a mark answers over 33 pixels each way: x = 100 hits for mx from
// 100 to 132.
bool Mark_Hit(int mx, int my, int x, int y) {
    return x <= mx && mx <= x + 32 && y <= my && my <= y + 32;
}

}  // namespace

// The masks always come from surface 2, even when Map_KuniPixel_Check then reads surface 3.
int Gamen_PixelMask_Get(uint32_t* red, uint32_t* green, uint32_t* blue) {
    const plat::Surface* s = Gamen_Surface_Get(KUNI_PIECE_SURFACE2);
    if (s == nullptr)
        return 0;
    const plat::PixelFormat f = s->format();
    *red = f.r_mask;
    *green = f.g_mask;
    *blue = f.b_mask;
    return 1;
}

int Map_KuniPixel_Check(int x, int y, int /*kuni*/, int surface) {
    if (x < 0 || y < 0)
        return 0;
    uint32_t r = 0;
    uint32_t g = 0;
    uint32_t b = 0;
    if (Gamen_PixelMask_Get(&r, &g, &b) == 0)
        return 0;
    plat::Surface* s = Gamen_Surface_Get(surface);
    if (s == nullptr || (gamen_desktop_bpp != 16 && gamen_desktop_bpp != 24 && gamen_desktop_bpp != 32))
        return 0;
    // A point past the surface's edge is not set, and exactly one pixel is read, in the surface's
    // own format, whatever the desktop depth.
    if (x >= s->width() || y >= s->height())
        return 0;
    const uint32_t pixel = s->pixel(x, y);
    // Only the colour bits count: a pixel with bits outside all three masks, such as alpha alone,
    // reads as not set.
    return ((pixel & r) + (pixel & g) + (pixel & b)) != 0 ? 1 : 0;
}

int Map_SyouKuniPixel_Check(int x, int y) {
    return Map_KuniPixel_Check(x, y, 0, KUNI_PIECE_SURFACE2);
}

// Two passes: first collect up to six provinces, in id order, whose rectangles hold the mouse;
// then the first with a set pixel wins. A lower id therefore wins an overlap. The part flag is
// cleared first, so any result other than an inset hit leaves it 0.
uint8_t Map_Kuni_HitTest() {
    bunkatu_bubun = 0;
    const int mx = mouse_joutai.x;
    const int my = mouse_joutai.y;
    // Rows above the map view, and rows from 575 down, hit nothing.
    if (my <= MAP_VIEW_TOP - 1 || my >= 575)
        return MAP_KUNI_NASI;
    int kouho[kKouhoMax];
    int n = 0;
    for (int p = 0; p < KUNI_PIECE_COUNT && n < kKouhoMax; ++p) {
        const kuni_piece_row& r = Kuni_Piece_Rows()[p];
        // The mouse row becomes a picture row by subtracting MAP_VIEW_TOP. The width right - left
        // is counted inclusively.
        if (r.x <= mx && mx <= r.x + (r.right - r.left) && r.y <= my - MAP_VIEW_TOP &&
            my - MAP_VIEW_TOP <= r.y + (r.bottom - r.top))
            kouho[n++] = p;
        // Province 0 can fill two slots, one for its main piece and one for its inset, which is
        // tested in screen coordinates.
        if (p == 0 && n < kKouhoMax && kInsetLeft <= mx && mx <= kInsetRight && kInsetTop <= my &&
            my <= kInsetBottom)
            kouho[n++] = 0;
    }
    for (int i = 0; i < n; ++i) {
        const int k = kouho[i];
        const kuni_piece_row& r = Kuni_Piece_Rows()[k];
        // Screen to piece surface: with r.x = 100, r.left = 20 and mx = 110, px is 30.
        const int px = mx - r.x + r.left;
        const int py = my - MAP_VIEW_TOP - r.y + r.top;
        const int surface = k < KUNI_PIECE_SURFACE3_FIRST ? KUNI_PIECE_SURFACE2 : KUNI_PIECE_SURFACE3;
        // A set pixel outside the piece's own rectangle belongs to another piece on the same
        // surface, so it is not a hit.
        if (Map_KuniPixel_Check(px, py, k, surface) == 1 && r.left <= px && px <= r.right && r.top <= py &&
            py <= r.bottom)
            return static_cast<uint8_t>(k);
        // Only after the main piece of province 0 misses is the inset tried.
        if (k == 0) {
            const int ix = mx - kInsetShiftX;
            const int iy = my - kInsetShiftY;
            if (Map_KuniPixel_Check(ix, iy, 0, KUNI_PIECE_SURFACE2) == 1 && kInsetPictLeft <= ix &&
                ix <= kInsetPictRight && KUNI0_INSET.top <= iy && iy <= KUNI0_INSET.bottom) {
                // Marks the inset part for Map_Siro_HitTest and other readers of bunkatu_bubun.
                bunkatu_bubun = 1;
                return 0;
            }
        }
    }
    return MAP_KUNI_NASI;
}

uint8_t Map_ZenkokuKuni_HitTest() {
    const int mx = mouse_joutai.x;
    const int my = mouse_joutai.y;
    if (mx < SYOUKUNI_MAP_X || my < SYOUKUNI_MAP_Y || my > SYOUKUNI_MAP_Y + SYOUKUNI_MAP_H)
        return MAP_KUNI_NASI;
    // Coordinates local to the small map, where the table's rectangles and the surface 2 pixels
    // are read.
    const int lx = mx - SYOUKUNI_MAP_X;
    const int ly = my - SYOUKUNI_MAP_Y;
    int kouho[kSyouKouhoMax];
    int n = 0;
    for (int p = 0; p < KUNI_PIECE_COUNT && n < kSyouKouhoMax; ++p) {
        const syoukuni_piece_row& r = syoukuni_piece_table[p];
        if (r.x <= lx && lx <= r.x + (r.right - r.left) && r.y <= ly && ly <= r.y + (r.bottom - r.top))
            kouho[n++] = p;
    }
    for (int i = 0; i < n; ++i) {
        const syoukuni_piece_row& r = syoukuni_piece_table[kouho[i]];
        if (Map_SyouKuniPixel_Check(lx - r.x + r.left, ly - r.y + r.top) == 1)
            return static_cast<uint8_t>(kouho[i]);
    }
    return MAP_KUNI_NASI;
}

// (x, y) is only a bounds gate; the marks are tested against the mouse position.
int16_t Map_Siro_HitTest(int x, int y, int kuni) {
    if (x <= 0 || x > MAP_VIEW_SIDE || y <= MAP_VIEW_TOP || y > MAP_VIEW_TOP + MAP_VIEW_SIDE)
        return -1;
    if (kuni < 0 || kuni >= KUNI_MAX)
        return -1;
    const int mx = mouse_joutai.x;
    const int my = mouse_joutai.y;
    // On province 0, only castles of the part last hit (bunkatu_bubun) can be found.
    auto counts = [&](int16_t c) { return kuni != 0 || Map_BunkatuZu_Check(c, bunkatu_bubun) == 1; };
    // The province's own castles are tested at their picture place, whatever the view.
    const map_range own = kuni_siro_range[kuni];
    // Own castles are matched at their mark place plus MAP_VIEW_TOP, with no view offset.
    for (int c = own.first; c >= 0 && c < own.end && c < SIRO_MAX; ++c) {
        if (Mark_Hit(mx, my, siro_mark_zahyou[c].x, siro_mark_zahyou[c].y + MAP_VIEW_TOP) &&
            counts(static_cast<int16_t>(c)))
            return static_cast<int16_t>(c);
    }
    const map_zahyou origin = kuni_map_genten[kuni];
    const map_range others = map_mark_range2[kuni];
    for (int s = others.first; s >= 0 && s < others.end && s < MAP_MARK_LIST2_MAX; ++s) {
        const map_zahyou at = map_mark_list2.zahyou[s];
        // The other castles' marks are moved by the view offsets, and the mouse by the province's
        // map origin.
        if (Mark_Hit(mx + origin.x, my + origin.y, at.x - map_gamen.offset_x,
                     at.y + MAP_VIEW_TOP - map_gamen.offset_y) &&
            counts(map_mark_list2.siro[s]))
            return map_mark_list2.siro[s];
    }
    return -1;
}

int16_t Map_Siro_HitTest2() {
    // Province 14 becomes the current province map before testing, even when nothing is hit.
    map_gamen.current_province = kSiroHitKuni;
    const int mx = mouse_joutai.x;
    const int my = mouse_joutai.y;
    const map_zahyou origin = kuni_map_genten[kSiroHitKuni];
    auto hit = [&](map_zahyou at) {
        return Mark_Hit(mx + origin.x, my + origin.y, at.x - map_gamen.offset_x,
                        at.y + MAP_VIEW_TOP - map_gamen.offset_y);
    };
    const map_range own = kuni_siro_range[kSiroHitKuni];
    for (int c = own.first; c >= 0 && c < own.end && c < SIRO_MAX; ++c) {
        if (hit(siro_mark_zahyou[c]))
            return static_cast<int16_t>(c);
    }
    const map_range others = map_mark_range2[kSiroHitKuni];
    for (int s = others.first; s >= 0 && s < others.end && s < MAP_MARK_LIST2_MAX; ++s) {
        if (hit(map_mark_list2.zahyou[s]))
            return map_mark_list2.siro[s];
    }
    return -1;
}
