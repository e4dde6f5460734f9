/*
 * Reads the demo folder's files for the checks. The folder comes from an environment variable, and
 * each file is read whole as bytes. Those bytes are either copied straight into the record structs
 * or cut at fixed offsets into map records. A missing file gives an empty byte vector, so its
 * table comes out empty instead of stopping the run. The picture helpers read the BMP header's
 * size and count the colours of a box for the contrast checks.
 */
#include "demo_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace demo_test {
namespace {

// On an unset variable the check fails but goes on with an empty path, so the later reads find no
// files and give empty results.
std::filesystem::path Env_Dir(const char* name) {
    const char* dir = std::getenv(name);
    if (dir == nullptr) {
        ADD_FAILURE() << name << " is not set: run these checks through CTest, which writes the folder first";
        return {};
    }
    return dir;
}

template <class Record>
std::vector<Record> Table_Read(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = File_Bytes(file);
    // A trailing partial record is dropped: a 10-byte file of 4-byte records gives 2 records.
    std::vector<Record> table(bytes.size() / sizeof(Record));
    // An empty or missing file gives an empty table: no copy from a null buffer.
    if (!table.empty()) {
        std::memcpy(table.data(), bytes.data(), table.size() * sizeof(Record));
    }
    return table;
}

int16_t S16(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian: bytes 0x34, 0x12 give 0x1234, and the cast to int16_t makes bytes 0xFF, 0xFF
    // read as -1.
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Each mark is 6 bytes (signed castle, then x and y), so slot i starts at at + 6i; 30 slots span
// 180 bytes.
std::vector<MapMarkEntry> Marks(const std::vector<uint8_t>& b, size_t at, int slots) {
    std::vector<MapMarkEntry> out;
    for (int i = 0; i < slots; ++i) {
        const size_t e = at + static_cast<size_t>(i) * 6;
        out.push_back({S16(b, e), U16(b, e + 2), U16(b, e + 4)});
    }
    return out;
}

}  // namespace

std::filesystem::path Demo_Dir() {
    return Env_Dir("HADOU4_DEMO_DIR");
}

std::filesystem::path Demo_Dir2() {
    return Env_Dir("HADOU4_DEMO_DIR2");
}

std::vector<uint8_t> File_Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opened at the end (ate), so tellg gives the size; a file that fails to open gives an empty
    // vector and a read of 0 bytes.
    std::vector<uint8_t> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

Bmp Bmp_Read(const std::string& game_path) {
    std::string p = game_path;
    for (char& ch : p) {
        if (ch == '\\')
            ch = '/';
    }
    Bmp b;
    b.bytes = File_Bytes(Demo_Dir() / p);
    // 54 bytes cover the file and info headers; width sits at offset 18 and height at 22, and a
    // shorter file leaves both 0.
    if (b.bytes.size() >= 54) {
        std::memcpy(&b.width, &b.bytes[18], 4);
        std::memcpy(&b.height, &b.bytes[22], 4);
    }
    return b;
}

ScenarioFiles Scenario_Read(int number) {
    const std::filesystem::path dir = Demo_Dir() / ("rhgs" + std::to_string(number));
    ScenarioFiles s;
    s.number = number;
    const std::vector<sys_record> system = Table_Read<sys_record>(dir / "sys.dat");
    // Only the first record of sys.dat is kept.
    if (!system.empty()) {
        s.system = system[0];
    }
    s.provinces = Table_Read<kuni>(dir / "kuni.dat");
    s.castles = Table_Read<siro>(dir / "siro.dat");
    s.houses = Table_Read<daimyouk>(dir / "daimyouk.dat");
    s.groups = Table_Read<bushog>(dir / "bushog.dat");
    s.generals = Table_Read<busho>(dir / "busho.dat");
    s.titles = Table_Read<kans>(dir / "kans.dat");
    s.castle_renames = Table_Read<kaisr>(dir / "kaisr.dat");
    s.general_renames = Table_Read<kaibs>(dir / "kaibs.dat");
    s.seas = Table_Read<suiiki>(dir / "suiiki.dat");
    const std::vector<uint8_t> comment = File_Bytes(dir / "syscmt.dat");
    std::string line;
    for (size_t i = 0; i < comment.size(); ++i) {
        // Only CR LF splits lines; a lone CR or LF stays inside the line. A last line without CR
        // LF is still kept, but no empty line is added after a final CR LF.
        if (comment[i] == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') {
            s.comment_lines.push_back(line);
            line.clear();
            ++i;
        } else {
            line.push_back(static_cast<char>(comment[i]));
        }
    }
    if (!line.empty()) {
        s.comment_lines.push_back(line);
    }
    return s;
}

std::vector<ProvinceMapFiles> Map_Read() {
    const std::vector<uint8_t> dccf = File_Bytes(Demo_Dir() / "map" / "dccf.dll");
    const std::vector<uint8_t> ddccf = File_Bytes(Demo_Dir() / "map" / "ddccf.dll");
    std::vector<ProvinceMapFiles> maps;
    // The files must hold exactly 65 province records of 636 bytes and 65 road records of 198
    // bytes; any other size gives no maps at all.
    if (dccf.size() != 65u * 636 || ddccf.size() != 65u * 198) {
        ADD_FAILURE() << "map files of the wrong size";
        return maps;
    }
    for (size_t p = 0; p < 65; ++p) {
        const size_t base = p * 636;
        ProvinceMapFiles m{};
        m.origin_x = U16(dccf, base + 4);
        m.origin_y = U16(dccf, base + 6);
        m.first_castle = U16(dccf, base + 8);
        m.end_castle = U16(dccf, base + 10);
        for (int l = 0; l < 3; ++l) {
            // List l's first and end sit at 12 + 4l and 14 + 4l, so list 2 reads offsets 20 and
            // 22.
            m.list_first[l] = U16(dccf, base + 12 + 4 * l);
            m.list_end[l] = U16(dccf, base + 14 + 4 * l);
        }
        for (int i = 0; i < 30; ++i) {
            m.port_ids.push_back(S16(dccf, base + 24 + 2 * i));
        }
        m.own = Marks(dccf, base + 84, 30);
        m.lists[0] = Marks(dccf, base + 264, 30);
        m.lists[1] = Marks(dccf, base + 444, 16);
        m.lists[2] = Marks(dccf, base + 540, 16);
        const size_t road_base = p * 198;
        // Byte 0 is the count, and the pairs start at offset 2: pair v is read at 4v - 2 and 4v,
        // so pair 1 is at 2 and 4 and pair 49 at 194 and 196.
        m.road_count = static_cast<int8_t>(ddccf[road_base]);
        for (int v = 1; v <= 49; ++v) {
            m.roads.push_back({S16(ddccf, road_base + 4 * v - 2), S16(ddccf, road_base + 4 * v)});
        }
        maps.push_back(m);
    }
    return maps;
}

double Luminance(const Pixel& p) {
    return ::Luminance(Rgb8{p[0], p[1], p[2]});
}

double Contrast(const Pixel& a, const Pixel& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter luminance goes on top: white on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::map<Pixel, int> Colour_Counts(const Bmp& pic, const Box& b) {
    std::map<Pixel, int> counts;
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x)
            ++counts[pic.At(x, y)];
    }
    return counts;
}

// max_element keeps the first of equal counts, so a tie goes to the colour that comes first in the
// map's order.
Pixel Commonest(const std::map<Pixel, int>& counts) {
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

}  // namespace demo_test
