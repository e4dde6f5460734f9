// The pictures of the demo folder against the table of regions the screens cut from them: every
// region lies on each of its pictures, every look of it is painted, two regions of one picture
// share pixels only where the table of overlaps says why, every cell the command screen's menus cut
// is a labelled cell of its kit, and the pieces a screen shows at once lie apart on the screen
// except where one is meant to cover another; every event picture is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cmdscreen/siji_menu_panel.h"
#include "core/gazou_ryouiki.h"
#include "core/sys_joutai_types.h"
#include "demo_folder.h"
#include "pictures.h"
#include "platform/cp932.h"

namespace demo_test {
namespace {

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box Of(gazou_rect r) {
    return {r.left, r.top, r.right, r.bottom};
}

std::string Text(const Box& b) {
    return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) +
           "," + std::to_string(b.bottom) + ")";
}

std::vector<gazou_ryouiki_id> All_Ids() {
    std::vector<gazou_ryouiki_id> ids;
    for (int i = 0; i < RYOUIKI_COUNT; ++i)
        ids.push_back(static_cast<gazou_ryouiki_id>(i));
    return ids;
}

// Every picture file the writer paints regions into, by name, with its set.
const std::map<std::string, uint32_t>& Pictures() {
    static const std::map<std::string, uint32_t> out = [] {
        std::map<std::string, uint32_t> m;
        for (const PictureFile& f : Demo_Picture_Files()) {
            for (const std::string& name : Demo_Picture_Names(f.file))
                m[name] = Demo_Picture_Set(name);
        }
        for (const char* name : {"map\\Zenkuni02.bmp", "map\\zenkuni04.bmp", "map\\map_mark.bmp",
                                 "map\\zmap.bmp", "map\\zmap2.bmp", "Battlemap\\oka_parts_all.bmp"})
            m[name] = Demo_Picture_Set(name);
        return m;
    }();
    return out;
}

// The width and height of a picture of the demo folder.
std::pair<int32_t, int32_t> Size_Of(const std::string& game_path) {
    std::string p = game_path;
    for (char& ch : p) {
        if (ch == '\\')
            ch = '/';
    }
    const std::vector<uint8_t> bytes = File_Bytes(Demo_Dir() / p);
    int32_t w = 0;
    int32_t h = 0;
    if (bytes.size() >= 54) {
        std::memcpy(&w, &bytes[18], 4);
        std::memcpy(&h, &bytes[22], 4);
    }
    return {w, h};
}

// The regions of the sheets that their own painters draw whole (the unit sheet, the hill sheet,
// the map marks, the maps, the backgrounds), and the grids whose cells the paint table names one
// by one.
bool Painted_Elsewhere(uint32_t files) {
    return (files & (GAZOU_GENERAL | GAZOU_OKA | GAZOU_MAP_MARK | GAZOU_ZMAP | GAZOU_SIEGE | GAZOU_WALL)) !=
           0;
}
bool Grid(gazou_ryouiki_id id) {
    return id == RYOUIKI_KIT_GROUP_BUTTONS || id == RYOUIKI_KIT_MENU_CELLS || id == RYOUIKI_KASEN_BUTTONS;
}

// Whether a paint lies in a picture of the set.
bool Paints_In(const RegionPaint& p, uint32_t set) {
    return (Gazou_Ryouiki_Get(p.id).files & set) != 0 && (p.files == 0 || (p.files & set) != 0);
}

TEST(DemoPictureTable, RegionsLieOnEachOfTheirPictures) {
    for (const auto& [file, set] : Pictures()) {
        const auto [w, h] = Size_Of(file);
        ASSERT_GT(w, 0) << file << " is not written";
        for (const gazou_ryouiki_id id : All_Ids()) {
            const gazou_ryouiki& r = Gazou_Ryouiki_Get(id);
            if ((r.files & set) == 0)
                continue;
            for (int look = 0; look < r.looks; ++look) {
                const Box b = Of(Gazou_Ryouiki(id, look));
                SCOPED_TRACE(file + " region " + std::to_string(id) + " look " + std::to_string(look) + " " +
                             Text(b));
                EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.left < b.right && b.top < b.bottom);
                EXPECT_LE(b.right, w);
                EXPECT_LE(b.bottom, h);
            }
        }
    }
    // Every set of the table has a picture.
    uint32_t sets = 0;
    for (const auto& [file, set] : Pictures())
        sets |= set;
    for (const gazou_ryouiki_id id : All_Ids())
        EXPECT_NE(Gazou_Ryouiki_Get(id).files & sets, 0u) << "region " << id;
}

// Every look of every region is painted in each of its pictures: whole, or as a part of a larger
// piece painted there; a cell lies inside its look; every label is CP932.
TEST(DemoPictureTable, EveryLookIsPainted) {
    for (const RegionPaint& p : Demo_Region_Paints()) {
        const std::string label = p.label;
        EXPECT_EQ(plat::cp932_decode(label).find(U'\uFFFD'), std::u32string::npos) << label;
        EXPECT_EQ(plat::cp932_cut(label, label.size()), label.size()) << label;
        const gazou_ryouiki& r = Gazou_Ryouiki_Get(p.id);
        EXPECT_LT(p.look, r.looks) << "region " << p.id;
        EXPECT_TRUE(p.files == 0 || (p.files & r.files) != 0) << "region " << p.id;
        const Box look = Of(Gazou_Ryouiki(p.id, p.look));
        const Box b = Demo_Paint_Box(p);
        EXPECT_TRUE(b.left >= look.left && b.top >= look.top && b.right <= look.right &&
                    b.bottom <= look.bottom)
            << "region " << p.id << " cell " << Text(b);
    }
    for (const auto& [file, set] : Pictures()) {
        for (const gazou_ryouiki_id id : All_Ids()) {
            const gazou_ryouiki& r = Gazou_Ryouiki_Get(id);
            if ((r.files & set) == 0 || Painted_Elsewhere(r.files) || Grid(id))
                continue;
            for (int look = 0; look < r.looks; ++look) {
                SCOPED_TRACE(file + " region " + std::to_string(id) + " look " + std::to_string(look));
                const Box b = Of(Gazou_Ryouiki(id, look));
                bool whole = false;
                bool part = false;
                for (const RegionPaint& p : Demo_Region_Paints()) {
                    if (!Paints_In(p, set) || p.cell.right > p.cell.left)
                        continue;
                    if (p.id == id && p.look == look)
                        (p.kind == Look::Part ? part : whole) = true;
                }
                EXPECT_TRUE(whole || part);
                if (!part)
                    continue;
                // Every pixel of a part lies in a piece of another region painted in the same picture.
                std::vector<char> covered(static_cast<size_t>(b.width()) * b.height(), 0);
                for (const RegionPaint& p : Demo_Region_Paints()) {
                    const Box o = Demo_Paint_Box(p);
                    if (!Paints_In(p, set) || p.kind == Look::Part || p.id == id || !Overlap(o, b))
                        continue;
                    for (int y = std::max(o.top, b.top); y < std::min(o.bottom, b.bottom); ++y) {
                        for (int x = std::max(o.left, b.left); x < std::min(o.right, b.right); ++x)
                            covered[static_cast<size_t>(y - b.top) * b.width() + (x - b.left)] = 1;
                    }
                }
                EXPECT_EQ(std::count(covered.begin(), covered.end(), 0), 0)
                    << Text(b) << " is not all a part of pieces painted";
            }
        }
    }
}

bool Declared(gazou_ryouiki_id a, gazou_ryouiki_id b, uint32_t set) {
    for (const RegionOverlap& o : Demo_Region_Overlaps()) {
        if ((o.files & set) != 0 && ((o.a == a && o.b == b) || (o.a == b && o.b == a)))
            return true;
    }
    return false;
}

// The boxes a region takes in a picture of the set: each of its looks, or for a grid the cells
// painted there.
std::vector<Box> Pieces(gazou_ryouiki_id id, uint32_t set) {
    std::vector<Box> boxes;
    if (Grid(id)) {
        for (const RegionPaint& p : Demo_Region_Paints()) {
            if (p.id == id && Paints_In(p, set))
                boxes.push_back(Demo_Paint_Box(p));
        }
        return boxes;
    }
    for (int look = 0; look < Gazou_Ryouiki_Get(id).looks; ++look)
        boxes.push_back(Of(Gazou_Ryouiki(id, look)));
    return boxes;
}

// Two regions of one picture share pixels only where the table of overlaps says why, and every
// declared overlap is one in each of its pictures.
TEST(DemoPictureTable, RegionsOverlapOnlyWhereDeclared) {
    std::map<std::pair<int, int>, uint32_t> found;
    for (const auto& [file, set] : Pictures()) {
        std::vector<std::vector<Box>> pieces(RYOUIKI_COUNT);
        for (const gazou_ryouiki_id id : All_Ids()) {
            if ((Gazou_Ryouiki_Get(id).files & set) != 0)
                pieces[id] = Pieces(id, set);
        }
        for (const gazou_ryouiki_id a : All_Ids()) {
            for (const gazou_ryouiki_id b : All_Ids()) {
                if (b <= a)
                    continue;
                bool overlap = false;
                for (const Box& pa : pieces[a]) {
                    for (const Box& pb : pieces[b])
                        overlap |= Overlap(pa, pb);
                }
                if (!overlap)
                    continue;
                found[{a, b}] |= set;
                EXPECT_TRUE(Declared(a, b, set))
                    << file << ": regions " << a << " " << Text(Of(Gazou_Ryouiki(a))) << " and " << b << " "
                    << Text(Of(Gazou_Ryouiki(b))) << " overlap";
            }
        }
    }
    for (const RegionOverlap& o : Demo_Region_Overlaps()) {
        const auto key = std::make_pair(std::min<int>(o.a, o.b), std::max<int>(o.a, o.b));
        const auto it = found.find(key);
        EXPECT_TRUE(it != found.end() && (it->second & o.files) == o.files)
            << "regions " << o.a << " and " << o.b << " do not overlap in every picture declared: " << o.why;
    }
}

// The kit of a command phase: a in politics, b in diplomacy, c in armaments and strategy.
uint32_t Kit_Of(int8_t state) {
    return state == GAME_STATE_NAISEI ? GAZOU_KIT_A : state == GAME_STATE_GAIKOU ? GAZOU_KIT_B : GAZOU_KIT_C;
}

// The label of the paint of a grid's cell with exactly this box, look and kind in the kit, or
// nullptr.
const char* Cell_Label(gazou_ryouiki_id grid, uint32_t kit, Box box, int look, Look kind) {
    const char* label = nullptr;
    for (const RegionPaint& p : Demo_Region_Paints()) {
        const Box b = Demo_Paint_Box(p);
        if (p.id == grid && p.look == look && p.kind == kind && Paints_In(p, kit) && b.left == box.left &&
            b.top == box.top && b.right == box.right && b.bottom == box.bottom)
            label = p.label;
    }
    return label;
}

// An item cell: the same label normal, lit and greyed.
void Expect_Cell(uint32_t kit, siji_menu_cell c, const std::string& what) {
    static constexpr Look kKinds[3] = {Look::MenuButton, Look::ButtonLit, Look::ButtonDisabled};
    const char* normal = nullptr;
    for (int look = 0; look < 3; ++look) {
        const char* label =
            Cell_Label(RYOUIKI_KIT_MENU_CELLS, kit, Of(Siji_MenuCell_Rect(c, look)), look, kKinds[look]);
        ASSERT_NE(label, nullptr) << what << ": no cell at (" << c.sx << "," << c.sy << ") look " << look;
        EXPECT_STRNE(label, "") << what;
        if (look == 0)
            normal = label;
        else
            EXPECT_STREQ(label, normal) << what;
    }
}

TEST(DemoPictureTable, EveryMenuCellIsALabelledCellOfItsKit) {
    for (const siji_button_def& b : Siji_Button_Defs()) {
        const uint32_t kit = Kit_Of(b.game_state);
        for (int k = 0; k < b.count; ++k) {
            const char* normal = Cell_Label(RYOUIKI_KIT_GROUP_BUTTONS, kit,
                                            Of(Siji_GroupButton_Rect(b.sx[k], 0)), 0, Look::MenuButton);
            const char* pressed = Cell_Label(RYOUIKI_KIT_GROUP_BUTTONS, kit,
                                             Of(Siji_GroupButton_Rect(b.sx[k], 1)), 1, Look::ButtonPressed);
            ASSERT_NE(normal, nullptr) << "kit " << kit << " button " << b.sx[k];
            ASSERT_NE(pressed, nullptr) << "kit " << kit << " button " << b.sx[k];
            EXPECT_STRNE(normal, "");
            EXPECT_STREQ(normal, pressed);
        }
    }
    for (const siji_menu_def& m : Siji_Menu_Defs()) {
        for (int row = 0; row < m.rows; ++row)
            Expect_Cell(Kit_Of(m.game_state), m.cell[row],
                        "state " + std::to_string(m.game_state) + " kind " + std::to_string(m.kind) +
                            " row " + std::to_string(row));
    }
    for (const siji_submenu_def& s : Siji_Submenu_Defs()) {
        for (int k = s.k_first; k < s.k_end; ++k)
            Expect_Cell(Kit_Of(s.game_state), s.cell[k],
                        "state " + std::to_string(s.game_state) + " kind " + std::to_string(s.kind) +
                            " parent " + std::to_string(s.parent) + " row " + std::to_string(k));
    }
}

TEST(DemoPictureFiles, EveryEventPictureIsWritten) {
    ASSERT_EQ(Demo_Event_Numbers().size(), 47u);
    for (const int n : Demo_Event_Numbers()) {
        char name[32];
        std::snprintf(name, sizeof name, "e%02d.bmp", n);
        const std::vector<uint8_t> bytes = File_Bytes(Demo_Dir() / "event" / name);
        ASSERT_GE(bytes.size(), 54u) << name;
        int32_t width = 0;
        int32_t height = 0;
        uint16_t bits = 0;
        std::memcpy(&width, &bytes[18], 4);
        std::memcpy(&height, &bytes[22], 4);
        std::memcpy(&bits, &bytes[28], 2);
        EXPECT_EQ(width, kDemoEventWidth) << name;
        EXPECT_EQ(height, kDemoEventHeight) << name;
        EXPECT_EQ(bits, 24) << name;
    }
    // Each picture differs from the one before it.
    std::vector<uint8_t> last;
    for (const int n : Demo_Event_Numbers()) {
        char name[32];
        std::snprintf(name, sizeof name, "e%02d.bmp", n);
        const std::vector<uint8_t> bytes = File_Bytes(Demo_Dir() / "event" / name);
        EXPECT_NE(bytes, last) << name;
        last = bytes;
    }
}

}  // namespace
}  // namespace demo_test
