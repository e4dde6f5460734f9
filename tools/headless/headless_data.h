// The private copy of the data folder a headless run plays in.
#pragma once

#include <filesystem>
#include <string>

// Makes a fresh temporary folder holding the data folder: the save/ and rhist/ folders (any
// letter case), which the game writes, are copied; every other file is linked, as the game only
// reads it. Returns the folder, or an empty path with the reason in `error`.
std::filesystem::path Headless_Data_Copy(const std::filesystem::path& data, std::string& error);
// Removes the temporary folder (the links, not what they point to).
void Headless_Data_Remove(const std::filesystem::path& folder);
