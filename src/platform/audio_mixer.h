// The software mixer behind plat::SoundBuffer (private to src/platform).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"

namespace plat::detail {

constexpr int kMaxNotifications = 4;

struct BufferState {
    // Fixed at creation.
    WaveFormat format;
    uint32_t bytes = 0;
    uint32_t frames = 0;  // whole frames in the buffer
    uint16_t block = 0;

    // Owned by the thread that locks the buffer (one lock at a time).
    std::vector<uint8_t> staging;

    // Everything below is guarded by `m`.
    std::mutex m;
    std::vector<uint8_t> data;
    bool attached = true;  // false once released or the device closed
    bool playing = false;
    bool looping = false;
    uint64_t position = 0;  // frames, 32.32 fixed point
    uint32_t notify_frame[kMaxNotifications] = {};
    int notify_count = 0;
    WaitEvent* notify_event = nullptr;
};

class Mixer {
public:
    // Opens for this device format; buffers of an earlier opening stay detached.
    void open(const AudioDeviceFormat& format);
    void close();
    bool is_open() const;
    AudioDeviceFormat format() const;

    // Registers a new buffer; false when the mixer is closed.
    bool add(const std::shared_ptr<BufferState>& buffer);
    void remove(const BufferState* buffer);

    // Mixes `frames` frames in the device format into `out`. Allocates nothing: it runs on the
    // device's thread.
    void mix(void* out, uint32_t frames);

private:
    static constexpr uint32_t kBlock = 256;
    void mix_block(uint32_t frames);
    void mix_buffer(BufferState& b, uint32_t frames, bool& notify);

    mutable std::mutex m_;
    bool open_ = false;
    AudioDeviceFormat format_;
    std::vector<std::shared_ptr<BufferState>> buffers_;
    int32_t acc_[kBlock * 2] = {};
};

// The one mixer; never destroyed, as the device thread may still be running at process exit.
Mixer& mixer();

// The real device (src/platform/sdl/). Open feeds the mixer from SDL's audio thread.
bool sdl_audio_open(AudioDeviceFormat& got);
void sdl_audio_close();
int sdl_audio_output_count(bool device_open);

// The headless null device (src/platform/headless/).
bool null_audio_open(AudioDeviceFormat& got);
void null_audio_close();
int null_audio_output_count();
// True once after headless::audio_fail_next_lock.
bool null_audio_lock_fails();

}  // namespace plat::detail
