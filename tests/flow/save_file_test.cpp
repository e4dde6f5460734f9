// The saved-game file on a game in progress of the demo world: its layout, the round trip, the
// directory record, malformed files, failed saves and the history copies.
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ai_plan/sikou_keikaku.h"
#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/final_battle.h"
#include "core/gamen_work.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/jikoku_list.h"
#include "core/kaibs.h"
#include "core/map_gamen.h"
#include "core/ongaku_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sinario_file.h"
#include "core/sys.h"
#include "core/system_popup.h"
#include "core/table_registry.h"
#include "data/data_syuufuku.h"
#include "flow/save_fixture.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/service_calls.h"
#include "support/hook_expect.h"
#include "support/scripted_draws.h"

namespace {

namespace fs = std::filesystem;

// The chunk passes of a file as the test reads them, independently of the loader.
struct ParsedSave {
    bool ok = false;
    int passes = 0;
    std::vector<std::vector<int>> counts;  // per table, per pass that visited it
    size_t record_bytes = 0;
    size_t count_fields = 0;
    size_t tail_at = 0;
};

ParsedSave Parse(const std::string& f) {
    const auto chunks = Save_File_Chunks();
    ParsedSave p;
    p.counts.resize(chunks.size());
    std::vector<int> done(chunks.size(), 0);
    size_t at = kSaveHeadBytes;
    for (bool left = true; left;) {
        left = false;
        ++p.passes;
        for (size_t t = 0; t < chunks.size(); ++t) {
            if (done[t] >= chunks[t].count)
                continue;
            if (at + 2 > f.size())
                return p;
            uint16_t n = 0;
            std::memcpy(&n, f.data() + at, 2);
            at += 2;
            ++p.count_fields;
            p.counts[t].push_back(n);
            if (n > chunks[t].count - done[t])
                return p;
            at += static_cast<size_t>(n) * chunks[t].record_bytes;
            p.record_bytes += static_cast<size_t>(n) * chunks[t].record_bytes;
            done[t] += n;
            left = left || done[t] < chunks[t].count;
        }
    }
    p.tail_at = at;
    p.ok = at + kSaveTailBytes == f.size();
    return p;
}

// A file in the format from the running game with the counts the test chooses: first a pass of
// zero counts, then each table whole.
std::string File_With_Zero_Pass() {
    std::string f(kSaveHeadBytes, '\0');
    std::memcpy(f.data(), kSaveSignature1, sizeof kSaveSignature1);
    std::memcpy(f.data() + kSaveSignatureLen, kSaveSignature2, sizeof kSaveSignature2);
    size_t at = 2 * kSaveSignatureLen;
    for (const save_file_part& p : Save_File_Head()) {
        std::memcpy(f.data() + at, p.data, p.bytes);
        at += p.bytes;
    }
    const uint16_t zero = 0;
    for (size_t t = 0; t < Save_File_Chunks().size(); ++t)
        f.append(reinterpret_cast<const char*>(&zero), 2);
    for (const save_chunk_table& c : Save_File_Chunks()) {
        const uint16_t n = static_cast<uint16_t>(c.count);
        f.append(reinterpret_cast<const char*>(&n), 2);
        f.append(static_cast<const char*>(c.data), static_cast<size_t>(c.count) * c.record_bytes);
    }
    for (const save_file_part& p : Save_File_Tail())
        f.append(static_cast<const char*>(p.data), p.bytes);
    return f;
}

// What a load sets on purpose, applied to the game as saved: the running program's handles,
// the point the game continues from, the closed dialog, no command chosen, the music of the
// loaded game and the camp choice to come.
void Load_Changes_Apply(SaveSnapshot& s, const sys_joutai_rec& running, int8_t track) {
    for (size_t i = 0; i < s.names.size(); ++i) {
        std::string& b = s.bytes[i];
        if (s.names[i] == "sys_joutai") {
            sys_joutai_rec r;
            std::memcpy(&r, b.data(), sizeof r);
            std::memcpy(&r, &running, kSysJoutaiProgramBytes);
            r.scene = r.return_scene == 0 ? 4 : r.return_scene;
            r.game_state = r.return_state == 0 ? 4 : r.return_state;
            r.sub_state = r.return_sub_state;
            r.meirei_bangou = r.return_step;
            std::memcpy(b.data(), &r, sizeof r);
        } else if (s.names[i] == "siji_sentaku") {
            siji_sentaku_rec r;
            std::memcpy(&r, b.data(), sizeof r);
            r.dialog_open = 0;
            r.meirei_bangou_jikkou = -1;
            std::memcpy(b.data(), &r, sizeof r);
        } else if (s.names[i] == "ongaku_settei") {
            ongaku_settei_rec r;
            std::memcpy(&r, b.data(), sizeof r);
            r.current_track = track;
            std::memcpy(b.data(), &r, sizeof r);
        } else if (s.names[i] == "kessen_jin_sentaku") {
            b[0] = static_cast<char>(-1);
        }
    }
}

std::string Sinario_Record(const std::string& dir, int slot) {
    return dir.substr(static_cast<size_t>(slot) * sizeof(sinario_slot), sizeof(sinario_slot));
}

class SaveGame : public SaveGameTest {};

TEST_F(SaveGame, FileLayoutOnTheDemoWorld) {
    ASSERT_EQ(Save_Slot_Write(2), 1);
    const SaveSnapshot saved = Save_Snapshot_Take();
    const std::string f = Read("save/qov4.sv2");
    EXPECT_EQ(std::string(f.data(), 20), std::string("(C)Marrowlane\0\0\0\0\0\0\0", 20));
    EXPECT_EQ(std::string(f.data() + 20, 20), std::string("Tollwick(C)\0\0\0\0\0\0\0\0\0", 20));
    // The head holds the map's province and the records whole, in order.
    EXPECT_EQ(static_cast<uint8_t>(f[40]), map_gamen.current_province);
    size_t at = 40;
    for (size_t i = 0; i < Save_File_Head().size(); ++i) {
        EXPECT_EQ(f.substr(at, saved.bytes[i].size()), saved.bytes[i]) << saved.names[i];
        at += saved.bytes[i].size();
    }
    EXPECT_EQ(at, kSaveHeadBytes);
    const ParsedSave p = Parse(f);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.record_bytes, kSaveChunkRecordBytes);
    EXPECT_EQ(f.size(), kSaveHeadBytes + kSaveChunkRecordBytes + 2 * p.count_fields + kSaveTailBytes);
    // The sea areas move at most 3 records a pass.
    EXPECT_GE(p.passes, 8);
    for (size_t t = 0; t < p.counts.size(); ++t) {
        for (int n : p.counts[t])
            EXPECT_LT(n, Save_File_Chunks()[t].draw_k) << Save_File_Chunks()[t].name;
    }
    const size_t tail_parts = Save_File_Tail().size();
    std::string tail;
    for (size_t i = saved.names.size() - tail_parts; i < saved.names.size(); ++i)
        tail += saved.bytes[i];
    EXPECT_EQ(f.substr(p.tail_at), tail);
}

TEST_F(SaveGame, RoundTripGivesTheGameAsSavedBack) {
    tougun_daimyou = 7;  // the East camp of a final battle: a load keeps it
    kessen_jin_sentaku = 4;
    ASSERT_EQ(Save_Slot_Write(2), 1);
    SaveSnapshot want = Save_Snapshot_Take();
    const std::string file1 = Read("save/qov4.sv2");

    // A second save of the same game into the same slot draws other counts.
    ASSERT_EQ(Save_Slot_Write(2), 1);
    const std::string file2 = Read("save/qov4.sv2");
    Save_Snapshot_Expect(want, Save_Snapshot_Take());  // the repair run has nothing left to mend
    const ParsedSave p1 = Parse(file1);
    const ParsedSave p2 = Parse(file2);
    ASSERT_TRUE(p1.ok && p2.ok);
    EXPECT_NE(p1.counts, p2.counts);
    EXPECT_NE(file1.size(), file2.size());

    // Another game runs meanwhile; the program's handles are its own.
    siji_sagyou.busyo_list[0] = 2;
    ASSERT_EQ(Scenario_NewGame_Load(), 1);
    sys_joutai.show_mode = 77;
    std::memset(&system_popup, 1, sizeof system_popup);
    std::memset(siji_sagyou.selection, 0, sizeof siji_sagyou.selection);
    map_gamen.view_kind = MAP_VIEW_KUNI;

    for (const std::string* file : {&file1, &file2}) {
        SCOPED_TRACE(file == &file1 ? "first save" : "second save");
        Write("save/qov4.sv2", *file);
        const sys_joutai_rec running = sys_joutai;
        ASSERT_EQ(Save_Slot_Load(2), 1);
        SaveSnapshot expect = want;
        Load_Changes_Apply(expect, running, ongaku_settei.current_track);
        Save_Snapshot_Expect(expect, Save_Snapshot_Take());
        EXPECT_EQ(sys_joutai.show_mode, 77);
        EXPECT_EQ(sys_joutai.scene, SCENE_GAME);
        EXPECT_EQ(sys_joutai.game_state, GAME_STATE_NAISEI);
        EXPECT_EQ(tougun_daimyou, 7);
        EXPECT_EQ(kessen_jin_sentaku, -1);
        EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
        const auto* popup = reinterpret_cast<const uint8_t*>(&system_popup);
        EXPECT_TRUE(std::all_of(popup, popup + sizeof system_popup, [](uint8_t b) { return b == 0; }));
        const auto* sel = reinterpret_cast<const uint8_t*>(siji_sagyou.selection);
        EXPECT_TRUE(
            std::all_of(sel, sel + sizeof siji_sagyou.selection, [](uint8_t b) { return b == 0xFF; }));
    }
}

// A game saved in the armaments phase comes back with the availability of its menus worked out;
// the tables stay as saved.
TEST_F(SaveGame, ArmamentsPhaseLoadWorksOutTheMenus) {
    sys_joutai.return_state = GAME_STATE_GUNBI;
    ASSERT_EQ(Save_Slot_Write(4), 1);
    const SaveSnapshot want = Save_Snapshot_Take();
    std::memset(siji_kanou_kekka, 0x55, sizeof siji_kanou_kekka);
    const sys_joutai_rec running = sys_joutai;
    ASSERT_EQ(Save_Slot_Load(4), 1);
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_GUNBI);
    for (int8_t k : siji_kanou_kekka)
        EXPECT_TRUE(k == 0 || k == 2) << int{k};
    SaveSnapshot expect = want;
    Load_Changes_Apply(expect, running, ongaku_settei.current_track);
    const SaveSnapshot got = Save_Snapshot_Take();
    for (size_t i = 0; i < expect.names.size(); ++i) {
        if (expect.names[i].find("_table") != std::string::npos) {
            EXPECT_EQ(Save_First_Diff(expect.bytes[i], got.bytes[i]), -1) << expect.names[i];
        }
    }
}

// A reader given counts of 0 reads no record for that table in that pass and goes on.
TEST_F(SaveGame, CountsOfZeroReadNothingAndGoOn) {
    // The slot's directory record, as a save writes it with the file.
    ASSERT_EQ(Save_Slot_Write(5), 1);
    DataSyuufuku_Jikkou();
    DataSyuufuku_Jikkou();
    const SaveSnapshot before = Save_Snapshot_Take();
    Write("save/qov4.sv5", File_With_Zero_Pass());
    siji_sagyou.busyo_list[0] = 3;
    ASSERT_EQ(Scenario_NewGame_Load(), 1);
    ASSERT_EQ(Save_Slot_Load(5), 1);
    const SaveSnapshot after = Save_Snapshot_Take();
    for (size_t i = 0; i < before.names.size(); ++i) {
        if (before.names[i].find("_table") != std::string::npos || before.names[i] == "siro_mark" ||
            before.names[i] == "engun_haken") {
            EXPECT_EQ(Save_First_Diff(before.bytes[i], after.bytes[i]), -1) << before.names[i];
        }
    }
}

TEST_F(SaveGame, DirectoryRecordOfTheSave) {
    // Another slot's record and this slot's reserved bytes stay as the file holds them.
    std::string dir(448, '\0');
    for (size_t i = 5 * 56; i < 6 * 56; ++i)
        dir[i] = static_cast<char>(i);
    dir[2 * 56 + 20] = 'r';
    Write("save/sinario.dll", dir);
    const int8_t house = sys_joutai.player_house;
    busho& head = busho_table[daimyouk_table[house].head];
    struct Case {
        const char* family;  // 8 bytes
        int8_t second_strategy;
        uint8_t state;
    };
    const Case cases[] = {
        {"\x96\x44\x93\x63\x41\x42\x43\x44", 0, GAME_STATE_NAISEI},
        {"AB\0\0\0\0\0\0", 1, kSinarioStateKassen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        std::memcpy(head.family_name, c.family, 8);
        sys_joutai.second_strategy = c.second_strategy;
        ASSERT_EQ(Save_Slot_Write(2), 1);
        const std::string now = Read("save/sinario.dll");
        ASSERT_EQ(now.size(), 448u);
        EXPECT_EQ(Sinario_Record(now, 5), Sinario_Record(dir, 5));
        sinario_slot r;
        std::memcpy(&r, now.data() + 2 * 56, sizeof r);
        EXPECT_EQ(r.year, sys.year);
        EXPECT_EQ(r.turn, sys.turn);
        EXPECT_EQ(r.house, house);
        EXPECT_EQ(r.rank, daimyouk_table[house].rank);
        EXPECT_EQ(r.state, c.state);
        EXPECT_EQ(r.reserved_20[0], 'r');
        char reversed[10] = {};
        for (int i = 0; i < 8; ++i)
            reversed[i] = c.family[7 - i];
        EXPECT_EQ(std::string(r.family_name, 10), std::string(reversed, 10));
        // The times are the slot file's.
        const auto t = plat::file_times("save\\qov4.sv2");
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(r.time_utc, t->ft_utc);
        EXPECT_EQ(r.time_local, t->ft_local);
        EXPECT_EQ(r.dos_date, t->dos_date);
        EXPECT_EQ(r.dos_time, t->dos_time);
    }
    sys_joutai.second_strategy = 0;
    // The title's question reads the directory.
    EXPECT_EQ(Save_SlotSiyou_Exists(), 1);
    EXPECT_EQ(Save_SlotSiyou_Check(2), 1);
    EXPECT_EQ(Save_SlotSiyou_Check(3), 0);
}

TEST(SaveSlotNumbers, OutsideTheEightFail) {
    const plat_test::TempFolder folder;
    fs::create_directories(folder.path() / "save");
    plat::set_data_root(folder.path());
    // Each refusal is reported, three slots each.
    for (const char* where : {"Save_Slot_Write", "Save_Slot_Load", "Save_SlotSiyou_Check",
                              "Ayumi_SlotFile_Stage", "Ayumi_SlotFile_Restore"})
        Expect_Hook(where, 3);
    for (int slot : {-1, 8, 48}) {
        EXPECT_EQ(Save_Slot_Write(slot), 0) << slot;
        EXPECT_EQ(Save_Slot_Load(slot), 0) << slot;
        EXPECT_EQ(Save_SlotSiyou_Check(slot), 0) << slot;
        EXPECT_EQ(Ayumi_SlotFile_Copy(slot), 0) << slot;
        EXPECT_EQ(Ayumi_SlotFile_Restore(slot), 0) << slot;
    }
    EXPECT_TRUE(fs::is_empty(folder.path() / "save"));
}

// Each malformed file fails the load, reads nothing past its end (the sanitizer watches the
// buffer, which is exactly the file's size) and leaves the running game as it was. A file longer
// than any save (sparse here: reading it would take the machine's memory) is refused unread.
TEST_F(SaveGame, MalformedFilesChangeNothing) {
    ASSERT_EQ(Save_Slot_Write(3), 1);
    const std::string good = Read("save/qov4.sv3");
    const ParsedSave p = Parse(good);
    ASSERT_TRUE(p.ok);
    constexpr size_t kSysJoutaiAt = 4756;
    constexpr size_t kReturnState = kSysJoutaiAt + offsetof(sys_joutai_rec, return_state);
    static_assert(kReturnState == 4808);
    struct Case {
        const char* name;
        std::string file;        // empty: no file
        const char* where;       // the report the load makes (nullptr: none)
        uint64_t extend_to = 0;  // the file made this long, with a hole
    };
    auto with = [&](size_t at, const std::string& bytes) {
        std::string f = good;
        f.replace(at, bytes.size(), bytes);
        return f;
    };
    const char* const kHouse = "Save_Slot_Load: house";
    const char* const kReturn = "Save_Slot_Load: return point";
    const char* const kSignature = "Save_Slot_Load: signature";
    const char* const kRecords = "Save_Slot_Load: records";
    const char* const kTooLong = "Save_Slot_Load: too long";
    const Case cases[] = {
        {"cut in the head", good.substr(0, 4000), nullptr},
        {"cut in the body", good.substr(0, kSaveHeadBytes + 100000), kRecords},
        {"cut in a count", good.substr(0, kSaveHeadBytes + 1), "Save_Slot_Load: cut in a count"},
        {"cut in the tail", good.substr(0, good.size() - 1), "Save_Slot_Load: tail"},
        // A longer earlier save leaves an even number of bytes behind the tail.
        {"one byte after the tail", good + "x", "Save_Slot_Load: after the tail"},
        {"301 bytes after the tail", good + std::string(301, 'x'), "Save_Slot_Load: after the tail"},
        {"count above the records left", with(kSaveHeadBytes, std::string("\x42\x00", 2)), kRecords},
        {"wrong first signature", with(0, "(C)Marrowlanf"), kSignature},
        {"wrong second signature", with(20, std::string("Tollwick(C)x", 12)), kSignature},
        {"missing file", "", "Save_Slot_Load: file"},
        {"player's house 150", with(kSysJoutaiAt + offsetof(sys_joutai_rec, player_house), "\x96"), kHouse},
        {"acting house 102", with(kSysJoutaiAt + offsetof(sys_joutai_rec, acting_house), "\x66"), kHouse},
        {"opposing house -2", with(kSysJoutaiAt + offsetof(sys_joutai_rec, opposing_house), "\xFE"), kHouse},
        {"current province 70", with(40, "\x46"), "Save_Slot_Load: province"},
        {"return scene 3", with(kSysJoutaiAt + offsetof(sys_joutai_rec, return_scene), "\x03"), kReturn},
        {"return state 13", with(kReturnState, "\x0D"), kReturn},
        // States no pop-up saves from: their screens would never move on.
        {"return state 9, a field battle", with(kReturnState, "\x09"), kReturn},
        {"return state 10, the sortie list's battles", with(kReturnState, "\x0A"), kReturn},
        {"return state 12, a siege", with(kReturnState, "\x0C"), kReturn},
        {"return state 15, the final battle's set-up", with(kReturnState, "\x0F"), kReturn},
        {"return state 105, the end of a turn", with(kReturnState, "\x69"), kReturn},
        {"a save followed by 4 GiB of nothing", good, kTooLong, uint64_t{4} << 30},
        {"a 64 GiB file", "x", kTooLong, uint64_t{64} << 30},
        {"one byte longer than any save", good, kTooLong, kSaveFileMaxBytes + 1},
    };
    // The running game: another scenario, with history files and the music of its own.
    siji_sagyou.busyo_list[0] = 2;
    ASSERT_EQ(Scenario_NewGame_Load(), 1);
    Write("rhist/ayud.dat", "turns");
    Write("rhist/ayuk.dat", "battles");
    Write("save/ayud.sv3", "saved turns");
    static int stops = 0;
    stops = 0;
    ongaku_calls.bgm_stop = [] { ++stops; };
    ongaku_settei.sound_on = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file.empty())
            fs::remove(Path("save/qov4.sv3"));
        else
            Write("save/qov4.sv3", c.file);
        if (c.extend_to != 0)
            fs::resize_file(Path("save/qov4.sv3"), c.extend_to);
        const SaveSnapshot before = Save_Snapshot_Take();
        const std::string sys_before(reinterpret_cast<const char*>(&sys_joutai), sizeof sys_joutai);
        const int reported = Hook_Calls();
        const int named = c.where != nullptr ? Hook_Calls(c.where) : 0;
        if (c.where != nullptr)
            Expect_Hook(c.where);
        EXPECT_EQ(Save_Slot_Load(3), 0);
        EXPECT_EQ(Hook_Calls(), reported + (c.where != nullptr ? 1 : 0));
        if (c.where != nullptr) {
            EXPECT_EQ(Hook_Calls(c.where), named + 1);
        }
        Save_Snapshot_Expect(before, Save_Snapshot_Take());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sys_joutai), sizeof sys_joutai), sys_before);
        EXPECT_EQ(stops, 0);
        EXPECT_EQ(Read("rhist/ayud.dat"), "turns");
        EXPECT_EQ(Read("rhist/ayuk.dat"), "battles");
    }
    Call_Tables_Reset();
}

// The planning's stage thresholds are drawn once a game: a saved game brings them back with the
// mark that they are drawn, so the planning after a load draws them no more.
TEST_F(SaveGame, StageThresholdsComeBackWithTheGame) {
    sys_joutai.budget_drawn = 0;
    {
        ScriptedDraws draws{37, 150};
        Sikou_Dankai_Set();
    }
    ASSERT_EQ(sys.stage_threshold1, 1370000);
    ASSERT_EQ(sys.stage_threshold2, 6500000);
    ASSERT_EQ(Save_Slot_Write(6), 1);
    // Another game meanwhile, its thresholds not drawn yet.
    siji_sagyou.busyo_list[0] = 2;
    ASSERT_EQ(Scenario_NewGame_Load(), 1);
    sys_joutai.budget_drawn = 0;
    sys.stage_threshold1 = 1;
    sys.stage_threshold2 = 2;
    ASSERT_EQ(Save_Slot_Load(6), 1);
    EXPECT_EQ(sys_joutai.budget_drawn, 1);
    EXPECT_EQ(sys.stage_threshold1, 1370000);
    EXPECT_EQ(sys.stage_threshold2, 6500000);
    {
        ScriptedDraws none{};
        Sikou_Dankai_Set();
    }
    EXPECT_EQ(sys.stage_threshold1, 1370000);
    EXPECT_EQ(sys.stage_threshold2, 6500000);
}

// Bytes after the tail, the end of a longer earlier save of the slot (an even number of them), are
// read past; the states the system pop-up saves from load.
TEST_F(SaveGame, LeftoverBytesAndThePopupsStatesLoad) {
    ASSERT_EQ(Save_Slot_Write(3), 1);
    const std::string good = Read("save/qov4.sv3");
    Write("save/qov4.sv3", good + std::string(300, 'x'));
    EXPECT_EQ(Save_Slot_Load(3), 1);
    std::string longest = good;
    longest.resize(kSaveFileMaxBytes, 'x');
    Write("save/qov4.sv3", longest);
    EXPECT_EQ(Save_Slot_Load(3), 1);
    for (int8_t state : {0, 4, 5, 6, 7, 8, 11, 20}) {
        SCOPED_TRACE(int{state});
        std::string f = good;
        f[4808] = static_cast<char>(state);
        Write("save/qov4.sv3", f);
        ASSERT_EQ(Save_Slot_Load(3), 1);
        EXPECT_EQ(sys_joutai.game_state, state == 0 ? int8_t{GAME_STATE_KOUSIN} : state);
    }
}

// The disk fills at a write, commit or rename of a save (every call of the kind from that one on
// fails): the save fails, and the slot file, the directory and the slot's history copies are byte
// for byte as they were, with no temporary file left; past the last call of a kind the save goes
// through. Every commit and rename is tried, and every write of the history copy, the head, the
// tail and the directory; the chunk passes between them (a few hundred writes alike) every 25th.
TEST_F(SaveGame, SaveUnderFaultsKeepsSlotDirectoryAndHistory) {
    const std::string turns(70000, 't');  // two buffers of the copy
    Write("rhist/ayud.dat", turns);
    Write("rhist/ayuk.dat", "battles");
    ASSERT_EQ(Save_Slot_Write(2), 1);
    // The slot as saved before, with history copies this save replaces (turns) and removes
    // (battles: the game now has none).
    const std::vector<std::string> kept = {"save/qov4.sv2", "save/sinario.dll", "save/ayud.sv2",
                                           "save/ayuk.sv2"};
    Write("save/ayud.sv2", "older turns");
    std::vector<std::string> before;
    before.reserve(kept.size());
    for (const std::string& f : kept)
        before.push_back(Read(f));
    fs::remove(Path("rhist/ayuk.dat"));
    const auto fails_cleanly = [&](plat::headless::FileFault kind, int n) {
        SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " after " + std::to_string(n));
        plat::headless::fail_file_from(kind, n);
        const int saved = Save_Slot_Write(2);
        plat::headless::fail_file_from(kind, -1);
        if (saved == 1) {
            EXPECT_EQ(Read("save/ayud.sv2"), turns);
            EXPECT_FALSE(Exists("save/ayuk.sv2"));
            for (size_t i = 0; i < kept.size(); ++i)
                Write(kept[i], before[i]);
            return false;
        }
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(Save_First_Diff(Read(kept[i]), before[i]), -1) << kept[i];
        EXPECT_EQ(Strays(), 0);
        return true;
    };
    using plat::headless::FileFault;
    // Each failure reports where it came; the sweep reaches every one of them.
    std::optional<Hook_Allow_Any> sweep(std::in_place);
    for (FileFault kind : {FileFault::Commit, FileFault::Rename}) {
        int n = 0;
        while (fails_cleanly(kind, n) && !HasFailure())
            ++n;
        EXPECT_EQ(n, 3) << "the history copy, the slot file and the directory";
    }
    // Writes: one by one at first, then by 25 until the save goes through, then one by one again
    // over the last stretch.
    constexpr int kEvery = 25;
    int n = 0;
    while (fails_cleanly(FileFault::Write, n) && !HasFailure())
        n += n < 20 ? 1 : kEvery;
    for (int m = std::max(20, n - kEvery); m < n && !HasFailure(); ++m) {
        if (!fails_cleanly(FileFault::Write, m))
            break;
    }
    EXPECT_GT(n, 200) << "the chunk passes write a few hundred times";
    sweep.reset();

    // Without the save folder nothing can be saved, and nothing is made.
    Expect_Hook("Ayumi_File_Copy");  // the history copy is the first file written
    fs::remove_all(Path("save"));
    EXPECT_EQ(Save_Slot_Write(2), 0);
    EXPECT_FALSE(Exists("save"));
}

// `count` history entries of `bytes` each, filled with `fill` but for the date (the running
// game's: a turn entry is appended as its turn's update phase closes) and the values the load's
// check reads: no dominant house, and a field battle with neither province nor castle.
std::string History(int count, int bytes, char fill) {
    std::string entry(static_cast<size_t>(bytes), fill);
    const uint16_t year = sys.year;
    auto put = [&entry](size_t at, const void* v, size_t n) { std::memcpy(entry.data() + at, v, n); };
    put(0, &year, 2);
    entry[2] = static_cast<char>(sys.turn);
    if (bytes == AYUMI_TURN_ENTRY_BYTES) {
        std::memset(entry.data() + AYUMI_TURN_DOMINANT_AT, 0xFF, AYUMI_KUNI_MAX);
    } else {
        constexpr size_t at = AYUMI_KASSEN_HEADER_BYTES;
        const int16_t none = -1;
        entry[at + offsetof(ayumi_kassen_rec, kind)] = AYUMI_KASSEN_YASEN;
        put(at + offsetof(ayumi_kassen_rec, year), &year, 2);
        entry[at + offsetof(ayumi_kassen_rec, turn)] = static_cast<char>(sys.turn);
        entry[at + offsetof(ayumi_kassen_rec, province)] = -1;
        put(at + offsetof(ayumi_kassen_rec, castle), &none, 2);
        entry[at + offsetof(ayumi_kassen_rec, result)] = 0;
    }
    std::string file;
    for (int i = 0; i < count; ++i)
        file += entry;
    return file;
}

TEST_F(SaveGame, HistoryCopiesReplaceTheirTargets) {
    const std::string turns = History(1, AYUMI_TURN_ENTRY_BYTES, 't');
    const std::string battles = History(2, AYUMI_KASSEN_ENTRY_BYTES, 'k');
    Write("rhist/ayud.dat", turns);
    Write("rhist/ayuk.dat", battles);
    Write("save/ayud.sv2", "");  // an empty leftover does not block the copy
    Write("save/ayuk.sv2", "an older, longer copy of another game's battles" + std::string(500, 'x'));
    ASSERT_EQ(Save_Slot_Write(2), 1);
    EXPECT_EQ(Read("save/ayud.sv2"), Read("rhist/ayud.dat"));
    EXPECT_EQ(Read("save/ayuk.sv2"), Read("rhist/ayuk.dat"));

    // The game goes on and writes more history; the load brings the slot's back.
    Write("rhist/ayud.dat", History(2, AYUMI_TURN_ENTRY_BYTES, 'u'));
    Write("rhist/ayuk.dat", History(3, AYUMI_KASSEN_ENTRY_BYTES, 'l'));
    ASSERT_EQ(Save_Slot_Load(2), 1);
    EXPECT_EQ(Read("rhist/ayud.dat"), turns);
    EXPECT_EQ(Read("rhist/ayuk.dat"), battles);

    // A slot without a battle history loads an empty one.
    fs::remove(Path("save/ayuk.sv2"));
    Write("rhist/ayuk.dat", History(1, AYUMI_KASSEN_ENTRY_BYTES, 'm'));
    ASSERT_EQ(Save_Slot_Load(2), 1);
    EXPECT_FALSE(Exists("rhist/ayuk.dat"));
    // Without working files the save leaves no copies.
    fs::remove(Path("rhist/ayud.dat"));
    ASSERT_EQ(Save_Slot_Write(2), 1);
    EXPECT_FALSE(Exists("save/ayud.sv2"));
    EXPECT_FALSE(Exists("save/ayuk.sv2"));
}

// Load step 9 mends the general-rename names: only a trailing lone first byte of a double-byte
// character goes.
TEST_F(SaveGame, GeneralRenameNamesKeepHalfWidthCharacters) {
    struct Case {
        std::string name;  // up to 8 bytes
        std::string want;
    };
    const Case cases[] = {
        {"\x82\xA0\x82\xA2"
         "a",
         "\x82\xA0\x82\xA2"
         "a"},                                                           // two double-byte, one half-width
        {"\x82\xA0\x82\xA2\x82", "\x82\xA0\x82\xA2"},                    // ends in a lone first byte
        {"abc", "abc"},                                                  // three half-width
        {"a\x82\xA0\x82\xA2\x82\xA4\x95", "a\x82\xA0\x82\xA2\x82\xA4"},  // 8 bytes, lone last
        {"\x82\xA0\x82\xA2\x82\xA4\x82\xA6", "\x82\xA0\x82\xA2\x82\xA4\x82\xA6"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::memset(kaibs_table[i].family_name, 0, 8);
        std::memset(kaibs_table[i].given_name, 0, 8);
        std::memcpy(kaibs_table[i].family_name, cases[i].name.data(), cases[i].name.size());
        std::memcpy(kaibs_table[i].given_name, cases[i].name.data(), cases[i].name.size());
    }
    ASSERT_EQ(Save_Slot_Write(1), 1);
    ASSERT_EQ(Save_Slot_Load(1), 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        std::string want = cases[i].want;
        want.resize(8, '\0');
        EXPECT_EQ(std::string(kaibs_table[i].family_name, 8), want);
        EXPECT_EQ(std::string(kaibs_table[i].given_name, 8), want);
    }
}

// Every table the registry flags as saved is a part of the file, whole or for its saved bytes;
// every part of the file is such a table (the map's province is the one byte of a memory-only
// record the head holds).
TEST(SaveFileLayout, RegistrySavedTablesAreTheFilesParts) {
    struct Part {
        const char* name;
        const void* data;
        size_t bytes;
    };
    std::vector<Part> parts;
    for (const save_file_part& p : Save_File_Head())
        parts.push_back({p.name, p.data, p.bytes});
    for (const save_chunk_table& c : Save_File_Chunks())
        parts.push_back({c.name, c.data, static_cast<size_t>(c.count) * c.record_bytes});
    for (const save_file_part& p : Save_File_Tail())
        parts.push_back({p.name, p.data, p.bytes});
    std::vector<bool> claimed(parts.size(), false);
    for (const TableEntry& e : Table_Registry()) {
        const size_t saved = Table_Saved_Bytes(e);
        if (saved == 0)
            continue;
        SCOPED_TRACE(e.name);
        // The parts that start at the table and follow each other cover its saved bytes.
        const char* want = static_cast<const char*>(e.data);
        size_t covered = 0;
        for (bool found = true; found && covered < saved;) {
            found = false;
            for (size_t i = 0; i < parts.size() && !found; ++i) {
                if (parts[i].data == want + covered) {
                    covered += parts[i].bytes;
                    claimed[i] = true;
                    found = true;
                }
            }
        }
        EXPECT_EQ(covered, saved);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].data == &map_gamen.current_province)
            continue;
        EXPECT_TRUE(claimed[i]) << parts[i].name << " is saved but not flagged saved";
    }
}

}  // namespace
