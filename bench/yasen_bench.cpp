// Speed of one field-battle turn without the screen on the demo world: 13 units against 13 at
// size class 4, every unit on the field, through the morale events, the weather, the recovery,
// the initiative, 26 orders through the screenless execution with the hand-overs, and the sunset
// test. Target: 0.5 ms median.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "battle_rules/yasen_haichi.h"
#include "bench_world.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "support/yasen_sikou_driver.h"

namespace {

std::vector<int16_t> Army_Of(int8_t house, int16_t castle) {
    std::vector<int16_t> first;
    std::vector<int16_t> rest;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house || b.appeared != 1 || b.dead != 0 || b.absent != 0)
            continue;
        (Busyo_Siro_Get(g) == castle ? first : rest).push_back(g);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    if (first.size() > 13)
        first.resize(13);
    return first;
}

// Two neighbouring castles of different houses whose houses field 13 generals each.
bool Front_Find(int16_t* own, int16_t* enemy) {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int8_t house = siro_table[c].house;
        if (!Daimyouk_Id_Valid(house) || Army_Of(house, c).size() < 13)
            continue;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            const int16_t n = l.neighbour;
            if (Siro_Id_Valid(n) && Daimyouk_Id_Valid(siro_table[n].house) && siro_table[n].house != house &&
                Army_Of(siro_table[n].house, n).size() >= 13) {
                *own = c;
                *enemy = n;
                return true;
            }
        }
    }
    return false;
}

// A thirteenth unit on each side (an army slot holds twelve), and every unit on the field: two
// lines of seven and six.
void Jusan(int side, int16_t general) {
    kassen_butai& b = kassen.side[side].butai[12];
    b = kassen.side[side].butai[11];
    b.busyo = general;
    kassen.butai_kazu[side] = 13;
    for (int i = 0; i < 13; ++i) {
        kassen_butai& u = kassen.side[side].butai[i];
        u.haiti_kind = 0;
        u.map_x = static_cast<uint8_t>(i % 7 + 1);
        u.map_y = static_cast<uint8_t>(side == 0 ? 8 + i / 7 : 2 - i / 7);
        Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), kassen.kibo, u.map_x, u.map_y,
                            static_cast<uint8_t>(side));
    }
}

void BM_Yasen_Turn(benchmark::State& state) {
    int16_t own = -1;
    int16_t enemy = -1;
    if (!Bench_Scenario_Load(1) || !Front_Find(&own, &enemy)) {
        state.SkipWithError("the demo world has no front of 13 against 13");
        return;
    }
    Call_Tables_Reset();
    const std::vector<int16_t> a = Army_Of(siro_table[own].house, own);
    const std::vector<int16_t> d = Army_Of(siro_table[enemy].house, enemy);
    plat::rand_seed(1);
    yasen_driver_setup s;
    s.house = siro_table[own].house;
    s.from = own;
    s.target = enemy;
    s.attackers = std::span<const int16_t>(a.data(), 12);
    s.defenders = std::span<const int16_t>(d.data(), 12);
    s.tikei = 0;
    s.kibo = 4;
    if (Yasen_Driver_Setup(s) != 1 || kassen.butai_kazu[0] != 12 || kassen.butai_kazu[1] != 12) {
        state.SkipWithError("the battle did not form 12 against 12");
        return;
    }
    Jusan(0, a[12]);
    Jusan(1, d[12]);
    const auto record = std::make_unique<kassen_rec>(kassen);
    const auto generals = std::make_unique<busho[]>(BUSHO_MAX);
    std::memcpy(generals.get(), busho_table, sizeof busho_table);
    const uint32_t seed = plat::rand_state();
    int64_t orders = 0;
    for (auto _ : state) {
        int count = 0;
        Yasen_Driver_Turn([&count](yasen_driver_point p) {
            if (p == yasen_driver_point::meirei)
                ++count;
        });
        orders += count;
        state.PauseTiming();
        kassen = *record;
        std::memcpy(busho_table, generals.get(), sizeof busho_table);
        plat::rand_set_state(seed);
        state.ResumeTiming();
    }
    state.counters["orders"] =
        benchmark::Counter(static_cast<double>(orders) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Yasen_Turn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
