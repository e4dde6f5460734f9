// The streaming channels on the null device: the initial fill, the refills one segment per
// notification, looping without a gap, the end of a one-shot track and the restart of a channel.
#include <atomic>
#include <string>
#include <vector>

#include "platform/sync.h"
#include "sound/sound_fixture.h"

namespace {

using audio_test::Device_Sample;
using audio_test::Pattern;
using audio_test::Pcm;

// Expects the output frames [from, from + count) to be the file's frames [at, ...), wrapping
// round the file when `loop`.
void Expect_Frames(const std::vector<int16_t>& out, size_t from, size_t count, const plat::WaveFormat& f,
                   const std::vector<uint8_t>& data, size_t at) {
    const size_t frames = data.size() / f.block_align;
    for (size_t i = 0; i < count; ++i) {
        const size_t src = (at + i) % frames;
        ASSERT_EQ(out[(from + i) * 2], Device_Sample(f, data, src, 0)) << "output frame " << from + i;
        ASSERT_EQ(out[(from + i) * 2 + 1], Device_Sample(f, data, src, 1)) << "output frame " << from + i;
    }
}

void Expect_Silence(const std::vector<int16_t>& out, size_t from) {
    for (size_t i = from * 2; i < out.size(); ++i) {
        ASSERT_EQ(out[i], 0) << "output frame " << i / 2;
    }
}

TEST_F(SoundTest, OneShotTrackIsPaddedWithSilenceAndStopsOnceTheRiffSizeHasPlayed) {
    struct Case {
        plat::WaveFormat format;
        uint32_t frames;
        int stop_at_notification;  // the notification whose played count reaches the RIFF size
    };
    // One segment is 55,125 frames at 44.1 kHz and 27,562 at 22.05 kHz.
    const Case cases[] = {{Pcm(44100, 16, 2), 44100, 1}, {Pcm(22050, 8, 1), 44100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format.bits_per_sample) + "-bit");
        sound_player& p = Player();
        const std::vector<uint8_t> data = Pattern(c.format, c.frames, 1);
        Write_Wav("Bgmsound\\good.wav", c.format, data);
        ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\good.wav"), 1);
        const sound_channel& ch = p.channels[0];
        EXPECT_EQ(ch.loop, 0);
        const uint32_t riff = static_cast<uint32_t>(plat::file_size("Bgmsound\\good.wav") - 8);
        // The whole file fits the 5-second buffer: the first fill ran out of data.
        EXPECT_EQ(ch.finished, 1);
        ASSERT_EQ(Ongaku_Stream_Start(), 1);

        const size_t segment_frames = ch.segment_size / c.format.block_align;
        const size_t device_segment = segment_frames * 44100 / c.format.samples_per_sec;
        const size_t stop_frame = device_segment * c.stop_at_notification;
        std::vector<int16_t> out = Pull(stop_frame - 1024);
        EXPECT_TRUE(ch.buffer.playing());
        EXPECT_LT(ch.played, riff);
        const std::vector<int16_t> rest = Pull(1024 + 4096);
        out.insert(out.end(), rest.begin(), rest.end());
        EXPECT_FALSE(ch.buffer.playing());
        EXPECT_GE(ch.played, riff);
        if (c.format.samples_per_sec == 44100) {
            Expect_Frames(out, 0, c.frames, c.format, data, 0);
        }
        Expect_Silence(out, c.frames * 44100 / c.format.samples_per_sec + 1);
        delete sound_player_instance;
        sound_player_instance = nullptr;
    }
}

TEST_F(SoundTest, LoopingTrackShorterThanASegmentRepeatsSampleExactly) {
    sound_player& p = Player();
    const plat::WaveFormat f = Pcm(44100, 16, 2);
    const std::vector<uint8_t> data = Pattern(f, 13230, 2);  // 0.3 s
    Write_Wav("Bgmsound\\Koushin.wav", f, data);
    ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\Koushin.wav"), 1);
    EXPECT_EQ(p.channels[0].loop, 1);
    EXPECT_EQ(p.channels[0].finished, 0);
    ASSERT_EQ(Ongaku_Stream_Start(), 1);
    // Eight seconds: past the 5-second buffer, so refilled segments are heard too.
    const std::vector<int16_t> out = Pull(44100 * 8);
    Expect_Frames(out, 0, 44100 * 8, f, data, 0);
}

TEST_F(SoundTest, RefillsRunOneSegmentPerNotification) {
    sound_player& p = Player();
    const plat::WaveFormat f = Pcm(22050, 16, 2);
    const std::vector<uint8_t> data = Pattern(f, 22050 * 7, 3);  // 7 s, looping
    Write_Wav("Bgmsound\\Kassen.wav", f, data);
    ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\Kassen.wav"), 1);
    ASSERT_EQ(Ongaku_Stream_Start(), 1);
    const sound_channel& ch = p.channels[0];
    ASSERT_EQ(ch.segment_size, 27562u * 4u);
    ASSERT_EQ(ch.buffer_size, 4 * ch.segment_size);
    // Device frames per segment: 27,562 source frames at half the device rate.
    const size_t segment = 27562 * 2;
    std::vector<int16_t> out;
    for (int n = 1; n <= 10; ++n) {
        const std::vector<int16_t> piece = Pull(segment);
        out.insert(out.end(), piece.begin(), piece.end());
        EXPECT_EQ(ch.write_offset, (n % 4) * ch.segment_size) << "after notification " << n;
        EXPECT_EQ(ch.played, n * ch.segment_size) << "after notification " << n;
    }
    // Ten segments are more than the file: what played is the file, from its start again.
    const size_t frames = data.size() / f.block_align;
    for (size_t k = 0; k < out.size() / 4; ++k) {
        ASSERT_EQ(out[k * 4], Device_Sample(f, data, k % frames, 0)) << "output frame " << k * 2;
    }
}

TEST_F(SoundTest, OpeningAPlayingChannelRestartsItAtItsFirstSample) {
    sound_player& p = Player();
    const plat::WaveFormat f = Pcm(44100, 16, 1);
    const std::vector<uint8_t> first = Pattern(f, 44100, 4);
    const std::vector<uint8_t> second = Pattern(f, 44100, 5);
    Write_Wav("Bgmsound\\Jitou.wav", f, first);
    Write_Wav("Bgmsound\\Shugo.wav", f, second);
    ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\Jitou.wav"), 1);
    ASSERT_EQ(Ongaku_Stream_Start(), 1);
    Pull(30000);
    // The same file again, then another one: each starts from its first sample.
    ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\Jitou.wav"), 1);
    EXPECT_FALSE(p.channels[0].buffer.playing());  // filled but silent until started
    for (int16_t s : Pull(100)) {
        ASSERT_EQ(s, 0);
    }
    ASSERT_EQ(Ongaku_Stream_Start(), 1);
    Expect_Frames(Pull(5000), 0, 5000, f, first, 0);
    ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\Shugo.wav"), 1);
    ASSERT_EQ(Ongaku_Stream_Start(), 1);
    Expect_Frames(Pull(5000), 0, 5000, f, second, 0);
    Ongaku_Bgm_Stop();
    EXPECT_FALSE(p.channels[0].buffer);
    Expect_Silence(Pull(100), 0);
}

TEST_F(SoundTest, EmptyDataChunkPlaysSilenceAndCountsAsFinished) {
    sound_player& p = Player();
    Write_Wav("Bgmsound\\Hasha.wav", Pcm(44100, 16, 2), {});
    ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\Hasha.wav"), 1);
    EXPECT_EQ(p.channels[0].loop, 1);
    EXPECT_EQ(p.channels[0].finished, 1);
    ASSERT_EQ(Ongaku_Stream_Start(), 1);
    Expect_Silence(Pull(55125 + 2048), 0);
    EXPECT_FALSE(p.channels[0].buffer.playing());
}

TEST_F(SoundTest, FilesThatCannotStreamLeaveTheChannelSilent) {
    sound_player& p = Player();
    plat::WaveFormat adpcm = Pcm(22050, 4, 1);
    adpcm.format_tag = 2;
    adpcm.block_align = 256;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;  // empty: no file
    };
    const Case cases[] = {
        {"missing", {}},
        {"not RIFF", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', ' ', 'f', 'i', 'l', 'e'}},
        {"no data chunk", audio_test::Riff_Image({{"fmt ", audio_test::Fmt_Body(Pcm(22050, 16, 1))}})},
        {"24-bit", audio_test::Wav_Image(Pcm(22050, 24, 1), std::vector<uint8_t>(300, 1))},
        {"ADPCM", audio_test::Riff_Image({{"fmt ",
                                           [&] {
                                               auto b = audio_test::Fmt_Body(adpcm);
                                               b.insert(b.end(), {2, 0, 0xF4, 0x01});
                                               return b;
                                           }()},
                                          {"data", std::vector<uint8_t>(512, 1)}})},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder_.path() / "Bgmsound" / "x.wav");
        if (!c.bytes.empty()) {
            Write_Bytes("Bgmsound\\x.wav", c.bytes);
        }
        EXPECT_EQ(Ongaku_Stream_Open("Bgmsound\\x.wav"), 0) << c.what;
        EXPECT_FALSE(p.channels[0].buffer) << c.what;
        EXPECT_EQ(Ongaku_Stream_Start(), 0) << c.what;
    }
    // The reader of the ADPCM file read its extra format bytes; the mixer refused the format.
    ASSERT_NE(p.channels[0].reader, nullptr);
    ASSERT_NE(p.channels[0].reader->format, nullptr);
    EXPECT_EQ(p.channels[0].reader->format->extra, (std::vector<uint8_t>{0xF4, 0x01}));
}

TEST_F(SoundTest, ChannelsOutsideZeroAndOneAreRefused) {
    sound_player& p = Player();
    Write_Wav("Bgmsound\\Jitou.wav", Pcm(22050, 16, 1), Pattern(Pcm(22050, 16, 1), 100, 1));
    for (int channel : {-1, 2, 3}) {
        EXPECT_EQ(p.Sound_Stream_Open(channel, "Bgmsound\\Jitou.wav"), 0);
        EXPECT_EQ(p.Sound_Stream_Start(channel), 0);
        p.Sound_Stream_Stop(channel);
    }
    EXPECT_EQ(p.Sound_Stream_Open(1, "Bgmsound\\Jitou.wav"), 1);
    EXPECT_EQ(p.Sound_Stream_Start(1), 1);
}

TEST_F(SoundTest, WithoutADeviceNothingOpensAndCloseStillJoins) {
    plat::headless::audio_fail_open(true);
    Sound_Player_Construct();
    EXPECT_EQ(Sound_Player_Init(1), 0);
    Write_Wav("Bgmsound\\Jitou.wav", Pcm(22050, 16, 1), Pattern(Pcm(22050, 16, 1), 100, 1));
    EXPECT_EQ(Ongaku_Stream_Open("Bgmsound\\Jitou.wav"), 0);
    EXPECT_EQ(Ongaku_Stream_Start(), 0);
    Sound_Player_Close();
    EXPECT_FALSE(sound_player_instance->worker.joinable());
}

TEST_F(SoundTest, CloseStopsTheMusicAndJoinsTheWorker) {
    sound_player& p = Player();
    Write_Wav("Bgmsound\\Jitou.wav", Pcm(22050, 16, 1), Pattern(Pcm(22050, 16, 1), 100, 1));
    ASSERT_EQ(Ongaku_Stream_Open("Bgmsound\\Jitou.wav"), 1);
    ASSERT_EQ(Ongaku_Stream_Start(), 1);
    EXPECT_TRUE(p.worker.joinable());
    Sound_Player_Close();
    EXPECT_FALSE(p.worker.joinable());
    EXPECT_FALSE(p.device);
    EXPECT_FALSE(p.channels[0].buffer);
    EXPECT_FALSE(plat::audio_is_open());
    // A closed player can be brought up again.
    EXPECT_EQ(Sound_Player_Init(1), 1);
    EXPECT_TRUE(p.worker.joinable());
}

}  // namespace

namespace {

// The device's own thread mixes while the game opens, starts and stops tracks and plays effects,
// and the worker refills: the three threads of a real run (checked for races by the
// ThreadSanitizer build).
TEST_F(SoundTest, DeviceThreadMixesWhileTheGameChangesTracks) {
    sound_player& p = Player();
    const plat::WaveFormat f = Pcm(44100, 16, 2);
    Write_Wav("Bgmsound\\Jitou.wav", f, Pattern(f, 4410, 1));  // loops, 0.1 s
    Write_Wav("Bgmsound\\good.wav", f, Pattern(f, 2205, 2));   // once
    Write_Wav("EffectSound\\CLICK.wav", f, Pattern(f, 441, 3));
    ASSERT_EQ(EffectSound_Slot_Load(20, "EffectSound\\CLICK.wav"), 1);
    std::atomic<bool> running{true};
    std::atomic<uint64_t> mixed{0};
    plat::Thread device;
    ASSERT_TRUE(device.start([&] {
        std::vector<int16_t> out(2 * 2048);
        while (running.load()) {
            // Far faster than real time: every segment end passes many times over.
            plat::headless::audio_pull(out.data(), 2048);
            mixed.fetch_add(2048);
        }
    }));
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(Ongaku_Stream_Open(i % 3 == 0 ? "Bgmsound\\good.wav" : "Bgmsound\\Jitou.wav"), 1);
        ASSERT_EQ(Ongaku_Stream_Start(), 1);
        EffectSound_Slot_Play(20);
        const uint64_t until = mixed.load() + 44100;
        while (mixed.load() < until) {
        }
        if (i % 5 == 4) {
            Ongaku_Bgm_Stop();
        }
    }
    running.store(false);
    device.join();
    Sound_Player_Close();
    EXPECT_FALSE(p.worker.joinable());
}

}  // namespace
