// The slot number check and the file names of a slot, shared by the save file and the history
// copies.
#pragma once

#include <string>

#include "core/debug_hook.h"
#include "core/save_file_types.h"

// 1 for a slot 0 to 7; any other value is an internal error (to the debug hook under `where`).
inline bool Save_Slot_Valid(int slot, const char* where) {
    if (slot >= 0 && slot < kSaveSlotCount)
        return true;
    Debug_Trace_Out(where, slot, 0);
    return false;
}

// A slot's file name: the prefix ("save\qov4.sv") and the slot's digit.
inline std::string Save_Slot_Path(const char* prefix, int slot) {
    std::string path(prefix);
    path.push_back(static_cast<char>('0' + slot));
    return path;
}
