// One frame of the game: dispatch by the scene byte, then by the title sub-screen or the game
// state, to the handler that draws and advances the current screen. Every handler ends by
// serving a pending screen change.
#pragma once

#include <array>
#include <cstdint>

#include "core/sys_joutai_types.h"

using Sys_Frame_Handler = void (*)();

// One frame; called by the main loop.
void Sys_Scene_Frame();
// The sub-dispatchers of the title scene (by title sub-screen) and the game scene (by state).
void Taitoru_Scene_Frame();
void Game_State_Frame();

// The frame handlers, one per scene or state.
void Sys_Opening_Frame();
void Taitoru_MenuScene_Frame();
void Taitoru_SlotScene_Frame();
void Taitoru_NewGameScene_Frame();
void Taitoru_OptionScene_Frame();
void Kousin_State_Frame();
void Naisei_State_Frame();
void Gaikou_State_Frame();
void Gunbi_State_Frame();
void Senryaku_State_Frame();
void Yasen_State_Frame();
void Kassen_State_Frame();
void Koujousen_State_Frame();
void Kessen_State_Frame();
void SenryakuGo_State_Frame();
void Syuuryou_State_Frame();
void Ending_Scene_Frame();

// The all-computer overlay ("AUTO-MODE") and the field battle's per-frame hook (empty).
void Debug_AutoMode_Draw();
void Debug_Hook_Draw();

// --- dispatch tables (replaceable; Frame_Dispatch_Reset puts the game's handlers back, and
// Call_Tables_Reset these and the call table) ---

constexpr int kSysSceneCount = SCENE_ENDING + 1;
// By the scene byte (scene_code); null runs nothing. After the title
// and game handlers the overlay is drawn, and after those and the ending's the frame is
// presented; the opening presents itself.
extern std::array<Sys_Frame_Handler, kSysSceneCount> sys_scene_table;

constexpr int kTaitoruSceneCount = TAITORU_OPTION + 1;
// By the title sub-screen (game-state byte, taitoru_gamen_code).
extern std::array<Sys_Frame_Handler, kTaitoruSceneCount> taitoru_scene_table;

constexpr int kGameStateCount = GAME_STATE_SYUURYOU + 1;
// By the game state (game_state_code); a state without a handler draws the command screen only.
extern std::array<Sys_Frame_Handler, kGameStateCount> game_state_table;

// What the frame handlers call in the other subsystems, replaceable so a test can record what a
// handler ran.
struct sys_frame_call_list {
    void (*kirikae_syori)();  // one step of the pending screen change
    void (*slide_run)(uint32_t window);
    void (*slide_free)();
    int (*slide_start)(int kind, const void* text_block, int flag);
    int (*taitoru_menu_draw)();
    int (*taitoru_slot_draw)();
    int (*taitoru_daimyouk_select)();
    int (*taitoru_option_draw)();
    void (*ayumi_gamen)();
    void (*siji_gamen_draw)();  // the command screen
    void (*teban_frame)();      // the house-turn step
    void (*highlight_draw)();   // the highlighted provinces
    void (*kousin_sinkou_main)();
    void (*naisei_gamen_draw)();
    void (*gaikou_gamen_draw)();
    void (*gunbi_phase_frame)();
    void (*senryaku_phase_frame)();
    void (*koujousen_state_dispatch)();
    void (*teban_kassen_phase_set)();
    void (*syuuryou_hantei_run)();
    void (*yasen_jidou_main)();
    void (*koujousen_jidou_main)();
    void (*yasen_gamen_draw)();
    void (*yasen_step_run)();
    void (*yasen_douga_window_place)();
    void (*kassen_syutujin_run)();
    void (*kessen_oshirase_draw)();
    int (*kessen_junbi_run)();
    void (*daimyou_gaiyou_disp)();
    void (*automode_draw)();  // the overlay after the title and game handlers
};
extern sys_frame_call_list sys_frame_calls;
// The game's handlers (Call_Tables_Reset puts them back).
extern const sys_frame_call_list sys_frame_calls_start;

// Puts the game's handlers back into the three tables.
void Frame_Dispatch_Reset();
