// Participants, relief and the sally-or-hold choice on small worlds: who is listed, what a house can
// pay, the ratio test, the relief decision and the defending army the choice writes.
#include "battle_ai/engun_kettei.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_ai/syutugeki.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

constexpr int8_t kDef = 1;  // owns the attacked castle 0 and its neighbours 1 to 3
constexpr int8_t kAtt = 2;
constexpr int16_t kCastle = 0;

std::vector<int16_t> Work() {
    return {siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu};
}

busho& General(int16_t g, int8_t house, int16_t at, uint16_t soldiers, int8_t mibun = MIBUN_SAMURAI) {
    busho& b = Fixture_General(g, house, BUSHOG_NONE, mibun);
    b.residence = at;
    b.soldiers = soldiers;
    return b;
}

void World() {
    Fixture_World_Reset();
    Fixture_Province(0, 0, 10);
    Fixture_House(kDef, BUSHO_NONE, kCastle).money = 100000;
    Fixture_House(kAtt, BUSHO_NONE, 5);
    for (int16_t k = 0; k < 4; ++k)
        Fixture_Castle(k, 0, kDef);
    Fixture_Castle(5, 0, kAtt);
    for (int16_t k = 1; k < 4; ++k)
        Fixture_Link(kCastle, k, 1);
    Fixture_GunSlot_Empty();
    kassen = {};
    kassen.mokuteki_siro = kCastle;
    kassen.kassen_siro = kCastle;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    plat::rand_seed(5);
}

class EngunTest : public ::testing::Test {
protected:
    void SetUp() override { World(); }
};

// E x 100 / O against the bands: 200 and more stay, 120 to 199 draw (0 to 79) and stay below
// R - 120, 50 to 119 go out; below 50 a sortie goes out (its own total 0 too).
TEST_F(EngunTest, RatioTest) {
    struct Case {
        uint32_t enemy, own;
        int8_t source;
        std::vector<int> draws;
        int expected;
    };
    const Case cases[] = {
        {200, 100, BATTLE_SOURCE_GUNSLOT, {}, 0},   {120, 100, BATTLE_SOURCE_GUNSLOT, {0}, 1},
        {121, 100, BATTLE_SOURCE_GUNSLOT, {0}, 0},  {199, 100, BATTLE_SOURCE_GUNSLOT, {78}, 0},
        {199, 100, BATTLE_SOURCE_GUNSLOT, {79}, 1}, {50, 100, BATTLE_SOURCE_GUNSLOT, {}, 1},
        {100000, 1, BATTLE_SOURCE_GUNSLOT, {}, 0},  {10, 100, BATTLE_SOURCE_SYUTUJIN, {}, 1},
        {100, 0, BATTLE_SOURCE_SYUTUJIN, {}, 1},    {10, 100, BATTLE_SOURCE_GUNSLOT, {}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        kassen.heisuu_goukei[1] = c.enemy;
        kassen.heisuu_goukei[0] = c.own;
        sys_joutai.battle_source = c.source;
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(Kassen_SyutugekiHiritu_Check(), c.expected) << c.enemy << "/" << c.own;
    }
}

// Below 50 in an army-slot battle the weakest candidates go one at a time until one is left.
TEST_F(EngunTest, RatioBelowFiftyDropsTheWeakest) {
    const uint16_t soldiers[] = {100, 5000, 2000};
    for (int16_t g = 0; g < 3; ++g) {
        General(static_cast<int16_t>(10 + g), kDef, kCastle, soldiers[g]).troop_sources[0] = {-1,
                                                                                              soldiers[g]};
        Kassen_Kouho_Add(static_cast<int16_t>(10 + g));
    }
    kassen.heisuu_goukei[1] = 1000;
    kassen.heisuu_goukei[0] = 100000;
    EXPECT_EQ(Kassen_SyutugekiHiritu_Check(), 1);
    EXPECT_EQ(Work(), std::vector<int16_t>{11});
}

// Relief candidates: more than 250 soldiers, free, at a neighbour castle of the house that has no
// siege fort against it; at most 12.
TEST_F(EngunTest, ReliefCandidates) {
    struct Case {
        const char* name;
        uint16_t soldiers;
        int16_t at;
        uint8_t engaged, illness, fort;
        bool listed;
    };
    const Case cases[] = {
        {"251 soldiers", 251, 1, 0, 0, 0, true},
        {"250 soldiers", 250, 1, 0, 0, 0, false},
        {"committed", 900, 1, 1, 0, 0, false},
        {"ill", 900, 1, 0, 2, 0, false},
        {"fort before his castle", 900, 1, 0, 0, 3, false},
        {"not next to it", 900, 5, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        busho& b = General(20, kDef, c.at, c.soldiers);
        b.engaged = c.engaged;
        b.illness = c.illness;
        siro_table[1].siege_fort_level = c.fort;
        Kassen_EngunBusyo_List(kDef);
        EXPECT_EQ(siji_sagyou.busyo_kazu, c.listed ? 1 : 0) << c.name;
    }
    SetUp();
    for (int16_t g = 0; g < 14; ++g)
        General(static_cast<int16_t>(30 + g), kDef, 2, 1000).troop_sources[1] = {2, 77};
    Kassen_EngunBusyo_List(kDef);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 12);
    EXPECT_EQ(busho_table[30].troop_sources[1].castle, -1);
    EXPECT_EQ(busho_table[43].troop_sources[1].castle, 2);
}

// The cost holds at 65,535; a house without money cannot pay even nothing; house -1 costs 0.
TEST_F(EngunTest, CostAndFunds) {
    daimyouk_table[kDef].rank = 5;
    for (int16_t g = 0; g < 12; ++g) {
        General(static_cast<int16_t>(40 + g), kDef, 1, 1000).march_soldiers = 60000;
        Kassen_Kouho_Add(static_cast<int16_t>(40 + g));
    }
    EXPECT_EQ(Kassen_EngunHiyou_Check(kDef, 1), 65535);
    EXPECT_EQ(Kassen_EngunHiyou_Check(-1, 1), 0);
    EXPECT_EQ(Kassen_EngunHiyou_Check(-1, 0), 0);
    Kassen_EngunHiyou_Seiri(-1);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 12);
    for (int16_t g = 0; g < 12; ++g)
        busho_table[40 + g].march_soldiers = 0;
    daimyouk_table[kDef].money = 0;
    Kassen_EngunHiyou_Seiri(kDef);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0);
    EXPECT_EQ(Kassen_Engun_Kettei(-1), 0);
}

// The castle's holders: house heads to senior generals, never captains, fewest soldiers first.
TEST_F(EngunTest, HoldersOfACastle) {
    General(50, kDef, kCastle, 900, MIBUN_SYUKUSYOU);
    General(51, kDef, kCastle, 300, MIBUN_TOUSYU);
    General(52, kDef, kCastle, 300, MIBUN_KAROU);
    General(53, kDef, kCastle, 100, MIBUN_SAMURAI);
    General(54, kDef, 1, 100, MIBUN_KAROU);
    Kassen_SiroBusyo_List(kCastle);
    EXPECT_EQ(Work(), (std::vector<int16_t>{51, 52, 50}));
    EXPECT_EQ(busho_table[51].engaged, 1);
    EXPECT_EQ(busho_table[53].engaged, 0);
}

// The choice: a fort before the castle keeps an army slot's defenders in; an army of the first 32
// slots leaving the castle defends it; holding writes the 12 holders with the fewest soldiers;
// two groups without houses from the sortie list always sally.
TEST_F(EngunTest, SallyOrHold) {
    Fixture_Gun(kAtt, 0, kCastle, 5, {60});
    General(60, kAtt, 5, 30000);
    for (int16_t g = 0; g < 14; ++g)
        General(static_cast<int16_t>(70 + g), kDef, kCastle, static_cast<uint16_t>(1000 - g), MIBUN_KAROU);
    siro_table[kCastle].siege_fort_level = 1;
    geigeki_gun.found = 1;
    Kassen_Syutugeki_Hantei(kAtt, 0, kCastle);
    EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
    EXPECT_EQ(geigeki_gun.found, 0);
    const gun_slot& d = gun_slot_table[kGunSlotBattleBlock].slot[kGunSlotPlayerSpecial];
    ASSERT_EQ(d.member_count, 12);
    EXPECT_EQ(d.members[0], 83);
    EXPECT_EQ(d.members[11], 72);
    EXPECT_EQ(d.target_castle, kCastle);

    for (int slot : {31, 32}) {
        SetUp();
        Fixture_Gun(kAtt, 0, kCastle, 5, {60});
        General(60, kAtt, 5, 30000);
        Fixture_Gun(kDef, slot, 5, kCastle, {90, 91});
        Kassen_Syutugeki_Hantei(kAtt, 0, kCastle);
        EXPECT_EQ(d.member_count, slot == 31 ? 2 : 0) << slot;
    }

    SetUp();
    siro_table[kCastle].house = -1;
    siro_table[kCastle].group = 7;
    Fixture_Group(7, BUSHOG_GOUZOKU, -1, 95);
    General(95, -1, kCastle, 10).group = 7;
    Fixture_Syutujin(3, kCastle, 5, {60});
    General(60, kAtt, 5, 60000);
    kassen.kougeki_ke = 255;
    kassen.bougyo_ke = 255;
    kassen.kougeki_group = 8;
    kassen.bougyo_group = 7;
    siro_table[kCastle].siege_fort_level = 1;
    sys_joutai.battle_source = BATTLE_SOURCE_SYUTUJIN;
    geigeki_gun.found = 1;
    Kassen_SyutugekiList_Hantei(3, kCastle);
    EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_YASEN);
    // Only the army-slot form clears the encounter flag.
    EXPECT_EQ(geigeki_gun.found, 1);
    EXPECT_EQ(syutujin_table[3].defence.member_count, 1);
    EXPECT_EQ(syutujin_table[3].defence.members[0], 95);
}

// A lord of three castles within reach draws on the first two; one more castle each after.
TEST_F(EngunTest, SallySourcesTakeTwoOwnCastles) {
    General(100, kDef, kCastle, 500);
    General(101, kDef, kCastle, 500);
    for (int16_t k = 1; k < 4; ++k) {
        siro_table[k].lord = 100;
        siro_table[k].garrison = 1000;
    }
    Fixture_Castle(4, 0, kDef).garrison = 800;
    Fixture_Link(kCastle, 4, 1);
    Kassen_SyutugekiKouho_List(kCastle);
    ASSERT_EQ(Work(), (std::vector<int16_t>{100, 101}));
    Kassen_SyutugekiHeisi_Set(kCastle);
    const busho& b = busho_table[100];
    EXPECT_EQ(b.troop_sources[1].castle, 1);
    EXPECT_EQ(b.troop_sources[2].castle, 2);
    EXPECT_EQ(b.troop_sources[5].castle, kCastle);
    EXPECT_EQ(busho_table[101].troop_sources[5].castle, 4);
    EXPECT_EQ(busho_table[101].troop_sources[1].castle, -1);
    EXPECT_EQ(siro_table[3].march_mark, 0);
    EXPECT_EQ(siro_table[4].march_mark, 2);
}

}  // namespace
