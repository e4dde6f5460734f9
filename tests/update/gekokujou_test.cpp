// Overthrow from below: which houses fall to their clans this turn, the armies, and the outcome
// for the old house, the new one and a banished clan.
#include "update_rules/gekokujou.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "update/fuon_fixture.h"

namespace {

constexpr int8_t kIe = 1;
constexpr int16_t kHead = 11;
constexpr int16_t kClan = 7;
constexpr int16_t kLeader = 70;

class GekokujouTest : public ::testing::Test {
protected:
    // House h (1 by default): head 10h + 1 (abilities 0) at main castle `base` (10h), worth
    // nothing; its clan (7h, leader 70h, abilities 100, loyalty 0) at castle base + 3, worth 900,
    // a road away.
    static void Kamae(int8_t h = kIe, int16_t base = -1, int16_t clan = -1, int16_t leader = -1) {
        if (base < 0)
            base = static_cast<int16_t>(10 * h);
        if (clan < 0)
            clan = static_cast<int16_t>(7 * h);
        if (leader < 0)
            leader = static_cast<int16_t>(70 * h);
        const auto province = static_cast<int8_t>(base / 10);
        Fixture_Province(province, base, static_cast<int16_t>(base + 10));
        Fuon_House(h, base, province, 0);
        Fuon_Abilities(static_cast<int16_t>(10 * h + 1), 0);
        Fuon_Clan(clan, h, leader, static_cast<int16_t>(base + 3), 900).loyalty = 0;
        Fuon_Abilities(leader, 100);
        Fixture_Link(base, static_cast<int16_t>(base + 3), 10);
    }
    void SetUp() override {
        Fixture_World_Reset();
        sys_joutai.player_house = 50;
        sys_joutai.final_battle_mode = 0;
    }
    struct list_result {
        std::vector<uint8_t> houses;
        std::array<int16_t, DAIMYOUK_MAX> clans{};
    };
    static list_result List() {
        list_result r;
        std::array<uint8_t, DAIMYOUK_MAX> houses{};
        Gekokujou_List(houses, r.clans);
        for (uint8_t h : houses) {
            if (h == 255)
                break;
            r.houses.push_back(h);
        }
        return r;
    }
    // A state whose third draw (the final chance of the first candidate) is below 120 of 201.
    static uint32_t Hairu() {
        return Fixture_Ransuu_Sagasu(6, [](const int* d) { return d[2] % 201 < 120 && d[5] % 201 < 120; });
    }
};

// A clan rises with three draws (its leader's weight, the castles' weight, the final chance); never
// in the final battle's mode, against houses 100 and 101, a house whose head is not among its
// heirs, or without a free house slot; never more than the free slots.
TEST_F(GekokujouTest, WhichHousesFall) {
    Kamae(1);
    Kamae(2);
    const uint32_t s = Hairu();
    plat::rand_set_state(s);
    list_result r = List();
    EXPECT_EQ(r.houses, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(r.clans[1], 7);
    EXPECT_EQ(r.clans[2], 14);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 6);

    // One free slot below 99: one overthrow.
    for (int h = 3; h < 99; ++h)
        daimyouk_table[h].extinct = 0;
    plat::rand_set_state(s);
    r = List();
    EXPECT_EQ(r.houses, (std::vector<uint8_t>{1}));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 3);
    daimyouk_table[0].extinct = 0;  // none free
    plat::rand_set_state(s);
    EXPECT_TRUE(List().houses.empty());
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 0);
    for (int h = 0; h < 99; ++h)
        daimyouk_table[h].extinct = h == 1 || h == 2 ? 0 : 1;

    sys_joutai.final_battle_mode = 1;
    plat::rand_set_state(s);
    EXPECT_TRUE(List().houses.empty());
    sys_joutai.final_battle_mode = 0;

    daimyouk_table[2].heirs[0] = BUSHO_NONE;  // house 2's head not among its heirs
    plat::rand_set_state(s);
    EXPECT_EQ(List().houses, (std::vector<uint8_t>{1}));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 3);
}

// Houses 100 and 101 never fall.
TEST_F(GekokujouTest, ShogunAndTempleNever) {
    Kamae(100, 200, 100, 2000);
    Kamae(101, 300, 101, 2010);
    plat::rand_set_state(5);
    EXPECT_TRUE(List().houses.empty());
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(5), 0);
}

// A clan whose main castle lies beyond a travel cost of 25 from the house's, or out of reach, or
// whose leader is ill, is no candidate: no draw for it.
TEST_F(GekokujouTest, TooFarOrIll) {
    Kamae();
    struct tooi_case {
        uint8_t cost;
        bool linked;
        uint8_t ill;
        int draws;
    };
    for (const tooi_case c : {tooi_case{25, true, 0, 2}, tooi_case{26, true, 0, 0},
                              tooi_case{10, false, 0, 0}, tooi_case{10, true, 3, 0}}) {
        for (siro_rinsetu& l : siro_table[10].rinsetu)
            l.neighbour = SIRO_NONE;
        for (siro_rinsetu& l : siro_table[13].rinsetu)
            l.neighbour = SIRO_NONE;
        if (c.linked)
            Fixture_Link(10, 13, c.cost);
        busho_table[kLeader].illness = c.ill;
        plat::rand_set_state(9);
        EXPECT_EQ(Gekokujou_BushoG_Sentaku(kIe), c.draws > 0 ? kClan : BUSHOG_NONE) << int{c.cost};
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(9), c.draws);
    }
}

// The defenders: the active generals at the main castle who are neither ill nor attached, twelve
// at most (the heirs first), the head in front; nobody left means no battle.
TEST_F(GekokujouTest, Armies) {
    Kamae();
    for (int16_t g = 100; g < 114; ++g) {
        Fixture_General(g, kIe).residence = 10;
        busho_table[g].loyalty = static_cast<uint8_t>(g - 100);
    }
    Fixture_General(114, kIe, BUSHOG_NONE, MIBUN_YOTUGI).residence = 10;
    Fixture_Heir(kIe, 114);
    busho_table[113].illness = 2;
    std::array<int16_t, JIKEN_KASSEN_BUSYO_MAX> def{};
    std::array<int16_t, JIKEN_KASSEN_BUSYO_MAX> att{};
    ASSERT_EQ(Gekokujou_Kassen_Junbi(kIe, kClan, def, att), 1);
    // Head, then heir 114, then the most loyal of the rest.
    EXPECT_EQ(def, (std::array<int16_t, 12>{kHead, 114, 112, 111, 110, 109, 108, 107, 106, 105, 104, 103}));
    EXPECT_EQ(att[0], kLeader);
    EXPECT_EQ(att[1], -1);

    // All ill or attached: nobody defends.
    for (int16_t g = 100; g <= 114; ++g)
        busho_table[g].illness = 1;
    busho_table[kHead].attached_to = 100;
    EXPECT_EQ(Gekokujou_Kassen_Junbi(kIe, kClan, def, att), 0);
    EXPECT_EQ(def[0], -1);
}

// The usurper wins: the clan becomes the house in the first free slot, the old house's castles
// and captains pass to it, the two houses are sworn enemies; the old house lives on without castles
// while an heir of it is alive, and is ruined with its heir list cleared otherwise.
TEST_F(GekokujouTest, UsurperWins) {
    for (const bool heir_alive : {true, false}) {
        SCOPED_TRACE(heir_alive);
        SetUp();
        Kamae();
        Fixture_Castle(14, 1, kIe, kHead).holder_code = 0;
        busho& cap = Fixture_General(30, kIe);
        cap.loyalty = 50;
        daimyouk& d = daimyouk_table[kIe];
        d.money = 5'000;
        if (!heir_alive)
            busho_table[kHead].dead = 1;
        plat::rand_set_state(2);
        EXPECT_EQ(Gekokujou_Kekka_Exec(kIe, kClan, GEKOKUJOU_MUBOUBI), 0);
        const daimyouk& b = daimyouk_table[0];
        EXPECT_EQ(b.extinct, 0);
        EXPECT_EQ(b.head, kLeader);
        EXPECT_EQ(b.kankei[kIe].kind, KANKEI_SYUKUTEKI);
        EXPECT_EQ(d.kankei[0].kind, KANKEI_SYUKUTEKI);
        EXPECT_EQ(d.kankei[0].act_counter, 100);
        for (int16_t c : {int16_t{10}, int16_t{13}, int16_t{14}})
            EXPECT_EQ(siro_table[c].house, 0) << c;
        EXPECT_EQ(siro_table[10].lord, kLeader);
        EXPECT_EQ(busho_table[30].house, 0);
        EXPECT_EQ(busho_table[30].loyalty, 40);
        EXPECT_EQ(d.main_castle, SIRO_NONE);
        EXPECT_EQ(d.money, 500);
        EXPECT_EQ(d.fall_count, 20);
        EXPECT_EQ(busho_table[kHead].absent, heir_alive ? 1 : 0);
        EXPECT_EQ(d.extinct, heir_alive ? 0 : 1);
        EXPECT_EQ(d.heirs[0], heir_alive ? kHead : BUSHO_NONE);
        if (heir_alive) {
            EXPECT_EQ(kousin_sinkou.siro_nasi_list[0], kIe);
        }
    }
}

// The usurper beaten or held off: his clan is banished, its castles come under the head as direct
// castles, and it waits as a remnant for 20 turns.
TEST_F(GekokujouTest, UsurperBanished) {
    for (const uint8_t result : {GEKOKUJOU_HAIBOKU, GEKOKUJOU_BOUEI}) {
        SetUp();
        Kamae();
        busho& l = busho_table[kLeader];
        l.stipend = 9'000;
        EXPECT_EQ(Gekokujou_Kekka_Exec(kIe, kClan, result), 255);
        const siro& c = siro_table[13];
        EXPECT_EQ(c.house, kIe);
        EXPECT_EQ(c.group, BUSHOG_NONE);
        EXPECT_EQ(c.lord, kHead);
        EXPECT_EQ(c.holder_code, 0);
        const bushog& g = bushog_table[kClan];
        EXPECT_EQ(g.state, BUSHOG_HOUSE);
        EXPECT_EQ(g.wait_count, 20);
        EXPECT_EQ(g.house, DAIMYOUK_NONE);
        EXPECT_EQ(g.main_castle, SIRO_NONE);
        EXPECT_EQ(l.absent, 1);
        EXPECT_EQ(l.house, DAIMYOUK_NONE);
        EXPECT_EQ(l.group, BUSHOG_NONE);
        EXPECT_EQ(l.stipend, 1000);
    }
}

// Whether a group stays loyal to the old order: d below a draw modulo d + e - 1; with nothing to
// weigh no draw, and it keeps its place.
TEST_F(GekokujouTest, LoyalToTheOldOrder) {
    Kamae();
    Fuon_Abilities(kLeader, 0);
    plat::rand_set_state(4);
    EXPECT_FALSE(Gekokujou_Tyuusei_Hantei(kHead, kClan));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(4), 0);
    Fuon_Abilities(kLeader, 10);  // e = 40, d = 0: below any draw modulo 39 but 0
    for (const int draw : {0, 1}) {
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [draw](const int* x) { return x[0] % 39 == draw; });
        plat::rand_set_state(s);
        EXPECT_EQ(Gekokujou_Tyuusei_Hantei(kHead, kClan), draw > 0);
    }
}

}  // namespace
