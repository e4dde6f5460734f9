// Speed of a computer house's strategy turn: Sikou_Syutujin_Main of each computer house at the
// start of the first strategy phase of demo scenario 3, reached through the real game (the player,
// who holds the first castle, ends each of his turns at once). Each iteration starts from the same
// tables, put back outside the timed region. Target: median at most 8 ms for every house, in the
// release build; the route walks of one call are reported beside it. The whole phase (every house,
// then the end-of-phase steps of the forces no house commands) is measured too.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai_plan/bushog_syutujin.h"
#include "ai_plan/senryaku_syuuryou.h"
#include "ai_plan/sikou_senryaku.h"
#include "bench_game.h"
#include "core/gamen_kirikae.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/teban_junban.h"
#include "data/scenario_map.h"
#include "data/siro_route_walks.h"
#include "flow/scenario_start.h"
#include "flow/turn_loop.h"
#include "gfx/gamen_device.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "shell/frame_dispatch.h"
#include "shell/transition.h"
#include "support/kousin_soak.h"

namespace {

constexpr int kScenario = 3;
constexpr int kFrameLimit = 40000;

// The tables at the first frame of the first strategy phase, with the houses' order of the phase.
struct PhaseStart {
    SoakSnapshot tables;
    std::vector<int8_t> order;
};

const PhaseStart* Phase_Start() {
    static std::unique_ptr<PhaseStart> start;
    if (start)
        return start.get();
    if (!Bench_NewGame_Start(kScenario))
        return nullptr;
    sys_frame_calls.syuuryou_hantei_run = Bench_Turn_End;
    BenchAnswers answers;
    for (int frames = 0; sys_joutai.game_state != GAME_STATE_SENRYAKU; ++frames) {
        if (frames == kFrameLimit)
            return nullptr;
        if (Bench_Player_Acts())
            Teban_Next();
        answers.Answer();
        Sys_Scene_Frame();
        plat::headless::advance_ms(SOAK_FRAME_MS);
    }
    start = std::make_unique<PhaseStart>();
    for (const teban_pair& p : teban_junban)
        if (p.house != -1)
            start->order.push_back(p.house);
    start->tables.Take();
    return start.get();
}

// One call for the house as the loop makes it when the house's turn comes.
void House_Call(int8_t house) {
    sys_joutai.acting_house = house;
    sys_joutai.computer_turn = 1;
    Sikou_Syutujin_Main(house);
}

void BM_Sikou_Syutujin_Main(benchmark::State& state) {
    const auto house = static_cast<int8_t>(state.range(0));
    const PhaseStart* start = Phase_Start();
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its strategy phase");
        return;
    }
    start->tables.Restore();
    if (std::find(start->order.begin(), start->order.end(), house) == start->order.end() ||
        house == sys_joutai.player_house) {
        // The ids run over every house the tables hold; one without a computer turn has none to time.
        state.SetLabel("no computer turn");
        for (auto _ : state) {
        }
        return;
    }
    uint64_t walks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start->tables.Restore();
        const uint64_t before = Siro_Route_Walk_Kaisuu();
        state.ResumeTiming();
        House_Call(house);
        walks = Siro_Route_Walk_Kaisuu() - before;
    }
    state.counters["walks"] = static_cast<double>(walks);
}
BENCHMARK(BM_Sikou_Syutujin_Main)->DenseRange(0, 101)->Unit(benchmark::kMicrosecond);

// Every computer house's turn in the phase's order, then the end of the phase for the forces no
// house commands.
void BM_Senryaku_Phase(benchmark::State& state) {
    const PhaseStart* start = Phase_Start();
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its strategy phase");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        start->tables.Restore();
        state.ResumeTiming();
        for (int8_t h : start->order)
            if (h != sys_joutai.player_house)
                House_Call(h);
        Senryaku_Syuuryou_Siro_Busho();
        Senryaku_Syuuryou_BushoG();
    }
}
BENCHMARK(BM_Senryaku_Phase)->Unit(benchmark::kMillisecond);

}  // namespace
