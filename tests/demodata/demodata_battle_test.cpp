// The battle pictures in the demo folder: the battle map of every terrain, size class and weather
// the battles can reach, the hill tiles and cursor frame where the battle screen cuts them, the
// battle castle's mark among the map marks, every piece of the battle screen's table of
// rectangles, and the unit sheet's strips; every piece of the siege screen's table and the damaged
// siege backgrounds.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "battle/yasen_gamen_rect.h"
#include "battle_rules/yasen_senjou.h"
#include "demo_folder.h"
#include "pictures.h"
#include "siege/koujousen_gamen_rect.h"

namespace demo_test {
namespace {

bool Black(const std::array<uint8_t, 3>& p) {
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

// Every black pixel of the box is transparent and some pixel is drawn.
::testing::AssertionResult Drawn(const Bmp& b, int left, int top, int right, int bottom) {
    if (right > b.width || bottom > b.height)
        return ::testing::AssertionFailure() << "the box leaves the picture";
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!Black(b.At(x, y)))
                return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure()
           << "nothing drawn in (" << left << "," << top << ")-(" << right << "," << bottom << ")";
}

// The reachable maps: each terrain with the size classes its battlefields take, every weather,
// fog and snow; 80 files, each at least 800 by 358 and without a transparent pixel.
TEST(DemoBattlePictures, EveryReachableBattleMapIsWritten) {
    static constexpr uint8_t kKibo[4][3] = {{2, 3, 4}, {1, 2, 3}, {1, 2, 3}, {0, 0, 0}};
    std::set<std::string> reachable;
    for (uint8_t tikei = 0; tikei < 4; ++tikei) {
        for (uint8_t kibo : kKibo[tikei]) {
            for (uint8_t tenkou = 0; tenkou <= 8; ++tenkou) {
                for (uint8_t kiri : {0, 1}) {
                    for (uint8_t snow : {0, 1, 5}) {
                        char name[kYasenMapMeiLen];
                        ASSERT_TRUE(Yasen_MapMei_Get(kibo, tikei, tenkou, kiri, snow, name));
                        reachable.insert(name);
                    }
                }
            }
        }
    }
    EXPECT_EQ(reachable.size(), 80u);
    const std::vector<std::string> written = Demo_Battle_Map_Names();
    EXPECT_EQ(std::set<std::string>(written.begin(), written.end()), reachable);
    for (const std::string& name : reachable) {
        const Bmp b = Bmp_Read(name);
        ASSERT_GE(b.width, 800) << name;
        ASSERT_GE(b.height, 358) << name;
        for (int y = 0; y < 358; y += 37) {
            for (int x = 0; x < 800; x += 41)
                ASSERT_FALSE(Black(b.At(x, y))) << name << " " << x << "," << y;
        }
    }
    // The river down column 6 on the river maps only.
    const Bmp river = Bmp_Read("Battlemap\\kawa_hare02.bmp");
    const Bmp plain = Bmp_Read("Battlemap\\kouya_hare02.bmp");
    EXPECT_GT(river.At(400, 10)[2], river.At(200, 10)[2]);
    EXPECT_LE(plain.At(400, 10)[2], plain.At(200, 10)[2] + 40);
}

// The hill tiles (7 weather variants of 4 terrains, 12 to a row) and the cursor frame.
TEST(DemoBattlePictures, HillTilesAndCursorFrame) {
    const Bmp b = Bmp_Read("Battlemap\\oka_parts_all.bmp");
    ASSERT_EQ(b.width, 800);
    ASSERT_EQ(b.height, 600);
    for (int k = 0; k < 28; ++k)
        EXPECT_TRUE(Drawn(b, 64 * (k % 12), 40 * (k / 12), 64 * (k % 12) + 64, 40 * (k / 12) + 40)) << k;
    EXPECT_TRUE(Drawn(b, 0, 560, 64, 600));
    // Black around a tile is transparent.
    EXPECT_TRUE(Black(b.At(0, 0)));
}

// The mark of the castle fought over, keyed, among the map marks.
TEST(DemoBattlePictures, BattleCastleMark) {
    const Bmp b = Bmp_Read("map\\map_mark.bmp");
    ASSERT_EQ(b.width, 800);
    EXPECT_TRUE(Drawn(b, 768, 64, 800, 96));
    EXPECT_TRUE(Black(b.At(768, 64)));
}

// The pieces of kit d the announcements cut: the message bar of the question and of the notices,
// and the cover of the question's buttons.
TEST(DemoBattlePictures, AnnouncementPiecesOfKitD) {
    for (int rank = 1; rank <= 7; ++rank) {
        const Bmp b = Bmp_Read("kfz\\kit_0" + std::to_string(rank) + "d.bmp");
        EXPECT_TRUE(Drawn(b, 0, 248, 800, 276)) << rank;
        EXPECT_TRUE(Drawn(b, 62, 572, 124, 600)) << rank;
    }
}

// The pictures of a work surface of the battle screen: the frame kit d of every rank, the unit
// sheet, the hill sheet.
std::vector<std::string> Surface_Pictures(uint8_t surface) {
    if (surface == kYasenKitSurface)
        return Demo_Picture_Names("kfz\\kit_0#d.bmp");
    if (surface == kYasenSpriteSurface)
        return {"kfz\\general.bmp"};
    if (surface == kYasenPartsSurface)
        return {"Battlemap\\oka_parts_all.bmp"};
    return {};
}

class DemoYasenRect : public ::testing::TestWithParam<int> {};

// Every look of every piece the battle screen cuts lies on each of its pictures and is drawn.
TEST_P(DemoYasenRect, EveryLookIsDrawn) {
    const auto id = static_cast<yasen_rect_id>(GetParam());
    const yasen_rect& r = yasen_rects[id];
    SCOPED_TRACE(r.purpose);
    const std::vector<std::string> pictures = Surface_Pictures(r.surface);
    ASSERT_FALSE(pictures.empty());
    for (const std::string& file : pictures) {
        const Bmp b = Bmp_Read(file);
        for (int look = 0; look < Gazou_Ryouiki_Get(r.ryouiki).looks; ++look) {
            const gazou_rect box = Yasen_Rect_Get(id, look);
            SCOPED_TRACE(file + " look " + std::to_string(look));
            EXPECT_TRUE(Drawn(b, box.left, box.top, box.right, box.bottom));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, DemoYasenRect, ::testing::Range(0, static_cast<int>(YASEN_RECT_COUNT)));

// The strips the battle screen shows: four frames each, every frame drawn and unlike the others,
// black only where transparent (no opaque pixel turns black in 16 bits).
TEST(DemoBattlePictures, UnitSheetStrips) {
    const Bmp b = Bmp_Read("kfz\\general.bmp");
    ASSERT_EQ(b.width, 800);
    for (int k = 0; k < kGazouStripCount; ++k) {
        if (k == 1 || k == 12 || k == 14 || k == 25 || k == 27 || k == 38 || k == 40 || k == 51)
            continue;  // never cut
        const gazou_strip s = gazou_general_strips[k];
        std::vector<std::vector<std::array<uint8_t, 3>>> frames(kGazouStripFrames);
        for (int f = 0; f < kGazouStripFrames; ++f) {
            const int left = s.x + kGazouSpriteHaba * f;
            ASSERT_TRUE(Drawn(b, left, s.y, left + kGazouSpriteHaba, s.y + kGazouSpriteTakasa))
                << k << " " << f;
            for (int y = s.y; y < s.y + kGazouSpriteTakasa; ++y) {
                for (int x = left; x < left + kGazouSpriteHaba; ++x) {
                    const auto p = b.At(x, y);
                    frames[f].push_back(p);
                    if (!Black(p)) {
                        ASSERT_TRUE(p[0] >= 8 || p[1] >= 4 || p[2] >= 8) << k << " " << x << "," << y;
                    }
                }
            }
        }
        for (int f = 1; f < kGazouStripFrames; ++f)
            EXPECT_NE(frames[f], frames[f - 1]) << "strip " << k << " frame " << f;
    }
}

// The pictures of a work surface of the siege screen: the frame kits d, e, f and g of every rank.
std::vector<std::string> Koujou_Pictures(uint8_t surface) {
    switch (surface) {
        case kKoujouKitSurface:
            return Demo_Picture_Names("kfz\\kit_0#d.bmp");
        case kKoujouSokuPanelSurface:
            return Demo_Picture_Names("kfz\\kit_0#e.bmp");
        case kKoujouListSurface:
            return Demo_Picture_Names("kfz\\kit_0#f.bmp");
        case kKoujouListButtonSurface:
            return Demo_Picture_Names("kfz\\kit_0#g.bmp");
        default:
            return {};
    }
}

class DemoKoujouRect : public ::testing::TestWithParam<int> {};

// Every look of every piece the siege screen cuts lies on each of its pictures and is drawn; a
// keyed piece is black only where it is transparent (no opaque pixel turns black in 16 bits).
TEST_P(DemoKoujouRect, EveryLookIsDrawn) {
    const auto id = static_cast<koujou_rect_id>(GetParam());
    const koujou_rect& r = koujou_rects[id];
    SCOPED_TRACE(r.purpose);
    const std::vector<std::string> pictures = Koujou_Pictures(r.surface);
    ASSERT_EQ(pictures.size(), 7u);
    for (const std::string& file : pictures) {
        const Bmp b = Bmp_Read(file);
        for (int look = 0; look < Gazou_Ryouiki_Get(r.ryouiki).looks; ++look) {
            const gazou_rect box = Koujousen_Rect_Get(id, look);
            SCOPED_TRACE(file + " look " + std::to_string(look));
            EXPECT_TRUE(Drawn(b, box.left, box.top, box.right, box.bottom));
            for (int y = box.top; r.keyed == 1 && y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    const auto p = b.At(x, y);
                    if (!Black(p)) {
                        ASSERT_TRUE(p[0] >= 8 || p[1] >= 4 || p[2] >= 8) << x << "," << y;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, DemoKoujouRect, ::testing::Range(0, static_cast<int>(KOUJOU_RECT_COUNT)));

// The damaged siege backgrounds: every terrain, side and stage 1 to 4, 800 by 600 in 24 bits
// without a transparent pixel, and no two alike.
TEST(DemoSiegePictures, DamagedBackgroundsTellTerrainSideAndStageApart) {
    static constexpr const char* kTikei[] = {"mountain", "fmountain", "flat", "riverbank", "sea"};
    std::set<std::vector<uint8_t>> seen;
    for (const char* tikei : kTikei) {
        for (const char side : {'c', 'd'}) {
            for (int stage = 1; stage <= 4; ++stage) {
                const std::string name =
                    std::string("kfz\\") + tikei + "_" + side + std::to_string(stage) + ".bmp";
                SCOPED_TRACE(name);
                const Bmp b = Bmp_Read(name);
                ASSERT_EQ(b.width, 800);
                ASSERT_EQ(b.height, 600);
                uint16_t bits = 0;
                std::memcpy(&bits, &b.bytes[28], 2);
                EXPECT_EQ(bits, 24);
                for (int y = 0; y < 600; y += 7) {
                    for (int x = 0; x < 800; x += 5)
                        ASSERT_FALSE(Black(b.At(x, y))) << x << "," << y;
                }
                EXPECT_TRUE(seen.insert(b.bytes).second);
            }
        }
    }
}

}  // namespace
}  // namespace demo_test
