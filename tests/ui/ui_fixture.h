// Fresh tables and a headless display with the work surfaces for the list-window and slider
// tests. Work surfaces 0, 8 and 10 are painted so that every pixel tells where it came from.
#pragma once

#include <gtest/gtest.h>

#include "core/table_registry.h"
#include "gfx/gamen_device.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/window.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ui_Reset();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        for (int index : {0, 8, 10}) {
            plat::Surface& s = *gamen_surface[index];
            for (int y = 0; y < s.height(); ++y) {
                for (int x = 0; x < s.width(); ++x) {
                    s.set_pixel(x, y, Source_Code(index, x, y));
                }
            }
        }
        plat::back_buffer().fill(kBlank);
    }

    void TearDown() override { Ui_Reset(); }

    static void Ui_Reset() {
        plat::headless::reset();
        Gamen_WorkSurface_Release();
        Table_Registry_ResetAll();
    }

    static constexpr uint16_t kBlank = 0xFFFF;
    // Never 0 (a keyed blit would skip it) and never kBlank.
    static uint16_t Source_Code(int index, int x, int y) {
        return static_cast<uint16_t>(1 + index * 7 + x * 3 + (y % 600) * 97) % 0xFFF0 + 1;
    }
    static uint16_t Source(int index, int x, int y) { return gamen_surface[index]->pixel(x, y); }
    static uint16_t Screen(int x, int y) { return plat::back_buffer().pixel(x, y); }
    // True when no pixel of the back buffer was drawn.
    static bool Screen_Untouched() {
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if (Screen(x, y) != kBlank) {
                    return false;
                }
            }
        }
        return true;
    }
};
