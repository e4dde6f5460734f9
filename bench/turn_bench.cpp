// Speed of the turn on each demo scenario: the update phase of the second turn through the frame
// dispatch, with the world-simulation steps as they stand, should take under 50 ms; and a whole
// turn's frames. The player plays as the whole-turn tests play him: he ends each of his turns at
// once, declines every question of the update phase and holds the button through the wait before
// the next turn.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_world.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kousin_sinkou.h"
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

namespace {

// A turn's frames stop here: far beyond what a turn of the demo scenarios takes.
constexpr int kFrameLimit = 20000;

void Turn_End_Checks_Done() {
    Kousin_Phase_Start();
}

bool Player_Acts() {
    const int state = sys_joutai.game_state;
    return state >= GAME_STATE_NAISEI && state <= GAME_STATE_SENRYAKU &&
           sys_joutai.acting_house == sys_joutai.player_house;
}

// One frame of the game, the player playing as above, then 32 ms pass.
void Frame() {
    if (Player_Acts()) {
        Teban_Next();
    }
    Soak_Kotae_Iie();
    // What the computer houses put to the player on the diplomacy screen is answered with clicks.
    static SoakGaikouKotae gaikou{4242};
    gaikou.Mae();
    static int8_t last_sub = -1;
    static int8_t last_step = -1;
    Soak_Kassen_Happyou_Iie(last_sub, last_step);
    siji_sentaku.button_held = sys_joutai.game_state == GAME_STATE_SYUURYOU ? 1 : 0;
    Sys_Scene_Frame();
    plat::headless::advance_ms(SOAK_FRAME_MS);
}

// Frames until the game is in the update phase again after having left it; false at the limit.
bool Turn_Run(int& frames) {
    frames = 0;
    bool left = false;
    while (!(left && sys_joutai.game_state == GAME_STATE_KOUSIN)) {
        if (frames == kFrameLimit) {
            return false;
        }
        Frame();
        ++frames;
        left = left || sys_joutai.game_state != GAME_STATE_KOUSIN;
    }
    return true;
}

// A game of the scenario started as a player starts one, with the house of the first castle that
// has one, run through its first turn: the tables at the second update phase's first frame.
struct SecondTurn {
    int scenario = 0;
    SoakSnapshot tables;
};

const SecondTurn* Second_Turn(int scenario) {
    static std::unique_ptr<SecondTurn> current;
    if (current && current->scenario == scenario) {
        return current.get();
    }
    current.reset();
    if (plat::window_exists()) {
        plat::destroy_window(0);
    }
    plat::set_data_root(Bench_Demo_World(true));
    plat::headless::reset();
    Table_Registry_ResetAll();
    if (!plat::create_window("bench", false, 0, 0, [](const plat::Event&) {}) ||
        plat::display_init(false) != plat::DisplayInit::Ok || Gamen_WorkSurface_Create() != 1 ||
        Map_Dccf_Load() != 1 || Title_Scene_Data_Load() != 1) {
        return nullptr;
    }
    siji_sagyou.busyo_list[0] = static_cast<int16_t>(scenario);
    if (Scenario_NewGame_Load() != 1) {
        return nullptr;
    }
    int8_t house = -1;
    for (int c = 0; house < 0 && c < SIRO_MAX; ++c) {
        house = siro_table[c].house;
    }
    if (!Daimyouk_Id_Valid(house) || !Siro_Id_Valid(daimyouk_table[house].main_castle)) {
        return nullptr;
    }
    gamen_kirikae.choice_province =
        static_cast<int8_t>(siro_table[daimyouk_table[house].main_castle].province);
    gamen_kirikae.choice_house[0] = house;
    gamen_kirikae.choice_row = 0;
    Gamen_Kirikae_Setup(9);
    sys_frame_calls.syuuryou_hantei_run = Turn_End_Checks_Done;
    plat::rand_seed(1);
    int frames = 0;
    if (!Turn_Run(frames) || kousin_sinkou.step != 1) {
        return nullptr;
    }
    current = std::make_unique<SecondTurn>();
    current->scenario = scenario;
    current->tables.Take();
    return current.get();
}

void BM_Kousin_Phase(benchmark::State& state) {
    const SecondTurn* start = Second_Turn(static_cast<int>(state.range(0)));
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its second turn");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start->tables.Restore();
        state.ResumeTiming();
        frames = 0;
        while (sys_joutai.game_state == GAME_STATE_KOUSIN && frames < kFrameLimit) {
            Frame();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    if (sys_joutai.game_state != GAME_STATE_NAISEI) {
        state.SkipWithError("the update phase did not end in the politics phase");
    }
}
BENCHMARK(BM_Kousin_Phase)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Turn(benchmark::State& state) {
    const SecondTurn* start = Second_Turn(static_cast<int>(state.range(0)));
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its second turn");
        return;
    }
    int frames = 0;
    bool ended = true;
    for (auto _ : state) {
        state.PauseTiming();
        start->tables.Restore();
        state.ResumeTiming();
        ended = Turn_Run(frames) && ended;
    }
    state.counters["frames"] = frames;
    if (!ended) {
        state.SkipWithError("the turn did not come back to the update phase");
    }
}
BENCHMARK(BM_Turn)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
