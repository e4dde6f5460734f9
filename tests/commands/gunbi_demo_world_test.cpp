// The armaments commands over whole worlds: on each demo scenario the unrest columns, the route
// costs and the restoration marks for every house in play, and every armaments command of the
// largest house carried out on the first rows of its dialog's lists, as the player and as a computer
// house; then every executor, the unrest columns and the restoration marks on tables and work
// records of arbitrary bytes, under the sanitizers. The demo scenarios are skipped while the demo
// data folder has not been written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "cmdscreen/siji_calls.h"
#include "cmdscreen_rules/gunbi_heisi.h"
#include "cmdscreen_rules/gunbi_jikkou.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "commands/consistency.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_bouryaku.h"
#include "commands/gunbi_gunsen.h"
#include "commands/gunbi_huon.h"
#include "commands/gunbi_kanou.h"
#include "commands/gunbi_naiou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_siro.h"
#include "commands/gunbi_taisyou.h"
#include "commands/gunbi_tyouryaku.h"
#include "commands/saikou_kouho.h"
#include "commands/siro_senryoku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/gunbi_meirei_types.h"
#include "core/kousin_sinkou.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/scenario_fixture.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "platform/files.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

// Builds a fresh world from one scenario. The registered tables are reset, start values and the
// map are set up, and the scenario files must read with result 1. Every gun slot is then emptied,
// and a fixed seed of 5 keeps the draws the same on each run.
void Load(int scenario) {
    Table_Registry_ResetAll();
    Kousin_Sinkou_StartValues_Set();
    Map_Dccf_Load();
    ASSERT_EQ(Scenario_Files_Read(scenario), 1);
    Call_Tables_Reset();
    for (gun_slot_block& block : gun_slot_table) {
        for (gun_slot& slot : block.slot)
            slot.state = kGunSlotEmpty;
    }
    plat::rand_seed(5);
}

// Equal acting and player houses make the acting house the player. Different houses make it a
// computer house.
void Act_As(int8_t house, int8_t player) {
    sys_joutai.acting_house = house;
    sys_joutai.player_house = player;
    sys_joutai.game_state = GAME_STATE_GUNBI;
}

// A skipped SetUp still runs TearDown, which resets the call tables and points the data root back
// at the working folder.
class GunbiDemoWorld : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Load(GetParam());
    }
    void TearDown() override {
        Call_Tables_Reset();
        plat::set_data_root(std::filesystem::current_path());
    }
};

// Setting the restoration marks must leave every castle's support as it was. Every province's mark
// must be at most SAIKOU_IMA.
TEST_P(GunbiDemoWorld, ColumnsRoutesAndRestorationMarksOfEveryHouse) {
    std::array<uint8_t, SIRO_MAX> stability;
    for (int c = 0; c < SIRO_MAX; ++c)
        stability[c] = siro_table[c].support;
    Kuni_SaikouKouho_Set();
    for (int c = 0; c < SIRO_MAX; ++c)
        ASSERT_EQ(siro_table[c].support, stability[c]) << "castle " << c;
    ASSERT_TRUE(Kuni_SaikouKouho_Valid());
    for (int8_t p = 0; p < KUNI_MAX; ++p)
        EXPECT_LE(Kuni_SaikouKouho_Get(p), SAIKOU_IMA) << "province " << int{p};

    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const auto house = static_cast<int8_t>(h);
        if (!Daimyouk_InPlay(house))
            continue;
        SCOPED_TRACE("house " + std::to_string(h));
        // Each house in play acts as the player, so the candidate lists and work records are built
        // for it.
        Act_As(house, house);
        Siji_Kouho_Make(house);
        std::array<uint8_t, KUNI_LIST_MAX> near;
        // The neighbouring provinces are written into the work record's province list, which
        // Gunbi_HuonKuni_List reads to fill one column row per province.
        const uint8_t n = Gunbi_Rinkoku_List(near);
        for (int i = 0; i < n; ++i)
            siji_sagyou.province_list[i] = static_cast<int8_t>(near[i]);
        siji_sagyou.province_count = static_cast<int8_t>(n);
        Gunbi_HuonKuni_List();
        for (int i = 0; i < n; ++i) {
            const uint8_t* column = siji_sagyou.province_columns[i];
            int16_t first = 0;
            int16_t end = 0;
            Kuni_SiroRange_Get(static_cast<int8_t>(near[i]), &first, &end);
            // Column 0 can count at most the province's castles, end - first. Columns 1 and 2 are
            // risk levels no higher than KIKEN_TAKAI, and column 3 repeats the restoration mark.
            EXPECT_LE(column[0], end - first) << "row " << i;
            EXPECT_LE(column[1], KIKEN_TAKAI);
            EXPECT_LE(column[2], KIKEN_TAKAI);
            EXPECT_EQ(column[3], Kuni_SaikouKouho_Get(static_cast<int8_t>(near[i])));
        }
        const int16_t honjou = daimyouk_table[house].main_castle;
        // A house without a valid main castle has no route origin, so its route check is skipped.
        if (!Siro_Id_Valid(honjou))
            continue;
        for (int i = 0; i < siji_kouho.own_castle_count; ++i) {
            const route_kekka r = Gunbi_SiroKyori_Get(honjou, siji_kouho.own_castles[i]);
            // Each route from the main castle to an own castle costs at most 80 or is ROUTE_NASI.
            EXPECT_TRUE(r <= 80 || r == ROUTE_NASI) << "castle " << siji_kouho.own_castles[i];
        }
    }
}

// One command's dialog: the province, castle and general codes of its target stage (plots) and of
// its executor stage; -1 where a stage has no list.
struct Dialog {
    int n;
    int t_kuni, t_siro, t_busyo;
    int kuni, siro, busyo;
};
// One row per armaments command, in the order they are walked. The plots, betrayals and stationing
// have a target stage before the executor stage.
constexpr Dialog kDialogs[] = {
    {GUNBI_BOSYUU, -1, -1, -1, 0, 0, 0},
    {GUNBI_TEPPOU, -1, -1, -1, 1, 1, 2},
    {GUNBI_TIKUJOU, -1, -1, -1, 5, 4, 6},
    {GUNBI_HUSIN, -1, -1, -1, 7, 5, 7},
    {GUNBI_HYOUROU, -1, -1, -1, 71, 6, 7},
    {GUNBI_HAIJOU, -1, -1, -1, 6, 7, 6},
    {GUNBI_SIRO_HAKAI, 81, 81, -1, 82, 82, 81},
    {GUNBI_HYOUROU_GENSYOU, 83, 83, -1, 84, 84, 82},
    {GUNBI_SIRO_KONRAN, 85, 85, -1, 86, 86, 83},
    {GUNBI_GUNSEN, -1, -1, -1, 2, 2, 3},
    {GUNBI_ATAKA, -1, -1, -1, 2, 2, 3},
    {GUNBI_TEKKOU, -1, -1, -1, 2, 2, 3},
    {GUNBI_TYUURYUU, 3, 3, -1, 31, 32, 4},
    {GUNBI_TYUURYUU_KAIJO, -1, -1, -1, 4, 31, 5},
    {GUNBI_NAIOU, 90, 90, 85, 91, 91, 86},
    {GUNBI_NAIOU_YOTEI, 92, 92, 87, 93, 93, 88},
    {GUNBI_SAMURAI_TYOURYAKU, 94, 94, 89, 95, 95, 90},
    {GUNBI_JOUSYU_TYOURYAKU, 96, 96, 91, 97, 97, 92},
    {GUNBI_HUON, 87, -1, -1, 88, 87, 84},
};

// These target codes fill the second castle list and its chosen row. Codes 87 and 88 belong to the
// unrest command and are excluded.
bool Target_Castle_Code(int code) {
    return code >= 81 && code <= 97 && code != 87 && code != 88;
}

// The first province, castle row and general row of a stage that give a general; false when none
// does. With `target` the castles go into the second castle list and the general list holds targets.
bool Stage(int kuni, int siro, int busyo, bool target) {
    // The provinces are copied out of the work record first, so the walk does not depend on what
    // the castle and general list calls leave there.
    Meirei_JikkouKuni_List(static_cast<uint8_t>(kuni));
    std::array<int8_t, KUNI_MAX> provinces;
    const int np = siji_sagyou.province_count;
    std::copy(siji_sagyou.province_list, siji_sagyou.province_list + np, provinces.begin());
    for (int i = 0; i < np; ++i) {
        siji_sagyou.chosen_province = static_cast<uint8_t>(provinces[i]);
        Meirei_JikkouSiro_List(static_cast<uint8_t>(siro), provinces[i]);
        const int nc = target ? siji_sagyou.castle_count2 : siji_sagyou.castle_count;
        // At most 128 castle rows are tried per province.
        for (int r = 0; r < nc && r < 128; ++r) {
            if (target)
                siji_sagyou.chosen_castle2 = static_cast<int16_t>(r);
            else
                siji_sagyou.chosen_castle = static_cast<int16_t>(r);
            // A stage with no general list is satisfied by its first castle row.
            if (busyo < 0)
                return true;
            Meirei_JikkouBusyo_List(static_cast<uint8_t>(busyo), static_cast<int8_t>(r));
            // These general codes fill the second general list and its count rather than the
            // first.
            const bool second = busyo == 86 || busyo == 88 || busyo == 90 || busyo == 92;
            if ((second ? siji_sagyou.busyo_kazu2 : siji_sagyou.busyo_kazu) > 0)
                return true;
        }
    }
    return false;
}

void Station(int16_t general, int16_t castle) {
    busho_table[general].stationed = 1;
    busho_table[general].stationed_castle = castle;
}

// Gives the house something for every command: a new turn for its generals, a full purse, guns on
// sale, a castle site with a general at it, a castle of its head where two generals are stationed,
// and a general of another house in its betrayal list.
void Prepare(int8_t house) {
    // The purse and the command points are set far above any single cost, and the year is set to
    // at least 1570. The house's generals are freed to act again.
    daimyouk& d = daimyouk_table[house];
    d.keikaku.command_points = 200;
    d.money = 5000000;
    sys.year = std::max<uint16_t>(sys.year, 1570);
    for (busho& b : busho_table) {
        if (b.house == house)
            b.acted = 0;
    }
    Siji_Kouho_Make(house);
    // The main castle is left out, so the site and the kept castle are never the main castle.
    std::vector<int16_t> castles;
    for (int i = 0; i < siji_kouho.own_castle_count; ++i) {
        if (siji_kouho.own_castles[i] != d.main_castle)
            castles.push_back(siji_kouho.own_castles[i]);
    }
    std::vector<int16_t> generals;
    // Only generals who are not the head, not attached and not stationed can be stationed below.
    for (int i = 0; i < siji_kouho.general_count; ++i) {
        const int16_t g = siji_kouho.generals[i];
        if (g != d.head && busho_table[g].attached_to == BUSHO_NONE && busho_table[g].stationed == 0)
            generals.push_back(g);
    }
    // With at least two castles and three generals, the last castle becomes a level-0 abandoned
    // site of maximum level 3 or more with one general. The first castle gets the head as lord and
    // two stationed generals.
    if (castles.size() >= 2 && generals.size() >= 3) {
        siro& site = siro_table[castles.back()];
        site.level = 0;
        site.abandoned = 1;
        site.max_level = std::max<uint8_t>(site.max_level, 3);
        Station(generals[0], castles.back());
        siro& kept = siro_table[castles.front()];
        kept.lord = d.head;
        kept.holder_code = static_cast<int8_t>(Busyo_Mibun_Get(d.head));
        Station(generals[1], castles.front());
        Station(generals[2], castles.front());
    }
    if (Siro_Id_Valid(d.main_castle))
        siro_table[d.main_castle].gun_production = 60;
    // The betrayal target stage is walked with the command number set, so the first offered target
    // enters an empty first betrayal slot with 50 and 0.
    if (d.naiou[0].general == BUSHO_NONE) {
        // The first target 新規武将 would be offered enters the list.
        siji_sentaku.meirei_bangou_jikkou = GUNBI_NAIOU;
        if (Stage(90, 90, 85, true))
            d.naiou[0] = {siji_sagyou.busyo_list[0], 50, 0};
    }
}

// Walks the command's dialog on the first rows that lead on and leaves its choices in the work
// records; false when a list stays empty or the choice is not feasible.
bool Dialog_Walk(const Dialog& d) {
    // Prepare may change the candidate lists, so they are made again before the dialog.
    const int8_t house = sys_joutai.acting_house;
    Prepare(house);
    Siji_Kouho_Make(house);
    siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(d.n);
    sys_joutai.meirei_bangou = Gunbi_MeireiBangou_Get(d.n);
    // Each value is reset to -1, so a stage that does not set it leaves no choice from an earlier
    // command.
    siji_sagyou.value_word = -1;
    siji_sagyou.value_word2 = -1;
    siji_sagyou.target_house = -1;
    gamen_work.dialog_phase = 0;
    if (d.t_kuni >= 0) {
        // The unrest command takes the first listed province as its target, stored in
        // target_house.
        if (d.n == GUNBI_HUON) {
            Meirei_JikkouKuni_List(static_cast<uint8_t>(d.t_kuni));
            if (siji_sagyou.province_count == 0)
                return false;
            siji_sagyou.target_house = siji_sagyou.province_list[0];
        } else {
            if (!Stage(d.t_kuni, d.t_siro, d.t_busyo, Target_Castle_Code(d.t_siro)))
                return false;
            if (d.n == GUNBI_TYUURYUU)
                siji_sagyou.value_word = siji_sagyou.castle_list[siji_sagyou.chosen_castle];
            if (d.t_busyo >= 0)
                siji_sagyou.value_word2 = siji_sagyou.busyo_list[0];
        }
    }
    if (!Stage(d.kuni, d.siro, d.busyo, false))
        return false;
    siji_sagyou.chosen_row = 0;
    const int16_t castle = siji_sagyou.castle_list[siji_sagyou.chosen_castle];
    int16_t general = siji_sagyou.busyo_list[0];
    const bool plot = d.n == GUNBI_SIRO_HAKAI || d.n == GUNBI_HYOUROU_GENSYOU || d.n == GUNBI_SIRO_KONRAN;
    if (plot) {
        // The plot screen copies the chosen general into the second general list.
        siji_sagyou.busyo_list2[0] = general;
        siji_sagyou.busyo_kazu2 = 1;
    }
    // For the commands numbered from GUNBI_NAIOU to GUNBI_JOUSYU_TYOURYAKU, the acting general is
    // taken from the second general list.
    if (d.n >= GUNBI_NAIOU && d.n <= GUNBI_JOUSYU_TYOURYAKU)
        general = siji_sagyou.busyo_list2[0];
    if (d.n == GUNBI_HUSIN)
        siji_sagyou.value_word = castle;
    // Plots aim at the chosen row of the second castle list and the unrest command at the target
    // province. Every other command passes 0.
    const int16_t target = plot                ? siji_sagyou.castle_list2[siji_sagyou.chosen_castle2]
                           : d.n == GUNBI_HUON ? siji_sagyou.target_house
                                               : 0;
    // The walk counts only when the feasibility check returns 1 for these operands.
    if (Gunbi_Command_Kanou(d.n, general, siji_sagyou.value_word2, castle, target) != 1)
        return false;
    gamen_work.slider_max = 5000;
    // The slider amount is 100 for provisions, 50 for recruiting and 1 for the rest, all under a
    // maximum of 5000.
    gamen_work.slider_amount = d.n == GUNBI_HYOUROU ? 100 : d.n == GUNBI_BOSYUU ? 50 : 1;
    return true;
}

// After each command the tables must pass the consistency check and no house may have negative
// money. Plots mark their target castle, betrayals mark their target general, and the unrest
// command marks its province.
void Expect_After(const Dialog& d, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Consistency_Check(), "");
    for (const daimyouk& h : daimyouk_table)
        ASSERT_GE(h.money, 0);
    if (d.n == GUNBI_SIRO_HAKAI || d.n == GUNBI_HYOUROU_GENSYOU || d.n == GUNBI_SIRO_KONRAN) {
        EXPECT_EQ(siro_table[siji_sagyou.castle_list2[siji_sagyou.chosen_castle2]].plot_done, 1);
    }
    if (d.n >= GUNBI_NAIOU && d.n <= GUNBI_JOUSYU_TYOURYAKU) {
        EXPECT_EQ(busho_table[siji_sagyou.value_word2].plot_mark, 1);
    }
    if (d.n == GUNBI_HUON) {
        EXPECT_EQ(kuni_table[siji_sagyou.target_house].unrest, 1);
    }
}

// The house with the most castles of the first scenario.
class GunbiDemoLargest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Load(1);
    }
    void TearDown() override {
        Call_Tables_Reset();
        plat::set_data_root(std::filesystem::current_path());
    }
};

// The scenario is reloaded for each role, so the player run's effects do not carry into the
// computer run. The computer run makes house 0 the player, or house 1 when the largest house is 0.
TEST_F(GunbiDemoLargest, EveryCommandAsThePlayerAndAsAComputerHouse) {
    const int8_t house = Largest_House();
    ASSERT_NE(house, -1);
    for (bool player : {true, false}) {
        Load(1);
        Act_As(house, player ? house : static_cast<int8_t>(house == 0 ? 1 : 0));
        for (const Dialog& d : kDialogs) {
            const std::string what = std::to_string(d.n) + (player ? " player" : " computer");
            // A command with no operands is reported and the walk goes on to the next one.
            if (!Dialog_Walk(d)) {
                ADD_FAILURE() << "no operands for " << what;
                continue;
            }
            // A computer house buys guns through the run routine rather than through the dialog
            // dispatch.
            if (!player && d.n == GUNBI_TEPPOU)
                Gunbi_TeppouKounyuu_Run();
            else
                Gunbi_Command_Jikkou(d.n);
            // When the player's gun purchase stops in dialog phase 1, a second dispatch carries
            // out its second phase.
            if (player && d.n == GUNBI_TEPPOU && gamen_work.dialog_phase == 1)
                Gunbi_Command_Jikkou(d.n);
            Expect_After(d, what);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GunbiDemoWorld, ::testing::Values(1, 2, 3));

// ---- Arbitrary bytes ----

TEST(GunbiPatternedWorld, NothingOutsideTheTables) {
    // Records of arbitrary bytes make whatever reports their bytes make.
    const Hook_Allow_Any arbitrary;
    using Run = void (*)();
    // Lambdas give the executors that take an argument one call for each of two values.
    const Run runs[] = {
        [] { Gunbi_Bosyuu_Jikkou(0); },
        [] { Gunbi_Bosyuu_Jikkou(1); },
        Gunbi_TeppouKounyuu_Siharai,
        Gunbi_TeppouKounyuu_Run,
        Gunbi_TeppouCp_Siharai,
        Gunbi_Gunsen_Exec,
        Gunbi_Tyuuryuu_Exec,
        Gunbi_TyuuryuuKaijo_Exec,
        Gunbi_Tikujou_Exec,
        Gunbi_Husin_Exec,
        Gunbi_Hyourou_Exec,
        Gunbi_Haijou_Exec,
        Gunbi_SiroHakai_Exec,
        Gunbi_HyourouGensyou_Exec,
        Gunbi_SiroKonran_Exec,
        Gunbi_Naiou_Exec,
        Gunbi_NaiouKeizoku_Exec,
        Gunbi_SamuraiTyouryaku_Exec,
        Gunbi_JousyuTyouryaku_Exec,
        Gunbi_Huon_Exec,
        Gunbi_HuonKuni_List,
        Kuni_SaikouKouho_Set,
        Gunbi_NaiouKouho_Filter,
        [] { Gunbi_NaiouYotei_Filter(0); },
        [] { Gunbi_NaiouYotei_Filter(1); },
        Gunbi_JikeBusyo_Filter,
        [] { Gunbi_TyouryakuKouho_Filter(0); },
        [] { Gunbi_TyouryakuKouho_Filter(1); },
    };
    for (uint32_t seed : {3u, 11u}) {
        // The houses include negative and large codes besides ordinary ones.
        for (int8_t house : {int8_t{0}, int8_t{57}, int8_t{101}, int8_t{-1}, int8_t{120}}) {
            SCOPED_TRACE(std::to_string(seed) + " house " + std::to_string(house));
            // Each seed and house starts from reset tables filled from the seed. The work records
            // and lists get patterns from distinct seeds, so they differ from the tables and from
            // each other.
            Table_Registry_ResetAll();
            Fixture_World_Fill(seed);
            Fixture_Pattern(siji_sagyou, seed + 20);
            Fixture_Pattern(siji_kouho, seed + 21);
            Fixture_Pattern(gamen_work, seed + 22);
            Fixture_Pattern(syutujin_table, seed + 23);
            Fixture_Pattern(kousin_sinkou.siro_nasi_list, seed + 24);
            int k = 0;
            for (Run run : runs) {
                // Small rows, so that the chosen entries are read from the lists.
                siji_sagyou.chosen_castle = static_cast<int16_t>(k % 3);
                siji_sagyou.chosen_castle2 = static_cast<int16_t>(k % 2);
                siji_sagyou.chosen_row = static_cast<int16_t>(k % 4);
                // The command number cycles through four values from GUNSEN_MEIREI_FIRST, and the
                // player alternates between the acting house and house 0.
                sys_joutai.meirei_bangou = static_cast<int8_t>(GUNSEN_MEIREI_FIRST + k % 4);
                sys_joutai.acting_house = house;
                sys_joutai.player_house = k % 2 == 0 ? house : 0;
                sys_joutai.game_state = GAME_STATE_GUNBI;
                // Reseeding before each run gives every executor the same draws, whatever the runs
                // before it consumed.
                plat::rand_seed(seed);
                run();
                ++k;
            }
            // The growth and tiring helpers, the castle queries and the province risk queries are
            // called with codes at and beyond the edges of their tables, including -1.
            for (int16_t g : {0, 17, 2999, -1, 3000}) {
                Busyo_Keiken_Zouka(g);
                Busyo_Nouryoku1_Zouka(g);
                Busyo_Nouryoku2_Zouka(g);
                Busyo_Taiki_Kasan(g);
            }
            std::array<int16_t, SIRO_LIST_MAX> list;
            for (int16_t c : {0, 599, -1, 600}) {
                Gunbi_SiroKyori_Get(c, 5);
                Gunbi_TyuuryuuBusyo_Check(c);
                Gunbi_TyuuryuuSiro_List2(c, list);
                Gunbi_SiroKibo_Calc(c);
            }
            for (int8_t p : {0, 64, -1, 100}) {
                Kuni_IkkiKiken_Get(p);
                Kuni_SyuuhaIkkiKiken_Get(p);
            }
            Daimyouk_Siro_Senryoku(house);
            Bushog_Siro_Senryoku(-1);
            Gunbi_RokenDaimyouk_Hendou(3, house);
            Gunbi_RokenBushog_Hendou(2, house, 5);
        }
    }
    // The castle-less house list is not among the tables a reset puts back.
    Kousin_Sinkou_StartValues_Set();
}

}  // namespace
