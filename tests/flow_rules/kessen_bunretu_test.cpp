// The split of the player's house: the weakening, the castles moved to the rival, the sides the
// other houses take, and the split date with the progress of the silent years.
#include "flow_rules/kessen_bunretu.h"

#include <gtest/gtest.h>

#include "core/final_battle.h"
#include "flow_rules/kessen_kigen.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

constexpr int8_t kP = 0;
constexpr int8_t kY = 1;
constexpr int8_t kZ = 2;
constexpr int16_t kHead = 1000;
constexpr int16_t kHeadY = 1100;

// P: main castle 0 and castles 1..3 in province 0, castles 10..13 (40k, 30k, 20k, 10k) in
// province 1, each linked to Y's main castle 20 when asked. Y: castle 20 (10k). Z: castle 30 (5k),
// which holds a siege fort before castle 10. P's value 185k: Y must reach 92.5k.
void Split_World(bool linked) {
    Fixture_World_Reset();
    plat::rand_seed(7);
    Fixture_House(kP, kHead, 0);
    Fixture_House(kY, kHeadY, 20);
    Fixture_House(kZ, 1200, 30);
    Fixture_Province(0, 0, 4);
    Fixture_Province(1, 10, 14);
    Fixture_Province(2, 20, 21);
    Fixture_Province(3, 30, 31);
    for (int16_t c = 0; c < 4; ++c) {
        Fixture_Castle(c, 0, kP, kHead);
        Fixture_Strength(c, c == 0 ? 15000 : 10000);
    }
    // The richest castle of the main castle's province, linked to the rival, never moves.
    Fixture_Strength(1, 50000);
    if (linked)
        Fixture_Link(1, 20);
    const int32_t values[] = {40000, 30000, 20000, 10000};
    for (int16_t c = 10; c < 14; ++c) {
        siro& s = Fixture_Castle(c, 1, kP, kHead);
        Fixture_Strength(c, values[c - 10]);
        s.max_level = 50;
        s.level = 50;
        if (linked)
            Fixture_Link(c, 20);
    }
    siro_table[12].level = 5;
    siro_table[10].siege_fort_house = kZ;
    siro_table[10].siege_fort_level = 30;
    siro_table[11].siege_fort_house = kY;
    siro_table[11].siege_fort_level = 40;
    Fixture_Castle(20, 2, kY, kHeadY);
    Fixture_Strength(20, 10000);
    Fixture_Castle(30, 3, kZ, 1200);
    Fixture_Strength(30, 5000);
    for (int16_t g : {kHead, kHeadY, int16_t{1200}})
        Fixture_General(g, busho_table[g].house, BUSHOG_NONE, MIBUN_TOUSYU);
}

TEST(KessenBunretu, RivalTakesCastlesUntilHalfTheValue) {
    Split_World(true);
    Fixture_Kankei(kP, kY, KANKEI_DOUMEI, KANKEI_DOUMEI);
    EXPECT_EQ(Kessen_Daimyouk_Bunretu(kP), kY);
    // 10 (40k), 11 (30k) and 12 (20k): 100k is at least half of 185k.
    for (int16_t c : {10, 11, 12}) {
        EXPECT_EQ(siro_table[c].house, kY) << c;
        EXPECT_EQ(siro_table[c].lord, kHeadY) << c;
    }
    for (int16_t c : {0, 1, 2, 3, 13})
        EXPECT_EQ(siro_table[c].house, kP) << c;
    // Only the rival's own siege fort goes with a moved castle.
    EXPECT_EQ(siro_table[10].siege_fort_house, kZ);
    EXPECT_EQ(siro_table[10].siege_fort_level, 30);
    EXPECT_EQ(siro_table[11].siege_fort_house, -1);
    EXPECT_EQ(siro_table[11].siege_fort_level, 0);
    // The weakening: all but the most valuable direct castle of a province lose a fifth of their
    // maximum level; one that reaches 0 is abandoned.
    EXPECT_EQ(siro_table[10].level, 50);
    EXPECT_EQ(siro_table[11].level, 40);
    EXPECT_EQ(siro_table[12].level, 0);
    EXPECT_EQ(siro_table[12].abandoned, 1);
    EXPECT_EQ(daimyouk_table[kP].kankei[kY].kind, KANKEI_NASI);
    // 95,000 koku left: 9.5 rounds up.
    EXPECT_EQ(daimyouk_table[kP].kokudaka_shown, 10);
}

TEST(KessenBunretu, NoCastleToMoveTheSplitGoesOn) {
    Split_World(false);
    const uint8_t act = daimyouk_table[kP].kankei[kY].act_counter;
    ScriptedDraws script({0, 100, 0, 0});
    EXPECT_EQ(Kessen_Daimyouk_Bunretu(kP), kY);
    for (int16_t c : {0, 1, 2, 3, 10, 11, 12, 13})
        EXPECT_EQ(siro_table[c].house, kP) << c;
    EXPECT_EQ(daimyouk_table[kP].kankei[kY].act_counter, act + 100);
    EXPECT_EQ(daimyouk_table[kY].kankei[kP].act_counter, act + 100);
}

// Y's road neighbour N leans to Y; the others by a draw r and an amount k: r 70 or more toward P,
// below 50 toward Y, 50 to 69 neither.
TEST(KessenBunretu, OtherHousesTakeSides) {
    Split_World(true);
    constexpr int8_t kN = 3;
    Fixture_House(kN, 1300, 40);
    Fixture_Province(4, 40, 41);
    Fixture_Castle(40, 4, kN, 1300);
    Fixture_Link(40, 20);
    for (int8_t h = 4; h <= 5; ++h) {
        Fixture_House(h, static_cast<int16_t>(1300 + h), static_cast<int16_t>(40 + h));
        Fixture_Castle(static_cast<int16_t>(40 + h), 4, h, static_cast<int16_t>(1300 + h));
    }
    Fixture_Province(4, 40, 46);
    for (int8_t a = 0; a < 6; ++a) {
        for (int8_t b = 0; b < 6; ++b)
            Fixture_KankeiValues(a, b, 100, 0, 0);
    }
    // Z (2): r 70, k 5 -> P; N (3): 10 -> Y; house 4: r 49, k 0 -> Y; house 5: r 69 -> none.
    ScriptedDraws script({10, 70, 5, 49, 0, 69, 40});
    Kessen_Kankei_Bunpai(kP, kY);
    struct Case {
        int8_t a;
        int8_t b;
        int value;
    };
    for (const Case& c : {Case{kY, kN, 140}, Case{kP, kZ, 135}, Case{kY, kZ, 100}, Case{kY, 4, 130},
                          Case{kP, 4, 100}, Case{kP, 5, 100}, Case{kY, 5, 100}}) {
        EXPECT_EQ(daimyouk_table[c.a].kankei[c.b].value, c.value) << int{c.a} << "-" << int{c.b};
        EXPECT_EQ(daimyouk_table[c.b].kankei[c.a].value, c.value) << int{c.b} << "-" << int{c.a};
    }
}

// Z leans to both: it becomes Y's ally, then P's subordinate, which clears that alliance and its
// tie to its old overlord; house 3 only toward Y stays Y's ally.
TEST(KessenBunretu, SubordinateOfThePlayerEvenAfterAllyingWithTheRival) {
    Split_World(true);
    Fixture_House(3, 1300, SIRO_NONE);
    Fixture_House(4, 1400, SIRO_NONE);
    Fixture_Province(4, 40, 42);
    Fixture_Castle(40, 4, 3, 1300);
    Fixture_Castle(41, 4, 4, 1400);
    Fixture_Kankei(kZ, 4, KANKEI_MEISYU, KANKEI_JUUZOKU);
    Fixture_Kankei(kZ, 3, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_KankeiValues(kZ, kY, 120, 0, 0);
    Fixture_KankeiValues(kZ, kP, 160, 0, 0);
    Fixture_KankeiValues(3, kY, 101, 0, 0);
    Fixture_KankeiValues(3, kP, 150, 0, 0);
    Kessen_Doumei_Kettei(kP, kY);
    EXPECT_EQ(daimyouk_table[kZ].kankei[kP].kind, KANKEI_MEISYU);
    EXPECT_EQ(daimyouk_table[kP].kankei[kZ].kind, KANKEI_JUUZOKU);
    for (int8_t o : {kY, int8_t{3}, int8_t{4}}) {
        EXPECT_EQ(daimyouk_table[kZ].kankei[o].kind, KANKEI_NASI) << int{o};
        EXPECT_EQ(daimyouk_table[o].kankei[kZ].kind, KANKEI_NASI) << int{o};
    }
    EXPECT_EQ(daimyouk_table[3].kankei[kY].kind, KANKEI_DOUMEI);
    EXPECT_EQ(daimyouk_table[kY].kankei[3].kind, KANKEI_DOUMEI);
    EXPECT_EQ(daimyouk_table[3].kankei[kP].kind, KANKEI_NASI);
}

// The split year from the age of P's head, the time limit twenty years on at the split turn.
TEST(KessenKigen, SplitDateAndTimeLimit) {
    struct Case {
        int birth_year;
        int years;
    };
    for (const Case& c :
         {Case{FIXTURE_YEAR - 49, 10}, Case{FIXTURE_YEAR - 94, 5}, Case{FIXTURE_YEAR - 150, 1}, Case{0, 1}}) {
        Split_World(true);
        busho_table[kHead].birth_year = static_cast<uint16_t>(c.birth_year);
        ScriptedDraws script({13});
        Kessen_Kigen_Set(kP, kY);
        EXPECT_EQ(kessen_settei.split_year, FIXTURE_YEAR + c.years) << c.birth_year;
        EXPECT_EQ(kessen_settei.split_turn, 1) << c.birth_year;
        EXPECT_EQ(kessen_settei.years, c.years) << c.birth_year;
        EXPECT_EQ(sys.limit_year, FIXTURE_YEAR + c.years + 20) << c.birth_year;
        EXPECT_EQ(sys.limit_turn, 1) << c.birth_year;
        EXPECT_EQ(kessen_settei.head_x, kHead);
        EXPECT_FALSE(Kessen_Bunretu_Toutatu());
    }
}

// Five steps a year: turn 5 and the next year's turn 0 show the same percent; the percent stays
// within 0..100 and never divides by zero.
TEST(KessenKigen, Progress) {
    kessen_settei = kessen_settei_rec{};
    kessen_settei.start_year = 1560;
    kessen_settei.start_turn = 2;
    kessen_settei.split_year = 1570;
    kessen_settei.split_turn = 4;
    struct Case {
        int year;
        int turn;
        int percent;
    };
    for (const Case& c : {Case{1560, 2, 0}, Case{1565, 5, 53}, Case{1566, 0, 53}, Case{1570, 4, 100},
                          Case{1571, 0, 100}, Case{1559, 0, 0}}) {
        sys.year = static_cast<uint16_t>(c.year);
        sys.turn = static_cast<uint8_t>(c.turn);
        EXPECT_EQ(Kessen_Sinkou_Get(), c.percent) << c.year << "/" << c.turn;
    }
    // A split at T(start): no division by zero.
    kessen_settei.split_year = 1559;
    kessen_settei.split_turn = 7;
    sys.year = 1560;
    sys.turn = 3;
    EXPECT_LE(Kessen_Sinkou_Get(), 100);
    EXPECT_TRUE(Kessen_Bunretu_Toutatu());
}

}  // namespace
