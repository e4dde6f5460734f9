// Faces and fonts: the Japanese face list, the Windows face names, sizes and widths, clipping and
// shutdown.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "text_golden.h"

namespace {

plat::FontSpec Spec(int height, int width = 0) {
    plat::FontSpec spec;
    spec.height = height;
    spec.width = width;
    return spec;
}

TEST(TextFaceTest, JapaneseFacesAreSortedUniqueAndNamedInCp932) {
    const std::vector<plat::FaceInfo> faces = plat::enum_japanese_faces();
    ASSERT_FALSE(faces.empty());
    ASSERT_LE(faces.size(), 32u);
    bool gothic = false;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(faces[i - 1].family, faces[i].family);
        }
        EXPECT_NE(faces[i].family[0], '@');
        if (faces[i].family == "IPAGothic") {
            gothic = true;
            EXPECT_EQ(faces[i].name, "IPAゴシック");  // CP932 bytes (this file's literals are CP932)
            EXPECT_EQ(plat::cp932_to_utf8(faces[i].name), faces[i].family_ja);
        }
    }
    EXPECT_TRUE(gothic);
}

TEST(TextFaceTest, WindowsAndListedNamesMapToTheIpaFamilies) {
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"@ＭＳ 明朝", "IPAMincho"},
        {"IPA P明朝", "IPAPMincho"},
        {"IPAPGothic", "IPAPGothic"},
        {"ipamincho", "IPAMincho"},
        {"No Such Face", "IPAGothic"},
        {"", "IPAGothic"},
        {"@", "IPAGothic"},
    };
    for (const Case& c : cases) {
        const plat::FontId font = plat::create_font(Spec(16), c.face);
        EXPECT_EQ(plat::font_family(font), c.family) << plat::cp932_to_utf8(c.face);
        plat::delete_font(font);
    }
}

TEST(TextFaceTest, HeightIsTheEmAndWidthsAreMeasured) {
    struct Case {
        int height;
        int width;
        const char* text;
        int advance;
    };
    const Case cases[] = {
        {16, 0, "a", 8},    {16, 0, "大", 16},     {16, 0, "ｱ", 8}, {10, 5, "ab", 10},
        {10, 10, "ab", 20}, {12, 0, "大名家", 36}, {12, 0, "", 0},  {12, 0, "a\nb", 12},
    };
    for (const Case& c : cases) {
        const plat::FontId font =
            plat::create_font_from_file(Spec(c.height, c.width), plat::pinned_gothic_file());
        EXPECT_EQ(plat::text_width(font, c.text), c.advance) << c.height << " " << c.width << " " << c.text;
        plat::delete_font(font);
    }
    const plat::FontId font = plat::create_font_from_file(Spec(12), plat::pinned_gothic_file());
    const plat::FontMetrics m = plat::font_metrics(font);
    EXPECT_EQ(m.height, 12);
    EXPECT_EQ(m.ascent, 11);
    EXPECT_EQ(m.descent, 1);
    plat::delete_font(font);

    // The proportional face measures each letter.
    const plat::FontId p = plat::create_font(Spec(16), "ＭＳ Ｐゴシック");
    EXPECT_LT(plat::text_width(p, "i"), plat::text_width(p, "m"));
    plat::delete_font(p);
}

TEST(TextFaceTest, TextIsClippedToTheSurface) {
    const plat::FontId font = plat::create_font_from_file(Spec(16), plat::pinned_gothic_file());
    plat::Surface s(40, 20);
    s.fill(0);
    plat::draw_text(s, font, "大名家大名家", -8, -8, plat::Rgb{255, 255, 255});
    plat::draw_text(s, font, "大名家", 32, 12, plat::Rgb{255, 255, 255});
    plat::draw_text_vertical(s, font, "大名家ab", 4, -30, plat::Rgb{255, 255, 255});
    plat::draw_text_vertical(s, font, "大名家ab", 50, 10, plat::Rgb{255, 255, 255});
    const plat::Rect ink = Text_Ink_Box(s, 0);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.right, 40);
    EXPECT_EQ(ink.bottom, 20);
    plat::delete_font(font);
}

TEST(TextFaceTest, ShutdownReleasesEveryFontAndFontsCanBeMadeAgain) {
    const plat::FontId font = plat::create_font(Spec(16), "ＭＳ ゴシック");
    ASSERT_TRUE(plat::font_exists(font));
    plat::shutdown();
    EXPECT_FALSE(plat::font_exists(font));
    EXPECT_EQ(plat::text_width(font, "a"), 0);

    const plat::FontId again = plat::create_font(Spec(16), "ＭＳ ゴシック");
    EXPECT_NE(again, font);
    EXPECT_EQ(plat::font_family(again), "IPAGothic");
    plat::delete_font(again);
    EXPECT_EQ(plat::create_font_from_file(Spec(16), "/nonexistent/font.ttf"), 0u);
    EXPECT_EQ(plat::create_font_from_file(Spec(0), plat::pinned_gothic_file()), 0u);
}

}  // namespace
