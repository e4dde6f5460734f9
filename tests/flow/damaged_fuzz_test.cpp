// Every reader of the game's tables against a fixed set of damaged copies: the scenario tables, the
// map tables, a saved game and the history files (the slot's copies, read with the load, and the
// working files, read by the history screen). Each file is cut at the boundaries of its first
// records, inside its first record and before its last one (every later cut meets the same record
// read as zeros), has a single byte set to 0, 0xFF, 0x7F or 0x80 at every field offset of its first
// record, and the saved game's record counts are set absurd. Each damaged file is either refused
// when it is read, with one message box naming it and the game left as it was, or taken; the taken
// ones are played 600 frames in groups of damage that stands side by side (a group the reader
// refuses is halved): no sanitizer report, the window stays (no silent exit), and a few debug-hook
// calls a frame at most (counted, not timed).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/engun_haken.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/ongaku_settei.h"
#include "core/rule_settei.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/teban_junban.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "flow/damage_fixture.h"
#include "flow/save_fixture.h"
#include "flow/scenario_start.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "support/hook_expect.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 600;
// Debug-hook calls a frame may make: a damaged value is reported where a rule meets it, once, not
// once per step of a loop.
constexpr unsigned kHooksPerFrame = 4;
constexpr uint8_t kValues[] = {0x00, 0xFF, 0x7F, 0x80};
// The cuts at the first record boundaries.
constexpr int kFirstCuts = 3;

// The field offsets of a record type, as the core headers assert them (RECORD_AT, KEIKAKU_AT
// and offsetof asserts): every field a record has, without a list of its own to keep.
std::set<size_t> Field_Offsets(const std::string& type) {
    static std::map<std::string, std::set<size_t>> offsets;
    if (offsets.empty()) {
        const std::regex record(R"(RECORD_AT\((\w+),\s*[^,]+,\s*(\d+)\))");
        const std::regex keikaku(R"(KEIKAKU_AT\(\w+,\s*(\d+)\))");
        const std::regex assert_at(R"(offsetof\((\w+),\s*[^)]+\)\s*==\s*(\d+)\))");
        for (const auto& e : fs::directory_iterator(fs::path(HADOU4_SOURCE_DIR) / "src" / "core")) {
            std::ifstream in(e.path());
            for (std::string line; std::getline(in, line);) {
                std::smatch m;
                if (std::regex_search(line, m, record) || std::regex_search(line, m, assert_at))
                    offsets[m[1]].insert(std::stoul(m[2]));
                else if (std::regex_search(line, m, keikaku))
                    offsets["daimyouk"].insert(std::stoul(m[1]));
            }
        }
    }
    return offsets[type];
}

// One damaged copy of a file of the data folder: `bytes` written at `at`, or the file cut at `cut`.
struct Mutation {
    std::string file;  // relative to the data folder
    std::string name;
    size_t at = 0;
    std::string bytes;
    size_t cut = std::string::npos;
};
using Mutations = std::vector<Mutation>;

void Cut_Add(Mutations& out, const std::string& file, const std::string& good, size_t at,
             const std::string& name) {
    if (at < good.size())
        out.push_back({file, name + " (" + std::to_string(at) + " bytes)", 0, {}, at});
}

// The cuts of a file of records from `at`: at the first boundaries, inside the first record and
// before the last record.
void Cuts_Add(Mutations& out, const std::string& file, const std::string& good, size_t record_bytes,
              size_t at = 0) {
    for (int k = 0; k < kFirstCuts; ++k)
        Cut_Add(out, file, good, at + k * record_bytes, "cut at record " + std::to_string(k));
    Cut_Add(out, file, good, at + record_bytes / 2, "cut inside record 0");
    if (good.size() >= at + kFirstCuts * record_bytes + record_bytes)
        Cut_Add(out, file, good, good.size() - record_bytes, "cut before the last record");
}

// Each byte value at each of the offsets of the record at `at` (where the byte is not that value
// already).
void Bytes_Add(Mutations& out, const std::string& file, const std::string& good, const std::string& type,
               const std::set<size_t>& offsets, size_t at = 0) {
    for (size_t f : offsets) {
        if (at + f >= good.size())
            continue;
        for (uint8_t v : kValues) {
            if (static_cast<uint8_t>(good[at + f]) == v)
                continue;
            char name[96];
            std::snprintf(name, sizeof name, "%s +%zu = 0x%02X", type.c_str(), f, v);
            out.push_back({file, name, at + f, std::string(1, static_cast<char>(v))});
        }
    }
}

// How a reader takes a damaged file: `read` reads it (1: taken), `refused` checks a refusal and
// `play` plays what was taken. `check`, where the reader has one, tells without taking the file
// whether `read` would take it: a taken file is then read (and played) only with its group, and
// a refused one is read as well, so its refusal is the reader's own.
struct Reader {
    std::function<int()> read;
    std::function<void(const std::string&)> refused;
    std::function<void(const std::string&)> play;
    std::function<int()> check;
};

// What a reader did with its mutations.
struct Kekka {
    int refused = 0;
    int taken = 0;
    int played = 0;  // games played on the taken ones
    unsigned worst_hooks = 0;
};

// A cut changes the whole of its file.
constexpr size_t kWhole = SIZE_MAX;

class DamagedFuzz : public SaveGameTest {
protected:
    // The reports of damaged bytes are whatever the bytes make; each frame's count is checked below.
    Hook_Allow_Any any_hook_;

    // A new game of scenario 1 as the house choice starts one, with the first house it offers;
    // false when the scenario offers none.
    static bool New_Game() {
        int8_t house = -1;
        for (int8_t h = 0; house < 0 && h < DAIMYOUK_SYOUGUN; ++h) {
            const daimyouk& d = daimyouk_table[h];
            if (d.extinct != 1 && Siro_Id_Valid(d.main_castle))
                house = h;
        }
        if (house < 0)
            return false;
        gamen_kirikae.choice_province = siro_table[daimyouk_table[house].main_castle].province;
        gamen_kirikae.choice_house[0] = house;
        gamen_kirikae.choice_row = 0;
        Gamen_Kirikae_Setup(KIRIKAE_GAME_START);
        plat::rand_seed(7);
        return true;
    }

    // Scenario 1 read as the title's new game reads it.
    static int Scenario_Read() {
        EXPECT_EQ(Scenario_Pack_Check(), 1);
        siji_sagyou.busyo_list[0] = 1;
        return Scenario_NewGame_Load();
    }

    // 600 frames as the turn tests play them; the window must stay and every frame keep to its few
    // debug-hook calls.
    template <typename Step>
    void Frames(const std::string& what, Kekka& kekka, Step step) {
        ++kekka.played;
        for (int i = 0; i < kFrames; ++i) {
            const unsigned before = Debug_Hook_Count();
            step();
            const unsigned hooks = Debug_Hook_Count() - before;
            kekka.worst_hooks = std::max(kekka.worst_hooks, hooks);
            ASSERT_LE(hooks, kHooksPerFrame) << what << ": frame " << i;
            ASSERT_TRUE(plat::window_exists()) << what << ": the game ended without a word at frame " << i;
        }
    }
    void Play(const std::string& what, Kekka& kekka) {
        Frames(what, kekka, [this] {
            if (Player_Acts())
                Teban_Next();
            Update_Questions_Answer();
            Frame();
        });
    }

    // The boxes shown since the log was cleared: one that names the file (or none, when `one` is
    // false).
    static void Boxes_Expect(const std::string& what, const std::string& game_path, bool one) {
        const std::vector<std::string> boxes = Damage_Boxes();
        if (!one && boxes.empty())
            return;
        ASSERT_EQ(boxes.size(), 1u) << what;
        const std::string named =
            reinterpret_cast<const char*>(u8"「") + game_path + reinterpret_cast<const char*>(u8"」");
        EXPECT_NE(boxes[0].find(named), std::string::npos) << what << ": " << boxes[0];
    }

    const std::string& Good(const std::string& file) {
        auto it = good_.find(file);
        if (it == good_.end())
            it = good_.emplace(file, Damage_Read(folder_.path(), file)).first;
        return it->second;
    }
    void Goods_Put() {
        for (const auto& [file, bytes] : good_)
            Damage_Write(folder_.path(), file, bytes);
    }

    // The bytes a mutation changes, kWhole for a cut.
    static std::set<size_t> Changed(const Mutation& m) {
        if (m.cut != std::string::npos)
            return {kWhole};
        std::set<size_t> at;
        for (size_t i = 0; i < m.bytes.size(); ++i)
            at.insert(m.at + i);
        return at;
    }

    // A mutation made over the good file (a real copy, never the demo folder's own file), or
    // undone.
    void Put(const Mutation& m, bool undo) {
        const std::string& good = Good(m.file);
        if (m.cut != std::string::npos) {
            Damage_Write(folder_.path(), m.file, undo ? good : good.substr(0, m.cut));
            return;
        }
        std::fstream f(folder_.path() / m.file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(m.at));
        const std::string bytes = undo ? good.substr(m.at, m.bytes.size()) : m.bytes;
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(f.good()) << m.file;
    }

    // The taken mutations in as few groups as can stand together: none changes a byte another of
    // its group changes, and a cut stands alone in its file.
    std::vector<Mutations> Groups(const Mutations& taken) {
        std::vector<Mutations> groups;
        std::vector<std::map<std::string, std::set<size_t>>> touched;
        for (const Mutation& m : taken) {
            const std::set<size_t> changed = Changed(m);
            size_t g = 0;
            for (; g < groups.size(); ++g) {
                const std::set<size_t>& t = touched[g][m.file];
                const bool apart = t.empty() || (!t.contains(kWhole) && !changed.contains(kWhole) &&
                                                 std::none_of(changed.begin(), changed.end(),
                                                              [&](size_t i) { return t.contains(i); }));
                if (apart)
                    break;
            }
            if (g == groups.size()) {
                groups.emplace_back();
                touched.emplace_back();
            }
            groups[g].push_back(m);
            touched[g][m.file].insert(changed.begin(), changed.end());
        }
        return groups;
    }

    // A group's damage written together and played; a group the reader refuses (values that hold
    // alone but not side by side) is halved until its parts are taken.
    void Group_Play(const Mutations& group, const Reader& reader, Kekka& kekka) {
        std::map<std::string, std::string> files;
        std::string what = std::to_string(group.size()) + " damaged:";
        for (const Mutation& m : group) {
            std::string& bytes = files.try_emplace(m.file, Good(m.file)).first->second;
            if (m.cut != std::string::npos)
                bytes.resize(std::min(bytes.size(), m.cut));
            else if (m.at + m.bytes.size() <= bytes.size())
                bytes.replace(m.at, m.bytes.size(), m.bytes);
            what += " " + m.file + ": " + m.name + ";";
        }
        for (const auto& [file, bytes] : files)
            Damage_Write(folder_.path(), file, bytes);
        plat::headless::clear_call_log();
        if (reader.read() != 0) {
            reader.play(what);
        } else {
            ASSERT_GT(group.size(), 1u) << what << ": taken alone, refused now";
            Goods_Put();
            const auto half = group.begin() + static_cast<std::ptrdiff_t>(group.size() / 2);
            Group_Play(Mutations(group.begin(), half), reader, kekka);
            if (!HasFatalFailure())
                Group_Play(Mutations(half, group.end()), reader, kekka);
        }
        Goods_Put();
    }

    // Each mutation written over its file in turn and read by the reader: a refused one is
    // checked at once, the taken ones are played in groups and returned. The good files go back
    // at the end.
    Mutations Fuzz(const Mutations& mutations, const Reader& reader, Kekka& kekka) {
        for (const Mutation& m : mutations)
            Good(m.file);
        Goods_Put();
        Mutations taken;
        for (const Mutation& m : mutations) {
            Put(m, false);
            plat::headless::clear_call_log();
            if ((reader.check ? reader.check() : reader.read()) == 0) {
                if (reader.check) {
                    plat::headless::clear_call_log();
                    if (reader.read() != 0) {
                        ADD_FAILURE() << m.file << ": " << m.name << ": checked as damaged, taken";
                        return {};
                    }
                }
                ++kekka.refused;
                reader.refused(m.file + ": " + m.name);
            } else {
                taken.push_back(m);
            }
            Put(m, true);
            if (HasFatalFailure())
                return {};
        }
        kekka.taken += static_cast<int>(taken.size());
        for (const Mutations& group : Groups(taken)) {
            Group_Play(group, reader, kekka);
            if (HasFatalFailure())
                return {};
        }
        Goods_Put();
        return taken;
    }

    static void Report(const char* reader, const Kekka& k) {
        std::printf("%s: %d refused, %d taken and played in %d games, worst frame %u debug-hook calls\n",
                    reader, k.refused, k.taken, k.played, k.worst_hooks);
    }

    std::map<std::string, std::string> good_;
    Kekka kekka_;
};

class DamagedFuzzScenario : public DamagedFuzz {};
class DamagedFuzzMap : public DamagedFuzz {};
class DamagedFuzzHistory : public DamagedFuzz {};

TEST_F(DamagedFuzzScenario, EachTableIsRefusedByNameOrPlays) {
    struct File {
        const char* file;
        const char* type;
        size_t record_bytes;
    };
    const File files[] = {
        {"sys.dat", "sys_record", sizeof(sys_record)},
        {"kuni.dat", "kuni", sizeof(kuni)},
        {"siro.dat", "siro", sizeof(siro)},
        {"daimyouk.dat", "daimyouk", sizeof(daimyouk)},
        {"bushog.dat", "bushog", sizeof(bushog)},
        {"busho.dat", "busho", sizeof(busho)},
        {"kans.dat", "kans", sizeof(kans)},
        {"kaisr.dat", "kaisr", sizeof(kaisr)},
        {"kaibs.dat", "kaibs", sizeof(kaibs)},
        {"suiiki.dat", "suiiki", sizeof(suiiki)},
    };
    Mutations mutations;
    for (const File& f : files) {
        const std::string rel = std::string("rhgs1/") + f.file;
        Cuts_Add(mutations, rel, Good(rel), f.record_bytes);
        Bytes_Add(mutations, rel, Good(rel), f.type, Field_Offsets(f.type));
    }
    const Reader reader{
        Scenario_Read,
        [](const std::string& what) {
            const std::string file = what.substr(0, what.find(':'));
            Boxes_Expect(what, "rhgs1\\" + file.substr(file.find('/') + 1), true);
            EXPECT_EQ(sys.year, 0) << what << ": nothing of the damaged scenario stays";
        },
        [&](const std::string& what) {
            ASSERT_TRUE(New_Game()) << what << ": no house to choose";
            Play(what, kekka_);
        },
        nullptr,  // the read changes nothing a new game keeps
    };
    Fuzz(mutations, reader, kekka_);
    Report("scenario tables", kekka_);
}

// The start-up reads the map tables; the tables it takes are played in a new game.
TEST_F(DamagedFuzzMap, EachTableIsRefusedByNameOrPlays) {
    Mutations mutations;
    Cuts_Add(mutations, "map/dccf.dll", Good("map/dccf.dll"), sizeof(dccf_rec));
    Bytes_Add(mutations, "map/dccf.dll", Good("map/dccf.dll"), "dccf_rec", Field_Offsets("dccf_rec"));
    Cuts_Add(mutations, "map/ddccf.dll", Good("map/ddccf.dll"), sizeof(ddccf_rec));
    Bytes_Add(mutations, "map/ddccf.dll", Good("map/ddccf.dll"), "ddccf_rec", Field_Offsets("ddccf_rec"));
    const Reader reader{
        Map_Dccf_Load,
        [](const std::string& what) {
            Boxes_Expect(what, what.starts_with("map/dccf") ? "map\\dccf.dll" : "map\\ddccf.dll", true);
        },
        [&](const std::string& what) {
            ASSERT_EQ(Scenario_Read(), 1) << what;
            ASSERT_TRUE(New_Game()) << what;
            Play(what, kekka_);
        },
        nullptr,  // the read is the start-up's, and cheap
    };
    Fuzz(mutations, reader, kekka_);
    ASSERT_EQ(Map_Dccf_Load(), 1);
    Report("map tables", kekka_);
}

// The saved game of the first turn: the first record of each table, the boundaries of the head's
// parts, the chunk passes' first count and the tail. A refused save leaves the running game as it
// was (a damaged value is named; a file that does not hold the format is told by the load screen).
// Two halves, each a test process of its own: the system records, then the rest.
class DamagedFuzzSave : public DamagedFuzz {
protected:
    void Save_Fuzz(bool system_records) {
        ASSERT_EQ(Save_Slot_Write(0), 1);
        constexpr char kSave[] = "save/qov4.sv0";
        const std::string& good = Good(kSave);
        // The records only the save holds, at every field offset; the scenario tables (every field of
        // which the scenario's fuzz damages through the same check) at their first field.
        struct Table {
            const void* data;
            const char* type;
            size_t record_bytes;
            bool every_field;
            bool system;  // a system record (the first half)
        };
        const Table tables[] = {
            {&sys_joutai, "sys_joutai_rec", sizeof(sys_joutai_rec), true, true},
            {&rule_settei, "rule_settei_rec", sizeof(rule_settei_rec), true, true},
            {gun_slot_table, "gun_slot", sizeof(gun_slot_block), true, false},
            {engun_haken, "engun_haken_rec", sizeof(engun_haken_rec), true, false},
            {teban_junban.data(), "teban_pair", sizeof(teban_pair), true, false},
            {&ongaku_settei, "ongaku_settei_rec", sizeof(ongaku_settei_rec), true, false},
            {senryaku_syutujin, "senryaku_syutujin_rec", sizeof(senryaku_syutujin_rec), true, false},
            {&sys, "sys_record", sizeof(sys_record), false, false},
            {kuni_table, "kuni", sizeof(kuni), false, false},
            {siro_table, "siro", sizeof(siro), false, false},
            {daimyouk_table, "daimyouk", sizeof(daimyouk), false, false},
            {bushog_table, "bushog", sizeof(bushog), false, false},
            {busho_table, "busho", sizeof(busho), false, false},
            {suiiki_table, "suiiki", sizeof(suiiki), false, false},
            {kaisr_table, "kaisr", sizeof(kaisr), false, false},
            {kaibs_table, "kaibs", sizeof(kaibs), false, false},
            {kans_table, "kans", sizeof(kans), false, false},
        };
        Mutations mutations;
        for (const Table& t : tables) {
            if (t.system != system_records)
                continue;
            const size_t at = Save_Record_At(good, t.data, t.record_bytes, 0);
            ASSERT_NE(at, std::string::npos) << t.type;
            std::set<size_t> fields = Field_Offsets(t.type);
            ASSERT_FALSE(fields.empty()) << t.type;
            if (!t.every_field)
                fields = {*fields.begin()};
            Bytes_Add(mutations, kSave, good, t.type, fields, at);
        }
        size_t at = 2 * kSaveSignatureLen;
        if (!system_records) {
            for (const save_file_part& p : Save_File_Head()) {
                Cut_Add(mutations, kSave, good, at, std::string("cut before ") + p.name);
                at += p.bytes;
            }
            Cut_Add(mutations, kSave, good, at + 1, "cut inside the first count");
            for (const uint16_t count : {0x0000, 0xFFFF, 0x7FFF, 0x8000}) {
                std::string word(2, '\0');
                std::memcpy(word.data(), &count, sizeof count);
                mutations.push_back({kSave, "the first count " + std::to_string(count), at, word});
            }
            size_t tail = 0;
            for (const save_file_part& p : Save_File_Tail())
                tail += p.bytes;
            Cut_Add(mutations, kSave, good, good.size() - tail, "cut before the tail");
            Cut_Add(mutations, kSave, good, good.size() - 1, "cut before the last byte");
        }

        SaveSnapshot before;
        sys_joutai_rec running{};
        const Reader reader{
            [&] {
                before = Save_Snapshot_Take();
                running = sys_joutai;
                return Save_Slot_Load(0);
            },
            [&](const std::string& what) {
                // A year changed in the save's calendar, in range, no longer meets the date of the
                // turn history's last entry: the load names that copy.
                const std::vector<std::string> boxes = Damage_Boxes();
                const bool history = what.find("sys_record +0 ") != std::string::npos && boxes.size() == 1 &&
                                     boxes[0].find("ayud.sv0") != std::string::npos;
                Boxes_Expect(what, history ? "save\\ayud.sv0" : "Save\\qov4.sv0", false);
                SCOPED_TRACE(what);
                Save_Snapshot_Expect(before, Save_Snapshot_Take());
                EXPECT_EQ(std::memcmp(&running, &sys_joutai, sizeof running), 0) << "the running game stays";
            },
            [&](const std::string& what) { Play(what, kekka_); },
            [] { return Save_Slot_Check(0); },
        };
        Fuzz(mutations, reader, kekka_);
        Report(system_records ? "saved game, system records" : "saved game", kekka_);
    }
};
class DamagedFuzzSaveSystem : public DamagedFuzzSave {};

TEST_F(DamagedFuzzSaveSystem, EachSaveIsRefusedOrPlays) {
    Save_Fuzz(true);
}

TEST_F(DamagedFuzzSave, EachSaveIsRefusedOrPlays) {
    Save_Fuzz(false);
}

// The slot's history copies, read with the load, then the working files, read by the history
// screen entry by entry (a damaged entry ends the playback, named once).
TEST_F(DamagedFuzzHistory, EachFileIsRefusedByNameOrPlays) {
    // Two battles of the first turn beside its turn entry.
    Write("rhist/ayuk.dat", Damage_Battles(2));
    ASSERT_EQ(Save_Slot_Write(0), 1);

    std::set<size_t> turn_fields = {0, 1, 2, AYUMI_TURN_FLAGS_AT, AYUMI_TURN_NAMES_AT};
    for (int p = 0; p < AYUMI_KUNI_MAX; p += 16)
        turn_fields.insert(AYUMI_TURN_DOMINANT_AT + p);
    std::set<size_t> kassen_fields = {0, 1, 2};
    for (size_t f : Field_Offsets("ayumi_kassen_rec"))
        kassen_fields.insert(AYUMI_KASSEN_HEADER_BYTES + f);
    struct File {
        const char* slot_file;
        const char* work_file;
        const char* slot_named;
        const char* work_named;
        const std::set<size_t>& fields;
        size_t entry_bytes;
    };
    const File files[] = {
        {"save/ayud.sv0", "rhist/ayud.dat", "save\\ayud.sv0", "rhist\\ayud.dat", turn_fields,
         AYUMI_TURN_ENTRY_BYTES},
        {"save/ayuk.sv0", "rhist/ayuk.dat", "save\\ayuk.sv0", "rhist\\ayuk.dat", kassen_fields,
         AYUMI_KASSEN_ENTRY_BYTES},
    };
    for (const File& f : files) {
        // A copy the load took is what the history screen then read: its working file is not
        // played again with the same damage.
        std::set<std::string> played;
        std::set<std::string> shown;  // the entries played
        for (const bool slot : {true, false}) {
            // The game and its working history files as saved.
            ASSERT_EQ(Save_Slot_Load(0), 1);
            const std::string rel = slot ? f.slot_file : f.work_file;
            good_.clear();
            Mutations all;
            Cuts_Add(all, rel, Good(rel), f.entry_bytes);
            Bytes_Add(all, rel, Good(rel), "entry", f.fields);
            Mutations mutations;
            for (const Mutation& m : all) {
                if (!played.contains(m.name))
                    mutations.push_back(m);
            }
            // The copies go through the load; the working files through the history screen.
            const Reader reader{
                [&] { return slot ? Save_Slot_Load(0) : 1; },
                [&](const std::string& what) { Boxes_Expect(what, f.slot_named, true); },
                [&](const std::string& what) {
                    // Entries the screen reads whole: a cut inside one reads as the cut before it.
                    std::string read;
                    for (const auto& [file, bytes] :
                         {std::pair{"rhist/ayud.dat", AYUMI_TURN_ENTRY_BYTES},
                          std::pair{"rhist/ayuk.dat", AYUMI_KASSEN_ENTRY_BYTES}}) {
                        const std::string all = Read(file);
                        read += all.substr(0, all.size() / bytes * bytes) + '|';
                    }
                    if (!shown.insert(read).second)
                        return;
                    Gamen_Kirikae_Setup(KIRIKAE_MOVIE);
                    ASSERT_EQ(sys_joutai.scene, SCENE_ENDING) << what;
                    Frames(what, kekka_, [this] { Frame(); });
                    Boxes_Expect(what, f.work_named, false);
                },
                [&] { return slot ? Save_Slot_Check(0) : 1; },
            };
            for (const Mutation& m : Fuzz(mutations, reader, kekka_))
                played.insert(m.name);
            if (HasFatalFailure())
                return;
        }
    }
    Report("history files", kekka_);
}

}  // namespace
