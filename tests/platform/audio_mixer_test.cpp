// The software mixer on the headless null device: formats, resampling, looping, notifications,
// locks and what happens when the device goes away.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/audio.h"
#include "platform/headless_audio.h"
#include "support/audio_test_wav.h"

namespace {

using audio_test::Device_Sample;
using audio_test::Pattern;
using audio_test::Pcm;

// Every test starts from a reset headless state with the device open, and TearDown resets again so
// no buffer or device state carries into the next test.
class MixerTest : public ::testing::Test {
protected:
    // An ASSERT here ends the test before its body runs if the device cannot be opened.
    void SetUp() override {
        plat::headless::audio_reset();
        ASSERT_TRUE(plat::audio_open());
    }
    void TearDown() override { plat::headless::audio_reset(); }

    // Creates a buffer of exactly data.size() bytes, so lock_all must return one part of that
    // length to copy into. EXPECT is used rather than ASSERT because gtest's ASSERT macros only
    // work in functions that return void.
    static plat::SoundBuffer Filled(const plat::WaveFormat& f, const std::vector<uint8_t>& data) {
        plat::SoundBuffer b = plat::SoundBuffer::create(f, static_cast<uint32_t>(data.size()));
        EXPECT_TRUE(b);
        plat::Locked2 locked;
        EXPECT_TRUE(b.lock_all(locked));
        EXPECT_EQ(locked.bytes1, data.size());
        std::memcpy(locked.part1, data.data(), data.size());
        b.unlock(locked);
        return b;
    }

    // The device is stereo, so there are two int16 samples per frame. The output is pre-filled
    // with 12345, so a test that expects silence also proves the pull wrote the zeros.
    static std::vector<int16_t> Pull(size_t frames) {
        std::vector<int16_t> out(frames * 2, 12345);
        plat::headless::audio_pull(out.data(), frames);
        return out;
    }
};

// Every other test's sample indexing rests on this format: each frame is two 16-bit samples, left
// then right.
TEST_F(MixerTest, DeviceIsTheNullDeviceAt44kStereo16Bit) {
    const plat::AudioDeviceFormat f = plat::audio_device_format();
    EXPECT_EQ(f.rate, 44100u);
    EXPECT_EQ(f.bits, 16);
    EXPECT_EQ(f.channels, 2);
}

// Each case plays 1000 frames once at the device rate, and the pull asks for 1200. The first 1000
// frames must match Device_Sample for both channels, and the remaining 200 must be zeros. A buffer
// played without looping must then report that it stopped, with its cursor back at 0.
TEST_F(MixerTest, EachFormatAtTheDeviceRatePlaysSampleForSampleThenStopsAtItsEnd) {
    struct Case {
        uint16_t bits;
        uint16_t channels;
    };
    for (const Case c : {Case{8, 1}, Case{8, 2}, Case{16, 1}, Case{16, 2}}) {
        SCOPED_TRACE(std::to_string(c.bits) + "-bit, " + std::to_string(c.channels) + " channel(s)");
        const plat::WaveFormat f = Pcm(44100, c.bits, c.channels);
        // The last argument differs per case, so the four formats are not checked against the same
        // bytes.
        const std::vector<uint8_t> data = Pattern(f, 1000, c.bits + c.channels);
        plat::SoundBuffer b = Filled(f, data);
        ASSERT_TRUE(b.play(false));
        const std::vector<int16_t> out = Pull(1200);
        for (size_t i = 0; i < 1000; ++i) {
            ASSERT_EQ(out[i * 2], Device_Sample(f, data, i, 0)) << "frame " << i;
            ASSERT_EQ(out[i * 2 + 1], Device_Sample(f, data, i, 1)) << "frame " << i;
        }
        // 1000 frames of two samples end at sample index 2000.
        for (size_t i = 2000; i < out.size(); ++i) {
            ASSERT_EQ(out[i], 0) << "sample " << i;
        }
        EXPECT_FALSE(b.playing());
        EXPECT_EQ(b.play_cursor(), 0u);
    }
}

// At 22050 Hz each source frame spans two device frames, so 128 device frames cover all 64 source
// frames. out[k * 4] is the left sample of device frame 2k and lands on source frame k. out[k * 4
// + 2] is device frame 2k + 1, halfway to the next frame. The buffer loops, so frame 63
// interpolates toward frame 0.
TEST_F(MixerTest, HalfRateBufferIsInterpolatedBetweenItsFrames) {
    const plat::WaveFormat f = Pcm(22050, 16, 1);
    const std::vector<uint8_t> data = Pattern(f, 64, 7);
    plat::SoundBuffer b = Filled(f, data);
    ASSERT_TRUE(b.play(true));
    const std::vector<int16_t> out = Pull(128);
    for (size_t k = 0; k < 64; ++k) {
        const int a = Device_Sample(f, data, k, 0);
        const int next = Device_Sample(f, data, (k + 1) % 64, 0);
        EXPECT_EQ(out[k * 4], a) << "frame " << k;
        // Halfway: a + floor((next - a) / 2), the interpolation's rounding toward minus infinity.
        const int mid = a + static_cast<int>((static_cast<int64_t>(next - a) * 0x80000000LL) >> 32);
        // Example: a = 10 and next = 13 give 3 * 2^31 >> 32 = 1, so mid is 11. a = 13 and next =
        // 10 give -1.5, floored to -2, so mid is 11 again.
        EXPECT_EQ(out[k * 4 + 2], mid) << "frame " << k;
    }
}

// 1050 frames over a 100-frame buffer are ten full passes plus 50 frames. The looping buffer is
// still playing, and its cursor sits at frame 50, which is 200 bytes.
TEST_F(MixerTest, LoopingBufferRepeatsWithoutAGap) {
    const plat::WaveFormat f = Pcm(44100, 16, 2);
    const std::vector<uint8_t> data = Pattern(f, 100, 3);
    plat::SoundBuffer b = Filled(f, data);
    ASSERT_TRUE(b.play(true));
    const std::vector<int16_t> out = Pull(1050);
    for (size_t i = 0; i < 1050; ++i) {
        ASSERT_EQ(out[i * 2], Device_Sample(f, data, i % 100, 0)) << "frame " << i;
        ASSERT_EQ(out[i * 2 + 1], Device_Sample(f, data, i % 100, 1)) << "frame " << i;
    }
    EXPECT_TRUE(b.playing());
    EXPECT_EQ(b.play_cursor(), 50u * 4u);
}

// The buffer holds 400 frames (1600 bytes), and each offset is the last byte of a 100-frame
// quarter. Trace: 99 frames leaves the cursor inside frame 99, 1 more sets the event, and 99 plus
// 1 do the same for byte 799. Then 200 frames pass bytes 1199 and 1599. The next 100 wrap and pass
// byte 399 again, and the last 50 stop at frame 150, short of any offset.
TEST_F(MixerTest, NotificationSetsTheEventOnceItsByteHasPlayed) {
    const plat::WaveFormat f = Pcm(44100, 16, 2);  // 4 bytes a frame
    plat::SoundBuffer b = plat::SoundBuffer::create(f, 400 * 4);
    plat::WaitEvent event;
    // The last byte of each quarter.
    const uint32_t offsets[] = {399, 799, 1199, 1599};
    ASSERT_TRUE(b.set_notifications(offsets, 4, event));
    ASSERT_TRUE(b.play(true));
    struct Step {
        size_t frames;  // pulled
        bool set;       // event set afterwards
    };
    // Frame 99 holds byte 399: the event comes once the cursor has left it.
    const Step steps[] = {{99, false}, {1, true},   {99, false}, {1, true},
                          {200, true}, {100, true}, {50, false}};
    // The running total is used only in failure messages.
    size_t total = 0;
    for (const Step& s : steps) {
        total += s.frames;
        Pull(s.frames);
        EXPECT_EQ(event.is_set(), s.set) << "after " << total << " frames";
        // The event is cleared after each check, so each step sees only what its own pull crossed.
        event.reset();
    }
    EXPECT_EQ(b.play_cursor(), 150u * 4u);  // 550 frames played, wrapped once
}

// The buffer is 100 bytes of 8-bit mono. Locking 20 bytes from offset 90 wraps into bytes 90 to 99
// and 0 to 9. After writing both parts, a whole lock shows both written back in place, with byte
// 10 untouched.
TEST_F(MixerTest, LockWrapsPastTheEndIntoTwoPartsAndUnlockWritesThemBack) {
    const plat::WaveFormat f = Pcm(8000, 8, 1);
    const std::vector<uint8_t> data = Pattern(f, 100, 9);
    plat::SoundBuffer b = Filled(f, data);
    plat::Locked2 locked;
    ASSERT_TRUE(b.lock(90, 20, locked));
    ASSERT_EQ(locked.bytes1, 10u);
    ASSERT_EQ(locked.bytes2, 10u);
    EXPECT_EQ(std::memcmp(locked.part1, data.data() + 90, 10), 0);
    EXPECT_EQ(std::memcmp(locked.part2, data.data(), 10), 0);
    std::memset(locked.part1, 200, 10);
    std::memset(locked.part2, 50, 10);
    b.unlock(locked);
    ASSERT_TRUE(b.lock_all(locked));
    EXPECT_EQ(locked.part2, nullptr);
    EXPECT_EQ(locked.part1[0], 50);
    EXPECT_EQ(locked.part1[9], 50);
    EXPECT_EQ(locked.part1[10], data[10]);
    EXPECT_EQ(locked.part1[90], 200);
    b.unlock(locked);
    // An offset equal to the size, or a length beyond it, is refused.
    EXPECT_FALSE(b.lock(100, 1, locked));
    EXPECT_FALSE(b.lock(0, 101, locked));
}

TEST_F(MixerTest, FormatsTheMixerCannotPlayMakeNoBuffer) {
    struct Case {
        const char* what;
        plat::WaveFormat format;
        uint32_t bytes;
    };
    plat::WaveFormat float_tag = Pcm(44100, 16, 2);
    float_tag.format_tag = 3;
    plat::WaveFormat bad_align = Pcm(44100, 16, 2);
    bad_align.block_align = 2;
    // The byte counts are whole frames of each format (600 is 100 frames of six bytes), so only
    // the format is at fault, except in the last case.
    const Case cases[] = {
        {"not PCM", float_tag, 400},
        {"24-bit", Pcm(44100, 24, 2), 600},
        {"3 channels", Pcm(44100, 16, 3), 600},
        {"0 channels", Pcm(44100, 16, 0), 400},
        {"7,999 Hz", Pcm(7999, 16, 1), 400},
        {"48,001 Hz", Pcm(48001, 16, 1), 400},
        {"wrong block align", bad_align, 400},
        {"no whole frame", Pcm(44100, 16, 2), 3},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(plat::SoundBuffer::create(c.format, c.bytes)) << c.what;
        // Passes when the format check rejects the format or fewer than 4 bytes are given. Only
        // the last case, a supported format with 3 bytes, passes on the size.
        EXPECT_FALSE(plat::audio_format_supported(c.format) && c.bytes >= 4) << c.what;
    }
    // These are the accepted ends of the range: one 1-byte frame at 8000 Hz, and one 4-byte frame
    // at 48000 Hz.
    EXPECT_TRUE(plat::SoundBuffer::create(Pcm(8000, 8, 1), 1));
    EXPECT_TRUE(plat::SoundBuffer::create(Pcm(48000, 16, 2), 4));
}

// Closing the device stops and disables a held buffer, and reopening does not revive it. It still
// refuses to play, and the pull overwrites the 12345 fill with silence.
TEST_F(MixerTest, ClosedDeviceMakesNoBuffersAndSilencesThoseHeld) {
    const plat::WaveFormat f = Pcm(44100, 16, 1);
    plat::SoundBuffer b = Filled(f, Pattern(f, 100, 1));
    ASSERT_TRUE(b.play(true));
    plat::audio_close();
    EXPECT_FALSE(b.playing());
    EXPECT_FALSE(b.play(true));
    EXPECT_FALSE(plat::SoundBuffer::create(f, 100));
    ASSERT_TRUE(plat::audio_open());
    EXPECT_FALSE(b.play(true));
    for (int16_t s : Pull(200)) {
        ASSERT_EQ(s, 0);
    }
}

// Starts over from the reset state, after SetUp's open, then makes the next open fail. Pulling
// without a device still writes zeros.
TEST_F(MixerTest, NoDeviceWhenOpeningFails) {
    plat::headless::audio_reset();
    plat::headless::audio_fail_open(true);
    EXPECT_FALSE(plat::audio_open());
    EXPECT_FALSE(plat::audio_is_open());
    EXPECT_FALSE(plat::SoundBuffer::create(Pcm(44100, 16, 2), 400));
    for (int16_t s : Pull(10)) {
        EXPECT_EQ(s, 0);
    }
}

TEST_F(MixerTest, BuffersAreSummedAndClipped) {
    const plat::WaveFormat f = Pcm(44100, 16, 1);
    // Builds eight frames of a constant 16-bit value, stored low byte first.
    auto constant = [&](int16_t v) {
        std::vector<uint8_t> d(8 * 2);
        for (size_t i = 0; i < 8; ++i) {
            d[i * 2] = static_cast<uint8_t>(v);
            d[i * 2 + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
        }
        return d;
    };
    plat::SoundBuffer a = Filled(f, constant(30000));
    plat::SoundBuffer b = Filled(f, constant(10000));
    plat::SoundBuffer c = Filled(f, constant(-25000));
    // 30000 + 10000 = 40000 clips to 32767. On the next pull, 30000 + 10000 - 25000 = 15000.
    // Clipping after each addition would give 32767 - 25000 = 7767 instead, so the clip applies to
    // the full sum.
    ASSERT_TRUE(a.play(false));
    ASSERT_TRUE(b.play(false));
    EXPECT_EQ(Pull(1)[0], 32767);
    ASSERT_TRUE(c.play(false));
    EXPECT_EQ(Pull(1)[0], 15000);
}

TEST_F(MixerTest, SetPositionMovesTheCursorToAWholeFrame) {
    const plat::WaveFormat f = Pcm(44100, 16, 2);
    const std::vector<uint8_t> data = Pattern(f, 10, 5);
    plat::SoundBuffer b = Filled(f, data);
    // With 4-byte frames, byte 9 falls in frame 2 (bytes 8 to 11) and is rounded down to 8. 40 is
    // the buffer size itself and is refused.
    ASSERT_TRUE(b.set_position(9));  // inside frame 2
    EXPECT_EQ(b.play_cursor(), 8u);
    EXPECT_FALSE(b.set_position(40));
    ASSERT_TRUE(b.play(false));
    EXPECT_EQ(Pull(1)[0], Device_Sample(f, data, 2, 0));
}

}  // namespace
