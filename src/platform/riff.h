// WAV files: a reader of RIFF files that checks every header, and a writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/audio.h"
#include "platform/files.h"

namespace plat {

// The bytes every "fmt " chunk begins with: tag, channels, rate, bytes a second, block align and
// bits, little-endian.
constexpr size_t kWaveFormatBytes = 16;
// Those bytes as a format (no extra bytes), and a format as those bytes.
WaveFormat wave_format_decode(const uint8_t* bytes);
void wave_format_encode(const WaveFormat& format, uint8_t* bytes);

// Reads the chunks of one RIFF form. Every chunk header must lie inside the form; a chunk whose
// length runs past the end of the file is cut at the end of the file.
class RiffReader {
public:
    // Opens a game path; the file must start with "RIFF" and the form type (4 characters).
    bool open(std::string_view game_path, std::string_view form_type = "WAVE");
    void close();
    bool is_open() const { return file_.ok(); }

    // The file length less 8, as the RIFF header would give it for a whole file.
    uint32_t riff_size() const { return riff_size_; }

    // Finds the first chunk with this 4-character id among the form's chunks and makes it the
    // current chunk, positioned at its start. `size` is its length (cut to the file).
    bool find_chunk(std::string_view id, uint32_t& size);
    // Reads up to `bytes` bytes of the current chunk, never past its end. `got` is what came;
    // false when the file gave fewer bytes than the chunk still held.
    bool read(void* dst, size_t bytes, size_t& got);
    // Bytes of the current chunk not read yet.
    uint32_t chunk_left() const { return chunk_left_; }
    // Back to the start of the "data" chunk: the form's chunks are searched again.
    bool rewind_to_data(uint32_t& size) { return find_chunk("data", size); }

private:
    File file_;
    int64_t file_length_ = 0;
    int64_t form_end_ = 0;  // end of the form's chunks (the RIFF length, cut to the file)
    uint32_t riff_size_ = 0;
    uint32_t chunk_left_ = 0;
};

// Writes a PCM WAV file (a "fmt " chunk of 16 bytes and a "data" chunk). For tools and tests.
bool write_wav(const std::filesystem::path& file, const WaveFormat& format, const void* data, size_t bytes);

}  // namespace plat
