// The opening (slide kind 0): seven panels fade in and out over the background, two strip
// pictures pass through a window with soft edges, the title card rises, and the title follows.
#include "gfx/movie_timeline_opening.h"

#include <algorithm>
#include <cstdint>

#include "core/sys_joutai.h"
#include "gfx/fade.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "platform/surface.h"

namespace {

constexpr int kPanelSurface = 0;  // the composed panels
constexpr int kSheetSurface = 1;  // the panel sheet, the title card, then strip picture 0002
constexpr int kStripSurface2 = 2;
constexpr int kCardSurface = 4;  // the composed title card
constexpr int kBackground = MOVIE_SURFACE_CLOSING;

struct movie_panel {
    plat::Rect rect;  // in the panel sheet 0001, and in the composed surface
    int x;            // screen point
    int y;
    int start;  // start tick
};

constexpr movie_panel kPanels[] = {
    {{0, 0, 100, 280}, 350, 130, 30},      {{100, 0, 200, 280}, 350, 130, 165},
    {{0, 280, 160, 600}, 320, 130, 300},   {{200, 0, 460, 280}, 270, 130, 435},
    {{460, 0, 720, 280}, 270, 130, 570},   {{260, 280, 640, 600}, 210, 130, 705},
    {{160, 280, 260, 600}, 350, 130, 840},
};
constexpr int kPanelTicks = 120;
constexpr int kPanelFade = 30;
constexpr int kPanelHold = 90;

constexpr uint32_t kPanelsEnd = 990;  // also where the music starts
constexpr uint32_t kStripEnd = 3750;
constexpr int kStripSpan = 2760;    // ticks of the strip
constexpr int kStripTravel = 2200;  // units the strip moves meanwhile
constexpr int kStripGap = 800;      // 0003 follows 0002 this far behind
constexpr int kStripLength = 1400;
constexpr int kWindowLeft = 100;
constexpr int kCardFade = 30;
constexpr int kCardSecond = 60;
constexpr uint32_t kCueSecond = 150;
constexpr uint32_t kOpeningEnd = 3850;

plat::Surface* Surface(int index) {
    return Gamen_Surface_Get(index);
}

// One strip picture at position q (0 to 1400): entering from the window's left edge, then
// leaving through its right edge at x = 700.
void Movie_Strip_Draw(int surface, int64_t q) {
    if (q < 0 || q > kStripLength) {
        return;
    }
    const int p = static_cast<int>(q);
    if (p < 800) {
        Movie_Surface_Blt(kWindowLeft, 0, surface, 800 - p, 0, std::min(800, kStripLength - p), 600, 1);
    } else {
        Movie_Surface_Blt(kWindowLeft + (p - 800), 0, surface, 0, 0, kStripLength - p, 600, 1);
    }
}

void Movie_Panels_Draw(uint32_t tick) {
    plat::Surface* panels = Surface(kPanelSurface);
    if (panels == nullptr) {
        return;
    }
    plat::Surface& screen = plat::back_buffer();
    for (const movie_panel& panel : kPanels) {
        const int64_t u = static_cast<int64_t>(tick) - panel.start;
        if (u <= 0 || u >= kPanelTicks) {
            continue;
        }
        const plat::Rect& r = panel.rect;
        if (u < kPanelFade || u > kPanelHold) {
            const int level =
                u < kPanelFade
                    ? static_cast<int>(u * FADE_LEVEL_MAX / kPanelFade)
                    : FADE_LEVEL_MAX - static_cast<int>((u - kPanelHold) * FADE_LEVEL_MAX / kPanelFade);
            Fade_Rect_Blend(screen, panel.x, panel.y, *panels, r.left, r.top, screen, panel.x, panel.y,
                            r.width(), r.height(), level);
        } else {
            Movie_Surface_Blt(panel.x, panel.y, kPanelSurface, r.left, r.top, r.right, r.bottom, 1);
        }
    }
}

void Movie_Strip_Frame(uint32_t tick) {
    plat::Surface* background = Surface(kBackground);
    const int64_t p = static_cast<int64_t>(tick - kPanelsEnd) * kStripTravel / kStripSpan;
    Movie_Strip_Draw(kSheetSurface, p);
    Movie_Strip_Draw(kStripSurface2, p - kStripGap);
    if (background == nullptr) {
        return;
    }
    // Soft edges: 4-pixel columns of the screen over the background, rising to full strength
    // towards the window's inside.
    plat::Surface& screen = plat::back_buffer();
    for (int i = 1; i <= 15; ++i) {
        if (p < 1660) {
            const int x = 96 + 4 * i;
            Fade_Rect_Blend(screen, x, 0, screen, x, 0, *background, x, 0, 4, 600, i);
        }
        if (p > 540) {
            const int x = 636 + 4 * i;
            Fade_Rect_Blend(screen, x, 0, screen, x, 0, *background, x, 0, 4, 600, FADE_LEVEL_MAX - i);
        }
    }
}

void Movie_Card_Frame(uint32_t tick) {
    plat::Surface* card = Surface(kCardSurface);
    const uint32_t c = tick - kStripEnd;
    if (c < kCardFade) {
        if (card != nullptr) {
            plat::Surface& screen = plat::back_buffer();
            Fade_Rect_Blend(screen, 0, 120, *card, 0, 0, screen, 0, 120, 800, 240,
                            static_cast<int>(c * FADE_LEVEL_MAX / kCardFade));
        }
    } else {
        Movie_Surface_Blt(0, 120, kCardSurface, 0, 0, 800, 240, 0);
    }
    if (c >= kCardSecond) {
        Movie_Surface_Blt(320, 520, kCardSurface, 0, 240, 480, 320, 0);
    }
}

// The opening's three cues, each once per run of the program: effect slot 0 at the first frame,
// slot 1 at tick 150, the title music at tick 990.
void Movie_Opening_Cues(uint32_t tick) {
    if (Movie_Sound_On() == 0) {
        return;
    }
    if (movie_slide.cue_step == 0) {
        movie_sound_calls.effect_play(1, 0);
        movie_slide.cue_step = 1;
    }
    if (movie_slide.cue_step == 1 && tick >= kCueSecond) {
        movie_sound_calls.effect_play(1, 1);
        movie_slide.cue_step = 2;
    }
    if (movie_slide.cue_step == 2 && tick >= kPanelsEnd) {
        movie_sound_calls.bgm_select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
        movie_slide.cue_step = 3;
    }
}

}  // namespace

const int movie_opening_picture_no[MOVIE_OPENING_PICTURES] = {4, 1, 5, 2, 3};

int Movie_Opening_Load() {
    if (Movie_Picture_Load(kBackground, 0, 4) == 0 || Movie_Picture_Load(kSheetSurface, 0, 1) == 0) {
        return 0;
    }
    plat::Surface* panels = Surface(kPanelSurface);
    plat::Surface* sheet = Surface(kSheetSurface);
    plat::Surface* background = Surface(kBackground);
    plat::Surface* card = Surface(kCardSurface);
    if (panels == nullptr || sheet == nullptr || background == nullptr || card == nullptr) {
        return 0;
    }
    // Each panel: the background under its screen point, the panel's picture keyed over it.
    panels->fill(0);
    for (const movie_panel& panel : kPanels) {
        const plat::Rect& r = panel.rect;
        plat::blit(*panels, r.left, r.top, *background,
                   {panel.x, panel.y, panel.x + r.width(), panel.y + r.height()}, false);
        plat::blit(*panels, r.left, r.top, *sheet, r, true);
    }
    if (Movie_Picture_Load(kSheetSurface, 0, 5) == 0) {
        return 0;
    }
    // The title card: its two bands over the background they will stand on.
    card->fill(0);
    plat::blit(*card, 0, 0, *background, {0, 120, 800, 360}, false);
    plat::blit(*card, 0, 0, *sheet, {0, 0, 800, 240}, true);
    plat::blit(*card, 0, 240, *background, {320, 520, 800, 600}, false);
    plat::blit(*card, 0, 240, *sheet, {0, 240, 480, 320}, true);
    if (Movie_Picture_Load(kSheetSurface, 0, 2) == 0 || Movie_Picture_Load(kStripSurface2, 0, 3) == 0) {
        return 0;
    }
    sheet->set_colour_key(0, 0);
    if (plat::Surface* strip2 = Surface(kStripSurface2)) {
        strip2->set_colour_key(0, 0);
    }
    return 1;
}

int Movie_Opening_Start() {
    if (Movie_Opening_Load() == 0) {
        return 0;
    }
    if (Movie_Sound_On() == 1) {
        movie_sound_calls.slot_load(0, "Bgmsound\\0002.wav");
        movie_sound_calls.slot_load(1, "Bgmsound\\0003.wav");
    }
    plat::back_buffer().fill(0);
    return 1;
}

void Movie_Opening_Frame(uint32_t tick) {
    Movie_Surface_Blt(0, 0, kBackground, 0, 0, 800, 600, 0);
    if (tick <= kPanelsEnd) {
        Movie_Panels_Draw(tick);
    } else if (tick <= kStripEnd) {
        Movie_Strip_Frame(tick);
    } else {
        Movie_Card_Frame(tick);
    }
    Movie_Opening_Cues(tick);
    if (tick >= kOpeningEnd) {
        movie_scene_calls.opening_end();
    }
}
