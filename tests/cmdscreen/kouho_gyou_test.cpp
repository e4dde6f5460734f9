// Picks on the armaments candidate lists by row, on the maps, and the confirm button.
#include "cmdscreen/kouho_gyou.h"

#include <gtest/gtest.h>

#include <vector>

#include "cmdscreen/gunbi_world.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "commands/gunbi_bangou.h"
#include "core/gamen_flag.h"
#include "core/mouse_joutai.h"

namespace {

// Returns a y inside the band of the given list row: 118 + 16·row + 7. For example, row 0 gives
// 125 and row 3 gives 173. The test treats 118 + 15 as a point between two bands.
constexpr int16_t Band(int row) {
    return static_cast<int16_t>(118 + 16 * row + 7);
}

// What the scripted map hit tests answer and what the scripted calls saw.
uint8_t map_kuni;
int16_t map_siro;
// jikkou collects each command number passed to the run hook. fusin holds the castle and general
// of the last construction-stage call.
std::vector<int> jikkou;
std::vector<int> fusin;

class KouhoGyou : public GunbiWorld {
protected:
    void SetUp() override {
        GunbiWorld::SetUp();
        map_kuni = 255;
        map_siro = -1;
        jikkou.clear();
        fusin.clear();
        // The captureless lambdas reach the test through these globals. The run hook always
        // answers 0.
        siji_calls.map_zenkokukuni_hittest = [] { return map_kuni; };
        siji_calls.map_siro_hittest = [](int, int, int) { return map_siro; };
        siji_calls.gunbi_command_jikkou = [](int n) -> uint8_t {
            jikkou.push_back(n);
            return 0;
        };
        siji_calls.gunbi_fusindankai_set = [](int16_t c, int16_t g) { fusin = {c, g}; };
        // Every test starts with the button released.
        Release();
    }
    static void Release() { siji_sentaku.button_held = 0; }
    static void Hold() { siji_sentaku.button_held = 1; }
    // Five provinces listed from 10 up.
    static void Five_Provinces() {
        // Lists province ids 10 to 14, scrolled to the top, under command 0.
        for (int i = 0; i < 5; ++i)
            siji_sagyou.province_list[i] = static_cast<int8_t>(10 + i);
        siji_sagyou.province_count = 5;
        siji_sagyou.province_top = 0;
        Command(0);
    }
};

TEST_F(KouhoGyou, ABandPicksOnlyAnEntryOfTheList) {
    Five_Provinces();
    Hold();
    siji_sagyou.chosen_province = 99;
    // Row 7 is past the five entries, so nothing is picked. Once the list is scrolled to row 3,
    // band 0 picks the entry at index 3, which is 13.
    Gunbi_KuniList_Click(Band(7));
    EXPECT_EQ(siji_sagyou.chosen_province, 99);
    siji_sagyou.province_top = 3;
    Gunbi_KuniList_Click(Band(0));
    EXPECT_EQ(siji_sagyou.chosen_province, 13);
    // Row 3 of a list scrolled to row 3 is its seventh entry, which it does not have.
    siji_sagyou.chosen_province = 99;
    Gunbi_KuniList_Click(Band(3));
    EXPECT_EQ(siji_sagyou.chosen_province, 99);
    // Between two bands nothing is hit.
    Gunbi_KuniList_Click(static_cast<int16_t>(118 + 15));
    EXPECT_EQ(siji_sagyou.chosen_province, 99);
    // With the row switch off the rows pick nothing, while the map still does.
    kouho_gyou_kyoka = 0;
    Gunbi_KuniList_Click(Band(0));
    EXPECT_EQ(siji_sagyou.chosen_province, 99);
    map_kuni = 12;
    Gunbi_KuniList_Click(Band(0));
    EXPECT_EQ(siji_sagyou.chosen_province, 12);
    // A province on the map that the list lacks is no pick.
    map_kuni = 20;
    siji_sagyou.chosen_province = 99;
    // A y of 0 is above every band, so only the map hit on province 20 counts, and 20 is not in
    // the list.
    Gunbi_KuniList_Click(0);
    EXPECT_EQ(siji_sagyou.chosen_province, 99);
}

TEST_F(KouhoGyou, AProvincePickOpensTheCastleList) {
    // For 募集 (recruiting), the province list holds only province 0, where H's castle 0 stands.
    Command(GUNBI_BOSYUU);
    Gunbi_TaisyouList_Make(0, 0);
    ASSERT_EQ(siji_sagyou.province_count, 1);
    gamen_flag.kuni_mark = 1;
    // Picking the province moves to step 1, builds the castle list (castle 0 alone) and switches
    // the mark from provinces to castles.
    Gunbi_KuniList_Click(Band(0));
    EXPECT_EQ(siji_sagyou.chosen_province, 0);
    EXPECT_EQ(gamen_flag.kuni, 0);
    EXPECT_EQ(siji_sagyou.siji_step, 1);
    EXPECT_EQ(siji_sagyou.castle_count, 1);
    EXPECT_EQ(siji_sagyou.castle_list[0], 0);
    EXPECT_EQ(gamen_flag.kuni_mark, 0);
    EXPECT_EQ(gamen_flag.siro_mark, 1);
    EXPECT_EQ(siji_sagyou.selection[0][0], 0);
}

TEST_F(KouhoGyou, TheUnrestTargetPickOpensItsExecutorsProvinces) {
    // Code 87 lists province 0 as the unrest target. Picking it stores the target, opens dialog
    // phase 1 and lists the executor provinces back at step 0.
    Command(GUNBI_HUON);
    Gunbi_TaisyouList_Make(0, 87);
    ASSERT_EQ(siji_sagyou.province_count, 1);
    Gunbi_KuniList_Click(Band(0));
    EXPECT_EQ(siji_sagyou.target_house, 0);
    EXPECT_EQ(gamen_work.dialog_phase, 1);
    EXPECT_EQ(siji_sagyou.province_count, 1);
    EXPECT_EQ(siji_sagyou.province_list[0], 0);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
}

TEST_F(KouhoGyou, ACastlePlotsTargetWaitsInTheSecondList) {
    // Code 81 lists two target castles of province 1. After band 1 is picked, chosen_castle2 is 1
    // and the list's first entry is castle 6.
    Command(GUNBI_SIRO_HAKAI);
    siji_sagyou.chosen_province = 1;
    Gunbi_TaisyouList_Make(1, 81);
    ASSERT_EQ(siji_sagyou.castle_count2, 2);
    siji_sagyou.siji_step = 1;
    Gunbi_SiroList_Click(Band(1));
    EXPECT_EQ(siji_sagyou.chosen_castle2, 1);
    EXPECT_EQ(siji_sagyou.castle_list2[0], 6);
    EXPECT_EQ(gamen_work.dialog_phase, 1);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
    EXPECT_EQ(siji_sagyou.province_count, 1);
    EXPECT_EQ(siji_sagyou.province_list[0], 0);

    // Then the executor's castle and the plotters there.
    siji_sagyou.chosen_province = 0;
    Gunbi_TaisyouList_Make(1, 82);
    ASSERT_EQ(siji_sagyou.castle_count, 1);
    // The map hit on castle 1 picks row 0 from a y of 0, which lies outside every band. Its only
    // plotter is general 5, whose 知謀 is 130.
    map_siro = 1;
    Gunbi_SiroList_Click(0);
    EXPECT_EQ(siji_sagyou.chosen_castle, 0);
    EXPECT_EQ(siji_sagyou.siji_step, 2);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 1);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 5);
}

TEST_F(KouhoGyou, AGeneralPickPreparesTheAmountOrTheNextStage) {
    // A castle list holding castle 0 is set up by hand, because general list code 0 reads the
    // chosen castle row.
    siji_sagyou.castle_list[0] = 0;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
    Command(GUNBI_BOSYUU);
    Gunbi_TaisyouList_Make(2, 0);
    siji_sagyou.siji_step = 2;
    // The first click chooses row 0 but stays at step 2 while the slider amount is 0. With 100
    // soldiers the click moves to step 3 at a money cost of 1,000. A click on band 1 leaves no row
    // chosen.
    Gunbi_BusyoList_Click(Band(0));
    EXPECT_EQ(siji_sagyou.chosen_row, 0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 1);
    EXPECT_EQ(siji_sagyou.siji_step, 2);  // no amount yet
    gamen_work.slider_amount = 100;
    Gunbi_BusyoList_Click(Band(0));
    EXPECT_EQ(siji_sagyou.siji_step, 3);
    EXPECT_EQ(siji_kouho.money_cost, 1000);
    Gunbi_BusyoList_Click(Band(1));
    EXPECT_EQ(siji_sagyou.chosen_row, -1);

    // For 普請 (construction), picking the first general calls the construction hook with castle 0
    // and that general, then moves to step 4.
    Command(GUNBI_HUSIN);
    Gunbi_TaisyouList_Make(2, 7);
    ASSERT_GT(siji_sagyou.busyo_kazu, 0);
    Gunbi_BusyoList_Click(Band(0));
    EXPECT_EQ(fusin, (std::vector<int>{0, siji_sagyou.busyo_list[0]}));
    EXPECT_EQ(siji_sagyou.siji_step, 4);

    // The target of betrayal work: his executors' provinces come next.
    Command(GUNBI_NAIOU);
    // Castle 4 stands in the second list as the picked target castle. Code 85 lists its one
    // general, 8.
    siji_sagyou.castle_list2[0] = 4;
    siji_sagyou.castle_count2 = 1;
    siji_sagyou.chosen_castle2 = 0;
    Gunbi_TaisyouList_Make(2, 85);
    ASSERT_EQ(siji_sagyou.busyo_kazu, 1);
    Gunbi_BusyoList_Click(Band(0));
    EXPECT_EQ(siji_sagyou.value_word2, 8);
    EXPECT_EQ(gamen_work.dialog_phase, 1);
    EXPECT_EQ(siji_sagyou.province_count, 1);
    EXPECT_EQ(siji_sagyou.province_list[0], 0);
}

TEST_F(KouhoGyou, TheConfirmButtonRunsOnAReleaseOverItAfterAPressOnIt) {
    Command(GUNBI_TIKUJOU);
    siji_sentaku.pressed_button = -1;
    Hold();
    // A press at x 720 with the button held records the confirm button and sets yes_pressed.
    // Moving to 690 while still held clears yes_pressed.
    Gunbi_Kettei_Click(720);
    EXPECT_EQ(siji_sentaku.pressed_button, KOUHO_KETTEI_BUTTON);
    EXPECT_EQ(gamen_work.yes_pressed, 1);
    Gunbi_Kettei_Click(690);
    EXPECT_EQ(gamen_work.yes_pressed, 0);
    Release();
    // With no row chosen, the release at 770 runs nothing. After row 2 is chosen, the release at
    // 764 runs 築城 once and clears both the row flag and the chosen row.
    Gunbi_Kettei_Click(770);
    EXPECT_TRUE(jikkou.empty());
    siji_sagyou.gyou_sentaku[2] = 1;
    siji_sagyou.chosen_row = 2;
    Gunbi_Kettei_Click(764);
    EXPECT_EQ(jikkou, (std::vector<int>{GUNBI_TIKUJOU}));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[2], 0);
    EXPECT_EQ(siji_sagyou.chosen_row, -1);
    // A release over it after a press elsewhere runs nothing.
    siji_sentaku.pressed_button = 3;
    Gunbi_Kettei_Click(700);
    EXPECT_EQ(jikkou.size(), 1u);
}

}  // namespace
