#include "data/rinsetu.h"

#include <gtest/gtest.h>

#include "core/kuni.h"
#include "core/query_list_types.h"
#include "core/suiiki.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/touttatu.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

constexpr int8_t H = 1;         // the house asking
constexpr int8_t ALLY = 2;      // military alliance with H
constexpr int8_t OVERLORD = 3;  // H's overlord
constexpr int8_t ENEMY = 4;     // at war with H

// Province 0 holds castles 0-9, province 1 castles 10-19, province 2 castles 20-29.
// H (head 10) owns main castle 0 and castles 1, 3, 6; the ally owns 2; the enemy owns 5.
// Roads: 0-1, 1-2, 2-3, 5-1, 3-6.
class RinsetuWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(0, 0, 10);
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        Fixture_House(H, 10, 0);
        Fixture_House(ALLY, 20, 2);
        Fixture_House(OVERLORD, 30, 7);
        Fixture_House(ENEMY, 40, 5);
        Fixture_Kankei(H, ALLY, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_Kankei(H, OVERLORD, KANKEI_MEISYU, KANKEI_SINJUU);
        Fixture_Kankei(H, ENEMY, KANKEI_KOUSEN, KANKEI_KOUSEN);
        for (int16_t c : {0, 1, 3, 6})
            Fixture_Castle(c, 0, H, 10);
        Fixture_Castle(2, 0, ALLY, 20);
        Fixture_Castle(5, 0, ENEMY, 40);
        Fixture_Castle(7, 0, OVERLORD, 30);
        Fixture_Link(0, 1);
        Fixture_Link(1, 2);
        Fixture_Link(2, 3);
        Fixture_Link(5, 1);
        Fixture_Link(3, 6);
    }
    int16_t Reach(int16_t start, int16_t target) {
        int16_t targets[SIRO_LIST_MAX];
        Short_Ume(targets, -1, SIRO_LIST_MAX);
        targets[0] = target;
        return static_cast<int16_t>(Siro_Touttatu_Check(H, start, targets));
    }
};

TEST_F(RinsetuWorld, FloodFillPassesThroughFriendsOnly) {
    EXPECT_EQ(Reach(1, 3), 1);
    EXPECT_EQ(Reach(1, 6), 1);
    Fixture_Castle(2, 0, -1);  // an ownerless castle is never passed
    EXPECT_EQ(Reach(1, 3), 0);
    Fixture_Castle(2, 0, OVERLORD, 30);  // nor the overlord's
    EXPECT_EQ(Reach(1, 3), 0);
    Fixture_Castle(2, 0, ENEMY, 40);
    EXPECT_EQ(Reach(1, 3), 0);
}

TEST_F(RinsetuWorld, FloodFillStartsAtAnyCastle) {
    EXPECT_EQ(Reach(5, 3), 1);  // the enemy's castle is only the start
    EXPECT_EQ(Reach(5, 5), 0);  // and is never passed itself
    EXPECT_EQ(Reach(1, 1), 1);  // the start enters the list when reached again
}

TEST_F(RinsetuWorld, ReachedDirectCastlesOnly) {
    Fixture_Castle(3, 0, H, 11);       // another lord
    Fixture_Castle(6, 0, H, 10, 100);  // a group's castle
    Fixture_Group(100, BUSHOG_LORD, H, 11).main_castle = 6;
    Fixture_Castle(8, 0, H, 10);  // direct, but not linked
    int16_t castles[SIRO_LIST_MAX];
    EXPECT_EQ(Siro_Touttatu_List(H, 2, castles, 0), 1);
    EXPECT_EQ(castles[0], 1);  // never the main castle 0, castle 3, 6 or the unlinked 8
    EXPECT_EQ(castles[1], -1);
    EXPECT_EQ(last_index.i16, 1);
}

TEST_F(RinsetuWorld, RoadLinkTestsOfOneCastle) {
    EXPECT_EQ(Siro_Rinsetu_Index(1, 5), 2);
    EXPECT_EQ(Siro_Rinsetu_Index(1, 6), 255);
    EXPECT_EQ(Siro_Rinsetu_Check(2, 3), 1);
    // Castle 1: neighbours 0, 2, 5 of which H owns 1 -> 1 of 3.
    EXPECT_EQ(Siro_RinsetuKahansuu_Check(H, 1), 0);
    Fixture_Castle(2, 0, H, 10);  // 2 of 3
    EXPECT_EQ(Siro_RinsetuKahansuu_Check(H, 1), 1);
    Fixture_Link(1, 8);  // 2 of 4
    EXPECT_EQ(Siro_RinsetuKahansuu_Check(H, 1), 0);
    // Castle 9 has no links.
    EXPECT_EQ(Siro_RinsetuZenJisiro_Check(H, 9), 1);
    EXPECT_EQ(Siro_RinsetuJisiro_Check(H, 9), 0);
    EXPECT_EQ(Siro_RinsetuZenJisiro_Check(H, 6), 1);
    EXPECT_EQ(Siro_RinsetuZenJisiro_Check(H, 1), 0);
}

TEST_F(RinsetuWorld, SafeAndStrongCastles) {
    EXPECT_EQ(Siro_RinsetuAnzen_Check(H, 3), 1);  // neighbours 2 (ally) and 6 (own)
    EXPECT_EQ(Siro_RinsetuAnzen_Check(H, 1), 0);  // the enemy's 5 touches it
    EXPECT_EQ(Siro_RinsetuYuusei_Check(H, 1), 0);
    EXPECT_EQ(Siro_RinsetuYuusei_Check(H, 3), 0);  // 1 of 2 is not more than half
    Fixture_Castle(2, 0, H, 10);
    EXPECT_EQ(Siro_RinsetuYuusei_Check(H, 3), 1);
    Fixture_General(10, H).serving_castle = 0;
    EXPECT_EQ(Busyo_TekiRinsetu_Check(H, 10), 0);
    busho_table[10].stationed = 1;
    busho_table[10].stationed_castle = 1;
    EXPECT_EQ(Busyo_TekiRinsetu_Check(H, 10), 1);
    Fixture_General(11, -1);  // stands nowhere: no neighbour at all
    EXPECT_EQ(Busyo_TekiRinsetu_Check(H, 11), 0);
}

TEST_F(RinsetuWorld, NeighboursOfSetsOfCastles) {
    int16_t castles[SIRO_LIST_MAX];
    EXPECT_EQ(Daimyouk_RinsetuTasiro_List(H, castles), 2);
    EXPECT_EQ(castles[0], 2);  // met from castle 1 in slot order
    EXPECT_EQ(castles[1], 5);
    uint8_t houses[DAIMYOUK_LIST_MAX];
    EXPECT_EQ(Daimyouk_RinsetuDaimyouk_List(H, houses), 2);
    EXPECT_EQ(houses[0], ALLY);
    EXPECT_EQ(houses[1], ENEMY);
    EXPECT_EQ(Daimyouk_Rinsetu_Check(H, ENEMY), 1);
    EXPECT_EQ(Daimyouk_Rinsetu_Check(H, OVERLORD), 0);
    int16_t source[SIRO_LIST_MAX];
    Short_Ume(source, -1, SIRO_LIST_MAX);
    source[0] = 2;
    source[1] = 3;
    EXPECT_EQ(SiroList_Rinsetu_List(source, castles), 2);
    EXPECT_EQ(castles[0], 1);
    EXPECT_EQ(castles[1], 6);
    EXPECT_EQ(Siro_RinsetuDaimyouk_List(source, houses), 1);  // not the owner of castle 2
    EXPECT_EQ(houses[0], H);
    Fixture_Castle(6, 0, -1, 50, 200);
    Fixture_Group(200, BUSHOG_GOUZOKU, -1, 50).main_castle = 6;
    int16_t groups[BUSHOG_LIST_MAX];
    EXPECT_EQ(Siro_RinsetuBushog_List(source, groups), 1);
    EXPECT_EQ(groups[0], 200);
    EXPECT_EQ(Siro_RinsetuJousyu_List(10, source, castles), 1);
    EXPECT_EQ(castles[0], 1);
}

TEST_F(RinsetuWorld, ProvinceNeighbours) {
    kuni_table[0].neighbours2[0] = 1;
    kuni_table[1].neighbours2[0] = 0;
    kuni_table[1].neighbours2[1] = 2;
    kuni_table[2].neighbours1[0] = 1;
    kuni_table[2].neighbours2[0] = 1;
    Fixture_Castle(25, 2, ENEMY, 40);
    uint8_t provinces[KUNI_LIST_MAX];
    EXPECT_EQ(Daimyouk_SyuuhenKuni_List(H, provinces), 2);
    EXPECT_EQ(provinces[1], 1);
    KuniList_Kinkou_Add(provinces);
    EXPECT_EQ(provinces[2], 2);
    EXPECT_EQ(Daimyouk_SyuuhenKuni_Check(H, 25), 0);
    EXPECT_EQ(Daimyouk_KinkouSiro_Check(H, 15), 1);  // province 1 touches H's province 0
    EXPECT_EQ(Daimyouk_KinkouSiro_Check(H, 25), 0);
    uint8_t houses[DAIMYOUK_LIST_MAX];
    Fixture_Castle(12, 1, OVERLORD, 30);
    EXPECT_EQ(Daimyouk_SyuuhenDaimyouk_List(H, houses), 3);  // in provinces 0 and 1, not 2
    EXPECT_EQ(Siro_Rinkoku_Check(15, 2), 1);
    EXPECT_EQ(Siro_Rinkoku_Check(5, 2), 255);
    int16_t castles[SIRO_LIST_MAX];
    Short_Ume(castles, -1, SIRO_LIST_MAX);
    castles[0] = 25;
    EXPECT_EQ(SiroList_KuniKinkou_Check(1, castles, 1), 1);  // province 2 lists 1 as a neighbour
    EXPECT_EQ(SiroList_KuniKinkou_Check(0, castles, 1), 0);
}

TEST_F(RinsetuWorld, FloodFillCrossesTheSeaBetweenPortsOfOneGroup) {
    // Ports 0 and 37 share port group 1; no road joins 37 to anything.
    Fixture_Province(3, 30, 40);
    Fixture_Castle(37, 3, H, 10);
    siro_table[0].port_level = 1;
    siro_table[37].port_level = 2;
    siro_table[0].sea_area = 5;  // the sea-area bytes play no part
    siro_table[37].sea_area = 9;
    EXPECT_EQ(Reach(0, 37), 1);
    EXPECT_EQ(Reach(37, 0), 1);
    siro_table[0].port_level = 0;  // level 0 is no port for the walk
    EXPECT_EQ(Reach(0, 37), 0);
    int16_t castles[SIRO_LIST_MAX];
    EXPECT_EQ(Daimyouk_RinsetuSiroKaijou_List(ENEMY, castles), 1);  // only the road neighbour 1
    Fixture_Castle(4, 0, ENEMY, 40).port_level = 1;
    // Then the ports of castle 4's row not its own, ownerless ones included: 0, 14, 32, 37, 38.
    EXPECT_EQ(Daimyouk_RinsetuSiroKaijou_List(ENEMY, castles), 6);
    EXPECT_EQ(castles[1], 0);
    EXPECT_EQ(castles[4], 37);
}

TEST_F(RinsetuWorld, PortWithoutARowIsReportedAndHasNoSeaStep) {
    siro_table[1].port_level = 1;  // castle 1 is no port of the sea-route table
    EXPECT_EQ(kaiiki_route(1), -1);
    EXPECT_EQ(kaiiki_route(5), -1);  // no port at all: answered without a search
    Expect_Hook("海域ルート");
    EXPECT_EQ(Reach(1, 3), 1);  // the roads still carry the walk
    EXPECT_EQ(Hook_Calls("海域ルート"), 1);
    siro_table[0].port_level = 1;
    EXPECT_EQ(kaiiki_route(0), 0);
    EXPECT_EQ(last_index.i16, 0);
}

TEST_F(RinsetuWorld, SeaAreasTheHouseCommands) {
    siro_table[0].sea_area = 3;
    suiiki_table[3].neighbours[0] = 4;
    suiiki_table[3].neighbours[1] = 30;  // 24 or more is no link
    suiiki_table[3].neighbours[2] = 6;
    suiiki_table[3].command[H] = 1;
    suiiki_table[6].command[H] = 1;
    suiiki_table[3].id = 200;  // a bad id byte in the record: the list names the area by its index
    EXPECT_EQ(Siro_Suiiki_Check(0, H), 1);
    EXPECT_EQ(Siro_Suiiki_Check(0, ALLY), 0);
    EXPECT_EQ(Siro_Suiiki_Check(1, H), 0);  // no sea area
    uint8_t areas[SUIIKI_LIST_MAX];
    Siro_SuiikiList_Make(0, H, areas);
    EXPECT_EQ(areas[0], 3);
    EXPECT_EQ(areas[1], 6);
    EXPECT_EQ(areas[2], 255);
    Siro_SuiikiList_Make(0, ALLY, areas);
    EXPECT_EQ(areas[0], 255);
}

}  // namespace
