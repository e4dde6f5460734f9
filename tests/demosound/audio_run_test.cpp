// The headless driver's --audio file: a run on the demo folder writes what the mixer produced,
// pulled at 44.1 kHz against the virtual clock; without a sound device the same run completes
// silently.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "demodata.h"
#include "support/audio_test_wav.h"
#include "support/file_bytes.h"

#ifdef HADOU4_HEADLESS_DRIVER

namespace {

constexpr size_t kFramesPerGameFrame = 44100 * 32 / 1000;  // 1,411.2: the run's length rounds down

struct RunOutput {
    int status = -1;
    std::vector<uint8_t> file;
    std::vector<int16_t> samples;  // left, right, ...
};

class AudioRunTest : public ::testing::Test {
protected:
    // The demo folder as the tool writes it; without the tool, the sounds and the empty folders.
    void SetUp() override {
#ifdef HADOU4_DEMODATA_TOOL
        const std::string command = std::string(HADOU4_DEMODATA_TOOL) + " '" + data_.path().string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
#else
        Demo_Write_Sounds(data_.path());
        Demo_Write_Slides(data_.path());
        std::filesystem::create_directories(data_.path() / "save");
        std::filesystem::create_directories(data_.path() / "rhist");
#endif
    }

    RunOutput Run(int frames, const std::string& extra) {
        const std::filesystem::path out = work_.path() / "out.wav";
        const std::string command = std::string(HADOU4_HEADLESS_DRIVER) + " --data '" +
                                    data_.path().string() + "' --frames " + std::to_string(frames) +
                                    " --audio '" + out.string() + "' " + extra + " > /dev/null";
        RunOutput r;
        r.status = std::system(command.c_str());
        const std::string bytes = plat_test::read_text(out);
        r.file.assign(bytes.begin(), bytes.end());
        for (size_t i = 44; i + 1 < r.file.size(); i += 2) {
            r.samples.push_back(
                static_cast<int16_t>(static_cast<uint16_t>(r.file[i] | (r.file[i + 1] << 8))));
        }
        return r;
    }

    // The first output frame from which the cue's samples follow, searched in [from, to); -1 none.
    static int64_t Find_Cue(const std::vector<int16_t>& out, const std::vector<int16_t>& cue, size_t from,
                            size_t to) {
        const size_t n = std::min<size_t>(cue.size(), 2000);
        for (size_t at = from; at < to && (at + n) * 2 <= out.size(); ++at) {
            size_t k = 0;
            while (k < n && out[(at + k) * 2] == cue[k] && out[(at + k) * 2 + 1] == cue[k]) {
                ++k;
            }
            if (k == n) {
                return static_cast<int64_t>(at);
            }
        }
        return -1;
    }

    std::vector<int16_t> Cue(const char* name) {
        const std::string file = plat_test::read_text(data_.path() / "Bgmsound" / name);
        const std::vector<uint8_t> bytes(file.begin(), file.end());
        std::vector<int16_t> s;
        for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
            s.push_back(static_cast<int16_t>(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8))));
        }
        return s;
    }

    audio_test::Temp_Folder data_{"audio-run-data"};
    audio_test::Temp_Folder work_{"audio-run"};
};

TEST_F(AudioRunTest, RunWritesItsSoundAsA44kStereoWavAsLongAsTheRun) {
    const RunOutput r = Run(100, "");
    ASSERT_EQ(r.status, 0);
    ASSERT_GE(r.file.size(), 44u);
    const std::vector<uint8_t> head(r.file.begin(), r.file.begin() + 44);
    const std::vector<uint8_t> expected_fmt = audio_test::Fmt_Body(audio_test::Pcm(44100, 16, 2));
    EXPECT_EQ(std::vector<uint8_t>(head.begin() + 20, head.begin() + 36), expected_fmt);
    EXPECT_EQ(r.samples.size() / 2, static_cast<size_t>(100 * 32 * 44100 / 1000));
    EXPECT_EQ(r.file.size(), 44 + r.samples.size() * 2);
}

TEST_F(AudioRunTest, WithoutASoundDeviceTheRunCompletesSilently) {
    // The opening's run, past its cues and the start of its music.
    const RunOutput r = Run(1100, "--no-audio-device");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.samples.size() / 2, static_cast<size_t>(1100 * 32 * 44100 / 1000));
    for (int16_t s : r.samples) {
        ASSERT_EQ(s, 0);
    }
}

// The opening's cues and music come from the slide sequences.
TEST_F(AudioRunTest, OpeningRunHoldsItsTwoCuesAndItsMusicFromTick990) {
    const RunOutput r = Run(1100, "");
    ASSERT_EQ(r.status, 0);
    // Effect slot 0 at the first frame; slot 1 at tick 150 (5 seconds), within a frame.
    EXPECT_GE(Find_Cue(r.samples, Cue("0002.wav"), 0, kFramesPerGameFrame + 1), 0);
    const size_t tick150 = 44100 * 5;
    EXPECT_GE(Find_Cue(r.samples, Cue("0003.wav"), tick150 - 2 * kFramesPerGameFrame,
                       tick150 + 2 * kFramesPerGameFrame),
              0);
    // Track 9 from tick 990 (frame 1,032) on: no game frame is silent.
    for (size_t frame = 1032; frame < 1100; ++frame) {
        bool sound = false;
        for (size_t i = frame * kFramesPerGameFrame * 2; i < (frame + 1) * kFramesPerGameFrame * 2 && !sound;
             ++i) {
            sound = r.samples[i] != 0;
        }
        EXPECT_TRUE(sound) << "game frame " << frame << " is silent";
    }
}

}  // namespace

#endif
