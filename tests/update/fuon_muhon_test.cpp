// Castle building, clans rising and leaving, captains deserting, and the plot lists tidied after.
#include "update_rules/fuon_muhon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "update/fuon_fixture.h"
#include "update_rules/naiou.h"

namespace {

constexpr int8_t kIe = 1;
constexpr int8_t kTa = 2;
constexpr int16_t kClan = 7;
constexpr int16_t kLeader = 70;

class FuonMuhonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(0, 0, 10);
        Fixture_Province(1, 10, 20);
        Fuon_House(kIe, 0);
        Fuon_House(kTa, 10, 1);
        sys_joutai.player_house = kIe;
    }
};

// Castle building: each castle of the house but those routes merely pass through gains a level up
// to its maximum, then a maximum 1 to 5 higher (at most 99), one draw per castle in id order.
TEST_F(FuonMuhonTest, CastleBuilding) {
    struct tikujou_case {
        uint8_t level, max;
        uint8_t free_passage;
    };
    const tikujou_case cases[] = {{99, 99, 0}, {5, 5, 0}, {3, 10, 0}, {3, 10, 1}, {98, 98, 0}};
    for (int i = 0; i < 5; ++i) {
        siro& s = Fixture_Castle(static_cast<int16_t>(i + 1), 0, kIe);
        s.level = cases[i].level;
        s.max_level = cases[i].max;
        s.abandoned = cases[i].free_passage;
    }
    siro_table[11].level = 3;  // another house's castle
    siro_table[11].max_level = 10;
    siro_table[0].level = siro_table[0].max_level = 50;
    const uint32_t state = 777;
    plat::rand_set_state(state);
    Daimyouk_Tikujou_Sinpo(kIe);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 5);  // castles 0, 1, 2, 3 and 5
    auto raised = [&](uint8_t max, int n) { return std::min(max + Fuon_Draw(state, n) % 100 / 20 + 1, 99); };
    EXPECT_EQ(siro_table[0].level, 50);
    EXPECT_EQ(siro_table[0].max_level, raised(50, 0));
    EXPECT_EQ(siro_table[1].level, 99);
    EXPECT_EQ(siro_table[1].max_level, 99);
    EXPECT_EQ(siro_table[2].level, 5);  // at its maximum: no level, a higher maximum
    EXPECT_EQ(siro_table[2].max_level, raised(5, 2));
    EXPECT_GE(siro_table[2].max_level, 6);
    EXPECT_LE(siro_table[2].max_level, 10);
    EXPECT_EQ(siro_table[3].level, 4);
    EXPECT_EQ(siro_table[3].max_level, raised(10, 3));
    EXPECT_EQ(siro_table[4].level, 3);  // free passage: untouched
    EXPECT_EQ(siro_table[4].max_level, 10);
    EXPECT_EQ(siro_table[5].level, 98);
    EXPECT_EQ(siro_table[5].max_level, 99);
    EXPECT_EQ(siro_table[11].level, 3);
}

// The revolt chance: a clan holding every castle its house counts never rises (no draw), nor one
// whose castles outweigh its house's; a clan holding no castle rises with 1 %.
TEST_F(FuonMuhonTest, RevoltChance) {
    Fuon_Clan(kClan, kIe, kLeader, 3, 50'000);
    siro_table[0].house = kTa;  // the clan's castle is all the house has
    plat::rand_set_state(5);
    EXPECT_FALSE(BushoG_Muhon_Hantei(kClan));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(5), 0);

    // Its castle belongs to another house: its value outweighs the house's, which would wrap.
    siro_table[0].house = kIe;
    siro_table[3].house = kTa;
    plat::rand_set_state(5);
    EXPECT_FALSE(BushoG_Muhon_Hantei(kClan));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(5), 0);

    // No castle: (200 - loyalty) x 0 / D + 1 = 1.
    siro_table[3].group = BUSHOG_NONE;
    siro_table[3].house = kIe;
    const uint32_t zero = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 100 == 0; });
    const uint32_t one = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 100 == 1; });
    plat::rand_set_state(zero);
    EXPECT_TRUE(BushoG_Muhon_Hantei(kClan));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(zero), 1);
    plat::rand_set_state(one);
    EXPECT_FALSE(BushoG_Muhon_Hantei(kClan));

    // Worked through: V 10,000 of W 50,000, discipline 5: D = 40,000, limit (200 - 50) x 10,000
    // / 40,000 + 1 = 38.5, so draws below 38.
    siro_table[3].group = kClan;
    Fixture_Strength(3, 10'000);
    Fixture_Strength(0, 30'000);
    Fixture_Castle(4, 0, kIe, 11);
    Fixture_Strength(4, 10'000);
    daimyouk_table[kIe].keikaku.discipline = 5;
    for (const int draw : {37, 38}) {
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [draw](const int* d) { return d[0] % 100 == draw; });
        plat::rand_set_state(s);
        EXPECT_EQ(BushoG_Muhon_Hantei(kClan), draw < 38) << draw;
    }
}

// A clan of the player's house rises: its castles become ownerless clan castles, its generals
// leave the house; the house loses standing; only the player's clans are listed.
TEST_F(FuonMuhonTest, RevoltCarriedOut) {
    Fuon_Clan(kClan, kIe, kLeader, 3, 0);
    Fixture_Member(kClan, 71);
    Fixture_General(71, kIe, kClan);
    Fuon_Clan(8, kTa, 80, 13, 0);  // another house's clan, which rises too
    siro_table[3].support = 41;
    siro_table[3].public_order = 7;
    Fixture_General(20, kIe).stationed = 1;  // stationed at the clan's castle
    busho_table[20].stationed_castle = 3;
    daimyouk_table[kIe].standing = 4;
    Fixture_GroupSlot(kClan, kTa, 1);
    const uint32_t s =
        Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 100 == 0 && d[1] % 100 == 0; });
    plat::rand_set_state(s);
    int16_t list[BUSHOG_LIST_MAX];
    BushoG_Muhon_List(list);
    EXPECT_EQ(list[0], kClan);
    EXPECT_EQ(list[1], BUSHOG_NONE);
    EXPECT_EQ(bushog_table[8].state, BUSHOG_GOUZOKU);

    const siro& c = siro_table[3];
    EXPECT_EQ(c.house, DAIMYOUK_NONE);
    EXPECT_EQ(c.holder_code, STANDING_GOUZOKU);
    EXPECT_EQ(c.support, 20);
    EXPECT_EQ(c.public_order, 0);
    EXPECT_EQ(busho_table[20].stationed, 0);
    EXPECT_EQ(daimyouk_table[kIe].standing, 3);
    const bushog& g = bushog_table[kClan];
    EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
    EXPECT_EQ(g.house, DAIMYOUK_NONE);
    EXPECT_EQ(g.house_slots[0].house, kIe);
    EXPECT_EQ(g.house_slots[0].kind, 2);
    EXPECT_EQ(g.house_slots[0].value2, 50);
    for (int i = 1; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
        EXPECT_EQ(g.house_slots[i].house, DAIMYOUK_NONE);
    for (int16_t m : {kLeader, int16_t{71}}) {
        EXPECT_EQ(busho_table[m].house, DAIMYOUK_NONE);
        EXPECT_EQ(busho_table[m].group, kClan);
    }
}

// Departures: none from a house of rank 5 or 6 (no draw); otherwise 200 - loyalty in 10,000. The
// clan's castles stay with the house under its head, its generals go masterless.
TEST_F(FuonMuhonTest, Departure) {
    Fuon_Clan(kClan, kIe, kLeader, 3);
    bushog_table[kClan].loyalty = 90;
    for (const uint8_t rank : {5, 6}) {
        daimyouk_table[kIe].rank = rank;
        plat::rand_set_state(9);
        EXPECT_FALSE(BushoG_Taikyo_Hantei(kClan));
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(9), 0);
    }
    daimyouk_table[kIe].rank = 4;
    for (const int draw : {109, 110}) {
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [draw](const int* d) { return d[0] % 10000 == draw; });
        plat::rand_set_state(s);
        EXPECT_EQ(BushoG_Taikyo_Hantei(kClan), draw < 110) << draw;
    }
    siro_table[3].support = 40;
    siro_table[3].former_countdown = 20;  // below 40 / 2 + 0.9: the clan keeps a claim
    BushoG_Taikyo_Exec(kClan);
    const siro& c = siro_table[3];
    EXPECT_EQ(c.house, kIe);
    EXPECT_EQ(c.group, BUSHOG_NONE);
    EXPECT_EQ(c.lord, 11);
    EXPECT_EQ(c.holder_code, 0);
    EXPECT_EQ(c.former_group, kClan);
    EXPECT_EQ(c.former_countdown, 20);
    EXPECT_EQ(c.support, 30);
    EXPECT_EQ(bushog_table[kClan].state, BUSHOG_UNUSED);
    const busho& l = busho_table[kLeader];
    EXPECT_EQ(l.house, DAIMYOUK_NONE);
    EXPECT_EQ(l.mibun, MIBUN_RONIN);
    EXPECT_EQ(l.absent, 1);
    EXPECT_EQ(l.group, BUSHOG_NONE);
    EXPECT_EQ(l.residence, SIRO_NONE);
}

// Desertion: a captain of loyalty 99 in a house of discipline 0 leaves for draws below 76 of 1,000;
// a house of rank 5 or more keeps him without a draw. Alone he makes for a province his house does
// not rule, and is lost when both tries fall on its provinces.
TEST_F(FuonMuhonTest, Desertion) {
    busho& cap = Fixture_General(30, kIe);
    cap.loyalty = 99;
    for (const uint8_t rank : {5, 6}) {
        daimyouk_table[kIe].rank = rank;
        plat::rand_set_state(9);
        EXPECT_FALSE(Busyo_Syuppon_Hantei(30));
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(9), 0);
    }
    daimyouk_table[kIe].rank = 0;
    for (const int draw : {75, 76}) {
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [draw](const int* d) { return d[0] % 1000 == draw; });
        plat::rand_set_state(s);
        EXPECT_EQ(Busyo_Syuppon_Hantei(30), draw < 76) << draw;
    }

    struct syuppon_case {
        int ruled;  // provinces 0 .. ruled-1 are the house's
        bool lost;
    };
    for (const syuppon_case c : {syuppon_case{0, false}, syuppon_case{65, true}}) {
        Fixture_General(30, kIe).wait_count = 18;
        for (int p = 0; p < KUNI_MAX; ++p)
            kuni_table[p].dominant_house = p < c.ruled ? kIe : DAIMYOUK_NONE;
        const uint32_t s = 4321;
        plat::rand_set_state(s);
        EXPECT_EQ(Busyo_Syuppon_Exec(30), 0);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), c.lost ? 3 : 2);
        const busho& b = busho_table[30];
        EXPECT_EQ(b.house, DAIMYOUK_NONE);
        EXPECT_EQ(b.absent, 1);
        EXPECT_EQ(b.mibun, MIBUN_RONIN);
        EXPECT_EQ(b.wait_count, 20);  // raised by 5 to 10, at most 20
        EXPECT_EQ(b.dead, c.lost ? 1 : 0);
        if (!c.lost) {
            EXPECT_EQ(b.stay_province, Fuon_Draw(s, 1) % KUNI_MAX);
        }
        busho_table[30].dead = 0;
    }
}

// A captain of a small group inside the house takes the whole group with him; the list marks
// him, and only the player's deserters are listed.
TEST_F(FuonMuhonTest, DesertionOfASmallGroup) {
    bushog& g = Fixture_Group(5, BUSHOG_INSIDE, kIe, 40);
    Fixture_General(40, kIe, 5).loyalty = 99;
    Fixture_Member(5, 41);
    Fixture_General(41, kIe, 5, MIBUN_SYUKUSYOU).loyalty = 100;
    Fixture_General(50, kTa).loyalty = 99;         // another house's captain
    Fixture_General(60, kIe).loyalty = 100;        // loyal: no draw
    daimyouk_table[kTa].keikaku.discipline = 200;  // certain
    daimyouk_table[kIe].keikaku.discipline = 200;
    std::vector<int16_t> list(BUSHO_LIST_MAX);
    std::vector<uint8_t> whole(BUSHO_MAX, 9);
    Busyo_Syuppon_List(std::span<int16_t, BUSHO_LIST_MAX>(list.data(), BUSHO_LIST_MAX),
                       std::span<uint8_t, BUSHO_MAX>(whole.data(), BUSHO_MAX));
    EXPECT_EQ(list[0], 40);
    EXPECT_EQ(whole[0], 1);
    EXPECT_EQ(list[1], BUSHO_NONE);
    EXPECT_EQ(whole[1], 0);
    EXPECT_EQ(busho_table[50].house, DAIMYOUK_NONE);
    EXPECT_EQ(busho_table[60].house, kIe);
    EXPECT_EQ(g.state, BUSHOG_UNUSED);
    EXPECT_EQ(g.house_slots[0].house, kIe);
    for (int16_t m : {int16_t{40}, int16_t{41}}) {
        EXPECT_EQ(busho_table[m].house, DAIMYOUK_NONE);
        EXPECT_EQ(busho_table[m].group, BUSHOG_NONE);
        EXPECT_EQ(busho_table[m].absent, 1);
    }
}

// The plot lists keep, in order, only the entries of generals still in play in a live group or
// in none.
TEST_F(FuonMuhonTest, PlotListsTidied) {
    Fixture_Group(3, BUSHOG_LORD, kTa, 33);
    Fixture_Group(4, BUSHOG_UNUSED, kTa, 34);
    Fixture_Group(5, BUSHOG_HOUSE, kTa, 35);
    Fixture_Group(6, BUSHOG_INSIDE, kTa, 36).free = 1;
    for (int16_t g = 30; g <= 36; ++g)
        Fixture_General(g, kTa, busho_table[g].group);
    busho_table[31].dead = 1;
    busho_table[32].absent = 1;
    for (int16_t g : {30, 31, 32, 33, 34, 35, 36, 30})
        Fixture_Naiou(kIe, g);
    Naiou_List_Seiri();
    std::vector<int16_t> kept;
    for (const daimyouk_naiou& n : daimyouk_table[kIe].naiou) {
        if (n.general != BUSHO_NONE)
            kept.push_back(n.general);
    }
    EXPECT_EQ(kept, (std::vector<int16_t>{30, 33, 30}));
    for (int16_t g = 30; g <= 36; ++g)
        EXPECT_EQ(Naiou_Mukou_Check(g), g != 30 && g != 33) << g;
}

}  // namespace
