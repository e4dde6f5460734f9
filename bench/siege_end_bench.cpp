// Speed of a battle's end work on the demo world. The aftermath after 13 units against 13: losses
// booked against every unit's troop sources, the supplying castles, growth, wounds, the relations
// and the holdings passes. Target: 0.5 ms median. The end work of a stormed castle with its
// participants (fates, the beaten defenders with their retreats, the aftermath, the capture).
// Target: 2 ms median. Tables and the random source are put back outside the timed region.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "battle_ai/koujousen_sikou_calls.h"
#include "bench_world.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_atosyori.h"
#include "kassen_rules/kassen_hensei.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_senryou.h"
#include "siege_rules/koujousen_syubi.h"
#include "siege_rules/koujousen_turn.h"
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

// The siege of castle c by the house's first 13 generals, set up as the siege opens (the defenders'
// units, the garrison, the participants list), then ended by force: every attacking unit stands,
// the defenders routed, every third fallen. The participants' count.
int Storm_Set(int16_t c, int8_t house) {
    std::memset(&kassen, 0, sizeof kassen);
    kassen.kassen_siro = kassen.mokuteki_siro = kassen.mokuteki_siro2 = c;
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    kassen.kougeki_ke = static_cast<uint8_t>(house);
    kassen.bougyo_ke = static_cast<uint8_t>(siro_table[c].house);
    kassen.kougeki_group = -1;
    kassen.bougyo_group = siro_table[c].group;
    kassen.gamen_nasi = 1;
    kassen.kaisi_siro_level = siro_table[c].level;
    kassen.kaisi_hyourou = static_cast<uint32_t>(std::max(siro_table[c].provisions, 0));
    const std::vector<int16_t> seme = Generals_Of(house, kButai);
    for (int i = 0; i < kButai; ++i) {
        kassen_butai& u = kassen.side[0].butai[i];
        u.busyo = seme[static_cast<size_t>(i)];
        u.heisuu_kaisi = 3000;
        u.heisuu = u.sentou_heisuu = u.sentou_jougen = 2500;
        u.mokuteki_siro = u.moto_siro = c;
    }
    kassen.butai_kazu[0] = kButai;
    Koujousen_Syubigun_Hensei(0);
    Koujousen_Butai_SeiretsuAll();
    Koujousen_Syubihei_Hensei();
    Koujousen_TurnSuu_Kettei();
    Kassen_Soudaisyou_Sentei(0);
    Kassen_Soudaisyou_Sentei(1);
    Kassen_SoudaisyouBusyo_Set();
    for (int i = 0; i < kassen.butai_kazu[1]; ++i) {
        kassen_butai& u = kassen.side[1].butai[i];
        u.heisuu = static_cast<uint16_t>(u.heisuu / 4);
        u.haisou = 1;
        u.zenmetu = i % 3 == 2 ? 1 : 0;
    }
    sys_joutai.meirei_bangou = 'T';
    return kassen_sankasya.sankasya_kazu;
}

// The 'T' end work as the siege runs it after a castle falls to the player.
void Storm_End() {
    Kassen_Busyo_Unmei();
    Koujousen_Haiboku_Syori(0);
    Kassen_Atosyori_Run();
    Koujousen_Butai_Seiretsu(0);
    Kassen_Siro_Senryou(0);
}

void BM_Koujousen_Rakujou_End(benchmark::State& state) {
    if (!Bench_Scenario_Load(1)) {
        state.SkipWithError("no demo world");
        return;
    }
    Call_Tables_Reset();
    Koujousen_Calls_Reset();
    const int8_t house = Bench_Largest_House();
    sys_joutai.player_house = house;
    sys_joutai.acting_house = house;
    plat::rand_seed(1);
    if (Generals_Of(house, kButai).size() < kButai) {
        state.SkipWithError("the largest house has fewer than 13 generals");
        return;
    }
    // The neighbouring castle of another house with the most participants once set up.
    SoakSnapshot world;
    world.Take();
    int16_t best = -1;
    int most = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].house != house)
            continue;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            const int16_t n = l.neighbour;
            if (!Siro_Id_Valid(n) || siro_table[n].house == house || !Daimyouk_Id_Valid(siro_table[n].house))
                continue;
            const int count = Storm_Set(n, house);
            world.Restore();
            if (count > most) {
                most = count;
                best = n;
            }
        }
    }
    if (best == -1) {
        state.SkipWithError("the largest house has no neighbour to storm");
        return;
    }
    most = Storm_Set(best, house);
    SoakSnapshot before;
    before.Take();
    for (auto _ : state) {
        Storm_End();
        state.PauseTiming();
        before.Restore();
        state.ResumeTiming();
    }
    // The defenders listed for the end work (the siege lists at most a side's units), besides the
    // 13 attacking units.
    state.counters["participants"] = most;
    state.counters["attackers"] = kButai;
}
BENCHMARK(BM_Koujousen_Rakujou_End)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
