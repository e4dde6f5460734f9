// The shared elapsed-time test.
#include "ui/keyboard_timing.h"

#include "platform/clock.h"
#include "shell/shell_fixture.h"

namespace {

class JikanTest : public ShellTest {};

TEST_F(JikanTest, TrueOnlyOnceMoreThanTheLimitHasPassed) {
    EXPECT_FALSE(Jikan_Keika_Check(1, 500));
    plat::headless::advance_ms(500);
    EXPECT_FALSE(Jikan_Keika_Check(0, 500));
    plat::headless::advance_ms(1);
    EXPECT_TRUE(Jikan_Keika_Check(0, 500));
    EXPECT_TRUE(Jikan_Keika_Check(0, 500));
    // A restart by any caller starts the wait again for every caller.
    EXPECT_FALSE(Jikan_Keika_Check(1, 500));
    EXPECT_FALSE(Jikan_Keika_Check(0, 500));
}

TEST_F(JikanTest, AWaitAcrossTheTimersWrapStillEnds) {
    plat::headless::set_ms(0xFFFFFF00u);
    EXPECT_FALSE(Jikan_Keika_Check(1, 500));
    plat::headless::advance_ms(0x100 + 400);
    EXPECT_TRUE(Jikan_Keika_Check(0, 500));
}

}  // namespace
