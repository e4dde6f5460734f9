// The endings told as slides: the realm pacified (kinds 1 to 3), failure and ruin (kinds 4, 5, 8
// and 9) and the epilogue after the final great war (kind 7).
#include "gfx/movie_timeline_ending.h"

#include <algorithm>
#include <cstdint>

#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "gfx/movie_tate_text.h"
#include "gfx/movie_timeline_text.h"
#include "platform/surface.h"

namespace {

constexpr int kTextBytes = 4096;
constexpr int kTextTop = 116;
constexpr int kTextWidth = 600;

// The long endings: motion from tick 300 over 4200 ticks, the text revealed from 900 to 3900,
// a fade-out from 5100, black until 5490.
constexpr uint32_t kMotionStart = 300;
constexpr int kMotionTicks = 4200;
constexpr uint32_t kLongFadeOut = 5100;
constexpr uint32_t kLongDrawEnd = 5190;
constexpr uint32_t kLongEnd = 5490;
constexpr uint32_t kHeiteiTitle = 5600;
constexpr uint32_t kEpilogueTitle = 5800;

// The failure endings: 01 pushes 02 out within 450 ticks, the text from 150 to 300, a fade-out
// from 600, the closing picture from 990.
constexpr int kFailurePush = 450;
constexpr uint32_t kFailureDrawEnd = 691;
constexpr uint32_t kFailureFadeOut = 600;
constexpr uint32_t kFailureClosing = 990;

int64_t Movie_Motion(uint32_t tick, int distance) {
    return tick < kMotionStart ? 0 : static_cast<int64_t>(tick - kMotionStart) * distance / kMotionTicks;
}

// Picture 01's columns x to 800 at the band's left, picture 02's columns 0 to x beside them.
void Movie_Band_Push(int64_t x64) {
    const int x = static_cast<int>(std::clamp<int64_t>(x64, 0, 800));
    Movie_Surface_Blt(0, MOVIE_BAND_TOP, 0, x, 0, 800, 400, 0);
    Movie_Surface_Blt(800 - x, MOVIE_BAND_TOP, 1, 0, 0, x, 400, 0);
}

void Movie_Text_Write(int width, int fit) {
    char text[kTextBytes];
    Movie_Text_Make(movie_slide.kind, text, kTextBytes);
    Movie_TateText_Draw(text, 0, kTextTop, width, 0, fit);
    if (plat::Surface* s = Gamen_Surface_Get(MOVIE_SURFACE_TEXT)) {
        s->set_colour_key(0, 0);
    }
}

void Movie_Screen_Clear() {
    plat::back_buffer().fill(0);
}

void Movie_Heitei_Motion(uint32_t tick) {
    switch (movie_slide.kind) {
        case 1: {
            // A slow pan up picture 01, then 02 pushes it down and out.
            const int v = static_cast<int>(std::max<int64_t>(0, 600 - Movie_Motion(tick, 600)));
            if (v >= 400) {
                Debug_DdErr_Text(Movie_Surface_Blt(0, MOVIE_BAND_TOP, 0, 0, v - 400, 800, v, 0));
            } else {
                Movie_Surface_Blt(0, MOVIE_BAND_TOP, 1, 0, v, 800, 400, 0);
                Debug_DdErr_Text(Movie_Surface_Blt(0, MOVIE_BAND_BOTTOM - v, 0, 0, 0, 800, v, 0));
            }
            break;
        }
        case 2: {
            // Both scroll up: 01 out of the band's top, 02 in from its bottom.
            const int s = static_cast<int>(std::min<int64_t>(540, Movie_Motion(tick, 540)));
            Movie_Surface_Blt(0, MOVIE_BAND_TOP, 0, 0, s, 800, std::min(s + 400, 600), 0);
            if (s > 200) {
                Movie_Surface_Blt(0, 700 - s, 1, 0, 0, 800, s - 200, 0);
            }
            break;
        }
        default:
            // 02 pushes 01 out to the left.
            Movie_Band_Push(Movie_Motion(tick, 800));
            break;
    }
}

uint32_t Movie_Failure_Title_Tick() {
    switch (movie_slide.kind) {
        case 8:
            return 1200;
        case 9:
            return 1600;
        default:
            return 1400;
    }
}

}  // namespace

// --- kinds 1 to 3 ---

int Movie_Heitei_Load() {
    const int kind = movie_slide.kind;
    if (Movie_Picture_Load(0, kind, 1) == 0 || Movie_Picture_Load(1, kind, 2) == 0 ||
        Movie_Picture_Load(MOVIE_SURFACE_CLOSING, 1, 3) == 0) {
        return 0;
    }
    Movie_Text_Write(kTextWidth, 0);
    return 1;
}

int Movie_Heitei_Start() {
    if (Movie_Heitei_Load() == 0) {
        return 0;
    }
    if (Movie_Sound_On() == 1) {
        movie_sound_calls.stream_open("Bgmsound\\0101.wav");
    }
    Movie_Screen_Clear();
    return 1;
}

void Movie_Heitei_Frame(uint32_t tick) {
    if (tick < kLongEnd) {
        Movie_Screen_Clear();
        if (tick <= kLongDrawEnd) {
            Movie_Heitei_Motion(tick);
            Movie_TateText_Reveal(tick, 900, 3900, 700, kTextTop, kTextWidth, 450, 0, 0);
            Movie_Gamen_FadeOut(tick, kLongFadeOut);
        }
        return;
    }
    if (sys_joutai.final_battle_mode != 0) {
        // The final great war follows at once, without a screen change.
        movie_scene_calls.kessen();
        return;
    }
    if (tick >= kHeiteiTitle) {
        movie_scene_calls.title();
    }
}

// --- kinds 4, 5, 8 and 9 ---

int Movie_Failure_Load() {
    const int kind = movie_slide.kind;
    if (Movie_Picture_Load(0, kind, 1) == 0 || Movie_Picture_Load(1, kind, 2) == 0 ||
        Movie_Picture_Load(MOVIE_SURFACE_CLOSING, 1, 3) == 0) {
        return 0;
    }
    Movie_Text_Write(kTextWidth, 1);
    return 1;
}

int Movie_Failure_Start() {
    if (Movie_Failure_Load() == 0) {
        return 0;
    }
    if (Movie_Sound_On() == 1) {
        const int kind = movie_slide.kind;
        movie_sound_calls.stream_open(kind == 4 || kind == 9 ? "Bgmsound\\0401.wav" : "Bgmsound\\0501.wav");
    }
    Movie_Screen_Clear();
    return 1;
}

void Movie_Failure_Frame(uint32_t tick) {
    if (tick < kFailureClosing) {
        Movie_Screen_Clear();
        if (tick < kFailureDrawEnd) {
            // 01 pushes 02 out to the right.
            Movie_Band_Push(800 - static_cast<int64_t>(tick) * 800 / kFailurePush);
            Movie_TateText_Reveal(tick, 150, 300, 700, kTextTop, kTextWidth, 450, 0, 1);
            Movie_Gamen_FadeOut(tick, kFailureFadeOut);
        }
    } else {
        Movie_Closing_FadeIn(tick - kFailureClosing);
    }
    if (tick >= Movie_Failure_Title_Tick()) {
        movie_scene_calls.title();
    }
}

// --- kind 7 ---

int Movie_Epilogue_Load() {
    if (Movie_Picture_Load(0, MOVIE_KIND_EPILOGUE, 1) == 0 ||
        Movie_Picture_Load(1, MOVIE_KIND_EPILOGUE, 2) == 0 ||
        Movie_Picture_Load(MOVIE_SURFACE_CLOSING, 9, 3) == 0) {
        return 0;
    }
    Movie_Text_Write(kTextWidth, 0);
    return 1;
}

int Movie_Epilogue_Start() {
    if (Movie_Epilogue_Load() == 0) {
        return 0;
    }
    if (Movie_Sound_On() == 1) {
        movie_sound_calls.stream_open("Bgmsound\\0101.wav");
    }
    Movie_Screen_Clear();
    return 1;
}

void Movie_Epilogue_Frame(uint32_t tick) {
    if (tick < kLongEnd) {
        Movie_Screen_Clear();
        if (tick <= kLongDrawEnd) {
            // 01 pushes 02 out to the right.
            Movie_Band_Push(tick < kMotionStart ? 800 : 800 - Movie_Motion(tick, 800));
            Movie_TateText_Reveal(tick, 900, 3900, 700, kTextTop, kTextWidth, 450, 0, 0);
            Movie_Gamen_FadeOut(tick, kLongFadeOut);
        }
        return;
    }
    Movie_Closing_FadeIn(tick - kLongEnd);
    if (tick >= kEpilogueTitle) {
        movie_scene_calls.title();
    }
}
