// The display: the back buffer every frame is composed on, presentation and work surfaces.
#include <string>

#include "platform/driver.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace plat {

namespace {

// The back buffer exists only from a successful display_init() until display_release(), and ready
// says so.
struct DisplayState {
    std::unique_ptr<Surface> back;
    bool ready = false;
};

DisplayState& display() {
    static DisplayState d;
    return d;
}

// For example 640, 480 gives "640x480".
std::string size_text(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace

std::unique_ptr<Surface> create_surface(int width, int height) {
    detail::Driver& d = detail::driver();
    const std::string line = "create_surface " + size_text(width, height);
    // A non-positive size and a refusal by the driver both give nullptr, logged with " failed".
    if (width <= 0 || height <= 0 || !d.allow_surface(width, height)) {
        d.log(line + " failed");
        return nullptr;
    }
    d.log(line);
    return std::make_unique<Surface>(width, height);
}

bool display_enum(DisplayEnumProc proc, void* context) {
    detail::Driver& d = detail::driver();
    d.log("display_enum");
    std::vector<DisplayInfo> list;
    if (!d.displays(list)) {
        d.log("display_enum failed");
        return false;
    }
    // A callback returning false stops the listing, yet the call still returns true; the index
    // passed is the position in the driver's list.
    for (size_t i = 0; i < list.size(); ++i) {
        if (!proc(static_cast<int>(i), list[i].name.c_str(), list[i].driver.c_str(), context)) {
            break;
        }
    }
    return true;
}

bool display_mode_enum(int index, DisplayModeProc proc, void* context) {
    detail::Driver& d = detail::driver();
    std::vector<DisplayInfo> list;
    if (index < 0 || !d.displays(list) || static_cast<size_t>(index) >= list.size()) {
        return false;
    }
    for (const DisplayMode& m : list[static_cast<size_t>(index)].modes) {
        d.log("display_mode " + std::to_string(index) + " " + size_text(m.width, m.height));
        if (!proc(m, context)) {
            break;
        }
    }
    return true;
}

void display_choose(int index) {
    detail::Driver& d = detail::driver();
    std::vector<DisplayInfo> list;
    // An index out of range, or a list that cannot be read, falls back to display 0 instead of
    // failing.
    if (index < 0 || !d.displays(list) || static_cast<size_t>(index) >= list.size()) {
        index = 0;
    }
    d.log("display_choose " + std::to_string(index));
    d.choose_display(index);
}

DisplayInit display_init(bool fullscreen) {
    detail::Driver& d = detail::driver();
    d.log(fullscreen ? "display_init fullscreen" : "display_init window");
    // Any open display is closed first, so a second init replaces the first; when nothing is open
    // this does nothing.
    display_release();
    const DisplayInit r = d.display_open(fullscreen);
    // On failure the state stays released: ready false and no back buffer.
    if (r != DisplayInit::Ok) {
        return r;
    }
    DisplayState& s = display();
    // The back buffer has the fixed screen size whatever the mode, and reports the bit count the
    // driver gives.
    s.back = std::make_unique<Surface>(kScreenWidth, kScreenHeight);
    s.back->set_reported_bits(d.back_buffer_bits());
    s.back->set_name("back");
    s.ready = true;
    return DisplayInit::Ok;
}

void display_release() {
    DisplayState& s = display();
    if (!s.ready) {
        return;
    }
    detail::Driver& d = detail::driver();
    d.log("display_release");
    d.display_close();
    s.back.reset();
    s.ready = false;
}

bool display_ready() {
    return display().ready;
}

Surface& back_buffer() {
    DisplayState& s = display();
    if (s.back) {
        return *s.back;
    }
    // Drawing that runs on after the display went (a frame finishing after a failed load
    // destroyed the window) lands on a scratch picture instead of freed memory.
    static Surface scratch(kScreenWidth, kScreenHeight);
    return scratch;
}

PresentResult present() {
    DisplayState& s = display();
    detail::Driver& d = detail::driver();
    if (!s.ready || !s.back) {
        d.log("present failed");
        return PresentResult::Failed;
    }
    // The present offset kept by the common window state is handed to the driver with the frame.
    const PresentResult r = d.present(*s.back, detail::present_offset_state());
    d.log(r == PresentResult::Ok ? "present" : r == PresentResult::Lost ? "present lost" : "present failed");
    return r;
}

bool restore_display() {
    detail::Driver& d = detail::driver();
    d.log("restore_display");
    // When no display is ready the driver is not asked and the result is false.
    return display().ready && d.restore_display();
}

// Always 16, whatever the driver reports through back_buffer_bits().
int desktop_bpp() {
    return 16;
}

}  // namespace plat
