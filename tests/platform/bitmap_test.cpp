// The BMP reader and the GDI-style loader of the slides: palettes, row order, the data offset,
// clipping, and the files it refuses.
#include "platform/bitmap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

namespace {

// A BMP whose pixel (x, y) has red x * 10, green y * 10 and blue `blue`; 8-bit files index a
// palette whose entry i is (i, 2i, 3i) and store x + y as the index.
std::string Bmp(int width, int height, int bits, uint32_t gap = 0, uint8_t blue = 7) {
    const int h = height < 0 ? -height : height;
    const int stride = (width * bits / 8 + 3) & ~3;
    const uint32_t palette = bits == 8 ? 1024 : 0;
    const uint32_t offset = 54 + palette + gap;
    std::string b(offset + static_cast<size_t>(stride) * h, '\0');
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    b[0] = 'B';
    b[1] = 'M';
    put32(10, offset);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    b[26] = 1;
    b[28] = static_cast<char>(bits);
    for (int i = 0; i < 256 && bits == 8; ++i) {
        b[54 + i * 4] = static_cast<char>(3 * i);  // blue, green, red
        b[55 + i * 4] = static_cast<char>(2 * i);
        b[56 + i * 4] = static_cast<char>(i);
    }
    for (int y = 0; y < h; ++y) {
        char* row = &b[offset + static_cast<size_t>(height < 0 ? y : h - 1 - y) * stride];
        for (int x = 0; x < width; ++x) {
            if (bits == 8) {
                row[x] = static_cast<char>(x + y);
            } else {
                row[x * 3] = static_cast<char>(blue);
                row[x * 3 + 1] = static_cast<char>(y * 10);
                row[x * 3 + 2] = static_cast<char>(x * 10);
            }
        }
    }
    return b;
}

class BmpTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("hadou4-bmp-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "movie");
        plat::set_data_root(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / "movie" / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path root_;
};

TEST_F(BmpTest, DecodesBothRowOrdersAndHonoursTheDataOffset) {
    for (const std::string& bytes : {Bmp(3, 2, 24), Bmp(3, -2, 24, 5)}) {
        const auto image =
            plat::bmp_decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), {false, 8, 8});
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, 3);
        EXPECT_EQ(image->height, 2);
        const uint8_t* p = image->pixel(2, 1);
        EXPECT_EQ(p[0], 7);
        EXPECT_EQ(p[1], 10);
        EXPECT_EQ(p[2], 20);
    }
}

TEST_F(BmpTest, GdiLoaderTakesPalettesAndClipsAtItsPlace) {
    Write("0101.bmp", Bmp(4, 3, 8));
    plat::Surface s(6, 4);
    s.fill(0x1234);
    ASSERT_TRUE(plat::bmp_load(s, "Movie\\0101.bmp", 3, 2));
    // Index x + y: pixel (1, 1) of the picture is palette entry 2 = (2, 4, 6), truncated to 565.
    EXPECT_EQ(s.pixel(4, 3), plat::rgb565(2, 4, 6));
    EXPECT_EQ(s.pixel(2, 3), 0x1234);  // left of the picture
    EXPECT_EQ(s.pixel(5, 1), 0x1234);  // above it
    // A place left of and above the surface shows the picture's lower right part.
    ASSERT_TRUE(plat::bmp_load(s, "movie\\0101.bmp", -2, -1));
    EXPECT_EQ(s.pixel(0, 0), plat::rgb565(3, 6, 9));  // picture (2, 1)
}

// The longest file of each loader's pictures: the largest headers, a full palette where taken, the
// rows of the largest picture and the slack.
TEST(BmpLimits, TheLongestFileOfEachLoader) {
    EXPECT_EQ(plat::bmp_file_max_bytes({false, 800, 600}), 14u + 124 + 2400 * 600 + 4);
    EXPECT_EQ(plat::bmp_file_max_bytes({true, 4096, 4096}), 14u + 124 + 1024 + 4096u * 3 * 4096 + 4);
}

TEST_F(BmpTest, RefusesWhatIsNoPicture) {
    plat::Surface s(4, 4);
    s.fill(0x1234);
    EXPECT_FALSE(plat::bmp_load(s, "movie\\none.bmp", 0, 0));
    Write("32.bmp", Bmp(2, 2, 32));
    EXPECT_FALSE(plat::bmp_load(s, "movie\\32.bmp", 0, 0));
    std::string cut = Bmp(2, 2, 24);
    cut.resize(cut.size() - 1);
    Write("cut.bmp", cut);
    EXPECT_FALSE(plat::bmp_load(s, "movie\\cut.bmp", 0, 0));
    std::string offset = Bmp(2, 2, 24);
    const uint32_t far = 1u << 30;
    std::memcpy(&offset[10], &far, 4);
    Write("far.bmp", offset);
    EXPECT_FALSE(plat::bmp_load(s, "movie\\far.bmp", 0, 0));
    // The file holds more than its header describes: more than the slack after the last row.
    Write("long.bmp", Bmp(2, 2, 24) + std::string(plat::kBmpTailSlack + 1, '\0'));
    EXPECT_FALSE(plat::bmp_load(s, "movie\\long.bmp", 0, 0));
    // A file longer than any picture the loader takes is refused unread (a hole: reading it whole
    // would take gigabytes).
    Write("huge.bmp", Bmp(2, 2, 24));
    std::filesystem::resize_file(root_ / "movie" / "huge.bmp", uint64_t{8} << 30);
    EXPECT_FALSE(plat::bmp_load(s, "movie\\huge.bmp", 0, 0));
    EXPECT_EQ(s.pixel(0, 0), 0x1234);
    // What some painting programs leave after the last row still loads.
    Write("pad.bmp", Bmp(2, 2, 24) + std::string(2, '\0'));
    EXPECT_TRUE(plat::bmp_load(s, "movie\\pad.bmp", 0, 0));
    // The game's loader takes no palettes.
    const std::string eight = Bmp(2, 2, 8);
    EXPECT_FALSE(
        plat::bmp_decode(reinterpret_cast<const uint8_t*>(eight.data()), eight.size(), {false, 8, 8}));
}

}  // namespace
