// Save slots, the save file and the copies of the history files beside the slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/data_kensa.h"
#include "platform/files.h"

// One record or table of the saved-game file, in file order.
struct save_file_part {
    const char* name;
    void* data;
    size_t bytes;
};
// One table of the chunk passes: its records, their size and the modulus of a drawn count.
struct save_chunk_table {
    const char* name;
    void* data;
    int count;
    int record_bytes;
    int draw_k;
};
// The head after the two signatures, the tables of the chunk passes, and the tail: what a save
// writes and a load reads back, in that order.
std::span<const save_file_part> Save_File_Head();
std::span<const save_chunk_table> Save_File_Chunks();
std::span<const save_file_part> Save_File_Tail();

// What a value check found sound: each table's bytes as they were when they passed. A later check
// with the same memo checks only the records that changed since (the check of a record depends on
// its bytes and number alone), which lets a long run check its tables after every step.
struct SaveValuesMemo {
    std::vector<std::vector<uint8_t>> passed;
};

// The value check a load makes, over the running game's records as a save would hold them: 1
// when every value lies in its range, else 0 with the record kind and the first fault. With a
// memo, records unchanged since they last passed are not checked again.
int Save_Values_Check(const kensa_record** kensa, kensa_kekka* kekka, SaveValuesMemo* memo = nullptr);

// Writes the running game into slot 0 to 7: the history copies, the slot file and its directory
// record, each written whole beside the old one and then put in place together. 1, or 0 when any
// of it failed (the reason goes to the debug hook); the slot, its record and its history copies
// are then as they were.
int Save_Slot_Write(int slot);
// Replaces the running game with the one of slot 0 to 7. The file is checked whole first: a file
// that fails changes nothing of the running game. 1, or 0 on failure.
int Save_Slot_Load(int slot);
// Whether the load would take slot 0 to 7: its file and history copies checked as the load checks
// them, a damaged value named in the load's message box. Changes nothing of the running game. 1, or
// 0 when the load would refuse the slot.
int Save_Slot_Check(int slot);
// Reads the directory "Save\sinario.dll" into sinario_file as the file holds it (a missing file
// reads as eight empty slots). 1, or 0 when the file exists and cannot be read.
int Sinario_File_Read();
// 1 when the directory shows a slot in use (a year not 0), else 0; reads the directory.
int Save_SlotSiyou_Exists();
// Reads the directory as Save_SlotSiyou_Exists does, keeping it empty when it cannot be read, so
// that the directory in memory answers Save_SlotSiyou_Kept until it is read again.
void Save_SlotSiyou_Look();
// 1 when the directory in memory shows a slot in use, else 0; reads nothing.
int Save_SlotSiyou_Kept();
// 1 when the slot's record in memory is in use, else 0.
int Save_SlotSiyou_Check(int slot);
// 1 when the slot's file is present but the directory as last read does not hold its record as a
// save wrote it (a directory cut short, lengthened or missing, or a blank record): the slot
// screen cannot show the slot's game and the load refuses it. Else 0.
int Save_SlotKiroku_Yomenai(int slot);

// Deletes the working history files "rhist\ayud.dat" and "rhist\ayuk.dat" (each only when it
// exists and is not empty). 1.
int Ayumi_WorkFile_Delete();
// The same for the slot's copies "save\ayud.svN" and "save\ayuk.svN". 1.
int Ayumi_SlotFile_Delete(int slot);
// Copies the working history files beside the slot, replacing what is there; a missing working
// file leaves no copy. 1, or 0 when a copy failed (the old copies are then kept).
int Ayumi_SlotFile_Copy(int slot);
// The same copies written into `set`, to land with the files of a save. False when a copy
// cannot be written.
bool Ayumi_SlotFile_Stage(int slot, plat::ReplaceSet& set);
// Copies the slot's history files back over the working ones; a missing copy is skipped. 1, or 0
// when a copy failed.
int Ayumi_SlotFile_Restore(int slot);
// Checks the slot's history copies as the load takes them, for a game saved at `year` and `turn`,
// after the update phase of that turn closed or not (`turn_closed`): every entry's values, whole
// entries only, and the turn history ending with the last turn whose update phase closed (the
// saved turn, or an earlier one while its update phase ran). A missing copy is an empty history.
// 1, or 0 with the damaged file and entry named to the player.
int Ayumi_SlotFile_Check(int slot, uint16_t year, uint8_t turn, bool turn_closed);
