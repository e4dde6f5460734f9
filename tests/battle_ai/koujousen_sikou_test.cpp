// The computer's siege choices on a small siege: the action of the turn, the fitness to assault,
// the stratagem's share, the besiegers' answer to a relief army, the surrendered generals and the
// general left in a captured castle.
#include "battle_ai/koujousen_sikou.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "battle_ai/kassen_jinei.h"
#include "battle_ai/koujousen_sikou_calls.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "platform/random.h"
#include "siege_rules/koujousen_koudou.h"
#include "siege_rules/koujousen_step.h"
#include "support/fixture_world.h"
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

// The siege of the world as its launch leaves it, with the besiegers (house 2, from castle 5) on
// side `seme`: on the siege screen the computer's besiegers stand on side 1, in a siege without the
// screen on side 0; the houses and castles of the record are the launch's either way. Three units a
// side and the row's figures.
struct sentaku_row {
    const char* name;
    uint16_t besiegers;  // soldiers of each besieging unit
    uint16_t defenders;  // of each defending unit
    int32_t provisions;
    int32_t att_money;
    int32_t def_money;
    uint8_t turn;
    uint8_t fort_level;  // a fight at the siege fort when not 0
    uint8_t w1, w0;      // the two second generals' strategy: besiegers', castle side's
    uint8_t action;
};

void Siege_Sides(const sentaku_row& r, int seme) {
    Siege_World();
    const int mamori = 1 - seme;
    daimyouk_table[kAtt].money = r.att_money;
    daimyouk_table[kDef].money = r.def_money;
    siro& c = siro_table[kCastle];
    c.provisions = r.provisions;
    c.level = 12;
    c.kind = 1;
    // The besiegers' own castle, which the choice must not weigh.
    siro_table[5].provisions = 9000;
    siro_table[5].level = 3;
    kassen.moto_siro = 5;
    kassen.mokuteki_siro3 = kCastle;
    kassen.turn = r.turn;
    if (r.fort_level != 0) {
        kassen.tukejiro_sen = 1;
        c.siege_fort_house = kAtt;
        c.siege_fort_level = r.fort_level;
    }
    busho_table[61].strategy = r.w1;
    busho_table[71].strategy = r.w0;
    Fixture_General(62, kAtt);
    Fixture_General(72, kDef);
    kassen.butai_kazu[0] = kassen.butai_kazu[1] = 0;
    const int16_t seme_busyo[3] = {60, 61, 62};
    const int16_t mamori_busyo[3] = {70, 71, 72};
    for (int i = 0; i < 3; ++i) {
        Fixture_Butai(seme, i, seme_busyo[i], 255, 255, r.besiegers).hinsitu = 60;
        Fixture_Butai(mamori, i, mamori_busyo[i], 255, 255, r.defenders).hinsitu = 60;
        kassen.side[seme].butai[i].siki = kassen.side[mamori].butai[i].siki = 100;
    }
    kassen.soudaisyou[seme] = 60;
    kassen.soudaisyou[mamori] = 70;
    kassen.soudaisyou[2 + seme] = 61;
    kassen.soudaisyou[2 + mamori] = 71;
    kassen.sikou_kougeki = seme == 1 ? 1 : 0;
    gamen_kirikae.pending = 0;
    sys_joutai.sub_state = SUB_KOUJOUSEN_SENTAKU;
}

// What a choice and its action leave.
struct sentaku_kekka {
    uint8_t action = 0;
    int draws = 0;
    uint8_t outcome = 0;
    std::array<unsigned char, sizeof(kassen_rec)> record{};
    siro castle{};
    siro home{};
    int32_t money[2] = {};
};

sentaku_kekka Sentaku_Kekka_Get(uint32_t before) {
    sentaku_kekka k;
    k.action = kassen.koujousen_koudou;
    k.draws = Fixture_Ransuu_Kaisuu(before);
    k.outcome = gamen_work.dialog_phase;
    std::memcpy(k.record.data(), &kassen, sizeof kassen);
    k.castle = siro_table[kCastle];
    k.home = siro_table[5];
    k.money[0] = daimyouk_table[kAtt].money;
    k.money[1] = daimyouk_table[kDef].money;
    return k;
}

// The siege choice gives the same action with the same draws on the siege screen (the choice, then
// the action's first run as the screen's action step makes it) and through the unwatched action
// step (the sides exchanged around it, the computer-attacks flag set meanwhile); the two leave the
// same units, castles and purses, and the unwatched record its houses and castles as launched.
TEST_F(KoujousenSikouTest, UnwatchedActionStepChoosesAlike) {
    const sentaku_row rows[] = {
        {"fort on turn 1", 20000, 1000, 100, 1000000, 1000000, 1, 0, 60, 60, 4},
        {"encirclement weighed with draws", 9000, 6000, 30000, 1000000, 1000000, 2, 0, 60, 60, 2},
        {"stratagem", 9000, 6000, 30000, 1000000, 1000000, 2, 0, 80, 20, 3},
        {"assault when nothing else is affordable", 9000, 9000, 30000, 0, 0, 1, 0, 60, 60, 1},
        {"retreat from a starving castle", 9000, 9000, 600, 1000000, 1000000, 2, 0, 60, 60, 5},
        {"retreat, defenders without money", 9000, 9000, 600, 1000000, 0, 2, 0, 60, 60, 5},
        {"assault at the fort", 9000, 6000, 30000, 0, 0, 2, 5, 60, 60, 1},
    };
    koujousen_calls.koujousen_sikou = Koujousen_Sikou;
    for (const sentaku_row& r : rows) {
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(r.name) + ", seed " + std::to_string(seed));
            Siege_Sides(r, 1);
            plat::rand_seed(seed);
            const uint32_t before = plat::rand_state();
            Koujousen_Koudou_Sentaku();
            const uint8_t a = kassen.koujousen_koudou;
            if (a == 1)
                Koujousen_Koudou_Jikkou(1, siji_sagyou.siji_step == 1 ? 1 : 0);
            else if (a >= 2 && a <= 4)
                Koujousen_Koudou_Jikkou(static_cast<int8_t>(a), 0);
            const sentaku_kekka gamen = Sentaku_Kekka_Get(before);
            EXPECT_EQ(gamen.action, r.action);
            EXPECT_EQ(gamen.outcome, r.action == 5 ? 9 : 0);

            Siege_Sides(r, 0);
            plat::rand_seed(seed);
            Kassen_Jinei_Koukan();
            kassen.sikou_kougeki = 1;
            Koujousen_SikouKoudou_Run();
            kassen.sikou_kougeki = 0;
            Kassen_Jinei_Koukan();
            EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_TUGI);
            EXPECT_EQ(kassen.kougeki_ke, kAtt);
            EXPECT_EQ(kassen.mokuteki_siro, kCastle);
            EXPECT_EQ(kassen.moto_siro, 5);
            // The unwatched record with its sides in the screen's places.
            Kassen_Jinei_Koukan();
            Kassen_IeSiro_Koukan();
            kassen.sikou_kougeki = 1;
            const sentaku_kekka jidou = Sentaku_Kekka_Get(before);
            EXPECT_EQ(jidou.action, gamen.action);
            EXPECT_EQ(jidou.draws, gamen.draws);
            EXPECT_EQ(jidou.outcome, gamen.outcome);
            EXPECT_TRUE(jidou.record == gamen.record);
            EXPECT_EQ(std::memcmp(&jidou.castle, &gamen.castle, sizeof gamen.castle), 0);
            EXPECT_EQ(std::memcmp(&jidou.home, &gamen.home, sizeof gamen.home), 0);
            EXPECT_EQ(jidou.money[0], gamen.money[0]);
            EXPECT_EQ(jidou.money[1], gamen.money[1]);
        }
    }
    Koujousen_Calls_Reset();
}

// Provisions of at most 500 and twice the defenders' fighting soldiers: no assault, whatever the
// number of turns.
TEST_F(KoujousenSikouTest, AssaultEstimateQuickAnswers) {
    for (uint8_t turns : {1, 4}) {
        ScriptedDraws draws({});
        EXPECT_EQ(Koujousen_Kyousyuu_Yosoku(turns), 0);
    }
}

// Kept as the game has it: an assault estimate during which a side counts as wiped out (at the
// siege fort, the castle's level below the fort's) lowers the castle's level, for each castle-side
// unit after the first by twice the besiegers' loss over the castle side's loss so far (0 to 3).
// Every draw 0: each unit's loss is half of a quarter-thousandth of the castle side's power.
TEST_F(KoujousenSikouTest, AssaultEstimateLowersTheLevelOfABrokenCastle) {
    struct Case {
        const char* name;
        uint8_t fort;        // fight at the siege fort
        uint8_t fort_level;  // of the siege fort
        int units;           // castle-side units of 40,000 soldiers, garrison power 1 each
        uint8_t level;       // the castle's level after the estimate
    };
    const Case cases[] = {
        {"broken, two units: 2", 1, 12, 2, 8},
        {"broken, three units: 2 then 1", 1, 12, 3, 7},
        {"fort level reached: not broken", 1, 10, 2, 10},
        {"no fight at the fort", 0, 12, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Siege_World();
        siro& x = siro_table[kCastle];
        x.provisions = 1000000;
        x.level = 10;
        x.siege_fort_level = c.fort_level;
        x.siege_fort_house = -1;
        kassen.tukejiro_sen = c.fort;
        kassen.syubihei_nouryoku[0] = 0;
        kassen.butai_kazu[0] = 0;
        for (int i = 0; i < c.units; ++i)
            Fixture_Butai(0, i, kKassenSyubihei, 255, 255, 40000).hinsitu = 1;
        // Three draws a unit: its loss, and the morale and gun losses not weighed.
        ScriptedDraws draws(std::vector<int>(3 * (1 + c.units), 0));
        EXPECT_EQ(Koujousen_Kyousyuu_Yosoku(1), 0);
        EXPECT_EQ(x.level, c.level);
    }
}

// Kept as the game has it: the encirclement estimate weighed on the purse tops up the attacking
// house's money by the five turns' cost so far (a hundredth of the besiegers' soldiers a turn, 200
// here) at each turn it could not pay it, once the castle's provisions are at or below the
// estimate; the plain estimate and a castle still fed leave it.
TEST_F(KoujousenSikouTest, EncirclementCostEstimateTopsUpThePurse) {
    struct Case {
        const char* name;
        bool hiyou;
        int32_t money;
        uint16_t defenders;  // soldiers of the castle's unit; its provisions are 100
        int32_t after;
        int answer;
    };
    const Case cases[] = {
        {"no money: 200, 400, 800 added", true, 0, 0, 1400, 1},
        {"short at the last turn", true, 999, 0, 1999, 1},
        {"could pay all along", true, 1000, 0, 1000, 1},
        {"the plain estimate", false, 0, 0, 0, 0},
        {"the castle still fed", true, 0, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Siege_World(c.defenders);
        siro_table[kCastle].kind = 0;
        daimyouk_table[kAtt].money = c.money;
        EXPECT_EQ(c.hiyou ? Koujousen_HouiHiyou_Yosoku() : Koujousen_Houi_Yosoku(), c.answer);
        EXPECT_EQ(daimyouk_table[kAtt].money, c.after);
        EXPECT_EQ(daimyouk_table[kDef].money, 1000000);
        EXPECT_EQ(kassen.koujousen_koudou, 2);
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
// withdraw, in between a draw decides. The relief army fights (leadership + bonus) x (10 - t) of
// its soldiers, t the battlefield terrain of the road it came by, whatever the road's travel cost;
// a road without a terrain fights as open ground.
TEST_F(KoujousenSikouTest, ReliefAnswer) {
    auto relief = [](uint16_t besiegers, uint8_t cost = 12, uint8_t terrain = 2) {
        Siege_World();
        Fixture_Castle(6, 0, kDef);
        Fixture_Link(5, 6, cost);
        for (siro_rinsetu& l : siro_table[5].rinsetu) {
            if (l.neighbour == 6)
                l.terrain = terrain;
        }
        busho_table[70].soldiers = 5000;
        busho_table[70].leadership = 40;
        kassen_butai& u = Fixture_Butai(0, 0, 70);
        u.mokuteki_siro = 5;
        u.moto_siro = 6;
        kassen.side[1].butai[0].heisuu = besiegers;
        plat::rand_seed(9);
    };
    const uint8_t syozoku = Busyo_Syozoku_Get(0, 70);
    const int bonus = syozoku == SYOZOKU_KYOJOU ? 100 : syozoku == SYOZOKU_SONOTA ? 50 : 150;
    struct Road {
        uint8_t cost;
        uint8_t terrain;
        int times;  // 10 - t
    };
    const Road roads[] = {
        {12, 2, 8},    // a river: its travel cost counts for nothing
        {1, 3, 7},     // a pass
        {9, 0, 10},    // a plain
        {3, 255, 10},  // no battlefield terrain: open ground
    };
    for (const Road& r : roads) {
        relief(1, r.cost, r.terrain);
        EXPECT_EQ(Kassen_Butai_Saikeisan(), 0);
        const kassen_butai& u = kassen.side[0].butai[0];
        ASSERT_GT(u.heisuu_kaisi, (40 + bonus) * 10);
        EXPECT_EQ(u.sentou_jougen, (40 + bonus) * r.times) << int{r.terrain};
        EXPECT_EQ(u.sentou_heisuu, u.sentou_jougen) << int{r.terrain};
    }
    const uint32_t t0 = kassen.side[0].butai[0].heisuu;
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
