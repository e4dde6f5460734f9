// Speed of the computer side of a field battle on the demo world, 12 units against 12 at size
// class 4: its deployment (stance, formation seating, ambush or detached allowance) and one whole
// order phase without the screen (reserves, strikes, movement and relief, every order carried out
// by the battle engine, the hand-over and the side exchange).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "battle_ai/battle_ai_calls.h"
#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/kassen_butai.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_tenkou.h"
#include "bench_world.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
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
    if (first.size() > 12)
        first.resize(12);
    return first;
}

bool Front_Find(int16_t* own, int16_t* enemy) {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int8_t house = siro_table[c].house;
        if (!Daimyouk_Id_Valid(house) || Army_Of(house, c).size() < 12)
            continue;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            const int16_t n = l.neighbour;
            if (Siro_Id_Valid(n) && Daimyouk_Id_Valid(siro_table[n].house) && siro_table[n].house != house &&
                Army_Of(siro_table[n].house, n).size() >= 12) {
                *own = c;
                *enemy = n;
                return true;
            }
        }
    }
    return false;
}

// The battle formed and opened, 12 against 12 at size class 4 on open ground; false when the
// demo world has no such front.
bool Battle_Form(benchmark::State& state) {
    int16_t own = -1;
    int16_t enemy = -1;
    if (!Bench_Scenario_Load(1) || !Front_Find(&own, &enemy)) {
        state.SkipWithError("the demo world has no front of 12 against 12");
        return false;
    }
    Call_Tables_Reset();
    const std::vector<int16_t> a = Army_Of(siro_table[own].house, own);
    const std::vector<int16_t> d = Army_Of(siro_table[enemy].house, enemy);
    plat::rand_seed(1);
    yasen_driver_setup s;
    s.house = siro_table[own].house;
    s.from = own;
    s.target = enemy;
    s.attackers = a;
    s.defenders = d;
    s.tikei = 0;
    s.kibo = 4;
    if (Yasen_Driver_Setup(s) != 1 || kassen.butai_kazu[0] != 12 || kassen.butai_kazu[1] != 12) {
        state.SkipWithError("the battle did not form 12 against 12");
        return false;
    }
    return true;
}

void BM_Sikou_Haichi(benchmark::State& state) {
    if (!Battle_Form(state))
        return;
    for (int i = 0; i < 12; ++i) {
        kassen.side[1].butai[i].map_x = kKassenNasi;
        kassen.side[1].butai[i].map_y = kKassenNasi;
    }
    kassen.sente = 1;
    const auto record = std::make_unique<kassen_rec>(kassen);
    const uint32_t seed = plat::rand_state();
    for (auto _ : state) {
        Yasen_Sikou_Haichi(0);
        Yasen_Sikou_Haichi(1);
        Yasen_Sikou_Haichi(3);
        benchmark::DoNotOptimize(kassen.jinkei[1]);
        state.PauseTiming();
        kassen = *record;
        plat::rand_set_state(seed);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sikou_Haichi)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Sikou_Turn(benchmark::State& state) {
    if (!Battle_Form(state))
        return;
    Yasen_Butai_Kaihuku();
    const auto record = std::make_unique<kassen_rec>(kassen);
    const auto generals = std::make_unique<busho[]>(BUSHO_MAX);
    std::memcpy(generals.get(), busho_table, sizeof busho_table);
    const uint32_t seed = plat::rand_state();
    int64_t orders = 0;
    for (auto _ : state) {
        sys_joutai.sub_state = kYasenSubCpu;
        sys_joutai.battle_step = kYasenSubCpu;
        sys_joutai.meirei_bangou = kSikouStepTaisei;
        for (int n = 0; n < 200; ++n) {
            const int8_t sub = sys_joutai.sub_state;
            if (sub == kYasenSubJikkou) {
                ++orders;
                battle_ai_calls.yasen_turn_jikkou(static_cast<int8_t>(kassen.koudou_butai),
                                                  static_cast<int8_t>(kassen.taisyou_butai), 1);
            } else if (sub == kYasenSubCpu) {
                Yasen_Sikou_Turn_Jidou();
            } else {
                break;
            }
        }
        state.PauseTiming();
        kassen = *record;
        std::memcpy(busho_table, generals.get(), sizeof busho_table);
        plat::rand_set_state(seed);
        state.ResumeTiming();
    }
    state.counters["orders"] =
        benchmark::Counter(static_cast<double>(orders) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Sikou_Turn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
