// The personnel commands over whole worlds: each demo scenario, freshly loaded, for every house in
// play (the menu, and every offered command's dialog lists with the first rows), the largest house
// of scenario 1 carrying out each offered command, and tables and work records of arbitrary bytes,
// under the sanitizers. The demo scenarios are skipped while the demo data folder is not written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "commands/consistency.h"
#include "commands/jinji.h"
#include "commands/jinji_kouka.h"
#include "commands/jinji_list.h"
#include "commands/jinji_sikaku.h"
#include "commands/jinji_tenpu.h"
#include "commands/kouho_list.h"
#include "commands/meirei_hiyou.h"
#include "commands/tuihou.h"
#include "commands/tuihou_ikisaki.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/kouho_sagyou.h"
#include "core/rule_settei.h"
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

// The entries of a work-record list are ids of their table, as many as its count; `filled` asks
// that the list is not empty.
template <typename T>
void Expect_Ids(const T* list, int count, int capacity, int max, const std::string& what,
                bool filled = true) {
    SCOPED_TRACE(what);
    if (filled) {
        EXPECT_GT(count, 0);
    }
    ASSERT_GE(count, 0);
    ASSERT_LE(count, capacity);
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(list[i] >= 0 && list[i] < max) << "row " << i << " holds " << static_cast<int>(list[i]);
}
void Expect_Provinces(const std::string& what) {
    Expect_Ids(siji_sagyou.province_list, siji_sagyou.province_count, KUNI_MAX, KUNI_MAX, what);
}
void Expect_Castles(const std::string& what, bool filled = true) {
    Expect_Ids(siji_sagyou.castle_list, siji_sagyou.castle_count, SIRO_MAX, SIRO_MAX, what, filled);
}
void Expect_Generals(const std::string& what, bool filled = true) {
    Expect_Ids(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, BUSHO_MAX, BUSHO_MAX, what, filled);
}

void First_Province() {
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
}

// Requests 0 to 2 with the first rows: the subject's province, castle and the subject.
void Subject_Walk() {
    Jinji_Taisyou_Hyouka(JINJI_REQ_KUNI);
    Expect_Provinces("request 0");
    First_Province();
    Jinji_Taisyou_Hyouka(JINJI_REQ_SIRO);
    Expect_Castles("request 1");
    siji_sagyou.chosen_castle = 0;
    Jinji_Taisyou_Hyouka(JINJI_REQ_BUSYO);
    Expect_Generals("request 2");
    siji_sagyou.chosen_row = 0;
}

// The dialog of personnel command n with the first rows, leaving the work records as the screen
// leaves them for the effect.
void Jinji_Walk(int n) {
    sys_joutai.meirei_bangou = static_cast<int8_t>(n);
    if (n == JINJI_YORIKI) {
        Jinji_Taisyou_Hyouka(JINJI_REQ_SIRO);
        Expect_Ids(siji_sagyou.castle_list, siji_sagyou.castle_count, SIRO_MAX, BUSHO_MAX, "superiors");
        siji_sagyou.chosen_castle = 0;
        Jinji_Taisyou_Hyouka(JINJI_REQ_KUNI);
        Expect_Generals("followers to attach", false);
        const int attachable = siji_sagyou.busyo_kazu;
        Jinji_Taisyou_Hyouka(JINJI_REQ_BUSYO);
        Expect_Ids(siji_sagyou.busyo_list2, siji_sagyou.busyo_kazu2, KOUHO_BUSYO2_MAX, BUSHO_MAX, "followers",
                   false);
        EXPECT_TRUE(attachable > 0 || siji_sagyou.busyo_kazu2 > 0);
        // Attach the first candidate, or release the superior's first follower.
        gamen_work.dialog_phase = attachable > 0 ? 0 : 1;
        siji_sagyou.castle_list2[0] = attachable > 0 ? siji_sagyou.busyo_list[0] : siji_sagyou.busyo_list2[0];
        siji_sagyou.castle_list2[1] = SIRO_NONE;
        siji_sagyou.castle_count2 = 1;
        return;
    }
    Subject_Walk();
    switch (n) {
        case JINJI_JOUSYU:
            Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_KUNI);
            Expect_Provinces("request 10");
            First_Province();
            Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_SIRO);
            Expect_Castles("request 11");
            siji_sagyou.castle_list2[0] = siji_sagyou.castle_list[0];
            siji_sagyou.castle_list2[1] = SIRO_NONE;
            siji_sagyou.castle_count2 = 1;
            siji_sagyou.chosen_castle2 = 0;
            Jinji_Taisyou_Hyouka(JINJI_REQ_KAIJO_MES);
            break;
        case JINJI_TAISYU:
            Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_KUNI);
            Expect_Provinces("request 10");
            First_Province();
            break;
        case JINJI_KYOJOU:
            Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_KUNI);
            Expect_Provinces("request 10");
            First_Province();
            Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_SIRO);
            Expect_Castles("request 11");
            siji_sagyou.chosen_castle = 0;
            break;
        case JINJI_TENPU:
            Jinji_Taisyou_Hyouka(TENPU_REQ_HAJIME);
            Expect_Provinces("request 3");
            if (siji_sagyou.province_count > 1) {
                First_Province();
                Jinji_Taisyou_Hyouka(TENPU_REQ_KUNI);
            }
            Expect_Castles("the pool's view");
            Expect_Ids(siji_sagyou.castle_list2, siji_sagyou.castle_count2, SIRO_MAX, SIRO_MAX,
                       "the new set");
            siji_sagyou.chosen_castle = 0;
            Jinji_Taisyou_Hyouka(TENPU_REQ_KUWAERU);
            Jinji_Taisyou_Hyouka(TENPU_REQ_ZENBU);
            Expect_Castles("the pool", false);
            siji_sagyou.value_word = SIRO_NONE;
            break;
        case JINJI_KAZOU:
            siji_sagyou.value_word = 1000;
            break;
        case JINJI_KANSYOKU:
            Jinji_Taisyou_Hyouka(JINJI_REQ_KANSYOKU);
            Expect_Ids(siji_sagyou.castle_list, siji_sagyou.castle_count, SIRO_MAX, KANS_MAX, "request 3");
            siji_sagyou.target_house = static_cast<int8_t>(siji_sagyou.castle_list[0]);
            break;
        default:
            break;
    }
}

// The items Jinji_Menu_Set writes: bytes 0 to 9 enabled or greyed, the rest untouched.
std::array<bool, JINJI_LAST + 1> Menu() {
    std::array<bool, JINJI_LAST + 1> offered{};
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), kUntouched);
    Jinji_Menu_Set();
    for (int i = 0; i < 16; ++i) {
        const int8_t s = siji_sentaku.item_state[i];
        if (i < 10) {
            EXPECT_TRUE(s == MENU_KANOU || s == MENU_FUKANOU) << "item " << i << ": " << int{s};
            offered[i + JINJI_FIRST] = s == MENU_KANOU;
        } else {
            EXPECT_EQ(s, kUntouched);
        }
    }
    return offered;
}

// The first subject of 追放 that passes the test, -1 none.
template <typename Test>
int16_t Tuihou_Subject(int8_t house, Test test) {
    int16_t list[BUSHO_MAX];
    Jinji_Busyo_Check(house, list, JINJI_TUIHOU);
    for (int16_t g : list) {
        if (g == BUSHO_NONE)
            break;
        if (test(busho_table[g]))
            return g;
    }
    return BUSHO_NONE;
}

void Subject_Set(int16_t general) {
    siji_sagyou.busyo_list[0] = general;
    siji_sagyou.busyo_list[1] = BUSHO_NONE;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
}

class JinjiDemoWorld : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Fixture_DemoScenario_Load(GetParam(), GAME_STATE_NAISEI);
    }
};

// Every house in play: the menu writes only enabled and greyed, and every offered command's dialog
// gives lists of ids within their counts, none empty, and reports no internal error.
TEST_P(JinjiDemoWorld, EveryHouseMenuAndDialogs) {
    ASSERT_EQ(Consistency_Check(), "");
    std::array<int, JINJI_LAST + 1> offered{};
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        SCOPED_TRACE("house " + std::to_string(h));
        Fixture_Act_As(static_cast<int8_t>(h));
        const auto menu = Menu();
        const int hooks = Hook_Calls();
        for (int n = JINJI_FIRST; n <= JINJI_LAST; ++n) {
            if (!menu[n])
                continue;
            SCOPED_TRACE("command " + std::to_string(n));
            ++offered[n];
            Jinji_Walk(n);
        }
        EXPECT_EQ(Hook_Calls(), hooks);
    }
    // Every command is offered to some house of every scenario.
    for (int n = JINJI_FIRST; n <= JINJI_LAST; ++n)
        EXPECT_GT(offered[n], 0) << "command " << n;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, JinjiDemoWorld, ::testing::Values(1, 2, 3));

// The house with the most castles of scenario 1 carries out each command it is offered once with
// the first rows, 追放 on a member of a castle-holding group and on a captain without a group, and
// 転封 with the pool's first castle added: each pays, marks its subject, and leaves the tables
// consistent.
TEST(JinjiDemoWorldLargest, CarriesOutEachCommand) {
    const std::filesystem::path demo = Demo_Folder();
    if (!Demo_Folder_Present(demo))
        GTEST_SKIP() << "no demo data folder at " << demo;
    plat::set_data_root(demo);
    Fixture_DemoScenario_Load(1, GAME_STATE_NAISEI);
    const int8_t house = Largest_House();
    ASSERT_NE(house, DAIMYOUK_NONE);
    Fixture_Act_As(house);
    const auto menu = Menu();
    int carried = 0;
    auto run = [&](const std::string& what, auto prepare) {
        SCOPED_TRACE(what);
        Fixture_DemoScenario_Load(1, GAME_STATE_NAISEI);
        Fixture_Act_As(house);
        prepare();
        const uint8_t cp = daimyouk_table[house].keikaku.command_points;
        const int n = sys_joutai.meirei_bangou;
        Jinji_Jikkou();
        EXPECT_LT(daimyouk_table[house].keikaku.command_points, cp);
        EXPECT_EQ(rule_settei.command_mark[n], 1);
        EXPECT_EQ(Consistency_Check(), "");
        ++carried;
    };
    for (int n = JINJI_FIRST; n <= JINJI_LAST; ++n) {
        if (menu[n] && n != JINJI_TUIHOU)
            run("command " + std::to_string(n), [n] { Jinji_Walk(n); });
    }
    for (bool lord_group : {true, false}) {
        const int16_t g = Tuihou_Subject(house, [lord_group](const busho& b) {
            if (lord_group)
                return b.group != BUSHOG_NONE && bushog_table[b.group].state == BUSHOG_LORD;
            return b.group == BUSHOG_NONE && b.mibun == MIBUN_SAMURAI;
        });
        ASSERT_NE(g, BUSHO_NONE) << (lord_group ? "no member of a castle-holding group" : "no captain");
        run(lord_group ? "追放 of a group member" : "追放 of a captain", [g] {
            sys_joutai.meirei_bangou = JINJI_TUIHOU;
            Subject_Set(g);
        });
        EXPECT_NE(busho_table[g].house, house);
        EXPECT_NE(kassen.houkoku[0][0], '\0');
    }
    EXPECT_GE(carried, 8);
}

// Tables and work records of arbitrary bytes: whatever they hold, no setter, list maker or effect
// reads or writes outside a table, and every walk ends.
TEST(JinjiPatternedWorld, NothingOutsideTheTables) {
    // Records of arbitrary bytes make whatever reports their bytes make.
    const Hook_Allow_Any arbitrary;
    for (uint32_t seed : {3u, 11u}) {
        for (int8_t house : {int8_t{0}, int8_t{57}, int8_t{101}, int8_t{-1}, int8_t{120}}) {
            SCOPED_TRACE(std::to_string(seed) + " house " + std::to_string(house));
            Table_Registry_ResetAll();
            Fixture_World_Fill(seed);
            Fixture_Pattern(siji_sagyou, seed + 20);
            Fixture_Pattern(gamen_work, seed + 22);
            Fixture_Pattern(kouho_sagyou, seed + 23);
            Fixture_Pattern(rule_settei, seed + 24);
            Fixture_Pattern(kassen, seed + 25);
            Fixture_Act_As(house);
            Jinji_Menu_Set();
            for (int n = 0; n <= 23; ++n)
                Jinji_Cost_Set(n);
            for (int n = 9; n <= 20; ++n) {
                sys_joutai.meirei_bangou = static_cast<int8_t>(n);
                for (int request : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 20, -1})
                    Jinji_Taisyou_Hyouka(request);
                Jinji_Jikkou();
            }
            for (int16_t g : {int16_t{0}, int16_t{1234}, int16_t{2999}}) {
                Tuihou_Kojin_Exec(g);
                Tuihou_Ichizoku_Exec(g);
                Tuihou_Tozama_Exec(g, 5);
                Tuihou_Dokuritu_Exec(g);
                Tuihou_Kaisan_Exec(g);
                Jinji_GroupMember_Saihaichi(busho_table[g].group);
            }
        }
    }
}

}  // namespace
