// Speed of the rules over the tables. The data repair run is made twice at every phase switch,
// at the end of a turn and on every save and load: one run on a whole demo scenario should take
// well under 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_world.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/data_syuufuku.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

bool Scenario_Load(int scenario) {
    if (!Bench_Scenario_Load(scenario))
        return false;
    sys_joutai.scene = 4;
    sys_joutai.game_state = 5;  // politics: every pass runs
    plat::rand_seed(1);
    return true;
}

// One run over a freshly loaded scenario, as it stands at the start of a game.
void BM_DataSyuufuku_Jikkou(benchmark::State& state) {
    if (!Scenario_Load(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario did not load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DataSyuufuku_Jikkou());
}
BENCHMARK(BM_DataSyuufuku_Jikkou)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
