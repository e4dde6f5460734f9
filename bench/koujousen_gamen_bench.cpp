// Speed of one shown frame of the siege screen on the demo world while an assault runs: the frame of
// game state 12 (its step, the screen composed with the panels, both unit lists and the assault's
// line) and the frame presented; 12 attacking against 13 defending units; the background loaded
// before the timing. Target: 0.3 ms median.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_world.h"
#include "core/busho.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "shell/frame_dispatch.h"
#include "shell/service_calls.h"
#include "siege/koujousen_gamen_rect.h"

namespace {

bool Siege_Set() {
    if (!Bench_Screen_Scenario_Load(1))
        return false;
    Call_Tables_Reset();
    const int8_t house = Bench_Largest_House();
    int16_t castle = -1;
    for (int16_t c = 0; c < SIRO_MAX && castle == -1; ++c) {
        if (siro_table[c].house != house && siro_table[c].house != -1)
            castle = c;
    }
    if (castle == -1)
        return false;
    std::memset(&kassen, 0, sizeof kassen);
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    kassen.kassen_siro = kassen.mokuteki_siro = kassen.mokuteki_siro2 = castle;
    kassen.kougeki_ke = static_cast<uint8_t>(house);
    kassen.bougyo_ke = static_cast<uint8_t>(siro_table[castle].house);
    kassen.kougeki_group = kassen.bougyo_group = -1;
    kassen.turn = 2;
    kassen.saisyuu_turn = 6;
    kassen.koujousen_koudou = 1;
    std::memcpy(kassen.syubihei_mei, "守備兵", 6);
    int16_t g = 0;
    for (int side = 0; side < 2; ++side) {
        const int n = side == 0 ? 12 : 13;
        kassen.butai_kazu[side] = static_cast<uint8_t>(n);
        for (int i = 0; i < n; ++i) {
            while (g < BUSHO_MAX && busho_table[g].appeared != 1)
                ++g;
            kassen_butai& u = kassen.side[side].butai[i];
            u.busyo = side == 1 && i == n - 1 ? kKassenSyubihei : g++;
            u.heisuu_kaisi = u.heisuu = u.sentou_heisuu = static_cast<uint16_t>(2500 - 100 * i);
            u.siki = 80;
            u.hirou = static_cast<uint8_t>(10 + i);
        }
    }
    kassen.soudaisyou[0] = kassen.side[0].butai[0].busyo;
    kassen.soudaisyou[1] = kassen.side[1].butai[0].busyo;
    sys_joutai.scene = SCENE_GAME;
    sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
    sys_joutai.sub_state = SUB_KOUJOUSEN_KOUDOU;
    sys_joutai.player_house = sys_joutai.acting_house = house;
    siji_sagyou.siji_step = 0;
    siji_sagyou.kougeki_butai = 0;
    siji_sagyou.bougyo_butai = 0;
    siji_sentaku.button_held = -1;
    map_gamen.totugeki_mode = 0;
    gamen_kirikae.pending = 0;
    return Gamen_Bmp_Load(kKoujouKitSurface, "kfz\\kit_01d.bmp") == 1 &&
           Gamen_Bmp_Load(kKoujouHaikeiSurface, "kfz\\flat_c2.bmp") == 1;
}

void BM_Koujousen_Gamen_Frame(benchmark::State& state) {
    if (!Siege_Set()) {
        state.SkipWithError("the siege screen's pictures did not load");
        return;
    }
    for (auto _ : state) {
        // Each frame opens the assault's wait afresh, so the bout never runs and the frame stays
        // the same.
        koujou_timer = -1;
        Koujousen_State_Frame();
        Gamen_BackBuffer_Present();
    }
    if (sys_joutai.sub_state != SUB_KOUJOUSEN_KOUDOU)
        state.SkipWithError("the frame left the assault");
}
BENCHMARK(BM_Koujousen_Gamen_Frame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
