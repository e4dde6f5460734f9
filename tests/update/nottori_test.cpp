// Takeovers and coups: when they happen, in which order the draws fall, and what a takeover
// leaves of the old house.
#include "update/nottori.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/rule_settei.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "update/fuon_fixture.h"

namespace {

constexpr int8_t kIe = 1;
constexpr int16_t kHead = 11;
constexpr int16_t kHeir = 12;
constexpr int16_t kClan = 7;
constexpr int16_t kLeader = 70;

class NottoriTest : public ::testing::Test {
protected:
    // House 1: head 11 (abilities 0) at main castle 0, heir 12 lord of castle 1, the head lord of
    // castle 2; vassal clan 7 (leader 70 of abilities 100, member 71) at castle 3, clan 8 at
    // castle 4; captain 30. The main castle and castle 2 are worth nothing, the clan's castle 900.
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(0, 0, 10);
        Fuon_House(kIe, 0, 0, 0);
        Fuon_Abilities(kHead, 0);
        Fixture_General(kHeir, kIe, BUSHOG_NONE, MIBUN_YOTUGI);
        Fixture_Heir(kIe, kHeir);
        Fixture_Castle(1, 0, kIe, kHeir).holder_code = 1;
        Fixture_Castle(2, 0, kIe, kHead).holder_code = 0;
        Fixture_Link(0, 2);
        Fuon_Clan(kClan, kIe, kLeader, 3, 900);
        Fuon_Abilities(kLeader, 100);
        Fixture_Member(kClan, 71);
        Fixture_General(71, kIe, kClan);
        Fuon_Clan(8, kIe, 80, 4, 100).loyalty = 100;
        busho& cap = Fixture_General(30, kIe);
        cap.loyalty = 100;
        cap.serving_castle = 0;
        for (int16_t c = 0; c <= 4; ++c)
            siro_table[c].support = 50;
        sys_joutai.player_house = 5;
    }
};

// With no house slot below 99 free no takeover is decided at all.
TEST_F(NottoriTest, NoFreeSlot) {
    for (int h = 0; h < 99; ++h)
        daimyouk_table[h].extinct = 0;
    std::vector<nottori_pair> list(DAIMYOUK_MAX);
    plat::rand_set_state(8);
    Nottori_List(std::span<nottori_pair, DAIMYOUK_MAX>(list.data(), DAIMYOUK_MAX));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(8), 0);
    EXPECT_EQ(list[0].new_house, 255);
}

// The draws: one per vassal clan in group order, then the power test's, then the final chance,
// which is 120 - loyalty x (discipline + 15) / 20 in 201, signed: a clan of loyalty 100 in a house
// of discipline 9 never takes over.
TEST_F(NottoriTest, Chance) {
    struct nottori_case {
        uint8_t loyalty, discipline;
        int draw;  // the final draw modulo 201
        int16_t clan;
    };
    for (const nottori_case c : {nottori_case{100, 9, 0, BUSHOG_NONE}, nottori_case{0, 9, 119, kClan},
                                 nottori_case{0, 9, 120, BUSHOG_NONE}, nottori_case{50, 5, 69, kClan},
                                 nottori_case{50, 5, 70, BUSHOG_NONE}}) {
        bushog_table[kClan].loyalty = c.loyalty;
        daimyouk_table[kIe].keikaku.discipline = c.discipline;
        const uint32_t s = Fixture_Ransuu_Sagasu(4, [&c](const int* d) { return d[3] % 201 == c.draw; });
        plat::rand_set_state(s);
        EXPECT_EQ(Nottori_BushoG_Sentaku(kIe), c.clan) << int{c.loyalty} << " " << c.draw;
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 4);
    }
    // The house's core outweighs the clan ten times over: no final draw.
    Fixture_Strength(0, 9'000 * 15);
    plat::rand_set_state(3);
    EXPECT_EQ(Nottori_BushoG_Sentaku(kIe), BUSHOG_NONE);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(3), 3);
}

// The clan becomes the new house in the free slot and takes all but the main castle and the heirs'
// castles; the old house follows the new one.
TEST_F(NottoriTest, TakeoverCarriedOut) {
    Fixture_House(2, 21, SIRO_NONE);
    Fixture_KankeiPair(kIe, 2, 100, 0, 40);
    Fixture_Kankei(kIe, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    daimyouk_table[kIe].kankei[2].truce = 3;
    siro_table[2].former_countdown = 10;
    Nottori_Exec(kIe, 0, kClan);

    EXPECT_EQ(siro_table[0].house, kIe);
    EXPECT_EQ(siro_table[1].house, kIe);
    for (int16_t c = 0; c <= 4; ++c)
        EXPECT_EQ(siro_table[c].support, 40) << c;
    const siro& direct = siro_table[2];
    EXPECT_EQ(direct.house, 0);
    EXPECT_EQ(direct.lord, kLeader);
    EXPECT_EQ(direct.former_countdown, 40);
    EXPECT_EQ(direct.former_house, kIe);
    EXPECT_EQ(siro_table[3].house, 0);
    EXPECT_EQ(siro_table[3].group, BUSHOG_NONE);
    EXPECT_EQ(siro_table[3].lord, kLeader);
    EXPECT_EQ(siro_table[4].house, 0);
    EXPECT_EQ(siro_table[4].group, 8);

    const daimyouk& b = daimyouk_table[0];
    EXPECT_EQ(b.extinct, 0);
    EXPECT_EQ(b.head, kLeader);
    EXPECT_EQ(b.heirs[0], kLeader);
    EXPECT_EQ(b.heirs[1], 71);
    EXPECT_EQ(b.kankei[kIe].kind, KANKEI_SYUSUJI);
    EXPECT_EQ(daimyouk_table[kIe].kankei[0].kind, KANKEI_MEISYU);
    EXPECT_EQ(b.kankei[2].value, 100);  // the old house's goodwill passes on
    EXPECT_EQ(daimyouk_table[2].kankei[0].value, 100);
    const daimyouk_kankei& old = daimyouk_table[kIe].kankei[2];
    EXPECT_EQ(old.kind, KANKEI_NASI);
    EXPECT_EQ(old.truce, 2);
    EXPECT_EQ(old.value, 70);
    EXPECT_EQ(old.base_value, 35);
    EXPECT_EQ(bushog_table[kClan].free, 1);

    const busho& l = busho_table[kLeader];
    EXPECT_EQ(l.house, 0);
    EXPECT_EQ(l.mibun, MIBUN_TOUSYU);
    EXPECT_EQ(l.group, BUSHOG_NONE);
    EXPECT_EQ(l.residence, 3);
    EXPECT_EQ(busho_table[71].mibun, MIBUN_YOTUGI);
    EXPECT_EQ(busho_table[71].serving_castle, 3);
    const bushog& other = bushog_table[8];
    EXPECT_EQ(other.house, 0);
    EXPECT_EQ(other.loyalty, 70);
    EXPECT_EQ(busho_table[80].house, 0);
    const busho& cap = busho_table[30];
    EXPECT_EQ(cap.house, kIe);
    EXPECT_EQ(cap.loyalty, 70);
    EXPECT_EQ(cap.serving_castle, 0);
}

// A coup needs a head past his prime behind whom an abler heir stands first among the active
// heirs, and a second active heir; then 11 - discipline in 100, none above 10.
TEST_F(NottoriTest, Coup) {
    daimyouk& d = daimyouk_table[kIe];
    d.heirs[0] = kHeir;  // the heir first, the head behind him
    d.heirs[1] = kHead;
    Fuon_Abilities(kHeir, 50);
    busho& head = busho_table[kHead];
    head.birth_year = FIXTURE_YEAR - 59;  // age 60
    head.decline_age = 50;
    EXPECT_TRUE(OieSoudou_Hantei(kIe));
    head.decline_age = 70;  // ten years to go: his prime weighs 20 a year
    EXPECT_FALSE(OieSoudou_Hantei(kIe));
    head.decline_age = 69;
    Fuon_Abilities(kHead, 40);  // 40 x 8 + 20 x 9 = 500 against 400
    EXPECT_FALSE(OieSoudou_Hantei(kIe));
    Fuon_Abilities(kHead, 0);
    EXPECT_TRUE(OieSoudou_Hantei(kIe));
    busho_table[kHeir].absent = 1;  // a single active heir
    EXPECT_FALSE(OieSoudou_Hantei(kIe));
    busho_table[kHeir].absent = 0;
    d.heirs[0] = kHead;  // the head first: nobody stands before him
    d.heirs[1] = kHeir;
    EXPECT_FALSE(OieSoudou_Hantei(kIe));

    const uint32_t zero = Fixture_Ransuu_Sagasu(1, [](const int* x) { return x[0] % 100 == 0; });
    // Discipline 11 first: the coup at 10 takes the head out of play.
    for (const uint8_t discipline : {11, 10}) {
        d.heirs[0] = kHeir;
        d.heirs[1] = kHead;
        d.head = kHead;
        d.keikaku.discipline = discipline;
        std::vector<soudou_pair> list(DAIMYOUK_MAX);
        plat::rand_set_state(zero);
        OieSoudou_List(std::span<soudou_pair, DAIMYOUK_MAX>(list.data(), DAIMYOUK_MAX));
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(zero), 1);
        EXPECT_EQ(list[0].house, discipline == 10 ? kIe : 255) << int{discipline};
    }
}

// The coup: the head leaves play without a successor whatever the options say (and the options are
// left as they were), the first active heir takes his place and his castles; pacts end, alliances
// become pacts, goodwill and loyalty fall.
TEST_F(NottoriTest, CoupCarriedOut) {
    daimyouk& d = daimyouk_table[kIe];
    d.heirs[0] = kHeir;
    d.heirs[1] = kHead;
    Fixture_House(2, 21, SIRO_NONE);
    Fixture_House(3, 31, SIRO_NONE);
    Fixture_Kankei(kIe, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(kIe, 3, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_KankeiPair(kIe, 2, 100, 0, 40);
    daimyouk_table[kIe].kankei[3].truce = 5;
    bushog_table[kClan].loyalty = 50;
    busho_table[30].loyalty = 10;
    rule_settei.successor = 0;  // successors reborn from the scenario's records
    const rule_settei_rec before = rule_settei;
    EXPECT_EQ(OieSoudou_Exec(kIe), kHead);
    EXPECT_EQ(std::memcmp(&before, &rule_settei, sizeof before), 0);
    EXPECT_EQ(busho_table[kHead].dead, 1);
    EXPECT_EQ(d.head, kHeir);
    const busho& h = busho_table[kHeir];
    EXPECT_EQ(h.mibun, MIBUN_TOUSYU);
    EXPECT_EQ(h.residence, 0);
    EXPECT_EQ(siro_table[2].lord, kHeir);
    EXPECT_EQ(siro_table[0].support, 44);  // 50 - 5 - 0.9
    EXPECT_EQ(d.kankei[2].kind, KANKEI_FUSEN);
    EXPECT_EQ(daimyouk_table[2].kankei[kIe].kind, KANKEI_FUSEN);
    EXPECT_EQ(d.kankei[2].value, 79);  // 100 - 20 - 0.9
    EXPECT_EQ(d.kankei[2].base_value, 35);
    EXPECT_EQ(d.kankei[3].kind, KANKEI_NASI);
    EXPECT_EQ(d.kankei[3].truce, 3);
    EXPECT_EQ(bushog_table[kClan].loyalty, 39);  // 50 - 10 - 0.9
    EXPECT_EQ(busho_table[30].loyalty, 7);
}

}  // namespace
