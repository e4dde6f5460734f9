// The slowest frame of a game on damaged castle tables: the demo's first scenario with one byte of
// its first castle set to 0, 0xFF, 0x7F or 0x80 at each checked field, as the damaged files' fuzz
// makes them. Each copy the scenario read takes is played 600 frames from a new game, and the
// slowest single frame of them all is the time reported (a damaged value must cost a frame no
// more than a valid one does). The copies the read refuses are counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_world.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/data_kensa.h"
#include "data/scenario_map.h"
#include "flow/scenario_start.h"
#include "flow/turn_loop.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/frame_dispatch.h"
#include "shell/transition.h"
#include "support/kousin_soak.h"

namespace {

constexpr int kFrames = 600;
constexpr uint8_t kValues[] = {0x00, 0xFF, 0x7F, 0x80};

void Turn_End_Checks_Done() {
    Kousin_Phase_Start();
}

std::string File_Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The monotonic clock in seconds (<chrono> does not build with this program's character set).
double Seconds_Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void File_Write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The headless window and work surfaces of a game, once.
bool Game_Ready() {
    static const bool ready = [] {
        plat::set_data_root(Bench_Demo_World(true));
        plat::headless::reset();
        Table_Registry_ResetAll();
        return plat::create_window("bench", false, 0, 0, [](const plat::Event&) {}) &&
               plat::display_init(false) == plat::DisplayInit::Ok && Gamen_WorkSurface_Create() == 1 &&
               Map_Dccf_Load() == 1 && Title_Scene_Data_Load() == 1;
    }();
    return ready;
}

// A new game of scenario 1 as read from the folder now, with the first house in play; false when
// the read refuses it or it offers no house.
bool New_Game() {
    Table_Registry_ResetAll();
    siji_sagyou.busyo_list[0] = 1;
    if (Scenario_NewGame_Load() != 1)
        return false;
    int8_t house = -1;
    for (int8_t h = 0; house < 0 && h < DAIMYOUK_SYOUGUN; ++h) {
        if (daimyouk_table[h].extinct != 1 && Siro_Id_Valid(daimyouk_table[h].main_castle))
            house = h;
    }
    if (house < 0)
        return false;
    gamen_kirikae.choice_province =
        static_cast<int8_t>(siro_table[daimyouk_table[house].main_castle].province);
    gamen_kirikae.choice_house[0] = house;
    gamen_kirikae.choice_row = 0;
    Gamen_Kirikae_Setup(KIRIKAE_GAME_START);
    sys_frame_calls.syuuryou_hantei_run = Turn_End_Checks_Done;
    plat::rand_seed(7);
    return true;
}

// The slowest of 600 frames, the player ending his turns at once and declining every question.
double Worst_Frame_Seconds() {
    double worst = 0;
    // What the computer houses put to the player on the diplomacy screen is answered with clicks.
    SoakGaikouKotae gaikou{4242};
    int8_t last_sub = -1;
    int8_t last_step = -1;
    for (int i = 0; i < kFrames && plat::window_exists(); ++i) {
        const double start = Seconds_Now();
        const int state = sys_joutai.game_state;
        if (state >= GAME_STATE_NAISEI && state <= GAME_STATE_SENRYAKU &&
            sys_joutai.acting_house == sys_joutai.player_house)
            Teban_Next();
        Soak_Kotae_Iie();
        gaikou.Mae();
        Soak_Kassen_Happyou_Iie(last_sub, last_step);
        Sys_Scene_Frame();
        worst = std::max(worst, Seconds_Now() - start);
        plat::headless::advance_ms(SOAK_FRAME_MS);
    }
    return worst;
}

void BM_Damaged_Castle_Worst_Frame(benchmark::State& state) {
    if (!Game_Ready()) {
        state.SkipWithError("the headless game could not start");
        return;
    }
    const std::filesystem::path file = Bench_Demo_World(true) / "rhgs1" / "siro.dat";
    const std::string good = File_Read(file);
    int refused = 0;
    int played = 0;
    for (auto _ : state) {
        double worst = 0;
        refused = 0;
        played = 0;
        for (const kensa_field& f : kensa_siro.fields) {
            for (const uint8_t v : kValues) {
                if (f.offset >= good.size() || static_cast<uint8_t>(good[f.offset]) == v)
                    continue;
                std::string bad = good;
                bad[f.offset] = static_cast<char>(v);
                File_Write(file, bad);
                if (!New_Game()) {
                    ++refused;
                    continue;
                }
                ++played;
                worst = std::max(worst, Worst_Frame_Seconds());
                if (!plat::window_exists()) {
                    state.SkipWithError("the game ended without a word");
                    File_Write(file, good);
                    return;
                }
            }
        }
        state.SetIterationTime(worst);
    }
    File_Write(file, good);
    state.counters["refused"] = refused;
    state.counters["played"] = played;
}
// One pass over the copies: its time is the slowest frame, not the pass.
BENCHMARK(BM_Damaged_Castle_Worst_Frame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
