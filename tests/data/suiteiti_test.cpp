/*
 * Tests the estimated figures and grades shown for generals and castles. Estimates are rounded up
 * to hundreds with a cap of 65,500; Suiteiti_Gaisan_Set sets wide first estimates, and
 * Suiteiti_Kousin narrows the fine ones. The file also checks the staged start-of-game run, grades
 * drawn from values, the chance that grades are hidden, and the assignment of reference generals.
 * Since most results are random, checks repeat many draws and test the set of results or a range.
 */
#include "data/suiteiti.h"

#include <gtest/gtest.h>

#include <set>

#include "core/siji_sagyou.h"
#include "core/suiteiti_syokika.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

class Suiteiti : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        plat::rand_seed(12345);
    }
};

TEST_F(Suiteiti, RoundingUpToHundreds) {
    struct Case {
        uint32_t value;
        uint16_t expected;
    };
    // Values round up to the next multiple of 100, with at least 100 and at most 65,500: 0 gives
    // 100, 101 gives 200 and 90,000 gives 65,500.
    for (const Case c : {Case{0, 100}, Case{37, 100}, Case{100, 100}, Case{101, 200}, Case{199, 200},
                         Case{65450, 65500}, Case{65500, 65500}, Case{65501, 65500}, Case{90000, 65500}})
        EXPECT_EQ(Suuti_Hyaku_Kiriage(c.value), c.expected) << c.value;
}

TEST_F(Suiteiti, StartOfGameStagesReportProgress) {
    // Each of five stages adds 20 percent; the sixth call returns 1 and resets the stage to 0.
    suiteiti_syokika_percent = 0;
    for (int progress : {20, 40, 60, 80, 100}) {
        EXPECT_EQ(Suiteiti_Syokika_Run(), 0);
        EXPECT_EQ(suiteiti_syokika_percent, progress);
    }
    EXPECT_EQ(Suiteiti_Syokika_Run(), 1);
    EXPECT_EQ(suiteiti_syokika_dankai, 0);
    EXPECT_EQ(Suiteiti_Syokika_Run(), 0);  // a new game starts over
    EXPECT_EQ(suiteiti_syokika_percent, 20);
}

// Every estimate is a multiple of 100, at least 100, within its share of the figure, and held at
// 65,500 where the share would not fit 16 bits (60,000 soldiers never show a small estimate).
TEST_F(Suiteiti, EstimatesStayWithinTheirShares) {
    // Bounds are computed from 0, 1 and 99 upward, and 60,000 × 150 % exceeds 16 bits, so the cap
    // applies.
    const uint16_t figures[] = {0, 1, 99, 150, 5000, 43690, 60000, 65535};
    for (int i = 0; i < 8; ++i) {
        Fixture_General(static_cast<int16_t>(i), 0).soldiers = figures[i];
        siro_table[i].garrison = figures[i];
    }
    auto within = [](uint16_t estimate, uint32_t figure, uint32_t low, uint32_t high) {
        // Both ends of a share are rounded the way the estimates are, so a figure of 0 still
        // allows exactly 100.
        const uint32_t lo = Suuti_Hyaku_Kiriage(figure * low / 100);
        const uint32_t hi = Suuti_Hyaku_Kiriage(figure * high / 100);
        return estimate % 100 == 0 && estimate >= 100 && estimate >= lo && estimate <= hi;
    };
    // The estimates are drawn at random, so fifty rounds are checked.
    for (int round = 0; round < 50; ++round) {
        Suiteiti_Gaisan_Set();
        for (int i = 0; i < 8; ++i) {
            EXPECT_TRUE(within(busho_table[i].heisuu_coarse, figures[i], 80, 150)) << figures[i];
            EXPECT_TRUE(within(busho_table[i].heisuu_fine, figures[i], 80, 150)) << figures[i];
            EXPECT_TRUE(within(siro_table[i].heisuu_fine, figures[i], 80, 150)) << figures[i];
        }
        Suiteiti_Kousin();
        for (int i = 0; i < 8; ++i) {
            EXPECT_TRUE(within(busho_table[i].heisuu_coarse, figures[i], 80, 150)) << figures[i];
            // After Suiteiti_Kousin, the fine estimates narrow to 90 to 120 percent while the
            // coarse ones stay within 80 to 150.
            EXPECT_TRUE(within(busho_table[i].heisuu_fine, figures[i], 90, 120)) << figures[i];
            EXPECT_TRUE(within(siro_table[i].heisuu_coarse, figures[i], 80, 150)) << figures[i];
            EXPECT_TRUE(within(siro_table[i].heisuu_fine, figures[i], 90, 120)) << figures[i];
        }
        EXPECT_GE(busho_table[6].heisuu_fine, 54000);  // 60,000 x 90 %
    }
}

TEST_F(Suiteiti, DeadGeneralsKeepWhatTheyShowed) {
    busho& b = Fixture_General(5, 0);
    b.soldiers = 3000;
    b.dead = 1;
    // These values are not multiples of 100, so any rewrite would show.
    b.heisuu_coarse = 1234;
    b.heisuu_fine = 4321;
    b.grade_valour = 3;
    b.grade_loyalty = 4;
    Suiteiti_Gaisan_Set();
    Suiteiti_Kousin();
    Busyo_NouryokuRank_Set();
    Busyo_TyuuseiRank_Set();
    EXPECT_EQ(b.heisuu_coarse, 1234);
    EXPECT_EQ(b.heisuu_fine, 4321);
    EXPECT_EQ(b.grade_valour, 3);
    EXPECT_EQ(b.grade_loyalty, 4);
}

TEST_F(Suiteiti, GradesOfValues) {
    struct Band {
        uint8_t value, better, worse;
    };
    // Each value yields one of two neighbouring grades, with lower grades for higher values: 21
    // gives 4 or 5, while 41 gives only 4.
    const Band bands[] = {{0, 5, 5},   {20, 5, 5},  {21, 4, 5},  {40, 4, 5},  {41, 4, 4},  {60, 4, 4},
                          {61, 3, 4},  {81, 3, 3},  {100, 3, 3}, {101, 2, 3}, {121, 2, 2}, {141, 1, 2},
                          {161, 1, 1}, {180, 1, 1}, {181, 0, 1}, {200, 0, 1}, {201, 0, 0}, {255, 0, 0}};
    for (const Band& b : bands) {
        std::set<int> seen;
        // Two hundred draws are enough to see both grades of a band.
        for (int i = 0; i < 200; ++i) {
            uint8_t grade = 99;
            Suiteiti_Rank_Calc(0, &grade, b.value);
            seen.insert(grade);
        }
        std::set<int> expected = {b.better, b.worse};
        EXPECT_EQ(seen, expected) << int(b.value);
    }
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        uint8_t grade = 99;
        Suiteiti_Rank_Calc2(1, &grade, 255);  // the value is ignored with the random flag
        seen.insert(grade);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(Suiteiti, AgeDecidesHowOftenGradesAreHidden) {
    struct Case {
        uint16_t birth;
        int low, high;  // hidden per 10,000 draws
    };
    // A 10-year-old is hidden about 10 % of the time, a 30-year-old about 5 %, and a 40-year-old
    // never.
    for (const Case c : {Case{FIXTURE_YEAR - 10, 800, 1200}, Case{FIXTURE_YEAR - 30, 350, 650},
                         Case{FIXTURE_YEAR - 40, 0, 0}}) {
        Fixture_General(7, 0).birth_year = c.birth;
        int hidden = 0;
        for (int i = 0; i < 10000; ++i)
            hidden += Suiteiti_Humei_Check(7);
        EXPECT_GE(hidden, c.low) << c.birth;
        EXPECT_LE(hidden, c.high) << c.birth;
    }
    busho_table[7].absent = 1;  // not active: 10 % whatever his age
    int hidden = 0;
    for (int i = 0; i < 10000; ++i)
        hidden += Suiteiti_Humei_Check(7);
    EXPECT_GE(hidden, 800);
    EXPECT_LE(hidden, 1200);
}

TEST_F(Suiteiti, ReferenceGeneralsFollowTheWeights) {
    // On the fixture world, every general ends with a reference in range and a count of at most
    // 20.
    EXPECT_EQ(Busyo_SansyouBusyo_Haibun(), 1);
    for (const busho& b : busho_table) {
        EXPECT_GE(b.reference_general, 0);
        EXPECT_LT(b.reference_general, BUSHO_MAX);
        EXPECT_LE(b.reference_count, 20);
    }

    // Only general 7 has weight left: every draw lands on him until his weight is gone. A count
    // above 20 from the scenario weighs nothing (never a negative weight).
    for (busho& b : busho_table) {
        b.reference_count = 20;
        b.reference_general = -1;
    }
    busho_table[0].reference_count = 25;
    busho_table[7].reference_count = 19;
    // General 0 needs a reference and only general 7 has weight, so general 7 is drawn and his
    // count rises to 20.
    EXPECT_EQ(Busyo_SansyouBusyo_Haibun(), 0);
    EXPECT_EQ(busho_table[0].reference_general, 7);
    EXPECT_EQ(busho_table[7].reference_count, 20);

    for (busho& b : busho_table)
        b.reference_count = 20;
    busho_table[0].reference_general = -1;
    EXPECT_EQ(Busyo_SansyouBusyo_Haibun(), 0);  // no weight at all: nothing is drawn
    EXPECT_EQ(busho_table[0].reference_general, -1);
}

}  // namespace
