// The command screen on the headless display for the benchmarks that compose and present it.
#pragma once

#include <cstdint>
#include <cstring>

#include "bench_world.h"
#include "cmdscreen/gamen_sentaku.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "flow/gazou_set.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/map_mark.h"
#include "platform/files.h"
#include "platform/window.h"

// Demo scenario `scenario` of the world with its pictures, loaded into freshly reset tables (the
// program's own state kept), on the headless display with its work surfaces and fonts; false when
// either fails.
inline bool Bench_Screen_Scenario_Load(int scenario) {
    plat::set_data_root(Bench_Demo_World(true));
    uint8_t program[kSysJoutaiProgramBytes];
    std::memcpy(program, &sys_joutai, sizeof program);
    Table_Registry_ResetAll();
    std::memcpy(&sys_joutai, program, sizeof program);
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

// The demo world with its pictures, scenario 1, its largest house in its politics turn at rest,
// on the headless display with the fonts and the command screen's pictures.
inline bool Bench_Screen_Load() {
    if (!Bench_Screen_Scenario_Load(1))
        return false;
    const int8_t house = Bench_Largest_House();
    sys_joutai.scene = SCENE_GAME;
    sys_joutai.game_state = GAME_STATE_NAISEI;
    sys_joutai.player_house = sys_joutai.acting_house = house;
    sys_joutai.partner_house = -1;
    Gamen_Sentaku_Init();
    return Gazou_ZenkokuMap_Load() == 1 && Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp") == 1;
}
