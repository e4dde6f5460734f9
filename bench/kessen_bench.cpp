// Speed of the final battle's set-up: one silent turn on demo scenario 1 after the split (it runs
// inside one frame beside the please-wait line; target under 32 ms), and the camp-choice screen
// composed and presented with the East camp chosen (target under 0.3 ms). Each silent turn starts
// from the same tables and seed, put back outside the timed region.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_screen.h"
#include "bench_world.h"
#include "core/daimyouk.h"
#include "core/final_battle.h"
#include "core/mes_joutai.h"
#include "core/sys_joutai.h"
#include "flow/kessen_junbi.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "platform/random.h"
#include "support/kousin_soak.h"

namespace {

constexpr uint32_t kSeed = 20250;

// Scenario 1 played by its largest house, after the set-up's first step.
bool Settei_Done() {
    sys_joutai.meirei_bangou = 0;
    plat::rand_seed(kSeed);
    Kessen_Junbi_Run();
    return sys_joutai.meirei_bangou == 1 && Daimyouk_Id_Valid(kessen_settei.house_y);
}

void BM_Kessen_Jikan_Run(benchmark::State& state) {
    if (!Bench_LargestHouse_Acts(1, GAME_STATE_KESSEN) || !Settei_Done()) {
        state.SkipWithError("the demo world did not reach the silent years");
        return;
    }
    SoakSnapshot start;
    start.Take();
    const kessen_settei_rec settei = kessen_settei;
    for (auto _ : state) {
        state.PauseTiming();
        start.Restore();
        kessen_settei = settei;
        state.ResumeTiming();
        benchmark::DoNotOptimize(Kessen_Jikan_Run());
    }
}
BENCHMARK(BM_Kessen_Jikan_Run)->Unit(benchmark::kMillisecond);

void BM_Daimyou_Gaiyou_Disp(benchmark::State& state) {
    if (!Bench_Screen_Load(GAME_STATE_KESSEN) || !Settei_Done()) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    const int8_t player = sys_joutai.player_house;
    if (Gazou_Kit_Load(daimyouk_table[player].rank, 0) != 1) {
        state.SkipWithError("the camp choice's kit did not load");
        return;
    }
    sys_joutai.meirei_bangou = 3;
    mes_joutai.answer = MES_KOTAE_TOUGUN;
    Kessen_Daimyouk_Select();
    for (auto _ : state) {
        Daimyou_Gaiyou_Disp();
        Gamen_BackBuffer_Present();
    }
    state.counters["castles"] = kessen_settei.castles;
}
BENCHMARK(BM_Daimyou_Gaiyou_Disp)->Unit(benchmark::kMicrosecond);

}  // namespace
