// What a player reads on the demo pictures: every answer button of the bottom bar keeps its label
// inside its bevel at a readable size, the siege's unit panels are solid under their lines, the
// house panel that the house choice and the history write their houses on in black is light
// enough for black (and the promoted houses' red) to read, the lines of the strategy screens, the
// field battle and the siege read in each of their colours, the pieces drawn without words say
// what they are, and the field battle's unit marks carry no writing.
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

// ---- The strategy screens, the field battle and the siege ----

// The colours the screens write their lines in (the lists' rows, the figures, the prompt line).
constexpr Pixel kWhite = {255, 255, 255};
constexpr Pixel kRed = {255, 0, 0};
constexpr Pixel kGrey = {128, 128, 128};
constexpr Pixel kYellow = {255, 255, 0};
// A general who may lead, in the march's candidate list: unmarked and marked.
constexpr Pixel kLeader = {255, 255, 155};
constexpr Pixel kLeaderMarked = {255, 0, 155};
// The relations' colours of the house list of 援軍要請.
constexpr Pixel kAlly = {50, 144, 0};
constexpr Pixel kOverlord = {190, 160, 0};
constexpr Pixel kWar = {255, 0, 255};

// A piece a screen draws: a look of a region, from the picture of `file` ("#" the rank digit of
// the frame kits, 1 to 7), with its top left at (x, y) and again `count` - 1 times `dy` lower;
// keyed pieces leave their black pixels unpainted.
struct Piece {
    const char* file;
    gazou_ryouiki_id id;
    int x;
    int y;
    bool keyed = false;
    int count = 1;
    int dy = 0;
};

// Lines of text a screen writes over the pieces: `count` lines from (left, top), `pitch` apart,
// `height` px tall (the font's height) and ending by x `right`, in any of `colours`.
struct Lines {
    int left;
    int right;
    int top;
    int height;
    std::vector<Pixel> colours;
    int count = 1;
    int pitch = 0;
};

struct TextScreen {
    const char* name;
    std::vector<Piece> pieces;
    std::vector<Lines> lines;
};

const char* const kKitC = "kfz\\kit_0#c.bmp";
const char* const kKitD = "kfz\\kit_0#d.bmp";
const char* const kKitE = "kfz\\kit_0#e.bmp";
const char* const kKitF = "kfz\\kit_0#f.bmp";

// The screens as their drawing lays the pieces and writes the lines (fonts 0, 1 and 2 are 15, 14
// and 12 px tall).
const TextScreen kMilitaryScreens[] = {
    {"the strategy screens' 28-row list (出陣's candidates and members, the set-ups for an ally's "
     "battle and a relief)",
     {{kKitF, RYOUIKI_F_LIST_HEAD, 360, 92},
      {kKitF, RYOUIKI_F_LIST_ROW, 360, 112, false, 30, 15},
      {kKitF, RYOUIKI_F_LIST_FOOT, 360, 547},
      {kKitF, RYOUIKI_F_LIST_INNER, 367, 548}},
     {{370, 776, 118, 12, {kWhite, kRed, kGrey, kLeader, kLeaderMarked}, 28, 16}}},
    {"the panel frame's lists (出陣's castles, 援軍要請's houses, 順番組替's armies)",
     {{kKitC, RYOUIKI_KIT_WAKU_TOP, 480, 92},
      {kKitC, RYOUIKI_KIT_WAKU_ROW, 480, 116, false, 28, 16},
      {kKitC, RYOUIKI_KIT_WAKU_BOTTOM, 480, 548},
      {kKitC, RYOUIKI_KIT_WAKU_NARROW, 480, 112},
      {kKitC, RYOUIKI_KIT_WAKU_NARROW, 480, 548}},
     {{490, 776, 118, 12, {kWhite, kRed, kAlly, kOverlord, kWar}, 28, 16}}},
    {"the answer to an ally's request: its header and eight rows of 19 px on the frame shortened to them",
     {{kKitC, RYOUIKI_KIT_WAKU_TOP, 480, 256},
      {kKitC, RYOUIKI_KIT_WAKU_ROW, 480, 280, false, 11, 16},
      {kKitC, RYOUIKI_KIT_WAKU_BOTTOM, 480, 456},
      {kKitC, RYOUIKI_KIT_WAKU_NARROW, 480, 276},
      {kKitC, RYOUIKI_KIT_WAKU_NARROW, 480, 456}},
     {{490, 776, 282, 12, {kWhite}}, {490, 776, 308, 12, {kWhite, kRed}, 8, 19}}},
    {"the dialogs' prompt line on the passive bar, with 出陣's failure line in red",
     {{kKitC, RYOUIKI_KIT_PASSIVE_BAR, 0, 572}},
     {{8, 730, 580, 15, {kWhite, kRed}}}},
    {"the field battle's two unit lists and their side labels",
     {{kKitD, RYOUIKI_YASEN_LOWER_PANEL, 0, 385}},
     {{300, 520, 394, 14, {kWhite}},
      {40, 360, 432, 12, {kWhite, kGrey}, 8, 17},
      {440, 760, 432, 12, {kWhite, kRed, kGrey}, 8, 17}}},
    {"the siege's unit panels (keyed over the background)",
     {{kKitD, RYOUIKI_KOUJOU_PANEL_HEAD, 16, 254, true},
      {kKitD, RYOUIKI_KOUJOU_PANEL_HEAD, 476, 108, true},
      {kKitD, RYOUIKI_KOUJOU_PANEL_ROW, 16, 278, true, 13, 20},
      {kKitD, RYOUIKI_KOUJOU_PANEL_ROW, 476, 132, true, 12, 20},
      {kKitD, RYOUIKI_KOUJOU_PANEL_FOOT, 16, 538, true},
      {kKitD, RYOUIKI_KOUJOU_PANEL_FOOT, 476, 372, true}},
     {{24, 262, 280, 12, {kWhite, kYellow, kRed, kGrey}, 13, 20},
      {484, 722, 134, 12, {kWhite, kYellow, kRed, kGrey}, 12, 20}}},
    {"the siege's top line: the castle's figures, the actions' costs (red when they cannot be paid) "
     "and the money",
     {{kKitD, RYOUIKI_KOUJOU_TOP_BAR, 0, 0}},
     {{14, 794, 45, 14, {kWhite, kRed}}}},
    {"the siege's recruits with their grades on the side panel",
     {{kKitF, RYOUIKI_F_KOUJOU_LIST, 188, 160}, {kKitE, RYOUIKI_E_SOKU_PANEL, 524, 160}},
     // The columns to the level, then the grade on the side panel.
     {{204, 512, 202, 12, {kWhite, kRed}, 12, 20}, {542, 556, 202, 12, {kWhite, kRed}, 12, 20}}},
    {"the siege's units to station in the taken castle",
     {{kKitF, RYOUIKI_F_KOUJOU_LIST, 188, 160}},
     {{204, 580, 201, 12, {kWhite, kRed}, 12, 20}}},
};

std::string Rank_File(const char* pattern, int rank) {
    std::string f = pattern;
    if (const size_t at = f.find('#'); at != std::string::npos)
        f[at] = static_cast<char>('1' + rank);
    return f;
}

// Every line of text of these screens stands out from each pixel of the ground the pieces give it
// at 4.5:1 or better in each of its colours, in every rank's kits; no line lies where no piece is
// or where a keyed piece lets the background through.
TEST(DemoReadable, TheStrategyBattleAndSiegeLinesReadInTheirColours) {
    for (const TextScreen& screen : kMilitaryScreens) {
        for (int rank = 0; rank < 7; ++rank) {
            std::map<std::string, Bmp> pictures;
            std::vector<std::array<int, 3>> ground(800 * 600, {-1, -1, -1});
            for (const Piece& piece : screen.pieces) {
                const std::string file = Rank_File(piece.file, rank);
                auto it = pictures.find(file);
                if (it == pictures.end())
                    it = pictures.emplace(file, Bmp_Read(file)).first;
                const Bmp& pic = it->second;
                ASSERT_GT(pic.width, 0) << file;
                const gazou_rect r = Gazou_Ryouiki(piece.id);
                for (int n = 0; n < piece.count; ++n) {
                    for (int y = r.top; y < r.bottom; ++y) {
                        for (int x = r.left; x < r.right; ++x) {
                            const int sx = piece.x + x - r.left;
                            const int sy = piece.y + n * piece.dy + y - r.top;
                            const Pixel p = pic.At(x, y);
                            if (sx < 0 || sx >= 800 || sy < 0 || sy >= 600 ||
                                (piece.keyed && p == Pixel{0, 0, 0}))
                                continue;
                            ground[sy * 800 + sx] = {p[0], p[1], p[2]};
                        }
                    }
                }
            }
            for (const Lines& l : screen.lines) {
                for (int n = 0; n < l.count; ++n) {
                    const int top = l.top + n * l.pitch;
                    for (int y = top; y < top + l.height; ++y) {
                        for (int x = l.left; x < l.right; ++x) {
                            const std::array<int, 3>& g = ground[y * 800 + x];
                            ASSERT_GE(g[0], 0) << plat::cp932_to_utf8(screen.name) << ", rank " << rank
                                               << ": nothing under the line at " << Where(x, y);
                            const Pixel p = {static_cast<uint8_t>(g[0]), static_cast<uint8_t>(g[1]),
                                             static_cast<uint8_t>(g[2])};
                            for (const Pixel& ink : l.colours) {
                                ASSERT_GE(Contrast(p, ink), 4.5)
                                    << plat::cp932_to_utf8(screen.name) << ", rank " << rank
                                    << ": the ground (" << int{p[0]} << "," << int{p[1]} << "," << int{p[2]}
                                    << ") at " << Where(x, y) << " under (" << int{ink[0]} << ","
                                    << int{ink[1]} << "," << int{ink[2]} << ")";
                            }
                        }
                    }
                }
            }
        }
    }
}

// The bounding box of the pixels of `b` that stand out (3:1) from the colour most of `b` has.
Box Ink_Box(const Bmp& pic, const Box& b) {
    std::map<Pixel, int> counts;
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x)
            ++counts[pic.At(x, y)];
    }
    const Pixel ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& c) {
                             return a.second < c.second;
                         })->first;
    Box ink = {b.right, b.bottom, b.left, b.top};
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
            if (Contrast(pic.At(x, y), ground) < 3.0)
                continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

// Pieces that the screens draw without writing on them: the fixed piece beside the march set-up
// panel's source buttons, and the window of the attack warning (whose words stand on the prompt
// line). Each says something of its own: writing at least 9 rows tall inside its 2-pixel edge.
TEST(DemoReadable, PiecesTheScreensLeaveWithoutWordsCarryTheirOwn) {
    struct Case {
        const char* file;
        gazou_ryouiki_id id;
        int wide;  // how wide the writing is at least
    };
    static constexpr Case kCases[] = {
        {"kfz\\kit_01g.bmp", RYOUIKI_G_KOTEI, 60},
        {"kfz\\kit_04g.bmp", RYOUIKI_G_KOTEI, 60},
        {"map\\Zenkuni02.bmp", RYOUIKI_PIECE2_KUNIGAE, 12},
        {"map\\zenkuni04.bmp", RYOUIKI_PIECE2_KUNIGAE, 12},
    };
    for (const Case& c : kCases) {
        const Bmp pic = Bmp_Read(c.file);
        ASSERT_GT(pic.width, 0) << c.file;
        const gazou_rect r = Gazou_Ryouiki(c.id);
        const Box ink = Ink_Box(pic, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2});
        EXPECT_TRUE(ink.height() >= 9 && ink.width() >= c.wide)
            << c.file << " region " << c.id << ": writing of " << ink.width() << " by " << ink.height();
    }
}

// The field battle draws every unit of a side with one mark (its commander with another), so a mark
// must not tell one unit from another: each of the four holds a few flat colours (body, edge,
// banner, the frame's pips), no writing.
TEST(DemoReadable, TheUnitMarksCarryNoWriting) {
    const Bmp pic = Bmp_Read("kfz\\general.bmp");
    ASSERT_GT(pic.width, 0);
    for (const int strip : {0, 13, 26, 39}) {
        const gazou_strip s = gazou_general_strips[strip];
        std::map<Pixel, int> colours;
        for (int y = s.y; y < s.y + kGazouSpriteTakasa; ++y) {
            for (int x = s.x; x < s.x + kGazouSpriteHaba; ++x)
                ++colours[pic.At(x, y)];
        }
        EXPECT_LE(colours.size(), 6u) << "the mark of strip " << strip;
    }
}

}  // namespace
}  // namespace demo_test
