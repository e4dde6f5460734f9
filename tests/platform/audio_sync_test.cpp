// Events, the stop flag and the worker thread.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/sync.h"

namespace {

// wait_any answers 0 for the stop flag, 1 for first and 2 for second. When several are set, the
// lowest index wins. Fresh objects are made for each case, and no case leaves all three unset.
TEST(AudioSync, WaitAnyAnswersTheLowestIndexThatIsSet) {
    struct Case {
        bool stop, first, second;
        int expected;
    };
    const Case cases[] = {{true, true, true, 0},
                          {true, false, false, 0},
                          {false, true, true, 1},
                          {false, true, false, 1},
                          {false, false, true, 2}};
    for (const Case& c : cases) {
        plat::StopFlag stop;
        plat::WaitEvent first;
        plat::WaitEvent second;
        if (c.stop) {
            stop.signal();
        }
        if (c.first) {
            first.set();
        }
        if (c.second) {
            second.set();
        }
        EXPECT_EQ(plat::wait_any(stop, first, second), c.expected);
        // A wait resets nothing.
        EXPECT_EQ(first.is_set(), c.first);
        EXPECT_EQ(second.is_set(), c.second);
    }
}

TEST(AudioSync, WorkerWakesForEachEventAndEndsAtTheStopFlag) {
    plat::StopFlag stop;
    plat::WaitEvent first;
    plat::WaitEvent second;
    std::atomic<int> served{0};
    plat::Thread worker;
    // The worker resets the event that woke it before counting it. It returns only when wait_any
    // reports the stop flag.
    ASSERT_TRUE(worker.start([&] {
        for (;;) {
            const int r = plat::wait_any(stop, first, second);
            if (r == 0) {
                return;
            }
            (r == 1 ? first : second).reset();
            served.fetch_add(1);
        }
    }));
    EXPECT_FALSE(worker.start([] {}));  // one thread at a time
    for (int i = 0; i < 50; ++i) {
        (i % 2 == 0 ? first : second).set();
        // wait_all_reset succeeds once both events are unset, so each set is served before the
        // next. That is why exactly 50 are counted.
        ASSERT_TRUE(plat::wait_all_reset(first, second, 5000));
    }
    stop.signal();
    worker.join();
    EXPECT_FALSE(worker.joinable());
    EXPECT_EQ(served.load(), 50);
}

// With nothing set it succeeds even with a zero timeout. With second left set it fails once the
// timeout passes.
TEST(AudioSync, WaitAllResetGivesUpAfterItsTimeout) {
    plat::WaitEvent first;
    plat::WaitEvent second;
    EXPECT_TRUE(plat::wait_all_reset(first, second, 0));
    second.set();
    EXPECT_FALSE(plat::wait_all_reset(first, second, 10));
}

}  // namespace
