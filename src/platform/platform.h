// The platform layer: our own stand-in for the desktop services the game was written against.
// One interface, two back-ends: `Sdl` for a real window, `Headless` for tests and the headless
// driver. Nothing here knows the game; game code reaches the platform only through these headers.
#pragma once

#include <filesystem>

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
bool init(const InitOptions& options);
// Releases everything the back-end holds (fonts, audio, SDL); safe to call twice.
void shutdown();
Backend backend();

}  // namespace plat
