// The display settings.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Display settings. Only the battle-drawing variant is read (the field battle compares it with
// 5); the other two fields belonged to a desktop-mode change the game never makes.
struct gamen_settei_record {
    uint8_t mode_changed;    // 1 after the desktop mode was changed by the game (never)
    plat::Size saved_mode;   // the desktop size at window creation
    uint8_t battle_variant;  // set to 5 by the window creation
};
// Written by the window creation, read by the field battle's drawing.
extern gamen_settei_record gamen_settei;
