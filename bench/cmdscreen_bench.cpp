// Speed of the set-up of the player's command turn: the turn reset runs whenever the acting house
// changes and after every command, and with it the castle marks, the top bar's statistics and
// the own-province list. On a whole demo scenario it should take well under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_world.h"
#include "cmdscreen/gamen_sentaku.h"
#include "core/daimyouk.h"
#include "core/jikoku_list.h"
#include "core/kuni_jouhou.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "platform/files.h"

namespace {

// The scenario loaded with the house of the most castles as the player's, acting in politics,
// its main castle's province on the map.
bool Player_Turn_Load(int scenario) {
    if (!Bench_Scenario_Load(scenario))
        return false;
    const int8_t house = Bench_Largest_House();
    const int16_t main_castle = daimyouk_table[house].main_castle;
    if (!Siro_Id_Valid(main_castle) || siro_table[main_castle].house != house)
        return false;
    sys_joutai.scene = 4;
    sys_joutai.game_state = 5;
    sys_joutai.player_house = house;
    sys_joutai.acting_house = house;
    map_gamen.current_province = static_cast<uint8_t>(siro_table[main_castle].province);
    return true;
}

void BM_Gamen_Sentaku_Init(benchmark::State& state) {
    if (!Player_Turn_Load(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario did not load");
        return;
    }
    for (auto _ : state) {
        Gamen_Sentaku_Init();
        benchmark::DoNotOptimize(kuni_jouhou.kokudaka);
        benchmark::DoNotOptimize(jikoku_list.count);
    }
    state.counters["own_provinces"] = jikoku_list.count;
    state.counters["house_generals"] = kuni_jouhou.house_generals;
}
BENCHMARK(BM_Gamen_Sentaku_Init)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
