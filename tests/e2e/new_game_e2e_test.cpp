// A new game started from the title through the headless driver on the demo folder: a click ends
// the opening, the first scenario is chosen on the title menu, a marked province (a point of its
// piece, found here from the demo's piece table and pictures), the first house row and Yes; the
// game then runs its first update phase into the politics phase. The shots of the title menu and
// the house choice are compared with their golden pictures. The game is then saved through the
// system menu, left for the title and loaded back from the continue item. The driver's --keep
// takes out what the run wrote: the slot file and the slot directory.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/daimyouk.h"
#include "core/mouse_joutai.h"
#include "core/save_file_types.h"
#include "core/sinario_file.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "e2e/driver_run.h"
#include "flow/save_file.h"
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

std::string Read(const fs::path& p) {
    return File_Bytes(p);
}

// Where a record of the saved-game file's head starts: after the two signatures and the parts
// before it; npos when the head does not hold it.
size_t Head_Offset(const void* record) {
    size_t at = 2 * kSaveSignatureLen;
    for (const save_file_part& p : Save_File_Head()) {
        if (p.data == record)
            return at;
        at += p.bytes;
    }
    return std::string::npos;
}

template <typename T>
T Bytes_At(const std::string& bytes, size_t at) {
    T v{};
    if (at + sizeof v <= bytes.size())
        std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

// The game the test starts: a point of a marked province, the house its first row offers, and
// the scenario's year.
struct NewGame {
    int x = 0;
    int y = 0;
    int8_t house = -1;
    uint16_t year = 0;
};

class E2eNewGame : public E2eDemoRun<> {
protected:
    DriverRun Driver(const std::string& args) const { return Driver_On(demo_, args); }
    DriverRun Driver_On(const fs::path& data, const std::string& args) const {
        return Driver_Run(data, args, temp_.path());
    }

    // The first house in play whose main castle's province has a point of its piece that the
    // map's hit test gives to it, as the house choice shows the map: that point. The house
    // choice lists a province's houses in id order, so that house is its first row.
    std::optional<NewGame> Province_Point() {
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
        const uint16_t year = sys.year;
        std::optional<NewGame> found;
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
                        found = NewGame{x, y, static_cast<int8_t>(h), year};
                }
            }
        }
        Gamen_WorkSurface_Release();
        Table_Registry_ResetAll();
        return found;
    }
};

// The frame of the first click in the politics phase of the first turn. The update phase before it
// shows its naval battles' messages unclicked (a click cuts them short); its questions are then
// answered No (the end-of-phase button, every 20 frames from frame 2400 to 2800), so how long it
// takes follows from the seed and the messages its steps show: politics begins near frame 2860,
// and the computer houses drawn to act before the player act first. The player's politics waits
// for him, so the margin only costs frames.
constexpr int kPoliticsClicks = 3300;
constexpr int kUpdateAnswerFirst = 2400;
constexpr int kUpdateAnswerLast = 2800;

// From frame `b` of the first turn's politics: the system menu (bar button 4), its row 0 (ゲーム)
// once risen, セーブ, Yes; the save screen (from b + 38): slot 0, Yes (the save), then No to the
// question after it, back to the title; the title (from b + 99): the continue item; the load
// screen (from b + 145): slot 0, Yes.
std::string Politics_Clicks(int b) {
    std::string out;
    const auto click = [&out, b](int at, int x, int y) {
        out += std::to_string(b + at) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        out += std::to_string(b + at + 1) + " ldown " + std::to_string(x) + " " + std::to_string(y) + "\n";
        out += std::to_string(b + at + 3) + " lup " + std::to_string(x) + " " + std::to_string(y) + "\n";
    };
    click(0, 392, 586);
    out += std::to_string(b + 10) + " move 390 542\n";
    click(13, 470, 528);
    click(23, 755, 587);
    click(70, 400, 118);
    click(77, 755, 587);
    click(84, 785, 587);
    click(130, 400, 200);
    click(175, 400, 118);
    click(182, 755, 587);
    return out;
}

// No to the update phase's questions (the end-of-phase button), every 20 frames after its naval
// battles' messages (near frame 2390) until before the politics phase begins.
std::string Update_Answers() {
    std::string out;
    for (int f = kUpdateAnswerFirst; f <= kUpdateAnswerLast; f += 20)
        out += std::to_string(f) + " move 783 587\n" + std::to_string(f + 1) + " ldown 783 587\n" +
               std::to_string(f + 3) + " lup 783 587\n";
    return out;
}

TEST_F(E2eNewGame, TitleHouseChoiceFirstTurnSaveAndLoad) {
    const auto game = Province_Point();
    ASSERT_TRUE(game.has_value());
    const fs::path events = temp_.path() / "events.txt";
    std::ofstream(events) << "10 ldown 400 300\n11 lup 400 300\n"                   // the opening ends
                          << "80 move 400 300\n90 ldown 400 300\n91 lup 400 300\n"  // the first scenario
                          << "200 move " << game->x << " " << game->y << "\n"
                          << "201 ldown " << game->x << " " << game->y << "\n"
                          << "202 lup " << game->x << " " << game->y << "\n"
                          << "210 move 200 156\n211 ldown 200 156\n212 lup 200 156\n"  // the first house
                          << "230 move 755 587\n231 ldown 755 587\n232 lup 755 587\n"  // Yes
                          << Update_Answers() << Politics_Clicks(kPoliticsClicks);
    const fs::path keep = temp_.path() / "kept";
    const DriverRun r =
        Driver("--frames " + std::to_string(kPoliticsClicks + 215) + " --trace --events '" + events.string() +
               "' --shot '85:" + (temp_.path() / "title.png").string() +
               "' --shot '220:" + (temp_.path() / "house.png").string() + "' --keep '" + keep.string() + "'");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // The title menu, the house choice, the update phase of the first turn, then its politics;
    // the save screen, the title, the load screen and the loaded game's politics.
    size_t at = 0;
    for (const char* state :
         {" scene 3 state 0 ", " scene 3 state 2 ", " scene 4 state 4 ", " scene 4 state 5 ",
          " scene 3 state 1 sub 6\n", " scene 3 state 0 ", " scene 3 state 1 sub 5\n", " scene 4 state 5 "}) {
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
    // The slot file: its signatures, its length, and the game's year and house in its head.
    const std::string file = Read(keep / "save" / "qov4.sv0");
    EXPECT_GT(file.size(), kSaveHeadBytes + kSaveChunkRecordBytes + kSaveTailBytes);
    EXPECT_EQ(file.compare(0, sizeof kSaveSignature1, kSaveSignature1, sizeof kSaveSignature1), 0);
    EXPECT_EQ(
        file.compare(kSaveSignatureLen, sizeof kSaveSignature2, kSaveSignature2, sizeof kSaveSignature2), 0);
    const size_t sys_at = Head_Offset(&sys);
    const size_t joutai_at = Head_Offset(&sys_joutai);
    ASSERT_NE(sys_at, std::string::npos);
    ASSERT_NE(joutai_at, std::string::npos);
    EXPECT_EQ(Bytes_At<uint16_t>(file, sys_at + offsetof(sys_record, year)), game->year);
    EXPECT_EQ(Bytes_At<int8_t>(file, joutai_at + offsetof(sys_joutai_rec, player_house)), game->house);
    // The directory: record 0 in use with the game's year and house, saved from politics; the
    // other seven empty.
    const std::string dir = Read(keep / "save" / "sinario.dll");
    ASSERT_EQ(dir.size(), kSaveSlotCount * sizeof(sinario_slot));
    const auto slot0 = Bytes_At<sinario_slot>(dir, 0);
    EXPECT_EQ(slot0.year, game->year);
    EXPECT_EQ(slot0.house, game->house);
    EXPECT_EQ(slot0.state, GAME_STATE_NAISEI);
    for (int n = 1; n < kSaveSlotCount; ++n)
        EXPECT_EQ(Bytes_At<sinario_slot>(dir, n * sizeof(sinario_slot)).year, 0) << "slot " << n;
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
    const auto game = Province_Point();
    ASSERT_TRUE(game.has_value());
    const fs::path data = Time_Limit_Folder(demo_, temp_.path() / "data");
    const fs::path events = temp_.path() / "events.txt";
    std::ofstream script(events);
    script << "10 ldown 400 300\n11 lup 400 300\n"
           << "80 move 400 300\n90 ldown 400 300\n91 lup 400 300\n"
           << "200 move " << game->x << " " << game->y << "\n"
           << "201 ldown " << game->x << " " << game->y << "\n"
           << "202 lup " << game->x << " " << game->y << "\n"
           << "210 move 200 156\n211 ldown 200 156\n212 lup 200 156\n"
           << "230 move 755 587\n231 ldown 755 587\n232 lup 755 587\n";
    // The end-of-phase button, pressed now and then: it ends each of the player's phases, and the
    // same place answers No to the update phase's questions and to what the computer houses put to
    // the player in the diplomacy phase.
    for (int frame = 300; frame < 4000; frame += 20)
        script << frame << " move 783 587\n"
               << frame + 1 << " ldown 783 587\n"
               << frame + 2 << " lup 783 587\n";
    script.close();
    // The first turn ends near frame 3650 (its update phase shows the naval battles' messages); the
    // ending slides run their own time (about 1,500 frames) before the title.
    const DriverRun r = Driver_On(data, "--frames 7000 --trace --events '" + events.string() + "'");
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
