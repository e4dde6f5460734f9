// The grade of an ability as a general's grades are refreshed: by bands of the value, hidden by the
// general's hiding chance, or drawn for a young general.
#include "update_rules/busyo_rank.h"

#include <gtest/gtest.h>

#include <set>

#include "core/busho.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int16_t kG = 200;

// An active general of 40 (his grades are never drawn at random) with no hiding chance.
busho& Rank_World() {
    Fixture_World_Reset(1560);
    busho& b = Fixture_General(kG, 1);
    b.birth_year = 1521;
    b.hidden_grade_chance = 0;
    return b;
}

// The grades a value gives over many draws.
std::set<int> Grades(uint8_t value) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 64; ++seed) {
        plat::rand_seed(seed);
        uint8_t grade = 0;
        Busyo_NouryokuRank_Hyouka(kG, &grade, value);
        seen.insert(grade);
    }
    return seen;
}

TEST(BusyoRank, GradeByValue) {
    struct Case {
        uint8_t value;
        std::set<int> grades;
    };
    const Case cases[] = {{0, {5}},     {20, {5}},     {21, {4, 5}},  {40, {4, 5}}, {41, {4}},
                          {80, {3, 4}}, {100, {3}},    {120, {2, 3}}, {140, {2}},   {160, {1, 2}},
                          {180, {1}},   {181, {0, 1}}, {200, {0, 1}}, {201, {0}},   {255, {0}}};
    Rank_World();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        EXPECT_EQ(Grades(c.value), c.grades);
    }
}

TEST(BusyoRank, HiddenAndDrawnGrades) {
    // A hidden grade stays hidden and takes no draw.
    Rank_World();
    plat::rand_seed(5);
    uint32_t before = plat::rand_state();
    uint8_t grade = 255;
    Busyo_NouryokuRank_Hyouka(kG, &grade, 150);
    EXPECT_EQ(grade, 255);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);

    // A hiding chance of 100 hides every grade after one draw.
    busho& b = Rank_World();
    b.hidden_grade_chance = 100;
    plat::rand_seed(5);
    before = plat::rand_state();
    grade = 3;
    Busyo_NouryokuRank_Hyouka(kG, &grade, 150);
    EXPECT_EQ(grade, 255);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 1);

    // A general of 20 whose second draw is below 10 has his grade drawn by the third: 0 to 17 the
    // best grade, 91 to 99 the worst, whatever the value.
    struct Case {
        int third;
        uint8_t grade;
    };
    for (const Case& c :
         {Case{0, 0}, Case{17, 0}, Case{18, 1}, Case{71, 3}, Case{72, 4}, Case{90, 4}, Case{91, 5}}) {
        SCOPED_TRACE(c.third);
        Rank_World().birth_year = 1541;
        const uint32_t s =
            Fixture_Ransuu_Sagasu(3, [&](const int* d) { return d[1] % 100 < 10 && d[2] % 100 == c.third; });
        ASSERT_NE(s, 0u);
        plat::rand_set_state(s);
        grade = 0;
        Busyo_NouryokuRank_Hyouka(kG, &grade, 250);
        EXPECT_EQ(grade, c.grade);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 3);
    }
}

}  // namespace
