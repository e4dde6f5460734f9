// Brightness fades: the scale terms per level and pixel format, the blends, the 24-bit word forms,
// the installation by the back buffer's format and the whole-screen and rectangle callers.
#include "gfx/fade.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/headless.h"
#include "platform/surface.h"

namespace {

struct Field {
    int pos;
    int bits;
};

// A pixel format as the runs see it: bytes per pixel and the channel fields.
struct Format {
    const char* name;
    int bytes;
    std::vector<Field> fields;
    // Read only for the 2-byte formats, where Fill_Of and Line_Of pass them to Fade_Mask16_Init;
    // the 3- and 4-byte formats carry them unused.
    uint32_t masks[3];  // red, green, blue (16-bit formats)
};

// Order matters: TwentyFourBitRunsOfEveryLengthGiveTheSamePixels takes kFormats[2] as the 24-bit
// format. The 32-bit entry has a fourth field at bit 24, so the fourth byte is checked against the
// term table like the others.
const Format kFormats[] = {
    {"565", 2, {{11, 5}, {5, 6}, {0, 5}}, {0xF800, 0x07E0, 0x001F}},
    {"555", 2, {{10, 5}, {5, 5}, {0, 5}}, {0x7C00, 0x03E0, 0x001F}},
    {"24-bit", 3, {{0, 8}, {8, 8}, {16, 8}}, {0xFF0000, 0x00FF00, 0x0000FF}},
    {"32-bit", 4, {{0, 8}, {8, 8}, {16, 8}, {24, 8}}, {0xFF0000, 0x00FF00, 0x0000FF}},
};

// The scale term table, channel by channel, each division rounding down on its own.
int Scaled(int x, int level) {
    // Only levels 0, 3, 8, 13 and 16 are given terms here; any other level returns x unchanged, so
    // the table test covers just those five. For x = 255: level 3 gives 31 + 15 = 46, level 8
    // gives 127, and level 13 gives 255 - 31 - 15 = 209.
    switch (level) {
        case 0:
            return 0;
        case 3:
            return x / 8 + x / 16;
        case 8:
            return x / 2;
        case 13:
            return x - x / 8 - x / 16;
        default:
            return x;
    }
}

// Copies the f.bytes bytes of pixel i into the low end of a zeroed word, so a 2- or 3-byte pixel's
// upper bytes read as zero.
uint32_t Pixel_Get(const std::vector<uint8_t>& run, const Format& f, int i) {
    uint32_t v = 0;
    std::memcpy(&v, run.data() + static_cast<size_t>(i) * f.bytes, static_cast<size_t>(f.bytes));
    return v;
}

void Pixel_Set(std::vector<uint8_t>& run, const Format& f, int i, uint32_t v) {
    std::memcpy(run.data() + static_cast<size_t>(i) * f.bytes, &v, static_cast<size_t>(f.bytes));
}

// Example: pixel 0xF800 with field {11, 5} gives (0xF800 >> 11) & 31 = 31.
int Channel(uint32_t pixel, Field field) {
    return static_cast<int>((pixel >> field.pos) & ((1u << field.bits) - 1));
}

// A run whose channels take every value of interest: 0, 1, odd and even values, the maximum.
std::vector<uint8_t> Test_Run(const Format& f, int count) {
    std::vector<uint8_t> run(static_cast<size_t>(count) * f.bytes);
    const int values[] = {0, 1, 2, 3, 7, 15, 16, 17, 30, 31, 46, 63, 100, 127, 128, 200, 254, 255};
    for (int i = 0; i < count; ++i) {
        uint32_t pixel = 0;
        for (size_t c = 0; c < f.fields.size(); ++c) {
            const int max = (1 << f.fields[c].bits) - 1;
            // The index (i * 5 + c * 7) % 18 gives the channels of one pixel different values.
            // Masking to the channel width folds large values: 200 & 31 = 8 for a 5-bit channel.
            pixel |= static_cast<uint32_t>(values[(i * 5 + c * 7) % std::size(values)] & max)
                     << f.fields[c].pos;
        }
        Pixel_Set(run, f, i, pixel);
    }
    return run;
}

// For 2-byte formats the masks are installed before the routine is returned, so the 16-bit run
// works on this format's layout; any byte count other than 2 or 3 gets the 32-bit routine.
Fade_FillRun_Proc Fill_Of(const Format& f) {
    switch (f.bytes) {
        case 2:
            Fade_Mask16_Init(f.masks[0], f.masks[1], f.masks[2]);
            return Fade_Fill16_Run;
        case 3:
            return Fade_Fill24_Run;
        default:
            return Fade_Fill32_Run;
    }
}

Fade_LineRun_Proc Line_Of(const Format& f) {
    switch (f.bytes) {
        case 2:
            Fade_Mask16_Init(f.masks[0], f.masks[1], f.masks[2]);
            return Fade_Line16_Run;
        case 3:
            return Fade_Line24_Run;
        default:
            return Fade_Line32_Run;
    }
}

TEST(FadeRun, EveryChannelFollowsTheTermTableAtEachLevelAndFormat) {
    for (const Format& f : kFormats) {
        for (int level : {0, 3, 8, 13, 16}) {
            SCOPED_TRACE(testing::Message() << f.name << " level " << level);
            const int count = 36;  // four 24-bit pixels per word; all forms also below
            const std::vector<uint8_t> source = Test_Run(f, count);
            std::vector<uint8_t> run = source;
            // Source and destination are the same run, so the fill works in place; source keeps
            // the unfaded copy to compare against.
            Fill_Of(f)(run.data(), run.data(), count, level);
            for (int i = 0; i < count; ++i) {
                for (const Field& field : f.fields) {
                    const int x = Channel(Pixel_Get(source, f, i), field);
                    ASSERT_EQ(Channel(Pixel_Get(run, f, i), field), Scaled(x, level))
                        << "pixel " << i << " x " << x;
                }
            }
        }
    }
}

TEST(FadeRun, LevelThreeIsNotAnExactSixteenth) {
    // 255 x 3 / 16 would be 47; the terms give 31 + 15.
    for (Fade_FillRun_Proc fill : {Fade_Fill24_Run, Fade_Fill32_Run}) {
        uint8_t pixels[8];
        std::memset(pixels, 255, sizeof pixels);
        // The 8 bytes hold two 24-bit pixels or one 32-bit pixel. Byte 3 is therefore the second
        // pixel's first channel in one case and the fourth field in the other, and both must
        // scale.
        fill(pixels, pixels, fill == Fade_Fill24_Run ? 2 : 1, 3);
        EXPECT_EQ(pixels[0], 46);
        EXPECT_EQ(pixels[3], 46);
    }
}

TEST(FadeRun, BlendOfBlackAndWhiteAtLevelEightIsTheAverageRoundedDown) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        const int count = 4;
        std::vector<uint8_t> white(static_cast<size_t>(count) * f.bytes);
        std::vector<uint8_t> black(white.size(), 0);
        for (int i = 0; i < count; ++i) {
            uint32_t pixel = 0;
            for (const Field& field : f.fields) {
                pixel |= ((1u << field.bits) - 1) << field.pos;
            }
            Pixel_Set(white, f, i, pixel);
        }
        const Fade_LineRun_Proc line = Line_Of(f);
        for (int level : {0, 8, 16}) {
            // Prefilling with 0xAA makes any pixel the routine skips show up as a wrong channel
            // value.
            std::vector<uint8_t> out(white.size(), 0xAA);
            line(out.data(), white.data(), black.data(), count, level);
            for (int i = 0; i < count; ++i) {
                for (const Field& field : f.fields) {
                    const int max = (1 << field.bits) - 1;
                    // Level 0 yields the second source (black) and level 16 the first (white);
                    // level 8 halves the maximum rounding down: 31 to 15, 63 to 31, 255 to 127.
                    const int expected = level == 0 ? 0 : level == 16 ? max : max / 2;
                    ASSERT_EQ(Channel(Pixel_Get(out, f, i), field), expected) << "level " << level;
                }
            }
        }
        // In place over b, as the reveal and the opening blend onto the screen.
        line(black.data(), white.data(), black.data(), count, 8);
        EXPECT_EQ(Channel(Pixel_Get(black, f, 0), f.fields[0]), ((1 << f.fields[0].bits) - 1) / 2);
    }
}

TEST(FadeRun, TwentyFourBitRunsOfEveryLengthGiveTheSamePixels) {
    const Format& f = kFormats[2];
    const std::vector<uint8_t> a = Test_Run(f, 800);
    // b is a reversed, so every blended byte pair differs from its neighbours.
    std::vector<uint8_t> b(a.rbegin(), a.rend());
    // Every level from 0 to 16 is run here, including those Scaled has no terms for, since pieces
    // are only compared with the whole run.
    for (int level = 0; level <= 16; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        std::vector<uint8_t> whole = a;
        Fade_Fill24_Run(whole.data(), whole.data(), 800, level);
        std::vector<uint8_t> blend_whole(a.size());
        Fade_Line24_Run(blend_whole.data(), a.data(), b.data(), 800, level);
        // Pieces of 2 and 1 pixels are shorter than a word of four 24-bit pixels; 800 divides by
        // both, so no piece is cut short.
        for (int piece : {2, 1}) {
            std::vector<uint8_t> parts = a;
            std::vector<uint8_t> blend_parts(a.size());
            for (int at = 0; at < 800; at += piece) {
                const size_t offset = static_cast<size_t>(at) * 3;
                Fade_Fill24_Run(parts.data() + offset, parts.data() + offset, piece, level);
                Fade_Line24_Run(blend_parts.data() + offset, a.data() + offset, b.data() + offset, piece,
                                level);
            }
            EXPECT_EQ(parts, whole) << "runs of " << piece;
            EXPECT_EQ(blend_parts, blend_whole) << "runs of " << piece;
        }
    }
}

TEST(FadeRun, AnOddSixteenBitRunFadesItsLastPixelToo) {
    Fade_Mask16_Init(0xF800, 0x07E0, 0x001F);
    uint16_t pixels[3] = {0xFFFF, 0xFFFF, 0xFFFF};
    // At level 8, 0xFFFF becomes 15 << 11 | 31 << 5 | 15 = 0x7800 + 0x03E0 + 0x000F = 0x7BEF, and
    // the third, unpaired pixel must get it too.
    Fade_Fill16_Run(pixels, pixels, 3, 8);
    for (uint16_t p : pixels) {
        EXPECT_EQ(p, 0x7BEF);
    }
}

class FadeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        // Clearing the installed family before and after each test keeps one test's format from
        // carrying into the next.
        fade_routines = {};
    }
    void TearDown() override {
        plat::headless::reset();
        fade_routines = {};
    }
};

TEST_F(FadeScreenTest, TheBackBuffersBitCountInstallsTheFamily) {
    struct Case {
        int bits;
        int result;
        int bytes;
    };
    // Order matters: 8 and 15 bits are refused right after 32 was installed, so bytes_per_pixel
    // still reads 4 for them.
    const Case cases[] = {{16, 1, 2}, {24, 1, 3}, {32, 1, 4}, {8, 0, 4}, {15, 0, 4}};
    for (const Case& c : cases) {
        plat::headless::set_back_buffer_bits(c.bits);
        EXPECT_EQ(Movie_PixelFormat_Set(), c.result) << c.bits << " bits";
        // A refused format leaves the family installed before it.
        EXPECT_EQ(fade_routines.bytes_per_pixel, c.bytes) << c.bits << " bits";
    }
    plat::headless::set_back_buffer_bits(16);
    ASSERT_EQ(Movie_PixelFormat_Set(), 1);
    // color_make scales white by the level: 16 keeps it at 0xFFFF, 8 halves each 565 channel to
    // 0x7BEF.
    EXPECT_EQ(fade_routines.color_make(255, 255, 255, 16), 0xFFFFu);
    EXPECT_EQ(fade_routines.color_make(255, 255, 255, 8), 0x7BEFu);
}

TEST_F(FadeScreenTest, TheWholeScreenFadesInPlace) {
    ASSERT_EQ(Movie_PixelFormat_Set(), 1);
    plat::Surface& screen = plat::back_buffer();
    screen.fill(0xFFFF);
    // Each channel at 1 halves to 0 at level 8, so this corner goes fully black.
    screen.set_pixel(799, 599, 0x0821);  // 1, 1, 1
    EXPECT_EQ(Fade_Screen_Run(8), 1);
    EXPECT_EQ(screen.pixel(0, 0), 0x7BEF);
    EXPECT_EQ(screen.pixel(400, 300), 0x7BEF);
    EXPECT_EQ(screen.pixel(799, 599), 0);
    EXPECT_EQ(Fade_Screen_Run(0), 1);
    EXPECT_EQ(screen.pixel(400, 300), 0);
}

TEST_F(FadeScreenTest, AFormatWiderThanTheLinesIsRefusedAndTouchesNothing) {
    // Storage stays 565 while a 32-bit format is reported: a 32-bit run over 800 pixels would
    // run past each line and past the buffer.
    plat::headless::set_back_buffer_bits(32);
    // Installing the 32-bit family is accepted; the refusal comes only when a fade is run over the
    // 565 lines.
    ASSERT_EQ(Movie_PixelFormat_Set(), 1);
    plat::Surface& screen = plat::back_buffer();
    screen.fill(0x1234);
    EXPECT_EQ(Fade_Screen_Run(8), 0);
    EXPECT_EQ(screen.pixel(799, 599), 0x1234);
    plat::Surface other(800, 600);
    // The arguments are the destination and its point, two sources with their points, then width,
    // height and level; the same refusal holds here.
    EXPECT_EQ(Fade_Rect_Blend(screen, 0, 0, other, 0, 0, screen, 0, 0, 800, 600, 8), 0);
    EXPECT_EQ(screen.pixel(0, 0), 0x1234);
}

TEST_F(FadeScreenTest, ARectangleBlendIsClippedToEverySurface) {
    ASSERT_EQ(Movie_PixelFormat_Set(), 1);
    plat::Surface& screen = plat::back_buffer();
    screen.fill(0);
    plat::Surface white(100, 100);
    white.fill(0xFFFF);
    // Hanging over the screen's bottom-right corner and over the source's right edge.
    EXPECT_EQ(Fade_Rect_Blend(screen, 760, 580, white, 50, 0, screen, 760, 580, 100, 100, 16), 1);
    EXPECT_EQ(screen.pixel(760, 580), 0xFFFF);
    EXPECT_EQ(screen.pixel(799, 599), 0xFFFF);
    // The pixel just left of the rectangle stays black, showing nothing is drawn before its left
    // edge.
    EXPECT_EQ(screen.pixel(759, 580), 0);
    // Wholly off the screen: nothing.
    EXPECT_EQ(Fade_Rect_Blend(screen, 900, 0, white, 0, 0, screen, 900, 0, 10, 10, 8), 0);
}

}  // namespace
