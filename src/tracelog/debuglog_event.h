// The event information log: a text file in Dpmf named by the moment it was begun (Japan time),
// holding turn headings, phase lines, event categories, event captions and subject lines of the
// update phase. Nothing in the game calls it; it reads the calendar and the game state and
// changes no game data.
#pragma once

#include <cstdint>

// Mode 0 names a new log and writes its title; mode 1 the turn heading; mode 2 the phase line;
// modes 3 (the category `kind`) and 4 (the caption of event `kind`) only in the update phase;
// mode 5 the subject line of `text` and event `kind`; any other mode nothing. The log is opened
// (created when missing) and closed at every call once it has a name. The close result: 1 when
// the file was open, else 0.
int DebugLog_EventJouhou_Write(uint32_t mode, int32_t kind, const char* text);
// The log's name made from the folder, the base name, the current date and time and the
// extension, kept for the calls that follow.
void DebugLog_EventFileName_Make(const char* folder, const char* base, const char* ext);
