// What the first demo scenario offers the politics screens (the demo world's contract with them):
// every politics, personnel and succession command is offered to some house in its first politics
// phase; 転封 opens in its editor for one general and at its province list for another; a
// commander stands with eight attached generals, one of his own group.
#include <gtest/gtest.h>

#include <string>

#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "commands/jinji_tenpu.h"
#include "commands/keisyou.h"
#include "commands/naisei_rules.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "platform/files.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"

namespace {

class NaiseiDemoContract : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
        plat::set_data_root(Demo_Folder());
        Fixture_DemoScenario_Load(1, GAME_STATE_NAISEI);
    }
};

TEST_F(NaiseiDemoContract, EveryCommandIsOfferedToSomeHouse) {
    bool offered[23] = {};
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        Fixture_Act_As(static_cast<int8_t>(h));
        Naisei_Menu_Set();
        for (int i = 0; i < 9; ++i)
            offered[i + 1] = offered[i + 1] || siji_sentaku.item_state[i] == 0;
        Jinji_Menu_Set();
        for (int i = 0; i < 10; ++i)
            offered[i + 10] = offered[i + 10] || siji_sentaku.item_state[i] == 0;
        Keisyou_Menu_Set();
        for (int i = 0; i < 3; ++i)
            offered[i + 20] = offered[i + 20] || siji_sentaku.item_state[i] == 0;
    }
    for (int n = 1; n <= 22; ++n)
        EXPECT_TRUE(offered[n]) << "command " << n;
}

// The provinces of 転封's pool for each subject of each house that is offered it.
TEST_F(NaiseiDemoContract, TenpuOpensInTheEditorAndAtTheProvinceList) {
    bool one = false;
    bool several = false;
    for (int h = 0; h < DAIMYOUK_MAX && !(one && several); ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        Fixture_Act_As(static_cast<int8_t>(h));
        if (Jinji_Kanou_Check(JINJI_TENPU) != 1)
            continue;
        int16_t subjects[BUSHO_MAX];
        Jinji_Busyo_Check(static_cast<int8_t>(h), subjects, JINJI_TENPU);
        sys_joutai.meirei_bangou = JINJI_TENPU;
        for (int i = 0; i < BUSHO_MAX && subjects[i] != BUSHO_NONE; ++i) {
            siji_sagyou.busyo_list[0] = subjects[i];
            siji_sagyou.busyo_kazu = 1;
            siji_sagyou.chosen_row = 0;
            Jinji_TenpuList_Make(TENPU_REQ_HAJIME);
            one = one || siji_sagyou.province_count == 1;
            several = several || siji_sagyou.province_count > 1;
        }
    }
    EXPECT_TRUE(one);
    EXPECT_TRUE(several);
}

TEST_F(NaiseiDemoContract, ACommanderWithEightAttachedOneOfHisGroup) {
    bool found = false;
    for (int16_t g = 0; g < BUSHO_MAX && !found; ++g) {
        const busho& b = busho_table[g];
        if (!Busyo_IsKatudou(g) || Busyo_YorikiKazu_Get(g) != 8 || b.group == BUSHOG_NONE)
            continue;
        for (int16_t a : b.attached)
            found = found || (a != BUSHO_NONE && busho_table[a].group == b.group);
    }
    EXPECT_TRUE(found);
}

}  // namespace
