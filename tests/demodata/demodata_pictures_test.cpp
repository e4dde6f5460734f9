// The table of the demo pictures: every region lies on its picture, regions of one file overlap
// only where the table declares it, every label is CP932, every cell the command screen's menus
// cut is a labelled cell of its frame kit, and every event picture is written.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cmdscreen/siji_menu_panel.h"
#include "core/sys_joutai_types.h"
#include "demo_folder.h"
#include "pictures.h"
#include "platform/cp932.h"

namespace demo_test {
namespace {

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Same(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const Box& b) {
    return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) +
           "," + std::to_string(b.bottom) + ")";
}

bool Named(const char* pattern, const std::string& file) {
    for (const std::string& name : Demo_Picture_Names(pattern)) {
        if (name == file)
            return true;
    }
    return false;
}

// The regions of every file, in table order.
const std::map<std::string, std::vector<PictureRegion>>& Regions_By_File() {
    static const std::map<std::string, std::vector<PictureRegion>> out = [] {
        std::map<std::string, std::vector<PictureRegion>> m;
        for (const PictureRegion& r : Demo_Picture_Regions()) {
            for (const std::string& file : Demo_Picture_Names(r.file))
                m[file].push_back(r);
        }
        return m;
    }();
    return out;
}

const PictureFile* File_Of(const std::string& file) {
    for (const PictureFile& f : Demo_Picture_Files()) {
        if (Named(f.file, file))
            return &f;
    }
    return nullptr;
}

TEST(DemoPictureTable, RegionsLieOnTheirPicturesAndLabelsAreCp932) {
    for (const auto& [file, regions] : Regions_By_File()) {
        const PictureFile* f = File_Of(file);
        ASSERT_NE(f, nullptr) << file << " is in no file entry";
        for (const PictureRegion& r : regions) {
            SCOPED_TRACE(file + " " + Text(r.box));
            EXPECT_GE(r.box.left, 0);
            EXPECT_GE(r.box.top, 0);
            EXPECT_LE(r.box.right, f->width);
            EXPECT_LE(r.box.bottom, f->height);
            EXPECT_LE(f->width, 800);
            EXPECT_LE(f->height, 600);
            EXPECT_LT(r.box.left, r.box.right);
            EXPECT_LT(r.box.top, r.box.bottom);
            const std::string label = r.label;
            EXPECT_EQ(plat::cp932_decode(label).find(U'\uFFFD'), std::u32string::npos);
            EXPECT_EQ(plat::cp932_cut(label, label.size()), label.size());
        }
    }
}

TEST(DemoPictureTable, RegionsOverlapOnlyWhereDeclared) {
    for (const auto& [file, regions] : Regions_By_File()) {
        for (size_t i = 0; i < regions.size(); ++i) {
            for (size_t j = i + 1; j < regions.size(); ++j) {
                const Box& a = regions[i].box;
                const Box& b = regions[j].box;
                if (!Overlap(a, b))
                    continue;
                bool declared = false;
                for (const PictureOverlap& o : Demo_Picture_Overlaps()) {
                    declared |= Named(o.file, file) &&
                                ((Same(o.a, a) && Same(o.b, b)) || (Same(o.a, b) && Same(o.b, a)));
                }
                EXPECT_TRUE(declared) << file << ": " << Text(a) << " and " << Text(b) << " overlap";
            }
        }
    }
    // And every declaration names two overlapping regions of each of its files.
    for (const PictureOverlap& o : Demo_Picture_Overlaps()) {
        for (const std::string& file : Demo_Picture_Names(o.file)) {
            bool a = false;
            bool b = false;
            for (const PictureRegion& r : Regions_By_File().at(file)) {
                a |= Same(r.box, o.a);
                b |= Same(r.box, o.b);
            }
            EXPECT_TRUE(a && b && Overlap(o.a, o.b)) << file << ": " << Text(o.a) << " and " << Text(o.b);
        }
    }
}

// The kit of a command phase: a in politics, b in diplomacy, c in armaments and strategy.
std::string Kit_Of(int8_t state) {
    const char letter = state == GAME_STATE_NAISEI ? 'a' : state == GAME_STATE_GAIKOU ? 'b' : 'c';
    return std::string("kfz\\kit_01") + letter + ".bmp";
}

// The label of the region with exactly this box and look in the file, or nullptr.
const char* Label_At(const std::string& file, Box box, Look look) {
    const char* label = nullptr;
    const auto regions = Regions_By_File().find(file);
    if (regions == Regions_By_File().end())
        return nullptr;
    for (const PictureRegion& r : regions->second) {
        if (Same(r.box, box) && r.look == look)
            label = r.label;
    }
    return label;
}

// An item cell: the same label normal, lit and greyed.
void Expect_Cell(const std::string& file, siji_menu_cell c, const std::string& what) {
    const int w = kSijiItemW;
    const int h = kSijiItemH;
    const char* normal = Label_At(file, {c.sx, c.sy, c.sx + w, c.sy + h}, Look::Button);
    ASSERT_NE(normal, nullptr) << what << ": no cell at (" << c.sx << "," << c.sy << ") in " << file;
    EXPECT_STRNE(normal, "") << what;
    const int lit = Siji_MenuCell_Rect(c, 1).top;
    const int grey = Siji_MenuCell_Rect(c, 2).top;
    const char* lit_label = Label_At(file, {c.sx, lit, c.sx + w, lit + h}, Look::ButtonLit);
    const char* grey_label = Label_At(file, {c.sx, grey, c.sx + w, grey + h}, Look::ButtonDisabled);
    ASSERT_NE(lit_label, nullptr) << what;
    ASSERT_NE(grey_label, nullptr) << what;
    EXPECT_STREQ(lit_label, normal) << what;
    EXPECT_STREQ(grey_label, normal) << what;
}

TEST(DemoPictureTable, EveryMenuCellIsALabelledCellOfItsKit) {
    for (const siji_button_def& b : Siji_Button_Defs()) {
        const std::string file = Kit_Of(b.game_state);
        for (int k = 0; k < b.count; ++k) {
            const int sx = b.sx[k];
            const gazou_rect n = Siji_GroupButton_Rect(sx, 0);
            const gazou_rect p = Siji_GroupButton_Rect(sx, 1);
            const char* normal = Label_At(file, {n.left, n.top, n.right, n.bottom}, Look::Button);
            const char* pressed = Label_At(file, {p.left, p.top, p.right, p.bottom}, Look::ButtonPressed);
            ASSERT_NE(normal, nullptr) << file << " button " << sx;
            ASSERT_NE(pressed, nullptr) << file << " button " << sx;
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
