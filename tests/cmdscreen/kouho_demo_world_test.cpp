// The candidate lists of a turn, the availability of the armaments and strategy menus and every
// executor candidate list, over each demo scenario for every house in play, under the sanitizers.
// Skipped while the demo data folder has not been written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "cmdscreen/siji_calls.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/kouho_jouken.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "commands/gunbi_bangou.h"
#include "core/gun_slot.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/query_list.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "platform/files.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"

namespace {

// Sets the player house and the acting house to the same house and sets the phase. The candidate
// builders read these globals, so every Siji_Kouho_Make call in this file runs right after this.
void Act_As(int8_t house, int8_t state) {
    sys_joutai.player_house = house;
    sys_joutai.acting_house = house;
    sys_joutai.game_state = state;
}

// Fails if count lies outside 0..capacity or if any of the first count entries lies outside
// 0..max-1. A failed ASSERT in a void helper returns only from the helper, so the caller keeps
// going, and the trace names the list that failed.
template <typename T>
void Expect_Ids(const T* list, int count, int capacity, int max, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_GE(count, 0);
    ASSERT_LE(count, capacity);
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(list[i] >= 0 && list[i] < max) << "row " << i << " holds " << static_cast<int>(list[i]);
}

// The lists of a turn hold ids within their capacities; in armaments no candidate is attached or of
// outside vassals.
void Expect_Turn_Lists(int8_t house) {
    const std::string h = "house " + std::to_string(house);
    Expect_Ids(siji_kouho.ruled_provinces, siji_kouho.ruled_province_count, KUNI_MAX, KUNI_MAX, h + " ruled");
    Expect_Ids(siji_kouho.owned_provinces, siji_kouho.owned_province_count, KUNI_MAX, KUNI_MAX, h + " owned");
    Expect_Ids(siji_kouho.own_castles, siji_kouho.own_castle_count, SIRO_MAX, SIRO_MAX, h + " own castles");
    Expect_Ids(siji_kouho.road_neighbours, siji_kouho.road_neighbour_count, SIRO_MAX, SIRO_MAX, h + " road");
    // The sea list is checked against a capacity of 129 rows, while its ids are checked against
    // SIRO_MAX like the castle lists.
    Expect_Ids(siji_kouho.sea_castles, siji_kouho.sea_castle_count, 129, SIRO_MAX, h + " sea");
    Expect_Ids(siji_kouho.generals, siji_kouho.general_count, BUSHO_MAX, BUSHO_MAX, h + " generals");
    // The checks on attached generals and outside vassals apply only to the armaments phase, so
    // the other phases stop after the id checks.
    if (sys_joutai.game_state != GAME_STATE_GUNBI)
        return;
    for (int16_t g : Kouho_Busyo()) {
        EXPECT_EQ(busho_table[g].attached_to, -1) << h << " general " << g;
        EXPECT_EQ(Busyo_TozamaIgai_Check(g), 1) << h << " general " << g;
    }
}

// After the availability checks, every entry of siji_kanou_kekka must hold 0 or 2. Any other
// value, such as 1, fails and reports its entry index.
void Expect_Kekka() {
    for (int e = 0; e < SIJI_KANOU_MAX; ++e)
        EXPECT_TRUE(siji_kanou_kekka[e] == 0 || siji_kanou_kekka[e] == 2) << "entry " << e;
}

// One stage of a command: its province, castle and general codes (-1 none).
struct Dankai {
    // The command number, stored as meirei_bangou_jikkou before the lists are built.
    int n;
    // The code passed to Meirei_JikkouKuni_List. The sweep for unknown codes also skips every code
    // that appears here.
    int kuni;
    // The code passed to Meirei_JikkouSiro_List. A value of -1 ends the stage after the province
    // list.
    int siro;
    // The code passed to Meirei_JikkouBusyo_List for each castle row. A value of -1 skips the
    // general lists.
    int busyo;
    bool taisyou;  // the castles go into the second castle list
};
// Row order matters because later rows use state left by earlier ones. The 隣国不穏化 row with code 87
// sets target_house, which the row with code 88 needs. Each target row (taisyou) leaves
// castle_list2 and value_word2 for the executor row that follows it. The stationing row with code
// 3 leaves value_word for code 31.
constexpr Dankai kDankai[] = {
    {GUNBI_BOSYUU, 0, 0, 0, false},
    {GUNBI_TEPPOU, 1, 1, 2, false},
    {GUNBI_GUNSEN, 2, 2, 3, false},
    {GUNBI_ATAKA, 2, 2, 3, false},
    {GUNBI_TEKKOU, 2, 2, 3, false},
    {GUNBI_TYUURYUU, 3, 3, -1, false},
    {GUNBI_TYUURYUU, 31, 32, 4, false},
    {GUNBI_TYUURYUU_KAIJO, 4, 31, 5, false},
    {GUNBI_TIKUJOU, 5, 4, 6, false},
    {GUNBI_HUSIN, 7, 5, 7, false},
    {GUNBI_HYOUROU, 71, 6, 7, false},
    {GUNBI_HAIJOU, 6, 7, 6, false},
    {GUNBI_SIRO_HAKAI, 81, 81, -1, true},
    {GUNBI_SIRO_HAKAI, 82, 82, 81, false},
    {GUNBI_HYOUROU_GENSYOU, 83, 83, -1, true},
    {GUNBI_HYOUROU_GENSYOU, 84, 84, 82, false},
    {GUNBI_SIRO_KONRAN, 85, 85, -1, true},
    {GUNBI_SIRO_KONRAN, 86, 86, 83, false},
    {GUNBI_NAIOU, 90, 90, 85, true},
    {GUNBI_NAIOU, 91, 91, 86, false},
    {GUNBI_NAIOU_YOTEI, 92, 92, 87, true},
    {GUNBI_NAIOU_YOTEI, 93, 93, 88, false},
    {GUNBI_SAMURAI_TYOURYAKU, 94, 94, 89, true},
    {GUNBI_SAMURAI_TYOURYAKU, 95, 95, 90, false},
    {GUNBI_JOUSYU_TYOURYAKU, 96, 96, 91, true},
    {GUNBI_JOUSYU_TYOURYAKU, 97, 97, 92, false},
    {GUNBI_HUON, 87, -1, -1, false},
    {GUNBI_HUON, 88, 87, 84, false},
};

// Builds every list of one stage: the provinces, the castles of each listed province and the
// generals of each listed castle row; then leaves the first target as a plot's choice for its
// executor stage.
void Dankai_Run(const Dankai& d) {
    const std::string what = "code " + std::to_string(d.kuni);
    SCOPED_TRACE(what);
    // 隣国不穏化's executor stage follows a chosen target province: with none listed there is none.
    if (d.n == GUNBI_HUON && d.kuni == 88 && siji_sagyou.target_house == KUNI_NONE)
        return;
    // The list builders read the open command, so it is set before any list is made.
    siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(d.n);
    Meirei_JikkouKuni_List(static_cast<uint8_t>(d.kuni));
    Expect_Ids(siji_sagyou.province_list, siji_sagyou.province_count, KUNI_MAX, KUNI_MAX, "provinces");
    // The set drops repeats, so its size equals the count only when no province is listed twice.
    const std::set<int> once(siji_sagyou.province_list,
                             siji_sagyou.province_list + siji_sagyou.province_count);
    EXPECT_EQ(static_cast<int>(once.size()), siji_sagyou.province_count) << "a province listed twice";
    // The provinces are copied so the loop below walks the original list even if the castle or
    // general builders rewrite province_list.
    std::array<int8_t, KUNI_MAX> provinces{};
    const int np = siji_sagyou.province_count;
    std::copy(siji_sagyou.province_list, siji_sagyou.province_list + np, provinces.begin());
    // The first target province of 隣国不穏化 stands for the player's choice.
    if (d.n == GUNBI_HUON && d.kuni == 87 && np > 0)
        siji_sagyou.target_house = provinces[0];
    // A stage with no castle code stops here, for example the first 隣国不穏化 row with code 87.
    if (d.siro < 0)
        return;
    // Holds the first castle of the first non-empty target list over all provinces, or -1 if there
    // is none.
    int16_t first_target = -1;
    for (int i = 0; i < np; ++i) {
        const int8_t p = provinces[static_cast<size_t>(i)];
        // The chosen province is set before its castle list is built, so the builder sees the
        // province being walked.
        siji_sagyou.chosen_province = static_cast<uint8_t>(p);
        Meirei_JikkouSiro_List(static_cast<uint8_t>(d.siro), p);
        // Target stages write the second castle list and the other stages write the first. The
        // capacity checked is SIRO_MAX for the second list and 30 for the first.
        const int16_t* castles = d.taisyou ? siji_sagyou.castle_list2 : siji_sagyou.castle_list;
        const int nc = d.taisyou ? siji_sagyou.castle_count2 : siji_sagyou.castle_count;
        if (d.kuni == 3) {
            // The destination's castles keep the province list.
            EXPECT_EQ(siji_sagyou.province_count, np);
        }
        Expect_Ids(castles, nc, d.taisyou ? SIRO_MAX : 30, SIRO_MAX, "castles");
        for (int r = 0; r < nc; ++r)
            EXPECT_EQ(siro_table[castles[r]].province, p) << "castle " << castles[r];
        if (d.taisyou && nc > 0 && first_target == -1)
            first_target = castles[0];
        if (d.busyo < 0)
            continue;
        // At most 30 rows are walked, and the row index is passed as an int8_t.
        for (int r = 0; r < nc && r < 30; ++r) {
            // The chosen castle row, and the second one for target stages, is set to the row
            // before its general list is built.
            siji_sagyou.chosen_castle = static_cast<int16_t>(r);
            if (d.taisyou)
                siji_sagyou.chosen_castle2 = static_cast<int16_t>(r);
            Meirei_JikkouBusyo_List(static_cast<uint8_t>(d.busyo), static_cast<int8_t>(r));
            // Building a general list must leave no row chosen.
            EXPECT_EQ(siji_sagyou.chosen_row, -1);
            Expect_Ids(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, BUSHO_MAX, BUSHO_MAX, "generals");
            Expect_Ids(siji_sagyou.busyo_list2, siji_sagyou.busyo_kazu2, BUSHO_MAX, BUSHO_MAX, "generals 2");
            // value_word2 is filled only while it is still -1, so the first general listed by the
            // first target stage stands for the picked target in the next executor stage.
            if (d.taisyou && siji_sagyou.busyo_kazu > 0 && siji_sagyou.value_word2 == -1)
                siji_sagyou.value_word2 = siji_sagyou.busyo_list[0];
        }
    }
    // The second list is cut down to one entry holding the first target, at row 0, as if the
    // player had picked it.
    if (first_target != -1) {
        // The first target stands for the player's choice in the executor stage.
        siji_sagyou.castle_list2[0] = first_target;
        siji_sagyou.castle_count2 = 1;
        siji_sagyou.chosen_castle2 = 0;
    }
    // For the first stationing stage (code 3), the first castle of the first province is stored in
    // value_word. It stands for the chosen destination when the stage with code 31 runs.
    if (d.n == GUNBI_TYUURYUU && d.kuni == 3 && np > 0) {
        siji_sagyou.chosen_province = static_cast<uint8_t>(provinces[0]);
        Meirei_JikkouSiro_List(3, provinces[0]);
        if (siji_sagyou.castle_count > 0)
            siji_sagyou.value_word = siji_sagyou.castle_list[0];
    }
}

// Runs once for each scenario number given by INSTANTIATE_TEST_SUITE_P below.
class KouhoDemoWorld : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        // The data root points at the demo folder while the test runs, and TearDown sets it back
        // to the current path.
        plat::set_data_root(demo);
        // All tables are reset before the map and the scenario load, and the scenario read must
        // return 1.
        Table_Registry_ResetAll();
        Map_Dccf_Load();
        ASSERT_EQ(Scenario_Files_Read(GetParam()), 1);
        Call_Tables_Reset();
        // Every gun slot starts empty, as in the fixture world.
        for (gun_slot_block& block : gun_slot_table) {
            for (gun_slot& slot : block.slot)
                slot.state = kGunSlotEmpty;
        }
    }
    void TearDown() override {
        Call_Tables_Reset();
        plat::set_data_root(std::filesystem::current_path());
    }
};

// The house with the most castles; the first with a port whose sea it may use; the first with a
// plotter of 120 among its armaments candidates.
std::array<int8_t, 3> Chosen_Houses() {
    // A value of -1 means no house was found for that role, and the test skips it.
    std::array<int8_t, 3> chosen{-1, -1, -1};
    int most = -1;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const auto house = static_cast<int8_t>(h);
        if (!Daimyouk_InPlay(house))
            continue;
        int n = 0;
        bool port = false;
        // Counts the house's castles and notes whether any of their sea areas passes Kouho_Suiiki.
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            if (siro_table[c].house != house)
                continue;
            ++n;
            port = port || Kouho_Suiiki(siro_table[c].sea_area, house);
        }
        // Only a strictly larger count replaces the leader, so in a tie, such as two houses with
        // 12 castles each, the earlier house is kept.
        if (n > most) {
            most = n;
            chosen[0] = house;
        }
        // The port house is never the house that leads on castle count at the moment it is
        // scanned. Because each house is scanned once, it stays different from the final leader.
        if (port && chosen[1] == -1 && house != chosen[0])
            chosen[1] = house;
        // Candidates are built for each house in play until one is found. This changes the acting
        // house and the phase as a side effect, which is why the test calls Act_As again
        // afterwards.
        if (chosen[2] == -1) {
            Act_As(house, GAME_STATE_GUNBI);
            Siji_Kouho_Make(house);
            if (Gunbi_BouryakuBusyo_Exists(120) == 1)
                chosen[2] = house;
        }
    }
    return chosen;
}

TEST_P(KouhoDemoWorld, EveryHouseEveryPhaseAndEveryListOfThreeHouses) {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const auto house = static_cast<int8_t>(h);
        if (!Daimyouk_InPlay(house))
            continue;
        // For each house in play, all three phases are built and checked. Only armaments also
        // checks menu availability, and only strategy checks the first three menu items.
        for (int8_t state : {GAME_STATE_NAISEI, GAME_STATE_GUNBI, GAME_STATE_SENRYAKU}) {
            Act_As(house, state);
            Siji_Kouho_Make(house);
            Expect_Turn_Lists(house);
            if (state == GAME_STATE_GUNBI) {
                // Availability is checked for menus 0, 1, 2 and 11 to 14. The results are checked
                // once, after all the menus have been tested.
                for (int m : {0, 1, 2, 11, 12, 13, 14})
                    Siji_CommandKanou_Check(state, m, 0);
                Expect_Kekka();
            }
            if (state == GAME_STATE_SENRYAKU) {
                Siji_CommandKanou_Set(state, 0, 0);
                for (int row = 0; row < 3; ++row)
                    EXPECT_TRUE(siji_sentaku.item_state[row] == 0 || siji_sentaku.item_state[row] == 2);
            }
        }
    }
    // A house can fill more than one role, and then its stages run once for each role.
    for (int8_t house : Chosen_Houses()) {
        if (house == -1)
            continue;
        SCOPED_TRACE("house " + std::to_string(house));
        Act_As(house, GAME_STATE_GUNBI);
        Siji_Kouho_Make(house);
        // Resets the work values that stages pass to one another, so each house starts with no
        // target or destination.
        siji_sagyou.value_word = -1;
        siji_sagyou.value_word2 = -1;
        siji_sagyou.target_house = -1;
        siji_sagyou.castle_count2 = 0;
        for (const Dankai& d : kDankai)
            Dankai_Run(d);
        // Every other code: an empty province list.
        for (int code = 0; code < 256; ++code) {
            const bool known = std::any_of(std::begin(kDankai), std::end(kDankai),
                                           [code](const Dankai& d) { return d.kuni == code; });
            if (known)
                continue;
            Meirei_JikkouKuni_List(static_cast<uint8_t>(code));
            EXPECT_EQ(siji_sagyou.province_count, 0) << "code " << code;
        }
    }
}

// Scenarios 1, 2 and 3 each run the whole test.
INSTANTIATE_TEST_SUITE_P(Scenarios, KouhoDemoWorld, ::testing::Values(1, 2, 3));

}  // namespace
