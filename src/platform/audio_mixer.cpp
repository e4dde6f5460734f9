// The mixer: every playing buffer is read at its own rate, resampled by linear interpolation to
// the device rate, summed and clipped. A buffer played at the device's own rate comes out sample
// for sample.
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cstring>

#include "platform/le_bytes.h"

namespace plat::detail {

namespace {

constexpr uint64_t kOne = uint64_t{1} << 32;

// One frame as 16-bit left and right.
inline void read_frame(const BufferState& b, uint32_t frame, int32_t& left, int32_t& right) {
    // Frames lie `block` bytes apart and nothing is bounds-checked here, so `frame` must be below
    // the buffer's `frames`.
    const uint8_t* p = b.data.data() + static_cast<size_t>(frame) * b.block;
    if (b.format.bits_per_sample == 8) {
        // Unsigned 8-bit samples are centred on 128 and scaled to the 16-bit range: 0 becomes
        // -32768 and 255 becomes 32512. A mono buffer feeds the same sample to both sides.
        left = (static_cast<int32_t>(p[0]) - 128) * 256;
        right = b.format.channels == 2 ? (static_cast<int32_t>(p[1]) - 128) * 256 : left;
    } else {
        // Otherwise the samples are 16-bit little-endian signed, with the right one two bytes
        // after the left.
        left = static_cast<int16_t>(le16(p));
        right = b.format.channels == 2 ? static_cast<int16_t>(le16(p + 2)) : left;
    }
}

}  // namespace

Mixer& mixer() {
    static Mixer* m = new Mixer;
    return *m;
}

void Mixer::open(const AudioDeviceFormat& format) {
    std::lock_guard<std::mutex> lock(m_);
    format_ = format;
    open_ = true;
}

void Mixer::close() {
    // The buffers are taken out under the mixer lock and marked detached only after it is
    // released. Close therefore never holds the mixer lock and a buffer's lock together, while mix
    // takes the mixer lock and then each buffer's.
    std::vector<std::shared_ptr<BufferState>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_);
        open_ = false;
        dropped.swap(buffers_);
    }
    for (const auto& b : dropped) {
        std::lock_guard<std::mutex> lock(b->m);
        b->attached = false;
        b->playing = false;
        b->notify_event = nullptr;
    }
}

bool Mixer::is_open() const {
    std::lock_guard<std::mutex> lock(m_);
    return open_;
}

AudioDeviceFormat Mixer::format() const {
    std::lock_guard<std::mutex> lock(m_);
    return format_;
}

bool Mixer::add(const std::shared_ptr<BufferState>& buffer) {
    std::lock_guard<std::mutex> lock(m_);
    if (!open_) {
        return false;
    }
    buffers_.push_back(buffer);
    return true;
}

void Mixer::remove(const BufferState* buffer) {
    std::shared_ptr<BufferState> dropped;  // freed after the lock, never on the device thread
    {
        std::lock_guard<std::mutex> lock(m_);
        auto it = std::find_if(buffers_.begin(), buffers_.end(),
                               [&](const std::shared_ptr<BufferState>& b) { return b.get() == buffer; });
        // A pointer the list does not hold, such as one already dropped by close, leaves the list
        // as it was.
        if (it != buffers_.end()) {
            dropped = std::move(*it);
            buffers_.erase(it);
        }
    }
}

void Mixer::mix(void* out, uint32_t frames) {
    std::lock_guard<std::mutex> lock(m_);
    // The device output is always two interleaved channels; only the sample width follows the
    // opened format.
    const bool eight = format_.bits == 8;
    uint8_t* out8 = static_cast<uint8_t*>(out);
    int16_t* out16 = static_cast<int16_t*>(out);
    uint32_t done = 0;
    while (done < frames) {
        // Work goes in blocks of at most kBlock frames so the fixed accumulator is enough. For
        // example, 600 frames mix as 256, 256 and 88.
        const uint32_t n = std::min(kBlock, frames - done);
        if (open_) {
            mix_block(n);
        } else {
            // A closed mixer writes silence: zero becomes 0 for 16-bit output and 128 for 8-bit
            // output.
            std::memset(acc_, 0, sizeof acc_);
        }
        for (uint32_t i = 0; i < n * 2; ++i) {
            // The sum of several buffers can exceed 16 bits. It is clipped here, once per output
            // sample, not once per buffer.
            const int32_t s = std::clamp(acc_[i], -32768, 32767);
            if (eight) {
                // This keeps the top byte, recentred: 32767 gives 255 and -32768 gives 0.
                out8[done * 2 + i] = static_cast<uint8_t>((s >> 8) + 128);
            } else {
                out16[done * 2 + i] = static_cast<int16_t>(s);
            }
        }
        done += n;
    }
}

void Mixer::mix_block(uint32_t frames) {
    // Only the first frames*2 entries are cleared and used. A shorter last block leaves the rest
    // stale but unread.
    std::memset(acc_, 0, sizeof(int32_t) * frames * 2);
    for (const auto& ptr : buffers_) {
        BufferState& b = *ptr;
        bool notify = false;
        WaitEvent* event = nullptr;
        {
            std::lock_guard<std::mutex> lock(b.m);
            if (!b.playing) {
                continue;
            }
            mix_buffer(b, frames, notify);
            event = b.notify_event;
        }
        // Set outside the buffer's lock: a waiter may be about to lock the buffer.
        if (notify && event != nullptr) {
            event->set();
        }
    }
}

void Mixer::mix_buffer(BufferState& b, uint32_t frames, bool& notify) {
    // This is the cursor's advance per device frame in 32.32 fixed point. A 22050 Hz buffer on a
    // 44100 Hz device gives 2^31, half a frame, so each source frame is heard twice.
    const uint64_t step = (static_cast<uint64_t>(b.format.samples_per_sec) << 32) / format_.rate;
    const uint64_t length = static_cast<uint64_t>(b.frames) << 32;
    for (uint32_t k = 0; k < frames; ++k) {
        const uint32_t frame = static_cast<uint32_t>(b.position >> 32);
        // The low 32 bits of the cursor are the weight given to the following frame.
        const uint32_t frac = static_cast<uint32_t>(b.position);
        int32_t left = 0;
        int32_t right = 0;
        read_frame(b, frame, left, right);
        if (frac != 0) {
            uint32_t next = frame + 1;
            if (next >= b.frames) {
                // Past the end, a looping buffer blends towards its first frame and a one-shot
                // buffer holds its last sample.
                next = b.looping ? 0 : frame;
            }
            int32_t left2 = 0;
            int32_t right2 = 0;
            read_frame(b, next, left2, right2);
            // This is a linear blend. Left 100, next 300 and frac 2^31 give 100 + (200 * 2^31 >>
            // 32) = 200; the 64-bit product holds the difference times the fraction without
            // overflow.
            left += static_cast<int32_t>((static_cast<int64_t>(left2 - left) * frac) >> 32);
            right += static_cast<int32_t>((static_cast<int64_t>(right2 - right) * frac) >> 32);
        }
        acc_[k * 2] += left;
        acc_[k * 2 + 1] += right;

        // The frames the cursor leaves behind have been played: their notifications fire.
        const uint64_t next_position = b.position + step;
        // This counts the whole frames crossed by this step: 0 or 1 at a step of 2^31, and 2 at a
        // step of 2^33. Each crossed frame is checked against every notification frame.
        const uint64_t left_behind = (next_position >> 32) - frame;
        // The count is capped at the buffer's length, so a step spanning the buffer more than once
        // checks each frame at most once. The modulo maps frames past the end back to the start.
        for (uint64_t f = 0; f < left_behind && f < b.frames; ++f) {
            const uint32_t played = static_cast<uint32_t>((frame + f) % b.frames);
            for (int i = 0; i < b.notify_count; ++i) {
                if (b.notify_frame[i] == played) {
                    notify = true;
                }
            }
        }
        b.position = next_position;
        if (b.position >= length) {
            if (!b.looping) {
                b.playing = false;
                // A finished one-shot buffer rewinds and stops, and the rest of this block gets
                // nothing from it.
                b.position = 0;
                return;
            }
            // A looping cursor keeps its fraction across the wrap, so resampling continues
            // smoothly into the start.
            b.position %= length;
        }
    }
}

}  // namespace plat::detail
