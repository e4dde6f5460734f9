// The launch on the whole demo world: on every scenario, every castle with a lord next to a castle
// of another house is attacked by that house's army, as the player's, of up to 12 generals standing
// at the neighbour; the launch, its announcement, the watched forming, the battlefield and the
// opening leave every unit, the sunset turn, the size class and the battle map within their bounds.
// An army at a castle with a siege fort before it does not set out.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/kassen_calls.h"
#include "battle/kassen_syutujin.h"
#include "battle_rules/yasen_kaisen.h"
#include "battle_rules/yasen_senjou.h"
#include "cmdscreen/siji_draw_fixture.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kougeki_siro.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_hensei.h"
#include "map/map_mark.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "shell/service_calls.h"
#include "support/yasen_sikou_driver.h"

namespace {

constexpr int kMembersMax = 12;

// The size classes a battlefield may take for its terrain, soldiers and unit counts.
std::vector<int> Classes(int terrain, uint32_t total, int c0, int c1) {
    const bool many = c0 >= 3 && c1 >= 3;
    const bool above30 = total > 30000;
    const bool above60 = total > 60000;
    switch (terrain) {
        case 0:
            if (!above30)
                return {2};
            if (!above60)
                return many ? std::vector<int>{2, 3} : std::vector<int>{2};
            return many ? std::vector<int>{3, 4} : std::vector<int>{2};
        case 1:
            if (!above30)
                return {1};
            if (!above60)
                return {1, 2};
            return many ? std::vector<int>{2, 3} : std::vector<int>{2};
        case 2:
            if (!above30)
                return {1};
            if (!above60)
                return many ? std::vector<int>{1, 2} : std::vector<int>{1};
            return many ? std::vector<int>{2, 3} : std::vector<int>{2};
        default:
            return {0};
    }
}

class BattleDemoZenkoku : public SijiDrawTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SijiDrawTest::SetUp();
        if (IsSkipped())
            return;
        Kit_Load('d');
        ASSERT_EQ(Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp"), 1);
        Call_Tables_Reset();
    }
    void TearDown() override {
        Call_Tables_Reset();
        SijiDrawTest::TearDown();
    }

    // One attack on `target` from `from` by the player's army: launched, announced until its
    // screen change is requested, formed, its battlefield fixed and opened. Empty when all is well.
    std::string Attack(int16_t target, int16_t from, const std::vector<int16_t>& members) {
        const int8_t player = siro_table[from].house;
        Fixture_Act_As(player);
        sys_joutai.game_state = GAME_STATE_KASSEN_GUNSLOT;
        sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
        sys_joutai.sub_state = SUB_KASSEN_SYUTUJIN;
        sys_joutai.slot_cursor = 0;
        gamen_kirikae.pending = 0;
        kassen.sentou_tyuu = 0;
        KougekiSiro_Clear(kougeki_siro_jike);
        Fixture_Gun(player, 0, target, from, members);
        gun_slot& s = gun_slot_table[player].slot[0];
        if (Kassen_Syutujin_Start(player) != 1)
            return "not launched";
        // The announcements, until the screen change after their wait.
        for (int frame = 0; frame < 200 && gamen_kirikae.pending == 0; ++frame) {
            Kassen_Syutujin_Run();
            plat::headless::advance_ms(32);
        }
        if (gamen_kirikae.pending == 0)
            return "no screen change";
        gamen_kirikae.pending = 0;
        Kassen_Butai_Hensei(sys_joutai.player_army_slot);
        Yasen_Senjou_Kettei();
        std::string faults;
        uint32_t total = 0;
        for (int side = 0; side < 2; ++side) {
            const int count = kassen.butai_kazu[side];
            if (count > kKassenButaiCount)
                faults += " count " + std::to_string(count);
            for (int i = 0; i < count && i < kKassenButaiCount; ++i) {
                const kassen_butai& u = kassen.side[side].butai[i];
                total += u.heisuu_kaisi;
                if (u.heisuu > u.heisuu_kaisi || u.heisuu_kaisi > 60000 || u.sentou_jougen > u.heisuu_kaisi)
                    faults += " soldiers of unit " + std::to_string(side) + "." + std::to_string(i);
            }
        }
        const std::vector<int> classes =
            Classes(kassen.tikei, total, kassen.butai_kazu[0], kassen.butai_kazu[1]);
        if (std::find(classes.begin(), classes.end(), kassen.kibo) == classes.end())
            faults += " size class " + std::to_string(kassen.kibo) + " of terrain " +
                      std::to_string(kassen.tikei) + " with " + std::to_string(total);
        char name[kYasenMapMeiLen];
        if (!Yasen_MapMei_Get(kassen.kibo, kassen.tikei, kassen.tenkou, kassen.kiri, kassen.sekisetu, name) ||
            !plat::file_exists(name))
            faults += std::string(" no battle map ") + name;
        Yasen_Kaisen();
        if (kassen.saisyuu_turn < 12 || kassen.saisyuu_turn > 32)
            faults += " sunset " + std::to_string(kassen.saisyuu_turn);
        for (int side = 0; side < 2; ++side) {
            if (kassen.butai_kazu[side] > kKassenButaiCount)
                faults += " count after the opening " + std::to_string(kassen.butai_kazu[side]);
        }
        Gun_Slot_Empty(s);
        return faults;
    }
};

TEST_P(BattleDemoZenkoku, EveryCastleAttackedFromItsNeighbours) {
    Fixture_DemoScenario_Load(GetParam(), GAME_STATE_KASSEN_GUNSLOT);
    const unsigned hooks = Debug_Hook_Count();
    int attacks = 0;
    for (int16_t target = 0; target < SIRO_MAX; ++target) {
        const siro& t = siro_table[target];
        if (!Busho_Id_Valid(t.lord))
            continue;
        for (const siro_rinsetu& link : t.rinsetu) {
            const int16_t from = link.neighbour;
            if (!Siro_Id_Valid(from) || !Daimyouk_Id_Valid(siro_table[from].house) ||
                siro_table[from].house == t.house)
                continue;
            const std::vector<int16_t> members =
                Yasen_Driver_Standing(siro_table[from].house, from, kMembersMax);
            if (members.empty())
                continue;
            ++attacks;
            // An army never sets out from a castle with a siege fort before it.
            const bool besieged = siro_table[from].siege_fort_level != 0;
            EXPECT_EQ(Attack(target, from, members), besieged ? "not launched" : "")
                << "castle " << target << " from " << from;
        }
    }
    EXPECT_GT(attacks, 200);
    EXPECT_EQ(Debug_Hook_Count(), hooks);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, BattleDemoZenkoku, ::testing::Values(1, 2, 3));

}  // namespace
