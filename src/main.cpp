// The process entry: the game runs in the folder it was started from.
#include <filesystem>

#include "core/table_registry.h"
#include "platform/platform.h"
#include "shell/winmain.h"

int main() {
    // Every table begins as a reset leaves it: fill bytes and start values, not only zeroes.
    Table_Registry_ResetAll();
    plat::catch_stop_signals();
    plat::InitOptions options;
    options.backend = plat::Backend::Sdl;
    options.data_root = std::filesystem::current_path();
    if (!plat::init(options)) {
        return 1;
    }
    const int code = WinMain(1, 0, "", 1);
    plat::shutdown();
    plat::stop_signal_reraise();
    return code;
}
