// The process: entry, the one window, the start-up sequence, the 32 ms frame loop, the window
// procedure and the orderly shut-down.
#pragma once

#include <cstdint>

#include "platform/window.h"

// The id of the one game window (handles are ids of our own, not pointers).
constexpr uint32_t kSysWindowId = 1;
// A frame starts at least this long after the previous one.
constexpr uint32_t kSysFrameMs = 32;

// The music device: 1 (music streamed from WAV files), set at start-up and never changed, so the
// MIDI player is never opened.
extern uint8_t sys_ongaku_device;

// The process entry. 0 when another copy runs (it leaves without a word), 1 when start-up fails,
// else the quit code.
int WinMain(uint32_t instance, uint32_t prev_instance, const char* command_line, int show_mode);
// Creates the window (full screen when the desktop is 800x600). 1 or 0.
int Sys_Window_Create(uint32_t instance, int show_mode);
// The start-up sequence after the window exists. 1 or 0.
int Sys_Init();
// Random seed, work surfaces, the opening scene and the initial interface values. 1 or 0.
int Sys_Scene_Init();
// True when the desktop runs at exactly 800x600 (the size is kept in gamen_settei).
bool Sys_FullScreen_Check();
// The window procedure.
void Sys_WndProc(const plat::Event& event);
// Releases everything when the window is destroyed.
void Sys_Exit_Release();
// Ends the opening: in its slide state frees the slides, requests the title and shows the
// cursor.
void Douga_End();
// Ends the opening at once (a click on the opening).
void Douga_Click_Skip();

// The message loop; returns the quit code.
int Sys_Message_Loop();
// One pass of the message loop while the window is inactive: waits for the next event, then
// releases the left button at (0, 0) and stops the music.
void Sys_Inactive_Wait();

// The steps of Sys_Init, in order; replaceable so a test can record the order or make one fail.
struct sys_init_step_list {
    int (*device_init)();      // the display device
    int (*data_check)();       // what the game cannot run without, in its folder
    int (*map_tables_load)();  // the per-province map tables
    int (*sound_construct)();  // the one sound player
    int (*sound_init)(uint32_t window);
    int (*effects_load)();  // 0 switches sound off
    int (*scene_init)();
    void (*font_enum)();       // the installed Japanese faces
    void (*font_list_save)();  // the font-choice file, when missing
    int (*fonts_create)();
};
extern sys_init_step_list sys_init_steps;
extern const sys_init_step_list sys_init_steps_start;

// The window procedure's and the main loop's calls into input, music and effect handling.
struct sys_input_call_list {
    void (*lbutton_down)(uint32_t position);  // positions: x in the low, y in the high 16 bits
    void (*lbutton_up)(uint32_t position);
    void (*rbutton_down)();
    void (*mouse_move)(uint32_t position);
    void (*key_down)(int virtual_key);
    void (*bgm_select)(int scene, int state, int house);
    void (*bgm_stop)();
    void (*effect_play)(int mode, int slot);
};
extern sys_input_call_list sys_input_calls;
extern const sys_input_call_list sys_input_calls_start;

// The steps of Sys_Exit_Release, in order (the fonts, then the display, follow).
struct sys_exit_step_list {
    void (*slides_free)();
    void (*effects_free)();  // stops the music, frees the effect slots
    void (*sound_close)();   // stops and joins the sound worker
    void (*font_delete)(uint32_t font);
};
extern sys_exit_step_list sys_exit_steps;
extern const sys_exit_step_list sys_exit_steps_start;
// (each *_start: the game's functions, which Call_Tables_Reset puts back)

// A position word as the mouse handlers take it.
constexpr uint32_t Sys_Position_Pack(int x, int y) {
    return static_cast<uint32_t>(static_cast<uint16_t>(x)) |
           (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16);
}
