// The font list, the font-choice file, the UI fonts and text output onto the back buffer.
#include "gfx/font_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/namae_field.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "support/golden.h"
#include "support/hook_expect.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t kBackground = 0x2104;

void Ignore_Event(const plat::Event&) {}

class FontTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Table_Registry_ResetAll();
        folder_ = fs::temp_directory_path() /
                  ("hadou4_font_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        plat::set_data_root(folder_);
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, Ignore_Event));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        plat::back_buffer().fill(kBackground);
    }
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
        plat::set_data_root(fs::current_path());
        fs::remove_all(folder_);
    }

    void Write_Choice_File(const std::string& text) {
        std::ofstream(folder_ / "FontSelectList.ini", std::ios::binary) << text;
    }
    std::string Read_Choice_File() {
        std::ifstream in(folder_ / "FontSelectList.ini", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Font 2 made from the pinned IPAGothic file, so pictures do not depend on the installed faces.
    static void Use_Pinned_Font2() {
        plat::FontSpec spec;
        spec.height = 12;
        spec.weight = 200;
        sys_joutai.font[2] = plat::create_font_from_file(spec, plat::pinned_gothic_file());
        ASSERT_NE(sys_joutai.font[2], 0u);
    }

    fs::path folder_;
};

TEST_F(FontTextTest, ChoiceFileIsWrittenOnceWithItsHeaderAndTheFaces) {
    // No qualifying face: exactly the three header lines, line feeds only, in CP932.
    Font_List_Save();
    EXPECT_EQ(Read_Choice_File(), "選択フォント番号：\n0\n--フォント名一覧--\n");

    // An existing file is the player's and stays as it is.
    Font_Enum_Proc("IPAゴシック");
    Font_List_Save();
    EXPECT_EQ(Read_Choice_File(), "選択フォント番号：\n0\n--フォント名一覧--\n");

    fs::remove(folder_ / "FontSelectList.ini");
    Font_Enum_Proc("IPAPMincho");
    Font_List_Save();
    EXPECT_EQ(Read_Choice_File(), "選択フォント番号：\n0\n--フォント名一覧--\nIPAゴシック\nIPAPMincho\n");
}

TEST_F(FontTextTest, FaceListTakesHorizontalFacesUpTo32AndCutsLongNamesAtACharacter) {
    EXPECT_EQ(Font_Enum_Proc("@IPAGothic"), 1);
    EXPECT_EQ(font_list.count, 0);

    // "a" and 35 double-byte characters (71 bytes): 30 of them fit before the line feed and the
    // end zero, and the 31st is not split.
    std::string long_name = "a";
    for (int i = 0; i < 35; ++i) {
        long_name += "漢";
    }
    Font_Enum_Proc(long_name.c_str());
    EXPECT_EQ(std::string(font_list.name[0]), long_name.substr(0, 61) + "\n");

    for (int i = 1; i < 40; ++i) {
        EXPECT_EQ(Font_Enum_Proc(("Face" + std::to_string(i)).c_str()), 1);
    }
    EXPECT_EQ(font_list.count, 32);
    EXPECT_EQ(std::string(font_list.name[31]), "Face31\n");
}

TEST_F(FontTextTest, InstalledFacesAreListedByTheirJapaneseNamesWithTheGothicFirst) {
    Font_List_Enum();
    ASSERT_GT(font_list.count, 0);
    ASSERT_LE(font_list.count, 32);
    EXPECT_EQ(std::string(font_list.name[0]), "IPAゴシック\n");
    for (int k = 0; k < font_list.count; ++k) {
        const std::string entry = font_list.name[k];
        ASSERT_FALSE(entry.empty());
        EXPECT_EQ(entry.back(), '\n');
        EXPECT_NE(entry[0], '@');
    }
}

TEST_F(FontTextTest, SecondLineOfTheChoiceFileSelectsAFaceOfThisRunsList) {
    // The list of this run; the file's own list is never read back. Entry 0 is named by its
    // Japanese family name, the others by their ASCII names.
    for (const char* name : {"IPA明朝", "IPAPGothic", "IPAGothic", "IPAPMincho"}) {
        Font_Enum_Proc(name);
    }
    struct Case {
        const char* second_line;
        const char* family;
    };
    const Case cases[] = {
        {"3", "IPAPMincho"}, {"2\r", "IPAGothic"}, {"1abc", "IPAPGothic"}, {"abc", "IPAMincho"},
        {"", "IPAMincho"},   {"4", "IPAMincho"},   {"-1", "IPAMincho"},    {"99999999999999", "IPAMincho"},
    };
    for (const Case& c : cases) {
        Write_Choice_File(std::string("選択フォント番号：\n") + c.second_line +
                          "\n--フォント名一覧--\nIPAGothic\n");
        const uint32_t font = Font_Select_Create(sys_joutai.window, 2);
        EXPECT_EQ(plat::font_family(font), c.family) << "second line \"" << c.second_line << "\"";
        EXPECT_EQ(plat::font_metrics(font).height, 12);
        plat::delete_font(font);
    }
}

TEST_F(FontTextTest, WithoutTheChoiceFileTheStandardGothicIsUsed) {
    Font_Enum_Proc("IPAMincho");
    const uint32_t font = Font_Select_Create(sys_joutai.window, 0);
    EXPECT_EQ(plat::font_family(font), "IPAGothic");
    EXPECT_EQ(std::string(font_list.name[0]), "ＭＳ ゴシック\n");
    plat::delete_font(font);
}

TEST_F(FontTextTest, AllFontsAreMadeInTheirSizesWithTheVerticalMincho) {
    Font_List_Enum();
    Font_List_Save();
    ASSERT_EQ(Font_All_Create(), 1);
    const int heights[kUiFontCount] = {15, 14, 12, 10, 16, 36};
    for (int n = 0; n < kUiFontCount; ++n) {
        ASSERT_TRUE(plat::font_exists(sys_joutai.font[n])) << "font " << n;
        EXPECT_EQ(plat::font_metrics(sys_joutai.font[n]).height, heights[n]) << "font " << n;
    }
    // Choice 0 of the new file is the standard gothic's face.
    EXPECT_EQ(plat::font_family(sys_joutai.font[0]), "IPAGothic");
    // Font 3 is narrowed to an average width of 5 pixels: two half-width letters take 10.
    EXPECT_EQ(plat::text_width(sys_joutai.font[3], "ab"), 10);
    EXPECT_EQ(plat::font_family(tate_font), "IPAMincho");
    EXPECT_EQ(plat::font_metrics(tate_font).height, 18);

    Font_Delete(sys_joutai.font[5]);
    EXPECT_FALSE(plat::font_exists(sys_joutai.font[5]));
}

TEST_F(FontTextTest, WidthInDoubleByteCharacters) {
    struct Case {
        const char* text;
        int max;
        int width;
    };
    const Case cases[] = {
        {"大名家", 10, 3}, {"大名家a", 10, 3}, {"", 10, 0},
        {"大名家", 3, 1},  {"大名家", 0, 0},   {"大名家", -5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Moji_Nagasa_Get(c.text, c.max), c.width) << c.text << " " << c.max;
    }
}

TEST_F(FontTextTest, TextAtItsTopLeftCornerInFont2) {
    Use_Pinned_Font2();
    Moji_Byouga_Begin();
    EXPECT_EQ(sys_joutai.device_context, kMojiBackBufferDc);
    Moji_Text_Out("大名家", 0, 558, 2, 255, 255, 255);
    Moji_Byouga_End();
    EXPECT_EQ(sys_joutai.device_context, 0u);

    const plat::Rect ink = Ink_Box(plat::back_buffer(), kBackground);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 0);
    EXPECT_GE(ink.top, 558);
    EXPECT_LE(ink.height(), 12);
    EXPECT_LE(ink.right, 36);
    EXPECT_TRUE(Golden_Match(*Surface_Crop(plat::back_buffer(), {0, 552, 48, 576}), "text_daimyouke_font2"));
}

TEST_F(FontTextTest, TextIsDrawnAsGivenAndCutAt127BytesOnACharacterBoundary) {
    Use_Pinned_Font2();
    std::string odd = "a";
    std::string even;
    for (int i = 0; i < 100; ++i) {
        odd += "あ";
        even += "あ";
    }
    struct Case {
        std::string text;
        std::string drawn;
    };
    const Case cases[] = {
        {"%s%d%%%n", "%s%d%%%n"},     // never formatted
        {odd, odd.substr(0, 127)},    // 127 bytes end on a character
        {even, even.substr(0, 126)},  // the 64th character would be split: it is left out
    };
    plat::Surface expected(800, 600);
    for (const Case& c : cases) {
        plat::back_buffer().fill(kBackground);
        Moji_Byouga_Begin();
        Moji_Text_Out(c.text.c_str(), 4, 100, 2, 255, 255, 0);
        Moji_Byouga_End();
        expected.fill(kBackground);
        plat::draw_text(expected, sys_joutai.font[2], c.drawn, 4, 100, plat::Rgb{255, 255, 0});
        EXPECT_FALSE(Ink_Box(expected, kBackground).empty());
        EXPECT_TRUE(Same_Pixels(plat::back_buffer(), expected)) << c.text.size() << " bytes";
    }
}

TEST_F(FontTextTest, TextOutsideTheBracketOrWithABadFontDrawsNothingAndIsReported) {
    Use_Pinned_Font2();
    Expect_Hook("文字描画の開始前に文字が描かれました");
    Moji_Text_Out("大名家", 0, 0, 2, 255, 255, 255);
    EXPECT_EQ(Hook_Calls(), 1);

    Expect_Hook("文字描画関数の引数が不正です", 3);  // font 6, font -1 and no text
    Moji_Byouga_Begin();
    Moji_Text_Out("大名家", 0, 0, 6, 255, 255, 255);
    Moji_Text_Out("大名家", 0, 0, -1, 255, 255, 255);
    Moji_Text_Out(nullptr, 0, 0, 2, 255, 255, 255);
    // Font 1 was never made: nothing has been selected yet, so nothing is drawn.
    Moji_Text_Out("大名家", 0, 0, 1, 255, 255, 255);
    Moji_Byouga_End();
    EXPECT_EQ(Hook_Calls(), 4);
    EXPECT_TRUE(Ink_Box(plat::back_buffer(), kBackground).empty());

    // Once font 2 is selected, a missing font draws in it.
    Moji_Byouga_Begin();
    Moji_Text_Out("", 0, 0, 2, 255, 255, 255);
    Moji_Text_Out("大名家", 0, 0, 1, 255, 255, 255);
    Moji_Byouga_End();
    plat::Surface expected(800, 600);
    expected.fill(kBackground);
    plat::draw_text(expected, sys_joutai.font[2], "大名家", 0, 0, plat::Rgb{255, 255, 255});
    EXPECT_TRUE(Same_Pixels(plat::back_buffer(), expected));
}

TEST_F(FontTextTest, ColourBecomesRgb565AndTheBackgroundStays) {
    plat::FontSpec spec;
    spec.height = 36;
    sys_joutai.font[5] = plat::create_font_from_file(spec, plat::pinned_gothic_file());
    Moji_Byouga_Begin();
    Moji_Text_Out("■", 100, 100, 5, 8, 4, 8);
    Moji_Byouga_End();
    const plat::Rect ink = Ink_Box(plat::back_buffer(), kBackground);
    ASSERT_FALSE(ink.empty());
    // Inside the solid square the colour is exact; outside the cell nothing changed.
    EXPECT_EQ(plat::back_buffer().pixel((ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2), 2081);
    EXPECT_GE(ink.left, 100);
    EXPECT_GE(ink.top, 100);
    EXPECT_LE(ink.right, 136);
    EXPECT_LE(ink.bottom, 136);
}

// A text drawn again at the same place may be put back from what it left last time; over other
// pixels it must blend with those. A surface of a width not drawn on before is drawn on afresh
// (the clip differs) and gives what the text must leave.
TEST_F(FontTextTest, TextDrawnAgainBlendsWithThePixelsUnderItNow) {
    Use_Pinned_Font2();
    const plat::FontId font = sys_joutai.font[2];
    const plat::Rgb colour{250, 200, 40};
    plat::Surface drawn(64, 24);
    int fresh_width = 64;
    // The text over `under` (with one red pixel under its first character when `spot`) on
    // `drawn`, as it is on a fresh surface.
    const auto check = [&](uint16_t under, bool spot) {
        plat::Surface fresh(++fresh_width, 24);
        for (plat::Surface* s : {&drawn, &fresh}) {
            s->fill(under);
            if (spot)
                s->set_pixel(6, 8, 0xF800);
            plat::draw_text(*s, font, "武将", 2, 2, colour);
        }
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                ASSERT_EQ(drawn.pixel(x, y), fresh.pixel(x, y)) << x << "," << y;
        }
    };
    for (const uint16_t under : {uint16_t{0x2104}, uint16_t{0x2104}, uint16_t{0x8410}, uint16_t{0x2104}}) {
        SCOPED_TRACE(under);
        check(under, false);
        check(under, true);
        check(under, false);
    }
}

// Texts drawn together and kept as one drawing (a list's rows) leave what drawing them one by one
// leaves, after every kind of change: the same texts again, the pixels under one changed, a text's
// words, place or colour changed, a text more or less, the first texts again.
TEST_F(FontTextTest, TextsKeptAsOneDrawingLeaveWhatTheTextsDrawnOneByOneLeave) {
    Use_Pinned_Font2();
    const plat::FontId font = sys_joutai.font[2];
    const std::vector<plat::TextDraw> first = {{font, "武将", 2, 2, plat::Rgb{250, 200, 40}},
                                               {font, "足軽 12", 40, 2, plat::Rgb{255, 255, 255}},
                                               {font, "城", 2, 20, plat::Rgb{200, 0, 0}}};
    std::vector<plat::TextDraw> texts = first;
    uint16_t under = 0x2104;
    bool spot = false;
    plat::Surface drawn(120, 48);
    int fresh_width = 120;
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"first drawing", [] {}},
        {"the same again", [] {}},
        {"a pixel under a text", [&] { spot = true; }},
        {"another background", [&] { under = 0x8410; }},
        {"the background back", [&] { under = 0x2104, spot = false; }},
        {"a text's words", [&] { texts[1].text = "足軽 13"; }},
        {"a text's place", [&] { texts[2].y = 22; }},
        {"a text's colour",
         [&] {
             texts[0].colour = plat::Rgb{0, 255, 0};
         }},
        {"a text more",
         [&] {
             texts.push_back({font, "兵", 60, 24, plat::Rgb{255, 255, 255}});
         }},
        {"a text less", [&] { texts.erase(texts.begin()); }},
        {"the first texts again", [&] { texts = first; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        plat::Surface fresh(++fresh_width, 48);
        for (plat::Surface* s : {&drawn, &fresh}) {
            s->fill(under);
            if (spot)
                s->set_pixel(6, 8, 0xF800);
        }
        plat::draw_texts(drawn, texts);
        for (const plat::TextDraw& t : texts)
            plat::draw_text(fresh, t.font, t.text, t.x, t.y, t.colour);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                ASSERT_EQ(drawn.pixel(x, y), fresh.pixel(x, y)) << x << "," << y;
        }
    }
}

// The back buffer's texts held back between Moji_Kept_Begin and Moji_Kept_End are drawn at the
// end as Moji_Text_Out draws them.
TEST_F(FontTextTest, TextsHeldBackAreDrawnAtTheEndAsTheyAreDrawnAtOnce) {
    ASSERT_EQ(Font_All_Create(), 1);
    plat::Surface& back = plat::back_buffer();
    const auto draw = [] {
        Moji_Text_Out("武将", 10, 10, 2, 255, 255, 255);
        Moji_Text_Out("城主", 10, 30, 2, 255, 0, 0);
    };
    Moji_Byouga_Begin();
    draw();
    Moji_Byouga_End();
    plat::Surface expected(back.width(), back.height());
    plat::blit(expected, 0, 0, back, {0, 0, back.width(), back.height()}, false);
    for (int frame = 0; frame < 2; ++frame) {
        back.fill(kBackground);
        Moji_Byouga_Begin();
        Moji_Kept_Begin();
        draw();
        Moji_Kept_End();
        Moji_Byouga_End();
        for (int y = 0; y < back.height(); ++y) {
            for (int x = 0; x < back.width(); ++x)
                ASSERT_EQ(back.pixel(x, y), expected.pixel(x, y)) << frame << ": " << x << "," << y;
        }
    }
}

TEST_F(FontTextTest, VerticalLineGoesOntoAWorkSurfaceLeftOfItsX) {
    ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
    plat::FontSpec spec;
    spec.height = 18;
    spec.vertical = true;
    tate_font = plat::create_font_from_file(spec, plat::pinned_mincho_file());
    Expect_Hook("縦書き描画関数の引数が不正です");  // surface 12 is none
    Moji_TateText_Out(12, "天下", 400, 100, 255, 255, 255);
    EXPECT_EQ(Hook_Calls(), 1);

    Moji_TateText_Out(5, "天下、", 400, 100, 255, 255, 255);
    const plat::Rect ink = Ink_Box(*gamen_surface[5], 0);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 400 - 18);
    EXPECT_LE(ink.right, 400);
    EXPECT_GE(ink.top, 100);
    EXPECT_LE(ink.bottom, 100 + 3 * 18);
    EXPECT_TRUE(Ink_Box(plat::back_buffer(), kBackground).empty());
}

}  // namespace
