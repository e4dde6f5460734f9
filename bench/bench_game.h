// A new game of the demo world started as a player starts one, on the headless display, and the
// frames of a game played on from there as the soaks play it.
#pragma once

#include <time.h>

#include <cstdint>
#include <cstdlib>

#include "bench_world.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_map.h"
#include "flow/scenario_start.h"
#include "flow/turn_loop.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/frame_dispatch.h"
#include "shell/transition.h"
#include "support/kousin_soak.h"

// A new game of demo scenario `scenario` (the world with its pictures) on a fresh headless display,
// with the house of the first castle that has one chosen as the player's, its first frame set up
// and the random source seeded with 1; false when the game cannot be started.
inline bool Bench_NewGame_Start(int scenario) {
    if (plat::window_exists())
        plat::destroy_window(0);
    plat::set_data_root(Bench_Demo_World(true));
    plat::headless::reset();
    Table_Registry_ResetAll();
    Koujousen_Calls_Reset();
    if (!plat::create_window("bench", false, 0, 0, [](const plat::Event&) {}) ||
        plat::display_init(false) != plat::DisplayInit::Ok || Gamen_WorkSurface_Create() != 1 ||
        Map_Dccf_Load() != 1 || Title_Scene_Data_Load() != 1)
        return false;
    siji_sagyou.busyo_list[0] = static_cast<int16_t>(scenario);
    if (Scenario_NewGame_Load() != 1)
        return false;
    int8_t house = -1;
    for (int c = 0; house < 0 && c < SIRO_MAX; ++c)
        house = siro_table[c].house;
    if (!Daimyouk_Id_Valid(house) || !Siro_Id_Valid(daimyouk_table[house].main_castle))
        return false;
    gamen_kirikae.choice_province =
        static_cast<int8_t>(siro_table[daimyouk_table[house].main_castle].province);
    gamen_kirikae.choice_house[0] = house;
    gamen_kirikae.choice_row = 0;
    Gamen_Kirikae_Setup(9);
    plat::rand_seed(1);
    return true;
}

// The turn's end checks done at once: the next update phase starts.
inline void Bench_Turn_End() {
    Kousin_Phase_Start();
}

// It is the player's turn in one of his four phases.
inline bool Bench_Player_Acts() {
    const int state = sys_joutai.game_state;
    return state >= GAME_STATE_NAISEI && state <= GAME_STATE_SENRYAKU &&
           sys_joutai.acting_house == sys_joutai.player_house;
}

// What the game puts to the player before a frame, answered as the soaks answer it: the update
// phase's questions declined (when asked), the computer houses' diplomacy postings answered with
// clicks and the battles announced to him declined.
struct BenchAnswers {
    SoakGaikouKotae gaikou{4242};
    int8_t last_sub = -1;
    int8_t last_step = -1;

    void Answer(bool questions = true) {
        if (questions)
            Soak_Kotae_Iie();
        gaikou.Mae();
        Soak_Kassen_Happyou_Iie(last_sub, last_step);
    }
};

// Frames of `frame` until the game is in the update phase again after having left it; false when
// `limit` frames have passed.
inline bool Bench_Turn_Run(int& frames, int limit, void (*frame)()) {
    frames = 0;
    bool left = false;
    while (!(left && sys_joutai.game_state == GAME_STATE_KOUSIN)) {
        if (frames == limit)
            return false;
        frame();
        ++frames;
        left = left || sys_joutai.game_state != GAME_STATE_KOUSIN;
    }
    return true;
}

// One frame of the all-computer game, then 32 ms pass: what the game still puts to the house that
// was the player's is answered as the whole-world soak answers it.
inline void Bench_Zenkoku_Frame() {
    static BenchAnswers answers;
    answers.Answer(sys_joutai.game_state == GAME_STATE_KOUSIN);
    siji_sentaku.button_held = sys_joutai.game_state == GAME_STATE_SYUURYOU ? 1 : 0;
    Sys_Scene_Frame();
    plat::headless::advance_ms(SOAK_FRAME_MS);
}

// A new game of demo scenario `scenario` started as Bench_NewGame_Start starts one, then played
// by the computer for every house, the turn's end checks done at once; false when the game
// cannot be started.
inline bool Bench_Zenkoku_Start(int scenario) {
    if (!Bench_NewGame_Start(scenario))
        return false;
    auto_mode_flag = 1;
    sys_frame_calls.syuuryou_hantei_run = Bench_Turn_End;
    return true;
}

// Processor time of the process in milliseconds: on a shared machine the wall clock says more
// about the others.
inline double Bench_Cpu_Ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A count given in environment variable `name` (1 to `most`), else `fallback`.
inline int Bench_Env_Count(const char* name, int fallback, int most) {
    const char* text = std::getenv(name);
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 && n <= most ? n : fallback;
}
