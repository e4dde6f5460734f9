// The demo data tool: each module writes its part of the demo data folder. demodata_main.cpp
// calls one writer per module, in a fixed order; every writer is deterministic (the same bytes on
// every machine) and writes through plain file streams.
#pragma once

#include <filesystem>

// The world: scenarios rhgs1 to rhgs3, the scenario pack, the map tables and the empty save and
// history folders.
void Demo_Write_World(const std::filesystem::path& out);
// Bgmsound\ (the music tracks and the slide cues) and EffectSound\ (the effect slots): every
// sound file the game names, synthesised.
void Demo_Write_Sounds(const std::filesystem::path& out);
// Every picture the picture sets and the screen changes load (kfz\, map\, movie\kasen.bmp); the
// province maps put their castles and roads where the world's map tables say, so it follows the
// world.
void Demo_Write_Pictures(const std::filesystem::path& out);
// Movie\ (the 28 pictures of the slide sequences: the opening, the endings, the prologue and
// epilogue of the final great war).
void Demo_Write_Slides(const std::filesystem::path& out);
