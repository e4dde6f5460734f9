// The headless null audio device: nothing plays by itself; a test or the headless driver pulls
// the mixer, so a run's sound is a deterministic stream of samples.
#include "platform/headless_audio.h"

#include <algorithm>
#include <atomic>

#include "platform/audio.h"
#include "platform/audio_mixer.h"

namespace plat {

namespace {

std::atomic<bool> fail_open{false};
std::atomic<int> output_count{1};
std::atomic<bool> fail_lock{false};

}  // namespace

namespace detail {

bool null_audio_open(AudioDeviceFormat& got) {
    if (fail_open.load()) {
        return false;
    }
    got = AudioDeviceFormat{headless::kAudioRate, 16, 2};
    return true;
}

void null_audio_close() {}

int null_audio_output_count() {
    return output_count.load();
}

bool null_audio_lock_fails() {
    return fail_lock.exchange(false);
}

}  // namespace detail

namespace headless {

void audio_fail_open(bool fail) {
    fail_open.store(fail);
}

void audio_fail_next_lock() {
    fail_lock.store(true);
}

void audio_set_output_count(int count) {
    output_count.store(count);
}

void audio_pull(int16_t* out, size_t frames) {
    if (!audio_is_open()) {
        std::fill(out, out + frames * 2, int16_t{0});
        return;
    }
    // The null device always runs at 16 bits, so the mixer writes straight into `out`.
    while (frames > 0) {
        const uint32_t n = static_cast<uint32_t>(std::min<size_t>(frames, 1u << 20));
        detail::mixer().mix(out, n);
        out += static_cast<size_t>(n) * 2;
        frames -= n;
    }
}

void audio_reset() {
    audio_close();
    fail_open.store(false);
    output_count.store(1);
    fail_lock.store(false);
}

}  // namespace headless

}  // namespace plat
