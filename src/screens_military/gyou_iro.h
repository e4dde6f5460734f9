// The colours the information screens draw their rows in.
#pragma once

namespace gyou {

struct iro {
    int r;
    int g;
    int b;
};
inline constexpr iro kWhite = {255, 255, 255};
inline constexpr iro kRed = {255, 0, 0};
inline constexpr iro kGreen = {50, 144, 0};
inline constexpr iro kGold = {190, 160, 0};
inline constexpr iro kMagenta = {255, 0, 255};
inline constexpr iro kBlue = {60, 144, 220};
inline constexpr iro kGrey = {127, 127, 127};
inline constexpr iro kBlack = {0, 0, 0};

}  // namespace gyou
