// The prologue of the final great war (slide kind 6): five pictures scroll up through the band
// as one strip while lightning cues flash their variants, and the poem fades in column by column.
#include "gfx/movie_timeline_kessen.h"

#include <algorithm>
#include <cstdint>

#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "gfx/movie_tate_text.h"
#include "gfx/movie_timeline_text.h"
#include "platform/random.h"
#include "platform/surface.h"

namespace {

constexpr int kTextBytes = 4096;
constexpr int kTextTop = 116;
constexpr int kTextWidth = 700;
constexpr int kVariantRows = 200;  // each picture holds three 800 x 200 variants stacked
constexpr int kPictureCount = 5;
constexpr uint32_t kStripStart = 300;
constexpr int kStripTicks = 1500;
constexpr int kStripRows = 600;
constexpr uint32_t kFifthPicture = 802;  // picture 1 has left the band by then
constexpr uint32_t kKessenEnd = 2000;

// The surface holding prologue picture `number`, or -1.
int Movie_Kessen_Surface(int number) {
    for (int j = 0; j < MOVIE_KESSEN_SURFACES; ++j) {
        if (movie_slide.picture_no[j] == number) {
            return j;
        }
    }
    return -1;
}

// Rows `from` to `to` of variant v of strip picture `index` (0 the first) at y.
void Movie_Kessen_Piece(int index, int variant, int from, int to, int y) {
    if (index >= kPictureCount) {
        return;
    }
    const int surface = Movie_Kessen_Surface(index + 1);
    if (surface >= 0) {
        const int base = variant * kVariantRows;
        Movie_Surface_Blt(0, y, surface, 0, base + from, 800, base + to, 0);
    }
}

// The cue of this tick: the first row whose span holds it; its sound plays the first time only.
int Movie_Kessen_Cue(uint32_t tick) {
    const int64_t t = tick;
    for (movie_cue_row& row : movie_slide.cues) {
        if (row.start <= t && t < static_cast<int64_t>(row.start) + row.duration) {
            if (row.played == 0) {
                movie_sound_calls.effect_play(1, row.cue - 1);
                row.played = 1;
            }
            return row.cue;
        }
    }
    return 0;
}

}  // namespace

int Movie_Kessen_Load() {
    for (int j = 0; j < MOVIE_KESSEN_SURFACES; ++j) {
        if (Movie_Picture_Load(j, MOVIE_KIND_KESSEN, j + 1) == 0) {
            return 0;
        }
        movie_slide.picture_no[j] = j + 1;
    }
    char text[kTextBytes];
    Movie_Text_Make(MOVIE_KIND_KESSEN, text, kTextBytes);
    Movie_TateText_Draw(text, 0, kTextTop, kTextWidth, 0, 0);
    if (plat::Surface* s = Gamen_Surface_Get(MOVIE_SURFACE_TEXT)) {
        s->set_colour_key(0, 0);
    }
    return 1;
}

int Movie_Kessen_Start() {
    if (Movie_Kessen_Load() == 0) {
        return 0;
    }
    if (Movie_Sound_On() == 1) {
        if (movie_sound_calls.slot_load(0, "Bgmsound\\0601.wav") == 0 ||
            movie_sound_calls.slot_load(1, "Bgmsound\\0602.wav") == 0 ||
            movie_sound_calls.stream_open("Bgmsound\\0603.wav") == 0) {
            return 0;
        }
    }
    // The flashes drift a little with every prologue of the run (row 0 and the long flash stay).
    for (int row = 1; row < MOVIE_CUE_ROWS; ++row) {
        movie_cue_row& cue = movie_slide.cues[row];
        if (cue.start == -1 || cue.cue == 2) {
            continue;
        }
        cue.start += plat::rand_next() % 10;
        cue.duration += plat::rand_next() % 3 - 1;
    }
    plat::back_buffer().fill(0);
    return 1;
}

void Movie_Kessen_Frame(uint32_t tick) {
    const int variant = Movie_Kessen_Cue(tick);
    if (tick >= kFifthPicture && movie_slide.picture_no[0] == 1 &&
        Movie_Picture_Load(0, MOVIE_KIND_KESSEN, 5) == 1) {
        movie_slide.picture_no[0] = 5;
    }
    const int s = tick < kStripStart
                      ? 0
                      : static_cast<int>(std::min<int64_t>(
                            kStripRows, static_cast<int64_t>(tick - kStripStart) * kStripRows / kStripTicks));
    const int k = s / kVariantRows;
    const int r = s % kVariantRows;
    Movie_Kessen_Piece(k, variant, r, kVariantRows, MOVIE_BAND_TOP);
    Movie_Kessen_Piece(k + 1, variant, 0, kVariantRows, MOVIE_BAND_TOP + kVariantRows - r);
    if (r != 0) {
        Movie_Kessen_Piece(k + 2, variant, 0, r, MOVIE_BAND_BOTTOM - r);
    }
    Movie_TateText_Reveal(tick, 300, 1650, 750, kTextTop, kTextWidth, 484, 1, 0);
    if (tick >= kKessenEnd) {
        movie_scene_calls.kessen_end();
    }
}
