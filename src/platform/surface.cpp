// RGB565 memory surfaces and the blits every screen is composed with.
#include "platform/surface.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <utility>

#include "platform/draw_memo.h"
#include "platform/driver.h"
#include "platform/pixel_rows.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace plat {

namespace detail {

void check_pixels([[maybe_unused]] const void* p, [[maybe_unused]] size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    const void* bad = __asan_region_is_poisoned(const_cast<void*>(p), bytes);
    if (bad != nullptr) {
        (void)*static_cast<const volatile char*>(bad);
    }
#endif
}

#if defined(__SANITIZE_ADDRESS__)
// Plain loops, vectorised, not turned into calls of memcmp or memcpy (the sanitizer build compiles
// this file so), the ranges checked by the callers.
__attribute__((no_sanitize("address", "undefined"))) bool same_pixels(const uint16_t* a, const uint16_t* b,
                                                                      size_t n) {
    constexpr size_t kRun = 32;
    size_t i = 0;
    for (; i + kRun <= n; i += kRun) {
        uint16_t diff = 0;
        for (size_t k = 0; k < kRun; ++k) {
            diff |= static_cast<uint16_t>(a[i + k] ^ b[i + k]);
        }
        if (diff != 0) {
            return false;
        }
    }
    for (; i < n; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

__attribute__((no_sanitize("address", "undefined"))) void copy_pixels(uint16_t* __restrict d,
                                                                      const uint16_t* __restrict s,
                                                                      size_t n) {
    for (size_t i = 0; i < n; ++i) {
        d[i] = s[i];
    }
}
#else
bool same_pixels(const uint16_t* a, const uint16_t* b, size_t n) {
    return std::memcmp(a, b, n * sizeof(uint16_t)) == 0;
}

void copy_pixels(uint16_t* d, const uint16_t* s, size_t n) {
    std::memcpy(d, s, n * sizeof(uint16_t));
}
#endif

}  // namespace detail

namespace {

using detail::check_pixels;
using detail::copy_pixels;
using detail::same_pixels;

// The whole-row copies' blocks are checked by their addresses against the storage they belong to
// (the n pixels at p inside [first, first + size)), and given to the sanitizer's check of the range,
// which reports them, only when they are not inside: a check of every row's shadow memory cost as
// much as the copy.
void check_inside(const uint16_t* p, size_t n, const uint16_t* first, size_t size) {
    const auto at = reinterpret_cast<uintptr_t>(p);
    const auto lo = reinterpret_cast<uintptr_t>(first);
    if (at < lo || n > size || (at - lo) / sizeof(uint16_t) > size - n) {
        check_pixels(p, n * sizeof(uint16_t));
    }
}

// A row part that holds the pixels already is left unwritten (most frames redraw what the screen
// shows). The caller has checked both ranges.
void copy_if_different(uint16_t* d, const uint16_t* s, size_t n) {
    if (!same_pixels(d, s, n)) {
        copy_pixels(d, s, n);
    }
}

}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0),
      sources_(static_cast<size_t>(height_)) {
    while ((width_ >> block_shift_) >= 64) {
        ++block_shift_;
    }
    restamp();
}

Surface::~Surface() {
    if (borrower_ != nullptr) {
        release_borrower();
    }
    if (lender_ != nullptr) {
        forget_lender();
    }
}

uint64_t Surface::block_mask(int left, int right) const {
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (left >= right) {
        return 0;
    }
    const int first = left >> block_shift_;
    const int last = (right - 1) >> block_shift_;
    const uint64_t upto_last = last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    return upto_last & ~((uint64_t{1} << first) - 1);
}

void Surface::changed(int y, int left, int right) {
    sources_[static_cast<size_t>(y)].blocks &= ~block_mask(left, right);
    restamp();
}

void Surface::fire_guard() const {
    const DrawGuard g = guard_;
    guard_ = nullptr;
    g(guard_context_);
}

void Surface::changed_all() {
    for (RowSource& s : sources_) {
        s.blocks = 0;
    }
    restamp();
}

void Surface::copy_whole_rows(int y, uint64_t stamp, const uint16_t* pixels, int pitch, Rect r) {
    const uint64_t all = block_mask(0, width_);
    const size_t w = static_cast<size_t>(width_);
    if (r.height() <= 0) {
        return;
    }
    // The target's rows lie together (the source's block is checked by the caller).
    check_inside(raw_row(y), static_cast<size_t>(r.height()) * w, pixels_.data(), pixels_.size());
    for (int row = 0; row < r.height(); ++row) {
        const int source_row = r.top + row;
        const int dst_row = y + row;
        RowSource& source = sources_[static_cast<size_t>(dst_row)];
        const RowSource was = source;
        uint16_t* d = row_to_overwrite(dst_row);
        const uint16_t* s = pixels + static_cast<size_t>(row) * static_cast<size_t>(pitch);
        if (was.stamp == stamp && was.source_row == source_row && was.source_left == r.left) {
            // The row holds this source row already, but for the blocks drawn over since.
            uint64_t missing = all & ~was.blocks;
            while (missing != 0) {
                const int first = std::countr_zero(missing);
                const int end = first + std::countr_one(missing >> first);
                const int left = first << block_shift_;
                const int right = std::min(end << block_shift_, width_);
                copy_pixels(d + left, s + left, static_cast<size_t>(right - left));
                missing &= end >= 64 ? 0 : ~uint64_t{0} << end;
            }
        } else {
            copy_if_different(d, s, w);
        }
        source = RowSource{stamp, source_row, r.left, all};
    }
}

Surface::RowOrigin Surface::row_origin(int y, int left, int right) const {
    guard();
    if (locked_ || y < 0 || y >= height_) {
        return {};
    }
    const bool borrowed = stale_count_ != 0 && stale_[static_cast<size_t>(y)] != 0;
    if (borrowed && lender_->locked_) {
        return {};
    }
    const RowSource& s =
        borrowed ? lender_->sources_[static_cast<size_t>(y)] : sources_[static_cast<size_t>(y)];
    const uint64_t need = block_mask(left, right);
    if (s.stamp == 0 || need == 0 || (s.blocks & need) != need) {
        return {};
    }
    return {s.stamp, s.source_row, s.source_left};
}

void Surface::unlock() {
    locked_ = false;
    changed_all();
}

void Surface::settle_row(int y) const {
    std::memcpy(raw_row(y), lender_->raw_row(y), static_cast<size_t>(width_) * sizeof(uint16_t));
    sources_[static_cast<size_t>(y)] = lender_->sources_[static_cast<size_t>(y)];
    unmark_stale(y);
}

// Row y no longer shows the lender's row; the last such row ends the loan.
void Surface::unmark_stale(int y) const {
    stale_[static_cast<size_t>(y)] = 0;
    if (--stale_count_ == 0) {
        lender_->borrower_ = nullptr;
        lender_ = nullptr;
    }
}

void Surface::settle_rows(int top, int bottom) const {
    guard();
    top = std::max(top, 0);
    bottom = std::min(bottom, height_);
    for (int y = top; y < bottom && stale_count_ != 0; ++y) {
        settle(y);
    }
}

// The surface is about to change as a whole, or to go: its borrower takes every row it shows.
void Surface::release_borrower() const {
    borrower_->settle_all();
}

// The rows still marked are about to be covered whole: they are not fetched.
void Surface::forget_lender() const {
    lender_->borrower_ = nullptr;
    lender_ = nullptr;
    stale_count_ = 0;
    std::fill(stale_.begin(), stale_.end(), uint8_t{0});
}

uint16_t* Surface::row_to_overwrite(int y) {
    guard();
    lend(y);
    changed(y);
    if (stale_count_ != 0 && stale_[static_cast<size_t>(y)] != 0) {
        unmark_stale(y);
    }
    return raw_row(y);
}

void Surface::fill(uint32_t pixel) {
    for (int y = 0; y < height_; ++y) {
        row_to_overwrite(y);
    }
    std::fill(pixels_.begin(), pixels_.end(), static_cast<uint16_t>(pixel));
}

void Surface::fill_rect(Rect r, uint32_t pixel) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width_);
    r.bottom = std::min(r.bottom, height_);
    if (r.empty()) {
        return;
    }
    const bool whole_rows = r.left == 0 && r.right == width_;
    for (int y = r.top; y < r.bottom; ++y) {
        uint16_t* p = whole_rows ? row_to_overwrite(y) : row_part(y, r.left, r.right);
        std::fill(p + r.left, p + r.right, static_cast<uint16_t>(pixel));
    }
}

Locked Surface::lock() {
    guard();
    // The caller may change any pixel through the view.
    if (borrower_ != nullptr) {
        release_borrower();
    }
    settle_all();
    locked_ = true;
    changed_all();
    Locked l;
    l.bits = reinterpret_cast<uint8_t*>(pixels_.data());
    l.pitch = pitch();
    l.width = width_;
    l.height = height_;
    l.format = format_;
    return l;
}

namespace {

// A source picture copied out first, so that a blit of a surface onto itself reads the pixels
// as they were before it began.
struct SourceView {
    const uint16_t* base = nullptr;
    int pitch = 0;  // in pixels
    int left = 0;   // surface coordinates of base
    int top = 0;
    std::vector<uint16_t> copy;

    const uint16_t* ptr(int x, int y) const {
        return base + static_cast<size_t>(y - top) * pitch + (x - left);
    }
    uint16_t at(int x, int y) const { return *ptr(x, y); }
};

SourceView view_of(const Surface& src, const Surface& dst, Rect r) {
    SourceView v;
    if (&src != &dst) {
        src.settle_rows(r.top, r.bottom);
        v.base = src.row(r.top);
        v.pitch = src.width();
        v.top = r.top;
        return v;
    }
    v.pitch = r.width();
    v.left = r.left;
    v.top = r.top;
    v.copy.resize(static_cast<size_t>(r.width()) * r.height());
    for (int y = r.top; y < r.bottom; ++y) {
        std::memcpy(v.copy.data() + static_cast<size_t>(y - r.top) * v.pitch, src.row(y) + r.left,
                    static_cast<size_t>(r.width()) * sizeof(uint16_t));
    }
    v.base = v.copy.data();
    return v;
}

// The colour key of a source as a 16-bit range: a pixel is skipped when (pixel - low) wraps to at
// most `span`, which for pixels of 16 bits is the test low <= pixel <= high. A range that holds
// no 16-bit value (low above high, or above 0xFFFF) keys nothing.
struct KeyRange {
    bool none = false;
    uint16_t low = 0;
    uint16_t span = 0;
};

KeyRange key_range(const Surface& src) {
    const uint32_t lo = src.colour_key_lo();
    const uint32_t hi = std::min<uint32_t>(src.colour_key_hi(), 0xFFFF);
    KeyRange k;
    if (lo > hi) {
        k.none = true;
        return k;
    }
    k.low = static_cast<uint16_t>(lo);
    k.span = static_cast<uint16_t>(hi - lo);
    return k;
}

// The loop of keyed_row. Every destination pixel is written, with its own value where the source
// pixel is keyed, so that the loop runs on whole vectors; source and destination never share
// pixels (a blit onto its own surface reads a copy). It is the hottest loop of every frame: the
// sanitizers' per-pixel checks, which keep it from running on vectors, are left out, its rows
// checked whole by keyed_row.
__attribute__((no_sanitize("address", "undefined"))) void keyed_pixels(uint16_t* __restrict d,
                                                                       const uint16_t* __restrict s, int w,
                                                                       KeyRange key) {
    if (key.low == 0 && key.span == 0) {
        // The game's key: black is transparent.
        for (int i = 0; i < w; ++i) {
            d[i] = s[i] != 0 ? s[i] : d[i];
        }
        return;
    }
    for (int i = 0; i < w; ++i) {
        const auto offset = static_cast<uint16_t>(s[i] - key.low);
        d[i] = offset > key.span ? s[i] : d[i];
    }
}

// One row of a keyed blit: w pixels from s over d.
void keyed_row(uint16_t* d, const uint16_t* s, int w, KeyRange key) {
    const size_t bytes = static_cast<size_t>(w) * sizeof(uint16_t);
    check_pixels(d, bytes);
    check_pixels(s, bytes);
    keyed_pixels(d, s, w, key);
}

void log_blit(const Surface& dst, int x, int y, const Surface& src, Rect r, bool keyed) {
    if (detail::Driver& d = detail::driver(); d.log_blits()) {
        auto name = [](const Surface& s) { return s.name().empty() ? std::string("?") : s.name(); };
        d.log("blit " + name(src) + " " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
              std::to_string(r.right) + "," + std::to_string(r.bottom) + " -> " + name(dst) + " " +
              std::to_string(x) + "," + std::to_string(y) + (keyed ? " keyed" : ""));
    }
}

}  // namespace

void blit(Surface& dst, int x, int y, const Surface& src, Rect r, bool keyed) {
    src.guard();
    dst.guard();
    log_blit(dst, x, y, src, r, keyed);
    // Wide arithmetic: the clipping must hold for any rectangle a caller hands in.
    int64_t sl = r.left, st = r.top, sr = r.right, sb = r.bottom, dx = x, dy = y;
    // Clip the rectangle to the source, moving the target with it.
    if (sl < 0) {
        dx -= sl;
        sl = 0;
    }
    if (st < 0) {
        dy -= st;
        st = 0;
    }
    sr = std::min<int64_t>(sr, src.width());
    sb = std::min<int64_t>(sb, src.height());
    // Then to the destination, skipping the hidden part of the source.
    if (dx < 0) {
        sl -= dx;
        dx = 0;
    }
    if (dy < 0) {
        st -= dy;
        dy = 0;
    }
    sr = std::min<int64_t>(sr, sl + (dst.width() - dx));
    sb = std::min<int64_t>(sb, st + (dst.height() - dy));
    if (sr <= sl || sb <= st) {
        return;
    }
    r = Rect{static_cast<int>(sl), static_cast<int>(st), static_cast<int>(sr), static_cast<int>(sb)};
    x = static_cast<int>(dx);
    y = static_cast<int>(dy);
    const SourceView sv = view_of(src, dst, r);
    const int w = r.width();
    const KeyRange key = key_range(src);
    const bool plain = !keyed || key.none;
    const bool whole_rows = plain && x == 0 && w == dst.width();
    const size_t bytes = static_cast<size_t>(w) * sizeof(uint16_t);
    if (whole_rows && &src != &dst && src.stamp_ != 0 && !dst.locked_) {
        // The source's rows, a pitch apart, read from its own storage.
        check_inside(sv.ptr(r.left, r.top), static_cast<size_t>(r.height() - 1) * sv.pitch + w,
                     src.pixels_.data(), src.pixels_.size());
        dst.copy_whole_rows(y, src.stamp_, sv.ptr(r.left, r.top), sv.pitch, r);
        return;
    }
    for (int row = 0; row < r.height(); ++row) {
        const uint16_t* s = sv.ptr(r.left, r.top + row);
        if (plain) {
            // A row that holds the picture already is left unwritten (most frames redraw what the
            // screen shows); a whole row still to be fetched from a lender is compared with what
            // its own storage holds, as it is covered whole anyway. Never the same pixels: a blit
            // onto its own surface reads the copy made above.
            const size_t n = static_cast<size_t>(w);
            check_pixels(s, bytes);
            if (whole_rows) {
                uint16_t* d = dst.row_to_overwrite(y + row);
                check_pixels(d, bytes);
                copy_if_different(d, s, n);
            } else {
                const uint16_t* shown = std::as_const(dst).row(y + row) + x;
                check_pixels(shown, bytes);
                if (!same_pixels(shown, s, n)) {
                    copy_pixels(dst.row_part(y + row, x, x + w) + x, s, n);
                }
            }
            continue;
        }
        keyed_row(dst.row_part(y + row, x, x + w) + x, s, w, key);
    }
}

void show_whole(Surface& shown, const Surface& src) {
    src.guard();
    shown.guard();
    const Rect whole{0, 0, src.width(), src.height()};
    if (&shown == &src || shown.width() != src.width() || shown.height() != src.height() ||
        src.height() == 0) {
        blit(shown, 0, 0, src, whole, false);
        return;
    }
    log_blit(shown, 0, 0, src, whole, false);
    const bool shown_borrows = shown.lender_ != nullptr;
    // `shown` is covered whole: what it still borrows is not fetched, and whatever borrows from it
    // but src takes its rows now. src's storage moves: what borrows from it takes its rows now.
    if (shown.lender_ != nullptr) {
        shown.forget_lender();
    }
    if (shown.borrower_ != nullptr && shown.borrower_ != &src) {
        shown.release_borrower();
    }
    if (src.borrower_ != nullptr) {
        src.release_borrower();
    }
    if (src.lender_ != nullptr && src.lender_ != &shown) {
        src.settle_all();
    }
    const size_t rows = static_cast<size_t>(src.height_);
    const size_t bytes = static_cast<size_t>(src.width_) * sizeof(uint16_t);
    if (src.lender_ == &shown && !shown_borrows && 2 * src.stale_count_ > src.height_) {
        // Most rows src shows are still `shown`'s own (a frame that drew little): `shown` takes
        // only the rows src drew, and src goes on borrowing the others.
        for (size_t y = 0; y < rows; ++y) {
            if (src.stale_[y] == 0) {
                std::memcpy(shown.raw_row(static_cast<int>(y)), src.raw_row(static_cast<int>(y)), bytes);
                shown.sources_[y] = src.sources_[y];
            }
        }
        shown.restamp();
        return;
    }
    // The storage `shown` gets holds src's own rows; the rows src still borrowed from `shown` are
    // in the storage src gets, and `shown` takes them back from there. Those rows src now holds
    // itself; each of the others it borrows from `shown`.
    std::swap(shown.pixels_, src.pixels_);
    std::swap(shown.sources_, src.sources_);
    shown.restamp();
    const int held_before = src.lender_ == nullptr ? 0 : src.stale_count_;
    if (src.lender_ == nullptr) {
        src.stale_.assign(rows, 1);
    } else {
        for (size_t y = 0; y < rows; ++y) {
            if (src.stale_[y] != 0) {
                std::memcpy(shown.raw_row(static_cast<int>(y)), src.raw_row(static_cast<int>(y)), bytes);
                shown.sources_[y] = src.sources_[y];
            }
            src.stale_[y] = src.stale_[y] != 0 ? 0 : 1;
        }
    }
    src.stale_count_ = src.height_ - held_before;
    if (src.stale_count_ == 0) {
        src.lender_ = nullptr;
        shown.borrower_ = nullptr;
        return;
    }
    src.lender_ = &shown;
    shown.borrower_ = &src;
}

namespace {

// What a row of a stretch takes: the source column of each destination pixel, the source columns
// that lie on the source, and its colour key.
struct StretchRow {
    const int* columns;
    int width;
    int left;
    int right;
    bool keyed;
    uint32_t lo;
    uint32_t hi;
};

// One row of a stretch: each pixel of out takes the source pixel of its column (`in` holds the
// row's pixels from column how.left), unless that column lies off the source or the pixel is keyed. Every
// frame stretches thousands of rows: the sanitizers' per-pixel checks are left out here, the rows checked
// whole by the caller.
__attribute__((no_sanitize("address", "undefined"))) void stretch_pixels(uint16_t* out, const uint16_t* in,
                                                                         const StretchRow& how) {
    for (int i = 0; i < how.width; ++i) {
        const int sx = how.columns[i];
        if (sx < how.left || sx >= how.right) {
            continue;
        }
        const uint16_t v = in[sx - how.left];
        if (how.keyed && v >= how.lo && v <= how.hi) {
            continue;
        }
        out[i] = v;
    }
}

// At most this many bytes of kept pixels a surface, before and after together.
constexpr size_t kStretchMemoBytes = size_t{2} << 20;

// What decides the pixels a stretch leaves over given pixels: the source's picture (its stamp),
// colour key and the two rectangles, and the size of the destination it is clipped to.
std::string stretch_key(const Surface& dst, Rect d, const Surface& src, uint64_t stamp, Rect s, bool keyed) {
    const int32_t fields[] = {d.left,  d.top,    d.right,       d.bottom,    s.left,      s.top,
                              s.right, s.bottom, keyed ? 1 : 0, dst.width(), dst.height()};
    const uint64_t keys[] = {stamp, src.colour_key_lo(), src.colour_key_hi()};
    std::string key(reinterpret_cast<const char*>(fields), sizeof fields);
    key.append(reinterpret_cast<const char*>(keys), sizeof keys);
    return key;
}

}  // namespace

bool stretch(Surface& dst, Rect d, const Surface& src, Rect s, bool keyed) {
    src.guard();
    dst.guard();
    if (d.empty() || s.empty()) {
        return false;
    }
    // Nearest pixel: destination column dx takes source column s.left + dx * sw / dw (dx counted
    // from d.left), so a source the size of the destination copies 1:1 and a thin strip keeps
    // every one of its rows. Pixels whose source or destination lies off a surface are skipped.
    const int64_t sw = int64_t{s.right} - s.left;
    const int64_t sh = int64_t{s.bottom} - s.top;
    const int64_t dw = int64_t{d.right} - d.left;
    const int64_t dh = int64_t{d.bottom} - d.top;
    const int x0 = std::max(d.left, 0);
    const int x1 = std::min(d.right, dst.width());
    const int y0 = std::max(d.top, 0);
    const int y1 = std::min(d.bottom, dst.height());
    if (x0 >= x1 || y0 >= y1) {
        return true;
    }
    std::vector<int> columns;
    columns.reserve(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        columns.push_back(static_cast<int>(s.left + (int64_t{x} - d.left) * sw / dw));
    }
    const Rect inside{std::max(s.left, 0), std::max(s.top, 0), std::min(s.right, src.width()),
                      std::min(s.bottom, src.height())};
    if (inside.empty()) {
        return true;
    }
    // A source being written through a lock has no stamp: its picture is not known.
    const std::string key =
        src.stamp() != 0 ? stretch_key(dst, d, src, src.stamp(), s, keyed) : std::string();
    if (!dst.stretch_memo_) {
        dst.stretch_memo_ = std::make_unique<DrawMemo>(kStretchMemoBytes);
    }
    DrawMemo& memo = *dst.stretch_memo_;
    if (!key.empty()) {
        if (memo.replay(dst, key)) {
            return true;
        }
        memo.begin(dst, key, Rect{x0, y0, x1, y1});
    }
    const SourceView sv = view_of(src, dst, inside);
    const uint32_t lo = src.colour_key_lo();
    const uint32_t hi = src.colour_key_hi();
    const StretchRow how{columns.data(), x1 - x0, inside.left, inside.right, keyed, lo, hi};
    check_pixels(columns.data(), columns.size() * sizeof(int));
    for (int y = y0; y < y1; ++y) {
        const int sy = static_cast<int>(s.top + (int64_t{y} - d.top) * sh / dh);
        if (sy < inside.top || sy >= inside.bottom) {
            continue;
        }
        uint16_t* out = dst.row(y) + x0;
        check_pixels(out, static_cast<size_t>(x1 - x0) * sizeof(uint16_t));
        const uint16_t* in = sv.ptr(inside.left, sy);
        check_pixels(in, static_cast<size_t>(inside.width()) * sizeof(uint16_t));
        stretch_pixels(out, in, how);
    }
    if (!key.empty()) {
        memo.end(dst);
    }
    return true;
}

}  // namespace plat
