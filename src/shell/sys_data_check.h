// The start-up check of the data folder: what the game cannot run without must be there before
// the opening starts and before anything is written into the folder.
#pragma once

#include <cstddef>

// The scenarios whose folders must be present (the ones the new-game screen offers).
constexpr int SYS_DATA_SCENARIOS = 3;
// The tables of a scenario folder the game cannot play without. The rename tables may be missing
// (no renames) and so may the comment texts (nothing is shown).
constexpr int SYS_DATA_SCENARIO_FILES = 8;
extern const char* const sys_data_scenario_files[SYS_DATA_SCENARIO_FILES];

// Writes the game path ("rhgs1", "map\ddccf.dll") of the first thing missing from the data
// folder into `out` and returns 1; 0 when everything is there. In order: the scenario folders
// and their tables, the scenario pack, the two map tables, the opening's pictures. Names match
// without regard to letter case.
int Sys_Data_Missing_Get(char* out, size_t size);
// The text that names the missing file and asks for the game to be started in its data folder.
void Sys_Data_Message_Make(char* out, size_t size, const char* missing);
// The start-up step: 1 when nothing is missing; else one message box naming the first missing
// file, and 0.
int Sys_Data_Check();
