// The assault order, a side finished, the totals and the commander casualty roll.
#include "siege_rules/koujousen_junban.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/busho.h"
#include "support/koujousen_world.h"

namespace {

class JunbanTest : public KoujousenWorld {};

// The commander, kTyuuton, is placed second but goes to the end of side 1, while the others keep
// their relative order. On side 0 the three come out reversed, with the commander last.
TEST_F(JunbanTest, AssaultOrderPutsHeadsHeirsLeadersAndTheCommanderLast) {
    Fixture_Group(9, BUSHOG_LORD, kMamori, kGroupMember);
    const int16_t order[] = {kKassenSyubihei, kTyuuton, kGroupMember, kTaisyou, kYotugi, kMamoriTousyu};
    for (int i = 0; i < 6; ++i)
        Butai(1, i, order[i]);
    Butai(0, 0, 11);
    Butai(0, 1, kSemeTousyu);
    Butai(0, 2, 12);
    kassen.soudaisyou[1] = kTyuuton;
    kassen.soudaisyou[0] = kSemeTousyu;
    Koujousen_ButaiJunban_Set(0);
    const int16_t want1[] = {kKassenSyubihei, kGroupMember, kTaisyou, kYotugi, kMamoriTousyu, kTyuuton};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(kassen.side[1].butai[i].busyo, want1[i]) << i;
    const int16_t want0[] = {12, 11, kSemeTousyu};  // each pass fills from the back
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kassen.side[0].butai[i].busyo, want0[i]) << i;
    // The order call also sets tenkou_ransuu to 1.
    EXPECT_EQ(kassen.tenkou_ransuu, 1);
}

TEST_F(JunbanTest, SideFinishedJudgesTheActingSideByActsAndTheOtherByRout) {
    struct Case {
        const char* what;
        uint8_t side;
        bool side0_acted, side1_out, side1_acted;
        int want;
    };
    // When side 0 acts, the result is 1 if its own units have all acted and 2 if side 1 is routed.
    // When side 1 acts, the result is 2 once its own units have acted. The other mixes shown give
    // 0.
    const Case cases[] = {
        {"side 0 acts, all acted", 0, true, false, false, 1},
        {"side 0 acts, side 1 out", 0, false, true, false, 2},
        {"side 0 acts, side 1 only acted", 0, false, false, true, 0},
        {"side 1 acts, all acted", 1, false, false, true, 2},
        {"side 1 acts, side 0 acted only", 1, true, false, false, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from one unit per side, so "all" means that single unit.
        Kassen_Clear();
        Butai(0, 0, 11).turn_joutai = c.side0_acted ? 1 : 0;
        kassen_butai& d = Butai(1, 0, kTaisyou);
        d.haisou = c.side1_out ? 1 : 0;
        d.turn_joutai = c.side1_acted ? 1 : 0;
        EXPECT_EQ(Kassen_Zenmetsu_Hantei(c.side), c.want) << c.what;
        // Only the result 1 for side 0 is checked for resetting the acted marks.
        if (c.want == 1 && c.side == 0) {
            EXPECT_EQ(kassen.side[0].butai[0].turn_joutai, 0) << c.what << ": marks cleared";
        }
    }
}

TEST_F(JunbanTest, SideFinishedAtTheFortWhenTheWallsFallBelowTheFort) {
    // In a fort fight the result turns between fort levels 5 and 6: it is 2 at 6 and 0 at 5.
    kassen.tukejiro_sen = 1;
    Butai(0, 0, 11);
    Butai(1, 0, kTaisyou);
    siro_table[kSiro].siege_fort_level = 6;
    EXPECT_EQ(Kassen_Zenmetsu_Hantei(0), 2);
    siro_table[kSiro].siege_fort_level = 5;
    EXPECT_EQ(Kassen_Zenmetsu_Hantei(0), 0);
}

TEST_F(JunbanTest, SoldiersOnTheWallsStopAtTheFirstUnitThatReachesTheCap) {
    // With a cap of 2,500 the routed unit is skipped and 1,000 + 1,400 = 2,400 is kept, because
    // adding the 100 would reach the cap. With the doubled cap, all three unrouted units count,
    // giving 2,500.
    siro_table[kSiro].fighting_capacity = 2500;
    Butai(1, 0, 21, 1000);
    Butai(1, 1, 22, 1000).haisou = 1;
    Butai(1, 2, 23, 1400);
    Butai(1, 3, 24, 100);
    EXPECT_EQ(Koujousen_SankaHeisuu_Get(0, 1, kSiro), 2400u);  // 2,400 + 100 reaches the cap
    EXPECT_EQ(Koujousen_SankaHeisuu_Get(1, 1, kSiro), 2500u);  // the attacking side's cap is doubled
    // The total of 25 matches the 2,500 unrouted soldiers divided by 100.
    EXPECT_EQ(Kassen_Heisuu_Goukei(1), 25u);
}

TEST_F(JunbanTest, CasualtyRollDrawsInOrderAndStrikesTheRightGeneral) {
    struct Case {
        const char* what;
        int16_t general;
        bool yoriki;
        bool soudaisyou;
        int64_t loss;
        std::vector<int> draws;
        int haisou, zenmetu;
        bool dead, yoriki_dead;
    };
    // Loss equal to the fighting soldiers: a ratio of 100; the modulus 2 x 60 + 400.
    const Case cases[] = {
        {"the division comes first", 21, false, false, 99, {0}, 0, 0, false, false},
        {"no event above the ratio", 21, false, false, 100, {100}, 0, 0, false, false},
        {"event, the fall test passed", 21, false, false, 100, {99, 8220}, 0, 0, false, false},
        {"event, fall", 21, false, false, 100, {0, 9000, 199}, 1, 1, true, false},
        {"event, r3 too high", 21, false, false, 100, {0, 9000, 200}, 0, 0, false, false},
        {"commander never falls", 21, false, true, 100, {0}, 0, 0, false, false},
        {"attached: k 0, the general holds", kTaisyou, true, false, 100, {0, 0, 0}, 1, 0, false, false},
        {"attached: k 0, the general falls", kTaisyou, true, false, 100, {0, 0, 9000, 0}, 1, 1, true, false},
        {"attached: k 1, the attached falls", kTaisyou, true, false, 100, {0, 1, 9000, 0}, 1, 0, false, true},
        {"garrison destroyed", kKassenSyubihei, false, false, 100, {0, 6741, 199}, 1, 1, false, false},
        {"garrison holds at T", kKassenSyubihei, false, false, 100, {0, 6740}, 0, 0, false, false},
    };
    // Each case lists the scripted draws in the order the roll consumes them. kTaisyou carries
    // kYoriki as its first attached general, and the three garrison abilities are set in every
    // case.
    for (const Case& c : cases) {
        Kassen_Clear();
        // The garrison id is not used as a table index; general 21's death flag is reset in its
        // place.
        busho_table[c.general == kKassenSyubihei ? 21 : c.general].dead = 0;
        busho_table[kYoriki].dead = 0;
        busho_table[kTaisyou].attached[0] = kYoriki;
        kassen.syubihei_nouryoku[0] = 30;
        kassen.syubihei_nouryoku[1] = 20;
        kassen.syubihei_nouryoku[2] = 10;
        kassen_butai& u = Butai(1, 0, c.general, 100);
        // The commander is either the unit's own general, for the case that must never fall, or
        // kMamoriTousyu.
        kassen.soudaisyou[1] = c.soudaisyou ? c.general : kMamoriTousyu;
        {
            // The scripted draws are in force only for the roll; their scope ends before the
            // checks.
            ScriptedDraws draws(c.draws);
            Koujousen_BusyoHigai_Hantei(0, 1, 0, c.loss);
        }
        EXPECT_EQ(u.haisou, c.haisou) << c.what;
        EXPECT_EQ(u.zenmetu, c.zenmetu) << c.what;
        // Skipped for the garrison id, which is not a valid general.
        if (Busho_Id_Valid(c.general)) {
            EXPECT_EQ(busho_table[c.general].dead == 1, c.dead) << c.what;
        }
        EXPECT_EQ(busho_table[kYoriki].dead == 1, c.yoriki_dead) << c.what;
        // When the attached general dies, the attached slot is emptied to -1.
        if (c.yoriki_dead) {
            EXPECT_EQ(busho_table[kTaisyou].attached[0], -1) << c.what << ": the list closes up";
        }
    }
}

}  // namespace
