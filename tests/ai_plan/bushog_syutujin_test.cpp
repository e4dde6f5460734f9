// The independent groups at the end of the first strategy phase: growth, guns and the local
// clans' sorties.
#include "ai_plan/bushog_syutujin.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/gun_slot.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int16_t kClan = 5;
constexpr int16_t kLeader = 300;
constexpr int16_t kLord = 301;

// A local clan of two castles (40 held by its leader, 41 by a member, two days apart) beside the
// castle 42 of house 1.
class BushogSyutujinTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset(1560);
        Fixture_Kaiiki_Begin();
        plat::rand_seed(1);
        Fixture_Province(4, 40, 50);
        Fixture_House(1, BUSHO_NONE, 42);
        Fixture_Group(kClan, BUSHOG_GOUZOKU, -1, kLeader);
        Fixture_General(kLeader, -1, kClan).residence = 40;
        Fixture_General(kLord, -1, kClan).residence = 41;
        Fixture_Member(kClan, kLord);
        busho_table[kLeader].soldiers = 800;
        busho_table[kLord].soldiers = 300;
        Clan_Castle(40, kLeader).garrison = 1000;
        Clan_Castle(41, kLord).garrison = 500;
        Fixture_Castle(42, 4, 1);
        Fixture_Link(40, 41, 2);
        Fixture_Link(41, 42, 1);
        Fixture_GroupSlot(kClan, 1, BUSHOG_KANKEI_TEKITAI);
        sys_joutai.player_house = 1;
    }
    void TearDown() override {
        plat::rand_script_end();
        Fixture_Tables_Restore();
    }
    static siro& Clan_Castle(int16_t c, int16_t lord, int16_t group = kClan) {
        siro& s = Fixture_Castle(c, 4, -1, lord, group);
        s.holder_code = STANDING_KUMI;
        s.level = 2;
        s.max_level = 10;
        return s;
    }
    static int16_t Target() {
        const std::array<int16_t, 2> own{40, 41};
        return BushoG_Kougeki_Siro_Sentei(kClan, own);
    }
    static int16_t Pair_Castle(int16_t g, int pair) { return busho_table[g].army_work[pair].castle; }
    static int Pair_Soldiers(int16_t g, int pair) { return busho_table[g].army_work[pair].soldiers; }
};

// The clan attacks the hostile house's castle from its castle beside it, with every member within
// reach; the leader's castle lends to the first general, the member's castle to its lord, less 2 %
// a day of travel. The sortie takes the first free record and is counted.
TEST_F(BushogSyutujinTest, ClanSortie) {
    syutujin_table[0].attack.state = 1;  // a temple sortie already filed
    busho_table[kLord].army_work[3].castle = 99;
    sys_joutai.sortie_count2 = 4;
    Senryaku_Syuuryou_BushoG();
    EXPECT_EQ(sys_joutai.sortie_count2, 1);
    const gun_slot& a = syutujin_table[1].attack;
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(a.player_flag, 1);
    EXPECT_EQ(a.target_castle, 42);
    EXPECT_EQ(a.rally_castle, 41);
    ASSERT_EQ(a.member_count, 2);
    EXPECT_EQ(a.members[0], kLeader);
    EXPECT_EQ(a.members[1], kLord);
    EXPECT_EQ(syutujin_table[2].attack.state, kGunSlotEmpty);

    EXPECT_EQ(Pair_Soldiers(kLeader, 0), 800);
    EXPECT_EQ(Pair_Castle(kLeader, 1), -1);
    EXPECT_EQ(Pair_Castle(kLeader, 5), 40);
    EXPECT_EQ(Pair_Soldiers(kLeader, 5), 960);
    EXPECT_EQ(Pair_Castle(kLord, 1), 41);
    EXPECT_EQ(Pair_Soldiers(kLord, 1), 500);
    EXPECT_EQ(Pair_Castle(kLord, 3), -1);  // emptied before lending
    EXPECT_EQ(Pair_Castle(kLord, 5), -1);
    EXPECT_EQ(siro_table[40].march_mark, 2);
    EXPECT_EQ(siro_table[41].march_mark, 2);
    EXPECT_EQ(siro_table[40].level, 3);  // below half its maximum: one level
    EXPECT_EQ(siro_table[40].provisions, 200);
}

// Every record in use: no sortie, nothing written, no garrison marked.
TEST_F(BushogSyutujinTest, FullSortieTable) {
    for (int r = 0; r < kSyutujinCount; ++r)
        Fixture_Syutujin(r, 10, 11, {7});
    std::vector<syutujin> before(syutujin_table, syutujin_table + kSyutujinCount);
    EXPECT_EQ(BushoG_Syutujin(kClan, 0), 0);
    EXPECT_EQ(std::memcmp(before.data(), syutujin_table, sizeof syutujin_table), 0);
    EXPECT_EQ(siro_table[40].march_mark, 0);
    EXPECT_EQ(siro_table[41].march_mark, 0);
    Senryaku_Syuuryou_BushoG();
    EXPECT_EQ(sys_joutai.sortie_count2, 0);
}

// The stages of the target choice: a besieged own castle first, then hostile houses and wary
// groups; otherwise half the draws give nothing and the rest a neutral neighbour.
TEST_F(BushogSyutujinTest, TargetStages) {
    enum setup { kHostile, kSiege, kWaryGroup, kNeutralGroup, kNeutralHouse, kClanNeighbour };
    const struct {
        setup s;
        std::vector<int> draws;
        int16_t target;
    } cases[] = {
        {kHostile, {}, 42},
        {kSiege, {}, 40},
        {kWaryGroup, {}, 43},
        {kNeutralGroup, {49}, SIRO_NONE},
        {kNeutralGroup, {50}, 43},
        {kNeutralHouse, {50}, 42},
        {kClanNeighbour, {99, 1}, 44},
        {kClanNeighbour, {0}, SIRO_NONE},
    };
    for (const auto& c : cases) {
        SetUp();
        Fixture_Group(6, BUSHOG_GOUZOKU, -1, BUSHO_NONE);
        Clan_Castle(43, BUSHO_NONE, 6);
        Fixture_Link(40, 43);
        bushog& g = bushog_table[kClan];
        if (c.s != kHostile && c.s != kSiege)
            g.house_slots[0].kind = BUSHOG_KANKEI_NASI;
        if (c.s == kSiege)
            siro_table[40].siege_fort_level = 3;
        if (c.s == kWaryGroup || c.s == kNeutralGroup) {
            g.group_slots[0].group = 6;
            g.group_slots[0].value1 = c.s == kWaryGroup ? BUSHOG_KANKEI_KEIKAI : BUSHOG_KANKEI_NASI;
        }
        if (c.s == kClanNeighbour) {
            g.house_slots[0].house = -1;
            Clan_Castle(44, BUSHO_NONE, 7);
            Fixture_Link(41, 44);
        }
        plat::rand_script_set(c.draws.data(), c.draws.size());
        EXPECT_EQ(Target(), c.target) << c.s;
        EXPECT_EQ(plat::rand_script_end().missing, 0u) << c.s;
    }
}

// Firearms: the clan's best general takes guns from each producing castle, at most the years since
// 1540 halved in percent of his soldiers, never above 9,999; each castle gains public order.
TEST_F(BushogSyutujinTest, Guns) {
    const struct {
        uint16_t year, guns;
        uint16_t after;
    } cases[] = {
        {1539, 0, 0},       {1541, 0, 0},  // rate 0
        {1560, 0, 160},                    // 10 % of 800, from each of two castles
        {1600, 0, 352},                    // rate 30 % held to strategy 100 / 8 + 10 = 22 %: 176, twice
        {1560, 9990, 9999},
    };
    for (const auto& c : cases) {
        SetUp();
        sys.year = c.year;
        siro_table[40].gun_production = 11;
        siro_table[41].gun_production = 11;
        siro_table[41].public_order = 200;
        busho& best = busho_table[kLeader];
        best.strategy = 100;
        best.guns = c.guns;
        busho_table[kLord].valour = 99;  // 99 + 0 against the leader's 0 + 100
        BushoG_Teppou_Haibun(kClan);
        EXPECT_EQ(best.guns, c.after) << c.year;
        EXPECT_EQ(busho_table[kLord].guns, 0);
        const bool given = c.after != c.guns;
        EXPECT_EQ(siro_table[40].public_order, given ? 1 : 0) << c.year;
        EXPECT_EQ(siro_table[41].public_order, 200);
    }
}

// Houseless outside vassals grow and arm but never attack; a clan serving a house is not one of
// the independent groups.
TEST_F(BushogSyutujinTest, OnlyHouselessClansAttack) {
    sys.firearms = 1;
    siro_table[40].gun_production = 50;
    bushog_table[kClan].state = BUSHOG_TOZAMA;
    Senryaku_Syuuryou_BushoG();
    EXPECT_EQ(sys_joutai.sortie_count2, 0);
    EXPECT_EQ(syutujin_table[0].attack.state, kGunSlotEmpty);
    EXPECT_EQ(siro_table[40].level, 3);
    EXPECT_GT(busho_table[kLeader].guns, 0);

    SetUp();
    bushog_table[kClan].house = 1;
    Senryaku_Syuuryou_BushoG();
    EXPECT_EQ(sys_joutai.sortie_count2, 0);
    EXPECT_EQ(siro_table[40].level, 2);
}

}  // namespace
