// The command-execution trace: for each daimyo house a text file, "Dpmf\" + its name + ".TXT",
// to which every call appends one piece of the record of the commands the house carries out (the
// turn header; a command's opening, selection, closing and after-values pieces), or a dump of the
// strategy phase's army slots, army groups and reinforcements, or a note of a guerrilla-sortie
// decision. Nothing in the game calls it; it reads the tables and the command work records and
// changes nothing but its file.
#pragma once

#include <cstdint>

// The piece of `kind` (0 turn header; 1 to 22 politics, personnel and succession; 23 to 55
// diplomacy; 56 to 74 armaments; 75 to 78 strategy; 100 to 111 the dumps and notes) at `step` (0
// opening, 1 selection, 2 closing, 4 after-values; kind 101 the army slot, kinds 103 and 104 the
// army group) appended to the given house's file. A kind or step that writes nothing still opens
// the file. A house that is none, an army slot or group outside its table, or a list count above
// its list's room writes nothing and goes to the debug hook.
void DebugLog_Meirei_Write(int8_t house, int16_t kind, int16_t step);
