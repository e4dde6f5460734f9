// The three nearness tests of a group toward a house: a road link, a shared province, a
// neighbouring province; castles held for the group itself never count.
#include "update_rules/bushog_kinsetu.h"

#include <gtest/gtest.h>

#include "core/bushog.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

constexpr int16_t kGroup = 5;
constexpr int8_t kIe = 2;

// Group 5 holds castle 10 of province 1; province 1's neighbour is province 2 (castles 20 to 24);
// province 3 (30 to 34) lies apart. House 2 is the house measured.
void Kinsetu_World() {
    Fixture_World_Reset(1560);
    Fixture_Province(1, 10, 15);
    Fixture_Province(2, 20, 25);
    Fixture_Province(3, 30, 35);
    kuni_table[1].neighbours2[0] = 2;
    kuni_table[2].neighbours2[0] = 1;
    Fixture_House(1, BUSHO_NONE, SIRO_NONE);
    Fixture_House(kIe, BUSHO_NONE, SIRO_NONE);
    Fixture_Group(kGroup, BUSHOG_TOZAMA, 1, BUSHO_NONE);
    Fixture_Castle(10, 1, 1, BUSHO_NONE, kGroup);
}

struct Case {
    const char* what;
    void (*set)();
    uint8_t rinsetu;
    uint8_t doukuni;
    uint8_t rinkuni;
};

TEST(BushogKinsetu, NearnessOfAGroupToAHouse) {
    const Case cases[] = {
        {"nothing of the house", [] {}, 0, 0, 0},
        {"a castle of the house on a road from the group's",
         [] {
             Fixture_Castle(31, 3, kIe);
             Fixture_Link(10, 31);
         },
         1, 0, 0},
        {"a castle of the house in the group's province", [] { Fixture_Castle(11, 1, kIe); }, 0, 1, 0},
        {"a castle of the house in a neighbouring province", [] { Fixture_Castle(21, 2, kIe); }, 0, 0, 1},
        {"a castle in a province apart", [] { Fixture_Castle(32, 3, kIe); }, 0, 0, 0},
        {"castles held for the group itself",
         [] {
             Fixture_Castle(11, 1, kIe, BUSHO_NONE, kGroup);
             Fixture_Castle(21, 2, kIe, BUSHO_NONE, kGroup);
             Fixture_Link(10, 21);
         },
         0, 0, 0},
        {"the group's own province as a neighbour of another of its provinces",
         [] {
             Fixture_Castle(20, 2, 1, BUSHO_NONE, kGroup);
             Fixture_Castle(12, 1, kIe);
         },
         0, 1, 1},
        {"another house's castle", [] { Fixture_Castle(11, 1, 3); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Kinsetu_World();
        c.set();
        EXPECT_EQ(BushoG_Rinsetu_Check(kGroup, kIe), c.rinsetu) << c.what;
        EXPECT_EQ(BushoG_DouKuni_Check(kGroup, kIe), c.doukuni) << c.what;
        EXPECT_EQ(BushoG_RinKuni_Check(kGroup, kIe), c.rinkuni) << c.what;
    }
}

TEST(BushogKinsetu, IdsOutsideTheTablesAreNoNeighbours) {
    // Each bad id is reported by the check that met it.
    Expect_Hook("BushoG_Rinsetu_Check", 2);
    Expect_Hook("BushoG_DouKuni_Check", 3);
    Expect_Hook("BushoG_RinKuni_Check", 2);
    Kinsetu_World();
    Fixture_Castle(11, 1, kIe);
    for (int16_t group : {int16_t{-1}, int16_t{1000}}) {
        EXPECT_EQ(BushoG_Rinsetu_Check(group, kIe), 0);
        EXPECT_EQ(BushoG_DouKuni_Check(group, kIe), 0);
        EXPECT_EQ(BushoG_RinKuni_Check(group, kIe), 0);
    }
    EXPECT_EQ(BushoG_DouKuni_Check(kGroup, 102), 0);
}

}  // namespace
