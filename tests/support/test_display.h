// The headless window and back buffer the game draws on, for the tests that run game steps which
// draw: the game's draw brackets open on them, so its text is drawn where it belongs instead of
// being reported as drawn outside a bracket (it shows only once fonts are made, Font_All_Create).
#pragma once

#include <gtest/gtest.h>

#include "platform/surface.h"
#include "platform/window.h"

// Opens the window and the display unless they stand; plat::headless::reset() closes both.
inline void Test_Display_Open() {
    if (!plat::window_exists()) {
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, nullptr));
    }
    if (!plat::display_ready()) {
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
    }
}
