// The RIFF reader over WAV files of the data folder, and the WAV writer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/riff.h"
#include "support/audio_test_wav.h"

namespace {

using audio_test::Chunk;
using audio_test::Fmt_Body;
using audio_test::Pcm;
using audio_test::Riff_Image;

// Each test makes the data root its own temporary folder, so the bare names given to open are
// looked up there.
class RiffTest : public ::testing::Test {
protected:
    void SetUp() override { plat::set_data_root(folder_.path()); }

    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        audio_test::Write_File(folder_.path() / name, bytes);
    }

    audio_test::Temp_Folder folder_{"riff"};
};

// The 3-byte LIST chunk is padded to 4, so find_chunk has to skip the pad byte to reach "fmt ".
TEST_F(RiffTest, FindsChunksBehindOthersAndReadsNoFurtherThanTheChunk) {
    const std::vector<uint8_t> odd = {1, 2, 3};  // padded to 4 in the file
    const std::vector<uint8_t> data = {10, 11, 12, 13, 14, 15};
    Write("a.wav", Riff_Image({{"LIST", odd}, {"fmt ", Fmt_Body(Pcm(22050, 8, 1))}, {"data", data}}));
    plat::RiffReader r;
    // The file is written as a.wav, so this open shows that name lookup ignores case.
    ASSERT_TRUE(r.open("A.WAV"));
    // riff_size is the file length minus the 8-byte RIFF id and size.
    EXPECT_EQ(r.riff_size(), plat::file_size("a.wav") - 8);
    uint32_t size = 0;
    ASSERT_TRUE(r.find_chunk("fmt ", size));
    EXPECT_EQ(size, 16u);
    ASSERT_TRUE(r.rewind_to_data(size));
    EXPECT_EQ(size, 6u);
    uint8_t buf[16] = {};
    size_t got = 0;
    // read stops at the chunk's end. Asking for 10 with 2 left returns 2, and a read at the end
    // succeeds with 0 bytes. rewind_to_data starts over at the first data byte.
    ASSERT_TRUE(r.read(buf, 4, got));
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(r.chunk_left(), 2u);
    ASSERT_TRUE(r.read(buf + 4, 10, got));
    EXPECT_EQ(got, 2u);
    EXPECT_EQ(std::memcmp(buf, data.data(), 6), 0);
    ASSERT_TRUE(r.read(buf, 10, got));
    EXPECT_EQ(got, 0u);
    ASSERT_TRUE(r.rewind_to_data(size));
    ASSERT_TRUE(r.read(buf, 1, got));
    EXPECT_EQ(buf[0], 10);
}

// The data chunk declares 100000 bytes but the file ends after 4, and the reported size is those
// 4.
TEST_F(RiffTest, ChunkRunningPastTheFileIsCutAtItsEnd) {
    Write("cut.wav", Riff_Image({{"fmt ", Fmt_Body(Pcm(22050, 8, 1))}, {"data", {1, 2, 3, 4}, 100000}}));
    plat::RiffReader r;
    ASSERT_TRUE(r.open("cut.wav"));
    uint32_t size = 0;
    ASSERT_TRUE(r.rewind_to_data(size));
    EXPECT_EQ(size, 4u);
}

TEST_F(RiffTest, HeadersThatAreNotAWaveFileAreRefused) {
    std::vector<uint8_t> not_riff = Riff_Image({{"data", {1, 2}}});
    not_riff[0] = 'X';
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The table lists a wrong id, a form other than WAVE, a truncated header and an empty file. A
    // failed open leaves the reader closed.
    const Case cases[] = {
        {"not RIFF", not_riff},
        {"another form", Riff_Image({{"data", {1, 2}}}, "AVI ")},
        {"shorter than the header", {'R', 'I', 'F', 'F', 4, 0, 0}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        Write("bad.wav", c.bytes);
        plat::RiffReader r;
        EXPECT_FALSE(r.open("bad.wav")) << c.what;
        EXPECT_FALSE(r.is_open()) << c.what;
    }
    plat::RiffReader r;
    EXPECT_FALSE(r.open("missing.wav"));
}

TEST_F(RiffTest, ChunkWhoseHeaderLiesBeyondTheFormIsNotFound) {
    // The RIFF length ends the form before the "data" chunk.
    std::vector<uint8_t> image = Riff_Image({{"fmt ", Fmt_Body(Pcm(22050, 8, 1))}, {"data", {1, 2}}});
    // Sets the little-endian RIFF length to 28: 4 for the form type, plus the 8-byte fmt header
    // and 16-byte body. The form then ends right after fmt, so data is not found. riff_size still
    // reports the file length minus 8, not this field.
    image[4] = 4 + 8 + 16;
    image[5] = image[6] = image[7] = 0;
    Write("short.wav", image);
    plat::RiffReader r;
    ASSERT_TRUE(r.open("short.wav"));
    uint32_t size = 0;
    EXPECT_TRUE(r.find_chunk("fmt ", size));
    EXPECT_FALSE(r.rewind_to_data(size));
    EXPECT_EQ(r.riff_size(), image.size() - 8);
}

TEST_F(RiffTest, WrittenWavReadsBack) {
    const plat::WaveFormat f = Pcm(44100, 16, 2);
    const std::vector<uint8_t> data = audio_test::Pattern(f, 33, 1);
    // write_wav takes a full path, while open takes a name under the data root; both point at the
    // same folder. The 16-byte fmt body and the data must come back byte for byte.
    ASSERT_TRUE(plat::write_wav(folder_.path() / "w.wav", f, data.data(), data.size()));
    plat::RiffReader r;
    ASSERT_TRUE(r.open("w.wav"));
    uint32_t size = 0;
    ASSERT_TRUE(r.find_chunk("fmt ", size));
    std::vector<uint8_t> fmt(16);
    size_t got = 0;
    ASSERT_TRUE(r.read(fmt.data(), 16, got));
    EXPECT_EQ(fmt, Fmt_Body(f));
    ASSERT_TRUE(r.rewind_to_data(size));
    std::vector<uint8_t> back(size);
    ASSERT_TRUE(r.read(back.data(), size, got));
    EXPECT_EQ(back, data);
}

}  // namespace
