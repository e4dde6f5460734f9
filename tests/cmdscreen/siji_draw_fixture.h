// The command screen's drawing tests: the display, the work surfaces and the fonts on the headless
// back-end, the frame kit of the demo folder in work surface 0, a world built in code, and
// expected pictures composed from the kit's pieces and from texts drawn with Moji_Text_Out.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_kit.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/golden.h"

// One step of an expected picture: a piece of a work surface, or a text.
struct siji_op {
    enum Kind { Blit, Text } kind = Blit;
    int x = 0;
    int y = 0;
    int surface = kSijiKitSurface;
    siji_kit_rect src{};
    bool keyed = false;
    std::string text;
    int font = 0;
};

inline siji_op Kit(int x, int y, siji_kit_rect r, bool keyed = false) {
    siji_op op;
    op.x = x;
    op.y = y;
    op.src = r;
    op.keyed = keyed;
    return op;
}
inline siji_op Piece(int surface, int x, int y, siji_kit_rect r) {
    siji_op op = Kit(x, y, r);
    op.surface = surface;
    return op;
}
// A white text, as the command screen draws them.
inline siji_op Text(const std::string& text, int x, int y, int font) {
    siji_op op;
    op.kind = siji_op::Text;
    op.text = text;
    op.x = x;
    op.y = y;
    op.font = font;
    return op;
}

class SijiDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder())) {
            GTEST_SKIP() << "no demo folder at " << Demo_Folder();
        }
        plat::headless::reset();
        plat::set_data_root(Demo_Folder());
        Fixture_World_Reset();
        Gamen_WorkSurface_Release();
        gamen_desktop_bpp = 16;
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Font_All_Create();
        Call_Tables_Reset();
        // Nothing outside the drawing under test runs unless a test asks for it.
        siji_calls.teban_jike_mikoudou = [] { return 0; };
        siji_calls.map_kunihighlight_draw = [] {};
        siji_calls.map_jikokuhighlight_draw = [] {};
        siji_calls.kuni_jouhou_keisan = [] { return 1; };
        Kit_Load('a');
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kPlayer;
        sys_joutai.partner_house = -1;
    }
    void TearDown() override {
        Call_Tables_Reset();
        Gamen_WorkSurface_Release();
        plat::headless::reset();
    }

    static constexpr int8_t kPlayer = 1;

    // The frame kit of rank 1 with the letter given in work surface 0.
    static void Kit_Load(char letter) {
        char path[32];
        std::snprintf(path, sizeof path, "kfz\\kit_01%c.bmp", letter);
        ASSERT_EQ(Gamen_Bmp_Load(kSijiKitSurface, path), 1) << path;
    }
    static void Clear() { plat::back_buffer().fill(0); }
    static std::unique_ptr<plat::Surface> Shot() {
        return Surface_Crop(plat::back_buffer(), {0, 0, 800, 600});
    }
    // The picture the steps make on a cleared back buffer.
    static std::unique_ptr<plat::Surface> Expected(const std::vector<siji_op>& ops) {
        Clear();
        for (const siji_op& op : ops) {
            if (op.kind == siji_op::Blit) {
                Gamen_Surface_Blt(op.x, op.y, op.surface, op.src.left, op.src.top, op.src.right,
                                  op.src.bottom, op.keyed ? 1 : 0);
            } else {
                Moji_Byouga_Begin();
                Moji_Text_Out(op.text.c_str(), op.x, op.y, op.font, 255, 255, 255);
                Moji_Byouga_End();
            }
        }
        return Shot();
    }
    // Where two pictures first differ, for a failure message.
    static ::testing::AssertionResult Same(const plat::Surface& actual, const plat::Surface& expected) {
        for (int y = 0; y < actual.height(); ++y) {
            for (int x = 0; x < actual.width(); ++x) {
                if (actual.pixel(x, y) != expected.pixel(x, y)) {
                    return ::testing::AssertionFailure()
                           << "first difference at (" << x << ", " << y << "): drawn " << actual.pixel(x, y)
                           << ", expected " << expected.pixel(x, y);
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    // Runs the drawing on a cleared back buffer and compares the picture with the steps'.
    template <typename Draw>
    static ::testing::AssertionResult Draws(Draw draw, const std::vector<siji_op>& ops) {
        Clear();
        draw();
        const std::unique_ptr<plat::Surface> actual = Shot();
        const std::unique_ptr<plat::Surface> expected = Expected(ops);
        return Same(*actual, *expected);
    }
    // Whether the back buffer shows the kit piece at (x, y); keyed pieces leave their black pixels
    // out of the comparison.
    static ::testing::AssertionResult Shows(int x, int y, siji_kit_rect r, bool keyed = false,
                                            int surface = kSijiKitSurface) {
        const plat::Surface& src = *gamen_surface[surface];
        const plat::Surface& screen = plat::back_buffer();
        for (int sy = r.top; sy < r.bottom; ++sy) {
            for (int sx = r.left; sx < r.right; ++sx) {
                const uint16_t want = src.pixel(sx, sy);
                const int dx = x + sx - r.left;
                const int dy = y + sy - r.top;
                if ((keyed && want == 0) || dx < 0 || dy < 0 || dx >= 800 || dy >= 600)
                    continue;
                if (screen.pixel(dx, dy) != want)
                    return ::testing::AssertionFailure()
                           << "(" << dx << ", " << dy << ") is not the piece's (" << sx << ", " << sy << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // Whether nothing was drawn into the rectangle of the cleared back buffer.
    static ::testing::AssertionResult Blank(plat::Rect r) {
        const plat::Surface& screen = plat::back_buffer();
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (screen.pixel(x, y) != 0)
                    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") was drawn";
            }
        }
        return ::testing::AssertionSuccess();
    }
};
