// The computer side's routines on the battle screen: a watched battle on the demo world deploys
// side 1, runs its banner, its order phases through the screen's order execution, and comes to its
// close.
#include <cstring>
#include <vector>

#include "battle/kassen_calls.h"
#include "battle/yasen_step.h"
#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_teban.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "gfx/font_text.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/test_display.h"
#include "support/yasen_gamen_driver.h"
#include "support/yasen_sikou_driver.h"

namespace {

class BattleDemoSikou : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
        plat::set_data_root(Demo_Folder());
        Test_Display_Open();
        Call_Tables_Reset();
        kassen_calls.yasen_sikou_haichi = Yasen_Sikou_Haichi;
        kassen_calls.rinji_sikou_hensei = Kassen_RinjiButai_SikouHensei;
        kassen_calls.yasen_sikou_turn = Yasen_Sikou_Turn;
        kassen_skip_flag = 1;
    }
    void TearDown() override {
        kassen_skip_flag = 0;
        Call_Tables_Reset();
    }
};

// The player's four generals against the computer's four: the computer places its units (before
// the formation screen or at the first turn), waits out its banner, advances in its phases, and
// the battle reaches its close after the player's retreat in his third phase.
TEST_F(BattleDemoSikou, WatchedBattleWithTheComputerSide) {
    Fixture_DemoScenario_Load(1, GAME_STATE_KASSEN_GUNSLOT);
    Font_All_Create();
    int16_t from = -1;
    int16_t target = -1;
    for (int16_t t = 0; t < SIRO_MAX && target < 0; ++t) {
        if (!Daimyouk_Id_Valid(siro_table[t].house))
            continue;
        for (const siro_rinsetu& l : siro_table[t].rinsetu) {
            const int16_t f = l.neighbour;
            if (target < 0 && Siro_Id_Valid(f) && Daimyouk_Id_Valid(siro_table[f].house) &&
                siro_table[f].house != siro_table[t].house &&
                Yasen_Driver_Standing(siro_table[f].house, f).size() >= 4 &&
                Yasen_Driver_Standing(siro_table[t].house, t).size() >= 4) {
                from = f;
                target = t;
            }
        }
    }
    ASSERT_GE(target, 0);
    const int8_t house = siro_table[from].house;
    const std::vector<int16_t> a = Yasen_Driver_Standing(house, from, 4);
    const std::vector<int16_t> d = Yasen_Driver_Standing(siro_table[target].house, target, 4);
    std::memset(&kassen, 0, sizeof kassen);
    kassen.kougeki_ke = static_cast<uint8_t>(house);
    kassen.bougyo_ke = static_cast<uint8_t>(siro_table[target].house);
    kassen.kougeki_group = -1;
    kassen.bougyo_group = siro_table[target].group;
    kassen.mokuteki_siro = kassen.mokuteki_siro2 = kassen.mokuteki_siro3 = kassen.kassen_siro = target;
    kassen.moto_siro = from;
    kassen.jidou_kassen = KASSEN_KIND_YASEN;
    kassen.sentou_tyuu = 1;
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    sys_joutai.player_house = house;
    sys_joutai.acting_house = house;
    sys_joutai.player_army_slot = 0;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    Fixture_Gun(house, 0, target, from, std::span<const int16_t>(a));
    Fixture_Gun(kGunSlotBattleBlock, kGunSlotPlayerSpecial, target, target, std::span<const int16_t>(d));
    sys_joutai.game_state = GAME_STATE_YASEN;
    sys_joutai.sub_state = kYasenSubHensei;
    // Before the guns arrive the computer's formation advances rather than waiting to fire.
    sys.firearms = 0;
    int phases = 0;
    int cpu_orders = 0;
    int cpu_frames = 0;
    bool placed = false;
    int f = 0;
    for (; f < 5000 && sys_joutai.game_state == GAME_STATE_YASEN && kassen.sentou_tyuu == 1; ++f) {
        const int8_t sub = sys_joutai.sub_state;
        if (sub == kYasenSubJikkou && sys_joutai.battle_step == kYasenSubCpu)
            ++cpu_orders;
        if (sub == kYasenSubCpu)
            ++cpu_frames;
        for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i)
            placed |= kassen.side[1].butai[i].map_x != kKassenNasi && kassen.jinkei[1] != 0;
        if (sub == kYasenSubPlayer && sys_joutai.meirei_bangou == kYasenStepTebanKaisi && phases < 2) {
            ++phases;
            for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
                if (kassen.side[0].butai[i].map_x != kKassenNasi)
                    kassen.side[0].butai[i].turn_joutai = 1;
            Yasen_Teban_Koutai(kassen.sente, 0);
        } else {
            Yasen_Script_Taikyaku();
        }
        Yasen_Step_Run();
        plat::headless::advance_ms(50);
    }
    EXPECT_LT(f, 5000);
    EXPECT_TRUE(placed);
    EXPECT_GE(kassen.jinkei[1], 1);
    EXPECT_LE(kassen.jinkei[1], 4);
    // The banner waited its 2000 ms (40 frames of 50 ms) in each of the computer's phases.
    EXPECT_GT(cpu_frames, 40);
    EXPECT_GT(cpu_orders, 0);
    EXPECT_EQ(phases, 2);
    EXPECT_NE(kassen.yasen_kekka, YASEN_KEKKA_NASI);
}

}  // namespace
