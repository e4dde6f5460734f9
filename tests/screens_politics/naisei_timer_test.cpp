// The timed steps of the politics dialog on the headless clock: the result line of 2 seconds, the
// 10 seconds of 追放 and of both lines of 隠居, the left button that ends a wait, and the cover over
// the Yes and No buttons while a result stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cmdscreen/siji_kit.h"
#include "gfx/gamen_device.h"
#include "naisei_fixture.h"
#include "naisei_walk.h"
#include "naisei_world_kit.h"
#include "platform/window.h"

namespace {

class NaiseiTimer : public NaiseiKitTest {
protected:
    void SetUp() override {
        NaiseiKitTest::SetUp();
        Gamen_WorkSurface_Release();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
    }
    void TearDown() override {
        Gamen_WorkSurface_Release();
        NaiseiKitTest::TearDown();
    }

    // Walks the command to its result.
    void To_Result(int n) {
        Kit_World();
        Open(n);
        ASSERT_TRUE(Walk_To(n, 20, kAny));
    }
    // The frame with the blits logged: whether the pair's cover lay at (738, 572).
    static bool Covered_Frame(uint32_t ms) {
        plat::headless::clear_call_log();
        plat::headless::log_blits(true);
        Frame(ms);
        plat::headless::log_blits(false);
        const std::string cover = "blit surface0 62,572,124,600 -> back 738,572";
        const auto& log = plat::headless::call_log();
        return std::find(log.begin(), log.end(), cover) != log.end();
    }
    static bool Closed() {
        return siji_sentaku.dialog_open == 0 && sys_joutai.meirei_bangou == 0 &&
               siji_sentaku.meirei_bangou_jikkou == 0;
    }
};

TEST_F(NaiseiTimer, TheResultStandsTwoSecondsFromItsFirstFrame) {
    To_Result(4);
    EXPECT_TRUE(Covered_Frame(1999));
    EXPECT_EQ(Prompt().empty(), false);
    EXPECT_TRUE(Covered_Frame(2));
    EXPECT_EQ(Step(), 20);
    EXPECT_FALSE(Covered_Frame(0));
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(Kit_Log().texts.empty());
}

TEST_F(NaiseiTimer, BanishmentStandsTenSeconds) {
    To_Result(18);
    Frame(9999);
    Frame(2);
    EXPECT_EQ(Step(), 20);
    Frame(0);
    EXPECT_TRUE(Closed());
}

TEST_F(NaiseiTimer, RetirementShowsItsSuccessorLineThenCloses) {
    To_Result(19);
    Frame(10001);
    EXPECT_TRUE(Covered_Frame(0));
    EXPECT_EQ(Step(), 21);
    EXPECT_EQ(siji_sentaku.button_held, 0);
    EXPECT_TRUE(Covered_Frame(9999));
    EXPECT_TRUE(Covered_Frame(2));
    EXPECT_EQ(Step(), 21);
    Frame(0);
    EXPECT_TRUE(Closed());
}

// Holding the left button ends the running wait at the next frame, whatever its length.
TEST_F(NaiseiTimer, TheHeldButtonEndsAWaitAtTheNextFrame) {
    for (int n : {4, 18, 19}) {
        SCOPED_TRACE(n);
        To_Result(n);
        Frame();
        Press(kNowhere);
        Frame();
        if (n == 19) {
            // The second line's wait starts in its first frame.
            EXPECT_EQ(Step(), 21);
            Frame();
            Press(kNowhere);
            Frame();
        }
        EXPECT_TRUE(Closed());
        Release(kNowhere);
    }
}

// 転封's residence notice and 加増's result run on the same timer, which a load or a new game
// sets idle again.
TEST_F(NaiseiTimer, TheTimerIsIdleAfterAReset) {
    To_Result(4);
    Frame();
    EXPECT_NE(naisei_kekka_timer, NAISEI_TIMER_IDLE);
    Fixture_World_Reset();
    EXPECT_EQ(naisei_kekka_timer, NAISEI_TIMER_IDLE);
    EXPECT_EQ(naisei_cost_flag, 0);
}

}  // namespace
