// SDL events as the game's window messages.
#include "platform/sdl/sdl_driver.h"

namespace plat::sdl {

namespace {

constexpr int32_t kVkReturn = 13;
constexpr int32_t kVkEscape = 27;
constexpr int32_t kWheelNotch = 120;

void push(std::deque<Event>& queue, EventKind kind, int32_t x = 0, int32_t y = 0, int32_t value = 0) {
    queue.push_back(Event{kind, x, y, value});
}

}  // namespace

void translate_event(const SDL_Event& e, std::deque<Event>& queue, WindowFlags& flags) {
    switch (e.type) {
        case SDL_QUIT:
            push(queue, EventKind::Close);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    push(queue, EventKind::Close);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    push(queue, EventKind::Activate, 0, 0, 1);
                    // Coming back also counts as a position change: the music starts again. The
                    // first focus of a new window belongs to showing it, which the desktop does
                    // before the game's sound is up; reporting it later would start the current
                    // screen's music early.
                    if (flags.focus_lost) {
                        push(queue, EventKind::PositionChanging);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    flags.focus_lost = true;
                    push(queue, EventKind::Activate, 0, 0, 0);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    push(queue, EventKind::PositionChanging);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    flags.repaint = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Only Escape and Return are reported (the game uses Escape, a message box both);
            // held keys repeat as they do on the desktop.
            if (e.key.keysym.sym == SDLK_ESCAPE) {
                push(queue, EventKind::KeyDown, 0, 0, kVkEscape);
            } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                push(queue, EventKind::KeyDown, 0, 0, kVkReturn);
            }
            break;
        case SDL_MOUSEMOTION:
            push(queue, EventKind::MouseMove, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // The second press of a double-click comes as a double-click; a third fast press
                // starts a new pair, as the desktop counts them.
                const bool second = e.button.clicks >= 2 && e.button.clicks % 2 == 0;
                push(queue, second ? EventKind::LDouble : EventKind::LDown, e.button.x, e.button.y);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                push(queue, EventKind::RDown, e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                push(queue, EventKind::LUp, e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEWHEEL: {
            int32_t notches = e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                notches = -notches;
            }
            if (notches != 0) {
                push(queue, EventKind::Wheel, 0, 0, notches * kWheelNotch);
            }
            break;
        }
        case SDL_RENDER_DEVICE_RESET:
            flags.device_lost = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            flags.repaint = true;
            break;
        default:
            break;
    }
}

}  // namespace plat::sdl
