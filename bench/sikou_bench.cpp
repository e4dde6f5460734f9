// Speed of the planning of update step 17: one house's plan (Sikou_Daimyouk_Keikaku) for every
// house in play on demo scenario 3, after the turn's set-up of the step. Each iteration starts from
// the same tables and seed, put back outside the timed region. Target: median at most 2 ms, no
// house above 16 ms (one house is planned per 32 ms frame), in the release build.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai_plan/sikou_keikaku.h"
#include "bench_world.h"
#include "core/kousin_sinkou.h"
#include "data/query_list.h"
#include "platform/random.h"
#include "support/kousin_soak.h"
#include "update_rules/kousin_turn.h"

namespace {

constexpr int kScenario = 3;

// The tables at the first house's frame of step 17.
const SoakSnapshot* Pass_Start() {
    static std::unique_ptr<SoakSnapshot> tables;
    if (tables)
        return tables.get();
    if (!Bench_Scenario_Load(kScenario))
        return nullptr;
    plat::rand_seed(4141);
    Daimyouk_SiroNasi_List(kousin_sinkou.siro_nasi_list);
    Sikou_Dankai_Set();
    Sikou_Juni_Set();
    Daimyouk_Dokuritu_Set();
    Sikou_Housin_Set();
    tables = std::make_unique<SoakSnapshot>();
    tables->Take();
    return tables.get();
}

void BM_Sikou_Daimyouk_Keikaku(benchmark::State& state) {
    const auto house = static_cast<int8_t>(state.range(0));
    const SoakSnapshot* start = Pass_Start();
    if (start == nullptr) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    start->Restore();
    if (!Daimyouk_InPlay(house)) {
        // The ids run over every house the tables hold; one not in play has no plan to time.
        state.SetLabel("not in play");
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        start->Restore();
        state.ResumeTiming();
        Sikou_Daimyouk_Keikaku(house);
    }
}

BENCHMARK(BM_Sikou_Daimyouk_Keikaku)->DenseRange(0, 101)->Unit(benchmark::kMicrosecond);

}  // namespace
