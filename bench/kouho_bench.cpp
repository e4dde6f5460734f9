// Speed of the armaments lists: Siji_Kouho_Make runs at the start of every house's turn, and the
// availability pass builds (in their probe form) the first list of every armaments command at every
// turn reset of the player's armaments turn. Measured for the largest house of the first demo
// scenario in the armaments phase; the lists of a turn should take well under 1 ms, the pass under
// 20 ms.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/gun_slot.h"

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

}  // namespace
