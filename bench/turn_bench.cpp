// Speed of the turn: the update phase of one turn on demo scenario 1, its 17 frames through the
// frame dispatch with the world-simulation steps as they stand, should take under 50 ms; and a
// whole turn's frames, the player ending each of his turns at once and holding the button
// through the wait before the next turn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_world.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kousin_sinkou.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "flow/scenario_start.h"
#include "flow/turn_loop.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "shell/frame_dispatch.h"
#include "shell/transition.h"

namespace {

void Turn_End_Checks_Done() {
    Kousin_Phase_Start();
}

bool Player_Acts() {
    const int state = sys_joutai.game_state;
    return state >= 5 && state <= 8 && sys_joutai.acting_house == sys_joutai.player_house;
}

void Frame() {
    Sys_Scene_Frame();
    plat::headless::advance_ms(32);
}

// One frame of the game with the player's turn ended at once and the button held through the
// wait before the next turn.
void Frame_NoWait() {
    if (Player_Acts()) {
        Teban_Next();
    }
    siji_sentaku.button_held = sys_joutai.game_state == 105 ? 1 : 0;
    Frame();
}

// Every registered table, to put the game back where a measured stretch began.
struct Snapshot {
    std::vector<std::vector<unsigned char>> tables;
    uint32_t random = 0;

    void Take() {
        tables.clear();
        for (const TableEntry& t : Table_Registry()) {
            const auto* p = static_cast<const unsigned char*>(t.data);
            tables.emplace_back(p, p + t.bytes);
        }
        random = plat::rand_state();
    }
    void Restore() const {
        size_t i = 0;
        for (const TableEntry& t : Table_Registry()) {
            std::memcpy(t.data, tables[i++].data(), t.bytes);
        }
        plat::rand_set_state(random);
    }
};

// A game of scenario 1 started as a player starts one, run through its first turn: the state
// is then the second update phase's first frame.
const Snapshot* Second_Turn() {
    static const Snapshot* snapshot = []() -> const Snapshot* {
        plat::set_data_root(Bench_Demo_World(true));
        plat::headless::reset();
        Table_Registry_ResetAll();
        if (!plat::create_window("bench", false, 0, 0, [](const plat::Event&) {}) ||
            plat::display_init(false) != plat::DisplayInit::Ok || Gamen_WorkSurface_Create() != 1 ||
            Map_Dccf_Load() != 1 || Title_Scene_Data_Load() != 1) {
            return nullptr;
        }
        siji_sagyou.busyo_list[0] = 1;
        Scenario_NewGame_Load();
        int8_t house = -1;
        for (int c = 0; house < 0 && c < SIRO_MAX; ++c) {
            house = siro_table[c].house;
        }
        if (!Daimyouk_Id_Valid(house) || !Siro_Id_Valid(daimyouk_table[house].main_castle)) {
            return nullptr;
        }
        gamen_kirikae.choice_province =
            static_cast<int8_t>(siro_table[daimyouk_table[house].main_castle].province);
        gamen_kirikae.choice_house[0] = house;
        gamen_kirikae.choice_row = 0;
        Gamen_Kirikae_Setup(9);
        sys_frame_calls.syuuryou_hantei_run = Turn_End_Checks_Done;
        plat::rand_seed(1);
        bool left = false;
        for (int i = 0; i < 5000 && !(left && sys_joutai.game_state == 4); ++i) {
            Frame_NoWait();
            left = left || sys_joutai.game_state != 4;
        }
        if (sys_joutai.game_state != 4 || kousin_sinkou.step != 1) {
            return nullptr;
        }
        auto* s = new Snapshot;
        s->Take();
        return s;
    }();
    return snapshot;
}

void BM_Kousin_Phase(benchmark::State& state) {
    const Snapshot* start = Second_Turn();
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its second turn");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start->Restore();
        state.ResumeTiming();
        frames = 0;
        while (sys_joutai.game_state == 4 && frames < 100) {
            Frame();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    if (sys_joutai.game_state != 5) {
        state.SkipWithError("the update phase did not end in the politics phase");
    }
}
BENCHMARK(BM_Kousin_Phase)->Unit(benchmark::kMillisecond);

void BM_Turn(benchmark::State& state) {
    const Snapshot* start = Second_Turn();
    if (start == nullptr) {
        state.SkipWithError("the demo game did not reach its second turn");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start->Restore();
        state.ResumeTiming();
        frames = 0;
        bool left = false;
        while (!(left && sys_joutai.game_state == 4) && frames < 5000) {
            Frame_NoWait();
            ++frames;
            left = left || sys_joutai.game_state != 4;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_Turn)->Unit(benchmark::kMillisecond);

}  // namespace
