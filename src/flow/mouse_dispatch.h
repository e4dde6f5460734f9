// Mouse dispatch: stores the pointer and routes presses, releases and movement to the screen
// that shows, by scene and game state. Positions are words with x in the low and y in the high
// 16 bits (signed). Nothing is routed while a screen change is pending.
#pragma once

#include <cstdint>

void Mouse_LButtonDown(uint32_t position);
// Routes the release, then always ends it: the held state, the button code, the arrow presses and
// the slider's hold are reset.
void Mouse_LButtonUp(uint32_t position);
void Mouse_RButtonDown();
void Mouse_Move(uint32_t position);
// The press, release and drag of an open command dialog: the system pop-up's buttons, or the
// dialog of the phase.
void Siji_Gamen_Click();
// The right button in an open command dialog: an information list steps back a level or closes,
// the system pop-up closes, a command dialog steps back.
void Siji_Step_Back();

// What the dispatch calls in the shell, installed by the shell at start-up (until then a click on
// the opening does nothing).
struct mouse_scene_call_list {
    void (*douga_click_skip)();  // a click on the opening ends it
};
extern mouse_scene_call_list mouse_scene_calls;
// The quiet start; the shell's installation follows (Call_Tables_Reset puts it back).
extern const mouse_scene_call_list mouse_scene_calls_start;
