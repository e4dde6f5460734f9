// The main game screen's input tests: a world built in code, the game scene in a command phase
// with the player's house acting, and the mouse delivered through the window procedure (positions
// packed x low, y high) with the click sound it plays recorded.
#pragma once

#include <gtest/gtest.h>

#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "shell/winmain.h"
#include "support/fixture_world.h"
#include "support/test_display.h"

inline int& Flow_Clicks() {
    static int clicks = 0;
    return clicks;
}

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        Call_Tables_Reset();
        Fixture_World_Reset();
        sys_input_calls.effect_play = [](int, int) { ++Flow_Clicks(); };
        Flow_Clicks() = 0;
        sys_joutai.scene = 4;
        sys_joutai.game_state = 5;
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kPlayer;
        Fixture_House(kPlayer, -1, -1);
    }
    void TearDown() override {
        Call_Tables_Reset();
        Table_Registry_ResetAll();
        plat::headless::reset();
    }

    static void Send(plat::EventKind kind, int x = 0, int y = 0) { Sys_WndProc(plat::Event{kind, x, y, 0}); }
    static void Move(int x, int y) { Send(plat::EventKind::MouseMove, x, y); }
    static void Press(int x, int y) { Send(plat::EventKind::LDown, x, y); }
    static void Release(int x, int y) { Send(plat::EventKind::LUp, x, y); }
    static void Right() { Send(plat::EventKind::RDown); }
    // The pointer comes to (x, y), then presses and releases there.
    static void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // The menu rising frame by frame belongs to the menu drawing: the tests raise it at once.
    static void Menu_Risen() { siji_sentaku.menu_opening = siji_sentaku.item_count; }

    static constexpr int8_t kPlayer = 1;
};
