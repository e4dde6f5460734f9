// Effect slots: loading whole WAV files by walking their chunks, playing and restarting them,
// the start-up load of slots 5 to 21 and the play modes.
#include <string>
#include <vector>

#include "platform/headless.h"
#include "sound/sound_fixture.h"
#include "support/hook_expect.h"

namespace {

using audio_test::Chunk;
using audio_test::Device_Sample;
using audio_test::Fmt_Body;
using audio_test::Pattern;
using audio_test::Pcm;
using audio_test::Riff_Image;

// Every well-formed test file uses this 44.1 kHz, 16-bit mono PCM format. Pull's output is read at
// index frame * 2, so each device frame holds two samples, and the first of each pair is the one
// compared.
const plat::WaveFormat kFormat = Pcm(44100, 16, 1);

class EffectTest : public SoundTest {
protected:
    // Writes every effectsound_table file plus the jingle, each with its own pattern seed counting
    // up from 10, so no two files hold the same samples. Skipping the except name lets the caller
    // leave that file missing or write its own bytes in its place.
    void Write_All_Effects(const char* except = nullptr) {
        std::vector<std::string> names;
        for (const auto& row : effectsound_table) {
            names.emplace_back(row);
        }
        names.emplace_back(effectsound_jingle);
        uint32_t seed = 10;
        for (const std::string& name : names) {
            if (except == nullptr || name != except) {
                Write_Wav(name, kFormat, Pattern(kFormat, 200, seed++));
            }
        }
    }
};

// After 1000 frames of the 3000 have played, a second play starts again at frame 0 rather than
// carrying on from 1000: all 3000 frames of the second pull match from the start. Frame 3050 lies
// past the end and is silent, and by then the slot has stopped.
TEST_F(EffectTest, SlotPlaysFromItsStartAndReplayingRestartsIt) {
    sound_player& p = Player();
    const std::vector<uint8_t> data = Pattern(kFormat, 3000, 1);
    Write_Wav("EffectSound\\TOTSU.wav", kFormat, data);
    ASSERT_EQ(EffectSound_Slot_Load(6, "EffectSound\\TOTSU.wav"), 1);
    ASSERT_EQ(EffectSound_Slot_Play(6), 1);
    std::vector<int16_t> out = Pull(1000);
    EXPECT_EQ(out[0], Device_Sample(kFormat, data, 0, 0));
    EXPECT_EQ(out[999 * 2], Device_Sample(kFormat, data, 999, 0));
    EXPECT_TRUE(p.effect_slots[6].playing());
    ASSERT_EQ(EffectSound_Slot_Play(6), 1);
    out = Pull(3100);
    for (size_t i = 0; i < 3000; ++i) {
        ASSERT_EQ(out[i * 2], Device_Sample(kFormat, data, i, 0)) << "frame " << i;
    }
    EXPECT_EQ(out[3050 * 2], 0);
    EXPECT_FALSE(p.effect_slots[6].playing());
}

// Every case loads into slot 7 and must return 0, leave the slot empty and make a later play
// return 0.
TEST_F(EffectTest, FilesThatAreNotPlainPcmWavsLeaveTheSlotEmpty) {
    sound_player& p = Player();
    const std::vector<uint8_t> data = Pattern(kFormat, 100, 1);
    std::vector<uint8_t> not_riff = audio_test::Wav_Image(kFormat, data);
    not_riff[0] = 'X';
    plat::WaveFormat extensible = Pcm(44100, 16, 2);
    // 0xFFFE is refused as not PCM even though the rest of the format, 16-bit stereo at 44.1 kHz,
    // would be accepted.
    extensible.format_tag = 0xFFFE;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;  // empty: no file
    };
    const Case cases[] = {
        {"missing", {}},
        {"no data tag", Riff_Image({{"fmt ", Fmt_Body(kFormat)}, {"LIST", data}})},
        {"no fmt tag", Riff_Image({{"data", data}})},
        {"not RIFF", not_riff},
        {"format block cut short", Riff_Image({{"fmt ", {1, 0, 1, 0, 0x44, 0xAC}}, {"data", data}})},
        {"not PCM", audio_test::Wav_Image(extensible, data)},
        {"24-bit", audio_test::Wav_Image(Pcm(44100, 24, 1), std::vector<uint8_t>(300, 1))},
        {"3 channels", audio_test::Wav_Image(Pcm(44100, 16, 3), std::vector<uint8_t>(600, 1))},
        {"96 kHz", audio_test::Wav_Image(Pcm(96000, 16, 1), data)},
        {"4 kHz", audio_test::Wav_Image(Pcm(4000, 16, 1), data)},
        {"no samples", audio_test::Wav_Image(kFormat, {})},
    };
    for (const Case& c : cases) {
        // Removing the file first lets the "missing" case really have no file, and stops one
        // case's bytes from being loaded in a later case.
        std::filesystem::remove(folder_.path() / "EffectSound" / "x.wav");
        if (!c.bytes.empty()) {
            Write_Bytes("EffectSound\\x.wav", c.bytes);
        }
        EXPECT_EQ(EffectSound_Slot_Load(7, "EffectSound\\x.wav"), 0) << c.what;
        EXPECT_FALSE(p.effect_slots[7]) << c.what;
        EXPECT_EQ(EffectSound_Slot_Play(7), 0) << c.what;
    }
}

// An effect is held whole in one buffer: a file longer than the largest buffer and its headers is
// refused before it is read (a hole of a gigabyte here, which reading whole would take).
TEST_F(EffectTest, AFileLongerThanAnyEffectIsRefusedUnread) {
    sound_player& p = Player();
    Write_Wav("EffectSound\\x.wav", kFormat, Pattern(kFormat, 100, 5));
    // The file is grown 1 MiB past kSoundBufferMaxBytes. The growth is a hole in the file, so it
    // costs no disk space, and the load must refuse the file from its size before reading it.
    std::filesystem::resize_file(folder_.path() / "EffectSound" / "x.wav",
                                 uint64_t{plat::kSoundBufferMaxBytes} + (1 << 20));
    EXPECT_EQ(EffectSound_Slot_Load(7, "EffectSound\\x.wav"), 0);
    EXPECT_FALSE(p.effect_slots[7]);
}

// A buffer that cannot be locked is never filled: the load fails instead of keeping silence.
TEST_F(EffectTest, ABufferThatCannotBeLockedFailsTheLoad) {
    sound_player& p = Player();
    const std::vector<uint8_t> data = Pattern(kFormat, 100, 4);
    Write_Wav("EffectSound\\x.wav", kFormat, data);
    // Only the next lock fails. The reload below then succeeds and plays the first frame.
    plat::headless::audio_fail_next_lock();
    EXPECT_EQ(EffectSound_Slot_Load(8, "EffectSound\\x.wav"), 0);
    EXPECT_FALSE(p.effect_slots[8]);
    EXPECT_EQ(EffectSound_Slot_Play(8), 0);
    // Only that one lock failed.
    ASSERT_EQ(EffectSound_Slot_Load(8, "EffectSound\\x.wav"), 1);
    ASSERT_EQ(EffectSound_Slot_Play(8), 1);
    EXPECT_EQ(Pull(1)[0], Device_Sample(kFormat, data, 0, 0));
}

TEST_F(EffectTest, ChunksAreWalkedNotSearchedByteByByte) {
    sound_player& p = Player();
    const std::vector<uint8_t> data = Pattern(kFormat, 50, 2);
    // A chunk before the format whose body reads "data" and a length: a byte-wise search would
    // take it for the data chunk.
    std::vector<uint8_t> decoy = {'d', 'a', 't', 'a', 4, 0, 0, 0, 9, 9, 9, 9};
    Write_Bytes("EffectSound\\a.wav",
                Riff_Image({{"LIST", decoy}, {"fmt ", Fmt_Body(kFormat)}, {"data", data}}));
    ASSERT_EQ(EffectSound_Slot_Load(5, "EffectSound\\a.wav"), 1);
    EXPECT_EQ(p.effect_slots[5].size(), data.size());
    ASSERT_EQ(EffectSound_Slot_Play(5), 1);
    EXPECT_EQ(Pull(1)[0], Device_Sample(kFormat, data, 0, 0));

    const std::vector<uint8_t> image =
        Riff_Image({{"LIST", decoy}, {"fmt ", Fmt_Body(kFormat)}, {"data", data}});
    // The sum counts the 12-byte RIFF header, the LIST chunk's 8-byte header and 12-byte decoy
    // body, the fmt chunk's 8-byte header and 16-byte body, and the 4-byte tag. So the 60 returned
    // is the position just after the real "data" tag, not inside the decoy. A tag that is absent
    // answers -1.
    EXPECT_EQ(Wave_Chunk_Find(image.data(), image.size(), "data"), 12 + 8 + 12 + 8 + 16 + 4);
    EXPECT_EQ(Wave_Chunk_Find(image.data(), image.size(), "fact"), -1);
    // Eleven bytes are fewer than the 12-byte RIFF header, so no chunk is looked for and the
    // answer is -1.
    EXPECT_EQ(Wave_Chunk_Find(image.data(), 11, "LIST"), -1);
}

TEST_F(EffectTest, DataLengthBeyondTheFileIsCutToTheFile) {
    sound_player& p = Player();
    const std::vector<uint8_t> data = Pattern(kFormat, 40, 3);
    // The third field declares a data length of 1 MiB, but the file holds only 40 frames. The slot
    // keeps just those 80 bytes, and frame 45 plays as silence.
    Write_Bytes("EffectSound\\long.wav", Riff_Image({{"fmt ", Fmt_Body(kFormat)}, {"data", data, 1 << 20}}));
    ASSERT_EQ(EffectSound_Slot_Load(9, "EffectSound\\long.wav"), 1);
    EXPECT_EQ(p.effect_slots[9].size(), data.size());
    ASSERT_EQ(EffectSound_Slot_Play(9), 1);
    const std::vector<int16_t> out = Pull(60);
    EXPECT_EQ(out[39 * 2], Device_Sample(kFormat, data, 39, 0));
    EXPECT_EQ(out[45 * 2], 0);
}

// A sound file that cannot be loaded (missing, one byte damaged, cut short) is named in one line and
// only its slot stays silent: every other effect loads, and the load answers that sound stays on.
TEST_F(EffectTest, AllLoadNamesAFileItCannotLoadAndLoadsTheRest) {
    const std::vector<uint8_t> good = audio_test::Wav_Image(kFormat, Pattern(kFormat, 200, 1));
    std::vector<uint8_t> flipped = good;
    flipped[0] = 'X';
    const std::vector<uint8_t> cut(good.begin(), good.begin() + 20);
    struct Case {
        const char* what;
        const char* file;
        int slot;
        const std::vector<uint8_t>* bytes;  // null: no file
    };
    // Each file has its own slot: HOUI.wav is slot 18, CLICK.wav is slot 20 and the jingle is slot
    // 21. The expected occupancy leaves out only that one slot.
    const Case cases[] = {
        {"missing", "EffectSound\\HOUI.wav", 18, nullptr},
        {"one byte damaged", "EffectSound\\CLICK.wav", 20, &flipped},
        {"cut to 20 bytes", "EffectSound\\CLICK.wav", 20, &cut},
        {"the jingle cut to 20 bytes", "EffectSound\\Jingle.wav", 21, &cut},
    };
    sound_player& p = Player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Freeing first makes sure no slot still holds a sound from the case before.
        EffectSound_All_Free();
        Write_All_Effects(c.file);
        if (c.bytes != nullptr) {
            Write_Bytes(c.file, *c.bytes);
        }
        // Clearing the log makes the notices below come only from this load.
        plat::headless::clear_call_log();
        // The load still answers 1 when one file is bad.
        EXPECT_EQ(EffectSound_All_Load(), 1);
        for (int slot = 0; slot < SOUND_EFFECT_SLOT_MAX; ++slot) {
            EXPECT_EQ(static_cast<bool>(p.effect_slots[slot]), slot >= 5 && slot <= 21 && slot != c.slot)
                << "slot " << slot;
        }
        std::vector<std::string> notices;
        for (const std::string& line : plat::headless::call_log()) {
            if (line.starts_with("notice "))
                notices.push_back(line);
        }
        EXPECT_EQ(notices, std::vector<std::string>{"notice cannot load " + std::string(c.file) +
                                                    ": the game runs without that sound"});
    }
}

// Slots 5 to 21 are filled and every other slot stays empty. With a music stream open on channel
// 0, EffectSound_All_Free also releases that channel's buffer as well as emptying every slot.
TEST_F(EffectTest, AllLoadFillsSlots5To21AndAllFreeEmptiesThem) {
    sound_player& p = Player();
    Write_All_Effects();
    ASSERT_EQ(EffectSound_All_Load(), 1);
    for (int slot = 0; slot < SOUND_EFFECT_SLOT_MAX; ++slot) {
        EXPECT_EQ(static_cast<bool>(p.effect_slots[slot]), slot >= 5 && slot <= 21) << "slot " << slot;
    }
    Write_Wav("Bgmsound\\Jitou.wav", kFormat, Pattern(kFormat, 1000, 1));
    ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\Jitou.wav"), 1);
    EffectSound_All_Free();
    EXPECT_FALSE(p.channels[0].buffer);
    for (int slot = 0; slot < SOUND_EFFECT_SLOT_MAX; ++slot) {
        EXPECT_FALSE(p.effect_slots[slot]) << "slot " << slot;
    }
}

TEST_F(EffectTest, OnlyModeOnePlaysAndOtherModesStopNothing) {
    sound_player& p = Player();
    Write_All_Effects();
    ASSERT_EQ(EffectSound_All_Load(), 1);
    ongaku_settei.sound_on = 1;
    struct Case {
        int mode;
        bool plays;
    };
    // Modes 1 and 257 play, while 0, -1 and 2 do not. After each play, modes 0 and -1 are sent
    // again to show that they leave a sounding slot playing, and stop() resets the slot for the
    // next mode.
    for (const Case c : {Case{0, false}, Case{-1, false}, Case{2, false}, Case{257, true}, Case{1, true}}) {
        EffectSound_Play(c.mode, 20);
        EXPECT_EQ(p.effect_slots[20].playing(), c.plays) << "mode " << c.mode;
        // A playing slot is left sounding by the other modes.
        EffectSound_Play(0, 20);
        EffectSound_Play(-1, 20);
        EXPECT_EQ(p.effect_slots[20].playing(), c.plays) << "mode " << c.mode;
        p.effect_slots[20].stop();
    }
    // EffectSound_Teban_Play sounds slot 21. With sound_on at 0, neither it nor mode 1 starts
    // anything.
    EffectSound_Teban_Play();
    EXPECT_TRUE(p.effect_slots[21].playing());
    p.effect_slots[21].stop();

    ongaku_settei.sound_on = 0;
    EffectSound_Play(1, 20);
    EffectSound_Teban_Play();
    EXPECT_FALSE(p.effect_slots[20].playing());
    EXPECT_FALSE(p.effect_slots[21].playing());
}

TEST_F(EffectTest, SlotsOutsideTheTableAreRefusedOrIgnored) {
    sound_player& p = Player();
    Write_Wav("EffectSound\\a.wav", kFormat, Pattern(kFormat, 10, 1));
    // Slots -1, 26 and 300 each hit the load hook and the play hook once, which makes the counts
    // of 3. Freeing them has no hook expected, and freeing the empty slot 3 leaves it empty.
    Expect_Hook("Sound_Effect_Load: slot out of range", 3);
    Expect_Hook("Sound_Effect_Play: slot out of range", 3);
    for (int slot : {-1, 26, 300}) {
        EXPECT_EQ(EffectSound_Slot_Load(slot, "EffectSound\\a.wav"), 0);
        EXPECT_EQ(EffectSound_Slot_Play(slot), 0);
        EffectSound_Slot_Free(slot);
    }
    EffectSound_Slot_Free(3);  // empty
    EXPECT_FALSE(p.effect_slots[3]);
}

TEST_F(EffectTest, WithoutADeviceNoEffectLoads) {
    // With the device open forced to fail, Sound_Player_Init(1) returns 0. After that,
    // EffectSound_All_Load answers 0 and slot 5 stays empty even though every file exists.
    plat::headless::audio_fail_open(true);
    Sound_Player_Construct();
    EXPECT_EQ(Sound_Player_Init(1), 0);
    Write_All_Effects();
    EXPECT_EQ(EffectSound_All_Load(), 0);
    EXPECT_FALSE(sound_player_instance->effect_slots[5]);
}

}  // namespace
