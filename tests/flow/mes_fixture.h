// The event message windows' tests: a world built in code, the game scene in the update phase
// (or the final battle's state 15) with a UI step the test sets, the mouse delivered through the
// window procedure, and a headless display whose work surfaces 0, 9 and 10 are painted so that
// every pixel tells where it came from.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/seiji_event.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "flow/mes_button.h"
#include "flow/mes_sentaku.h"
#include "gfx/gamen_device.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "shell/winmain.h"
#include "support/fixture_world.h"

inline int& Mes_Clicks() {
    static int clicks = 0;
    return clicks;
}

class MesTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Call_Tables_Reset();
        Gamen_WorkSurface_Release();
        Fixture_World_Reset();
        sys_input_calls.effect_play = [](int, int) { ++Mes_Clicks(); };
        Mes_Clicks() = 0;
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_KOUSIN;
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kPlayer;
        Fixture_House(kPlayer, -1, -1);
        seiji_event_bangou = 0;
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        for (int index : {0, 9, 10}) {
            plat::Surface& s = *gamen_surface[index];
            for (int y = 0; y < s.height(); ++y) {
                for (int x = 0; x < s.width(); ++x)
                    s.set_pixel(x, y, Source_Code(index, x, y));
            }
        }
        plat::back_buffer().fill(kBlank);
    }
    void TearDown() override {
        Call_Tables_Reset();
        Gamen_WorkSurface_Release();
        Table_Registry_ResetAll();
        seiji_event_bangou = 0;
        plat::headless::reset();
    }

    // A question of the update phase at the UI step.
    static void Ask(int8_t step) {
        sys_joutai.meirei_bangou = step;
        Mes_Window_Reset();
    }

    static void Send(plat::EventKind kind, int x = 0, int y = 0) { Sys_WndProc(plat::Event{kind, x, y, 0}); }
    static void Move(int x, int y) { Send(plat::EventKind::MouseMove, x, y); }
    static void Press(int x, int y) {
        Move(x, y);
        Send(plat::EventKind::LDown, x, y);
    }
    static void Release(int x, int y) { Send(plat::EventKind::LUp, x, y); }
    static void Right() { Send(plat::EventKind::RDown); }
    static void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }

    static constexpr uint16_t kBlank = 0xFFFF;
    static uint16_t Source_Code(int index, int x, int y) {
        return static_cast<uint16_t>((1 + index * 7 + x * 3 + (y % 600) * 97) % 0xFFF0 + 1);
    }
    // Whether the back buffer shows the rectangle (left, top)-(right, bottom) of the surface at
    // (x, y).
    static ::testing::AssertionResult Shows(int x, int y, int surface, int left, int top, int right,
                                            int bottom) {
        for (int sy = top; sy < bottom; ++sy) {
            for (int sx = left; sx < right; ++sx) {
                const uint16_t want = gamen_surface[surface]->pixel(sx, sy);
                const uint16_t got = plat::back_buffer().pixel(x + sx - left, y + sy - top);
                if (want != got)
                    return ::testing::AssertionFailure() << "at (" << x + sx - left << ", " << y + sy - top
                                                         << "): " << got << " instead of " << want;
            }
        }
        return ::testing::AssertionSuccess();
    }
    static bool Untouched() {
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if (plat::back_buffer().pixel(x, y) != kBlank)
                    return false;
            }
        }
        return true;
    }

    static constexpr int8_t kPlayer = 1;
};
