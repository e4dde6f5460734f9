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
};

struct TableEntry {
    const char* name;  // the table's name in the code (busho_table, sys_joutai, ...)
    void* data;
    size_t bytes;
    uint8_t fill;  // the byte the table holds when reset (0, or 0xFF for id tables)
    uint32_t flags;
};

std::span<const TableEntry> Table_Registry();
// Fills every registered table with its reset byte, then applies the start-up values that are
// not a plain fill (lists that start at 255 inside zeroed records and the like).
void Table_Registry_ResetAll();
