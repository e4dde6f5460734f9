// The headless back-end: everything happens in memory and on the virtual clock, so a whole game
// runs as fast as the processor allows and every run of a script is the same.
#include "platform/headless/headless_driver.h"

#include <algorithm>

#include "platform/process.h"

namespace plat::headless {

HeadlessDriver::HeadlessDriver() {
    reset_state();
}

HeadlessDriver& driver_instance() {
    static HeadlessDriver d;
    return d;
}

void HeadlessDriver::reset_state() {
    script_.clear();
    answers_.clear();
    frame_limit_ = -1;
    limit_quit_posted_ = false;
    frames_done_ = 0;
    frame_end_hook_ = nullptr;
    ms_ = kClockStart;
    calendar_ = 0;
    display_failure_.reset();
    displays_ = {DisplayInfo{"headless", "headless", {DisplayMode{kScreenWidth, kScreenHeight, 16, true}}}};
    display_enum_failure_ = false;
    chosen_display_ = 0;
    window_failure_ = false;
    surface_successes_left_ = -1;
    desktop_ = Size{1024, 768};
    back_bits_ = 16;
    lost_pending_ = false;
    cursor_ = Point{};
    log_.clear();
    blit_log_ = false;
    text_log_ = false;
    frame_store_ = std::make_unique<Surface>(kScreenWidth, kScreenHeight);
    presents_ = 0;
    presented_offset_ = Point{};
    window_ = false;
    display_ = false;
}

void HeadlessDriver::stop() {
    window_ = false;
    display_ = false;
}

bool HeadlessDriver::open_window(const std::string&, bool, int, int) {
    if (window_failure_) {
        window_failure_ = false;
        return false;
    }
    window_ = true;
    return true;
}

void HeadlessDriver::close_window() {
    window_ = false;
    display_ = false;
}

void HeadlessDriver::deliver_due(std::deque<Event>& queue) {
    size_t due = 0;
    while (due < script_.size() && script_[due].frame <= frames_done_) {
        const Event& e = script_[due].event;
        switch (e.kind) {
            case EventKind::MouseMove:
            case EventKind::LDown:
            case EventKind::LUp:
            case EventKind::LDouble:
            case EventKind::RDown:
                // The pointer is where the last mouse message said it was.
                cursor_ = Point{e.x, e.y};
                break;
            default:
                break;
        }
        queue.push_back(e);
        ++due;
    }
    script_.erase(script_.begin(), script_.begin() + static_cast<std::ptrdiff_t>(due));
}

void HeadlessDriver::pump(std::deque<Event>& queue) {
    deliver_due(queue);
    if (frame_limit_ >= 0 && frames_done_ >= frame_limit_ && !limit_quit_posted_) {
        limit_quit_posted_ = true;
        queue.push_back(Event{EventKind::Quit, 0, 0, 0});
    }
}

void HeadlessDriver::wait(std::deque<Event>& queue) {
    pump(queue);
    while (queue.empty() && stop_signal() == 0) {
        const bool at_limit = frame_limit_ >= 0 && frames_done_ >= frame_limit_;
        if ((script_.empty() && frame_limit_ < 0) || at_limit) {
            // Nothing will ever come: end the run rather than block forever.
            queue.push_back(Event{EventKind::Quit, 0, 0, 0});
            return;
        }
        // Nothing scripted: the run waits out its frame limit, as a real window would.
        int target = script_.empty() ? frame_limit_ : script_.front().frame;
        if (frame_limit_ >= 0) {
            target = std::min(target, frame_limit_);
        }
        ms_ += kFrameMs * static_cast<uint32_t>(target - frames_done_);
        frames_done_ = target;
        pump(queue);
    }
}

std::optional<Answer> HeadlessDriver::scripted_answer(Buttons buttons) {
    if (answers_.empty()) {
        return std::nullopt;
    }
    const Answer fallback = buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    const Answer a = answers_.front();
    answers_.pop_front();
    const bool fits = buttons == Buttons::YesNo ? (a == Answer::Yes || a == Answer::No) : a == Answer::Ok;
    return fits ? a : fallback;
}

void HeadlessDriver::frame_wait_until(uint32_t deadline) {
    if (static_cast<int32_t>(deadline - ms_) > 0) {
        ms_ = deadline;
    }
    const int frame = frames_done_++;
    if (frame_end_hook_) {
        auto hook = frame_end_hook_;  // the hook may replace itself
        hook(frame);
    }
}

bool HeadlessDriver::displays(std::vector<DisplayInfo>& out) {
    if (display_enum_failure_) {
        return false;
    }
    out = displays_;
    return true;
}

DisplayInit HeadlessDriver::display_open(bool) {
    if (display_failure_) {
        const DisplayInit failure = *display_failure_;
        display_failure_.reset();
        displays_ = {
            DisplayInfo{"headless", "headless", {DisplayMode{kScreenWidth, kScreenHeight, 16, true}}}};
        display_enum_failure_ = false;
        chosen_display_ = 0;
        if (failure != DisplayInit::Ok) {
            return failure;
        }
    }
    display_ = true;
    return DisplayInit::Ok;
}

PresentResult HeadlessDriver::present(const Surface& back_buffer, Point offset) {
    if (!display_) {
        return PresentResult::Failed;
    }
    if (lost_pending_) {
        lost_pending_ = false;
        return PresentResult::Lost;
    }
    // The shifted picture on a black screen, as the window shows it; unshifted, the picture
    // covers the whole screen.
    if (offset.x != 0 || offset.y != 0 || back_buffer.width() < frame_store_->width() ||
        back_buffer.height() < frame_store_->height()) {
        frame_store_->fill(0);
        blit(*frame_store_, offset.x, offset.y, back_buffer,
             Rect{0, 0, back_buffer.width(), back_buffer.height()}, false);
    } else {
        // The frame store and the back buffer trade pictures rather than copy one.
        show_whole(*frame_store_, back_buffer);
    }
    ++presents_;
    presented_offset_ = offset;
    return PresentResult::Ok;
}

bool HeadlessDriver::allow_surface(int, int) {
    if (surface_successes_left_ < 0) {
        return true;
    }
    if (surface_successes_left_ == 0) {
        return false;
    }
    --surface_successes_left_;
    return true;
}

}  // namespace plat::headless
