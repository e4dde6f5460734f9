// The SDL back-end: process, window, events and clock. Presentation is in sdl_display.cpp.
#include "platform/sdl/sdl_driver.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/debug.h"
#include "platform/process.h"

namespace plat {

namespace detail {
std::unique_ptr<Driver> make_sdl_driver() {
    return std::make_unique<sdl::SdlDriver>();
}
}  // namespace detail

namespace sdl {

namespace {

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// True when SDL_VIDEODRIVER (a name, or names separated by commas) names this driver.
bool driver_chosen(std::string_view name) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen == nullptr) {
        return false;
    }
    std::string_view list = chosen;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        if (same_name(list.substr(0, comma), name)) {
            return true;
        }
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return false;
}

// Whether a Wayland compositor could be reached: the Wayland library connects through
// WAYLAND_SOCKET, an absolute WAYLAND_DISPLAY or a socket in XDG_RUNTIME_DIR. Without any of them
// it fails all the same, after writing "error: XDG_RUNTIME_DIR is invalid..." to stderr.
bool wayland_reachable() {
    if (std::getenv("WAYLAND_SOCKET") != nullptr) {
        return true;
    }
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return (display != nullptr && display[0] == '/') || (runtime != nullptr && runtime[0] == '/');
}

// SDL tries its video drivers in turn; one that cannot reach its display is left out, so that it
// does not speak up before the game says what is wrong. A choice in SDL_VIDEODRIVER stands.
void video_drivers_choose() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((chosen != nullptr && *chosen != '\0') || wayland_reachable()) {
        return;
    }
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (same_name(name, "wayland")) {
            continue;
        }
        list += list.empty() ? "" : ",";
        list += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

bool display_reached() {
    // Without a display SDL falls back to drivers that show nothing; they are fine only when the
    // user asked for one of them by name (tests, a deliberate run without a window).
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view name = current != nullptr ? current : "";
    for (const char* unseen : {"offscreen", "dummy", "evdev"}) {
        if (same_name(name, unseen)) {
            return driver_chosen(name);
        }
    }
    return true;
}

}  // namespace

void libraries_keep_loaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const std::string& name : names) {
        // A reference that is never given back; NODELETE keeps the library past every dlclose.
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

SdlDriver::~SdlDriver() {
    stop();
}

bool SdlDriver::start() {
    if (started_) {
        return true;
    }
    // One close request is one Close event: SDL must not add a quit event of its own when the
    // only window is closed.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that activates the window is also a click, as on the desktop the game knew.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Ctrl-C and kill are ours (catch_stop_signals), never the window's close command.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    video_drivers_choose();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        debug_out(std::string("SDL_Init: ") + SDL_GetError());
        return false;
    }
    if (!display_reached()) {
        // The game would run unseen, and a user who did not ask for that learns nothing.
        std::fputs("no display: set DISPLAY or WAYLAND_DISPLAY, or use scripts/headless\n", stderr);
        SDL_Quit();
        return false;
    }
    started_ = true;
    return true;
}

void SdlDriver::stop() {
    if (!started_) {
        return;
    }
    libraries_keep_loaded();
    close_window();
    SDL_Quit();
    started_ = false;
}

Size SdlDriver::desktop_size() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        return Size{kScreenWidth, kScreenHeight};
    }
    return Size{mode.w, mode.h};
}

bool SdlDriver::open_window(const std::string& title_utf8, bool fullscreen, int x, int y) {
    if (window_ != nullptr) {
        return false;
    }
    flags_ = WindowFlags{};
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (fullscreen) {
        // The desktop keeps its mode; the picture is scaled to it.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(title_utf8.c_str(), x, y, kScreenWidth, kScreenHeight, flags);
    if (window_ == nullptr) {
        debug_out(std::string("SDL_CreateWindow: ") + SDL_GetError());
        return false;
    }
    fullscreen_ = fullscreen;
    return true;
}

void SdlDriver::close_window() {
    display_close();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

void SdlDriver::show_window() {
    if (window_ != nullptr) {
        SDL_ShowWindow(window_);
    }
}

void SdlDriver::text_input_off() {
    SDL_StopTextInput();
}

void SdlDriver::raise_window() {
    if (window_ != nullptr) {
        SDL_RaiseWindow(window_);
    }
}

void SdlDriver::pump(std::deque<Event>& queue) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        translate_event(e, queue, flags_);
    }
}

void SdlDriver::wait(std::deque<Event>& queue) {
    // While the game waits it runs no frame, so a window uncovered meanwhile (another window
    // moved away from it) is painted here with the picture last shown; no game state changes.
    pump(queue);
    repaint_shown();
    // The wait wakes now and then to see whether a stop signal came meanwhile.
    while (queue.empty() && stop_signal() == 0) {
        SDL_WaitEventTimeout(nullptr, 100);
        pump(queue);
        repaint_shown();
    }
}

void SdlDriver::cursor_counter_changed(int counter) {
    SDL_ShowCursor(counter >= 0 ? SDL_ENABLE : SDL_DISABLE);
}

uint32_t SdlDriver::ms_now() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void SdlDriver::frame_wait_until(uint32_t deadline) {
    // One sleep to the deadline's very millisecond: frames keep their 32 ms rhythm (a sleep ends a
    // fraction of a millisecond late, which the next frame's stamp absorbs), and a game waiting
    // for input leaves the processor alone.
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now());
    const auto left = static_cast<int32_t>(deadline - static_cast<uint32_t>(now.time_since_epoch().count()));
    if (left > 0) {
        std::this_thread::sleep_until(now + std::chrono::milliseconds(left));
    }
}

int64_t SdlDriver::calendar_seconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace sdl
}  // namespace plat
