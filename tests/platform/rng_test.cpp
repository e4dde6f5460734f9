/*
 * Pins the values the generator yields after seeding it with 1.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

TEST(Random, SeedOneGivesTheKnownSequence) {
    plat::rand_seed(1);
    for (int expected : {41, 18467, 6334, 26500, 19169}) {
        EXPECT_EQ(plat::rand_next(), expected);
    }
}
