/*
 * Tests the headless platform backend, in which scripted events wait in a queue keyed by frame
 * number and a virtual millisecond clock moves only when a frame ends. The backend also answers
 * message boxes from a script, runs one window whose procedure is called at once, and simulates
 * the display with its failures and a lost device. The tests drive the same calls the game makes
 * (get_event, frame_wait_until, wait_event, present) and check frames_done, ms_now and the call
 * log. The call log keeps platform calls in order and is compared word for word. hl::reset brings
 * the backend back to its starting state partway through a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/cp932.h"
#include "support/platform_fixture.h"

namespace {

using plat::Event;
using plat::EventKind;
namespace hl = plat::headless;

class Headless : public plat_test::HeadlessTest {};

// frame is frames_done() at the moment the event was taken, which is the number of frames already
// ended.
struct Seen {
    int frame;
    EventKind kind;
    int value;
};

// The game's loop in miniature: take every waiting event, then run a frame of 32 ms.
std::vector<Seen> run_frames(int frames) {
    std::vector<Seen> seen;
    for (int i = 0; i < frames; ++i) {
        Event e;
        // Events scripted for frame N come out while frames_done() is still N, before that frame's
        // wait.
        while (plat::get_event(e)) {
            seen.push_back(Seen{hl::frames_done(), e.kind, e.value});
        }
        // Ending a frame adds one to frames_done and calls the frame-end hook with the index of
        // the frame that just ended.
        plat::frame_wait_until(plat::ms_now() + 32);
    }
    return seen;
}

TEST_F(Headless, ScriptedEventsArriveBeforeTheirFrame) {
    // The events are queued out of order. They come out sorted by frame, and events of the same
    // frame keep their queue order, so MouseMove comes before KeyDown.
    hl::queue_event(2, Event{EventKind::MouseMove, 5, 6, 0});
    hl::queue_event(0, Event{EventKind::LDown, 10, 20, 0});
    hl::queue_event(2, Event{EventKind::KeyDown, 0, 0, 27});
    std::vector<int> ended;
    hl::set_frame_end_hook([&](int frame) { ended.push_back(frame); });

    const std::vector<Seen> seen = run_frames(4);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].frame, 0);
    EXPECT_EQ(seen[0].kind, EventKind::LDown);
    EXPECT_EQ(seen[1].frame, 2);
    EXPECT_EQ(seen[1].kind, EventKind::MouseMove);
    EXPECT_EQ(seen[2].kind, EventKind::KeyDown);
    EXPECT_EQ(seen[2].value, 27);
    EXPECT_EQ(ended, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(hl::frames_done(), 4);
    // The pointer is where the last mouse message put it.
    EXPECT_EQ(plat::cursor_client_pos().x, 5);
    EXPECT_EQ(plat::cursor_client_pos().y, 6);
}

TEST_F(Headless, FrameLimitPostsOneQuit) {
    // After the third frame wait, one Quit with value 0 is posted. ASSERT_LT stops the loop if
    // Quit never arrives.
    hl::set_frame_limit(3);
    int frames = 0;
    Event e;
    for (;;) {
        if (plat::get_event(e)) {
            if (e.kind == EventKind::Quit) {
                break;
            }
            continue;
        }
        plat::frame_wait_until(plat::ms_now() + 32);
        ASSERT_LT(++frames, 10);
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(e.value, 0);
    // The Quit is handed out once only.
    EXPECT_FALSE(plat::get_event(e));
}

TEST_F(Headless, WaitEventMovesTheClockToTheNextScriptedEvent) {
    const uint32_t start = plat::ms_now();
    // The fixture starts the virtual clock at this value.
    EXPECT_EQ(start, 0x10000000u);
    hl::queue_event(10, Event{EventKind::Activate, 0, 0, 1});
    // With nothing pending, wait_event jumps straight to frame 10. The clock moves on by 10 × 32 =
    // 320 ms.
    plat::wait_event();
    EXPECT_EQ(hl::frames_done(), 10);
    EXPECT_EQ(plat::ms_now(), start + 10 * 32);
    Event e;
    ASSERT_TRUE(plat::get_event(e));
    EXPECT_EQ(e.kind, EventKind::Activate);

    // Nothing left to wait for: the run ends.
    plat::wait_event();
    ASSERT_TRUE(plat::get_event(e));
    EXPECT_EQ(e.kind, EventKind::Quit);

    // The frame limit stops the jump.
    hl::reset();
    // The limit of 5 comes before the event at frame 10, so the run ends with Quit and the
    // Activate is never reached.
    hl::set_frame_limit(5);
    hl::queue_event(10, Event{EventKind::Activate, 0, 0, 1});
    plat::wait_event();
    EXPECT_EQ(hl::frames_done(), 5);
    ASSERT_TRUE(plat::get_event(e));
    EXPECT_EQ(e.kind, EventKind::Quit);

    // With nothing scripted the run waits out its frame limit, as a real window would.
    hl::reset();
    hl::set_frame_limit(7);
    plat::wait_event();
    EXPECT_EQ(hl::frames_done(), 7);
    // Seven empty frames of 32 ms each move the clock on by 224 ms.
    EXPECT_EQ(plat::ms_now(), start + 7 * 32);
    ASSERT_TRUE(plat::get_event(e));
    EXPECT_EQ(e.kind, EventKind::Quit);
}

TEST_F(Headless, FramePacingOnTheVirtualClock) {
    struct Case {
        uint32_t start;
        uint32_t work_ms;
        uint32_t next_start;  // after the stamp
    };
    // frame_wait_until never moves the clock backwards. After 50 ms of work the target stamp + 32
    // has already passed, so the difference stays at 50. In the last case stamp + 32 wraps to
    // 0x10, and the unsigned subtraction still gives 32.
    const Case cases[] = {
        {0x10000000u, 5, 32},  // a short frame waits out the rest
        {0x10000000u, 32, 32},
        {0x10000000u, 50, 50},  // a long frame is followed at once
        {0xFFFFFFF0u, 5, 32},   // across the wrap of the 32-bit timer
    };
    for (const Case& c : cases) {
        hl::set_ms(c.start);
        const uint32_t stamp = plat::ms_now();
        hl::advance_ms(c.work_ms);
        plat::frame_wait_until(stamp + 32);
        EXPECT_EQ(plat::ms_now() - stamp, c.next_start) << c.start << " + " << c.work_ms;
    }
    // The calendar seconds are set apart from the millisecond clock.
    hl::set_calendar_seconds(12345);
    EXPECT_EQ(plat::calendar_seconds(), 12345);
}

TEST_F(Headless, MessageBoxesAnswerFromTheScript) {
    const std::string quit = plat::utf8_to_cp932("覇道連環Ⅳを終了しますか？");
    const std::string title = plat::utf8_to_cp932("覇道連環IV");
    using plat::Answer;
    using plat::Buttons;
    using plat::Icon;
    // Each box takes the next scripted answer. An answer that does not fit the buttons, or an
    // empty queue, gives the box's default, which is No here.
    hl::queue_answer(Answer::Yes);
    hl::queue_answer(Answer::Ok);  // unfit for a Yes/No box: the default answers
    EXPECT_EQ(plat::message_box(quit, title, Buttons::YesNo, Icon::Question, true), Answer::Yes);
    EXPECT_EQ(plat::message_box(quit, title, Buttons::YesNo, Icon::Question, true), Answer::No);
    EXPECT_EQ(plat::message_box(quit, title, Buttons::YesNo, Icon::Question, true), Answer::No);
    EXPECT_EQ(plat::message_box(title, title, Buttons::Ok, Icon::None, false), Answer::Ok);
    ASSERT_GE(hl::call_log().size(), 1u);
    // The log keeps the text in UTF-8 even though the box was given CP932.
    EXPECT_EQ(hl::call_log().front(), "message_box 覇道連環Ⅳを終了しますか？");
}

// This is a function-local static because recording_proc is a plain function with no captures. It
// lasts across tests, so each test clears it first.
std::vector<Event>& proc_calls() {
    static std::vector<Event> calls;
    return calls;
}

void recording_proc(const Event& e) {
    proc_calls().push_back(e);
    if (e.kind == EventKind::Destroy) {
        // As the game does: release, then post the quit message with the exit code.
        plat::display_release();
        // The exit code passed to destroy_window reaches the procedure as the Destroy event's
        // value.
        plat::post_quit(e.value);
    }
}

TEST_F(Headless, WindowProcedureGetsCreateAndDestroySynchronously) {
    proc_calls().clear();
    const std::string title = plat::utf8_to_cp932("覇道連環Ⅳ");
    // create_window calls the procedure with Create before it returns.
    ASSERT_TRUE(plat::create_window(title, false, 112, 84, recording_proc));
    ASSERT_EQ(proc_calls().size(), 1u);
    EXPECT_EQ(proc_calls()[0].kind, EventKind::Create);
    EXPECT_TRUE(plat::window_exists());
    // The failed second create is still written to the log.
    EXPECT_FALSE(plat::create_window(title, false, 0, 0, recording_proc));  // one window only
    plat::show_window();
    ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);

    hl::queue_event(0, Event{EventKind::MouseMove, 1, 2, 0});
    plat::destroy_window(3);
    ASSERT_EQ(proc_calls().size(), 2u);
    EXPECT_EQ(proc_calls()[1].kind, EventKind::Destroy);
    EXPECT_EQ(proc_calls()[1].value, 3);
    EXPECT_FALSE(plat::window_exists());
    EXPECT_FALSE(plat::display_ready());
    // The second destroy neither calls the procedure nor writes to the log.
    plat::destroy_window(4);  // gone already: nothing happens
    EXPECT_EQ(proc_calls().size(), 2u);

    // Showing made the window active; what was queued comes before the quit message.
    std::vector<EventKind> kinds;
    Event e;
    while (plat::get_event(e)) {
        kinds.push_back(e.kind);
        if (e.kind == EventKind::Quit) {
            EXPECT_EQ(e.value, 3);
        }
    }
    // show_window queued Activate ahead of the scripted MouseMove. The Quit from post_quit comes
    // after both, even though it was posted earlier.
    EXPECT_EQ(kinds, (std::vector<EventKind>{EventKind::Activate, EventKind::MouseMove, EventKind::Quit}));
    EXPECT_EQ(hl::call_log(), (std::vector<std::string>{"create_window", "create_window", "show_window",
                                                        "display_init window", "destroy_window",
                                                        "display_release", "post_quit 3"}));
}

TEST_F(Headless, DisplayFailuresAndPresentation) {
    using plat::DisplayInit;
    // The failure leaves the display not ready and lasts for one call only: the next init
    // succeeds.
    hl::fail_display_init(DisplayInit::Primary);
    EXPECT_EQ(plat::display_init(false), DisplayInit::Primary);
    EXPECT_FALSE(plat::display_ready());
    // This sets the bits of the back buffer's format. desktop_bpp stays at 16.
    hl::set_back_buffer_bits(8);
    ASSERT_EQ(plat::display_init(true), DisplayInit::Ok);
    EXPECT_EQ(plat::back_buffer().format().bits, 8);
    EXPECT_EQ(plat::desktop_bpp(), 16);

    // The first two creations succeed. The third returns nullptr and is logged as failed.
    hl::fail_surface_creation_after(2);
    EXPECT_NE(plat::create_surface(800, 600), nullptr);
    EXPECT_NE(plat::create_surface(800, 600), nullptr);
    EXPECT_EQ(plat::create_surface(800, 600), nullptr);

    // The shake: the picture moves, the uncovered border is black.
    plat::Surface& back = plat::back_buffer();
    back.fill(0x1234);
    // The picture moves 3 right and 2 up. Columns 0–2 and rows 598–599 of the 800×600 store are
    // left black, and pixel (3,100) shows what was drawn at (0,102).
    plat::set_present_offset(3, -2);
    EXPECT_EQ(plat::present(), plat::PresentResult::Ok);
    EXPECT_EQ(hl::present_count(), 1);
    EXPECT_EQ(hl::present_offset().x, 3);
    EXPECT_EQ(hl::frame_store().pixel(2, 100), 0);
    EXPECT_EQ(hl::frame_store().pixel(3, 100), 0x1234);
    EXPECT_EQ(hl::frame_store().pixel(100, 597), 0x1234);
    EXPECT_EQ(hl::frame_store().pixel(100, 598), 0);

    // A lost device shows nothing until restored.
    back.fill(0x4321);
    // While the device is lost, the store keeps the last good picture. present_count counts only
    // successful presents: two, against three present entries in the log.
    hl::simulate_lost_device();
    EXPECT_EQ(plat::present(), plat::PresentResult::Lost);
    EXPECT_EQ(hl::frame_store().pixel(100, 100), 0x1234);
    EXPECT_TRUE(plat::restore_display());
    EXPECT_EQ(plat::present(), plat::PresentResult::Ok);
    EXPECT_EQ(hl::frame_store().pixel(100, 100), 0x4321);
    EXPECT_EQ(hl::present_count(), 2);

    EXPECT_EQ(hl::call_log(), (std::vector<std::string>{"display_init window", "display_init fullscreen",
                                                        "create_surface 800x600", "create_surface 800x600",
                                                        "create_surface 800x600 failed", "present",
                                                        "present lost", "restore_display", "present"}));

    // Drawing that runs on after the release does not touch freed memory.
    plat::display_release();
    // After release, back_buffer still returns a surface that can be drawn on, but present reports
    // Failed.
    plat::back_buffer().fill(1);
    EXPECT_EQ(plat::present(), plat::PresentResult::Failed);
}

TEST_F(Headless, CursorShowCounter) {
    // Hiding takes one from the counter and showing adds one. Each call returns the new count, and
    // reset puts it back to 0.
    EXPECT_EQ(plat::cursor_show(false), -1);
    EXPECT_EQ(plat::cursor_show(false), -2);
    EXPECT_EQ(plat::cursor_show(true), -1);
    EXPECT_EQ(plat::cursor_counter(), -1);
    EXPECT_EQ(hl::call_log(),
              (std::vector<std::string>{"cursor_show -1", "cursor_show -2", "cursor_show -1"}));
    hl::reset();
    EXPECT_EQ(plat::cursor_counter(), 0);
}

}  // namespace
