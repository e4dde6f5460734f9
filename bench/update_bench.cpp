// Speed of the update phase: one whole phase (step 1 to the politics phase) of each demo scenario,
// driven as the update-phase soak drives it (the driver once a frame, 32 ms between frames, the
// answerer playing the player); the frame handler's screen drawing is not run, while the message
// lines and pictures the steps draw are drawn, and kept while a frame only waits, as in play. Each iteration
// starts from the same tables and seed, put back outside the timed region. Target: under 20 ms a phase in the
// release build.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_world.h"
#include "core/kousin_sinkou.h"
#include "core/sys_joutai.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "support/kousin_soak.h"
#include "update/kousin_main.h"

namespace {

constexpr uint32_t kSeed = 20250;
constexpr int kFrameLimit = 20000;

// The game of one scenario at the first frame of step 1 of its first update phase.
struct PhaseStart {
    int scenario = 0;
    SoakSnapshot tables;
    uint32_t clock = 0;
};

const PhaseStart* Scenario_Start(int scenario) {
    static std::unique_ptr<PhaseStart> current;
    if (current && current->scenario == scenario)
        return current.get();
    current.reset();
    Soak_Game_End();
    plat::set_data_root(Bench_Demo_World(true));
    if (!Soak_Game_Start(scenario, kSeed))
        return nullptr;
    // The opening pause of the run's first phase passes before the measured phase begins.
    for (int i = 0; i < 1000 && kousin_sinkou.step == 0; ++i) {
        Kousin_Sinkou_Main();
        plat::headless::advance_ms(SOAK_FRAME_MS);
    }
    if (kousin_sinkou.step != 1 || sys_joutai.game_state != GAME_STATE_KOUSIN)
        return nullptr;
    current = std::make_unique<PhaseStart>();
    current->scenario = scenario;
    current->tables.Take();
    return current.get();
}

void BM_Kousin_Phase(benchmark::State& state) {
    const int scenario = static_cast<int>(state.range(0));
    const PhaseStart* start = Scenario_Start(scenario);
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its first update phase");
        return;
    }
    SoakKiroku kiroku;
    int frames = 0;
    int mes_frames = 0;
    int answers = 0;
    bool ended = true;
    for (auto _ : state) {
        state.PauseTiming();
        start->tables.Restore();
        SoakKotae kotae(kSeed);
        const int before = kiroku.frames;
        state.ResumeTiming();
        ended = Soak_Phase_Run(kotae, kiroku, kFrameLimit) && ended;
        state.PauseTiming();
        frames = kiroku.frames - before;
        mes_frames = kotae.mes_frames;
        answers = kotae.yesno + kotae.button3 + kotae.sentaku;
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["message_frames"] = mes_frames;
    state.counters["answers"] = answers;
    state.counters["game_overs"] = kiroku.game_overs;
    if (!ended)
        state.SkipWithError("the update phase did not end in the politics phase");
}
BENCHMARK(BM_Kousin_Phase)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
