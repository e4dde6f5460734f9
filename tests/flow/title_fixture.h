// The title scene's screens on the demo world: the real start-up on a linked copy of the demo
// folder, then the mouse through the window procedure and frames through the frame dispatch.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "core/gamen_kirikae.h"
#include "core/mouse_joutai.h"
#include "core/sinario_file.h"
#include "core/sys_joutai.h"
#include "flow/scenario_start.h"
#include "flow/turn_fixture.h"
#include "platform/platform.h"
#include "support/golden.h"
#include "support/platform_fixture.h"

class TitleDemoTest : public TurnGameTest {
protected:
    void SetUp() override {
        TurnGameTest::SetUp();
        if (HasFatalFailure())
            return;
        sys_input_calls.effect_play = [](int, int) { ++Clicks(); };
        Clicks() = 0;
    }

    static int& Clicks() {
        static int clicks = 0;
        return clicks;
    }

    static void Send(plat::EventKind kind, int x = 0, int y = 0) { Sys_WndProc(plat::Event{kind, x, y, 0}); }
    static void Move(int x, int y) { Send(plat::EventKind::MouseMove, x, y); }
    static void Press(int x, int y) { Send(plat::EventKind::LDown, x, y); }
    static void Release(int x, int y) { Send(plat::EventKind::LUp, x, y); }
    static void Right() { Send(plat::EventKind::RDown); }
    static void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // Frames until no screen change is pending (the wipe closes, the set-up runs, the wipe opens).
    void Frames_Until_Settled(int limit = 200) {
        for (int i = 0; i < limit && gamen_kirikae.pending != 0; ++i)
            Frame();
    }

    // A directory with the given slots in use (year 1560 + slot).
    void Directory_Write(std::initializer_list<int> used) const {
        std::string dir(sizeof sinario_file, '\0');
        for (int slot : used) {
            sinario_slot r{};
            r.year = static_cast<uint16_t>(1560 + slot);
            std::memcpy(dir.data() + slot * sizeof r, &r, sizeof r);
        }
        plat_test::write_text(folder_.path() / "save" / "sinario.dll", dir);
    }

    // Every file under the data folder, relative to it (links included).
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder_.path()))
            names.insert(std::filesystem::relative(e.path(), folder_.path()).string());
        return names;
    }

    static uint16_t Pixel(int x, int y) { return plat::back_buffer().pixel(x, y); }
};
