// The demo sounds: every music track, slide cue and effect the game loads, synthesised from
// tones, chords, drums and noise. Integer arithmetic only, so every machine writes the same
// bytes. The files mix the formats the game meets: 8- and 16-bit, mono and stereo, 22,050 and
// 44,100 Hz; looping tracks shorter and longer than the player's 5-second stream buffer, and
// one-shot pieces.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "demodata.h"
#include "platform/audio.h"
#include "platform/riff.h"

namespace {

// --- oscillators ---

// sin(2 pi phase / 2^32) scaled to 32767, by Bhaskara's rational approximation.
int32_t Demo_Sin(uint32_t phase) {
    const uint64_t t = (phase & 0x7FFFFFFFu) >> 15;  // position in the half turn, 0 to 65535
    const uint64_t u = t * (65536 - t);
    const int32_t v = static_cast<int32_t>(16 * u * 32767 / (5 * (uint64_t{1} << 32) - 4 * u));
    return phase >= 0x80000000u ? -v : v;
}

// Frequencies of the twelve semitones above A (440 Hz), in millihertz.
constexpr uint32_t kSemitoneMilliHz[12] = {440000, 466164, 493883, 523251, 554365, 587330,
                                           622254, 659255, 698456, 739989, 783991, 830609};

// MIDI note number to millihertz.
uint32_t Demo_Note_MilliHz(int note) {
    int n = note - 69;
    int octave = 0;
    while (n < 0) {
        n += 12;
        --octave;
    }
    octave += n / 12;
    const uint32_t base = kSemitoneMilliHz[n % 12];
    return octave >= 0 ? base << octave : base >> -octave;
}

struct DemoNoise {
    uint32_t state;
    int32_t next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>(state >> 16) - 32768;
    }
};

// --- a stereo mix at the file's rate ---

struct DemoMix {
    uint32_t rate;
    std::vector<int32_t> left;
    std::vector<int32_t> right;

    DemoMix(uint32_t r, uint32_t ms)
        : rate(r), left(static_cast<size_t>(r) * ms / 1000), right(left.size()) {}
    size_t frames() const { return left.size(); }
    size_t at_ms(uint32_t ms) const { return static_cast<size_t>(rate) * ms / 1000; }

    // pan 0 left, 64 centre, 128 right.
    void add(size_t i, int32_t v, int pan) {
        if (i < left.size()) {
            left[i] += v * (128 - pan) / 64;
            right[i] += v * pan / 64;
        }
    }
};

enum DemoWave { kSine, kReed, kPluck };

// One note: a tone with an attack and a linear decay to `sustain` (of 256) by its end.
void Demo_Tone(DemoMix& m, uint32_t start_ms, uint32_t length_ms, uint32_t milli_hz, int amp, DemoWave wave,
               int pan, int sustain = 0) {
    const size_t start = m.at_ms(start_ms);
    const size_t length = std::max<size_t>(m.at_ms(length_ms), 1);
    const size_t attack = std::max<size_t>(m.at_ms(wave == kPluck ? 4 : 30), 1);
    const uint32_t step = static_cast<uint32_t>((uint64_t{milli_hz} << 32) / (uint64_t{m.rate} * 1000));
    uint32_t phase = 0;
    for (size_t i = 0; i < length; ++i) {
        int32_t s = Demo_Sin(phase);
        if (wave == kReed) {
            // Two harmonics and a soft clip: a shakuhachi-like breathiness.
            s = (s * 2 + Demo_Sin(phase * 2) + Demo_Sin(phase * 3) / 2) / 3;
        } else if (wave == kPluck) {
            s = (s + Demo_Sin(phase * 2) / 2 + Demo_Sin(phase * 4) / 4) * 4 / 7;
        }
        int64_t env = 256;
        if (i < attack) {
            env = 256 * static_cast<int64_t>(i) / static_cast<int64_t>(attack);
        } else {
            const int64_t left_of = static_cast<int64_t>(length - i);
            const int64_t decay = wave == kPluck ? 0 : sustain;
            env = decay + (256 - decay) * left_of / static_cast<int64_t>(length);
            if (i + m.at_ms(10) > length) {  // no click at the end
                env = env * left_of / static_cast<int64_t>(std::max<size_t>(m.at_ms(10), 1));
            }
        }
        m.add(start + i, static_cast<int32_t>(int64_t{s} * amp * env / (32768 * 256)), pan);
        phase += step;
    }
}

// A taiko or kick: a falling tone that dies away.
void Demo_Drum(DemoMix& m, uint32_t start_ms, uint32_t from_milli_hz, uint32_t to_milli_hz,
               uint32_t length_ms, int amp, int pan) {
    const size_t start = m.at_ms(start_ms);
    const size_t length = std::max<size_t>(m.at_ms(length_ms), 1);
    uint32_t phase = 0;
    for (size_t i = 0; i < length; ++i) {
        const uint64_t f = from_milli_hz - (uint64_t{from_milli_hz} - to_milli_hz) * i / length;
        phase += static_cast<uint32_t>((f << 32) / (uint64_t{m.rate} * 1000));
        const int64_t env = static_cast<int64_t>(length - i) * 256 / static_cast<int64_t>(length);
        m.add(start + i,
              static_cast<int32_t>(int64_t{Demo_Sin(phase)} * amp * env * env / (int64_t{32768} * 256 * 256)),
              pan);
    }
}

// Noise: `bright` 0 keeps it low (averaged), 1 leaves it white, 2 keeps only its edges.
void Demo_Noise(DemoMix& m, uint32_t start_ms, uint32_t length_ms, int amp, int bright, uint32_t seed,
                int pan, bool fade_in = false) {
    DemoNoise noise{seed};
    const size_t start = m.at_ms(start_ms);
    const size_t length = std::max<size_t>(m.at_ms(length_ms), 1);
    int32_t low = 0;
    int32_t previous = 0;
    for (size_t i = 0; i < length; ++i) {
        const int32_t n = noise.next();
        low += (n - low) / 8;
        int32_t s = bright == 0 ? low * 2 : bright == 1 ? n : (n - previous) / 2;
        previous = n;
        int64_t env = static_cast<int64_t>(length - i) * 256 / static_cast<int64_t>(length);
        if (fade_in) {
            env = std::min<int64_t>(256, static_cast<int64_t>(i) * 512 / static_cast<int64_t>(length)) *
                  std::min<int64_t>(256,
                                    static_cast<int64_t>(length - i) * 512 / static_cast<int64_t>(length)) /
                  256;
        }
        m.add(start + i, static_cast<int32_t>(int64_t{s} * amp * env / (32768 * 256)), pan);
    }
}

// --- tunes ---

// Scales as semitones above the key: the miyako-bushi and the minyo scales, and a plain
// pentatonic.
constexpr int kScaleMiyako[5] = {0, 1, 5, 7, 8};
constexpr int kScaleMinyo[5] = {0, 3, 5, 7, 10};
constexpr int kScaleYo[5] = {0, 2, 5, 7, 9};

struct DemoTune {
    uint32_t seed;
    int key;           // MIDI note of the tonic
    const int* scale;  // five degrees
    uint32_t beat_ms;
    DemoWave lead;
    bool drums;
    int drone_amp;  // the held fifth under everything; never 0 for music, so it never falls silent
};

// A melody of one note a beat (sometimes two), over a drone and, when asked, taiko on the beats.
void Demo_Tune(DemoMix& m, const DemoTune& t, uint32_t length_ms) {
    DemoNoise pick{t.seed};
    const uint32_t beats = length_ms / t.beat_ms;
    // The drone: the tonic and fifth, held the whole piece; it swells and ebbs with the bar.
    for (uint32_t bar = 0; bar * 4 < beats || bar == 0; ++bar) {
        const uint32_t at = bar * 4 * t.beat_ms;
        const uint32_t len = std::min(4 * t.beat_ms, length_ms - std::min(at, length_ms));
        if (len == 0) {
            break;
        }
        Demo_Tone(m, at, len, Demo_Note_MilliHz(t.key - 12), t.drone_amp, kSine, 40, 200);
        Demo_Tone(m, at, len, Demo_Note_MilliHz(t.key - 5), t.drone_amp * 2 / 3, kSine, 88, 200);
    }
    int degree = 2;
    for (uint32_t b = 0; b < beats; ++b) {
        const int r = static_cast<int>(static_cast<uint32_t>(pick.next() + 32768) % 7);
        degree = std::clamp(degree + (r < 3 ? r - 3 : r - 2), 0, 9);
        const int note = t.key + 12 * (degree / 5) + t.scale[degree % 5];
        const bool split = r == 6 && t.beat_ms >= 300;
        if (split) {
            Demo_Tone(m, b * t.beat_ms, t.beat_ms / 2, Demo_Note_MilliHz(note), 9000, t.lead, 64, 120);
            Demo_Tone(m, b * t.beat_ms + t.beat_ms / 2, t.beat_ms / 2,
                      Demo_Note_MilliHz(t.key + 12 * ((degree + 1) / 5) + t.scale[(degree + 1) % 5]), 9000,
                      t.lead, 64, 120);
        } else {
            Demo_Tone(m, b * t.beat_ms, t.beat_ms, Demo_Note_MilliHz(note), 9000, t.lead, 64, 120);
        }
        if (t.drums) {
            Demo_Drum(m, b * t.beat_ms, 140000, 50000, 220, b % 4 == 0 ? 14000 : 8000, 64);
            if (b % 2 == 1) {
                Demo_Noise(m, b * t.beat_ms + t.beat_ms / 2, 60, 3000, 2, t.seed + b, 96);
            }
        }
    }
}

// --- files ---

struct DemoFile {
    const char* folder;
    const char* name;
    uint32_t rate;
    uint16_t bits;
    uint16_t channels;
    uint32_t ms;
};

void Demo_Write(const std::filesystem::path& out, const DemoFile& f, const DemoMix& m) {
    plat::WaveFormat format;
    format.format_tag = plat::kWaveFormatPcm;
    format.channels = f.channels;
    format.samples_per_sec = f.rate;
    format.bits_per_sample = f.bits;
    format.block_align = static_cast<uint16_t>(f.channels * f.bits / 8);
    format.avg_bytes_per_sec = f.rate * format.block_align;
    std::vector<uint8_t> data;
    data.reserve(m.frames() * format.block_align);
    for (size_t i = 0; i < m.frames(); ++i) {
        const int32_t l = std::clamp(m.left[i], -32768, 32767);
        const int32_t r = std::clamp(m.right[i], -32768, 32767);
        const int32_t mono = (l + r) / 2;
        const int32_t samples[2] = {f.channels == 2 ? l : mono, r};
        for (int c = 0; c < f.channels; ++c) {
            const int32_t v = samples[c];
            if (f.bits == 8) {
                data.push_back(static_cast<uint8_t>((v >> 8) + 128));
            } else {
                data.push_back(static_cast<uint8_t>(v & 0xFF));
                data.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
            }
        }
    }
    std::filesystem::create_directories(out / f.folder);
    plat::write_wav(out / f.folder / f.name, format, data.data(), data.size());
}

// Music: each track a tune of its own. `loop_ms` lengths are whole bars, so the loop is even.
struct DemoMusic {
    DemoFile file;
    DemoTune tune;
};

const DemoMusic kMusic[] = {
    // The opening and title: long enough that the stream refills.
    {{"Bgmsound", "0001.wav", 22050, 16, 2, 6400}, {1, 62, kScaleMiyako, 400, kReed, false, 5000}},
    {{"Bgmsound", "Kokujin.wav", 22050, 8, 1, 4000}, {2, 57, kScaleMinyo, 500, kPluck, false, 6000}},
    {{"Bgmsound", "Jitou.wav", 22050, 16, 1, 4000}, {3, 55, kScaleYo, 500, kPluck, false, 5000}},
    {{"Bgmsound", "Daimyo.wav", 22050, 16, 2, 3200}, {4, 60, kScaleMiyako, 400, kReed, true, 5000}},
    {{"Bgmsound", "Shugo.wav", 22050, 8, 2, 4000}, {5, 59, kScaleYo, 500, kReed, false, 6000}},
    {{"Bgmsound", "Shugodai.wav", 44100, 8, 1, 4000}, {6, 64, kScaleMinyo, 500, kPluck, false, 6000}},
    // Battles: the longest track, drums throughout.
    {{"Bgmsound", "Kassen.wav", 22050, 16, 1, 7200}, {7, 50, kScaleMinyo, 300, kReed, true, 5000}},
    {{"Bgmsound", "Koushin.wav", 22050, 16, 2, 4000}, {8, 65, kScaleYo, 250, kPluck, false, 4000}},
    // Shorter than one 1.25-second refill segment: one fill repeats it several times.
    {{"Bgmsound", "Hasha.wav", 44100, 16, 2, 1000}, {9, 62, kScaleMiyako, 250, kPluck, true, 5000}},
    {{"Bgmsound", "0101.wav", 22050, 16, 2, 4000}, {10, 57, kScaleMiyako, 500, kReed, false, 5000}},
    {{"Bgmsound", "Tenbito.wav", 22050, 16, 2, 4000}, {11, 67, kScaleYo, 400, kReed, true, 5000}},
    {{"Bgmsound", "bad.wav", 22050, 8, 1, 2000}, {12, 48, kScaleMiyako, 500, kReed, false, 7000}},
    // A one-shot piece well under five seconds.
    {{"Bgmsound", "good.wav", 22050, 8, 1, 2000}, {13, 67, kScaleYo, 250, kPluck, false, 6000}},
    {{"Bgmsound", "taikou.wav", 22050, 16, 1, 3000}, {14, 60, kScaleYo, 375, kReed, true, 5000}},
    {{"Bgmsound", "Sekigaha.wav", 22050, 16, 2, 6400}, {15, 52, kScaleMinyo, 400, kReed, true, 5000}},
    {{"Bgmsound", "0401.wav", 22050, 8, 1, 3000}, {16, 50, kScaleMiyako, 750, kReed, false, 7000}},
    {{"Bgmsound", "0501.wav", 22050, 8, 1, 3000}, {17, 53, kScaleMiyako, 750, kPluck, false, 7000}},
    {{"Bgmsound", "0603.wav", 22050, 16, 1, 4000}, {18, 45, kScaleMinyo, 500, kReed, true, 6000}},
};

// The slide cues and the effects: one sketch each.
using DemoSketch = void (*)(DemoMix&);

struct DemoEffect {
    DemoFile file;
    DemoSketch draw;
};

const DemoEffect kEffects[] = {
    // The opening: a temple bell at its first frame, a flute call at tick 150.
    {{"Bgmsound", "0002.wav", 44100, 16, 1, 1500},
     [](DemoMix& m) {
         Demo_Tone(m, 0, 1500, Demo_Note_MilliHz(45), 14000, kSine, 64, 0);
         Demo_Tone(m, 0, 1200, Demo_Note_MilliHz(57) + 3000, 7000, kSine, 64, 0);
         Demo_Tone(m, 0, 700, Demo_Note_MilliHz(64) + 7000, 4000, kSine, 64, 0);
     }},
    {{"Bgmsound", "0003.wav", 44100, 16, 1, 1500},
     [](DemoMix& m) {
         Demo_Tone(m, 0, 500, Demo_Note_MilliHz(74), 12000, kReed, 64, 180);
         Demo_Tone(m, 500, 1000, Demo_Note_MilliHz(79), 12000, kReed, 64, 60);
     }},
    // The prologue of the final battle: two taiko patterns.
    {{"Bgmsound", "0601.wav", 22050, 16, 1, 1000},
     [](DemoMix& m) {
         for (uint32_t t : {0u, 250u, 500u}) {
             Demo_Drum(m, t, 120000, 45000, 400, 20000, 64);
         }
     }},
    {{"Bgmsound", "0602.wav", 22050, 16, 2, 1000},
     [](DemoMix& m) {
         Demo_Drum(m, 0, 90000, 35000, 900, 20000, 40);
         Demo_Drum(m, 120, 200000, 80000, 300, 12000, 88);
     }},
    // Field-battle orders.
    {{"EffectSound", "KOUGEKI.wav", 22050, 8, 1, 800},
     [](DemoMix& m) {
         Demo_Tone(m, 0, 300, Demo_Note_MilliHz(62), 14000, kReed, 64, 200);
         Demo_Tone(m, 300, 500, Demo_Note_MilliHz(69), 14000, kReed, 64, 100);
     }},
    {{"EffectSound", "TOTSU.wav", 22050, 8, 1, 700},
     [](DemoMix& m) {
         Demo_Noise(m, 0, 700, 12000, 0, 61, 64);
         Demo_Drum(m, 0, 300000, 600000, 700, 9000, 64);
     }},
    {{"EffectSound", "TEPPOU.wav", 22050, 16, 1, 400},
     [](DemoMix& m) {
         Demo_Noise(m, 0, 60, 30000, 1, 71, 64);
         Demo_Noise(m, 20, 380, 9000, 0, 72, 64);
     }},
    {{"EffectSound", "ZENSHIN.wav", 22050, 8, 1, 800},
     [](DemoMix& m) {
         for (uint32_t t = 0; t < 800; t += 100) {
             Demo_Drum(m, t, 110000, 60000, 120, 12000, 64);
         }
     }},
    {{"EffectSound", "KYUZEN.wav", 22050, 8, 1, 600},
     [](DemoMix& m) {
         Demo_Tone(m, 0, 300, Demo_Note_MilliHz(50), 14000, kPluck, 64);
         Demo_Tone(m, 300, 300, Demo_Note_MilliHz(45), 14000, kPluck, 64);
     }},
    {{"EffectSound", "KOUTAI.wav", 22050, 8, 1, 700},
     [](DemoMix& m) { Demo_Drum(m, 0, 600000, 200000, 700, 12000, 64); }},
    {{"EffectSound", "KIJIN.wav", 44100, 16, 2, 900},
     [](DemoMix& m) {
         const int notes[] = {74, 77, 81, 86};
         for (int i = 0; i < 4; ++i) {
             Demo_Tone(m, static_cast<uint32_t>(i) * 80, 800, Demo_Note_MilliHz(notes[i]), 6000, kSine,
                       20 + i * 30);
         }
     }},
    {{"EffectSound", "FUKUHEI.wav", 22050, 8, 1, 900},
     [](DemoMix& m) {
         Demo_Noise(m, 0, 900, 10000, 0, 81, 64, true);
         Demo_Tone(m, 300, 600, Demo_Note_MilliHz(41), 12000, kSine, 64);
     }},
    // Weather of a watched field battle.
    {{"EffectSound", "AME.wav", 22050, 8, 1, 1500},
     [](DemoMix& m) { Demo_Noise(m, 0, 1500, 6000, 2, 91, 64, true); }},
    {{"EffectSound", "OAME.wav", 22050, 16, 2, 1500},
     [](DemoMix& m) {
         Demo_Noise(m, 0, 1500, 14000, 1, 101, 32, true);
         Demo_Noise(m, 0, 1500, 14000, 1, 102, 96, true);
     }},
    {{"EffectSound", "YUKI.wav", 22050, 8, 1, 1200},
     [](DemoMix& m) {
         for (uint32_t i = 0; i < 6; ++i) {
             Demo_Tone(m, i * 150, 400, Demo_Note_MilliHz(88 + static_cast<int>(i % 3) * 2), 4000, kSine, 64);
         }
     }},
    {{"EffectSound", "OYUKI.wav", 22050, 8, 2, 1500},
     [](DemoMix& m) {
         Demo_Noise(m, 0, 1500, 12000, 0, 111, 30, true);
         Demo_Noise(m, 0, 1500, 8000, 2, 112, 100, true);
     }},
    // Siege actions.
    {{"EffectSound", "KYOUSHU.wav", 22050, 8, 1, 900},
     [](DemoMix& m) {
         for (uint32_t t = 0; t < 900; t += 150) {
             Demo_Drum(m, t, 90000, 40000, 200, 14000, 64);
         }
         Demo_Noise(m, 0, 900, 6000, 0, 121, 64);
     }},
    {{"EffectSound", "HOUI.wav", 22050, 8, 1, 1200},
     [](DemoMix& m) {
         Demo_Tone(m, 0, 1200, Demo_Note_MilliHz(38), 10000, kSine, 64, 180);
         Demo_Tone(m, 0, 1200, Demo_Note_MilliHz(45), 8000, kReed, 64, 180);
     }},
    {{"EffectSound", "SEIKOU.wav", 22050, 16, 1, 900},
     [](DemoMix& m) {
         const int notes[] = {62, 65, 69, 74};
         for (int i = 0; i < 4; ++i) {
             Demo_Tone(m, static_cast<uint32_t>(i) * 150, 900 - static_cast<uint32_t>(i) * 150,
                       Demo_Note_MilliHz(notes[i]), 7000, kPluck, 64);
         }
     }},
    // A button: a short wooden click.
    {{"EffectSound", "CLICK.wav", 22050, 8, 1, 40},
     [](DemoMix& m) { Demo_Drum(m, 0, 1800000, 900000, 40, 16000, 64); }},
    // The player's turn.
    {{"EffectSound", "Jingle.wav", 22050, 16, 2, 1400},
     [](DemoMix& m) {
         const int notes[] = {69, 72, 74, 79, 81};
         for (int i = 0; i < 5; ++i) {
             Demo_Tone(m, static_cast<uint32_t>(i) * 200, i == 4 ? 600 : 200, Demo_Note_MilliHz(notes[i]),
                       9000, kPluck, 30 + i * 16);
         }
     }},
};

}  // namespace

void Demo_Write_Sounds(const std::filesystem::path& out) {
    for (const DemoMusic& music : kMusic) {
        DemoMix m(music.file.rate, music.file.ms);
        Demo_Tune(m, music.tune, music.file.ms);
        Demo_Write(out, music.file, m);
    }
    for (const DemoEffect& effect : kEffects) {
        DemoMix m(effect.file.rate, effect.file.ms);
        effect.draw(m);
        Demo_Write(out, effect.file, m);
    }
}
