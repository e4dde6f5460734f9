// Recording the mixer of a headless run.
#include "headless_sound_out.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/headless_audio.h"
#include "sound/sound_player.h"

namespace {

// Pieces small enough that no piece passes two refill notifications of one stream.
constexpr uint64_t kPieceFrames = 1024;
// A PCM WAV header's size: the RIFF, "fmt " and "data" chunk heads together, written before any
// sample.
constexpr uint32_t kHeaderBytes = 44;

// The file, the clock at sample 0 and the frames written, shared by Begin, Pull and End.
struct HeadlessSound {
    std::ofstream out;
    uint32_t start_ms = 0;
    uint64_t frames = 0;  // pulled so far
    bool failed = false;
};

HeadlessSound sound;

void Headless_Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// Rewrites the header over bytes 0 to 43 for `frames` stereo 16-bit frames (4 bytes each): Begin
// writes it with 0 to hold the place, End with the total. For 44100 frames, data is 176400 and the
// RIFF size 176436.
void Headless_Header_Write(uint64_t frames) {
    const uint32_t data = static_cast<uint32_t>(frames * 4);
    uint8_t head[kHeaderBytes] = {'R', 'I', 'F', 'F', 0,  0, 0, 0, 'W', 'A', 'V', 'E',
                                  'f', 'm', 't', ' ', 16, 0, 0, 0, 1,   0,   2,   0};
    Headless_Put32(head + 4, 36 + data);
    Headless_Put32(head + 24, plat::headless::kAudioRate);
    Headless_Put32(head + 28, plat::headless::kAudioRate * 4);
    head[32] = 4;   // block align
    head[34] = 16;  // bits
    head[36] = 'd';
    head[37] = 'a';
    head[38] = 't';
    head[39] = 'a';
    Headless_Put32(head + 40, data);
    sound.out.seekp(0);
    sound.out.write(reinterpret_cast<const char*>(head), sizeof head);
}

}  // namespace

bool Headless_Sound_Begin(const std::filesystem::path& file) {
    sound.out.open(file, std::ios::binary | std::ios::trunc);
    if (!sound.out) {
        return false;
    }
    Headless_Header_Write(0);
    sound.start_ms = plat::ms_now();
    sound.frames = 0;
    sound.failed = !sound.out;
    return !sound.failed;
}

void Headless_Sound_Pull() {
    if (!sound.out.is_open()) {
        return;
    }
    // The difference is taken in 32 bits, so a clock that wraps past zero still gives the true
    // elapsed time.
    const uint64_t elapsed = static_cast<uint32_t>(plat::ms_now() - sound.start_ms);
    // For example, 1500 ms at 44100 Hz makes 66150 frames due, pulled as 64 pieces of 1024 and one
    // of 614.
    const uint64_t due = elapsed * plat::headless::kAudioRate / 1000;
    std::vector<int16_t> piece;
    while (sound.frames < due) {
        const uint64_t n = std::min(kPieceFrames, due - sound.frames);
        // Two interleaved channels per frame.
        piece.resize(n * 2);
        plat::headless::audio_pull(piece.data(), n);
        // The worker takes up what the mixer signalled before the mixer goes on.
        if (Sound_Player_Settle() == 0) {
            // The pull goes on; End reports the failure.
            sound.failed = true;
        }
        for (int16_t& s : piece) {
            const auto u = static_cast<uint16_t>(s);
            // Each sample is stored little-endian, as WAV requires.
            const char bytes[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
            sound.out.write(bytes, 2);
        }
        sound.frames += n;
    }
}

bool Headless_Sound_End() {
    if (!sound.out.is_open()) {
        // A run that never began recording has nothing to complete.
        return true;
    }
    Headless_Header_Write(sound.frames);
    sound.out.close();
    return !sound.failed && !sound.out.fail();
}
