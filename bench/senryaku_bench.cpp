// Speed of the march-out command's first list: Senryaku_KougekiKuni_Make runs when 出陣 is chosen
// and at every availability pass of the strategy menu, walking routes from every commander to
// every step castle. Measured for the largest house of the first demo scenario in the first
// strategy phase; it should take well under 20 ms.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/gun_slot.h"

namespace {

void BM_SenryakuKougekiKuniMake(benchmark::State& state) {
    if (!Bench_LargestHouse_Acts(static_cast<int>(state.range(0)), GAME_STATE_SENRYAKU)) {
        state.SkipWithError("the demo scenario could not be read");
        return;
    }
    for (gun_slot_block& block : gun_slot_table) {
        for (gun_slot& slot : block.slot)
            slot.state = kGunSlotEmpty;
    }
    Siji_Kouho_Make(sys_joutai.acting_house);
    for (auto _ : state)
        Senryaku_KougekiKuni_Make();
}
BENCHMARK(BM_SenryakuKougekiKuniMake)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
