// The title bands over the lists of the command screens' right-hand panel. The screens lay each band
// at y 100 (kinds 6 and 10 in two pieces, the second over the first) and the list's narrow row band
// over it from y 112, so a heading that reaches row 111 runs into the list and loses its foot under
// it. Each band keeps the rows from screen row 111 down free of its heading's ink and sets the
// heading in the rows above, as tall as they allow, in every kit and rank that holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/gazou_ryouiki.h"
#include "demo_folder.h"
#include "pictures.h"
#include "platform/cp932.h"

namespace demo_test {
namespace {

// Where the screens lay a title band, and the first of its rows that the heading leaves clear.
constexpr int kTitleY = 100;
constexpr int kClearFromY = 111;

// A title band or a piece of one, and whether it carries a heading of its own (the first pieces of
// kinds 6 and 10 are columns of kind 10's band left of its heading).
struct TitleBand {
    gazou_ryouiki_id id;
    bool heading;
    const char* what;
};

constexpr TitleBand kTitleBands[] = {
    {RYOUIKI_KIT_TITLE_1, true, "kind 1 of both frames, 一族一覧"},
    {RYOUIKI_KIT_TITLE_2, true, "kind 2 of both frames, 武将一覧"},
    {RYOUIKI_KIT_TITLE_3, true, "kind 3, 官職一覧"},
    {RYOUIKI_KIT_TITLE_4, true, "kind 4, 寄騎一覧"},
    {RYOUIKI_KIT_TITLE_5, true, "kind 5, 城一覧"},
    {RYOUIKI_KIT_TITLE_6_HEAD, false, "kind 6's first piece"},
    {RYOUIKI_KIT_TITLE_6, true, "kind 6, 軍団の順番"},
    {RYOUIKI_KIT_TITLE_10_HEAD, false, "kind 10's first piece"},
    {RYOUIKI_KIT_TITLE_10, true, "kind 10, 城一覧"},
    {RYOUIKI_KIT_TITLE_12, true, "kind 12, 官職一覧"},
    {RYOUIKI_KIT_TITLE_15, true, "kind 15, 城一覧"},
    {RYOUIKI_KIT_LIST_TITLE_3, true, "the list frame's kind 3, 武将一覧"},
    {RYOUIKI_KIT_LIST_TITLE_99, true, "the list frame's kind 99, 武将一覧"},
};

bool Inside(const Box& b, int x, int y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

// The boxes of the pieces painted over the band after it in a picture of `set`: their pixels are
// theirs, not the band's (kind 5's band over kinds 3's and 10's last rows, the lit menu cells over
// kind 15's).
std::vector<Box> Painted_Over(gazou_ryouiki_id id, uint32_t set) {
    const auto paints = Demo_Region_Paints();
    const gazou_rect r = Gazou_Ryouiki(id);
    const Box band = {r.left, r.top, r.right, r.bottom};
    std::vector<Box> over;
    bool after = false;
    for (const RegionPaint& p : paints) {
        const bool in_set =
            (Gazou_Ryouiki_Get(p.id).files & set) != 0 && (p.files == 0 || (p.files & set) != 0);
        if (!in_set)
            continue;
        if (p.id == id) {
            after = true;
            continue;
        }
        const Box b = Demo_Paint_Box(p);
        if (after && p.kind != Look::Part && b.left < band.right && band.left < b.right &&
            b.top < band.bottom && band.top < b.bottom)
            over.push_back(b);
    }
    return over;
}

// The columns of a row of the band that differ from the colour most of the row has: the heading's
// ink where the band's ground is one colour a row.
std::vector<int> Ink_In_Row(const Bmp& pic, const gazou_rect& r, int y, const std::vector<Box>& over) {
    const auto own = [&](int x) {
        return std::none_of(over.begin(), over.end(), [&](const Box& b) { return Inside(b, x, y); });
    };
    std::map<Pixel, int> counts;
    for (int x = r.left; x < r.right; ++x) {
        if (own(x))
            ++counts[pic.At(x, y)];
    }
    std::vector<int> ink;
    if (counts.empty())
        return ink;
    const Pixel ground = Commonest(counts);
    for (int x = r.left; x < r.right; ++x) {
        if (own(x) && pic.At(x, y) != ground)
            ink.push_back(x);
    }
    return ink;
}

TEST(DemoTitleBands, HeadingsStayAboveTheListsTheyHead) {
    int checked = 0;
    for (const PictureFile& f : Demo_Picture_Files()) {
        for (const std::string& file : Demo_Picture_Names(f.file)) {
            const uint32_t set = Demo_Picture_Set(file);
            const Bmp pic = Bmp_Read(file);
            for (const TitleBand& t : kTitleBands) {
                if ((Gazou_Ryouiki_Get(t.id).files & set) == 0)
                    continue;
                ASSERT_GT(pic.width, 0) << file;
                const gazou_rect r = Gazou_Ryouiki(t.id);
                const std::vector<Box> over = Painted_Over(t.id, set);
                const std::string what = file + ", " + plat::cp932_to_utf8(t.what);
                // The rows the list covers, and the one above it: no ink.
                for (int y = r.top + kClearFromY - kTitleY; y < r.bottom; ++y) {
                    const std::vector<int> ink = Ink_In_Row(pic, r, y, over);
                    EXPECT_TRUE(ink.empty())
                        << what << ": ink at x " << (ink.empty() ? 0 : ink.front()) << " to "
                        << (ink.empty() ? 0 : ink.back()) << " in screen row " << kTitleY + y - r.top;
                }
                // The heading fills the rows left to it, but for a row at most.
                if (t.heading) {
                    int first = -1;
                    int last = -1;
                    for (int y = r.top; y < r.top + kClearFromY - kTitleY; ++y) {
                        if (Ink_In_Row(pic, r, y, over).empty())
                            continue;
                        first = first < 0 ? y : first;
                        last = y;
                    }
                    EXPECT_GE(last - first + 1, kClearFromY - kTitleY - 1)
                        << what << ": the heading's ink takes screen rows " << kTitleY + first - r.top
                        << " to " << kTitleY + last - r.top;
                }
                ++checked;
            }
        }
    }
    // Each band in each rank of the kits a, b and c that hold it.
    EXPECT_EQ(checked, 7 * 19);
}

}  // namespace
}  // namespace demo_test
