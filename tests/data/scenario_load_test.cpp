// A new game's scenario loading: the file round trip, the scenario choice, the rename tables and
// files that are missing, short or too long.
#include "data/scenario_load.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/gamen_kirikae.h"
#include "core/jikoku_list.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/suiteiti_syokika.h"
#include "core/sys_joutai.h"
#include "data/data_folder.h"
#include "data/scenario_fixture.h"
#include "data/scenario_map.h"
#include "flow/scenario_start.h"
#include "support/hook_expect.h"

namespace {

// The bytes of every table a scenario fills, to compare a load with what was written.
struct Snapshot {
    std::vector<uint8_t> bytes;
    template <typename T>
    void Add(const T& t) {
        const auto* b = reinterpret_cast<const uint8_t*>(&t);
        bytes.insert(bytes.end(), b, b + sizeof t);
    }
};

Snapshot Scenario_Snapshot() {
    Snapshot s;
    s.Add(sys);
    s.Add(kuni_table);
    s.Add(siro_table);
    s.Add(daimyouk_table);
    s.Add(bushog_table);
    s.Add(busho_table);
    s.Add(kans_table);
    s.Add(suiiki_table);
    s.Add(kaisr_table);
    s.Add(kaibs_table);
    return s;
}

class ScenarioLoadTest : public DataFolderTest {
protected:
    // Writes the tables as they stand in memory into the folder of scenario n.
    void Scenario_Write(int n) {
        const std::string d = "rhgs" + std::to_string(n) + "/";
        WriteTable(d + "sys.dat", sys);
        WriteTable(d + "kuni.dat", kuni_table);
        WriteTable(d + "siro.dat", siro_table);
        WriteTable(d + "daimyouk.dat", daimyouk_table);
        WriteTable(d + "bushog.dat", bushog_table);
        WriteTable(d + "busho.dat", busho_table);
        WriteTable(d + "kans.dat", kans_table);
        WriteTable(d + "kaisr.dat", kaisr_table);
        WriteTable(d + "kaibs.dat", kaibs_table);
        WriteTable(d + "suiiki.dat", suiiki_table);
    }
    // The new-game screen chose scenario n of the three offered.
    static void Choose(int n) {
        siji_sagyou.gyou_sentaku[0] = 3;
        siji_sagyou.busyo_list[0] = static_cast<int16_t>(n);
    }
};

TEST_F(ScenarioLoadTest, RoundTripLoadsEveryTableAsWritten) {
    Fixture_World_Valid(11);
    for (auto& r : kaisr_table)
        r.year = 1570;
    for (auto& r : kaibs_table)
        r.year = 1575;
    Scenario_Write(1);
    const auto recs = Fixture_Dccf();
    Write("map/dccf.dll", recs.data(), recs.size() * sizeof recs[0]);
    const Snapshot written = Scenario_Snapshot();

    // A running game's state, which the load must replace.
    Fixture_World_Fill(99);
    sys_joutai.player_house = 4;
    gamen_kirikae.choice_province = 12;
    gamen_kirikae.choice_top = 3;
    gamen_kirikae.choice_row = 2;
    siji_sentaku.title_yes_look = 1;
    siji_sentaku.title_no_look = 1;
    jikoku_list.count = 2;
    suiteiti_syokika_percent = 100;
    Choose(1);

    ASSERT_EQ(Map_Dccf_Load(), 1);
    EXPECT_EQ(Scenario_NewGame_Load(), 1);

    // The shown kokudaka is recomputed after the read; the rest is byte for byte the files.
    Snapshot loaded = Scenario_Snapshot();
    std::vector<uint8_t> expected = written.bytes;
    ASSERT_EQ(loaded.bytes.size(), expected.size());
    const size_t daimyouk_at = sizeof sys + sizeof kuni_table + sizeof siro_table;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const size_t at = daimyouk_at + h * sizeof(daimyouk) + offsetof(daimyouk, kokudaka_shown);
        std::fill_n(expected.begin() + static_cast<long>(at), 4, 0);
        std::fill_n(loaded.bytes.begin() + static_cast<long>(at), 4, 0);
    }
    EXPECT_TRUE(loaded.bytes == expected);

    EXPECT_EQ(sys.year, 1560);
    EXPECT_EQ(sys.turn, 2);
    EXPECT_EQ(sys.limit_year, 1600);
    EXPECT_EQ(sys.limit_turn, 5);
    EXPECT_EQ(std::string(daimyouk_table[7].name, 4), "\x90\x44\x93\x63");  // 織田 in CP932
    EXPECT_EQ(std::string(siro_table[123].name), "清洲城");
    for (int c = 0; c < SIRO_MAX; ++c) {
        const int k = siro_table[c].province;
        ASSERT_TRUE(Kuni_Id_Valid(k)) << c;
        EXPECT_GE(c, kuni_siro_range[k].first) << c;
        EXPECT_LT(c, kuni_siro_range[k].end) << c;
    }

    EXPECT_EQ(sys_joutai.scenario_no, 1);
    EXPECT_EQ(sys_joutai.castle_renames, KAISR_MAX);
    EXPECT_EQ(sys_joutai.general_renames, KAIBS_MAX);
    EXPECT_EQ(sys_joutai.player_house, -1);
    EXPECT_EQ(sys_joutai.start_general, -1);
    EXPECT_EQ(gamen_kirikae.choice_province, -1);
    EXPECT_EQ(gamen_kirikae.choice_row, -1);
    EXPECT_EQ(gamen_kirikae.choice_top, 0);
    EXPECT_EQ(siji_sentaku.title_yes_look, 0);
    EXPECT_EQ(siji_sentaku.title_no_look, 0);
    EXPECT_EQ(jikoku_list.count, 0);
    EXPECT_TRUE(std::all_of(std::begin(jikoku_list.kuni), std::end(jikoku_list.kuni),
                            [](uint8_t k) { return k == 255; }));
    EXPECT_EQ(suiteiti_syokika_percent, 0);
}

TEST_F(ScenarioLoadTest, TheChoiceOfTheNewGameScreenPicksTheFolder) {
    struct {
        uint8_t offered;
        int16_t chosen;
        int8_t target_code;
        int scenario;
    } cases[] = {
        {3, 1, -1, 1}, {3, 2, -1, 2}, {3, 4, -1, 4}, {3, 0, -1, 5}, {3, 5, -1, 5},
        {3, 9, -1, 5}, {2, 3, 1, 1},  {2, 3, 0, 2},  {0, 1, -1, 0}, {4, 1, -1, 0},
    };
    for (const auto& c : cases) {
        siji_sagyou.gyou_sentaku[0] = c.offered;
        siji_sagyou.busyo_list[0] = c.chosen;
        gamen_kirikae.target_code = c.target_code;
        EXPECT_EQ(Scenario_Bangou_Select(), c.scenario)
            << int(c.offered) << " " << c.chosen << " " << int(c.target_code);
    }

    // Each scenario number reads its own folder.
    Fixture_World_Valid(17);
    for (int n = 1; n <= SCENARIO_MAX; ++n) {
        sys.year = static_cast<uint16_t>(1530 + n);
        Scenario_Write(n);
    }
    Choose(0);
    Scenario_NewGame_Load();
    EXPECT_EQ(sys.year, 1535);
    EXPECT_EQ(sys_joutai.scenario_no, 5);
    Choose(2);
    Scenario_NewGame_Load();
    EXPECT_EQ(sys.year, 1532);
    EXPECT_EQ(sys_joutai.scenario_no, 2);

    // Without scenarios offered nothing is read: the tables stay cleared.
    siji_sagyou.gyou_sentaku[0] = 0;
    Scenario_NewGame_Load();
    EXPECT_EQ(sys.year, 0);
    EXPECT_EQ(sys_joutai.scenario_no, 2);

    Expect_Hook("Scenario_Files_Read", 2);
    EXPECT_EQ(Scenario_Files_Read(6), 0);
    EXPECT_EQ(Scenario_Files_Read(0), 0);
}

// A table file shorter than its table reads as zeros where it ends, which no rule can read: the
// load is refused there, naming the file and the first record it lacks. A missing rename file is
// an empty schedule and leaves its table as it was. Nothing is ever created.
TEST_F(ScenarioLoadTest, ShortFilesAreRefusedAndNothingIsCreated) {
    Fixture_World_Valid(5);
    Scenario_Write(1);
    std::filesystem::remove(root_ / "rhgs1/kaisr.dat");
    const kaisr kaisr_before = kaisr_table[0];
    struct Case {
        const char* file;
        const void* table;
        size_t bytes;  // kept of the file
        const char8_t* message;
        const char* hook;  // the field its value check reports
    };
    // A record cut inside holds its first bytes and zeros; the first record missing whole is the one
    // named (its own id reads 0).
    const Case cases[] = {
        {"rhgs1/kuni.dat", kuni_table, sizeof(kuni) + 10, u8"「rhgs1\\kuni.dat」が壊れています(国2番)", "id"},
        {"rhgs1/busho.dat", busho_table, 3 * sizeof(busho), u8"「rhgs1\\busho.dat」が壊れています(武将3番)",
         "id"},
        {"rhgs1/kans.dat", kans_table, sizeof(kans) + 4, u8"「rhgs1\\kans.dat」が壊れています(官職2番)",
         "id"},
        {"rhgs1/sys.dat", &sys, 0, u8"「rhgs1\\sys.dat」が壊れています(システム)", "year"},
        {"rhgs1/suiiki.dat", suiiki_table, 23 * sizeof(suiiki),
         u8"「rhgs1\\suiiki.dat」が壊れています(水域23番)", "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Fixture_World_Valid(5);
        Write(c.file, c.table, c.bytes);
        const auto files = Files();
        plat::headless::clear_call_log();
        Choose(1);
        Expect_Hook(c.hook);
        EXPECT_EQ(Scenario_NewGame_Load(), 0);
        EXPECT_EQ(Messages(), std::vector<std::string>{Utf8(c.message)});
        EXPECT_EQ(Files(), files);
        EXPECT_EQ(sys.year, 0) << "the tables are cleared";
        Fixture_World_Valid(5);
        Scenario_Write(1);
        std::filesystem::remove(root_ / "rhgs1/kaisr.dat");
    }
    Fixture_World_Valid(5);
    Choose(1);
    EXPECT_EQ(Scenario_NewGame_Load(), 1);
    EXPECT_EQ(std::memcmp(&kaisr_table[0], &kaisr_before, sizeof(kaisr)), 0);
    EXPECT_EQ(sys_joutai.castle_renames, 0);
}

TEST_F(ScenarioLoadTest, RenameCountsAreTheRecordsWithAYear) {
    struct {
        int kaisr_bytes;                    // file size of kaisr.dat, -1 missing
        int kaibs_records;                  // records in kaibs.dat, -1 missing
        std::vector<uint16_t> kaibs_years;  // years of the first records (the rest 1600)
        int castle_renames;
        int general_renames;
    } cases[] = {
        {100, 3, {1560, 0, 1570}, 3, 2},  // 100 bytes hold 3 records; an empty year is not counted
        {32 * 250, 130, {}, 200, 100},    // longer files are cut at the tables' sizes
        {-1, -1, {}, 0, 0},               // missing files
        {31, 0, {}, 0, 0},                // less than one record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kaisr_bytes);
        std::filesystem::remove_all(root_ / "rhgs2");
        std::vector<kaisr> sr(250);
        for (size_t i = 0; i < sr.size(); ++i) {
            sr[i].castle = static_cast<uint16_t>(i);
            sr[i].year = 1600;
        }
        if (c.kaisr_bytes >= 0)
            Write("rhgs2/kaisr.dat", sr.data(), static_cast<size_t>(c.kaisr_bytes));
        std::vector<kaibs> bs(std::max(c.kaibs_records, 0));
        for (size_t i = 0; i < bs.size(); ++i) {
            bs[i].general = static_cast<uint16_t>(i + 7);
            bs[i].year = i < c.kaibs_years.size() ? c.kaibs_years[i] : 1600;
        }
        if (c.kaibs_records >= 0)
            Write("rhgs2/kaibs.dat", bs.data(), bs.size() * sizeof(kaibs));
        std::memset(kaisr_table, 0xAB, sizeof kaisr_table);
        sys_joutai.castle_renames = 77;

        Scenario_Kaimei_Load(2);
        EXPECT_EQ(sys_joutai.castle_renames, c.castle_renames);
        EXPECT_EQ(sys_joutai.general_renames, c.general_renames);
        const int read = c.kaisr_bytes < 0 ? 0 : std::min(c.kaisr_bytes / 32, KAISR_MAX);
        for (int i = 0; i < read; ++i)
            EXPECT_EQ(kaisr_table[i].castle, i);
        if (read < KAISR_MAX) {
            EXPECT_EQ(kaisr_table[read].castle, 0xABAB);  // a record the file does not hold is not read
        }
        if (c.kaibs_records >= 3) {
            EXPECT_EQ(kaibs_table[2].year, bs[2].year);
        }
    }
}

TEST_F(ScenarioLoadTest, ClearEmptiesTheScenarioTablesButNotTheTitlesOrRenames) {
    Fixture_World_Fill(3);
    sys_joutai.player_house = 5;
    sys_joutai.reserved_62 = 7;
    sys_joutai.start_general = 8;
    const kans titles = kans_table[0];
    Scenario_Table_Clear();
    EXPECT_EQ(sys.year, 0);
    EXPECT_EQ(kuni_table[64].id, 0);
    EXPECT_EQ(siro_table[599].kokudaka, 0);
    EXPECT_EQ(daimyouk_table[101].head, 0);
    EXPECT_EQ(bushog_table[999].leader, 0);
    EXPECT_EQ(busho_table[2999].id, 0);
    EXPECT_EQ(suiiki_table[23].id, 0);
    EXPECT_EQ(std::memcmp(&kans_table[0], &titles, sizeof titles), 0);
    EXPECT_EQ(sys_joutai.player_house, -1);
    EXPECT_EQ(sys_joutai.reserved_62, -1);
    EXPECT_EQ(sys_joutai.start_general, -1);
}

}  // namespace
