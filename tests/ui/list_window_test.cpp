// List windows: thumb geometry by kind, thumb and arrow drawing, press tests, dragging, the arrow
// auto-repeat and the wheel.
#include "ui/list_window.h"

#include <cstring>
#include <string>

#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "shell/winmain.h"
#include "support/hook_expect.h"
#include "ui/list_scroll.h"
#include "ui_fixture.h"

namespace {

using ListWindowTest = UiTest;

// The screens' call for a kind: its own geometry from the kind table.
void Keisan(uint8_t kind, int count) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    ASSERT_NE(k, nullptr);
    List_ScrollThumb_Keisan(kind, k->bar_x, k->geometry_top, k->geometry_bottom, static_cast<int16_t>(count));
}

const int32_t* Thumb(int slot) {
    return gamen_work.thumb_rect[slot];
}

std::string Rect_Text(const int32_t* r) {
    return std::to_string(r[0]) + "," + std::to_string(r[1]) + "," + std::to_string(r[2]) + "," +
           std::to_string(r[3]);
}

void Point(int x, int y) {
    mouse_joutai.x = static_cast<int16_t>(x);
    mouse_joutai.y = static_cast<int16_t>(y);
}

// A press (and a held move) as a screen's mouse handler runs it for one list.
void Press(uint8_t kind) {
    List_ScrollButton_Hit(kind);
    List_ScrollBar_Drag(kind);
    List_ScrollBar_End(kind);
}

TEST_F(ListWindowTest, ThumbExistsOnlyAboveTheKindsRowCountAndIsSizedByItsFactor) {
    const struct {
        uint8_t kind;
        int count;
        int slot;
        const char* rect;  // expected thumb rectangle
        int image_top;     // expected thumb image top (-1: not set)
    } cases[] = {
        {0, 28, 0, "-1,-1,-1,-1", -1},
        {0, 29, 0, "778,116,794,535", 278},  // 28/29 of the 434-pixel track: 419
        {15, 10, 0, "-1,-1,-1,-1", -1},
        {15, 11, 0, "776,138,792,234", 278},  // 8/11 of 132, although 10 rows show
        {16, 10, 1, "-1,-1,-1,-1", -1},
        {16, 11, 1, "776,391,792,488", 278},  // 8/11 of 134: 97.45
        {3, 22, 0, "604,142,620,449", 278},   // 22 > 21 makes a thumb its screen does not draw
        {4, 21, 1, "-1,-1,-1,-1", -1},
        {10, 9, 0, "370,434,386,533", 349},  // image B
        {77, 13, 0, "584,212,600,405", 349},
        {20, 40, 0, "778,116,794,419", 278},
        {0, 0, 0, "-1,-1,-1,-1", -1},  // an empty list: no pitch computed
    };
    for (const auto& c : cases) {
        gamen_work = {};
        Keisan(c.kind, c.count);
        EXPECT_EQ(Rect_Text(Thumb(c.slot)), c.rect) << "kind " << int{c.kind} << " rows " << c.count;
        if (c.image_top >= 0) {
            EXPECT_EQ(gamen_work.thumb_image[c.slot][1], c.image_top) << "kind " << int{c.kind};
        }
        EXPECT_EQ(Rect_Text(Thumb(1 - c.slot)), "0,0,0,0") << "the other slot is untouched";
    }
}

TEST_F(ListWindowTest, ShortListClearsTheThumbButKeepsPitchTrackAndBar) {
    Keisan(5, 50);
    const double pitch = gamen_work.row_pitch[0];
    EXPECT_DOUBLE_EQ(pitch, 369.0 / 50);
    List_ScrollThumb_Keisan(5, 1, 2, 3, 10);
    EXPECT_EQ(Rect_Text(Thumb(0)), "-1,-1,-1,-1");
    EXPECT_DOUBLE_EQ(gamen_work.row_pitch[0], pitch);
    EXPECT_EQ(gamen_work.bar_x[0], 264);
    EXPECT_DOUBLE_EQ(gamen_work.track_top[0], 136);
}

TEST_F(ListWindowTest, KindsWithoutGeometryOrWithoutACaseChangeNothing) {
    siji_sentaku.button_held = 1;
    siji_sagyou.busyo_kazu = 40;
    Point(780, 558);
    for (uint8_t kind : {1, 2, 7, 78, 200}) {
        const gamen_work_rec before = gamen_work;
        List_ScrollThumb_Keisan(kind, 778, 116, 550, 40);
        if (kind != 1) {  // kind 1 scrolls and presses its arrows as kind 0
            List_ScrollButton_Draw(kind);
            List_ScrollBar_Draw(kind, 1);
            List_ScrollBar_Drag(kind);
        }
        List_ScrollThumb_Draw(kind, 0, 40, 28);
        EXPECT_EQ(std::memcmp(&before, &gamen_work, sizeof before), 0) << "kind " << int{kind};
    }
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
    EXPECT_TRUE(Screen_Untouched());
}

TEST_F(ListWindowTest, ThumbIsTheStretchedBodyWithItsCaps) {
    struct Case {
        uint8_t kind;
        int count;
        uint8_t surface;
        int image_left, image_top, image_bottom, cap_top, cap_bottom;
    };
    const Case cases[] = {
        {0, 56, 0, 752, 278, 297, 2, 2},
        {77, 24, 8, 706, 349, 362, 4, 4},
    };
    for (const Case& c : cases) {
        plat::back_buffer().fill(kBlank);
        gamen_work = {};
        Keisan(c.kind, c.count);
        const List_Kind_Data* k = List_Kind_Get(c.kind);
        List_ScrollThumb_Draw(c.kind, c.surface, static_cast<int16_t>(c.count), k->threshold);
        const int32_t* t = Thumb(0);
        const int x = t[0] + 3;
        // The caps: the rows just above and below the body picture.
        EXPECT_EQ(Screen(x, t[1]), Source(c.surface, c.image_left + 3, c.image_top - c.cap_top));
        EXPECT_EQ(Screen(x, t[1] + c.cap_top - 1), Source(c.surface, c.image_left + 3, c.image_top - 1));
        EXPECT_EQ(Screen(x, t[3] - c.cap_bottom), Source(c.surface, c.image_left + 3, c.image_bottom));
        EXPECT_EQ(Screen(x, t[3] - 1),
                  Source(c.surface, c.image_left + 3, c.image_bottom + c.cap_bottom - 1));
        // The body in between, and nothing outside the thumb.
        const int mid = (t[1] + t[3]) / 2;
        bool from_body = false;
        for (int sy = c.image_top; sy < c.image_bottom; ++sy) {
            from_body = from_body || Screen(x, mid) == Source(c.surface, c.image_left + 3, sy);
        }
        EXPECT_TRUE(from_body) << "kind " << int{c.kind};
        EXPECT_EQ(Screen(t[2], mid), kBlank);
        EXPECT_EQ(Screen(x, t[3]), kBlank);
        EXPECT_EQ(Screen(x, t[1] - 1), kBlank);
    }
}

TEST_F(ListWindowTest, ThumbIsNotDrawnForAVisibleListOrWithoutAThumb) {
    Keisan(30, 25);  // 25 rows: no thumb, but the armaments list passes 24 visible rows
    List_ScrollThumb_Draw(30, 0, 25, 24);
    List_ScrollBar_Draw(30, 1);  // scrolling such a list must not invent a thumb
    List_ScrollThumb_Draw(30, 0, 25, 24);
    EXPECT_EQ(Rect_Text(Thumb(0)), "-1,-1,-1,-1");
    Keisan(3, 22);  // a thumb, but its screen passes 22 visible rows
    List_ScrollThumb_Draw(3, 0, 22, 22);
    Keisan(20, 40);  // kind 20 only computes
    List_ScrollThumb_Draw(20, 0, 40, 28);
    gamen_work = {};  // zero-filled at the turn's start: an empty thumb, quietly
    const int hooks = Hook_Calls();
    List_ScrollThumb_Draw(0, 0, 40, 28);
    EXPECT_EQ(Hook_Calls(), hooks);
    EXPECT_TRUE(Screen_Untouched());
}

TEST_F(ListWindowTest, DamagedThumbFromASaveIsReportedNotDrawn) {
    const struct {
        int field;  // 0 the thumb rectangle, 1 the thumb image rectangle
        int32_t rect[4];
    } cases[] = {
        {0, {778, 116, 794, 700}},           // past the screen's bottom
        {0, {INT32_MIN, 0, INT32_MAX, 10}},  // nonsense
        {0, {778, 300, 794, 200}},           // upside down
        {1, {752, 0, 768, 19}},              // no room for the top cap
        {1, {752, 590, 768, 599}},           // no room for the bottom cap
        {1, {790, 278, 806, 297}},           // past the surface's right edge
    };
    static constexpr const char* kBadThumb = "List_ScrollThumb_Draw: つまみの矩形が不正です";
    Expect_Hook(kBadThumb, static_cast<int>(std::size(cases)));
    for (const auto& c : cases) {
        Keisan(0, 40);
        int32_t* field = c.field == 0 ? gamen_work.thumb_rect[0] : gamen_work.thumb_image[0];
        std::memcpy(field, c.rect, sizeof c.rect);
        const int reported = Hook_Calls(kBadThumb);
        List_ScrollThumb_Draw(0, 0, 40, 28);
        EXPECT_EQ(Hook_Calls(kBadThumb), reported + 1) << c.rect[0] << "," << c.rect[1];
    }
    EXPECT_TRUE(Screen_Untouched());
}

TEST_F(ListWindowTest, HeldArrowIsDrawnPressedFromItsKindsPicture) {
    const struct {
        uint8_t kind;
        int px, py;  // pointer
        int dx, dy;  // where the pressed look lands
        uint8_t surface;
        int sx, sy;  // its source corner
    } cases[] = {
        {0, 780, 105, 778, 99, 0, 768, 276},    {0, 794, 566, 778, 549, 0, 784, 276},
        {30, 780, 510, 778, 502, 0, 784, 276},  {11, 775, 420, 770, 414, 0, 726, 345},
        {77, 590, 430, 584, 422, 10, 784, 200},
    };
    kassen.butai_kazu[0] = 13;
    siji_sagyou.busyo_kazu = 40;
    for (const auto& c : cases) {
        plat::back_buffer().fill(kBlank);
        gamen_work = {};
        siji_sentaku.button_held = 1;
        Point(c.px, c.py);
        List_ScrollButton_Draw(c.kind);
        EXPECT_EQ(Screen(c.dx, c.dy), Source(c.surface, c.sx, c.sy)) << "kind " << int{c.kind};
        EXPECT_EQ(Screen(c.dx + 15, c.dy + 15), Source(c.surface, c.sx + 15, c.sy + 15));
        EXPECT_EQ(Screen(c.dx - 1, c.dy), kBlank);
    }
    // The button not held: no test, no picture.
    plat::back_buffer().fill(kBlank);
    gamen_work = {};
    for (int8_t held : {0, -1}) {
        siji_sentaku.button_held = held;
        Point(780, 105);
        List_ScrollButton_Draw(0);
        EXPECT_EQ(gamen_work.up_pressed[0], 0);
    }
    EXPECT_TRUE(Screen_Untouched());
}

TEST_F(ListWindowTest, HoldingAnArrowScrollsOneRowEverySecondFrameAndOnlyItsList) {
    // The field battle's two unit lists, each frame running both lists' arrows.
    const struct {
        int px, py;
        int start;
        int frames;
        int left_top;   // kind 10: side 1's units, from itiran_top2
        int right_top;  // kind 11: side 0's units, from itiran_top
    } cases[] = {
        {775, 558, 0, 10, 0, 5},  // right list's down arrow
        {775, 420, 5, 10, 0, 0},  // its up arrow, stopping at the top
        {375, 558, 0, 3, 1, 0},   // left list's down arrow
        {775, 558, 0, 20, 0, 5},  // 13 units, 8 shown: at most 5
    };
    for (const auto& c : cases) {
        gamen_work = {};
        kassen.butai_kazu[0] = kassen.butai_kazu[1] = 13;
        kassen.itiran_top = static_cast<uint8_t>(c.start);
        kassen.itiran_top2 = 0;
        Keisan(10, 13);
        Keisan(11, 13);
        siji_sentaku.button_held = 1;
        Point(c.px, c.py);
        for (int f = 0; f < c.frames; ++f) {
            List_ScrollButton_Draw(10);
            List_ScrollButton_Draw(11);
        }
        EXPECT_EQ(kassen.itiran_top2, c.left_top) << c.px << "," << c.py;
        EXPECT_EQ(kassen.itiran_top, c.right_top) << c.px << "," << c.py;
    }
}

TEST_F(ListWindowTest, HoldingTheDownArrowTenFramesScrollsFiveRows) {
    const struct {
        uint8_t kind;
        int8_t step;  // command step of the dialog
        int px, py;
        int (*top)();
    } cases[] = {
        {0, 0, 780, 558, [] { return int{siji_sagyou.busyo_top}; }},
        {50, 0, 780, 558, [] { return int{siji_sagyou.castle_top}; }},
        {3, 0, 610, 470, [] { return int{siji_sagyou.castle_top2}; }},
        {4, 10, 780, 470, [] { return int{siji_sagyou.province_top}; }},
        {15, 5, 780, 275, [] { return int{siji_sagyou.province_top}; }},
        {16, 12, 780, 530, [] { return int{siji_sagyou.castle_top2}; }},
        {77, 0, 590, 430, [] { return int{siji_sagyou.busyo_top}; }},
    };
    for (const auto& c : cases) {
        gamen_work = {};
        siji_sagyou = {};
        siji_sagyou.siji_step = c.step;
        siji_sagyou.busyo_kazu = siji_sagyou.castle_count = siji_sagyou.castle_count2 = 60;
        siji_sagyou.province_count = 60;
        Keisan(c.kind, 60);
        siji_sentaku.button_held = 1;
        Point(c.px, c.py);
        for (int f = 0; f < 10; ++f) {
            List_ScrollButton_Draw(c.kind);
        }
        EXPECT_EQ(c.top(), 5) << "kind " << int{c.kind};
    }
}

TEST_F(ListWindowTest, UnitListsOfEightOrFewerIgnoreTheirArrows) {
    for (uint8_t kind : {10, 11}) {
        gamen_work = {};
        kassen = {};
        kassen.butai_kazu[0] = kassen.butai_kazu[1] = 8;
        siji_sentaku.button_held = 1;
        Point(kind == 10 ? 375 : 775, 558);
        for (int f = 0; f < 6; ++f) {
            List_ScrollButton_Draw(kind);
        }
        EXPECT_EQ(gamen_work.down_pressed[kind - 10], 0) << "kind " << int{kind};
        EXPECT_EQ(kassen.itiran_top + kassen.itiran_top2, 0);
    }
    EXPECT_TRUE(Screen_Untouched());
}

TEST_F(ListWindowTest, DraggingToTheTrackBottomPinsTheThumbAndEndsTheList) {
    const struct {
        uint8_t kind;
        int8_t step;
        int count;
        int x;
        int (*top)();
    } cases[] = {
        {0, 0, 40, 780, [] { return int{siji_sagyou.busyo_top}; }},
        {30, 0, 33, 780, [] { return int{siji_sagyou.busyo_top}; }},
        {4, 10, 30, 780, [] { return int{siji_sagyou.province_top}; }},
        {15, 5, 30, 780, [] { return int{siji_sagyou.province_top}; }},
        {6, 0, 100, 630, [] { return int{siji_sagyou.castle_top}; }},
        {11, 0, 13, 775, [] { return int{kassen.itiran_top}; }},
        {77, 0, 20, 590, [] { return int{siji_sagyou.busyo_top}; }},
    };
    for (const auto& c : cases) {
        gamen_work = {};
        siji_sagyou = {};
        kassen = {};
        siji_sagyou.siji_step = c.step;
        siji_sagyou.busyo_kazu = siji_sagyou.castle_count = static_cast<int16_t>(c.count);
        siji_sagyou.province_count = static_cast<int8_t>(c.count);
        kassen.butai_kazu[0] = static_cast<uint8_t>(c.count);
        Keisan(c.kind, c.count);
        const List_Kind_Data* k = List_Kind_Get(c.kind);
        const List_Track& t = list_track[k->track];
        const int32_t* r = Thumb(k->slot);
        const int h = r[3] - r[1];
        Point(c.x, t.bottom);
        Press(c.kind);
        EXPECT_EQ(gamen_work.drag[k->slot], 1) << "kind " << int{c.kind};
        EXPECT_EQ(c.top(), c.count - k->scroll_rows) << "kind " << int{c.kind};
        EXPECT_EQ(r[3], t.bottom) << "kind " << int{c.kind};
        EXPECT_EQ(r[1], t.bottom - h) << "kind " << int{c.kind};
        // And back to the top.
        Point(c.x, t.top);
        Press(c.kind);
        EXPECT_EQ(c.top(), 0) << "kind " << int{c.kind};
        EXPECT_EQ(r[1], t.top) << "kind " << int{c.kind};
    }
}

TEST_F(ListWindowTest, PressInTheTrackColumnCentresTheThumbThenSnapsToARow) {
    siji_sagyou.busyo_kazu = 56;
    Keisan(0, 56);  // pitch 7.75, thumb 217 high
    Point(786, 300);
    Press(0);
    // Centred at 300: top 192, the last row line above 192 + 7.75 is row 10 (193.5).
    EXPECT_EQ(siji_sagyou.busyo_top, 10);
    EXPECT_EQ(Rect_Text(Thumb(0)), "778,193,794,410");

    // Out of the column: the drag ends and the thumb stays.
    Point(700, 400);
    Press(0);
    EXPECT_EQ(gamen_work.drag[0], 0);
    EXPECT_EQ(Rect_Text(Thumb(0)), "778,193,794,410");

    // A drag flag left from the last press blocks the arrows until a press recomputes it.
    gamen_work.drag[0] = 1;
    Point(780, 558);
    List_ScrollBar_End(0);
    EXPECT_EQ(gamen_work.down_pressed[0], 0);
}

TEST_F(ListWindowTest, DraggingKind20MovesOnlyTheThumb) {
    siji_sagyou.castle_count = 60;
    Keisan(20, 60);
    Point(786, 548);
    Press(20);
    EXPECT_EQ(siji_sagyou.castle_top, 0);
    EXPECT_EQ(Thumb(0)[3], 548);
}

TEST_F(ListWindowTest, ThumbOfAnotherListNeverTakesTheTopRowBelowZero) {
    // Kind 1 scrolls the first id list under the thumb kind 0 computed for the general list.
    siji_sagyou.busyo_kazu = 60;
    siji_sagyou.castle_count = 10;
    Keisan(0, 60);
    Point(786, 548);
    Press(1);
    EXPECT_EQ(siji_sagyou.castle_top, 0);
    List_ScrollBar_Draw(1, 3);
    EXPECT_EQ(siji_sagyou.castle_top, 0);
}

// A record zero-filled at the turn's start holds an empty thumb at the screen's corner until the
// screen computes one (the battle screen of two computer houses never does): a press at (0, 0), or
// anywhere in that column of the track, takes no thumb and scrolls nothing, in either slot.
TEST_F(ListWindowTest, TheEmptyThumbOfAZeroFilledRecordIsNeverTaken) {
    const struct {
        uint8_t kind;
        int (*top)();
    } cases[] = {
        {0, [] { return int{siji_sagyou.busyo_top}; }},
        {6, [] { return int{siji_sagyou.castle_top}; }},
        {10, [] { return int{kassen.itiran_top2}; }},
        {11, [] { return int{kassen.itiran_top}; }},
    };
    for (const auto& c : cases) {
        gamen_work = {};
        siji_sagyou = {};
        kassen = {};
        siji_sagyou.busyo_kazu = siji_sagyou.castle_count = 60;
        kassen.butai_kazu[0] = kassen.butai_kazu[1] = 20;
        const List_Kind_Data* k = List_Kind_Get(c.kind);
        const List_Track& t = list_track[k->track];
        for (const int y : {0, (t.top + t.bottom) / 2, int{t.bottom}}) {
            Point(0, y);
            List_ScrollButton_Hit(c.kind);
            EXPECT_EQ(gamen_work.drag[0] + gamen_work.drag[1], 0) << "kind " << int{c.kind} << " at y " << y;
            Press(c.kind);
            EXPECT_EQ(gamen_work.drag[0] + gamen_work.drag[1], 0) << "kind " << int{c.kind} << " at y " << y;
            EXPECT_EQ(c.top(), 0) << "kind " << int{c.kind} << " at y " << y;
            EXPECT_EQ(Rect_Text(Thumb(k->slot)), "0,0,0,0") << "kind " << int{c.kind} << " at y " << y;
        }
    }
}

TEST_F(ListWindowTest, WheelTurnsScrollThreeRowsPerNotchIntoTheTargetList) {
    const struct {
        int delta;
        uint8_t target;
        uint8_t second_kind;
        int first_top;
        int second_top;
    } cases[] = {
        {-120, 1, 6, 3, 0},
        {-240, 2, 6, 0, 6},
        {-120, 0, 6, 0, 0},              // two lists, none under the pointer
        {-120, 0, kListKindNone, 3, 0},  // a single list takes it whatever the target
        {60, 1, 6, 0, 0},                // half a notch: nothing
        {-120 * 43, 1, 6, 75, 0},        // 129 rows saturate instead of turning round
    };
    for (const auto& c : cases) {
        gamen_work = {};
        siji_sagyou = {};
        siji_sagyou.busyo_kazu = siji_sagyou.castle_count = 100;
        Keisan(5, 100);
        Keisan(6, 100);
        Sys_WndProc(plat::Event{plat::EventKind::Wheel, 0, 0, c.delta});
        wheel_joutai.target = c.target;
        List_Wheel_Apply(5, c.second_kind);
        EXPECT_EQ(siji_sagyou.busyo_top, c.first_top) << "delta " << c.delta;
        EXPECT_EQ(siji_sagyou.castle_top, c.second_top) << "delta " << c.delta;
        EXPECT_EQ(wheel_joutai.pending, 0);
    }
}

TEST_F(ListWindowTest, ScrollingPlacesTheThumbAndPinsItAtTheEnd) {
    siji_sagyou.busyo_kazu = 56;
    Keisan(0, 56);  // pitch 7.75, thumb 217 high
    List_ScrollBar_Draw(0, 4);
    EXPECT_EQ(Rect_Text(Thumb(0)), "778,147,794,364");
    List_ScrollBar_Draw(0, 100);
    EXPECT_EQ(siji_sagyou.busyo_top, 28);
    EXPECT_EQ(Rect_Text(Thumb(0)), "778,331,794,548");  // two pixels above the geometry's 550
    List_ScrollBar_Draw(0, -100);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
    EXPECT_EQ(Rect_Text(Thumb(0)), "778,116,794,333");
}

}  // namespace

namespace {

// Every kind's pictures and boxes lie on the screen and its track inside the surfaces.
TEST(ListKindTable, BoxesPicturesAndTracksLieOnTheScreen) {
    int kinds = 0;
    for (int kind = 0; kind < 256; ++kind) {
        const List_Kind_Data* k = List_Kind_Get(static_cast<uint8_t>(kind));
        if (k == nullptr) {
            continue;
        }
        ++kinds;
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_EQ(k->kind, kind);
        EXPECT_LE(k->slot, 1);
        EXPECT_LT(k->track, kListTrackCount);
        const List_Arrow_Boxes& b = k->arrow;
        EXPECT_GE(b.left, 0);
        EXPECT_LT(b.right, 800);
        EXPECT_LT(b.up_bottom, b.down_top);
        EXPECT_LT(b.down_bottom, 600);
        const List_Arrow_Images& a = *b.images;
        for (const gazou_rect& r : {Gazou_Ryouiki(a.up), Gazou_Ryouiki(a.down)}) {
            EXPECT_TRUE(r.left >= 0 && r.left < r.right && r.right <= 800 && r.top >= 0 && r.top < r.bottom &&
                        r.bottom <= 600);
        }
        EXPECT_LE(b.up_draw_x + (Gazou_Ryouiki(a.up).right - Gazou_Ryouiki(a.up).left), 800);
        EXPECT_LE(b.down_draw_y + (Gazou_Ryouiki(a.down).bottom - Gazou_Ryouiki(a.down).top), 600);
        if (k->has_geometry) {
            EXPECT_GE(k->factor, 1);
            EXPECT_LE(k->factor, k->threshold);
            EXPECT_LE(k->bar_x + 16, 800);
        }
    }
    EXPECT_EQ(kinds, 15);
}

}  // namespace
