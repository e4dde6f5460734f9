// A sound player on the headless null device over a private data folder, and a pull of the mixer
// that lets the worker catch up after every piece, as a real device's pace would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ongaku_settei.h"
#include "platform/files.h"
#include "platform/headless_audio.h"
#include "sound/ongaku.h"
#include "sound/sound_player.h"
#include "support/audio_test_wav.h"

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::audio_reset();
        plat::set_data_root(folder_.path());
        ongaku_settei = {};
        ongaku_calls = ongaku_calls_start;
    }

    void TearDown() override {
        if (sound_player_instance != nullptr) {
            delete sound_player_instance;  // closes: stops the channels and joins the worker
            sound_player_instance = nullptr;
        }
        plat::headless::audio_reset();
        ongaku_calls = ongaku_calls_start;
    }

    // Constructs and initialises the one player.
    sound_player& Player() {
        Sound_Player_Construct();
        EXPECT_EQ(Sound_Player_Init(1), 1);
        return *sound_player_instance;
    }

    // Writes a WAV under the data folder; `name` is a game path ("Bgmsound\\x.wav").
    void Write_Wav(const std::string& name, const plat::WaveFormat& f, const std::vector<uint8_t>& data) {
        Write_Bytes(name, audio_test::Wav_Image(f, data));
    }

    void Write_Bytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::string path = name;
        for (char& c : path) {
            if (c == '\\') {
                c = '/';
            }
        }
        audio_test::Write_File(folder_.path() / path, bytes);
    }

    // Pulls `frames` frames in pieces of `piece`, letting the worker serve every notification.
    static std::vector<int16_t> Pull(size_t frames, size_t piece = 1024) {
        std::vector<int16_t> out(frames * 2);
        for (size_t done = 0; done < frames; done += piece) {
            const size_t n = std::min(piece, frames - done);
            plat::headless::audio_pull(out.data() + done * 2, n);
            EXPECT_EQ(Sound_Player_Settle(), 1);
        }
        return out;
    }

    audio_test::Temp_Folder folder_{"sound"};
};
