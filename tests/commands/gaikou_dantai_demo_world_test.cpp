// The commands toward groups, the temple sect, the court and the shogunate over the demo scenarios:
// every house's menus, lists and judgements; every offered dialogue walked through its steps; every
// offered command carried out; and a new game with the random houses. Skipped while the demo data
// folder has not been written.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "commands/bakufu.h"
#include "commands/consistency.h"
#include "commands/gaikou_list.h"
#include "commands/gouzoku.h"
#include "commands/gouzoku_kouka.h"
#include "commands/jiin.h"
#include "commands/kansyoku_seikyuu.h"
#include "commands/meirei_flag.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gaikou_meirei_types.h"
#include "core/kans.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/data_syuufuku.h"
#include "data/kansyoku.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "data/slot_list.h"
#include "data/syuufuku_kankei.h"
#include "flow/scenario_start.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

// A value no menu setter writes, so a slot still holding it was left untouched.
constexpr int8_t kUntouched = 7;
// Commands kFirst through kLast cover all five menus, from the local-clan menu to the shogunate
// menu.
constexpr int kFirst = MEIREI_GOUZOKU_FIRST;
constexpr int kLast = MEIREI_BAKUFU_LAST;

// The shogun house and the temple house are left out, and so is any house not in play.
bool Diplomat(int h) {
    return h != DAIMYOUK_SYOUGUN && h != DAIMYOUK_JISYA && Daimyouk_InPlay(static_cast<int8_t>(h));
}

// Maps a command to the first id of its menu. This needs the five ranges to run in ascending
// order: for example, a command just past MEIREI_GOUZOKU_LAST falls into the tozama range.
int First_Of(int command) {
    if (command <= MEIREI_GOUZOKU_LAST)
        return MEIREI_GOUZOKU_FIRST;
    if (command <= MEIREI_TOZAMA_LAST)
        return MEIREI_TOZAMA_FIRST;
    if (command <= MEIREI_JIIN_LAST)
        return MEIREI_JIIN_FIRST;
    if (command <= MEIREI_TYOUTEI_LAST)
        return MEIREI_TYOUTEI_FIRST;
    return MEIREI_BAKUFU_FIRST;
}

// The five menus of the acting house: which of 35 to 53 are offered; every item byte 0 or 2.
std::array<bool, kLast + 1> Menus() {
    // offered[c] becomes true only for commands whose item state is 0. State 2 counts as shown but
    // not offered.
    std::array<bool, kLast + 1> offered{};
    using setter = void (*)();
    const std::pair<setter, int> menus[] = {{Gaikou_GouzokuMenu_Set, MEIREI_GOUZOKU_FIRST},
                                            {Gaikou_TozamaMenu_Set, MEIREI_TOZAMA_FIRST},
                                            {Gaikou_JiinMenu_Set, MEIREI_JIIN_FIRST},
                                            {Gaikou_TyouteiMenu_Set, MEIREI_TYOUTEI_FIRST},
                                            {Gaikou_BakufuMenu_Set, MEIREI_BAKUFU_FIRST}};
    // The item states are refilled with kUntouched before each setter, so one menu's writes cannot
    // be mistaken for another's.
    for (const auto& [set, first] : menus) {
        std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), kUntouched);
        set();
        // The loop walks from the menu's first command until the command leaves that menu's range
        // or passes kLast. Item c-first holds the state of command c.
        for (int c = first; c <= kLast && First_Of(c) == first; ++c) {
            const int8_t s = siji_sentaku.item_state[c - first];
            EXPECT_TRUE(s == 0 || s == 2) << "command " << c << ": " << int{s};
            offered[c] = s == 0;
        }
        // The item count is 5 for the temple menu, 4 for the local-clan and court menus, and 3 for
        // the other two. No item from that count up to 15 may be written.
        const int items = first == MEIREI_JIIN_FIRST                                       ? 5
                          : first == MEIREI_GOUZOKU_FIRST || first == MEIREI_TYOUTEI_FIRST ? 4
                                                                                           : 3;
        for (int i = items; i < 16; ++i)
            EXPECT_EQ(siji_sentaku.item_state[i], kUntouched);
    }
    return offered;
}

// Builds the list for a dialogue step, using the list maker of the command's menu.
void List_Make(int command, int step) {
    const int first = First_Of(command);
    if (first == MEIREI_GOUZOKU_FIRST)
        Gaikou_GouzokuList_Make(step);
    else if (first == MEIREI_TOZAMA_FIRST)
        Gaikou_TozamaList_Make(step);
    else if (first == MEIREI_JIIN_FIRST)
        Gaikou_JiinList_Make(step);
    else if (first == MEIREI_TYOUTEI_FIRST)
        Gaikou_TyouteiList_Make(step);
    else
        Gaikou_BakufuList_Make(step);
}

// The steps of a dialogue: the list each fills, and the first row chosen.
enum class Row { kProvince, kGroup, kHouse, kCastle, kGeneral, kTitle };
// Fills the step's list, then chooses its first row the way the screen would. If a list is empty,
// the ASSERT records a failure and returns from Step only, so the walk goes on.
void Step(int command, int step, Row row) {
    SCOPED_TRACE("step " + std::to_string(step));
    List_Make(command, step);
    siji_sagyou_rec& w = siji_sagyou;
    switch (row) {
        case Row::kProvince:
            ASSERT_GT(w.province_count, 0);
            w.chosen_province = static_cast<uint8_t>(w.province_list[0]);
            return;
        // The house row reads the province list but stores the value as the target house.
        case Row::kHouse:
            ASSERT_GT(w.province_count, 0);
            w.target_house = w.province_list[0];
            return;
        case Row::kGroup:
            ASSERT_GT(w.castle_count2, 0);
            w.chosen_castle2 = 0;
            return;
        case Row::kCastle:
            ASSERT_GT(w.castle_count, 0);
            w.chosen_castle = 0;
            return;
        case Row::kGeneral:
            ASSERT_GT(w.busyo_kazu, 0);
            w.chosen_row = 0;
            return;
        // The title row takes the first cell of the castle list as the target house.
        case Row::kTitle:
            ASSERT_GT(w.castle_count, 0);
            w.target_house = static_cast<int8_t>(w.castle_list[0]);
            return;
    }
}

// The envoy steps run province, castle, general on base, base+1 and base+2.
void Sisya_Steps(int command, int base) {
    Step(command, base, Row::kProvince);
    Step(command, base + 1, Row::kCastle);
    Step(command, base + 2, Row::kGeneral);
}

// The dialogue of the command with the first rows, as the screens walk it.
void Walk(int command) {
    SCOPED_TRACE("command " + std::to_string(command));
    // The list makers read the command number from this field, so it is set before any step.
    sys_joutai.meirei_bangou = static_cast<int8_t>(command);
    const int first = First_Of(command);
    // Group commands pick a province and a group at steps 0 and 1, then the envoy at steps 10 to
    // 12. The title command walks envoy steps 0 to 2, then stores its first listed general in
    // value_word2, walks envoy steps 10 to 12, and picks the title at 13. MEIREI_BUKE_KIZOKU walks
    // no step.
    if (first == MEIREI_GOUZOKU_FIRST || first == MEIREI_TOZAMA_FIRST) {
        Step(command, 0, Row::kProvince);
        Step(command, 1, Row::kGroup);
        Sisya_Steps(command, 10);
    } else if (command == MEIREI_KANSYOKU) {
        Sisya_Steps(command, 0);
        siji_sagyou.value_word2 = siji_sagyou.busyo_list[0];
        Sisya_Steps(command, 10);
        Step(command, 13, Row::kTitle);
    } else if (command == MEIREI_TEISEN || command == MEIREI_HOUIMOU) {
        Step(command, 0, Row::kProvince);
        Step(command, 1, Row::kHouse);
        Sisya_Steps(command, 10);
    } else if (command != MEIREI_BUKE_KIZOKU) {
        Sisya_Steps(command, 0);
    }
}

// Runs the executor of the command's menu, which acts on the rows the walk left chosen.
void Exec(int command) {
    switch (First_Of(command)) {
        case MEIREI_GOUZOKU_FIRST:
            Gaikou_Gouzoku_Exec();
            return;
        case MEIREI_TOZAMA_FIRST:
            Gaikou_Tozama_Exec();
            return;
        case MEIREI_JIIN_FIRST:
            Gaikou_Jiin_Exec();
            return;
        case MEIREI_TYOUTEI_FIRST:
            Gaikou_Tyoutei_Exec();
            return;
        default:
            Gaikou_Bakufu_Exec();
            return;
    }
}

class DantaiDemoWorld : public ::testing::TestWithParam<int> {
protected:
    // Points the data root at the demo folder and loads the scenario named by the test parameter
    // in the diplomacy game state. If the folder is absent, every test in the suite is skipped.
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Fixture_DemoScenario_Load(GetParam(), GAME_STATE_GAIKOU);
    }
};

// Each title in a class's first-to-last range must carry that class number.
TEST_P(DantaiDemoWorld, TitleRecordsCarryTheClassTable) {
    for (int c = 0; c < KAIKYUU_COUNT; ++c) {
        for (int t = kansyoku_kaikyuu_range[c].first; t <= kansyoku_kaikyuu_range[c].last; ++t)
            EXPECT_EQ(kans_table[t].kaikyuu, c) << "title " << t;
    }
}

// Every house: the menus, the group lists, the judgements in both modes, the command-40 test and
// the title rules of its generals.
TEST_P(DantaiDemoWorld, EveryHouseEveryRule) {
    // The scenario itself must pass the table check before any command touches it, so later faults
    // can be traced to the rules under test.
    ASSERT_EQ(Consistency_Check(), "");
    std::array<int, kLast + 1> offered_by{};
    int judged_groups = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Diplomat(h))
            continue;
        SCOPED_TRACE("house " + std::to_string(h));
        const auto a = static_cast<int8_t>(h);
        Fixture_Act_As(a);
        Gaikou_Flag_Clear();
        const std::array<bool, kLast + 1> offered = Menus();
        for (int c = kFirst; c <= kLast; ++c)
            offered_by[c] += offered[c] ? 1 : 0;
        // Only the first envoy is used, as the one listed row. If there is no envoy, the list
        // count is 0.
        std::array<int16_t, BUSHO_MAX> envoys;
        Gaikou_TaisyouList_Make(a, envoys);
        siji_sagyou.busyo_list[0] = envoys[0];
        siji_sagyou.busyo_kazu = envoys[0] == BUSHO_NONE ? 0 : 1;
        siji_sagyou.chosen_row = 0;
        std::array<int16_t, BUSHOG_MAX> groups;
        // Each of these three calls overwrites groups. Only the list from
        // Gaikou_GouzokuTaisyou_List below is judged.
        for (auto list :
             {Gaikou_GouzokuWagiTaisyou_List, Gaikou_TozamakaTaisyou_List, Gaikou_JineiIdouTaisyou_List})
            list(a, groups);
        Gaikou_GouzokuTaisyou_List(a, groups);
        // Lists end at the first BUSHOG_NONE or at BUSHOG_MAX. Each group becomes the only, chosen
        // row of castle_list2 before it is judged in modes 0 and 1.
        for (int i = 0; i < BUSHOG_MAX && groups[i] != BUSHOG_NONE; ++i) {
            siji_sagyou.castle_list2[0] = groups[i];
            siji_sagyou.castle_count2 = 1;
            siji_sagyou.chosen_castle2 = 0;
            for (int mode : {0, 1}) {
                Gaikou_GouzokuWagiHantei_Calc(mode);
                Gaikou_TozamakaHantei_Calc(mode);
                Gaikou_JineiIdouHantei_Calc(mode);
            }
            ++judged_groups;
        }
        Bushog_TozamaList_Make(a, groups);
        for (int i = 0; i < BUSHOG_MAX && groups[i] != BUSHOG_NONE; ++i)
            Gaikou_TozamaHantei_Calc(groups[i]);
        Gaikou_FudaikaTaisyou_Filter(groups);
        // 255 is taken as no house at war. The shogun house then becomes the target of the temple
        // and shogunate judgements.
        const uint8_t enemy = Daimyouk_Kankei_Find(a, KANKEI_KOUSEN);
        siji_sagyou.target_house = enemy == 255 ? DAIMYOUK_SYOUGUN : static_cast<int8_t>(enemy);
        for (int mode : {0, 1}) {
            Gaikou_JiinWagiHantei_Calc(mode);
            Gaikou_JiinDoumeiHantei_Calc(mode);
            Gaikou_TeisenHantei_Calc(mode);
            Gaikou_SuitaiHantei_Calc(mode);
            Gaikou_HouimouHantei_Calc(mode);
        }
        std::array<int16_t, BUSHO_MAX> generals;
        Daimyouk_KatudouBusyo_List(a, generals);
        // Kansyoku_Jikai_Get gives -1 for no title. In that case the range query must answer 0.
        // Otherwise it must answer 1 with first <= t <= last.
        for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
            const int8_t t = Kansyoku_Jikai_Get(generals[i]);
            int8_t first = 0;
            int8_t last = 0;
            EXPECT_EQ(Kansyoku_Hani_Get(generals[i], t, &first, &last), t == -1 ? 0 : 1);
            if (t != -1) {
                EXPECT_LE(first, t);
                EXPECT_GE(last, t);
            }
        }
    }
    // Across all houses, at least one group must be judged, and each of the three envoy commands
    // must be offered by some house.
    EXPECT_GT(judged_groups, 0);
    for (int c : {MEIREI_GOUZOKU_SISYA, MEIREI_JIIN_SISYA, MEIREI_BAKUFU_SISYA})
        EXPECT_GT(offered_by[c], 0) << "command " << c;
}

// Every command a house is offered leads through its steps, first rows each time, to lists that
// are not empty.
TEST_P(DantaiDemoWorld, EveryOfferedDialogue) {
    int walked = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Diplomat(h))
            continue;
        SCOPED_TRACE("house " + std::to_string(h));
        Fixture_Act_As(static_cast<int8_t>(h));
        Gaikou_Flag_Clear();
        const std::array<bool, kLast + 1> offered = Menus();
        // The hook count is read before the walks and compared after them, so no walk may report
        // through a hook.
        const int hooks = Hook_Calls();
        for (int c = kFirst; c <= kLast; ++c) {
            if (!offered[c])
                continue;
            Walk(c);
            ++walked;
        }
        EXPECT_EQ(Hook_Calls(), hooks);
    }
    EXPECT_GT(walked, 0);
}

// A group after a command: the relation slot, castle owners and holder codes of its state.
std::string Group_Check(int16_t g) {
    // Sets the expected castle owner and holder code from the group's state. Tozama and lord
    // groups need a serving slot toward their house, and a lord group may hold no slot of another
    // house. A local clan must have no house, and its castles no owner. Any other state expects
    // holder -1 and the group's own house.
    const bushog& b = bushog_table[g];
    const int8_t h = b.house;
    std::string faults;
    // Gives -1 when Slot_Kensaku answers an index past the slot table, meaning there is no slot
    // for that house.
    const auto slot_kind = [&](int8_t house) {
        const uint8_t k = Slot_Kensaku(b.house_slots, house);
        return k < BUSHOG_HOUSE_SLOT_MAX ? int{b.house_slots[k].kind} : -1;
    };
    int8_t owner = h;
    int8_t holder = -1;
    if (b.state == BUSHOG_TOZAMA) {
        holder = STANDING_TOZAMA;
        if (!Daimyouk_Id_Valid(h) || slot_kind(h) != BUSHOG_KANKEI_SERVED)
            faults += "no serving slot ";
    } else if (b.state == BUSHOG_LORD) {
        holder = STANDING_SYUKUSYOU;
        if (!Daimyouk_Id_Valid(h) || slot_kind(h) != BUSHOG_KANKEI_SERVED)
            faults += "no serving slot ";
        for (const bushog_kankei_daimyou& s : b.house_slots) {
            if (s.house != DAIMYOUK_NONE && s.house != h)
                faults += "a slot of another house ";
        }
    } else if (b.state == BUSHOG_GOUZOKU) {
        holder = STANDING_GOUZOKU;
        owner = DAIMYOUK_NONE;
        if (h != DAIMYOUK_NONE)
            faults += "a local clan of a house ";
    }
    // Every castle naming the group must carry the owner and holder code chosen above.
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.group == g && (s.house != owner || s.holder_code != holder))
            faults += "castle " + std::to_string(c) + " ";
    }
    return faults;
}

// Court and shogunate favour of every house that is not extinct must stay within 0 to 1000.
std::string Favours_Check() {
    std::string faults;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct == 0 && (d.court_favour < 0 || d.court_favour > 1000 || d.shogunate_favour < 0 ||
                               d.shogunate_favour > 1000))
            faults += "house " + std::to_string(h) + " ";
    }
    return faults;
}

// Every command of 35 to 53 that some house is offered, carried out once by the first such house
// through the player's executor on the first rows of its dialogue, then once more by a computer
// house whose answer is yes.
TEST_P(DantaiDemoWorld, EveryOfferedCommandCarriedOut) {
    // std::map keeps commands in order, and find keeps the lowest-numbered house offered each
    // command.
    std::map<int, int8_t> first;  // command: house
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Diplomat(h))
            continue;
        Fixture_Act_As(static_cast<int8_t>(h));
        Gaikou_Flag_Clear();
        const std::array<bool, kLast + 1> offered = Menus();
        for (int c = kFirst; c <= kLast; ++c) {
            if (offered[c] && first.find(c) == first.end())
                first[c] = static_cast<int8_t>(h);
        }
    }
    // At least six distinct commands must be offered across all houses.
    EXPECT_GE(first.size(), 6u);
    ASSERT_EQ(Favours_Check(), "");
    for (const auto& [command, house] : first) {
        for (bool player : {true, false}) {
            SCOPED_TRACE("command " + std::to_string(command) + " by house " + std::to_string(house) +
                         (player ? " (player)" : " (computer)"));
            // The scenario is reloaded before every run, so neither run sees what the other
            // changed.
            Fixture_DemoScenario_Load(GetParam(), GAME_STATE_GAIKOU);
            Fixture_Act_As(house);
            Gaikou_Flag_Clear();
            Menus();
            Walk(command);
            // For the computer run there is no player house, and target2 set to 1 makes the answer
            // yes.
            if (!player) {
                sys_joutai.player_house = DAIMYOUK_NONE;
                siji_sagyou.target2 = 1;
            }
            // The group is read from the chosen row before the command runs, since the executor
            // may change the lists. Only commands up to the tozama menu have a group.
            int16_t group = BUSHOG_NONE;
            if (command <= MEIREI_TOZAMA_LAST)
                group = siji_sagyou.castle_list2[siji_sagyou.chosen_castle2];
            // Both of these values are taken before the command runs, so the checks below compare
            // against the state before it.
            const bool follower = Daimyouk_Kankei_Find(house, KANKEI_MEISYU) != 255;
            const int32_t money = daimyouk_table[house].money;
            Exec(command);
            // No command may leave the acting house with more money than before.
            EXPECT_LE(daimyouk_table[house].money, money);
            if (group != BUSHOG_NONE) {
                EXPECT_EQ(Group_Check(group), "");
                EXPECT_EQ(bushog_table[group].approached, 1);
            }
            EXPECT_EQ(Consistency_Check(), "");
            EXPECT_EQ(Favours_Check(), "");
            // The relation repair must find nothing to mend, except after MEIREI_SUITAI by a house
            // that holds a KANKEI_MEISYU cell.
            if (command != MEIREI_SUITAI || !follower) {
                EXPECT_EQ(DataSyuufuku_Kankei_Seiri(), 0);
            }
        }
    }
}

// A new game with the random-houses rule: houses 94 to 98 in play, led by their heads; the five
// groups that rose gone and named by no castle or general; the repair run made twice leaves the
// relations with nothing to mend.
TEST_P(DantaiDemoWorld, NewGameWithRandomHouses) {
    const int n = GetParam();
    // Records which groups were in use in the loaded scenario, before the tables are reset for the
    // new game.
    std::array<bool, BUSHOG_MAX> in_use{};
    for (int g = 0; g < BUSHOG_MAX; ++g)
        in_use[g] = bushog_table[g].free != 1;
    Table_Registry_ResetAll();
    ASSERT_EQ(Scenario_Pack_Check(), 1);
    ASSERT_EQ(Map_Dccf_Load(), 1);
    rule_settei.random_houses = 1;
    // The scenario number goes into the first cell of the general list ahead of the new-game load.
    // The fixed seed makes the random draw of the houses repeat from run to run.
    siji_sagyou.busyo_list[0] = static_cast<int16_t>(n);
    plat::rand_seed(5);
    ASSERT_EQ(Scenario_NewGame_Load(), 1);
    for (int8_t s = 94; s <= 98; ++s) {
        SCOPED_TRACE(int{s});
        ASSERT_TRUE(Daimyouk_InPlay(s));
        const int16_t head = daimyouk_table[s].head;
        ASSERT_TRUE(Busho_Id_Valid(head));
        EXPECT_EQ(busho_table[head].house, s);
        EXPECT_EQ(busho_table[head].mibun, MIBUN_TOUSYU);
    }
    int gone = 0;
    for (int g = 0; g < BUSHOG_MAX; ++g) {
        // A group counts as risen if it was in use before and is now a free record left in
        // BUSHOG_HOUSE state. No castle or general may still name such a group.
        if (!in_use[g] || bushog_table[g].free != 1 || bushog_table[g].state != BUSHOG_HOUSE)
            continue;
        ++gone;
        for (int c = 0; c < SIRO_MAX; ++c)
            EXPECT_NE(siro_table[c].group, g) << "castle " << c;
        for (int b = 0; b < BUSHO_MAX; ++b) {
            EXPECT_NE(busho_table[b].group, g) << "general " << b;
            EXPECT_NE(busho_table[b].allegiance_group, g) << "general " << b;
        }
    }
    EXPECT_GE(gone, 5);
    // The repair runs twice, and afterwards the relation tidy-up must find nothing to change.
    DataSyuufuku_Jikkou();
    DataSyuufuku_Jikkou();
    EXPECT_EQ(DataSyuufuku_Kankei_Seiri(), 0);
}

// Each test of the suite runs once for each of demo scenarios 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Scenarios, DantaiDemoWorld, ::testing::Values(1, 2, 3));

}  // namespace
