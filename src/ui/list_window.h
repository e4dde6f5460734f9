// The list windows: the vertical scroll bar every scrollable list of the game screens shows at
// its right edge (thumb, up and down arrows): its kinds, geometry and drawing. The press tests,
// dragging, the arrow auto-repeat and wheel scrolling are list_scroll.h. A list window is named by its list
// kind; its scroll state lives in one of the two scroll slots of `gamen_work`, its top row and row count in
// the screen's own record. The screens draw their rows themselves.
#pragma once

#include <cstdint>

#include "core/gazou_ryouiki.h"

// A rectangle of a work surface or of the screen: left, top, right, bottom.
struct List_Rect {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

// Where the pressed arrows of a kind come from: the work surface and the two source rectangles.
struct List_Arrow_Images {
    uint8_t surface;
    gazou_ryouiki_id up;
    gazou_ryouiki_id down;
};

// The arrows of a kind: inclusive hit boxes (x range shared, up and down y ranges), the top-left
// corners where the pressed looks are drawn, and their pictures.
struct List_Arrow_Boxes {
    int16_t left;
    int16_t right;
    int16_t up_top;
    int16_t up_bottom;
    int16_t down_top;
    int16_t down_bottom;
    int16_t up_draw_x;
    int16_t up_draw_y;
    int16_t down_draw_x;
    int16_t down_draw_y;
    const List_Arrow_Images* images;
};

// One list kind. Kinds not in the table (and any above 77) make every operation do nothing.
struct List_Kind_Data {
    uint8_t kind;
    uint8_t slot;  // scroll slot of `gamen_work`, 0 or 1
    // Thumb geometry, as the screens pass it to List_ScrollThumb_Keisan. `has_geometry` is 0 for
    // kind 1, whose screen computes and draws the thumb as kind 0.
    uint8_t has_geometry;
    uint8_t draws_thumb;  // 0 for kinds 1 and 20
    int16_t bar_x;
    int16_t geometry_top;
    int16_t geometry_bottom;
    int16_t threshold;    // a thumb exists only for more rows than this
    int16_t factor;       // rows whose pitch makes the thumb's height
    uint8_t thumb_image;  // 0 image A, 1 image B
    uint8_t cap_top;      // cap heights in pixels
    uint8_t cap_bottom;
    List_Arrow_Boxes arrow;
    // Scrolling: the track entry that bounds the thumb and the rows shown at the list's end.
    uint8_t track;
    int16_t scroll_rows;
};

// The kind's table entry, or null for a kind without one.
const List_Kind_Data* List_Kind_Get(uint8_t kind);

// The eight (top, bottom) pairs of y that bound the thumb while it scrolls and drags.
constexpr int kListTrackCount = 8;
struct List_Track {
    int16_t top;
    int16_t bottom;
};
extern const List_Track list_track[kListTrackCount];

// The thumb pictures of the work surface the screen names: the body is stretched over the
// thumb, the pixels directly above and below it are the caps.
// Picture 0 is the command kit's thumb, picture 1 the battle kit's; the body is its region less the
// caps of the deepest kind that takes it.
List_Rect List_ThumbImage_Get(uint8_t image);

// The rectangle of a slot that has no thumb.
constexpr int32_t kListNoThumb = -1;

// Thumb geometry of a kind's slot for a list of `count` rows; a screen calls it whenever it fills
// or refills a list (and then sets the list's top row to 0 itself).
void List_ScrollThumb_Keisan(uint8_t kind, int16_t bar_x, int16_t track_top, int16_t track_bottom,
                             int16_t count);
// Draws the kind's thumb from work surface `surface` when `count` exceeds `visible`; every frame,
// after the rows.
void List_ScrollThumb_Draw(uint8_t kind, uint8_t surface, int16_t count, int16_t visible);
// Every frame after the thumb: while the left button is held, re-tests the arrows, draws the
// pressed one and runs the auto-repeat.
void List_ScrollButton_Draw(uint8_t kind);
