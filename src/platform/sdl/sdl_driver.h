// The real back-end on SDL2: one window, its events, the steady clock and a streaming texture
// that shows the back buffer (private to src/platform).
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/driver.h"

namespace plat::sdl {

// Turns one SDL event into the game's window events (none for what the game ignores). A reset of
// the render device sets `device_lost`. `focus_lost` remembers whether the window has lost the
// focus since it opened: only a focus regained after that is the window coming back.
void translate_event(const SDL_Event& e, std::deque<Event>& queue, bool& device_lost, bool& focus_lost);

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

    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool texture_565_ = false;
    bool fullscreen_ = false;
    bool lost_ = false;
    bool focus_lost_ = false;
    std::vector<uint32_t> converted_;  // the back buffer widened, when the renderer lacks RGB565
};

}  // namespace plat::sdl
