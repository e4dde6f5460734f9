// Fonts and text drawing with FreeType into RGB565 surfaces.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/draw_memo.h"
#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "platform/text_internal.h"

namespace plat {

namespace {

// How every glyph is loaded and rendered, in one place: pictures compared against golden images
// depend on it. The font's own hinting, outlines only (no embedded bitmaps), 8-bit grey coverage
// blended onto the destination.
constexpr FT_Int32 kGlyphLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP;
constexpr FT_Render_Mode kGlyphRenderMode = FT_RENDER_MODE_NORMAL;

// Fonts larger than any screen are refused rather than rasterised.
constexpr int kMaxFontHeight = 1024;

struct Glyph {
    int left = 0;  // bitmap origin relative to the pen: columns right, rows up
    int top = 0;
    int width = 0;
    int rows = 0;
    FT_Pos advance = 0;             // 26.6 pixels
    std::vector<uint8_t> coverage;  // rows x width, 0-255
};

// A font file mapped into memory once, however many fonts are made from it. A face opened on the
// file by name maps the whole file again, and every page its glyphs touch then counts once per
// font: the game makes a dozen fonts of one Japanese face.
class FontFile {
public:
    FontFile(const void* bytes, size_t size) : bytes_(bytes), size_(size) {}
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() { munmap(const_cast<void*>(bytes_), size_); }

    const FT_Byte* bytes() const { return static_cast<const FT_Byte*>(bytes_); }
    FT_Long size() const { return static_cast<FT_Long>(size_); }

private:
    const void* bytes_;
    size_t size_;
};

// The whole of a regular, non-empty file mapped read-only, or null.
std::shared_ptr<const FontFile> map_font_file(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    void* bytes = MAP_FAILED;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    close(fd);
    if (bytes == MAP_FAILED) {
        return nullptr;
    }
    return std::make_shared<const FontFile>(bytes, static_cast<size_t>(st.st_size));
}

struct Font {
    std::shared_ptr<const FontFile> file;  // outlives the face, which reads from it
    FT_Face face = nullptr;
    FontSpec spec;
    std::string family;
    int ascent = 0;
    std::unordered_map<uint32_t, uint32_t> vertical_forms;
    std::unordered_map<uint32_t, Glyph> glyphs;  // by glyph index

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

// What the texts drawn lately left on their surfaces, kept for texts drawn again over the same
// pixels (every screen draws its texts anew each frame).
constexpr size_t kTextMemoBytes = size_t{2} << 20;

struct TextState {
    FT_Library library = nullptr;
    bool registered = false;
    FontId next_id = 1;
    std::map<FontId, std::unique_ptr<Font>> fonts;
    // The mapped font files by path, while a font made from one is alive.
    std::map<std::filesystem::path, std::weak_ptr<const FontFile>> files;
    DrawMemo drawn{kTextMemoBytes};
    std::string key;  // the last text's key (see text_key)
    // The same for whole batches of texts (draw_texts), keyed by all their texts' keys.
    DrawMemo batches{kTextMemoBytes};
    std::string batch_key;
};

// Never destroyed: the exit release below may run after other statics are gone.
TextState& state() {
    static TextState& s = *new TextState;
    return s;
}

// Programs that never call plat::shutdown (tools, unit tests) still release the libraries at
// exit, so the leak checker sees nothing of fontconfig's caches.
struct ExitRelease {
    ExitRelease() = default;
    ExitRelease(const ExitRelease&) = delete;
    ExitRelease& operator=(const ExitRelease&) = delete;
    ~ExitRelease() { text_shutdown(); }
};

// The font file at `path`, mapped once for every font made from it; null when it cannot be.
std::shared_ptr<const FontFile> font_file(const std::filesystem::path& path) {
    auto& files = state().files;
    std::erase_if(files, [](const auto& entry) { return entry.second.expired(); });
    if (auto it = files.find(path); it != files.end()) {
        return it->second.lock();
    }
    std::shared_ptr<const FontFile> file = map_font_file(path);
    if (file != nullptr) {
        files.emplace(path, file);
    }
    return file;
}

Font* find_font(FontId id) {
    auto& fonts = state().fonts;
    auto it = fonts.find(id);
    return it == fonts.end() ? nullptr : it->second.get();
}

// The mean advance of the printable ASCII glyphs in font units: the face's natural average
// character width (for the Japanese monospaced faces, half an em).
double natural_average_width(FT_Face face) {
    double sum = 0;
    int count = 0;
    for (FT_ULong c = 0x20; c < 0x7F; ++c) {
        const FT_UInt g = FT_Get_Char_Index(face, c);
        if (g == 0 || FT_Load_Glyph(face, g, FT_LOAD_NO_SCALE) != 0) {
            continue;
        }
        sum += static_cast<double>(face->glyph->advance.x);
        ++count;
    }
    // A face with no usable ASCII advances counts as half an em wide.
    return count > 0 && sum > 0 ? sum / count : face->units_per_EM / 2.0;
}

FontId add_font(const FontSpec& spec, const std::filesystem::path& file, int index) {
    FT_Library lib = text_detail::freetype();
    if (lib == nullptr || spec.height <= 0 || spec.height > kMaxFontHeight || spec.width < 0 ||
        spec.width > kMaxFontHeight || file.empty()) {
        return 0;
    }
    auto font = std::make_unique<Font>();
    font->file = font_file(file);
    if (font->file == nullptr ||
        FT_New_Memory_Face(lib, font->file->bytes(), font->file->size(), index, &font->face) != 0) {
        font->face = nullptr;
        return 0;
    }
    FT_Face face = font->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        return 0;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    // The height is the em; a width stretches the glyphs horizontally to that average width.
    FT_F26Dot6 char_width = 0;
    if (spec.width > 0) {
        // The em width that makes the average width spec.width pixels, within sane bounds.
        const double em_width = 64.0 * spec.width * face->units_per_EM / natural_average_width(face);
        char_width = static_cast<FT_F26Dot6>(std::clamp<long>(std::lround(em_width), 1, 64L * 4096));
    }
    if (FT_Set_Char_Size(face, char_width, static_cast<FT_F26Dot6>(spec.height) * 64, 72, 72) != 0) {
        return 0;
    }
    const long ascender = std::max<long>(face->ascender, 0);
    font->ascent =
        static_cast<int>((2L * spec.height * ascender + face->units_per_EM) / (2L * face->units_per_EM));
    font->ascent = std::clamp(font->ascent, 0, spec.height);
    font->spec = spec;
    font->family = face->family_name != nullptr ? face->family_name : "";
    if (spec.vertical) {
        font->vertical_forms = text_detail::read_vertical_forms(face);
    }
    TextState& s = state();
    const FontId id = s.next_id++;
    if (s.next_id == 0) {
        s.next_id = 1;
    }
    s.fonts.emplace(id, std::move(font));
    return id;
}

const Glyph& glyph_of(Font& font, uint32_t index) {
    auto it = font.glyphs.find(index);
    if (it != font.glyphs.end()) {
        return it->second;
    }
    Glyph g;
    FT_Face face = font.face;
    if (FT_Load_Glyph(face, index, kGlyphLoadFlags) == 0) {
        g.advance = face->glyph->advance.x;
        if (FT_Render_Glyph(face->glyph, kGlyphRenderMode) == 0) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            g.left = face->glyph->bitmap_left;
            g.top = face->glyph->bitmap_top;
            g.width = static_cast<int>(bm.width);
            g.rows = static_cast<int>(bm.rows);
            g.coverage.assign(static_cast<size_t>(g.width) * g.rows, 0);
            for (int r = 0; r < g.rows; ++r) {
                const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
                for (int c = 0; c < g.width; ++c) {
                    uint8_t v = 0;
                    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                        v = static_cast<uint8_t>(bm.num_grays > 1 ? src[c] * 255 / (bm.num_grays - 1) : 0);
                    } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                        v = (src[c >> 3] & (0x80 >> (c & 7))) != 0 ? 255 : 0;
                    }
                    g.coverage[static_cast<size_t>(r) * g.width + c] = v;
                }
            }
        }
    }
    return font.glyphs.emplace(index, std::move(g)).first->second;
}

// One CP932 character: its code point and its byte length.
struct SjisChar {
    char32_t code;
    int bytes;
};

SjisChar next_char(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    size_t n = 1;
    if (cp932_is_lead(c) && at + 1 < text.size()) {
        const auto t = static_cast<unsigned char>(text[at + 1]);
        if ((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC)) {
            n = 2;
        }
    }
    const std::u32string decoded = cp932_decode(text.substr(at, n));
    return SjisChar{decoded.size() == 1 ? decoded[0] : U'\uFFFD', static_cast<int>(n)};
}

// Calls f(character) for each character up to the end of the text or its first NUL.
template <typename F>
void for_each_char(std::string_view text, F&& f) {
    size_t at = 0;
    while (at < text.size() && text[at] != '\0') {
        const SjisChar ch = next_char(text, at);
        f(ch);
        at += static_cast<size_t>(ch.bytes);
    }
}

uint32_t glyph_index(const Font& font, char32_t code) {
    return FT_Get_Char_Index(font.face, code);
}

// Control characters take no room and draw nothing.
bool is_control(char32_t code) {
    return code < 0x20 || code == 0x7F;
}

uint16_t blend(uint16_t d, Rgb c, unsigned a) {
    if (a >= 255) {
        return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
    }
    const unsigned dr = (d >> 11) & 0x1F;
    const unsigned dg = (d >> 5) & 0x3F;
    const unsigned db = d & 0x1F;
    const unsigned r8 = (dr << 3) | (dr >> 2);
    const unsigned g8 = (dg << 2) | (dg >> 4);
    const unsigned b8 = (db << 3) | (db >> 2);
    const unsigned r = (c.r * a + r8 * (255 - a) + 127) / 255;
    const unsigned g = (c.g * a + g8 * (255 - a) + 127) / 255;
    const unsigned b = (c.b * a + b8 * (255 - a) + 127) / 255;
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void put(Surface& target, int x, int y, Rgb colour, uint8_t a) {
    if (a == 0 || x < 0 || y < 0 || x >= target.width() || y >= target.height()) {
        return;
    }
    target.set_pixel(x, y, blend(target.pixel(x, y), colour, a));
}

// A glyph upright with its pen origin (on the baseline) at (ox, oy). The screens draw their texts
// anew every frame: the glyph is clipped to the surface once, and fully covered pixels take the
// colour as it is.
void draw_upright(Surface& target, const Glyph& g, int ox, int oy, Rgb colour) {
    const int x0 = ox + g.left;
    const int y0 = oy - g.top;
    const int c_begin = std::max(0, -x0);
    const int c_end = std::min(g.width, target.width() - x0);
    const int r_end = std::min(g.rows, target.height() - y0);
    const uint16_t solid = blend(0, colour, 255);
    for (int r = std::max(0, -y0); r < r_end; ++r) {
        uint16_t* row = target.row(y0 + r);
        const uint8_t* cover = g.coverage.data() + static_cast<size_t>(r) * g.width;
        for (int c = c_begin; c < c_end; ++c) {
            const uint8_t a = cover[c];
            if (a != 0) {
                row[x0 + c] = a == 255 ? solid : blend(row[x0 + c], colour, a);
            }
        }
    }
}

// The part of the target a glyph drawn upright at (ox, oy) covers (empty when none).
Rect upright_box(const Surface& target, const Glyph& g, int ox, int oy) {
    const int x0 = ox + g.left;
    const int y0 = oy - g.top;
    return Rect{std::max(x0, 0), std::max(y0, 0), std::min(x0 + g.width, target.width()),
                std::min(y0 + g.rows, target.height())};
}

// What decides the pixels a text leaves over given pixels: the font, the text, its place and
// colour, and the size of the surface it is clipped to.
// Written into `key`, whose storage serves again for the next text.
void text_key(std::string& key, FontId font, std::string_view text, int x, int y, Rgb colour,
              const Surface& target) {
    const int32_t fields[] = {
        static_cast<int32_t>(font), x, y, colour.r, colour.g, colour.b, target.width(), target.height()};
    key.assign(reinterpret_cast<const char*>(fields), sizeof fields);
    key.append(text);
}

// A glyph turned a quarter clockwise: its baseline runs downward along x = ox from y = oy, the
// glyph's top towards +x.
void draw_turned(Surface& target, const Glyph& g, int ox, int oy, Rgb colour) {
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.width; ++c) {
            put(target, ox + g.top - r - 1, oy + g.left + c, colour,
                g.coverage[static_cast<size_t>(r) * g.width + c]);
        }
    }
}

int round26(FT_Pos v) {
    return static_cast<int>((v + 32) >> 6);
}

}  // namespace

namespace text_detail {

FT_Library freetype() {
    TextState& s = state();
    if (s.library == nullptr) {
        if (FT_Init_FreeType(&s.library) != 0) {
            s.library = nullptr;
            return nullptr;
        }
        text_services_used();
    }
    return s.library;
}

void text_services_used() {
    static ExitRelease at_exit;
    TextState& s = state();
    if (!s.registered) {
        at_shutdown(text_shutdown);
        s.registered = true;
    }
}

}  // namespace text_detail

FontId create_font(const FontSpec& spec, std::string_view face_cp932) {
    std::string name = cp932_to_utf8(face_cp932);
    if (!name.empty() && name[0] == '@') {
        name.erase(0, 1);
    }
    const text_detail::FaceFile file = text_detail::find_face_file(name);
    return add_font(spec, file.file, file.index);
}

FontId create_font_from_file(const FontSpec& spec, const std::filesystem::path& file) {
    return add_font(spec, file, 0);
}

void delete_font(FontId font) {
    TextState& s = state();
    s.fonts.erase(font);
    s.drawn.clear();
}

bool font_exists(FontId font) {
    return find_font(font) != nullptr;
}

std::string font_family(FontId font) {
    const Font* f = find_font(font);
    return f != nullptr ? f->family : std::string();
}

FontMetrics font_metrics(FontId font) {
    const Font* f = find_font(font);
    if (f == nullptr) {
        return {};
    }
    return FontMetrics{f->spec.height, f->ascent, f->spec.height - f->ascent};
}

int text_width(FontId font, std::string_view cp932) {
    Font* f = find_font(font);
    if (f == nullptr) {
        return 0;
    }
    FT_Pos pen = 0;
    for_each_char(cp932, [&](const SjisChar& ch) {
        if (!is_control(ch.code)) {
            pen += glyph_of(*f, glyph_index(*f, ch.code)).advance;
        }
    });
    return round26(pen);
}

namespace {

void log_text(FontId font, std::string_view cp932, int x, int y, Rgb colour) {
    if (detail::Driver& d = detail::driver(); d.log_texts()) {
        d.log("text " + std::to_string(font) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
              std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b) +
              " " + cp932_to_utf8(cp932));
    }
}

// The text up to its end or its first NUL: nothing after a NUL is drawn.
std::string_view up_to_nul(std::string_view cp932) {
    return cp932.substr(0, std::min(cp932.find('\0'), cp932.size()));
}

// The part of the target the text's glyphs cover, added to `box`.
void text_box(const Surface& target, Font& f, std::string_view text, int x, int y, Rect& box) {
    FT_Pos pen = 0;
    const int baseline = y + f.ascent;
    for_each_char(text, [&](const SjisChar& ch) {
        if (is_control(ch.code)) {
            return;
        }
        const Glyph& g = glyph_of(f, glyph_index(f, ch.code));
        const Rect r = upright_box(target, g, x + round26(pen), baseline);
        if (!r.empty()) {
            box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                   std::max(box.bottom, r.bottom)};
        }
        pen += g.advance;
    });
}

void text_out(Surface& target, FontId font, std::string_view cp932, int x, int y, Rgb colour) {
    Font* f = find_font(font);
    if (f == nullptr) {
        return;
    }
    const std::string_view text = up_to_nul(cp932);
    TextState& s = state();
    DrawMemo& drawn = s.drawn;
    std::string& key = s.key;
    text_key(key, font, text, x, y, colour, target);
    if (drawn.replay(target, key)) {
        return;
    }
    Rect box{target.width(), target.height(), 0, 0};
    text_box(target, *f, text, x, y, box);
    drawn.begin(target, key, box);
    FT_Pos pen = 0;
    const int baseline = y + f->ascent;
    for_each_char(text, [&](const SjisChar& ch) {
        if (is_control(ch.code)) {
            return;
        }
        const Glyph& g = glyph_of(*f, glyph_index(*f, ch.code));
        draw_upright(target, g, x + round26(pen), baseline, colour);
        pen += g.advance;
    });
    drawn.end(target);
}

}  // namespace

void draw_text(Surface& target, FontId font, std::string_view cp932, int x, int y, Rgb colour) {
    log_text(font, cp932, x, y, colour);
    text_out(target, font, cp932, x, y, colour);
}

void draw_texts(Surface& target, std::span<const TextDraw> texts) {
    TextState& s = state();
    std::string& key = s.batch_key;
    key.clear();
    for (const TextDraw& t : texts) {
        log_text(t.font, t.text, t.x, t.y, t.colour);
        // A text of a font that is gone draws nothing: whether it is there is part of the key.
        text_key(s.key, find_font(t.font) != nullptr ? t.font : 0, up_to_nul(t.text), t.x, t.y, t.colour,
                 target);
        const auto n = static_cast<uint32_t>(s.key.size());
        key.append(reinterpret_cast<const char*>(&n), sizeof n);
        key.append(s.key);
    }
    DrawMemo& drawn = s.batches;
    if (drawn.replay(target, key)) {
        return;
    }
    Rect box{target.width(), target.height(), 0, 0};
    for (const TextDraw& t : texts) {
        if (Font* f = find_font(t.font)) {
            text_box(target, *f, up_to_nul(t.text), t.x, t.y, box);
        }
    }
    drawn.begin(target, key, box);
    for (const TextDraw& t : texts) {
        text_out(target, t.font, t.text, t.x, t.y, t.colour);
    }
    drawn.end(target);
}

void draw_text_vertical(Surface& target, FontId font, std::string_view cp932, int x, int top, Rgb colour) {
    Font* f = find_font(font);
    if (f == nullptr) {
        return;
    }
    const int em = f->spec.height;
    FT_Pos pen = static_cast<FT_Pos>(top) * 64;
    for_each_char(cp932, [&](const SjisChar& ch) {
        if (is_control(ch.code)) {
            return;
        }
        uint32_t index = glyph_index(*f, ch.code);
        if (ch.bytes == 2) {
            // Full width: upright in its em cell, in the vertical form where the face has one.
            auto form = f->vertical_forms.find(index);
            if (form != f->vertical_forms.end()) {
                index = form->second;
            }
            draw_upright(target, glyph_of(*f, index), x - em, round26(pen) + f->ascent, colour);
            pen += static_cast<FT_Pos>(em) * 64;
            return;
        }
        // Half width: lying on its side, the glyph's top towards the column's right edge.
        const Glyph& g = glyph_of(*f, index);
        draw_turned(target, g, x - f->ascent, round26(pen), colour);
        pen += g.advance;
    });
}

void text_shutdown() {
    TextState& s = state();
    s.fonts.clear();
    s.drawn.clear();
    if (s.library != nullptr) {
        FT_Done_FreeType(s.library);
        s.library = nullptr;
    }
    text_detail::fontconfig_release();
    s.registered = false;
}

}  // namespace plat
