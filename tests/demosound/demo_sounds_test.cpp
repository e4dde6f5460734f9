// The demo sounds: every file the game names exists and plays, the set covers the formats and
// lengths the sound tests rely on, and the tool writes the same distinct files on every run.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demodata.h"
#include "platform/files.h"
#include "platform/headless_audio.h"
#include "platform/riff.h"
#include "sound/ongaku.h"
#include "sound/sound_player.h"
#include "support/audio_test_wav.h"
#include "support/file_bytes.h"

namespace {

// Checks the demo sound files that Demo_Write_Sounds writes into a temporary folder, which SetUp
// makes the data root after resetting the headless audio. Music_Paths and Effect_Paths collect the
// paths the game's tables name. The tests open those paths through the sound player, parse their
// headers with Demo_Read, or compare their raw bytes. TearDown deletes any sound player a test
// built and resets the audio again, so no player reaches the next test. DemoWav's ms() divides the
// data size by the average byte rate, so 88,200 bytes at 44,100 bytes a second give 2,000 ms.
struct DemoWav {
    plat::WaveFormat format;
    std::vector<uint8_t> data;
    uint32_t ms() const { return static_cast<uint32_t>(data.size() * 1000 / format.avg_bytes_per_sec); }
};

// Reads a WAV of the data folder with the platform's reader.
DemoWav Demo_Read(const std::string& game_path) {
    // Each step is checked with EXPECT rather than ASSERT, so a file that fails to open or parse
    // records a failure and returns whatever fields were filled.
    DemoWav w;
    plat::RiffReader r;
    EXPECT_TRUE(r.open(game_path)) << game_path;
    uint32_t size = 0;
    uint8_t fmt[16] = {};
    size_t got = 0;
    EXPECT_TRUE(r.find_chunk("fmt ", size) && r.read(fmt, 16, got)) << game_path;
    // The 16-byte fmt body is little-endian, and each field is put together from its bytes.
    w.format.format_tag = static_cast<uint16_t>(fmt[0] | fmt[1] << 8);
    w.format.channels = static_cast<uint16_t>(fmt[2] | fmt[3] << 8);
    w.format.samples_per_sec = static_cast<uint32_t>(fmt[4] | fmt[5] << 8 | fmt[6] << 16);
    w.format.avg_bytes_per_sec = static_cast<uint32_t>(fmt[8] | fmt[9] << 8 | fmt[10] << 16);
    w.format.block_align = static_cast<uint16_t>(fmt[12] | fmt[13] << 8);
    w.format.bits_per_sample = static_cast<uint16_t>(fmt[14] | fmt[15] << 8);
    EXPECT_TRUE(r.rewind_to_data(size)) << game_path;
    w.data.resize(size);
    EXPECT_TRUE(r.read(w.data.data(), size, got)) << game_path;
    return w;
}

std::vector<std::string> Music_Paths() {
    // The set drops repeated table entries and sorts the rest, so each music file is opened and
    // read once.
    std::set<std::string> paths(std::begin(bgm_table), std::end(bgm_table));
    paths.insert(ongaku_kessen_path);
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Effect_Paths() {
    // This is a vector, so repeats are kept: the table, the jingle and the four opening cues make
    // the 21 entries checked below.
    std::vector<std::string> paths(std::begin(effectsound_table), std::end(effectsound_table));
    paths.emplace_back(effectsound_jingle);
    for (const char* cue :
         {"Bgmsound\\0002.wav", "Bgmsound\\0003.wav", "Bgmsound\\0601.wav", "Bgmsound\\0602.wav"}) {
        paths.emplace_back(cue);
    }
    return paths;
}

class DemoSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::audio_reset();
        Demo_Write_Sounds(folder_.path());
        plat::set_data_root(folder_.path());
    }
    void TearDown() override {
        delete sound_player_instance;
        sound_player_instance = nullptr;
        plat::headless::audio_reset();
    }
    audio_test::Temp_Folder folder_{"demo-sounds"};
};

TEST_F(DemoSoundsTest, EveryFileTheGameNamesPlays) {
    ASSERT_EQ(Music_Paths().size(), 18u);
    ASSERT_EQ(Effect_Paths().size(), 21u);
    Sound_Player_Construct();
    ASSERT_EQ(Sound_Player_Init(1), 1);
    for (const std::string& path : Music_Paths()) {
        EXPECT_EQ(Ongaku_Stream_Open(path.c_str()), 1) << path;
        EXPECT_EQ(Ongaku_Stream_Start(), 1) << path;
    }
    for (const std::string& path : Effect_Paths()) {
        // Slot 0 is freed after each load so that the next path loads into an empty slot.
        EXPECT_EQ(EffectSound_Slot_Load(0, path.c_str()), 1) << path;
        EffectSound_Slot_Free(0);
    }
}

TEST_F(DemoSoundsTest, CoverTheFormatsAndLengthsTheGameMeets) {
    std::set<uint16_t> bits;
    std::set<uint16_t> channels;
    std::set<uint32_t> rates;
    bool loop_under_a_segment = false;
    bool longer_than_the_buffer = false;
    bool one_shot_under_five_seconds = false;
    uintmax_t total = 0;
    for (const std::string& path : Music_Paths()) {
        const DemoWav w = Demo_Read(path);
        const bool loops = Ongaku_Loop_Check(path.c_str()) == 1;
        // Each flag needs just one music file to match. For example, a looping file of 1,000 ms
        // sets loop_under_a_segment, and a one-shot file of 3,000 ms sets
        // one_shot_under_five_seconds.
        loop_under_a_segment |= loops && w.ms() < 1250;
        longer_than_the_buffer |= loops && w.ms() > 5000;
        one_shot_under_five_seconds |= !loops && w.ms() < 5000;
        EXPECT_LE(w.ms(), 8000u) << path;
    }
    std::vector<std::string> all = Music_Paths();
    const std::vector<std::string> effects = Effect_Paths();
    all.insert(all.end(), effects.begin(), effects.end());
    for (const std::string& path : all) {
        const DemoWav w = Demo_Read(path);
        bits.insert(w.format.bits_per_sample);
        channels.insert(w.format.channels);
        rates.insert(w.format.samples_per_sec);
        EXPECT_TRUE(plat::audio_format_supported(w.format)) << path;
        total += static_cast<uintmax_t>(plat::file_size(path));
    }
    EXPECT_EQ(bits, (std::set<uint16_t>{8, 16}));
    EXPECT_EQ(channels, (std::set<uint16_t>{1, 2}));
    EXPECT_EQ(rates, (std::set<uint32_t>{22050, 44100}));
    EXPECT_TRUE(loop_under_a_segment);
    EXPECT_TRUE(longer_than_the_buffer);
    EXPECT_TRUE(one_shot_under_five_seconds);
    // The sizes of all 39 paths must sum to under 6 × 1024 × 1024 = 6,291,456 bytes.
    EXPECT_LT(total, 6u * 1024 * 1024);
}

TEST_F(DemoSoundsTest, FilesAreDistinctAndTheSameOnEveryRun) {
    audio_test::Temp_Folder again("demo-sounds-again");
    Demo_Write_Sounds(again.path());
    std::set<std::vector<uint8_t>> contents;
    // The walk covers only the first folder, and each file is matched by its relative path to its
    // twin in the second run's folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        auto read = [](const std::filesystem::path& p) {
            const std::string bytes = plat_test::read_text(p);
            return std::vector<uint8_t>(bytes.begin(), bytes.end());
        };
        const std::vector<uint8_t> bytes = read(entry.path());
        const std::filesystem::path twin =
            again.path() / std::filesystem::relative(entry.path(), folder_.path());
        EXPECT_EQ(bytes, read(twin)) << entry.path();
        EXPECT_TRUE(contents.insert(bytes).second) << entry.path() << " repeats another file";
    }
    // 18 music files and 21 effect files give 39, so every file written must hold bytes unlike
    // every other.
    EXPECT_EQ(contents.size(), 39u);
}

TEST_F(DemoSoundsTest, MusicNeverFallsSilent) {
    for (const std::string& path : Music_Paths()) {
        const DemoWav w = Demo_Read(path);
        // A 22,050 Hz file with 16-bit stereo samples has a block_align of 4, so its window is
        // 22,050 / 50 × 4 = 1,764 bytes. A tail shorter than one window is not checked.
        const size_t window = w.format.samples_per_sec / 50 * w.format.block_align;  // 20 ms
        // 8-bit PCM is unsigned and rests at 128, while 16-bit PCM is signed and rests at 0. A
        // window passes if any one of its bytes differs from that value.
        const uint8_t silence = w.format.bits_per_sample == 8 ? 128 : 0;
        for (size_t at = 0; at + window <= w.data.size(); at += window) {
            bool sound = false;
            for (size_t i = at; i < at + window && !sound; ++i) {
                sound = w.data[i] != silence;
            }
            ASSERT_TRUE(sound) << path << " is silent at byte " << at;
        }
    }
}

}  // namespace
