// The map on the demo folder (HADOU4_DEMO_DIR; tests/map/tests.cmake sets it): every province map
// loads, its road markers are recoloured by their links' costs, every castle is hit at its mark,
// every province at a point of its own, and golden pictures of the composed maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/fixed_ids.h"
#include "core/gamen_flag.h"
#include "core/jikoku_list.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "data/siro_zahyou.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_mark.h"
#include "map/map_view.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "support/golden.h"

namespace {

const char* Demo_Dir() {
    const char* dir = std::getenv("HADOU4_DEMO_DIR");
    return dir != nullptr && *dir != '\0' ? dir : nullptr;
}

class MapDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Demo_Dir() == nullptr)
            GTEST_SKIP() << "no demo folder (HADOU4_DEMO_DIR)";
        plat::headless::reset();
        plat::set_data_root(Demo_Dir());
        Table_Registry_ResetAll();
        Gamen_WorkSurface_Release();
        gamen_desktop_bpp = 16;
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Map_Dccf_Load();
        Scenario_Table_Clear();
        ASSERT_EQ(Scenario_Files_Read(1), 1);
    }
    void TearDown() override {
        Gamen_WorkSurface_Release();
        plat::headless::reset();
        Table_Registry_ResetAll();
    }
    static plat::Surface& Surface(int i) { return *gamen_surface[i]; }

    // The pictures of a province map: one, or the two parts of province 0.
    static std::vector<int> Parts(int kuni) {
        return kuni == KUNI_BUNKATU ? std::vector<int>{0, 1} : std::vector<int>{0};
    }
    // Whether a castle is drawn on the picture (its own castles and the other provinces' castles).
    static bool Drawn(int kuni, int part, int16_t castle) {
        if (kuni == KUNI_BUNKATU && Map_BunkatuZu_Check(castle, part) != 1)
            return false;
        const map_range own = kuni_siro_range[kuni];
        if (castle >= own.first && castle < own.end)
            return true;
        const map_range others = map_mark_range2[kuni];
        for (int s = others.first; s >= 0 && s < others.end; ++s) {
            if (map_mark_list2.siro[s] == castle)
                return true;
        }
        return false;
    }
    // The provinces where the house holds a castle, as the player's own province list.
    static void Own_List(int8_t house) {
        jikoku_list.count = 0;
        for (int kuni = 0; kuni < KUNI_MAX; ++kuni) {
            for (int c = kuni_siro_range[kuni].first; c < kuni_siro_range[kuni].end; ++c) {
                if (siro_table[c].house == house) {
                    jikoku_list.kuni[jikoku_list.count++] = static_cast<uint8_t>(kuni);
                    break;
                }
            }
        }
    }
    static int Band(int cost) {
        return cost >= 15 ? 50 : cost >= 12 ? 100 : cost >= 7 ? 150 : cost >= 2 ? 200 : 250;
    }
    static int First_Link_Cost(int16_t from, int16_t to) {
        for (const siro_rinsetu& l : siro_table[from].rinsetu) {
            if (l.neighbour == to)
                return l.travel_cost;
        }
        return -1;
    }
};

TEST_F(MapDemoTest, EveryProvinceMapLoadsInEveryWeather) {
    for (int kuni = 0; kuni < KUNI_MAX; ++kuni) {
        for (int part : Parts(kuni)) {
            for (int weather = 0; weather < 3; ++weather) {
                kuni_table[kuni].typhoon = weather == 1 ? 1 : 0;
                kuni_table[kuni].heavy_snow = weather == 2 ? 1 : 0;
                bunkatu_bubun = static_cast<uint8_t>(part);
                map_gamen.picture_w = map_gamen.picture_h = 0;
                Map_KuniGazou_Load(kuni);
                EXPECT_EQ(map_gamen.picture_w, 480) << kuni << " part " << part << " weather " << weather;
                EXPECT_EQ(map_gamen.picture_h, 480) << kuni << " part " << part << " weather " << weather;
            }
        }
    }
}

// Every way the game opens a province's view, in each scenario, shows as much of the province's
// picture as the 480 x 480 view holds, pixel for pixel: the map loaded with the pointer anywhere
// (province 0 places its view from the pointer), and loaded and centred on each of its castles as
// the command and information screens do. The view is drawn as the command screen draws it.
class MapDemoViewTest : public MapDemoTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        MapDemoTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Table_Registry_ResetAll();
        Map_Dccf_Load();
        Scenario_Table_Clear();
        ASSERT_EQ(Scenario_Files_Read(GetParam()), 1);
    }
    // How many of the view's rows show a whole row of the picture at the source's place, 1:1,
    // when the view is drawn over a screen of a colour no picture holds.
    static int Rows_Shown(const std::string& what) {
        const map_gamen_rec& m = map_gamen;
        const int w = std::min<int>(m.picture_w, MAP_VIEW_SIDE);
        const int h = std::min<int>(m.picture_h, MAP_VIEW_SIDE);
        const map_gamen_rect s = m.source;
        if (s.left < 0 || s.top < 0 || s.left + w > m.picture_w || s.top + h > m.picture_h) {
            ADD_FAILURE() << what << ": source " << s.left << "," << s.top << "," << s.right << ","
                          << s.bottom << " outside the picture";
            return 0;
        }
        plat::Surface& back = plat::back_buffer();
        back.fill(kUnder);
        Gamen_Surface_StretchBlt(m.screen.left, m.screen.top, m.screen.right, m.screen.bottom,
                                 MAP_VIEW_SURFACE, s.left, s.top, s.right, s.bottom, 0);
        const plat::Surface& view = Surface(MAP_VIEW_SURFACE);
        int rows = 0;
        for (int y = 0; y < h; ++y) {
            const uint16_t* shown = std::as_const(back).row(MAP_VIEW_TOP + y);
            const uint16_t* picture = view.row(s.top + y) + s.left;
            if (std::equal(shown, shown + w, picture))
                ++rows;
        }
        return rows;
    }
    static constexpr uint16_t kUnder = 0xF81F;
};

TEST_P(MapDemoViewTest, EveryProvinceViewShowsAllTheMapItsPictureHolds) {
    // Pointer places: the screen's corners, the map's corners and a castle list's row.
    const plat::Point pointers[] = {{0, 0}, {799, 599}, {0, 92}, {479, 571}, {340, 382}, {700, 300}};
    std::vector<bool> centred(SIRO_MAX, false);
    for (int kuni = 0; kuni < KUNI_MAX; ++kuni) {
        for (int part : Parts(kuni)) {
            const std::string where = "scenario " + std::to_string(GetParam()) + " province " +
                                      std::to_string(kuni) + " part " + std::to_string(part);
            bunkatu_bubun = static_cast<uint8_t>(part);
            for (const plat::Point at : pointers) {
                mouse_joutai.x = static_cast<int16_t>(at.x);
                mouse_joutai.y = static_cast<int16_t>(at.y);
                Map_Kuni_Load(kuni);
                ASSERT_EQ(map_gamen.current_province, kuni);
                ASSERT_GT(map_gamen.picture_h, 0) << where;
                const int want = std::min<int>(map_gamen.picture_h, MAP_VIEW_SIDE);
                EXPECT_EQ(Rows_Shown(where), want)
                    << where << " loaded with the pointer at " << at.x << "," << at.y;
            }
            const map_range own = kuni_siro_range[kuni];
            for (int c = own.first; c >= 0 && c < own.end && c < SIRO_MAX; ++c) {
                const int16_t castle = static_cast<int16_t>(c);
                if (siro_table[c].province != kuni)
                    continue;
                if (kuni == KUNI_BUNKATU && Map_BunkatuZu_Check(castle, part) != 1)
                    continue;
                // The screens choose province 0's part from the castle before they load its map.
                Map_BunkatuZu_Select(castle);
                Map_KuniGazou_Load(kuni);
                Map_SiroChuusin_Set(castle);
                const int want = std::min<int>(map_gamen.picture_h, MAP_VIEW_SIDE);
                EXPECT_EQ(Rows_Shown(where), want) << where << " centred on castle " << c;
                centred[c] = true;
            }
        }
    }
    for (int c = 0; c < SIRO_MAX; ++c) {
        const int kuni = siro_table[c].province;
        if (kuni >= 0 && kuni < KUNI_MAX && c >= kuni_siro_range[kuni].first &&
            c < kuni_siro_range[kuni].end) {
            EXPECT_TRUE(centred[c]) << "castle " << c << " never centred";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, MapDemoViewTest, ::testing::Values(1, 2, 3));

TEST_F(MapDemoTest, RoadMarkersNameTheRoadsOfThePictureAndTakeTheirCostColours) {
    // The mark sprites are left black, so the marks drawn by the load change no pixel.
    Surface(MAP_MARK_SURFACE).fill(0);
    gamen_pixel_shift shift{};
    ASSERT_EQ(Gamen_PixelShift_Get(MAP_VIEW_SURFACE, &shift), 1);
    for (int kuni = 0; kuni < KUNI_MAX; ++kuni) {
        const int pairs = Map_Ddccf_Count_Get(kuni);
        const int limit = pairs + (kuni == KUNI_BUNKATU ? 3 : 2);
        for (int part : Parts(kuni)) {
            SCOPED_TRACE("province " + std::to_string(kuni) + " part " + std::to_string(part));
            bunkatu_bubun = static_cast<uint8_t>(part);
            char path[32];
            Map_KuniGazou_Name(kuni, path, sizeof path);
            const std::optional<std::string> file = plat::read_file(path);
            ASSERT_TRUE(file.has_value());
            const std::optional<plat::BmpImage> image = plat::bmp_decode(
                reinterpret_cast<const uint8_t*>(file->data()), file->size(), {false, 800, 600});
            ASSERT_TRUE(image.has_value());
            // Each road's pair, and which of them the picture must show.
            std::map<int, ddccf_pair> road;
            std::set<int> wanted;
            for (int k = 1; k <= pairs; ++k) {
                ddccf_pair pair{};
                ASSERT_EQ(Map_Ddccf_Pair_Get(kuni, k, &pair), 1);
                road[k] = pair;
                if (Drawn(kuni, part, pair.siro) && Drawn(kuni, part, pair.rinsetu))
                    wanted.insert(k);
            }
            if (kuni == KUNI_BUNKATU && part == 1) {
                road[MICHI_MARKER_TOKUBETU] = {MICHI_TOKUBETU_SIRO, MICHI_TOKUBETU_RINSETU};
                wanted.insert(MICHI_MARKER_TOKUBETU);
            }
            std::map<int, std::vector<std::pair<int, int>>> markers;
            for (int y = 0; y < image->height; ++y) {
                for (int x = 0; x < image->width; ++x) {
                    const uint8_t* p = image->pixel(x, y);
                    if (p[2] != 0 && p[1] == 0 && p[0] == 0 && p[2] < limit)
                        markers[p[2]].push_back({x, y});
                }
            }
            std::set<int> seen;
            for (const auto& [k, at] : markers) {
                seen.insert(k);
                EXPECT_EQ(wanted.count(k), 1u) << "red " << k << " names no road of the picture";
            }
            EXPECT_EQ(seen, wanted);
            Map_Kuni_Load(kuni);
            for (const auto& [k, at] : markers) {
                if (road.count(k) == 0)
                    continue;
                const int cost = First_Link_Cost(road[k].siro, road[k].rinsetu);
                ASSERT_GE(cost, 0) << "road " << k;
                const uint16_t want = Gamen_Pixel_Make(shift, Band(cost), 0, 0);
                for (const auto& [x, y] : at)
                    ASSERT_EQ(Surface(MAP_VIEW_SURFACE).pixel(x, y), want)
                        << "road " << k << " at " << x << "," << y;
            }
            // The same picture loaded again after a road's cost changed (the picture itself
            // kept from the load before) shows the road in its new colour, the others as they were.
            const auto first = std::find_if(markers.begin(), markers.end(),
                                            [&road](const auto& m) { return road.count(m.first) != 0; });
            if (first == markers.end())
                continue;
            const ddccf_pair changed = road[first->first];
            uint8_t* cost = nullptr;
            for (siro_rinsetu& l : siro_table[changed.siro].rinsetu) {
                if (cost == nullptr && l.neighbour == changed.rinsetu)
                    cost = &l.travel_cost;
            }
            ASSERT_NE(cost, nullptr);
            const uint8_t was = *cost;
            *cost = static_cast<uint8_t>(was >= 15 ? 1 : 20);
            Map_Kuni_Load(kuni);
            for (const auto& [k, at] : markers) {
                if (road.count(k) == 0)
                    continue;
                const int band = Band(First_Link_Cost(road[k].siro, road[k].rinsetu));
                const uint16_t want = Gamen_Pixel_Make(shift, band, 0, 0);
                for (const auto& [x, y] : at)
                    ASSERT_EQ(Surface(MAP_VIEW_SURFACE).pixel(x, y), want)
                        << "again: road " << k << " at " << x << "," << y;
            }
            *cost = was;
        }
    }
}

TEST_F(MapDemoTest, EveryCastleIsHitAtItsMarkCentreOnItsOwnMap) {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int kuni = siro_table[c].province;
        Map_BunkatuZu_Select(c);
        const map_zahyou at = siro_mark_zahyou[c];
        mouse_joutai.x = static_cast<int16_t>(at.x + 16);
        mouse_joutai.y = static_cast<int16_t>(at.y + 16 + 92);
        EXPECT_EQ(Map_Siro_HitTest(mouse_joutai.x, mouse_joutai.y, kuni), c);
    }
}

// A province map is a close view of the walks' map space: castles lie on it in the same order,
// east to west and north to south, as the walks see them.
TEST_F(MapDemoTest, ProvinceMapsShowTheCastlesAsTheWalksPlaceThem) {
    for (int kuni = 0; kuni < KUNI_MAX; ++kuni) {
        const map_range r = kuni_siro_range[kuni];
        for (int a = r.first; a < r.end; ++a) {
            for (int b = r.first; b < r.end; ++b) {
                if (kuni == KUNI_BUNKATU && Map_BunkatuZu_Check(static_cast<int16_t>(a), 0) !=
                                                Map_BunkatuZu_Check(static_cast<int16_t>(b), 0))
                    continue;
                if (siro_zahyou_table[a].x < siro_zahyou_table[b].x) {
                    EXPECT_LE(siro_mark_zahyou[a].x, siro_mark_zahyou[b].x) << a << " " << b;
                }
                if (siro_zahyou_table[a].y < siro_zahyou_table[b].y) {
                    EXPECT_LE(siro_mark_zahyou[a].y, siro_mark_zahyou[b].y) << a << " " << b;
                }
            }
        }
    }
}

TEST_F(MapDemoTest, EveryProvinceIsHitAtAPointOnlyItsPieceCovers) {
    const auto covered = [](int kuni, int mx, int my) {
        const kuni_piece_row& r = kuni_piece_table[kuni];
        const int px = mx - r.x + r.left;
        const int py = my - r.y + r.top;
        if (px < r.left || px >= r.right || py < r.top || py >= r.bottom)
            return false;
        return Surface(kuni < KUNI_PIECE_SURFACE3_FIRST ? 2 : 3).pixel(px, py) != 0;
    };
    for (const auto& sheets : {std::pair{"map\\Zenkuni01.bmp", "map\\Zenkuni02.bmp"},
                               std::pair{"map\\zenkuni03.bmp", "map\\zenkuni04.bmp"}}) {
        ASSERT_EQ(Gamen_Bmp_Load(2, sheets.first), 1);
        ASSERT_EQ(Gamen_Bmp_Load(3, sheets.second), 1);
        for (int kuni = 0; kuni < KUNI_MAX; ++kuni) {
            const kuni_piece_row& r = kuni_piece_table[kuni];
            bool tested = false;
            for (int my = r.y; my < r.y + r.bottom - r.top && !tested; ++my) {
                for (int mx = r.x; mx < r.x + r.right - r.left && !tested; ++mx) {
                    bool alone = covered(kuni, mx, my) && !(mx >= 597 && mx <= 709 && my >= 215 && my <= 315);
                    for (int other = 0; other < KUNI_MAX && alone; ++other)
                        alone = other == kuni || !covered(other, mx, my);
                    if (!alone)
                        continue;
                    mouse_joutai.x = static_cast<int16_t>(mx);
                    mouse_joutai.y = static_cast<int16_t>(my + 92);
                    EXPECT_EQ(Map_Kuni_HitTest(), kuni) << sheets.first << " at " << mx << "," << my;
                    tested = true;
                }
            }
            EXPECT_TRUE(tested) << "province " << kuni << " has no point of its own";
        }
    }
}

TEST_F(MapDemoTest, GoldenWholeCountryMapProvinceMapAndOwnProvinces) {
    ASSERT_EQ(Gamen_Bmp_Load(1, "map\\zmap.bmp"), 1);
    ASSERT_EQ(Gamen_Bmp_Load(2, "map\\Zenkuni01.bmp"), 1);
    ASSERT_EQ(Gamen_Bmp_Load(3, "map\\Zenkuni02.bmp"), 1);
    ASSERT_EQ(Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp"), 1);
    Map_KuniPiece_Compose();
    EXPECT_TRUE(Golden_Match(Surface(1), "map_zenkoku"));

    // Province 14 for the house that holds its first castle, its cells built first.
    const int8_t house = siro_table[kuni_siro_range[14].first].house;
    ASSERT_NE(house, -1);
    sys_joutai.player_house = sys_joutai.acting_house = house;
    sys_joutai.partner_house = -1;
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Map_SiroMark_Reset(c);
    Map_Kuni_Load(14);
    EXPECT_TRUE(Golden_Match(*Surface_Crop(Surface(MAP_VIEW_SURFACE), {0, 0, 480, 480}), "map_kuni14"));

    // The whole-country map on the screen with the house's own provinces lit.
    Own_List(house);
    ASSERT_GT(jikoku_list.count, 0);
    siji_sentaku.dialog_open = 0;
    plat::back_buffer().fill(0);
    Gamen_Surface_Blt(0, 92, 1, 0, 0, 800, 508, 0);
    Map_JikokuHighlight_Draw();
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "map_jikoku"));
}

// The command screen keeps the whole-country map with the player's provinces lit as one picture:
// what it shows must be what drawing the map and the pass leaves, on the first frame, on a frame
// after a dialog or a fade wrote over the map and went away, and after the provinces lit or the
// map picture changed.
TEST_F(MapDemoTest, KeptWholeCountryMapShowsWhatTheMapAndThePassDraw) {
    ASSERT_EQ(Gamen_Bmp_Load(1, "map\\zmap.bmp"), 1);
    ASSERT_EQ(Gamen_Bmp_Load(2, "map\\Zenkuni01.bmp"), 1);
    ASSERT_EQ(Gamen_Bmp_Load(3, "map\\Zenkuni02.bmp"), 1);
    Map_KuniPiece_Compose();
    const int8_t house = siro_table[kuni_siro_range[14].first].house;
    ASSERT_NE(house, -1);
    sys_joutai.player_house = sys_joutai.acting_house = house;
    sys_joutai.partner_house = -1;
    siji_sentaku.dialog_open = 0;
    Own_List(house);
    ASSERT_GT(jikoku_list.count, 1);
    constexpr int kTop = 92;
    constexpr int kHeight = 480;
    plat::Surface& back = plat::back_buffer();
    auto shown = [&] {
        std::vector<uint16_t> pixels;
        for (int y = 0; y < back.height(); ++y) {
            const uint16_t* row = std::as_const(back).row(y);
            pixels.insert(pixels.end(), row, row + back.width());
        }
        return pixels;
    };
    // What drawing the map and the pass leaves over a screen that shows `under`.
    auto direct = [&](uint16_t under) {
        back.fill(under);
        Gamen_Surface_Blt(0, kTop, 1, 0, 0, 800, kHeight, 0);
        Map_JikokuHighlight_Draw();
        return shown();
    };
    std::vector<uint16_t> want = direct(0x1234);
    back.fill(0x1234);
    ASSERT_TRUE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
    EXPECT_TRUE(shown() == want) << "first frame";
    ASSERT_TRUE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
    EXPECT_TRUE(shown() == want) << "a frame that only waits";

    back.fill_rect({100, 150, 500, 400}, 0xFFFF);
    ASSERT_TRUE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
    EXPECT_TRUE(shown() == want) << "after a dialog covered part of the map";
    plat::Locked l = back.lock();
    for (int y = 0; y < l.height; ++y)
        std::fill_n(reinterpret_cast<uint16_t*>(l.bits + y * l.pitch), l.width, uint16_t{0x0841});
    back.unlock();
    back.fill_rect({0, 0, 800, kTop}, 0x1234);
    back.fill_rect({0, kTop + kHeight, 800, 600}, 0x1234);
    ASSERT_TRUE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
    EXPECT_TRUE(shown() == want) << "after a fade wrote the whole screen";

    --jikoku_list.count;
    want = direct(0x1234);
    back.fill(0x1234);
    ASSERT_TRUE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
    EXPECT_TRUE(shown() == want) << "after a province was lost";

    Surface(1).fill_rect({200, 100, 300, 200}, 0x001F);
    want = direct(0x1234);
    back.fill(0x1234);
    ASSERT_TRUE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
    EXPECT_TRUE(shown() == want) << "after the map picture changed";

    // Inside a dialog of the player's own turn the pass draws the castle marks: not kept.
    siji_sentaku.dialog_open = 1;
    EXPECT_FALSE(Map_ZenkokuJikoku_Draw(kTop, kHeight));

    // A dialog's province mark mode 0 (every province, those of its list lit), a proposal waiting
    // and the system pop-up (nothing lit) are kept as well: after each kind of change the kept
    // picture is what the map and the pass draw.
    gamen_flag.kuni_mark = 1;
    gamen_flag.kuni_mark_mode = 0;
    siji_sagyou.province_count = 2;
    siji_sagyou.province_list[0] = 14;
    siji_sagyou.province_list[1] = 3;
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"mark mode 0", [] {}},
        {"a frame that only waits", [] {}},
        {"a province more in the list", [] { siji_sagyou.province_list[siji_sagyou.province_count++] = 20; }},
        {"a province less in the list", [] { --siji_sagyou.province_count; }},
        {"a dialog drawn over the map",
         [] {
             plat::back_buffer().fill_rect({100, 150, 500, 400}, 0xFFFF);
         }},
        {"the pieces picture changed",
         [] {
             Surface(2).fill_rect({0, 0, 40, 40}, 0x07E0);
         }},
        {"a proposal waiting", [] { sys_joutai.partner_house = 3; }},
        {"the proposal answered", [] { sys_joutai.partner_house = -1; }},
        {"the system pop-up", [] { sys_joutai.meirei_bangou = 110; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        plat::Surface scratch(back.width(), back.height());
        plat::blit(scratch, 0, 0, back, {0, 0, back.width(), back.height()}, false);
        want = direct(0x1234);
        plat::blit(back, 0, 0, scratch, {0, 0, back.width(), back.height()}, false);
        back.fill_rect({0, 0, 800, kTop}, 0x1234);
        back.fill_rect({0, kTop + kHeight, 800, 600}, 0x1234);
        ASSERT_TRUE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
        EXPECT_TRUE(shown() == want);
    }
    // The small map's mark mode and the castle marks are drawn as they stand.
    sys_joutai.meirei_bangou = 0;
    gamen_flag.kuni_mark_mode = 2;
    EXPECT_FALSE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 1;
    EXPECT_FALSE(Map_ZenkokuJikoku_Draw(kTop, kHeight));
}

}  // namespace
