// The message texts: their colours, the centred title and the "$"-separated message line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "support/golden.h"
#include "support/platform_fixture.h"
#include "ui/mes_window.h"

namespace {

// Fill colour for the back buffer before each drawing; Blank and the comparisons treat any other
// pixel as drawn.
constexpr uint16_t kBackground = 0x2104;

class MesTextTest : public ::testing::Test {
protected:
    // Every test starts from reset platform and table state and a temporary data root; fonts are
    // created only once the window and display are up, and the test stops if any of the
    // kUiFontCount handles is 0.
    void SetUp() override {
        plat::headless::reset();
        Table_Registry_ResetAll();
        plat::set_data_root(folder_.path());
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        Font_All_Create();
        for (int f = 0; f < kUiFontCount; ++f)
            ASSERT_NE(sys_joutai.font[f], 0u) << f;
    }
    // Deletes and zeroes every font handle, tate_font included, so the next SetUp starts with no
    // fonts left over.
    void TearDown() override {
        for (uint32_t& font : sys_joutai.font) {
            plat::delete_font(font);
            font = 0;
        }
        plat::delete_font(tate_font);
        tate_font = 0;
        Gamen_WorkSurface_Release();
        plat::headless::reset();
        Table_Registry_ResetAll();
    }

    // The back buffer after the drawing, on a cleared background.
    template <typename Draw>
    static std::unique_ptr<plat::Surface> Picture(Draw draw) {
        // Clearing first means only what draw() adds differs from kBackground.
        plat::back_buffer().fill(kBackground);
        draw();
        // The 800x600 crop is returned as its own surface, so the result outlives the next Picture
        // call, which clears the back buffer again.
        return Surface_Crop(plat::back_buffer(), {0, 0, 800, 600});
    }
    // What Moji_Text_Out draws of the text.
    static std::unique_ptr<plat::Surface> Text(const char* text, int x, int y, int font, int r, int g,
                                               int b) {
        // The reference drawing: plain Moji_Text_Out with an explicit RGB, bracketed by the begin
        // and end calls.
        return Picture([&] {
            Moji_Byouga_Begin();
            Moji_Text_Out(text, x, y, font, r, g, b);
            Moji_Byouga_End();
        });
    }
    // Nothing was drawn when Ink_Box, measured against kBackground, reports a right edge of 0.
    static bool Blank(const plat::Surface& s) { return Ink_Box(s, kBackground).right == 0; }

    plat_test::TempFolder folder_;
};

struct colour_case {
    int number;
    int red;
    int green;
    int blue;
};
// Each message colour number from 0 to 8 with the RGB that Moji_Text_Out must be given to match
// it.
constexpr colour_case kColours[] = {
    {0, 0, 0, 0},     {1, 255, 0, 0},   {2, 40, 160, 0},    {3, 255, 255, 0}, {4, 0, 0, 255},
    {5, 124, 0, 255}, {6, 0, 255, 255}, {7, 255, 255, 255}, {8, 0, 255, 0},
};

TEST_F(MesTextTest, TheColoursByTheirNumbers) {
    for (const colour_case& c : kColours) {
        SCOPED_TRACE(c.number);
        const auto drawn = Picture([&] { Mes_Text_Out("■色", c.number, 100, 200, 1); });
        EXPECT_TRUE(Same_Pixels(*drawn, *Text("■色", 100, 200, 1, c.red, c.green, c.blue)));
    }
    // A number outside the table keeps the colour last set.
    Mes_Text_Out("■", 1, 100, 200, 1);
    const auto drawn = Picture([] { Mes_Text_Out("■", 9, 100, 200, 1); });
    EXPECT_TRUE(Same_Pixels(*drawn, *Text("■", 100, 200, 1, 255, 0, 0)));
}

TEST_F(MesTextTest, ATitleIsCentredAtY281Only) {
    // Twenty bytes of text, centred by half the font's height per byte.
    const char* title = "いかがいたしますか？";
    struct title_case {
        int font;
        int x;
    };
    // Expected x for each font; font 0 lands at the same x as font 1, and every case is drawn at y
    // 281.
    for (const title_case& c :
         {title_case{1, 330}, title_case{0, 330}, title_case{2, 340}, title_case{5, 320}}) {
        SCOPED_TRACE(c.font);
        const auto drawn = Picture([&] { Mes_Title_Out(title, MES_COLOUR_SIRO, MES_TITLE_Y, c.font); });
        EXPECT_FALSE(Blank(*drawn));
        EXPECT_TRUE(Same_Pixels(*drawn, *Text(title, c.x, 281, c.font, 255, 255, 255)));
    }
    // Y values near MES_TITLE_Y (276, 280, 282) must draw nothing at all.
    for (int y : {276, 280, 282}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(Blank(*Picture([&] { Mes_Title_Out(title, MES_COLOUR_SIRO, y, 1); })));
    }
}

TEST_F(MesTextTest, DollarsJoinUpToThreePiecesInWhite) {
    struct dollar_case {
        const char* text;
        const char* shown;
    };
    // A fourth piece is dropped, text without "$" is shown unchanged, and empty pieces ("$$表") add
    // nothing.
    for (const dollar_case& c : {dollar_case{"あ$い$う", "あいう"}, dollar_case{"あ$い$う$え", "あいう"},
                                 dollar_case{"甲乙", "甲乙"}, dollar_case{"$$表", "表"}}) {
        SCOPED_TRACE(c.shown);
        const auto drawn = Picture([&] { Mes_DollarText_Out(c.text, 0, 50, 60); });
        EXPECT_TRUE(Same_Pixels(*drawn, *Text(c.shown, 50, 60, 1, 255, 255, 255)));
    }
    // The message line writes this way at (6, 580).
    const auto line = Picture([] { Mes_Text_Disp("あ$い"); });
    EXPECT_TRUE(Same_Pixels(*line, *Text("あい", 6, 580, 1, 255, 255, 255)));
}

TEST_F(MesTextTest, ALongLineEndsWhereACharacterEnds) {
    // 63 one-byte characters, then double-byte ones: the 127-byte line holds 32 of them.
    std::string text(63, 'a');
    for (int i = 0; i < 40; ++i)
        text += "漢";
    std::string shown(63, 'a');
    // 63 bytes plus 32 two-byte characters make 127 bytes; a 33rd would need 129, so the line
    // stops after the 32nd.
    for (int i = 0; i < 32; ++i)
        shown += "漢";
    const auto drawn = Picture([&] { Mes_DollarText_Out(text.c_str(), 0, 0, 300); });
    EXPECT_TRUE(Same_Pixels(*drawn, *Text(shown.c_str(), 0, 300, 1, 255, 255, 255)));
}

}  // namespace
