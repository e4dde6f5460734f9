// The slide sequences on the headless back-end: the demo slide pictures in a data folder of the
// test suite, the work surfaces, a recording sound facade, and frames at chosen ticks of the
// virtual clock.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/gamen_kirikae.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "demodata.h"
#include "gfx/fade.h"
#include "gfx/movie_slide.h"
#include "platform/files.h"
#include "shell/service_calls.h"
#include "shell/shell_fixture.h"
#include "sound/ongaku.h"

// What the slides asked of the sound player, one line per call ("open Bgmsound\0101.wav",
// "start", "stop", "load 0 Bgmsound\0002.wav", "play 1", "free 0").
inline std::vector<std::string>& Slide_Sounds() {
    static std::vector<std::string> calls;
    return calls;
}

inline int Slide_Open(const char* name) {
    Slide_Sounds().push_back(std::string("open ") + name);
    return 1;
}
inline int Slide_Start() {
    Slide_Sounds().push_back("start");
    return 1;
}
inline void Slide_Stop() {
    Slide_Sounds().push_back("stop");
}
inline int Slide_Load(int slot, const char* name) {
    Slide_Sounds().push_back("load " + std::to_string(slot) + " " + name);
    return 1;
}
inline int Slide_Play(int slot) {
    Slide_Sounds().push_back("play " + std::to_string(slot));
    return 1;
}
inline void Slide_Free(int slot) {
    Slide_Sounds().push_back("free " + std::to_string(slot));
}

class SlideTest : public ShellTest {
protected:
    static void SetUpTestSuite() {
        std::filesystem::remove_all(Folder());
        Demo_Write_Slides(Folder());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Folder()); }

    static std::filesystem::path Folder() {
        return std::filesystem::temp_directory_path() / ("hadou4-slides-" + std::to_string(::getpid()));
    }

    void SetUp() override {
        ShellTest::SetUp();
        plat::set_data_root(Folder());
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Slide_Sounds().clear();
        ongaku_calls = {Slide_Open, Slide_Start, Slide_Stop, Slide_Load, Slide_Play, Slide_Free};
        ongaku_settei.sound_on = 1;
        ongaku_settei.mci[0].device_flag = 1;
    }
    void TearDown() override {
        Call_Tables_Reset();
        fade_routines = {};
        ShellTest::TearDown();
    }

    // The sound calls made since the last look.
    static std::vector<std::string> Sounds_Taken() {
        std::vector<std::string> calls = Slide_Sounds();
        Slide_Sounds().clear();
        return calls;
    }

    // One frame of the running sequence at `tick`; the sequence's first frame stamps its start.
    static void Frame(uint32_t tick) {
        if (movie_slide.start_time == 0) {
            Movie_Slide_Run(kSysWindowId);
            if (tick == 0) {
                return;
            }
        }
        plat::headless::set_ms(movie_slide.start_time + (tick * 1000 + 29) / 30);
        Movie_Slide_Run(kSysWindowId);
        ASSERT_EQ(movie_slide.last_tick, tick);
    }

    static bool Title_Requested() { return gamen_kirikae.pending == 1 && gamen_kirikae.target_code == 6; }
};
