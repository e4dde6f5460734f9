// Vertical text: the column geometry the slide texts rely on, the vertical forms of punctuation
// and brackets, and half-width characters lying on their side.
#include <gtest/gtest.h>

#include <string>

#include "platform/surface.h"
#include "platform/text.h"
#include "support/golden.h"

namespace {

constexpr uint16_t kBlack = 0;
const plat::Rgb kWhite{255, 255, 255};

class TextVerticalTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::FontSpec spec;
        spec.height = 18;
        spec.weight = 400;
        spec.vertical = true;
        font_ = plat::create_font_from_file(spec, plat::pinned_mincho_file());
        ASSERT_NE(font_, 0u);
        surface_.fill(kBlack);
    }
    void TearDown() override { plat::delete_font(font_); }

    // The ink box of one text drawn alone, vertically at (x, top) or horizontally at (x, top).
    plat::Rect Ink(const char* text, bool vertical, int x = 200, int top = 100) {
        surface_.fill(kBlack);
        if (vertical) {
            plat::draw_text_vertical(surface_, font_, text, x, top, kWhite);
        } else {
            plat::draw_text(surface_, font_, text, x, top, kWhite);
        }
        return Ink_Box(surface_, kBlack);
    }

    plat::FontId font_ = 0;
    plat::Surface surface_{400, 400};
};

TEST_F(TextVerticalTest, ColumnLiesLeftOfItsXAndCharactersStepOneEmDown) {
    const char* chars[] = {"天", "下", "統", "一", "、", "覇", "道"};
    std::string column;
    for (const char* c : chars) {
        column += c;
    }
    const plat::Rect whole = Ink(column.c_str(), true, 200, 50);
    ASSERT_FALSE(whole.empty());
    EXPECT_GE(whole.left, 200 - 18);
    EXPECT_LE(whole.right, 200);
    EXPECT_GE(whole.top, 50);
    EXPECT_LE(whole.bottom, 50 + 18 * 7);

    // Character i of the column stands in the cell 50 + 18 i .. 50 + 18 (i + 1): drawn alone in
    // that cell it gives the same pixels as inside the column.
    for (int i = 0; i < 7; ++i) {
        const plat::Rect one = Ink(chars[i], true, 200, 50 + 18 * i);
        EXPECT_GE(one.top, 50 + 18 * i) << i;
        EXPECT_LE(one.bottom, 50 + 18 * (i + 1)) << i;
    }
}

TEST_F(TextVerticalTest, PunctuationBracketsAndTheLongVowelMarkTakeTheirVerticalForms) {
    // Horizontal and vertical ink boxes of one character, relative to its 18-px cell.
    struct Case {
        const char* text;
        bool (*vertical_form)(const plat::Rect& cell_ink);
        bool (*horizontal_form)(const plat::Rect& cell_ink);
    };
    auto top_right = [](const plat::Rect& r) { return r.left >= 9 && r.bottom <= 9; };
    auto bottom_left = [](const plat::Rect& r) { return r.right <= 9 && r.top >= 9; };
    auto tall = [](const plat::Rect& r) { return r.height() > 2 * r.width(); };
    auto wide = [](const plat::Rect& r) { return r.width() > 2 * r.height(); };
    auto wider_than_tall = [](const plat::Rect& r) { return r.width() > r.height(); };
    auto taller_than_wide = [](const plat::Rect& r) { return r.height() > r.width(); };
    const Case cases[] = {
        {"、", top_right, bottom_left},
        {"。", top_right, bottom_left},
        {"ー", tall, wide},
        {"「", wider_than_tall, taller_than_wide},
        {"」", wider_than_tall, taller_than_wide},
    };
    for (const Case& c : cases) {
        plat::Rect v = Ink(c.text, true, 200, 100);
        ASSERT_FALSE(v.empty()) << c.text;
        v = plat::Rect{v.left - 182, v.top - 100, v.right - 182, v.bottom - 100};
        plat::Rect h = Ink(c.text, false, 182, 100);
        ASSERT_FALSE(h.empty()) << c.text;
        h = plat::Rect{h.left - 182, h.top - 100, h.right - 182, h.bottom - 100};
        EXPECT_TRUE(c.vertical_form(v))
            << c.text << " vertical ink " << v.left << "," << v.top << "-" << v.right << "," << v.bottom;
        EXPECT_TRUE(c.horizontal_form(h))
            << c.text << " horizontal ink " << h.left << "," << h.top << "-" << h.right << "," << h.bottom;
    }
}

TEST_F(TextVerticalTest, HalfWidthCharactersLieTurnedAndAdvanceByTheirWidth) {
    // "A" drawn vertically is "A" drawn horizontally turned a quarter clockwise.
    const plat::Rect h = Ink("A", false, 100, 100);
    plat::Surface horizontal(400, 400);
    plat::blit(horizontal, 0, 0, surface_, {0, 0, 400, 400}, false);
    const plat::Rect v = Ink("A", true, 200, 100);
    ASSERT_EQ(v.width(), h.height());
    ASSERT_EQ(v.height(), h.width());
    for (int j = 0; j < h.height(); ++j) {
        for (int i = 0; i < h.width(); ++i) {
            ASSERT_EQ(surface_.pixel(v.left + (h.height() - 1 - j), v.top + i),
                      horizontal.pixel(h.left + i, h.top + j))
                << i << "," << j;
        }
    }
    EXPECT_GE(v.left, 200 - 18);
    EXPECT_LE(v.right, 200);

    // A full-width character after "AB" starts its cell at the measured width of "AB".
    const int ab = plat::text_width(font_, "AB");
    ASSERT_GT(ab, 0);
    const plat::Rect alone = Ink("天", true, 200, 100 + ab);
    surface_.fill(kBlack);
    plat::draw_text_vertical(surface_, font_, "AB天", 200, 100, kWhite);
    const plat::Rect after = Ink_Box(*Surface_Crop(surface_, {0, 100 + ab, 400, 400}), kBlack);
    EXPECT_EQ(after.top + 100 + ab, alone.top);
    EXPECT_EQ(after.height(), alone.height());
}

TEST_F(TextVerticalTest, SlideTextColumnsMatchTheirGoldenPicture) {
    // Three lines as the slide text lays them out (fit on: W = 3 x 42 + 12, w = W / 3), each drawn
    // with its dark outline and then in white.
    const char* lines[] = {"天下統一の夢、", "「覇道」を行く。", "ー１５８２年ー"};
    plat::Surface s(800, 300);
    s.fill(kBlack);
    const int n = 3;
    const int width = n * 42 + 12;
    const int pitch = width / n;
    for (int i = 0; i < n; ++i) {
        const int x = (800 - width) / 2 + pitch * (n - 1 - i) + (pitch + 18) / 2;
        const int top = 20;
        const plat::Rgb dark{8, 8, 8};
        plat::draw_text_vertical(s, font_, lines[i], x - 1, top + 1, dark);
        plat::draw_text_vertical(s, font_, lines[i], x + 1, top + 1, dark);
        plat::draw_text_vertical(s, font_, lines[i], x, top + 2, dark);
        plat::draw_text_vertical(s, font_, lines[i], x, top, dark);
        plat::draw_text_vertical(s, font_, lines[i], x, top + 1, kWhite);
        // The column's reveal strip (x - 20 .. x, see the slide reveal) holds the whole column.
        const plat::Rect ink = Ink_Box(*Surface_Crop(s, {x - 21, 0, x + 2, 300}), kBlack);
        EXPECT_GE(ink.left + x - 21, x - 19) << i;
        EXPECT_LE(ink.right + x - 21, x + 1) << i;
    }
    EXPECT_TRUE(Golden_Match(*Surface_Crop(s, {320, 0, 480, 200}), "text_vertical_slide"));
}

}  // namespace
