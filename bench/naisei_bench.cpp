// Speed of the politics menu: Naisei_Menu_Set runs every politics command's availability test for
// the acting house each time the menu opens, and the computer houses run the same builders for
// every house every turn. Measured for the house with the most castles (then generals) of each
// demo scenario; it should take well under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "commands/naisei_rules.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "demodata.h"
#include "platform/files.h"

namespace {

// The demo world written once into a folder of this process, removed at exit.
const std::filesystem::path& Demo_World() {
    static const struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("hadou4-bench-naisei-" + std::to_string(::getpid()));
        Folder() { Demo_Write_World(path); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

// Loads the scenario and makes its largest house the acting one; false when it cannot be read.
bool Largest_House_Acts(int scenario) {
    plat::set_data_root(Demo_World());
    Table_Registry_ResetAll();
    Map_Dccf_Load();
    Scenario_Table_Clear();
    if (Scenario_Files_Read(scenario) != 1)
        return false;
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
    for (int h = 1; h < DAIMYOUK_MAX; ++h) {
        if (castles[h] > castles[best] || (castles[h] == castles[best] && generals[h] > generals[best]))
            best = static_cast<int8_t>(h);
    }
    sys_joutai.acting_house = best;
    sys_joutai.player_house = best;
    sys_joutai.game_state = GAME_STATE_NAISEI;
    return true;
}

void BM_NaiseiMenuSet(benchmark::State& state) {
    if (!Largest_House_Acts(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    for (auto _ : state)
        Naisei_Menu_Set();
}
BENCHMARK(BM_NaiseiMenuSet)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
