// Slide sequences: the record of the running sequence, its start, per-frame driver, release and
// reload, and the small services every timeline uses.
#include "gfx/movie_slide.h"

#include <cstdio>
#include <cstring>

#include "core/debug_hook.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "gfx/fade.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_timeline_ending.h"
#include "gfx/movie_timeline_kessen.h"
#include "gfx/movie_timeline_opening.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/surface.h"

namespace {

// Movie_Tick_Get turns milliseconds into ticks at this rate: 1500 ms after the first frame gives
// 1500 * 30 / 1000 = 45.
constexpr int kTicksPerSecond = 30;

// The text block a kind copies from its caller: the realm-pacified record whole (128 bytes), the
// failure record, the epilogue record. Null reads as zeros.
void Movie_Block_Copy(void* to, size_t bytes, const void* block) {
    // A null block fills the record with zeros, so a kind started without text still finds defined
    // bytes.
    if (block == nullptr) {
        std::memset(to, 0, bytes);
    } else {
        std::memcpy(to, block, bytes);
    }
}

// Pairs a result code with the name that Debug_DdErr_Text writes for it.
struct movie_dd_name {
    int code;
    const char* name;
};
// Searched from start to end; a code that appears in no entry is written as an unknown error.
constexpr movie_dd_name kDdNames[] = {
    {MOVIE_DDERR_INVALIDOBJECT, "DDERR_INVALIDOBJECT"},
    {MOVIE_DDERR_SURFACELOST, "DDERR_SURFACELOST"},
};

}  // namespace

// Until the shell installs its own: the sequences play silently (every load answers done) and
// change no scene.
constexpr movie_sound_call_list movie_sound_calls_start = {
    .stream_open = [](const char*) { return 1; },
    .stream_start = [] { return 1; },
    .bgm_stop = [] {},
    .slot_load = [](int, const char*) { return 1; },
    .slot_free = [](int) {},
    .effect_play = [](int, int) {},
    .bgm_select = [](int, int, int) {},
};
constexpr movie_scene_call_list movie_scene_calls_start = {
    .opening_end = [] {},
    .title = [] {},
    .kessen = [] {},
    .kessen_end = [] {},
};

// The live lists start as copies of the silent ones; the shell or a test overwrites them, and
// every sequence calls through these copies.
movie_sound_call_list movie_sound_calls = movie_sound_calls_start;
movie_scene_call_list movie_scene_calls = movie_scene_calls_start;

// Only a setting of exactly 1 counts as on; any other value keeps the sequences silent.
int Movie_Sound_On() {
    return ongaku_settei.sound_on == 1 ? 1 : 0;
}

// The pixel-format check comes before anything changes. Kind and a zero start time are set before
// the kind's own start runs, because its loads read movie_slide.kind, and the zero tells
// Movie_Slide_Run to start the clock on its first frame.
int Movie_Slide_Start(int kind, const void* text_block, int /*flag*/) {
    if (Movie_PixelFormat_Set() == 0) {
        return 0;
    }
    movie_slide.kind = kind;
    movie_slide.start_time = 0;
    switch (kind) {
        case 0:
            return Movie_Opening_Start();
        case 1:
        case 2:
        case 3:
            Movie_Block_Copy(&movie_slide.heitei, sizeof movie_slide.heitei, text_block);
            return Movie_Heitei_Start();
        case 4:
        case 5:
        case 8:
        case 9:
            Movie_Block_Copy(&movie_slide.failure, sizeof movie_slide.failure, text_block);
            return Movie_Failure_Start();
        case 6:
            return Movie_Kessen_Start();
        case 7:
            Movie_Block_Copy(&movie_slide.epilogue, sizeof movie_slide.epilogue, text_block);
            return Movie_Epilogue_Start();
        default:
            return 0;
    }
}

// With start time 10000 and ms_now 12000 this gives 2000 * 30 / 1000 = 60.
uint32_t Movie_Tick_Get() {
    return (plat::ms_now() - movie_slide.start_time) * kTicksPerSecond / 1000;
}

void Movie_Slide_Run(uint32_t /*window*/) {
    // The clock starts on the first frame, not in Movie_Slide_Start, so time spent loading
    // pictures does not count as ticks.
    if (movie_slide.start_time == 0) {
        // The kind's start has opened its music; the opening starts its own at tick 990.
        if (Movie_Sound_On() == 1 && sys_joutai.scene != SCENE_OPENING &&
            movie_slide.kind != MOVIE_KIND_OPENING) {
            movie_sound_calls.stream_start();
        }
        movie_slide.start_time = plat::ms_now();
    }
    const uint32_t tick = Movie_Tick_Get();
    // Calls that land in the tick already drawn return before drawing, so the back buffer keeps
    // that tick's picture and each tick is drawn at most once.
    if (tick == movie_slide.last_tick) {
        return;
    }
    switch (movie_slide.kind) {
        case 0:
            Movie_Opening_Frame(tick);
            break;
        case 1:
        case 2:
        case 3:
            Movie_Heitei_Frame(tick);
            break;
        case 4:
        case 5:
        case 8:
        case 9:
            Movie_Failure_Frame(tick);
            break;
        case 6:
            Movie_Kessen_Frame(tick);
            break;
        case 7:
            Movie_Epilogue_Frame(tick);
            break;
        default:
            // An unknown kind returns before last_tick is written, so nothing is recorded for it.
            return;
    }
    movie_slide.last_tick = tick;
}

void Movie_Slide_Free() {
    switch (movie_slide.kind) {
        // Only the cue slots are freed here; bgm_stop is not called, so the music the opening
        // started keeps playing.
        case 0:
            // The opening's music plays on into the title.
            movie_sound_calls.slot_free(1);
            movie_sound_calls.slot_free(0);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
            if (Movie_Sound_On() == 1) {
                movie_sound_calls.bgm_stop();
            }
            break;
        case 6:
            // Without sound, kind 6 frees nothing, since its slots and music were opened only
            // while sound was on.
            if (Movie_Sound_On() == 1) {
                movie_sound_calls.bgm_stop();
                movie_sound_calls.slot_free(0);
                movie_sound_calls.slot_free(1);
            }
            break;
        default:
            break;
    }
    // After this the kind is none, so Movie_Slide_Run and Movie_Slide_Reload take their default
    // branches.
    movie_slide.kind = MOVIE_KIND_NONE;
}

int Movie_Slide_Reload() {
    // Pictures are loaded only after the display is back; a failed restore is written to the
    // debugger output as surface-lost.
    if (!plat::restore_display()) {
        Debug_DdErr_Text(MOVIE_DDERR_SURFACELOST);
        return 0;
    }
    switch (movie_slide.kind) {
        case 0:
            return Movie_Opening_Load();
        case 1:
        case 2:
        case 3:
            return Movie_Heitei_Load();
        case 4:
        case 5:
        case 8:
        case 9:
            return Movie_Failure_Load();
        case 6:
            return Movie_Kessen_Load();
        case 7:
            return Movie_Epilogue_Load();
        default:
            // With no sequence running there is nothing to load, which counts as success.
            return 1;
    }
}

// For 35: n >= 20 puts 三, n >= 10 puts 十, then digit 5 puts 五, giving 三十五. For 10 the ones digit
// is the empty entry, so the result is 十 alone.
void Movie_NenKanji_Make(char* out, int n) {
    static constexpr const char* kDigits[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    out[0] = '\0';
    if (n < 1 || n > 99) {
        return;
    }
    size_t at = 0;
    auto put = [&](const char* kanji) {
        const size_t len = std::strlen(kanji);
        std::memcpy(out + at, kanji, len);
        at += len;
    };
    if (n >= 20) {
        put(kDigits[n / 10]);
    }
    if (n >= 10) {
        put("十");
    }
    put(kDigits[n % 10]);
    out[at] = '\0';
}

int Movie_Bitmap_Load(int surface, const char* path, int x, int y) {
    plat::Surface* target = Gamen_Surface_Get(surface);
    // A surface that does not exist or a null path gives 0 and loads nothing.
    if (target == nullptr || path == nullptr) {
        return 0;
    }
    return plat::bmp_load(*target, path, x, y) ? 1 : 0;
}

void Movie_Picture_Path(char* out, size_t size, int kind, int number) {
    // The base folder before the kind is empty for the whole run.
    std::snprintf(out, size, "Movie\\%s%02d%02d.bmp", "", kind, number);
}

int Movie_Picture_Load(int surface, int kind, int number) {
    char path[64];
    Movie_Picture_Path(path, sizeof path, kind, number);
    return Movie_Bitmap_Load(surface, path, 0, 0);
}

int Debug_DdErr_Text(int code) {
    // A success code writes nothing and is returned unchanged.
    if (code == MOVIE_DD_OK) {
        return code;
    }
    const char* name = nullptr;
    for (const movie_dd_name& n : kDdNames) {
        if (n.code == code) {
            name = n.name;
        }
    }
    char line[96];
    if (name != nullptr) {
        std::snprintf(line, sizeof line, "Error : %s\r\n", name);
    } else {
        std::snprintf(line, sizeof line, "Error : 未知のエラー\r\n");
    }
    Debug_Mes_Out(line);
    return code;
}

int Movie_Surface_Blt(int x, int y, int source, int left, int top, int right, int bottom, int keyed) {
    plat::Surface* from = Gamen_Surface_Get(source);
    if (from == nullptr) {
        return MOVIE_DDERR_INVALIDOBJECT;
    }
    const plat::Rect r{left, top, right, bottom};
    // An empty rectangle copies nothing but still counts as success; plat::blit does the clipping.
    if (!r.empty()) {
        plat::blit(plat::back_buffer(), x, y, *from, r, keyed != 0);
    }
    return MOVIE_DD_OK;
}
