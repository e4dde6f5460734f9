// Speed of the house-diplomacy menu and of the approachable houses. Gaikou_DaimyoukMenu_Set runs
// the availability test of every item (targets, envoys and their reach) each time the menu opens or
// a submenu is lit; the computer houses' planning asks every house's approachable houses every
// turn. Measured for the house with the most castles (then generals) of each demo scenario, closed
// and with each submenu lit (well under 5 ms a build), and for every house in play (under 5 ms for
// all).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "bench_world.h"
#include "commands/gaikou_menu.h"
#include "commands/meirei_flag.h"
#include "core/daimyouk.h"
#include "core/query_list_types.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"

namespace {

// The scenario loaded in the diplomacy phase with its largest house acting and the phase's marks
// cleared; false when it cannot be read.
bool Scenario_Load(int scenario) {
    if (!Bench_LargestHouse_Acts(scenario, GAME_STATE_GAIKOU))
        return false;
    Gaikou_Flag_Clear();
    return true;
}

// Argument 0 the scenario; argument 1 the lit submenu (9 to 17), or 0 for the closed menu.
void BM_GaikouDaimyoukMenuSet(benchmark::State& state) {
    if (!Scenario_Load(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), int8_t{0});
    Gaikou_DaimyoukMenu_Set();
    const int lit = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (lit != 0)
            siji_sentaku.item_state[lit - GAIKOU_SUBMENU_FIRST] = 1;
        Gaikou_DaimyoukMenu_Set();
    }
}
BENCHMARK(BM_GaikouDaimyoukMenuSet)
    ->ArgsProduct({{1, 2, 3}, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17}})
    ->Unit(benchmark::kMicrosecond);

// The approachable houses of every house in play, once each.
void BM_GaikouDaimyoukTaisyouList(benchmark::State& state) {
    if (!Scenario_Load(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    std::array<uint8_t, DAIMYOUK_LIST_MAX> list;
    for (auto _ : state) {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (Daimyouk_InPlay(static_cast<int8_t>(h)))
                Gaikou_DaimyoukTaisyou_List(static_cast<int8_t>(h), list);
        }
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_GaikouDaimyoukTaisyouList)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
