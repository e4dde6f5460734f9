// Small WAV fixtures for the audio tests: formats, sample patterns in which every frame differs,
// RIFF images built chunk by chunk, and a private data folder per test process.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace audio_test {

// Sets only the PCM fields the tests read; block_align is channels times bytes per sample, so
// Pcm(22050, 16, 2) gives 4 bytes per frame and 88,200 bytes per second.
inline plat::WaveFormat Pcm(uint32_t rate, uint16_t bits, uint16_t channels) {
    plat::WaveFormat f;
    f.format_tag = plat::kWaveFormatPcm;
    f.channels = channels;
    f.samples_per_sec = rate;
    f.bits_per_sample = bits;
    f.block_align = static_cast<uint16_t>(channels * bits / 8);
    f.avg_bytes_per_sec = rate * f.block_align;
    return f;
}

// The value of one sample as the device plays it (16-bit), before any resampling.
inline int16_t Device_Sample(const plat::WaveFormat& f, const std::vector<uint8_t>& data, size_t frame,
                             int ch) {
    // A mono file yields the same sample for both device channels, so `ch` is used only when the
    // format has two channels.
    const size_t c = f.channels == 2 ? static_cast<size_t>(ch) : 0;
    if (f.bits_per_sample == 8) {
        // 8-bit data is unsigned around 128: byte 128 becomes 0, and byte 255 becomes 127 * 256 =
        // 32,512.
        return static_cast<int16_t>((static_cast<int>(data[frame * f.block_align + c]) - 128) * 256);
    }
    const size_t at = frame * f.block_align + c * 2;
    // 16-bit samples are little-endian, and going through uint16_t keeps values above 0x7FFF
    // negative, so the bytes FF FF give -1.
    return static_cast<int16_t>(static_cast<uint16_t>(data[at] | (data[at + 1] << 8)));
}

// `frames` frames in which neighbouring frames and channels differ and none is silent.
inline std::vector<uint8_t> Pattern(const plat::WaveFormat& f, uint32_t frames, uint32_t seed) {
    std::vector<uint8_t> data(static_cast<size_t>(frames) * f.block_align);
    for (uint32_t i = 0; i < frames; ++i) {
        for (int c = 0; c < f.channels; ++c) {
            // Using i + 1 keeps frame 0 from multiplying to 0, and the seed and channel terms give
            // each track and each channel its own values.
            uint32_t h = (i + 1) * 2654435761u ^ (seed * 40503u + static_cast<uint32_t>(c) * 97u);
            h ^= h >> 15;
            if (f.bits_per_sample == 8) {
                uint8_t v = static_cast<uint8_t>(h >> 8);
                // 128 is 8-bit silence and 0 is 16-bit silence; both are bumped by one, so the
                // silence checks can tell padding from pattern data.
                data[i * f.block_align + c] = v == 128 ? 129 : v;
            } else {
                uint16_t v = static_cast<uint16_t>(h >> 8);
                if (v == 0) {
                    v = 1;
                }
                data[i * f.block_align + c * 2] = static_cast<uint8_t>(v);
                data[i * f.block_align + c * 2 + 1] = static_cast<uint8_t>(v >> 8);
            }
        }
    }
    return data;
}

// Appends v low byte first, the order RIFF fields are stored in.
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

// Writes only the 16-byte plain format header; a caller that needs more appends it, as the ADPCM
// case appends four bytes.
inline std::vector<uint8_t> Fmt_Body(const plat::WaveFormat& f) {
    std::vector<uint8_t> b;
    auto put16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    put16(f.format_tag);
    put16(f.channels);
    Put32(b, f.samples_per_sec);
    Put32(b, f.avg_bytes_per_sec);
    put16(f.block_align);
    put16(f.bits_per_sample);
    return b;
}

struct Chunk {
    std::string id;  // 4 characters
    std::vector<uint8_t> body;
    // A non-negative length lets a chunk claim a size other than its body, while the bytes written
    // are always the body.
    int64_t length = -1;  // the length field; -1: the body's size
};

// "RIFF" <length> <form> and the chunks, each padded to an even size.
inline std::vector<uint8_t> Riff_Image(const std::vector<Chunk>& chunks, const std::string& form = "WAVE") {
    // The four zero bytes hold the RIFF size until every chunk has been written.
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    out.insert(out.end(), form.begin(), form.end());
    for (const Chunk& c : chunks) {
        out.insert(out.end(), c.id.begin(), c.id.end());
        Put32(out, c.length < 0 ? static_cast<uint32_t>(c.body.size()) : static_cast<uint32_t>(c.length));
        out.insert(out.end(), c.body.begin(), c.body.end());
        // An odd body gets one pad byte, which the chunk's length field does not count.
        if (c.body.size() % 2 == 1) {
            out.push_back(0);
        }
    }
    // The RIFF size counts everything after its 8-byte header, including the form name: a WAV with
    // 4 data bytes gives 4 + 24 + 12 = 40.
    const uint32_t riff = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) {
        out[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    }
    return out;
}

inline std::vector<uint8_t> Wav_Image(const plat::WaveFormat& f, const std::vector<uint8_t>& data) {
    return Riff_Image({{"fmt ", Fmt_Body(f)}, {"data", data}});
}

inline void Write_File(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // Creates subfolders such as Bgmsound, then truncates any earlier file of that name, so a case
    // that replaces a file leaves no old bytes.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder of this test process, removed by the destructor.
class Temp_Folder {
public:
    explicit Temp_Folder(const std::string& name) {
        // The process id and the counter keep folders apart between parallel test processes and
        // within one; remove_all clears a leftover with the same name.
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("hadou4-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Temp_Folder() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted so that only one object ever removes the folder.
    Temp_Folder(const Temp_Folder&) = delete;
    Temp_Folder& operator=(const Temp_Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace audio_test
