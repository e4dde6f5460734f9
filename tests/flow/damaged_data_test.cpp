// Damaged scenario tables, map tables, saved games, history copies and slot directories, built
// from the demo folder and a game in progress on it: each is refused when it is read, with one
// message box naming the file and the record, and the game goes back to where it was (the title for
// a new game, the running game for a load, nothing at all for the start-up).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/kuni_map.h"
#include "core/siji_sagyou.h"
#include "core/sinario_file.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/scenario_load.h"
#include "flow/damage_fixture.h"
#include "flow/save_fixture.h"
#include "flow/scenario_start.h"
#include "platform/headless.h"
#include "support/hook_expect.h"

namespace {

namespace fs = std::filesystem;

// Where a finding damages its file.
enum class Ort {
    Scenario,   // a table of scenario 1, read by a new game of it
    Save,       // slot 0, read by its load
    History,    // a history copy of slot 0, read with the load
    Directory,  // the slot directory, read by the load of the finding's slot
};

struct Finding {
    const char* name;
    Ort ort;
    const char* file;  // the file changed, relative to the data folder
    // The place of the change: record `record` of the table at `table` (records of `record_bytes`),
    // `field` bytes into it; with `cut` set the file ends there instead. Bytes written at the end
    // of a file lengthen it.
    const void* table;
    size_t record_bytes;
    int record;  // -1: the player's house
    size_t field;
    std::string bytes;
    bool cut;
    const char8_t* box;  // the message, %d the player's house
    const char* hook;    // the field its value check reports, or the file that ends in a record
    int slot = 0;        // the slot loaded
};

constexpr int kPlayer = -1;

const Finding kFindings[] = {
    {"castle 1's province 65 (siro.dat offset 282)", Ort::Scenario, "rhgs1/siro.dat", siro_table,
     sizeof(siro), 1, offsetof(siro, province), "\x41", false, u8"「rhgs1\\siro.dat」が壊れています(城1番)",
     "province"},
    {"castle 1's province 65 in a save", Ort::Save, "save/qov4.sv0", siro_table, sizeof(siro), 1,
     offsetof(siro, province), "\x41", false, u8"「Save\\qov4.sv0」が壊れています(城1番)", "province"},
    {"the player's rank 7 in daimyouk.dat", Ort::Scenario, "rhgs1/daimyouk.dat", daimyouk_table,
     sizeof(daimyouk), kPlayer, offsetof(daimyouk, rank), "\x07", false,
     u8"「rhgs1\\daimyouk.dat」が壊れています(大名家%d番)", "rank"},
    {"the player's rank 7 in a save", Ort::Save, "save/qov4.sv0", daimyouk_table, sizeof(daimyouk), kPlayer,
     offsetof(daimyouk, rank), "\x07", false, u8"「Save\\qov4.sv0」が壊れています(大名家%d番)", "rank"},
    {"the year 65535 in sys.dat", Ort::Scenario, "rhgs1/sys.dat", &sys, sizeof(sys_record), 0,
     offsetof(sys_record, year), "\xFF\xFF", false, u8"「rhgs1\\sys.dat」が壊れています(システム)", "year"},
    {"the year 65535 in a save", Ort::Save, "save/qov4.sv0", &sys, sizeof(sys_record), 0,
     offsetof(sys_record, year), "\xFF\xFF", false, u8"「Save\\qov4.sv0」が壊れています(システム)", "year"},
    {"the general table cut at its 1500th record", Ort::Scenario, "rhgs1/busho.dat", busho_table,
     sizeof(busho), 1500, 0, "", true, u8"「rhgs1\\busho.dat」が壊れています(武将1500番)", "id"},
    {"the castle table cut at its 300th record", Ort::Scenario, "rhgs1/siro.dat", siro_table, sizeof(siro),
     300, 0, "", true, u8"「rhgs1\\siro.dat」が壊れています(城300番)", "id"},
    {"a castle's lord 3000", Ort::Scenario, "rhgs1/siro.dat", siro_table, sizeof(siro), 7,
     offsetof(siro, lord), std::string("\xB8\x0B", 2), false, u8"「rhgs1\\siro.dat」が壊れています(城7番)",
     "lord"},
    {"castle 1's first road with travel cost 10", Ort::Scenario, "rhgs1/siro.dat", siro_table, sizeof(siro),
     1, offsetof(siro, rinsetu) + offsetof(siro_rinsetu, travel_cost), "\x0A", false,
     u8"「rhgs1\\siro.dat」が壊れています(城1番)", "rinsetu.travel_cost"},
    {"castle 1's first road with battlefield terrain 4", Ort::Scenario, "rhgs1/siro.dat", siro_table,
     sizeof(siro), 1, offsetof(siro, rinsetu) + offsetof(siro_rinsetu, terrain), "\x04", false,
     u8"「rhgs1\\siro.dat」が壊れています(城1番)", "rinsetu.terrain"},
    {"castle 1's siege fort level 100 in a save", Ort::Save, "save/qov4.sv0", siro_table, sizeof(siro), 1,
     offsetof(siro, siege_fort_level), "\x64", false, u8"「Save\\qov4.sv0」が壊れています(城1番)",
     "siege_fort_level"},
    {"a general's house 102 in a save", Ort::Save, "save/qov4.sv0", busho_table, sizeof(busho), 2,
     offsetof(busho, house), "\x66", false, u8"「Save\\qov4.sv0」が壊れています(武将2番)", "house"},
    {"the turn 9 in the save's turn history", Ort::History, "save/ayud.sv0", nullptr, AYUMI_TURN_ENTRY_BYTES,
     0, 2, "\x09", false, u8"「save\\ayud.sv0」が壊れています(歩み0番)", "turn"},
    // The save was made after its turn's update phase, which appended the turn's entry.
    {"the save's turn history cut to nothing", Ort::History, "save/ayud.sv0", nullptr, AYUMI_TURN_ENTRY_BYTES,
     0, 0, "", true, u8"「save\\ayud.sv0」が壊れています(歩み0番)", "save\\ayud.sv0"},
    {"the save's turn history cut to half", Ort::History, "save/ayud.sv0", nullptr, AYUMI_TURN_ENTRY_BYTES, 0,
     AYUMI_TURN_ENTRY_BYTES / 2, "", true, u8"「save\\ayud.sv0」が壊れています(歩み0番)", "save\\ayud.sv0"},
    {"a byte after the save's turn history", Ort::History, "save/ayud.sv0", nullptr, AYUMI_TURN_ENTRY_BYTES,
     1, 0, std::string(1, '\0'), false, u8"「save\\ayud.sv0」が壊れています(歩み1番)", "save\\ayud.sv0"},
    {"two bytes after the save's turn history", Ort::History, "save/ayud.sv0", nullptr,
     AYUMI_TURN_ENTRY_BYTES, 1, 0, std::string(2, '\0'), false, u8"「save\\ayud.sv0」が壊れています(歩み1番)",
     "save\\ayud.sv0"},
    // Three battles: half of them ends inside the second.
    {"the save's battle history cut to half", Ort::History, "save/ayuk.sv0", nullptr,
     AYUMI_KASSEN_ENTRY_BYTES, 1, AYUMI_KASSEN_ENTRY_BYTES / 2, "", true,
     u8"「save\\ayuk.sv0」が壊れています(合戦1番)", "save\\ayuk.sv0"},
    {"a byte after the save's battle history", Ort::History, "save/ayuk.sv0", nullptr,
     AYUMI_KASSEN_ENTRY_BYTES, 3, 0, std::string(1, '\0'), false,
     u8"「save\\ayuk.sv0」が壊れています(合戦3番)", "save\\ayuk.sv0"},
    {"the slot directory cut to nothing", Ort::Directory, "save/sinario.dll", nullptr, sizeof(sinario_slot),
     0, 0, "", true, u8"「Save\\sinario.dll」が壊れています(スロット0番)", "Save\\sinario.dll"},
    {"the slot directory cut to half, before slot 7's record", Ort::Directory, "save/sinario.dll", nullptr,
     sizeof(sinario_slot), kSaveSlotCount / 2, 0, "", true,
     u8"「Save\\sinario.dll」が壊れています(スロット7番)", "Save\\sinario.dll", 7},
    {"a byte after the slot directory", Ort::Directory, "save/sinario.dll", nullptr, sizeof(sinario_slot),
     kSaveSlotCount, 0, std::string(1, '\0'), false, u8"「Save\\sinario.dll」が壊れています(スロット0番)",
     "Save\\sinario.dll"},
    {"a ninth record after the slot directory", Ort::Directory, "save/sinario.dll", nullptr,
     sizeof(sinario_slot), kSaveSlotCount, 0, std::string(sizeof(sinario_slot), '\0'), false,
     u8"「Save\\sinario.dll」が壊れています(スロット0番)", "Save\\sinario.dll"},
    {"slot 0's record blank", Ort::Directory, "save/sinario.dll", nullptr, sizeof(sinario_slot), 0, 0,
     std::string(sizeof(sinario_slot), '\0'), false, u8"「Save\\sinario.dll」が壊れています(スロット0番)",
     "Save\\sinario.dll"},
};

std::string Box_Text(const char8_t* box, int house) {
    char text[256];
    std::snprintf(text, sizeof text, reinterpret_cast<const char*>(box), house);
    return text;
}

class DamagedData : public SaveGameTest {
protected:
    // The file of a finding with its change made, from the bytes it holds now.
    std::string Damaged(const Finding& f, const std::string& good) const {
        const int record = f.record == kPlayer ? sys_joutai.player_house : f.record;
        size_t at = static_cast<size_t>(record) * f.record_bytes + f.field;
        if (f.ort == Ort::Save)
            at = Save_Record_At(good, f.table, f.record_bytes, record) + f.field;
        EXPECT_LE(at, good.size()) << f.name;
        if (f.cut)
            return good.substr(0, at);
        std::string file = good;
        file.resize(std::max(good.size(), at + f.bytes.size()));
        return Damage_Put(file, at, f.bytes);
    }
};

TEST_F(DamagedData, EachFindingIsRefusedByNameAndTheGameGoesBack) {
    Write("rhist/ayuk.dat", Damage_Battles(3));
    ASSERT_EQ(Save_Slot_Write(0), 1);
    ASSERT_EQ(Save_Slot_Write(7), 1);
    const std::string save = Read("save/qov4.sv0");
    const std::string history = Read("save/ayud.sv0");
    ASSERT_EQ(history.size(), static_cast<size_t>(AYUMI_TURN_ENTRY_BYTES)) << "the first turn's entry";
    const int8_t player = sys_joutai.player_house;
    for (const Finding& f : kFindings) {
        SCOPED_TRACE(f.name);
        // The other files as saved (each finding puts its file back).
        const std::string good = f.ort == Ort::Scenario ? Damage_Read(folder_.path(), f.file)
                                 : f.ort == Ort::Save   ? save
                                                        : Read(f.file);
        Damage_Write(folder_.path(), f.file, Damaged(f, good));
        plat::headless::clear_call_log();
        Expect_Hook(f.hook);
        if (f.ort == Ort::Scenario) {
            // The title menu's choice of the scenario, then the new game's loading.
            sys_joutai.scene = SCENE_TAITORU;
            sys_joutai.game_state = TAITORU_MENU;
            siji_sagyou.busyo_list[0] = 1;
            EXPECT_EQ(Scenario_Data_Load(), 1);
            EXPECT_EQ(sys_joutai.scene, SCENE_TAITORU);
            EXPECT_EQ(sys_joutai.game_state, TAITORU_MENU) << "back on the title menu";
            EXPECT_EQ(sys.year, 0) << "nothing of the damaged scenario stays";
            EXPECT_EQ(siro_table[SIRO_MAX - 1].id, 0);
            EXPECT_TRUE(plat::window_exists());
        } else {
            const SaveSnapshot before = Save_Snapshot_Take();
            const sys_joutai_rec running = sys_joutai;
            EXPECT_EQ(Save_Slot_Load(f.slot), 0);
            Save_Snapshot_Expect(before, Save_Snapshot_Take());
            EXPECT_EQ(std::memcmp(&running, &sys_joutai, sizeof running), 0) << "the running game stays";
        }
        EXPECT_EQ(Damage_Boxes(), std::vector<std::string>{Box_Text(f.box, player)});
        // The file as it was, for the next finding; the game in progress again for a load.
        Damage_Write(folder_.path(), f.file, good);
        if (f.ort == Ort::Scenario) {
            siji_sagyou.busyo_list[0] = 1;
            ASSERT_EQ(Scenario_NewGame_Load(), 1);
            ASSERT_EQ(Save_Slot_Load(0), 1);
        }
    }
    // A directory that holds whole records up to the slot's, as one grown a slot at a time, loads
    // the slot; so does a battle history cut at an entry's end (the save fixes no number of
    // battles).
    const std::string directory = Read("save/sinario.dll");
    Damage_Write(folder_.path(), "save/sinario.dll", directory.substr(0, sizeof(sinario_slot)));
    Damage_Write(folder_.path(), "save/ayuk.sv0", Damage_Battles(1));
    EXPECT_EQ(Save_Slot_Load(0), 1);
    EXPECT_EQ(Read("rhist/ayuk.dat"), Damage_Battles(1));
    Damage_Write(folder_.path(), "save/sinario.dll", directory);
}

class DamagedStartUp : public ShellTest {};

// The start-up reads the map tables: a damaged one is named and the start ends, as every failed
// start does.
TEST_F(DamagedStartUp, DamagedMapTablesEndIt) {
    struct Case {
        const char* file;
        size_t at;  // -1 cuts the file at `cut`
        std::string bytes;
        size_t cut;
        const char8_t* box;
        const char* hook;  // the field or file its value check reports
    };
    const Case cases[] = {
        {"map/dccf.dll", 3 * sizeof(dccf_rec) + offsetof(dccf_rec, siro_range.end),
         std::string("\x59\x02", 2), 0, u8"「map\\dccf.dll」が壊れています(国3番)", "siro_range.end"},
        {"map/dccf.dll", std::string::npos, "", 10 * sizeof(dccf_rec) + 5,
         u8"「map\\dccf.dll」が壊れています(国10番)", "map\\dccf.dll"},
        {"map/ddccf.dll", 64 * sizeof(ddccf_rec) + offsetof(ddccf_rec, count), "\x32", 0,
         u8"「map\\ddccf.dll」が壊れています(国64番)", "count"},
        {"map/ddccf.dll", 4 * sizeof(ddccf_rec) + offsetof(ddccf_rec, pair[3].rinsetu),
         std::string("\x58\x02", 2), 0, u8"「map\\ddccf.dll」が壊れています(国4番)", "pair.rinsetu"},
    };
    Use_Demo_Folder();
    for (const Case& c : cases) {
        SCOPED_TRACE(reinterpret_cast<const char*>(c.box));
        const std::string good = Damage_Read(folder_.path(), c.file);
        Damage_Write(folder_.path(), c.file,
                     c.at == std::string::npos ? good.substr(0, c.cut) : Damage_Put(good, c.at, c.bytes));
        Shell_Reset();
        Expect_Hook(c.hook);
        ASSERT_EQ(Sys_Window_Create(1, 1), 1);
        EXPECT_EQ(Sys_Init(), 0);
        EXPECT_EQ(Damage_Boxes(), std::vector<std::string>{reinterpret_cast<const char*>(c.box)});
        if (plat::window_exists())
            plat::destroy_window(0);
        Damage_Write(folder_.path(), c.file, good);
    }
    Shell_Reset();
    ASSERT_EQ(Sys_Window_Create(1, 1), 1);
    EXPECT_EQ(Sys_Init(), 1) << "the sound tables start again";
    plat::destroy_window(0);
}

}  // namespace
