// Ability grades.
#include "cmdscreen/nouryoku_rank.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

// Grades step every 40, and each boundary belongs to the lower grade: 201 is grade 0 but 200 is
// grade 1, and 41 is grade 4 but 40 is grade 5. The last two cases show the wrap, where 457
// narrows to 201 and 296 to 40.
TEST(NouryokuRank, GradeBoundsAreStrictAndOnlyTheLowByteCounts) {
    const struct {
        int value;
        int8_t grade;
    } cases[] = {{255, 0}, {201, 0}, {200, 1}, {161, 1}, {160, 2}, {121, 2}, {120, 3},
                 {81, 3},  {80, 4},  {41, 4},  {40, 5},  {0, 5},   {457, 0}, {256 + 40, 5}};
    for (const auto& c : cases) {
        const int wide = c.value;  // a wider integer: its low 8 bits are the value
        EXPECT_EQ(Nouryoku_Rank_Get(static_cast<uint8_t>(wide)), c.grade) << c.value;
    }
}

// A grade of 0 to 5 draws its full-width letter. A grade of -1 draws the kind's figure divided by
// ten in two columns, so valour 255 gives 25 and leadership 7 gives a space and 0. Kind 4 and
// grades 6, 100 and -2 write nothing.
TEST(NouryokuRank, CellTextByGradeOrFigure) {
    Fixture_World_Reset();
    busho& b = Fixture_General(5, 1);
    b.valour = 255;
    b.leadership = 7;
    b.strategy = 99;
    b.politics = 140;
    const struct {
        const char* what;
        uint8_t kind;
        int8_t grade;
        const char* text;  // nullptr: the buffer is left as it was
    } cases[] = {
        {"grade 0", 0, 0, "Ａ"},        {"grade 5", 1, 5, "Ｆ"},       {"grade 2", 3, 2, "Ｃ"},
        {"valour 255", 0, -1, "25"},    {"leadership 7", 1, -1, " 0"}, {"strategy 99", 2, -1, " 9"},
        {"politics 140", 3, -1, "14"},  {"kind 4", 4, -1, nullptr},    {"grade 6", 0, 6, nullptr},
        {"grade 100", 0, 100, nullptr}, {"grade -2", 0, -2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char text[4] = {'x', 'y', 'z', '\0'};
        Nouryoku_Rank_Draw(text, 5, c.kind, c.grade);
        EXPECT_STREQ(text, c.text != nullptr ? c.text : "xyz");
    }
    // A bad general leaves the buffer too, and is reported.
    Expect_Hook("Nouryoku_Rank_Draw");
    char text[4] = {'x', 'y', 'z', '\0'};
    Nouryoku_Rank_Draw(text, 3000, 0, -1);
    EXPECT_STREQ(text, "xyz");
}

}  // namespace
