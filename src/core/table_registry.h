// The registry of the game's global tables: every table the game resets, saves or checks is
// listed once here, so no path can forget one. Test fixtures reset through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum TableFlag : uint32_t {
    kTableScenario = 1u << 0,     // cleared and loaded with a new game's scenario
    kTableSaved = 1u << 1,        // written whole into a save file and read back whole
    kTableMemoryOnly = 1u << 2,   // lives in memory only
    kTableStartValues = 1u << 3,  // reset applies start values beyond the fill byte
    kTableStartUp = 1u << 4,      // memory only, set up by the program's start (the window, the fonts,
                                  // the map tables, a scene change under way) and kept by a new game
};

struct TableEntry {
    const char* name;  // the table's name in the code (busho_table, sys_joutai, ...)
    void* data;
    size_t bytes;
    uint8_t fill;  // the byte the table holds when reset (0, or 0xFF for id tables and none values)
    uint32_t flags;
    void (*start)();         // the record's start value beyond the fill, applied after it; null when none
    size_t saved_bytes = 0;  // a saved table a save writes only the first bytes of; 0 whole
};

// The bytes of a saved table that a save writes and a load reads back (0 for a table not saved).
inline size_t Table_Saved_Bytes(const TableEntry& e) {
    if ((e.flags & kTableSaved) == 0)
        return 0;
    return e.saved_bytes != 0 ? e.saved_bytes : e.bytes;
}

std::span<const TableEntry> Table_Registry();
// Fills every registered table with its reset byte, then applies the start-up values that are
// not a plain fill (lists that start at 255 inside zeroed records and the like): the state the
// game is in once its start-up has run.
void Table_Registry_ResetAll();
// Resets every memory-only table but those of the program's start-up to its fill and start value:
// the state a new game and a load begin from, before the scenario or the save is read over it, so
// nothing of an earlier game in the process carries over.
void Table_Registry_Game_Reset();
// Resets one registered table (the address of its first byte) to its fill and its record's start
// value. 1, or 0 (to the debug hook) for an address the registry does not list.
int Table_Registry_Reset(const void* table);
// The fields the opening's start gives their start values inside records that keep the rest (the
// window, the fonts and the sound switch live beside them): the final battle's camps, the command
// bar's press marks, the opposing house, the panel's pointed castle and general, the slider and arrow presses
// and the click mark.
void Table_Registry_StartFields_Set();
