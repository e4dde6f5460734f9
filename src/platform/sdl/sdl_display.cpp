// Presentation on SDL: the back buffer goes to a streaming texture, drawn at an 800x600 logical
// size so that full screen scales it to the desktop without changing the desktop's mode.
#include <cmath>
#include <cstring>
#include <string>

#include "platform/debug.h"
#include "platform/sdl/sdl_driver.h"

namespace plat::sdl {

// Builds the renderer and one streaming texture of the screen size: RGB565 when the renderer lists
// that format, ARGB8888 otherwise, with converted_ as the staging buffer for the conversion. On
// failure it returns with whatever was made still set, and callers drop it.
bool SdlDriver::make_renderer() {
    flags_.repaint = true;  // a new renderer shows nothing yet
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        debug_out(std::string("SDL_CreateRenderer: ") + SDL_GetError());
        return false;
    }
    libraries_keep_loaded();
    // A logical size lets SDL scale and letterbox the picture to any window size.
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    SDL_RendererInfo info;
    texture_565_ = false;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGB565) {
                texture_565_ = true;
            }
        }
    }
    texture_ = SDL_CreateTexture(renderer_, texture_565_ ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (texture_ == nullptr) {
        debug_out(std::string("SDL_CreateTexture: ") + SDL_GetError());
        return false;
    }
    if (!texture_565_) {
        converted_.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
    }
    return true;
}

void SdlDriver::drop_renderer() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

// Fails without touching out when SDL reports no display. Otherwise out is rebuilt with one entry
// per display, and modes SDL cannot read are skipped.
bool SdlDriver::displays(std::vector<DisplayInfo>& out) {
    const int count = SDL_GetNumVideoDisplays();
    if (count < 1) {
        debug_out(std::string("SDL_GetNumVideoDisplays: ") + SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    out.clear();
    for (int i = 0; i < count; ++i) {
        DisplayInfo info;
        const char* name = SDL_GetDisplayName(i);
        info.name = name != nullptr ? name : "";
        info.driver = driver != nullptr ? driver : "";
        const int modes = SDL_GetNumDisplayModes(i);
        for (int m = 0; m < modes; ++m) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(i, m, &mode) == 0) {
                // Every mode is offered in the game's own pixel format: the picture is scaled.
                info.modes.push_back(DisplayMode{mode.w, mode.h, 16, true});
            }
        }
        out.push_back(std::move(info));
    }
    return true;
}

void SdlDriver::choose_display(int index) {
    // Nothing happens without a window, or when the window is already on that display.
    if (window_ == nullptr || SDL_GetWindowDisplayIndex(window_) == index) {
        return;
    }
    // The window moves to the chosen display, centred there.
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(index),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(index));
}

DisplayInit SdlDriver::display_open(bool fullscreen) {
    if (window_ == nullptr) {
        return DisplayInit::NoDevice;
    }
    // The old renderer goes first. Full screen is switched only on a change, using the desktop's
    // own mode, and fullscreen_ changes only when SDL accepted the switch.
    display_close();
    if (fullscreen != fullscreen_) {
        if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            debug_out(std::string("SDL_SetWindowFullscreen: ") + SDL_GetError());
            return DisplayInit::DisplayMode;
        }
        fullscreen_ = fullscreen;
    }
    if (!make_renderer()) {
        // This is read before drop_renderer clears it: no renderer means no device, and a renderer
        // without its texture is reported as Primary.
        const bool no_device = renderer_ == nullptr;
        drop_renderer();
        return no_device ? DisplayInit::NoDevice : DisplayInit::Primary;
    }
    flags_.device_lost = false;
    return DisplayInit::Ok;
}

void SdlDriver::display_close() {
    drop_renderer();
}

bool SdlDriver::same_picture(const Surface& back_buffer) const {
    // shown_ is empty until the first present, so that present always uploads.
    if (shown_.size() != static_cast<size_t>(kScreenWidth) * kScreenHeight) {
        return false;
    }
    // The comparison goes row by row because the back buffer's rows are pitch bytes apart, while
    // shown_ is packed at kScreenWidth pixels a row.
    for (int y = 0; y < kScreenHeight; ++y) {
        if (std::memcmp(back_buffer.row(y), &shown_[static_cast<size_t>(y) * kScreenWidth],
                        kScreenWidth * sizeof(uint16_t)) != 0) {
            return false;
        }
    }
    return true;
}

// Keeps a packed copy of what was shown and where, for same_picture and repaint_shown; any pending
// repaint is now done.
void SdlDriver::keep_shown(const Surface& back_buffer, Point offset) {
    shown_.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
        std::memcpy(&shown_[static_cast<size_t>(y) * kScreenWidth], back_buffer.row(y),
                    kScreenWidth * sizeof(uint16_t));
    }
    shown_offset_ = offset;
    flags_.repaint = false;
}

PresentResult SdlDriver::present(const Surface& back_buffer, Point offset) {
    if (renderer_ == nullptr || texture_ == nullptr) {
        return PresentResult::Failed;
    }
    // A lost device is reported once; the flag is cleared here, so the next present tries to draw
    // again.
    if (flags_.device_lost) {
        flags_.device_lost = false;
        return PresentResult::Lost;
    }
    // An unchanged picture at the same offset, with no repaint pending, is not uploaded again.
    if (!flags_.repaint && offset.x == shown_offset_.x && offset.y == shown_offset_.y &&
        same_picture(back_buffer)) {
        return PresentResult::Ok;  // the window shows it already
    }
    back_buffer.settle_rows(0, back_buffer.height());
    if (!show_rows(back_buffer.row(0), back_buffer.pitch(), offset)) {
        return PresentResult::Failed;
    }
    keep_shown(back_buffer, offset);
    return PresentResult::Ok;
}

// pitch is in bytes. Without RGB565 support, each pixel is widened as write_png does and packed
// into opaque ARGB8888, so 0xF800 becomes 0xFFFF0000.
bool SdlDriver::show_rows(const uint16_t* rows, int pitch, Point offset) {
    int result = 0;
    if (texture_565_) {
        result = SDL_UpdateTexture(texture_, nullptr, rows, pitch);
    } else {
        uint32_t* out = converted_.data();
        for (int y = 0; y < kScreenHeight; ++y) {
            const auto* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(rows) +
                                                                static_cast<ptrdiff_t>(y) * pitch);
            for (int x = 0; x < kScreenWidth; ++x) {
                const uint32_t v = row[x];
                const uint32_t r = (v >> 11) & 0x1F;
                const uint32_t g = (v >> 5) & 0x3F;
                const uint32_t b = v & 0x1F;
                *out++ = 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) |
                         ((b << 3) | (b >> 2));
            }
        }
        result = SDL_UpdateTexture(texture_, nullptr, converted_.data(), kScreenWidth * 4);
    }
    if (result != 0) {
        return false;
    }
    // The battle shake moves the picture inside the window; the uncovered border stays black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // offset is in logical pixels, so the picture moves by the same amount whatever the window's
    // scale.
    const SDL_Rect target{offset.x, offset.y, kScreenWidth, kScreenHeight};
    if (SDL_RenderCopy(renderer_, texture_, nullptr, &target) != 0) {
        return false;
    }
    SDL_RenderPresent(renderer_);
    return true;
}

// Redraws the kept copy at its kept offset while a repaint is pending, for example after
// make_renderer built a new renderer. If drawing fails the flag stays set, so a later call tries
// again.
void SdlDriver::repaint_shown() {
    // Only a picture that was shown can be shown again; a lost device waits for the game's own
    // restore, which presents anew.
    if (!flags_.repaint || renderer_ == nullptr || texture_ == nullptr || flags_.device_lost ||
        shown_.size() != static_cast<size_t>(kScreenWidth) * kScreenHeight) {
        return;
    }
    // shown_ is packed, so its pitch is kScreenWidth * 2 bytes.
    if (show_rows(shown_.data(), kScreenWidth * static_cast<int>(sizeof(uint16_t)), shown_offset_)) {
        flags_.repaint = false;
    }
}

bool SdlDriver::restore_display() {
    if (window_ == nullptr) {
        return false;
    }
    // The pictures live in memory; only the renderer and its texture are made again.
    drop_renderer();
    if (!make_renderer()) {
        // A failed make_renderer can leave a renderer without a texture, so it is dropped again
        // and the driver is left with neither.
        drop_renderer();
        return false;
    }
    flags_.device_lost = false;
    return true;
}

Point SdlDriver::cursor_client_pos() {
    if (window_ == nullptr) {
        return Point{};
    }
    int gx = 0;
    int gy = 0;
    int wx = 0;
    int wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    // The global mouse position less the window's position gives the position in window pixels;
    // without a renderer this is returned unscaled.
    const int cx = gx - wx;
    const int cy = gy - wy;
    if (renderer_ == nullptr) {
        return Point{cx, cy};
    }
    // Window pixels to the 800x600 picture (full screen scales and centres it).
    float lx = 0;
    float ly = 0;
    SDL_RenderWindowToLogical(renderer_, cx, cy, &lx, &ly);
    // floor is used rather than a cast, so points left of or above the picture stay negative: -0.5
    // becomes -1, not 0.
    return Point{static_cast<int>(std::floor(lx)), static_cast<int>(std::floor(ly))};
}

}  // namespace plat::sdl
