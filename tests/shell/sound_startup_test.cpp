// Start-up with the real sound player on the null device: a missing effect file leaves only its
// sound silent, a missing device switches sound off, and the shut-down joins the sound worker.
#include "core/ongaku_settei.h"
#include "platform/files.h"
#include "platform/headless_audio.h"
#include "shell/shell_fixture.h"
#include "sound/ongaku.h"
#include "sound/sound_player.h"
#include "support/audio_test_wav.h"

namespace {

// Init steps return 1 for success, so these stubs let start-up carry on past each step they
// replace.
int Stub_Ok() {
    return 1;
}
void Stub_Nothing() {}

class SoundStartupTest : public ShellTest {
protected:
    // Only the sound steps stay real, so Sys_Init here exercises the sound player on the headless
    // audio alone.
    void SetUp() override {
        ShellTest::SetUp();
        // Everything but the sound steps is a stub.
        sys_init_steps.device_init = Stub_Ok;
        sys_init_steps.data_check = Stub_Ok;
        sys_init_steps.map_tables_load = Stub_Ok;
        sys_init_steps.scene_init = Stub_Ok;
        sys_init_steps.font_enum = Stub_Nothing;
        sys_init_steps.font_list_save = Stub_Nothing;
        sys_init_steps.fonts_create = Stub_Ok;
        sys_exit_steps.slides_free = Stub_Nothing;
    }
    // Writes a small 22050 Hz 8-bit mono WAV for every effect name and the jingle, skipping the
    // one equal to `except` in its table spelling.
    void Write_Effects(const char* except) {
        const plat::WaveFormat f = audio_test::Pcm(22050, 8, 1);
        std::vector<std::string> names(std::begin(effectsound_table), std::end(effectsound_table));
        names.emplace_back(effectsound_jingle);
        // The name is taken by value, so the backslash replacement leaves `names` unchanged.
        for (std::string name : names) {
            if (name == except) {
                continue;
            }
            // Table names use a backslash, and it becomes '/' to form a path under the test
            // folder.
            name.replace(name.find('\\'), 1, "/");
            audio_test::Write_File(folder_.path() / name,
                                   audio_test::Wav_Image(f, audio_test::Pattern(f, 100, 1)));
        }
    }
};

TEST_F(SoundStartupTest, SoundIsOnWhenEveryEffectLoadsAndTheWorkerIsJoinedAtShutDown) {
    Write_Effects("");
    ASSERT_EQ(Sys_Init(), 1);
    EXPECT_EQ(ongaku_settei.sound_on, 1);
    ASSERT_NE(sound_player_instance, nullptr);
    EXPECT_TRUE(sound_player_instance->worker.joinable());
    EXPECT_TRUE(sound_player_instance->effect_slots[21]);
    Sys_Exit_Release();
    EXPECT_FALSE(sound_player_instance->worker.joinable());
    // The shut-down joins the worker, empties the slots and closes the audio device.
    EXPECT_FALSE(sound_player_instance->effect_slots[21]);
    EXPECT_FALSE(plat::audio_is_open());
}

TEST_F(SoundStartupTest, MissingEffectFileLeavesOnlyItsSoundSilent) {
    Write_Effects("EffectSound\\HOUI.wav");
    ASSERT_EQ(Sys_Init(), 1);
    EXPECT_EQ(ongaku_settei.sound_on, 1);
    EXPECT_TRUE(sound_player_instance->effect_slots[17]);
    // Only the skipped file's slot is empty; its neighbours load, and sound stays on.
    EXPECT_FALSE(sound_player_instance->effect_slots[18]);
    EXPECT_TRUE(sound_player_instance->effect_slots[19]);
    EXPECT_TRUE(sound_player_instance->effect_slots[21]);
    Sys_Exit_Release();
    EXPECT_FALSE(sound_player_instance->worker.joinable());
}

TEST_F(SoundStartupTest, NoAudioDeviceSwitchesSoundOffAndTheGamePlaysOn) {
    Write_Effects("");
    // The device open fails, yet Sys_Init still returns 1, with sound off and no worker started.
    plat::headless::audio_fail_open(true);
    ASSERT_EQ(Sys_Init(), 1);
    EXPECT_EQ(ongaku_settei.sound_on, 0);
    EXPECT_FALSE(sound_player_instance->worker.joinable());
    // With sound off, the music choice and the effects do nothing.
    ongaku_settei.current_track = -1;
    Ongaku_Bgm_Select(2, 1, 0);
    EffectSound_Play(1, 20);
    EXPECT_EQ(ongaku_settei.current_track, -1);
    Sys_Exit_Release();
}

}  // namespace
