// Reads the demo data folder that the fixture run of the tool wrote (HADOU4_DEMO_DIR), straight
// into the record structs, so that the checks see exactly the bytes the game will load.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/daimyouk_types.h"
#include "core/kaibs_types.h"
#include "core/kaisr_types.h"
#include "core/kans_types.h"
#include "core/kuni_types.h"
#include "core/siro_types.h"
#include "core/suiiki_types.h"
#include "core/sys_types.h"
#include "picture_canvas.h"

namespace demo_test {

// The folder of the first tool run, and of the second one (for the byte comparison).
std::filesystem::path Demo_Dir();
std::filesystem::path Demo_Dir2();

std::vector<uint8_t> File_Bytes(const std::filesystem::path& file);

// A 24-bit picture of the demo folder as its file holds it (rows bottom up, each padded to 4 bytes).
struct Bmp {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bytes;
    // The pixel (x, y) from the top, as r, g, b.
    std::array<uint8_t, 3> At(int x, int y) const {
        const int stride = (width * 3 + 3) & ~3;
        const size_t at = 54 + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) * 3;
        return {bytes[at + 2], bytes[at + 1], bytes[at]};
    }
};

// The picture at the game's path (`\` separated) in the demo folder; width and height 0 when the
// file is shorter than its header.
Bmp Bmp_Read(const std::string& game_path);

// A pixel of a picture, as r, g, b.
using Pixel = std::array<uint8_t, 3>;
// WCAG's relative luminance of a pixel, and the contrast of two (1 to 21).
double Luminance(const Pixel& p);
double Contrast(const Pixel& a, const Pixel& b);
// How many pixels of each colour a box of the picture holds.
std::map<Pixel, int> Colour_Counts(const Bmp& pic, const Box& b);
// The colour most of the counted pixels have: the ground that a box's writing stands on.
Pixel Commonest(const std::map<Pixel, int>& counts);

struct ScenarioFiles {
    int number = 0;
    sys_record system{};
    std::vector<kuni> provinces;
    std::vector<siro> castles;
    std::vector<daimyouk> houses;
    std::vector<bushog> groups;
    std::vector<busho> generals;
    std::vector<kans> titles;
    std::vector<kaisr> castle_renames;
    std::vector<kaibs> general_renames;
    std::vector<suiiki> seas;
    std::vector<std::string> comment_lines;  // syscmt.dat split at CR LF
};

ScenarioFiles Scenario_Read(int number);

struct MapMarkEntry {
    int16_t castle;
    uint16_t x;
    uint16_t y;
};

// One record of map\dccf.dll with its road list from map\ddccf.dll.
struct ProvinceMapFiles {
    uint16_t origin_x, origin_y;
    uint16_t first_castle, end_castle;
    uint16_t list_first[3], list_end[3];
    std::vector<int16_t> port_ids;                   // +24, 30 entries
    std::vector<MapMarkEntry> own;                   // +84, 30 entries
    std::vector<MapMarkEntry> lists[3];              // +264 (30), +444 (16), +540 (16)
    int8_t road_count;                               // ddccf byte 0
    std::vector<std::pair<int16_t, int16_t>> roads;  // the 49 pairs
};

std::vector<ProvinceMapFiles> Map_Read();

}  // namespace demo_test
