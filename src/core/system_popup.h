// The system pop-up of the main screen (load, save, title, quit, sound, battle animations) and
// the battle-animation skip flag it toggles.
#pragma once

#include <cstddef>
#include <cstdint>

struct system_popup_rec {
    uint8_t open;    // 1 while the pop-up asks its question
    uint8_t kind;    // 1 the game entries, 2 the settings entries
    uint8_t spare;   // cleared by the map loaders, never read
    uint8_t chosen;  // the chosen entry
    uint8_t unused_4;
};
static_assert(sizeof(system_popup_rec) == 5);
static_assert(offsetof(system_popup_rec, chosen) == 3);

// The pop-up; opened by the system menu, cleared at every screen change.
extern system_popup_rec system_popup;
// 1 makes the battle screens skip their animations; flipped by the pop-up, saved with a game.
extern uint8_t kassen_skip_flag;
