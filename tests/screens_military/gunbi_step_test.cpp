// The armaments dialogs walked as a player walks them, on scenario 1 of the demo world with the
// house of the screens' tests in its first armaments phase: for every command the list codes the
// steps ask for, in order, and what Yes hands the executor; a closed province taken on the map
// gives no list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cmdscreen/gunji_calls.h"
#include "cmdscreen_rules/gunbi_jikkou.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/gamen_work.h"
#include "core/gunbi_meirei_types.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/ryouchi_list.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/teban_junban.h"
#include "data/sikou_rinsetu.h"
#include "flow/turn_loop.h"
#include "screens_military/gunbi_gamen.h"
#include "support/dialog_kit.h"

namespace {

// The house of the screens' tests in scenario 1 (the demo world's rank-4 house with the most large
// ports) and the seed its first armaments phase is reached with.
constexpr int8_t kHouse = 19;
constexpr uint32_t kSeed = 7;

// The builder calls the seam passes on, as (kind, code).
std::vector<std::pair<uint8_t, uint8_t>>& Calls() {
    static std::vector<std::pair<uint8_t, uint8_t>> calls;
    return calls;
}

// What the executor found in the work records when Yes reached it.
struct jikkou_call {
    int n = -1;
    uint8_t province = 0;
    int16_t castle_row = -1;
    int16_t castle_row2 = -1;
    int16_t general_row = -1;
    uint32_t amount = 0;
    int8_t saved_province = -1;
    int16_t saved_castle = -1;
    int16_t saved_general = -1;
    int16_t general2 = -1;
    int16_t general2_count = 0;
    int16_t castle2_first = -1;
};
std::vector<jikkou_call>& Jikkou() {
    static std::vector<jikkou_call> calls;
    return calls;
}

void Record_List(uint8_t kind, uint8_t code) {
    Calls().emplace_back(kind, code);
    Gunbi_TaisyouList_Make(kind, code);
}

uint8_t Record_Jikkou(int n) {
    const siji_sagyou_rec& w = siji_sagyou;
    Jikkou().push_back({n, w.chosen_province, w.chosen_castle, w.chosen_castle2, w.chosen_row,
                        gamen_work.slider_amount, w.target_house, w.value_word, w.value_word2,
                        w.busyo_list2[0], w.busyo_kazu2, w.castle_list2[0]});
    return Gunbi_Command_Jikkou(n);
}

struct walk_case {
    const char* name;
    int group;
    int item;
    int8_t meirei;
    std::vector<uint8_t> codes;  // the list codes, in order, the menu's first
};

const walk_case kWalks[] = {
    {"bosyuu", 0, 0, 10, {0, 0, 0}},
    {"teppou", 0, 1, 12, {1, 1, 2}},
    {"gunsen", 0, 2, 13, {2, 2, 3}},
    {"ataka", 0, 3, 14, {2, 2, 3}},
    {"tekkou", 0, 4, 15, {2, 2, 3}},
    {"tyuuryuu", 0, 5, 16, {3, 3, 31, 32, 4}},
    {"kaijo", 0, 6, 17, {4, 31, 5}},
    {"tikujou", 1, 0, 18, {5, 4, 6}},
    {"husin", 1, 1, 19, {7, 5, 7}},
    {"hyourou", 1, 2, 20, {71, 6, 7}},
    {"haijou", 1, 3, 21, {6, 7, 6}},
    {"hakai", 2, 0, 22, {81, 81, 82, 82, 81}},
    {"gensyou", 2, 1, 23, {83, 83, 84, 84, 82}},
    {"konran", 2, 2, 24, {85, 85, 86, 86, 83}},
    {"naiou", 2, 3, 25, {90, 90, 85, 91, 91, 86}},
    {"naiou_yotei", 2, 4, 26, {92, 92, 87, 93, 93, 88}},
    {"samurai", 2, 5, 27, {94, 94, 89, 95, 95, 90}},
    {"jousyu", 2, 6, 28, {96, 96, 91, 97, 97, 92}},
    {"huon", 2, 7, 29, {87, 88, 87, 84}},
};

class GunbiWalk : public DialogKitTest, public ::testing::WithParamInterface<walk_case> {
protected:
    void SetUp() override {
        DialogKitTest::SetUp();
        Calls().clear();
        Jikkou().clear();
        gunji_calls.gunbi_taisyoulist_make = Record_List;
        gunji_calls.gunbi_command_jikkou = Record_Jikkou;
    }

    // The dialog walked by the kit's player until it closes; false when it does not close.
    bool Walk(int limit = 600) {
        for (int i = 0; i < limit && siji_sentaku.dialog_open == 1; ++i) {
            if (std::optional<kit::input> in = kit::Gunbi_Next_Input()) {
                if (in->right)
                    kit::Right_Click(in->at.x, in->at.y);
                else
                    kit::Click(in->at);
            }
            Step();
        }
        return siji_sentaku.dialog_open == 0;
    }
};

TEST_P(GunbiWalk, TheStepsAskForTheirListsAndYesHandsTheExecutorTheChoices) {
    const walk_case& c = GetParam();
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_GUNBI));
    ASSERT_TRUE(Command_Open(c.group, c.item)) << c.name;
    ASSERT_EQ(sys_joutai.meirei_bangou, c.meirei);
    const gunbi_meirei_row& row = *Gunbi_Meirei_Get(c.meirei);
    // The general each general step takes: the first row of its list.
    std::vector<int16_t> taken;
    for (int i = 0; i < 600 && siji_sentaku.dialog_open == 1 && Jikkou().empty(); ++i) {
        if (siji_sagyou.siji_step == 2) {
            const bool second = gamen_work.dialog_phase == 1 &&
                                (row.syurui == GUNBI_SYURUI_NAIOU || row.syurui == GUNBI_SYURUI_TYOURYAKU);
            taken.push_back(second ? siji_sagyou.busyo_list2[0] : siji_sagyou.busyo_list[0]);
        }
        if (std::optional<kit::input> in = kit::Gunbi_Next_Input())
            kit::Click(in->at);
        Step();
    }
    std::vector<uint8_t> codes;
    for (const auto& [kind, code] : Calls())
        codes.push_back(code);
    EXPECT_EQ(codes, c.codes);
    ASSERT_FALSE(Jikkou().empty()) << "Yes never reached the executor";
    const jikkou_call& j = Jikkou().front();
    EXPECT_EQ(j.n, row.jikkou);
    switch (row.syurui) {
        case GUNBI_SYURUI_SIRO_BOURYAKU:
            // The chosen general waits in the second list's first entry, with its count.
            EXPECT_EQ(j.general2, taken.back());
            EXPECT_EQ(j.general2_count, 1);
            EXPECT_EQ(j.general_row, 0);
            EXPECT_NE(j.castle2_first, -1);
            break;
        case GUNBI_SYURUI_NAIOU:
        case GUNBI_SYURUI_TYOURYAKU:
            EXPECT_EQ(j.saved_general, taken.front());
            EXPECT_EQ(j.general_row, 0);
            if (c.meirei == MEIREI_GUNBI_SAMURAI_TYOURYAKU) {
                EXPECT_GT(j.amount, 0u);
            }
            break;
        case GUNBI_SYURUI_HUON:
            EXPECT_NE(j.saved_province, -1);
            EXPECT_EQ(j.general_row, 0);
            break;
        case GUNBI_SYURUI_TYUURYUU:
            EXPECT_NE(j.saved_castle, -1);
            EXPECT_EQ(j.general_row, 0);
            break;
        case GUNBI_SYURUI_HUSIN:
            EXPECT_NE(j.saved_castle, -1);
            EXPECT_GT(j.amount, 0u);
            break;
        case GUNBI_SYURUI_FUNE:
        case GUNBI_SYURUI_HYOUROU:
        case GUNBI_SYURUI_BOSYUU:
        case GUNBI_SYURUI_TEPPOU:
            EXPECT_GT(j.amount, 0u);
            EXPECT_EQ(j.general_row, 0);
            EXPECT_EQ(j.castle_row, 0);
            break;
        default:
            EXPECT_EQ(j.general_row, 0);
            EXPECT_EQ(j.castle_row, 0);
            break;
    }
    // The command ends: its result line, then the closed dialog.
    EXPECT_TRUE(Walk());
}

// The house acts first in this phase, so no change of house builds its lists: they must still be
// the phase's, not those of the phase before. In the armaments phase the other houses' generals are
// marked as plot targets and the territory lists are the house's, not those of the last house the
// planning went through; in the strategy phase the generals of closed provinces are no candidates.
class GunbiJunban : public DialogKitTest {
protected:
    static void Phase_Lists_Expect(int8_t house) {
        static siji_kouho_rec held;
        held = siji_kouho;
        Siji_Kouho_Make(house);
        EXPECT_EQ(std::memcmp(&held, &siji_kouho, sizeof held), 0);
    }
};

TEST_F(GunbiJunban, TheHouseFirstInTheArmamentsOrderHoldsThePhasesLists) {
    // Every order by house id, so the first house in play acts first whatever the computer houses
    // drew in the phases before.
    teban_calls.random_draw = [] { return 0; };
    ASSERT_TRUE(Player_Turn(1, kSeed, kFirstOfferedHouse, GAME_STATE_GUNBI));
    const int8_t house = sys_joutai.player_house;
    ASSERT_EQ(teban_junban[0].house, house) << "the case needs the house first in the order";
    int marked = 0;
    for (uint8_t m : siji_kouho.plot_target)
        marked += m;
    EXPECT_GT(marked, 0);
    Phase_Lists_Expect(house);
    static ryouchi_list_rec lists;
    lists = ryouchi_list;
    Daimyouk_Ryouchi_List_Make(house);
    EXPECT_EQ(std::memcmp(&lists, &ryouchi_list, sizeof lists), 0);
}

TEST_F(GunbiJunban, TheHouseFirstInTheStrategyOrderHoldsThePhasesLists) {
    // Every order by house id: the first house in play acts first in every phase, the last of the
    // armaments phase to build its lists.
    teban_calls.random_draw = [] { return 0; };
    ASSERT_TRUE(Player_Turn(1, kSeed, kFirstOfferedHouse, GAME_STATE_SENRYAKU));
    ASSERT_EQ(teban_junban[0].house, sys_joutai.player_house) << "the case needs the house first";
    Phase_Lists_Expect(sys_joutai.player_house);
}

INSTANTIATE_TEST_SUITE_P(Commands, GunbiWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<walk_case>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
