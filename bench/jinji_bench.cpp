// Speed of the personnel menu: Jinji_Menu_Set runs the availability test of the ten personnel
// commands for the acting house each time the menu opens; the castle-lord test walks the roads from
// where its candidates stand. Measured for the house with the most castles (then generals) of each
// demo scenario; it should take under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_world.h"
#include "commands/jinji.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "platform/files.h"

namespace {

void BM_JinjiMenuSet(benchmark::State& state) {
    if (!Bench_LargestHouse_Acts(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    for (auto _ : state)
        Jinji_Menu_Set();
}
BENCHMARK(BM_JinjiMenuSet)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
