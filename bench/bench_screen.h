// The command screen of the demo world for the drawing benchmarks: scenario 1 with its pictures,
// its largest house at rest in the player's turn of a phase, on the headless display with the fonts
// and the command screen's pictures.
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

inline bool Bench_Screen_Load(int8_t game_state) {
    if (!Bench_Screen_Scenario_Load(1))
        return false;
    const int8_t house = Bench_Largest_House();
    sys_joutai.scene = SCENE_GAME;
    sys_joutai.game_state = game_state;
    sys_joutai.player_house = sys_joutai.acting_house = house;
    sys_joutai.partner_house = -1;
    Gamen_Sentaku_Init();
    return Gazou_ZenkokuMap_Load() == 1 && Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp") == 1;
}
