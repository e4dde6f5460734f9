// 隣国不穏化: the executor's stability loss, exposure and relation change, the uprising risks of the
// province columns, and the restoration marks with their cache in the sortie table.
#include "commands/gunbi_huon.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cmdscreen_rules/gunbi_jikkou.h"
#include "commands/gunbi_bangou.h"
#include "commands/saikou_kouho.h"
#include "core/gunbi_meirei_types.h"
#include "core/sys.h"
#include "gunbi_jikkou_world.h"

namespace {

// Province 2 is ruled by O; its castles 15 to 19 are set to stability 90 and order 50; castle 10
// and general G are selected; province 2 is the target.
class GunbiHuon : public GunbiJikkouWorld {
protected:
    void SetUp() override {
        GunbiJikkouWorld::SetUp();
        kuni_table[2].dominant_house = O;
        for (int16_t c = 15; c < 20; ++c) {
            siro_table[c].support = 90;
            siro_table[c].public_order = 50;
        }
        Fixture_Gunbi_Sentaku(10, G);
        Province(2);
    }
    // For this command, target_house holds the province number.
    static void Province(int8_t p) { siji_sagyou.target_house = p; }
    template <typename Test>
    static void Ransuu(int count, Test test) {
        // Searches for a seed whose first count draws pass the test, then installs it. A zero seed
        // means none was found; the ASSERT then ends only this helper, not the calling test.
        const uint32_t s = Fixture_Ransuu_Sagasu(count, test);
        ASSERT_NE(s, 0u);
        plat::rand_set_state(s);
    }
    // The sortie record holding the restoration cache of a province.
    static syutujin& Cache(int p) { return syutujin_table[kSyutujinProvinceBase + p]; }
};

TEST_F(GunbiHuon, StabilityFallsByATenthOfIntellectAndTheDraw) {
    // Castle 15 loses 13 (30 to 17). Castle 16 starts at exactly 13 and ends at 0.
    busho_table[G].strategy = 70;
    siro_table[15].support = 30;
    siro_table[16].support = 13;
    // Both draws end in 55 mod 100, so the loss is the same at both castles.
    Ransuu(2, [](const int* x) { return x[0] % 100 == 55 && x[1] % 100 == 55; });
    Gunbi_Command_Jikkou(GUNBI_HUON);
    EXPECT_EQ(siro_table[15].support, 17);
    EXPECT_EQ(siro_table[16].support, 0);
    // Order falls by 5 across the province; the first and last castles are checked.
    EXPECT_EQ(siro_table[15].public_order, 45);
    EXPECT_EQ(siro_table[19].public_order, 45);
    // 250 money is 50 for each of the five castles; 1 CP is paid as well.
    EXPECT_EQ(Money(), 100000 - 250);
    EXPECT_EQ(Cp(), 9);
    EXPECT_EQ(kuni_table[2].unrest, 1);
    EXPECT_EQ(busho_table[G].acted, 1);
    EXPECT_EQ(siji_kouho.result_target, 2);
}

TEST_F(GunbiHuon, ExposureTakesTheDrawsAboveThreeTimesTheIntellectAndAHundred) {
    // Province 3 has no castle: the exposure draw is the first, and the command costs nothing.
    struct Case {
        // Exposure comes when the first draw mod 1000 exceeds 3 × intellect + 100. That is 250 for
        // intellect 50 and 865 for 255, so each pair of cases tests both sides of the limit.
        uint8_t tibou;
        int r2;
        bool exposed;
    } cases[] = {{50, 250, false}, {50, 251, true}, {255, 865, false}, {255, 866, true}, {255, 999, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tibou) + " " + std::to_string(c.r2));
        // Calling SetUp and TearDown by hand gives each case a fresh world.
        SetUp();
        Province(3);
        busho_table[G].strategy = c.tibou;
        const int r2 = c.r2;
        Ransuu(1, [r2](const int* x) { return x[0] % 1000 == r2; });
        Gunbi_Huon_Exec();
        EXPECT_EQ(siji_kouho.result_value1, c.exposed ? 1 : 0);
        EXPECT_EQ(Money(), 100000);
        TearDown();
    }
}

TEST_F(GunbiHuon, ExposureLowersTheRulersRelationByTwoACastle) {
    // Province 4 gets castles 20 to 25, six in all. That means 300 money at 50 a castle and a
    // relation loss of 6 × 2 = 12.
    Fixture_Province(4, 20, 26);
    kuni_table[4].dominant_house = O;
    busho_table[G].strategy = 0;  // exposed for a draw above 100
    for (uint8_t value : {uint8_t{50}, uint8_t{12}}) {
        SCOPED_TRACE(value);
        Fixture_KankeiPair(O, H, value);
        Province(4);
        // The seventh draw decides exposure; intellect 0 makes the threshold 100.
        Ransuu(7, [](const int* x) { return x[6] % 1000 > 100; });
        // Money is put back each round because the run spends 300.
        daimyouk_table[H].money = 100000;
        Gunbi_Huon_Exec();
        EXPECT_EQ(Money(), 100000 - 300);
        // Both directions of the relation fall by 12, from 50 to 38, and a relation of 12 reaches
        // exactly 0. base_value stays at 50.
        EXPECT_EQ(daimyouk_table[O].kankei[H].value, value == 50 ? 38 : 0);
        EXPECT_EQ(daimyouk_table[H].kankei[O].value, value == 50 ? 38 : 0);
        EXPECT_EQ(daimyouk_table[O].kankei[H].base_value, 50);
    }
}

TEST_F(GunbiHuon, AfterTheExecutorTheColumnsAreCleared) {
    // Marks in the first and last rows show that the executor clears the whole table to 255.
    siji_sagyou.province_columns[0][0] = 3;
    siji_sagyou.province_columns[64][3] = 1;
    Gunbi_Huon_Exec();
    for (const auto& row : siji_sagyou.province_columns)
        for (uint8_t b : row)
            ASSERT_EQ(b, 255);
    // Money not above the cost: the result step only, and the columns cleared as well.
    siji_sagyou.province_columns[0][0] = 3;
    // Money equal to the 250 cost is not enough: nothing is paid and CP is kept, yet the columns
    // are still cleared.
    daimyouk_table[H].money = 250;
    const uint8_t cp = Cp();
    Gunbi_Huon_Exec();
    EXPECT_EQ(Money(), 250);
    EXPECT_EQ(Cp(), cp);
    EXPECT_EQ(siji_sagyou.province_columns[0][0], 255);
}

TEST_F(GunbiHuon, PeasantRiskFollowsTheFirstEligibleCastleBelow80) {
    struct Case {
        const char* name;
        std::array<uint8_t, 5> stability;
        int skip;  // 0 none; 1 castle 15 runs an uprising; 2 castle 15 has neither owner nor group
        uint8_t risk;
    } cases[] = {
        {"none below 80", {80, 90, 100, 85, 80}, 0, KIKEN_NASI},
        {"70 before 50", {90, 70, 50, 90, 90}, 0, KIKEN_ARI},
        {"59 first", {59, 70, 90, 90, 90}, 0, KIKEN_TAKAI},
        {"an uprising runs at 15", {10, 90, 75, 90, 90}, 1, KIKEN_ARI},
        {"15 held by nobody", {10, 90, 90, 90, 90}, 2, KIKEN_NASI},
    };
    // Only the first eligible castle below 80 decides. 70 gives KIKEN_ARI even with 50 after it,
    // 59 gives KIKEN_TAKAI, and 80 does not count as below. A castle with an uprising running or
    // with no owner is passed over, so castle 17's 75 decides in the uprising case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 5; ++i)
            siro_table[15 + i].support = c.stability[i];
        // Both fields are set in every case, because the cases share one world with no SetUp
        // between them.
        siro_table[15].uprising_turns = c.skip == 1 ? 5 : 0;
        siro_table[15].house = c.skip == 2 ? DAIMYOUK_NONE : O;
        EXPECT_EQ(Kuni_IkkiKiken_Get(2), c.risk);
    }
}

TEST_F(GunbiHuon, SectRiskByPeriodProvinceGroupAndCastle) {
    // Province 16 (group B) and 13 (group A), one castle each, at stability 90 or 70.
    Fixture_Province(16, 40, 41);
    Fixture_Province(13, 41, 42);
    Fixture_Castle(40, 16, O);
    Fixture_Castle(41, 13, O);
    // The sect house is made so that its extinct flag can be set per case.
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, SIRO_NONE);
    struct Case {
        const char* name;
        uint16_t year;
        int8_t province;
        uint8_t stability;
        int8_t owner;
        bool extinct;
        uint8_t risk;
    } cases[] = {
        {"1565, group B, 90", 1565, 16, 90, O, false, KIKEN_ARI},
        {"1565, group B, 70", 1565, 16, 70, O, false, KIKEN_TAKAI},
        {"1585", 1585, 16, 70, O, false, KIKEN_NASI},
        {"1549", 1549, 13, 70, O, false, KIKEN_NASI},
        {"1550, group B", 1550, 16, 70, O, false, KIKEN_NASI},
        {"1550, group A", 1550, 13, 70, O, false, KIKEN_TAKAI},
        {"1584, group A", 1584, 13, 99, O, false, KIKEN_ARI},
        {"a castle of the sect", 1565, 16, 70, DAIMYOUK_JISYA, false, KIKEN_NASI},
        {"the sect is gone", 1565, 16, 70, O, true, KIKEN_NASI},
        {"not the sect's province", 1565, 2, 10, O, false, KIKEN_NASI},
        {"100 is too stable", 1565, 16, 100, O, false, KIKEN_NASI},
    };
    // The cases pin the periods: none before 1550 or from 1585 on, only group A in 1550 and 1584,
    // and group B by 1565. Stability 90 gives KIKEN_ARI, 70 gives KIKEN_TAKAI and 100 gives none.
    // A castle owned by the sect, a sect that is gone, or a province outside the groups also gives
    // none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys.year = c.year;
        // Castle 15 of province 2 is set too, for the case outside the groups.
        for (int16_t s : {15, 40, 41}) {
            siro_table[s].support = c.stability;
            siro_table[s].house = c.owner;
        }
        daimyouk_table[DAIMYOUK_JISYA].extinct = c.extinct ? 1 : 0;
        EXPECT_EQ(Kuni_SyuuhaIkkiKiken_Get(c.province), c.risk);
    }
}

// A remnant group 90 whose member 91 is absent claims castle 16 (claim 60); general 92, of no
// ability, stands there, so only the claim can place the group.
class GunbiSaikou : public GunbiHuon {
protected:
    void SetUp() override {
        GunbiHuon::SetUp();
        Fixture_Group(90, BUSHOG_HOUSE, DAIMYOUK_NONE, 91);
        Fixture_General(91, DAIMYOUK_NONE, 90).absent = 1;
        busho& b = Fixture_General(92, O);
        b.serving_castle = 16;
        // The claim names group 90 with countdown 60 on castle 16.
        siro_table[16].former_group = 90;
        siro_table[16].former_countdown = 60;
        // Province 2 comes first, then 1; the column rows follow this order.
        siji_sagyou.province_list[0] = 2;
        siji_sagyou.province_list[1] = 1;
        siji_sagyou.province_count = 2;
    }
};

TEST_F(GunbiSaikou, MarksNowAfterAFallOrNever) {
    // Stability 50 marks the province now, 75 marks it for after a fall, and 85 never marks it.
    // The build only reads stability and changes no castle.
    for (uint8_t stability : {uint8_t{50}, uint8_t{75}, uint8_t{85}}) {
        SCOPED_TRACE(stability);
        siro_table[16].support = stability;
        std::array<uint8_t, KUNI_MAX> marks;
        Kuni_SaikouKouho_List(marks);
        EXPECT_EQ(marks[2], stability == 50 ? SAIKOU_IMA : stability == 75 ? SAIKOU_TEIKA_GO : SAIKOU_NASI);
        EXPECT_EQ(marks[1], SAIKOU_NASI);
        EXPECT_EQ(siro_table[16].support, stability);
        EXPECT_EQ(siro_table[15].support, 90);
    }
}

TEST_F(GunbiSaikou, TheColumnsReadTheCacheAndRefreshItOnlyWhenItIsInvalid) {
    siro_table[16].support = 50;
    // A castle row is planted so that its clearing can be seen.
    siji_sagyou.castle_list[0] = 10;
    Gunbi_HuonKuni_List();
    // Compile-time check that the list clearing is switched on.
    static_assert(HUON_SIRO_LIST_CLEAR);
    EXPECT_EQ(siji_sagyou.castle_list[0], SIRO_NONE);
    EXPECT_EQ(Cache(0).attack.members[0], kSyutujinProvinceMarker);
    EXPECT_EQ(siji_sagyou.province_columns[0][0], 0);  // H holds no castle in province 2
    // Column 3 holds the mark; column 0 holds H's castle count in that province.
    EXPECT_EQ(siji_sagyou.province_columns[0][3], SAIKOU_IMA);
    EXPECT_EQ(siji_sagyou.province_columns[1][0], 3);
    EXPECT_EQ(siji_sagyou.province_columns[1][3], SAIKOU_NASI);

    // A second build in the same phase reads the cache as it was.
    siro_table[16].support = 75;
    Gunbi_HuonKuni_List();
    EXPECT_EQ(siji_sagyou.province_columns[0][3], SAIKOU_IMA);
    EXPECT_EQ(siro_table[16].support, 75);

    // The strategy phase's reset clears the marker; the next build refreshes.
    Cache(0).attack.members[0] = 0;
    Gunbi_HuonKuni_List();
    EXPECT_EQ(siji_sagyou.province_columns[0][3], SAIKOU_TEIKA_GO);
    EXPECT_EQ(siro_table[16].support, 75);
    // The refresh stores province 2's mark in its cache record and also puts the marker in record
    // 64.
    EXPECT_EQ(Cache(2).attack.state, SAIKOU_TEIKA_GO);
    EXPECT_EQ(Cache(64).attack.members[0], kSyutujinProvinceMarker);
}

TEST_F(GunbiSaikou, AGroupIsPlacedOnceAndItsCastlesLeaveTheList) {
    // A second remnant group claims the same castle: the first takes it in pass 2 and the second
    // finds it gone.
    Fixture_Group(93, BUSHOG_HOUSE, DAIMYOUK_NONE, 94);
    Fixture_General(94, DAIMYOUK_NONE, 93).absent = 1;
    siro_table[16].support = 50;
    std::array<int16_t, SIRO_LIST_MAX> castles;
    castles.fill(SIRO_NONE);
    castles[0] = 16;
    std::array<int16_t, SIRO_LIST_MAX> found;
    // Pass 2 takes castle 16 for group 90 and removes it from castles, so group 93 finds none.
    EXPECT_EQ(Kuni_SaikouKouho_Check(90, 2, found, castles), 1);
    EXPECT_EQ(found[0], 16);
    EXPECT_EQ(Kuni_SaikouKouho_Check(93, 2, found, castles), 0);
    std::array<uint8_t, KUNI_MAX> marks;
    // The province is still marked now after the second group fails.
    Kuni_SaikouKouho_List(marks);
    EXPECT_EQ(marks[2], SAIKOU_IMA);
}

}  // namespace
