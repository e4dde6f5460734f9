// Controls of the headless null audio device, for tests and the headless driver. The device plays
// 44,100 Hz 16-bit stereo and makes sound only when pulled.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::headless {

constexpr uint32_t kAudioRate = 44100;

// The next audio_open fails, as on a machine without sound hardware (until cleared).
void audio_fail_open(bool fail);
// The next lock of a sound buffer fails, as a lost buffer's would; the one after it works again.
void audio_fail_next_lock();
// What audio_output_count reports (default 1).
void audio_set_output_count(int count);
// Mixes the next `frames` frames into `out` (2 x frames samples, left then right). Silence when no
// device is open. The mixer runs on the calling thread.
void audio_pull(int16_t* out, size_t frames);
// Closes the device and clears the controls above.
void audio_reset();

}  // namespace plat::headless
