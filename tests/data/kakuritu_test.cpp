/*
 * Tests Kakuritu_Hantei, Kakuritu_Check and Kakuritu_Bunbo_Check against the platform's random
 * sequence. Saving and restoring plat::rand_state lets a test learn the draw a call will make.
 * Each test then checks both the answer and how many draws the call used, with a fixed seed so
 * every run sees the same sequence.
 */
#include "data/kakuritu.h"

#include <gtest/gtest.h>

#include "platform/random.h"

namespace {

// The draw the next call would make, without disturbing the sequence.
int PeekDraw() {
    const uint32_t state = plat::rand_state();
    const int d = plat::rand_next();
    // Restoring the state makes the next real call draw the same number.
    plat::rand_set_state(state);
    return d;
}

}  // namespace

TEST(Kakuritu, CertainChanceMakesNoDraw) {
    plat::rand_seed(12345);
    for (int8_t p : {int8_t{100}, int8_t{127}}) {
        const uint32_t before = plat::rand_state();
        EXPECT_EQ(Kakuritu_Hantei(p), 1);
        // A chance of 100 or more succeeds without advancing the sequence.
        EXPECT_EQ(plat::rand_state(), before);
    }
}

TEST(Kakuritu, NoChanceStillDrawsOnce) {
    plat::rand_seed(777);
    // 0, a negative percentage, and 200 passed as a byte (-56) all draw and fail.
    for (int8_t p : {int8_t{0}, int8_t{-1}, static_cast<int8_t>(200)}) {
        const uint32_t before = plat::rand_state();
        EXPECT_EQ(Kakuritu_Hantei(p), 0);
        plat::rand_set_state(before);
        plat::rand_next();
        const uint32_t after_one = plat::rand_state();
        plat::rand_set_state(before);
        Kakuritu_Hantei(p);
        // The state after the call must equal the state after exactly one rand_next.
        EXPECT_EQ(plat::rand_state(), after_one);
    }
}

TEST(Kakuritu, ChanceIsTheDrawModulo100BelowP) {
    plat::rand_seed(2024);
    for (int i = 0; i < 200; ++i) {
        const int8_t p = static_cast<int8_t>(i % 100);
        const int d = PeekDraw();
        // For example, with p 37 and a draw of 1234, 34 < 37 gives 1.
        EXPECT_EQ(Kakuritu_Hantei(p), d % 100 < p ? 1 : 0) << "p " << int{p} << " draw " << d;
        EXPECT_EQ(kakuritu_cells[p > 0 ? p - 1 : 0], p > 0 ? 1 : 0);
        EXPECT_EQ(kakuritu_cells[p], 0);
    }
}

TEST(Kakuritu, CheckAndBunboDrawOnce) {
    plat::rand_seed(99);
    int d = PeekDraw();
    EXPECT_EQ(Kakuritu_Check(40), d % 100 < 40 ? 1 : 0);
    d = PeekDraw();
    EXPECT_EQ(Kakuritu_Bunbo_Check(91), d % 10 == 0 ? 1 : 0);
    const uint32_t before = plat::rand_state();
    EXPECT_EQ(Kakuritu_Bunbo_Check(120), 1);  // above 100 counts as 100: a chance of 1 in 1
    // The 1-in-1 case still advances the sequence.
    EXPECT_NE(plat::rand_state(), before);
}
