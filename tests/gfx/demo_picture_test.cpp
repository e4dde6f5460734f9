// Screens drawn from the demo pictures: golden images of the please-wait screen and of a wipe
// frame, the please-wait screen on the real back-end, and the picture files themselves. They run
// where the demo folder is (HADOU4_DEMO_DIR; tests/gfx/tests.cmake sets it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/gamen_kirikae.h"
#include "core/suiteiti_syokika.h"
#include "core/table_registry.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "gfx/kirikae_wipe.h"
#include "map/kuni_piece.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "shell/transition.h"
#include "support/demo_dir.h"
#include "support/golden.h"

namespace {

void Ignore_Event(const plat::Event&) {}

class DemoScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder())) {
            GTEST_SKIP() << "no demo folder at " << Demo_Folder();
        }
        plat::headless::reset();
        plat::set_data_root(Demo_Folder());
        Table_Registry_ResetAll();
        Gamen_WorkSurface_Release();
        gamen_desktop_bpp = 16;
    }
    void TearDown() override {
        Gamen_WorkSurface_Release();
        plat::headless::reset();
    }
    // The display, the work surfaces and the fonts (no font-choice file: the standard face).
    static void Screen_Up() {
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, Ignore_Event));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Font_All_Create();
    }
};

TEST_F(DemoScreenTest, PleaseWaitScreenAtFortyPercent) {
    Screen_Up();
    ASSERT_EQ(Gamen_Bmp_Load(4, "kfz\\Pk_btn_sel.bmp"), 1);
    plat::back_buffer().fill(0xFFFF);
    suiteiti_syokika_percent = 40;
    Gamen_Oshirase_Draw();
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "oshirase40"));
}

TEST_F(DemoScreenTest, WipeFrameAtHeightTwelveOverTheTitle) {
    Screen_Up();
    ASSERT_EQ(Gamen_Bmp_Load(4, "map\\qov_back.bmp"), 1);
    Gamen_Surface_Blt(0, 0, 4, 0, 0, 800, 600, 0);
    gamen_kirikae.target_code = 6;
    gamen_kirikae.pending = 1;
    gamen_wipe.height = 12;
    Gamen_Wipe_Run();
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "wipe12"));
}

// The please-wait screen on the real back-end: its text and the button sheet's piece.
TEST_F(DemoScreenTest, PleaseWaitScreenOnTheRealBackEnd) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no X display";
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    plat::InitOptions options;
    options.backend = plat::Backend::Sdl;
    options.data_root = Demo_Folder();
    if (!plat::init(options)) {
        GTEST_SKIP() << "SDL could not start on the display";
    }
    Screen_Up();
    ASSERT_EQ(Gamen_Bmp_Load(4, "kfz\\Pk_btn_sel.bmp"), 1);
    suiteiti_syokika_percent = 40;
    Gamen_Oshirase_Draw();
    const plat::Surface& screen = plat::back_buffer();
    // The piece, keyed, at (496, 500).
    int piece_same = 0;
    for (int y = 0; y < 94; ++y) {
        for (int x = 0; x < 304; ++x) {
            const uint16_t src = gamen_surface[4]->pixel(432 + x, 88 + y);
            piece_same += src == 0 || screen.pixel(496 + x, 500 + y) == src ? 1 : 0;
        }
    }
    EXPECT_EQ(piece_same, 304 * 94);
    // Text ink on the cleared screen along the line at (304, 292), and nothing above it.
    int ink = 0;
    int stray = 0;
    for (int y = 292; y < 292 + 16; ++y) {
        for (int x = 304; x < 560; ++x) {
            ink += screen.pixel(x, y) != 0 ? 1 : 0;
            stray += screen.pixel(x, y - 40) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 300);
    EXPECT_EQ(stray, 0);
    Gamen_BackBuffer_Present();
    plat::destroy_window();
    plat::shutdown();
}

// Every picture the picture sets and the screen changes load is a 24-bit BMP of its size.
TEST_F(DemoScreenTest, EveryPictureTheSetsLoadIsThere) {
    std::vector<std::pair<std::string, int>> files = {
        {"kfz\\Pk_btn_sel.bmp", 800}, {"map\\qov_back.bmp", 800},  {"map\\map_mark.bmp", 800},
        {"map\\zenkuni03.bmp", 800},  {"map\\zenkuni04.bmp", 800}, {"map\\Zenkuni01.bmp", 800},
        {"map\\Zenkuni02.bmp", 800},  {"map\\zmap.bmp", 800},      {"map\\zmap2.bmp", 800},
        {"kfz\\general.bmp", 800},    {"movie\\kasen.bmp", 800},   {"map\\MAP_14.BMP", 480},
        {"kfz\\Pk_BTN_SEL.bmp", 800}, {"map\\map_00a.bmp", 480},   {"map\\map_00b.bmp", 480}};
    for (int r = 1; r <= 7; ++r) {
        for (char letter = 'a'; letter <= 'g'; ++letter) {
            files.push_back({"kfz\\kit_0" + std::to_string(r) + letter + ".bmp", 800});
        }
        files.push_back({"map\\wall0" + std::to_string(r - 1) + ".bmp", 800});
    }
    for (const char* terrain : {"mountain", "fmountain", "flat", "water", "sea"}) {
        for (const char* side : {"_c", "_d"}) {
            files.push_back({std::string("kfz\\") + terrain + side + ".bmp", 800});
        }
    }
    for (const char* folder : {"map\\", "map\\rain\\", "map\\snow\\"}) {
        for (int p = 0; p <= 64; ++p) {
            char name[16];
            std::snprintf(name, sizeof name, "map_%02d", p);
            const std::string base = std::string(folder) + (p == 0 ? "map_00a" : name) + ".bmp";
            files.push_back({base, 480});
        }
        files.push_back({std::string(folder) + "map_00b.bmp", 480});
    }
    for (const auto& [path, width] : files) {
        const std::optional<std::string> bytes = plat::read_file(path);
        ASSERT_TRUE(bytes.has_value()) << path;
        const auto image = plat::bmp_decode(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(),
                                            {false, 800, 600});
        ASSERT_TRUE(image.has_value()) << path;
        EXPECT_EQ(image->width, width) << path;
        EXPECT_EQ(image->height, width == 800 ? 600 : 480) << path;
    }
}

// The piece pictures agree with the piece tables: each piece is set at its centre in all three
// versions, and the whole-country map shows land there.
TEST_F(DemoScreenTest, PiecesLieWhereTheTablesSay) {
    ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
    ASSERT_EQ(Gamen_Bmp_Load(1, "map\\zmap.bmp"), 1);
    ASSERT_EQ(Gamen_Bmp_Load(2, "map\\Zenkuni01.bmp"), 1);
    ASSERT_EQ(Gamen_Bmp_Load(3, "map\\Zenkuni02.bmp"), 1);
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const kuni_piece_row& r = kuni_piece_table[p];
        const plat::Surface& pieces = *gamen_surface[p < KUNI_PIECE_SURFACE3_FIRST ? 2 : 3];
        const int w = r.right - r.left;
        const int cx = r.left + w / 2;
        const int cy = (r.top + r.bottom) / 2;
        for (int v = 0; v < 3; ++v) {
            EXPECT_NE(pieces.pixel(cx + v * w, cy), 0) << p << " version " << v;
        }
        EXPECT_EQ(gamen_surface[1]->pixel(r.x + w / 2, r.y + (r.bottom - r.top) / 2), pieces.pixel(cx, cy))
            << p;
    }
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const syoukuni_piece_row& r = syoukuni_piece_table[p];
        const int cx = (r.left + r.right) / 2;
        const int cy = (r.top + r.bottom) / 2;
        EXPECT_NE(gamen_surface[2]->pixel(cx, cy), 0) << p;
        EXPECT_NE(gamen_surface[2]->pixel(cx + 2 * r.shift, cy), 0) << p;
    }
    EXPECT_NE(gamen_surface[2]->pixel(308, 305), 0);  // province 0's inset
}

}  // namespace
