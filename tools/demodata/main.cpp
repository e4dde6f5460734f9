// demodata OUTDIR: writes the demo data folder, module by module, the same bytes on every run.
#include <cstdio>
#include <filesystem>

#include "demodata.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demodata OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out / "save");
    std::filesystem::create_directories(out / "rhist");
    // The world comes first: the pictures put the castles where its map tables say.
    Demo_Write_Pictures(out);
    return 0;
}
