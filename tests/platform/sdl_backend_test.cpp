// The real back-end on whatever video driver SDL finds (the dummy one in CI): window, display
// and the translation of SDL's events into the game's window messages.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/cp932.h"
#include "platform/platform.h"
#include "support/platform_fixture.h"

namespace {

using plat::Event;
using plat::EventKind;

// Starts the platform layer on the SDL back-end with a fresh temporary folder for each test, skips
// the test when init fails, and shuts the layer down afterwards.
class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override {
        if (!plat::init(plat::InitOptions{plat::Backend::Sdl, folder_.path()})) {
            GTEST_SKIP() << "no SDL video driver here";
        }
    }
    void TearDown() override { plat::shutdown(); }

    plat_test::TempFolder folder_;
};

void ignore_events(const Event&) {}

// Empties the game's event queue and returns its events in order; get_event returns false once
// nothing is left.
std::vector<Event> drain() {
    std::vector<Event> events;
    Event e;
    while (plat::get_event(e)) {
        events.push_back(e);
    }
    return events;
}

// Each helper below builds a zeroed SDL_Event with only the fields the translation reads, ready to
// be pushed onto SDL's queue.
SDL_Event window_event(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event button(Uint32 type, Uint8 which, Uint8 clicks, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event wheel(int y, bool flipped) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

TEST_F(SdlBackend, WindowDisplayAndPresentation) {
    EXPECT_GT(plat::desktop_size().w, 0);
    ASSERT_TRUE(plat::create_window(plat::utf8_to_cp932("覇道連環Ⅳ"), false, 100, 100, ignore_events));
    plat::text_input_off();
    plat::show_window();
    // The display needs the window created and shown first; its back buffer is then 16-bit, and
    // 0xF800 fills it with RGB565 red.
    ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
    EXPECT_EQ(plat::back_buffer().format().bits, 16);
    plat::back_buffer().fill(0xF800);
    plat::set_present_offset(3, 0);
    EXPECT_EQ(plat::present(), plat::PresentResult::Ok);
    EXPECT_TRUE(plat::restore_display());
    EXPECT_EQ(plat::present(), plat::PresentResult::Ok);
    // One hide from the start is expected to give -1.
    EXPECT_EQ(plat::cursor_show(false), -1);

    // Casting the unsigned difference to signed keeps the comparison right even if ms_now wraps;
    // the wait must not return before the 3 ms deadline.
    const uint32_t deadline = plat::ms_now() + 3;
    plat::frame_wait_until(deadline);
    EXPECT_GE(static_cast<int32_t>(plat::ms_now() - deadline), 0);

    // Once the window is gone, the display reports itself not ready.
    plat::destroy_window(0);
    EXPECT_FALSE(plat::display_ready());
}

TEST_F(SdlBackend, SdlEventsBecomeTheGamesWindowMessages) {
    ASSERT_TRUE(plat::create_window("hadou4", false, 0, 0, ignore_events));
    // Drops whatever creating the window queued, so each case below sees only its own pushed
    // event.
    drain();

    struct Case {
        SDL_Event in;
        std::vector<Event> out;
    };
    const Case cases[] = {
        // The window's first focus only activates it; coming back after losing it is also a
        // position change.
        {window_event(SDL_WINDOWEVENT_FOCUS_GAINED), {{EventKind::Activate, 0, 0, 1}}},
        {window_event(SDL_WINDOWEVENT_FOCUS_LOST), {{EventKind::Activate, 0, 0, 0}}},
        {window_event(SDL_WINDOWEVENT_FOCUS_GAINED),
         {{EventKind::Activate, 0, 0, 1}, {EventKind::PositionChanging, 0, 0, 0}}},
        {window_event(SDL_WINDOWEVENT_MOVED), {{EventKind::PositionChanging, 0, 0, 0}}},
        {window_event(SDL_WINDOWEVENT_CLOSE), {{EventKind::Close, 0, 0, 0}}},
        {key(SDLK_a), {}},
        {key(SDLK_ESCAPE), {{EventKind::KeyDown, 0, 0, 27}}},
        {key(SDLK_RETURN), {{EventKind::KeyDown, 0, 0, 13}}},
        {key(SDLK_KP_ENTER), {{EventKind::KeyDown, 0, 0, 13}}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 10, 20), {{EventKind::LDown, 10, 20, 0}}},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 10, 20), {{EventKind::LUp, 10, 20, 0}}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 11, 21), {{EventKind::LDouble, 11, 21, 0}}},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 11, 21), {{EventKind::LUp, 11, 21, 0}}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 12, 22), {{EventKind::LDown, 12, 22, 0}}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 5, 6), {{EventKind::RDown, 5, 6, 0}}},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 5, 6), {}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 5, 6), {}},
        {wheel(1, false), {{EventKind::Wheel, 0, 0, 120}}},
        {wheel(-2, true), {{EventKind::Wheel, 0, 0, 240}}},
        {SDL_Event{SDL_QUIT}, {{EventKind::Close, 0, 0, 0}}},
    };
    // Each case pushes one SDL event and drains at once, so the translation of exactly that event
    // is compared field by field. A double click (clicks 2) becomes LDouble, while a triple click
    // is a plain LDown. The right button's release, the middle button and ordinary letters give
    // nothing. The wheel gives 120 a notch, with a flipped wheel negated, so -2 flipped gives 2 ×
    // 120 = 240.
    for (const Case& c : cases) {
        SDL_Event in = c.in;
        ASSERT_EQ(SDL_PushEvent(&in), 1);
        const std::vector<Event> got = drain();
        // The count is asserted first so that the per-field loop never indexes past either vector.
        ASSERT_EQ(got.size(), c.out.size()) << "SDL event type " << c.in.type;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.out[i].kind) << "SDL event type " << c.in.type;
            EXPECT_EQ(got[i].x, c.out[i].x);
            EXPECT_EQ(got[i].y, c.out[i].y);
            EXPECT_EQ(got[i].value, c.out[i].value);
        }
    }

    // The quit message comes after what SDL had already queued.
    SDL_Event moved = window_event(SDL_WINDOWEVENT_MOVED);
    // post_quit queues Quit, carrying the code 7, behind the MOVED event already in SDL's queue,
    // so the drain must see PositionChanging first.
    ASSERT_EQ(SDL_PushEvent(&moved), 1);
    plat::post_quit(7);
    const std::vector<Event> got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, EventKind::PositionChanging);
    EXPECT_EQ(got[1].kind, EventKind::Quit);
    EXPECT_EQ(got[1].value, 7);
}

// The one window this process has open.
SDL_Window* open_window() {
    // Window IDs are scanned from 1 up to 999, and the first existing window is taken.
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* w = SDL_GetWindowFromID(id)) {
            return w;
        }
    }
    return nullptr;
}

Uint32 window_pixel(SDL_Window* window, int x, int y) {
    // Reads straight from the window's surface, where the software renderer leaves the presented
    // picture; a missing or unlockable surface reads as 0.
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s == nullptr || SDL_LockSurface(s) != 0) {
        return 0;
    }
    Uint32 pixel = 0;
    // The pixel's bytes are located by row pitch and bytes per pixel, copied into a 32-bit value,
    // split by the surface's own format and packed as 0xRRGGBB.
    const auto* at = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&pixel, at, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    return static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 | b;
}

// While the game waits for a message it runs no frame: a window uncovered meanwhile (another
// window moved away from it) is painted again with the picture last presented, not with what the
// back buffer holds since.
TEST_F(SdlBackend, AWindowUncoveredDuringTheWaitShowsTheLastPictureAgain) {
    // The software renderer draws into the window's own surface, where the test can read it.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_TRUE(plat::create_window("hadou4", false, 0, 0, ignore_events));
    plat::show_window();
    ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
    SDL_Window* window = open_window();
    ASSERT_NE(window, nullptr);
    drain();
    plat::back_buffer().fill(0xF800);
    ASSERT_EQ(plat::present(), plat::PresentResult::Ok);
    // 0xF800 is full red in RGB565 and reads back from the window as 0xFF0000.
    ASSERT_EQ(window_pixel(window, 400, 300), 0xFF0000u);
    plat::back_buffer().fill(0x07E0);  // drawn, never presented

    // Another window's picture lies on the game's, then the window is uncovered.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    // Painting blue straight into the window surface stands in for the covering window's picture.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
    ASSERT_EQ(window_pixel(window, 400, 300), 0x0000FFu);
    SDL_Event exposed = window_event(SDL_WINDOWEVENT_EXPOSED);
    // The ID ties the exposure to the game's window.
    exposed.window.windowID = SDL_GetWindowID(window);
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    SDL_Event moved{};
    moved.type = SDL_MOUSEMOTION;
    moved.motion.x = 5;
    moved.motion.y = 6;
    ASSERT_EQ(SDL_PushEvent(&moved), 1);
    // wait_event handles the exposure by repainting the last presented red frame, not the green
    // back buffer, and returns with the mouse motion still queued. The exposure itself yields no
    // game event, so the drain finds only MouseMove.
    plat::wait_event();

    EXPECT_EQ(window_pixel(window, 400, 300), 0xFF0000u);
    const std::vector<Event> got = drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, EventKind::MouseMove);
    plat::destroy_window(0);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// The box is drawn in the game window and answers the keys SDL reports, whatever the desktop's
// fonts; the picture under it comes back.
TEST_F(SdlBackend, MessageBoxesAnswerInsideTheWindow) {
    ASSERT_TRUE(plat::create_window("hadou4", false, 0, 0, ignore_events));
    plat::show_window();
    ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
    drain();
    // The back buffer's contents must survive every box; 0x1234 is checked at the centre and at
    // the corner afterwards.
    plat::back_buffer().fill(0x1234);
    const std::string text = plat::utf8_to_cp932("覇道連環Ⅳを終了しますか？");
    const std::string title = plat::utf8_to_cp932("覇道連環IV");
    struct Case {
        SDL_Keycode key;
        plat::Buttons buttons;
        plat::Answer answer;
    };
    const Case cases[] = {
        {SDLK_RETURN, plat::Buttons::YesNo, plat::Answer::Yes},
        {SDLK_ESCAPE, plat::Buttons::YesNo, plat::Answer::No},
        {SDLK_KP_ENTER, plat::Buttons::Ok, plat::Answer::Ok},
    };
    // Window events that come while a box is open stay for the game.
    SDL_Event focus = window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    // The focus loss is queued once, ahead of all three boxes, and must still be waiting as
    // Activate 0 when they are done.
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    for (const Case& c : cases) {
        SDL_Event in = key(c.key);
        // Each box reads the key pushed just before it: Return answers Yes, Escape answers No, and
        // keypad Enter answers Ok.
        ASSERT_EQ(SDL_PushEvent(&in), 1);
        EXPECT_EQ(plat::message_box(text, title, c.buttons, plat::Icon::Question, true), c.answer) << c.key;
    }
    EXPECT_EQ(plat::back_buffer().pixel(400, 300), 0x1234);
    EXPECT_EQ(plat::back_buffer().pixel(0, 0), 0x1234);
    const std::vector<Event> left = drain();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().kind, EventKind::Activate);
    EXPECT_EQ(left.front().value, 0);
    plat::destroy_window(0);
}

}  // namespace
