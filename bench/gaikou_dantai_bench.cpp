// Speed of the lists the computer houses' planning asks of every house each turn (the groups a house
// may approach, its outside vassals), under 10 ms for all houses of a scenario, and of the menu
// toward general groups for the largest house, under 5 ms.
#include <benchmark/benchmark.h>

#include <array>

#include "bench_world.h"
#include "commands/gouzoku.h"
#include "commands/meirei_flag.h"
#include "commands/tozama.h"
#include "core/bushog_types.h"
#include "core/daimyouk.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"

namespace {

bool Scenario_Load(int scenario) {
    if (!Bench_LargestHouse_Acts(scenario, GAME_STATE_GAIKOU))
        return false;
    Gaikou_Flag_Clear();
    return true;
}

// The groups each house in play may approach, and its outside vassals, once each.
void BM_GaikouBushogLists(benchmark::State& state) {
    if (!Scenario_Load(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    std::array<int16_t, BUSHOG_MAX> list;
    for (auto _ : state) {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            const auto house = static_cast<int8_t>(h);
            if (!Daimyouk_InPlay(house))
                continue;
            Gaikou_GouzokuTaisyou_List(house, list);
            Bushog_TozamaList_Make(house, list);
        }
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_GaikouBushogLists)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The menu toward general groups of the scenario's largest house.
void BM_GaikouGouzokuMenuSet(benchmark::State& state) {
    if (!Scenario_Load(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    for (auto _ : state)
        Gaikou_GouzokuMenu_Set();
}
BENCHMARK(BM_GaikouGouzokuMenuSet)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
