// The arithmetic the unrest rules share: a share taken off a value and the halving that rounds up,
// worked out in floating point and truncated, as the rules state them.
#pragma once

#include <algorithm>
#include <cstdint>

// The integer part of v - rate x v + adjust, not below 0.
inline uint8_t Fuon_Wari_Hiku(int v, double rate, double adjust = 0.0) {
    const double x = v - rate * v + adjust;
    return static_cast<uint8_t>(std::clamp(static_cast<int>(x), 0, 255));
}

// A countdown halved, rounded up: the integer part of v - 0.5 v + 0.9.
inline uint8_t Fuon_Hanbun_Kiriage(int v) {
    return Fuon_Wari_Hiku(v, 0.5, 0.9);
}
