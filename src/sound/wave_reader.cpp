// The streamed WAV reader.
#include "sound/wave_reader.h"

#include <cstring>

#include "platform/le_bytes.h"
#include "platform/riff.h"

// Cleared first, so every failure below leaves the reader with no format.
int32_t wave_reader::Wave_Reader_Open(const char* file_name) {
    format.reset();
    if (file_name == nullptr || !file.open(file_name, "WAVE")) {
        return WAVE_E_FAIL;
    }
    uint32_t fmt_size = 0;
    uint8_t head[plat::kWaveFormatBytes];
    size_t got = 0;
    // The fmt chunk must hold at least the fixed format block; a shorter chunk or a short read
    // closes the file and fails.
    if (!file.find_chunk("fmt ", fmt_size) || fmt_size < sizeof head || !file.read(head, sizeof head, got) ||
        got != sizeof head) {
        Wave_File_Close();
        return WAVE_E_FAIL;
    }
    auto f = std::make_unique<plat::WaveFormat>(plat::wave_format_decode(head));
    if (f->format_tag != plat::kWaveFormatPcm) {
        // Other formats carry cbSize and that many extra bytes; the device decides on them.
        uint8_t cb[2];
        if (!file.read(cb, sizeof cb, got) || got != sizeof cb) {
            Wave_File_Close();
            return WAVE_E_FAIL;
        }
        // The extra byte count is the little-endian cbSize; a count of zero reads nothing more.
        f->extra.resize(plat::le16(cb));
        if (!f->extra.empty() &&
            (!file.read(f->extra.data(), f->extra.size(), got) || got != f->extra.size())) {
            Wave_File_Close();
            return WAVE_E_FAIL;
        }
    }
    format = std::move(f);
    // The open's result is the rewind's, which also sets data_left to the size of the data chunk.
    return Wave_Reader_Rewind();
}

int32_t wave_reader::Wave_Reader_Rewind() {
    uint32_t size = 0;
    if (!file.rewind_to_data(size)) {
        data_left = 0;
        return WAVE_E_FAIL;
    }
    data_left = size;
    return 0;
}

int32_t wave_reader::Wave_Reader_Read(uint32_t count, uint8_t* destination, uint32_t* got) {
    *got = 0;
    // Reads never run past the data chunk: with 1000 bytes left and a count of 4096, 1000 come and
    // data_left drops to 0; the next call returns 0 with *got 0, which is how the end of the data
    // shows.
    const uint32_t n = count < data_left ? count : data_left;
    size_t read = 0;
    if (n > 0 && (!file.read(destination, n, read) || read != n)) {
        return WAVE_E_FAIL;
    }
    data_left -= n;
    *got = n;
    return 0;
}

int32_t wave_reader::Wave_File_Close() {
    file.close();
    format.reset();
    data_left = 0;
    return 0;
}
