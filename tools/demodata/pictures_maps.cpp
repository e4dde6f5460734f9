// The map pictures of the demo data: the whole-country maps and their province pieces (laid out
// by the map's piece tables), the castle-mark sprites, and the province maps with their castles
// and roads where the world's map tables put them.
#include <cstdio>
#include <string>
#include <vector>

#include "core/fixed_ids.h"
#include "core/kuni_map.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "map/kuni_piece.h"
#include "pictures.h"
#include "platform/files.h"

namespace {

constexpr int kMapSide = 480;

std::filesystem::path Map_Path(const std::filesystem::path& out, const std::string& name) {
    return out / "map" / name;
}

// --- province pieces ---

struct Cut {
    int province;
    Box box;  // inside the piece, where its shape leaves room for a neighbour
};
// Shapes interlock where the piece rectangles overlap on the whole-country map (province 1 leaves
// room for province 0 and its inset, province 0 for province 1, province 48 for province 47).
constexpr Cut kCuts[] = {
    {0, {0, 124, 50, 236}},
    {1, {0, 0, 116, 42}},
    {1, {0, 133, 83, 172}},
    {48, {38, 0, 47, 42}},
};

bool In_Shape(int p, int x, int y, int w, int h) {
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return false;
    }
    // Rounded corners.
    constexpr int kR = 4;
    const int cx = x < kR ? kR - x : x >= w - kR ? x - (w - kR - 1) : 0;
    const int cy = y < kR ? kR - y : y >= h - kR ? y - (h - kR - 1) : 0;
    if (cx * cx + cy * cy > kR * kR) {
        return false;
    }
    for (const Cut& c : kCuts) {
        if (c.province == p && x >= c.box.left && x < c.box.right && y >= c.box.top && y < c.box.bottom) {
            return false;
        }
    }
    return true;
}

Rgb8 Land(int p) {
    static constexpr Rgb8 kLand[6] = {{112, 156, 88}, {138, 164, 92},  {96, 140, 100},
                                      {128, 150, 84}, {120, 170, 110}, {104, 132, 80}};
    return kLand[p % 6];
}

// The most a piece's colour may shine: the screens write white lines straight on the whole-country
// map (a fief change's castles over the east, its heading at its foot), over every version.
constexpr double kMapBrightest = 0.17;

// Version 0 normal, 1 first highlight (pointed), 2 second highlight (the provinces the house
// choice offers, the player's own, the provinces a list marks). The marked pieces are violet, a hue
// that no land, sea or pointed piece has, so that they read as marked at a glance at the map's
// brightness; like the pointed ones they keep a trace of their land's colour.
Rgb8 Piece_Colour(int p, int version) {
    switch (version) {
        case 1:
            return Darkened(Mix(Land(p), {255, 170, 40}, 75), kMapBrightest);
        case 2:
            return Darkened(Mix(Land(p), {170, 60, 200}, 85), kMapBrightest);
        default:
            return Darkened(Land(p), kMapBrightest);
    }
}

// A piece shape of w x h painted at (x, y), with a darker edge.
void Paint_Shape(Canvas& c, int p, int x, int y, int w, int h, Rgb8 colour) {
    const Rgb8 edge = Shade(colour, 55);
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            if (!In_Shape(p, sx, sy, w, h)) {
                continue;
            }
            const bool border = !In_Shape(p, sx - 1, sy, w, h) || !In_Shape(p, sx + 1, sy, w, h) ||
                                !In_Shape(p, sx, sy - 1, w, h) || !In_Shape(p, sx, sy + 1, w, h);
            c.set(x + sx, y + sy, border ? edge : colour);
        }
    }
}

// The far part of province 0, in its box.
void Paint_Inset(Canvas& c, int x, int y, Rgb8 colour) {
    const Box box = {x, y, x + 112, y + 100};
    c.frame(box, {110, 100, 80}, 2);
    for (int sy = 12; sy < 88; ++sy) {
        for (int sx = 14; sx < 98; ++sx) {
            const int dx = sx - 56;
            const int dy = sy - 50;
            if (dx * dx * 100 / (42 * 42) + dy * dy * 100 / (38 * 38) <= 100) {
                c.set(x + sx, y + sy, colour);
            }
        }
    }
}

void Write_Piece_Pictures(const std::filesystem::path& out) {
    Canvas s2(800, 600, kTransparent);
    Canvas s3(800, 600, kTransparent);
    // The question window of the fief change and of the attack warning, where the piece table
    // leaves it room.
    Demo_Regions_Paint(s3, "map\\zenkuni04.bmp", {70, 56, 96});
    // The pieces of the small map and those of the whole-country map lie apart in the sheet.
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const syoukuni_piece_row& r = syoukuni_piece_table[p];
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        Paint_Shape(s2, -1, r.left, r.top, w, h, Piece_Colour(p, 0));
        Paint_Shape(s2, -1, r.left + 2 * r.shift, r.top, w, h, Piece_Colour(p, 2));
    }
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const kuni_piece_row& r = kuni_piece_table[p];
        Canvas& c = p < KUNI_PIECE_SURFACE3_FIRST ? s2 : s3;
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        for (int v = 0; v < 3; ++v) {
            Paint_Shape(c, p, r.left + v * w, r.top, w, h, Piece_Colour(p, v));
        }
    }
    Paint_Inset(s2, KUNI0_INSET.left, KUNI0_INSET.top, Piece_Colour(0, 0));
    const int inset_w = KUNI0_INSET_HIGHLIGHT.right - KUNI0_INSET_HIGHLIGHT.left;
    for (int v = 1; v <= 2; ++v) {
        Paint_Inset(s2, KUNI0_INSET_HIGHLIGHT.left + v * inset_w, KUNI0_INSET_HIGHLIGHT.top,
                    Piece_Colour(0, v));
    }
    // The main map and the other scenes use the same pieces.
    Canvas_Write(s2, Map_Path(out, "Zenkuni01.bmp"));
    Canvas_Write(s3, Map_Path(out, "Zenkuni02.bmp"));
    Canvas_Write(s2, Map_Path(out, "zenkuni03.bmp"));
    Canvas_Write(s3, Map_Path(out, "zenkuni04.bmp"));
}

// The sea deepens toward the map's top edge, without waves there: 寄騎配備's second list writes its
// first line in white, grey and red over the map's rows 24 to 45, under its 24-row heading.
constexpr int kDeepRows = 48;

void Write_Zenkoku_Map(const std::filesystem::path& out, const char* name, Rgb8 sea_deep, Rgb8 sea_top,
                       Rgb8 sea_bottom) {
    Canvas c(800, 600, {20, 24, 40});
    c.gradient({0, 0, 800, kDeepRows}, sea_deep, Mix(sea_deep, sea_top, 30));
    c.gradient({0, kDeepRows, 800, 480}, Mix(sea_deep, sea_top, 30), sea_bottom);
    for (int y = kDeepRows + 6; y < 480; y += 12) {
        for (int x = (y / 12 % 2) * 10; x < 800; x += 20) {
            c.fill({x, y, x + 6, y + 1}, Darkened(Shade(sea_bottom, 125), kMapBrightest));
        }
    }
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const kuni_piece_row& r = kuni_piece_table[p];
        Paint_Shape(c, p, r.x, r.y, r.right - r.left, r.bottom - r.top, Piece_Colour(p, 0));
    }
    Paint_Inset(c, KUNI0_INSET_X, KUNI0_INSET_Y, Piece_Colour(0, 0));
    // The shade the castle-mark modes lay over unlit castles: every other row transparent, so that
    // the shades of castles that stand a column apart at a map's edge darken them no more than one.
    const gazou_rect shade = Gazou_Ryouiki(RYOUIKI_ZMAP_SHADE);
    for (int y = shade.top; y < shade.bottom; ++y) {
        for (int x = shade.left; x < shade.right; ++x) {
            c.set(x, y, y % 2 == 0 ? Rgb8{40, 40, 48} : kTransparent);
        }
    }
    Canvas_Write(c, Map_Path(out, name));
}

// --- castle marks ---

Rgb8 Row_Colour(int r) {
    static constexpr Rgb8 kRows[8] = {{236, 196, 60}, {200, 48, 40},  {150, 40, 110},  {70, 170, 70},
                                      {50, 120, 220}, {210, 130, 50}, {160, 150, 220}, {176, 176, 176}};
    return kRows[r + 1];
}

void Write_Mark_Picture(const std::filesystem::path& out) {
    Canvas c(800, 600, kTransparent);
    const Rgb8 wall = {232, 228, 216};
    for (int r = -1; r <= 6; ++r) {
        const Rgb8 roof = Row_Colour(r);
        for (int level = 0; level < 6; ++level) {
            for (int town = 0; town < 4; ++town) {
                const int x = 128 * level + 32 * town;
                const int y = 32 * (r + 1);
                const int keep = 8 + 2 * level;
                c.fill({x + 16 - keep / 2, y + 24 - keep, x + 16 + keep / 2, y + 24}, wall);
                c.fill({x + 14 - keep / 2, y + 22 - keep, x + 18 + keep / 2, y + 25 - keep}, roof);
                c.fill({x + 4, y + 24, x + 28, y + 29}, {120, 116, 104});
                // The lord's pennant over the keep, in the colour of his stand toward the player.
                c.fill({x + 16 + keep / 2, y + 2, x + 17 + keep / 2, y + 24 - keep}, {90, 70, 40});
                c.fill({x + 17 + keep / 2, y + 2, x + 26 + keep / 2 > x + 31 ? x + 31 : x + 26 + keep / 2,
                        y + 8},
                       roof);
                for (int t = 0; t < town; ++t) {
                    c.fill({x + 3 + 9 * t, y + 26, x + 9 + 9 * t, y + 31}, Shade(roof, 70));
                }
            }
        }
        for (int port = 0; port < 3; ++port) {
            const int x = 32 * port;
            for (int y : {256, 480, 288 + 32 * r}) {
                c.fill({x + 6, y + 18, x + 26, y + 24}, {150, 110, 60});
                c.fill({x + 15, y + 4 + port * 2, x + 17, y + 18}, {90, 70, 40});
                c.fill({x + 17, y + 6 + port * 2, x + 24, y + 16}, roof);
            }
        }
        for (int d = 0; d < 10; ++d) {
            c.label_at(8 * d, 521 + 9 * r - 1, std::string(1, static_cast<char>('0' + d)), roof, 10);
        }
        c.fill({6 * (r + 1), 584, 6 * (r + 1) + 6, 600}, Shade(roof, 60));
    }
    c.fill({48, 584, 50, 600}, {90, 70, 40});
    c.fill({50, 584, 62, 592}, {220, 40, 60});
    // The two markers laid over castles (the information screens blink a group's castles with the
    // second): a red ring, and a gold ring with a cross, keyed on black.
    const gazou_rect target = Gazou_Ryouiki(RYOUIKI_MARK_TARGET);
    const gazou_rect rally = Gazou_Ryouiki(RYOUIKI_MARK_RALLY);
    c.frame({target.left + 2, target.top + 2, target.right - 2, target.bottom - 2}, {220, 40, 40}, 3);
    c.frame({rally.left + 2, rally.top + 2, rally.right - 2, rally.bottom - 2}, {240, 200, 40}, 3);
    c.fill({rally.left + 15, rally.top + 6, rally.left + 17, rally.top + 26}, {240, 200, 40});
    c.fill({rally.left + 6, rally.top + 15, rally.left + 26, rally.top + 17}, {240, 200, 40});
    // The mark of the castle fought over: crossed spears under a red banner, keyed.
    const gazou_rect battle = Gazou_Ryouiki(RYOUIKI_MARK_BATTLE);
    const int bx = battle.left;
    const int by = battle.top;
    c.line(bx + 4, by + 28, bx + 28, by + 4, {200, 190, 170}, 2);
    c.line(bx + 4, by + 4, bx + 28, by + 28, {200, 190, 170}, 2);
    c.fill({bx + 9, by + 2, bx + 23, by + 12}, {220, 40, 40});
    c.fill({bx + 15, by + 2, bx + 17, by + 30}, {120, 90, 50});
    Canvas_Write(c, Map_Path(out, "map_mark.bmp"));
}

// --- province maps ---

// Where the world's map tables put a castle on province p's map; false when it is not shown.
bool Siro_Position(int p, int16_t castle, int* x, int* y) {
    const map_range& own = kuni_siro_range[p];
    if (castle >= own.first && castle < own.end && castle >= 0 && castle < SIRO_MAX) {
        *x = siro_mark_zahyou[castle].x;
        *y = siro_mark_zahyou[castle].y;
        return *x >= 0 && *y >= 0;
    }
    // A castle of another province that the map shows at its edge.
    const map_range& others = map_mark_range2[p];
    for (int slot = others.first; slot >= 0 && slot < others.end && slot < MAP_MARK_LIST2_MAX; ++slot) {
        if (map_mark_list2.siro[slot] == castle) {
            *x = map_mark_list2.zahyou[slot].x;
            *y = map_mark_list2.zahyou[slot].y;
            return true;
        }
    }
    return false;
}

// Province 0's two pictures each show part of its castles.
bool On_Part(int p, int part, int16_t castle) {
    if (p != 0) {
        return true;
    }
    const bool a = (castle >= 0 && castle <= 12) || castle == 30 || castle == 31 || castle == 42;
    return part == 0 ? a : !a;
}

void Paint_Terrain(Canvas& c, int p) {
    const Rgb8 land = Land(p);
    for (int y = 0; y < kMapSide; ++y) {
        for (int x = 0; x < kMapSide; ++x) {
            const uint32_t h = Texture_Hash(x / 4, y / 4, static_cast<uint32_t>(p));
            c.set(x, y, Shade(land, 90 + static_cast<int>(h % 16)));
        }
    }
    // A river and a few hills.
    for (int y = 0; y < kMapSide; ++y) {
        const int x = 60 + static_cast<int>(Texture_Hash(0, y / 40, p + 100) % 40) + y / 3;
        c.fill({x, y, x + 6, y + 1}, {70, 120, 190});
    }
    for (int i = 0; i < 6; ++i) {
        const int hx = 40 + static_cast<int>(Texture_Hash(i, 1, p) % 400);
        const int hy = 40 + static_cast<int>(Texture_Hash(i, 2, p) % 400);
        for (int k = 0; k < 18; ++k) {
            c.fill({hx - k, hy + k, hx + k, hy + k + 1}, Shade({120, 100, 70}, 80 + k));
        }
    }
}

void Write_Province_Map(const std::filesystem::path& out, int p, int part, const std::string& number) {
    Canvas terrain(kMapSide, kMapSide, kTransparent);
    Paint_Terrain(terrain, p);
    struct Variant {
        const char* folder;
        Rgb8 tint;
        int percent;
        bool streaks;
    };
    const Variant variants[] = {{"", {0, 0, 0}, 0, false},
                                {"rain/", {90, 100, 130}, 35, true},
                                {"snow/", {244, 246, 250}, 60, false}};
    Canvas c(kMapSide, kMapSide, kTransparent);
    for (const Variant& v : variants) {
        for (int y = 0; y < kMapSide; ++y) {
            for (int x = 0; x < kMapSide; ++x) {
                c.set(x, y, Mix(terrain.get(x, y), v.tint, v.percent));
            }
        }
        if (v.streaks) {
            for (int i = 0; i < 400; ++i) {
                const int x = static_cast<int>(Texture_Hash(i, 3, p) % kMapSide);
                const int y = static_cast<int>(Texture_Hash(i, 4, p) % kMapSide);
                c.line(x, y, x - 4, y + 10, {170, 180, 200}, 1);
            }
        }
        // The castles, under the 32 x 32 marks the game draws at their positions.
        for (int16_t castle = 0; castle < SIRO_MAX; ++castle) {
            int x = 0, y = 0;
            if (!On_Part(p, part, castle) || !Siro_Position(p, castle, &x, &y)) {
                continue;
            }
            c.fill({x + 2, y + 20, x + 30, y + 31}, {128, 122, 108});
            c.fill({x + 8, y + 8, x + 24, y + 20}, {232, 228, 214});
            c.fill({x + 6, y + 5, x + 26, y + 9}, {72, 80, 100});
        }
        // Roads, over the castles (the marks cover their ends): pure red, the red
        // value naming the road pair of the map table, drawn wherever both its castles are on the
        // picture (to the edge of the map for a neighbouring province's castle); marker 50 is the
        // road of castles 17 and 19 on province 0's map.
        struct Drawn {
            int x0, y0, x1, y1;
            int marker;
        };
        std::vector<Drawn> roads;
        auto road = [&](int16_t a, int16_t b, int marker) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (On_Part(p, part, a) && On_Part(p, part, b) && Siro_Position(p, a, &x0, &y0) &&
                Siro_Position(p, b, &x1, &y1)) {
                roads.push_back({x0 + 16, y0 + 16, x1 + 16, y1 + 16, marker});
                c.line(x0 + 16, y0 + 16, x1 + 16, y1 + 16, {static_cast<uint8_t>(marker), 0, 0}, 3);
            }
        };
        const int pairs = Map_Ddccf_Count_Get(p);
        for (int r = 1; r <= pairs; ++r) {
            ddccf_pair pair{};
            if (Map_Ddccf_Pair_Get(p, r, &pair) == 1) {
                road(pair.siro, pair.rinsetu, r);
            }
        }
        if (p == KUNI_BUNKATU) {
            road(MICHI_TOKUBETU_SIRO, MICHI_TOKUBETU_RINSETU, MICHI_MARKER_TOKUBETU);
        }
        // A road that a later one covered whole (they leave a castle the same way) is drawn again
        // thin along its middle, so every road keeps a marker.
        for (int round = 0; round < 4; ++round) {
            bool visible[256] = {};
            for (int y = 0; y < kMapSide; ++y) {
                for (int x = 0; x < kMapSide; ++x) {
                    const Rgb8 px = c.get(x, y);
                    if (px.g == 0 && px.b == 0) {
                        visible[px.r] = true;
                    }
                }
            }
            bool redrawn = false;
            for (const Drawn& d : roads) {
                if (!visible[d.marker]) {
                    c.line(d.x0, d.y0, d.x1, d.y1, {static_cast<uint8_t>(d.marker), 0, 0}, 1);
                    redrawn = true;
                }
            }
            if (!redrawn) {
                break;
            }
        }
        Canvas_Write(c, out / "map" / (std::string(v.folder) + "map_" + number + ".bmp"));
    }
}

}  // namespace

void Demo_Write_Map_Pictures(const std::filesystem::path& out) {
    Write_Zenkoku_Map(out, "zmap.bmp", {14, 24, 50}, {60, 110, 170}, {40, 80, 140});
    Write_Zenkoku_Map(out, "zmap2.bmp", {40, 18, 24}, {120, 70, 80}, {70, 40, 60});
    Write_Piece_Pictures(out);
    Write_Mark_Picture(out);
    // The province maps put their castles and roads where the world's map tables say.
    plat::set_data_root(out);
    Map_Dccf_Load();
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        char number[4];
        std::snprintf(number, sizeof number, "%02d", p);
        if (p == 0) {
            Write_Province_Map(out, 0, 0, "00a");
            Write_Province_Map(out, 0, 1, "00b");
        } else {
            Write_Province_Map(out, p, 0, number);
        }
    }
}
