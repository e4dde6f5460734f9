// Speed of one frame of the field-battle screen on the demo world: the screen composed, the step
// machine's frame in the player's order phase with a unit's field menu open, and the frame
// presented; 13 units a side, all on the field and seen. Target: 0.3 ms median.
#include <benchmark/benchmark.h>

#include <cstring>

#include "battle/yasen_gamen.h"
#include "battle/yasen_gamen_rect.h"
#include "battle/yasen_step.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_senjou.h"
#include "bench_world.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "shell/service_calls.h"

namespace {

// Loads scenario 1, resets the replaceable call tables and zeroes the battle record before filling
// it. It returns false if the scenario, the map name or any of the four pictures fails, so the
// benchmark never times a half-built screen.
bool Battle_Set() {
    if (!Bench_Screen_Scenario_Load(1))
        return false;
    Call_Tables_Reset();
    // Every field not set below starts at 0, so the -1 and 255 markers that follow must come after
    // this clear.
    std::memset(&kassen, 0, sizeof kassen);
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    kassen.kibo = 4;
    kassen.tikei = 0;
    kassen.tenkou = 1;
    kassen.turn = 2;
    kassen.saisyuu_turn = 20;
    kassen.player_teban = 1;
    kassen.sente = 1;
    kassen.kougeki_ke = 255;
    kassen.bougyo_ke = 255;
    kassen.kougeki_group = -1;
    kassen.bougyo_group = -1;
    int16_t g = 0;
    for (int side = 0; side < 2; ++side) {
        kassen.butai_kazu[side] = 13;
        for (int i = 0; i < 13; ++i) {
            // g only moves forward, so each of the 26 units gets a different general whose
            // appeared flag is 1, taken in table order.
            while (g < BUSHO_MAX && busho_table[g].appeared != 1)
                ++g;
            kassen_butai& u = kassen.side[side].butai[i];
            u.busyo = g++;
            u.heisuu_kaisi = u.heisuu = 2000;
            u.teppou = 100;
            u.siki = 90;
            u.hirou = 20;
            u.field_turns = 5;
            u.butai_33 = 1;
            // Units are placed in rows of seven: x is i % 7 + 1 (columns 1 to 7). Side 0 takes
            // rows 8 and 9 and side 1 takes rows 2 and 1. For example, unit 9 sits at x 3, y 9 on
            // side 0 and at x 3, y 1 on side 1.
            u.map_x = static_cast<uint8_t>(i % 7 + 1);
            u.map_y = static_cast<uint8_t>(side == 0 ? 8 + i / 7 : 2 - i / 7);
            Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), kassen.kibo, u.map_x, u.map_y,
                                static_cast<uint8_t>(side));
        }
    }
    // Each side's commander is the general of its first unit.
    kassen.soudaisyou[0] = kassen.side[0].butai[0].busyo;
    kassen.soudaisyou[1] = kassen.side[1].butai[0].busyo;
    // Cells 0, 7, 14 … 98 (15 cells) get height 4.
    for (int c = 0; c < 99; c += 7)
        kassen.map_takasa[c] = 4;
    Yasen_BarButton_Iti_Set();
    Yasen_ButaiListThumb_Set();
    sys_joutai.game_state = GAME_STATE_YASEN;
    sys_joutai.sub_state = kYasenSubPlayer;
    sys_joutai.battle_step = kYasenSubPlayer;
    sys_joutai.meirei_bangou = 0;
    // Unit 3 is selected in both records and its commands are worked out, so the step machine runs
    // with that unit's field menu open.
    kassen.sentaku_butai = 3;
    siji_sagyou.yasen_sentaku = 3;
    Yasen_Command_Kanou(3);
    char map[kYasenMapMeiLen];
    // The map picture's name comes from the battle's size, terrain and weather; without it there
    // is nothing to load as the map surface.
    if (!Yasen_MapMei_Get(kassen.kibo, kassen.tikei, kassen.tenkou, 0, 0, map))
        return false;
    // Each load must answer 1, and && stops at the first picture that fails.
    return Gamen_Bmp_Load(kYasenKitSurface, "kfz\\kit_01d.bmp") == 1 &&
           Gamen_Bmp_Load(kYasenSpriteSurface, "kfz\\general.bmp") == 1 &&
           Gamen_Bmp_Load(kYasenPartsSurface, "Battlemap\\oka_parts_all.bmp") == 1 &&
           Gamen_Bmp_Load(kYasenMapSurface, map) == 1;
}

void BM_Yasen_Gamen_Frame(benchmark::State& state) {
    if (!Battle_Set()) {
        state.SkipWithError("the battle screen's pictures did not load");
        return;
    }
    // Setup runs once outside the loop; each timed iteration draws the screen, runs one step and
    // presents the back buffer, in that order.
    for (auto _ : state) {
        Yasen_Gamen_Draw();
        Yasen_Step_Run();
        Gamen_BackBuffer_Present();
    }
}
// Times are reported in microseconds over 5 repetitions, and only the aggregates (median and so
// on) are printed.
BENCHMARK(BM_Yasen_Gamen_Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
