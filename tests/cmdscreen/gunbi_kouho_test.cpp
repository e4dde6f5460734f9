// The executor candidate lists of the armaments commands: the province, castle and general lists
// of their codes, and the province list's short cut during the availability pass.
#include "cmdscreen_rules/gunbi_kouho.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmdscreen/gunbi_world.h"
#include "commands/gunbi_bangou.h"
#include "support/hook_expect.h"

namespace {

// Each helper copies only the entries below its list's count, so rows past the count never reach
// the comparison.
std::vector<int> Kuni() {
    return std::vector<int>(siji_sagyou.province_list,
                            siji_sagyou.province_list + siji_sagyou.province_count);
}
std::vector<int> Siro() {
    return std::vector<int>(siji_sagyou.castle_list, siji_sagyou.castle_list + siji_sagyou.castle_count);
}
std::vector<int> Siro2() {
    return std::vector<int>(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + siji_sagyou.castle_count2);
}
std::vector<int> Busyo() {
    return std::vector<int>(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu);
}
std::vector<int> Busyo2() {
    return std::vector<int>(siji_sagyou.busyo_list2, siji_sagyou.busyo_list2 + siji_sagyou.busyo_kazu2);
}

class GunbiKouho : public GunbiWorld {
protected:
    // Castles 7 (province 1) and 9 (province 2) become H's, each with a general who may recruit.
    void Three_Recruiting_Provinces() {
        // Castles 7 and 9 get generals 37 and 39. Rebuilding the candidates for H then gives the
        // code-0 province list {0, 1, 2} checked below.
        for (int16_t c : {7, 9}) {
            siro_table[c].house = H;
            General(static_cast<int16_t>(30 + c), H, c).soldier_limit = 100;
        }
        Siji_Kouho_Make(H);
    }
    // The target castle of a plot: the second castle list at its chosen row.
    static void Target(int16_t castle) {
        // The plot lists read their target through chosen_castle2, so one row at index 0 is
        // enough.
        siji_sagyou.castle_list2[0] = castle;
        siji_sagyou.castle_count2 = 1;
        siji_sagyou.chosen_castle2 = 0;
    }
};

TEST_F(GunbiKouho, TheAvailabilityPassStopsMostProvinceListsAtTheirFirst) {
    Three_Recruiting_Provinces();
    // With the availability flag off, the whole list is built and the scroll top comes back to 0.
    Meirei_JikkouKuni_List(0);
    EXPECT_EQ(Kuni(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(siji_sagyou.province_top, 0);

    // With the flag on, code 0 stops after its first province, marks the next slot -1 and leaves
    // province_top at 5 instead of resetting it.
    kouho_kakunin = 1;
    siji_sagyou.province_top = 5;
    Meirei_JikkouKuni_List(0);
    EXPECT_EQ(Kuni(), (std::vector<int>{0}));
    EXPECT_EQ(siji_sagyou.province_list[1], -1);
    EXPECT_EQ(siji_sagyou.province_top, 5);

    // The station destinations and the plots' lists are built whole all the same.
    Target(5);
    siji_sagyou.target_house = 1;
    // For code 3 and codes 81 to 88, the full pass and the availability pass must give the same
    // non-empty list. The target castle 5 and target house 1 let the plot lists find candidates.
    for (uint8_t code : {3, 81, 82, 83, 84, 85, 86, 87, 88}) {
        SCOPED_TRACE(code);
        kouho_kakunin = 0;
        Meirei_JikkouKuni_List(code);
        const std::vector<int> whole = Kuni();
        kouho_kakunin = 1;
        Meirei_JikkouKuni_List(code);
        EXPECT_EQ(Kuni(), whole);
        EXPECT_FALSE(whole.empty());
    }
    // The flag is turned off again after this last check, so no later call runs in the
    // availability pass.
    kouho_kakunin = 1;
    Meirei_JikkouKuni_List(81);
    EXPECT_EQ(Kuni(), (std::vector<int>{0, 1, 2}));
    kouho_kakunin = 0;
}

TEST_F(GunbiKouho, AProvinceIsListedOnceAtItsPlace) {
    // Castles 0 and 2 of province 0 both may recruit; province 1 follows.
    General(40, H, 2).soldier_limit = 100;
    Three_Recruiting_Provinces();
    Meirei_JikkouKuni_List(0);
    EXPECT_EQ(Kuni(), (std::vector<int>{0, 1, 2}));
    Meirei_JikkouSiro_List(0, 0);
    EXPECT_EQ(Siro(), (std::vector<int>{0, 2}));
}

TEST_F(GunbiKouho, ShipListsFollowThePortLevelTheDockRoomAndTheSeaFlag) {
    // Province 3: H's ports of levels 0, 9, 10, 49, 50, and one of 50 whose dock is full of
    // ironclads; general 30 stands there.
    Fixture_Province(3, 20, 26);
    // Castles 20 to 25 get the port levels in this order, so castle 25 is the second level-50
    // port. Castle 1's port level of -1 keeps province 1 out of the ship lists, leaving only
    // province 3.
    const int16_t levels[] = {0, 9, 10, 49, 50, 50};
    for (int16_t c = 20; c < 26; ++c) {
        Fixture_Castle(c, 3, H);
        Fixture_Port(c, levels[c - 20], 0);
    }
    siro_table[25].ships[2] = 10;
    General(30, H, 20);
    siro_table[1].port_level = -1;
    Siji_Kouho_Make(H);
    struct Case {
        int n;
        std::vector<int> castles;
    };
    for (const Case& c :
         {Case{GUNBI_GUNSEN, {21, 22, 23, 24}}, Case{GUNBI_ATAKA, {22, 23, 24}}, Case{GUNBI_TEKKOU, {24}}}) {
        SCOPED_TRACE(c.n);
        Command(c.n);
        Meirei_JikkouSiro_List(2, 3);
        EXPECT_EQ(Siro(), c.castles);
        Meirei_JikkouKuni_List(2);
        EXPECT_EQ(Kuni(), (std::vector<int>{3}));
        // A closed sea empties the province list even though the castles still qualify.
        kuni_table[3].sea_closed = 1;
        Meirei_JikkouKuni_List(2);
        EXPECT_EQ(siji_sagyou.province_count, 0);
        kuni_table[3].sea_closed = 0;
    }
}

TEST_F(GunbiKouho, ADamagedProvinceRangeFillsNoMoreThanTheCastleListsRows) {
    // Forty castles of H in province 3, each with provisions to add and a general near.
    Fixture_Province(3, 100, 140);
    for (int16_t c = 100; c < 140; ++c)
        Fixture_Castle(c, 3, H);
    General(30, H, 100);
    // Row 30 gets a marker, so the check below shows the list stops at 30 rows and leaves this row
    // as it was.
    siji_sagyou.castle_list[30] = 77;
    Siji_Kouho_Make(H);
    Command(GUNBI_HYOUROU);
    Meirei_JikkouSiro_List(6, 3);
    EXPECT_EQ(siji_sagyou.castle_count, 30);
    // Castles 100 to 129 fill rows 0 to 29, and castles 130 to 139 are dropped.
    EXPECT_EQ(siji_sagyou.castle_list[29], 129);
    EXPECT_EQ(siji_sagyou.castle_list[30], 77);
}

TEST_F(GunbiKouho, CastleListsOfProvisionsAndWorks) {
    Command(GUNBI_HYOUROU);
    // A castle at 999998 provisions is still offered for the provisions command, and at 999999 it
    // drops out.
    siro_table[0].provisions = 999998;
    Meirei_JikkouSiro_List(6, 0);
    EXPECT_EQ(Siro(), (std::vector<int>{0, 1, 2}));
    siro_table[0].provisions = 999999;
    Meirei_JikkouSiro_List(6, 0);
    EXPECT_EQ(Siro(), (std::vector<int>{1, 2}));

    // One stage of works at castle 0 (levels 1 and 5, politics 80) costs 52, two 131.
    Command(GUNBI_HUSIN);
    // A purse of exactly 52 covers one stage of works at castle 0, so castle 0 is listed. At 51
    // nothing is.
    Fixture_Purse(H, 10, 52);
    Meirei_JikkouSiro_List(5, 0);
    EXPECT_EQ(Siro(), (std::vector<int>{0}));
    Fixture_Purse(H, 10, 51);
    Meirei_JikkouSiro_List(5, 0);
    EXPECT_EQ(siji_sagyou.castle_count, 0);
}

TEST_F(GunbiKouho, CastlePlotTargetsFillTheSecondListAndBothCounts) {
    siro_table[6].garrison = 10000;
    // The plot code rewrites the first castle list too: row 0 becomes -1 and castle_count matches
    // the two targets.
    siji_sagyou.castle_list[0] = 42;
    Meirei_JikkouSiro_List(83, 1);
    EXPECT_EQ(Siro2(), (std::vector<int>{5, 6}));
    EXPECT_EQ(siji_sagyou.castle_count, 2);
    EXPECT_EQ(siji_sagyou.castle_list[0], -1);
    // Castle 5: 500 provisions for general 11's 500 soldiers; castle 6: 500 for 10,000.
    EXPECT_EQ(kouho_siro_hyourou[0], 2);
    EXPECT_EQ(kouho_siro_hyourou[1], 0);
    // A castle whose plot is done leaves the code-81 targets.
    siro_table[5].plot_done = 1;
    Meirei_JikkouSiro_List(81, 1);
    EXPECT_EQ(Siro2(), (std::vector<int>{6}));
    EXPECT_EQ(siji_sagyou.castle_count, 1);

    // The betrayal targets set only the second count.
    siji_sagyou.castle_count = 9;
    Meirei_JikkouSiro_List(90, 1);
    EXPECT_EQ(Siro2(), (std::vector<int>{5}));
    EXPECT_EQ(siji_sagyou.castle_count, 9);
}

TEST_F(GunbiKouho, BetrayalTargetsAndTheBetrayalWorkRecords) {
    // Code 87 lists the named general once per naming, which gives {10, 10}. Code 85 gives general
    // 11 for target castle 5.
    Fixture_Naiou(H, 10);  // named twice
    Target(5);
    Meirei_JikkouBusyo_List(85, 0);
    EXPECT_EQ(Busyo(), (std::vector<int>{11}));
    Meirei_JikkouBusyo_List(87, 0);
    EXPECT_EQ(Busyo(), (std::vector<int>{10, 10}));
    // The executors at the chosen castle go into the second list.
    siji_sagyou.castle_list[0] = 1;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
    Meirei_JikkouBusyo_List(86, 0);
    EXPECT_EQ(Busyo2(), (std::vector<int>{5}));
}

TEST_F(GunbiKouho, GeneralListsLeaveTheirAmountAndNoChosenRow) {
    siji_sagyou.castle_list[0] = 0;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
    siro_table[0].town = 2000;
    siro_table[0].kokudaka = 100000;
    siji_sagyou.chosen_row = 3;
    // With town 2000 and kokudaka 100000, the slider reaches 3000 and the chosen row is cleared to
    // -1. A purse of 10000 then lowers the maximum to 1000.
    Gunbi_TaisyouList_Make(2, 0);
    EXPECT_EQ(Busyo(), (std::vector<int>{1}));
    EXPECT_EQ(gamen_work.slider_max, 3000u);
    EXPECT_EQ(siji_sagyou.chosen_row, -1);
    Fixture_Purse(H, 10, 10000);
    Gunbi_TaisyouList_Make(2, 0);
    EXPECT_EQ(gamen_work.slider_max, 1000u);

    Fixture_Purse(H, 10, 1000000);
    busho_table[1].soldiers = 200;
    // With the purse raised and general 1 at 200 soldiers, the second mode gives a maximum of 110.
    // A gun production of 4 gives 0.
    Gunbi_TaisyouList_Make(2, 2);
    EXPECT_EQ(Busyo(), (std::vector<int>{1}));
    EXPECT_EQ(gamen_work.slider_max, 110u);
    // A castle making fewer than ten guns offers none.
    siro_table[0].gun_production = 4;
    Gunbi_TaisyouList_Make(2, 2);
    EXPECT_EQ(gamen_work.slider_max, 0u);
}

TEST_F(GunbiKouho, TheDestinationListAndUnknownCodes) {
    // Code 3 lists castles 0 to 3 without touching the province list or its count, and it resets
    // value_word to -1.
    std::fill(std::begin(siji_sagyou.province_list), std::end(siji_sagyou.province_list), 4);
    siji_sagyou.province_count = 3;
    siji_sagyou.value_word = 9;
    Meirei_JikkouSiro_List(3, 0);
    EXPECT_EQ(Siro(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(siji_sagyou.province_count, 3);
    EXPECT_EQ(siji_sagyou.province_list[0], 4);
    EXPECT_EQ(siji_sagyou.value_word, -1);

    // An unknown code empties the province list and marks its first slot -1.
    Meirei_JikkouKuni_List(50);
    EXPECT_EQ(siji_sagyou.province_count, 0);
    EXPECT_EQ(siji_sagyou.province_list[0], -1);

    siji_sagyou.castle_count = 4;
    siji_sagyou.castle_count2 = 6;
    // For the castle list, an unknown code only marks row 0. Both counts keep their 4 and 6.
    Meirei_JikkouSiro_List(50, 0);
    EXPECT_EQ(siji_sagyou.castle_list[0], -1);
    EXPECT_EQ(siji_sagyou.castle_count, 4);
    EXPECT_EQ(siji_sagyou.castle_count2, 6);

    siji_sagyou.busyo_list[0] = 7;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
    // Code 93 keeps the general list and its count, but still clears the chosen row.
    Meirei_JikkouBusyo_List(93, 0);
    EXPECT_EQ(Busyo(), (std::vector<int>{7}));
    EXPECT_EQ(siji_sagyou.chosen_row, -1);
}

TEST_F(GunbiKouho, RowsAndCastlesOutsideTheirListsGiveEmptyLists) {
    // Each is reported by the list that met it.
    Expect_Hook("Meirei_JikkouBusyo_List", 2);
    Expect_Hook("Meirei_JikkouSiro_List");
    Expect_Hook("Meirei_JikkouKuni_List");
    // Only one castle row exists, so rows 5 and -1 both fall outside it. This gives the two
    // general-list reports, and castle 70 and value_word 900 give one report each.
    siji_sagyou.castle_list[0] = 0;
    siji_sagyou.castle_count = 1;
    Meirei_JikkouBusyo_List(0, 5);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0);
    Meirei_JikkouBusyo_List(0, -1);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0);
    Meirei_JikkouSiro_List(0, 70);
    EXPECT_EQ(siji_sagyou.castle_count, 0);
    siji_sagyou.value_word = 900;
    Meirei_JikkouKuni_List(31);
    EXPECT_EQ(siji_sagyou.province_count, 0);
}

}  // namespace
