// The real back-end on SDL2: one window, its events, the steady clock and a streaming texture
// that shows the back buffer (private to src/platform).
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/driver.h"

namespace plat::sdl {

// What the window's events tell the back-end beside the game's messages.
struct WindowFlags {
    bool device_lost = false;  // the render device was reset
    bool focus_lost = false;   // the window has lost the focus since it opened
    bool repaint = true;       // the window's picture was damaged or resized: present it again
};

// Turns one SDL event into the game's window events (none for what the game ignores). A reset of
// the render device sets `device_lost`; only a focus regained after `focus_lost` is the window
// coming back.
void translate_event(const SDL_Event& e, std::deque<Event>& queue, WindowFlags& flags);

// Keeps every library loaded now in memory until the process ends (in the sanitizer build only;
// elsewhere nothing). The leak check at exit scans the data of the libraries still loaded, and
// Mesa's GL driver (swrast_dri.so on a virtual display), which SDL's renderer loads, is unloaded
// when the window goes (EGL) or the X display closes (GLX): its lasting state, reachable only from
// the driver's own data, would then be reported as a leak of a module no suppression can name, and
// a clean exit would end with status 1. Called once the renderer's libraries are in, and at stop.
void libraries_keep_loaded();

class SdlDriver final : public detail::Driver {
public:
    ~SdlDriver() override;

    bool start() override;
    void stop() override;

    Size desktop_size() override;
    bool open_window(const std::string& title_utf8, bool fullscreen, int x, int y) override;
    void close_window() override;
    void show_window() override;
    void text_input_off() override;
    void raise_window() override;

    void pump(std::deque<Event>& queue) override;
    void wait(std::deque<Event>& queue) override;

    void cursor_counter_changed(int counter) override;

    uint32_t ms_now() override;
    void frame_wait_until(uint32_t deadline) override;
    int64_t calendar_seconds() override;

    bool displays(std::vector<DisplayInfo>& out) override;
    void choose_display(int index) override;
    DisplayInit display_open(bool fullscreen) override;
    void display_close() override;
    PresentResult present(const Surface& back_buffer, Point offset) override;
    bool restore_display() override;
    Point cursor_client_pos() override;
    bool allow_surface(int, int) override { return true; }

private:
    bool make_renderer();
    void drop_renderer();
    // Whether the back buffer is the picture last presented; keeps it as the one presented.
    bool same_picture(const Surface& back_buffer) const;
    void keep_shown(const Surface& back_buffer, Point offset);
    // Puts a picture of 800x600 RGB565 rows, `pitch` bytes apart, on the window at `offset`.
    bool show_rows(const uint16_t* rows, int pitch, Point offset);
    // Puts the picture last presented on the window again, when the window asked to be painted.
    void repaint_shown();

    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool texture_565_ = false;
    bool fullscreen_ = false;
    WindowFlags flags_;
    std::vector<uint32_t> converted_;  // the back buffer widened, when the renderer lacks RGB565
    // The picture last presented and where: the title and the menus present the same picture
    // frame after frame, and drawing it again would keep the processor busy while the game idles.
    std::vector<uint16_t> shown_;
    Point shown_offset_;
};

}  // namespace plat::sdl
