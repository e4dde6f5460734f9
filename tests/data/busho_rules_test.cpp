/*
 * Tests the rules that read and edit general, group and castle records against a fixture world
 * that is reset before every test. The areas covered are ability values with rank, grade and
 * attached-general bonuses, gun limits, castle and allegiance lookup, standing and retreat
 * classes, name assembly, removal from packed slot arrays, whether a group touches a house by road
 * or sea, and the clearing of per-turn marks. Tests that expect a bad id to reach the debug hook
 * register that expectation before making the call.
 */
#include "data/busho_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

class BushoRules : public ::testing::Test {
protected:
    // Resetting here lets each test create only the records it reads, with ids such as 100 free at
    // the start.
    void SetUp() override { Fixture_World_Reset(); }
};

// Ten times rank 10 is 100, and that value replaces every stored ability, whether it was 40, 99, 0
// or 70, in both the computed read and the rank read.
TEST_F(BushoRules, RankTenLiftsEveryAbilityToAHundred) {
    busho& b = Fixture_General(100, DAIMYOUK_NONE);
    b.rank = 10;
    b.valour = 40;
    b.politics = 99;
    b.strategy = 0;
    b.leadership = 70;
    for (nouryoku_kind k : {NOURYOKU_BUYUU, NOURYOKU_SEIJI, NOURYOKU_TIBOU, NOURYOKU_TOUSOTU}) {
        EXPECT_EQ(Busyo_Nouryoku_Keisan(k, 100), 100) << int(k);
        EXPECT_EQ(Busyo_NouryokuRank_Get(k, 100), 100) << int(k);
    }
}

// The ability computed from the rank follows the held 255 rather than the stored valour of 90.
TEST_F(BushoRules, TenTimesALargeRankHoldsAt255InsteadOfWrapping) {
    busho& b = Fixture_General(100, DAIMYOUK_NONE);
    b.rank = 26;  // 260 would wrap to 4 in a byte
    b.valour = 90;
    EXPECT_EQ(Busyo_Rank10_Get(100), 255);
    EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, 100), 255);
    EXPECT_EQ(Busyo_NouryokuRank_Get(NOURYOKU_BUYUU, 100), 255);
}

TEST_F(BushoRules, KindsFollowThisNumbering) {
    busho& b = Fixture_General(100, DAIMYOUK_NONE);
    // Distinct values 11 to 44 make any mix-up between ability kinds and fields visible.
    b.valour = 11;
    b.leadership = 22;
    b.strategy = 33;
    b.politics = 44;
    b.grade_strategy = 2;
    EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, 100), 11);
    EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, 100), 44);  // kind 1 is politics here
    EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, 100), 33);
    EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_TOUSOTU, 100), 22);
    EXPECT_EQ(Busyo_NouryokuRank_Get(NOURYOKU_TIBOU, 100), 140);  // the grade's value, not 33
    // A kind number outside the four known kinds reads 0 rather than any field.
    EXPECT_EQ(Busyo_NouryokuRank_Get(static_cast<nouryoku_kind>(7), 100), 0);
}

// The results fit adding half the best attached general's lead, rounded down. 61 over 60 adds
// nothing, 62 gives 61, and 80 gives 70, while a weaker attached general leaves the own value of
// 60.
TEST_F(BushoRules, AttachedGeneralHelpsOnlyFromTwoPointsBetter) {
    struct Case {
        uint8_t own, best, expected;
    };
    for (const Case c : {Case{60, 61, 60}, Case{60, 62, 61}, Case{60, 80, 70}, Case{60, 10, 60}}) {
        Fixture_World_Reset();
        Fixture_General(100, 0).politics = c.own;
        // A second attached general five points below the best shows that only the best one
        // counts.
        Fixture_General(101, 0).politics = c.best - 5;
        Fixture_General(102, 0).politics = c.best;
        Fixture_Attach(100, 101);
        Fixture_Attach(100, 102);
        EXPECT_EQ(Busyo_NouryokuYoriki_Get(NOURYOKU_SEIJI, 100), c.expected) << int(c.best);
        EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, 100), c.expected) << int(c.best);
    }
}

// Ids past the end of the table, and negative ids, read as 1 for both kinds of read.
TEST_F(BushoRules, IdOutsideTheTableYieldsOne) {
    EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, 3000), 1);
    EXPECT_EQ(Busyo_NouryokuRank_Get(NOURYOKU_BUYUU, 3000), 1);
    EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, -1), 1);
}

// Grades 0 to 5 step down by 40 from 220, grade 6 is 250, and grade 255 reads the same 250. Bands
// are 50 wide with inclusive upper bounds: 50 is band 1 and 51 band 2, 200 is still band 4 and 201
// starts band 5.
TEST_F(BushoRules, GradeValuesAndBands) {
    const uint8_t values[] = {220, 180, 140, 100, 60, 20, 250};
    for (uint8_t grade = 0; grade <= 6; ++grade)
        EXPECT_EQ(Nouryoku_Rank_Value(grade), values[grade]);
    EXPECT_EQ(Nouryoku_Rank_Value(255), 250);
    struct Band {
        uint8_t value, band;
    };
    for (const Band b :
         {Band{0, 1}, Band{50, 1}, Band{51, 2}, Band{101, 3}, Band{151, 4}, Band{200, 4}, Band{201, 5}}) {
        EXPECT_EQ(Nouryoku_Rank5_Get(b.value), b.band) << int(b.value);
        EXPECT_EQ(Nouryoku_Rank5Gyaku_Get(b.value), 6 - b.band) << int(b.value);
    }
}

// The limit is the soldier count times the smaller of two percentages: the year term and strategy
// / 8 + 10. With 1000 soldiers and 10 % that is 100 guns.
TEST_F(BushoRules, GunLimitFollowsTheYearAndStrategy) {
    busho& b = Fixture_General(100, 0);
    b.soldiers = 1000;
    b.strategy = 200;  // 200 / 8 + 10 = 35 %, more than the year term
    sys.year = 1541;
    EXPECT_EQ(Busyo_TeppouJougen_Get(100), 0u);
    EXPECT_EQ(Busyo_TeppouJougen_Check(100), 0);
    sys.year = 1560;  // (1560 - 1540) / 2 = 10 %
    EXPECT_EQ(Busyo_TeppouJougen_Get(100), 100u);
    // Against a limit of 100, 98 guns passes the check and 99 does not, so the boundary lies below
    // the limit itself.
    b.guns = 98;
    EXPECT_EQ(Busyo_TeppouJougen_Check(100), 1);
    b.guns = 99;
    EXPECT_EQ(Busyo_TeppouJougen_Check(100), 0);
    b.strategy = 0;  // 10 %: the smaller term
    sys.year = 1600;
    EXPECT_EQ(Busyo_TeppouJougen_Get(100), 100u);
    sys.year = 1500;  // before 1540 the year term stays 0
    EXPECT_EQ(Busyo_TeppouJougen_Get(100), 0u);
}

// The castle is chosen in this order: the stationed castle when the flag is set and one is given,
// then the serving castle, then the residence.
TEST_F(BushoRules, CastleOfAGeneral) {
    busho& b = Fixture_General(100, 0);
    b.residence = 3;
    EXPECT_EQ(Busyo_Siro_Get(100), 3);
    b.serving_castle = 4;
    EXPECT_EQ(Busyo_Siro_Get(100), 4);
    b.stationed = 1;  // stationed flag without a stationed castle: the serving castle
    EXPECT_EQ(Busyo_Siro_Get(100), 4);
    b.stationed_castle = 5;
    EXPECT_EQ(Busyo_Siro_Get(100), 5);
    b.stationed = 0;
    EXPECT_EQ(Busyo_Siro_Get(100), 4);
}

// The answer depends on the asking house as well as the general. Unaffiliated group leader 140
// reads 4 for house 3 but 2 for house 0. Plain house-0 general 150 reads 0 for house 3 but 2 for
// his own house. Outside-vassal member 130 reads 1 for both.
TEST_F(BushoRules, AllegianceCodes) {
    Fixture_Group(30, BUSHOG_TOZAMA, 0, 130);
    Fixture_General(130, 0, 30);
    Fixture_Group(40, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 140);
    Fixture_General(140, DAIMYOUK_NONE, 40);
    Fixture_General(150, 0);
    Fixture_General(151, 0);
    Fixture_Attach(150, 151);
    EXPECT_EQ(Busyo_Kizoku_Get(3, 130), 1);
    EXPECT_EQ(Busyo_Kizoku_Get(3, 140), 4);
    EXPECT_EQ(Busyo_Kizoku_Get(3, 150), 0);
    EXPECT_EQ(Busyo_Kizoku_Get(0, 151), 3);
    EXPECT_EQ(Busyo_Kizoku_Get(0, 130), 1);
    EXPECT_EQ(Busyo_Kizoku_Get(0, 140), 2);
    EXPECT_EQ(Busyo_Kizoku_Get(0, 150), 2);
}

// One house with its head and heirs, groups of states 1 to 4 and generals outside any house: each
// row is a general with his standing, membership and retreat class.
TEST_F(BushoRules, StandingMembershipAndRetreatClasses) {
    Fixture_House(0, 0, 0);
    daimyouk_table[0].heirs[0] = 1;
    daimyouk_table[0].heirs[1] = 2;
    Fixture_General(0, 0, BUSHOG_NONE, MIBUN_TOUSYU).residence = 0;
    Fixture_Castle(0, 0, 0, 0);
    Fixture_General(1, 0, BUSHOG_NONE, MIBUN_YOTUGI).residence = 1;
    Fixture_Castle(1, 0, 0, 1);
    Fixture_General(2, 0, BUSHOG_NONE, MIBUN_YOTUGI);
    Fixture_General(3, 0, BUSHOG_NONE, MIBUN_KAROU).residence = 3;
    Fixture_Castle(3, 0, 0, 3);
    // A group of state 2 with its leader, a member lord, a lord outside the member slots, a member
    // and a general of the group who is none of these.
    Fixture_Group(20, BUSHOG_LORD, 0, 4);
    bushog_table[20].members[1] = 5;
    bushog_table[20].members[2] = 7;
    Fixture_General(4, 0, 20, MIBUN_SYUKUSYOU).residence = 4;
    Fixture_General(5, 0, 20).residence = 5;
    Fixture_Castle(5, 0, 0, 5, 20);
    Fixture_General(6, 0, 20).residence = 6;
    Fixture_Castle(6, 0, 0, 6, 20);
    Fixture_General(7, 0, 20);
    Fixture_General(8, 0, 20);
    // General 9 belongs to no group but governs province 3. His row reads standing 255 and the
    // same retreat classes as 53, who never appeared.
    kuni_table[3].governor = 9;
    Fixture_General(9, 0);
    Fixture_Group(10, BUSHOG_INSIDE, 0, 10);
    bushog_table[10].members[1] = 11;
    Fixture_General(10, 0, 10);
    Fixture_General(11, 0, 10);
    Fixture_Group(30, BUSHOG_TOZAMA, 0, 30);
    bushog_table[30].members[1] = 31;
    Fixture_General(30, 0, 30, MIBUN_SYUKUSYOU);
    Fixture_General(31, 0, 30).residence = 31;
    Fixture_Castle(31, 1, 0, 31, 30);
    Fixture_Group(40, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 40);
    bushog_table[40].members[1] = 41;
    Fixture_General(40, DAIMYOUK_NONE, 40, MIBUN_SYUKUSYOU).residence = 40;
    Fixture_Castle(40, 2, DAIMYOUK_NONE, 40, 40);
    Fixture_General(41, DAIMYOUK_NONE, 40);
    Fixture_General(50, DAIMYOUK_NONE, BUSHOG_NONE, MIBUN_RONIN);
    Fixture_Attach(3, 50);
    Fixture_General(51, DAIMYOUK_JISYA).fixed_class = 2;
    Fixture_General(52, DAIMYOUK_NONE, BUSHOG_NONE, MIBUN_RONIN).fixed_class = 5;
    busho_table[53].mibun = MIBUN_SAMURAI;  // never appeared

    // The second retreat classification has no row for a member lord: a lord ranks before a member.
    struct Row {
        int16_t general;
        uint8_t mibun, syozoku, taikyaku, taikyaku2;
    };
    // Each row gives the general, his standing, his membership as read with -1 for the house, and
    // his two retreat classes, where 255 means none, as for general 3. The schemes agree up to
    // general 5. From general 6 on, the second runs one to three lower, for example 6 against 5
    // and 24 against 21.
    const Row rows[] = {
        {0, 0, 0, 1, 1},      {1, 1, 1, 2, 2},     {2, 1, 1, 3, 3},    {3, 2, 3, 255, 255},
        {4, 3, 3, 4, 4},      {5, 7, 3, 5, 5},     {6, 7, 3, 6, 5},    {7, 7, 4, 7, 6},
        {8, 7, 4, 8, 7},      {9, 255, 2, 16, 14}, {10, 7, 4, 14, 12}, {11, 7, 4, 15, 13},
        {30, 4, 4, 9, 8},     {31, 4, 3, 10, 9},   {40, 5, 3, 17, 15}, {41, 5, 4, 20, 17},
        {50, 255, 4, 22, 19}, {51, 6, 4, 23, 20},  {52, 8, 4, 24, 21}, {53, 255, 255, 16, 14},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Busyo_Mibun_Get(r.general), r.mibun) << "general " << r.general;
        EXPECT_EQ(Busyo_Syozoku_Get(-1, r.general), r.syozoku) << "general " << r.general;
        EXPECT_EQ(Busyo_TaikyakuBunrui_Get(r.general), r.taikyaku) << "general " << r.general;
        EXPECT_EQ(Busyo_TaikyakuBunrui2_Get(r.general), r.taikyaku2) << "general " << r.general;
    }
    // Ids outside the table on both sides must reach the debug hook and read 255. Standing also
    // reads 255 for id -1.
    Expect_Hook("Busyo_TaikyakuBunrui_Get");
    Expect_Hook("Busyo_TaikyakuBunrui2_Get");
    EXPECT_EQ(Busyo_TaikyakuBunrui_Get(-1), 255);
    EXPECT_EQ(Busyo_TaikyakuBunrui2_Get(3000), 255);
    EXPECT_EQ(Busyo_Mibun_Get(-1), 255);
}

TEST_F(BushoRules, NamesTakeTheirFieldsUpToTheFirstNul) {
    busho& b = Fixture_General(100, 0);
    // Each name field is filled to its full 8 bytes with no terminator, so the end of the text
    // must come from the field width. The buffer is prefilled with 'x' so that a missing
    // terminator or an unwritten byte would show.
    std::memcpy(b.family_name, "長宗我部", 8);  // both fields full, no NUL in the record
    std::memcpy(b.given_name, "盛親盛親", 8);
    b.rank = 0x41;  // the byte behind the given name must not join the text
    char buf[NAME_BUF_LEN];
    std::memset(buf, 'x', sizeof buf);
    Busyo_FullName_Make(buf, 100);
    EXPECT_EQ(std::strlen(buf), 16u);
    EXPECT_EQ(std::memcmp(buf, "長宗我部盛親盛親", 16), 0);
    EXPECT_EQ(buf[NAME_BUF_LEN - 1], 0);

    std::memcpy(kuni_table[5].name, "山城\0\0", 6);
    Kuni_Name_Get(buf, 5);
    EXPECT_STREQ(buf, "山城");
    std::memcpy(kuni_table[5].name, "陸奥国", 6);  // a full 6-byte name stops before the region byte
    kuni_table[5].region1 = 0x41;
    Kuni_Name_Get(buf, 5);
    EXPECT_STREQ(buf, "陸奥国");
    // Castle names fill 8 bytes and office names 10, and each is read back whole with nothing
    // after it.
    std::memcpy(siro_table[7].name, "小田原城", 8);
    Siro_Name_Get(buf, 7);
    EXPECT_STREQ(buf, "小田原城");
    std::memcpy(kans_table[9].name, "左近衛大将", 10);
    Kansyoku_Name_Get(buf, 9);
    EXPECT_STREQ(buf, "左近衛大将");
}

TEST_F(BushoRules, RemovingAnAttachedGeneralKeepsTheRestPacked) {
    for (int16_t g : {100, 101, 102, 103})
        Fixture_General(g, 0);
    Fixture_Attach(100, 101);
    Fixture_Attach(100, 102);
    Fixture_Attach(100, 103);
    // Removing the middle of three attached generals moves 103 down into slot 1 and refills the
    // tail with -1. It clears 102's link back to his master but leaves 101's, and the count then
    // reads 2.
    Busyo_Yoriki_Sakujo(100, 102);
    EXPECT_EQ(busho_table[100].attached[0], 101);
    EXPECT_EQ(busho_table[100].attached[1], 103);
    for (int i = 2; i < BUSHO_ATTACHED_MAX; ++i)
        EXPECT_EQ(busho_table[100].attached[i], -1);
    EXPECT_EQ(busho_table[102].attached_to, -1);
    EXPECT_EQ(busho_table[101].attached_to, 100);
    EXPECT_EQ(Busyo_YorikiKazu_Get(100), 2);
    Busyo_Yoriki_Sakujo(-1, 101);  // no master: nothing changes
    EXPECT_EQ(busho_table[101].attached_to, 100);
}

TEST_F(BushoRules, RemovingAMemberClosesUpTheGroupsSlots) {
    Fixture_Group(9, BUSHOG_LORD, 0, 4);
    int16_t* members = bushog_table[9].members;
    std::fill(members, members + BUSHOG_MEMBER_MAX, BUSHO_NONE);
    // The slots start as 4, an empty slot, 5, 6, 5, 7. Removing 5 drops both of his entries and
    // also closes up the empty slot, leaving 4, 6, 7 followed by empties.
    const int16_t before[] = {4, -1, 5, 6, 5, 7};
    std::copy(std::begin(before), std::end(before), members);
    Bushog_Member_Sakujo(9, 5);
    const std::vector<int16_t> after(members, members + BUSHOG_MEMBER_MAX);
    std::vector<int16_t> expected(BUSHOG_MEMBER_MAX, BUSHO_NONE);
    expected[0] = 4;
    expected[1] = 6;
    expected[2] = 7;
    EXPECT_EQ(after, expected);
}

TEST_F(BushoRules, AttachedSoldiersAreSummed) {
    Fixture_General(100, 0).soldiers = 10;
    Fixture_General(101, 0).soldiers = 60000;
    Fixture_General(102, 0).soldiers = 60000;
    Fixture_Attach(100, 101);
    Fixture_Attach(100, 102);
    // Two attached generals of 60000 soldiers each sum to 120000, beyond any 16-bit count, and the
    // master's own 10 soldiers are not included.
    EXPECT_EQ(Busyo_YorikiHeisuu_Get(100), 120000u);
}

TEST_F(BushoRules, BadIdsInRecordsGoToTheDebugHook) {
    busho& b = Fixture_General(100, 0);
    // An attached slot of 3000 and a group of 1200 lie outside their tables. After reporting to
    // the hook, the ability read returns the general's own 50 and the allegiance read answers 0.
    b.attached[0] = 3000;  // a corrupt attached slot
    b.politics = 50;
    b.group = 1200;
    Expect_Hook("Busyo_NouryokuYoriki_Get");
    Expect_Hook("Busyo_Group_State");
    EXPECT_EQ(Busyo_NouryokuYoriki_Get(NOURYOKU_SEIJI, 100), 50);
    EXPECT_EQ(Busyo_Kizoku_Get(3, 100), 0);
}

TEST_F(BushoRules, GroupTouchingAHouseByRoad) {
    Fixture_Group(20, BUSHOG_TOZAMA, 1, 100);
    // Main castle 10 has roads to castle 11 of house 2 and castle 12 of house 3, so the group
    // touches house 3 but not house 4. With no main castle (-1) it touches no house.
    bushog_table[20].main_castle = 10;
    Fixture_Castle(10, 0, 1);
    Fixture_Castle(11, 0, 2);
    Fixture_Castle(12, 0, 3);
    Fixture_Link(10, 11);
    Fixture_Link(10, 12);
    EXPECT_EQ(Bushog_DaimyoukRinsetu_Check(3, 20), 1);
    EXPECT_EQ(Bushog_DaimyoukRinsetu_Check(4, 20), 0);  // no port: no sea route is looked at
    bushog_table[20].main_castle = -1;
    EXPECT_EQ(Bushog_DaimyoukRinsetu_Check(3, 20), 0);
}

TEST_F(BushoRules, CastleMarksOfTheGroupsSeniorGeneralsAreCleared) {
    Fixture_Group(20, BUSHOG_TOZAMA, 1, 100);
    Fixture_General(100, 1, 20, MIBUN_SYUKUSYOU);
    Fixture_General(101, 1, 20, MIBUN_SAMURAI);
    Fixture_General(102, 1, 20, MIBUN_SYUKUSYOU).absent = 1;
    struct Mark {
        int16_t castle, lord;
        int8_t toward;
        bool cleared;
    };
    // Only castle 10 is cleared, because its lord 100 is a senior general of group 20 and its mark
    // points at house 2. Castle 11's mark points at house 3, 12's lord has a lesser standing, and
    // 13's lord is absent.
    const Mark marks[] = {{10, 100, 2, true}, {11, 100, 3, false}, {12, 101, 2, false}, {13, 102, 2, false}};
    for (const Mark& m : marks) {
        siro& s = Fixture_Castle(m.castle, 0, 1, m.lord, 20);
        s.siege_fort_level = 1;
        s.siege_fort_house = m.toward;
    }
    Bushog_SiroJinei_Clear(2, 20);
    for (const Mark& m : marks) {
        EXPECT_EQ(siro_table[m.castle].siege_fort_level, m.cleared ? 0 : 1) << m.castle;
        EXPECT_EQ(siro_table[m.castle].siege_fort_house, m.cleared ? -1 : m.toward) << m.castle;
    }
}

TEST_F(BushoRules, GroupTouchingAHouseBySea) {
    // Port 76 reaches 50, 79, 78, 81, 119, 125, 128 and 131 by sea.
    Fixture_Group(20, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 100);
    bushog_table[20].main_castle = 76;
    // The port level makes castle 76 a port. Setting it to -1 below removes its sea routes, and
    // house 3 is then no longer reached.
    Fixture_Castle(76, 10, DAIMYOUK_NONE, 100, 20).port_level = 1;
    Fixture_Castle(119, 20, 3);
    Fixture_Castle(120, 20, 4);
    EXPECT_EQ(Bushog_DaimyoukRinsetu_Check(3, 20), 1);
    EXPECT_EQ(Bushog_DaimyoukRinsetu_Check(4, 20), 0);  // castle 120 has no sea route from 76
    siro_table[76].port_level = -1;
    EXPECT_EQ(Bushog_DaimyoukRinsetu_Check(3, 20), 0);
}

TEST_F(BushoRules, PerTurnMarksAreCleared) {
    busho& b = Fixture_General(100, 0);
    b.acted = 1;
    b.march_soldiers = 500;
    b.engaged = 1;
    // This clear resets only the acted flag and keeps the march soldiers. The turn-state clear
    // below also zeroes the march soldiers and the engaged flag.
    Busyo_Koudou_Clear();
    EXPECT_EQ(b.acted, 0);
    EXPECT_EQ(b.march_soldiers, 500);
    b.acted = 1;
    Busyo_TurnJoutai_Clear();
    EXPECT_EQ(b.acted, 0);
    EXPECT_EQ(b.march_soldiers, 0);
    EXPECT_EQ(b.engaged, 0);
}

}  // namespace
