// The reader of a streamed WAV file: the format block, and the data chunk read in pieces.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio.h"
#include "platform/riff.h"

// The reader's failure result (E_FAIL); success is 0.
constexpr int32_t WAVE_E_FAIL = static_cast<int32_t>(0x80004005u);

class wave_reader {
public:
    wave_reader() = default;               // no format yet
    ~wave_reader() { Wave_File_Close(); }  // closes the file and frees the format

    wave_reader(const wave_reader&) = delete;
    wave_reader& operator=(const wave_reader&) = delete;

    // Opens a RIFF WAVE file, reads its format block and rewinds to the data. 0 or WAVE_E_FAIL.
    int32_t Wave_Reader_Open(const char* file_name);
    // Back to the first byte of the data chunk.
    int32_t Wave_Reader_Rewind();
    // Reads up to `count` bytes of data; `*got` is what came (0 on failure).
    int32_t Wave_Reader_Read(uint32_t count, uint8_t* destination, uint32_t* got);
    int32_t Wave_File_Close();

    // The file length less 8: a one-shot track stops once this many bytes have played.
    uint32_t Riff_Size() const { return file.riff_size(); }

    std::unique_ptr<plat::WaveFormat> format;  // null until a file is open
    plat::RiffReader file;
    uint32_t data_left = 0;  // bytes of the data chunk not read yet
};
