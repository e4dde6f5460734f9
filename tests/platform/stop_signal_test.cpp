// Ctrl-C and kill: the handler notes the first signal, a signal ignored at start stays ignored,
// the event queue hands out one Stop ahead of everything, a wait returns at once, and after the
// shut-down SIGINT is raised again with its default action.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <vector>

#include "platform/process.h"
#include "support/platform_fixture.h"

namespace {

using plat::Event;
using plat::EventKind;
namespace hl = plat::headless;

// Keeps the process's own dispositions of SIGINT and SIGTERM and the noted signal around a test.
class SignalScope {
public:
    SignalScope() {
        sigaction(SIGINT, nullptr, &int_);
        sigaction(SIGTERM, nullptr, &term_);
        plat::stop_signal_clear();
    }
    ~SignalScope() {
        sigaction(SIGINT, &int_, nullptr);
        sigaction(SIGTERM, &term_, nullptr);
        plat::stop_signal_clear();
    }
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

private:
    struct sigaction int_ {};
    struct sigaction term_ {};
};

void Set_Disposition(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

bool Ignored(int signal_number) {
    struct sigaction action {};
    sigaction(signal_number, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

TEST(StopSignal, TheFirstCaughtSignalIsNotedAndAnIgnoredOneStaysIgnored) {
    const struct {
        bool int_ignored;  // as a script's background job starts
        bool term_ignored;
        int noted;  // after SIGINT, then SIGTERM
    } cases[] = {
        {false, false, SIGINT},
        {true, false, SIGTERM},
        {true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("SIGINT ") + (c.int_ignored ? "ignored" : "default") + ", SIGTERM " +
                     (c.term_ignored ? "ignored" : "default"));
        const SignalScope scope;
        Set_Disposition(SIGINT, c.int_ignored ? SIG_IGN : SIG_DFL);
        Set_Disposition(SIGTERM, c.term_ignored ? SIG_IGN : SIG_DFL);
        plat::catch_stop_signals();
        EXPECT_EQ(Ignored(SIGINT), c.int_ignored);
        EXPECT_EQ(Ignored(SIGTERM), c.term_ignored);
        EXPECT_EQ(plat::stop_signal(), 0);
        raise(SIGINT);
        raise(SIGTERM);
        EXPECT_EQ(plat::stop_signal(), c.noted);
    }
}

class StopEvent : public plat_test::HeadlessTest {
protected:
    void TearDown() override {
        plat::stop_signal_clear();
        HeadlessTest::TearDown();
    }
};

TEST_F(StopEvent, OneStopGoesAheadOfWhatIsQueued) {
    hl::queue_event(0, Event{EventKind::MouseMove, 1, 2, 0});
    hl::queue_event(0, Event{EventKind::KeyDown, 0, 0, 27});
    Event e;
    ASSERT_TRUE(plat::peek_event());  // the two events are queued before the signal comes
    plat::stop_signal_note(SIGTERM);
    std::vector<EventKind> kinds;
    while (plat::get_event(e)) {
        kinds.push_back(e.kind);
        if (e.kind == EventKind::Stop) {
            EXPECT_EQ(e.value, SIGTERM);
        }
    }
    EXPECT_EQ(kinds, (std::vector<EventKind>{EventKind::Stop, EventKind::MouseMove, EventKind::KeyDown}));
    // The signal stays noted, but the one Stop has been handed out.
    EXPECT_EQ(plat::stop_signal(), SIGTERM);
    EXPECT_FALSE(plat::get_event(e));
}

TEST_F(StopEvent, AnInactiveWaitReturnsAtOnce) {
    hl::queue_event(50, Event{EventKind::Activate, 0, 0, 1});
    plat::stop_signal_note(SIGINT);
    plat::wait_event();
    EXPECT_EQ(hl::frames_done(), 0);  // no jump to the next scripted event
    Event e;
    ASSERT_TRUE(plat::get_event(e));
    EXPECT_EQ(e.kind, EventKind::Stop);
    EXPECT_EQ(e.value, SIGINT);
}

TEST(StopSignalDeathTest, OnlyACaughtSigintIsRaisedAgainAfterTheShutDown) {
    EXPECT_EXIT(
        {
            plat::stop_signal_note(SIGINT);
            plat::stop_signal_reraise();
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
    EXPECT_EXIT(
        {
            plat::stop_signal_note(SIGTERM);
            plat::stop_signal_reraise();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
