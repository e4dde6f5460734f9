// Speed of the armaments lists: Siji_Kouho_Make runs at the start of every house's turn, and the
// availability pass builds (in their probe form) the first list of every armaments command at every
// turn reset of the player's armaments turn. Measured for the largest house of the first demo
// scenario in the armaments phase; the lists of a turn should take well under 1 ms, the pass under
// 20 ms. In a world whose road links are damaged each walk that meets a damaged link
// ends there, told once to the debug hook.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/debug_hook.h"
#include "core/gun_slot.h"
#include "core/siro.h"

namespace {

bool Ready(benchmark::State& state) {
    if (!Bench_LargestHouse_Acts(static_cast<int>(state.range(0)), GAME_STATE_GUNBI)) {
        state.SkipWithError("the demo scenario could not be read");
        return false;
    }
    for (gun_slot_block& block : gun_slot_table) {
        for (gun_slot& slot : block.slot)
            slot.state = kGunSlotEmpty;
    }
    Siji_Kouho_Make(sys_joutai.acting_house);
    return true;
}

void BM_SijiKouhoMake(benchmark::State& state) {
    if (!Ready(state))
        return;
    for (auto _ : state)
        Siji_Kouho_Make(sys_joutai.acting_house);
}
BENCHMARK(BM_SijiKouhoMake)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GunbiKanouPass(benchmark::State& state) {
    if (!Ready(state))
        return;
    for (auto _ : state) {
        for (int menu : {0, 1, 2, 11, 12, 13, 14})
            Siji_CommandKanou_Check(GAME_STATE_GUNBI, menu, 0);
    }
}
BENCHMARK(BM_GunbiKanouPass)->Arg(1)->Unit(benchmark::kMillisecond);

// The same pass with every castle's end-of-links mark damaged (0x8000 in place of -1): the worst
// damage a walk can meet, as a damaged castle table gives it. The debug hook's reports per pass
// are counted.
void BM_GunbiKanouPass_DamagedLinks(benchmark::State& state) {
    if (!Ready(state))
        return;
    for (siro& s : siro_table) {
        for (siro_rinsetu& link : s.rinsetu) {
            if (link.neighbour == SIRO_NONE) {
                link.neighbour = static_cast<int16_t>(0x8000);
                break;
            }
        }
    }
    const unsigned before = Debug_Hook_Count();
    for (auto _ : state) {
        for (int menu : {0, 1, 2, 11, 12, 13, 14})
            Siji_CommandKanou_Check(GAME_STATE_GUNBI, menu, 0);
    }
    state.counters["reports_per_pass"] =
        static_cast<double>(Debug_Hook_Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GunbiKanouPass_DamagedLinks)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
