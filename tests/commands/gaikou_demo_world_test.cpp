// The house diplomacy over whole worlds: each demo scenario, freshly loaded, for every house in
// play (menus, targets, conditions, judgements and the answer rules toward every house; the dialogue
// lists of every offered item), every executor the scenarios offer carried out, and tables of
// arbitrary bytes, under the sanitizers. The demo scenarios are skipped while the demo data folder
// has not been written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "commands/consistency.h"
#include "commands/gaikou_hantei.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_kankei.h"
#include "commands/gaikou_kouka.h"
#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/kunigae.h"
#include "commands/meirei_flag.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gaikou_sagyou.h"
#include "core/gamen_work.h"
#include "core/id_list_types.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/query_list.h"
#include "data/scenario_fixture.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "data/syuufuku_kankei.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

constexpr int8_t kUntouched = 7;  // a menu state no setter writes

bool Diplomat(int h) {
    return h != DAIMYOUK_SYOUGUN && h != DAIMYOUK_JISYA && Daimyouk_InPlay(static_cast<int8_t>(h));
}

// A byte list holds valid ids up to its end marker and nothing but the marker behind it.
template <size_t N>
void Expect_List(const std::array<uint8_t, N>& list, int max, const char* what) {
    SCOPED_TRACE(what);
    size_t i = 0;
    for (; i < N && list[i] != LIST8_AKI; ++i)
        ASSERT_LT(list[i], max) << "cell " << i;
    for (; i < N; ++i)
        ASSERT_EQ(list[i], LIST8_AKI) << "cell " << i;
}

// The items available to the acting house by the menu: the closed menu, then each submenu lit.
std::array<bool, 35> Menus() {
    std::array<bool, 35> offered{};
    static constexpr int kFirst[9] = {1, 3, 8, 14, 19, 22, 26, 30, 33};
    static constexpr int kLast[9] = {2, 7, 13, 18, 21, 25, 29, 32, 34};
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), kUntouched);
    Gaikou_DaimyoukMenu_Set();
    for (int i = 0; i < 16; ++i) {
        const int8_t s = siji_sentaku.item_state[i];
        if (i < 9)
            EXPECT_TRUE(s == 0 || s == 2) << "submenu " << i + 9 << ": " << int{s};
        else
            EXPECT_EQ(s, kUntouched);
    }
    const std::array<int8_t, 16> closed = std::to_array(siji_sentaku.item_state);
    for (int m = 0; m < 9; ++m) {
        std::copy(closed.begin(), closed.end(), siji_sentaku.item_state);
        siji_sentaku.item_state[m] = 1;
        Gaikou_DaimyoukMenu_Set();
        bool any = false;
        for (int i = 0; i < 16; ++i) {
            const int8_t s = siji_sentaku.item_state[i];
            if (i == m) {
                EXPECT_EQ(s, 1);
            } else if (i < 9) {
                EXPECT_EQ(s, closed[i]);
            } else if (i >= 10 && i < 10 + kLast[m] - kFirst[m] + 1) {
                EXPECT_TRUE(s == 0 || s == 2) << "item " << kFirst[m] + i - 10 << ": " << int{s};
                offered[kFirst[m] + i - 10] = s == 0;
                any = any || s == 0;
            } else {
                EXPECT_EQ(s, i >= 10 ? kUntouched : closed[i]);
            }
        }
        EXPECT_EQ(any, closed[m] == 0) << "submenu " << m + 9;
    }
    std::copy(closed.begin(), closed.end(), siji_sentaku.item_state);
    return offered;
}

// The dialogue of an item (not 28) with the first rows: target provinces, targets, envoy provinces,
// envoy castles, envoys.
void Walk(int item) {
    sys_joutai.meirei_bangou = static_cast<int8_t>(item);
    Gaikou_DaimyoukList_Make(0);
    ASSERT_GT(siji_sagyou.province_count, 0) << "step 0";
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
    Gaikou_DaimyoukList_Make(1);
    ASSERT_GT(siji_sagyou.province_count, 0) << "step 1";
    siji_sagyou.target_house = siji_sagyou.province_list[0];
    Gaikou_DaimyoukList_Make(10);
    ASSERT_GT(siji_sagyou.province_count, 0) << "step 10";
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
    Gaikou_DaimyoukList_Make(11);
    ASSERT_GT(siji_sagyou.castle_count, 0) << "step 11";
    siji_sagyou.chosen_castle = 0;
    Gaikou_DaimyoukList_Make(12);
    ASSERT_GT(siji_sagyou.busyo_kazu, 0) << "step 12";
    siji_sagyou.chosen_row = 0;
}

// The fief change's dialogue with the first rows, the first candidate castle selected.
void Walk_Kunigae() {
    sys_joutai.meirei_bangou = GAIKOU_KUNIGAE;
    Gaikou_DaimyoukList_Make(0);
    ASSERT_GT(siji_sagyou.province_count, 0) << "step 0";
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
    Gaikou_DaimyoukList_Make(1);
    ASSERT_GT(siji_sagyou.province_count, 0) << "step 1";
    siji_sagyou.target_house = siji_sagyou.province_list[0];
    Gaikou_DaimyoukList_Make(2);
    ASSERT_GT(siji_sagyou.busyo_kazu, 0) << "step 2";
    siji_sagyou.chosen_row = 0;
    Gaikou_DaimyoukList_Make(3);
    ASSERT_GT(siji_sagyou.province_count, 0) << "step 3";
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
    Gaikou_DaimyoukList_Make(4);
    ASSERT_GT(siji_sagyou.castle_count, 0) << "step 4";
    siji_sagyou.chosen_castle = 0;
    Gaikou_DaimyoukList_Make(5);
    ASSERT_EQ(siji_sagyou.castle_count2, 1) << "step 5";
}

// Every house has at most one leader, and a house with a leader leads nobody.
std::string Leaders_Check() {
    std::string faults;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        int leaders = 0;
        bool follower = false;
        for (int o = 0; o < DAIMYOUK_MAX; ++o) {
            if (!Daimyouk_InPlay(static_cast<int8_t>(o)) || o == h)
                continue;
            const int8_t k = daimyouk_table[h].kankei[o].kind;
            leaders += k == KANKEI_MEISYU ? 1 : 0;
            follower = follower || k == KANKEI_JUUZOKU || k == KANKEI_SINJUU || k == KANKEI_SYUSUJI;
        }
        if (leaders > 1 || (leaders == 1 && follower))
            faults += "house " + std::to_string(h) + " ";
    }
    return faults;
}

class GaikouDemoWorld : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Fixture_DemoScenario_Load(GetParam(), GAME_STATE_GAIKOU);
    }
};

// Every house: the menu states, the approachable houses, and toward every house in play every
// condition, judgement and rule; then the dialogue of every offered item but the fief change.
TEST_P(GaikouDemoWorld, EveryHouseTowardEveryHouse) {
    ASSERT_EQ(Consistency_Check(), "");
    int offered_items = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Diplomat(h))
            continue;
        SCOPED_TRACE("house " + std::to_string(h));
        const auto a = static_cast<int8_t>(h);
        Fixture_Act_As(a);
        Gaikou_Flag_Clear();
        const std::array<bool, 35> offered = Menus();
        std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
        Gaikou_DaimyoukTaisyou_List(a, houses);
        Expect_List(houses, DAIMYOUK_MAX, "approachable houses");
        EXPECT_TRUE(std::equal(houses.begin(), houses.end(), gaikou_sagyou.taisyou));
        for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
            Gaikou_KankeiTaisyou_List(a, houses, k);
            Expect_List(houses, DAIMYOUK_MAX, "targets");
        }
        std::array<int16_t, BUSHO_MAX> envoys;
        Gaikou_TaisyouList_Make(a, envoys);
        siji_sagyou.busyo_list[0] = envoys[0];
        siji_sagyou.busyo_kazu = envoys[0] == BUSHO_NONE ? 0 : 1;
        siji_sagyou.chosen_row = 0;
        for (int o = 0; o < DAIMYOUK_MAX; ++o) {
            const auto b = static_cast<int8_t>(o);
            if (!Daimyouk_InPlay(b) || b == a)
                continue;
            for (int n : {1, 2, 5, 10, 21, 25, 28, 34, 100, 101, 102, 103, 104, 105})
                Gaikou_TaisyouJouken_Check(a, b, n);
            siji_sagyou.target_house = b;
            for (int flag : {0, 1}) {
                Gaikou_WagiHantei_Calc(flag);
                Gaikou_SouWagiHantei_Calc(flag);
                Gaikou_HusenHantei_Calc(flag);
                Gaikou_DoumeiHantei_Calc(flag);
                Gaikou_SinjuuHantei_Calc(flag);
                Gaikou_JuuzokuYoukyuuHantei_Calc(flag);
            }
            Gaikou_MeisyuHenkouHantei_Calc();
            Gaikou_HiJuuzokuHantei_Calc(b);
            Gaikou_WagiKaitou_Calc(a, b);
            EXPECT_TRUE(siji_sagyou.target2 >= 0 && siji_sagyou.target2 <= 3);
            for (int rule = 0; rule <= 3; ++rule)
                Gaikou_Kaitou_Kakuritu(rule, a, b);
            Gaikou_Sinmitu_Hantei(a, b);
            const int m = Gaikou_RyoumenSensou_Calc(a, b);
            EXPECT_TRUE(m == 0 || m == 25 || m == 50);
        }
        const int hooks = Hook_Calls();
        for (int item = 1; item <= 34; ++item) {
            if (!offered[item] || item == GAIKOU_KUNIGAE)
                continue;
            SCOPED_TRACE("item " + std::to_string(item));
            ++offered_items;
            Walk(item);
        }
        EXPECT_EQ(Hook_Calls(), hooks);
    }
    EXPECT_GT(offered_items, 0);
}

// The relation cells after an executor: consistent pairs, one leader at most, and nothing for the
// repair pass of the relations to mend.
void Expect_Relations(const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Consistency_Check(), "");
    EXPECT_EQ(Leaders_Check(), "");
    EXPECT_EQ(DataSyuufuku_Kankei_Seiri(), 0);
}

// Every executor that a house of the scenario is offered, carried out once by the first such house
// through the player's executor on the first rows of its dialogue, then once more by a computer house
// with its proposal accepted.
TEST_P(GaikouDemoWorld, EveryOfferedExecutorCarriedOut) {
    std::map<int, std::pair<int8_t, int>> first;  // executor number: house, item
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Diplomat(h))
            continue;
        Fixture_Act_As(static_cast<int8_t>(h));
        Gaikou_Flag_Clear();
        const std::array<bool, 35> offered = Menus();
        for (int item = 1; item <= 34; ++item) {
            int n = item;
            Gaikou_CommandNo_Get(&n);
            if (offered[item] && first.find(n) == first.end())
                first[n] = {static_cast<int8_t>(h), item};
        }
    }
    EXPECT_GE(first.size(), 8u);
    for (const auto& [number, who] : first) {
        for (bool player : {true, false}) {
            SCOPED_TRACE("executor " + std::to_string(number) + " by house " + std::to_string(who.first) +
                         (player ? " (player)" : " (computer)"));
            Fixture_DemoScenario_Load(GetParam(), GAME_STATE_GAIKOU);
            Fixture_Act_As(who.first);
            Gaikou_Flag_Clear();
            Menus();
            if (number == GAIKOU_KUNIGAE)
                Walk_Kunigae();
            else
                Walk(who.second);
            if (!player) {
                sys_joutai.player_house = DAIMYOUK_NONE;
                siji_sagyou.target2 = 1;
            }
            if (number == GAIKOU_WAGI) {
                Gaikou_WagiKaitou_Calc(who.first, siji_sagyou.target_house);
            }
            const int8_t b = siji_sagyou.target_house;
            const int32_t money = daimyouk_table[who.first].money;
            Gaikou_Daimyouk_Exec();
            EXPECT_LE(daimyouk_table[who.first].money, money);
            EXPECT_EQ(daimyouk_table[b].keikaku.approached, 1);
            EXPECT_EQ(busho_table[siji_sagyou.busyo_list[0]].acted, 1);
            Expect_Relations("after the executor");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GaikouDemoWorld, ::testing::Values(1, 2, 3));

// Tables and work records of arbitrary bytes: whatever they hold, nothing reads or writes outside a
// table.
TEST(GaikouPatternedWorld, NothingOutsideTheTables) {
    // Records of arbitrary bytes make whatever reports their bytes make.
    const Hook_Allow_Any arbitrary;
    for (uint32_t seed : {5u, 17u}) {
        for (int8_t house : {int8_t{0}, int8_t{57}, int8_t{101}, int8_t{-1}, int8_t{120}}) {
            SCOPED_TRACE(std::to_string(seed) + " house " + std::to_string(house));
            Table_Registry_ResetAll();
            Fixture_World_Fill(seed);
            Fixture_Pattern(siji_sagyou, seed + 20);
            Fixture_Pattern(siji_sentaku, seed + 21);
            Fixture_Pattern(gamen_work, seed + 22);
            Fixture_Pattern(gaikou_sagyou, seed + 23);
            Fixture_Act_As(house);
            Gaikou_DaimyoukMenu_Set();
            for (int m = 9; m <= 17; ++m)
                Gaikou_MenuKoumoku_Set(m);
            for (int n = 0; n <= 106; ++n)
                Gaikou_DaimyoukCost_Set(n);
            for (int item : {1, 3, 28, 34, 53, 48, -3}) {
                sys_joutai.meirei_bangou = static_cast<int8_t>(item);
                for (int step = 0; step <= 13; ++step)
                    Gaikou_DaimyoukList_Make(step);
                Gaikou_DaimyoukStepList_Make(10);
                Gaikou_Daimyouk_Exec();
            }
            for (int mode = 0; mode <= 3; ++mode)
                Gaikou_Sisya_Exec(mode);
            Gaikou_Kunigae_Exec();
            for (int8_t b : {int8_t{0}, int8_t{3}, int8_t{101}, int8_t{-1}, int8_t{110}}) {
                Gaikou_WagiKaitou_Calc(house, b);
                Gaikou_RyoumenSensou_Calc(house, b);
                Gaikou_RyoumenSensouBushog_Calc(house, 3);
                Gaikou_HiJuuzokuHantei_Calc(b);
                Gaikou_Sinmitu_Hantei(house, b);
                Gaikou_KyoutuuTihou_Check(house, b);
                Gaikou_KunigaeAtai_Calc(b, 7);
                Daimyouk_TyokkatuKuni_Check(b);
                for (int rule = 0; rule <= 4; ++rule)
                    Gaikou_Kaitou_Kakuritu(rule, house, b);
            }
            Gaikou_Seityou_Exec(7);
            Gaikou_Flag_Clear();
        }
    }
}

}  // namespace
