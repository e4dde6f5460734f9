// The dialog walked with the first choice of every step, as a player who takes the first row of
// each list would, and the runner of the roads tables: a row of mouse events, each with the step,
// the pass and the list codes it leads to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_rules.h"
#include "core/naisei_gamen_joutai.h"
#include "naisei_fixture.h"
#include "platform/files.h"
#include "screens_politics/naisei_taisyou.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"

inline kit_point First_Kuni() {
    return Kuni_Point(static_cast<uint8_t>(siji_sagyou.province_list[0]));
}
inline kit_point First_Siro() {
    return Siro_Point(siji_sagyou.castle_list[0]);
}
inline kit_point Busyo_Row0() {
    return {600, 125};
}
inline kit_point Castle_Row0() {
    return {600, 122};
}

// Where one step of the walk clicks: the first candidate of the step (for the province-or-castle
// question the unit given), as the first province or castle of the step's list, or a point. Stops
// short of nothing: at a question it answers Yes.
struct walk_aim {
    enum kind_t { Kuni, Siro, At } kind;
    kit_point at;
};
inline walk_aim Walk_Aim(int n, bool kuni_unit = true) {
    const int step = siji_sagyou.siji_step;
    const bool target = gamen_work.dialog_phase == 1 && siji_sagyou.target2 == 1;
    auto at = [](kit_point p) { return walk_aim{walk_aim::At, p}; };
    switch (step) {
        case 0:
            return {walk_aim::Kuni, {}};
        case 16:
            return naisei_cost_flag == 1 ? at(kYes) : walk_aim{walk_aim::Kuni, {}};
        case 1:
            // With the target chosen (道普請: both ends), Yes.
            if (target && siji_sagyou.castle_count2 != 0 && (n != 9 || hai_iie_flag == 1))
                return at(kYes);
            if (target && n == 11)
                return {walk_aim::Kuni, {}};
            if (target && (n == 7 || n == 8))
                return at(Castle_Row0());
            return {walk_aim::Siro, {}};
        case 2:
            return at(Busyo_Row0());
        case 5:
            return at({600, 132});
        case 6:
            return at({704, 546});
        case 7:
            return at({600, 122});
        case 8:
            return at({400, 128});
        case 9:
            return at(hai_iie_flag == 1 ? kYes : kit_point{100, 128});
        case 11:
            return at(kuni_unit && Naisei_KotaeRule_Get() != NAISEI_KOTAE_SIRO ? kYes : kNo);
        default:
            return at(kYes);
    }
}

// One step of the walk, on the fixture's provinces and castles.
inline void Walk_Once(int n, bool kuni_unit = true) {
    const walk_aim a = Walk_Aim(n, kuni_unit);
    NaiseiKitTest::Click(a.kind == walk_aim::Kuni   ? First_Kuni()
                         : a.kind == walk_aim::Siro ? First_Siro()
                                                    : a.at);
}

// Walks the open command until it stands at the step and pass (true), or gives up.
inline bool Walk_To(int n, int step, int pass, bool kuni_unit = true) {
    for (int i = 0; i < 20; ++i) {
        if (siji_sentaku.dialog_open != 1)
            return false;
        if (siji_sagyou.siji_step == step && (pass < 0 || gamen_work.dialog_phase == pass))
            return true;
        Walk_Once(n, kuni_unit);
    }
    return false;
}

// Whether the open command stands at its confirmation: the step whose Yes carries it out.
inline bool At_Kakunin(int n) {
    const int step = siji_sagyou.siji_step;
    const bool target = gamen_work.dialog_phase == 1 && siji_sagyou.target2 == 1 && step == 1;
    if (n <= 9)
        return (target && siji_sagyou.castle_count2 != 0 && (n != 9 || hai_iie_flag == 1)) ||
               (step == 16 && naisei_cost_flag == 1);
    switch (n) {
        case 13:
            return step == 12 || step == 3;
        case 15:
            return step == 6 && siji_sagyou.value_word != 0;
        case 17:
            return step == 4;
        default:
            return step == 3 || (n == 21 && step == 4);
    }
}

// The offered commands of the house: the menus' enabled rows.
inline std::vector<int> Offered() {
    std::vector<int> out;
    Naisei_Menu_Set();
    for (int i = 0; i < 9; ++i) {
        if (siji_sentaku.item_state[i] == 0)
            out.push_back(i + 1);
    }
    Jinji_Menu_Set();
    for (int i = 0; i < 10; ++i) {
        if (siji_sentaku.item_state[i] == 0)
            out.push_back(i + 10);
    }
    Keisyou_Menu_Set();
    for (int i = 0; i < 3; ++i) {
        if (siji_sentaku.item_state[i] == 0)
            out.push_back(i + 20);
    }
    return out;
}

// The demo scenario loaded from the demo folder, in the politics phase on the game screen; false
// when there is no demo folder.
inline bool Naisei_DemoScenario_Load(int scenario) {
    if (!Demo_Folder_Present(Demo_Folder()))
        return false;
    plat::set_data_root(Demo_Folder());
    Fixture_DemoScenario_Load(scenario, GAME_STATE_NAISEI);
    sys_joutai.scene = SCENE_GAME;
    return true;
}

// ---- The roads tables ----

using point_fn = kit_point (*)();

constexpr int kClosed = -2;
constexpr int kAny = -1;

// One mouse event of a road and what it leads to.
struct road_event {
    char kind;  // 'c' click, 'p' press, 'r' release, 'd' drag, 'R' the right button
    point_fn at;
    int step;                // the step after it, kClosed once the dialog closed
    int pass;                // the pass after it, kAny unchecked
    std::vector<int> codes;  // the list codes it requested, in order
    void (*check)();         // further expectations, or null
    bool any_codes = false;  // the codes are not checked
};

// Runs the event and checks what it leads to; the calls it made are returned.
inline std::vector<std::string> Road_Event_Run(const road_event& e) {
    const kit_point p = e.at != nullptr ? e.at() : kit_point{400, 300};
    const int clicks = Kit_Log().clicks;
    switch (e.kind) {
        case 'c':
            NaiseiKitTest::Click(p);
            break;
        case 'p':
            NaiseiKitTest::Press(p);
            break;
        case 'r':
            NaiseiKitTest::Release(p);
            break;
        case 'd':
            NaiseiKitTest::Drag(p);
            break;
        default:
            NaiseiKitTest::Right();
            break;
    }
    std::vector<std::string> calls = NaiseiKitTest::Calls();
    std::vector<int> codes;
    for (const std::string& c : calls) {
        if (c.rfind("list ", 0) == 0)
            codes.push_back(std::stoi(c.substr(5)));
    }
    if (e.step == kClosed) {
        EXPECT_NE(siji_sentaku.dialog_open, 1);
    } else {
        EXPECT_EQ(siji_sentaku.dialog_open, 1);
        EXPECT_EQ(siji_sagyou.siji_step, e.step);
    }
    if (e.pass != kAny) {
        EXPECT_EQ(gamen_work.dialog_phase, e.pass);
    }
    if (!e.any_codes) {
        EXPECT_EQ(codes, e.codes);
    }
    // A drag asks for no click sound.
    if (e.kind == 'd') {
        EXPECT_EQ(Kit_Log().clicks, clicks);
    }
    if (e.check != nullptr)
        e.check();
    return calls;
}
