// Speed of the computer's battle choices on the demo world: the sally-or-hold choice of the castle
// where most generals stand, against the strongest army of 12 generals a neighbour house can send
// (target: under 1 ms); the naval battles of the busiest sea area with every house on it at war
// with every other (target: under 5 ms); the computer side of a field battle, 12 units against 12:
// its deployment and one whole order phase without the screen; and whole battles fought without
// the screen, a field battle and the siege it leads to (target: 5 ms each); and a whole turn of
// the all-computer mode on each demo scenario (target: a median under 100 ms, no turn above 250 ms).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "battle_ai/battle_ai_calls.h"
#include "battle_ai/jidou_kassen.h"
#include "battle_ai/suigun_kassen.h"
#include "battle_ai/syutugeki.h"
#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_tenkou.h"
#include "bench_game.h"
#include "bench_world.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/suigun_sagyou.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/busho_rules.h"
#include "data/scenario_map.h"
#include "flow/scenario_start.h"
#include "flow/turn_loop.h"
#include "gfx/gamen_device.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/frame_dispatch.h"
#include "shell/service_calls.h"
#include "shell/transition.h"
#include "support/kousin_soak.h"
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

// An unwatched battle of the demo world's first front of 12 against 12 on the largest battlefield:
// every general's soldiers set to 2,541, so the two armies (60,984 in all) are just past the last
// band, where open ground gives size class 4 on nine draws in ten (the size class the battlefield
// gets is reported; more soldiers make class 4 rarer, not commoner): the field battle fought to its
// end from its forming, and the siege of the same castle from its set-up (target: each under 5 ms).
// The world is reloaded between runs, outside the timing.
namespace {

constexpr int kJidouSlot = 3;
constexpr uint16_t kJidouHeisuu = 2541;

// The front's army filed in the attacking house's slot and the castle's defenders in the battle
// block, launched without the screen; false when the world has no such front.
bool Jidou_Launch(benchmark::State& state, uint8_t kind) {
    int16_t own = -1;
    int16_t enemy = -1;
    if (!Bench_Scenario_Load(1) || !Front_Find(&own, &enemy)) {
        state.SkipWithError("the demo world has no front of 12 against 12");
        return false;
    }
    Call_Tables_Reset();
    const int8_t house = siro_table[own].house;
    const std::vector<int16_t> a = Army_Of(house, own);
    const std::vector<int16_t> d = Army_Of(siro_table[enemy].house, enemy);
    for (const std::vector<int16_t>* army : {&a, &d}) {
        for (const int16_t g : *army)
            busho_table[g].soldiers = kJidouHeisuu;
    }
    auto fill = [](gun_slot& s, int16_t target, int16_t rally, const std::vector<int16_t>& members) {
        Gun_Slot_Empty(s);
        s.state = 1;
        s.target_castle = target;
        s.rally_castle = rally;
        for (const int16_t g : members)
            s.members[s.member_count++] = g;
    };
    fill(gun_slot_table[house].slot[kJidouSlot], enemy, own, a);
    fill(gun_slot_table[kGunSlotBattleBlock].slot[kGunSlotPlayerSpecial], enemy, enemy, d);
    kassen = {};
    kassen.kougeki_ke = static_cast<uint8_t>(house);
    kassen.bougyo_ke = static_cast<uint8_t>(siro_table[enemy].house);
    kassen.bougyo_group = siro_table[enemy].group;
    kassen.kougeki_group = -1;
    kassen.mokuteki_siro = kassen.mokuteki_siro2 = kassen.mokuteki_siro3 = kassen.kassen_siro = enemy;
    kassen.moto_siro = own;
    kassen.gamen_nasi = 1;
    kassen.sentou_tyuu = 1;
    kassen.jidou_kassen = kind;
    sys_joutai.player_house = -1;
    sys_joutai.acting_house = house;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    sys_joutai.slot_cursor = kJidouSlot;
    sys_joutai.game_state = GAME_STATE_YASEN;
    sys_joutai.sub_state = kind == KASSEN_KIND_YASEN ? SUB_YASEN_KAISI : SUB_KOUJOUSEN_KAISI;
    sys_joutai.meirei_bangou = 0;
    plat::rand_seed(1);
    return true;
}

void BM_Jidou_Yasen(benchmark::State& state) {
    if (!Jidou_Launch(state, KASSEN_KIND_YASEN))
        return;
    int64_t turns = 0;
    int64_t kibo = 0;
    for (auto _ : state) {
        Yasen_Jidou_Sinkou();
        state.PauseTiming();
        turns += kassen.turn;
        kibo += kassen.kibo;
        Jidou_Launch(state, KASSEN_KIND_YASEN);
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["turns"] = benchmark::Counter(static_cast<double>(turns) / n);
    state.counters["size_class"] = benchmark::Counter(static_cast<double>(kibo) / n);
}
BENCHMARK(BM_Jidou_Yasen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Jidou_Koujousen(benchmark::State& state) {
    if (!Jidou_Launch(state, KASSEN_KIND_KOUJOUSEN))
        return;
    int64_t turns = 0;
    for (auto _ : state) {
        Koujousen_Jidou_Sinkou();
        state.PauseTiming();
        turns += kassen.turn;
        Jidou_Launch(state, KASSEN_KIND_KOUJOUSEN);
        state.ResumeTiming();
    }
    state.counters["turns"] =
        benchmark::Counter(static_cast<double>(turns) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Jidou_Koujousen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// A whole turn of the all-computer mode on each demo scenario: the update phase, every house's
// four phases (the player's house played by the computer) and the battles fought without their
// screens, from the second turn of a new game on, one turn an iteration (target: a median under
// 100 ms of processor time, no turn above 250 ms). The turns' median and slowest processor time,
// their frames and the battles fought are reported. HADOU4_BENCH_TURNS sets the number of turns
// (10 unless given; 100 gives a fuller picture of the slowest turn).
namespace {

int Zenkoku_Turns() {
    return Bench_Env_Count("HADOU4_BENCH_TURNS", 10, 10000);
}
// A turn's frames stop here: far beyond what a turn of the demo scenarios takes.
constexpr int kZenkokuFrameMax = 50000;

// Field battles and sieges ended, counted at the battle history seam.
int64_t g_yasen_owari = 0;
int64_t g_koujou_owari = 0;
int (*g_kiroku_moto)(int) = nullptr;

int Kiroku_Kazoe(int kind) {
    g_yasen_owari += kind == 1 ? 1 : 0;
    g_koujou_owari += kind == 3 ? 1 : 0;
    return g_kiroku_moto(kind);
}

// Frames until the game is in the update phase again after having left it; false at the limit.
bool Zenkoku_Turn(int& frames) {
    return Bench_Turn_Run(frames, kZenkokuFrameMax, Bench_Zenkoku_Frame);
}

// A new game of the scenario started as a player starts one, with the house of the first castle
// that has one, played in the all-computer mode through its first turn: the tables at the second
// update phase's first frame.
struct ZenkokuStart {
    int scenario = 0;
    SoakSnapshot tables;
};

const ZenkokuStart* Zenkoku_Start(int scenario) {
    static std::unique_ptr<ZenkokuStart> current;
    plat::set_data_root(Bench_Demo_World(true));
    if (current && current->scenario == scenario)
        return current.get();
    current.reset();
    if (!Bench_Zenkoku_Start(scenario))
        return nullptr;
    int frames = 0;
    const bool ok = Zenkoku_Turn(frames);
    auto_mode_flag = 0;
    if (!ok)
        return nullptr;
    current = std::make_unique<ZenkokuStart>();
    current->scenario = scenario;
    current->tables.Take();
    return current.get();
}

void BM_Zenkoku_Turn(benchmark::State& state) {
    const ZenkokuStart* start = Zenkoku_Start(static_cast<int>(state.range(0)));
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its second turn");
        return;
    }
    start->tables.Restore();
    auto_mode_flag = 1;
    sys_frame_calls.syuuryou_hantei_run = Bench_Turn_End;
    g_kiroku_moto = battle_ai_calls.ayumi_kassen_kiroku;
    battle_ai_calls.ayumi_kassen_kiroku = Kiroku_Kazoe;
    g_yasen_owari = g_koujou_owari = 0;
    std::vector<double> ms;
    int64_t frames = 0;
    bool ended = true;
    for (auto _ : state) {
        const double t0 = Bench_Cpu_Ms();
        int f = 0;
        ended = Zenkoku_Turn(f) && ended;
        ms.push_back(Bench_Cpu_Ms() - t0);
        frames += f;
    }
    battle_ai_calls.ayumi_kassen_kiroku = g_kiroku_moto;
    auto_mode_flag = 0;
    if (!ended) {
        state.SkipWithError("a turn did not come back to the update phase");
        return;
    }
    std::sort(ms.begin(), ms.end());
    const auto n = static_cast<double>(ms.size());
    state.counters["median_cpu_ms"] = ms[ms.size() / 2];
    state.counters["slowest_cpu_ms"] = ms.back();
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["field_battles"] = static_cast<double>(g_yasen_owari) / n;
    state.counters["sieges"] = static_cast<double>(g_koujou_owari) / n;
}
BENCHMARK(BM_Zenkoku_Turn)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(Zenkoku_Turns())
    ->Unit(benchmark::kMillisecond);

}  // namespace
