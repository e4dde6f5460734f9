// demodata OUTDIR: writes the demo data folder. Each module adds its files; the order is fixed so
// that every run writes the same bytes.
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "demodata.h"

namespace {

constexpr std::string_view kUsage =
    "usage: demodata OUTDIR\n"
    "Writes the demo data folder (scenarios, map tables, pictures, sounds, empty save/ and rhist/)\n"
    "into OUTDIR, made when missing. A folder whose name begins with '-' is given as ./NAME.\n";

}  // namespace

int main(int argc, char** argv) {
    const std::string_view arg = argc == 2 ? argv[1] : "";
    if (arg == "--help" || arg == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // Anything else that looks like an option is refused before a folder is made under its name.
    if (argc != 2 || arg.empty() || arg.front() == '-') {
        if (argc == 2 && !arg.empty())
            std::cerr << "demodata: unknown option " << arg << "\n";
        std::cerr << kUsage;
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
