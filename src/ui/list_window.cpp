// The list kinds, the thumb geometry and the drawing of the scroll bar (thumb and pressed arrows).
#include "ui/list_window.h"

#include <cmath>
#include <cstdint>

#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/siji_sentaku.h"
#include "gfx/gamen_device.h"
#include "ui/list_scroll.h"
#include "ui/list_window_internal.h"

namespace {

// Pressed arrows: the common ones, the field battle's unit lists, the siege list.
constexpr List_Arrow_Images kArrowsDefault{0, RYOUIKI_KIT_UP_HELD, RYOUIKI_KIT_DOWN_HELD};
constexpr List_Arrow_Images kArrowsUnits{0, RYOUIKI_YASEN_UP_HELD, RYOUIKI_YASEN_DOWN_HELD};
constexpr List_Arrow_Images kArrowsSiege{10, RYOUIKI_G_UP_HELD, RYOUIKI_G_DOWN_HELD};

// The command screens' right-hand list; kinds 1, 20, 35 and 50 share its arrows.
constexpr List_Arrow_Boxes kRightArrows{778, 794, 100, 116, 550, 566, 778, 99, 778, 549, &kArrowsDefault};

// clang-format off
constexpr List_Kind_Data kListKinds[] = {
    // kind, slot, geometry, draws thumb, bar x, geometry top and bottom, V, factor, image, caps,
    // arrows, track entry, R
    {0,  0, 1, 1, 778, 116, 550, 28, 28, 0, 2, 2, kRightArrows, 0, 28},
    {1,  0, 0, 0,   0,   0,   0,  0,  0, 0, 0, 0, kRightArrows, 0, 28},
    {3,  0, 1, 1, 604, 142, 464, 21, 21, 0, 2, 2,
     {606, 622, 126, 142, 464, 480, 604, 126, 604, 464, &kArrowsDefault}, 3, 22},
    {4,  1, 1, 1, 776, 142, 464, 21, 21, 0, 2, 2,
     {776, 792, 126, 142, 464, 480, 776, 126, 776, 464, &kArrowsDefault}, 3, 22},
    {5,  0, 1, 1, 264, 136, 505, 25, 25, 0, 2, 2,
     {264, 280, 120, 136, 504, 520, 264, 120, 264, 504, &kArrowsDefault}, 2, 25},
    {6,  1, 1, 1, 624, 136, 505, 25, 25, 0, 2, 2,
     {624, 640, 120, 136, 504, 520, 624, 120, 624, 504, &kArrowsDefault}, 2, 25},
    {10, 0, 1, 1, 370, 434, 546,  8,  8, 1, 5, 4,
     {370, 386, 414, 430, 550, 566, 370, 414, 370, 548, &kArrowsUnits}, 1, 8},
    {11, 1, 1, 1, 770, 434, 546,  8,  8, 1, 5, 4,
     {770, 786, 414, 430, 550, 566, 770, 414, 770, 548, &kArrowsUnits}, 1, 8},
    // Kinds 15 and 16 make a thumb only for more than 10 rows but size it by 8 rows' pitch.
    {15, 0, 1, 1, 776, 138, 270, 10,  8, 0, 2, 2,
     {776, 792, 120, 136, 268, 284, 776, 120, 776, 270, &kArrowsDefault}, 4, 10},
    {16, 1, 1, 1, 776, 391, 525, 10,  8, 0, 2, 2,
     {776, 792, 375, 391, 525, 541, 776, 375, 776, 525, &kArrowsDefault}, 5, 10},
    // Kind 20 only computes its thumb; its screen draws the thumb as another kind.
    {20, 0, 1, 0, 778, 116, 550, 28, 28, 0, 0, 0, kRightArrows, 0, 28},
    {30, 0, 1, 1, 778, 116, 500, 25, 25, 0, 2, 2,
     {778, 794, 100, 116, 500, 516, 778, 99, 778, 502, &kArrowsDefault}, 6, 25},
    {35, 0, 1, 1, 778, 116, 550, 28, 28, 0, 2, 2, kRightArrows, 0, 28},
    {50, 0, 1, 1, 778, 116, 550, 28, 28, 0, 2, 2, kRightArrows, 0, 28},
    {77, 0, 1, 1, 584, 212, 422, 12, 12, 1, 4, 4,
     {586, 602, 196, 212, 422, 438, 584, 196, 584, 422, &kArrowsSiege}, 7, 12},
};
// clang-format on

// Whether the rectangle, widened by `above` and `below` rows, lies within the 800x600 screen or
// work surface.
bool List_Rect_Inside(const int32_t* r, int above, int below) {
    return r[0] >= 0 && r[0] <= r[2] && r[2] <= 800 && r[1] >= above && r[1] <= r[3] && r[3] <= 600 - below;
}

}  // namespace

const List_Track list_track[kListTrackCount] = {
    {116, 548}, {434, 546}, {136, 505}, {142, 464}, {138, 270}, {391, 525}, {116, 500}, {212, 422},
};

List_Rect List_ThumbImage_Get(uint8_t image) {
    // The caps above and below each body.
    static constexpr int16_t kCapTop[2] = {2, 5};
    static constexpr int16_t kCapBottom[2] = {2, 4};
    const int i = image == 0 ? 0 : 1;
    const gazou_rect r = Gazou_Ryouiki(i == 0 ? RYOUIKI_KIT_THUMB : RYOUIKI_YASEN_THUMB);
    return {r.left, static_cast<int16_t>(r.top + kCapTop[i]), r.right,
            static_cast<int16_t>(r.bottom - kCapBottom[i])};
}

const List_Kind_Data* List_Kind_Get(uint8_t kind) {
    for (const List_Kind_Data& k : kListKinds) {
        if (k.kind == kind) {
            return &k;
        }
    }
    return nullptr;
}

int32_t List_Trunc(double v) {
    // Row pitches and track tops come back from save files: a value that does not fit (or is
    // not a number) must not make the conversion undefined.
    if (std::isnan(v)) {
        return 0;
    }
    if (!(v > -2147483648.0)) {
        return INT32_MIN;
    }
    if (!(v < 2147483648.0)) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(v);
}

void List_ScrollThumb_Keisan(uint8_t kind, int16_t bar_x, int16_t track_top, int16_t track_bottom,
                             int16_t count) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (k == nullptr || !k->has_geometry) {
        return;
    }
    const int slot = k->slot;
    int32_t* rect = gamen_work.thumb_rect[slot];
    if (count <= k->threshold) {
        // The pitch, track top and bar x keep their old values.
        rect[0] = rect[1] = rect[2] = rect[3] = kListNoThumb;
        return;
    }
    gamen_work.bar_x[slot] = bar_x;
    gamen_work.track_top[slot] = track_top;
    const List_Rect image = List_ThumbImage_Get(k->thumb_image);
    int32_t* image_rect = gamen_work.thumb_image[slot];
    image_rect[0] = image.left;
    image_rect[1] = image.top;
    image_rect[2] = image.right;
    image_rect[3] = image.bottom;
    const double pitch = static_cast<double>(track_bottom - track_top) / count;
    gamen_work.row_pitch[slot] = pitch;
    rect[0] = bar_x;
    rect[1] = track_top;
    rect[2] = bar_x + 16;
    rect[3] = List_Trunc(track_top + pitch * k->factor);
}

void List_ScrollThumb_Draw(uint8_t kind, uint8_t surface, int16_t count, int16_t visible) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (count <= visible || k == nullptr || !k->draws_thumb || !List_Slot_HasThumb(k->slot)) {
        return;
    }
    const int32_t* thumb = gamen_work.thumb_rect[k->slot];
    const int32_t* image = gamen_work.thumb_image[k->slot];
    // A record zero-filled at the turn's start holds an empty thumb until the screen computes one.
    if (thumb[0] == thumb[2]) {
        return;
    }
    // The rectangles come back from save files: a thumb off the screen or a picture (with its
    // caps) off the surface is a damaged record, not something to draw.
    if (!List_Rect_Inside(thumb, 0, 0) || !List_Rect_Inside(image, k->cap_top, k->cap_bottom)) {
        Debug_Trace_Out("List_ScrollThumb_Draw: つまみの矩形が不正です", kind, k->slot);
        return;
    }
    Gamen_Surface_StretchBlt(thumb[0], thumb[1], thumb[2], thumb[3], surface, image[0], image[1], image[2],
                             image[3], 0);
    Gamen_Surface_Blt(thumb[0], thumb[1], surface, image[0], image[1] - k->cap_top, image[2], image[1], 0);
    Gamen_Surface_Blt(thumb[0], thumb[3] - k->cap_bottom, surface, image[0], image[3], image[2],
                      image[3] + k->cap_bottom, 0);
}

void List_ScrollButton_Draw(uint8_t kind) {
    if (siji_sentaku.button_held == 0 || siji_sentaku.button_held == -1) {
        return;
    }
    List_ScrollBar_End(kind);
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (k == nullptr) {
        return;
    }
    const int slot = k->slot;
    const List_Arrow_Boxes& b = k->arrow;
    const List_Arrow_Images& a = *b.images;
    if (gamen_work.up_pressed[slot] == 1) {
        Gamen_Ryouiki_Blt(b.up_draw_x, b.up_draw_y, a.surface, a.up);
    } else if (gamen_work.down_pressed[slot] == 1) {
        Gamen_Ryouiki_Blt(b.down_draw_x, b.down_draw_y, a.surface, a.down);
    }
    // The two right-hand lists of the politics screen repeat only while one of their arrows is
    // pressed, so their repeat counter is not reset by an idle frame.
    if ((kind == 15 || kind == 16) && gamen_work.up_pressed[slot] == 0 &&
        gamen_work.down_pressed[slot] == 0) {
        return;
    }
    List_ScrollButton_Draw2(kind);
}
