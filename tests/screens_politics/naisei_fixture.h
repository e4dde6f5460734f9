// The politics dialog's test kit on the small world of the politics and personnel tests: the
// clicks go through the window procedure and the real mouse dispatch (press, move with the
// button held, release, right button, wheel), the frames through the state-5 frame handler on the
// headless clock, and the politics screens' seam table records what the dialog asks of the rules
// (list codes, costs, executors) and the lines and cells it draws. The map's hit tests are
// scripted: province p lies at Kuni_Point(p) and castle c at Siro_Point(c).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_menu.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_jikkou.h"
#include "commands/naisei_list.h"
#include "commands/naisei_rules.h"
#include "commands/naisei_world.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/naisei_gamen_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens_politics/naisei_gamen.h"
#include "screens_politics/seiji_calls.h"
#include "shell/frame_dispatch.h"
#include "shell/service_calls.h"
#include "shell/winmain.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

struct kit_point {
    int x;
    int y;
};

// A line or cell the dialog drew.
struct kit_text {
    std::string text;  // CP932
    int x;
    int y;
    int font;
    int red;
    int green;
    int blue;
};

struct naisei_kit_log {
    std::vector<std::string> calls;  // "list 1", "cost 4", "siji_cost", "naisei_jikkou", ...
    std::vector<kit_text> texts;
    int clicks = 0;  // click sounds played
};
inline naisei_kit_log& Kit_Log() {
    static naisei_kit_log log;
    return log;
}

// Province p at (10 + 5p, 150); castle c at (10 + c % 460, 200 + 20 (c / 460)).
inline kit_point Kuni_Point(int p) {
    return {10 + 5 * p, 150};
}
inline kit_point Siro_Point(int c) {
    return {10 + c % 460, 200 + 20 * (c / 460)};
}
inline uint8_t Kit_Kuni_HitTest() {
    const int x = mouse_joutai.x;
    if (mouse_joutai.y != 150 || x < 10 || (x - 10) % 5 != 0 || (x - 10) / 5 >= KUNI_MAX)
        return 255;
    return static_cast<uint8_t>((x - 10) / 5);
}
inline int16_t Kit_Siro_HitTest(int x, int y, int /*kuni*/) {
    if ((y != 200 && y != 220) || x < 10 || x >= 470)
        return SIRO_NONE;
    const int c = (y - 200) / 20 * 460 + x - 10;
    return c < SIRO_MAX ? static_cast<int16_t>(c) : SIRO_NONE;
}

// The row r of a list that starts at y0 with its rows `pitch` apart: a point inside its band.
inline kit_point Row_Point(int x, int y0, int r, int pitch = 16) {
    return {x, y0 + pitch * r + 4};
}
// The Yes and No buttons.
constexpr kit_point kYes = {755, 587};
constexpr kit_point kNo = {785, 587};
// A point on the map where nothing lies.
constexpr kit_point kNowhere = {300, 500};

class NaiseiKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Naisei_World();
        Kit_Log() = {};
        Call_Tables_Reset();
        Frame_Dispatch_Reset();
        // The kit's small world has ports without a sea-route row and generals without a
        // scenario record: the walks and the retirement's record read report them.
        Allow_Hook("海域ルート");
        Allow_Hook("Busyo_SinarioKiroku_Read");
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_NAISEI;
        sys_joutai.acting_house = kIe;
        sys_joutai.player_house = kIe;
        Record_Calls();
        sys_input_calls.effect_play = [](int, int) { ++Kit_Log().clicks; };
        sys_frame_calls.teban_frame = [] {};
        sys_frame_calls.siji_gamen_draw = [] {};
        sys_frame_calls.highlight_draw = [] {};
    }
    void TearDown() override {
        Fixture_Tables_Restore();
        Call_Tables_Reset();
        Frame_Dispatch_Reset();
        plat::headless::reset();
    }

    // The seam table records every call and passes it on to the game's function.
    static void Record_Calls() {
        seiji_calls.naisei_taisyoulist_make = [](int code) {
            Kit_Log().calls.push_back("list " + std::to_string(code));
            Naisei_TaisyouList_Make(code);
        };
        seiji_calls.jinji_taisyou_hyouka = [](int code) {
            Kit_Log().calls.push_back("list " + std::to_string(code));
            Jinji_Taisyou_Hyouka(code);
        };
        seiji_calls.keisyou_taisyoulist_make = [](int code) {
            Kit_Log().calls.push_back("list " + std::to_string(code));
            Keisyou_TaisyouList_Make(code);
        };
        seiji_calls.naisei_cost_set = [](int n) {
            Kit_Log().calls.push_back("cost " + std::to_string(n));
            Naisei_Cost_Set(n);
        };
        seiji_calls.siji_cost_keisan = [] {
            Kit_Log().calls.push_back("siji_cost");
            Siji_Cost_Keisan();
        };
        seiji_calls.naisei_jikkou = [] {
            Kit_Log().calls.push_back("naisei_jikkou");
            Naisei_Jikkou();
        };
        seiji_calls.jinji_jikkou = [] {
            Kit_Log().calls.push_back("jinji_jikkou");
            Jinji_Jikkou();
        };
        seiji_calls.keisyou_exec = [] {
            Kit_Log().calls.push_back("keisyou_exec");
            Keisyou_Exec();
        };
        seiji_calls.naisei_menu_set = [] {
            Kit_Log().calls.push_back("naisei_menu");
            Naisei_Menu_Set();
        };
        seiji_calls.jinji_menu_set = [] {
            Kit_Log().calls.push_back("jinji_menu");
            Jinji_Menu_Set();
        };
        seiji_calls.map_kuni_hittest = Kit_Kuni_HitTest;
        seiji_calls.map_siro_hittest = Kit_Siro_HitTest;
        seiji_calls.moji_text_out = [](const char* text, int x, int y, int font, int r, int g, int b) {
            Kit_Log().texts.push_back({text, x, y, font, r, g, b});
        };
    }

public:
    // ---- Input through the window procedure ----
    static void Send(plat::EventKind kind, int x, int y, int value = 0) {
        Sys_WndProc(plat::Event{kind, x, y, value});
    }
    static void Press(kit_point p) {
        Send(plat::EventKind::MouseMove, p.x, p.y);
        Send(plat::EventKind::LDown, p.x, p.y);
    }
    static void Drag(kit_point p) { Send(plat::EventKind::MouseMove, p.x, p.y); }
    static void Release(kit_point p) {
        Send(plat::EventKind::MouseMove, p.x, p.y);
        Send(plat::EventKind::LUp, p.x, p.y);
    }
    static void Click(kit_point p) {
        Press(p);
        Release(p);
    }
    static void Right() { Send(plat::EventKind::RDown, 400, 300); }
    static void Wheel(kit_point p, int notches) {
        Send(plat::EventKind::MouseMove, p.x, p.y);
        Send(plat::EventKind::Wheel, p.x, p.y, -120 * notches);
    }
    // One frame of game state 5 (the dialog's layer), then 32 ms pass.
    static void Frame(uint32_t ms = 32) {
        Kit_Log().texts.clear();
        Naisei_State_Frame();
        plat::headless::advance_ms(ms);
    }

    // ---- Opening a command as the menu does ----
    static void Open(int8_t group, int8_t item) {
        siji_sentaku.menu_opening = 0;
        siji_sentaku.item_count = 0;
        Siji_Menu_Select(group, item);
    }
    static void Open(int n) {
        if (n <= 9)
            Open(0, static_cast<int8_t>(n - 1));
        else if (n <= 19)
            Open(1, static_cast<int8_t>(n - 10));
        else
            Open(2, static_cast<int8_t>(n - 20));
    }

    // ---- What the dialog did ----
    static std::vector<std::string> Calls() {
        std::vector<std::string> out;
        std::swap(out, Kit_Log().calls);
        return out;
    }
    // The list codes requested since the last look.
    static std::vector<int> Codes() {
        std::vector<int> out;
        for (const std::string& c : Calls()) {
            if (c.rfind("list ", 0) == 0)
                out.push_back(std::stoi(c.substr(5)));
        }
        return out;
    }
    static int Count(const std::vector<std::string>& calls, const std::string& name) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    // The prompt line drawn in the last frame ("" when none), as UTF-8 for messages.
    static std::string Prompt() {
        for (const kit_text& t : Kit_Log().texts) {
            if (t.x == 8 && t.y == 580)
                return t.text;
        }
        return "";
    }
    static const kit_text* Text_At(int x, int y) {
        for (const kit_text& t : Kit_Log().texts) {
            if (t.x == x && t.y == y)
                return &t;
        }
        return nullptr;
    }
    static std::string Utf8(const std::string& sjis) { return plat::cp932_to_utf8(sjis); }
    static int Step() { return siji_sagyou.siji_step; }
    static int Pass() { return gamen_work.dialog_phase; }
    static bool Open_Dialog() { return siji_sentaku.dialog_open == 1; }
};
