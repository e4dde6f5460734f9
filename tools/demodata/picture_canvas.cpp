// Painting the demo pictures: fills, bevels, arrows, labels drawn with the pinned font, and the
// 24-bit BMP writer.
#include "picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

#include "platform/cp932.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace {

uint8_t Clamp8(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// The label font of one height, made once from the pinned font file (0 when it is missing:
// labels are then left out); a `condensed` width (the average width of its half-width characters,
// so a full-width character is twice it) draws narrower characters, 0 the font's own width.
plat::FontId Label_Font(int height, int condensed = 0) {
    static std::map<std::pair<int, int>, plat::FontId> fonts;
    const auto key = std::make_pair(height, condensed);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        plat::FontSpec spec;
        spec.height = height;
        spec.width = condensed;
        it = fonts.emplace(key, plat::create_font_from_file(spec, plat::pinned_gothic_file())).first;
    }
    return it->second;
}

// The smallest height a label still reads at.
constexpr int kLegible = 11;

// The label font of the tallest height from `height` down to the legible one at which `text` is
// no wider than `width` (the legible one when none is); `height` is left at that height. 0 when
// the font is missing.
plat::FontId Fitting_Font(std::string_view text, int width, int& height) {
    plat::FontId font = Label_Font(height);
    while (height > kLegible && font != 0 && plat::text_width(font, text) > width) {
        font = Label_Font(--height);
    }
    return font;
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

double Luminance(Rgb8 c) {
    double sum = 0;
    const uint8_t channel[3] = {c.r, c.g, c.b};
    static constexpr double kWeight[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double v = channel[i] / 255.0;
        sum += kWeight[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
}

Rgb8 Darkened(Rgb8 c, double most) {
    for (int i = 0; i < 100 && Luminance(c) > most; ++i)
        c = Shade(c, 95);
    return c;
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

void Canvas::label_at(int x, int y, std::string_view text, Rgb8 c, int height, int width) {
    label_with(Label_Font(height), x, y, text, c, height, width);
}

namespace {

// The room a label's mask leaves round its advance box: glyphs may stand out left of the pen, past
// their advance or under the cell, and no stroke is cut.
int Label_Pad(int height) {
    return height / 2 + 1;
}

// White text on black drawn with the pen at (pad, pad) of a mask that leaves that room round it.
std::unique_ptr<plat::Surface> Label_Mask(plat::FontId font, std::string_view text, int height, int pad) {
    auto mask = std::make_unique<plat::Surface>(std::max(plat::text_width(font, text), 1) + 2 * pad,
                                                height + 2 + 2 * pad);
    plat::draw_text(*mask, font, text, pad, pad, {255, 255, 255});
    return mask;
}

// Floor division, for the columns of a narrowed label left of its pen.
int Floor_Div(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

void Canvas::label_with(plat::FontId font, int x, int y, std::string_view text, Rgb8 c, int height, int width,
                        int weight) {
    if (font == 0 || text.empty()) {
        return;
    }
    // White text on black: the green channel is the glyph's coverage, blended into the picture.
    const int w = plat::text_width(font, text);
    const int pad = Label_Pad(height);
    const std::unique_ptr<plat::Surface> held = Label_Mask(font, text, height, pad);
    const plat::Surface& mask = *held;
    // A text wider than `width` is narrowed: each column takes the strongest coverage of the
    // columns of the mask it stands for.
    const int out_w = width > 0 && width < w ? width : w;
    for (int my = 0; my < mask.height(); ++my) {
        for (int ox = -pad; ox < out_w + pad; ++ox) {
            const int from = pad + Floor_Div(ox * w, std::max(out_w, 1));
            const int to = std::max(from + 1, pad + Floor_Div((ox + 1) * w, std::max(out_w, 1)));
            int cover = 0;
            for (int mx = std::max(from, 0); mx < to && mx < mask.width(); ++mx)
                cover = std::max(cover, (mask.pixel(mx, my) >> 5) & 63);
            const int px = x + ox;
            const int py = y + my - pad;
            if (cover == 0 || px < 0 || py < 0 || px >= width_ || py >= height_) {
                continue;
            }
            set(px, py, Opaque(Mix(get(px, py), c, std::min(cover * weight / 63, 100))));
        }
    }
}

Box Canvas::ink_box(plat::FontId font, std::string_view text, int height) {
    Box ink = {0, 0, 0, 0};
    if (font == 0 || text.empty()) {
        return ink;
    }
    const int pad = Label_Pad(height);
    const std::unique_ptr<plat::Surface> held = Label_Mask(font, text, height, pad);
    const plat::Surface& mask = *held;
    ink = {mask.width(), mask.height(), 0, 0};
    for (int my = 0; my < mask.height(); ++my) {
        for (int mx = 0; mx < mask.width(); ++mx) {
            if (((mask.pixel(mx, my) >> 5) & 63) == 0)
                continue;
            ink = {std::min(ink.left, mx - pad), std::min(ink.top, my - pad),
                   std::max(ink.right, mx + 1 - pad), std::max(ink.bottom, my + 1 - pad)};
        }
    }
    return ink.right > ink.left ? ink : Box{0, 0, 0, 0};
}

void Canvas::label(Box b, std::string_view text, Rgb8 c, int height) {
    // Below the legible height a text is narrowed instead.
    int h = std::min(height, b.height() - 2);
    if (h < 8 || text.empty()) {
        return;
    }
    const plat::FontId font = Fitting_Font(text, b.width() - 2, h);
    if (font == 0) {
        return;
    }
    const int w = std::min(plat::text_width(font, text), b.width() - 2);
    label_at(b.left + (b.width() - w) / 2, b.top + (b.height() - h) / 2, text, c, h, w);
}

void Canvas::label_in_face(Box face, std::string_view text, Rgb8 c, int height, bool pressed,
                           std::span<const std::string_view> fit, int squeeze) {
    // The tallest a condensed label may be, and the narrowest a condensed character may be, in
    // percent of its height.
    constexpr int kCondensedMax = 13;
    constexpr int kNarrowest = 60;
    if (text.empty()) {
        return;
    }
    // The ink of every text of `fit` (the label itself when none is given) keeps a pixel of the face
    // clear on every side, narrowed where it is a little too wide.
    constexpr int kStrokeWeight = 160;
    const std::string_view self[] = {text};
    if (fit.empty())
        fit = self;
    const int room = face.width() - 2;
    const auto fits = [&](plat::FontId font, int h) {
        for (const std::string_view t : fit) {
            const Box ink = ink_box(font, t, h);
            if (ink.width() * 100 > room * squeeze || ink.height() > face.height() - 2)
                return false;
        }
        return font != 0;
    };
    // The plain form at the tallest height that fits, else the condensed form at the tallest height
    // and the widest characters that fit.
    plat::FontId font = 0;
    int h = std::min(height, face.height());
    for (; h >= kLegible; --h) {
        font = fits(Label_Font(h), h) ? Label_Font(h) : 0;
        if (font != 0)
            break;
    }
    for (int ch = std::min(kCondensedMax, face.height()); font == 0 && ch >= kLegible; --ch) {
        for (int cw = (ch - 1) / 2; 200 * cw >= kNarrowest * ch; --cw) {
            const plat::FontId narrow = Label_Font(ch, cw);
            if (fits(narrow, ch)) {
                font = narrow;
                h = ch;
                break;
            }
        }
    }
    if (font == 0) {
        return;
    }
    // Centred by its ink; a pressed button's label sinks a pixel right and down, as far as the face
    // leaves room.
    Box ink = ink_box(font, text, h);
    const int advance = plat::text_width(font, text);
    int narrowed = 0;
    if (ink.width() > room) {
        narrowed = std::max(advance * room / ink.width(), 1);
        ink = {ink.left * narrowed / advance, ink.top, ink.left * narrowed / advance + room, ink.bottom};
    }
    int x = face.left + (face.width() - ink.width()) / 2 - ink.left;
    int y = face.top + (face.height() - ink.height()) / 2 - ink.top;
    if (pressed) {
        x += x + ink.right < face.right - 1 ? 1 : 0;
        y += y + ink.bottom < face.bottom - 1 ? 1 : 0;
    }
    // The thin strokes of the small condensed glyphs are drawn stronger, so that none fades into
    // the face.
    label_with(font, x, y, text, c, h, narrowed, kStrokeWeight);
}

void Canvas::label_by_ink(Box b, std::string_view text, Rgb8 c, int height) {
    // A glyph's ink may stand a row taller than its font's height: a font a pixel under the legible
    // height still gives ink of that height.
    for (int h = height; h >= kLegible - 1 && !text.empty(); --h) {
        const plat::FontId font = Label_Font(h);
        if (font == 0)
            return;
        const Box ink = ink_box(font, text, h);
        if (ink.width() > b.width() || ink.height() > b.height())
            continue;
        label_with(font, b.left + (b.width() - ink.width()) / 2 - ink.left,
                   b.top + (b.height() - ink.height()) / 2 - ink.top, text, c, h, 0);
        return;
    }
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

void Bevel(Canvas& c, Box b, Rgb8 face, bool sunken, int thickness = 2) {
    c.fill(b, face);
    const Rgb8 light = Shade(face, 160);
    const Rgb8 dark = Shade(face, 45);
    const Rgb8 tl = sunken ? dark : light;
    const Rgb8 br = sunken ? light : dark;
    c.fill({b.left, b.top, b.right, b.top + thickness}, tl);
    c.fill({b.left, b.top, b.left + thickness, b.bottom}, tl);
    c.fill({b.left, b.bottom - thickness, b.right, b.bottom}, br);
    c.fill({b.right - thickness, b.top, b.right, b.bottom}, br);
}

// The face darkened until `ink`, lighter than it, stands out from it at `contrast` to 1.
Rgb8 Face_Under(Rgb8 face, Rgb8 ink, double contrast) {
    return Darkened(face, (Luminance(ink) + 0.05) / contrast - 0.05);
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

// The ground of a list's rows in a tint: dark enough that white, the greyed rows' grey and the
// marked rows' red stand out from it, and the relations' green, gold, magenta and blue.
Rgb8 List_Ground(Rgb8 tint) {
    return Darkened(Shade(tint, 60), 0.028);
}

// A piece of a list window (ListTop, ListRow or ListFoot): 2-pixel side edges, the lines' ground
// with a hairline over each line, the top's heading band and the foot's footer strip.
void List_Window_Paint(Canvas& c, Box b, Look part, std::string_view label, Rgb8 tint) {
    constexpr int kHeading = 28;   // the top's heading band, over its list ground
    constexpr int kLastLine = 17;  // the foot's last line of the list, over its footer
    const Rgb8 ground = List_Ground(tint);
    const Rgb8 hairline = Mix(ground, Shade(tint, 140), 40);
    const Rgb8 light = Shade(tint, 150);
    const Rgb8 dark = Shade(tint, 25);
    c.fill(b, ground);
    int lines = b.top;
    if (part == Look::ListTop) {
        const Box band = {b.left, b.top, b.right, std::min(b.top + kHeading, b.bottom)};
        c.gradient(band, Shade(tint, 70), Shade(tint, 40));
        c.fill({b.left, b.top, b.right, b.top + 2}, light);
        c.label({band.left + 4, band.top + 3, band.right - 4, band.bottom - 1}, label, {250, 246, 232}, 18);
        lines = band.bottom;
    }
    if (lines < b.bottom)
        c.fill({b.left + 2, lines, b.right - 2, lines + 1}, hairline);
    // The foot's footer: a light rule over it, its own ground, the window's bottom edge.
    int sides_end = b.bottom;
    bool open_left = false;
    bool open_right = false;
    if (part == Look::ListFoot) {
        const int top = b.top + kLastLine;
        open_left = label == "L";
        open_right = label == "R";
        c.gradient({b.left, top, b.right, b.bottom}, Shade(tint, 55), Shade(tint, 35));
        c.fill({b.left, top, b.right, top + 1}, light);
        c.fill({b.left, b.bottom - 2, b.right, b.bottom - 1}, dark);
        c.fill({b.left, b.bottom - 1, b.right, b.bottom}, Shade(tint, 20));
        sides_end = top + 1;
    }
    // The side edges: light outside, dark inside; a foot open on a side keeps its edge only down to
    // its footer there.
    c.fill({b.left, b.top, b.left + 1, open_left ? sides_end : b.bottom}, light);
    c.fill({b.left + 1, b.top, b.left + 2, open_left ? sides_end : b.bottom}, dark);
    c.fill({b.right - 2, b.top, b.right - 1, open_right ? sides_end : b.bottom}, dark);
    c.fill({b.right - 1, b.top, b.right, open_right ? sides_end : b.bottom}, light);
}

// A strip of four unit frames: the side's colour, the commander's gold banner and a figure that
// steps forward frame by frame, on black (transparent). The strip's number only chooses the side
// and the commander: the battle shows every unit of a side with the same mark, so nothing on it
// may tell one unit from another.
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
    }
}

// The labels "x:text|..." or "x,y:text|..." of a strip or a heading panel, at (x, y) from the
// box's top left, `height` px high.
void Headings_Paint(Canvas& c, Box b, std::string_view label, Rgb8 ink, int height, int default_y) {
    // "NN#" before the labels sets their height.
    if (const size_t hash = label.find('#'); hash != std::string_view::npos && hash <= 2) {
        height = 0;
        for (const char ch : label.substr(0, hash))
            height = height * 10 + (ch - '0');
        label.remove_prefix(hash + 1);
    }
    size_t at = 0;
    while (at < label.size()) {
        const size_t end = std::min(label.find('|', at), label.size());
        const std::string_view cell = label.substr(at, end - at);
        const size_t colon = cell.find(':');
        if (colon != std::string_view::npos) {
            int x = 0;
            int y = default_y;
            bool second = false;
            for (const char ch : cell.substr(0, colon)) {
                if (ch == ',') {
                    second = true;
                    y = 0;
                } else if (second) {
                    y = y * 10 + (ch - '0');
                } else {
                    x = x * 10 + (ch - '0');
                }
            }
            c.label_at(b.left + x, b.top + y, cell.substr(colon + 1), ink, height);
        }
        at = end + 1;
    }
}

// The glyph form of an answer button's label: the tallest height it may take, the labels that must
// fit its face in the same form and how far it may be narrowed. The three-character labels (いいえ,
// 国単位, 城単位) share the form in which all of them fit; a shorter label is set in the font's own
// form as large as the face allows, in one form with the label of its length shown beside it (the
// sally pair 出撃 and 籠城). Each look of a button (normal, pressed, lit, greyed) has the same label
// and so the same form.
struct AnswerForm {
    int height;
    std::span<const std::string_view> fit;
    int squeeze;  // the widest ink narrowed to the face's room, in percent of it
};

AnswerForm Answer_Form(std::string_view label, Box face) {
    static constexpr std::string_view kThree[] = {"いいえ", "国単位", "城単位"};
    static constexpr std::string_view kPairs[][2] = {{"出撃", "籠城"}};
    int characters = 0;
    for (size_t at = 0; at < label.size(); at += plat::cp932_char_len(label, at))
        ++characters;
    if (characters >= 3)
        return {16, kThree, 110};
    for (const auto& pair : kPairs) {
        if (label == pair[0] || label == pair[1])
            return {face.height(), pair, 100};
    }
    return {face.height(), {}, 100};
}

// The bottom bar's face, row `row` of the bar at the box's top: a light top row, a dark bottom row
// and one colour between.
void Bar_Face(Canvas& c, Box b, Rgb8 tint, int row) {
    for (int y = b.top; y < b.bottom; ++y) {
        const int r = row + (y - b.top);
        const Rgb8 colour = r == 0                ? Shade(tint, 150)
                            : r >= kBarHeight - 1 ? Shade(tint, 40)
                                                  : Shade(tint, 95);
        c.fill({b.left, y, b.right, y + 1}, colour);
    }
}

}  // namespace

void Paint_Look(Canvas& c, Box b, Look look, std::string_view label, Rgb8 tint, int row) {
    const Rgb8 ink = {250, 246, 232};
    const Rgb8 dark_ink = {40, 28, 16};
    const Rgb8 heading_ink = {240, 220, 150};
    switch (look) {
        case Look::Panel:
            c.gradient(b, Shade(tint, 70), Shade(tint, 40));
            c.frame(b, Shade(tint, 150), 2);
            c.frame({b.left + 3, b.top + 3, b.right - 3, b.bottom - 3}, Shade(tint, 25), 1);
            c.label({b.left + 4, b.top + 4, b.right - 4, std::min(b.bottom - 4, b.top + 28)}, label, ink, 18);
            return;
        case Look::Window:
            c.fill(b, Shade(tint, 55));
            c.frame(b, Shade(tint, 150), 2);
            c.frame({b.left + 3, b.top + 3, b.right - 3, b.bottom - 3}, Shade(tint, 25), 1);
            return;
        case Look::Headings:
            c.gradient(b, Shade(tint, 70), Shade(tint, 40));
            c.frame(b, Shade(tint, 150), 1);
            Headings_Paint(c, b, label, heading_ink, 13, 1);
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
        case Look::ButtonDisabled:
        case Look::MenuButton: {
            const Rgb8 face = look == Look::ButtonLit        ? Rgb8{236, 196, 96}
                              : look == Look::ButtonDisabled ? Rgb8{120, 120, 120}
                              : look == Look::ButtonPressed  ? Shade(tint, 80)
                              : look == Look::MenuButton     ? Face_Under(Shade(tint, 120), ink, 4.5)
                                                             : Shade(tint, 120);
            const Rgb8 label_ink = look == Look::ButtonDisabled ? Rgb8{170, 170, 170}
                                   : look == Look::ButtonLit    ? dark_ink
                                                                : ink;
            if (b.width() == kAnswerButtonWidth && b.height() == kAnswerButtonHeight) {
                Bevel(c, b, face, look == Look::ButtonPressed, 1);
                const Box inside = {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
                const AnswerForm form = Answer_Form(label, inside);
                c.label_in_face(inside, label, label_ink, form.height, look == Look::ButtonPressed, form.fit,
                                form.squeeze);
                return;
            }
            Bevel(c, b, face, look == Look::ButtonPressed);
            const int shift = look == Look::ButtonPressed ? 1 : 0;
            c.label({b.left + shift, b.top + shift, b.right + shift, b.bottom + shift}, label, label_ink, 16);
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
        case Look::ArrowUpHeld:
        case Look::ArrowDownHeld:
        case Look::ArrowLeftHeld:
        case Look::ArrowRightHeld: {
            const bool held = look == Look::ArrowUpHeld || look == Look::ArrowDownHeld ||
                              look == Look::ArrowLeftHeld || look == Look::ArrowRightHeld;
            Bevel(c, b, Shade(tint, held ? 80 : 120), held);
            const int dx = look == Look::ArrowLeft || look == Look::ArrowLeftHeld     ? -1
                           : look == Look::ArrowRight || look == Look::ArrowRightHeld ? 1
                                                                                      : 0;
            const int dy = look == Look::ArrowUp || look == Look::ArrowUpHeld       ? -1
                           : look == Look::ArrowDown || look == Look::ArrowDownHeld ? 1
                                                                                    : 0;
            Arrow(c, held ? Box{b.left + 1, b.top + 1, b.right + 1, b.bottom + 1} : b, dx, dy, ink);
            return;
        }
        case Look::Track:
            c.fill(b, Shade(tint, 30));
            c.fill({b.left, b.top, b.left + 1, b.bottom}, Shade(tint, 15));
            c.fill({b.right - 1, b.top, b.right, b.bottom}, Shade(tint, 70));
            return;
        case Look::Bar:
            // The chosen row's bar under the house lists' black (and red) names: a light gold a shade
            // off the paper panel's, outlined.
            c.fill(b, {248, 228, 164});
            c.fill({b.left, b.top, b.right, b.top + 1}, Shade(tint, 60));
            c.fill({b.left, b.bottom - 1, b.right, b.bottom}, Shade(tint, 60));
            c.fill({b.left, b.top, b.left + 1, b.bottom}, Shade(tint, 60));
            c.fill({b.right - 1, b.top, b.right, b.bottom}, Shade(tint, 60));
            c.label(b, label, dark_ink, 16);
            return;
        case Look::BarFace:
            Bar_Face(c, b, tint, row);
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
        case Look::Paper:
            c.fill(b, {240, 234, 216});
            c.frame(b, Shade(tint, 60), 2);
            c.frame({b.left + 3, b.top + 3, b.right - 3, b.bottom - 3}, {200, 190, 166}, 1);
            return;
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
            c.label_by_ink({b.left, b.top, b.right, b.top + kTitleHeadingRows}, label, heading_ink, 16);
            return;
        case Look::Band:
        case Look::Title:
            c.gradient(b, Shade(tint, 90), Shade(tint, 60));
            c.fill({b.left, b.bottom - 1, b.right, b.bottom}, Shade(tint, 40));
            if (look == Look::Title)
                c.label_by_ink({b.left, b.top, b.right, b.top + kTitleHeadingRows}, label, ink, 16);
            else
                c.label(b, label, ink, 13);
            return;
        case Look::Strip:
            c.gradient(b, Shade(tint, 75), Shade(tint, 45));
            c.fill({b.left, b.top + 15, b.right, b.top + 16}, Shade(tint, 110));
            c.fill({b.left, b.bottom - 1, b.right, b.bottom}, Shade(tint, 30));
            // The captions stand over their columns in the band's top rows.
            Headings_Paint(c, b, label, heading_ink, 13, 1);
            return;
        case Look::Part:
            return;
        case Look::ListPanel:
            Paint_Look(c, b, Look::Panel, "", tint);
            return;
        case Look::Sprite:
            Sprite_Paint(c, b, label);
            return;
        case Look::RowFrame:
            // The row's ground is the lists' groove, so the unit's line reads on it whatever the
            // background behind the panel shows, in each of its colours.
            c.fill(b, Text_Ground(tint));
            c.fill({b.left, b.top, b.left + 2, b.bottom}, Shade(tint, 130));
            c.fill({b.right - 2, b.top, b.right, b.bottom}, Shade(tint, 130));
            c.fill({b.left + 2, b.bottom - 1, b.right - 2, b.bottom}, Shade(tint, 70));
            return;
        case Look::Well: {
            const Rgb8 ground = Text_Ground(tint);
            c.fill(b, ground);
            c.frame(b, Shade(ground, 50), 1);
            return;
        }
        case Look::Sign:
            // The face of the windows it lies on, so it reads as their caption and not as a button.
            c.fill(b, Shade(tint, 55));
            c.label({b.left + 2, b.top + 2, b.right - 2, b.bottom - 2}, label, heading_ink, 16);
            return;
        case Look::Slot:
            // Sunk into the windows' face: a shadow along its top and left, a light lip along its
            // bottom and right, so it reads as a hollow where a button is missing, not as one.
            c.fill(b, Shade(tint, 35));
            c.fill({b.left, b.top, b.right, b.top + 2}, Shade(tint, 20));
            c.fill({b.left, b.top, b.left + 2, b.bottom}, Shade(tint, 20));
            c.fill({b.left + 1, b.bottom - 1, b.right, b.bottom}, Shade(tint, 75));
            c.fill({b.right - 1, b.top + 1, b.right, b.bottom}, Shade(tint, 75));
            return;
        case Look::SliderFrame: {
            Paint_Look(c, b, Look::Window, "", tint);
            // The track the bar fills, 200 columns from x 16, rows 12 to 28, with a tick every
            // fifth of it, and its two ends marked.
            const Box track = {b.left + 16, b.top + 12, b.left + 216, b.top + 28};
            c.fill({track.left - 2, track.top - 2, track.right + 2, track.bottom + 2}, Shade(tint, 20));
            c.fill(track, Shade(tint, 35));
            for (int i = 0; i <= 8; ++i) {
                const int x = track.left + 25 * i - (i == 8 ? 1 : 0);
                c.fill({x, track.bottom + 2, x + 1, track.bottom + (i % 4 == 0 ? 8 : 5)}, Shade(tint, 150));
            }
            c.label_at(track.left - 12, track.top + 1, "少", Shade(tint, 170), 13);
            c.label_at(track.right + 4, track.top + 1, "多", Shade(tint, 170), 13);
            return;
        }
        case Look::SliderBar:
            c.gradient(b, {250, 214, 110}, {206, 140, 40});
            c.fill({b.left, b.bottom - 1, b.right, b.bottom}, {150, 96, 24});
            return;
        case Look::FieldPicture:
        case Look::SiegePicture: {
            // The history writes the battle's castle, sides, soldiers, guns and result over the
            // picture in black, in two columns from x 79 and 207 and across its middle: everything
            // there is light, and the armies' banners stand in the margins beside the columns.
            c.gradient(b, {120, 160, 210}, {200, 214, 230});
            const int ground = b.top + b.height() * 3 / 5;
            c.fill({b.left, ground, b.right, b.bottom},
                   look == Look::FieldPicture ? Rgb8{96, 140, 70} : Rgb8{124, 134, 72});
            if (look == Look::FieldPicture) {
                // Two armies' banners facing each other.
                for (int side = 0; side < 2; ++side) {
                    const Rgb8 banner = side == 0 ? Rgb8{56, 104, 208} : Rgb8{200, 64, 48};
                    for (int i = 0; i < 4; ++i) {
                        const int x = b.left + (side == 0 ? 8 : b.width() - 66) + 14 * i;
                        const int y = ground - 30 + 8 * (i % 2);
                        c.fill({x, y, x + 2, y + 40}, {90, 70, 40});
                        c.fill({x + 2, y, x + 12, y + 14}, banner);
                    }
                }
            } else {
                // A pale castle, whose stone, walls and roofs the black lines read on.
                const Rgb8 stone = {188, 184, 170};
                const Rgb8 wall = {236, 232, 220};
                const Rgb8 roof = {150, 164, 190};
                const int cx = b.left + b.width() / 2;
                c.fill({cx - 60, ground - 20, cx + 60, ground + 10}, stone);
                c.fill({cx - 36, ground - 60, cx + 36, ground - 20}, wall);
                c.fill({cx - 46, ground - 72, cx + 46, ground - 60}, roof);
                c.fill({cx - 18, ground - 96, cx + 18, ground - 72}, wall);
                c.fill({cx - 26, ground - 106, cx + 26, ground - 96}, roof);
            }
            c.frame(b, Shade(tint, 40), 2);
            return;
        }
        case Look::Text:
            c.label(b, label, {240, 220, 150}, 14);
            return;
        case Look::Rows: {
            const Rgb8 ground = List_Ground(tint);
            c.fill(b, ground);
            c.fill({b.left, b.top, b.right, b.top + 1}, Mix(ground, Shade(tint, 140), 40));
            return;
        }
        case Look::ListTop:
        case Look::ListRow:
        case Look::ListFoot:
            List_Window_Paint(c, b, look, label, tint);
            return;
        case Look::NamePlate:
            c.gradient(b, Shade(tint, 50), Shade(tint, 30));
            c.frame(b, {200, 164, 84}, 1);
            c.frame({b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, Shade(tint, 20), 1);
            return;
        case Look::Play:
        case Look::Pause:
        case Look::PlayHeld:
        case Look::PauseHeld: {
            const bool held = look == Look::PlayHeld || look == Look::PauseHeld;
            Bevel(c, b, Shade(tint, held ? 80 : 120), held);
            const int cx = b.left + b.width() / 2 + (held ? 1 : 0);
            const int cy = b.top + b.height() / 2 + (held ? 1 : 0);
            if (look == Look::Pause || look == Look::PauseHeld) {
                c.fill({cx - 4, cy - 4, cx - 1, cy + 4}, ink);
                c.fill({cx + 1, cy - 4, cx + 4, cy + 4}, ink);
            } else {
                Arrow(c, held ? Box{b.left + 1, b.top + 1, b.right + 1, b.bottom + 1} : b, 1, 0, ink);
            }
            return;
        }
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

Rgb8 Text_Ground(Rgb8 tint) {
    return Darkened(Shade(tint, 30), 0.005);
}
