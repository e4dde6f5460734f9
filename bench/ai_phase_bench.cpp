// Speed of the computer houses' phase turns: one house's whole politics turn (Sikou_Naisei_Main)
// armaments turn (Sikou_Gunbi_Main) and diplomacy turn (Sikou_Gaikou_Main, postings closed at
// once) for every house in play on demo scenario 1, after the game's first
// real update phase. Each iteration starts from the same tables and seed, put back outside the timed region.
// Target: each house's turn under 4 ms at the 95th percentile and no house above 16 ms (a turn runs inside
// one 32 ms frame), in the release build. The personnel turn alone (Sikou_Jinji_Main), which shares the
// politics turn's frame: under 6 ms at the 95th percentile and no house above 20 ms; its counter
// "routes" gives the shortest-route queries one call asks.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_phase.h"
#include "ai_plan/sikou_senryaku.h"
#include "bench_world.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "data/siro_route.h"
#include "platform/files.h"
#include "platform/random.h"
#include "screens_politics/gaikou_teian.h"
#include "support/kousin_soak.h"

namespace {

constexpr int kScenario = 1;
constexpr uint32_t kSeed = 4747;

// The tables when the politics phase of the first turn begins.
const SoakSnapshot* Phase_Start() {
    static std::unique_ptr<SoakSnapshot> tables;
    static bool tried = false;
    if (tried)
        return tables.get();
    tried = true;
    plat::set_data_root(Bench_Demo_World(true));
    if (!Soak_Game_Start(kScenario, kSeed))
        return nullptr;
    SoakKotae kotae(kSeed);
    SoakKiroku kiroku;
    if (!Soak_Phase_Run(kotae, kiroku))
        return nullptr;
    tables = std::make_unique<SoakSnapshot>();
    tables->Take();
    return tables.get();
}

// Runs the house's turn of a phase from the phase's start, timing only the turn.
template <typename Turn>
void Phase_Turn(benchmark::State& state, Turn turn) {
    const auto house = static_cast<int8_t>(state.range(0));
    const SoakSnapshot* start = Phase_Start();
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its first politics phase");
        return;
    }
    start->Restore();
    if (!Daimyouk_InPlay(house) || house == sys_joutai.player_house) {
        // The ids run over every house the tables hold; one not in play, or the player's, takes
        // no computer turn.
        state.SetLabel("no computer turn");
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        start->Restore();
        sys_joutai.acting_house = house;
        state.ResumeTiming();
        turn(house);
    }
}

void BM_Sikou_Naisei_Main(benchmark::State& state) {
    Phase_Turn(state, [](int8_t house) { Sikou_Naisei_Main(house); });
}

BENCHMARK(BM_Sikou_Naisei_Main)->DenseRange(0, 101)->Unit(benchmark::kMicrosecond);

// The personnel turn measured from the politics phase's start: the shares are those the planning
// left, before the development adds its remainder.
void BM_Sikou_Jinji_Main(benchmark::State& state) {
    uint64_t calls = 0;
    uint64_t routes = 0;
    Phase_Turn(state, [&](int8_t house) {
        const uint64_t before = Siro_RouteSaitan_Kaisuu();
        Sikou_Jinji_Main(house);
        routes += Siro_RouteSaitan_Kaisuu() - before;
        ++calls;
    });
    if (calls != 0)
        state.counters["routes"] = static_cast<double>(routes) / static_cast<double>(calls);
}

BENCHMARK(BM_Sikou_Jinji_Main)->DenseRange(0, 101)->Unit(benchmark::kMicrosecond);

// The armaments turn measured from the same tables: the politics phase's shares and the update
// phase's plans are those it finds in play.
void BM_Sikou_Gunbi_Main(benchmark::State& state) {
    Phase_Turn(state, [](int8_t house) { Sikou_Gunbi_Main(house); });
}

BENCHMARK(BM_Sikou_Gunbi_Main)->DenseRange(0, 101)->Unit(benchmark::kMicrosecond);

// A whole diplomacy turn: the entry called until it reports the turn done, every posting closed at
// once with the answer 0, as the screen closes it.
constexpr int kGaikouCallMax = 1000;
void BM_Sikou_Gaikou_Main(benchmark::State& state) {
    Phase_Turn(state, [](int8_t house) {
        for (int call = 0; call < kGaikouCallMax && Sikou_Gaikou_Main(house) == 0; ++call) {
            if (siji_sentaku.dialog_open == 1) {
                siji_sagyou.target2 = 0;
                Gaikou_Sirase_End();
            }
        }
    });
}

BENCHMARK(BM_Sikou_Gaikou_Main)->DenseRange(0, 101)->Unit(benchmark::kMicrosecond);

}  // namespace
