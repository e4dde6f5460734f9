// The slides' vertical narrative: written into work surface 5 and revealed onto the screen
// column by column; and the closing picture's fade-in and the fade-out that end a sequence.
#include "gfx/movie_tate_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "gfx/fade.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "platform/cp932.h"
#include "platform/surface.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kFitPitch = 42;   // column pitch of a fitted text
constexpr int kFitMargin = 12;  // added to a fitted text's width
constexpr int kCell = 18;       // the vertical font's cell
constexpr int kColumnWidth = 20;
constexpr int kTipRows = 30;  // the soft tip of a column being written
constexpr int kLineBytesMax = 255;
constexpr int kFadeTicks = 90;
// The outline colour: dark, but not the black that the colour key drops.
constexpr int kOutline = 8;

struct movie_line {
    const char* text;
    size_t bytes;
};

// Splits the text at its line feeds, walking it by character; at most 40 lines.
int Movie_Lines_Split(const char* text, movie_line* lines) {
    const std::string_view all(text);
    int n = 0;
    size_t start = 0;
    size_t at = 0;
    while (n < MOVIE_TEXT_LINES_MAX) {
        if (at == all.size() || all[at] == '\n') {
            lines[n++] = {text + start, at - start};
            if (at == all.size()) {
                break;
            }
            start = ++at;
        } else {
            at += plat::cp932_char_len(all, at);
        }
    }
    return n;
}

int Movie_Text_Width(int width, int fit, int n) {
    return fit != 0 ? n * kFitPitch + kFitMargin : width;
}

}  // namespace

void Movie_TateText_Draw(const char* text, int /*x*/, int top, int width, int /*height*/, int fit) {
    movie_line lines[MOVIE_TEXT_LINES_MAX];
    const int n = Movie_Lines_Split(text != nullptr ? text : "", lines);
    movie_slide.line_count = n;
    const int w_total = Movie_Text_Width(width, fit, n);
    const int w = w_total / n;
    plat::Surface* surface = Gamen_Surface_Get(MOVIE_SURFACE_TEXT);
    if (surface == nullptr) {
        return;
    }
    surface->fill(0);
    for (int i = 0; i < n; ++i) {
        // Lines are cut at a character boundary (the split never ends one inside a character).
        char line[kLineBytesMax + 1];
        const size_t bytes = plat::cp932_cut(std::string_view(lines[i].text, lines[i].bytes), kLineBytesMax);
        std::memcpy(line, lines[i].text, bytes);
        line[bytes] = '\0';
        const int x = (kScreenWidth - w_total) / 2 + w * (n - 1 - i) + (w + kCell) / 2;
        // Four dark copies around the white one give a one-pixel outline.
        Moji_TateText_Out(MOVIE_SURFACE_TEXT, line, x - 1, top + 1, kOutline, kOutline, kOutline);
        Moji_TateText_Out(MOVIE_SURFACE_TEXT, line, x + 1, top + 1, kOutline, kOutline, kOutline);
        Moji_TateText_Out(MOVIE_SURFACE_TEXT, line, x, top + 2, kOutline, kOutline, kOutline);
        Moji_TateText_Out(MOVIE_SURFACE_TEXT, line, x, top, kOutline, kOutline, kOutline);
        Moji_TateText_Out(MOVIE_SURFACE_TEXT, line, x, top + 1, 255, 255, 255);
    }
    surface->set_colour_key(0, 0);
}

void Movie_TateText_Reveal(uint32_t tick, int start, int end, int right, int top, int width, int height,
                           int mode, int fit) {
    const int n = movie_slide.line_count;
    plat::Surface* text = Gamen_Surface_Get(MOVIE_SURFACE_TEXT);
    plat::Surface* scratch = Gamen_Surface_Get(MOVIE_SURFACE_SCRATCH);
    // No text written yet, or a span of no length: nothing to reveal (and nothing to divide by).
    if (n <= 0 || height <= 0 || end <= start || text == nullptr || scratch == nullptr) {
        return;
    }
    plat::Surface& screen = plat::back_buffer();
    const plat::Rect whole{0, 0, kScreenWidth, kScreenHeight};
    if (static_cast<int64_t>(tick) > end) {
        plat::blit(screen, 0, 0, *text, whole, true);
        return;
    }
    const int64_t u = static_cast<int64_t>(tick) - start;
    if (u <= 0) {
        return;
    }
    // The scratch copy is the screen with the whole text on it.
    plat::blit(*scratch, 0, 0, screen, whole, false);
    plat::blit(*scratch, 0, 0, *text, whole, true);

    const int w_total = Movie_Text_Width(width, fit, n);
    const int w = w_total / n;
    const int64_t progress = u * height * n / (end - start);
    const int done = static_cast<int>(progress / height);
    const int part = static_cast<int>(progress % height);
    auto column_left = [&](int j) {
        return (kScreenWidth - w_total) / 2 + w * (n - 1 - j) - 2 + (w - kCell) / 2;
    };
    if (done != 0) {
        const int left = column_left(done - 1);
        plat::blit(screen, left, top, *scratch, {left, top, right + 9, top + height}, false);
    }
    const int x = column_left(done);
    if (mode == 0) {
        // Written from the top: the column down to its tip, then 30 rows fading out, two rows
        // per level.
        const int tip = top - kTipRows + part;
        if (tip > top) {
            plat::blit(screen, x, top, *scratch, {x, top, x + kColumnWidth, tip}, true);
        }
        for (int i = 0; i < kTipRows; i += 2) {
            const int level = FADE_LEVEL_MAX - 1 - i / 2;
            Fade_Rect_Blend(screen, x, tip + i, *scratch, x, tip + i, screen, x, tip + i, kColumnWidth, 2,
                            level);
        }
    } else {
        Fade_Rect_Blend(screen, x, top, *scratch, x, top, screen, x, top, kColumnWidth, height,
                        part * FADE_LEVEL_MAX / height);
    }
}

void Movie_Closing_FadeIn(uint32_t t) {
    Movie_Surface_Blt(0, 0, MOVIE_SURFACE_CLOSING, 0, 0, kScreenWidth, kScreenHeight, 0);
    if (t < kFadeTicks) {
        Fade_Screen_Run(static_cast<int>(t * FADE_LEVEL_MAX / kFadeTicks));
    }
}

void Movie_Gamen_FadeOut(uint32_t tick, uint32_t from) {
    if (tick > from && tick - from <= kFadeTicks) {
        Fade_Screen_Run(FADE_LEVEL_MAX - static_cast<int>((tick - from) * FADE_LEVEL_MAX / kFadeTicks));
    }
}
