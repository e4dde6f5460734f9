// Speed of the march-out command's first list: Senryaku_KougekiKuni_Make runs when 出陣 is chosen
// and at every availability pass of the strategy menu, walking routes from every commander to
// every step castle. Measured for the largest house of the first demo scenario in the first
// strategy phase; it should take well under 20 ms. And every frame of 出陣's set-up panel (step 5):
// the command screen, the member list under the panel with its sources measured again, and the
// presentation, at most 0.3 ms.
#include <benchmark/benchmark.h>

#include "bench_screen.h"
#include "bench_world.h"
#include "cmdscreen/siji_gamen.h"
#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/gun_slot.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "gfx/gamen_device.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/syutujin_gamen.h"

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

void BM_Syutujin_Panel_Frame(benchmark::State& state) {
    if (!Bench_Screen_Load(GAME_STATE_SENRYAKU)) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    for (gun_slot_block& block : gun_slot_table) {
        for (gun_slot& slot : block.slot)
            slot.state = kGunSlotEmpty;
    }
    const int8_t house = sys_joutai.player_house;
    Siji_Kouho_Make(house);
    // 出陣 set up as a player sets it: the first target, the first rally castle, the first two
    // candidates, the first member's panel.
    sys_joutai.meirei_bangou = SENRYAKU_MEIREI_SYUTUJIN;
    siji_sentaku.meirei_bangou_jikkou = 10;
    siji_sentaku.dialog_open = 1;
    Senryaku_KougekiKuni_Make();
    if (siji_sagyou.province_count <= 0) {
        state.SkipWithError("no target province");
        return;
    }
    Senryaku_KougekiSiro_Make(siji_sagyou.province_list[0]);
    if (siji_sagyou.castle_count <= 0) {
        state.SkipWithError("no target castle");
        return;
    }
    siji_sagyou.attack_castle = siji_sagyou.castle_list[0];
    Senryaku_SyuuketuSiro_Make(siji_sagyou.attack_castle);
    if (siji_sagyou.castle_count <= 0) {
        state.SkipWithError("no rally castle");
        return;
    }
    siji_sagyou.rally_castle = siji_sagyou.castle_list[0];
    Senryaku_SyutujinKouho_Make(siji_sagyou.rally_castle);
    if (siji_sagyou.busyo_kazu < 2) {
        state.SkipWithError("too few candidates");
        return;
    }
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[1] = 1;
    Senryaku_SyutujinBusyo_Kettei();
    siji_sagyou.panel_general = siji_sagyou.busyo_list[0];
    siji_sagyou.chosen_row = 0;
    Busyo_Heigen_Init(siji_sagyou.panel_general);
    Senryaku_SetteiButton_Check();
    siji_sagyou.siji_step = SYUTUJIN_STEP_PANEL;
    for (auto _ : state) {
        Siji_Gamen_Draw();
        Senryaku_Phase_Frame();
        Gamen_BackBuffer_Present();
    }
    state.counters["members"] = siji_sagyou.busyo_kazu;
}
BENCHMARK(BM_Syutujin_Panel_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
