// The demo data tool: each module writes its part of the demo data folder. main.cpp calls one
// writer per module, in a fixed order; every writer is deterministic (the same bytes on every
// machine) and writes through plain file streams.
#pragma once

#include <filesystem>

// The world: scenarios rhgs1 to rhgs3, the scenario pack, the map tables and the empty save and
// history folders.
void Demo_Write_World(const std::filesystem::path& out);
