// What a player reads on the demo pictures: every answer button of the bottom bar keeps its label
// inside its bevel at a readable size, the siege's unit panels are solid under their lines, and
// the house panel that the house choice and the history write their houses on in black is light
// enough for black (and the promoted houses' red) to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/gazou_ryouiki.h"
#include "demo_folder.h"
#include "pictures.h"
#include "platform/cp932.h"

namespace demo_test {
namespace {

using Pixel = std::array<uint8_t, 3>;

std::string Where(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Paints_In(const RegionPaint& p, uint32_t set) {
    return (Gazou_Ryouiki_Get(p.id).files & set) != 0 && (p.files == 0 || (p.files & set) != 0);
}

bool Is_Button(Look k) {
    return k == Look::Button || k == Look::ButtonLit || k == Look::ButtonPressed || k == Look::ButtonDisabled;
}

// The answer buttons on the bottom bar, 26 by 22 as the screens' hit areas (x 742..768 and
// 772..798, y 576..598).
bool Is_Answer_Button(const RegionPaint& p) {
    const Box b = Demo_Paint_Box(p);
    return Is_Button(p.kind) && p.label[0] != '\0' && b.width() == 26 && b.height() == 22;
}

// Every picture file the writer paints regions into, by name, with its set.
std::map<std::string, uint32_t> Pictures() {
    std::map<std::string, uint32_t> m;
    for (const PictureFile& f : Demo_Picture_Files()) {
        for (const std::string& name : Demo_Picture_Names(f.file))
            m[name] = Demo_Picture_Set(name);
    }
    return m;
}

// The label of a button lies inside its bevel: the bevel's rows and columns (as thick as its
// top-left corner shows) are each one colour, and the pixels of the face that differ from the
// face's own colour (the label's ink) stand at least 9 rows tall and 7 columns a character wide.
::testing::AssertionResult Label_Reads(const Bmp& pic, const Box& b, const std::string& label) {
    const Pixel light = pic.At(b.left, b.top);
    int t = 0;
    while (t < b.height() / 2 && pic.At(b.left + t, b.top + t) == light)
        ++t;
    const Pixel dark = pic.At(b.right - 1, b.bottom - 1);
    for (int i = 0; i < t; ++i) {
        for (int x = b.left + t; x < b.right - t; ++x) {
            if (pic.At(x, b.top + i) != light || pic.At(x, b.bottom - 1 - i) != dark)
                return ::testing::AssertionFailure() << "the label lies on the bevel at x " << x;
        }
        for (int y = b.top + t; y < b.bottom - t; ++y) {
            if (pic.At(b.left + i, y) != light || pic.At(b.right - 1 - i, y) != dark)
                return ::testing::AssertionFailure() << "the label lies on the bevel at y " << y;
        }
    }
    const Box face = {b.left + t, b.top + t, b.right - t, b.bottom - t};
    std::map<Pixel, int> counts;
    for (int y = face.top; y < face.bottom; ++y) {
        for (int x = face.left; x < face.right; ++x)
            ++counts[pic.At(x, y)];
    }
    const Pixel ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& c) {
                             return a.second < c.second;
                         })->first;
    Box ink = {face.right, face.bottom, face.left, face.top};
    for (int y = face.top; y < face.bottom; ++y) {
        for (int x = face.left; x < face.right; ++x) {
            if (pic.At(x, y) == ground)
                continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    const int characters = static_cast<int>(plat::cp932_decode(label).size());
    if (ink.height() < 9 || ink.width() < 7 * characters)
        return ::testing::AssertionFailure()
               << "the label's ink is " << ink.width() << " by " << ink.height() << " in a face of "
               << face.width() << " by " << face.height() << " with a bevel of " << t;
    return ::testing::AssertionSuccess();
}

TEST(DemoReadable, AnswerButtonsKeepTheirLabelsInsideTheirBevelAtAReadableSize) {
    int checked = 0;
    for (const auto& [file, set] : Pictures()) {
        const std::vector<RegionPaint> paints(Demo_Region_Paints().begin(), Demo_Region_Paints().end());
        std::vector<size_t> buttons;
        for (size_t i = 0; i < paints.size(); ++i) {
            if (Paints_In(paints[i], set) && Is_Answer_Button(paints[i]))
                buttons.push_back(i);
        }
        if (buttons.empty())
            continue;
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        for (const size_t i : buttons) {
            const Box b = Demo_Paint_Box(paints[i]);
            // A piece painted later over the button shows it only in part.
            bool covered = false;
            for (size_t j = i + 1; j < paints.size(); ++j)
                covered |= Paints_In(paints[j], set) && paints[j].kind != Look::Part &&
                           Overlap(Demo_Paint_Box(paints[j]), b);
            if (covered)
                continue;
            EXPECT_TRUE(Label_Reads(pic, b, paints[i].label))
                << file << " region " << paints[i].id << " at " << Where(b.left, b.top) << " "
                << plat::cp932_to_utf8(paints[i].label);
            ++checked;
        }
    }
    // Yes and No, the sally pair and the province-or-castle pair with their pressed and greyed looks,
    // the end of phase: in each kit and rank.
    EXPECT_GE(checked, 200);
}

// WCAG's relative luminance of a colour, and the contrast of two.
double Luminance(const Pixel& p) {
    double sum = 0;
    static constexpr double kWeight[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = p[i] / 255.0;
        sum += kWeight[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double Contrast(const Pixel& a, const Pixel& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The house panel of the button sheet, inside its frame, where the house choice writes its rows in
// black (0, 0, 0) and the promoted houses in red (255, 0, 0), and the history its house names in
// black.
TEST(DemoReadable, TheHousePanelReadsInBlackAndRed) {
    const Bmp pic = Bmp_Read("kfz\\Pk_btn_sel.bmp");
    ASSERT_GT(pic.width, 0);
    const gazou_rect r = Gazou_Ryouiki(RYOUIKI_SHEET_HOUSE_PANEL);
    for (int y = r.top + 4; y < r.bottom - 4; ++y) {
        for (int x = r.left + 4; x < r.right - 4; ++x) {
            const Pixel p = pic.At(x, y);
            ASSERT_GE(Contrast(p, {0, 0, 0}), 7.0) << Where(x, y);
            ASSERT_GE(Contrast(p, {255, 0, 0}), 3.0) << Where(x, y);
        }
    }
}

// The siege's unit panels: the heading strip and every row are solid (no pixel of the colour key),
// so the background's sky, hills, smoke and fire stay behind the lines of the units.
TEST(DemoReadable, TheSiegeUnitPanelsAreSolid) {
    for (const std::string& file : Demo_Picture_Names("kfz\\kit_0#d.bmp")) {
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        for (const gazou_ryouiki_id id : {RYOUIKI_KOUJOU_PANEL_HEAD, RYOUIKI_KOUJOU_PANEL_ROW}) {
            const gazou_rect r = Gazou_Ryouiki(id);
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x)
                    ASSERT_NE(pic.At(x, y), (Pixel{0, 0, 0}))
                        << file << " region " << id << " " << Where(x, y);
            }
        }
    }
}

}  // namespace
}  // namespace demo_test
