// The back-end interface behind the public platform headers (private to src/platform).
// The common code (event queue, window procedure, cursor counter, back buffer, CP932 conversion)
// lives in the plat:: functions; a driver does only what differs between a real window and the
// headless stand-in.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/surface.h"
#include "platform/types.h"
#include "platform/window.h"

namespace plat::detail {

class Driver {
public:
    virtual ~Driver() = default;

    // Brings the back-end up / down. stop() also drops any window and presentation target.
    virtual bool start() = 0;
    virtual void stop() = 0;

    // One line of the call log (kept by the headless back-end for tests; the real one drops it).
    virtual void log(std::string line) { (void)line; }
    // Whether every blit goes into the call log (the headless back-end, when a test asks).
    virtual bool log_blits() { return false; }
    // Whether every text drawn goes into the call log (the headless back-end, when a test asks).
    virtual bool log_texts() { return false; }

    // --- window ---
    virtual Size desktop_size() = 0;
    virtual bool open_window(const std::string& title_utf8, bool fullscreen, int x, int y) = 0;
    virtual void close_window() = 0;
    virtual void show_window() = 0;
    virtual void text_input_off() = 0;
    virtual void raise_window() = 0;

    // --- events ---
    // Appends the events that are due to the queue (never blocks).
    virtual void pump(std::deque<Event>& queue) = 0;
    // Returns once the queue holds an event, or early once a stop signal has been caught.
    virtual void wait(std::deque<Event>& queue) = 0;

    // --- process ---
    // An answer the back-end already holds for the next message box (the headless script's
    // queued answers); none lets the box run on the window's events.
    virtual std::optional<Answer> scripted_answer(Buttons buttons) {
        (void)buttons;
        return std::nullopt;
    }
    // True once no event can come any more (the headless script is used up): an open message
    // box then takes its default answer instead of waiting for ever.
    virtual bool events_exhausted() { return false; }
    // Called with the new show counter after every change; a message box calls it with 0 while
    // it is open (the pointer shows over it) and with the counter again when it closes.
    virtual void cursor_counter_changed(int counter) = 0;

    // --- clock ---
    virtual uint32_t ms_now() = 0;
    virtual void frame_wait_until(uint32_t deadline) = 0;
    virtual int64_t calendar_seconds() = 0;

    // --- display ---
    // The displays and their modes; false when they cannot be listed.
    virtual bool displays(std::vector<DisplayInfo>& out) = 0;
    // Shows the window on display `index` (a valid index of displays()).
    virtual void choose_display(int index) = 0;
    // Creates the presentation target; the common code makes the back buffer afterwards.
    virtual DisplayInit display_open(bool fullscreen) = 0;
    virtual void display_close() = 0;
    virtual PresentResult present(const Surface& back_buffer, Point offset) = 0;
    virtual bool restore_display() = 0;
    virtual Point cursor_client_pos() = 0;
    // The bit count the back buffer reports (the headless back-end can fake a low-colour desktop).
    virtual int back_buffer_bits() { return 16; }
    // Asked before a work surface is made; false simulates a creation failure.
    virtual bool allow_surface(int width, int height) = 0;
};

// The driver in force: the one init chose, or the headless driver while nothing is initialised
// (so memory surfaces, the clock and the resolver work in plain unit tests).
Driver& driver();
Driver& headless_driver();
bool sdl_active();

std::unique_ptr<Driver> make_sdl_driver();

// Common state, for reset and shutdown.
void window_forget();   // drops the window, the event queue and the present offset, without
                        // calling the window procedure
void process_forget();  // cursor counter back to 0
// Puts events back at the head of the queue, in their order (what a message box leaves to the game).
void events_put_back(const std::vector<Event>& events);
Point present_offset_state();

}  // namespace plat::detail
