// Speed of the route cost query the computer houses run thousands of times a turn: the demo
// world's largest house, every pair of its castles and every castle with its road neighbours. A
// walk should take well under 20 us.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench_world.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "data/siro_route.h"
#include "data/siro_route_walks.h"
#include "platform/files.h"

namespace {

struct RoutePairs {
    int8_t house = -1;
    std::vector<std::pair<int16_t, int16_t>> pairs;
};

const RoutePairs& Demo_Pairs() {
    static const RoutePairs pairs = [] {
        RoutePairs out;
        if (!Bench_Scenario_Load(1))
            return out;
        out.house = Bench_Largest_House();
        sys_joutai.player_house = out.house;
        std::vector<int16_t> own;
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            if (siro_table[c].house == out.house)
                own.push_back(c);
        }
        for (int16_t a : own) {
            for (int16_t b : own) {
                if (a != b)
                    out.pairs.push_back({a, b});
            }
            for (const siro_rinsetu& l : siro_table[a].rinsetu) {
                if (l.neighbour != -1)
                    out.pairs.push_back({a, l.neighbour});
            }
        }
        return out;
    }();
    return pairs;
}

void BM_Siro_Route_Kyori(benchmark::State& state) {
    const RoutePairs& p = Demo_Pairs();
    if (p.pairs.empty()) {
        state.SkipWithError("the demo scenario did not load");
        return;
    }
    int found = 0;
    for (auto _ : state) {
        for (const auto& [a, b] : p.pairs) {
            const uint8_t r = Siro_Route_Kyori(a, b, p.house);
            found += r < ROUTE_KYORI_JOUGEN ? 1 : 0;
            benchmark::DoNotOptimize(r);
        }
    }
    const double queries = static_cast<double>(state.iterations()) * static_cast<double>(p.pairs.size());
    state.counters["pairs"] = static_cast<double>(p.pairs.size());
    state.counters["found_share"] = found / queries;
    // Seconds per query and per walk (each query runs eight walks).
    state.counters["query"] =
        benchmark::Counter(queries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["walk"] =
        benchmark::Counter(queries * 8, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Siro_Route_Kyori)->Unit(benchmark::kMillisecond);

}  // namespace
