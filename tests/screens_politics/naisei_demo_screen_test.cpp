// The politics dialog's screens on the demo world's first scenario, as a player reaches them, and
// compared with their golden pictures: the general list with a marked row, the province-or-castle
// question with only the castle unit allowed, 転封's editor, 加増's slider with the general band,
// 寄騎配備's two lists, 官職's titles and a result line.
#include "naisei_demo_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/busho.h"
#include "core/siji_kouho.h"
#include "data/busho_rules.h"
#include "platform/surface.h"
#include "support/golden.h"

namespace {

// House 2 of the first scenario is offered every command of its menus.
constexpr int8_t kHouse = 2;

class NaiseiDemoGolden : public NaiseiDemoScreen {
protected:
    void Start(int8_t house = kHouse) {
        Game_Start(1, 4321, house);
        ASSERT_TRUE(Until_Politics());
    }
    // The first rows: the first province, the first castle, the first general.
    void To_Busyo() {
        Kuni_Click(static_cast<uint8_t>(siji_sagyou.province_list[0]));
        ASSERT_EQ(siji_sagyou.siji_step, 1);
        Siro_Click(siji_sagyou.castle_list[0]);
        ASSERT_EQ(siji_sagyou.siji_step, 2);
    }
    void Shot(const char* name) {
        Step();
        EXPECT_TRUE(Golden_Match(plat::back_buffer(), name));
    }
};

TEST_F(NaiseiDemoGolden, TheGeneralListWithAMarkedRow) {
    Start();
    ASSERT_TRUE(Choose(4));
    To_Busyo();
    siji_sagyou.gyou_sentaku[0] = 1;
    Shot("naisei_busyo_list");
}

TEST_F(NaiseiDemoGolden, TheQuestionWithOnlyTheCastleUnit) {
    Start();
    ASSERT_TRUE(Choose(7));
    To_Busyo();
    Click(600, 125);
    ASSERT_EQ(siji_sagyou.siji_step, 11);
    siji_kouho.ruled_province_count = 2;
    Shot("naisei_kunisiro");
}

TEST_F(NaiseiDemoGolden, TheResultLine) {
    Start();
    ASSERT_TRUE(Choose(7));
    To_Busyo();
    Click(600, 125);
    ASSERT_EQ(siji_sagyou.siji_step, 11);
    Yes();
    ASSERT_EQ(siji_sagyou.siji_step, 16);
    Kuni_Click(static_cast<uint8_t>(siji_sagyou.province_list[0]));
    Yes();
    ASSERT_EQ(siji_sagyou.siji_step, 20);
    Shot("naisei_kekka");
}

TEST_F(NaiseiDemoGolden, KazouWithTheGeneralBand) {
    Start();
    ASSERT_TRUE(Choose(15));
    To_Busyo();
    Click(600, 125);
    ASSERT_EQ(siji_sagyou.siji_step, 6);
    Click(650, 546);
    Shot("naisei_kazou");
}

TEST_F(NaiseiDemoGolden, KansyokuTitles) {
    // House 0 can pay a title for its generals.
    Start(0);
    ASSERT_TRUE(Choose(16));
    To_Busyo();
    Click(600, 125);
    ASSERT_EQ(siji_sagyou.siji_step, 7);
    Shot("naisei_kansyoku");
}

TEST_F(NaiseiDemoGolden, TenpuEditor) {
    Start();
    ASSERT_TRUE(Choose(13));
    To_Busyo();
    Click(600, 125);
    if (siji_sagyou.siji_step == 5)
        Click(600, 132);
    ASSERT_EQ(siji_sagyou.siji_step, 12);
    // A castle of the upper list chosen, both lists filled.
    Click(600, 132);
    Shot("naisei_tenpu");
}

TEST_F(NaiseiDemoGolden, YorikiTwoLists) {
    // The commander of the house with the most attached generals, so both lists have rows.
    Start();
    ASSERT_TRUE(Choose(17));
    ASSERT_EQ(siji_sagyou.siji_step, 8);
    int row = -1;
    int most = 0;
    for (int i = 0; i < siji_sagyou.castle_count; ++i) {
        const int n = Busyo_YorikiKazu_Get(siji_sagyou.castle_list[i]);
        if (n > most) {
            most = n;
            row = i;
        }
    }
    ASSERT_GE(most, 2);
    constexpr int kRowsShown = 25;
    ASSERT_LT(row, kRowsShown);
    Click(400, 130 + 16 * row);
    ASSERT_EQ(siji_sagyou.siji_step, 9);
    Click(100, 128);
    Shot("naisei_yoriki");
}

}  // namespace
