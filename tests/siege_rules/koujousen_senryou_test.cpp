// A castle changing hands: the capture, the losing house, a submitting group, a subordinate house,
// the units entering the castle and a group's main castle chosen again.
#include "siege_rules/koujousen_senryou.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/senryaku_syutujin.h"
#include "kassen_rules/bushog_honjou.h"
#include "siege_rules/koujousen_nyuujou.h"
#include "support/koujousen_world.h"

namespace {

// SetUp leaves castle kSiro with values that a capture changes, a level-3 fort owned by kSeme, and
// the two heads as the commanders.
class SenryouTest : public KoujousenWorld {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        // Castle 2 as a siege leaves it: values to change, a fort of the attacker before it.
        siro& c = siro_table[kSiro];
        c.max_level = 5;
        c.provisions = 1000;
        c.kokudaka = 100000;
        c.town = 1000;
        c.support = 50;
        c.public_order = 50;
        c.harvest_rate = 100;
        c.garrison = 500;
        c.siege_fort_level = 3;
        c.siege_fort_house = kSeme;
        // A countdown of 99 against support 50 keeps the former-holder record unchanged unless a
        // case lowers it.
        c.former_countdown = 99;
        c.former_house = -1;
        c.former_group = -1;
        c.holder_code = 4;
        kassen.soudaisyou[0] = kSemeTousyu;
        kassen.soudaisyou[1] = kMamoriTousyu;
        kassen.kougeki_group = -1;
        kassen.bougyo_group = -1;
        // A stipend of 25,000 at rank 3 makes the capture's cut of the lord's pay visible; the
        // plain capture expects 2,000.
        busho_table[kJousyu].stipend = 25000;
        busho_table[kJousyu].rank = 3;
        daimyouk_table[kMamori].rank = 1;
    }
};

// Draws of a capture: level (only at level 0), town, harvest, maximum level (only above 1).
TEST_F(SenryouTest, CaptureChangesTheCastleAsTheStepsSay) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<int> draws;
        std::function<void()> check;
    };
    siro& c = siro_table[kSiro];
    // Each case changes the world in set, runs one capture with its draws and reads the result in
    // check. The check lambdas take c by reference, so they see the castle as the capture leaves
    // it.
    const Case cases[] = {
        {"a fort fight clears only the fort",
         [] { kassen.tukejiro_sen = 1; },
         {},
         [&] {
             // With tukejiro_sen set, only the fort is cleared and no draws are taken. House,
             // provisions, town and stipend keep SetUp's values.
             EXPECT_EQ(c.siege_fort_level, 0);
             EXPECT_EQ(c.siege_fort_house, -1);
             EXPECT_EQ(c.house, kMamori);
             EXPECT_EQ(c.provisions, 1000);
             EXPECT_EQ(c.town, 1000);
             EXPECT_EQ(busho_table[kJousyu].stipend, 25000);
         }},
        {"the plain capture",
         [] {},
         {0, 100, 1},
         [&] {
             // Level 5 takes no level draw, so the three draws go to town (0 gives 900), harvest
             // (100 gives 80) and maximum level (1 lowers it to 4, and the level with it).
             EXPECT_EQ(c.house, kSeme);
             EXPECT_EQ(c.group, -1);
             EXPECT_EQ(c.lord, kSemeTousyu);
             EXPECT_EQ(c.holder_code, 0);
             EXPECT_EQ(c.provisions, 1300);  // 500 below kokudaka / 100 + 300
             EXPECT_EQ(c.town, 900);
             EXPECT_EQ(c.harvest_rate, 80);
             // A plain capture drops support by 5 and public order by 10, and empties the
             // garrison.
             EXPECT_EQ(c.support, 45);
             EXPECT_EQ(c.public_order, 40);
             EXPECT_EQ(c.garrison, 0);
             EXPECT_EQ(c.siege_fort_level, 0);
             EXPECT_EQ(c.siege_fort_house, -1);
             EXPECT_EQ(c.max_level, 4);  // -(r % 2) lowering the level
             EXPECT_EQ(c.level, 4);
             // The former lord keeps no castle: 25,000 at rank 1 is 2,500, down to 2,000.
             EXPECT_EQ(busho_table[kJousyu].stipend, 2000);
             EXPECT_EQ(c.former_countdown, 99);  // the record stays when not below the support
         }},
        {"level 0 comes back at 1..3", [&] { c.level = 0; }, {5, 100, 0, 0}, [&] { EXPECT_EQ(c.level, 3); }},
        {"an abandoned castle stays at 0",
         [&] {
             // Level 0 normally comes back through a draw (draw 5 gave 3 in the case above), but
             // an abandoned castle keeps 0.
             c.level = 0;
             c.abandoned = 1;
         },
         {0, 0, 0},
         [&] { EXPECT_EQ(c.level, 0); }},
        {"town 1,000 keeps 800 at draw 100", [] {}, {100, 0, 0}, [&] { EXPECT_EQ(c.town, 800); }},
        {"no old lord: handed over even to the same owner",
         [&] {
             // With no lord, the castle goes to the attacking commander even though kSeme already
             // owns it.
             c.house = kSeme;
             c.lord = -1;
             kassen.bougyo_ke = kSeme;
         },
         {0, 0, 0},
         [&] { EXPECT_EQ(c.lord, kSemeTousyu); }},
        {"same owner with a lord: group, lord and holder code stay",
         [&] {
             // When the owner stays and a lord is set, group, lord and holder code are left as
             // they were.
             c.house = kSeme;
             c.lord = 11;
             c.group = kGroup;
             kassen.bougyo_ke = kSeme;
         },
         {0, 0, 0},
         [&] {
             EXPECT_EQ(c.lord, 11);
             EXPECT_EQ(c.group, kGroup);
             EXPECT_EQ(c.holder_code, 4);
         }},
        {"both owners -1: the attacking group's leader takes it",
         [&] {
             // With both sides' house ids at 255 and the castle's house at -1, the castle goes to
             // group 8 and its leader 11 becomes lord; the house stays -1.
             c.house = -1;
             kassen.bougyo_ke = 255;
             kassen.kougeki_ke = 255;
             kassen.kougeki_group = 8;
             bushog_table[8].leader = 11;
         },
         {0, 0, 0},
         [&] {
             EXPECT_EQ(c.house, -1);
             EXPECT_EQ(c.group, 8);
             EXPECT_EQ(c.lord, 11);
         }},
        {"former-holder record of a castle held by a lord",
         [&] { c.former_countdown = 10; },
         {0, 0, 0},
         [&] {
             // The countdown of 10 is below support 50, so it is raised to 50. The lord is not the
             // losing head, so house and group stay -1.
             EXPECT_EQ(c.former_countdown, 50);
             EXPECT_EQ(c.former_house, -1);
             EXPECT_EQ(c.former_group, -1);
         }},
        {"former-holder record of the head's castle",
         [&] {
             c.former_countdown = 10;
             // With the losing head as lord, the record names kMamori as the former house.
             c.lord = kMamoriTousyu;
         },
         {0, 0, 0},
         [&] { EXPECT_EQ(c.former_house, kMamori); }},
        {"the player loses the castle: its support falls",
         [] {
             // Here the player defends, sides are swapped and the capture runs with argument 1;
             // support again ends at 45.
             kassen.sikou_kougeki = 1;
             kassen.soudaisyou[0] = kMamoriTousyu;
             kassen.soudaisyou[1] = kSemeTousyu;
         },
         {0, 0, 0},
         [&] { EXPECT_EQ(c.support, 45); }},
        {"the attacking commander of the old holder keeps the support",
         [] { busho_table[kSemeTousyu].house = kMamori; },
         {0, 0, 0},
         [&] { EXPECT_EQ(c.support, 50); }},
        {"stipend 5,000 at rank 1 falls to level x 1,000",
         [] { busho_table[kJousyu].stipend = 5000; },
         {0, 0, 0},
         [] { EXPECT_EQ(busho_table[kJousyu].stipend, 3000); }},
        {"kept: a rank-0 house is raised to rank 1",
         [] { daimyouk_table[kMamori].rank = 0; },
         {0, 0, 0},
         [] {
             // A rank-0 house is first lifted to rank 1, so its lord's stipend is cut as at rank 1
             // and ends at 2,000.
             EXPECT_EQ(daimyouk_table[kMamori].rank, 1);
             EXPECT_EQ(busho_table[kJousyu].stipend, 2000);
         }},
        {"a losing house with an active general is untouched",
         [] {},
         {0, 0, 0},
         [] {
             // While kMamori still has a general who is not absent, fall_count stays 0 and the
             // main castle stays 3.
             EXPECT_EQ(daimyouk_table[kMamori].fall_count, 0);
             EXPECT_EQ(daimyouk_table[kMamori].main_castle, 3);
         }},
        {"without one and with one castle left it rests 6..15",
         [] {
             // Every kMamori general is made absent and castles 3 and 4 are given up, leaving one
             // castle. These draws put fall_count at 15, the top of 6 to 15.
             for (busho& b : busho_table)
                 if (b.house == kMamori)
                     b.absent = 1;
             siro_table[3].house = siro_table[4].house = -1;
         },
         {9, 0, 0, 0},
         [] { EXPECT_EQ(daimyouk_table[kMamori].fall_count, 15); }},
        {"without one and with two its main castle moves to the best",
         [] {
             // With two castles left, both at level 7, the higher kokudaka of 20 wins and castle 4
             // becomes the main castle.
             for (busho& b : busho_table)
                 if (b.house == kMamori)
                     b.absent = 1;
             siro_table[4].level = 7;
             siro_table[3].level = 7;
             siro_table[3].kokudaka = 10;
             siro_table[4].kokudaka = 20;
         },
         {0, 0, 0},
         [] { EXPECT_EQ(daimyouk_table[kMamori].main_castle, 4); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Again() runs before each case's own set, so each case starts from the fixture rather
        // than from the previous case.
        Again();
        k.set();
        {
            ScriptedDraws draws(k.draws);
            // The argument is sikou_kougeki, which only the player-loses case sets.
            Kassen_Siro_Senryou(kassen.sikou_kougeki);
        }
        k.check();
    }
}

// The defending group, serving kMamori, submits to kSeme: it becomes tozama with loyalty 200 and
// ceiling 100. Its head and member move to kSeme, and castle 4 moves too, holder code 3 becoming
// 4. Its slot for kSeme becomes served while kMamori's is cleared.
TEST_F(SenryouTest, DefendingGroupSubmitsAsOutsideVassals) {
    kassen.bougyo_group = kGroup;
    Fixture_GroupSlot(kGroup, kMamori, BUSHOG_KANKEI_SERVED);
    siro_table[4].holder_code = 3;
    Kassen_BushogKouhuku_Exec(0);
    const bushog& g = bushog_table[kGroup];
    EXPECT_EQ(g.state, BUSHOG_TOZAMA);
    EXPECT_EQ(g.house, kSeme);
    EXPECT_EQ(g.loyalty, 200);
    EXPECT_EQ(g.loyalty_ceiling, 100);
    EXPECT_EQ(busho_table[kGroupTousyu].house, kSeme);
    EXPECT_EQ(busho_table[kGroupMember].house, kSeme);
    EXPECT_EQ(siro_table[4].house, kSeme);
    EXPECT_EQ(siro_table[4].holder_code, 4);
    for (const bushog_kankei_daimyou& k : g.house_slots) {
        if (k.house == kSeme) {
            EXPECT_EQ(k.kind, BUSHOG_KANKEI_SERVED);
        }
        if (k.house == kMamori) {
            EXPECT_EQ(k.kind, BUSHOG_KANKEI_NASI);
        }
    }
}

// kMamori becomes subordinate to kSeme: the pair's kinds become MEISYU and JUUZOKU, with value and
// base 250 and counter 0 whatever they held. Wars with 3 and enmity with 5 stay, while the
// alliance with 4 is dropped on both sides.
TEST_F(SenryouTest, DefendingHouseBecomesSubordinateKeepingWarsAndEnmities) {
    Fixture_House(3, -1, -1);
    Fixture_House(4, -1, -1);
    Fixture_House(5, -1, -1);
    Fixture_Kankei(kMamori, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(kMamori, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(kMamori, 5, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    Fixture_KankeiPair(kMamori, kSeme, 230, 5, 248);
    daimyouk_table[kMamori].standing = 0;
    daimyouk_table[kSeme].standing = 20;
    Kassen_DaimyoukJuuzoku_Exec(0);
    const daimyouk_kankei& dl = daimyouk_table[kMamori].kankei[kSeme];
    const daimyouk_kankei& ld = daimyouk_table[kSeme].kankei[kMamori];
    EXPECT_EQ(dl.kind, KANKEI_MEISYU);
    EXPECT_EQ(ld.kind, KANKEI_JUUZOKU);
    for (const daimyouk_kankei* k : {&dl, &ld}) {
        EXPECT_EQ(k->value, 250);
        EXPECT_EQ(k->base_value, 250);
        EXPECT_EQ(k->act_counter, 0);
    }
    EXPECT_EQ(daimyouk_table[kMamori].standing, 0);
    EXPECT_EQ(daimyouk_table[kSeme].standing, 20);
    EXPECT_EQ(daimyouk_table[kMamori].kankei[3].kind, KANKEI_KOUSEN);
    EXPECT_EQ(daimyouk_table[kMamori].kankei[5].kind, KANKEI_SYUKUTEKI);
    EXPECT_EQ(daimyouk_table[kMamori].kankei[4].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[4].kankei[kMamori].kind, KANKEI_NASI);
    // At standing 0 nothing moved. With 5 and 7, one point passes from kMamori to kSeme, giving 4
    // and 8.
    daimyouk_table[kMamori].standing = 5;
    daimyouk_table[kSeme].standing = 7;
    Kassen_DaimyoukJuuzoku_Exec(0);
    EXPECT_EQ(daimyouk_table[kMamori].standing, 4);
    EXPECT_EQ(daimyouk_table[kSeme].standing, 8);
}

// Marked units of side 0 are stationed in the castle, and a second sortie is booked in the first
// free row of senryaku_syutujin.
TEST_F(SenryouTest, MarkedUnitsEnterTheCastleAndTheForceIsBookedForASecondSortie) {
    for (senryaku_syutujin_rec& r : senryaku_syutujin)
        r.castle = -1;
    // Row 0 is taken, so the booking goes to row 1 and row 2 stays free.
    senryaku_syutujin[0].castle = 0;  // taken
    Fixture_Attach(11, 13);
    // General 13 is attached to 11 and is stationed along with it without a unit of its own.
    busho_table[13].attached_to = 11;
    // Thirteen units are made so that row 12 exists; rows 0 to 2 are then given generals 11, 12
    // and kSemeTousyu.
    for (int i = 0; i < 13; ++i)
        Butai(0, i, static_cast<int16_t>(100 + i));
    Butai(0, 0, 11);
    Butai(0, 1, 12);
    Butai(0, 2, kSemeTousyu);
    for (int16_t g = 100; g < 113; ++g)
        Fixture_General(g, kSeme);
    busho_table[kSemeTousyu].troop_sources[4].soldiers = 100;  // holds house troops
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[2] = 1;
    // Rows 0, 2 and 12 carry the first mark; rows 2 and 1 carry the second.
    siji_sagyou.gyou_sentaku[12] = 1;  // the thirteenth unit
    siji_sagyou.gyou_sentaku[kNyuujouMark2 + 2] = 1;
    siji_sagyou.gyou_sentaku[kNyuujouMark2 + 1] = 1;  // second mark without the first
    Koujousen_Nyuujou_Exec(0);
    for (const int16_t g : {int16_t{11}, int16_t{13}, kSemeTousyu, int16_t{112}}) {
        EXPECT_EQ(busho_table[g].stationed, 1) << g;
        EXPECT_EQ(busho_table[g].stationed_castle, kSiro) << g;
    }
    // Unit 1 has only the second mark and is not stationed.
    EXPECT_EQ(busho_table[12].stationed, 0);
    // kSemeTousyu, marked twice and holding house troops, is the only general listed. The booked
    // row names only 11, with -1 in every other place.
    EXPECT_EQ(siji_sagyou.busyo_kazu, 1);
    EXPECT_EQ(siji_sagyou.busyo_list[0], kSemeTousyu);
    const senryaku_syutujin_rec& row = senryaku_syutujin[1];
    EXPECT_EQ(row.castle, kSiro);
    const int16_t expected[12] = {11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(row.generals[i], expected[i]) << i;
    EXPECT_EQ(senryaku_syutujin[2].castle, -1);
    // The castle's road neighbours are listed in link order.
    EXPECT_EQ(siji_sagyou.castle_count, 4);
    EXPECT_EQ(siji_sagyou.castle_list[2], 3);
}

// When the player defends and loses, Exec(1) stations side 1's marked unit (row 1, general 12) and
// leaves side 0's unit count back at 2.
TEST_F(SenryouTest, DefendingPlayerLosingTheCastleStationsTheMarkedAttackers) {
    kassen.sikou_kougeki = 1;
    Butai(0, 0, kTaisyou);
    Butai(0, 1, kJousyu);
    Butai(1, 0, 11);
    Butai(1, 1, 12);
    siji_sagyou.gyou_sentaku[1] = 1;
    Koujousen_Nyuujou_Exec(1);
    EXPECT_EQ(kassen.butai_kazu[0], 2) << "side 0's count restored";
    EXPECT_EQ(busho_table[12].stationed, 1);
    EXPECT_EQ(busho_table[12].stationed_castle, kSiro);
    EXPECT_EQ(busho_table[11].stationed, 0);
    EXPECT_EQ(siji_sagyou.castle_count, 4);
}

// With every row's castle set to 0, no row is free: Senryaku_Syutujin_Kiroku returns 0 and changes
// no row.
TEST_F(SenryouTest, SortieTableFullBooksNothing) {
    for (senryaku_syutujin_rec& r : senryaku_syutujin)
        r.castle = 0;
    const int16_t g[2] = {11, 12};
    EXPECT_EQ(Senryaku_Syutujin_Kiroku(kSiro, g, 2), 0);
    for (const senryaku_syutujin_rec& r : senryaku_syutujin)
        EXPECT_EQ(r.castle, 0);
}

// A head retreats into his group's main castle 3. If he is in his own heir list, nothing changes.
// Otherwise castle 3 leaves the group and castle 6 becomes the main castle, with the head as lord
// and holder code 0. Its former lord becomes MIBUN_SAMURAI with stipend 1,000 and no residence.
TEST_F(SenryouTest, HeadRetreatingIntoHisGroupsMainCastleMovesIt) {
    constexpr int16_t kLordGroup = 9;
    const auto set = [] {
        Fixture_Group(kLordGroup, BUSHOG_LORD, kMamori, kMamoriTousyu).main_castle = 3;
        siro_table[3].group = kLordGroup;
        siro_table[3].lord = kMamoriTousyu;
        siro_table[6].house = kMamori;
        siro_table[6].group = kLordGroup;
        siro_table[6].lord = kTyuuton;
        Fixture_Member(kLordGroup, kTyuuton);
        busho_table[kTyuuton].residence = 6;
        busho_table[kTyuuton].stipend = 9000;
    };
    set();
    Fixture_Heir(kMamori, kMamoriTousyu);
    Bushog_Honjou_Saisentei(kMamori, 3);
    EXPECT_EQ(siro_table[3].group, kLordGroup);  // a head in his own heir list changes nothing
    EXPECT_EQ(bushog_table[kLordGroup].main_castle, 3);

    Again();
    set();
    // This second run repeats set() without the heir entry.
    Bushog_Honjou_Saisentei(kMamori, 3);
    EXPECT_EQ(siro_table[3].group, -1);
    EXPECT_EQ(bushog_table[kLordGroup].main_castle, 6);
    EXPECT_EQ(siro_table[6].group, kLordGroup);
    EXPECT_EQ(siro_table[6].lord, kMamoriTousyu);
    EXPECT_EQ(siro_table[6].holder_code, 0);
    const busho& l = busho_table[kTyuuton];
    EXPECT_EQ(l.mibun, MIBUN_SAMURAI);
    EXPECT_EQ(l.stipend, 1000);
    EXPECT_EQ(l.residence, -1);
}

// Both pick the higher level, then the higher kokudaka, so castles 3 and 4 at level 7 with
// kokudaka 20 give 4. On a full tie, Get2 keeps the earlier in the list (4 before 3) and Get the
// lower id (3). An empty list gives -1.
TEST_F(SenryouTest, BestCastleByLevelThenKokudaka) {
    siro_table[3].level = siro_table[4].level = 7;
    siro_table[3].kokudaka = 10;
    siro_table[4].kokudaka = 20;
    std::array<int16_t, SIRO_LIST_MAX> l;
    l.fill(-1);
    l[0] = 2;
    l[1] = 4;
    l[2] = 3;
    EXPECT_EQ(SiroList_JoukakuMax_Get2(3, l), 4);
    EXPECT_EQ(SiroList_JoukakuMax_Get(l), 4);
    siro_table[3].kokudaka = 20;
    EXPECT_EQ(SiroList_JoukakuMax_Get2(3, l), 4);  // the earlier on a full tie
    EXPECT_EQ(SiroList_JoukakuMax_Get(l), 3);      // the lower id on a full tie
    l.fill(-1);
    EXPECT_EQ(SiroList_JoukakuMax_Get2(0, l), -1);
    EXPECT_EQ(SiroList_JoukakuMax_Get(l), -1);
}

}  // namespace
