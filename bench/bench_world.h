// The demo world the benchmarks measure, written once into a folder of this process and removed
// at exit, and the loading of one of its scenarios into freshly reset tables (with the battle AI's
// choices in the siege's table, as the game's start puts them).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "battle_ai/koujousen_sikou_calls.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "demodata.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/window.h"

// The folder of the demo world's tables, with its pictures when asked (a second folder).
inline const std::filesystem::path& Bench_Demo_World(bool with_pictures = false) {
    struct Folder {
        std::filesystem::path path;
        explicit Folder(bool pictures)
            : path(std::filesystem::temp_directory_path() /
                   ("hadou4-bench-" + std::to_string(::getpid()) + (pictures ? "-pictures" : ""))) {
            Demo_Write_World(path);
            if (pictures)
                Demo_Write_Pictures(path);
        }
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    if (with_pictures) {
        static const Folder folder(true);
        return folder.path;
    }
    static const Folder folder(false);
    return folder.path;
}

// Demo scenario `scenario` loaded with the map tables into freshly reset tables; false when it
// cannot be read.
inline bool Bench_Scenario_Load(int scenario) {
    plat::set_data_root(Bench_Demo_World());
    Table_Registry_ResetAll();
    Koujousen_Calls_Reset();
    Map_Dccf_Load();
    Scenario_Table_Clear();
    return Scenario_Files_Read(scenario) == 1;
}

// The house holding the most castles (more generals, then the lower id, break a tie).
inline int8_t Bench_Largest_House() {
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
    return best;
}

// Demo scenario `scenario` loaded with its largest house acting as the player's in the phase
// `game_state` (politics unless given); false when it cannot be read.
inline bool Bench_LargestHouse_Acts(int scenario, int8_t game_state = GAME_STATE_NAISEI) {
    if (!Bench_Scenario_Load(scenario))
        return false;
    const int8_t best = Bench_Largest_House();
    sys_joutai.acting_house = best;
    sys_joutai.player_house = best;
    sys_joutai.game_state = game_state;
    return true;
}

// Demo scenario `scenario` of the world with its pictures, on the headless display with the work
// surfaces and the fonts, the program's part of the system record kept; false when it cannot be
// read or the display cannot be made.
inline bool Bench_Screen_Scenario_Load(int scenario) {
    plat::set_data_root(Bench_Demo_World(true));
    uint8_t program[kSysJoutaiProgramBytes];
    std::memcpy(program, &sys_joutai, sizeof program);
    Table_Registry_ResetAll();
    std::memcpy(&sys_joutai, program, sizeof program);
    Koujousen_Calls_Reset();
    Map_Dccf_Load();
    Scenario_Table_Clear();
    if (Scenario_Files_Read(scenario) != 1)
        return false;
    if (!plat::window_exists()) {
        if (!plat::create_window("bench", false, 0, 0, [](const plat::Event&) {}) ||
            plat::display_init(false) != plat::DisplayInit::Ok || Gamen_WorkSurface_Create() != 1)
            return false;
    }
    Font_All_Create();
    return true;
}
