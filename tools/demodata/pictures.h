// The demo pictures: the table of picture files and of the regions the game cuts from them, and
// the painters of the map pictures.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/gazou_ryouiki.h"
#include "picture_canvas.h"

// How one region of the pictures' table (core/gazou_ryouiki.h) is painted: one of its looks in a
// look of the painter, with its label. `cell` names a part of the look in the picture's
// coordinates of the region's first look (a cell of a grid, or a button on a bar), moved with the
// look; empty for the whole look. `files` narrows the pictures painted (0: every picture of the
// region). `bar_row` is the row of the bottom bar that the box's top stands for on the screen, for
// the pieces that lie on the bar.
struct RegionPaint {
    gazou_ryouiki_id id;
    int8_t look;
    Look kind;
    const char* label;  // CP932; "" for none
    uint32_t files = 0;
    Box cell = {0, 0, 0, 0};
    int8_t bar_row = 0;
};

// How a file's background is painted before its regions.
enum class Backdrop : uint8_t {
    Plain,         // one dark colour of the tint
    Title,         // the title background
    Wall,          // the house wall of a rank
    Siege,         // a siege background of a terrain (the tint)
    SiegeDamaged,  // a siege background of damage stage 1 to 4 (the digit before ".bmp"): smoke, fire and
                   // breaches growing with the stage
};

struct PictureFile {
    const char* file;  // pattern as above, "\" separated
    int width;
    int height;
    Backdrop backdrop;
    Rgb8 tint;
};

// The picture files written from the table, and how each region is painted, in painting order
// (a later paint lies over an earlier one).
std::span<const PictureFile> Demo_Picture_Files();
std::span<const RegionPaint> Demo_Region_Paints();
// The box a paint covers in its picture.
Box Demo_Paint_Box(const RegionPaint& p);
// Two regions that share pixels in the pictures of `files` on purpose, and why; any other two
// regions of one picture lie apart.
struct RegionOverlap {
    gazou_ryouiki_id a;
    gazou_ryouiki_id b;
    uint32_t files;
    const char* why;
};
std::span<const RegionOverlap> Demo_Region_Overlaps();
// The file names a pattern stands for.
std::vector<std::string> Demo_Picture_Names(const char* pattern);
// Paints every region of the table that lies in the picture `file` (a tint for its colours).
void Demo_Regions_Paint(Canvas& c, const std::string& file, Rgb8 tint);
// The set of the pictures' table a file name belongs to (gazou_file bits), 0 for none.
uint32_t Demo_Picture_Set(const std::string& file);

// The update phase's event pictures "event\eNN.bmp" (384 by 224), each painted in a colour of its
// own and captioned with what the update phase shows it for, on a dark plate that the caption reads
// on whatever the colour.
struct DemoEventPicture {
    int number;
    const char* caption;  // CP932
};
std::span<const DemoEventPicture> Demo_Event_Pictures();
// Their numbers, in the same order.
std::span<const int> Demo_Event_Numbers();
constexpr int kDemoEventWidth = 384;
constexpr int kDemoEventHeight = 224;
// The plate the caption stands on: one colour, inside a light rim.
constexpr Box kDemoEventPlate = {24, 76, 360, 144};

// The rank tint of the frame kits and walls (rank 0 to 6).
Rgb8 Demo_Rank_Tint(int rank);

// The map pictures: the whole-country maps, the piece pictures, the castle marks and the province
// maps (castles and roads where the world's map tables put them, when they are in `out`).
void Demo_Write_Map_Pictures(const std::filesystem::path& out);

// The field battle's maps "Battlemap\..." that the battles can ask for (terrain, weather, size
// class), each 800 by 358, drawn at (0, 26): a backdrop by terrain and weather, faint bands on the
// size class's lanes, a river down column 6 on the river maps; and the sheet of hill tiles and the
// cursor frame "Battlemap\oka_parts_all.bmp".
constexpr int kDemoBattleMapWidth = 800;
constexpr int kDemoBattleMapHeight = 358;
std::vector<std::string> Demo_Battle_Map_Names();
void Demo_Write_Battle_Pictures(const std::filesystem::path& out);
