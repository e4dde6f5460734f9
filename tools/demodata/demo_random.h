// The tool's own random source: a fixed algorithm (splitmix64) on a seed, so that the demo folder
// is the same on every machine. Never the game's random source, never the clock.
#pragma once

#include <cstdint>

class DemoRandom {
public:
    explicit DemoRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (n > 0).
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // lo .. hi, both included.
    int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // True with the given percent.
    bool Percent(int percent) { return Below(100) < percent; }
    // A new source for a sub-task, so that adding draws in one place leaves the others unchanged.
    DemoRandom Fork(uint64_t salt) { return DemoRandom(Next() ^ (salt * 0xD1B54A32D192ED03ull)); }

private:
    uint64_t state_;
};
