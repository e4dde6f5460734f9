// The message timer shared by every timed message.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "platform/headless.h"
#include "ui/mes_window.h"

namespace {

class TimeWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Table_Registry_ResetAll();
    }
    void TearDown() override { plat::headless::reset(); }
};

// A wait is over once more than its time has passed since the restart; exactly its time is not
// enough. The timer is counted modulo 2^32, so a wait across the timer's wrap ends too.
TEST_F(TimeWaitTest, OverOnceMoreThanItsTimeHasPassed) {
    for (const uint32_t start : {0x10000000u, 0xFFFFFF00u}) {
        SCOPED_TRACE(start);
        plat::headless::set_ms(start);
        EXPECT_FALSE(Time_Wait(1, 2000));
        plat::headless::set_ms(start + 1999);
        EXPECT_FALSE(Time_Wait(0, 2000));
        plat::headless::set_ms(start + 2000);
        EXPECT_FALSE(Time_Wait(0, 2000));
        plat::headless::set_ms(start + 2001);
        EXPECT_TRUE(Time_Wait(0, 2000));
        // A restart starts the one timer again.
        EXPECT_FALSE(Time_Wait(1, 2000));
    }
}

// While the left button is held every wait counts as 0 ms: over in the next millisecond; in the
// all-computer mode a wait is over at once.
TEST_F(TimeWaitTest, HeldButtonAndAllComputerMode) {
    plat::headless::set_ms(5000);
    siji_sentaku.button_held = 1;
    EXPECT_FALSE(Time_Wait(1, 4000));
    plat::headless::set_ms(5001);
    EXPECT_TRUE(Time_Wait(0, 4000));
    siji_sentaku.button_held = 0;
    EXPECT_FALSE(Time_Wait(0, 4000));

    auto_mode_flag = 1;
    EXPECT_TRUE(Time_Wait(1, 10000));
    EXPECT_TRUE(Time_Wait(0, 10000));
}

}  // namespace
