// The holdings consistency passes after a battle, over the small clean world.
#include "data/syoyuu_seiri.h"

#include <gtest/gtest.h>

#include "data/syuufuku_world.h"
#include "platform/random.h"

namespace {

// Group 101 of house 1 is led by the head, 10; it rules castles 1 and 4, whose lord he is; its
// main castle 3, the castle of the battle, has just gone to house 2.
void Tousyu_Group_World() {
    Syuufuku_World_Reset();
    Fixture_Group(101, BUSHOG_LORD, 1, 10).main_castle = 3;
    busho_table[10].group = BUSHOG_NONE;  // the head leads it from outside, as heads do
    Fixture_Castle(1, 0, 1, 10, 101).holder_code = 0;
    Fixture_Castle(4, 1, 1, 10, 101).holder_code = 0;
    Fixture_Castle(3, 0, 2, 20).holder_code = 0;
    kassen.kassen_siro = 3;
    Fixture_General(30, 1, 101).serving_castle = 4;
}

TEST(SiroSyoyuuSeiri, StandingsAttachmentsAndCastlelessGenerals) {
    Syuufuku_Cases_Run(
        {
            {"a senior general who lost his only castle is a captain",
             [] {
                 siro_table[2].house = 2;
                 siro_table[2].lord = 20;
                 siro_table[2].group = -1;
             },
             0, [] { EXPECT_EQ(busho_table[12].mibun, MIBUN_SAMURAI); }},
            {"a general whose master is released keeps no tie to him",
             [] {
                 Fixture_General(30, 1).serving_castle = 2;
                 Fixture_Attach(12, 30);
                 busho_table[12].dead = 1;
             },
             0,
             [] {
                 EXPECT_EQ(busho_table[30].attached_to, -1);
                 EXPECT_EQ(busho_table[12].attached[0], -1);
             }},
            {"a general with no castle takes his house's main castle; the last hundred ids do not",
             [] {
                 Fixture_General(40, 1);
                 Fixture_General(2950, 1);
             },
             0,
             [] {
                 EXPECT_EQ(busho_table[40].serving_castle, 0);
                 EXPECT_EQ(busho_table[2950].serving_castle, -1);
                 EXPECT_EQ(busho_table[2950].absent, 0);
                 EXPECT_EQ(busho_table[2950].house, 1);
             }},
            {"... but never the castle of the battle",
             [] {
                 kassen.kassen_siro = 0;
                 Fixture_General(40, 1);
             },
             0, [] { EXPECT_EQ(busho_table[40].absent, 1); }},
            {"a group left with no active general falls unused",
             [] {
                 Fixture_Group(101, BUSHOG_INSIDE, 1, 40);
                 busho_table[40].group = 101;
             },
             0, [] { EXPECT_EQ(bushog_table[101].state, BUSHOG_UNUSED); }},
        },
        [] {
            Siro_Syoyuu_Seiri();
            return 0;
        });
}

TEST(SiroSyoyuuSeiri, AHeadLedGroupTakesOneOfItsOwnCandidatesAtRandom) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        Tousyu_Group_World();
        plat::rand_seed(seed);
        const int16_t expected = plat::rand_next() % 2 == 0 ? 1 : 4;
        plat::rand_seed(seed);
        Siro_Syoyuu_Seiri();
        EXPECT_EQ(bushog_table[101].main_castle, expected) << seed;
        EXPECT_EQ(bushog_table[101].state, BUSHOG_LORD) << seed;
    }
}

// The head's castles are taken in castle order, whoever holds the castles between them.
TEST(SiroSyoyuuSeiri, AHeadLedGroupsCandidatesStandInCastleOrder) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Tousyu_Group_World();
        Fixture_Castle(6, 1, 1, 10, 101).holder_code = 0;
        Fixture_Castle(7, 1, 1, 10).holder_code = 0;  // his, but not the group's: no candidate
        plat::rand_seed(seed);
        const int16_t candidates[] = {1, 4, 6};
        const int16_t expected = candidates[plat::rand_next() % 3];
        plat::rand_seed(seed);
        Siro_Syoyuu_Seiri();
        EXPECT_EQ(bushog_table[101].main_castle, expected) << seed;
    }
}

TEST(SiroSyoyuuSeiri, GroupsThatLostTheirMainCastle) {
    // One candidate: the group falls back inside its house.
    Tousyu_Group_World();
    siro_table[4].group = -1;
    Siro_Syoyuu_Seiri();
    EXPECT_EQ(bushog_table[101].state, BUSHOG_INSIDE);
    // The head holds no other castle: state 1 without a main castle.
    Tousyu_Group_World();
    siro_table[1].lord = 12;
    siro_table[4].lord = 12;
    siro_table[1].group = siro_table[4].group = -1;
    Siro_Syoyuu_Seiri();
    EXPECT_EQ(bushog_table[101].state, BUSHOG_INSIDE);
    EXPECT_EQ(bushog_table[101].main_castle, -1);
    // A group the head-led rule did not examine has no candidates and takes no pick.
    Tousyu_Group_World();
    bushog_table[101].state = BUSHOG_TOZAMA;
    bushog_table[101].leader = 30;
    plat::rand_seed(3);
    const uint32_t before = plat::rand_state();
    Siro_Syoyuu_Seiri();
    EXPECT_EQ(plat::rand_state(), before);
    EXPECT_NE(bushog_table[101].main_castle, -1);
}

TEST(BusyoHeisiMotoSeiri, PairsNamingNoCastleAreEmptied) {
    Syuufuku_World_Reset();
    for (int16_t g : {13, 30}) {
        Fixture_General(g, 1).serving_castle = 2;
        for (busho_troop_source& t : busho_table[g].troop_sources)
            t = {700, 500};
        busho_table[g].troop_sources[3] = {-1, 200};
    }
    Fixture_Attach(12, 30);
    Busyo_HeisiMoto_Seiri();
    const busho_troop_source* t = busho_table[13].troop_sources;
    for (int pair : {1, 2, 3, 5}) {
        EXPECT_EQ(t[pair].castle, -1) << pair;
        EXPECT_EQ(t[pair].soldiers, 0) << pair;
    }
    for (int pair : {0, 4}) {
        EXPECT_EQ(t[pair].castle, 700) << pair;
        EXPECT_EQ(t[pair].soldiers, 500) << pair;
    }
    EXPECT_EQ(busho_table[30].troop_sources[1].castle, 700);  // attached: not his own troops
}

TEST(BushogKankeiSlotSeiri, SlotsByTheGroupsState) {
    Syuufuku_World_Reset();
    // The lord's group lists another house before its own; the walk ends at its own house's slot.
    bushog_table[100].house_slots[0] = {2, BUSHOG_KANKEI_SERVED, 50, 0};
    bushog_table[100].house_slots[1] = {1, BUSHOG_KANKEI_SERVED, 50, 0};
    bushog_table[100].house_slots[2] = {3, 0, 50, 0};
    Fixture_Group(101, BUSHOG_INSIDE, 2, 40);
    Fixture_GroupSlot(101, 1, BUSHOG_KANKEI_SERVED);
    Bushog_KankeiSlot_Seiri();
    const bushog_kankei_daimyou* lord = bushog_table[100].house_slots;
    EXPECT_EQ(lord[0].house, -1);
    EXPECT_EQ(lord[1].house, 1);
    EXPECT_EQ(lord[1].kind, BUSHOG_KANKEI_SERVED);
    EXPECT_EQ(lord[2].house, 3);
    const bushog_kankei_daimyou* inside = bushog_table[101].house_slots;
    EXPECT_EQ(inside[0].house, 1);
    EXPECT_EQ(inside[0].kind, 0);
    EXPECT_EQ(inside[1].house, 2);
    EXPECT_EQ(inside[1].kind, BUSHOG_KANKEI_SERVED);
}

}  // namespace
