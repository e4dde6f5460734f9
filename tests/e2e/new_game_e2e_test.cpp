// A new game started from the title through the headless driver on the demo folder: a click ends
// the opening, the first scenario is chosen on the title menu, a marked province (a point of its
// piece, found here from the demo's piece table and pictures), the first house row and Yes; the
// game then runs its first update phase into the politics phase. The shots of the title menu and
// the house choice are compared with their golden pictures. The driver's --keep takes out what
// the run wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/daimyouk.h"
#include "core/mouse_joutai.h"
#include "core/siro.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_view.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/png.h"
#include "support/demo_dir.h"
#include "support/golden.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

struct DriverRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class E2eNewGame : public ::testing::Test {
protected:
    void SetUp() override {
        demo_ = Demo_Folder();
        if (!Demo_Folder_Present(demo_))
            GTEST_SKIP() << "no demo folder at " << demo_;
    }

    DriverRun Driver(const std::string& args) const { return Driver_On(demo_, args); }
    DriverRun Driver_On(const fs::path& data, const std::string& args) const {
        const fs::path out = temp_.path() / "stdout.txt";
        const fs::path err = temp_.path() / "stderr.txt";
        const std::string command = std::string("'") + HADOU4_HEADLESS_BIN + "' --data '" + data.string() +
                                    "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
        DriverRun r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Read(out);
        r.err = Read(err);
        return r;
    }

    // The first house in play whose main castle's province has a point of its piece that the
    // map's hit test gives to it, as the house choice shows the map: that point.
    std::optional<std::pair<int, int>> Province_Point() {
        plat::headless::reset();
        plat::set_data_root(demo_);
        Table_Registry_ResetAll();
        Map_Dccf_Load();
        if (Scenario_Files_Read(1) == 0)
            return std::nullopt;
        Gamen_WorkSurface_Release();
        gamen_desktop_bpp = 16;
        if (Gamen_WorkSurface_Create() == 0 || Gamen_Bmp_Load(2, "map\\zenkuni03.bmp") == 0 ||
            Gamen_Bmp_Load(3, "map\\zenkuni04.bmp") == 0)
            return std::nullopt;
        std::optional<std::pair<int, int>> found;
        for (int h = 0; h < 100 && !found; ++h) {
            const int16_t c = daimyouk_table[h].main_castle;
            if (daimyouk_table[h].extinct == 1 || !Siro_Id_Valid(c))
                continue;
            const int kuni = siro_table[c].province;
            const kuni_piece_row& r = Kuni_Piece_Rows()[kuni];
            for (int y = r.y + MAP_VIEW_TOP; y <= r.y + MAP_VIEW_TOP + (r.bottom - r.top) && !found; ++y) {
                for (int x = r.x; x <= r.x + (r.right - r.left) && !found; ++x) {
                    if (x >= 90 && x <= 430 && y >= 110 && y <= 360)
                        continue;  // where the house list will lie
                    mouse_joutai.x = static_cast<int16_t>(x);
                    mouse_joutai.y = static_cast<int16_t>(y);
                    if (Map_Kuni_HitTest() == kuni)
                        found = std::make_pair(x, y);
                }
            }
        }
        Gamen_WorkSurface_Release();
        Table_Registry_ResetAll();
        return found;
    }

    plat_test::TempFolder temp_;
    fs::path demo_;
};

TEST_F(E2eNewGame, TitleHouseChoiceAndTheFirstTurn) {
    const auto point = Province_Point();
    ASSERT_TRUE(point.has_value());
    const fs::path events = temp_.path() / "events.txt";
    std::ofstream(events) << "10 ldown 400 300\n11 lup 400 300\n"                   // the opening ends
                          << "80 move 400 300\n90 ldown 400 300\n91 lup 400 300\n"  // the first scenario
                          << "200 move " << point->first << " " << point->second << "\n"
                          << "201 ldown " << point->first << " " << point->second << "\n"
                          << "202 lup " << point->first << " " << point->second << "\n"
                          << "210 move 200 156\n211 ldown 200 156\n212 lup 200 156\n"   // the first house
                          << "230 move 755 587\n231 ldown 755 587\n232 lup 755 587\n";  // Yes
    const fs::path keep = temp_.path() / "kept";
    const DriverRun r = Driver("--frames 800 --trace --events '" + events.string() +
                               "' --shot '85:" + (temp_.path() / "title.png").string() + "' --shot '220:" +
                               (temp_.path() / "house.png").string() + "' --keep '" + keep.string() + "'");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // The title menu, the house choice, the update phase of the first turn, then its politics.
    size_t at = 0;
    for (const char* state :
         {" scene 3 state 0 ", " scene 3 state 2 ", " scene 4 state 4 ", " scene 4 state 5 "}) {
        at = r.out.find(state, at);
        ASSERT_NE(at, std::string::npos) << state << " not in order in\n" << r.out;
    }
    const auto title = plat::read_png(temp_.path() / "title.png");
    ASSERT_TRUE(title);
    EXPECT_TRUE(Golden_Match(*title, "title_menu"));
    const auto house = plat::read_png(temp_.path() / "house.png");
    ASSERT_TRUE(house);
    EXPECT_TRUE(Golden_Match(*house, "e2e_house_choice"));
    // --keep: the game's folders and its font file; nothing the run only read.
    EXPECT_TRUE(fs::is_directory(keep / "save"));
    EXPECT_TRUE(fs::is_directory(keep / "rhist"));
    EXPECT_TRUE(fs::is_regular_file(keep / "FontSelectList.ini"));
    EXPECT_FALSE(fs::exists(keep / "rhgs1"));
    EXPECT_FALSE(fs::exists(keep / "map"));
}

// The demo folder with the first scenario's time limit at its first turn of play (the calendar
// moves one turn on at the start of every turn): everything linked but that scenario's sys.dat.
fs::path Time_Limit_Folder(const fs::path& demo, const fs::path& to) {
    for (const auto& e : fs::recursive_directory_iterator(demo)) {
        const fs::path rel = fs::relative(e.path(), demo);
        if (e.is_directory()) {
            fs::create_directories(to / rel);
        } else if (rel != ".demodata-stamp" && rel != fs::path("rhgs1") / "sys.dat") {
            fs::create_symlink(fs::absolute(e.path()), to / rel);
        }
    }
    std::string sys = Read(demo / "rhgs1" / "sys.dat");
    uint16_t year = static_cast<uint8_t>(sys[0]) | static_cast<uint8_t>(sys[1]) << 8;
    uint8_t turn = static_cast<uint8_t>(sys[4]) + 1;
    if (turn > 5) {
        turn = 0;
        ++year;
    }
    sys[6] = static_cast<char>(year & 0xFF);
    sys[7] = static_cast<char>(year >> 8);
    sys[32] = static_cast<char>(turn);
    std::ofstream(to / "rhgs1" / "sys.dat", std::ios::binary) << sys;
    return to;
}

// The first turn of a game whose time runs out with it: the end of the turn (state 105) leads to
// the ending slides of the time limit (scene 5) and they to the title menu.
TEST_F(E2eNewGame, TheTimeLimitEndsTheGameWithItsSlides) {
    const auto point = Province_Point();
    ASSERT_TRUE(point.has_value());
    const fs::path data = Time_Limit_Folder(demo_, temp_.path() / "data");
    const fs::path events = temp_.path() / "events.txt";
    std::ofstream script(events);
    script << "10 ldown 400 300\n11 lup 400 300\n"
           << "80 move 400 300\n90 ldown 400 300\n91 lup 400 300\n"
           << "200 move " << point->first << " " << point->second << "\n"
           << "201 ldown " << point->first << " " << point->second << "\n"
           << "202 lup " << point->first << " " << point->second << "\n"
           << "210 move 200 156\n211 ldown 200 156\n212 lup 200 156\n"
           << "230 move 755 587\n231 ldown 755 587\n232 lup 755 587\n";
    // The end-of-phase button, pressed now and then: it ends each of the player's phases.
    for (int frame = 300; frame < 900; frame += 20)
        script << frame << " move 783 587\n"
               << frame + 1 << " ldown 783 587\n"
               << frame + 2 << " lup 783 587\n";
    script.close();
    const DriverRun r = Driver_On(data, "--frames 2400 --trace --events '" + events.string() + "'");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    size_t at = 0;
    // The ending slides come at once (scene 5 in state 105), without the history screen.
    for (const char* state : {" scene 4 state 4 ", " scene 4 state 5 ", " scene 4 state 105 ",
                              " scene 5 state 105 ", " scene 3 state 0 "}) {
        at = r.out.find(state, at);
        ASSERT_NE(at, std::string::npos) << state << " not in order in\n" << r.out;
    }
    // The game ended with the first turn: no second update phase.
    EXPECT_EQ(r.out.find(" scene 4 state 4 ", r.out.find(" scene 4 state 105 ")), std::string::npos) << r.out;
}

TEST_F(E2eNewGame, KeepRefusesAFileAndNeedsAFolder) {
    const fs::path file = temp_.path() / "a-file";
    std::ofstream(file) << "x";
    DriverRun r = Driver("--frames 5 --keep '" + file.string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--keep"), std::string::npos) << r.err;
    EXPECT_EQ(Read(file), "x");
    r = Driver("--frames 5 --keep");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--keep"), std::string::npos) << r.err;
}

}  // namespace
