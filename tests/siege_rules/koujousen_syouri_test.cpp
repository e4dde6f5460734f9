// The winners' units after a capture, the next targets from the captured castle and the recruit
// list of the generals who gave themselves up.
#include "siege_rules/koujousen_syouri.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/engun_haken.h"
#include "core/koujousen.h"
#include "support/koujousen_world.h"

namespace {

class SyouriTest : public KoujousenWorld {
protected:
    static std::vector<int16_t> Side_Generals(int side) {
        std::vector<int16_t> out;
        for (int i = 0; i < kassen.butai_kazu[side]; ++i)
            out.push_back(kassen.side[side].butai[i].busyo);
        return out;
    }
    static std::vector<int16_t> Kouho() {
        return {kassen.kouho_siro, kassen.kouho_siro + kassen.kouho_siro_kazu};
    }
};

TEST_F(SyouriTest, WinnersSortedByAbilityTotalAndThinnedToThoseWhoMayEnter) {
    // Totals: 11 and 13 equal and highest, 12 lowest; 10 highest of all but routed.
    busho_table[11].valour = busho_table[13].valour = 90;
    busho_table[10].valour = busho_table[10].leadership = 99;
    busho_table[12].valour = 10;
    busho_table[kGroupTousyu].valour = 95;  // of an outside-vassal group
    busho_table[kYotugi].valour = 95;       // one of the acting house's reinforcements
    sys_joutai.acting_house = kSeme;
    engun_haken[kSeme].count = 1;
    engun_haken[kSeme].generals[0] = kYotugi;
    Butai(0, 0, 12);
    Butai(0, 1, 11);
    Butai(0, 2, 10).haisou = 1;
    Butai(0, 3, kGroupTousyu);
    Butai(0, 4, 13);
    Butai(0, 5, kYotugi);
    Butai(0, 6, kKassenSyubihei);
    Butai(0, 7, 24).zenmetu = 1;
    Koujousen_SyouriButai_Seiri(0);
    EXPECT_EQ(Side_Generals(0), (std::vector<int16_t>{11, 13, 12}));
}

TEST_F(SyouriTest, EngunCheckAnswersOneUnlessListed) {
    sys_joutai.acting_house = kSeme;
    EXPECT_EQ(Kassen_EngunBusyo_Check(11), 1);  // an empty list
    engun_haken[kSeme].count = 2;
    engun_haken[kSeme].generals[0] = 12;
    engun_haken[kSeme].generals[1] = 11;
    engun_haken[kSeme].generals[2] = 13;  // beyond the count
    EXPECT_EQ(Kassen_EngunBusyo_Check(11), 0);
    EXPECT_EQ(Kassen_EngunBusyo_Check(13), 1);
}

TEST_F(SyouriTest, NextTargetsByRoadThenOwnFortsThenSea) {
    struct Case {
        const char* name;
        bool fort_at_captured;  // a siege fort stands at the captured castle
        bool slot_at_4;         // one of the player's armies marches on castle 4
        std::vector<int16_t> expected;
    };
    const Case cases[] = {
        {"road, own fort, sea", false, false, {3, 4, 1, 5}},
        {"targeted castle left out", false, true, {3, 1, 5}},
        {"no sea from a castle with a fort at it", true, false, {3, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        // Castle 2's links in order: 0 and 1 (the player's), 3 and 4; castle 1 has a fort at it.
        siro_table[1].siege_fort_level = 3;
        siro_table[kSiro].siege_fort_level = c.fort_at_captured ? 2 : 0;
        Fixture_Port(kSiro, 1, 0);
        Fixture_Port(5, 1, 0);
        Fixture_Port(0, 1, 0);
        Fixture_SeaAccess(0, kSeme);
        Fixture_SeaRoute(0, {kSiro, 0, 5});  // castle 0 is the player's own
        if (c.slot_at_4)
            Fixture_Gun(kSeme, 3, 4, 0, {11});
        siji_sagyou.kouho_cursor = 7;
        Koujousen_KouhoSiro_Make(kSiro);
        EXPECT_EQ(Kouho(), c.expected);
        EXPECT_EQ(siji_sagyou.kouho_cursor, 0);
        for (int i = kassen.kouho_siro_kazu; i < 56; ++i)
            EXPECT_EQ(kassen.kouho_siro[i], -1);
    }
}

TEST_F(SyouriTest, RecruitListDropsAGeneralListedTwiceAndGradesTheRest) {
    const int16_t listed[] = {kYotugi, kTaisyou, kYotugi, kJousyu, kByouki};
    std::copy(std::begin(listed), std::end(listed), siji_sagyou.busyo_list);
    siji_sagyou.busyo_kazu = 5;
    {
        ScriptedDraws draws{0, 4, 32767};
        Koujousen_KousanList_Make();
    }
    ASSERT_EQ(siji_sagyou.busyo_kazu, 3);
    ASSERT_EQ(kousan_touyou.kazu, 3);
    const int16_t kept[] = {kTaisyou, kJousyu, kByouki};
    const uint8_t grades[] = {1, 5, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(siji_sagyou.busyo_list[i], kept[i]);
        EXPECT_EQ(kousan_touyou.busyo[i], kept[i]);
        EXPECT_EQ(kousan_touyou.hyouka[i], grades[i]);
    }
}

}  // namespace
