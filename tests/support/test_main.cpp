// The main of every test program over the game: GoogleTest with the debug-hook listener, so a test
// fails on a hook call it did not expect.
#include <gtest/gtest.h>

#include "support/hook_expect.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Hook_Listener);
    return RUN_ALL_TESTS();
}
