// The slides' narratives: each kind's text from its block (the era year in kanji, the names cut
// at a character boundary), the line counts and lengths the reveal expects, the vertical layout
// in surface 5 and the reveal column by column.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_tate_text.h"
#include "gfx/movie_timeline_text.h"
#include "platform/cp932.h"
#include "shell/slide_fixture.h"

namespace {

// Splits on '\n' alone and starts with one empty line, so an empty text yields one empty line and
// a trailing newline yields a final empty line. For example, "a\n\nb" gives {"a", "", "b"}, and
// those blank entries are what the cases' empty counts tally.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// Counts CP932 characters, not bytes: a lead byte also steps over its trail byte, so "織田" (four
// bytes) counts 2. A lead byte in the last position counts as one character and moves i past the
// size, which ends the loop.
int Characters(const std::string& line) {
    int n = 0;
    for (size_t i = 0; i < line.size(); ++n) {
        i += plat::cp932_is_lead(static_cast<unsigned char>(line[i])) ? 2 : 1;
    }
    return n;
}

// Copies only the text's bytes, without its end zero; the block's bytes after the text are left as
// they were.
void Put(uint8_t* block, size_t at, const char* text) {
    std::memcpy(block + at, text, std::strlen(text));
}

// Writes the year's four bytes in the machine's own byte order, as the block holds them.
void Put_Year(uint8_t* block, size_t at, int32_t year) {
    std::memcpy(block + at, &year, sizeof year);
}

// Rebuilds the text from the blocks on each call, so changes made to movie_slide between two calls
// show in the second.
std::vector<std::string> Text_Of(int kind) {
    char text[4096];
    Movie_Text_Make(kind, text, sizeof text);
    return Lines_Of(text);
}

class MovieTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting first means the named fields are written over the registry's reset state;
        // TearDown resets again so these names do not carry into other tests.
        Table_Registry_ResetAll();
        uint8_t* h = movie_slide.heitei.bytes;
        Put(h, kEnding1Nengou, "天正");
        Put_Year(h, kEnding1Nen, 1);
        Put(h, kEnding1TouSyu, "織田信長");
        Put(h, kEnding1Ie, "織田");
        uint8_t* f = movie_slide.failure.bytes;
        Put(f, kEnding2Nengou, "天正");
        Put_Year(f, kEnding2Nen, 20);
        Put(f, kEnding2Ie, "織田");
        Put(f, kEnding2TouSyu, "織田信長");
        Put(f, kEnding2AiteTouSyu, "武田信玄");
        Put(f, kEnding2Jin, "西軍");
        uint8_t* e = movie_slide.epilogue.bytes;
        Put(e, kEnding3TouSyu, "織田信長");
        Put(e, kEnding3Ie, "織田");
    }
    void TearDown() override { Table_Registry_ResetAll(); }
};

TEST_F(MovieTextTest, EachKindsTextHasItsLinesAndFitsItsColumns) {
    struct Case {
        int kind;
        size_t lines;
        int empty;
        int column_chars;  // the reveal's height over the 18-pixel font
    };
    // Each row is {kind, lines, empty lines, characters per column}. For example, kind 6 has 32
    // lines with 6 blank, and it alone allows 26 characters a column.
    const Case cases[] = {{1, 13, 1, 25}, {4, 2, 0, 25}, {5, 1, 0, 25}, {6, 32, 6, 26},
                          {7, 14, 2, 25}, {8, 4, 0, 25}, {9, 5, 0, 25}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Text_Of(c.kind);
        EXPECT_EQ(lines.size(), c.lines) << "kind " << c.kind;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), c.empty) << "kind " << c.kind;
        for (const std::string& line : lines) {
            // A kanji counts as one cell of the column here; the message converts the line to
            // UTF-8 so it reads in the log.
            EXPECT_LE(Characters(line), c.column_chars)
                << "kind " << c.kind << ": " << plat::cp932_to_utf8(line);
        }
    }
}

TEST_F(MovieTextTest, TheBlocksFillTheQuotedLinesWithTheEraYearInKanji) {
    // The heitei year of 1 comes out as 一; the failure block's 20 comes out as 二十 in kinds 5, 8
    // and 9.
    EXPECT_EQ(Text_Of(1)[0], "天正一年、織田信長により");
    EXPECT_EQ(Text_Of(1)[12], "織田政権に栄光あれ！");
    EXPECT_EQ(Text_Of(5)[0], "天正二十年、織田家は滅亡しました");
    EXPECT_EQ(Text_Of(8)[0], "天正二十年、織田信長率いる西軍は");
    EXPECT_TRUE(Text_Of(8)[2].starts_with("西軍"));
    EXPECT_EQ(Text_Of(9)[0], "天正二十年、織田信長と");
    EXPECT_EQ(Text_Of(9)[1], "武田信玄の戦いは");
    // The epilogue's parable by the camp flag.
    EXPECT_EQ(Text_Of(7)[5], "織田信長は好機を逃さずに");
    EXPECT_EQ(Text_Of(7)[10], "以後、織田氏の政権下では");
    movie_slide.epilogue.bytes[kEnding3JinFlag] = 1;
    EXPECT_EQ(Text_Of(7)[5], "織田信長は好機を捕らえ");
    EXPECT_EQ(Text_Of(7)[10], "以後、織田氏の政権下では");
}

TEST_F(MovieTextTest, FullNameFieldsAreTakenWholeAndACutCharacterIsLeftOut) {
    // Eighteen bytes with no end zero; the house field's last byte a lead byte without its trail.
    uint8_t* h = movie_slide.heitei.bytes;
    // Nine two-byte characters fill 18 bytes with no end zero, and the expected line shows all
    // nine taken.
    Put(h, kEnding1TouSyu, "一二三四五六七八九");
    // Three two-byte characters, a one-byte 'A', then the first pair's lead byte again, left
    // without its trail.
    const char house[8] = {'\x93', '\x44', '\x8C', '\x52', '\x8E', '\x81', 'A', '\x93'};
    std::memcpy(h + kEnding1Ie, house, sizeof house);
    // A year of 0 writes no numeral, so "天正" is followed directly by "年".
    Put_Year(h, kEnding1Nen, 0);
    EXPECT_EQ(Text_Of(1)[0], "天正年、一二三四五六七八九により");
    // Only the first seven bytes appear; the lead byte without its trail is dropped.
    EXPECT_EQ(Text_Of(1)[12], std::string(house, 7) + "政権に栄光あれ！");
}

class TateTextTest : public SlideTest {
protected:
    // Builds on SlideTest's display and work surfaces; the text cannot be drawn unless the fonts
    // and the movie pixel format are set, so the test stops if either fails.
    void SetUp() override {
        SlideTest::SetUp();
        ASSERT_EQ(Font_All_Create(), 1);
        ASSERT_EQ(Movie_PixelFormat_Set(), 1);
    }

    static const plat::Surface& Text() { return *gamen_surface[MOVIE_SURFACE_TEXT]; }

    // The left and right ends (inclusive) of the non-black columns of a surface; {800, -1} none.
    static std::pair<int, int> Ink_Span(const plat::Surface& s, int left, int right) {
        // The span starts reversed so the first inked column sets both ends, and a second end of
        // -1 means no ink. The y loop breaks at a column's first inked pixel, since one is enough.
        std::pair<int, int> span{800, -1};
        for (int x = left; x < right; ++x) {
            for (int y = 0; y < 600; ++y) {
                if (s.pixel(x, y) != 0) {
                    span.first = std::min(span.first, x);
                    span.second = std::max(span.second, x);
                    break;
                }
            }
        }
        return span;
    }
};

TEST_F(TateTextTest, FiveFittedLinesAre222PixelsWideCentredWithTheFirstOnTheRight) {
    Movie_TateText_Draw("一二三四五六七\n八\n九\n十\n百", 0, 116, 600, 0, 1);
    EXPECT_EQ(movie_slide.line_count, 5);
    // 222 wide from x = 289; columns 44 apart, the first line's cell at 478 to 496.
    const std::pair<int, int> ink = Ink_Span(Text(), 0, 800);
    EXPECT_GE(ink.first, 289);
    EXPECT_LT(ink.second, 289 + 222);
    EXPECT_LE(ink.first, 305);
    EXPECT_GE(ink.second, 490);
    // The long first line is the rightmost column.
    auto depth = [&](int left, int right) {
        int bottom = 0;
        for (int x = left; x < right; ++x) {
            for (int y = 0; y < 600; ++y) {
                if (Text().pixel(x, y) != 0) {
                    bottom = std::max(bottom, y);
                }
            }
        }
        return bottom;
    };
    // The right strip holds the seven-character line and ends below 116 + 108 = 224; the left
    // strip holds a one-character line and ends above 116 + 36 = 152.
    EXPECT_GT(depth(470, 500), 116 + 18 * 6);
    EXPECT_LT(depth(300, 330), 116 + 18 * 2);
}

TEST_F(TateTextTest, ABrushRevealFinishesAColumnAbout230TicksApartThenShowsTheWholeText) {
    std::string text;
    // Thirteen columns of 20 characters each.
    for (int i = 0; i < 13; ++i) {
        text += (i == 0 ? "" : "\n");
        text += "天下統一天下統一天下統一天下統一天下統一";
    }
    Movie_TateText_Draw(text.c_str(), 0, 116, 600, 0, 0);
    plat::Surface& screen = plat::back_buffer();
    // Column j's strip: 20 pixels from 112 + 46 (12 - j).
    auto column = [](int j) { return 112 + 46 * (12 - j); };
    auto same_as_text = [&](int left, int right) {
        for (int y = 0; y < 600; ++y) {
            for (int x = left; x < right; ++x) {
                if (screen.pixel(x, y) != Text().pixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    screen.fill(0);
    // With the first argument equal to the second (900), nothing is revealed yet.
    Movie_TateText_Reveal(900, 900, 3900, 700, 116, 600, 450, 0, 0);
    EXPECT_EQ(Ink_Span(screen, 0, 800).second, -1);
    // 703 ticks in: three columns done, the fourth being written, the rest not begun.
    screen.fill(0);
    // At 703 ticks past 900, at about 230 ticks a column, three columns are done and the fourth
    // has begun.
    Movie_TateText_Reveal(1603, 900, 3900, 700, 116, 600, 450, 0, 0);
    // The range from column(2) to 800 covers columns 0 to 2 whole, plus the margin to the right of
    // column 0.
    EXPECT_TRUE(same_as_text(column(2), 800));
    EXPECT_NE(Ink_Span(screen, column(3), column(3) + 20).second, -1);
    EXPECT_FALSE(same_as_text(column(3), column(3) + 20));
    // Nothing shows left of column 3's strip, so columns 4 to 12 have not begun.
    EXPECT_EQ(Ink_Span(screen, 0, column(3)).second, -1);
    // Past the end: the whole text at once.
    screen.fill(0);
    // The first argument is one past the third (3900), so the whole text equals the text surface.
    Movie_TateText_Reveal(3901, 900, 3900, 700, 116, 600, 450, 0, 0);
    EXPECT_TRUE(same_as_text(0, 800));
}

}  // namespace
