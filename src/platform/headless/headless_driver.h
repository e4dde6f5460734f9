// The headless back-end: memory presentation, a scripted event queue, a virtual clock and
// scripted message-box answers (private to src/platform).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/driver.h"

namespace plat::headless {

// The virtual clock's first reading: far from 0, so code that takes 0 for "never" is not fooled.
constexpr uint32_t kClockStart = 0x10000000;
// How far the clock moves for each frame that wait_event skips.
constexpr uint32_t kFrameMs = 32;

class HeadlessDriver final : public detail::Driver {
public:
    HeadlessDriver();

    bool start() override { return true; }
    void stop() override;
    void log(std::string line) override { log_.push_back(std::move(line)); }
    bool log_blits() override { return blit_log_; }
    bool log_texts() override { return text_log_; }

    Size desktop_size() override { return desktop_; }
    bool open_window(const std::string& title_utf8, bool fullscreen, int x, int y) override;
    void close_window() override;
    void show_window() override {}
    void text_input_off() override {}
    void raise_window() override {}

    void pump(std::deque<Event>& queue) override;
    void wait(std::deque<Event>& queue) override;

    std::optional<Answer> scripted_answer(Buttons buttons) override;
    bool events_exhausted() override { return script_.empty(); }
    void cursor_counter_changed(int) override {}

    uint32_t ms_now() override { return ms_; }
    void frame_wait_until(uint32_t deadline) override;
    int64_t calendar_seconds() override { return calendar_; }

    bool displays(std::vector<DisplayInfo>& out) override;
    void choose_display(int index) override { chosen_display_ = index; }
    DisplayInit display_open(bool fullscreen) override;
    void display_close() override { display_ = false; }
    PresentResult present(const Surface& back_buffer, Point offset) override;
    bool restore_display() override { return true; }
    Point cursor_client_pos() override { return cursor_; }
    int back_buffer_bits() override { return back_bits_; }
    bool allow_surface(int width, int height) override;

    // Fresh state: clock, script, answers, failures, log, frame store.
    void reset_state();

    struct Scripted {
        int frame;
        Event event;
    };
    std::vector<Scripted> script_;  // in frame order; events of one frame in the order queued
    std::deque<Answer> answers_;
    int frame_limit_ = -1;
    bool limit_quit_posted_ = false;
    int frames_done_ = 0;
    std::function<void(int)> frame_end_hook_;
    uint32_t ms_ = kClockStart;
    int64_t calendar_ = 0;
    std::optional<DisplayInit> display_failure_;
    std::vector<DisplayInfo> displays_;  // the scripted displays (one 800x600 display by default)
    bool display_enum_failure_ = false;
    int chosen_display_ = 0;
    bool window_failure_ = false;
    int surface_successes_left_ = -1;
    Size desktop_{1024, 768};
    int back_bits_ = 16;
    bool lost_pending_ = false;
    Point cursor_;
    bool blit_log_ = false;
    bool text_log_ = false;
    std::vector<std::string> log_;
    std::unique_ptr<Surface> frame_store_;
    int presents_ = 0;
    Point presented_offset_;
    bool window_ = false;
    bool display_ = false;

private:
    void deliver_due(std::deque<Event>& queue);
};

HeadlessDriver& driver_instance();

}  // namespace plat::headless
