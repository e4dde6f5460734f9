// Speed of the restoration marks of the unrest dialog: Kuni_SaikouKouho_Set runs at every switch to
// armaments, and the unrest dialog waits for it when its cache is missing. Target: under 20 ms. Each
// demo scenario as it starts (no house is ruined yet), and the same scenario turned into a world of
// candidates: every house in play ruined with an absent heir and a claim on each castle it held,
// every group in use a remnant with an absent member and a claim on each castle it ruled.
#include <benchmark/benchmark.h>

#include <array>

#include "bench_world.h"
#include "commands/saikou_kouho.h"
#include "core/bushog.h"
#include "core/kousin_sinkou.h"
#include "data/query_list.h"

namespace {

// Every house in play and every group in use becomes a restoration candidate.
void Kouho_World() {
    std::array<bool, DAIMYOUK_MAX> in_play{};
    int n = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        in_play[h] = Daimyouk_InPlay(static_cast<int8_t>(h));
        if (!in_play[h])
            continue;
        const int16_t heir = daimyouk_table[h].head;
        if (Busho_Id_Valid(heir)) {
            busho_table[heir].absent = 1;
            daimyouk_table[h].heirs[0] = heir;
        }
        kousin_sinkou.siro_nasi_list[n++] = static_cast<uint8_t>(h);
    }
    for (bushog& g : bushog_table) {
        if (g.free == 1 || g.state == BUSHOG_UNUSED || !Busho_Id_Valid(g.members[0]))
            continue;
        g.state = BUSHOG_HOUSE;
        g.wait_count = 0;
        busho_table[g.members[0]].absent = 1;
    }
    for (siro& s : siro_table) {
        if (Daimyouk_Id_Valid(s.house) && in_play[s.house])
            s.former_house = s.house;
        s.former_group = s.group;
        s.former_countdown = 60;
    }
}

// Argument 0 the scenario; argument 1: 1 for the world of candidates.
void BM_KuniSaikouKouhoSet(benchmark::State& state) {
    if (!Bench_LargestHouse_Acts(static_cast<int>(state.range(0)), GAME_STATE_GUNBI)) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    Kousin_Sinkou_StartValues_Set();
    if (state.range(1) == 1)
        Kouho_World();
    for (auto _ : state)
        Kuni_SaikouKouho_Set();
}
BENCHMARK(BM_KuniSaikouKouhoSet)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
