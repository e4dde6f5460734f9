// Screen transitions: the dispatch of the scene-change codes to their set-ups and the steps common
// to them (the set-ups of the shell are transition_setup.h; the band wipe and the please-wait
// screens are gfx/kirikae_wipe.h).
#pragma once

#include <cstdint>

#include "gfx/kirikae_wipe.h"

// One step of the pending screen change.
void Gamen_Kirikae_Syori();
// The set-up of a scene-change code, then the steps common to every change.
void Gamen_Kirikae_Setup(int code);

// The set-ups by scene-change code and the music choice of the common steps; replaceable so a
// test can see which set-up a code runs.
struct kirikae_setup_call_list {
    int (*load_screen)();        // 0
    int (*new_game)();           // 1 and every code not listed
    void (*options)();           // 4
    int (*title)();              // 6, 7, 8
    void (*game_start)();        // 9
    void (*field_battle)();      // 10, 99
    int (*save_screen)();        // 11
    int (*slot_load)(int slot);  // 13
    void (*scene_return)();      // 14
    void (*ending)();            // 15
    void (*siege)();             // 16
    void (*siege2)();            // 17
    void (*strategy_return)();   // 18
    void (*siege_resume)();      // 19
    void (*siege3)();            // 20
    void (*update)();            // 21
    void (*battle_after)();      // 22
    void (*history)();           // 25
    void (*loaded_map)();        // 81
    void (*bgm_select)(int scene, int state, int house);
};
extern kirikae_setup_call_list kirikae_setup_calls;
// The game's functions (Call_Tables_Reset puts them back).
extern const kirikae_setup_call_list kirikae_setup_calls_start;
