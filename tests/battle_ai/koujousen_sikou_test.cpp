// The computer's siege choices on a small siege: the action of the turn, the fitness to assault,
// the stratagem's share, the besiegers' answer to a relief army, the surrendered generals and the
// general left in a captured castle.
#include "battle_ai/koujousen_sikou.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/scripted_draws.h"

namespace {

constexpr int8_t kDef = 1;
constexpr int8_t kAtt = 2;
constexpr int16_t kCastle = 0;

// House 2's army (commander 60, second general 61) besieges castle 0 of house 1 (commander 70,
// second general 71): 20,000 soldiers against 1,000; provisions 100, level 10.
void Siege_World(uint16_t defenders = 1000) {
    Fixture_World_Reset();
    Fixture_Province(0, 0, 10);
    Fixture_House(kDef, 70, kCastle).money = 1000000;
    Fixture_House(kAtt, 60, 5).money = 1000000;
    Fixture_Castle(kCastle, 0, kDef);
    siro_table[kCastle].provisions = 100;
    siro_table[kCastle].level = 10;
    Fixture_Castle(5, 0, kAtt);
    for (int16_t g : {60, 61})
        Fixture_General(g, kAtt);
    for (int16_t g : {70, 71})
        Fixture_General(g, kDef);
    kassen = {};
    kassen.mokuteki_siro = kassen.mokuteki_siro2 = kassen.kassen_siro = kCastle;
    kassen.kougeki_ke = kAtt;
    kassen.bougyo_ke = kDef;
    kassen.soudaisyou[0] = 70;
    kassen.soudaisyou[1] = 60;
    kassen.soudaisyou[2] = 71;
    kassen.soudaisyou[3] = 61;
    kassen.turn = 1;
    kassen.saisyuu_turn = 5;
    Fixture_Butai(1, 0, 60, 255, 255, 20000);
    Fixture_Butai(0, 0, 70, 255, 255, defenders);
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    gamen_work.dialog_phase = 0;
    siji_sagyou.siji_step = 3;
}

class KoujousenSikouTest : public ::testing::Test {
protected:
    void SetUp() override {
        Siege_World();
        plat::rand_seed(9);
    }
};

// The action of the turn; none of these cases draws.
TEST_F(KoujousenSikouTest, ActionOfTheTurn) {
    struct Case {
        const char* name;
        int8_t source;
        uint8_t turn;
        int32_t money;
        int8_t commander_house;
        uint16_t defenders;
        uint8_t w1, w0;
        uint8_t action, outcome;
    };
    const Case cases[] = {
        {"fort on turn 1 when affordable", BATTLE_SOURCE_GUNSLOT, 1, 1000000, kAtt, 1000, 0, 0, 4, 0},
        {"no fort without the money: retreat", BATTLE_SOURCE_GUNSLOT, 1, 0, kAtt, 1000, 0, 0, 5, 9},
        {"no fort after turn 1: retreat", BATTLE_SOURCE_GUNSLOT, 2, 1000000, kAtt, 1000, 0, 0, 5, 9},
        {"no fort for a houseless commander", BATTLE_SOURCE_GUNSLOT, 1, 1000000, -1, 1000, 0, 0, 1, 0},
        {"no fort in a sortie's siege", BATTLE_SOURCE_SYUTUJIN, 1, 1000000, kAtt, 1000, 0, 0, 1, 0},
        {"stratagem at 51 %", BATTLE_SOURCE_GUNSLOT, 1, 1000000, kAtt, 0, 51, 49, 3, 0},
        {"encirclement at 50 %", BATTLE_SOURCE_GUNSLOT, 1, 1000000, kAtt, 0, 50, 50, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Siege_World(c.defenders);
        sys_joutai.battle_source = c.source;
        kassen.turn = c.turn;
        daimyouk_table[kAtt].money = c.money;
        busho_table[60].house = c.commander_house;
        busho_table[61].strategy = c.w1;
        busho_table[71].strategy = c.w0;
        ScriptedDraws draws({});
        Koujousen_Sikou();
        EXPECT_EQ(kassen.koujousen_koudou, c.action);
        EXPECT_EQ(gamen_work.dialog_phase, c.outcome);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
    }
}

// The unwatched action step makes the same choice with the same draws as the siege screen's, then
// carries it out and goes on to sub-state 'B'.
TEST_F(KoujousenSikouTest, UnwatchedActionStepChoosesAlike) {
    struct Case {
        int32_t money;
        uint8_t turn;
    };
    const Case cases[] = {{1000000, 1}, {0, 1}, {1000000, 2}};
    for (const Case& c : cases) {
        Siege_World();
        kassen.turn = c.turn;
        daimyouk_table[kAtt].money = c.money;
        plat::rand_seed(4);
        Koujousen_Sikou();
        const uint8_t watched = kassen.koujousen_koudou;
        const uint32_t after = plat::rand_state();
        Siege_World();
        kassen.turn = c.turn;
        daimyouk_table[kAtt].money = c.money;
        plat::rand_seed(4);
        sys_joutai.sub_state = SUB_KOUJOUSEN_SENTAKU;
        Koujousen_SikouKoudou_Run();
        EXPECT_EQ(kassen.koujousen_koudou, watched) << c.money << "/" << int{c.turn};
        EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_TUGI);
        if (watched == 5) {
            EXPECT_EQ(plat::rand_state(), after);
        }
    }
}

// Provisions of at most 500 and twice the defenders' fighting soldiers: no assault, whatever the
// number of turns.
TEST_F(KoujousenSikouTest, AssaultEstimateQuickAnswers) {
    for (uint8_t turns : {1, 4}) {
        ScriptedDraws draws({});
        EXPECT_EQ(Koujousen_Kyousyuu_Yosoku(turns), 0);
    }
}

TEST_F(KoujousenSikouTest, FitnessToAssault) {
    struct Case {
        std::vector<uint8_t> fatigue;  // side 1's units; unit 1 is the commander's
        int expected;
    };
    const Case cases[] = {
        {{}, 0}, {{51, 0, 51}, 0}, {{0, 71}, 1}, {{0, 72}, 0}, {{51, 0}, 1}, {{0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        kassen.butai_kazu[1] = 0;
        for (size_t i = 0; i < c.fatigue.size(); ++i) {
            Fixture_Butai(1, static_cast<int>(i), static_cast<int16_t>(i == 1 ? 60 : 62 + i)).hirou =
                c.fatigue[i];
        }
        EXPECT_EQ(Koujousen_Kyousyuu_Kanou(), c.expected) << c.fatigue.size();
    }
}

// The besiegers' answer: rated at least 1.2 times the relief army they meet it, below 0.7 times they
// withdraw, in between a draw decides. A road of travel cost 12 counts as 9.
TEST_F(KoujousenSikouTest, ReliefAnswer) {
    auto relief = [](uint16_t besiegers) {
        Siege_World();
        Fixture_Castle(6, 0, kDef);
        Fixture_Link(5, 6, 12);
        busho_table[70].soldiers = 5000;
        busho_table[70].leadership = 40;
        kassen_butai& u = Fixture_Butai(0, 0, 70);
        u.mokuteki_siro = 5;
        u.moto_siro = 6;
        kassen.side[1].butai[0].heisuu = besiegers;
        plat::rand_seed(9);
    };
    relief(1);
    Expect_Hook("Kassen_Butai_Saikeisan: 移動日数が9を超えています", 4);
    EXPECT_EQ(Kassen_Butai_Saikeisan(), 0);
    const kassen_butai& u = kassen.side[0].butai[0];
    const uint8_t syozoku = Busyo_Syozoku_Get(0, 70);
    const int bonus = syozoku == SYOZOKU_KYOJOU ? 100 : syozoku == SYOZOKU_SONOTA ? 50 : 150;
    EXPECT_EQ(u.sentou_jougen, std::min<int>(40 + bonus, u.heisuu_kaisi));
    const uint32_t t0 = u.heisuu;
    ASSERT_GT(t0, 100u);
    struct Case {
        uint32_t besiegers;
        int answer;  // -1: drawn
        int draws;   // beyond the first case's
    };
    const Case cases[] = {
        {(120 * t0 + 99) / 100, 1, 0},
        {(69 * t0 + 99) / 100, 0, 0},
        {t0, -1, 1},
    };
    int base = -1;
    for (const Case& c : cases) {
        relief(static_cast<uint16_t>(c.besiegers));
        const uint32_t before = plat::rand_state();
        const int answer = Kassen_Butai_Saikeisan();
        if (c.answer != -1) {
            EXPECT_EQ(answer, c.answer) << c.besiegers;
        }
        const int n = Fixture_Ransuu_Kaisuu(before);
        if (base == -1)
            base = n;
        EXPECT_EQ(n, base + c.draws) << c.besiegers;
    }
}

// The temple sect and an attacker without a house take no surrendered general in.
TEST_F(KoujousenSikouTest, SurrenderedGeneralsMarks) {
    for (uint8_t house : {uint8_t{101}, uint8_t{255}}) {
        kassen.kougeki_ke = house;
        siji_sagyou.busyo_list[0] = 70;
        siji_sagyou.busyo_list[1] = 71;
        siji_sagyou.busyo_kazu = 2;
        siji_sagyou.gyou_sentaku[0] = siji_sagyou.gyou_sentaku[1] = 0;
        Koujousen_Kousan_Kanou_Set();
        EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 2) << int{house};
        EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 2) << int{house};
    }
}

// After a capture from an army slot next to an enemy, the best unit's general of the attacking
// house stays; not in a sortie's battle, nor with no enemy next to the castle.
TEST_F(KoujousenSikouTest, GeneralStaysInTheCapturedCastle) {
    struct Case {
        int8_t source;
        int8_t kind;
        bool stays;
    };
    const Case cases[] = {
        {BATTLE_SOURCE_GUNSLOT, KANKEI_KOUSEN, true},
        {BATTLE_SOURCE_GUNSLOT, KANKEI_SYUKUTEKI, true},
        {BATTLE_SOURCE_GUNSLOT, KANKEI_FUSEN, false},
        {BATTLE_SOURCE_SYUTUJIN, KANKEI_KOUSEN, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Fixture_House(3, BUSHO_NONE, 7);
        Fixture_Castle(7, 0, 3);
        Fixture_Link(kCastle, 7, 1);
        Fixture_Kankei(3, kAtt, c.kind, c.kind);
        sys_joutai.battle_source = c.source;
        kassen.side[0].butai[0].hinsitu = 50;
        Fixture_Butai(0, 1, 61, 255, 255, 30000).hinsitu = 50;
        kassen.side[0].butai[0].busyo = 60;
        kassen.side[0].butai[0].heisuu = 20000;
        Kassen_Kasei_Check(0);
        // Unit 1 rates best (15,000), but unit 0 (10,000) rates above half of it and is taken.
        EXPECT_EQ(busho_table[60].stationed, c.stays ? 1 : 0);
        EXPECT_EQ(busho_table[61].stationed, 0);
        if (c.stays) {
            EXPECT_EQ(busho_table[60].stationed_castle, kCastle);
        }
    }
}

}  // namespace
