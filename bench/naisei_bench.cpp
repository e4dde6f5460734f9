// Speed of the politics menu: Naisei_Menu_Set runs every politics command's availability test for
// the acting house each time the menu opens, and the computer houses run the same builders for
// every house every turn. Measured for the house with the most castles (then generals) of each
// demo scenario; it should take well under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_world.h"
#include "commands/naisei_rules.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "platform/files.h"

namespace {

// Loads the scenario and makes its largest house the acting one; false when it cannot be read.
bool Largest_House_Acts(int scenario) {
    if (!Bench_Scenario_Load(scenario))
        return false;
    const int8_t best = Bench_Largest_House();
    sys_joutai.acting_house = best;
    sys_joutai.player_house = best;
    sys_joutai.game_state = GAME_STATE_NAISEI;
    return true;
}

void BM_NaiseiMenuSet(benchmark::State& state) {
    if (!Largest_House_Acts(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    for (auto _ : state)
        Naisei_Menu_Set();
}
BENCHMARK(BM_NaiseiMenuSet)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
