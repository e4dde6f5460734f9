// What scenario 1 of the demo world holds for the armaments and information screens' tests, which
// play its house 19 (the rank-4 house with the most large ports): a castle site with a general at
// it, a castle of its head with a general stationed there, a betrayal-work record naming another
// house's general, a large port with dock room; generals who do not age, wounded and ill; a house
// without kokudaka; outside vassals and local clans near the house.
#include <gtest/gtest.h>

#include "cmdscreen/itiran.h"
#include "cmdscreen/siro_panel.h"
#include "commands/gunbi_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "platform/files.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kHouse = 19;
constexpr int16_t kLargePort = 50;

class ScreensDemoContract : public ::testing::Test {
protected:
    void SetUp() override {
        plat::set_data_root(Demo_Folder());
        Fixture_DemoScenario_Load(1, GAME_STATE_GUNBI);
        Fixture_Act_As(kHouse);
    }
    void TearDown() override { Fixture_World_Reset(); }
};

bool Standing(const busho& b) {
    return b.appeared == 1 && b.dead == 0 && b.absent == 0;
}

TEST_F(ScreensDemoContract, ScenarioOneHoldsWhatTheScreensWalk) {
    const daimyouk& d = daimyouk_table[kHouse];
    ASSERT_NE(d.extinct, 1);
    EXPECT_EQ(d.rank, 4);
    int sites = 0;
    int head_castles = 0;
    int stationed = 0;
    int large_ports = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.house != kHouse)
            continue;
        if (s.abandoned == 1) {
            for (int16_t g = 0; g < BUSHO_MAX; ++g)
                sites += busho_table[g].house == kHouse && Standing(busho_table[g]) && Busyo_Siro_Get(g) == c;
        }
        if (s.lord == d.head && c != d.main_castle) {
            ++head_castles;
            for (const busho& b : busho_table)
                stationed += b.house == kHouse && Standing(b) && b.stationed == 1 && b.stationed_castle == c;
        }
        // Room in the dock for a large warship and an ironclad.
        large_ports +=
            s.port_level >= kLargePort && Gunbi_GunsenAki_Calc(1, c) > 0 && Gunbi_GunsenAki_Calc(2, c) > 0;
    }
    EXPECT_GT(sites, 0) << "a castle site with a general at it";
    EXPECT_GT(head_castles, 0);
    EXPECT_GT(stationed, 0) << "a general stationed at a castle of the head";
    EXPECT_GT(large_ports, 0);
    const int16_t naiou = d.naiou[0].general;
    ASSERT_TRUE(Busho_Id_Valid(naiou)) << "a betrayal-work record";
    EXPECT_NE(busho_table[naiou].house, kHouse);
    EXPECT_TRUE(Standing(busho_table[naiou]));

    int ageless = 0;
    int wounded = 0;
    int ill = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (!Standing(b))
            continue;
        ageless += Busyo_Karei_Check(g) == 0;
        wounded += b.illness >= 1 && b.illness < 16;
        ill += b.illness >= 16;
    }
    EXPECT_GT(ageless, 0);
    EXPECT_GT(wounded, 0);
    EXPECT_GT(ill, 0);

    int poor = 0;
    for (const daimyouk& h : daimyouk_table)
        poor += h.extinct != 1 && h.kokudaka_shown == 0;
    EXPECT_GT(poor, 0) << "a house without kokudaka";

    // The group list of the house holds outside vassals and local clans.
    Itiran_Bushog_Make();
    int states[6] = {};
    for (int i = 0; i < siji_sagyou.busyo_kazu; ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        ASSERT_TRUE(Bushog_Id_Valid(g));
        if (bushog_table[g].state < 6)
            ++states[bushog_table[g].state];
    }
    EXPECT_GT(states[BUSHOG_TOZAMA], 0);
    EXPECT_GT(states[BUSHOG_GOUZOKU], 0);
}

}  // namespace
