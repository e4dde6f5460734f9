// Damaged copies of the demo folder through the headless driver, one row per finding: a picture
// the game cannot go on without is named in the game's box and the run ends with status 1; a save
// the load refuses (a state no pop-up saves from, a file longer than any save) leaves the load
// screen up and the game running, where a sound save of the same game loads; a save from the
// battle phase goes on to the next turn.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/daimyouk.h"
#include "core/save_file_types.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "e2e/driver_run.h"
#include "flow/save_file.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "support/demo_dir.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

// The byte of a save's head that holds the game state it continues in.
constexpr size_t kSavedStateAt = 4808;

std::string Read(const fs::path& p) {
    return File_Bytes(p);
}

void Write(const fs::path& p, const std::string& bytes) {
    fs::remove(p);
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class E2eDamagedData : public E2eDemoRun<> {
protected:
    // The demo folder as links, with empty save and history folders of its own.
    fs::path Linked_Copy(const std::string& name) const {
        fs::path to = temp_.path() / name;
        for (const auto& e : fs::recursive_directory_iterator(demo_)) {
            const fs::path rel = fs::relative(e.path(), demo_);
            const std::string top = rel.begin()->string();
            if (e.is_directory()) {
                fs::create_directories(to / rel);
            } else if (top != "save" && top != "rhist" && rel != ".demodata-stamp") {
                fs::create_symlink(fs::absolute(e.path()), to / rel);
            }
        }
        fs::create_directories(to / "save");
        fs::create_directories(to / "rhist");
        return to;
    }

    DriverRun Driver(const fs::path& data, const std::string& args) const {
        return Driver_Run(data, args, temp_.path());
    }

    // From the title: the opening clicked away, the continue item, slot 0, Yes.
    fs::path Load_Slot0_Events() const {
        const fs::path events = temp_.path() / "events.txt";
        std::ofstream(events) << "10 ldown 400 300\n11 lup 400 300\n"                      // the opening ends
                              << "80 move 400 200\n90 ldown 400 200\n91 lup 400 200\n"     // continue
                              << "140 move 400 118\n141 ldown 400 118\n143 lup 400 118\n"  // slot 0
                              << "150 move 755 587\n151 ldown 755 587\n153 lup 755 587\n";  // Yes
        return events;
    }

    // Slot 0 of `data` holds the first scenario's opening, played by the first house in play and
    // saved from its politics phase, as the system pop-up saves it.
    static void Save_Made(const fs::path& data) {
        plat::headless::reset();
        plat::set_data_root(data);
        Table_Registry_ResetAll();
        Map_Dccf_Load();
        ASSERT_EQ(Scenario_Files_Read(1), 1);
        int8_t house = -1;
        for (int8_t h = 0; house < 0 && h < 100; ++h) {
            if (daimyouk_table[h].extinct != 1 && Siro_Id_Valid(daimyouk_table[h].main_castle))
                house = h;
        }
        ASSERT_GE(house, 0);
        sys_joutai.player_house = house;
        sys_joutai.return_scene = SCENE_GAME;
        sys_joutai.return_state = GAME_STATE_NAISEI;
        ASSERT_EQ(Save_Slot_Write(0), 1);
        Table_Registry_ResetAll();
    }
};

std::string Named(const char* file) {
    return plat::cp932_to_utf8(std::string("「") + file + "」を読み込めませんでした、覇道連環Ⅳを終了します");
}

// A picture the new game's first screen needs: one byte of its header flipped, or a file longer
// than any picture (a hole of 2 GiB, refused unread).
TEST_F(E2eDamagedData, APictureTheGameNeedsIsNamedAndTheRunEndsWithStatus1) {
    struct Case {
        const char* name;
        const char* file;  // under the data folder
        std::function<void(const fs::path&)> damage;
        const char* named;
    };
    const Case cases[] = {
        {"one byte of the header", "map/Zenkuni01.bmp",
         [](const fs::path& p) {
             std::string b = Read(p);
             b[28] ^= 0x01;
             Write(p, b);
         },
         "map\\Zenkuni01.bmp"},
        {"longer than any picture", "map/Zenkuni02.bmp",
         [](const fs::path& p) {
             Write(p, Read(p));
             fs::resize_file(p, uint64_t{2} << 30);
         },
         "map\\Zenkuni02.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = Linked_Copy(std::string("pictures-") + std::to_string(&c - cases));
        c.damage(data / c.file);
        const DriverRun r = Driver(data, "--start 1:10 --frames 200 --trace");
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_NE(r.err.find(Named(c.named)), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("quit at frame "), std::string::npos) << r.err;
    }
}

// A game saved in the army slots' battles (state 11) or after the strategy phase (state 20), as the
// system pop-up saves it there, loads into that state and goes on: the battle phase ends the turn
// and the next turn's update phase begins.
TEST_F(E2eDamagedData, ASaveFromTheBattlePhaseGoesOnToTheNextTurn) {
    const fs::path events = Load_Slot0_Events();
    for (const int state : {GAME_STATE_KASSEN_GUNSLOT, GAME_STATE_SENRYAKU_GO}) {
        SCOPED_TRACE(state);
        const fs::path data = Linked_Copy("state-" + std::to_string(state));
        Save_Made(data);
        const fs::path p = data / "save" / "qov4.sv0";
        std::string b = Read(p);
        b[kSavedStateAt] = static_cast<char>(state);
        Write(p, b);
        const DriverRun r = Driver(data, "--frames 320 --trace --events '" + events.string() + "'");
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        const size_t loaded = r.out.find(" scene 4 state " + std::to_string(state) + " ");
        ASSERT_NE(loaded, std::string::npos) << r.out;
        const size_t turn_end = r.out.find(" scene 4 state 105 ", loaded);
        ASSERT_NE(turn_end, std::string::npos) << r.out;
        EXPECT_NE(r.out.find(" scene 4 state 4 ", turn_end), std::string::npos) << r.out;
    }
}

// Slot 0 loaded from the title: a sound save loads into its politics phase; a refused one leaves the
// load screen up and the game running.
TEST_F(E2eDamagedData, ARefusedSaveLeavesTheLoadScreenUp) {
    const fs::path events = Load_Slot0_Events();
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool loads;
    };
    const Case cases[] = {
        {"a sound save", [](const fs::path&) {}, true},
        {"saved in the sortie list's battles (state 10)",
         [](const fs::path& p) {
             std::string b = Read(p);
             b[4808] = 10;
             Write(p, b);
         },
         false},
        {"longer than any save", [](const fs::path& p) { fs::resize_file(p, kSaveFileMaxBytes + 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = Linked_Copy(std::string("save-") + std::to_string(&c - cases));
        Save_Made(data);
        c.damage(data / "save" / "qov4.sv0");
        const DriverRun r = Driver(data, "--frames 260 --trace --events '" + events.string() + "'");
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(r.err.find("quit at frame"), std::string::npos) << r.err;
        const size_t screen = r.out.find(" scene 3 state 1 sub 5\n");
        ASSERT_NE(screen, std::string::npos) << r.out;
        const size_t game = r.out.find(" scene 4 state 5 ", screen);
        if (c.loads) {
            EXPECT_NE(game, std::string::npos) << r.out;
        } else {
            EXPECT_EQ(game, std::string::npos) << r.out;
            // Nothing after the load screen: it stays.
            EXPECT_EQ(r.out.find('\n', screen + 1) + 1, r.out.size()) << r.out;
        }
    }
}

}  // namespace
