// The private copy of the data folder a headless run plays in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// Makes a fresh temporary folder holding the data folder: pictures and sounds (.bmp, .wav) are
// linked, as the game only reads them; the save/ and rhist/ folders (any letter case), which the
// game writes, and every other file are copied. Returns the folder, or an empty path with the
// reason in `error`.
std::filesystem::path Headless_Data_Copy(const std::filesystem::path& data, std::string& error);
// Removes the temporary folder (the links, not what they point to).
void Headless_Data_Remove(const std::filesystem::path& folder);

// The files of a run folder that are its own (not links), by path relative to it: size and time.
struct HeadlessFileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
};
using HeadlessFolderStamps = std::map<std::filesystem::path, HeadlessFileStamp>;
HeadlessFolderStamps Headless_Data_Stamps(const std::filesystem::path& folder);
// Copies what the run wrote into `keep`, each file at its path relative to the run folder: the
// save/ and rhist/ folders (any letter case) whole, FontSelectList.ini, and every other file of
// the run folder's own that is not in `before` or changed since. Links (the data folder's
// pictures and sounds) are never copied. `keep` is made when missing; a file there is replaced.
// False with the reason in `error` when a copy cannot be made.
bool Headless_Data_Keep(const std::filesystem::path& folder, const HeadlessFolderStamps& before,
                        const std::filesystem::path& keep, std::string& error);
