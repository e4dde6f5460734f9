// The demo pictures: the table of picture files and of the regions the game cuts from them, and
// the painters of the map pictures.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "picture_canvas.h"

// A region of a picture file, painted as what the game uses it for. The file pattern may hold
// "#" for the rank digits 1 to 7 (frame kits), "%" for 0 to 6 (walls) and "[abc]" for a set of
// letters.
struct PictureRegion {
    const char* file;
    Box box;
    Look look;
    const char* label;  // CP932; "" for none
};

// How a file's background is painted before its regions.
enum class Backdrop : uint8_t {
    Plain,         // one dark colour of the tint
    Kit,           // the frame kit of a rank
    Title,         // the title background
    Wall,          // the house wall of a rank
    Siege,         // a siege background (the terrain word in the label)
    SiegeDamaged,  // a siege background of damage stage 1 to 4 (the digit before ".bmp"): smoke, fire and
                   // breaches growing with the stage
    Panel,         // a labelled panel for screens not built yet
};

struct PictureFile {
    const char* file;  // pattern as above, "\" separated
    int width;
    int height;
    Backdrop backdrop;
    Rgb8 tint;
    const char* label;
};

// The one table of picture files and regions; later screens extend it.
std::span<const PictureFile> Demo_Picture_Files();
std::span<const PictureRegion> Demo_Picture_Regions();
// Two regions of the files a pattern names that overlap on purpose (any other overlap of two
// regions of one file is a mistake of the table).
struct PictureOverlap {
    const char* file;
    Box a;
    Box b;
};
std::span<const PictureOverlap> Demo_Picture_Overlaps();
// The file names a pattern stands for.
std::vector<std::string> Demo_Picture_Names(const char* pattern);

// The numbers of the event pictures "event\eNN.bmp" (384 by 224), each painted in a colour of
// its own and labelled with its number.
std::span<const int> Demo_Event_Numbers();
constexpr int kDemoEventWidth = 384;
constexpr int kDemoEventHeight = 224;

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
