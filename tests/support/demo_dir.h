// Where the tests that read the demo world find it.
#pragma once

#include <filesystem>

// The demo data folder: the one HADOU4_DEMO_DIR names (CTest gives the folder its fixture run of
// the demo data tool writes), else build/demo of the source tree (scripts/demo writes it).
std::filesystem::path Demo_Folder();
// Whether `dir` holds a demo world: the first scenario's generals and the map tables. Tests skip
// without one.
bool Demo_Folder_Present(const std::filesystem::path& dir);
