// Reinforcements between houses in the strategy phase: who may be asked, who agrees, the generals
// lent, the friendship it earns, a computer house's request and the answer prepared for the
// player's house.
#include "commands/sikou_engun.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ai_plan/sikou_senryaku.h"
#include "core/engun_haken.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

constexpr int8_t kPlayer = 1;
constexpr int8_t kReq = 2;    // the requesting computer house
constexpr int8_t kAlly = 3;   // another computer house allied with it
constexpr int8_t kEnemy = 4;  // the stronger house whose castle it attacks
constexpr int8_t kJisya = 101;

// Province 0, castles 0 to 9. The requester holds castle 0 (main), the enemy 1 (the requester's
// target slot 0) and 4, the player 2, the ally 3, the temple sect 5. Roads 0-1 (the travel days
// of the request's castle), 2-1, 3-1, 5-1, and 0-2, 0-3, 0-5.
class Engun : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_Province(0, 0, 10);
        const int8_t owners[] = {kReq, kEnemy, kPlayer, kAlly, kEnemy, kJisya};
        for (int16_t c = 0; c < 6; ++c) {
            Fixture_Castle(c, 0, owners[c]);
            Fixture_Mine(c, 0, 0);
            Fixture_Strength(c, 100);
        }
        Fixture_Strength(4, 10000);
        Fixture_House(kPlayer, BUSHO_NONE, 2);
        Fixture_House(kReq, BUSHO_NONE, 0);
        Fixture_House(kAlly, BUSHO_NONE, 3);
        Fixture_House(kEnemy, BUSHO_NONE, 1);
        Fixture_House(kJisya, BUSHO_NONE, 5);
        Fixture_Link(0, 1, 10);
        for (int16_t c : {2, 3, 5}) {
            Fixture_Link(c, 1, 5);
            Fixture_Link(0, c, 5);
        }
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kReq;
        sys_joutai.partner_house = -1;
        sys_joutai.computer_turn = 1;
        siji_sentaku.meirei_bangou_jikkou = -1;
        for (int8_t h : {kPlayer, kReq, kAlly, kEnemy, kJisya}) {
            daimyouk_keikaku& k = daimyouk_table[h].keikaku;
            std::fill(std::begin(k.target_castles), std::end(k.target_castles), SIRO_NONE);
            k.command_points = 10;
            k.reinforced = 0;
            k.friendship_mode = 1;
            k.place = 1;
            Engun_Kiroku_Clear(h);
        }
        daimyouk_table[kReq].keikaku.target_castles[0] = 1;
        Kankei(kReq, kPlayer, KANKEI_DOUMEI, 50);
        Kankei(kReq, kAlly, KANKEI_DOUMEI, 40);
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    // Both cells of the pair: the kind, and a's friendship toward b (b's toward a 0).
    static void Kankei(int8_t a, int8_t b, int8_t kind, int16_t friendship) {
        Fixture_Kankei(a, b, kind, kind);
        daimyouk_table[a].kankei[b].friendship = friendship;
    }
    // A general of the house at the castle with his soldiers.
    static busho& General(int16_t g, int8_t house, int16_t castle, uint16_t soldiers = 1000) {
        busho& b = Fixture_General(g, house);
        b.serving_castle = castle;
        b.soldiers = soldiers;
        b.engaged = 0;
        b.illness = 0;
        b.attached_to = BUSHO_NONE;
        return b;
    }
    static std::vector<int16_t> Sent(int8_t house) {
        const engun_haken_rec& r = engun_haken[house];
        return {r.generals, r.generals + r.count};
    }
};

TEST_F(Engun, WhoMayBeAskedByKindAndFriendship) {
    const struct {
        int8_t kind;
        int16_t friendship;
        int expected;
    } cases[] = {
        {KANKEI_DOUMEI, -20, 0},  {KANKEI_DOUMEI, -19, 1},    {KANKEI_MEISYU, 10, 0},
        {KANKEI_MEISYU, 11, 1},   {KANKEI_JUUZOKU, -30, 0},   {KANKEI_JUUZOKU, -29, 1},
        {KANKEI_SINJUU, -50, 0},  {KANKEI_SINJUU, -49, 1},    {KANKEI_SYUSUJI, -50, 0},
        {KANKEI_SYUSUJI, -49, 1}, {KANKEI_FUSEN, 999, 0},     {KANKEI_NASI, 999, 0},
        {KANKEI_KOUSEN, 999, 0},  {KANKEI_SYUKUTEKI, 999, 0},
    };
    for (const auto& c : cases) {
        Kankei(kReq, kAlly, c.kind, c.friendship);
        EXPECT_EQ(Engun_Irai_Kanou(kReq, kAlly), c.expected) << int{c.kind} << " " << c.friendship;
    }
}

TEST_F(Engun, AgreementToThePlayersRequestMayDraw) {
    const struct {
        int8_t player_kind;  // the player's cell toward the asked house
        int8_t asked_kind;   // the asked house's cell toward the player
        int16_t friendship;  // the asked house's toward the player
        std::vector<int> draws;
        int expected;
    } cases[] = {
        {KANKEI_JUUZOKU, KANKEI_MEISYU, -999, {}, 1},  // the player leads the asked house
        {KANKEI_DOUMEI, KANKEI_DOUMEI, 0, {}, 1},     {KANKEI_DOUMEI, KANKEI_DOUMEI, -30, {39}, 1},
        {KANKEI_DOUMEI, KANKEI_DOUMEI, -30, {40}, 0}, {KANKEI_SINJUU, KANKEI_FUSEN, 30, {}, 1},
        {KANKEI_SINJUU, KANKEI_FUSEN, 20, {119}, 1},  {KANKEI_SINJUU, KANKEI_FUSEN, 20, {120}, 0},
    };
    for (const auto& c : cases) {
        Fixture_Kankei(kPlayer, kAlly, c.player_kind, c.asked_kind);
        daimyouk_table[kAlly].kankei[kPlayer].friendship = c.friendship;
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(Engun_Oujiru_Hantei(kPlayer, kAlly), c.expected)
            << int{c.asked_kind} << " " << c.friendship;
    }
}

TEST_F(Engun, AgreementToAComputerHouseNeverDraws) {
    ScriptedDraws none({});
    daimyouk_table[kReq].keikaku.friendship_mode = 0;
    daimyouk_table[kReq].keikaku.place = 0;
    // The first house, keeping no friendship, gets nothing from its allies...
    EXPECT_EQ(Engun_Oujiru_Hantei(kReq, kAlly), 0);
    // ...but does from a house it leads, and as second house from an ally.
    Kankei(kReq, kAlly, KANKEI_JUUZOKU, 40);
    EXPECT_EQ(Engun_Oujiru_Hantei(kReq, kAlly), 1);
    Kankei(kReq, kAlly, KANKEI_DOUMEI, -999);
    daimyouk_table[kReq].keikaku.place = 1;
    EXPECT_EQ(Engun_Oujiru_Hantei(kReq, kAlly), 1);
}

TEST_F(Engun, TheAskedHouseSendsAtMostSixAbleGenerals) {
    General(10, kAlly, 3, 499);  // too few soldiers
    General(11, kAlly, 3).engaged = 1;
    General(12, kAlly, 3).illness = 2;
    General(13, kAlly, 3).attached_to = 20;
    General(14, kAlly, 3).absent = 1;
    General(15, kEnemy, 3);
    General(16, kAlly, 6);  // a castle without a road to the request's castle
    for (int16_t g = 20; g < 27; ++g)
        General(g, kAlly, 3, 500);
    ASSERT_EQ(Engun_Busyo_Sentei(kReq, kAlly), 1);
    EXPECT_EQ(Sent(kReq), (std::vector<int16_t>{20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(engun_haken[kReq].house, kReq);
    EXPECT_EQ(engun_haken[kReq].castle, 1);
    EXPECT_EQ(busho_table[25].engaged, 1);
    EXPECT_EQ(busho_table[26].engaged, 0);  // the seventh stays
    EXPECT_EQ(busho_table[10].engaged, 0);
}

TEST_F(Engun, TheRequestsCastleMustLieWithin39Days) {
    General(20, kAlly, 3);
    siro_table[0].rinsetu[0].travel_cost = 40;
    EXPECT_EQ(Engun_Busyo_Sentei(kReq, kAlly), 0);
    EXPECT_EQ(engun_haken[kReq].count, 0);
    EXPECT_EQ(busho_table[20].engaged, 0);
    siro_table[0].rinsetu[0].travel_cost = 39;
    ASSERT_EQ(Engun_Busyo_Sentei(kReq, kAlly), 1);
    EXPECT_EQ(Sent(kReq), std::vector<int16_t>{20});
}

TEST_F(Engun, ThePlayersOwnRequestJoinsHisMainCastle) {
    Kankei(kPlayer, kAlly, KANKEI_DOUMEI, 50);
    General(20, kAlly, 3);
    General(21, kAlly, 6);  // no road to the player's main castle
    ASSERT_EQ(Engun_Busyo_Sentei(kPlayer, kAlly), 1);
    EXPECT_EQ(Sent(kPlayer), std::vector<int16_t>{20});
    EXPECT_EQ(engun_haken[kPlayer].house, kPlayer);
    EXPECT_EQ(engun_haken[kPlayer].castle, -1);
}

TEST_F(Engun, FriendshipGrowsWithTheGeneralsLentAndStopsAt999) {
    for (int16_t g = 20; g < 23; ++g)
        General(g, kAlly, 3);
    busho_table[22].soldiers = 2500;
    engun_haken[kReq] = {kReq, 0, 1, 3, 0, {20, 21, 22, -1, -1, -1}};
    for (const auto& [before, after] : {std::pair{100, 122}, {980, 999}}) {
        daimyouk_table[kAlly].kankei[kReq].friendship = static_cast<int16_t>(before);
        daimyouk_table[kReq].kankei[kAlly].friendship = 7;
        Engun_Yuukou_Zouka(kAlly, kReq);
        EXPECT_EQ(daimyouk_table[kAlly].kankei[kReq].friendship, after);
        EXPECT_EQ(daimyouk_table[kReq].kankei[kAlly].friendship, 7);
    }
    // An empty record earns nothing.
    Engun_Kiroku_Clear(kReq);
    daimyouk_table[kAlly].kankei[kReq].friendship = 100;
    Engun_Yuukou_Zouka(kAlly, kReq);
    EXPECT_EQ(daimyouk_table[kAlly].kankei[kReq].friendship, 100);
}

TEST_F(Engun, ThePlayersAgreementTakesTheRecordFromSlotZero) {
    // A computer house's generals already stand in the record.
    for (int16_t g = 30; g < 33; ++g)
        General(g, kAlly, 3).engaged = 1;
    engun_haken[kReq] = {kReq, 0, 1, 3, 0, {30, 31, 32, -1, -1, -1}};
    General(20, kPlayer, 2);
    General(21, kPlayer, 2, 4000);
    General(22, kPlayer, 2);
    siji_sagyou.busyo_list[0] = 20;
    siji_sagyou.busyo_list[1] = 21;
    siji_sagyou.busyo_list[2] = 22;
    siji_sagyou.busyo_kazu = 3;
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[1] = 1;
    siji_sagyou.gyou_sentaku[2] = 0;
    siji_sagyou.attack_castle = 1;
    daimyouk_table[kPlayer].kankei[kReq].friendship = 10;
    daimyouk_table[kReq].kankei[kPlayer].friendship = 50;
    Engun_Haken_Kiroku(kPlayer, kReq);
    EXPECT_EQ(Sent(kReq), (std::vector<int16_t>{20, 21}));
    EXPECT_EQ(engun_haken[kReq].house, kPlayer);
    EXPECT_EQ(engun_haken[kReq].castle, 1);
    EXPECT_EQ(busho_table[20].engaged, 1);
    EXPECT_EQ(busho_table[21].engaged, 1);
    EXPECT_EQ(busho_table[22].engaged, 0);
    EXPECT_EQ(busho_table[32].engaged, 1);  // the displaced general stays committed
    EXPECT_EQ(daimyouk_table[kPlayer].keikaku.reinforced, 1);
    EXPECT_EQ(daimyouk_table[kReq].keikaku.reinforced, 1);
    EXPECT_EQ(daimyouk_table[kReq].keikaku.command_points, 8);
    EXPECT_EQ(daimyouk_table[kPlayer].kankei[kReq].friendship, 10 + 2 * (3 * 2 + 4));
    EXPECT_EQ(daimyouk_table[kReq].kankei[kPlayer].friendship, 50);
    // The command points stop at 0.
    daimyouk_table[kReq].keikaku.command_points = 1;
    Engun_Haken_Kiroku(kPlayer, kReq);
    EXPECT_EQ(daimyouk_table[kReq].keikaku.command_points, 0);
}

// ---- A computer house's request ----

class EngunIrai : public Engun {
protected:
    void SetUp() override {
        Engun::SetUp();
        General(20, kAlly, 3);
        General(40, kPlayer, 2, 500);
        General(41, kPlayer, 2, 499);
        General(42, kPlayer, 6);  // no road to the request's castle
    }
    // The request makes no change: no record, marks, points or turn switch.
    static void Expect_No_Request() {
        const uint8_t cp = daimyouk_table[kReq].keikaku.command_points;
        const uint8_t reinforced = daimyouk_table[kReq].keikaku.reinforced;
        Sikou_Engun_Irai(kReq);
        EXPECT_EQ(daimyouk_table[kReq].keikaku.reinforced, reinforced);
        EXPECT_EQ(daimyouk_table[kReq].keikaku.command_points, cp);
        EXPECT_EQ(engun_haken[kReq].count, 0);
        EXPECT_EQ(sys_joutai.acting_house, kReq);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, -1);
        for (int8_t h : {kPlayer, kAlly, kJisya})
            EXPECT_EQ(daimyouk_table[h].keikaku.reinforced, 0);
    }
};

TEST_F(EngunIrai, ThePlayerIsAskedAndAnotherHouseMayStillAgree) {
    Sikou_Engun_Irai(kReq);
    // The player's answer is prepared and the turn held for it.
    EXPECT_EQ(sys_joutai.acting_house, kPlayer);
    EXPECT_EQ(sys_joutai.partner_house, kReq);
    EXPECT_EQ(sys_joutai.computer_turn, 0);
    EXPECT_EQ(sys_joutai.turn_hold, 1);
    EXPECT_EQ(sys_joutai.meirei_bangou, 10);
    EXPECT_EQ(siji_sagyou.siji_step, 10);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 12);
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
    EXPECT_EQ(siji_sagyou.attack_castle, 1);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 1);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 40);
    EXPECT_EQ(siji_sagyou.busyo_list[1], -1);
    EXPECT_EQ(busho_table[40].engaged, 0);
    // The ally, asked next, agreed.
    EXPECT_EQ(Sent(kReq), std::vector<int16_t>{20});
    EXPECT_EQ(daimyouk_table[kReq].keikaku.reinforced, 1);
    EXPECT_EQ(daimyouk_table[kAlly].keikaku.reinforced, 1);
    EXPECT_EQ(daimyouk_table[kPlayer].keikaku.reinforced, 0);
    EXPECT_EQ(daimyouk_table[kReq].keikaku.command_points, 8);
    EXPECT_EQ(daimyouk_table[kAlly].kankei[kReq].friendship, 2 * (3 + 1));
}

TEST_F(EngunIrai, TheAnswerStepFollowsThePlayersBondAndHisGenerals) {
    daimyouk_table[kAlly].kankei[kReq].kind = KANKEI_NASI;  // only the player is asked
    daimyouk_table[kReq].kankei[kAlly].kind = KANKEI_NASI;
    // The requester leads the player's house: it cannot refuse.
    Fixture_Kankei(kReq, kPlayer, KANKEI_JUUZOKU, KANKEI_MEISYU);
    daimyouk_table[kReq].kankei[kPlayer].friendship = 50;
    Sikou_Engun_Irai(kReq);
    EXPECT_EQ(siji_sagyou.siji_step, 11);
    // No general able to go.
    SetUp();
    daimyouk_table[kReq].kankei[kAlly].kind = KANKEI_NASI;
    busho_table[40].soldiers = 100;
    Sikou_Engun_Irai(kReq);
    EXPECT_EQ(sys_joutai.meirei_bangou, 10);
    EXPECT_EQ(siji_sagyou.siji_step, 12);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0);
}

TEST_F(EngunIrai, AfterARefusalThePlayersGeneralsAreChosenAsAComputerHouses) {
    daimyouk_table[kReq].kankei[kAlly].kind = KANKEI_NASI;
    siji_sentaku.meirei_bangou_jikkou = 12;
    Sikou_Engun_Irai(kReq);
    EXPECT_EQ(sys_joutai.acting_house, kReq);
    EXPECT_EQ(Sent(kReq), std::vector<int16_t>{40});
    EXPECT_EQ(engun_haken[kReq].castle, 1);
    EXPECT_EQ(daimyouk_table[kPlayer].keikaku.reinforced, 1);
}

TEST_F(EngunIrai, NoRequestWithoutItsConditions) {
    const std::function<void()> spoil[] = {
        [] { daimyouk_table[kReq].keikaku.command_points = 1; },
        [] { sys_joutai.second_strategy = 1; },
        [] { daimyouk_table[kReq].keikaku.reinforced = 1; },
        [] { daimyouk_table[kReq].keikaku.target_castles[0] = 999; },
        [] { Fixture_Strength(4, 0); },  // the target's owner no stronger
        [] {                             // no candidate joined by road
            for (int16_t c = 0; c < 6; ++c) {
                for (siro_rinsetu& l : siro_table[c].rinsetu)
                    l.neighbour = SIRO_NONE;
            }
            Fixture_Link(0, 1, 10);
        },
    };
    for (const auto& s : spoil) {
        SetUp();
        s();
        Expect_No_Request();
    }
}

TEST_F(EngunIrai, OnlyFriendsOfZeroOrMoreAndNeverTheTempleSect) {
    Kankei(kReq, kPlayer, KANKEI_DOUMEI, -5);
    Kankei(kReq, kAlly, KANKEI_DOUMEI, -5);
    Kankei(kReq, kJisya, KANKEI_DOUMEI, 500);
    General(50, kJisya, 5);
    Expect_No_Request();
    EXPECT_EQ(busho_table[50].engaged, 0);
}

TEST_F(EngunIrai, TheFriendliestAgreeingHouseIsPickedFirst) {
    // House 6 beside the ally, as friendly (the lower id keeps the pick) or friendlier.
    for (const auto& [friendship, sent] : {std::pair{40, 20}, {41, 60}}) {
        SetUp();
        daimyouk_table[kReq].kankei[kPlayer].kind = KANKEI_NASI;
        Fixture_House(6, BUSHO_NONE, 7);
        Fixture_Castle(7, 0, 6);
        Fixture_Link(0, 7, 5);
        Fixture_Link(7, 1, 5);
        General(60, 6, 7);
        Kankei(kReq, 6, KANKEI_DOUMEI, static_cast<int16_t>(friendship));
        Sikou_Engun_Irai(kReq);
        EXPECT_EQ(Sent(kReq), std::vector<int16_t>{static_cast<int16_t>(sent)}) << friendship;
    }
}

}  // namespace
