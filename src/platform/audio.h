// Sound output: the audio device and a software mixer of sound buffers in the manner the game was
// written against. A buffer holds PCM samples in its own format (8 or 16 bits, mono or stereo,
// 8,000 to 48,000 Hz); the mixer converts and resamples every playing buffer to the device.
//
// Threads: buffers are created, played and stopped by the main thread, refilled and watched by a
// worker, and mixed by the device's own thread (or by a test that pulls the headless device).
// Each buffer guards itself with a short internal lock; one lock/unlock pair at a time per buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sync.h"

namespace plat {

constexpr uint16_t kWaveFormatPcm = 1;
// The largest sound buffer there is (the bound the game's sound calls were made for).
constexpr uint32_t kSoundBufferMaxBytes = 0x0FFFFFFF;

// The format block of a WAV file's "fmt " chunk.
struct WaveFormat {
    uint16_t format_tag = 0;  // 1 PCM
    uint16_t channels = 0;
    uint32_t samples_per_sec = 0;
    uint32_t avg_bytes_per_sec = 0;
    uint16_t block_align = 0;  // bytes of one frame (all channels)
    uint16_t bits_per_sample = 0;
    std::vector<uint8_t> extra;  // the cbSize extra bytes of a format other than PCM
};

// Whether buffers of this format can be made: PCM, 8 or 16 bits, 1 or 2 channels, 8,000 to
// 48,000 Hz, and a block align that matches.
bool audio_format_supported(const WaveFormat& format);

// The format the device plays: always stereo, 16 or 8 bits.
struct AudioDeviceFormat {
    uint32_t rate = 0;
    uint16_t bits = 0;
    uint16_t channels = 0;
};

// Opens the output device of the back-end in force: the real one tries 44,100 Hz 16-bit,
// 44,100 Hz 8-bit, 22,050 Hz 16-bit and 22,050 Hz 8-bit stereo in that order; the headless one is
// a null device at 44,100 Hz 16-bit stereo that a test pulls. False when there is no device.
// Opening an open device keeps it.
bool audio_open();
// Closes the device. Buffers still held stay valid objects but never sound again.
void audio_close();
bool audio_is_open();
AudioDeviceFormat audio_device_format();
// Wave-output devices the system reports (0 none).
int audio_output_count();

namespace detail {
struct BufferState;
}

// A locked range of a buffer: one part, or two when the range wraps past the buffer's end.
struct Locked2 {
    uint8_t* part1 = nullptr;
    uint32_t bytes1 = 0;
    uint8_t* part2 = nullptr;
    uint32_t bytes2 = 0;
};

class SoundBuffer {
public:
    SoundBuffer() = default;
    ~SoundBuffer();
    SoundBuffer(SoundBuffer&& other) noexcept;
    SoundBuffer& operator=(SoundBuffer&& other) noexcept;
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // A silent buffer of `bytes` bytes in `format`. Empty (false) when no device is open, the
    // format is not supported or the size holds no whole frame.
    static SoundBuffer create(const WaveFormat& format, uint32_t bytes);

    explicit operator bool() const { return state_ != nullptr; }
    // Stops it and lets it go; the object is empty afterwards.
    void release();

    uint32_t size() const;

    // Locks `bytes` bytes from `offset` for writing; the range wraps to the start. The parts hold
    // the buffer's current contents and go back into the buffer at unlock.
    bool lock(uint32_t offset, uint32_t bytes, Locked2& out);
    bool lock_all(Locked2& out);
    void unlock(const Locked2& locked);

    // Plays from the current position, once or round and round. A buffer played once stops at
    // its end and goes back to position 0.
    bool play(bool loop);
    bool stop();
    bool playing() const;
    // Byte offset of the next frame to be played; a whole frame.
    uint32_t play_cursor() const;
    bool set_position(uint32_t offset);
    // Up to four byte offsets; when play passes over one of them the event is set. The event
    // must outlive the buffer or the next set_notifications.
    bool set_notifications(const uint32_t* offsets, int count, WaitEvent& event);

private:
    std::shared_ptr<detail::BufferState> state_;
};

}  // namespace plat
