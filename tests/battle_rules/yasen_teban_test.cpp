// The hand-over between the two sides' order phases and the screenless execution of one order.
#include "battle_rules/yasen_teban.h"

#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_joutai.h"
#include "kassen_rules/kassen_world.h"

namespace {

class YasenTebanTest : public KassenWorld {};

// Every pair of first side and finished side; both sides are re-sorted whatever the pair (a unit
// on a lane joins the formation).
TEST_F(YasenTebanTest, HandOver) {
    struct Case {
        uint8_t first, finished;
        int8_t sub, phase, step;
        bool side1_acted;
    } const cases[] = {
        {1, 0, kYasenSubCpu, kYasenSubCpu, kYasenStepTebanKaisi, false},
        {0, 0, kYasenSubTurnOwari, 0, 0, false},
        {1, 1, kYasenSubTurnOwari, 0, 0, true},
        {0, 1, kYasenSubPlayer, kYasenSubPlayer, kYasenStepTebanKaisi, false},
        {2, 0, 7, 0, 0, false},
        {1, 2, 7, 0, 0, false},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 1;
        Fixture_Butai(0, 0, 30, 2, 8).haiti_kind = 1;
        Fixture_Butai(1, 0, 40, 2, 3).haiti_kind = 1;
        sys_joutai.sub_state = 7;
        sys_joutai.battle_step = 0;
        sys_joutai.meirei_bangou = 0;
        Yasen_Teban_Koutai(c.first, c.finished);
        const std::string what = std::to_string(c.first) + "," + std::to_string(c.finished);
        EXPECT_EQ(sys_joutai.sub_state, c.sub) << what;
        EXPECT_EQ(sys_joutai.battle_step, c.phase) << what;
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step) << what;
        EXPECT_EQ(kassen.side[1].butai[0].turn_joutai, c.side1_acted ? 1 : 0) << what;
        EXPECT_EQ(kassen.side[0].butai[0].haiti_kind, 0) << what;
        EXPECT_EQ(kassen.side[1].butai[0].haiti_kind, 0) << what;
    }
}

// The screenless execution hands back to the phase that gave the order, clears both orders, and
// withdraws an ambush or detached unit after any order (side 1's to column 0).
TEST_F(YasenTebanTest, ScreenlessExecution) {
    struct Case {
        uint8_t side, kind, meirei;
        int8_t phase;
        uint8_t jikkou;
    } const cases[] = {
        {0, 3, MEIREI_NASI, kYasenSubPlayer, 0},
        {0, 2, MEIREI_KOUTAI, kYasenSubPlayer, 1},
        {1, 2, MEIREI_UKE_KOUGEKI, kYasenSubCpu, 0},
        {1, 3, MEIREI_KOUTAI, kYasenSubCpu, 1},
        {0, 0, 11, kYasenSubPlayer, 0},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 1;
        const uint8_t other = static_cast<uint8_t>(1 - c.side);
        kassen_butai& a = Fixture_Butai(c.side, 0, 30, c.kind == 0 ? 2 : 0, 6);
        a.haiti_kind = c.kind;
        a.meirei = c.meirei;
        a.gamen_x = a.gamen_y = 50;
        kassen_butai& b = Fixture_Butai(other, 0, 40, 2, 9);
        b.meirei = MEIREI_UKE_KOUGEKI;
        sys_joutai.sub_state = kYasenSubJikkou;
        sys_joutai.battle_step = c.phase;
        kassen.jikkou_zumi = 7;
        Yasen_Turn_Jikkou_Sikou(0, 0, c.side);
        const std::string what = std::to_string(c.side) + " kind " + std::to_string(c.kind);
        EXPECT_EQ(sys_joutai.sub_state, c.phase) << what;
        EXPECT_EQ(a.meirei, 0) << what;
        EXPECT_EQ(b.meirei, 0) << what;
        EXPECT_EQ(kassen.jikkou_zumi, c.jikkou) << what;
        if (c.kind == 2 || c.kind == 3) {
            EXPECT_EQ(a.map_x, 255) << what;
            EXPECT_EQ(a.map_y, c.side == 0 ? 255 : 0) << what;
            EXPECT_EQ(a.haiti_kind, 1) << what;
            EXPECT_EQ(a.turn_joutai, 1) << what;
            EXPECT_EQ(a.gamen_x, 0) << what;
            EXPECT_EQ(a.gamen_y, 0) << what;
        } else {
            EXPECT_EQ(a.map_x, 2) << what;
        }
    }
    // A unit that is not there: back to the phase, nothing else.
    Kassen_Clear();
    sys_joutai.sub_state = kYasenSubJikkou;
    sys_joutai.battle_step = kYasenSubCpu;
    Yasen_Turn_Jikkou_Sikou(3, 0, 1);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubCpu);
}

// An advance of side 0 sweeps the sight over side 0 from unit 0 (a side-1 unit ahead of unit 1 is
// seen, an old mark cleared).
TEST_F(YasenTebanTest, AdvanceRefreshesTheSight) {
    kassen.kibo = 1;
    Fixture_Butai(0, 0, 30, 1, 8).meirei = MEIREI_ZENSIN;
    Fixture_Butai(0, 1, 31, 3, 8);
    Fixture_Butai(1, 0, 40, 3, 7);
    Fixture_Butai(1, 1, 41, 4, 1).butai_33 = 1;
    kassen.tenkou = 2;
    kassen.kiri = 1;
    sys_joutai.battle_step = kYasenSubPlayer;
    Yasen_Turn_Jikkou_Sikou(0, -1, 0);
    EXPECT_EQ(kassen.side[1].butai[0].butai_33, 1);
    EXPECT_EQ(kassen.side[1].butai[1].butai_33, 0);
    EXPECT_EQ(kassen.jikkou_zumi, 1);
}

}  // namespace
