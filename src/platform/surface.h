// Surfaces, blits and presentation. Every surface is an RGB565 picture in memory; the back
// buffer is the one the frame is composed on and presented from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

class DrawMemo;

struct PixelFormat {
    int bits = 16;
    uint32_t r_mask = 0xF800;
    uint32_t g_mask = 0x07E0;
    uint32_t b_mask = 0x001F;
};

// A locked view of a surface's pixels.
struct Locked {
    uint8_t* bits = nullptr;
    int pitch = 0;  // bytes per row
    int width = 0;
    int height = 0;
    PixelFormat format;
};

class Surface {
public:
    Surface(int width, int height);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    // The bit count the surface reports; storage stays RGB565 (tests use it to fake an 8-bit desktop).
    void set_reported_bits(int bits) { format_.bits = bits; }

    // Keyed blits skip source pixels whose value lies in [lo, hi]. The game always uses (0, 0).
    void set_colour_key(uint32_t lo, uint32_t hi) {
        key_lo_ = lo;
        key_hi_ = hi;
    }
    uint32_t colour_key_lo() const { return key_lo_; }
    uint32_t colour_key_hi() const { return key_hi_; }

    void fill(uint32_t pixel);
    void fill_rect(Rect r, uint32_t pixel);  // clipped to the surface

    // A call made once, just before the surface is next read or drawn on, then forgotten: a
    // caller that leaves the surface showing an earlier frame's picture puts the frame's own
    // picture on it there, so nothing reads or draws over the wrong one. Null clears it.
    using DrawGuard = void (*)(void* context);
    void set_draw_guard(DrawGuard guard, void* context) {
        guard_ = guard;
        guard_context_ = context;
    }
    bool draw_guard_set() const { return guard_ != nullptr; }

    uint16_t pixel(int x, int y) const { return row(y)[x]; }
    void set_pixel(int x, int y, uint16_t v) { row_part(y, x, x + 1)[x] = v; }
    uint16_t* row(int y) {
        guard();
        lend(y);
        settle(y);
        changed(y);
        return raw_row(y);
    }
    const uint16_t* row(int y) const {
        guard();
        settle(y);
        return raw_row(y);
    }
    // Row y for a caller that changes only pixels [left, right) of it.
    uint16_t* row_part(int y, int left, int right) {
        guard();
        lend(y);
        settle(y);
        changed(y, left, right);
        return raw_row(y);
    }
    // Row y for a caller that writes every pixel of it before reading any: a row still to be
    // fetched from a lender is not.
    uint16_t* row_to_overwrite(int y);
    // Rows [top, bottom) made readable through one pointer stepped by the pitch (row() readies
    // only its own row).
    void settle_rows(int top, int bottom) const;
    int pitch() const { return width_ * 2; }

    // The picture the surface shows: every change of it gives a stamp no picture of any surface
    // had before, so an equal stamp means the same pixels. 0 while it is locked (not known).
    uint64_t stamp() const { return stamp_; }

    // What columns [left, right) of row y hold, when they are known to hold a row of another
    // surface's picture (copied whole from it and not drawn over since): that picture's stamp,
    // its row and the column the copy began at. Equal origins mean equal pixels; stamp 0 tells
    // nothing.
    struct RowOrigin {
        uint64_t stamp = 0;
        int row = 0;
        int left = 0;
        bool operator==(const RowOrigin&) const = default;
    };
    RowOrigin row_origin(int y, int left, int right) const;

    // The pixels may be written through the view until unlock.
    Locked lock();
    void unlock();

    // The name the headless back-end's blit log gives the surface ("" unnamed).
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    // Text is drawn between these two; no blit may touch the surface meanwhile.
    void begin_text() {
        guard();
        in_text_ = true;
    }
    void end_text() { in_text_ = false; }
    bool in_text() const { return in_text_; }

private:
    friend void show_whole(Surface& shown, const Surface& src);
    friend void blit(Surface& dst, int x, int y, const Surface& src, Rect r, bool keyed);
    friend bool stretch(Surface& dst, Rect d, const Surface& src, Rect s, bool keyed);

    // What a row of the storage holds, so that a row drawn again whole from the same source row
    // copies only the parts drawn over since: source row `source_row` of the picture the source
    // showed under `stamp`, from its column `source_left` on, in each column block whose bit is
    // set in `blocks`. Stamp 0 tells nothing.
    struct RowSource {
        uint64_t stamp = 0;
        int source_row = 0;
        int source_left = 0;
        uint64_t blocks = 0;
    };
    // Every change of a surface's picture gives it a stamp no picture had before.
    void restamp() { stamp_ = locked_ ? 0 : ++last_stamp_; }
    void changed(int y) {
        sources_[static_cast<size_t>(y)].blocks = 0;
        restamp();
    }
    void changed(int y, int left, int right);
    void changed_all();
    uint64_t block_mask(int left, int right) const;
    void guard() const {
        if (guard_ != nullptr) [[unlikely]] {
            fire_guard();
        }
    }
    void fire_guard() const;
    // Rows [y, y + r.height()) overwritten whole with rows r of a source showing its picture of
    // `stamp`, read from `pixels` (row r.top, column r.left) stepped by `pitch`.
    void copy_whole_rows(int y, uint64_t stamp, const uint16_t* pixels, int pitch, Rect r);

    uint16_t* raw_row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    void settle(int y) const {
        if (stale_count_ != 0 && stale_[static_cast<size_t>(y)] != 0) {
            settle_row(y);
        }
    }
    void settle_row(int y) const;
    void unmark_stale(int y) const;
    void settle_all() const { settle_rows(0, height_); }
    // Row y is about to change: a borrower that still shows the row as it is takes it first.
    void lend(int y) {
        if (borrower_ != nullptr) {
            borrower_->settle(y);
        }
    }
    void release_borrower() const;
    void forget_lender() const;

    int width_;
    int height_;
    PixelFormat format_;
    uint32_t key_lo_ = 0;
    uint32_t key_hi_ = 0;
    bool in_text_ = false;
    std::string name_;
    // Fetching a lent row changes no pixel the surface shows, so the const readers may do it.
    mutable std::vector<uint16_t> pixels_;
    // After show_whole(lender, this) a row marked in stale_ shows the lender's row of the same
    // number, fetched the first time the row is read or drawn on here, or is about to change
    // there; a row drawn over whole is never fetched.
    mutable const Surface* lender_ = nullptr;
    mutable std::vector<uint8_t> stale_;
    mutable int stale_count_ = 0;
    // The surface that shows rows of this one (at most one).
    mutable const Surface* borrower_ = nullptr;
    // By row of pixels_ (they trade places together); columns are grouped in blocks of
    // 1 << block_shift_, at most 64 to a row.
    mutable std::vector<RowSource> sources_;
    int block_shift_ = 4;
    uint64_t stamp_ = 0;
    bool locked_ = false;
    static inline uint64_t last_stamp_ = 0;
    // The stretches lately drawn onto this surface, for the same stretch of an unchanged picture
    // drawn again over the same pixels (a map scaled into its frame every frame); made at the
    // first stretch.
    std::unique_ptr<DrawMemo> stretch_memo_;
    // The guard and its context stay with the surface object, not with its storage.
    mutable DrawGuard guard_ = nullptr;
    mutable void* guard_context_ = nullptr;
};

// Creates a work surface (black). Null when creation fails (the headless back-end can be told
// to fail).
std::unique_ptr<Surface> create_surface(int width, int height);

// Unscaled copy of src rectangle r to (x, y) of dst; clipped to both surfaces. With `keyed`,
// source pixels inside src's colour key range are skipped. Blitting a surface onto itself works
// as if the source were copied first.
void blit(Surface& dst, int x, int y, const Surface& src, Rect r, bool keyed);

// The same as blit(shown, 0, 0, src, the whole of src, false) for two surfaces of one size, but
// for a source shown whole every frame: the two trade their storage, and src borrows its rows
// back from `shown`, fetching each only when it is read or drawn on in part, so a frame that
// draws its rows over whole copies none.
void show_whole(Surface& shown, const Surface& src);

// Nearest-pixel scaling of src rectangle s into dst rectangle d, clipped to both surfaces:
// destination pixel (x, y) of d takes source pixel (s.left + (x - d.left) * s.width() / d.width(),
// s.top + (y - d.top) * s.height() / d.height()); one whose source lies off src is left alone.
// Returns false (drawing nothing) when either rectangle is empty.
bool stretch(Surface& dst, Rect d, const Surface& src, Rect s, bool keyed);

// --- the display device ---

enum class DisplayInit {
    Ok,
    NoDevice,          // no usable display device
    CooperativeLevel,  // the window could not be bound to the display
    DisplayMode,       // full screen could not be entered
    Primary,           // the presentation target could not be made
    Spare,             // the spare surface could not be made
    BackBuffer,        // the back buffer could not be made
};

// The displays a window can be shown on and their modes, as the game's device choice walks them.
// Modes are reported in the pixel format the game composes in (RGB, 16 bits): full screen scales
// the 800x600 picture over the desktop, so no mode is ever set.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int bits = 0;
    bool rgb = false;
};
struct DisplayInfo {
    std::string name;    // UTF-8
    std::string driver;  // the video driver that shows it
    std::vector<DisplayMode> modes;
};
using DisplayEnumProc = bool (*)(int index, const char* name, const char* driver, void* context);
using DisplayModeProc = bool (*)(const DisplayMode& mode, void* context);
// Calls `proc` for each display, the default one (index 0) first, until it answers false. False
// when the displays cannot be listed; nothing is called then.
bool display_enum(DisplayEnumProc proc, void* context);
// Calls `proc` for each mode of display `index` until it answers false. False for a bad index.
bool display_mode_enum(int index, DisplayModeProc proc, void* context);
// The display the window is shown on from now on; a bad index takes the default one.
void display_choose(int index);

// Brings up presentation for the window (after create_window) and creates the back buffer.
DisplayInit display_init(bool fullscreen);
// Releases the back buffer and the presentation target; safe when nothing exists.
void display_release();
bool display_ready();

// The 800x600 surface every frame is composed on. Valid between display_init and display_release;
// outside that it is a scratch surface that is never shown.
Surface& back_buffer();

enum class PresentResult { Ok, Lost, Failed };
// Shows the back buffer (shifted by the present offset). Lost means the device was reset: the
// caller restores (restore_display) and reloads its pictures.
PresentResult present();
// Recreates what a lost device took (the surfaces live in memory and keep their pictures).
bool restore_display();

// Bits per pixel of the desktop (16: surfaces and desktop agree).
int desktop_bpp();

}  // namespace plat
