// The end of the first strategy phase for the uprising leaders and the temple followers: growth of
// their castles and troops, their guns, and the followers' sorties.
#include "ai_plan/senryaku_syuuryou.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kSect = DAIMYOUK_JISYA;

class SenryakuSyuuryouTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset(1550);
        Fixture_Kaiiki_Begin();
        for (int8_t p = 1; p <= 3; ++p)
            Fixture_Province(p, static_cast<int16_t>(10 * p), static_cast<int16_t>(10 * p + 10));
        Fixture_House(kSect, BUSHO_NONE, 20);
        Fixture_House(1, BUSHO_NONE, 10);
        Fixture_House(2, BUSHO_NONE, 11);
        Fixture_Castle(20, 2, kSect);
        Fixture_Castle(21, 2, kSect);
    }
    void TearDown() override {
        plat::rand_script_end();
        Fixture_Tables_Restore();
    }
    // A general of the kind given standing at the castle.
    static busho& Kind(int16_t g, int8_t kind, int16_t castle) {
        busho& b = Fixture_General(g, kind >= 4 ? kSect : -1);
        b.fixed_class = kind;
        b.residence = castle;
        return b;
    }
    static void Draws(std::initializer_list<int> d) {
        static std::vector<int> v;
        v = d;
        plat::rand_script_set(v.data(), v.size());
    }
};

// The lords' castles grow while they bear no siege mark; the draw decides the upper half.
TEST_F(SenryakuSyuuryouTest, CastleAndProvisionsGrowth) {
    const struct {
        uint8_t level, max;
        int draw;
        int32_t provisions;
        uint8_t level_after;
        int32_t provisions_after;
    } cases[] = {
        {10, 30, 0, 250, 11, 450},    // below half: +1 without a draw; 250 < 1,100: +200
        {20, 30, 0, 3000, 20, 3100},  // upper half: + draw % 2
        {20, 30, 1, 3000, 21, 3100},   {30, 30, 0, 100000, 30, 100000},  // at the top; provisions at the cap
        {3, 3, 0, 250, 3, 450},                                          // 250 below 100 x 3: +200
        {3, 3, 0, 350, 3, 450},                                          // 350: +100
        {3, 6, 0, 350, 3, 450},                                          // 3 of 6 is not below half: a draw
        {3, 5, 1, 250, 4, 450},                                          // the level first: 250 below 100 x 4
        {5, 100, 0, 99999, 5, 100099},  // maximum 100: the level is left alone
    };
    for (const auto& c : cases) {
        siro& s = Fixture_Castle(30, 3, -1, 100);
        s.level = c.level;
        s.max_level = c.max;
        s.provisions = c.provisions;
        Kind(100, 3, 30);
        Draws({c.draw});
        Senryaku_Syuuryou_Siro_Busho();
        plat::rand_script_end();
        EXPECT_EQ(s.level, c.level_after) << int{c.level} << "/" << int{c.max};
        EXPECT_EQ(s.provisions, c.provisions_after) << int{c.level} << "/" << int{c.max};
    }
    // A besieged castle and a castle whose lord has no kind byte are left as they are.
    siro& s = siro_table[30];
    s.level = 1;
    s.max_level = 30;
    s.siege_fort_level = 5;
    Fixture_Castle(31, 3, 1, 101).level = 1;
    siro_table[31].max_level = 30;
    Fixture_General(101, 1);
    Senryaku_Syuuryou_Siro_Busho();
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(siro_table[31].level, 1);
}

TEST_F(SenryakuSyuuryouTest, Soldiers) {
    const struct {
        uint16_t soldiers, limit, after;
    } cases[] = {
        {2950, 2000, 3000}, {500, 2000, 600}, {2000, 2000, 2050}, {3000, 5000, 3000}, {3500, 5000, 3500}};
    for (const auto& c : cases) {
        busho& b = Kind(100, 3, SIRO_NONE);
        b.soldiers = c.soldiers;
        b.soldier_limit = c.limit;
        Senryaku_Syuuryou_Siro_Busho();
        EXPECT_EQ(b.soldiers, c.after) << c.soldiers;
    }
}

// An uprising leader's guns follow his castle's production, never above his soldiers or his cap;
// the followers' generals gather one a phase from 1542.
TEST_F(SenryakuSyuuryouTest, Guns) {
    const struct {
        int8_t kind;
        uint16_t year, guns, soldiers;
        int16_t production;
        uint16_t after;
    } cases[] = {
        {2, 1550, 12, 1000, 0, 7},     // min(-10, cap 20) / 2 = -5
        {2, 1550, 3, 1000, 0, 0},      // not below 0
        {2, 1550, 25, 1000, 100, 20},  // above the cap (strategy 80: 20): cut, nothing added
        {2, 1550, 10, 1000, 100, 20},  // + min(90, 20) / 2, held to the cap
        {2, 1550, 10, 12, 100, 12},    // never above his soldiers
        {2, 1541, 10, 1000, 100, 10},  // before 1542 k is 0: no change
        {4, 1541, 10, 1000, 0, 10},    // followers: nothing before 1542
        {5, 1541, 10, 1000, 0, 10},   {4, 1542, 10, 1000, 0, 11}, {5, 1550, 9999, 9999, 0, 9999},
    };
    for (const auto& c : cases) {
        sys.year = c.year;
        Fixture_Castle(30, 3, -1).gun_production = c.production;
        busho& b = Kind(100, c.kind, 30);
        b.strategy = 80;
        b.guns = c.guns;
        b.soldiers = c.soldiers;
        const std::array<int16_t, 1> g{100};
        Senryaku_BusyoTeppou_Seityou(g);
        Senryaku_MontoTeppou_Seityou(g);
        EXPECT_EQ(b.guns, c.after) << int{c.kind} << " " << c.year << " " << c.guns;
    }
    // Phase after phase at a castle without production: 5 fewer each time, down to 0. Without a
    // castle only the top cap holds.
    sys.year = 1550;
    Kind(101, 2, SIRO_NONE).guns = 65000;
    busho& b = Kind(100, 2, 30);
    b.guns = 12;
    siro_table[30].gun_production = 0;
    for (uint16_t want : {7, 2, 0, 0}) {
        Senryaku_Syuuryou_Siro_Busho();
        EXPECT_EQ(b.guns, want);
    }
    EXPECT_EQ(busho_table[101].guns, 9999);
}

// Followers in provinces 1 and 3 attack a warring house's castle next to the sect's; each sortie
// sets out from the sect's castle of highest worth among the target's neighbours and takes the
// followers of the province, most soldiers first.
TEST_F(SenryakuSyuuryouTest, SortiesOfTwoProvinces) {
    Fixture_Castle(10, 1, 1);
    Fixture_Castle(30, 3, 2);
    Fixture_Castle(22, 2, kSect);
    Fixture_Link(10, 20);
    Fixture_Link(30, 21);
    Fixture_Link(30, 22);
    Fixture_Strength(21, 500);
    Fixture_Strength(22, 900);
    Fixture_Kankei(1, kSect, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(2, kSect, KANKEI_SYUKUTEKI, KANKEI_KOUSEN);
    Fixture_Castle(12, 1, -1);
    Fixture_Castle(31, 3, -1);
    Kind(200, 4, 12).soldiers = 100;
    Kind(201, 5, 12).soldiers = 300;
    Kind(202, 4, 12).engaged = 1;  // marched this turn: stays
    Kind(203, 4, 31).soldiers = 50;
    busho_table[201].army_work[1] = {31, 700};
    sys_joutai.sortie_count1 = 7;
    Draws({0, 0});
    Senryaku_Syuuryou_Siro_Busho();
    EXPECT_EQ(plat::rand_script_end().missing, 0u);
    EXPECT_EQ(sys_joutai.sortie_count1, 2);
    const gun_slot& a = syutujin_table[0].attack;
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(a.target_castle, 10);
    EXPECT_EQ(a.rally_castle, 20);
    ASSERT_EQ(a.member_count, 2);
    EXPECT_EQ(a.members[0], 201);
    EXPECT_EQ(a.members[1], 200);
    EXPECT_EQ(busho_table[201].army_work[1].castle, -1);  // his lent troops are given back
    EXPECT_EQ(busho_table[201].army_work[1].soldiers, 0);
    const gun_slot& b = syutujin_table[1].attack;
    EXPECT_EQ(b.target_castle, 30);
    EXPECT_EQ(b.rally_castle, 22);
    ASSERT_EQ(b.member_count, 1);
    EXPECT_EQ(b.members[0], 203);
    EXPECT_EQ(syutujin_table[2].attack.state, kGunSlotEmpty);
}

// With no warring neighbour, half the draws make no sortie; the others attack a house with no
// relation to the sect, else a local clan.
TEST_F(SenryakuSyuuryouTest, NeutralNeighbours) {
    const struct {
        bool house_without_relation;
        std::vector<int> draws;
        int16_t target;
    } cases[] = {
        {true, {49}, SIRO_NONE},
        {true, {50, 1}, 13},
        {false, {50, 0}, 14},
        {false, {99, 0}, 14},
    };
    for (const auto& c : cases) {
        SetUp();
        Fixture_Castle(10, 1, 1);
        Fixture_Kankei(1, kSect, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_Castle(11, 1, 2);
        Fixture_Kankei(2, kSect, KANKEI_FUSEN, KANKEI_FUSEN);
        if (c.house_without_relation) {
            Fixture_Castle(13, 1, 2);
            Fixture_Castle(15, 1, 1);
            Fixture_Kankei(2, kSect, KANKEI_NASI, KANKEI_NASI);
        }
        Fixture_Group(7, BUSHOG_GOUZOKU, -1, BUSHO_NONE);
        Fixture_Castle(14, 1, -1, BUSHO_NONE, 7);
        for (int16_t t : {10, 11, 13, 14, 15})
            Fixture_Link(t, 20);
        Kind(200, 4, 12);
        std::vector<int> d = c.draws;
        plat::rand_script_set(d.data(), d.size());
        Senryaku_Jiin_Syutujin(std::array<int16_t, 1>{200});
        EXPECT_EQ(plat::rand_script_end().missing, 0u);
        EXPECT_EQ(sys_joutai.sortie_count1, c.target == SIRO_NONE ? 0 : 1);
        if (c.target != SIRO_NONE) {
            EXPECT_EQ(syutujin_table[0].attack.target_castle, c.target);
        }
    }
}

TEST_F(SenryakuSyuuryouTest, SortieSource) {
    Fixture_Castle(10, 1, 1);
    EXPECT_EQ(Senryaku_JiinSyutujin_Siro_Get(10), SIRO_NONE);
    Fixture_Link(10, 21);
    EXPECT_EQ(Senryaku_JiinSyutujin_Siro_Get(10), 21);  // the only one, whatever its worth
    Fixture_Link(10, 20);
    Fixture_Strength(20, 400);
    Fixture_Strength(21, 400);
    EXPECT_EQ(Senryaku_JiinSyutujin_Siro_Get(10), 20);  // equal worth: the lower id
    siro_table[20].mine = siro_table[21].mine = 0;
    siro_table[20].kokudaka = siro_table[21].kokudaka = 0;
    EXPECT_EQ(Senryaku_JiinSyutujin_Siro_Get(10), SIRO_NONE);  // no worth above 0
}

}  // namespace
