// The demo world: its fixed geography (provinces, castles, roads, ports, sea areas and the marks
// of the province maps), shared by every scenario, and the scenarios built on it. The picture
// module reads the geography too, so that the province maps show the castles and roads where the
// map tables put them.
#pragma once

#include <array>
#include <cstdint>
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

namespace demo {

// ---- Constant tables (world_tables.cpp) ----

struct ProvinceInfo {
    const char* name;   // CP932, at most 5 bytes
    uint8_t region1;    // division 1, 1..9
    uint8_t region2;    // division 2, 0..9
    uint8_t castles;    // castles of the province, stored together in province order
    bool coastal;       // sea or lake shore (ports stand only in such provinces)
    int16_t cx, cy;     // place on the country, east and south growing (for directions only)
    uint16_t koku_man;  // kokudaka of the province in units of 10,000 koku
};
extern const ProvinceInfo kProvinces[KUNI_MAX];

// Province pairs that touch by land (or by a short crossing); they carry the roads between
// provinces and make both neighbour lists.
struct ProvinceLink {
    uint8_t a;
    uint8_t b;
};
extern const std::vector<ProvinceLink> kProvinceLinks;

struct SeaAreaInfo {
    const char* name;                   // CP932, at most 7 bytes
    std::array<uint8_t, 4> neighbours;  // every sea area has four
};
extern const SeaAreaInfo kSeaAreas[SUIIKI_MAX];
// The sea area of each port castle (port castle, area).
struct PortArea {
    int16_t castle;
    uint8_t area;
};
extern const std::vector<PortArea> kPortAreas;

// Class of each court title (kansyoku_kaikyuu): 0 highest .. 18 lowest.
uint8_t Kans_Class(int title);

// ---- Geography (world_geography.cpp) ----

struct Point {
    int x;
    int y;
};

// A road between two castles; each end lists it among its links.
struct Road {
    int16_t a;
    int16_t b;
    uint8_t travel_cost;
    uint8_t terrain;  // 0 plain, 1 wasteland, 2 river, 3 pass
    uint16_t road_value;
    std::string place;  // the battlefield's name, CP932, at most 8 bytes
};

struct CastleGeo {
    std::string name;  // CP932, at most 8 bytes
    int province = 0;
    int map_part = 0;  // province 0 has two map pictures: 0 part a, 1 part b
    Point mark{};      // castle mark on its province map picture
    bool port = false;
    Point port_mark{};  // port mark on the same picture
    int sea_area = -1;
    std::vector<int> roads;  // indices into Geography::roads, in link-slot order
    // Values every scenario starts from.
    uint8_t terrain = 0;
    uint8_t kind = 0;
    uint8_t level = 0;
    uint8_t max_level = 0;
    uint16_t fighting_capacity = 0;
    int32_t kokudaka = 0;
    int32_t max_kokudaka = 0;
    int32_t development = 0;
    uint16_t town = 0;
    uint16_t max_town = 0;
    int16_t port_level = -1;
    std::array<int16_t, 3> ships{};
    int32_t mine = -1;
    int32_t max_mine = -1;
    uint8_t support = 0;
    uint8_t public_order = 0;
    uint8_t separation = 0;
    uint8_t separation_step = 0;
    uint16_t soldier_rate = 0;
    uint8_t economy_level = 0;
    uint8_t training = 0;
};

struct MapMark {
    int16_t castle;
    Point at;
};

// What one province map shows besides its own castles, and its road markers.
struct ProvinceMap {
    std::vector<MapMark> ports;        // ports of its own castles (map list 1)
    std::vector<MapMark> others;       // castles of other provinces at the map's edge (list 2)
    std::vector<MapMark> other_ports;  // the ports of those castles (list 3)
    // Road markers: the road painted in red value v is pair v - 1 (castle, neighbour).
    std::vector<std::pair<int16_t, int16_t>> road_pairs;
};

struct Geography {
    std::vector<CastleGeo> castles;  // by castle id
    std::vector<Road> roads;
    std::vector<ProvinceMap> maps;  // by province
    std::array<int, KUNI_MAX> first_castle{};
    std::array<int, KUNI_MAX> end_castle{};
    std::array<std::vector<int>, KUNI_MAX> neighbours;  // neighbouring provinces, ascending
};

// Built once; the same on every call and every machine.
const Geography& Demo_Geography();

// ---- Names (world_names.cpp) ----

// Draws names without repeats within one pool.
class NamePool {
public:
    explicit NamePool(std::vector<std::string> names) : names_(std::move(names)) {}
    template <class Random>
    std::string Take(Random& random) {
        const int i = random.Below(static_cast<int>(names_.size()));
        std::string name = names_[i];
        names_[i] = names_.back();
        names_.pop_back();
        return name;
    }
    size_t Left() const { return names_.size(); }

private:
    std::vector<std::string> names_;
};

// Distinct castle names of two characters; the first 600 are the castles' own, later ones serve
// for renames.
std::vector<std::string> Castle_Names(size_t count);
std::vector<std::string> Family_Names();            // distinct invented family names
std::vector<std::string> Given_Names();             // distinct invented given names
std::vector<std::string> Place_Names(int terrain);  // battlefield names of a road terrain
// The first double-byte character of a CP932 text.
std::string First_Character(const std::string& text);

// ---- Scenarios (world_scenario.cpp, world_records.cpp) ----

struct Scenario {
    int number = 0;  // 1..3, the folder rhgs<number>
    std::vector<busho> generals;
    std::vector<bushog> groups;
    std::vector<siro> castles;
    std::vector<kuni> provinces;
    std::vector<daimyouk> houses;
    sys_record system{};
    std::vector<kans> titles;
    std::vector<suiiki> seas;
    std::vector<kaisr> castle_renames;
    std::vector<kaibs> general_renames;
    std::array<std::string, 3> comment;  // title line and two description lines, CP932
};

Scenario Demo_Scenario_Build(int number);

// The court titles and sea areas, the same in every scenario.
std::vector<kans> Demo_Kans_Table();
std::vector<suiiki> Demo_Suiiki_Table();

// The two map files, as their byte images.
std::vector<uint8_t> Demo_Dccf_Image();
std::vector<uint8_t> Demo_Ddccf_Image();

// A text copied into a fixed field: cut at a character boundary to fit, NUL-padded.
void Text_Set(char* field, size_t width, const std::string& text);

}  // namespace demo
