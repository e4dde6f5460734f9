// Speed of the armaments and information screens, every frame while they are open: composing and
// presenting 兵士募集 at its general step on a province map, and the general information screen
// with a chosen general (each under 0.3 ms); and the general list's sort by name over 3,000
// generals (under 10 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "bench_screen.h"
#include "bench_world.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen/siji_gamen.h"
#include "cmdscreen/siji_menu.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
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
#include "map/map_hit.h"
#include "map/map_mark.h"
#include "map/map_view.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/window.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/jouhou_gamen.h"

namespace {

// The demo world with its pictures, scenario 1, its largest house in its armaments turn at rest,
// on the headless display with the fonts and the command screen's pictures.
bool Screen_Load() {
    return Bench_Screen_Load(GAME_STATE_GUNBI);
}

// Every frame of the open dialog: the command screen, the dialog over it, the presentation.
void Frames(benchmark::State& state) {
    for (auto _ : state) {
        Siji_Gamen_Draw();
        Gunbi_Phase_Frame();
        Gamen_BackBuffer_Present();
    }
    state.counters["generals"] = siji_sagyou.busyo_kazu;
}

// The first point of the map's area that the hit test gives, with the pointer left there.
template <typename Hit>
bool Point_Find(Hit hit) {
    for (int y = MAP_VIEW_TOP + 1; y < MAP_VIEW_TOP + MAP_VIEW_SIDE; y += 2) {
        for (int x = 1; x < 800; x += 2) {
            mouse_joutai.x = static_cast<int16_t>(x);
            mouse_joutai.y = static_cast<int16_t>(y);
            if (hit())
                return true;
        }
    }
    return false;
}

void BM_Gunbi_Bosyuu_Busyo(benchmark::State& state) {
    if (!Screen_Load()) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    // The house has the points and money to recruit, and its generals room for soldiers.
    const int8_t house = sys_joutai.player_house;
    daimyouk_table[house].keikaku.command_points = 100;
    daimyouk_table[house].money = 100000;
    for (busho& b : busho_table) {
        if (b.house == house)
            b.soldiers = 0;
    }
    // The turn's candidates, as the start of the house's turn makes them.
    Siji_Kouho_Make(house);
    // 兵士募集 opened from its menu row, its first province and first castle clicked.
    siji_sentaku.dialog_open = 1;
    Siji_Menu_Select(0, 0);
    siji_sentaku.button_held = 0;
    const auto province = siji_sagyou.province_list[0];
    if (siji_sagyou.province_count <= 0 ||
        !Point_Find([&] { return Map_Kuni_HitTest() == static_cast<uint8_t>(province); })) {
        state.SkipWithError("no province to recruit in");
        return;
    }
    Gunbi_Kuni_Click();
    const int16_t castle = siji_sagyou.castle_list[0];
    if (siji_sagyou.siji_step != 1 || !Point_Find([&] {
            return Map_Siro_HitTest(mouse_joutai.x, mouse_joutai.y, map_gamen.current_province) == castle;
        })) {
        state.SkipWithError("no castle to recruit at");
        return;
    }
    Gunbi_Siro_Click();
    if (siji_sagyou.siji_step != 2) {
        state.SkipWithError("the general step was not reached");
        return;
    }
    Frames(state);
}
BENCHMARK(BM_Gunbi_Bosyuu_Busyo)->Unit(benchmark::kMicrosecond);

void BM_Jouhou_Busyo_Sentaku(benchmark::State& state) {
    if (!Screen_Load()) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    // Screen 93 opened from the information menu, its first general chosen.
    siji_sentaku.dialog_open = 1;
    Siji_Menu_Select(3, 2);
    mouse_joutai.x = 600;
    mouse_joutai.y = 118 + 7;
    siji_sentaku.button_held = 0;
    Jouhou_List_Click();
    if (siji_sagyou.siji_step != 1) {
        state.SkipWithError("no general was chosen");
        return;
    }
    Frames(state);
}
BENCHMARK(BM_Jouhou_Busyo_Sentaku)->Unit(benchmark::kMicrosecond);

// The general list filled with 3,000 generals of random names; every run sorts it afresh.
void BM_Itiran_Busyo_Sort_Namae(benchmark::State& state) {
    if (!Bench_Scenario_Load(1)) {
        state.SkipWithError("the demo scenario did not load");
        return;
    }
    plat::rand_seed(7);
    // Names of two to four kanji from the first level's rows.
    for (int g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        b.appeared = 1;
        std::memset(b.family_name, 0, BUSHO_NAME_LEN);
        std::memset(b.given_name, 0, BUSHO_NAME_LEN);
        for (int i = 0; i < 2; ++i) {
            b.family_name[2 * i] = static_cast<char>(0x88 + plat::rand_next() % 8);
            b.family_name[2 * i + 1] = static_cast<char>(0x9F + plat::rand_next() % 90);
            b.given_name[2 * i] = static_cast<char>(0x88 + plat::rand_next() % 8);
            b.given_name[2 * i + 1] = static_cast<char>(0x9F + plat::rand_next() % 90);
        }
    }
    int16_t list[BUSHO_MAX];
    for (int g = 0; g < BUSHO_MAX; ++g)
        list[g] = static_cast<int16_t>(g);
    for (int i = BUSHO_MAX - 1; i > 0; --i)
        std::swap(list[i], list[plat::rand_next() % (i + 1)]);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(siji_sagyou.busyo_list, list, sizeof list);
        siji_sagyou.busyo_kazu = BUSHO_MAX;
        state.ResumeTiming();
        Itiran_Busyo_Sort(0);
        benchmark::DoNotOptimize(siji_sagyou.busyo_list[0]);
    }
    state.counters["generals"] = BUSHO_MAX;
}
BENCHMARK(BM_Itiran_Busyo_Sort_Namae)->Unit(benchmark::kMillisecond);

}  // namespace
