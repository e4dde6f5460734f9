// What a player reads on the demo pictures: every answer button of the bottom bar keeps its label
// inside its bevel at a readable size and clear of it, a short one as large as fits, the siege's
// unit panels are solid under their lines, the house panel that the house choice and the history
// write their houses on in black is light enough for black (and the promoted houses' red) to read,
// every place where a screen writes text over a piece stands out from the inks written there, 国替's
// panel heads both its lists, the whole-country map leaves the panels laid over it to the sea and reads under
// the lines written straight on it, the lines of the strategy screens, the field battle and the
// siege read in each of their colours, the pieces drawn without words say what they are, the
// march set-up's place of a source without a castle is no button, the field battle's unit marks
// carry no writing, and the command menus' labels stand out from their buttons' faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/gazou_ryouiki.h"
#include "demo_folder.h"
#include "map/kuni_piece.h"
#include "pictures.h"
#include "platform/cp932.h"

namespace demo_test {
namespace {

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

// The bounding box of the pixels of `b` that differ from the colour most of `b` has and stand out
// from it by `least` to 1 at least (1 takes every pixel that differs).
Box Ink_Box(const Bmp& pic, const Box& b, double least) {
    const std::map<Pixel, int> counts = Colour_Counts(pic, b);
    const Pixel ground = Commonest(counts);
    Box ink = {b.right, b.bottom, b.left, b.top};
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
            const Pixel p = pic.At(x, y);
            if (p == ground || Contrast(p, ground) < least)
                continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

// A button's bevel (as thick as its top-left corner shows), its face inside it and the box of the
// face's pixels that differ from the face's own colour (the label's ink).
struct ButtonInk {
    int bevel;
    Box face;
    Box ink;
};

ButtonInk Button_Ink(const Bmp& pic, const Box& b) {
    const Pixel light = pic.At(b.left, b.top);
    int t = 0;
    while (t < b.height() / 2 && pic.At(b.left + t, b.top + t) == light)
        ++t;
    const Box face = {b.left + t, b.top + t, b.right - t, b.bottom - t};
    return {t, face, Ink_Box(pic, face, 1.0)};
}

// The label of a button lies inside its bevel: the bevel's rows and columns are each one colour,
// and the label's ink stands at least 9 rows tall and 7 columns a character wide.
::testing::AssertionResult Label_Reads(const Bmp& pic, const Box& b, const std::string& label) {
    const ButtonInk k = Button_Ink(pic, b);
    const Pixel light = pic.At(b.left, b.top);
    const Pixel dark = pic.At(b.right - 1, b.bottom - 1);
    for (int i = 0; i < k.bevel; ++i) {
        for (int x = b.left + k.bevel; x < b.right - k.bevel; ++x) {
            if (pic.At(x, b.top + i) != light || pic.At(x, b.bottom - 1 - i) != dark)
                return ::testing::AssertionFailure() << "the label lies on the bevel at x " << x;
        }
        for (int y = b.top + k.bevel; y < b.bottom - k.bevel; ++y) {
            if (pic.At(b.left + i, y) != light || pic.At(b.right - 1 - i, y) != dark)
                return ::testing::AssertionFailure() << "the label lies on the bevel at y " << y;
        }
    }
    const int characters = static_cast<int>(plat::cp932_decode(label).size());
    if (k.ink.height() < 9 || k.ink.width() < 7 * characters)
        return ::testing::AssertionFailure()
               << "the label's ink is " << k.ink.width() << " by " << k.ink.height() << " in a face of "
               << k.face.width() << " by " << k.face.height() << " with a bevel of " << k.bevel;
    return ::testing::AssertionSuccess();
}

// The answer buttons a picture holds (those no later piece lies over), each with its label.
std::vector<std::pair<Box, std::string>> Answer_Buttons(uint32_t set) {
    const std::vector<RegionPaint> paints(Demo_Region_Paints().begin(), Demo_Region_Paints().end());
    std::vector<std::pair<Box, std::string>> buttons;
    for (size_t i = 0; i < paints.size(); ++i) {
        if (!Paints_In(paints[i], set) || !Is_Answer_Button(paints[i]))
            continue;
        const Box b = Demo_Paint_Box(paints[i]);
        // A piece painted later over the button shows it only in part.
        bool covered = false;
        for (size_t j = i + 1; j < paints.size(); ++j)
            covered |= Paints_In(paints[j], set) && paints[j].kind != Look::Part &&
                       Overlap(Demo_Paint_Box(paints[j]), b);
        if (!covered)
            buttons.emplace_back(b, paints[i].label);
    }
    return buttons;
}

TEST(DemoReadable, AnswerButtonsKeepTheirLabelsInsideTheirBevelAtAReadableSize) {
    int checked = 0;
    for (const auto& [file, set] : Pictures()) {
        const auto buttons = Answer_Buttons(set);
        if (buttons.empty())
            continue;
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        for (const auto& [b, label] : buttons) {
            EXPECT_TRUE(Label_Reads(pic, b, label))
                << file << " at " << Where(b.left, b.top) << " " << plat::cp932_to_utf8(label);
            ++checked;
        }
    }
    // Yes and No, the sally pair and the province-or-castle pair with their pressed and greyed looks,
    // the end of phase: in each kit and rank.
    EXPECT_GE(checked, 200);
}

// The answer buttons' labels keep a pixel of their face clear on every side, so no stroke meets the
// bevel, and a label of one or two characters (終, はい, 出撃) is set as large as that leaves room
// for: its ink comes within two pixels of the room's height or of its width. Two such labels of one
// length side by side (出撃 and 籠城) stand equally tall, within a pixel.
TEST(DemoReadable, AnswerButtonsSetTheirLabelsClearOfTheBevelAndTheShortOnesAsLargeAsTheyFit) {
    int short_ones = 0;
    for (const auto& [file, set] : Pictures()) {
        const auto buttons = Answer_Buttons(set);
        if (buttons.empty())
            continue;
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        for (const auto& [b, label] : buttons) {
            const ButtonInk k = Button_Ink(pic, b);
            const std::string what = file + " at " + Where(b.left, b.top) + " " + plat::cp932_to_utf8(label);
            EXPECT_TRUE(k.ink.left > k.face.left && k.ink.top > k.face.top && k.ink.right < k.face.right &&
                        k.ink.bottom < k.face.bottom)
                << what << ": the ink " << Where(k.ink.left, k.ink.top) << "-"
                << Where(k.ink.right, k.ink.bottom) << " meets the face's edge "
                << Where(k.face.left, k.face.top) << "-" << Where(k.face.right, k.face.bottom);
            const size_t characters = plat::cp932_decode(label).size();
            if (characters > 2)
                continue;
            ++short_ones;
            const int room_w = k.face.width() - 2;
            const int room_h = k.face.height() - 2;
            EXPECT_TRUE(k.ink.height() >= room_h - 2 || k.ink.width() >= room_w - 2)
                << what << ": the ink is " << k.ink.width() << " by " << k.ink.height() << " in a room of "
                << room_w << " by " << room_h;
            for (const auto& [other, other_label] : buttons) {
                if (other.top != b.top || other.left < b.right || other.left > b.right + 4 ||
                    plat::cp932_decode(other_label).size() != characters)
                    continue;
                const ButtonInk o = Button_Ink(pic, other);
                EXPECT_LE(std::abs(o.ink.height() - k.ink.height()), 1)
                    << what << " and " << plat::cp932_to_utf8(other_label) << " beside it: " << k.ink.height()
                    << " and " << o.ink.height() << " rows tall";
            }
        }
    }
    // 終, はい, 出撃 and 籠城 in their looks, in each kit and rank.
    EXPECT_GE(short_ones, 100);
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

// The labels of the command menus as the kit of each phase holds them: the menu bar's group
// buttons (normal, and pressed while their menu is open) and the menus' items (normal, lit under
// the pointer, greyed). A live label's ink stands out from its face at 4.5:1 or better; a greyed
// one still shows, but plainly dimmer than any live one.
struct MenuLabel {
    const char* what;
    gazou_ryouiki_id grid;
    int look;
    double least;
    double most;
};
constexpr MenuLabel kMenuLabels[] = {
    {"a group button", RYOUIKI_KIT_GROUP_BUTTONS, 0, 4.5, 21.0},
    {"a pressed group button", RYOUIKI_KIT_GROUP_BUTTONS, 1, 4.5, 21.0},
    {"a menu item", RYOUIKI_KIT_MENU_CELLS, 0, 4.5, 21.0},
    {"a lit menu item", RYOUIKI_KIT_MENU_CELLS, 1, 4.5, 21.0},
    {"a greyed menu item", RYOUIKI_KIT_MENU_CELLS, 2, 1.5, 3.0},
};

// The contrast of a button's label with its face: inside the bevel the face's own colour is the
// commonest, and the label's solid strokes stand out from it the most (its softened edges lie
// between the two). 0 when the face holds no label.
double Label_Contrast(const Bmp& pic, const Box& b) {
    const Box face = Button_Ink(pic, b).face;
    const std::map<Pixel, int> counts = Colour_Counts(pic, face);
    const Pixel ground = Commonest(counts);
    double strongest = 0;
    for (const auto& [colour, n] : counts)
        strongest = colour == ground ? strongest : std::max(strongest, Contrast(colour, ground));
    return strongest;
}

TEST(DemoReadable, MenuLabelsStandOutFromTheirFaces) {
    for (const MenuLabel& c : kMenuLabels) {
        for (const std::string& file : Demo_Picture_Names("kfz\\kit_0#[abc].bmp")) {
            const Bmp pic = Bmp_Read(file);
            ASSERT_GT(pic.width, 0) << file;
            const uint32_t set = Demo_Picture_Set(file);
            // The palest and the strongest label of the look in this kit.
            std::pair<double, std::string> palest = {1e9, ""};
            std::pair<double, std::string> strongest = {0.0, ""};
            for (const RegionPaint& p : Demo_Region_Paints()) {
                if (p.id != c.grid || p.look != c.look || p.label[0] == '\0' || !Paints_In(p, set))
                    continue;
                const Box b = Demo_Paint_Box(p);
                const std::string label = plat::cp932_to_utf8(p.label) + " at " + Where(b.left, b.top);
                const double contrast = Label_Contrast(pic, b);
                palest = std::min(palest, std::make_pair(contrast, label));
                strongest = std::max(strongest, std::make_pair(contrast, label));
            }
            ASSERT_FALSE(strongest.second.empty()) << c.what << ": none in " << file;
            EXPECT_GE(palest.first, c.least) << c.what << " in " << file << ": " << palest.second;
            EXPECT_LE(strongest.first, c.most) << c.what << " in " << file << ": " << strongest.second;
        }
    }
}

// An ink the screens write in, and the contrast it needs against its ground: white and the light
// grey of a greyed row 4.5 to 1, the coloured inks of the lists (mid-bright colours that reach about
// 5 to 1 at best, on black) 3 to 1.
struct Ink {
    Pixel colour;
    double least;
};
constexpr Ink kWhite = {{255, 255, 255}, 4.5};
constexpr Ink kLightGrey = {{185, 185, 185}, 4.5};
constexpr Ink kRed = {{255, 0, 0}, 3.0};
constexpr Ink kWhiteOnly[] = {kWhite};
// The title's and the slots' unlit rows, grey (128, 128, 128), dimmed on purpose.
constexpr Ink kDimGrey[] = {{{128, 128, 128}, 3.0}};
constexpr Ink kBlack = {{0, 0, 0}, 4.5};
constexpr Ink kBlackOnly[] = {kBlack};
// The house lists' names: black, and the promoted houses' red in the house choice.
constexpr Ink kBlackAndRed[] = {kBlack, kRed};
// The inks of the command screens' lists: white, greyed, marked red; the relations' green, gold,
// magenta and blue, the unavailable rows' mid grey; the fief transfer's blues and pink.
constexpr Ink kListInks[] = {kWhite,
                             kLightGrey,
                             kRed,
                             {{50, 144, 0}, 3.0},
                             {{190, 160, 0}, 3.0},
                             {{255, 0, 255}, 3.0},
                             {{60, 144, 220}, 3.0},
                             {{127, 127, 127}, 3.0},
                             {{64, 128, 255}, 3.0},
                             {{128, 128, 255}, 3.0},
                             {{255, 128, 255}, 3.0}};

// A place where a screen writes text over a piece of the pictures: the pictures (a pattern of the
// writer's table), the region and the box inside its first look (from its top left) that the
// text's cells cover, and the inks written there.
struct TextPlace {
    const char* files;
    gazou_ryouiki_id region;
    Box box;
    std::span<const Ink> inks;
    const char* what;
    int look = 0;  // the region's look the box lies in
};

const TextPlace kTextPlaces[] = {
    // The command's name, centred on x 746 at y 6 (font 2), and the castle label (font 1, from the
    // plate's third row), in white.
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_NAME_PLATE, {8, 3, 104, 17}, kWhiteOnly, "the command's name"},
    // The chosen house's bar under its row of the house choice (names from two columns in and four
    // rows down) and of the history's house list (the bar's shorter form, names two rows down).
    {"kfz\\Pk_btn_sel.bmp", RYOUIKI_SHEET_ROW_BAR, {8, 2, 252, 19}, kBlackAndRed, "the chosen house's bar"},
    // The top bar's lines in white: the date, the shown province, the CP and the money on the
    // first (y 5 to 18, beside the headings), the figures on the third (y 42), the castle panel's
    // two lines and the history's title line over its foot (y 62 to 88).
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_TOP_BAR, {8, 5, 230, 18}, kWhiteOnly, "the top bar's date"},
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_TOP_BAR, {468, 5, 520, 18}, kWhiteOnly, "the top bar's province"},
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_TOP_BAR, {546, 5, 588, 18}, kWhiteOnly, "the top bar's CP"},
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_TOP_BAR, {624, 5, 688, 18}, kWhiteOnly, "the top bar's money"},
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_TOP_BAR, {8, 42, 796, 54}, kWhiteOnly, "the top bar's figures"},
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_TOP_BAR, {8, 62, 796, 88}, kWhiteOnly, "the castle panel's lines"},
    // The prompt line at (8, 580) on the bottom bar, left of the answer buttons.
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_PASSIVE_BAR, {8, 8, 736, 22}, kWhiteOnly, "the prompt line"},
    // The information screens' details strips at (0, 60): a house's, a group's or a relation's
    // line at y 76, a general's at y 78.
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_STRIP_DAIMYOUK, {8, 16, 472, 28}, kWhiteOnly, "the house strip"},
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_STRIP_DAIMYOUK, {8, 48, 472, 60}, kWhiteOnly, "the group strip"},
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_STRIP_DAIMYOUK, {8, 80, 472, 92}, kWhiteOnly, "the relation strip"},
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_STRIP_BUSYO, {4, 18, 796, 30}, kWhiteOnly, "the general strip"},
    // The update phase's three-button window at (240, 252), its question at y 281 centred on x 400;
    // the peace answer window at (240, 262), its question at (340, 288); the fief change's question
    // window at (280, 252), its question at (328, 274).
    {"kfz\\kit_0#f.bmp", RYOUIKI_F_MES_WINDOW, {40, 29, 280, 43}, kWhiteOnly, "the three-button question"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_WAGI_WINDOW, {40, 26, 280, 40}, kWhiteOnly, "the peace question"},
    {"map\\Zenkuni02.bmp", RYOUIKI_PIECE2_KUNIGAE, {40, 22, 200, 36}, kWhiteOnly, "国替's question"},
    {"map\\zenkuni04.bmp", RYOUIKI_PIECE2_KUNIGAE, {40, 22, 200, 36}, kWhiteOnly, "国替's question"},
    // The amount slider at (480, 524), its amount written at (716, 538).
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_SLIDER, {236, 14, 316, 26}, kWhiteOnly, "the slider's amount"},
    // The title menu's items and the options' rows (texts from 8 columns and 12 rows into the frame
    // to its 68th row), white when lit, grey when not; the save slots' rows (8 to 42).
    {"kfz\\Pk_btn_sel.bmp", RYOUIKI_SHEET_TITLE_FRAME, {8, 12, 470, 68}, kDimGrey, "the title's unlit items"},
    {"kfz\\Pk_btn_sel.bmp",
     RYOUIKI_SHEET_TITLE_FRAME,
     {8, 12, 470, 68},
     kWhiteOnly,
     "the title's lit item",
     1},
    {"kfz\\Pk_btn_sel.bmp", RYOUIKI_SHEET_SLOT_FRAME, {36, 8, 470, 42}, kDimGrey, "the slots' unlit rows"},
    {"kfz\\Pk_btn_sel.bmp", RYOUIKI_SHEET_SLOT_FRAME, {36, 8, 470, 42}, kWhiteOnly, "the slots' lit row", 1},
    // The right-hand panel's rows, each from two rows into its band (y 118 + 16i on the band at
    // 116 + 16i); the first from six rows into the narrow band laid at y 112.
    {"kfz\\kit_0#[abc].bmp", RYOUIKI_KIT_WAKU_ROW, {4, 2, 296, 17}, kListInks, "the right-hand panel's rows"},
    // 寄騎配備's two lists: line r at y 124 + 16r, the first on the tops' last rows, the others on
    // the rows laid from y 137, the last on the feet laid at y 505; the cost line at y 536 from x 18
    // (its money's last figure past the left window, on the right one's first columns) and the
    // commander's name at x 420.
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_YORIKI_LEFT_TOP, {8, 32, 280, 45}, kListInks, "寄騎配備's left list"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_YORIKI_LEFT_ROW, {8, 3, 280, 16}, kListInks, "寄騎配備's left list"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_YORIKI_LEFT_BOTTOM, {8, 3, 280, 16}, kListInks, "寄騎配備's left list"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_YORIKI_LEFT_BOTTOM, {18, 31, 288, 43}, kWhiteOnly, "寄騎配備's cost line"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_YORIKI_RIGHT_TOP, {8, 32, 352, 45}, kListInks, "寄騎配備's right list"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_YORIKI_RIGHT_ROW, {8, 3, 352, 16}, kListInks, "寄騎配備's right list"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_YORIKI_RIGHT_BOTTOM, {8, 3, 352, 16}, kListInks, "寄騎配備's right list"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_YORIKI_RIGHT_BOTTOM, {0, 31, 228, 43}, kWhiteOnly, "寄騎配備's cost line"},
    // 転封's panel at (480, 92): its upper list (x 492 to 678, y 128 + 16r) and lower list (x 508 to
    // 744, y 380 + 16r), ten lines each; the totals at y 297 (x 534 to 792) and 549 (x 526 to 732),
    // the new fief's total red while it falls short.
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_TENPU_PANEL, {12, 36, 198, 192}, kListInks, "転封's upper list"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_TENPU_PANEL, {28, 288, 264, 444}, kListInks, "転封's lower list"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_TENPU_PANEL, {54, 205, 312, 217}, kWhiteOnly, "転封's cost"},
    {"kfz\\kit_0#e.bmp", RYOUIKI_E_TENPU_PANEL, {46, 457, 252, 469}, kListInks, "転封's totals"},
    // 国替's two castle lists (x 428 to 580 and 636 to 774): line i at y 130 + 16i, the first on the
    // top's last rows, the others on the rows laid from y 142, the last on the foot laid at y 462;
    // the four figures at y 492 and 510, x 468 and 676.
    {"kfz\\kit_0#f.bmp", RYOUIKI_F_KUNIGAE_TOP, {8, 38, 376, 50}, kListInks, "国替's lists"},
    {"kfz\\kit_0#f.bmp", RYOUIKI_F_KUNIGAE_ROW, {8, 4, 376, 16}, kListInks, "国替's lists"},
    {"kfz\\kit_0#f.bmp", RYOUIKI_F_KUNIGAE_BOTTOM, {8, 4, 376, 16}, kListInks, "国替's lists"},
    {"kfz\\kit_0#f.bmp", RYOUIKI_F_KUNIGAE_BOTTOM, {52, 30, 338, 60}, kWhiteOnly, "国替's figures"},
};

// The history's battle entry, written in black (font 2) over the field or the siege picture laid at
// (101, 117): the castle at y 151 (x 253 to 313), the two sides' names at y 190, their soldiers at
// 219 and guns at 249 (from x 180 and 310), the result at y 288 (x 232 to 328).
struct HistoryLine {
    Box box;
    const char* what;
};
constexpr HistoryLine kHistoryLines[] = {
    {{152, 34, 212, 46}, "the history's battle castle"},
    {{79, 73, 151, 85}, "the history's first side"},
    {{207, 73, 279, 85}, "the history's second side"},
    {{79, 102, 139, 144}, "the history's first figures"},
    {{209, 102, 269, 144}, "the history's second figures"},
    {{131, 171, 227, 183}, "the history's result"},
};

// Every pixel of the place stands out from each of its inks by the contrast that ink needs.
void Text_Place_Check(const TextPlace& place) {
    const gazou_rect r = Gazou_Ryouiki(place.region, place.look);
    const Box box = {r.left + place.box.left, r.top + place.box.top, r.left + place.box.right,
                     r.top + place.box.bottom};
    for (const std::string& file : Demo_Picture_Names(place.files)) {
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        bool failed = false;
        for (int y = box.top; y < box.bottom && !failed; ++y) {
            for (int x = box.left; x < box.right && !failed; ++x) {
                for (const Ink& ink : place.inks) {
                    const double c = Contrast(pic.At(x, y), ink.colour);
                    if (c >= ink.least)
                        continue;
                    ADD_FAILURE() << plat::cp932_to_utf8(place.what) << ": " << file << " " << Where(x, y)
                                  << " gives ink (" << int{ink.colour[0]} << "," << int{ink.colour[1]} << ","
                                  << int{ink.colour[2]} << ") " << c << " to 1";
                    failed = true;
                    break;
                }
            }
        }
    }
}

// Every pixel of a text place stands out from each of its inks by the contrast that ink needs.
TEST(DemoReadable, TextStandsOutFromItsGround) {
    for (const TextPlace& place : kTextPlaces)
        Text_Place_Check(place);
    for (const gazou_ryouiki_id picture : {RYOUIKI_KASEN_YASEN, RYOUIKI_KASEN_KOUJOU}) {
        for (const HistoryLine& line : kHistoryLines)
            Text_Place_Check({"movie\\kasen.bmp", picture, line.box, kBlackOnly, line.what});
    }
}

// 国替's panel heads the left list's columns (the castle, its province and its kokudaka at x 428,
// 508 and 544) over its top's rows 7 to 21, where the right list's headings are laid at step 11: a
// heading's ink stands out from the band it is written on.
TEST(DemoReadable, TheFiefChangePanelHeadsTheLeftListsColumns) {
    const gazou_rect top = Gazou_Ryouiki(RYOUIKI_F_KUNIGAE_TOP);
    constexpr int kPanelX = 416;
    for (const std::string& file : Demo_Picture_Names("kfz\\kit_0#f.bmp")) {
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        for (const int column : {428, 508, 544}) {
            const Box box = {top.left + column - kPanelX, top.top + 7, top.left + column - kPanelX + 36,
                             top.top + 21};
            const std::map<Pixel, int> counts = Colour_Counts(pic, box);
            const Pixel ground = Commonest(counts);
            int ink = 0;
            for (const auto& [colour, n] : counts)
                ink += Contrast(colour, ground) >= 3.0 ? n : 0;
            EXPECT_GE(ink, 12) << file << ": no heading over the column at x " << column;
        }
    }
}

// The whole-country maps, and the map pictures of the provinces' pieces.
constexpr const char* kZenkokuMaps[] = {"map\\zmap.bmp", "map\\zmap2.bmp"};

// The house choice's house list (x 96 to 426, y 112 to 296 on the screen), the history's house
// list (to x 384) and its battle panel (to x 456, y 320) lie over the whole-country map, and the
// provinces' pieces are drawn after them at their places on it: the map's top left, under them, is
// sea. Each row of the sea is one colour, or two where its waves run.
TEST(DemoReadable, TheProvincesLeaveThePanelsOverTheMapToTheSea) {
    constexpr Box kUnderPanels = {96, 112 - 92, 456, 320 - 92};
    for (const char* file : kZenkokuMaps) {
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        for (int y = kUnderPanels.top; y < kUnderPanels.bottom; ++y) {
            const auto colours = Colour_Counts(pic, {kUnderPanels.left, y, kUnderPanels.right, y + 1});
            ASSERT_LE(colours.size(), 2u) << file << ": a province lies in row " << y << " under the panels";
        }
    }
}

// Lines the screens write straight on the whole-country map: 寄騎配備's second list's first line
// (x 300 to 620 at y 124 on the screen, under a heading that ends at y 116) in the lists' inks, and
// a fief change's castles given up (x 490 to 730 from y 282 to 558) and its heading at (8, 556) in
// white, over the map and over every version of the pieces that lie there.
TEST(DemoReadable, TheWholeCountryMapReadsUnderTheLinesWrittenOnIt) {
    struct Place {
        Box box;  // on the map (the screen's y less 92)
        std::span<const Ink> inks;
    };
    const Place places[] = {
        {{288, 116 - 92, 648, 137 - 92}, kListInks},
        {{490, 282 - 92, 730, 558 - 92}, kWhiteOnly},
        {{8, 556 - 92, 330, 571 - 92}, kWhiteOnly},
    };
    const auto check = [](const Bmp& pic, const Box& box, int dx, int dy, std::span<const Ink> inks,
                          const std::string& what) {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const Pixel p = pic.At(x + dx, y + dy);
                if (p == Pixel{0, 0, 0})
                    continue;  // the colour key round a piece
                for (const Ink& ink : inks) {
                    if (Contrast(p, ink.colour) < ink.least) {
                        ADD_FAILURE() << what << " at " << Where(x, y) << " gives ink (" << int{ink.colour[0]}
                                      << "," << int{ink.colour[1]} << "," << int{ink.colour[2]} << ") "
                                      << Contrast(p, ink.colour) << " to 1";
                        return;
                    }
                }
            }
        }
    };
    for (const char* file : kZenkokuMaps) {
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        for (const Place& place : places)
            check(pic, place.box, 0, 0, place.inks, file);
    }
    const Bmp sheets[2] = {Bmp_Read("map\\Zenkuni01.bmp"), Bmp_Read("map\\Zenkuni02.bmp")};
    ASSERT_GT(sheets[0].width, 0);
    ASSERT_GT(sheets[1].width, 0);
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const kuni_piece_row& r = kuni_piece_table[p];
        const int w = r.right - r.left;
        const Bmp& sheet = sheets[p < KUNI_PIECE_SURFACE3_FIRST ? 0 : 1];
        for (const Place& place : places) {
            const Box on = {std::max<int>(place.box.left, r.x), std::max<int>(place.box.top, r.y),
                            std::min<int>(place.box.right, r.x + w),
                            std::min<int>(place.box.bottom, r.y + r.bottom - r.top)};
            if (on.right <= on.left || on.bottom <= on.top)
                continue;
            for (int v = 0; v < 3; ++v)
                check(sheet, on, r.left + v * w - r.x, r.top - r.y, place.inks,
                      "province " + std::to_string(p) + " version " + std::to_string(v));
        }
    }
}

// ---- The strategy screens, the field battle and the siege ----

// Their lines laid as each screen lays its pieces, in every colour the screen writes them in.
namespace military {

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
        const Box ink = Ink_Box(pic, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, 3.0);
        EXPECT_TRUE(ink.height() >= 9 && ink.width() >= c.wide)
            << c.file << " region " << c.id << ": writing of " << ink.width() << " by " << ink.height();
    }
}

// The march set-up panel shows a source without a castle with a piece of its own where the other
// sources have their share buttons: an empty place, not a button. It is sunk, not raised (no pixel
// of its top row or left column is lighter than its face), and its face stands apart from the
// faces of the live shares 無, 半 and 全 (2:1 at least), in every rank's kit.
TEST(DemoReadable, TheShareOfASourceWithoutACastleIsAnEmptyPlace) {
    const auto face_of = [](const Bmp& pic, const gazou_rect& r) {
        return Commonest(Colour_Counts(pic, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}));
    };
    for (const std::string& file : Demo_Picture_Names("kfz\\kit_0#g.bmp")) {
        const Bmp pic = Bmp_Read(file);
        ASSERT_GT(pic.width, 0) << file;
        const gazou_rect r = Gazou_Ryouiki(RYOUIKI_G_WARIAI_KARA);
        const Pixel face = face_of(pic, r);
        double edge = 0;
        for (int x = r.left; x < r.right; ++x)
            edge = std::max(edge, Luminance(pic.At(x, r.top)));
        for (int y = r.top; y < r.bottom; ++y)
            edge = std::max(edge, Luminance(pic.At(r.left, y)));
        EXPECT_LE(edge, Luminance(face)) << file << ": its top or left edge is lighter than its face";
        for (const gazou_ryouiki_id live :
             {RYOUIKI_G_WARIAI_NASI, RYOUIKI_G_WARIAI_HAN, RYOUIKI_G_WARIAI_ZEN})
            EXPECT_GE(Contrast(face, face_of(pic, Gazou_Ryouiki(live))), 2.0)
                << file << ": its face is like the face of live share " << live;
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
        const auto colours = Colour_Counts(pic, {s.x, s.y, s.x + kGazouSpriteHaba, s.y + kGazouSpriteTakasa});
        EXPECT_LE(colours.size(), 6u) << "the mark of strip " << strip;
    }
}

}  // namespace military

}  // namespace
}  // namespace demo_test
