// The history files beside the save slots: the working files "rhist\ayud.dat" (turns) and
// "rhist\ayuk.dat" (battles) and each slot's copies "save\ayud.svN" and "save\ayuk.svN".
#include <string>

#include "core/debug_hook.h"
#include "core/save_file_types.h"
#include "flow/save_file.h"
#include "flow/save_slot_path.h"
#include "platform/files.h"

namespace {

// Deletes a history file only when it exists and holds a byte.
void Ayumi_File_Delete(const std::string& path) {
    if (plat::file_size(path) > 0)
        plat::remove_file(path);
}

// A history file copied over its target with the set; a missing source is an empty history: the
// target then goes when it holds a byte. False when the copy cannot be written whole.
bool Ayumi_File_Stage(const std::string& from, const std::string& to, plat::ReplaceSet& set) {
    const int64_t size = plat::file_size(from);
    if (size < 0) {
        if (plat::file_size(to) > 0)
            set.remove(to);
        return true;
    }
    if (!set.add_copy(from, to)) {
        Debug_Trace_Out("Ayumi_File_Copy", static_cast<int>(size), 0);
        return false;
    }
    return true;
}

// Copies a history file over its target; a missing source is an empty history and copies
// nothing. False when the copy failed or came out another size.
bool Ayumi_File_Copy(const std::string& from, const std::string& to) {
    const int64_t size = plat::file_size(from);
    if (size < 0)
        return true;
    if (!plat::copy_file(from, to, false) || plat::file_size(to) != size) {
        Debug_Trace_Out("Ayumi_File_Copy", static_cast<int>(size), 0);
        return false;
    }
    return true;
}

}  // namespace

int Ayumi_WorkFile_Delete() {
    Ayumi_File_Delete("rhist\\ayud.dat");
    Ayumi_File_Delete("rhist\\ayuk.dat");
    return 1;
}

int Ayumi_SlotFile_Delete(int slot) {
    if (!Save_Slot_Valid(slot, "Ayumi_SlotFile_Delete"))
        return 0;
    Ayumi_File_Delete(Save_Slot_Path("save\\ayud.sv", slot));
    Ayumi_File_Delete(Save_Slot_Path("save\\ayuk.sv", slot));
    return 1;
}

bool Ayumi_SlotFile_Stage(int slot, plat::ReplaceSet& set) {
    if (!Save_Slot_Valid(slot, "Ayumi_SlotFile_Stage"))
        return false;
    return Ayumi_File_Stage("rhist\\ayud.dat", Save_Slot_Path("save\\ayud.sv", slot), set) &&
           Ayumi_File_Stage("rhist\\ayuk.dat", Save_Slot_Path("save\\ayuk.sv", slot), set);
}

int Ayumi_SlotFile_Copy(int slot) {
    plat::ReplaceSet set;
    return Ayumi_SlotFile_Stage(slot, set) && set.commit() ? 1 : 0;
}

int Ayumi_SlotFile_Restore(int slot) {
    if (!Save_Slot_Valid(slot, "Ayumi_SlotFile_Restore"))
        return 0;
    const bool d = Ayumi_File_Copy(Save_Slot_Path("save\\ayud.sv", slot), "rhist\\ayud.dat");
    const bool k = Ayumi_File_Copy(Save_Slot_Path("save\\ayuk.sv", slot), "rhist\\ayuk.dat");
    return d && k ? 1 : 0;
}
