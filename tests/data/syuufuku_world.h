// The small world the repair tests start from, in which the repair run finds nothing to put right;
// each case then breaks the one link it is about.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

// House 1: head 10 residing at its main castle 0, heir 11 serving there; castles 0 and 1 are held
// under the head (lord 10, holder code 0). Group 100 (state 2 of house 1, leader 12 a senior
// general, member 13 a captain serving with him) rules castle 2 (lord 12, holder code 3). House 2:
// head 20 residing at its main castle 5. Every general draws a stipend of 1000; the game stands in
// its politics phase and no battle is being fought.
inline void Syuufuku_World_Reset() {
    Fixture_World_Reset();
    Fixture_Province(0, 0, 4);
    Fixture_Province(1, 4, 8);
    Fixture_General(10, 1, BUSHOG_NONE, MIBUN_TOUSYU).residence = 0;
    Fixture_General(11, 1, BUSHOG_NONE, MIBUN_YOTUGI).serving_castle = 0;
    Fixture_General(12, 1, BUSHOG_NONE, MIBUN_SYUKUSYOU).residence = 2;
    Fixture_General(13, 1, BUSHOG_NONE, MIBUN_SAMURAI).serving_castle = 2;
    Fixture_General(20, 2, BUSHOG_NONE, MIBUN_TOUSYU).residence = 5;
    Fixture_House(1, 10, 0);
    Fixture_House(2, 20, 5);
    Fixture_Heir(1, 10);
    Fixture_Heir(1, 11);
    Fixture_Heir(2, 20);
    Fixture_Group(100, BUSHOG_LORD, 1, 12).main_castle = 2;
    Fixture_Member(100, 13);
    Fixture_GroupSlot(100, 1, BUSHOG_KANKEI_SERVED);
    Fixture_Castle(0, 0, 1, 10).holder_code = 0;
    Fixture_Castle(1, 0, 1, 10).holder_code = 0;
    Fixture_Castle(2, 0, 1, 12, 100).holder_code = 3;
    Fixture_Castle(5, 1, 2, 20).holder_code = 0;
    for (busho& b : busho_table)
        b.stipend = 1000;
    kassen.kassen_siro = SIRO_NONE;
    sys_joutai.scene = 4;
    sys_joutai.game_state = 5;
}

// One case of a pass: a change to the clean world, the pass's expected report, and the checks of
// what the pass left.
struct Syuufuku_Case {
    const char* name;
    std::function<void()> setup;
    int reported;
    std::function<void()> check;
};

// Runs every case on a fresh clean world.
inline void Syuufuku_Cases_Run(const std::vector<Syuufuku_Case>& cases, const std::function<int()>& pass) {
    for (const Syuufuku_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Syuufuku_World_Reset();
        c.setup();
        EXPECT_EQ(pass(), c.reported);
        c.check();
    }
}
