// The frame kit of the command screen: work surface 0 holds the phase's kit picture (variant a in
// the update phase and politics, b in diplomacy, c in armaments and strategy, d in the battle
// states), and every piece of the screen's chrome is a rectangle of it.
#pragma once

#include <cstdint>

#include "gfx/gamen_device.h"

constexpr int kSijiKitSurface = 0;

// A rectangle of the kit picture: left, top, right, bottom (right and bottom exclusive).
struct siji_kit_rect {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

// Copies the kit piece to (x, y) of the back buffer, keyed pieces without their black pixels.
inline void Siji_Kit_Blt(int x, int y, const siji_kit_rect& r, bool keyed = false) {
    Gamen_Surface_Blt(x, y, kSijiKitSurface, r.left, r.top, r.right, r.bottom, keyed ? 1 : 0);
}

// The bottom bar's pieces shared by the bars and the notices: the passive bar, and the cover of
// the question pair at the bottom right where it does not apply.
constexpr siji_kit_rect kSijiPassiveBar = {0, 248, 800, 276};
constexpr siji_kit_rect kSijiPairCover = {62, 572, 124, 600};
constexpr int kSijiBarY = 572;
constexpr int kSijiCoverX = 738;

// White text, as every line of the command screen's chrome is drawn.
constexpr int kSijiWhite = 255;
