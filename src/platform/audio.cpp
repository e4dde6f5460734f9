// The audio device of the back-end in force, and the sound buffers on the mixer.
#include "platform/audio.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/audio_mixer.h"
#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/process.h"

namespace plat {

namespace {

// Opened and closed by the main thread; a pulling test thread may ask whether it is open.
struct DeviceState {
    // Atomic so that audio_is_open, called from a pulling test thread, reads a flag the main
    // thread stores only after the mixer has been opened.
    std::atomic<bool> open{false};
    // The back-end that opened the device; audio_close branches on this rather than asking
    // detail::sdl_active again, so the close always matches the open.
    bool sdl = false;
    bool shutdown_step = false;  // a release step is registered with plat::shutdown
};

DeviceState& device() {
    static DeviceState d;
    return d;
}

}  // namespace

// PCM, 8 or 16 bits, 1 or 2 channels and 8,000 to 48,000 Hz are checked first; avg_bytes_per_sec
// is never checked.
bool audio_format_supported(const WaveFormat& f) {
    if (f.format_tag != kWaveFormatPcm || (f.bits_per_sample != 8 && f.bits_per_sample != 16)) {
        return false;
    }
    if (f.channels < 1 || f.channels > 2 || f.samples_per_sec < 8000 || f.samples_per_sec > 48000) {
        return false;
    }
    // The block must be exactly one frame: 16-bit stereo needs 2 * 16 / 8 = 4, and 8-bit mono
    // needs 1.
    return f.block_align == f.channels * f.bits_per_sample / 8;
}

bool audio_open() {
    DeviceState& d = device();
    if (d.open) {
        return true;
    }
    AudioDeviceFormat got;
    const bool sdl = detail::sdl_active();
    if (!(sdl ? detail::sdl_audio_open(got) : detail::null_audio_open(got))) {
        // The game plays on silently; the player learns why from one line.
        notice_line("no sound device: the game runs without sound");
        return false;
    }
    // The mixer is opened before the flag is stored, so anyone who sees the device as open finds
    // the mixer already open.
    detail::mixer().open(got);
    d.open.store(true);
    d.sdl = sdl;
    // The shutdown step clears shutdown_step when it runs, so a later audio_open registers a new
    // step; repeated opens and closes in between add no second one.
    if (!d.shutdown_step) {
        // The device must go before the back-end does.
        d.shutdown_step = true;
        at_shutdown([] {
            device().shutdown_step = false;
            audio_close();
        });
    }
    return true;
}

void audio_close() {
    DeviceState& d = device();
    if (!d.open) {
        return;
    }
    // The device thread stops first, so nothing is mixed while the buffers are let go.
    if (d.sdl) {
        detail::sdl_audio_close();
    } else {
        detail::null_audio_close();
    }
    detail::mixer().close();
    d.open.store(false);
    d.sdl = false;
}

bool audio_is_open() {
    return device().open;
}

AudioDeviceFormat audio_device_format() {
    return device().open ? detail::mixer().format() : AudioDeviceFormat{};
}

int audio_output_count() {
    // Only the SDL count is given the open flag.
    return detail::sdl_active() ? detail::sdl_audio_output_count(device().open)
                                : detail::null_audio_output_count();
}

// --- buffers ---

SoundBuffer::~SoundBuffer() {
    release();
}

// Moving the shared state leaves other empty, so its destructor's release returns at once.
SoundBuffer::SoundBuffer(SoundBuffer&& other) noexcept : state_(std::move(other.state_)) {}

SoundBuffer& SoundBuffer::operator=(SoundBuffer&& other) noexcept {
    if (this != &other) {
        // The buffer's own state is handed back to the mixer before it takes the other buffer's
        // state.
        release();
        state_ = std::move(other.state_);
    }
    return *this;
}

SoundBuffer SoundBuffer::create(const WaveFormat& format, uint32_t bytes) {
    SoundBuffer buffer;
    // A size below one block gives an empty buffer. Frames round down, so 10 bytes at block 4 give
    // 2 frames.
    if (!audio_format_supported(format) || bytes < format.block_align || bytes > kSoundBufferMaxBytes) {
        return buffer;
    }
    auto state = std::make_shared<detail::BufferState>();
    state->format = format;
    state->bytes = bytes;
    state->block = format.block_align;
    state->frames = bytes / format.block_align;
    // 8-bit PCM is unsigned with 128 as its midpoint; 16-bit PCM is signed, so 0 is silence.
    const uint8_t silence = format.bits_per_sample == 8 ? 128 : 0;
    state->data.assign(bytes, silence);
    // lock hands out staging, and unlock copies it back into data under the buffer's lock, so
    // callers write without holding that lock.
    state->staging.assign(bytes, silence);
    // When the mixer refuses the state, the returned buffer stays empty and the state goes with
    // the local pointer.
    if (detail::mixer().add(state)) {
        buffer.state_ = std::move(state);
    }
    return buffer;
}

void SoundBuffer::release() {
    if (!state_) {
        return;
    }
    {
        // The flags and the event pointer are cleared under the lock before removal, so no event
        // is set for this buffer once release has begun.
        std::lock_guard<std::mutex> lock(state_->m);
        state_->playing = false;
        state_->attached = false;
        state_->notify_event = nullptr;
    }
    detail::mixer().remove(state_.get());
    state_.reset();
}

uint32_t SoundBuffer::size() const {
    return state_ ? state_->bytes : 0;
}

bool SoundBuffer::lock(uint32_t offset, uint32_t bytes, Locked2& out) {
    out = Locked2{};
    // The length may run past the end and wrap: with size 100, offset 80 and 50 bytes, part1 is 20
    // bytes at 80 and part2 is 30 bytes at 0.
    if (!state_ || offset >= state_->bytes || bytes == 0 || bytes > state_->bytes) {
        return false;
    }
    if (!detail::sdl_active() && detail::null_audio_lock_fails()) {
        return false;
    }
    detail::BufferState& b = *state_;
    out.part1 = b.staging.data() + offset;
    out.bytes1 = std::min(bytes, b.bytes - offset);
    if (out.bytes1 < bytes) {
        out.part2 = b.staging.data();
        out.bytes2 = bytes - out.bytes1;
    }
    std::lock_guard<std::mutex> lock(b.m);
    std::memcpy(out.part1, b.data.data() + offset, out.bytes1);
    if (out.part2 != nullptr) {
        std::memcpy(out.part2, b.data.data(), out.bytes2);
    }
    return true;
}

bool SoundBuffer::lock_all(Locked2& out) {
    return lock(0, size(), out);
}

void SoundBuffer::unlock(const Locked2& locked) {
    if (!state_ || locked.part1 == nullptr) {
        return;
    }
    detail::BufferState& b = *state_;
    const uint8_t* base = b.staging.data();
    // Only ranges this buffer handed out are taken back.
    auto inside = [&](const uint8_t* p, uint32_t n) {
        // A part is accepted only if it starts inside staging and its length fits before staging's
        // end; a part that fails this is skipped without a word.
        return p >= base && p <= base + b.bytes && n <= static_cast<uint32_t>(base + b.bytes - p);
    };
    std::lock_guard<std::mutex> lock(b.m);
    if (inside(locked.part1, locked.bytes1)) {
        std::memcpy(b.data.data() + (locked.part1 - base), locked.part1, locked.bytes1);
    }
    if (locked.part2 != nullptr && inside(locked.part2, locked.bytes2)) {
        std::memcpy(b.data.data() + (locked.part2 - base), locked.part2, locked.bytes2);
    }
}

bool SoundBuffer::play(bool loop) {
    if (!state_) {
        return false;
    }
    std::lock_guard<std::mutex> lock(state_->m);
    if (!state_->attached) {
        return false;
    }
    state_->playing = true;
    state_->looping = loop;
    return true;
}

bool SoundBuffer::stop() {
    if (!state_) {
        return false;
    }
    std::lock_guard<std::mutex> lock(state_->m);
    state_->playing = false;
    return true;
}

bool SoundBuffer::playing() const {
    if (!state_) {
        return false;
    }
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->playing;
}

uint32_t SoundBuffer::play_cursor() const {
    if (!state_) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(state_->m);
    // position holds the frame in its upper 32 bits; frame 3 at block 4 gives byte 12.
    return static_cast<uint32_t>(state_->position >> 32) * state_->block;
}

bool SoundBuffer::set_position(uint32_t offset) {
    if (!state_ || offset >= state_->bytes) {
        return false;
    }
    std::lock_guard<std::mutex> lock(state_->m);
    // The offset rounds down to its frame, clamped to the last whole frame: 10 bytes at block 4
    // with offset 9 give frame 2, clamped to 1.
    const uint32_t frame = std::min(offset / state_->block, state_->frames - 1);
    state_->position = static_cast<uint64_t>(frame) << 32;
    return true;
}

bool SoundBuffer::set_notifications(const uint32_t* offsets, int count, WaitEvent& event) {
    if (!state_ || count < 0 || count > detail::kMaxNotifications || (count > 0 && offsets == nullptr)) {
        return false;
    }
    // Every offset is checked before any is stored, so a bad list leaves the earlier notifications
    // in force.
    for (int i = 0; i < count; ++i) {
        if (offsets[i] >= state_->bytes) {
            return false;
        }
    }
    std::lock_guard<std::mutex> lock(state_->m);
    for (int i = 0; i < count; ++i) {
        state_->notify_frame[i] = std::min(offsets[i] / state_->block, state_->frames - 1);
    }
    state_->notify_count = count;
    // A count of 0 drops the event, so nothing is signalled afterwards.
    state_->notify_event = count > 0 ? &event : nullptr;
    return true;
}

}  // namespace plat
