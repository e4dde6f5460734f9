// The picture loader: pixel conversion, the checked header, the parent-folder retry and the road
// colours of the province maps.
#include "gfx/bitmap_load.h"

#include <string>

#include "core/map_gamen.h"
#include "core/siro.h"
#include "data/scenario_load.h"
#include "gfx/picture_fixture.h"
#include "platform/bitmap.h"

namespace {

constexpr uint16_t kOld = 0x1234;  // what a surface held before a refused load

TEST(PixelShift, ConvertsByTheSurfaceFormat) {
    gamen_pixel_shift s565{};
    ASSERT_EQ(Gamen_PixelShift_Make(plat::PixelFormat{}, &s565), 1);
    EXPECT_EQ(Gamen_Pixel_Make(s565, 255, 255, 255), 0xFFFF);
    EXPECT_EQ(Gamen_Pixel_Make(s565, 8, 4, 8), 2081);
    gamen_pixel_shift s555{};
    ASSERT_EQ(Gamen_PixelShift_Make(plat::PixelFormat{16, 0x7C00, 0x03E0, 0x001F}, &s555), 1);
    EXPECT_EQ(Gamen_Pixel_Make(s555, 255, 255, 255), 0x7FFF);
    EXPECT_EQ(Gamen_PixelShift_Make(plat::PixelFormat{16, 0, 0x03E0, 0x001F}, &s555), 0);
}

using BmpLoadTest = PictureTest;

TEST_F(BmpLoadTest, LoadsTopDownAndBottomUpWithPaddingAndTheDataOffset) {
    const auto colour = [](int x, int y) {
        return static_cast<uint32_t>((x * 40) << 16 | (y * 40) << 8 | 200);
    };
    for (const BmpShape& shape : {BmpShape{3, 5, 24, 0, 0, colour}, BmpShape{3, -5, 24, 0, 7, colour}}) {
        WriteBmp("kfz/p.bmp", shape);
        Surface(3).fill(kOld);
        ASSERT_EQ(Gamen_Bmp_Load(3, "KFZ\\P.BMP"), 1) << shape.height;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 3; ++x) {
                const uint32_t c = colour(x, y);
                EXPECT_EQ(Surface(3).pixel(x, y), plat::rgb565(c >> 16, (c >> 8) & 0xFF, c & 0xFF))
                    << x << "," << y;
            }
        }
        EXPECT_EQ(Surface(3).pixel(3, 0), kOld);  // only the picture's own pixels change
        EXPECT_EQ(Surface(3).pixel(0, 5), kOld);
    }
}

TEST_F(BmpLoadTest, APictureLoadedAgainShowsItsFileAsItIsNow) {
    // The same path loaded again and again, the file rewritten in between: each load shows the
    // file's present pixels, whichever surface, size or earlier load came before.
    struct Case {
        const char* what;
        int surface;
        BmpShape shape;
    };
    const auto plain = [](uint32_t c) {
        return [c](int x, int y) { return c + static_cast<uint32_t>(x * 8 + y); };
    };
    const Case cases[] = {
        {"first load", 3, {4, 2, 24, 0, 0, plain(0x204060)}},
        {"same file again", 3, {4, 2, 24, 0, 0, plain(0x204060)}},
        {"same file on another surface", 4, {4, 2, 24, 0, 0, plain(0x204060)}},
        {"same size, other pixels", 3, {4, 2, 24, 0, 0, plain(0x806040)}},
        {"one byte changed",
         3,
         {4, 2, 24, 0, 0,
          [](int x, int y) {
              return x == 3 && y == 1 ? 0xFF0000u : 0x806040u + static_cast<uint32_t>(x * 8 + y);
          }}},
        {"other size", 3, {2, 3, 24, 0, 0, plain(0x102030)}},
        {"back to the first", 3, {4, 2, 24, 0, 0, plain(0x204060)}},
    };
    for (const Case& c : cases) {
        WriteBmp("kfz/again.bmp", c.shape);
        Surface(c.surface).fill(kOld);
        ASSERT_EQ(Gamen_Bmp_Load(c.surface, "kfz\\again.bmp"), 1) << c.what;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                uint16_t want = kOld;
                if (x < c.shape.width && y < c.shape.height) {
                    const uint32_t v = c.shape.colour(x, y);
                    want = plat::rgb565(v >> 16, (v >> 8) & 0xFF, v & 0xFF);
                }
                EXPECT_EQ(Surface(c.surface).pixel(x, y), want) << c.what << " " << x << "," << y;
            }
        }
    }
}

TEST_F(BmpLoadTest, RefusesAnyOtherPictureAndKeepsTheSurface) {
    struct Case {
        const char* what;
        BmpShape shape;
        int cut;  // bytes taken off the end (added when negative)
    };
    const Case cases[] = {
        {"8 bits", {4, 4, 8}, 0},         {"32 bits", {4, 4, 32}, 0},
        {"compressed", {4, 4, 24, 1}, 0}, {"wider than 800", {801, 1}, 0},
        {"taller than 600", {1, 601}, 0}, {"top-down taller than 600", {1, -601}, 0},
        {"no width", {0, 4}, 0},          {"no height", {4, 0}, 0},
        {"pixels cut short", {4, 4}, 1},  {"more than the header describes", {4, 4}, -5},
    };
    for (const Case& c : cases) {
        std::string bytes = Bmp_Bytes(c.shape);
        bytes.resize(static_cast<size_t>(static_cast<int>(bytes.size()) - c.cut));
        Write(root_, "p.bmp", bytes);
        Surface(0).fill(kOld);
        EXPECT_EQ(Gamen_Bmp_Load(0, "p.bmp"), 0) << c.what;
        EXPECT_EQ(Surface(0).pixel(0, 0), kOld) << c.what;
    }
    // The largest picture a surface takes still loads, with the few bytes some painting programs
    // leave after the last row; one byte more than the largest picture's file is refused unread.
    Write(root_, "p.bmp", Bmp_Bytes({800, -600}) + std::string(plat::kBmpTailSlack, '\0'));
    EXPECT_EQ(Gamen_Bmp_Load(0, "p.bmp"), 1);
    std::filesystem::resize_file(
        root_ / "p.bmp", plat::bmp_file_max_bytes({false, kGamenBmpMaxWidth, kGamenBmpMaxHeight}) + 1);
    EXPECT_EQ(Gamen_Bmp_Load(0, "p.bmp"), 0);
}

TEST_F(BmpLoadTest, TriesTheParentFolderOnlyOnce) {
    Write(parent_, "kfz/up.bmp", Bmp_Bytes({2, 2, 24, 0, 0, [](int, int) { return 0xFFFFFFu; }}));
    Surface(1).fill(kOld);
    EXPECT_EQ(Gamen_Bmp_Load(1, "kfz\\up.bmp"), 1);
    EXPECT_EQ(Surface(1).pixel(1, 1), 0xFFFF);
    // Nothing further up than the data folder's parent is tried.
    std::filesystem::create_directories(root_ / "sub");
    plat::set_data_root(root_ / "sub");
    EXPECT_EQ(Gamen_Bmp_Load(1, "kfz\\up.bmp"), 0);
    EXPECT_EQ(Gamen_Bmp_Load(1, "..\\..\\kfz\\up.bmp"), 0);
    EXPECT_EQ(Gamen_Bmp_Load(1, "missing.bmp"), 0);
}

// A province whose road pairs lead from castle 100 + v to castle 200 + v, at cost v.
class MichiIroTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        map_gamen.current_province = kKuni;
        ddccf_table[kKuni].count = 49;
        for (int v = 1; v <= 49; ++v) {
            ddccf_table[kKuni].pair[v - 1] = {static_cast<int16_t>(100 + v), static_cast<int16_t>(200 + v)};
            siro_table[100 + v].rinsetu[0] = {};
            siro_table[100 + v].rinsetu[0].neighbour = -1;
            siro_table[100 + v].rinsetu[2].neighbour = static_cast<int16_t>(200 + v);
            siro_table[100 + v].rinsetu[2].travel_cost = static_cast<uint8_t>(v);
        }
        // Pair 1 costs 1, pair 2 costs 15; castle 17 reaches 19 at cost 12.
        siro_table[102].rinsetu[2].travel_cost = 15;
        siro_table[17].rinsetu[5].neighbour = 19;
        siro_table[17].rinsetu[5].travel_cost = 12;
    }
    static int Red(int v) {
        gamen_rgb c{};
        return Map_MichiIro_Get(v, &c) == 1 ? c.red : -1;
    }
    static constexpr int kKuni = 5;
};

TEST_F(MichiIroTest, ColoursByTheCostOfTheMarkersRoad) {
    EXPECT_EQ(Red(1), 250);
    EXPECT_EQ(Red(2), 50);
    EXPECT_EQ(Red(9), 150);
    EXPECT_EQ(Red(50), 100);  // castle 17 to 19, whatever the province
    EXPECT_EQ(Red(51), -1);   // at the pair count + 2: a drawn colour, not a marker
    // A road whose castle has no link to its neighbour is coloured by its own value.
    siro_table[109].rinsetu[2].neighbour = 5;
    EXPECT_EQ(Red(9), 150);
    siro_table[104].rinsetu[2].neighbour = 5;
    EXPECT_EQ(Red(4), 200);
}

TEST_F(MichiIroTest, TheCountByteIsKeptToTheRecord) {
    struct Case {
        int province;
        int8_t count;
        int marker;
        int red;
    };
    const Case cases[] = {
        {kKuni, 100, 50, 100},  // above 49 counts as 49
        {kKuni, 100, 51, -1},
        {kKuni, -5, 1, 250},  // negative counts as 0: markers 1 and up to 1 still qualify
        {kKuni, -5, 2, -1},
        {0, 49, 51, 50},  // province 0 has one more marker, past the pairs: its own value
        {0, 49, 52, -1},
    };
    for (const Case& c : cases) {
        map_gamen.current_province = static_cast<uint8_t>(c.province);
        ddccf_table[c.province].count = c.count;
        EXPECT_EQ(Red(c.marker), c.red) << c.province << " " << int{c.count} << " " << c.marker;
    }
    map_gamen.current_province = 65;
    EXPECT_EQ(Red(1), -1);
}

TEST_F(MichiIroTest, RoadsRecolourOnlyTheProvinceMapWhileTheFlagIsOn) {
    // Pure red 1 and 2 are markers; 60 is not; (1, 0, 1) has some blue.
    const uint32_t colours[4] = {0x010000, 0x020000, 0x3C0000, 0x010001};
    WriteBmp("map/map_05.bmp", {4, 1, 24, 0, 0, [&](int x, int) { return colours[x]; }});
    map_gamen.road_colour_flag = 1;
    ASSERT_EQ(Gamen_Bmp_Load(5, "map\\map_05.bmp"), 1);
    EXPECT_EQ(Surface(5).pixel(0, 0), plat::rgb565(250, 0, 0));
    EXPECT_EQ(Surface(5).pixel(1, 0), plat::rgb565(50, 0, 0));
    EXPECT_EQ(Surface(5).pixel(2, 0), plat::rgb565(60, 0, 0));
    EXPECT_EQ(Surface(5).pixel(3, 0), plat::rgb565(1, 0, 1));
    ASSERT_EQ(Gamen_Bmp_Load(4, "map\\map_05.bmp"), 1);  // another surface: as drawn
    EXPECT_EQ(Surface(4).pixel(0, 0), plat::rgb565(1, 0, 0));
    map_gamen.road_colour_flag = 0;
    ASSERT_EQ(Gamen_Bmp_Load(5, "map\\map_05.bmp"), 1);
    EXPECT_EQ(Surface(5).pixel(1, 0), plat::rgb565(2, 0, 0));
    // The same file loaded again after a road's cost changed shows the new colour.
    map_gamen.road_colour_flag = 1;
    siro_table[102].rinsetu[2].travel_cost = 1;
    ASSERT_EQ(Gamen_Bmp_Load(5, "map\\map_05.bmp"), 1);
    EXPECT_EQ(Surface(5).pixel(1, 0), plat::rgb565(250, 0, 0));
}

}  // namespace
