// The one game window and its events.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"

namespace plat {

enum class EventKind : uint8_t {
    Create,            // sent synchronously by create_window
    Destroy,           // sent synchronously by destroy_window; value = exit code to post
    Close,             // window-manager or system-menu close
    Activate,          // value 1 gained, 0 lost
    PositionChanging,  // the window moved or was brought back
    KeyDown,           // value = virtual key (27 Escape, 13 Return; other keys are not reported)
    MouseMove,         // x, y client pixels
    LDown,
    LUp,
    LDouble,  // the second press of a double-click (the release after it is still sent)
    RDown,
    Wheel,  // value = delta, 120 per notch, positive away from the user
    Quit,   // the quit message: value = exit code
    Stop,   // a stop signal from outside the window (Ctrl-C, kill): value = the signal number
};

struct Event {
    EventKind kind = EventKind::Quit;
    int32_t x = 0;
    int32_t y = 0;
    int32_t value = 0;
};

// The game's window procedure. The platform calls it synchronously for Create and Destroy; the
// main loop passes every other event to it after get_event.
using WindowProc = void (*)(const Event&);

Size desktop_size();

// Creates the window with an 800x600 client area: full screen uses the desktop at an 800x600
// logical size (the desktop mode is never changed); otherwise a captioned window at (x, y).
// Sends Create to `proc` before returning. False on failure.
bool create_window(std::string_view title_sjis, bool fullscreen, int x, int y, WindowProc proc);
bool window_exists();
// Shows the window. A shown window is the active one: Activate(1) is queued, so the loop runs
// frames even where the desktop reports no focus.
void show_window();
// Detaches the input method: no composition window ever appears.
void text_input_off();
void raise_window();
// Sends Destroy to the window procedure (which runs the shut-down), then removes the window and
// its presentation (display_release). Nothing happens when no window exists.
void destroy_window(int exit_code = 0);

// True when an event waits (does not remove it).
bool peek_event();
// Removes the next event; false when none waits.
bool get_event(Event& event);
// Blocks until an event waits.
void wait_event();
// Posts the quit message; get_event returns it after the events already queued.
void post_quit(int exit_code);

// The battle shake: the presented image is shifted inside the window (the border stays black).
void set_present_offset(int dx, int dy);
// The pointer relative to the client area; may lie outside 0..800 x 0..600.
Point cursor_client_pos();

}  // namespace plat
