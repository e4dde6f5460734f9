// The RIFF reader and the WAV writer.
#include "platform/riff.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/le_bytes.h"

namespace plat {

namespace {

constexpr int64_t kFormStart = 12;  // "RIFF", length, form type

// A four-character chunk id (no terminating NUL in the file).
void put_id(uint8_t* p, std::string_view id) {
    for (size_t i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(id[i]);
    }
}

}  // namespace

WaveFormat wave_format_decode(const uint8_t* bytes) {
    WaveFormat f;
    f.format_tag = le16(bytes);
    f.channels = le16(bytes + 2);
    f.samples_per_sec = le32(bytes + 4);
    f.avg_bytes_per_sec = le32(bytes + 8);
    f.block_align = le16(bytes + 12);
    f.bits_per_sample = le16(bytes + 14);
    return f;
}

void wave_format_encode(const WaveFormat& format, uint8_t* bytes) {
    put_le16(bytes, format.format_tag);
    put_le16(bytes + 2, format.channels);
    put_le32(bytes + 4, format.samples_per_sec);
    put_le32(bytes + 8, format.avg_bytes_per_sec);
    put_le16(bytes + 12, format.block_align);
    put_le16(bytes + 14, format.bits_per_sample);
}

// Any earlier file is closed first, so a failed open leaves the reader closed.
bool RiffReader::open(std::string_view game_path, std::string_view form_type) {
    close();
    if (form_type.size() != 4) {
        return false;
    }
    file_ = open_read(game_path);
    if (!file_.ok()) {
        return false;
    }
    file_length_ = file_.size();
    uint8_t head[12];
    size_t got = 0;
    // A file whose length less 8 does not fit 32 bits is refused, since riff_size_ holds that
    // value. got is assigned inside the test only to check that a full 12-byte header came.
    if (file_length_ < kFormStart || file_length_ - 8 > INT64_C(0xFFFFFFFF) ||
        (got = file_.read(head, sizeof head)) != sizeof head || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, form_type.data(), 4) != 0) {
        close();
        return false;
    }
    // The form ends at its declared length cut to the file: a 1000-byte file declaring 5000 ends
    // at 1000, and one declaring 100 ends at 108.
    form_end_ = std::min<int64_t>(file_length_, 8 + static_cast<int64_t>(le32(head + 4)));
    // This is taken from the real file length, not from the header's length field.
    riff_size_ = static_cast<uint32_t>(file_length_ - 8);
    return true;
}

void RiffReader::close() {
    file_.close();
    file_length_ = 0;
    form_end_ = 0;
    riff_size_ = 0;
    chunk_left_ = 0;
}

bool RiffReader::find_chunk(std::string_view id, uint32_t& size) {
    // Both are cleared first, so after a failed search read gives nothing.
    size = 0;
    chunk_left_ = 0;
    if (!file_.ok() || id.size() != 4) {
        return false;
    }
    int64_t pos = kFormStart;
    // Only a chunk whose whole 8-byte header lies inside the form is looked at.
    while (pos + 8 <= form_end_) {
        uint8_t head[8];
        if (!file_.seek(pos) || file_.read(head, sizeof head) != sizeof head) {
            return false;
        }
        // The length is widened to 64 bits, so data + length cannot overflow. A length of 5 puts
        // the next header at data + 6, past the pad byte.
        const int64_t length = le32(head + 4);
        const int64_t data = pos + 8;
        if (std::memcmp(head, id.data(), 4) == 0) {
            // A chunk whose data starts at 990 and claims 100 bytes in a 1000-byte file gets 10.
            // The file is left just after the chunk's header, where read begins.
            size = static_cast<uint32_t>(std::min(length, file_length_ - data));
            chunk_left_ = size;
            return true;
        }
        // Chunks start on even offsets.
        pos = data + length + (length & 1);
    }
    return false;
}

bool RiffReader::read(void* dst, size_t bytes, size_t& got) {
    got = 0;
    if (!file_.ok()) {
        return false;
    }
    // Reads continue from the file position that find_chunk left. A request of 0, or one on an
    // exhausted chunk, reads nothing and succeeds.
    const size_t want = std::min<size_t>(bytes, chunk_left_);
    got = want == 0 ? 0 : file_.read(dst, want);
    chunk_left_ -= static_cast<uint32_t>(got);
    return got == want;
}

bool write_wav(const std::filesystem::path& file, const WaveFormat& format, const void* data, size_t bytes) {
    // The RIFF length field is 32 bits and counts the 36 header bytes after it before the data.
    if (bytes > 0xFFFFFFFFu - 36) {
        return false;
    }
    uint8_t head[44];
    put_id(head, "RIFF");
    // For 101 data bytes: 36 + 101 + 1 pad = 138, and the file is 44 + 101 + 1 = 146 bytes, 8 more
    // than that length. The data chunk's own length leaves the pad out.
    put_le32(head + 4, static_cast<uint32_t>(36 + bytes + (bytes & 1)));
    put_id(head + 8, "WAVE");
    put_id(head + 12, "fmt ");
    put_le32(head + 16, kWaveFormatBytes);
    wave_format_encode(format, head + 20);
    put_id(head + 36, "data");
    put_le32(head + 40, static_cast<uint32_t>(bytes));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
    if (bytes & 1) {
        out.put('\0');
    }
    // flush returns the stream, which tests false if any write failed or the file could not be
    // opened.
    return static_cast<bool>(out.flush());
}

}  // namespace plat
