// The frame kit of the command screen: work surface 0 holds the phase's kit picture (variant a in
// the update phase and politics, b in diplomacy, c in armaments and strategy, d in the battle
// states), and every piece of the screen's chrome is a region of it (core/gazou_ryouiki.h).
#pragma once

#include <cstdint>

#include "core/gazou_ryouiki.h"
#include "gfx/gamen_device.h"

constexpr int kSijiKitSurface = 0;

// A rectangle of the kit picture: left, top, right, bottom (right and bottom exclusive).
using siji_kit_rect = gazou_rect;

// Copies the kit piece to (x, y) of the back buffer, keyed pieces without their black pixels.
inline void Siji_Kit_Blt(int x, int y, const siji_kit_rect& r, bool keyed = false) {
    Gamen_Rect_Blt(x, y, kSijiKitSurface, r, keyed ? 1 : 0);
}
// The same for look `look` of a region of the kit.
inline void Siji_Kit_Blt(int x, int y, gazou_ryouiki_id id, int look = 0, bool keyed = false) {
    Gamen_Ryouiki_Blt(x, y, kSijiKitSurface, id, look, keyed ? 1 : 0);
}

// Where the bottom bar and the question pair's cover go.
constexpr int kSijiBarY = 572;
constexpr int kSijiCoverX = 738;

// White text, as every line of the command screen's chrome is drawn.
constexpr int kSijiWhite = 255;
