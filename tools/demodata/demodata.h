// The demo data writer: one writer per module, each filling its part of the output folder.
#pragma once

#include <filesystem>

// Every picture the picture sets and the screen changes load (kfz\, map\, movie\kasen.bmp).
void Demo_Write_Pictures(const std::filesystem::path& out);
