// Speed of the computer's battle choices on the demo world. The sally-or-hold choice of the castle
// where most generals stand, against the strongest army of 12 generals a neighbour house can send
// (target: under 1 ms); the naval battles of the busiest sea area with every house on it at war
// with every other (target: under 5 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "battle_ai/suigun_kassen.h"
#include "battle_ai/syutugeki.h"
#include "bench_world.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/suigun_sagyou.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "platform/random.h"

namespace {

constexpr int kSemeKazu = 12;

struct Snapshot {
    std::unique_ptr<busho[]> generals{new busho[BUSHO_MAX]};
    std::unique_ptr<siro[]> castles{new siro[SIRO_MAX]};
    void Take() {
        std::memcpy(generals.get(), busho_table, sizeof busho_table);
        std::memcpy(castles.get(), siro_table, sizeof siro_table);
    }
    void Put() const {
        std::memcpy(busho_table, generals.get(), sizeof busho_table);
        std::memcpy(siro_table, castles.get(), sizeof siro_table);
    }
};

// The castle where most generals stand that a castle of another house lies next to; its
// neighbour's house and castle.
bool Sally_Find(int16_t* castle, int8_t* attacker, int16_t* origin) {
    int best = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (!Daimyouk_Id_Valid(siro_table[c].house))
            continue;
        int here = 0;
        for (int16_t g = 0; g < BUSHO_MAX; ++g)
            here += busho_table[g].house == siro_table[c].house && Busyo_Siro_Get(g) == c ? 1 : 0;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            if (!Siro_Id_Valid(l.neighbour))
                continue;
            const int8_t h = siro_table[l.neighbour].house;
            if (Daimyouk_Id_Valid(h) && h != siro_table[c].house && here > best) {
                best = here;
                *castle = c;
                *attacker = h;
                *origin = l.neighbour;
            }
        }
    }
    return best > 0;
}

void BM_Syutugeki_Hantei(benchmark::State& state) {
    if (!Bench_Scenario_Load(1)) {
        state.SkipWithError("demo scenario not loaded");
        return;
    }
    int16_t castle = -1;
    int16_t origin = -1;
    int8_t house = -1;
    if (!Sally_Find(&castle, &house, &origin)) {
        state.SkipWithError("no castle with a neighbour of another house");
        return;
    }
    gun_slot& slot = gun_slot_table[house].slot[0];
    Gun_Slot_Empty(slot);
    slot.state = 1;
    slot.target_castle = castle;
    slot.rally_castle = origin;
    for (int16_t g = 0; g < BUSHO_MAX && slot.member_count < kSemeKazu; ++g) {
        const busho& b = busho_table[g];
        if (b.house == house && b.appeared == 1 && b.dead == 0 && b.attached_to == -1)
            slot.members[slot.member_count++] = g;
    }
    kassen = {};
    kassen.kougeki_ke = static_cast<uint8_t>(house);
    kassen.bougyo_ke = static_cast<uint8_t>(siro_table[castle].house);
    kassen.mokuteki_siro = kassen.kassen_siro = castle;
    kassen.moto_siro = origin;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    Snapshot before;
    before.Take();
    plat::rand_seed(1);
    for (auto _ : state) {
        Kassen_Syutugeki_Hantei(house, 0, castle);
        benchmark::DoNotOptimize(kassen.jidou_kassen);
        state.PauseTiming();
        before.Put();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Syutugeki_Hantei)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Suigun_BusiestArea(benchmark::State& state) {
    if (!Bench_Scenario_Load(1)) {
        state.SkipWithError("demo scenario not loaded");
        return;
    }
    uint8_t area = 0;
    int most = -1;
    for (uint8_t a = 0; a < SUIIKI_MAX; ++a) {
        Suigun_Kaiiki_List(0, a);
        if (suigun_kaiiki[0].siro_kazu > most) {
            most = suigun_kaiiki[0].siro_kazu;
            area = a;
        }
    }
    Suigun_Kaiiki_List(0, area);
    const suigun_kaiiki_rec& r = suigun_kaiiki[0];
    for (int i = 0; i < r.ie_kazu; ++i) {
        for (int j = 0; j < r.ie_kazu; ++j) {
            if (i != j)
                daimyouk_table[r.ie_list[i]].kankei[r.ie_list[j]].kind = KANKEI_KOUSEN;
        }
    }
    state.counters["castles"] = r.siro_kazu;
    state.counters["houses"] = r.ie_kazu;
    Snapshot before;
    before.Take();
    plat::rand_seed(1);
    for (auto _ : state) {
        suigun_kaiiki[0].kaiiki = area;
        Suigun_Kekka_Clear();
        Suigun_Kaiiki_List(0, area);
        if (Suigun_Tekitai_Set(0))
            Suigun_Kaiiki_Kassen(0, area);
        Suigun_Seikai_SetHoji(0);
        state.PauseTiming();
        before.Put();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Suigun_BusiestArea)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
