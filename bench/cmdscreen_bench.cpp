// Speed of the set-up of the player's command turn: the turn reset runs whenever the acting house
// changes and after every command, and with it the castle marks, the top bar's statistics and
// the own-province list. On a whole demo scenario it should take well under 1 ms. And the
// composition of the command screen with its presentation, every frame: under 1 ms too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "bench_screen.h"
#include "bench_world.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_gamen.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/jikoku_list.h"
#include "core/kuni_jouhou.h"
#include "core/map_gamen.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "flow/gazou_set.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/map_mark.h"
#include "map/map_view.h"
#include "platform/files.h"
#include "platform/window.h"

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

// ---- Composing and presenting the command screen: every frame of a command phase. ----

namespace {

void BM_Siji_Gamen_Menu(benchmark::State& state) {
    if (!Bench_Screen_Load(GAME_STATE_NAISEI)) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    // The politics menu risen whole, a row lit.
    siji_sentaku.open_menu = 9;
    siji_sentaku.bar_open[0] = 1;
    siji_sentaku.item_count = siji_sentaku.menu_opening = 9;
    siji_sentaku.item_state[3] = 1;
    for (auto _ : state) {
        Siji_Gamen_Draw();
        Gamen_BackBuffer_Present();
    }
}
BENCHMARK(BM_Siji_Gamen_Menu)->Unit(benchmark::kMicrosecond);

void BM_Siji_Gamen_Dialog(benchmark::State& state) {
    if (!Bench_Screen_Load(GAME_STATE_NAISEI)) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    // A politics dialog on the province map of the house's main castle, with the castle marks:
    // the statistics are recomputed every frame.
    const int16_t castle = daimyouk_table[sys_joutai.player_house].main_castle;
    map_gamen.view_kind = MAP_VIEW_KUNI;
    if (Map_Kuni_Load(siro_table[castle].province) != 1) {
        state.SkipWithError("the province map did not load");
        return;
    }
    map_gamen.view_kind = MAP_VIEW_KUNI;
    siji_sentaku.dialog_open = 1;
    sys_joutai.meirei_bangou = 4;
    siji_sentaku.meirei_bangou_jikkou = 4;
    gamen_flag.siro_mark = 1;
    gamen_flag.siro_mark_mode = 1;
    for (auto _ : state) {
        Siji_Gamen_Draw();
        Gamen_BackBuffer_Present();
    }
}
BENCHMARK(BM_Siji_Gamen_Dialog)->Unit(benchmark::kMicrosecond);

}  // namespace
