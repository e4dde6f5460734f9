// Brightness fades and pixel formats.
#include "gfx/fade.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/surface.h"

namespace {

// Every byte a channel: the k lowest bits of each byte cleared.
constexpr uint32_t kByteMask[FADE_SHIFT_MAX + 1] = {0xFFFFFFFFu, 0xFEFEFEFEu, 0xFCFCFCFCu, 0xF8F8F8F8u,
                                                    0xF0F0F0F0u};

// x / 2^k in every field of a word at once, each field rounded down on its own.
template <class W>
struct fade_halves {
    // mask[k] clears the k lowest bits of every field, so shifting right by k drops those bits
    // instead of sliding them into the top of the field below; mask[0] keeps every bit.
    W mask[FADE_SHIFT_MAX + 1];
    // Example with bytes as fields and k = 1: 0x8103 & 0xFEFE = 0x8002, shifted right by 1 gives
    // 0x4001, which is each byte halved and rounded down (0x81 to 0x40, 0x03 to 0x01).
    W operator()(W x, int k) const { return static_cast<W>((x & mask[k]) >> k); }
};

// Narrows each 32-bit mask to W by keeping its low bits. This stays correct for 16- and 8-bit
// words because the byte masks repeat every byte and the 16-bit masks are doubled into both
// halves.
template <class W>
fade_halves<W> Fade_Halves_Init(const uint32_t (&masks)[FADE_SHIFT_MAX + 1]) {
    fade_halves<W> h{};
    for (int k = 0; k <= FADE_SHIFT_MAX; ++k) {
        h.mask[k] = static_cast<W>(masks[k]);
    }
    return h;
}

// memcpy makes no alignment assumption. 24-bit runs begin at any pixel, so their words need not be
// aligned.
template <class W>
W Fade_Word_Load(const uint8_t* p) {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

template <class W>
void Fade_Word_Store(uint8_t* p, W w) {
    std::memcpy(p, &w, sizeof w);
}

// Every field of x scaled to level / 16 from its halves. No field ever goes below 0 or above
// its maximum on the way, so nothing carries or borrows between fields.
template <class W>
W Fade_Scale(W x, int level, const fade_halves<W>& d) {
    // Each level is a sum or difference of halves, quarters, eighths and sixteenths. Example for a
    // field of 255: level 3 gives 31 + 15 = 46, and level 11 gives 255 - 63 - 15 = 177. Each term
    // rounds down on its own, so results can differ a little from the exact product. Levels of 16
    // and above, after clamping only 16, take the default and keep x.
    switch (level) {
        case 0:
            return 0;
        case 1:
            return d(x, 4);
        case 2:
            return d(x, 3);
        case 3:
            return static_cast<W>(d(x, 3) + d(x, 4));
        case 4:
            return d(x, 2);
        case 5:
            return static_cast<W>(d(x, 2) + d(x, 4));
        case 6:
            return static_cast<W>(d(x, 2) + d(x, 3));
        case 7:
            // 1/2 - 1/16 = 7/16; floor(x/2) is never below floor(x/16), so the field cannot
            // borrow.
            return static_cast<W>(d(x, 1) - d(x, 4));
        case 8:
            return d(x, 1);
        case 9:
            return static_cast<W>(d(x, 1) + d(x, 4));
        case 10:
            return static_cast<W>(d(x, 1) + d(x, 3));
        case 11:
            // 1 - 1/4 - 1/16 = 11/16.
            return static_cast<W>(x - d(x, 2) - d(x, 4));
        case 12:
            return static_cast<W>(x - d(x, 2));
        case 13:
            return static_cast<W>(x - d(x, 3) - d(x, 4));
        case 14:
            return static_cast<W>(x - d(x, 3));
        case 15:
            return static_cast<W>(x - d(x, 4));
        default:
            return x;
    }
}

// a x level / 16 + b x (16 - level) / 16 in every field: the weight k <= 8 always goes on the
// first term s, so levels above 8 swap the pictures.
template <class W>
W Fade_Mix(W a, W b, int level, const fade_halves<W>& d) {
    // Example, level 12: low is false, so k = 4, s = b and t = a. The result is b/4 + a - a/4,
    // which is a x 12/16 + b x 4/16.
    const bool low = level <= 8;
    const int k = low ? level : FADE_LEVEL_MAX - level;
    const W s = low ? a : b;
    const W t = low ? b : a;
    switch (k) {
        case 0:
            return t;
        case 1:
            // s/16 + t x 15/16: t - floor(t/16) plus floor(s/16) stays within the field's maximum
            // when s and t do.
            return static_cast<W>(d(s, 4) + t - d(t, 4));
        case 2:
            return static_cast<W>(d(s, 3) + t - d(t, 3));
        case 3:
            return static_cast<W>(d(s, 3) + d(s, 4) + t - d(t, 3) - d(t, 4));
        case 4:
            return static_cast<W>(d(s, 2) + t - d(t, 2));
        case 5:
            return static_cast<W>(d(s, 2) + d(s, 4) + t - d(t, 2) - d(t, 4));
        case 6:
            return static_cast<W>(d(s, 2) + d(s, 3) + t - d(t, 2) - d(t, 3));
        case 7:
            // 7/16 of s plus 9/16 of t, written as (1/2 - 1/16) and (1/2 + 1/16).
            return static_cast<W>(d(s, 1) - d(s, 4) + d(t, 1) + d(t, 4));
        default:
            // The exact average, rounded down.
            return static_cast<W>((s & t) + d(static_cast<W>(s ^ t), 1));
    }
}

// Each word is read before its own position is written, so dst may equal src for a fade in place.
template <class W>
void Fade_Fill_Words(uint8_t* dst, const uint8_t* src, size_t words, int level, const fade_halves<W>& d) {
    for (size_t i = 0; i < words; ++i) {
        Fade_Word_Store<W>(dst + i * sizeof(W),
                           Fade_Scale<W>(Fade_Word_Load<W>(src + i * sizeof(W)), level, d));
    }
}

// dst may be a or b, since each word of the result is written only after both inputs at that
// offset are read.
template <class W>
void Fade_Line_Words(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t words, int level,
                     const fade_halves<W>& d) {
    for (size_t i = 0; i < words; ++i) {
        const size_t at = i * sizeof(W);
        Fade_Word_Store<W>(dst + at,
                           Fade_Mix<W>(Fade_Word_Load<W>(a + at), Fade_Word_Load<W>(b + at), level, d));
    }
}

int Fade_Level_Clamp(int level) {
    return std::clamp(level, 0, FADE_LEVEL_MAX);
}

// Levels 0 and 16 clear or copy the bytes. True when the run was done that way.
bool Fade_Fill_Plain(void* dst, const void* src, size_t bytes, int level) {
    // Level 0 is black: every byte of each family's pixels is zero.
    if (level == 0) {
        std::memset(dst, 0, bytes);
        return true;
    }
    if (level == FADE_LEVEL_MAX) {
        // memmove also handles overlap, and a copy onto itself is skipped.
        if (dst != src) {
            std::memmove(dst, src, bytes);
        }
        return true;
    }
    return false;
}

bool Fade_Line_Plain(void* dst, const void* a, const void* b, size_t bytes, int level) {
    if (level == 0 || level == FADE_LEVEL_MAX) {
        // Level 0 is all b (a x 0 + b x 16/16), and level 16 is all a.
        const void* from = level == 0 ? b : a;
        if (dst != from) {
            std::memmove(dst, from, bytes);
        }
        return true;
    }
    return false;
}

// The lowest set bit of a mask among bits 0 to 15, -1 when there is none.
int Fade_Low_Bit(uint32_t mask) {
    const uint32_t low = mask & 0xFFFFu;
    // Example: 0xF800 gives 11; bits 16 and up are never looked at.
    return low == 0 ? -1 : std::countr_zero(low);
}

int Fade_Channel(int value, int level) {
    // Example: value 200 at level 8 gives 200 x 8 / 16 = 100. Values outside 0 to 255 are clamped
    // first, as are levels outside 0 to 16.
    return std::clamp(value, 0, 255) * Fade_Level_Clamp(level) / FADE_LEVEL_MAX;
}

// A byte-wise channel at its position; nothing when the position is unknown.
uint32_t Fade_Byte_Put(int value, int pos) {
    return pos < 0 ? 0u : static_cast<uint32_t>(value) << pos;
}

// An 8-bit channel narrowed (or widened) to its field.
uint32_t Fade_Field_Put(int value, int pos, int bits) {
    if (pos < 0 || bits <= 0) {
        return 0;
    }
    // Example: 200 into a 5-bit field is 200 >> 3 = 25; a field wider than 8 bits gets the value
    // shifted up instead.
    const uint32_t v =
        bits <= 8 ? static_cast<uint32_t>(value) >> (8 - bits) : static_cast<uint32_t>(value) << (bits - 8);
    // The & 0xFFFF keeps only the 16-bit pixel, so a field reaching past bit 15 loses its high
    // bits.
    return (v << pos) & 0xFFFFu;
}

// The 24-bit word forms by the run's length: 32-bit words for a multiple of four pixels,
// 16-bit words for an even count, bytes for an odd one.
template <class Op>
void Fade_Bytes24(int count, Op op) {
    // Word size is chosen by bytes: a multiple of four pixels is a multiple of 12 bytes, and an
    // even count an even number of bytes. Example: 6 pixels are 18 bytes, done as 9 16-bit words.
    // Every byte is a lane in every word size, so each gives the same bytes.
    const size_t bytes = static_cast<size_t>(count) * 3;
    if (count % 4 == 0) {
        op(Fade_Halves_Init<uint32_t>(kByteMask), bytes / 4);
    } else if (count % 2 == 0) {
        op(Fade_Halves_Init<uint16_t>(kByteMask), bytes / 2);
    } else {
        op(Fade_Halves_Init<uint8_t>(kByteMask), bytes);
    }
}

}  // namespace

// --- 16-bit ---

void Fade_Mask16_Init(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask) {
    // Only bits 0 to 15 take part in the shift masks and field widths.
    const uint32_t fields[3] = {red_mask & 0xFFFFu, green_mask & 0xFFFFu, blue_mask & 0xFFFFu};
    fade_fields.red_pos = Fade_Low_Bit(red_mask);
    fade_fields.green_pos = Fade_Low_Bit(green_mask);
    fade_fields.blue_pos = Fade_Low_Bit(blue_mask);
    fade_fields.red_bits = std::popcount(fields[0]);
    fade_fields.green_bits = std::popcount(fields[1]);
    fade_fields.blue_bits = std::popcount(fields[2]);
    // Each pass of k clears one more low bit of every field, so shift_mask[k] has the k lowest
    // bits of each field cleared. Example for 5-6-5 at k = 1: bits 11, 5 and 0 are cleared, giving
    // 0xF7DE. A field with no bits left to clear (narrower than k) adds nothing.
    uint32_t mask = 0xFFFFu;
    fade_fields.shift_mask[0] = 0xFFFFFFFFu;
    for (int k = 1; k <= FADE_SHIFT_MAX; ++k) {
        for (uint32_t field : fields) {
            const uint32_t left = field & mask;
            // left & (~left + 1) isolates the lowest set bit of left; it is 0 when left is empty.
            mask &= ~(left & (~left + 1));  // the lowest bit of the field not yet cleared
        }
        // Doubled into both halves so a 32-bit word can hold two 16-bit pixels.
        fade_fields.shift_mask[k] = mask | (mask << 16);
    }
}

uint32_t Fade_Color16_Make(int red, int green, int blue, int level) {
    // Each channel is scaled to the level and then narrowed to its field.
    return Fade_Field_Put(Fade_Channel(red, level), fade_fields.red_pos, fade_fields.red_bits) |
           Fade_Field_Put(Fade_Channel(green, level), fade_fields.green_pos, fade_fields.green_bits) |
           Fade_Field_Put(Fade_Channel(blue, level), fade_fields.blue_pos, fade_fields.blue_bits);
}

void Fade_Fill16_Run(void* dst, const void* src, int count, int level) {
    if (count <= 0) {
        return;
    }
    // Clamped before the plain check so that out-of-range levels take the clear or copy path.
    level = Fade_Level_Clamp(level);
    if (Fade_Fill_Plain(dst, src, static_cast<size_t>(count) * 2, level)) {
        return;
    }
    auto* d = static_cast<uint8_t*>(dst);
    const auto* s = static_cast<const uint8_t*>(src);
    // Two pixels a word; an odd last pixel is done on its own.
    Fade_Fill_Words<uint32_t>(d, s, static_cast<size_t>(count) / 2, level,
                              Fade_Halves_Init<uint32_t>(fade_fields.shift_mask));
    if (count % 2 != 0) {
        // Byte offset of the odd last pixel: two bytes a pixel.
        const size_t last = static_cast<size_t>(count - 1) * 2;
        Fade_Fill_Words<uint16_t>(d + last, s + last, 1, level,
                                  Fade_Halves_Init<uint16_t>(fade_fields.shift_mask));
    }
}

void Fade_Line16_Run(void* dst, const void* a, const void* b, int count, int level) {
    if (count <= 0) {
        return;
    }
    level = Fade_Level_Clamp(level);
    if (Fade_Line_Plain(dst, a, b, static_cast<size_t>(count) * 2, level)) {
        return;
    }
    auto* d = static_cast<uint8_t*>(dst);
    const auto* pa = static_cast<const uint8_t*>(a);
    const auto* pb = static_cast<const uint8_t*>(b);
    Fade_Line_Words<uint32_t>(d, pa, pb, static_cast<size_t>(count) / 2, level,
                              Fade_Halves_Init<uint32_t>(fade_fields.shift_mask));
    if (count % 2 != 0) {
        const size_t last = static_cast<size_t>(count - 1) * 2;
        Fade_Line_Words<uint16_t>(d + last, pa + last, pb + last, 1, level,
                                  Fade_Halves_Init<uint16_t>(fade_fields.shift_mask));
    }
}

// --- 24-bit ---

void Fade_Mask24_Init(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask) {
    fade_fields.red_pos = Fade_Low_Bit(red_mask);
    fade_fields.green_pos = Fade_Low_Bit(green_mask);
    fade_fields.blue_pos = Fade_Low_Bit(blue_mask);
}

uint32_t Fade_Color24_Make(int red, int green, int blue, int level) {
    return Fade_Byte_Put(Fade_Channel(red, level), fade_fields.red_pos) |
           Fade_Byte_Put(Fade_Channel(green, level), fade_fields.green_pos) |
           Fade_Byte_Put(Fade_Channel(blue, level), fade_fields.blue_pos);
}

// Same path as the 16-bit run with three bytes a pixel; Fade_Bytes24 picks the word size from the
// count.
void Fade_Fill24_Run(void* dst, const void* src, int count, int level) {
    if (count <= 0) {
        return;
    }
    level = Fade_Level_Clamp(level);
    if (Fade_Fill_Plain(dst, src, static_cast<size_t>(count) * 3, level)) {
        return;
    }
    auto* d = static_cast<uint8_t*>(dst);
    const auto* s = static_cast<const uint8_t*>(src);
    Fade_Bytes24(count,
                 [&](const auto& halves, size_t words) { Fade_Fill_Words(d, s, words, level, halves); });
}

void Fade_Line24_Run(void* dst, const void* a, const void* b, int count, int level) {
    if (count <= 0) {
        return;
    }
    level = Fade_Level_Clamp(level);
    if (Fade_Line_Plain(dst, a, b, static_cast<size_t>(count) * 3, level)) {
        return;
    }
    auto* d = static_cast<uint8_t*>(dst);
    const auto* pa = static_cast<const uint8_t*>(a);
    const auto* pb = static_cast<const uint8_t*>(b);
    Fade_Bytes24(count,
                 [&](const auto& halves, size_t words) { Fade_Line_Words(d, pa, pb, words, level, halves); });
}

// --- 32-bit ---

void Fade_Mask32_Init(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask) {
    // The 32-bit family shares the 24-bit byte-wise analysis and colour making.
    Fade_Mask24_Init(red_mask, green_mask, blue_mask);
}

uint32_t Fade_Color32_Make(int red, int green, int blue, int level) {
    return Fade_Color24_Make(red, green, blue, level);
}

void Fade_Fill32_Run(void* dst, const void* src, int count, int level) {
    if (count <= 0) {
        return;
    }
    level = Fade_Level_Clamp(level);
    if (Fade_Fill_Plain(dst, src, static_cast<size_t>(count) * 4, level)) {
        return;
    }
    // One 32-bit word per pixel, so the word count is the pixel count.
    Fade_Fill_Words<uint32_t>(static_cast<uint8_t*>(dst), static_cast<const uint8_t*>(src),
                              static_cast<size_t>(count), level, Fade_Halves_Init<uint32_t>(kByteMask));
}

void Fade_Line32_Run(void* dst, const void* a, const void* b, int count, int level) {
    if (count <= 0) {
        return;
    }
    level = Fade_Level_Clamp(level);
    if (Fade_Line_Plain(dst, a, b, static_cast<size_t>(count) * 4, level)) {
        return;
    }
    Fade_Line_Words<uint32_t>(static_cast<uint8_t*>(dst), static_cast<const uint8_t*>(a),
                              static_cast<const uint8_t*>(b), static_cast<size_t>(count), level,
                              Fade_Halves_Init<uint32_t>(kByteMask));
}

// --- the installed family ---

int Movie_PixelFormat_Set() {
    const plat::PixelFormat format = plat::back_buffer().format();
    switch (format.bits) {
        case 16:
            // The last member is the bytes per pixel, which Fade_Lock_Fits and the line addressing
            // read.
            fade_routines = {Fade_Mask16_Init, Fade_Color16_Make, Fade_Fill16_Run, Fade_Line16_Run, 2};
            break;
        case 24:
            fade_routines = {Fade_Mask24_Init, Fade_Color24_Make, Fade_Fill24_Run, Fade_Line24_Run, 3};
            break;
        case 32:
            fade_routines = {Fade_Mask32_Init, Fade_Color32_Make, Fade_Fill32_Run, Fade_Line32_Run, 4};
            break;
        default:
            // fade_routines is left as it was.
            return 0;
    }
    // Run after installing, so the family just chosen sets fade_fields for its own runs and
    // colours.
    fade_routines.mask_init(format.r_mask, format.g_mask, format.b_mask);
    return 1;
}

int Movie_Surface_Lock(plat::Surface* surface, plat::Locked* locked) {
    if (surface == nullptr || locked == nullptr) {
        return 0;
    }
    *locked = surface->lock();
    // A lock that failed is told by its null bits.
    return locked->bits != nullptr ? 1 : 0;
}

namespace {

// A lock whose lines hold `width` pixels of the installed size; a format the memory does not
// have (a pixel size wider than the lines) is refused, so no run goes past a line.
bool Fade_Lock_Fits(const plat::Locked& l, int width) {
    // A zero pixel size means nothing usable is installed. The product is taken as long so that a
    // wide surface cannot overflow int.
    return fade_routines.bytes_per_pixel > 0 && width <= l.width &&
           static_cast<long>(width) * fade_routines.bytes_per_pixel <= l.pitch;
}

// Narrows the offsets [lo, hi) along one axis so that origin + offset stays in [0, size) for
// each of the three rectangles.
void Fade_Clip_Axis(int& lo, int& hi, const int (&origin)[3], const int (&size)[3]) {
    // Example: dx = -5 on a 100-wide destination, with width 20, gives lo = 5 and hi = 20. An a at
    // ax = 90 on a 100-wide surface then cuts hi to 10.
    for (int i = 0; i < 3; ++i) {
        lo = std::max(lo, -origin[i]);
        hi = std::min(hi, size[i] - origin[i]);
    }
}

}  // namespace

int Fade_Screen_Run(int level) {
    plat::Surface& screen = plat::back_buffer();
    plat::Locked l;
    if (Movie_Surface_Lock(&screen, &l) == 0) {
        return 0;
    }
    // Checked against the lock's own width, this asks only that the installed pixel size fits the
    // pitch.
    if (fade_routines.fill_run == nullptr || !Fade_Lock_Fits(l, l.width)) {
        screen.unlock();
        return 0;
    }
    // Example: a 640-pixel 16-bit line with pitch 1280 has no padding, so the whole screen is one
    // run of 640 x height pixels.
    if (l.pitch == l.width * fade_routines.bytes_per_pixel) {
        fade_routines.fill_run(l.bits, l.bits, l.width * l.height, level);
    } else {
        for (int y = 0; y < l.height; ++y) {
            // The row offset is taken as ptrdiff_t so that y x pitch cannot overflow int.
            uint8_t* line = l.bits + static_cast<ptrdiff_t>(y) * l.pitch;
            fade_routines.fill_run(line, line, l.width, level);
        }
    }
    screen.unlock();
    return 1;
}

int Fade_Rect_Blend(plat::Surface& dst, int dx, int dy, plat::Surface& a, int ax, int ay, plat::Surface& b,
                    int bx, int by, int width, int height, int level) {
    if (fade_routines.line_run == nullptr) {
        return 0;
    }
    int x0 = 0;
    int x1 = width;
    int y0 = 0;
    int y1 = height;
    Fade_Clip_Axis(x0, x1, {dx, ax, bx}, {dst.width(), a.width(), b.width()});
    Fade_Clip_Axis(y0, y1, {dy, ay, by}, {dst.height(), a.height(), b.height()});
    // The rectangle fell wholly off at least one surface.
    if (x1 <= x0 || y1 <= y0) {
        return 0;
    }
    plat::Locked ld;
    plat::Locked la;
    plat::Locked lb;
    // Each lock is tried only when the ones before it succeeded.
    const bool locked = Movie_Surface_Lock(&dst, &ld) == 1 && Movie_Surface_Lock(&a, &la) == 1 &&
                        Movie_Surface_Lock(&b, &lb) == 1;
    const bool fits = locked && Fade_Lock_Fits(ld, ld.width) && Fade_Lock_Fits(la, la.width) &&
                      Fade_Lock_Fits(lb, lb.width);
    if (fits) {
        const ptrdiff_t bpp = fade_routines.bytes_per_pixel;
        for (int y = y0; y < y1; ++y) {
            // Each line starts at its rectangle's origin plus the clipped offsets, in bytes of the
            // installed pixel size.
            uint8_t* pd = ld.bits + static_cast<ptrdiff_t>(dy + y) * ld.pitch + (dx + x0) * bpp;
            const uint8_t* pa = la.bits + static_cast<ptrdiff_t>(ay + y) * la.pitch + (ax + x0) * bpp;
            const uint8_t* pb = lb.bits + static_cast<ptrdiff_t>(by + y) * lb.pitch + (bx + x0) * bpp;
            // x1 - x0 pixels per line, which clipping keeps inside all three surfaces.
            fade_routines.line_run(pd, pa, pb, x1 - x0, level);
        }
    }
    b.unlock();
    a.unlock();
    dst.unlock();
    // 1 only when every line was blended.
    return fits ? 1 : 0;
}
