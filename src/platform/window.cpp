// The game window, its procedure and the event queue shared by both back-ends.
#include "platform/window.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/driver.h"
#include "platform/process.h"
#include "platform/surface.h"

namespace plat {

namespace {

struct WindowState {
    bool exists = false;
    bool destroying = false;
    WindowProc proc = nullptr;
    std::deque<Event> queue;
    Point offset;
    bool stop_delivered = false;  // the one Stop event of a caught signal is queued
};

WindowState& state() {
    static WindowState w;
    return w;
}

}  // namespace

namespace detail {

void window_forget() {
    WindowState& w = state();
    if (w.exists) {
        driver().close_window();
    }
    w = WindowState{};
}

Point present_offset_state() {
    return state().offset;
}

void events_put_back(const std::vector<Event>& events) {
    std::deque<Event>& q = state().queue;
    q.insert(q.begin(), events.begin(), events.end());
}

}  // namespace detail

Size desktop_size() {
    return detail::driver().desktop_size();
}

bool create_window(std::string_view title_sjis, bool fullscreen, int x, int y, WindowProc proc) {
    detail::Driver& d = detail::driver();
    WindowState& w = state();
    d.log("create_window");
    if (w.exists || !d.open_window(cp932_to_utf8(title_sjis), fullscreen, x, y)) {
        return false;
    }
    w.exists = true;
    w.proc = proc;
    if (proc != nullptr) {
        proc(Event{EventKind::Create, 0, 0, 0});
    }
    return true;
}

bool window_exists() {
    return state().exists;
}

void show_window() {
    detail::Driver& d = detail::driver();
    d.log("show_window");
    if (!state().exists) {
        return;
    }
    d.show_window();
    // A shown top-level window is the active one: the loop starts running frames at once,
    // whether or not the desktop reports the focus.
    state().queue.push_back(Event{EventKind::Activate, 0, 0, 1});
}

void text_input_off() {
    detail::Driver& d = detail::driver();
    d.log("text_input_off");
    d.text_input_off();
}

void raise_window() {
    detail::Driver& d = detail::driver();
    d.log("raise_window");
    if (state().exists) {
        d.raise_window();
    }
}

void destroy_window(int exit_code) {
    WindowState& w = state();
    if (!w.exists || w.destroying) {
        return;
    }
    detail::Driver& d = detail::driver();
    d.log("destroy_window");
    w.destroying = true;
    if (w.proc != nullptr) {
        w.proc(Event{EventKind::Destroy, 0, 0, exit_code});
    }
    // The presentation target belongs to the window: it goes with it.
    display_release();
    d.close_window();
    w.exists = false;
    w.destroying = false;
    w.proc = nullptr;
}

namespace {

// A caught stop signal goes ahead of everything already queued: the user wants out now.
void queue_stop(WindowState& w) {
    const int signal_number = stop_signal();
    if (signal_number != 0 && !w.stop_delivered) {
        w.stop_delivered = true;
        w.queue.push_front(Event{EventKind::Stop, 0, 0, signal_number});
    }
}

}  // namespace

bool peek_event() {
    WindowState& w = state();
    detail::driver().pump(w.queue);
    queue_stop(w);
    return !w.queue.empty();
}

bool get_event(Event& event) {
    WindowState& w = state();
    detail::driver().pump(w.queue);
    queue_stop(w);
    if (w.queue.empty()) {
        return false;
    }
    event = w.queue.front();
    w.queue.pop_front();
    return true;
}

void wait_event() {
    WindowState& w = state();
    queue_stop(w);
    if (w.queue.empty()) {
        // The back-ends return early when a stop signal arrives during the wait.
        detail::driver().wait(w.queue);
    }
    queue_stop(w);
}

void post_quit(int exit_code) {
    WindowState& w = state();
    detail::Driver& d = detail::driver();
    d.log("post_quit " + std::to_string(exit_code));
    // What has already arrived stays ahead of the quit message.
    d.pump(w.queue);
    w.queue.push_back(Event{EventKind::Quit, 0, 0, exit_code});
}

void set_present_offset(int dx, int dy) {
    state().offset = Point{dx, dy};
}

Point cursor_client_pos() {
    return detail::driver().cursor_client_pos();
}

}  // namespace plat
