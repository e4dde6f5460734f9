// The slide pictures of the Movie\ folder: simple scenes of sky, hills, castle silhouettes and
// banners in the colours of each sequence, so that the slides' fades, pans and reveals are easy
// to follow. Pure black only where a picture is blitted with the colour key (the strip pictures'
// skies, the panel sheet's and the title card's surroundings).
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "demodata.h"
#include "picture_canvas.h"

namespace {

// One scene inside a box of a picture; positions in percent of the box.
struct Sky {
    // Both colours go to one vertical gradient over the whole scene box, top row to bottom row.
    Rgb8 top;
    Rgb8 bottom;
};
// x and y are percent of the box's width and height; radius is in pixels, and the disc is painted
// only when radius is above zero.
struct Sun {
    int x;
    int y;
    int radius;  // 0: none
    Rgb8 colour;
};
// horizon is percent of the box height; the far ridge stands on it, and the ground, castle and
// near ridge are placed at fixed fractions of the box height below it.
struct Hills {
    Rgb8 far;
    Rgb8 near;
    int horizon;  // where the far hills stand
};
// x is percent of the box width; size is the pixel scale handed to Keep, which builds the keep
// upward from the scene's ground line.
struct Castle {
    int x;
    int size;  // 0: none
    Rgb8 colour;
};
// left and right are percent of the box width, and an army is painted only when right is greater
// than left; fires are painted on their own, so 0501 shows fires with no army.
struct Host {
    int left;
    int right;  // equal ends: no army
    Rgb8 flag;
    Rgb8 crest;
    bool fires;
};
struct Scene {
    Sky sky;
    Sun sun;
    Hills hills;
    Castle castle;
    Host host;
};

// width and height are both the canvas size and the scene box, so every scene fills its whole
// picture.
struct SlideFile {
    const char* file;  // in Movie\ (the folder is written in lower case, as the other demo pictures)
    int width;
    int height;
    Scene scene;
    const char* caption;  // CP932; "" for none
};

constexpr Rgb8 kWhite = {250, 248, 240};
constexpr Rgb8 kGold = {214, 176, 80};
constexpr Rgb8 kRed = {190, 40, 36};
constexpr Rgb8 kBlue = {40, 70, 170};
constexpr Rgb8 kNight = {16, 20, 48};
constexpr Rgb8 kAsh = {180, 180, 180};
// Zero for both ends makes the ends equal, so no army is drawn, and fires is false.
constexpr Host kNoHost = {0, 0, {}, {}, false};
// Radius zero: Paint_Scene skips the sun disc.
constexpr Sun kNoSun = {0, 0, 0, {}};
// Size zero: Paint_Scene skips the keep.
constexpr Castle kNoCastle = {0, 0, {}};

// The plain scene pictures: the main pictures of the endings and their closing pictures, and the
// opening's background. 0001 (panel sheet), 0002 and 0003 (strips), 0005 (title card) and 0601 to
// 0605 (the prologue's strip) have painters of their own below.
// clang-format off
constexpr SlideFile kSceneFiles[] = {
    {"0004.bmp", 800, 600, {{{24, 36, 96}, {232, 132, 80}}, {70, 58, 60, {252, 210, 120}},
     {{70, 60, 96}, {40, 52, 60}, 66}, kNoCastle, kNoHost}, ""},
    {"0101.bmp", 800, 600, {{{60, 110, 200}, {210, 226, 240}}, {80, 12, 30, {255, 240, 200}},
     {{110, 140, 110}, {60, 110, 60}, 45}, {50, 90, {230, 226, 214}}, {10, 90, kRed, kWhite, false}}, "天下統一"},
    {"0102.bmp", 800, 400, {{{240, 150, 90}, {255, 220, 160}}, {50, 40, 50, {255, 250, 220}},
     {{150, 110, 110}, {90, 90, 70}, 62}, {30, 60, {220, 210, 190}}, {50, 95, kRed, kGold, false}}, "太平の世"},
    {"0103.bmp", 800, 600, {{{90, 130, 210}, {250, 200, 150}}, {50, 55, 70, {255, 236, 170}},
     {{120, 120, 160}, {70, 100, 80}, 68}, {72, 60, {236, 232, 220}}, kNoHost}, "完"},
    {"0201.bmp", 800, 600, {{{70, 140, 120}, {220, 230, 190}}, {20, 15, 26, {255, 246, 200}},
     {{90, 130, 90}, {50, 100, 50}, 50}, {60, 80, {236, 230, 200}}, {5, 45, kGold, kRed, false}}, "天下統一"},
    {"0202.bmp", 800, 400, {{{100, 160, 220}, {240, 240, 220}}, kNoSun,
     {{120, 150, 120}, {80, 120, 70}, 55}, {50, 70, {230, 230, 220}}, {5, 95, kGold, kBlue, false}}, "新しき政"},
    {"0301.bmp", 800, 400, {{{110, 90, 170}, {240, 200, 190}}, {85, 30, 40, {255, 230, 210}},
     {{110, 100, 140}, {70, 80, 90}, 60}, {25, 70, {220, 214, 226}}, {50, 95, kBlue, kWhite, false}}, "天下統一"},
    {"0302.bmp", 800, 400, {{{140, 190, 230}, {250, 240, 210}}, {15, 25, 36, {255, 250, 230}},
     {{130, 160, 120}, {90, 140, 80}, 58}, {70, 60, {240, 236, 226}}, {5, 50, kRed, kGold, false}}, "民の喜び"},
    {"0401.bmp", 800, 400, {{{70, 72, 84}, {150, 150, 156}}, kNoSun,
     {{90, 92, 100}, {60, 66, 60}, 60}, {30, 60, {120, 120, 126}}, {50, 90, {140, 60, 56}, kAsh, true}}, "果てなき戦"},
    {"0402.bmp", 800, 400, {{{60, 60, 70}, {130, 120, 110}}, {75, 25, 24, {200, 190, 170}},
     {{80, 80, 84}, {56, 60, 50}, 58}, {75, 50, {110, 108, 110}}, {5, 55, {70, 80, 140}, kAsh, true}}, "戦乱は続く"},
    {"0501.bmp", 800, 400, {{{60, 20, 20}, {220, 90, 40}}, {50, 60, 60, {255, 140, 60}},
     {{80, 40, 40}, {50, 30, 26}, 62}, {50, 80, {90, 70, 60}}, {0, 0, {}, {}, true}}, "落城"},
    {"0502.bmp", 800, 400, {{{40, 26, 30}, {160, 70, 50}}, kNoSun,
     {{70, 44, 44}, {40, 30, 30}, 60}, kNoCastle, {10, 90, {120, 40, 36}, {90, 90, 90}, true}}, "滅亡"},
    {"0801.bmp", 800, 400, {{{50, 40, 80}, {200, 110, 90}}, {80, 62, 44, {240, 150, 110}},
     {{80, 60, 90}, {50, 46, 56}, 62}, {30, 50, {120, 110, 130}}, {40, 95, kBlue, kWhite, false}}, "敗戦"},
    {"0802.bmp", 800, 400, {{{40, 36, 60}, {140, 100, 110}}, {20, 20, 20, {220, 220, 240}},
     {{70, 60, 80}, {46, 44, 52}, 58}, kNoCastle, {5, 60, {100, 60, 60}, {160, 160, 160}, false}}, "降伏"},
    {"0901.bmp", 800, 400, {{{90, 100, 130}, {200, 190, 170}}, kNoSun,
     {{100, 100, 120}, {70, 80, 70}, 60}, {50, 50, {190, 186, 180}}, {5, 40, kBlue, kWhite, false}}, "東と西"},
    {"0902.bmp", 800, 400, {{{110, 110, 140}, {220, 200, 180}}, {50, 30, 30, {240, 230, 200}},
     {{110, 110, 130}, {80, 90, 80}, 62}, kNoCastle, {60, 95, kRed, kWhite, false}}, "決着つかず"},
    {"0701.bmp", 800, 400, {{{80, 150, 220}, {230, 240, 230}}, {20, 20, 34, {255, 250, 220}},
     {{110, 150, 120}, {80, 140, 70}, 55}, {70, 60, {240, 236, 226}}, kNoHost}, "泰平"},
    {"0702.bmp", 800, 400, {{{150, 190, 230}, {250, 240, 200}}, kNoSun,
     {{140, 170, 130}, {100, 150, 80}, 60}, {30, 50, {236, 236, 230}}, {55, 95, kGold, kRed, false}}, "二百年の平和"},
    {"0903.bmp", 800, 600, {{{60, 80, 150}, {250, 170, 110}}, {50, 62, 80, {255, 210, 130}},
     {{90, 80, 120}, {50, 60, 70}, 70}, {30, 70, {210, 200, 200}}, kNoHost}, "完"},
};
// clang-format on

// The opening's panel sheet: the seven rectangles the opening cuts from 0001.
constexpr Box kPanels[] = {
    {0, 0, 100, 280},   {100, 0, 200, 280},   {0, 280, 160, 600},   {200, 0, 460, 280},
    {460, 0, 720, 280}, {260, 280, 640, 600}, {160, 280, 260, 600},
};

// Height of each of the three stacked prologue variants; 3 x 200 matches the 800 x 600 canvas each
// prologue picture gets.
constexpr int kVariantRows = 200;

// Integer division truncates, e.g. Percent(800, 33) = 26400 / 100 = 264.
int Percent(int whole, int percent) {
    return whole * percent / 100;
}

// A ridge line of two triangle waves standing on `base` within the box.
void Ridge(Canvas& c, Box b, int base, int height, int period, int phase, Rgb8 colour) {
    // One column per x: each column is filled from the ridge line down to the box bottom, so a
    // ridge painted later hides everything below its own line.
    for (int x = b.left; x < b.right; ++x) {
        auto wave = [](int t, int p) {
            // Positive remainder, so negative arguments still land in 0..p-1, e.g. t = -10, p =
            // 240 gives 230.
            const int m = ((t % p) + p) % p;
            // Triangle wave: rises from 0 to p/2 at mid-period and falls back to 0.
            return m < p / 2 ? m : p - m;
        };
        // The second wave runs three times as fast; the largest sum is p/2 * 2 + p/2 = 3p/2, so
        // rise never exceeds height, e.g. period 240: at most 360 * height / 360.
        const int rise =
            (wave(x + phase, period) * 2 + wave(x * 3 + phase, period)) * height / (period * 3 / 2);
        c.fill({x, base - rise, x + 1, b.bottom}, colour);
    }
}

// A castle keep: a stone base, three white tiers under dark roofs, a ridge ornament.
void Keep(Canvas& c, int cx, int base, int size, Rgb8 body) {
    const Rgb8 stone = Shade(body, 55);
    const Rgb8 roof = Shade(body, 35);
    // Stone base, size/2 rows laid from the base upward, narrowing as it rises: for size 80,
    // half-width 100 at the bottom row and 80 at the top row.
    for (int y = 0; y < size / 2; ++y) {
        const int half = size + (size / 2 - y) / 2;
        c.fill({cx - half, base - y - 1, cx + half, base - y}, stone);
    }
    // Tiers start on top of the stone base; top then walks upward tier by tier.
    int top = base - size / 2;
    int half = size * 3 / 4;
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is size/10 lower than the one below, e.g. size 80 gives 40, 32 and 24 rows.
        const int h = size / 2 - tier * size / 10;
        c.fill({cx - half, top - h, cx + half, top}, body);
        // The step is at least 4 px so the loop always advances for tiny sizes; windows sit in the
        // middle third of the tier's height.
        for (int w = cx - half + size / 8; w < cx + half - size / 10; w += std::max(size / 4, 4)) {
            c.fill({w, top - h * 2 / 3, w + std::max(size / 12, 2), top - h / 3}, roof);  // windows
        }
        const int eave = std::max(size / 8, 2);
        // The roof juts out size/6 on each side of the tier and sits directly on its top edge.
        c.fill({cx - half - size / 6, top - h - eave, cx + half + size / 6, top - h}, roof);
        top -= h + eave;
        // Each tier is two thirds as wide as the last: size 80 gives half-widths 60, 40 and 26.
        half = half * 2 / 3;
    }
    // A 4 px wide ornament, size/5 tall, on top of the last roof.
    c.fill({cx - 2, top - size / 5, cx + 2, top}, roof);
}

// A nobori banner: a pole with a tall flag and its crest.
void Banner(Canvas& c, int x, int base, int height, Rgb8 flag, Rgb8 crest) {
    c.line(x, base, x, base - height, {60, 44, 30}, 2);
    // Flag width is a sixth of the pole height but at least 6 px: height 90 gives 15, height 30
    // gives 6.
    const int w = std::max(height / 6, 6);
    // The flag hangs from the pole top down three fifths of the pole, just right of it.
    const Box f = {x + 1, base - height, x + 1 + w, base - height + height * 3 / 5};
    c.fill(f, flag);
    // Crest centred across the flag, one flag-width below its top, radius a third of the width but
    // at least 2.
    c.disc(f.left + w / 2, f.top + w, std::max(w / 3, 2), crest);
}

// A soldier every 22 px from left while x stays below right, each with a banner 6 px to his right;
// banner heights run 50 to 72 and depend only on x, e.g. x = 10: 70 % 23 = 1, height 51.
void Army(Canvas& c, int left, int right, int base, Rgb8 flag, Rgb8 crest) {
    for (int x = left; x < right; x += 22) {
        const int h = 50 + (x * 7) % 23;
        c.fill({x - 5, base - 14, x + 5, base}, {70, 56, 44});  // a soldier
        c.disc(x, base - 18, 4, {80, 64, 50});
        Banner(c, x + 6, base, h, flag, crest);
    }
}

// Paints back to front: sky, sun, far ridge, keep, near ridge, army, fires; the near ridge comes
// after the keep so it covers the keep's foot.
void Paint_Scene(Canvas& c, Box b, const Scene& s) {
    c.gradient(b, s.sky.top, s.sky.bottom);
    if (s.sun.radius > 0) {
        c.disc(b.left + Percent(b.width(), s.sun.x), b.top + Percent(b.height(), s.sun.y), s.sun.radius,
               s.sun.colour);
    }
    const int horizon = b.top + Percent(b.height(), s.hills.horizon);
    Ridge(c, b, horizon, b.height() / 6, 240, b.width() / 3, s.hills.far);
    // Worked for a 600-row box with horizon 45: horizon 270, ground 345, near ridge base 405, army
    // front 550.
    const int ground = horizon + b.height() / 8;
    if (s.castle.size > 0) {
        Keep(c, b.left + Percent(b.width(), s.castle.x), ground, s.castle.size, s.castle.colour);
    }
    Ridge(c, b, ground + b.height() / 10, b.height() / 10, 180, 17, s.hills.near);
    const int front = b.bottom - b.height() / 12;
    if (s.host.right > s.host.left) {
        Army(c, b.left + Percent(b.width(), s.host.left), b.left + Percent(b.width(), s.host.right), front,
             s.host.flag, s.host.crest);
    }
    // Fires run every 97 px across the whole box, wherever the army stands.
    if (s.host.fires) {
        for (int x = b.left + 30; x < b.right; x += 97) {
            c.disc(x, front - 4, 6, {250, 150, 40});
            c.disc(x, front - 8, 3, {255, 230, 120});
        }
    }
}

void Caption(Canvas& c, const char* caption) {
    // Empty captions are skipped; others go into a fixed box at the top left with size 28.
    if (caption[0] != '\0') {
        c.label({12, 10, 260, 46}, caption, kWhite, 28);
    }
}

void Write(const Canvas& c, const std::filesystem::path& out, const char* file) {
    // Every picture goes into the movie subfolder of out, under the name given.
    c.write_bmp(out / "movie" / file);
}

// A warrior standing with a spear.
void Warrior(Canvas& c, int cx, int base, Rgb8 armour) {
    // Built upward from base: spear to the right, two legs, body, face, helmet band and a crescent
    // of two gold strokes.
    c.line(cx + 18, base, cx + 18, base - 150, {90, 70, 50}, 3);
    c.fill({cx - 10, base - 40, cx - 2, base}, Shade(armour, 60));
    c.fill({cx + 2, base - 40, cx + 10, base}, Shade(armour, 60));
    c.fill({cx - 16, base - 100, cx + 16, base - 40}, armour);
    c.disc(cx, base - 112, 11, {230, 190, 150});
    c.fill({cx - 14, base - 128, cx + 14, base - 116}, Shade(armour, 50));
    c.line(cx - 12, base - 128, cx - 20, base - 146, kGold, 3);  // the helmet's crescent
    c.line(cx + 12, base - 128, cx + 20, base - 146, kGold, 3);
}

// A rider on his horse.
void Rider(Canvas& c, int cx, int base, Rgb8 armour) {
    const Rgb8 horse = {110, 70, 40};
    // Horse body, then head and neck in front to the right, then four legs; the rider sits on the
    // horse's back with a banner behind him.
    c.fill({cx - 60, base - 80, cx + 50, base - 40}, horse);
    c.fill({cx + 40, base - 110, cx + 70, base - 70}, horse);
    for (int leg : {-55, -35, 25, 42}) {
        c.fill({cx + leg, base - 40, cx + leg + 8, base}, Shade(horse, 70));
    }
    c.fill({cx - 16, base - 130, cx + 14, base - 80}, armour);
    c.disc(cx, base - 140, 10, {230, 190, 150});
    Banner(c, cx - 22, base - 80, 90, kRed, kWhite);
}

// Each of the seven panels stays inside its kPanels rectangle; the 3 px inset around each gold
// frame keeps the sheet's transparent background between and around the panels.
void Paint_Panels(Canvas& c) {
    // One sky pair per panel, in the order of kPanels.
    const Rgb8 skies[7][2] = {{{200, 80, 60}, {250, 200, 140}}, {{60, 90, 180}, {200, 220, 240}},
                              {{120, 60, 40}, {240, 180, 110}}, {{60, 110, 200}, {230, 230, 220}},
                              {{90, 60, 120}, {230, 170, 130}}, {{50, 80, 140}, {220, 190, 150}},
                              {{30, 40, 90}, {150, 150, 200}}};
    for (int i = 0; i < 7; ++i) {
        const Box p = kPanels[i];
        // A gold frame, the picture inside it, and the corners left transparent.
        const Box frame = {p.left + 3, p.top + 3, p.right - 3, p.bottom - 3};
        const Box in = {frame.left + 5, frame.top + 5, frame.right - 5, frame.bottom - 5};
        c.fill(frame, kGold);
        c.gradient(in, skies[i][0], skies[i][1]);
        const int cx = (in.left + in.right) / 2;
        const int base = in.bottom - 12;
        // Phase i * 37 gives each panel a different ridge; its colour is derived from that panel's
        // sky top.
        Ridge(c, in, base, 30, 120, i * 37, Shade(skies[i][0], 50));
        // Panels 0 to 5 each get one figure; panel 6 falls to the default and gets a row of
        // spears.
        switch (i) {
            case 0:
                Banner(c, cx - 10, base, in.height() - 30, kRed, kWhite);
                break;
            case 1:
                Banner(c, cx - 10, base, in.height() - 30, kBlue, kGold);
                break;
            case 2:
                Warrior(c, cx, base, {150, 40, 40});
                break;
            case 3:
                Keep(c, cx, base - 10, 50, {236, 232, 220});
                break;
            case 4:
                Rider(c, cx, base, {60, 60, 140});
                break;
            case 5:
                Army(c, in.left + 12, in.right - 12, base, kRed, kGold);
                break;
            default:
                // Spears lean from the ground line up to 20 px below the panel's inner top.
                for (int x = in.left + 10; x < in.right - 4; x += 14) {
                    c.line(x, base, x + 4, in.top + 20, {140, 120, 100}, 2);  // a row of spears
                }
                break;
        }
    }
}

// A strip picture: ground, hills and an army or a castle under a transparent sky.
void Paint_Strip(Canvas& c, bool castle) {
    // Only ridges, keep and army are painted: above the far ridge (base 420, up to 120 px tall)
    // the canvas keeps its transparent background, which is the sky.
    const Box all = {0, 0, c.width(), c.height()};
    // The castle strip uses a longer period, a phase and a bluer colour, so its hills differ from
    // the army strip's.
    Ridge(c, all, 420, 120, castle ? 300 : 220, castle ? 50 : 0,
          castle ? Rgb8{70, 80, 110} : Rgb8{90, 80, 70});
    if (castle) {
        Keep(c, 400, 360, 70, {236, 232, 220});
    }
    Ridge(c, all, 520, 50, 160, 30, castle ? Rgb8{50, 90, 60} : Rgb8{70, 100, 50});
    // From x = 40 to 760 in steps of 22 the army is 33 soldiers, standing on row 580.
    Army(c, 40, 760, 580, castle ? kBlue : kRed, castle ? kWhite : kGold);
}

void Paint_TitleCard(Canvas& c) {
    // Everything outside the disc and the two labels stays transparent on the 800 x 320 card.
    c.disc(400, 120, 100, {200, 40, 30});
    c.label({40, 40, 760, 200}, "覇道連環Ⅳ", kGold, 110);
    c.label({10, 246, 470, 314}, "戦国の世を駆け抜けよ", kWhite, 44);
}

// One prologue picture: three 800 x 200 variants stacked, the night scene, the same in a
// lightning flash, and in a brighter one.
void Paint_Kessen(Canvas& c, int number) {
    // One 800 x 200 scene is painted once, then copied into all three bands of c.
    Canvas base(800, kVariantRows, kNight);
    const Box all = {0, 0, 800, kVariantRows};
    base.gradient(all, kNight, {60, 50, 90});
    // Phase number * 90 shifts the mountains so each prologue picture differs.
    Ridge(base, all, 120, 40, 260, number * 90, {40, 40, 70});
    // number comes as 1 to 5 from Demo_Write_Slides; 5 falls to the default dawn scene.
    switch (number) {
        case 1:
            base.disc(600, 50, 26, {230, 230, 200});  // the moon over the mountains
            break;
        case 2:
            Keep(base, 260, 150, 40, {170, 170, 190});
            break;
        case 3:
            for (int x = 40; x < 800; x += 90) {
                base.disc(x, 170, 7, {250, 150, 40});  // camp fires
            }
            break;
        case 4:
            Army(base, 20, 360, 195, kBlue, kWhite);
            Army(base, 440, 780, 195, kRed, kGold);
            break;
        default:
            // Painted after the far ridge, whose peaks can reach row 80, so the dawn sky also
            // covers any ridge above row 90.
            base.gradient({0, 0, 800, 90}, {60, 60, 120}, {200, 120, 90});  // dawn
            Army(base, 100, 700, 195, kRed, kWhite);
            break;
    }
    // Painted last, from up to row 170 down, so it covers the feet of armies standing on row 195.
    Ridge(base, all, 190, 20, 150, number * 40, {30, 34, 40});
    for (int v = 0; v < 3; ++v) {
        // The band is copied first because the brightening below reads the copied pixels back with
        // get; band 0 stays the plain night.
        c.copy(base, all, 0, v * kVariantRows);
        if (v == 0) {
            continue;
        }
        const Box rows = {0, v * kVariantRows, 800, (v + 1) * kVariantRows};
        for (int y = rows.top; y < rows.bottom; ++y) {
            for (int x = 0; x < 800; ++x) {
                // Band 1 is mixed toward white with 35, band 2 with 65, giving the weak and the
                // strong flash.
                c.set(x, y, Mix(c.get(x, y), kWhite, v == 1 ? 35 : 65));
            }
        }
        // The bolt.
        const int x0 = 150 + number * 110;
        // Bolt thickness v + 1: 2 px in the weak flash, 3 px in the strong one.
        c.line(x0, rows.top, x0 - 30, rows.top + 70, {255, 255, 200}, v + 1);
        c.line(x0 - 30, rows.top + 70, x0 + 10, rows.top + 100, {255, 255, 200}, v + 1);
        c.line(x0 + 10, rows.top + 100, x0 - 20, rows.top + 190, {255, 255, 200}, v + 1);
    }
}

}  // namespace

void Demo_Write_Slides(const std::filesystem::path& out) {
    // The panel sheet, strips and title card start transparent, as they are blitted with the
    // colour key; the scene and prologue pictures start at kNight.
    Canvas sheet(720, 600, kTransparent);
    Paint_Panels(sheet);
    Write(sheet, out, "0001.bmp");
    Canvas strip1(800, 600, kTransparent);
    Paint_Strip(strip1, false);
    Write(strip1, out, "0002.bmp");
    Canvas strip2(800, 600, kTransparent);
    Paint_Strip(strip2, true);
    Write(strip2, out, "0003.bmp");
    Canvas card(800, 320, kTransparent);
    Paint_TitleCard(card);
    Write(card, out, "0005.bmp");
    for (const SlideFile& f : kSceneFiles) {
        Canvas c(f.width, f.height, kNight);
        // The scene box is the whole canvas, so the sky gradient covers the kNight fill.
        Paint_Scene(c, {0, 0, f.width, f.height}, f.scene);
        Caption(c, f.caption);
        Write(c, out, f.file);
    }
    for (int number = 1; number <= 5; ++number) {
        Canvas c(800, 600, kNight);
        Paint_Kessen(c, number);
        char file[24];
        // Gives 0601.bmp to 0605.bmp, eight characters and a terminator, well inside the 24-byte
        // buffer.
        std::snprintf(file, sizeof file, "06%02d.bmp", number);
        Write(c, out, file);
    }
}
