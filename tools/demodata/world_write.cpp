// Writes the world into the demo data folder: the three scenario folders, the scenario pack, the
// map tables and the empty save and history folders.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "demodata.h"
#include "world.h"

namespace demo {
namespace {

// The first 31 bytes name the file as the game's scenario pack; the game reads nothing else.
constexpr char kPackHeader[] = "The ringed hegemonies4 scenario";
constexpr size_t kPackSize = 64;

void Write(const std::filesystem::path& file, const void* data, size_t bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
    if (!out) {
        std::cerr << "demodata: cannot write " << file << "\n";
        std::exit(1);
    }
}

template <class Record>
void WriteTable(const std::filesystem::path& file, const std::vector<Record>& table) {
    Write(file, table.data(), table.size() * sizeof(Record));
}

void WriteScenario(const std::filesystem::path& out, const Scenario& s) {
    const std::filesystem::path dir = out / ("rhgs" + std::to_string(s.number));
    std::filesystem::create_directories(dir);
    Write(dir / "sys.dat", &s.system, sizeof s.system);
    WriteTable(dir / "kuni.dat", s.provinces);
    WriteTable(dir / "siro.dat", s.castles);
    WriteTable(dir / "daimyouk.dat", s.houses);
    WriteTable(dir / "bushog.dat", s.groups);
    WriteTable(dir / "busho.dat", s.generals);
    WriteTable(dir / "kans.dat", s.titles);
    WriteTable(dir / "kaisr.dat", s.castle_renames);
    WriteTable(dir / "kaibs.dat", s.general_renames);
    WriteTable(dir / "suiiki.dat", s.seas);
    // The comment: a title line and two description lines, Windows line ends.
    std::string comment;
    for (const std::string& line : s.comment) {
        comment += line + "\r\n";
    }
    Write(dir / "syscmt.dat", comment.data(), comment.size());
}

}  // namespace
}  // namespace demo

void Demo_Write_World(const std::filesystem::path& out) {
    using namespace demo;
    for (int number = 1; number <= 3; ++number) {
        WriteScenario(out, Demo_Scenario_Build(number));
    }
    std::string pack(kPackHeader, sizeof kPackHeader - 1);
    pack.resize(kPackSize, '\0');
    Write(out / "Qov4s.dll", pack.data(), pack.size());
    std::filesystem::create_directories(out / "map");
    const std::vector<uint8_t> dccf = Demo_Dccf_Image();
    const std::vector<uint8_t> ddccf = Demo_Ddccf_Image();
    Write(out / "map" / "dccf.dll", dccf.data(), dccf.size());
    Write(out / "map" / "ddccf.dll", ddccf.data(), ddccf.size());
    std::filesystem::create_directories(out / "save");
    std::filesystem::create_directories(out / "rhist");
}
