// The colours the information screens draw their rows in.
#pragma once

#include "core/daimyouk_types.h"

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

// A row's colour by the player's relation toward its house: no relation white, war red, truce and
// alliance green, the ties of rank gold, sworn enemy magenta; any other cell `other`.
inline constexpr iro Kankei_Gyou_Iro(int kind, iro other) {
    switch (kind) {
        case KANKEI_NASI:
            return kWhite;
        case KANKEI_KOUSEN:
            return kRed;
        case KANKEI_FUSEN:
        case KANKEI_DOUMEI:
            return kGreen;
        case KANKEI_MEISYU:
        case KANKEI_JUUZOKU:
        case KANKEI_SINJUU:
        case KANKEI_SYUSUJI:
            return kGold;
        case KANKEI_SYUKUTEKI:
            return kMagenta;
        default:
            return other;
    }
}

}  // namespace gyou
