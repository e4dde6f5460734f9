/*
 * Checks the saturating arithmetic helpers with a table of cases. Each case builds a fresh cell of
 * one width, applies a single call to its address, and compares the cell, widened to int64_t, with
 * the expected value, so a wrap shows up as a wrong number. Separate tests cover three more
 * things: the add that reports its excess both as a return value and in the global atai_afure, the
 * round-up helper, and how far the fill routines write.
 */
#include "data/atai.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace {

// One row of the table: a label printed on failure, a runner that owns its own cell, and the value
// the cell must hold afterwards, widened so that every width compares the same way.
struct Case {
    const char* what;
    std::function<int64_t()> run;  // applies the operation to a fresh cell and returns the cell
    int64_t expected;
};

// Builds a captureless lambda that declares a cell of type T at start, runs the call (which refers
// to the cell as c), and returns it widened. Each case gets a cell of its own, so no case can see
// another's result.
#define CELL(T, start, call) \
    [] {                     \
        T c = (start);       \
        call;                \
        return int64_t{c};   \
    }

// Extremes of the 32-bit Long cells, used to show that signed sums and differences stop at these
// bounds instead of wrapping around to the other end.
constexpr int32_t kLongMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kLongMin = std::numeric_limits<int32_t>::min();

}  // namespace

TEST(Atai, ClampsAndNeverWraps) {
    // In the Hanni rows the floor 50 lies above the cap 40, so the order of tests decides. 45
    // exceeds the cap and stores 40, while 30 passes the cap test, falls below the floor and
    // stores 50.
    const std::vector<Case> cases = {
        // Subtract with floor 0.
        {"Gensan 5 by 7", CELL(uint8_t, 5, Atai_Gensan(&c, 7)), 0},
        {"Gensan 9 by 7", CELL(uint8_t, 9, Atai_Gensan(&c, 7)), 2},
        {"Gensan_Long -5 by 3", CELL(int32_t, -5, Atai_Gensan_Long(&c, 3)), 0},
        {"Gensan_Long -5 by -10", CELL(int32_t, -5, Atai_Gensan_Long(&c, -10)), 5},
        {"Gensan_Char 100 by -100 holds at 127", CELL(int8_t, 100, Atai_Gensan_Char(&c, -100)), 127},
        {"Gensan_Short 30000 by -30000", CELL(int16_t, 30000, Atai_Gensan_Short(&c, -30000)), 32767},
        {"Gensan_Long max by -1", CELL(int32_t, kLongMax, Atai_Gensan_Long(&c, -1)), kLongMax},
        {"Gensan_Word 3 by 4", CELL(uint16_t, 3, Atai_Gensan_Word(&c, 4)), 0},
        {"Gensan_Dword 10 by 3", CELL(uint32_t, 10, Atai_Gensan_Dword(&c, 3)), 7},
        // Subtract with a floor; a difference equal to the floor stores the floor.
        {"GensanKagen_Byte 5 by 7 floor 2", CELL(uint8_t, 5, Atai_GensanKagen_Byte(&c, 7, 2)), 2},
        {"GensanKagen_Byte 10 by 3 floor 7", CELL(uint8_t, 10, Atai_GensanKagen_Byte(&c, 3, 7)), 7},
        {"GensanKagen_Byte 20 by 3 floor 7", CELL(uint8_t, 20, Atai_GensanKagen_Byte(&c, 3, 7)), 17},
        {"GensanKagen_Char -100 by 100 floor -128", CELL(int8_t, -100, Atai_GensanKagen_Char(&c, 100, -128)),
         -128},
        {"GensanKagen_Short 30000 by -10000", CELL(int16_t, 30000, Atai_GensanKagen_Short(&c, -10000, 0)),
         32767},
        {"GensanKagen_Long min+1 by 5 floor min",
         CELL(int32_t, kLongMin + 1, Atai_GensanKagen_Long(&c, 5, kLongMin)), kLongMin},
        {"GensanKagen_Dword 5 by 10 floor 1", CELL(uint32_t, 5, Atai_GensanKagen_Dword(&c, 10, 1)), 1},
        // Add with a cap; the sum is compared before it is stored.
        {"Kasan 250+10 cap 255", CELL(uint8_t, 250, Atai_Kasan(&c, 10, 255)), 255},
        {"Kasan 250+4 cap 255", CELL(uint8_t, 250, Atai_Kasan(&c, 4, 255)), 254},
        {"Kasan_Short 90+10 cap 100", CELL(int16_t, 90, Atai_Kasan_Short(&c, 10, 100)), 100},
        {"Kasan_Char -100 + -100 holds at -128", CELL(int8_t, -100, Atai_Kasan_Char(&c, -100, 50)), -128},
        {"Kasan_Word 65000+1000", CELL(uint16_t, 65000, Atai_Kasan_Word(&c, 1000, 65535)), 65535},
        {"Kasan_Dword past 2^32", CELL(uint32_t, 0xFFFFFFF0u, Atai_Kasan_Dword(&c, 0x20, 0xFFFFFFFFu)),
         0xFFFFFFFFu},
        {"Kasan_Long past max", CELL(int32_t, kLongMax - 5, Atai_Kasan_Long(&c, 10, kLongMax)), kLongMax},
        {"Kasan_Long min + -1", CELL(int32_t, kLongMin, Atai_Kasan_Long(&c, -1, 0)), kLongMin},
        // Store with a cap; signed members store 0 for a negative result.
        {"Set_Short -8 cap 100", CELL(int16_t, 1, Atai_Set_Short(&c, -8, 100)), 0},
        {"Set_Byte 200 cap 150", CELL(uint8_t, 1, Atai_Set_Byte(&c, 200, 150)), 150},
        {"Set_Long 50 cap 100", CELL(int32_t, 1, Atai_Set_Long(&c, 50, 100)), 50},
        // Store within a range, the cap tested first.
        {"Hanni_Dword 45 in 50..40", CELL(uint32_t, 0, Atai_Hanni_Dword(&c, 45, 50, 40)), 40},
        {"Hanni_Dword 30 in 50..40", CELL(uint32_t, 0, Atai_Hanni_Dword(&c, 30, 50, 40)), 50},
        {"Hanni_Short -5 in 0..10", CELL(int16_t, 3, Atai_Hanni_Short(&c, -5, 0, 10)), 0},
        {"Hanni_Byte 7 in 0..10", CELL(uint8_t, 3, Atai_Hanni_Byte(&c, 7, 0, 10)), 7},
    };
    // Every case runs even after an earlier one fails, and the label printed with the failure
    // names the row that differed.
    for (const Case& c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.what;
}

// Adding 1000 to 65000 under a cap of 65500 stores the cap and returns 500, the part that did not
// fit, and the same 500 is left in atai_afure. A sum under the cap returns 0 and stores the plain
// sum 15.
TEST(Atai, WordAfureReturnsTheExcessOverTheCap) {
    uint16_t cell = 65000;
    EXPECT_EQ(Atai_Kasan_WordAfure(&cell, 1000, 65500), 500u);
    EXPECT_EQ(cell, 65500);
    EXPECT_EQ(atai_afure, 500u);
    cell = 10;
    EXPECT_EQ(Atai_Kasan_WordAfure(&cell, 5, 100), 0u);
    EXPECT_EQ(cell, 15);
}

// The step is ten times the second argument. With 10 the step is 100, so 501 becomes 600 while 500
// stays. With 100 the step is 1000, so 1 becomes 1000. A unit of 0 returns the value unchanged,
// and the largest uint32_t stays at that value instead of wrapping when rounded up.
TEST(Atai, SuutiKiriageRoundsUpToTenUnits) {
    EXPECT_EQ(Suuti_Kiriage(501, 10), 600u);
    EXPECT_EQ(Suuti_Kiriage(500, 10), 500u);
    EXPECT_EQ(Suuti_Kiriage(0, 10), 0u);
    EXPECT_EQ(Suuti_Kiriage(1, 100), 1000u);
    EXPECT_EQ(Suuti_Kiriage(77, 0), 77u);  // no division by zero
    EXPECT_EQ(Suuti_Kiriage(0xFFFFFFFFu, 100), 0xFFFFFFFFu);
}

TEST(Atai, FillsStayInsideTheirRange) {
    std::vector<int16_t> cells(40000, 7);
    Short_Ume(cells.data(), -1, 40000);
    EXPECT_EQ(cells[32766], -1);
    EXPECT_EQ(cells[32767], 7);  // a 16-bit index fills at most 32767 cells

    int16_t small[6] = {1, 2, 3, 4, 5, 6};
    Short_Ume_Range(small, 0, -3, 2);  // a negative start counts as 0
    // The range is half-open: start 4 and end 5 write only index 4, just as the clamped range 0 to
    // 2 above wrote indices 0 and 1 and left index 2 alone.
    Short_Ume_Range(small, 9, 4, 5);
    EXPECT_EQ(std::vector<int16_t>(small, small + 6), (std::vector<int16_t>{0, 0, 3, 4, 9, 6}));

    uint8_t bytes[4] = {1, 1, 1, 1};
    // A count of 3 writes bytes 0 to 2 and leaves the fourth byte at 1.
    Byte_Ume(bytes, 255, 3);
    EXPECT_EQ(bytes[2], 255);
    EXPECT_EQ(bytes[3], 1);
}
