// The demo scenarios load as a new game loads them: every table equals its file, every castle
// lies in its province's castle range, the pack and the comment texts are read. Skipped while the
// demo data folder has not been written (scripts/demo writes build/demo).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "flow/scenario_start.h"
#include "platform/files.h"
#include "support/demo_dir.h"

namespace {

std::vector<char> File_Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScenarioDemo : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        dir_ = demo / ("rhgs" + std::to_string(GetParam()));
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Table_Registry_ResetAll();
    }

    // A table equals the start of its file (a file longer than the table is cut at its size).
    template <typename T>
    void Expect_File(const char* file, const T& table) {
        const std::vector<char> bytes = File_Bytes(dir_ / file);
        EXPECT_EQ(std::memcmp(&table, bytes.data(), std::min(bytes.size(), sizeof table)), 0) << file;
    }

    std::filesystem::path dir_;
};

TEST_P(ScenarioDemo, LoadsAsWritten) {
    const int n = GetParam();
    ASSERT_EQ(Scenario_Pack_Check(), 1);
    ASSERT_EQ(Map_Dccf_Load(), 1);
    ASSERT_EQ(Scenario_Comment_Load(n), 1);
    EXPECT_NE(syscmt.title[n - 1][0], 0);
    siji_sagyou.busyo_list[0] = static_cast<int16_t>(n);
    ASSERT_EQ(Scenario_NewGame_Load(), 1);
    EXPECT_EQ(sys_joutai.scenario_no, n);

    Expect_File("sys.dat", sys);
    Expect_File("kuni.dat", kuni_table);
    Expect_File("siro.dat", siro_table);
    Expect_File("bushog.dat", bushog_table);
    Expect_File("busho.dat", busho_table);
    Expect_File("kans.dat", kans_table);
    Expect_File("suiiki.dat", suiiki_table);
    // The houses, but for the shown kokudaka, which the load recomputes.
    const std::vector<char> houses = File_Bytes(dir_ / "daimyouk.dat");
    ASSERT_EQ(houses.size(), sizeof daimyouk_table);
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        daimyouk d;
        std::memcpy(&d, houses.data() + h * sizeof d, sizeof d);
        d.kokudaka_shown = daimyouk_table[h].kokudaka_shown;
        EXPECT_EQ(std::memcmp(&d, &daimyouk_table[h], sizeof d), 0) << h;
    }
    // The rename counts are the records with a due year.
    const int records = std::min<int>(File_Bytes(dir_ / "kaisr.dat").size() / sizeof(kaisr), KAISR_MAX);
    int castle_renames = 0;
    for (int i = 0; i < records; ++i)
        castle_renames += kaisr_table[i].year != 0;
    EXPECT_EQ(sys_joutai.castle_renames, castle_renames);

    for (int c = 0; c < SIRO_MAX; ++c) {
        const int k = siro_table[c].province;
        ASSERT_TRUE(Kuni_Id_Valid(k)) << c;
        EXPECT_GE(c, kuni_siro_range[k].first) << c;
        EXPECT_LT(c, kuni_siro_range[k].end) << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioDemo, ::testing::Values(1, 2, 3));

}  // namespace
