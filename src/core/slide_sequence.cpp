#include "core/slide_sequence.h"

#include <cstring>

namespace {

// The prologue's cue table as the program starts: seven short flashes of variant 1 and one long
// one of variant 2.
constexpr movie_cue_row kCueStart[MOVIE_CUE_ROWS] = {
    {240, 5, 1, 0},  {450, 5, 1, 0},  {600, 5, 1, 0}, {750, 5, 1, 0}, {900, 5, 1, 0},
    {1050, 5, 1, 0}, {1200, 5, 1, 0}, {-1, 0, 0, 0},  {-1, 0, 0, 0},  {1920, 10, 2, 0},
};

}  // namespace

movie_slide_rec movie_slide = [] {
    movie_slide_rec r{};
    r.kind = MOVIE_KIND_NONE;
    r.last_tick = 0xFFFFFFFFu;
    std::memcpy(r.cues, kCueStart, sizeof r.cues);
    return r;
}();

void Movie_Slide_StartValues_Set() {
    movie_slide = {};
    movie_slide.kind = MOVIE_KIND_NONE;
    movie_slide.last_tick = 0xFFFFFFFFu;
    std::memcpy(movie_slide.cues, kCueStart, sizeof movie_slide.cues);
}
