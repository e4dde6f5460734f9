// The politics and succession commands over whole worlds: each demo scenario, freshly loaded, for
// every house in play (menus, every offered command's dialog lists, and for the largest house each
// offered command carried out), and tables and work records of arbitrary bytes, under the
// sanitizers. The demo scenarios are skipped while the demo data folder has not been written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "commands/consistency.h"
#include "commands/keisyou.h"
#include "commands/meirei_hiyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_jikkou.h"
#include "commands/naisei_list.h"
#include "commands/naisei_rules.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/kouho_sagyou.h"
#include "core/naisei_kekka.h"
#include "core/rule_settei.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/scenario_fixture.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

constexpr int8_t kUntouched = 7;  // an item state no setter writes

// The entries of a work-record list are ids of their table, as many as its count, and the list is
// not empty.
template <typename T>
void Expect_Ids(const T* list, int count, int capacity, int max, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_GT(count, 0);
    ASSERT_LE(count, capacity);
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(list[i] >= 0 && list[i] < max) << "row " << i << " holds " << static_cast<int>(list[i]);
}
void Expect_Provinces(const std::string& what) {
    Expect_Ids(siji_sagyou.province_list, siji_sagyou.province_count, KUNI_MAX, KUNI_MAX, what);
}
void Expect_Castles(const std::string& what) {
    Expect_Ids(siji_sagyou.castle_list, siji_sagyou.castle_count, SIRO_MAX, SIRO_MAX, what);
}
void Expect_TargetCastles(const std::string& what) {
    Expect_Ids(siji_sagyou.castle_list2, siji_sagyou.castle_count2, SIRO_MAX, SIRO_MAX, what);
}
void Expect_Generals(const std::string& what) {
    Expect_Ids(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, BUSHO_MAX, BUSHO_MAX, what);
}

// The first row of each list is chosen, as a player clicking the top rows would.
void First_Province() {
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
}

// The dialog of politics command n with the first rows: the executor's province, castle and
// general, then the targets. Castle mode puts the chosen castle into list B, as the screen does.
void Naisei_Walk(int n) {
    sys_joutai.meirei_bangou = static_cast<int8_t>(n);
    Naisei_TaisyouList_Make(NAISEI_LIST_KUNI);
    Expect_Provinces("code 0");
    First_Province();
    Naisei_TaisyouList_Make(NAISEI_LIST_SIRO);
    Expect_Castles("code 1");
    siji_sagyou.chosen_castle = 0;
    Naisei_TaisyouList_Make(NAISEI_LIST_BUSYO);
    Expect_Generals("code 2");
    siji_sagyou.chosen_row = 0;
    uint8_t mode = NAISEI_MODE_IKKOU;
    if (n >= 2 && n <= 8) {
        Naisei_TaisyouList_Make(NAISEI_LIST_MODE);
        mode = siji_kouho.ruled_province_count;
        ASSERT_LE(mode, NAISEI_MODE_IKKOU);
    }
    if (mode != NAISEI_MODE_ZENKUNI) {
        Naisei_TaisyouList_Make(NAISEI_LIST_TAISYOU_KUNI);
        Expect_Provinces("code 10");
        First_Province();
        Naisei_TaisyouList_Make(NAISEI_LIST_TAISYOU_SIRO);
        Expect_Castles("code 11");
        siji_sagyou.chosen_castle = 0;
        siji_sagyou.castle_list2[0] = siji_sagyou.castle_list[0];
        siji_sagyou.castle_list2[1] = SIRO_NONE;
        siji_sagyou.castle_count2 = 1;
        if (n == 9) {
            Naisei_TaisyouList_Make(NAISEI_LIST_ZENKUNI);
            Expect_Castles("code 12 of 道普請");
            siji_sagyou.chosen_castle = 0;
        }
        return;
    }
    Naisei_TaisyouList_Make(NAISEI_LIST_ZENKUNI);
    Expect_Provinces("code 12");
    First_Province();
    Naisei_TaisyouList_Make(NAISEI_LIST_ZENSIRO);
    Expect_TargetCastles("code 13");
}

void Keisyou_Walk(int n) {
    sys_joutai.meirei_bangou = static_cast<int8_t>(n);
    if (n == KEISYOU_KATOKU) {
        Keisyou_TaisyouList_Make(0);
        const int16_t g = siji_sagyou.chosen_row;
        ASSERT_TRUE(Busho_Id_Valid(g));
        EXPECT_EQ(busho_table[g].house, sys_joutai.player_house);
        return;
    }
    Keisyou_TaisyouList_Make(0);
    Expect_Provinces("code 0");
    First_Province();
    Keisyou_TaisyouList_Make(1);
    Expect_Castles("code 1");
    siji_sagyou.chosen_castle = 0;
    Keisyou_TaisyouList_Make(2);
    Expect_Generals("code 2");
    siji_sagyou.chosen_row = 0;
}

// The states the two setters write: politics items 1 to 9, succession items 20 to 22.
struct Menus {
    bool naisei[10] = {};
    bool keisyou[3] = {};
};
Menus Menus_Set() {
    Menus m;
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), kUntouched);
    Naisei_Menu_Set();
    for (int i = 0; i < 16; ++i) {
        const int8_t s = siji_sentaku.item_state[i];
        if (i < 9) {
            EXPECT_TRUE(s == MENU_KANOU || s == MENU_FUKANOU) << "politics item " << i << ": " << int{s};
            m.naisei[i + 1] = s == MENU_KANOU;
        } else {
            EXPECT_EQ(s, kUntouched);
        }
    }
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), kUntouched);
    Keisyou_Menu_Set();
    for (int i = 0; i < 16; ++i) {
        const int8_t s = siji_sentaku.item_state[i];
        if (i < 3) {
            EXPECT_TRUE(s == MENU_KANOU || s == MENU_FUKANOU) << "succession item " << i << ": " << int{s};
            m.keisyou[i] = s == MENU_KANOU;
        } else {
            EXPECT_EQ(s, kUntouched);
        }
    }
    return m;
}

bool Marks_Clear() {
    return std::all_of(std::begin(busho_table), std::end(busho_table),
                       [](const busho& b) { return b.acted == 0; }) &&
           std::all_of(std::begin(siro_table), std::end(siro_table),
                       [](const siro& s) {
                           return std::all_of(std::begin(s.naisei_done), std::end(s.naisei_done),
                                              [](uint8_t m) { return m == 0; });
                       }) &&
           std::all_of(std::begin(rule_settei.command_mark), std::end(rule_settei.command_mark),
                       [](uint8_t m) { return m == 0; });
}

class CommandsDemoWorld : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Fixture_DemoScenario_Load(GetParam(), GAME_STATE_NAISEI);
    }
};

// Every house in play: the setters write only enabled and greyed, and every offered command's
// dialog gives lists of ids within their counts, none empty, and reports no internal error.
TEST_P(CommandsDemoWorld, EveryHouseMenusAndDialogs) {
    ASSERT_EQ(Consistency_Check(), "");
    int offered = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        SCOPED_TRACE("house " + std::to_string(h));
        Fixture_Act_As(static_cast<int8_t>(h));
        // The command screen starts each house's turn on a cleared work record: the rows chosen in
        // the last house's dialogs are no rows of this house's lists.
        std::memset(&siji_sagyou, 0, sizeof siji_sagyou);
        const Menus m = Menus_Set();
        const int hooks = Hook_Calls();
        for (int n = 1; n <= 9; ++n) {
            if (!m.naisei[n])
                continue;
            SCOPED_TRACE("command " + std::to_string(n));
            ++offered;
            Naisei_Walk(n);
        }
        for (int n = KEISYOU_YOTUGI; n <= KEISYOU_SYOUKAKU; ++n) {
            if (!m.keisyou[n - KEISYOU_YOTUGI])
                continue;
            SCOPED_TRACE("command " + std::to_string(n));
            ++offered;
            Keisyou_Walk(n);
        }
        EXPECT_EQ(Hook_Calls(), hooks);
    }
    EXPECT_GT(offered, 0);
}

// The house with the most castles carries out each command it is offered, once, on the first rows
// of its lists; the tables stay consistent, and the per-turn clear leaves no mark.
TEST_P(CommandsDemoWorld, LargestHouseCarriesOutEachCommand) {
    const int8_t house = Largest_House();
    ASSERT_NE(house, DAIMYOUK_NONE);
    Fixture_Act_As(house);
    const Menus m = Menus_Set();
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, KEISYOU_YOTUGI, KEISYOU_KATOKU, KEISYOU_SYOUKAKU}) {
        const bool offered = n <= 9 ? m.naisei[n] : m.keisyou[n - KEISYOU_YOTUGI];
        if (!offered)
            continue;
        SCOPED_TRACE("command " + std::to_string(n));
        Fixture_DemoScenario_Load(GetParam(), GAME_STATE_NAISEI);
        Fixture_Act_As(house);
        const int32_t money = daimyouk_table[house].money;
        const uint8_t cp = daimyouk_table[house].keikaku.command_points;
        if (n <= 9) {
            Naisei_Walk(n);
            Naisei_Jikkou();
        } else {
            Keisyou_Walk(n);
            Keisyou_Exec();
        }
        EXPECT_LT(daimyouk_table[house].keikaku.command_points, cp);
        if (n != 7 && n != 8) {
            EXPECT_LE(daimyouk_table[house].money, money);
        }
        EXPECT_EQ(Consistency_Check(), "");
        Naisei_Flag_Clear();
        EXPECT_TRUE(Marks_Clear());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CommandsDemoWorld, ::testing::Values(1, 2, 3));

// Tables and work records of arbitrary bytes: whatever they hold, no setter, list builder or
// executor reads or writes outside a table.
TEST(CommandsPatternedWorld, NothingOutsideTheTables) {
    // Records of arbitrary bytes make whatever reports their bytes make.
    const Hook_Allow_Any arbitrary;
    for (uint32_t seed : {3u, 11u}) {
        for (int8_t house : {int8_t{0}, int8_t{57}, int8_t{101}, int8_t{-1}, int8_t{120}}) {
            SCOPED_TRACE(std::to_string(seed) + " house " + std::to_string(house));
            Table_Registry_ResetAll();
            Fixture_World_Fill(seed);
            Fixture_Pattern(siji_sagyou, seed + 20);
            Fixture_Pattern(siji_kouho, seed + 21);
            Fixture_Pattern(gamen_work, seed + 22);
            Fixture_Pattern(kouho_sagyou, seed + 23);
            Fixture_Pattern(rule_settei, seed + 24);
            Fixture_Pattern(naisei_kekka, seed + 25);
            Fixture_Act_As(house);
            Naisei_Menu_Set();
            Keisyou_Menu_Set();
            for (int n = 0; n <= 23; ++n) {
                Naisei_Cost_Set(n);
                Keisyou_Cost_Set(n);
            }
            for (int n : {1, 2, 4, 6, 7, 9, KEISYOU_YOTUGI, KEISYOU_KATOKU, KEISYOU_SYOUKAKU, 40}) {
                sys_joutai.meirei_bangou = static_cast<int8_t>(n);
                for (int code : {0, 1, 2, 10, 11, 12, 13, 20, 30}) {
                    Naisei_TaisyouList_Make(code);
                    Keisyou_TaisyouList_Make(code);
                }
                Naisei_Jikkou();
                Keisyou_Exec();
            }
            Naisei_Flag_Clear();
        }
    }
}

}  // namespace
