// Speed of the house-diplomacy menu and of the approachable houses. Gaikou_DaimyoukMenu_Set runs
// the availability test of every item (targets, envoys and their reach) each time the menu opens or
// a submenu is lit; the computer houses' planning asks every house's approachable houses every
// turn. Measured for the house with the most castles (then generals) of each demo scenario, closed
// and with each submenu lit (well under 5 ms a build), and for every house in play (under 5 ms for
// all).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "commands/gaikou_menu.h"
#include "commands/meirei_flag.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/query_list_types.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/query_list.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "demodata.h"
#include "platform/files.h"

namespace {

// The demo world written once into a folder of this process, removed at exit.
const std::filesystem::path& Demo_World() {
    static const struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("hadou4-bench-gaikou-" + std::to_string(::getpid()));
        Folder() { Demo_Write_World(path); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

bool Scenario_Load(int scenario) {
    plat::set_data_root(Demo_World());
    Table_Registry_ResetAll();
    Map_Dccf_Load();
    Scenario_Table_Clear();
    if (Scenario_Files_Read(scenario) != 1)
        return false;
    sys_joutai.game_state = GAME_STATE_GAIKOU;
    Gaikou_Flag_Clear();
    return true;
}

// Makes the scenario's largest house the acting one.
void Largest_House_Acts() {
    int castles[DAIMYOUK_MAX] = {};
    int generals[DAIMYOUK_MAX] = {};
    for (const siro& s : siro_table) {
        if (Daimyouk_Id_Valid(s.house))
            ++castles[s.house];
    }
    for (const busho& b : busho_table) {
        if (Daimyouk_Id_Valid(b.house))
            ++generals[b.house];
    }
    int8_t best = 0;
    for (int h = 1; h < DAIMYOUK_SYOUGUN; ++h) {
        if (castles[h] > castles[best] || (castles[h] == castles[best] && generals[h] > generals[best]))
            best = static_cast<int8_t>(h);
    }
    sys_joutai.acting_house = best;
    sys_joutai.player_house = best;
}

// Argument 0 the scenario; argument 1 the lit submenu (9 to 17), or 0 for the closed menu.
void BM_GaikouDaimyoukMenuSet(benchmark::State& state) {
    if (!Scenario_Load(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    Largest_House_Acts();
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), int8_t{0});
    Gaikou_DaimyoukMenu_Set();
    const int lit = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (lit != 0)
            siji_sentaku.item_state[lit - GAIKOU_SUBMENU_FIRST] = 1;
        Gaikou_DaimyoukMenu_Set();
    }
}
BENCHMARK(BM_GaikouDaimyoukMenuSet)
    ->ArgsProduct({{1, 2, 3}, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17}})
    ->Unit(benchmark::kMicrosecond);

// The approachable houses of every house in play, once each.
void BM_GaikouDaimyoukTaisyouList(benchmark::State& state) {
    if (!Scenario_Load(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    std::array<uint8_t, DAIMYOUK_LIST_MAX> list;
    for (auto _ : state) {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (Daimyouk_InPlay(static_cast<int8_t>(h)))
                Gaikou_DaimyoukTaisyou_List(static_cast<int8_t>(h), list);
        }
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_GaikouDaimyoukTaisyouList)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
