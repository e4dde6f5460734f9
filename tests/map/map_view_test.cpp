// The map view: picture names, the province-0 parts, loading into the view surface and placing
// the view.
#include "map/map_view.h"

#include <cstring>
#include <string>

#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "gfx/gamen_device.h"
#include "map/map_fixture.h"
#include "map/map_mark.h"

namespace {

// Turns the name Map_KuniGazou_Name writes into its buffer into a std::string. The 32 bytes hold
// the longest name tested, "map\\rain\\map_00b.bmp": 20 characters plus the terminator.
std::string Name(int kuni) {
    char path[32];
    Map_KuniGazou_Name(kuni, path, sizeof path);
    return path;
}

using MapViewTest = MapTest;

// The folder comes from the province's weather flags in kuni_table. The "a"/"b" suffix appears
// only on province 0 and follows bunkatu_bubun. Province 64 still gets a plain two-digit name.
TEST_F(MapViewTest, PictureNamesFollowTheWeatherAndThePart) {
    EXPECT_EQ(Name(7), "map\\map_07.bmp");
    kuni_table[23].heavy_snow = 1;
    EXPECT_EQ(Name(23), "map\\snow\\map_23.bmp");
    kuni_table[23].typhoon = 1;
    EXPECT_EQ(Name(23), "map\\rain\\map_23.bmp");  // rain wins over snow
    kuni_table[0].typhoon = 1;
    bunkatu_bubun = 1;
    // Weather and part combine: the typhoon picks the rain folder and part 1 picks the "b"
    // picture.
    EXPECT_EQ(Name(0), "map\\rain\\map_00b.bmp");
    bunkatu_bubun = 0;
    // Only province 0's typhoon is cleared; province 23 keeps both flags, but it is not named
    // again in this test.
    kuni_table[0].typhoon = 0;
    EXPECT_EQ(Name(0), "map\\map_00a.bmp");
    EXPECT_EQ(Name(64), "map\\map_64.bmp");
}

// These cases show which castle ids put province 0's view on part 1: 13, 29, 32 and 43. Ids 0, 12,
// 30, 31 and 42 give part 0. Check must answer 1 only for the part that Select chose.
TEST_F(MapViewTest, PartOfProvinceZeroFollowsTheCastle) {
    struct Case {
        int16_t castle;
        int part;
    };
    for (const Case c : {Case{0, 0}, Case{12, 0}, Case{13, 1}, Case{30, 0}, Case{31, 0}, Case{32, 1},
                         Case{42, 0}, Case{43, 1}, Case{29, 1}}) {
        // Select writes the global bunkatu_bubun. The picture name, the hit tests and the mark
        // drawing all read that global afterwards.
        Map_BunkatuZu_Select(c.castle);
        EXPECT_EQ(bunkatu_bubun, c.part) << c.castle;
        EXPECT_EQ(Map_BunkatuZu_Check(c.castle, c.part), 1) << c.castle;
        EXPECT_EQ(Map_BunkatuZu_Check(c.castle, 1 - c.part), 0) << c.castle;
    }
}

// No map_03 picture is written, so the load fails. Even so, it clears road_colour_flag and records
// province 3. current_province therefore does not prove that a picture is in the view surface.
TEST_F(MapViewTest, AFailedLoadLeavesTheViewAndStillSetsTheProvince) {
    Surface(MAP_VIEW_SURFACE).fill(0x1234);
    map_gamen.screen = {1, 2, 3, 4};
    map_gamen.source = {5, 6, 7, 8};
    map_gamen.offset_x = 9;
    map_gamen.offset_y = 10;
    map_gamen.road_colour_flag = 1;
    map_gamen.current_province = 2;
    Map_Kuni_Load(3);
    EXPECT_EQ(Surface(MAP_VIEW_SURFACE).pixel(0, 0), 0x1234);
    EXPECT_EQ(map_gamen.screen.left, 1);
    EXPECT_EQ(map_gamen.source.bottom, 8);
    EXPECT_EQ(map_gamen.offset_x, 9);
    EXPECT_EQ(map_gamen.offset_y, 10);
    EXPECT_EQ(map_gamen.road_colour_flag, 0);
    EXPECT_EQ(map_gamen.current_province, 3);
}

// The screen rectangle starts at row 92, the map's top row in the hit tests. It spans the 480x480
// picture, so its bottom is 92 + 480 = 572.
TEST_F(MapViewTest, ALoadPutsTheViewOnTheOriginAndTakesThePictureSize) {
    WriteBmp("map/map_05.bmp", {480, 480});
    kuni_map_genten[5] = {0, 0};
    map_gamen.drag_x = 7;
    EXPECT_EQ(Map_Kuni_Load(5), 1);
    const map_gamen_rec& m = map_gamen;
    EXPECT_EQ(m.picture_w, 480);
    EXPECT_EQ(m.picture_h, 480);
    EXPECT_EQ(m.strip_limit, 480);
    EXPECT_EQ(m.screen.left, 0);
    EXPECT_EQ(m.screen.top, 92);
    EXPECT_EQ(m.screen.right, 480);
    EXPECT_EQ(m.screen.bottom, 572);
    EXPECT_EQ(m.source.left, 0);
    EXPECT_EQ(m.source.top, 0);
    EXPECT_EQ(m.source.right, 480);
    EXPECT_EQ(m.source.bottom, 480);
    EXPECT_EQ(m.offset_x, 0);
    EXPECT_EQ(m.offset_y, 0);
    EXPECT_EQ(m.drag_x, 0);
    // The written picture's first pixel now stands in MAP_VIEW_SURFACE, so a successful load
    // copies the picture there.
    EXPECT_EQ(Surface(MAP_VIEW_SURFACE).pixel(0, 0), 0x8410);

    // The origin is where the view starts.
    kuni_map_genten[6] = {30, 40};
    // The source rectangle keeps the screen's size and moves to the origin: 30 + 480 = 510 and 40
    // + 480 = 520. The offsets equal the origin.
    Map_ViewGenten_Set(6);
    EXPECT_EQ(m.source.left, 30);
    EXPECT_EQ(m.source.top, 40);
    EXPECT_EQ(m.source.right, 510);
    EXPECT_EQ(m.source.bottom, 520);
    EXPECT_EQ(m.offset_x, 30);
    EXPECT_EQ(m.offset_y, 40);
}

// Steps of 31 across and 23 down sweep the whole 800x600 pointer range. Each point starts again
// from the origin, so no scroll builds on the one before.
TEST_F(MapViewTest, ThePointerNeverPlacesTheViewOutsideThePicture) {
    WriteBmp("map/map_00a.bmp", {480, 480});
    WriteBmp("map/map_09.bmp", {480, 480});
    for (int kuni : {0, 9}) {
        ASSERT_EQ(Map_Kuni_Load(kuni), 1);
        for (int y = 0; y < 600; y += 23) {
            for (int x = 0; x < 800; x += 31) {
                Map_ViewGenten_Set(kuni);
                mouse_joutai.x = static_cast<int16_t>(x);
                mouse_joutai.y = static_cast<int16_t>(y);
                Map_ViewScroll_Set();
                const map_gamen_rect& s = map_gamen.source;
                ASSERT_TRUE(s.left >= 0 && s.top >= 0 && s.right <= 480 && s.bottom <= 480)
                    << kuni << " at " << x << "," << y << ": " << s.left << "," << s.top << "," << s.right
                    << "," << s.bottom;
            }
        }
    }
}

TEST_F(MapViewTest, CentringOnACastleKeepsTheViewOfAPictureThatFits) {
    WriteBmp("map/map_00a.bmp", {480, 480});
    WriteBmp("map/map_00b.bmp", {480, 480});
    WriteBmp("map/map_04.bmp", {480, 480});
    Fixture_Province(0, 0, 30);
    Fixture_Province(4, 67, 76);
    // Castles of both parts of province 0 (10 and 12 on part a, 13 and 29 on part b) and of
    // another province, near every corner of the picture.
    for (int16_t c : {0, 10, 12, 13, 29, 70}) {
        for (const map_zahyou at :
             {map_zahyou{400, 420}, map_zahyou{10, 10}, map_zahyou{440, 20}, map_zahyou{5, 450}}) {
            siro_mark_zahyou[c] = at;
            Map_BunkatuZu_Select(c);
            // The picture is chosen by the castle's province: castles 0 to 29 lie in province 0
            // and castle 70 in province 4. Select runs first so that province 0 loads the matching
            // part.
            ASSERT_EQ(Map_KuniGazou_Load(siro_table[c].province), 1);
            Map_SiroChuusin_Set(c);
            const map_gamen_rec& m = map_gamen;
            EXPECT_TRUE(m.screen.left == 0 && m.screen.top == 92 && m.screen.right == 480 &&
                        m.screen.bottom == 572)
                << c << " at " << at.x << "," << at.y;
            EXPECT_TRUE(m.source.left == 0 && m.source.top == 0 && m.source.right == 480 &&
                        m.source.bottom == 480)
                << c << " at " << at.x << "," << at.y;
            EXPECT_EQ(m.offset_x, 0) << c;
            EXPECT_EQ(m.offset_y, 0) << c;
        }
    }
    // A part-b picture larger than the view: the whole view shows the square that holds the castle.
    WriteBmp("map/map_00b.bmp", {640, 600});
    struct Case {
        map_zahyou at;
        map_gamen_rect source;
    };
    // The picture is 640x600, so the 480 square is clamped inside it. A castle at 600,560 pins the
    // right and bottom edges, giving 160,120. A castle at 20,580 pins x to 0 and the bottom to
    // 600.
    for (const Case& k : {Case{{600, 560}, {160, 120, 640, 600}}, Case{{10, 10}, {0, 0, 480, 480}},
                          Case{{20, 580}, {0, 120, 480, 600}}}) {
        siro_mark_zahyou[20] = k.at;
        Map_BunkatuZu_Select(20);
        ASSERT_EQ(Map_KuniGazou_Load(0), 1);
        Map_SiroChuusin_Set(20);
        const map_gamen_rec& m = map_gamen;
        EXPECT_TRUE(m.screen.top == 92 && m.screen.bottom == 572) << k.at.x << "," << k.at.y;
        EXPECT_TRUE(m.source.left == k.source.left && m.source.top == k.source.top &&
                    m.source.right == k.source.right && m.source.bottom == k.source.bottom)
            << k.at.x << "," << k.at.y << ": " << m.source.left << "," << m.source.top << ","
            << m.source.right << "," << m.source.bottom;
    }
}

// The index is counted from the province's slice start in map_mark_list2. Id 300 sits in slot 6,
// which is 6 - 4 = 2. An id outside the slice gives -1, and so does province 2, whose range the
// fixture left at {0, 0}.
TEST_F(MapViewTest, TheListOfOtherProvincesCastles) {
    map_mark_range2[3] = {4, 7};
    const int16_t ids[] = {100, 200, 300};
    for (int i = 0; i < 3; ++i)
        map_mark_list2.siro[4 + i] = ids[i];
    EXPECT_EQ(Map_TakokuSiro_Index(3, 300), 2);
    EXPECT_EQ(Map_TakokuSiro_Index(3, 100), 0);
    EXPECT_EQ(Map_TakokuSiro_Index(3, 5), -1);
    EXPECT_EQ(Map_TakokuSiro_Index(2, 100), -1);
}

}  // namespace
