#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw_memo.h"
#include "platform/headless.h"
#include "platform/surface.h"

namespace {

using plat::Rect;
using plat::Surface;

constexpr uint16_t kUntouched = 0xFFFF;

// Every source pixel says where it came from: value = 1 + x + 100 * y (never 0, never kUntouched).
uint16_t origin(int x, int y) {
    return static_cast<uint16_t>(1 + x + 100 * y);
}

void fill_origins(Surface& s) {
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            s.set_pixel(x, y, origin(x, y));
        }
    }
}

struct BlitCase {
    const char* name;
    int x, y;
    Rect r;
    Rect expect_dst;  // the destination area that changes
    int source_dx;    // source x = destination x + source_dx
    int source_dy;
};

void PrintTo(const BlitCase& c, std::ostream* os) {
    *os << c.name;
}

class BlitClip : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BlitClip, CopiesExactlyTheVisiblePart) {
    const BlitCase& c = GetParam();
    Surface src(200, 100);
    fill_origins(src);
    Surface dst(800, 600);
    dst.fill(kUntouched);
    plat::blit(dst, c.x, c.y, src, c.r, false);
    for (int y = 0; y < dst.height(); ++y) {
        for (int x = 0; x < dst.width(); ++x) {
            const bool inside = x >= c.expect_dst.left && x < c.expect_dst.right && y >= c.expect_dst.top &&
                                y < c.expect_dst.bottom;
            const uint16_t want = inside ? origin(x + c.source_dx, y + c.source_dy) : kUntouched;
            ASSERT_EQ(dst.pixel(x, y), want) << c.name << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlitClip,
    ::testing::Values(
        // The left 30 columns hide beyond the screen edge: the right 70 land at x 0.
        BlitCase{"left edge", -30, 10, Rect{0, 0, 100, 20}, Rect{0, 10, 70, 30}, 30, -10},
        // Only 50 columns fit before the right edge.
        BlitCase{"right edge", 750, 10, Rect{0, 0, 100, 20}, Rect{750, 10, 800, 30}, -750, -10},
        BlitCase{"top and bottom", 5, -3, Rect{10, 0, 20, 10}, Rect{5, 0, 15, 7}, 5, 3},
        BlitCase{"bottom edge", 5, 595, Rect{10, 0, 20, 10}, Rect{5, 595, 15, 600}, 5, -595},
        // A rectangle reaching beyond the source is cut to the source.
        BlitCase{"beyond source", 0, 0, Rect{190, 90, 260, 150}, Rect{0, 0, 10, 10}, 190, 90},
        BlitCase{"negative source corner", 10, 10, Rect{-5, -5, 5, 5}, Rect{15, 15, 20, 20}, -15, -15},
        BlitCase{"entirely off screen", 800, 0, Rect{0, 0, 10, 10}, Rect{}, 0, 0},
        BlitCase{"zero width", 0, 0, Rect{10, 0, 10, 10}, Rect{}, 0, 0},
        BlitCase{"inverted", 0, 0, Rect{20, 0, 10, 10}, Rect{}, 0, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n) {
            if (!isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    });

TEST(Blit, KeyedSkipsSourcePixelsInTheSourceKeyRange) {
    Surface src(4, 1);
    const uint16_t values[] = {0, 5, 7, 9};
    for (int x = 0; x < 4; ++x) {
        src.set_pixel(x, 0, values[x]);
    }
    Surface dst(4, 1);

    // The game's key: pure black is transparent.
    dst.fill(kUntouched);
    plat::blit(dst, 0, 0, src, Rect{0, 0, 4, 1}, true);
    EXPECT_EQ(dst.pixel(0, 0), kUntouched);
    EXPECT_EQ(dst.pixel(1, 0), 5);
    EXPECT_EQ(dst.pixel(3, 0), 9);

    // A range key skips everything inside it; the destination's own key does not matter.
    src.set_colour_key(5, 7);
    dst.set_colour_key(9, 9);
    dst.fill(kUntouched);
    plat::blit(dst, 0, 0, src, Rect{0, 0, 4, 1}, true);
    EXPECT_EQ(dst.pixel(0, 0), 0);
    EXPECT_EQ(dst.pixel(1, 0), kUntouched);
    EXPECT_EQ(dst.pixel(2, 0), kUntouched);
    EXPECT_EQ(dst.pixel(3, 0), 9);

    // Unkeyed copies black too.
    dst.fill(kUntouched);
    plat::blit(dst, 0, 0, src, Rect{0, 0, 4, 1}, false);
    EXPECT_EQ(dst.pixel(1, 0), 5);
}

TEST(Blit, KeyedRowsOfEveryLengthAndKeyMatchThePixelRule) {
    // Rows long enough to be copied in wide steps, with odd lengths and offsets, against the rule
    // pixel by pixel: a source pixel is skipped exactly when low <= pixel <= high.
    struct Key {
        uint32_t low, high;
    };
    const Key keys[] = {
        {0, 0}, {5, 7}, {0xFFFF, 0xFFFF}, {0, 0xFFFF}, {9, 3}, {0x10000, 0x10000}, {0xFFF0, 0x1FFFF}, {1, 0}};
    Surface src(100, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Black, the small values, values near the top and everything between.
            const uint16_t v = (x % 7 == 0)    ? 0
                               : (x % 11 == 0) ? static_cast<uint16_t>(0xFFFF - y)
                                               : static_cast<uint16_t>(x * 613 + y * 97 + x % 9);
            src.set_pixel(x, y, v);
        }
    }
    for (const Key& k : keys) {
        src.set_colour_key(k.low, k.high);
        for (const int width : {1, 7, 8, 9, 31, 64, 99}) {
            Surface dst(120, 3);
            dst.fill(0x4242);
            plat::blit(dst, 3, 0, src, Rect{1, 0, 1 + width, 3}, true);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 120; ++x) {
                    uint16_t want = 0x4242;
                    if (x >= 3 && x < 3 + width) {
                        const uint16_t v = src.pixel(x - 2, y);
                        want = v >= k.low && v <= k.high ? uint16_t{0x4242} : v;
                    }
                    ASSERT_EQ(dst.pixel(x, y), want)
                        << "key " << k.low << "-" << k.high << " width " << width << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Blit, OntoItselfReadsThePictureAsItWasBefore) {
    // Overlapping both ways, keyed and not: the result equals a blit from an untouched copy.
    for (bool keyed : {false, true}) {
        for (int shift : {-7, 7}) {
            Surface s(40, 30);
            Surface copy(40, 30);
            fill_origins(s);
            fill_origins(copy);
            s.set_pixel(12, 12, 0);
            copy.set_pixel(12, 12, 0);
            const Rect r{5, 5, 35, 25};
            Surface expected(40, 30);
            fill_origins(expected);
            expected.set_pixel(12, 12, 0);
            plat::blit(expected, 5 + shift, 5 + shift, copy, r, keyed);
            plat::blit(s, 5 + shift, 5 + shift, s, r, keyed);
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 40; ++x) {
                    ASSERT_EQ(s.pixel(x, y), expected.pixel(x, y))
                        << keyed << " " << shift << " " << x << "," << y;
                }
            }
        }
    }
}

TEST(Stretch, WipeBandAtTheBottomUsesTheTop16RowsOfTheStrip) {
    // The screen wipe stretches a 20-row strip into a 24-row band at y 580. Its own clipping
    // (scale 24/20 = 1) hands over the band cut to rows 580-600 and the top 16 strip rows.
    Surface strip(800, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 800; ++x) {
            strip.set_pixel(x, y, static_cast<uint16_t>(100 + y));
        }
    }
    Surface screen(800, 600);
    screen.fill(kUntouched);
    ASSERT_TRUE(plat::stretch(screen, Rect{0, 580, 800, 600}, strip, Rect{0, 0, 800, 16}, false));
    EXPECT_EQ(screen.pixel(0, 579), kUntouched);
    int previous = -1;
    for (int y = 580; y < 600; ++y) {
        const int row = screen.pixel(400, y) - 100;
        EXPECT_GE(row, 0);
        EXPECT_LT(row, 16) << "row " << y;
        EXPECT_GE(row, previous) << "rows keep their order";
        EXPECT_LE(row - previous, 1) << "no strip row is dropped";
        previous = row;
        EXPECT_EQ(screen.pixel(0, y), screen.pixel(799, y));
    }
    EXPECT_EQ(screen.pixel(0, 580), 100);
    EXPECT_EQ(screen.pixel(0, 599), 115);
}

TEST(Stretch, EmptyRectanglesDrawNothing) {
    Surface src(10, 10);
    fill_origins(src);
    Surface dst(10, 10);
    dst.fill(kUntouched);
    EXPECT_FALSE(plat::stretch(dst, Rect{0, 0, 10, 10}, src, Rect{3, 0, 3, 10}, false));
    EXPECT_FALSE(plat::stretch(dst, Rect{4, 0, 4, 10}, src, Rect{0, 0, 10, 10}, false));
    EXPECT_FALSE(plat::stretch(dst, Rect{0, 0, 10, 10}, src, Rect{0, 5, 10, 5}, false));
    EXPECT_FALSE(plat::stretch(dst, Rect{0, 6, 10, 6}, src, Rect{0, 0, 10, 10}, false));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(dst.pixel(x, y), kUntouched);
        }
    }
}

TEST(Stretch, NearestPixelScaling) {
    Surface src(30, 30);
    fill_origins(src);

    // Same size: a plain copy.
    Surface a(30, 30);
    ASSERT_TRUE(plat::stretch(a, Rect{0, 0, 16, 19}, src, Rect{4, 5, 20, 24}, false));
    // Doubled (the thumb picture, 16x19): each source pixel becomes a 2x2 block.
    Surface b(64, 64);
    ASSERT_TRUE(plat::stretch(b, Rect{10, 10, 42, 48}, src, Rect{4, 5, 20, 24}, false));
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(a.pixel(x, y), origin(4 + x, 5 + y));
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(b.pixel(10 + 2 * x + k % 2, 10 + 2 * y + k / 2), origin(4 + x, 5 + y));
            }
        }
    }

    // A 2x2 piece over a large area fills it in four quadrants.
    Surface c(800, 600);
    ASSERT_TRUE(plat::stretch(c, Rect{0, 0, 800, 600}, src, Rect{1, 1, 3, 3}, false));
    EXPECT_EQ(c.pixel(0, 0), origin(1, 1));
    EXPECT_EQ(c.pixel(399, 299), origin(1, 1));
    EXPECT_EQ(c.pixel(400, 299), origin(2, 1));
    EXPECT_EQ(c.pixel(399, 300), origin(1, 2));
    EXPECT_EQ(c.pixel(799, 599), origin(2, 2));
}

TEST(Stretch, ClipsToBothSurfacesAndHonoursTheKey) {
    Surface src(10, 10);
    fill_origins(src);
    src.set_pixel(2, 2, 0);
    Surface dst(20, 20);
    dst.fill(kUntouched);
    // Doubled, hanging over the top-left corner: the visible part keeps its source mapping.
    ASSERT_TRUE(plat::stretch(dst, Rect{-4, -4, 16, 16}, src, Rect{0, 0, 10, 10}, true));
    EXPECT_EQ(dst.pixel(0, 0), kUntouched);  // from source (2,2), which is black and keyed
    EXPECT_EQ(dst.pixel(2, 0), origin(3, 2));
    EXPECT_EQ(dst.pixel(15, 15), origin(9, 9));
    EXPECT_EQ(dst.pixel(16, 16), kUntouched);
    // A source rectangle beyond the source: the pixels without a source stay as they were.
    dst.fill(kUntouched);
    ASSERT_TRUE(plat::stretch(dst, Rect{0, 0, 4, 4}, src, Rect{8, 8, 12, 12}, false));
    EXPECT_EQ(dst.pixel(1, 1), origin(9, 9));
    EXPECT_EQ(dst.pixel(2, 2), kUntouched);
}

// A stretch drawn again as it was (the same picture over the same pixels) may be put back from
// what it left last time; whatever changed since, the source or the pixels under a keyed hole,
// must show.
TEST(Stretch, DrawnAgainShowsWhatChangedSince) {
    Surface src(10, 10);
    fill_origins(src);
    src.set_pixel(2, 2, 0);  // keyed: the destination shows through
    Surface dst(20, 20);
    const auto draw = [&] {
        ASSERT_TRUE(plat::stretch(dst, Rect{0, 0, 20, 20}, src, Rect{0, 0, 10, 10}, true));
    };
    dst.fill(kUntouched);
    draw();
    EXPECT_EQ(dst.pixel(4, 4), kUntouched);
    EXPECT_EQ(dst.pixel(6, 6), origin(3, 3));
    dst.fill(kUntouched);
    draw();
    EXPECT_EQ(dst.pixel(4, 4), kUntouched);
    EXPECT_EQ(dst.pixel(6, 6), origin(3, 3));
    // Under the hole the destination changed: the new pixel shows.
    dst.fill(kUntouched);
    dst.set_pixel(5, 5, 77);
    draw();
    EXPECT_EQ(dst.pixel(5, 5), 77);
    EXPECT_EQ(dst.pixel(4, 4), kUntouched);
    // The source changed: its new pixels are drawn.
    dst.fill(kUntouched);
    src.set_pixel(3, 3, 99);
    draw();
    EXPECT_EQ(dst.pixel(6, 6), 99);
    EXPECT_EQ(dst.pixel(7, 7), 99);
    EXPECT_EQ(dst.pixel(4, 4), kUntouched);
}

// The memory of drawings keeps the last two finished drawings of a key, each replayed only over
// exactly the pixels it was made over (a text drawn twice in a frame, the second time over the
// first, replays both); a third drawing takes the place of the one used longer ago.
TEST(DrawMemo, ReplaysTheLastTwoFinishedDrawingsOverThePixelsTheyWereMadeOver) {
    Surface s(16, 8);
    plat::DrawMemo memo(1 << 20);
    const auto draw = [&](Rect box, uint16_t pixel) {
        memo.begin(s, "k", box);
        s.fill_rect(box, pixel);
        memo.end(s);
    };
    s.fill(0);
    draw(Rect{0, 0, 8, 4}, 0x1234);
    EXPECT_EQ(memo.bytes(), 2u * 8 * 4 * sizeof(uint16_t));
    s.fill(0);
    ASSERT_TRUE(memo.replay(s, "k"));
    EXPECT_EQ(s.pixel(7, 3), 0x1234);
    EXPECT_EQ(s.pixel(8, 3), 0);
    // Drawn again in a smaller box over another background: both drawings are kept.
    s.fill(7);
    EXPECT_FALSE(memo.replay(s, "k"));
    draw(Rect{2, 1, 5, 3}, 0x42);
    EXPECT_EQ(memo.bytes(), 2u * (8 * 4 + 3 * 2) * sizeof(uint16_t));
    s.fill(7);
    ASSERT_TRUE(memo.replay(s, "k"));
    EXPECT_EQ(s.pixel(2, 1), 0x42);
    EXPECT_EQ(s.pixel(4, 2), 0x42);
    EXPECT_EQ(s.pixel(0, 0), 7);
    EXPECT_EQ(s.pixel(5, 3), 7);
    // The same drawing over what the first left, as a screen drawing a text twice does.
    s.fill(0);
    ASSERT_TRUE(memo.replay(s, "k"));
    EXPECT_EQ(s.pixel(7, 3), 0x1234);
    EXPECT_EQ(s.pixel(8, 3), 0);
    EXPECT_FALSE(memo.replay(s, "another"));
    // A third background: its drawing replaces the one over 7, used longer ago than the one over 0.
    s.fill(3);
    EXPECT_FALSE(memo.replay(s, "k"));
    draw(Rect{0, 0, 16, 8}, 0x55);
    s.fill(7);
    EXPECT_FALSE(memo.replay(s, "k"));
    s.fill(0);
    ASSERT_TRUE(memo.replay(s, "k"));
    EXPECT_EQ(s.pixel(7, 3), 0x1234);
    s.fill(3);
    ASSERT_TRUE(memo.replay(s, "k"));
    EXPECT_EQ(s.pixel(15, 7), 0x55);
    // Begun and not finished: that drawing is not replayed, nor counted; the other still is.
    s.fill(0);
    memo.begin(s, "k", Rect{2, 1, 5, 3});
    EXPECT_EQ(memo.bytes(), 2u * 16 * 8 * sizeof(uint16_t));
    EXPECT_FALSE(memo.replay(s, "k"));
    s.fill(3);
    ASSERT_TRUE(memo.replay(s, "k"));
    EXPECT_EQ(s.pixel(15, 7), 0x55);
}

// Over the limit, a key's other drawing is forgotten before the key itself: a drawing that alone
// fits is kept.
TEST(DrawMemo, ALargeDrawingAloneIsKeptWhenTwoDoNotFit) {
    Surface s(16, 8);
    plat::DrawMemo memo(2u * 16 * 8 * sizeof(uint16_t));
    for (const uint16_t background : {uint16_t{1}, uint16_t{2}}) {
        s.fill(background);
        memo.begin(s, "k", Rect{0, 0, 16, 8});
        s.fill(0x77);
        memo.end(s);
    }
    EXPECT_EQ(memo.bytes(), 2u * 16 * 8 * sizeof(uint16_t));
    s.fill(2);
    ASSERT_TRUE(memo.replay(s, "k"));
    EXPECT_EQ(s.pixel(0, 0), 0x77);
    s.fill(1);
    EXPECT_FALSE(memo.replay(s, "k"));
}

TEST(Stretch, OntoItselfReadsThePictureAsItWasBefore) {
    Surface s(20, 20);
    fill_origins(s);
    ASSERT_TRUE(plat::stretch(s, Rect{0, 0, 20, 20}, s, Rect{5, 5, 15, 15}, false));
    EXPECT_EQ(s.pixel(0, 0), origin(5, 5));
    EXPECT_EQ(s.pixel(19, 19), origin(14, 14));
    EXPECT_EQ(s.pixel(10, 10), origin(10, 10));
}

TEST(Surface, FillRectIsClippedAndLockGivesThePixels) {
    Surface s(10, 8);
    s.fill(1);
    s.fill_rect(Rect{-5, 6, 3, 20}, 7);
    EXPECT_EQ(s.pixel(0, 6), 7);
    EXPECT_EQ(s.pixel(2, 7), 7);
    EXPECT_EQ(s.pixel(3, 7), 1);
    EXPECT_EQ(s.pixel(0, 5), 1);

    const plat::Locked l = s.lock();
    ASSERT_NE(l.bits, nullptr);
    EXPECT_EQ(l.pitch, 20);
    EXPECT_EQ(l.format.bits, 16);
    EXPECT_EQ(l.format.r_mask, 0xF800u);
    EXPECT_EQ(reinterpret_cast<const uint16_t*>(l.bits + 7 * l.pitch)[2], 7);
}

// A surface shown with show_whole keeps the picture it was shown, and the source draws on as if
// it had been copied: every way of drawing on the source, on the shown surface or reading either
// gives what it gives on plain copies, frame after frame.
TEST(ShowWhole, ShowsTheSourceAsItWasWhileEitherDrawsOn) {
    constexpr int kW = 9;
    constexpr int kH = 7;
    using Draw = void (*)(Surface&, const Surface& art);
    struct DrawCase {
        const char* name;
        Draw draw;
    };
    const DrawCase cases[] = {
        {"nothing", [](Surface&, const Surface&) {}},
        {"whole rows",
         [](Surface& s, const Surface& a) {
             plat::blit(s, 0, 2, a, Rect{0, 1, kW, 4}, false);
         }},
        {"the same rows again",
         [](Surface& s, const Surface&) {
             Surface same(kW, kH);
             plat::blit(same, 0, 0, s, Rect{0, 0, kW, kH}, false);
             plat::blit(s, 0, 0, same, Rect{0, 0, kW, kH}, false);
         }},
        {"part of rows",
         [](Surface& s, const Surface& a) {
             plat::blit(s, 3, 1, a, Rect{0, 0, 4, 5}, false);
         }},
        {"keyed",
         [](Surface& s, const Surface& a) {
             plat::blit(s, -1, 0, a, Rect{0, 0, kW, kH}, true);
         }},
        {"onto itself",
         [](Surface& s, const Surface&) {
             plat::blit(s, 1, 1, s, Rect{0, 0, kW, kH}, false);
         }},
        {"stretched",
         [](Surface& s, const Surface& a) {
             plat::stretch(s, Rect{2, 0, 7, 6}, a, Rect{0, 0, 3, 3}, true);
         }},
        {"filled", [](Surface& s, const Surface&) { s.fill(0x0F0F); }},
        {"rows filled",
         [](Surface& s, const Surface&) {
             s.fill_rect(Rect{-2, 5, kW + 2, 6}, 0x3333);
         }},
        {"box filled",
         [](Surface& s, const Surface&) {
             s.fill_rect(Rect{1, 1, 4, 3}, 0x4444);
         }},
        {"pixel set", [](Surface& s, const Surface&) { s.set_pixel(8, 6, 0x5555); }},
        {"locked and written",
         [](Surface& s, const Surface&) {
             const plat::Locked l = s.lock();
             reinterpret_cast<uint16_t*>(l.bits + 4 * l.pitch)[7] = 0x6666;
         }},
        {"row written", [](Surface& s, const Surface&) { s.row(3)[0] = 0x7777; }},
    };
    Surface art(kW, kH);
    fill_origins(art);
    art.set_pixel(2, 2, 0);  // keyed away
    // The source read every frame, or only at the end (it then keeps borrowing rows it left).
    for (const DrawCase& on_source : cases) {
        for (const DrawCase& on_shown : cases) {
            for (const bool read_source : {true, false}) {
                SCOPED_TRACE(std::string(on_source.name) + " / " + std::string(on_shown.name) +
                             (read_source ? "" : " / source unread"));
                Surface src(kW, kH);
                Surface shown(kW, kH);
                Surface src_copy(kW, kH);
                Surface shown_copy(kW, kH);
                for (int frame = 0; frame < 3; ++frame) {
                    const uint16_t colour = static_cast<uint16_t>(0x100 * (frame + 1));
                    src.fill_rect(Rect{0, frame, 5, frame + 1}, colour);
                    src_copy.fill_rect(Rect{0, frame, 5, frame + 1}, colour);
                    plat::show_whole(shown, src);
                    plat::blit(shown_copy, 0, 0, src_copy, Rect{0, 0, kW, kH}, false);
                    on_source.draw(src, art);
                    on_source.draw(src_copy, art);
                    // The shown surface drawn on, or only read, between two frames.
                    if (frame == 1) {
                        on_shown.draw(shown, art);
                        on_shown.draw(shown_copy, art);
                    }
                    for (int y = 0; y < kH; ++y) {
                        for (int x = 0; x < kW; ++x) {
                            ASSERT_EQ(shown.pixel(x, y), shown_copy.pixel(x, y))
                                << frame << ": " << x << "," << y;
                            if (read_source || frame == 2) {
                                ASSERT_EQ(src.pixel(x, y), src_copy.pixel(x, y))
                                    << frame << ": " << x << "," << y;
                            }
                        }
                    }
                }
            }
        }
    }
}

// A blit of whole rows done again, with a change to either surface between the two: the rows
// show the source as it is then, and no other row changes.
TEST(WholeRows, DrawnAgainTheyShowTheSourceWhateverChangedBetween) {
    constexpr int kW = 100;  // rows of several column blocks
    constexpr int kH = 5;
    constexpr int kSourceW = 120;
    constexpr int kSourceH = 4;
    using Change = void (*)(Surface & dst, Surface & src);
    struct ChangeCase {
        const char* name;
        Change change;
    };
    static Surface art(kSourceW, kSourceH);
    fill_origins(art);
    const ChangeCase changes[] = {
        {"nothing", [](Surface&, Surface&) {}},
        {"source row written", [](Surface&, Surface& s) { s.row(1)[50] = 7; }},
        {"source pixel set", [](Surface&, Surface& s) { s.set_pixel(kW - 1, 2, 7); }},
        {"source box filled",
         [](Surface&, Surface& s) {
             s.fill_rect(Rect{10, 0, 20, kSourceH}, 7);
         }},
        {"source locked and written",
         [](Surface&, Surface& s) {
             const plat::Locked l = s.lock();
             reinterpret_cast<uint16_t*>(l.bits + l.pitch)[3] = 7;
             s.unlock();
         }},
        {"source keyed on",
         [](Surface&, Surface& s) {
             plat::blit(s, 30, 1, art, Rect{0, 0, 5, 2}, true);
         }},
        {"source shown another picture",
         [](Surface&, Surface& s) {
             Surface other(kSourceW, kSourceH);
             other.fill(9);
             plat::show_whole(s, other);
         }},
        {"destination keyed across a block edge",
         [](Surface& d, Surface&) {
             plat::blit(d, 15, 0, art, Rect{3, 0, 6, kH}, true);
         }},
        {"destination last column set", [](Surface& d, Surface&) { d.set_pixel(kW - 1, 3, 7); }},
        {"destination box filled",
         [](Surface& d, Surface&) {
             d.fill_rect(Rect{33, 1, 80, 2}, 7);
         }},
        {"destination row written", [](Surface& d, Surface&) { d.row(2)[0] = 7; }},
        {"destination part copied",
         [](Surface& d, Surface&) {
             plat::blit(d, 40, 2, art, Rect{0, 0, 9, 1}, false);
         }},
        {"destination stretched on",
         [](Surface& d, Surface&) {
             plat::stretch(d, Rect{60, 0, 70, kH}, art, Rect{0, 0, 2, 2}, false);
         }},
        {"destination locked and written",
         [](Surface& d, Surface&) {
             const plat::Locked l = d.lock();
             reinterpret_cast<uint16_t*>(l.bits + 3 * l.pitch)[64] = 7;
             d.unlock();
         }},
        {"destination shown another picture",
         [](Surface& d, Surface&) {
             Surface other(kW, kH);
             other.fill(9);
             plat::show_whole(d, other);
         }},
        {"destination shown and drawn on",
         [](Surface& d, Surface&) {
             Surface shown(kW, kH);
             plat::show_whole(shown, d);
             d.set_pixel(20, 2, 7);
         }},
    };
    struct Again {
        const char* name;
        int y;
        Rect r;
    };
    const Again agains[] = {
        {"the same rows", 1, Rect{0, 0, kW, 3}},
        {"other source rows", 1, Rect{0, 1, kW, 4}},
        {"other source columns", 1, Rect{2, 0, kW + 2, 3}},
        {"onto other rows", 2, Rect{0, 0, kW, 3}},
    };
    for (const ChangeCase& c : changes) {
        for (const Again& again : agains) {
            SCOPED_TRACE(std::string(c.name) + " / " + again.name);
            Surface src(kSourceW, kSourceH);
            Surface dst(kW, kH);
            dst.fill(kUntouched);
            plat::blit(src, 0, 0, art, Rect{0, 0, kSourceW, kSourceH}, false);
            plat::blit(dst, 0, 1, src, Rect{0, 0, kW, 3}, false);
            c.change(dst, src);
            std::vector<uint16_t> before;
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    before.push_back(dst.pixel(x, y));
                }
            }
            plat::blit(dst, 0, again.y, src, again.r, false);
            for (int y = 0; y < kH; ++y) {
                const bool drawn = y >= again.y && y < again.y + again.r.height();
                for (int x = 0; x < kW; ++x) {
                    const uint16_t want = drawn ? src.pixel(again.r.left + x, again.r.top + y - again.y)
                                                : before[static_cast<size_t>(y * kW + x)];
                    ASSERT_EQ(dst.pixel(x, y), want) << x << "," << y;
                }
            }
        }
    }
}

// Either surface may go first: the one left keeps its picture.
TEST(ShowWhole, EitherSurfaceMayGoFirst) {
    Surface art(6, 4);
    fill_origins(art);
    auto src = std::make_unique<Surface>(6, 4);
    auto shown = std::make_unique<Surface>(6, 4);
    plat::blit(*src, 0, 0, art, Rect{0, 0, 6, 4}, false);
    plat::show_whole(*shown, *src);
    src.reset();
    EXPECT_EQ(shown->pixel(5, 3), origin(5, 3));
    src = std::make_unique<Surface>(6, 4);
    plat::blit(*src, 0, 0, art, Rect{0, 0, 6, 4}, false);
    plat::show_whole(*shown, *src);
    shown.reset();
    src->fill_rect(Rect{0, 0, 1, 1}, 9);
    EXPECT_EQ(src->pixel(5, 3), origin(5, 3));
    EXPECT_EQ(src->pixel(0, 0), 9);
}

}  // namespace

namespace {

// Blits reach the headless call log only while a test asks for them, by the surfaces' names.
TEST(BlitLog, NamedBlitsWhileAskedForAndNoneAfterReset) {
    plat::headless::reset();
    Surface src(8, 8);
    Surface dst(8, 8);
    src.set_name("marks");
    auto blits = [] {
        int n = 0;
        for (const std::string& line : plat::headless::call_log())
            n += line.rfind("blit ", 0) == 0 ? 1 : 0;
        return n;
    };
    plat::blit(dst, 1, 2, src, Rect{0, 0, 4, 4}, true);
    EXPECT_EQ(blits(), 0);
    plat::headless::log_blits(true);
    plat::blit(dst, -3, 2, src, Rect{0, 1, 4, 5}, true);
    plat::blit(dst, 0, 0, src, Rect{0, 0, 2, 2}, false);
    plat::show_whole(dst, src);
    ASSERT_EQ(blits(), 3);
    const std::vector<std::string>& log = plat::headless::call_log();
    EXPECT_EQ(log[log.size() - 3], "blit marks 0,1,4,5 -> ? -3,2 keyed");
    EXPECT_EQ(log[log.size() - 2], "blit marks 0,0,2,2 -> ? 0,0");
    EXPECT_EQ(log.back(), "blit marks 0,0,8,8 -> ? 0,0");
    plat::headless::reset();
    plat::blit(dst, 0, 0, src, Rect{0, 0, 2, 2}, false);
    EXPECT_EQ(blits(), 0);
}

}  // namespace

// The draw guard is called once, before whatever first reads or draws the surface, so its caller
// can put the right picture there first; reading the stamp calls nothing.
TEST(DrawGuard, CalledOnceBeforeTheFirstReadingOrDrawing) {
    struct Case {
        const char* what;
        std::function<void(plat::Surface& s, plat::Surface& other)> use;
    };
    const Case cases[] = {
        {"a blit onto it",
         [](plat::Surface& s, plat::Surface& o) {
             plat::blit(s, 0, 0, o, {0, 0, 4, 4}, false);
         }},
        {"a keyed blit onto it",
         [](plat::Surface& s, plat::Surface& o) {
             plat::blit(s, 2, 2, o, {0, 0, 4, 4}, true);
         }},
        {"a blit from it",
         [](plat::Surface& s, plat::Surface& o) {
             plat::blit(o, 0, 0, s, {0, 0, 4, 4}, false);
         }},
        {"a stretch onto it",
         [](plat::Surface& s, plat::Surface& o) {
             plat::stretch(s, {0, 0, 8, 8}, o, {0, 0, 4, 4}, false);
         }},
        {"a stretch from it",
         [](plat::Surface& s, plat::Surface& o) {
             plat::stretch(o, {0, 0, 8, 8}, s, {0, 0, 4, 4}, false);
         }},
        {"shown whole", [](plat::Surface& s, plat::Surface& o) { plat::show_whole(o, s); }},
        {"a fill", [](plat::Surface& s, plat::Surface&) { s.fill(1); }},
        {"a filled rectangle",
         [](plat::Surface& s, plat::Surface&) {
             s.fill_rect({1, 1, 3, 3}, 1);
         }},
        {"a pixel set", [](plat::Surface& s, plat::Surface&) { s.set_pixel(1, 1, 1); }},
        {"a pixel read", [](plat::Surface& s, plat::Surface&) { (void)std::as_const(s).pixel(1, 1); }},
        {"a row written", [](plat::Surface& s, plat::Surface&) { s.row(2)[0] = 1; }},
        {"a row overwritten", [](plat::Surface& s, plat::Surface&) { s.row_to_overwrite(2)[0] = 1; }},
        {"rows readied", [](plat::Surface& s, plat::Surface&) { s.settle_rows(0, 4); }},
        {"a row's origin asked", [](plat::Surface& s, plat::Surface&) { (void)s.row_origin(1, 0, 4); }},
        {"a lock",
         [](plat::Surface& s, plat::Surface&) {
             s.lock();
             s.unlock();
         }},
        {"a text pass",
         [](plat::Surface& s, plat::Surface&) {
             s.begin_text();
             s.end_text();
         }},
    };
    for (const Case& c : cases) {
        plat::Surface s(32, 16);
        plat::Surface other(32, 16);
        other.fill(0x1234);
        struct Seen {
            plat::Surface* s;
            int calls = 0;
            uint16_t pixel = 0;
            uint64_t stamp = 0;
        } seen{&s};
        s.set_draw_guard(
            [](void* context) {
                auto& v = *static_cast<Seen*>(context);
                ++v.calls;
                v.stamp = v.s->stamp();
                // What the guard draws is there before the use that called it.
                v.s->fill(0x0F0F);
                v.pixel = v.s->pixel(1, 1);
            },
            &seen);
        const uint64_t stamp = s.stamp();
        EXPECT_EQ(s.stamp(), stamp) << c.what;
        EXPECT_TRUE(s.draw_guard_set()) << c.what;
        c.use(s, other);
        EXPECT_EQ(seen.calls, 1) << c.what;
        EXPECT_EQ(seen.stamp, stamp) << c.what << ": nothing changed before the guard";
        EXPECT_EQ(seen.pixel, 0x0F0F) << c.what;
        EXPECT_FALSE(s.draw_guard_set()) << c.what;
        c.use(s, other);
        EXPECT_EQ(seen.calls, 1) << c.what << ": once only";
    }
}
