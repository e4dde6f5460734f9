// Faces and fonts: the Japanese face list, the Windows face names, sizes and widths, clipping and
// shutdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "support/golden.h"
#include "support/platform_fixture.h"

namespace {

// Only height and width are set; every other field keeps its default. The cases below show that
// width 0 keeps the face's own width, so "a" at height 16 measures 8.
plat::FontSpec Spec(int height, int width = 0) {
    plat::FontSpec spec;
    spec.height = height;
    spec.width = width;
    return spec;
}

// The list must not be empty, holds at most 32 entries and starts with IPAGothic, whose CP932 name
// converts to its family_ja. The remaining entries are strictly ordered by family, and none starts
// with '@'.
TEST(TextFaceTest, JapaneseFacesStartWithIpaGothicAndAreNamedInCp932) {
    const std::vector<plat::FaceInfo> faces = plat::enum_japanese_faces();
    ASSERT_FALSE(faces.empty());
    ASSERT_LE(faces.size(), 32u);
    EXPECT_EQ(faces[0].family, "IPAGothic");
    EXPECT_EQ(faces[0].name, "IPAゴシック");  // CP932 bytes (this file's literals are CP932)
    EXPECT_EQ(plat::cp932_to_utf8(faces[0].name), faces[0].family_ja);
    for (size_t i = 1; i < faces.size(); ++i) {
        // The order is checked only from the pair (1, 2) onward, because entry 0 leads whatever
        // its place in the sort.
        if (i > 1) {
            EXPECT_LT(faces[i - 1].family, faces[i].family);
        }
        EXPECT_NE(faces[i].family, "IPAGothic");
        EXPECT_NE(faces[i].family[0], '@');
    }
}

// The order alone, on the family lists of machines with other Japanese fonts, in the order
// fontconfig might report them.
TEST(TextFaceTest, FaceOrderPutsTheStandardGothicFirstThenTheOthersByName) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        Names installed;
        Names listed;
    };
    // In every case the remaining families follow byte order. When IPAGothic is absent, IPAMincho
    // leads instead, so "Droid Sans Fallback" comes second even though it sorts first.
    const Case cases[] = {
        {"IPA only",
         {"IPAPMincho", "IPAMincho", "IPAGothic", "IPAPGothic"},
         {"IPAGothic", "IPAMincho", "IPAPGothic", "IPAPMincho"}},
        {"with Droid Sans Fallback",
         {"IPAMincho", "Droid Sans Fallback", "IPAPGothic", "IPAGothic", "IPAPMincho"},
         {"IPAGothic", "Droid Sans Fallback", "IPAMincho", "IPAPGothic", "IPAPMincho"}},
        {"with Noto Sans CJK JP",
         {"Noto Sans CJK JP", "IPAPMincho", "Noto Sans Mono CJK JP", "IPAMincho", "IPAGothic", "IPAPGothic"},
         {"IPAGothic", "IPAMincho", "IPAPGothic", "IPAPMincho", "Noto Sans CJK JP", "Noto Sans Mono CJK JP"}},
        {"with both and IPAex",
         {"Noto Sans CJK JP", "IPAexGothic", "Droid Sans Fallback", "IPAGothic", "AR PL UMing TW"},
         {"IPAGothic", "AR PL UMing TW", "Droid Sans Fallback", "IPAexGothic", "Noto Sans CJK JP"}},
        {"IPAGothic missing",
         {"Noto Sans CJK JP", "IPAPGothic", "Droid Sans Fallback", "IPAMincho"},
         {"IPAMincho", "Droid Sans Fallback", "IPAPGothic", "Noto Sans CJK JP"}},
        {"no IPA face",
         {"Noto Sans CJK JP", "Droid Sans Fallback"},
         {"Droid Sans Fallback", "Noto Sans CJK JP"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<plat::FaceInfo> installed;
        // The file is set to family + ".ttf", so the check below proves that each entry keeps its
        // own file after reordering.
        for (const std::string& family : c.installed) {
            installed.push_back(plat::FaceInfo{family, family, "", family + ".ttf"});
        }
        Names listed;
        for (const plat::FaceInfo& face : plat::order_japanese_faces(installed)) {
            listed.push_back(face.family);
            EXPECT_EQ(face.file, face.family + ".ttf") << c.what;  // each entry moves whole
        }
        EXPECT_EQ(listed, c.listed) << c.what;
    }

    // Forty families sorting before it: IPAGothic still leads the 32 listed.
    std::vector<plat::FaceInfo> many;
    // Face100 to Face139 are pushed in descending order, so the function itself must sort them,
    // and IPAGothic comes last.
    for (int i = 39; i >= 0; --i) {
        const std::string family = "Face" + std::to_string(100 + i);
        many.push_back(plat::FaceInfo{family, family, "", ""});
    }
    many.push_back(plat::FaceInfo{"IPAGothic", "IPAGothic", "", ""});
    const std::vector<plat::FaceInfo> listed = plat::order_japanese_faces(many);
    // IPAGothic plus Face100 to Face130 makes 32 entries. Face131 to Face139 are dropped.
    ASSERT_EQ(listed.size(), 32u);
    EXPECT_EQ(listed[0].family, "IPAGothic");
    EXPECT_EQ(listed[1].family, "Face100");
    EXPECT_EQ(listed[31].family, "Face130");
}

TEST(TextFaceTest, WindowsAndListedNamesMapToTheIpaFamilies) {
    struct Case {
        const char* face;
        const char* family;
    };
    // A leading '@' is ignored ("@ＭＳ 明朝" maps to IPAMincho). Family names match regardless of case
    // ("ipamincho"). An unknown name, an empty name or a lone "@" falls back to IPAGothic.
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
        // The literals are CP932, so the face is converted before it goes into the failure
        // message.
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
    // At width 0, half-width glyphs take half the height and full-width glyphs the whole height:
    // 12-high "大名家" measures 3*12 = 36. A given width sets the half-width advance, so "ab" at
    // width 5 measures 10. In "a\nb" the newline adds nothing: 6 + 6 = 12.
    const Case cases[] = {
        {16, 0, "a", 8},    {16, 0, "大", 16},     {16, 0, "ｱ", 8}, {10, 5, "ab", 10},
        {10, 10, "ab", 20}, {12, 0, "大名家", 36}, {12, 0, "", 0},  {12, 0, "a\nb", 12},
    };
    for (const Case& c : cases) {
        // The fonts are made from the pinned file, not by face name, so the widths do not depend
        // on which faces the machine has.
        const plat::FontId font =
            plat::create_font_from_file(Spec(c.height, c.width), plat::pinned_gothic_file());
        EXPECT_EQ(plat::text_width(font, c.text), c.advance) << c.height << " " << c.width << " " << c.text;
        plat::delete_font(font);
    }
    const plat::FontId font = plat::create_font_from_file(Spec(12), plat::pinned_gothic_file());
    const plat::FontMetrics m = plat::font_metrics(font);
    // At height 12 the ascent (11) plus the descent (1) make up the whole height.
    EXPECT_EQ(m.height, 12);
    EXPECT_EQ(m.ascent, 11);
    EXPECT_EQ(m.descent, 1);
    plat::delete_font(font);

    // The proportional face measures each letter.
    const plat::FontId p = plat::create_font(Spec(16), "ＭＳ Ｐゴシック");
    // The proportional face measures per letter, so "i" must be narrower than "m".
    EXPECT_LT(plat::text_width(p, "i"), plat::text_width(p, "m"));
    plat::delete_font(p);
}

TEST(TextFaceTest, TextIsClippedToTheSurface) {
    const plat::FontId font = plat::create_font_from_file(Spec(16), plat::pinned_gothic_file());
    plat::Surface s(40, 20);
    s.fill(0);
    // These draws start above and left of the surface, run past its right and bottom edges, and
    // one lies wholly to the right. The ink must reach every edge of the 40x20 surface without
    // anything being written outside it.
    plat::draw_text(s, font, "大名家大名家", -8, -8, plat::Rgb{255, 255, 255});
    plat::draw_text(s, font, "大名家", 32, 12, plat::Rgb{255, 255, 255});
    plat::draw_text_vertical(s, font, "大名家ab", 4, -30, plat::Rgb{255, 255, 255});
    plat::draw_text_vertical(s, font, "大名家ab", 50, 10, plat::Rgb{255, 255, 255});
    const plat::Rect ink = Ink_Box(s, 0);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.right, 40);
    EXPECT_EQ(ink.bottom, 20);
    plat::delete_font(font);
}

// The mappings of `file` in this process.
int Mappings_Of(const std::filesystem::path& file) {
    // canonical() resolves links so that the name matches the path the kernel prints. Each mapping
    // is counted by whether its /proc/self/maps line ends with that path.
    const std::string name = std::filesystem::canonical(file).string();
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);) {
        if (line.size() >= name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0)
            ++count;
    }
    return count;
}

// Every size made from one font file reads one mapping of it, there while any of them is.
TEST(TextFaceTest, FontsOfOneFileShareOneMappingOfItWhileAnyIsAlive) {
    // Fonts left by earlier tests in this process could still hold a mapping, so everything is
    // released first to get a baseline of zero.
    plat::shutdown();
    const std::filesystem::path file = plat::pinned_gothic_file();
    ASSERT_EQ(Mappings_Of(file), 0);
    const plat::FontId fonts[] = {plat::create_font_from_file(Spec(12), file),
                                  plat::create_font_from_file(Spec(16, 6), file),
                                  plat::create_font_from_file(Spec(24), file)};
    for (const plat::FontId font : fonts)
        ASSERT_NE(font, 0u);
    // Three sizes from one file share one mapping.
    EXPECT_EQ(Mappings_Of(file), 1);
    plat::delete_font(fonts[0]);
    plat::delete_font(fonts[1]);
    // The mapping stays while one font is alive, and that font still measures correctly. "大a" at
    // height 24 gives 24 + 12 = 36.
    EXPECT_EQ(Mappings_Of(file), 1);
    EXPECT_EQ(plat::text_width(fonts[2], "大a"), 36);
    plat::delete_font(fonts[2]);
    // Deleting the last font of the file removes its mapping.
    EXPECT_EQ(Mappings_Of(file), 0);
    EXPECT_NE(plat::create_font_from_file(Spec(16), file), 0u);
    EXPECT_EQ(Mappings_Of(file), 1);
    // shutdown() releases a font that was never deleted, and its mapping goes with it.
    plat::shutdown();
    EXPECT_EQ(Mappings_Of(file), 0);

    // What is no font file makes no font: an empty file, a folder.
    const plat_test::TempFolder folder;
    const std::filesystem::path empty = folder.path() / "empty.ttf";
    plat_test::write_text(empty, "");
    // 0 is the id for "no font". An empty file and a folder both get it.
    EXPECT_EQ(plat::create_font_from_file(Spec(16), empty), 0u);
    EXPECT_EQ(plat::create_font_from_file(Spec(16), folder.path()), 0u);
}

TEST(TextFaceTest, ShutdownReleasesEveryFontAndFontsCanBeMadeAgain) {
    const plat::FontId font = plat::create_font(Spec(16), "ＭＳ ゴシック");
    ASSERT_TRUE(plat::font_exists(font));
    plat::shutdown();
    // After shutdown the old id is dead, and measuring with it gives 0 rather than failing.
    EXPECT_FALSE(plat::font_exists(font));
    EXPECT_EQ(plat::text_width(font, "a"), 0);

    const plat::FontId again = plat::create_font(Spec(16), "ＭＳ ゴシック");
    // A font made after shutdown gets a new id, so a stale id cannot refer to it.
    EXPECT_NE(again, font);
    EXPECT_EQ(plat::font_family(again), "IPAGothic");
    plat::delete_font(again);
    EXPECT_EQ(plat::create_font_from_file(Spec(16), "/nonexistent/font.ttf"), 0u);
    // A height of 0 is refused even with a valid file.
    EXPECT_EQ(plat::create_font_from_file(Spec(0), plat::pinned_gothic_file()), 0u);
}

}  // namespace
