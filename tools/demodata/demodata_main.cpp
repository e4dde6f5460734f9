// demodata OUTDIR: writes the demo data folder. Each module adds its files; the order is fixed so
// that every run writes the same bytes.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "demodata.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: demodata OUTDIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::cerr << "demodata: cannot create " << out << ": " << error.message() << "\n";
        return 1;
    }
    Demo_Write_World(out);
    Demo_Write_Sounds(out);
    Demo_Write_Pictures(out);
    Demo_Write_Slides(out);
    return 0;
}
