// The history files beside the save slots: the working files "rhist\ayud.dat" (turns) and
// "rhist\ayuk.dat" (battles) and each slot's copies "save\ayud.svN" and "save\ayuk.svN".
#include <cstring>
#include <string>

#include "core/ayumi_joutai.h"
#include "core/debug_hook.h"
#include "core/save_file_types.h"
#include "data/data_kensa.h"
#include "data/koyomi.h"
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

// A date as a count of turns, to compare two dates.
int32_t Turn_Count(uint16_t year, uint8_t turn) {
    return static_cast<int32_t>(year) * KOYOMI_TURN_MAX + turn;
}

// The turn history (of whole entries, checked) ends with the last turn whose update phase closed:
// each closing appends the entry of its turn, dated, so after the saved turn's update phase the
// last entry is that turn's, and while it ran an earlier one. A history cut at an entry's end
// lacks that entry, and one that ends later was not this game's when it was saved. A missing
// history is the game's without one (no history folder). False with the entry named.
bool Turn_History_End_Check(const std::string& path, uint16_t year, uint8_t turn, bool turn_closed) {
    const int64_t size = plat::file_size(path);
    if (size < 0)
        return true;
    const int64_t entries = size / AYUMI_TURN_ENTRY_BYTES;
    int32_t last = -1;
    if (entries > 0) {
        plat::File f = plat::open_read(path);
        uint8_t date[3] = {};
        if (!f || !f.seek((entries - 1) * AYUMI_TURN_ENTRY_BYTES) ||
            f.read(date, sizeof date) != sizeof date) {
            Debug_Trace_Out("Ayumi_SlotFile_Check", static_cast<int>(entries), 0);
            return false;
        }
        uint16_t y = 0;
        std::memcpy(&y, date, sizeof y);
        last = Turn_Count(y, date[2]);
    }
    const int32_t saved = Turn_Count(year, turn);
    if (turn_closed ? last == saved : last <= saved)
        return true;
    // The saved turn's entry is missing where it should follow; a later one is named itself.
    const int missing = static_cast<int>(last < saved ? entries : entries - 1);
    DataKensa_Tuuti(path.c_str(), kensa_ayumi_turn, kensa_kekka{missing, nullptr, 0, 0});
    return false;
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

int Ayumi_SlotFile_Check(int slot, uint16_t year, uint8_t turn, bool turn_closed) {
    if (!Save_Slot_Valid(slot, "Ayumi_SlotFile_Check"))
        return 0;
    const std::string turns = Save_Slot_Path("save\\ayud.sv", slot);
    const std::string battles = Save_Slot_Path("save\\ayuk.sv", slot);
    if (DataKensa_File(turns.c_str(), kensa_ayumi_turn) == 0 ||
        !Turn_History_End_Check(turns, year, turn, turn_closed))
        return 0;
    // The battle history has no entry a save fixes: a battle appends one only when it is large,
    // so the file is checked entry by entry alone.
    return DataKensa_File(battles.c_str(), kensa_ayumi_kassen);
}
