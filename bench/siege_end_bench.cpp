// Speed of a battle's end work on the demo world. The aftermath after 13 units against 13: losses
// booked against every unit's troop sources, the supplying castles, growth, wounds, the relations
// and the holdings passes. Target: 0.5 ms median. Tables and the random source are put back
// outside the timed region.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_world.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "siege_rules/kassen_atosyori.h"
#include "siege_rules/koujousen_calls.h"
#include "support/kousin_soak.h"

namespace {

constexpr int kButai = 13;

// Active generals of the house free to lead a unit, at most n.
std::vector<int16_t> Generals_Of(int8_t house, size_t n) {
    std::vector<int16_t> out;
    for (int16_t g = 0; g < BUSHO_MAX && out.size() < n; ++g) {
        const busho& b = busho_table[g];
        if (b.house == house && b.appeared == 1 && b.dead != 1 && b.absent != 1 && b.attached_to == -1)
            out.push_back(g);
    }
    return out;
}

// A castle of a house with 13 generals next to a castle of another such house.
bool Front_Find(int16_t* own, int16_t* enemy) {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int8_t house = siro_table[c].house;
        if (!Daimyouk_Id_Valid(house) || Generals_Of(house, kButai).size() < kButai)
            continue;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            const int16_t n = l.neighbour;
            if (!Siro_Id_Valid(n) || !Daimyouk_Id_Valid(siro_table[n].house) ||
                siro_table[n].house == house || Generals_Of(siro_table[n].house, kButai).size() < kButai)
                continue;
            *own = c;
            *enemy = n;
            return true;
        }
    }
    return false;
}

// A battle of 13 units a side as it ends: every unit lost a part of its soldiers drawn from its
// general, his residence castle (which marched this turn) and his house; every fourth unit routed
// and every seventh destroyed.
void Battle_Set(int16_t own, int16_t enemy) {
    std::memset(&kassen, 0, sizeof kassen);
    kassen.kassen_siro = kassen.mokuteki_siro = enemy;
    kassen.kougeki_ke = static_cast<uint8_t>(siro_table[own].house);
    kassen.bougyo_ke = static_cast<uint8_t>(siro_table[enemy].house);
    kassen.kougeki_group = kassen.bougyo_group = -1;
    kassen.gamen_nasi = 1;
    const int16_t castle[2] = {own, enemy};
    for (int side = 0; side < 2; ++side) {
        const std::vector<int16_t> g = Generals_Of(siro_table[castle[side]].house, kButai);
        kassen.butai_kazu[side] = kButai;
        for (int i = 0; i < kButai; ++i) {
            busho& b = busho_table[g[static_cast<size_t>(i)]];
            const int16_t home = Siro_Id_Valid(b.residence) ? b.residence : castle[side];
            for (busho_troop_source& t : b.troop_sources)
                t = {-1, 0};
            b.troop_sources[0] = {b.id, 1000};
            b.troop_sources[1] = {home, 1500};
            b.troop_sources[4] = {b.house, 500};
            siro_table[home].march_mark = 1;
            kassen_butai& u = kassen.side[side].butai[i];
            u.busyo = g[static_cast<size_t>(i)];
            u.heisuu_kaisi = 3000;
            u.heisuu = static_cast<uint16_t>(3000 - 100 * (i + 1));
            u.haisou = i % 4 == 3 ? 1 : 0;
            u.zenmetu = i % 7 == 6 ? 1 : 0;
            u.moto_siro = castle[side];
            u.mokuteki_siro = enemy;
        }
    }
}

void BM_Kassen_Atosyori_Run(benchmark::State& state) {
    int16_t own = -1;
    int16_t enemy = -1;
    if (!Bench_Scenario_Load(1) || !Front_Find(&own, &enemy)) {
        state.SkipWithError("the demo world has no front for 13 units against 13");
        return;
    }
    Call_Tables_Reset();
    Koujousen_Calls_Reset();
    sys_joutai.player_house = -1;
    sys_joutai.acting_house = -1;
    plat::rand_seed(1);
    Battle_Set(own, enemy);
    SoakSnapshot before;
    before.Take();
    for (auto _ : state) {
        Kassen_Atosyori_Run();
        state.PauseTiming();
        before.Restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Kassen_Atosyori_Run)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
