/*
 * Tests the PNG writer and reader on 16-bit RGB565 surfaces. The first test writes a surface
 * holding each of the 65536 pixel values once, reads it back and compares every pixel, and expects
 * a missing file to read as null. The second test reads the written file through libpng's
 * simplified API as 8-bit RGB, to check how the 5- and 6-bit channels are widened.
 */
#include "platform/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "support/platform_fixture.h"

namespace {

TEST(Png, EveryRgb565ValueSurvivesTheRoundTrip) {
    plat_test::TempFolder temp;
    plat::Surface s(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // y * 256 + x runs from 0 to 65535 across the 256 by 256 surface, so each 16-bit value
            // appears exactly once.
            s.set_pixel(x, y, static_cast<uint16_t>(y * 256 + x));
        }
    }
    const auto file = temp.path() / "all.png";
    ASSERT_TRUE(plat::write_png(s, file));
    const std::unique_ptr<plat::Surface> back = plat::read_png(file);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width(), 256);
    ASSERT_EQ(back->height(), 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(back->pixel(x, y), s.pixel(x, y));
        }
    }
    EXPECT_EQ(plat::read_png(temp.path() / "missing.png"), nullptr);
}

TEST(Png, ChannelsAreWidenedByRepeatingTheirTopBits) {
    plat_test::TempFolder temp;
    plat::Surface s(3, 1);
    s.set_pixel(0, 0, 0xFFFF);
    s.set_pixel(1, 0, (1 << 11) | (2 << 5) | 16);  // r 1, g 2, b 16
    s.set_pixel(2, 0, (30 << 11) | (33 << 5) | 0);
    const auto file = temp.path() / "w.png";
    ASSERT_TRUE(plat::write_png(s, file));

    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0);
    // Setting the format after begin_read makes libpng convert to 8-bit RGB, and PNG_IMAGE_SIZE
    // depends on it, so it has to be set before the buffer is sized.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    // Widening repeats the top bits in the freed low bits: w5(16) is 128 | 4 = 132, w6(33) is 132
    // | 2 = 134, and the full values 31 and 63 both give 255.
    auto w5 = [](int v) { return (v << 3) | (v >> 2); };
    auto w6 = [](int v) { return (v << 2) | (v >> 4); };
    const std::vector<uint8_t> expected = {255,
                                           255,
                                           255,
                                           static_cast<uint8_t>(w5(1)),
                                           static_cast<uint8_t>(w6(2)),
                                           static_cast<uint8_t>(w5(16)),
                                           static_cast<uint8_t>(w5(30)),
                                           static_cast<uint8_t>(w6(33)),
                                           0};
    EXPECT_EQ(rgb, expected);
}

}  // namespace
