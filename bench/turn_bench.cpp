// Speed of the turn on each demo scenario: the update phase of the second turn through the frame
// dispatch, with the world-simulation steps as they stand, should take under 40 ms; and a whole
// turn's frames. The player plays as the whole-turn tests play him: he ends each of his turns at
// once, declines every question of the update phase and holds the button through the wait before
// the next turn.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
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
#include "support/koujousen_driver.h"
#include "support/kousin_soak.h"

namespace {

// A turn's frames stop here: far beyond what a turn of the demo scenarios takes.
constexpr int kFrameLimit = 100000;

// One frame of the game, the player playing as above, then 32 ms pass.
void Frame() {
    if (Bench_Player_Acts()) {
        Teban_Next();
    }
    static BenchAnswers answers;
    answers.Answer();
    // A siege of one of the player's castles is played on its screen, the script answering.
    Koujousen_Script_Answer();
    siji_sentaku.button_held = sys_joutai.game_state == GAME_STATE_SYUURYOU ? 1 : 0;
    Sys_Scene_Frame();
    plat::headless::advance_ms(SOAK_FRAME_MS);
}

// Frames until the game is in the update phase again after having left it; false at the limit.
bool Turn_Run(int& frames) {
    return Bench_Turn_Run(frames, kFrameLimit, Frame);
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
    if (!Bench_NewGame_Start(scenario)) {
        return nullptr;
    }
    sys_frame_calls.syuuryou_hantei_run = Bench_Turn_End;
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
