// The final great battle's vassal groups: how many and which groups become houses, the territories
// planned for the house-internal ones, and the seating of their generals.
#include "flow_rules/kessen_group.h"

#include <gtest/gtest.h>

#include <set>

#include "core/final_battle.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kP = 0;
constexpr int16_t kHead = 1000;

// The player's house: head 1000, main castle 0 in province 0 (castles 0..3, all direct).
void House_World() {
    Fixture_World_Reset();
    plat::rand_seed(1);
    Fixture_House(kP, kHead, 0);
    Fixture_Province(0, 0, 4);
    for (int16_t c = 0; c < 4; ++c) {
        Fixture_Castle(c, 0, kP, kHead);
        Fixture_Strength(c, 10000);
    }
}

// A state-2 group of the house ruling the castles, its leader lord and resident of the first.
bushog& Ruling_Group(int16_t group, int16_t leader, std::initializer_list<int16_t> castles) {
    bushog& g = Fixture_RulingGroup(group, BUSHOG_LORD, kP, leader, *castles.begin(), 3);
    for (int16_t c : castles) {
        siro& s = siro_table[c];
        s.house = kP;
        s.group = group;
        s.lord = leader;
        s.holder_code = 3;
    }
    return g;
}

// The territories of the one state-2 group chosen.
void Syori_One(int16_t group) {
    std::array<int16_t, KESSEN_GROUP_MAX> groups;
    groups.fill(-1);
    groups[0] = group;
    Kessen_Group_Syori(kP, groups);
}

TEST(KessenGroup, LimitByFreeSlotsAndHouses) {
    struct Case {
        int free_slots;
        int houses;
        int limit;
    };
    for (const Case& c : {Case{8, 1, 8}, Case{8, 90, 8}, Case{50, 51, 10}, Case{60, 41, 20}, Case{96, 5, 30}})
        EXPECT_EQ(Kessen_GroupJougen_Get(c.free_slots, c.houses), c.limit) << c.free_slots << " " << c.houses;
}

// 12 state-2 and 25 state-3 groups, each ruling one castle of its own province, the values a
// permutation: the 30 most valuable become houses whatever their state, and only the state-2 ones
// among them get a planned territory.
TEST(KessenGroup, ThirtyMostValuableBecomeHouses) {
    House_World();
    Fixture_Titles();
    constexpr int kGroups = 37;
    std::set<int16_t> lowest;
    for (int i = 0; i < kGroups; ++i) {
        const int16_t g = static_cast<int16_t>(100 + i);
        const int16_t c = static_cast<int16_t>(10 * (i + 1));
        const int16_t leader = static_cast<int16_t>(1100 + i);
        Fixture_Province(static_cast<int8_t>(i + 1), c, static_cast<int16_t>(c + 1));
        Fixture_Castle(c, static_cast<int8_t>(i + 1), kP);
        bushog& r = Fixture_RulingGroup(g, i < 12 ? BUSHOG_LORD : BUSHOG_TOZAMA, kP, leader, c, 3);
        r.state = i < 12 ? BUSHOG_LORD : BUSHOG_TOZAMA;
        busho_table[leader].court_title = static_cast<int8_t>(i % 3 == 0 ? 5 : KANS_NONE);
        const int rank = (i * 7) % kGroups;
        Fixture_Strength(c, 10000 + 1000 * rank);
        if (rank < kGroups - KESSEN_GROUP_MAX)
            lowest.insert(g);
    }
    Kessen_Group_Sentei(kP);

    std::set<int16_t> planned;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (kessen_siro_keikaku[c] >= 0)
            planned.insert(kessen_siro_keikaku[c]);
    }
    EXPECT_FALSE(planned.empty());
    for (int16_t g : planned) {
        EXPECT_LT(g, 112) << "a state-3 group planned: " << g;
        EXPECT_FALSE(lowest.contains(g)) << g;
    }
    for (int i = 0; i < kGroups; ++i) {
        const int16_t g = static_cast<int16_t>(100 + i);
        const int16_t leader = static_cast<int16_t>(1100 + i);
        int house = -1;
        for (int h = 0; h < 99; ++h) {
            if (daimyouk_table[h].extinct == 0 && daimyouk_table[h].head == leader)
                house = h;
        }
        if (lowest.contains(g)) {
            EXPECT_EQ(house, -1) << g;
            continue;
        }
        ASSERT_GT(house, 0) << g;
        if (busho_table[leader].court_title != KANS_NONE) {
            EXPECT_EQ(daimyouk_table[house].court_title, busho_table[leader].court_title) << g;
        }
    }
}

// Province 1 holds the house's free castles: 10 with a large castle town and 11 with a rich mine,
// which stay with the house, and 12..15. The group A (50) rules castles 20..22 of province 2, whose
// lord is its general 1003; its member 1002 is lord of no castle.
TEST(KessenGroup, TerritoryAroundTheRichestProvince) {
    House_World();
    Fixture_Province(1, 10, 16);
    Fixture_Province(2, 20, 23);
    const int32_t kokudaka[] = {30000, 30000, 50000, 40000, 30000, 20000};
    for (int16_t c = 10; c < 16; ++c) {
        Fixture_Castle(c, 1, kP, kHead);
        Fixture_Strength(c, kokudaka[c - 10]);
        siro_table[c].max_level = static_cast<uint8_t>(60 - 10 * (c - 10));
    }
    siro_table[10].town = 1000;
    siro_table[11].max_mine = 5000;
    siro_table[12].town = 500;
    Ruling_Group(50, 1001, {20, 21, 22});
    for (int16_t c = 20; c < 23; ++c) {
        Fixture_Strength(c, 5000);
        siro_table[c].lord = 1003;
    }
    Fixture_General(1002, kP, 50, MIBUN_SYUKUSYOU).residence = 20;
    Fixture_General(1003, kP, 50, MIBUN_KAROU).residence = 21;
    Fixture_Member(50, 1002);
    Fixture_Member(50, 1003);
    busho_table[1002].leadership = 90;
    busho_table[1003].leadership = 50;

    Syori_One(50);

    for (int16_t c : {0, 1, 10, 11}) {
        EXPECT_EQ(kessen_siro_keikaku[c], KESSEN_KEIKAKU_HONKE) << c;
        EXPECT_EQ(siro_table[c].group, BUSHOG_NONE) << c;
        EXPECT_EQ(siro_table[c].lord, kHead) << c;
    }
    // The main castle has the largest castle town; the ablest general resides at the strongest
    // castle and is lord of it alone; 1003, lord of three castles before, gets the two left.
    EXPECT_EQ(bushog_table[50].main_castle, 12);
    EXPECT_EQ(busho_table[1001].residence, 12);
    const int16_t lords[] = {1001, 1002, 1003, 1003};
    for (int16_t c = 12; c < 16; ++c) {
        EXPECT_EQ(siro_table[c].group, 50) << c;
        EXPECT_EQ(siro_table[c].lord, lords[c - 12]) << c;
        EXPECT_EQ(siro_table[c].holder_code, 3) << c;
    }
    EXPECT_EQ(busho_table[1002].residence, 13);
    EXPECT_EQ(busho_table[1003].residence, 14);
    // Its former castles, free in the plan, fall to the head.
    for (int16_t c = 20; c < 23; ++c) {
        EXPECT_EQ(siro_table[c].group, BUSHOG_NONE) << c;
        EXPECT_EQ(siro_table[c].lord, kHead) << c;
        EXPECT_EQ(siro_table[c].holder_code, MIBUN_TOUSYU) << c;
    }
}

// Group C (60) rules 80 and 81, the richest province's only castles, so it gets no more than it
// had: it takes 60 % more plus one, each the cheapest free castle linked by road to its castles
// (93 only once 90 is its), never the cheaper unlinked 92.
TEST(KessenGroup, TooFewCastlesTakesLinkedCastlesCheapestFirst) {
    House_World();
    Fixture_Province(8, 80, 82);
    Fixture_Province(9, 90, 94);
    Ruling_Group(60, 1001, {80, 81});
    Fixture_Strength(80, 50000);
    Fixture_Strength(81, 50000);
    const int32_t values[] = {2000, 5000, 500, 1000};
    for (int16_t c = 90; c < 94; ++c) {
        Fixture_Castle(c, 9, kP, kHead);
        Fixture_Strength(c, values[c - 90]);
    }
    Fixture_Link(81, 90);
    Fixture_Link(80, 91);
    Fixture_Link(90, 93);
    Syori_One(60);
    for (int16_t c : {80, 81, 90, 91, 93})
        EXPECT_EQ(siro_table[c].group, 60) << c;
    EXPECT_EQ(siro_table[92].group, BUSHOG_NONE);
    EXPECT_EQ(siro_table[92].lord, kHead);
}

// Group B (70) rules three castles but the richest province has one free castle: it is rejected and
// keeps its castles; it takes four more around its main castle 50: the linked 61 and 60 (cheapest
// first, not the cheaper unlinked 70), then the neighbouring province's 70, then castle 10 of its
// region. Each is ruled by it with its leader as lord.
TEST(KessenGroup, RejectedGroupRulesWhatItTakes) {
    House_World();
    Fixture_Province(1, 10, 11);
    Fixture_Province(5, 50, 53);
    Fixture_Province(6, 60, 62);
    Fixture_Province(7, 70, 71);
    Fixture_Castle(10, 1, kP, kHead);
    Fixture_Strength(10, 100000);
    Ruling_Group(70, 1001, {50, 51, 52});
    for (int16_t c = 50; c < 53; ++c)
        Fixture_Strength(c, 1000);
    Fixture_Castle(60, 6, kP, kHead);
    Fixture_Strength(60, 7000);
    Fixture_Castle(61, 6, kP, kHead);
    Fixture_Strength(61, 3000);
    Fixture_Castle(70, 7, kP, kHead);
    Fixture_Strength(70, 1000);
    Fixture_Link(50, 60);
    Fixture_Link(50, 61);
    Fixture_Link(60, 70);
    Fixture_Rinkoku(5, 7);
    Syori_One(70);
    for (int16_t c : {50, 51, 52, 60, 61, 70, 10}) {
        EXPECT_EQ(siro_table[c].group, 70) << c;
        EXPECT_EQ(siro_table[c].lord, 1001) << c;
        EXPECT_EQ(siro_table[c].holder_code, 3) << c;
    }
    EXPECT_EQ(bushog_table[70].main_castle, 50);
    EXPECT_EQ(siro_table[1].lord, kHead);
}

}  // namespace
