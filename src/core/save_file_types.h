// The named numbers of the save slots and the saved-game file: slot count, signatures, the fixed
// sizes of the file's head and tail, and the state byte of a save made in the second strategy
// phase.
#pragma once

#include <cstddef>
#include <cstdint>

// Slots 0 to 7; the only file names built from a value.
constexpr int kSaveSlotCount = 8;

// The two signature texts opening every saved-game file, each NUL-padded to 20 bytes.
inline constexpr char kSaveSignature1[] = "(C)Marrowlane";
inline constexpr char kSaveSignature2[] = "Tollwick(C)";
constexpr size_t kSaveSignatureLen = 20;

// The head before the chunk passes and the tail after them.
constexpr size_t kSaveHeadBytes = 4848;
constexpr size_t kSaveTailBytes = 26801;
// The records of the chunk passes, without their 16-bit counts.
constexpr size_t kSaveChunkRecordBytes = 1628110;
// The tables of the chunk passes, each with a 16-bit count per pass until it is complete.
constexpr size_t kSaveChunkTables = 11;
// The passes a save may hold: a writer draws each table's count anew every pass, so the number of
// passes (and the file's length) differs from save to save, but a save of more passes than this
// would need a table to draw nothing a thousand times over.
constexpr size_t kSavePassMax = 1024;
// The longest saved-game file: a longer one is no save and is refused before it is read. Bytes
// after the tail (the end of a longer earlier save of the slot) are read past within it.
constexpr size_t kSaveFileMaxBytes =
    kSaveHeadBytes + kSaveChunkRecordBytes + 2 * kSaveChunkTables * kSavePassMax + kSaveTailBytes;

// The directory record's state byte for a save made in the second strategy phase.
constexpr uint8_t kSinarioStateKassen = 99;
