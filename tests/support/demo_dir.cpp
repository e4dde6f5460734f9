/*
 * Picks the demo data folder from the environment or the source tree, and checks that it holds a
 * demo world.
 */
#include "support/demo_dir.h"

#include <cstdlib>

std::filesystem::path Demo_Folder() {
    const char* dir = std::getenv("HADOU4_DEMO_DIR");
    if (dir != nullptr && *dir != '\0') {
        return dir;
    }
    return std::filesystem::path(HADOU4_SOURCE_DIR) / "build" / "demo";
}

bool Demo_Folder_Present(const std::filesystem::path& dir) {
    // The error_code overload returns false on a filesystem error instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(dir / "rhgs1" / "busho.dat", ec) &&
           std::filesystem::exists(dir / "map" / "dccf.dll", ec);
}
