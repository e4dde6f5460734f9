// Start-up and shut-down of the platform layer, and the choice of back-end.
#include "platform/platform.h"

#include <utility>
#include <vector>

#include "platform/driver.h"
#include "platform/headless/headless_driver.h"

namespace plat {

namespace {

// The one state that init, shutdown, driver and backend share; kind falls back to Headless
// whenever the layer is not running.
struct Runtime {
    bool initialised = false;
    Backend kind = Backend::Headless;
    std::unique_ptr<detail::Driver> sdl;
    std::vector<std::function<void()>> shutdown_steps;
};

Runtime& runtime() {
    static Runtime r;
    return r;
}

}  // namespace

namespace detail {

Driver& headless_driver() {
    return headless::driver_instance();
}

// Before init, after shutdown or for the headless back-end, every caller gets the headless
// singleton.
Driver& driver() {
    Runtime& r = runtime();
    if (r.initialised && r.kind == Backend::Sdl && r.sdl) {
        return *r.sdl;
    }
    return headless_driver();
}

bool sdl_active() {
    const Runtime& r = runtime();
    return r.initialised && r.kind == Backend::Sdl;
}

}  // namespace detail

bool init(const InitOptions& options) {
    Runtime& r = runtime();
    if (r.initialised) {
        // A second init first runs a full shutdown; a start that then fails leaves the layer
        // uninitialised and drops the new SDL driver.
        shutdown();
    }
    set_data_root(options.data_root);
    if (options.backend == Backend::Sdl) {
        auto sdl = detail::make_sdl_driver();
        if (!sdl->start()) {
            return false;
        }
        r.sdl = std::move(sdl);
    } else if (!detail::headless_driver().start()) {
        return false;
    }
    r.kind = options.backend;
    r.initialised = true;
    return true;
}

void shutdown() {
    Runtime& r = runtime();
    // Release steps first: fonts and audio may still need the back-end while they go.
    std::vector<std::function<void()>> steps;
    // Swapped out before running, so a step that registers another step does not change the list
    // being walked; they run last-registered first, even when not initialised.
    steps.swap(r.shutdown_steps);
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        (*it)();
    }
    if (!r.initialised) {
        return;
    }
    display_release();
    detail::window_forget();
    detail::process_forget();
    // Before sdl is reset, since driver() would otherwise pick the headless driver.
    detail::driver().stop();
    r.sdl.reset();
    r.initialised = false;
    r.kind = Backend::Headless;
}

Backend backend() {
    return runtime().kind;
}

void at_shutdown(std::function<void()> step) {
    // Empty functions are dropped.
    if (step) {
        runtime().shutdown_steps.push_back(std::move(step));
    }
}

}  // namespace plat
