// Speed of the fief change's two-list step (国替, step 11), every frame while it is open: the
// command screen and the diplomacy dialog composed and presented, with the sums over both whole
// castle lists and the vassal's demand recomputed. Measured on the first demo scenario for the
// house offered the change that holds the most castles directly in one province, walked there with
// the first rows of each step and one castle granted: under 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "bench_world.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_gamen.h"
#include "cmdscreen/siji_menu.h"
#include "commands/gaikou_menu.h"
#include "commands/kunigae.h"
#include "commands/meirei_flag.h"
#include "core/gamen_flag.h"
#include "core/kuni.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "flow/gazou_set.h"
#include "flow/mouse_dispatch.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/map_mark.h"
#include "platform/files.h"
#include "platform/window.h"
#include "screens_politics/gaikou_calls.h"
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/gaikou_step.h"

namespace {

constexpr int kKunigaeItem = 36;  // the fief change's cell among the houses menu's items

// What the map's hit tests answer: the walk clicks the first province or castle of its list.
uint8_t hit_kuni = 255;
int16_t hit_siro = -1;

void Click(int x, int y) {
    mouse_joutai.x = static_cast<int16_t>(x);
    mouse_joutai.y = static_cast<int16_t>(y);
    const uint32_t pos = (static_cast<uint32_t>(y) << 16) | static_cast<uint16_t>(x);
    Mouse_LButtonDown(pos);
    Mouse_LButtonUp(pos);
}

// The house's diplomacy turn, the dialog closed.
void Turn(int8_t house) {
    sys_joutai.scene = SCENE_GAME;
    sys_joutai.game_state = GAME_STATE_GAIKOU;
    sys_joutai.player_house = sys_joutai.acting_house = house;
    sys_joutai.partner_house = -1;
    sys_joutai.computer_turn = 0;
    sys_joutai.meirei_bangou = 0;
    Gaikou_Flag_Clear();
    Gamen_Sentaku_Init();
    siji_sentaku.button_held = -1;
    siji_sentaku.pressed_button = -1;
}

bool Kunigae_Offered() {
    std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
    Gaikou_DaimyoukMenu_Set();
    return Gaikou_MenuKankei_Check(GAIKOU_SUBMENU_FIRST + 6) == 1 && Gaikou_DaimyoukKoumoku_Check(28) == 1;
}

// The most castles the house holds directly in one province.
int Most_Direct(int8_t house) {
    int most = 0;
    for (int k = 0; k < KUNI_MAX; ++k)
        most = std::max(most, Kuni_TyokkatuSiroKazu_Get(house, static_cast<int8_t>(k)));
    return most;
}

// Scenario 1 with its pictures, the chosen house walked to step 11 with a castle granted.
bool Kunigae_Load() {
    if (!Bench_Screen_Scenario_Load(1))
        return false;
    int8_t house = -1;
    int most = -1;
    for (int8_t h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!Daimyouk_InPlay(h))
            continue;
        Turn(h);
        if (Kunigae_Offered() && Most_Direct(h) > most) {
            house = h;
            most = Most_Direct(h);
        }
    }
    if (house < 0)
        return false;
    Turn(house);
    if (Gazou_ZenkokuMap_Load() != 1 || Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp") != 1)
        return false;
    gaikou_calls = gaikou_calls_start;
    gaikou_calls.map_kuni_hittest = [] { return hit_kuni; };
    gaikou_calls.map_siro_hittest = [](int, int, int) { return hit_siro; };
    gaikou_calls.busyo_sirei_kanou = [](int16_t) -> uint8_t { return 1; };
    Kunigae_Offered();
    siji_sentaku.menu_opening = 0;
    siji_sentaku.item_count = 0;
    Siji_Menu_Select(0, kKunigaeItem);
    for (int i = 0; i < 20 && siji_sagyou.siji_step != GAIKOU_STEP_KUNIGAE_SIRO; ++i) {
        Gaikou_Gamen_Draw();
        switch (siji_sagyou.siji_step) {
            case GAIKOU_STEP_KUNI:
                hit_kuni = static_cast<uint8_t>(siji_sagyou.province_list[0]);
                Click(240, 300);
                hit_kuni = 255;
                break;
            case GAIKOU_STEP_SIRO:
                hit_siro = siji_sagyou.castle_list[0];
                Click(240, 300);
                hit_siro = -1;
                break;
            case GAIKOU_STEP_BUSYO:
            case GAIKOU_STEP_DAIMYOUK:
                Click(600, 125);
                break;
            case GAIKOU_STEP_KUNIGAE_KUNI:
                Click(700, 138);
                break;
            default:
                return false;
        }
    }
    if (siji_sagyou.siji_step != GAIKOU_STEP_KUNIGAE_SIRO)
        return false;
    Click(700, 138);
    Click(756, 544);
    Click(700, 138);
    return true;
}

void BM_Gaikou_Kunigae_Frame(benchmark::State& state) {
    if (!Kunigae_Load()) {
        state.SkipWithError("the fief change's castle lists were not reached");
        return;
    }
    state.counters["offered"] = siji_sagyou.castle_count;
    state.counters["granted"] = siji_sagyou.castle_count2;
    for (auto _ : state) {
        Siji_Gamen_Draw();
        Gaikou_Gamen_Draw();
        Gamen_BackBuffer_Present();
    }
    gaikou_calls = gaikou_calls_start;
}
BENCHMARK(BM_Gaikou_Kunigae_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
