// Independent local clans on small worlds: hostility shared between clans, the clan's castles
// shared among its captains, the offer to serve a strong neighbour and its answer.
#include "update_rules/gouzoku_kizoku.h"

#include <gtest/gtest.h>

#include <string>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/mes_joutai.h"
#include "core/siro.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr uint8_t kNone8 = 255;

// A local clan with its leader (general 100 + group) holding one castle of the value given.
bushog& Clan(int16_t group, int16_t castle, int32_t value) {
    const int16_t leader = static_cast<int16_t>(100 + group);
    Fixture_General(leader, DAIMYOUK_NONE, group, MIBUN_SYUKUSYOU);
    bushog& g = Fixture_Group(group, BUSHOG_GOUZOKU, DAIMYOUK_NONE, leader);
    g.main_castle = castle;
    Fixture_Castle(castle, 0, DAIMYOUK_NONE, leader, group).holder_code = 5;
    Fixture_Strength(castle, value);
    return g;
}

void House(int8_t house, int16_t castle, int32_t value) {
    Fixture_House(house, BUSHO_NONE, castle);
    Fixture_Castle(castle, 0, house);
    Fixture_Strength(castle, value);
}

class GouzokuKizokuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(0, 0, 30);
        mes_joutai = {};
        plat::rand_seed(11);
    }
};

// A clan offers itself only to a house worth more than 20 times itself, with a chance of one
// percent per time above 20, at most 10; no draw below that, nor for a clan of no value.
TEST_F(GouzokuKizokuTest, OfferNeedsTwentyTimes) {
    struct offer_case {
        int32_t clan;
        int32_t house;
        int draw;  // modulo 100
        uint8_t offers;
        int draws;
    };
    const offer_case cases[] = {
        {100, 2000, 0, 0, 0},   {100, 2001, 0, 0, 1},    {100, 2500, 4, 1, 1}, {100, 2500, 5, 0, 1},
        {100, 10'000, 9, 1, 1}, {100, 10'000, 10, 0, 1}, {0, 10'000, 0, 0, 0},
    };
    for (const offer_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.house) + " " + std::to_string(c.draw));
        SetUp();
        Clan(5, 0, c.clan);
        House(2, 1, c.house);
        const uint32_t state = Fixture_Ransuu_Sagasu(1, [&](const int* d) { return d[0] % 100 == c.draw; });
        plat::rand_set_state(state);
        EXPECT_EQ(Gouzoku_Kizoku_Check(5, 2), c.offers);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.draws);
    }
}

// The house a clan would serve: none without a road neighbour, the only neighbour without a draw,
// else the best score of a draw per house (the first house keeps a tie).
TEST_F(GouzokuKizokuTest, ChoiceOfTheHouse) {
    Clan(5, 0, 100);
    EXPECT_EQ(Gouzoku_KizokuSaki_Get(5), kNone8);
    House(2, 1, 1000);
    Fixture_Link(0, 1);
    const uint32_t any = plat::rand_state();
    EXPECT_EQ(Gouzoku_KizokuSaki_Get(5), 2);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(any), 0);

    House(3, 2, 1000);
    Fixture_Link(0, 2);
    struct choice_case {
        int r2, r3;
        uint8_t chosen;
    };
    for (const choice_case& c : {choice_case{50, 50, 2}, choice_case{50, 51, 3}, choice_case{51, 50, 2}}) {
        const uint32_t state =
            Fixture_Ransuu_Sagasu(2, [&](const int* d) { return d[0] % 101 == c.r2 && d[1] % 101 == c.r3; });
        plat::rand_set_state(state);
        EXPECT_EQ(Gouzoku_KizokuSaki_Get(5), c.chosen);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 2);
    }
    // Goodwill toward a house outweighs its draw: (250 + 100) x 75 x 50 beats 100 x 75 x 100.
    Fixture_GroupSlot(5, 3, 0, 250, 0);
    const uint32_t state =
        Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 101 == 50 && d[1] % 101 == 0; });
    plat::rand_set_state(state);
    EXPECT_EQ(Gouzoku_KizokuSaki_Get(5), 3);
    // A clan of no value: the strength term counts 0 and the goodwill decides alone.
    siro_table[0].kokudaka = 0;
    plat::rand_set_state(state);
    EXPECT_EQ(Gouzoku_KizokuSaki_Get(5), 3);
}

// Accepted, the clan serves the house with its castles and generals; sent away, it turns hostile.
TEST_F(GouzokuKizokuTest, AnswerToTheOffer) {
    for (const uint8_t answer : {MES_KOTAE_HAI, MES_KOTAE_IIE}) {
        SCOPED_TRACE(answer);
        SetUp();
        House(2, 1, 5000);
        Clan(5, 0, 100);
        Fixture_General(7, DAIMYOUK_NONE, 5, MIBUN_SAMURAI);
        Fixture_Member(5, 7);
        Fixture_GroupSlot(5, 2, 1, 30, 248);
        mes_joutai.answer = answer;
        Gouzoku_Kizoku_Exec({5, 2});
        const bushog& g = bushog_table[5];
        const bushog_kankei_daimyou& slot = g.house_slots[0];
        if (answer == MES_KOTAE_HAI) {
            EXPECT_EQ(g.state, BUSHOG_TOZAMA);
            EXPECT_EQ(g.house, 2);
            EXPECT_EQ(g.outside_step_mark, 1);
            EXPECT_EQ(slot.kind, 3);
            EXPECT_EQ(slot.value1, 40);
            EXPECT_EQ(slot.value2, 243);
            EXPECT_EQ(siro_table[0].house, 2);
            EXPECT_EQ(siro_table[0].holder_code, 4);
            EXPECT_EQ(busho_table[7].house, 2);
            EXPECT_EQ(busho_table[105].house, 2);
        } else {
            EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
            EXPECT_EQ(g.house, DAIMYOUK_NONE);
            EXPECT_EQ(slot.kind, 2);
            EXPECT_EQ(slot.value1, 0);
            EXPECT_EQ(slot.value2, 250);
            EXPECT_EQ(siro_table[0].house, DAIMYOUK_NONE);
        }
    }
}

// Clans that hold one house as wary or hostile turn hostile to each other; a clan that serves the
// house does not count.
TEST_F(GouzokuKizokuTest, SharedHostility) {
    Clan(5, 0, 10);
    Clan(6, 1, 10);
    Clan(7, 2, 10);
    Fixture_GroupSlot(5, 2, 2);
    Fixture_GroupSlot(6, 3, 0);
    Fixture_GroupSlot(6, 2, 1);
    Fixture_GroupSlot(7, 2, 3);
    bushog& g = bushog_table[5];
    g.group_slots[0] = {6, 0, 9};
    g.group_slots[1] = {7, 0, 9};
    Gouzoku_BushogKankei_Kousin();
    EXPECT_EQ(g.group_slots[0].value1, 2);
    EXPECT_EQ(g.group_slots[0].value2, 9);
    EXPECT_EQ(g.group_slots[1].value1, 0);
    // Clan 6's own slots name clan 5 nowhere: nothing changes there.
    EXPECT_EQ(bushog_table[6].group_slots[0].group, BUSHOG_NONE);
}

// The leader's castles other than the main castle go to the clan's captains, the most valuable to
// the ablest; a castle left over stays with the leader; every one becomes a clan-held castle.
TEST_F(GouzokuKizokuTest, CastlesToCaptains) {
    for (const int captains : {2, 1}) {
        SCOPED_TRACE(captains);
        SetUp();
        bushog& g = Clan(5, 0, 500);
        const int16_t leader = g.leader;
        for (int16_t c : {1, 2, 3}) {
            Fixture_Castle(c, 0, DAIMYOUK_NONE, leader, 5).holder_code = 7;
            Fixture_Strength(c, 100 * c);
        }
        siro_table[3].lord = 9;  // another lord's castle: not shared
        busho& able = Fixture_General(20, DAIMYOUK_NONE, 5, MIBUN_SAMURAI);
        able.valour = 90;
        able.stationed = 1;
        able.stationed_castle = 0;
        able.serving_castle = 0;
        Fixture_Member(5, 20);
        if (captains == 2) {
            Fixture_General(21, DAIMYOUK_NONE, 5, MIBUN_SAMURAI).valour = 40;
            Fixture_Member(5, 21);
        }
        Fixture_General(22, DAIMYOUK_NONE, 5, MIBUN_SYUKUSYOU).valour = 99;  // not a captain
        Fixture_Member(5, 22);
        Gouzoku_SiroHaibun_Exec(5);
        EXPECT_EQ(siro_table[2].lord, 20);
        EXPECT_EQ(siro_table[1].lord, captains == 2 ? 21 : leader);
        EXPECT_EQ(siro_table[1].holder_code, 5);
        EXPECT_EQ(siro_table[2].holder_code, 5);
        EXPECT_EQ(siro_table[0].lord, leader);
        EXPECT_EQ(siro_table[3].holder_code, 7);
        EXPECT_EQ(able.mibun, MIBUN_SYUKUSYOU);
        EXPECT_EQ(able.residence, 2);
        EXPECT_EQ(able.serving_castle, SIRO_NONE);
        EXPECT_EQ(able.stationed, 0);
        EXPECT_EQ(able.stationed_castle, SIRO_NONE);
        EXPECT_EQ(busho_table[22].mibun, MIBUN_SYUKUSYOU);
    }
}

}  // namespace
