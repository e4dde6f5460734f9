// Speed of one siege turn without the screen on the demo world: 12 attacking units against 12
// defending generals and the garrison, through the turn's start, an assault to its end (every
// attacker storms once) and the step after the action. Target: 1 ms median. Apart from it, the
// load of one damaged background into the siege's picture surface.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "battle_ai/koujousen_sikou_calls.h"
#include "bench_world.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_heisuu.h"
#include "kassen_rules/kassen_hensei.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "siege/koujousen_haikei.h"
#include "siege_rules/koujousen_koudou.h"
#include "siege_rules/koujousen_step.h"
#include "siege_rules/koujousen_syubi.h"
#include "siege_rules/koujousen_turn.h"

namespace {

constexpr int kSemeKazu = 12;
constexpr int kMamoriKazu = 12;  // general units; the garrison makes 13

bool Genneki(const busho& b) {
    return b.appeared == 1 && b.dead != 1 && b.absent != 1;
}

// Active generals of the house fit to lead a unit of their own, at most n.
std::vector<int16_t> Generals_Of(int8_t house, size_t n) {
    std::vector<int16_t> out;
    for (int16_t g = 0; g < BUSHO_MAX && out.size() < n; ++g) {
        const busho& b = busho_table[g];
        if (b.house == house && Genneki(b) && b.illness == 0 && b.attached_to == -1)
            out.push_back(g);
    }
    return out;
}

// A castle with walls and provisions next to a castle of another house, each house with enough
// generals for its side.
bool Front_Find(int16_t* own, int16_t* enemy) {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int8_t house = siro_table[c].house;
        if (!Daimyouk_Id_Valid(house) || Generals_Of(house, kSemeKazu).size() < kSemeKazu)
            continue;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            const int16_t n = l.neighbour;
            if (!Siro_Id_Valid(n) || !Daimyouk_Id_Valid(siro_table[n].house) || siro_table[n].house == house)
                continue;
            if (siro_table[n].level == 0 || siro_table[n].provisions <= 0 ||
                Generals_Of(siro_table[n].house, kMamoriKazu).size() < kMamoriKazu)
                continue;
            *own = c;
            *enemy = n;
            return true;
        }
    }
    return false;
}

// The siege of `enemy` by the house of `own`, formed as its set-up forms it: the attackers'
// units, the defenders from the generals in the castle (twelve of them moved in), the garrison,
// the length and the commanders; the turn before the first.
bool Siege_Set(int16_t own, int16_t enemy) {
    const int8_t seme = siro_table[own].house;
    const int8_t mamori = siro_table[enemy].house;
    for (int16_t g : Generals_Of(mamori, kMamoriKazu)) {
        busho_table[g].stationed = 0;
        busho_table[g].serving_castle = SIRO_NONE;
        busho_table[g].residence = enemy;
    }
    std::memset(&kassen, 0, sizeof kassen);
    kassen.kassen_siro = kassen.mokuteki_siro = kassen.mokuteki_siro2 = enemy;
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    kassen.kougeki_ke = static_cast<uint8_t>(seme);
    kassen.bougyo_ke = static_cast<uint8_t>(mamori);
    kassen.gamen_nasi = 1;
    kassen.kaisi_siro_level = siro_table[enemy].level;
    kassen.kaisi_hyourou = static_cast<uint32_t>(siro_table[enemy].provisions);
    const std::vector<int16_t> a = Generals_Of(seme, kSemeKazu);
    kassen.butai_kazu[0] = kSemeKazu;
    for (int i = 0; i < kSemeKazu; ++i) {
        kassen_butai& u = kassen.side[0].butai[i];
        u.busyo = a[static_cast<size_t>(i)];
        u.mokuteki_siro = enemy;
        u.moto_siro = own;
        Kassen_Butai_Heisuu_Keisan(0, i);
        if (u.heisuu_kaisi < 1000)
            u.heisuu_kaisi = 1000;
        u.heisuu = u.sentou_heisuu = u.sentou_jougen = u.heisuu_kaisi;
        u.hinsitu = 60;
    }
    Koujousen_Syubigun_Hensei(0);
    Koujousen_Butai_SeiretsuAll();
    Koujousen_Syubihei_Hensei();
    Koujousen_TurnSuu_Kettei();
    Kassen_Soudaisyou_Sentei(0);
    Kassen_Soudaisyou_Sentei(1);
    Kassen_SoudaisyouBusyo_Set();
    kassen.turn = 0;
    kassen.saisyuu_turn = 8;
    return kassen.butai_kazu[0] == kSemeKazu && kassen.butai_kazu[1] == kMamoriKazu + 1;
}

// Every registered table, to be put back between turns.
struct Tables {
    std::vector<std::unique_ptr<uint8_t[]>> bytes;
    Tables() {
        for (const TableEntry& e : Table_Registry()) {
            bytes.push_back(std::make_unique<uint8_t[]>(e.bytes));
            std::memcpy(bytes.back().get(), e.data, e.bytes);
        }
    }
    void Restore() const {
        size_t i = 0;
        for (const TableEntry& e : Table_Registry())
            std::memcpy(e.data, bytes[i++].get(), e.bytes);
    }
};

void BM_Koujousen_Turn(benchmark::State& state) {
    int16_t own = -1;
    int16_t enemy = -1;
    if (!Bench_Scenario_Load(1) || !Front_Find(&own, &enemy)) {
        state.SkipWithError("the demo world has no front for a siege of 12 against 13");
        return;
    }
    Call_Tables_Reset();
    Koujousen_Calls_Reset();
    sys_joutai.player_house = -1;
    sys_joutai.acting_house = -1;
    plat::rand_seed(1);
    if (!Siege_Set(own, enemy)) {
        state.SkipWithError("the siege did not form 12 against 13");
        return;
    }
    const Tables tables;
    const uint32_t seed = plat::rand_state();
    int64_t bouts = 0;
    for (auto _ : state) {
        Koujousen_Turn_Next();
        kassen.koujousen_koudou = 1;
        Koujousen_Koudou_Sentaku();
        for (int frame = 0; frame < 100; ++frame) {
            const uint8_t check = siji_sagyou.siji_step == 1 ? 1 : 0;
            Koujousen_KyousyuuHyouji_Set(siji_sagyou.siji_step);
            if (Koujousen_Koudou_Jikkou(1, check) == 0)
                break;
            bouts += check == 0 ? 1 : 0;
        }
        Koujousen_TugiStep_Kettei();
        state.PauseTiming();
        tables.Restore();
        plat::rand_set_state(seed);
        state.ResumeTiming();
    }
    state.counters["bouts"] =
        benchmark::Counter(static_cast<double>(bouts) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Koujousen_Turn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One damaged background (a 24-bit 800 by 600 picture) read into the siege's picture surface, on
// the headless display.
void BM_Koujousen_Haikei_Load(benchmark::State& state) {
    if (!Bench_Screen_Scenario_Load(1)) {
        state.SkipWithError("no headless display or demo pictures");
        return;
    }
    std::memset(&kassen, 0, sizeof kassen);
    kassen.kassen_siro = 0;
    for (auto _ : state) {
        if (Koujousen_Haikei_Load(3) != 1) {
            state.SkipWithError("the damaged background did not load");
            break;
        }
    }
}
BENCHMARK(BM_Koujousen_Haikei_Load)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
