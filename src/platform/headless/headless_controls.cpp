// The controls tests and the headless driver use to script and observe the headless back-end.
#include <algorithm>

#include "platform/file_faults.h"
#include "platform/headless.h"
#include "platform/headless/headless_driver.h"
#include "platform/surface.h"

namespace plat::headless {

namespace {

// The headless state, or nothing while the real back-end runs.
HeadlessDriver* active() {
    // Returns nothing while the real back-end is active, so every setter below does nothing then.
    // The getters (frames_done, chosen_display, call_log, frame_store, present_count,
    // present_offset) read driver_instance() directly and report the headless state either way.
    return detail::sdl_active() ? nullptr : &driver_instance();
}

}  // namespace

void queue_event(int frame, const Event& event) {
    if (HeadlessDriver* d = active()) {
        auto& script = d->script_;
        // upper_bound keeps the script sorted by frame and puts a new event after any already
        // queued for the same frame. For example, with frames {2,5,5,7}, an event for frame 5 goes
        // between the second 5 and the 7, so events of one frame keep their queued order.
        const auto at =
            std::upper_bound(script.begin(), script.end(), frame,
                             [](int f, const HeadlessDriver::Scripted& s) { return f < s.frame; });
        script.insert(at, HeadlessDriver::Scripted{frame, event});
    }
}

void queue_answer(Answer answer) {
    if (HeadlessDriver* d = active()) {
        d->answers_.push_back(answer);
    }
}

void set_frame_limit(int frames) {
    if (HeadlessDriver* d = active()) {
        // Any negative value becomes -1, meaning no limit. Clearing limit_quit_posted_ lets pump
        // post a new Quit(0) once the new limit is reached, even if an earlier limit already
        // posted one.
        d->frame_limit_ = frames < 0 ? -1 : frames;
        d->limit_quit_posted_ = false;
    }
}

int frames_done() {
    return driver_instance().frames_done_;
}

void set_frames_done(int frames) {
    if (HeadlessDriver* d = active()) {
        d->frames_done_ = frames;
    }
}

void set_frame_end_hook(std::function<void(int frame)> hook) {
    if (HeadlessDriver* d = active()) {
        d->frame_end_hook_ = std::move(hook);
    }
}

void set_ms(uint32_t ms) {
    if (HeadlessDriver* d = active()) {
        d->ms_ = ms;
    }
}

void advance_ms(uint32_t ms) {
    if (HeadlessDriver* d = active()) {
        d->ms_ += ms;
    }
}

void set_calendar_seconds(int64_t seconds) {
    if (HeadlessDriver* d = active()) {
        d->calendar_ = seconds;
    }
}

void fail_display_init(DisplayInit failure) {
    if (HeadlessDriver* d = active()) {
        d->display_failure_ = failure;
    }
}

void set_displays(const std::vector<DisplayInfo>& displays) {
    if (HeadlessDriver* d = active()) {
        d->displays_ = displays;
    }
}

void fail_display_enum() {
    if (HeadlessDriver* d = active()) {
        d->display_enum_failure_ = true;
    }
}

int chosen_display() {
    return driver_instance().chosen_display_;
}

void fail_surface_creation_after(int successes) {
    if (HeadlessDriver* d = active()) {
        // Any negative value becomes -1, which allow_surface treats as never failing. A count of n
        // lets n creations succeed before each later one is refused.
        d->surface_successes_left_ = successes < 0 ? -1 : successes;
    }
}

void fail_create_window() {
    if (HeadlessDriver* d = active()) {
        d->window_failure_ = true;
    }
}

void set_desktop_size(Size size) {
    if (HeadlessDriver* d = active()) {
        d->desktop_ = size;
    }
}

void set_back_buffer_bits(int bits) {
    if (HeadlessDriver* d = active()) {
        d->back_bits_ = bits;
        // When a display is up, its back buffer takes the new bit count at once.
        if (display_ready()) {
            back_buffer().set_reported_bits(bits);
        }
    }
}

void simulate_lost_device() {
    if (HeadlessDriver* d = active()) {
        d->lost_pending_ = true;
    }
}

void set_cursor_client_pos(Point p) {
    if (HeadlessDriver* d = active()) {
        d->cursor_ = p;
    }
}

namespace {

// Maps the public fault kind to the file layer's private one; any value other than Write or Commit
// becomes Rename.
detail::FileFaultKind Fault_Kind(FileFault kind) {
    return kind == FileFault::Write    ? detail::FileFaultKind::Write
           : kind == FileFault::Commit ? detail::FileFaultKind::Commit
                                       : detail::FileFaultKind::Rename;
}

}  // namespace

void fail_file_after(FileFault kind, int successes) {
    if (active() != nullptr) {
        // Armed without lasting, so only one call fails and later calls succeed again.
        detail::file_fault_arm(Fault_Kind(kind), successes);
    }
}

void fail_file_from(FileFault kind, int successes) {
    if (active() != nullptr) {
        detail::file_fault_arm(Fault_Kind(kind), successes, true);
    }
}

const std::vector<std::string>& call_log() {
    return driver_instance().log_;
}

void log_blits(bool on) {
    if (HeadlessDriver* d = active()) {
        d->blit_log_ = on;
    }
}

void log_texts(bool on) {
    if (HeadlessDriver* d = active()) {
        d->text_log_ = on;
    }
}

void clear_call_log() {
    if (HeadlessDriver* d = active()) {
        d->log_.clear();
    }
}

const Surface& frame_store() {
    // Dereferences without a check; reset_state always allocates frame_store_, starting at the
    // driver's construction.
    return *driver_instance().frame_store_;
}
int present_count() {
    return driver_instance().presents_;
}
Point present_offset() {
    return driver_instance().presented_offset_;
}

void reset() {
    HeadlessDriver* d = active();
    if (d == nullptr) {
        return;
    }
    // The display and the window are let go before reset_state runs, so whatever they leave in the
    // log is wiped along with the rest of the state.
    display_release();
    detail::window_forget();
    detail::process_forget();
    detail::file_faults_clear();
    d->reset_state();
}

}  // namespace plat::headless
