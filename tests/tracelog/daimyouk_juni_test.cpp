// The kokudaka ranking of the information list, the ranking it keeps, and the castle-range check.
#include "tracelog/daimyouk_juni.h"

#include <algorithm>
#include <array>

#include "core/debuglog_joutai.h"
#include "core/kuni_map.h"
#include "core/siji_sagyou.h"
#include "debuglog_fixture.h"
#include "support/demo_dir.h"
#include "support/hook_expect.h"

namespace {

// Houses in play, each with a castle and the kokudaka given.
void Houses(std::initializer_list<std::pair<int8_t, int32_t>> houses) {
    int16_t castle = 0;
    for (const auto& [h, kokudaka] : houses) {
        Fixture_House(h, BUSHO_NONE, castle).kokudaka_shown = kokudaka;
        Fixture_Castle(castle++, 0, h);
    }
}

std::vector<int16_t> List() {
    return {siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu};
}

using DebuglogJuni = DebugLogTest;

// Largest kokudaka first, equal kokudaka by the smaller house id; each row's mark goes with it.
TEST_F(DebuglogJuni, SortByKokudakaThenHouseId) {
    Houses({{9, 50}, {4, 80}, {2, 50}, {7, 120}});
    const int16_t rows[] = {9, 4, 2, 7};
    std::copy(std::begin(rows), std::end(rows), siji_sagyou.busyo_list);
    siji_sagyou.busyo_kazu = 4;
    const uint8_t marks[] = {1, 0, 0, 1};
    std::copy(std::begin(marks), std::end(marks), siji_sagyou.gyou_sentaku);
    Itiran_Daimyouk_KokudakaSort();
    EXPECT_EQ(List(), (std::vector<int16_t>{7, 4, 2, 9}));
    EXPECT_EQ(std::vector<int>(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + 4),
              (std::vector<int>{1, 0, 0, 1}));
}

// A row count above the marks' room changes nothing and is reported.
TEST_F(DebuglogJuni, CountAboveTheRoom) {
    siji_sagyou.busyo_kazu = 1000;
    siji_sagyou.busyo_list[0] = 7;
    Expect_Hook("Itiran_Daimyouk_KokudakaSort");
    Itiran_Daimyouk_KokudakaSort();
    EXPECT_EQ(siji_sagyou.busyo_list[0], 7);
}

// The keeper: in the politics phase the old ranking moves aside first; fewer than 15 houses
// leave 255 behind them; the information list stays rebuilt with its top row and choice reset.
TEST_F(DebuglogJuni, KeeperMovesTheOldRankingAside) {
    Houses({{9, 50}, {4, 80}, {2, 50}});
    std::fill(std::begin(kokudaka_juni), std::end(kokudaka_juni), uint8_t{33});
    siji_sagyou.chosen_row = 2;
    siji_sagyou.busyo_top = 1;
    sys_joutai.game_state = GAME_STATE_NAISEI;
    Daimyouk_KokudakaJuni_Update();
    EXPECT_TRUE(std::all_of(std::begin(kokudaka_juni_zen), std::end(kokudaka_juni_zen),
                            [](uint8_t b) { return b == 33; }));
    std::array<uint8_t, KOKUDAKA_JUNI_MAX> expected;
    expected.fill(255);
    expected[0] = 4;
    expected[1] = 2;
    expected[2] = 9;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), kokudaka_juni));
    EXPECT_EQ(List(), (std::vector<int16_t>{4, 2, 9}));
    EXPECT_EQ(siji_sagyou.chosen_row, 0);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
    // Outside the politics phase the copy stays as it was.
    sys_joutai.game_state = GAME_STATE_GUNBI;
    daimyouk_table[9].kokudaka_shown = 500;
    Daimyouk_KokudakaJuni_Update();
    EXPECT_EQ(kokudaka_juni[0], 9);
    EXPECT_EQ(kokudaka_juni_zen[0], 33);
}

TEST_F(DebuglogJuni, CastleRangeCheck) {
    for (int p = 0; p < KUNI_MAX; ++p)
        kuni_siro_range[p] = {static_cast<int16_t>(p * 9), static_cast<int16_t>(p * 9 + 9)};
    EXPECT_EQ(Dccf_SiroHani_Check(), 1);
    kuni_siro_range[30].first = -1;
    EXPECT_EQ(Dccf_SiroHani_Check(), 0);
    kuni_siro_range[30] = {270, 269};
    EXPECT_EQ(Dccf_SiroHani_Check(), 0);
    kuni_siro_range[30] = {270, 279};
    // The end is one past the last castle: a province may end with the table's last castle.
    kuni_siro_range[64] = {590, 600};
    EXPECT_EQ(Dccf_SiroHani_Check(), 1);
    kuni_siro_range[64].end = 601;
    EXPECT_EQ(Dccf_SiroHani_Check(), 0);
}

class DebuglogJuniDemo : public ::testing::TestWithParam<int> {};

TEST_P(DebuglogJuniDemo, CastleRangesOfTheDemoScenario) {
    if (!Demo_Folder_Present(Demo_Folder()))
        GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
    plat::set_data_root(Demo_Folder());
    Fixture_DemoScenario_Load(GetParam(), GAME_STATE_NAISEI);
    EXPECT_EQ(Dccf_SiroHani_Check(), 1);
    Table_Registry_ResetAll();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DebuglogJuniDemo, ::testing::Values(1, 2, 3));

}  // namespace
