// The platform layer: our own stand-in for the desktop services the game was written against.
// One interface, two back-ends: `Sdl` for a real window, `Headless` for tests and the headless
// driver. Nothing here knows the game; game code reaches the platform only through these headers.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/types.h"
#include "platform/window.h"

namespace plat {

enum class Backend { Sdl, Headless };

struct InitOptions {
    Backend backend = Backend::Sdl;
    // The folder the game reads its data from and writes its saves into.
    std::filesystem::path data_root = std::filesystem::current_path();
};

// Brings up the chosen back-end. Returns false when it cannot start (SDL could not initialise).
// A second init shuts the first one down. Before init every service behaves as the headless
// back-end (memory surfaces, the virtual clock), which plain unit tests rely on.
bool init(const InitOptions& options);
// Releases everything the back-end holds (fonts, audio, SDL); safe to call twice.
void shutdown();
Backend backend();

// Registers a release step for shutdown (fonts, audio). The steps run once, last registered
// first, before the back-end itself goes down; then the list is empty again.
void at_shutdown(std::function<void()> step);

}  // namespace plat
