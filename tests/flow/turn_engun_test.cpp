// The strategy phase of a played game: a computer house's request put to the player's house is
// answered in the same frame until the answer screen exists, and the house turns go on; the
// phase starts with empty army slots.
#include <gtest/gtest.h>

#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_rule_calls.h"
#include "commands/sikou_engun.h"
#include "core/daimyouk.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "flow/turn_fixture.h"
#include "screens_military/senryaku_gamen.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kKanou = 0;
constexpr int8_t kFukanou = 2;

class TurnGameEngun : public TurnGameTest {
protected:
    void TearDown() override {
        siji_rule_calls = siji_rule_calls_start;
        TurnGameTest::TearDown();
    }
    // Into the first strategy phase, with a computer house to act next.
    void Senryaku_Enter() {
        Run_Until_State(GAME_STATE_SENRYAKU);
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU);
        if (Player_Acts()) {
            Teban_Next();
        }
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU);
        ASSERT_NE(sys_joutai.acting_house, sys_joutai.player_house);
        ASSERT_NE(sys_joutai.acting_house, -1);
    }
};

TEST_F(TurnGameEngun, TheFirstStrategyPhaseOffersTheMarchAndGreysTheOrder) {
    Game_Start(1, 3);
    Run_Until_State(GAME_STATE_SENRYAKU);
    ASSERT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU);
    siji_rule_calls.senryaku_kougekikuni_make = [] { siji_sagyou.province_count = 1; };
    EXPECT_EQ(Senryaku_SyutujinKanou_Check(), kKanou);
    EXPECT_EQ(Senryaku_JunbanKanou_Check(), kFukanou);
}

TEST_F(TurnGameEngun, APendingAnswerWaitsForThePlayerAndNoGivesTheTurnBack) {
    Game_Start(1, 3);
    Senryaku_Enter();
    const int8_t req = sys_joutai.acting_house;
    const int8_t player = sys_joutai.player_house;
    // The requester, allied with the player's house only and joined to it by a road, aims at a
    // castle of a far stronger house.
    daimyouk& r = daimyouk_table[req];
    for (daimyouk_kankei& c : r.kankei) {
        c.kind = c.kind == KANKEI_JIBUN ? KANKEI_JIBUN : KANKEI_NASI;
    }
    Fixture_Kankei(req, player, KANKEI_DOUMEI, KANKEI_DOUMEI);
    r.kankei[player].friendship = 50;
    Fixture_Link(r.main_castle, daimyouk_table[player].main_castle, 1);
    int16_t target = -1;
    for (int16_t c = 0; c < SIRO_MAX && target < 0; ++c) {
        const int8_t owner = siro_table[c].house;
        if (Daimyouk_Id_Valid(owner) && owner != req && owner != player) {
            target = c;
        }
    }
    ASSERT_NE(target, -1);
    siro_table[target].kokudaka = 10'000'000;
    std::fill(std::begin(r.keikaku.target_castles), std::end(r.keikaku.target_castles), SIRO_NONE);
    r.keikaku.target_castles[0] = target;
    r.keikaku.command_points = 10;
    r.keikaku.reinforced = 0;
    daimyouk_table[player].keikaku.reinforced = 0;
    siji_sentaku.meirei_bangou_jikkou = -1;

    Sikou_Engun_Irai(req);
    ASSERT_EQ(sys_joutai.meirei_bangou, 10);
    ASSERT_EQ(sys_joutai.acting_house, player);
    ASSERT_EQ(sys_joutai.turn_hold, 1);
    // The answer screen waits for the player.
    Frame();
    Frame();
    ASSERT_EQ(sys_joutai.meirei_bangou, 10);
    ASSERT_EQ(sys_joutai.acting_house, player);
    // No refuses at once; with no general to send (step 12), Yes is the only answer.
    ASSERT_TRUE(siji_sagyou.siji_step == 10 || siji_sagyou.siji_step == 12);
    mouse_joutai.x = siji_sagyou.siji_step == 12 ? 755 : 785;
    mouse_joutai.y = 587;
    siji_sentaku.button_held = 1;
    Senryaku_Gamen_Click();
    siji_sentaku.button_held = 0;
    Senryaku_Gamen_Click();
    siji_sentaku.button_held = -1;
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU);
    EXPECT_EQ(sys_joutai.acting_house, req);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(sys_joutai.turn_hold, 0);
    EXPECT_EQ(sys_joutai.computer_turn, 1);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    // The requester's turn resumes and ends; the next house acts.
    Frame();
    EXPECT_TRUE(sys_joutai.acting_house != req || sys_joutai.game_state != GAME_STATE_SENRYAKU);
}

}  // namespace
