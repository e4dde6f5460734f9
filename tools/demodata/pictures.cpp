// Writes the demo pictures: every file of the picture table with its backdrop and regions, then
// the map pictures.
#include "pictures.h"

#include <cstdio>
#include <string>
#include <vector>

#include "demodata.h"

namespace {

// The files a pattern names, with the rank (0 to 6) of each, -1 where no rank digit is in it.
struct Expanded {
    std::string file;
    int rank;
};

std::vector<Expanded> Expand(const std::string& pattern) {
    std::vector<Expanded> names = {{"", -1}};
    for (size_t i = 0; i < pattern.size(); ++i) {
        std::vector<std::string> choices;
        // The digit of rank r: r + 1 for "#" (the frame kits), r for "%" (the walls).
        int rank_base = -1;
        if (pattern[i] == '#' || pattern[i] == '%') {
            rank_base = pattern[i] == '#' ? 1 : 0;
            for (int r = 0; r < 7; ++r) {
                choices.push_back(std::to_string(r + rank_base));
            }
        } else if (pattern[i] == '[') {
            const size_t end = pattern.find(']', i);
            for (size_t j = i + 1; j < end; ++j) {
                choices.emplace_back(1, pattern[j]);
            }
            i = end;
        } else {
            choices.emplace_back(1, pattern[i]);
        }
        std::vector<Expanded> next;
        for (const Expanded& n : names) {
            for (const std::string& c : choices) {
                next.push_back({n.file + c, rank_base >= 0 ? std::stoi(c) - rank_base : n.rank});
            }
        }
        names = std::move(next);
    }
    return names;
}

std::filesystem::path Out_Path(const std::filesystem::path& out, const std::string& game_path) {
    std::string p = game_path;
    for (char& ch : p) {
        if (ch == '\\') {
            ch = '/';
        }
    }
    return out / p;
}

// A hill line across the picture.
void Hills(Canvas& c, int base, int height, int period, Rgb8 colour) {
    for (int x = 0; x < c.width(); ++x) {
        const int phase = (x * 7 / period) % 14;
        const int rise = (phase < 7 ? phase : 14 - phase) * height / 7;
        c.fill({x, base - rise, x + 1, c.height()}, colour);
    }
}

void Castle(Canvas& c, int cx, int base, int size, Rgb8 roof) {
    const Rgb8 wall = {226, 222, 210};
    const Rgb8 stone = {120, 116, 104};
    c.fill({cx - size, base - size / 2, cx + size, base}, stone);
    c.fill({cx - size * 2 / 3, base - size * 3 / 2, cx + size * 2 / 3, base - size / 2}, wall);
    c.fill({cx - size * 5 / 6, base - size * 7 / 4, cx + size * 5 / 6, base - size * 3 / 2}, roof);
    c.fill({cx - size / 3, base - size * 9 / 4, cx + size / 3, base - size * 7 / 4}, wall);
    c.fill({cx - size / 2, base - size * 5 / 2, cx + size / 2, base - size * 9 / 4}, roof);
}

// A row of banners on poles along the ground, in a side's colour.
void Banners(Canvas& c, int left, int right, int base, Rgb8 colour) {
    for (int x = left; x < right; x += 36) {
        c.fill({x, base - 44, x + 3, base}, {90, 70, 40});
        c.fill({x + 3, base - 44, x + 17, base - 24}, colour);
    }
}

// A siege background: sky, the ground of the terrain (water and sea in blue), hills and the
// castle; the besiegers' banners stand in the foreground of the attackers' view ("_c"), the
// defenders' on the castle's walls in the defenders' view ("_d").
void Siege_Paint(Canvas& c, const PictureFile& f, const std::string& file) {
    c.gradient({0, 0, 800, 360}, {90, 130, 200}, {200, 210, 230});
    c.fill({0, 360, 800, 600}, f.tint);
    if (f.tint.b > 100) {
        c.gradient({0, 360, 800, 600}, Shade(f.tint, 130), Shade(f.tint, 80));  // water and sea
    } else {
        Hills(c, 380, f.tint.g > 105 ? 30 : 140, 300, Shade(f.tint, 80));
    }
    Castle(c, 400, 380, 60, {60, 70, 90});
    const size_t side = file.find('_');
    if (side != std::string::npos && file[side + 1] == 'd') {
        Banners(c, 330, 480, 356, {56, 104, 208});
    } else {
        // In the ground between the two unit panels.
        Banners(c, 290, 470, 566, {200, 64, 48});
        Banners(c, 520, 780, 566, {200, 64, 48});
    }
}

// The damage of stage 1 to 4 over a siege background: a breach in the castle's stone base per
// stage, smoke over the castle rising higher and fires at its foot as the stage grows.
void Damage_Paint(Canvas& c, int stage) {
    stage = stage < 1 ? 1 : stage > 4 ? 4 : stage;
    for (int i = 0; i < stage; ++i) {
        const int x = 352 + 26 * i;
        c.fill({x, 356, x + 16, 380}, {40, 32, 28});
    }
    for (int i = 0; i < stage * 2; ++i) {
        const int x = 300 + 50 * i - 25 * stage;
        const int top = 250 - 30 * stage + 10 * (i % 2);
        c.gradient({x, top, x + 30, 330}, {70, 70, 74}, {150, 146, 140});
        c.fill({x + 4, 360, x + 26, 380}, {230, static_cast<uint8_t>(110 + 20 * (i % 3)), 30});
    }
}

void Backdrop_Paint(Canvas& c, const PictureFile& f, int rank, const std::string& file) {
    const Rgb8 tint = rank >= 0 ? Demo_Rank_Tint(rank) : f.tint;
    const Box all = {0, 0, c.width(), c.height()};
    switch (f.backdrop) {
        case Backdrop::Plain:
            c.fill(all, Shade(tint, 30));
            break;
        case Backdrop::Title:
            c.gradient(all, {30, 50, 110}, {200, 120, 80});
            Hills(c, 470, 120, 260, {60, 70, 90});
            Hills(c, 540, 60, 150, {40, 60, 50});
            Castle(c, 640, 470, 40, {60, 70, 90});
            // The data's name in the top right corner, the one place that neither the title
            // menu's frames, the options' panel nor the slots' rows and prompt bar cover.
            c.label({560, 2, 796, 22}, "覇道連環Ⅳ　体験版データ", {240, 230, 210}, 16);
            break;
        case Backdrop::Wall:
            // Plaster between dark beams, in the colours of the house's rank.
            c.fill(all, Mix({228, 220, 200}, tint, 20));
            for (int x = 0; x < 800; x += 100) {
                c.fill({x, 0, x + 12, 600}, Shade(tint, 50));
            }
            for (int y = 0; y < 600; y += 150) {
                c.fill({0, y, 800, y + 10}, Shade(tint, 50));
            }
            // A dark skirting board along the foot, where the panels above the bottom bar end.
            c.gradient({0, 540, 800, 600}, Shade(tint, 45), Shade(tint, 30));
            break;
        case Backdrop::SiegeDamaged:
            Siege_Paint(c, f, file);
            Damage_Paint(c, file.size() >= 5 ? file[file.size() - 5] - '0' : 1);
            break;
        case Backdrop::Siege:
            Siege_Paint(c, f, file);
            break;
    }
}

// An event picture: a colour of its number's own, a horizon, and its caption on a dark plate of
// that colour, which the light caption reads on however pale the picture is.
void Event_Paint(Canvas& c, const DemoEventPicture& e) {
    const int n = e.number;
    const Rgb8 sky = {static_cast<uint8_t>(60 + (n * 53) % 160), static_cast<uint8_t>(60 + (n * 97) % 160),
                      static_cast<uint8_t>(60 + (n * 31) % 160)};
    c.gradient({0, 0, c.width(), c.height()}, Shade(sky, 140), sky);
    Hills(c, 190, 40 + (n * 7) % 50, 80 + (n * 13) % 120, Shade(sky, 50));
    c.frame({0, 0, c.width(), c.height()}, Shade(sky, 30), 3);
    const Box plate = kDemoEventPlate;
    c.frame({plate.left - 2, plate.top - 2, plate.right + 2, plate.bottom + 2}, Shade(sky, 130), 2);
    c.fill(plate, Darkened(Shade(sky, 40), 0.02));
    c.label({plate.left + 12, plate.top + 10, plate.right - 12, plate.bottom - 10}, e.caption,
            {250, 246, 232}, 44);
}

}  // namespace

namespace {

// The order sprites of the unit sheet: each strip the table places inside the sheet, numbered by
// the first strip at its place.
void Sprites_Paint(Canvas& c) {
    for (int k = 0; k < kGazouStripCount; ++k) {
        const gazou_strip& s = gazou_general_strips[k];
        const Box b = {s.x, s.y, s.x + kGazouSpriteHaba * kGazouStripFrames, s.y + kGazouSpriteTakasa};
        bool first = b.right <= c.width() && b.bottom <= c.height();
        for (int j = 0; first && j < k; ++j)
            first = gazou_general_strips[j].x != s.x || gazou_general_strips[j].y != s.y;
        if (first)
            Paint_Look(c, b, Look::Sprite, std::to_string(k), {});
    }
}

}  // namespace

void Demo_Regions_Paint(Canvas& c, const std::string& file, Rgb8 tint) {
    const uint32_t set = Demo_Picture_Set(file);
    if ((set & GAZOU_GENERAL) != 0)
        Sprites_Paint(c);
    for (const RegionPaint& p : Demo_Region_Paints()) {
        if ((Gazou_Ryouiki_Get(p.id).files & set) == 0 || (p.files != 0 && (p.files & set) == 0)) {
            continue;
        }
        Paint_Look(c, Demo_Paint_Box(p), p.kind, p.label, p.kind == Look::Fill ? Rgb8{255, 255, 255} : tint,
                   p.bar_row);
    }
}

std::vector<std::string> Demo_Picture_Names(const char* pattern) {
    std::vector<std::string> names;
    for (const Expanded& e : Expand(pattern)) {
        names.push_back(e.file);
    }
    return names;
}

void Demo_Write_Pictures(const std::filesystem::path& out) {
    for (const PictureFile& f : Demo_Picture_Files()) {
        for (const Expanded& e : Expand(f.file)) {
            Canvas c(f.width, f.height, kTransparent);
            Backdrop_Paint(c, f, e.rank, e.file);
            const Rgb8 tint = e.rank >= 0 ? Demo_Rank_Tint(e.rank) : f.tint;
            Demo_Regions_Paint(c, e.file, tint);
            if (!c.write_bmp(Out_Path(out, e.file))) {
                std::fprintf(stderr, "demodata: cannot write %s\n", e.file.c_str());
            }
        }
    }
    for (const DemoEventPicture& e : Demo_Event_Pictures()) {
        Canvas c(kDemoEventWidth, kDemoEventHeight, kTransparent);
        Event_Paint(c, e);
        char file[32];
        std::snprintf(file, sizeof file, "event\\e%02d.bmp", e.number);
        if (!c.write_bmp(Out_Path(out, file))) {
            std::fprintf(stderr, "demodata: cannot write %s\n", file);
        }
    }
    Demo_Write_Map_Pictures(out);
    Demo_Write_Battle_Pictures(out);
}
