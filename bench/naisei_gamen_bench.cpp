// Speed of 転封's editor, every frame while it stands: the command screen composed, the editor's
// panel, buttons, lists, totals, cost and confirmation flag drawn (the totals, the cost and the
// flag recomputed each time) and the back buffer presented. The general with the largest fief
// (the kokudaka of the castles he is lord of) of the largest house of the first demo scenario,
// his first province open in the editor with a castle of the upper list chosen. Target: at most
// 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include "bench_screen.h"
#include "cmdscreen/siji_gamen.h"
#include "cmdscreen/siji_menu.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "map/map_view.h"
#include "screens_politics/naisei_gamen.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_tenpu.h"

namespace {

constexpr int kTenpu = 13;

// The general of the house whose castles as lord hold the most kokudaka.
int16_t Largest_Fief(int8_t house) {
    int64_t fief[BUSHO_MAX] = {};
    for (const siro& s : siro_table) {
        if (s.house == house && Busho_Id_Valid(s.lord))
            fief[s.lord] += s.kokudaka;
    }
    int16_t best = BUSHO_NONE;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house == house && fief[g] > 0 && (best == BUSHO_NONE || fief[g] > fief[best]))
            best = g;
    }
    return best;
}

// A release of the left button at (x, y) handed to the dialog.
void Release_At(int x, int y) {
    mouse_joutai.x = static_cast<int16_t>(x);
    mouse_joutai.y = static_cast<int16_t>(y);
    siji_sentaku.button_held = 0;
    siji_sentaku.drag_flag = 0;
    Naisei_Gamen_Click();
}

// 転封 opened for the general as the menu opens it, his fief's first province in the editor and
// the first castle of the upper list chosen.
bool Editor_Open(int16_t general) {
    const int16_t castle = busho_table[general].residence >= 0 ? busho_table[general].residence
                                                               : busho_table[general].serving_castle;
    if (!Siro_Id_Valid(castle))
        return false;
    map_gamen.view_kind = MAP_VIEW_KUNI;
    if (Map_Kuni_Load(siro_table[castle].province) != 1)
        return false;
    map_gamen.view_kind = MAP_VIEW_KUNI;
    siji_sentaku.menu_opening = 0;
    siji_sentaku.item_count = 0;
    Siji_Menu_Select(1, kTenpu - 10);
    siji_sagyou.busyo_list[0] = general;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
    siji_sagyou.siji_step = NAISEI_STEP_BUSYO;
    Naisei_Tenpu_Start();
    if (siji_sagyou.siji_step == NAISEI_STEP_TENPU_KUNI)
        Release_At(NAISEI_GYOU_TENPU_KUNI.left + 8, NAISEI_GYOU_TENPU_KUNI.top + 4);
    if (siji_sagyou.siji_step != NAISEI_STEP_TENPU)
        return false;
    Release_At(NAISEI_GYOU_TENPU_UE.left + 8, NAISEI_GYOU_TENPU_UE.top + 4);
    mouse_joutai.x = 600;
    mouse_joutai.y = 200;
    return siji_sagyou.siji_step == NAISEI_STEP_TENPU;
}

void BM_Naisei_Tenpu_Editor(benchmark::State& state) {
    if (!Bench_Screen_Load(GAME_STATE_NAISEI) || Gazou_Kit_Load(0, 0) != 1) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    const int16_t general = Largest_Fief(sys_joutai.player_house);
    if (general == BUSHO_NONE || !Editor_Open(general)) {
        state.SkipWithError("転封's editor did not open");
        return;
    }
    for (auto _ : state) {
        Siji_Gamen_Draw();
        Naisei_Gamen_Draw();
        Gamen_BackBuffer_Present();
    }
    state.counters["upper_castles"] = siji_sagyou.castle_count;
    state.counters["new_fief_castles"] = siji_sagyou.castle_count2;
}
BENCHMARK(BM_Naisei_Tenpu_Editor)->Unit(benchmark::kMicrosecond);

}  // namespace
