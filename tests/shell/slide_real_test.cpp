// The opening on the real back-end: an SDL window on the X display that scripts/test provides and
// SDL's dummy audio device, the real clock and the whole demo folder. The panels fade in and out,
// the music starts at tick 990 and a click goes to the title. Skipped without an X display. To
// keep the run short the sequence's start stamp is moved back between the checks, as if the
// time had passed. The clock is real, so a busy machine may draw a frame late: each look at the
// screen takes the frame drawn within a span of ticks, trying again when the frame came after it,
// and the music is looked at from more than a second before its tick.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/gamen_kirikae.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "platform/platform.h"
#include "shell/frame_dispatch.h"
#include "shell/service_calls.h"
#include "shell/winmain.h"
#include "sound/ongaku.h"
#include "sound/sound_player.h"
#include "support/hook_expect.h"

#ifdef HADOU4_DEMODATA_TOOL

namespace {

// What the mouse dispatch does with a left press in the opening.
void Opening_Press(uint32_t /*position*/) {
    if (sys_joutai.scene == 2 && gamen_kirikae.pending != 1) {
        Douga_Click_Skip();
    }
}

class SlideRealTest : public ::testing::Test {
protected:
    void SetUp() override {
        // tests/shell/tests.cmake gives this test the X display's video driver.
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || display[0] == '\0') {
            GTEST_SKIP() << "no X display";
        }
        folder_ =
            std::filesystem::temp_directory_path() / ("hadou4-slide-real-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        const std::string command =
            std::string(HADOU4_DEMODATA_TOOL) + " '" + folder_.string() + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        if (!plat::init(plat::InitOptions{plat::Backend::Sdl, folder_})) {
            GTEST_SKIP() << "the X display cannot be reached";
        }
        // An X display that lists no mode of the game's size runs it on the default display, which
        // is reported.
        Allow_Hook("Gamen_Device_Choose");
        Table_Registry_ResetAll();
        Frame_Dispatch_Reset();
        Call_Tables_Reset();
        Service_Calls_Install();
        sys_input_calls.lbutton_down = Opening_Press;
    }

    void TearDown() override {
        if (plat::window_exists()) {
            plat::destroy_window(0);
        }
        plat::shutdown();
        delete sound_player_instance;
        sound_player_instance = nullptr;
        Call_Tables_Reset();
        Table_Registry_ResetAll();
        std::filesystem::remove_all(folder_);
    }

    // The main loop's frames until the condition holds (false after `limit` frames).
    static bool Frames_Until(const std::function<bool()>& done, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            plat::Event event;
            while (plat::peek_event() && plat::get_event(event)) {
                Sys_WndProc(event);
            }
            const uint32_t stamp = plat::ms_now();
            Sys_Scene_Frame();
            plat::frame_wait_until(stamp + kSysFrameMs);
        }
        return done();
    }

    // Moves the sequence on to `tick` at once.
    static void Skip_To(uint32_t tick) { movie_slide.start_time = plat::ms_now() - tick * 1000 / 30 - 1; }

    // The last tick drawn (it starts at -1) has reached `tick`.
    static std::function<bool()> At_Tick(uint32_t tick) {
        return [tick] { return movie_slide.last_tick != 0xFFFFFFFFu && movie_slide.last_tick >= tick; };
    }

    // The sequence moved to `first` and run until it draws a frame; true once that frame's tick
    // lies within `first` to `last`. A frame drawn after `last` is tried again.
    static bool Drawn_Within(uint32_t first, uint32_t last) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Skip_To(first);
            movie_slide.last_tick = 0xFFFFFFFFu;
            if (!Frames_Until(At_Tick(first))) {
                return false;
            }
            if (movie_slide.last_tick <= last) {
                return true;
            }
        }
        return false;
    }

    static bool Music_Playing() {
        if (sound_player_instance == nullptr) {
            return false;
        }
        sound_player_instance->Sound_Lock();
        const bool playing = sound_player_instance->channels[0].buffer.playing();
        sound_player_instance->Sound_Unlock();
        return playing;
    }

    std::filesystem::path folder_;
};

TEST_F(SlideRealTest, TheOpeningFadesItsPanelsStartsItsMusicAndAClickGoesToTheTitle) {
    ASSERT_EQ(Sys_Window_Create(0, 1), 1);
    ASSERT_EQ(Sys_Init(), 1);
    sys_joutai.active = 1;
    sys_ongaku_device = 1;
    Ongaku_WaveDevice_Check();
    ASSERT_EQ(ongaku_settei.sound_on, 1);
    ASSERT_EQ(movie_slide.kind, MOVIE_KIND_OPENING);

    // Panel 0 at (350, 130) from tick 30 (drawn from 31): fading in up to tick 59, whole up to
    // 120, fading out up to 149, gone until panel 1 comes at 166.
    const plat::Surface& screen = plat::back_buffer();
    ASSERT_TRUE(Frames_Until(At_Tick(0)));
    ASSERT_TRUE(Drawn_Within(1, 28)) << "tick " << movie_slide.last_tick;
    const uint16_t background = screen.pixel(400, 200);
    ASSERT_TRUE(Drawn_Within(40, 52)) << "tick " << movie_slide.last_tick;
    const uint16_t fading_in = screen.pixel(400, 200);
    ASSERT_TRUE(Drawn_Within(62, 118)) << "tick " << movie_slide.last_tick;
    const uint16_t whole = screen.pixel(400, 200);
    ASSERT_TRUE(Drawn_Within(128, 142)) << "tick " << movie_slide.last_tick;
    const uint16_t fading_out = screen.pixel(400, 200);
    ASSERT_TRUE(Drawn_Within(151, 164)) << "tick " << movie_slide.last_tick;
    EXPECT_NE(fading_in, background);
    EXPECT_NE(fading_in, whole);
    EXPECT_NE(fading_out, whole);
    EXPECT_NE(whole, background);
    EXPECT_EQ(screen.pixel(400, 200), background);

    // No music of its own until tick 990, looked at from 60 ticks (2 s) before it; the cue is
    // given once, so a frame drawn past 990 here cannot be tried again.
    Skip_To(930);
    ASSERT_TRUE(Frames_Until(At_Tick(931)));
    ASSERT_LT(movie_slide.last_tick, 990u) << "the machine took two seconds to draw one frame";
    EXPECT_FALSE(Music_Playing());
    ASSERT_TRUE(Frames_Until(At_Tick(991)));
    EXPECT_EQ(ongaku_settei.current_track, 9);
    EXPECT_TRUE(Music_Playing());

    // A click: the opening ends, the transition runs and the title menu is up.
    plat::Event press{};
    press.kind = plat::EventKind::LDown;
    press.x = 400;
    press.y = 300;
    Sys_WndProc(press);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(movie_slide.kind, MOVIE_KIND_NONE);
    ASSERT_TRUE(Frames_Until([] { return sys_joutai.scene == 3 && gamen_kirikae.pending == 0; }));
    EXPECT_EQ(sys_joutai.game_state, 0);
    EXPECT_TRUE(Music_Playing());
}

}  // namespace

#endif
