// Painting the demo pictures: fills, bevels, arrows, labels drawn with the pinned font, and the
// 24-bit BMP writer.
#include "picture_canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>

#include "platform/surface.h"
#include "platform/text.h"

namespace {

uint8_t Clamp8(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// The label font of one height, made once from the pinned font file (0 when it is missing:
// labels are then left out).
plat::FontId Label_Font(int height) {
    static std::map<int, plat::FontId> fonts;
    auto it = fonts.find(height);
    if (it == fonts.end()) {
        plat::FontSpec spec;
        spec.height = height;
        it = fonts.emplace(height, plat::create_font_from_file(spec, plat::pinned_gothic_file())).first;
    }
    return it->second;
}

// A colour that does not become 0 in RGB565.
Rgb8 Opaque(Rgb8 c) {
    if (c.r < 8 && c.g < 4 && c.b < 8) {
        c.b = 8;
    }
    return c;
}

}  // namespace

Rgb8 Shade(Rgb8 c, int percent) {
    if (percent <= 100) {
        return Opaque(
            {Clamp8(c.r * percent / 100), Clamp8(c.g * percent / 100), Clamp8(c.b * percent / 100)});
    }
    const int up = percent - 100;
    return {Clamp8(c.r + (255 - c.r) * up / 100), Clamp8(c.g + (255 - c.g) * up / 100),
            Clamp8(c.b + (255 - c.b) * up / 100)};
}

Rgb8 Mix(Rgb8 a, Rgb8 b, int percent) {
    return {Clamp8(a.r + (b.r - a.r) * percent / 100), Clamp8(a.g + (b.g - a.g) * percent / 100),
            Clamp8(a.b + (b.b - a.b) * percent / 100)};
}

Canvas::Canvas(int width, int height, Rgb8 fill_colour)
    : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height * 3) {
    fill({0, 0, width, height}, fill_colour);
}

void Canvas::set(int x, int y, Rgb8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

Rgb8 Canvas::get(int x, int y) const {
    const uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    return {p[0], p[1], p[2]};
}

void Canvas::fill(Box b, Rgb8 c) {
    const int l = std::max(b.left, 0);
    const int r = std::min(b.right, width_);
    for (int y = std::max(b.top, 0); y < std::min(b.bottom, height_); ++y) {
        for (int x = l; x < r; ++x) {
            uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
}

void Canvas::frame(Box b, Rgb8 c, int thickness) {
    fill({b.left, b.top, b.right, b.top + thickness}, c);
    fill({b.left, b.bottom - thickness, b.right, b.bottom}, c);
    fill({b.left, b.top, b.left + thickness, b.bottom}, c);
    fill({b.right - thickness, b.top, b.right, b.bottom}, c);
}

void Canvas::gradient(Box b, Rgb8 top, Rgb8 bottom) {
    const int h = std::max(b.height() - 1, 1);
    for (int y = b.top; y < b.bottom; ++y) {
        fill({b.left, y, b.right, y + 1}, Mix(top, bottom, (y - b.top) * 100 / h));
    }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb8 c, int thickness) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int lo = -(thickness / 2);
    const int hi = lo + thickness;
    for (int i = 0; i <= steps; ++i) {
        const int x = steps == 0 ? x0 : x0 + (x1 - x0) * i / steps;
        const int y = steps == 0 ? y0 : y0 + (y1 - y0) * i / steps;
        fill({x + lo, y + lo, x + hi, y + hi}, c);
    }
}

void Canvas::disc(int cx, int cy, int radius, Rgb8 c) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (x * x + y * y <= radius * radius) {
                set(cx + x, cy + y, c);
            }
        }
    }
}

void Canvas::label_at(int x, int y, std::string_view text, Rgb8 c, int height) {
    const plat::FontId font = Label_Font(height);
    if (font == 0 || text.empty()) {
        return;
    }
    // White text on black: the green channel is the glyph's coverage, blended into the picture.
    const int w = plat::text_width(font, text);
    plat::Surface mask(std::max(w, 1), height + 2);
    plat::draw_text(mask, font, text, 0, 0, {255, 255, 255});
    for (int my = 0; my < mask.height(); ++my) {
        for (int mx = 0; mx < mask.width(); ++mx) {
            const int cover = (mask.pixel(mx, my) >> 5) & 63;
            if (cover == 0 || x + mx < 0 || y + my < 0 || x + mx >= width_ || y + my >= height_) {
                continue;
            }
            set(x + mx, y + my, Opaque(Mix(get(x + mx, y + my), c, cover * 100 / 63)));
        }
    }
}

void Canvas::label(Box b, std::string_view text, Rgb8 c, int height) {
    int h = std::min(height, b.height() - 2);
    plat::FontId font = 0;
    while (h >= 8) {
        font = Label_Font(h);
        if (font == 0 || plat::text_width(font, text) <= b.width() - 2) {
            break;
        }
        --h;
    }
    if (font == 0 || h < 8) {
        return;
    }
    const int w = plat::text_width(font, text);
    label_at(b.left + (b.width() - w) / 2, b.top + (b.height() - h) / 2, text, c, h);
}

void Canvas::copy(const Canvas& from, Box b, int x, int y) {
    for (int sy = b.top; sy < b.bottom; ++sy) {
        for (int sx = b.left; sx < b.right; ++sx) {
            set(x + sx - b.left, y + sy - b.top, from.get(sx, sy));
        }
    }
}

bool Canvas::write_bmp(const std::filesystem::path& file) const {
    const int stride = (width_ * 3 + 3) & ~3;
    const uint32_t data = static_cast<uint32_t>(stride) * height_;
    uint8_t head[54] = {};
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&head[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&head[at], &v, 2); };
    head[0] = 'B';
    head[1] = 'M';
    put32(2, 54 + data);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width_));
    put32(22, static_cast<uint32_t>(height_));
    put16(26, 1);
    put16(28, 24);
    put32(34, data);
    put32(38, 2835);
    put32(42, 2835);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(head), sizeof head);
    // Rows bottom-up, blue, green, red, each padded to four bytes.
    std::vector<uint8_t> row(static_cast<size_t>(stride), 0);
    for (int y = height_ - 1; y >= 0; --y) {
        const uint8_t* src = &rgb_[static_cast<size_t>(y) * width_ * 3];
        for (int x = 0; x < width_; ++x) {
            row[x * 3] = src[x * 3 + 2];
            row[x * 3 + 1] = src[x * 3 + 1];
            row[x * 3 + 2] = src[x * 3];
        }
        f.write(reinterpret_cast<const char*>(row.data()), stride);
    }
    return static_cast<bool>(f);
}

namespace {

void Bevel(Canvas& c, Box b, Rgb8 face, bool sunken) {
    c.fill(b, face);
    const Rgb8 light = Shade(face, 160);
    const Rgb8 dark = Shade(face, 45);
    const Rgb8 tl = sunken ? dark : light;
    const Rgb8 br = sunken ? light : dark;
    c.fill({b.left, b.top, b.right, b.top + 2}, tl);
    c.fill({b.left, b.top, b.left + 2, b.bottom}, tl);
    c.fill({b.left, b.bottom - 2, b.right, b.bottom}, br);
    c.fill({b.right - 2, b.top, b.right, b.bottom}, br);
}

// A filled triangle pointing in direction (dx, dy) inside the box.
void Arrow(Canvas& c, Box b, int dx, int dy, Rgb8 colour) {
    const int cx = b.left + b.width() / 2;
    const int cy = b.top + b.height() / 2;
    const int r = std::max(2, std::min(b.width(), b.height()) / 2 - 3);
    // Row i counts from the tip, which points the arrow's way.
    for (int i = 0; i <= r; ++i) {
        const int along = -r / 2 + i;
        for (int j = -i; j <= i; ++j) {
            if (dy != 0) {
                c.set(cx + j, cy + (dy < 0 ? along : -along), colour);
            } else {
                c.set(cx + (dx < 0 ? along : -along), cy + j, colour);
            }
        }
    }
}

// A strip of four unit frames: the side's colour, the commander's gold banner, the strip's number
// and a figure that steps forward frame by frame, on black (transparent).
void Sprite_Paint(Canvas& c, Box b, std::string_view label) {
    int n = 0;
    for (const char ch : label)
        n = n * 10 + (ch - '0');
    const bool side1 = n >= 26;
    const bool commander = (n / 13) % 2 == 1;
    const Rgb8 body = side1 ? Rgb8{200, 64, 48} : Rgb8{56, 104, 208};
    const Rgb8 ink = {250, 246, 232};
    c.fill(b, kTransparent);
    for (int f = 0; f < 4; ++f) {
        const int x = b.left + 64 * f;
        const int step = 4 * f;
        const Box figure = {x + 8 + step, b.top + 8, x + 44 + step, b.top + 36};
        c.fill(figure, Shade(body, 100 - 10 * f));
        c.frame(figure, Shade(body, 160), 1);
        if (commander)
            c.fill({x + 8 + step, b.top + 2, x + 20 + step, b.top + 8}, {240, 200, 60});
        // One pip per frame, so the four frames differ at a glance.
        for (int p = 0; p <= f; ++p)
            c.fill({x + 50, b.top + 6 + 8 * p, x + 56, b.top + 12 + 8 * p}, ink);
        c.label({figure.left, figure.top, figure.right, figure.bottom}, label, ink, 12);
    }
}

}  // namespace

void Paint_Look(Canvas& c, Box b, Look look, std::string_view label, Rgb8 tint) {
    const Rgb8 ink = {250, 246, 232};
    const Rgb8 dark_ink = {40, 28, 16};
    switch (look) {
        case Look::Panel:
            c.gradient(b, Shade(tint, 70), Shade(tint, 40));
            c.frame(b, Shade(tint, 150), 2);
            c.frame({b.left + 3, b.top + 3, b.right - 3, b.bottom - 3}, Shade(tint, 25), 1);
            c.label({b.left + 4, b.top + 4, b.right - 4, std::min(b.bottom - 4, b.top + 28)}, label, ink, 18);
            return;
        case Look::Frame:
        case Look::FrameLit: {
            const bool lit = look == Look::FrameLit;
            c.gradient(b, Shade(tint, lit ? 115 : 55), Shade(tint, lit ? 80 : 30));
            c.frame(b, lit ? Rgb8{240, 200, 80} : Shade(tint, 120), 3);
            c.frame({b.left + 5, b.top + 5, b.right - 5, b.bottom - 5}, Shade(tint, 20), 1);
            c.label(b, label, ink, 20);
            return;
        }
        case Look::Button:
        case Look::ButtonLit:
        case Look::ButtonPressed:
        case Look::ButtonDisabled: {
            const Rgb8 face = look == Look::ButtonLit        ? Rgb8{236, 196, 96}
                              : look == Look::ButtonDisabled ? Rgb8{128, 128, 128}
                              : look == Look::ButtonPressed  ? Shade(tint, 80)
                                                             : Shade(tint, 120);
            Bevel(c, b, face, look == Look::ButtonPressed);
            const int shift = look == Look::ButtonPressed ? 1 : 0;
            c.label({b.left + shift, b.top + shift, b.right + shift, b.bottom + shift}, label,
                    look == Look::ButtonDisabled ? Rgb8{176, 176, 176}
                    : look == Look::ButtonLit    ? dark_ink
                                                 : ink,
                    16);
            return;
        }
        case Look::Thumb:
            Bevel(c, b, Shade(tint, 130), false);
            c.fill({b.left + 3, b.top + b.height() / 2 - 1, b.right - 3, b.top + b.height() / 2 + 1},
                   Shade(tint, 60));
            return;
        case Look::ArrowUp:
        case Look::ArrowDown:
        case Look::ArrowLeft:
        case Look::ArrowRight:
            Bevel(c, b, Shade(tint, 120), false);
            Arrow(c, b,
                  look == Look::ArrowLeft    ? -1
                  : look == Look::ArrowRight ? 1
                                             : 0,
                  look == Look::ArrowUp     ? -1
                  : look == Look::ArrowDown ? 1
                                            : 0,
                  ink);
            return;
        case Look::Bar:
            c.gradient(b, Shade(tint, 130), Shade(tint, 90));
            c.label(b, label, dark_ink, 16);
            return;
        case Look::Fill:
            c.fill(b, tint);
            return;
        case Look::Logo:
            c.gradient(b, Shade(tint, 50), Shade(tint, 20));
            c.frame(b, {200, 160, 60}, 2);
            c.label(b, label, {248, 220, 120}, 64);
            return;
        case Look::Cover:
            c.fill(b, Shade(tint, 35));
            c.frame(b, Shade(tint, 60), 1);
            return;
        case Look::Plate:
            c.gradient(b, {236, 226, 196}, {204, 188, 150});
            c.frame(b, Shade(tint, 60), 2);
            return;
        case Look::CommandBar:
        case Look::PassiveBar: {
            c.gradient(b, Shade(tint, 120), Shade(tint, 70));
            c.frame(b, Shade(tint, 40), 1);
            const int top = b.top + 4;
            const int bottom = b.top + 26;
            if (look == Look::CommandBar) {
                Paint_Look(c, {b.left + 770, top, b.left + 796, bottom}, Look::Button, "終", tint);
            } else {
                Paint_Look(c, {b.left + 742, top, b.left + 768, bottom}, Look::Button, "はい", tint);
                Paint_Look(c, {b.left + 772, top, b.left + 798, bottom}, Look::Button, "いいえ", tint);
            }
            return;
        }
        case Look::Tab:
            Bevel(c, b, {226, 176, 64}, false);
            c.label(b, label, dark_ink, 14);
            return;
        case Look::Cap:
            c.fill(b, Shade(tint, 140));
            c.fill({b.left, b.top, b.left + 3, b.bottom}, kTransparent);
            c.fill({b.right - 3, b.top, b.right, b.bottom}, kTransparent);
            return;
        case Look::Caption:
            c.fill(b, kTransparent);
            c.label(b, label, {240, 220, 150}, 14);
            return;
        case Look::SallyPair:
            c.fill(b, Shade(tint, 60));
            Paint_Look(c, {b.left + 4, b.top + 2, b.left + 30, b.top + 24}, Look::Button, "出撃", tint);
            Paint_Look(c, {b.left + 34, b.top + 2, b.left + 60, b.top + 24}, Look::Button, "籠城", tint);
            return;
        case Look::Band:
            c.gradient(b, Shade(tint, 90), Shade(tint, 60));
            c.fill({b.left, b.bottom - 1, b.right, b.bottom}, Shade(tint, 40));
            c.label(b, label, ink, 12);
            return;
        case Look::Strip: {
            c.gradient(b, Shade(tint, 75), Shade(tint, 45));
            c.fill({b.left, b.top + 15, b.right, b.top + 16}, Shade(tint, 110));
            c.fill({b.left, b.bottom - 1, b.right, b.bottom}, Shade(tint, 30));
            // The captions stand over their columns in the band's top rows.
            size_t at = 0;
            while (at < label.size()) {
                const size_t end = std::min(label.find('|', at), label.size());
                const std::string_view cell = label.substr(at, end - at);
                const size_t colon = cell.find(':');
                if (colon != std::string_view::npos) {
                    int x = 0;
                    for (char ch : cell.substr(0, colon))
                        x = x * 10 + (ch - '0');
                    c.label_at(b.left + x, b.top + 1, cell.substr(colon + 1), {240, 220, 150}, 12);
                }
                at = end + 1;
            }
            return;
        }
        case Look::Part:
            return;
        case Look::ListPanel:
            Paint_Look(c, b, Look::Panel, label, tint);
            // The two lists' frames, 8 rows from 45 pixels below the panel's top.
            for (const int left : {16, 416}) {
                const Box list = {b.left + left, b.top + 45, b.left + left + 370, b.top + 181};
                c.fill(list, Shade(tint, 30));
                c.frame(list, Shade(tint, 130), 1);
            }
            return;
        case Look::Sprite:
            Sprite_Paint(c, b, label);
            return;
        case Look::RowFrame:
            c.fill(b, kTransparent);
            c.fill({b.left, b.top, b.left + 2, b.bottom}, Shade(tint, 130));
            c.fill({b.right - 2, b.top, b.right, b.bottom}, Shade(tint, 130));
            c.fill({b.left + 2, b.bottom - 1, b.right - 2, b.bottom}, Shade(tint, 70));
            return;
    }
}

void Canvas_Write(const Canvas& c, const std::filesystem::path& file) {
    if (!c.write_bmp(file)) {
        std::fprintf(stderr, "demodata: cannot write %s\n", file.string().c_str());
    }
}

uint32_t Texture_Hash(uint32_t x, uint32_t y, uint32_t salt) {
    uint32_t h = x * 374761393u + y * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
