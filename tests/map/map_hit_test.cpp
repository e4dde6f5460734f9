// Map hit tests over piece sheets and marks made in the test.
#include "map/map_hit.h"

#include <array>

#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siro.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "map/map_fixture.h"
#include "map/map_view.h"

namespace {

class MapHitTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Surface(2).fill(0);
        Surface(3).fill(0);
    }
    void TearDown() override {
        Kuni_Piece_Rows_Set(nullptr);
        MapTest::TearDown();
    }
    static void Mouse(int x, int y) {
        mouse_joutai.x = static_cast<int16_t>(x);
        mouse_joutai.y = static_cast<int16_t>(y);
    }
    static void Set(int surface, int x, int y) { Surface(surface).set_pixel(x, y, 0x0841); }
};

TEST_F(MapHitTest, ProvincesByRectangleThenByPiecePixel) {
    // A point of the map inside the rectangles of provinces 0 and 1.
    const int mx = 700;
    const int my = 192;
    EXPECT_EQ(Map_Kuni_HitTest(), 255);  // (0, 0): no piece there
    Mouse(mx, my);
    EXPECT_EQ(Map_Kuni_HitTest(), 255);  // black under both
    Set(2, 364, 100);                    // province 1's piece
    EXPECT_EQ(Map_Kuni_HitTest(), 1);
    Set(2, 6, 100);  // province 0's, the first in order
    EXPECT_EQ(Map_Kuni_HitTest(), 0);

    // The map's rows: 91 and 575 find nothing; 92 is the top row of the map.
    Set(2, 6, 0);
    Mouse(mx, 91);
    EXPECT_EQ(Map_Kuni_HitTest(), 255);
    Mouse(mx, 92);
    EXPECT_EQ(Map_Kuni_HitTest(), 0);
    Mouse(mx, 575);
    EXPECT_EQ(Map_Kuni_HitTest(), 255);
}

TEST_F(MapHitTest, TheInsetAnswersProvinceZeroAndSetsThePartFlag) {
    Set(2, 306, 298);
    Mouse(650, 350);
    EXPECT_EQ(Map_Kuni_HitTest(), 0);
    EXPECT_EQ(bunkatu_bubun, 1);
    // Every call sets the flag back first; the hit box lies one pixel right of the drawn inset.
    Mouse(596, 350);
    EXPECT_EQ(Map_Kuni_HitTest(), 255);
    EXPECT_EQ(bunkatu_bubun, 0);
    Set(2, 252 + 1, 298);
    Mouse(597, 350);
    EXPECT_EQ(Map_Kuni_HitTest(), 0);
    EXPECT_EQ(bunkatu_bubun, 1);
}

TEST_F(MapHitTest, OnlyTheFirstSixRectanglesArePixelTested) {
    std::array<kuni_piece_row, KUNI_PIECE_COUNT> rows{};
    rows.fill({-500, -500, 0, 0, 0, 0, 1, 1});
    for (int p = 0; p < 8; ++p)
        rows[p] = {100, 100, 0, 0, 20 * p, 0, 20 * p + 10, 10};
    Kuni_Piece_Rows_Set(rows.data());
    Mouse(105, 197);
    Set(2, 20 * 6 + 5, 5);
    EXPECT_EQ(Map_Kuni_HitTest(), 255);
    Set(2, 20 * 5 + 5, 5);
    EXPECT_EQ(Map_Kuni_HitTest(), 5);
}

TEST_F(MapHitTest, SmallMapProvinces) {
    const syoukuni_piece_row& r = syoukuni_piece_table[5];
    Set(2, r.left + 2, r.top + 3);
    Mouse(480 + r.x + 2, 48 + r.y + 3);
    EXPECT_EQ(Map_ZenkokuKuni_HitTest(), 5);
    Mouse(479, 48 + r.y + 3);
    EXPECT_EQ(Map_ZenkokuKuni_HitTest(), 255);
    Mouse(480 + r.x + 2, 273);
    EXPECT_EQ(Map_ZenkokuKuni_HitTest(), 255);
}

TEST_F(MapHitTest, PixelTestStaysInsideTheSurface) {
    Set(2, 799, 599);
    EXPECT_EQ(Map_KuniPixel_Check(799, 599, 0, 2), 1);
    EXPECT_EQ(Map_KuniPixel_Check(800, 599, 0, 2), 0);
    EXPECT_EQ(Map_KuniPixel_Check(799, 600, 0, 2), 0);
    EXPECT_EQ(Map_KuniPixel_Check(-1, 0, 0, 2), 0);
    EXPECT_EQ(Map_KuniPixel_Check(0, 0, 0, 12), 0);
    EXPECT_EQ(Map_SyouKuniPixel_Check(799, 599), 1);
    EXPECT_EQ(Map_SyouKuniPixel_Check(1000, 1000), 0);
    // One 16-bit pixel is read, whatever the desktop's depth.
    Set(2, 10, 10);
    for (int bpp : {16, 24, 32}) {
        gamen_desktop_bpp = bpp;
        EXPECT_EQ(Map_KuniPixel_Check(10, 10, 0, 2), 1) << bpp;
        EXPECT_EQ(Map_KuniPixel_Check(11, 10, 0, 2), 0) << bpp;
    }
    gamen_desktop_bpp = 8;
    EXPECT_EQ(Map_KuniPixel_Check(10, 10, 0, 2), 0);
}

TEST_F(MapHitTest, CastleMarksOnTheirSquaresLowerIdsAndOwnCastlesFirst) {
    Fixture_Province(7, 20, 22);
    siro_mark_zahyou[20] = {100, 100};
    siro_mark_zahyou[21] = {110, 110};
    map_mark_range2[7] = {0, 1};
    map_mark_list2.siro[0] = 40;
    map_mark_list2.zahyou[0] = {105, 105};
    struct Case {
        int mx, my;
        int16_t castle;
    };
    for (const Case c :
         {Case{100, 192, 20}, Case{132, 224, 20}, Case{115, 207, 20}, Case{133, 224, 21}, Case{142, 234, 21},
          Case{99, 192, -1}, Case{143, 234, -1}, Case{137, 197, 40}, Case{137, 196, -1}}) {
        Mouse(c.mx, c.my);
        EXPECT_EQ(Map_Siro_HitTest(c.mx, c.my, 7), c.castle) << c.mx << "," << c.my;
    }
    // Another province's castle is hit where no own castle is.
    map_mark_list2.zahyou[0] = {300, 300};
    Mouse(310, 400);
    EXPECT_EQ(Map_Siro_HitTest(310, 400, 7), 40);
    // The bounds of the view.
    EXPECT_EQ(Map_Siro_HitTest(0, 400, 7), -1);
    EXPECT_EQ(Map_Siro_HitTest(310, 92, 7), -1);
    EXPECT_EQ(Map_Siro_HitTest(481, 400, 7), -1);
}

TEST_F(MapHitTest, OnProvinceZeroAMarkOfTheHiddenPartCannotBeHit) {
    Fixture_Province(0, 0, 30);
    kuni_siro_range[0] = {12, 14};
    siro_mark_zahyou[12] = {50, 50};
    siro_mark_zahyou[13] = {50, 50};
    Mouse(60, 150);
    bunkatu_bubun = 1;
    EXPECT_EQ(Map_Siro_HitTest(60, 150, 0), 13);
    bunkatu_bubun = 0;
    EXPECT_EQ(Map_Siro_HitTest(60, 150, 0), 12);
}

}  // namespace
