// The reach of a march and the lists of the march-out set-up: the target provinces and castles,
// the rally castles, the class of a target's owner, and the candidates who reach the rally castle.
#include <gtest/gtest.h>

#include <vector>

#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/bushog.h"
#include "core/kuni.h"
#include "core/senryaku_syutujin.h"
#include "senryaku_world.h"

namespace {

using namespace senryaku_world;

// Copies a fixed list and its count into a vector for comparison.
template <typename T>
std::vector<int> Ids(const T* list, int count) {
    return std::vector<int>(list, list + count);
}
std::vector<int> Kuni_List() {
    return Ids(siji_sagyou.province_list, siji_sagyou.province_count);
}
std::vector<int> Siro_List() {
    return Ids(siji_sagyou.castle_list, siji_sagyou.castle_count);
}
// The turn's candidate lists of the player's house, then the target provinces.
void Kougeki() {
    Siji_Kouho_Make(H);
    Senryaku_KougekiKuni_Make();
}
std::vector<int> Busyo_Kouho() {
    return Ids(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu);
}

// ---- Reach: a general at castle 0, the step castle 1, the target 4 linked to it at 3 days, the
// target 5 not linked to it ----

struct KyoriCase {
    const char* name;
    uint8_t days;  // from castle 0 to castle 1
    bool sea;      // the sea test toward port 1, else the road test toward the target
    int16_t target;
    int expected;
};

class SenryakuKyori : public SenryakuWorld, public ::testing::WithParamInterface<KyoriCase> {};

// The road case adds the 3-day last step to target 4, so 37 + 3 = 40 passes and 38 + 3 = 41 fails.
// Target 5 has no road from castle 1, and there 35 passes and 36 fails. The sea test toward port 1
// passes at 30 days and fails at 31.
TEST_P(SenryakuKyori, WithinFortyDaysWithTheLastStep) {
    const KyoriCase& c = GetParam();
    Man(10, H, 0);
    Road(0, 1, c.days);
    Road(1, 4, 3);
    const int got =
        c.sea ? Senryaku_KaiKyori_Check(SIRO_NONE, 1, 10) : Senryaku_RikuKyori_Check(c.target, 1, 10);
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Days, SenryakuKyori,
    ::testing::Values(KyoriCase{"RoadStep37", 37, false, 4, 1}, KyoriCase{"RoadStep38", 38, false, 4, 0},
                      KyoriCase{"NoLink35", 35, false, 5, 1}, KyoriCase{"NoLink36", 36, false, 5, 0},
                      KyoriCase{"SeaPort30", 30, true, -1, 1}, KyoriCase{"SeaPort31", 31, true, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The class of a target's owner ----

struct KankeiCase {
    const char* name;
    int8_t kind;
    uint8_t truce;
    uint8_t expected;
};

class SenryakuKankei : public SenryakuWorld, public ::testing::WithParamInterface<KankeiCase> {};

// Each relation kind 2 to 7 gives its own class. With no relation, a peace promise gives 0 and its
// absence gives 255. War gives 255 even with a promise.
TEST_P(SenryakuKankei, ClassOfTheOwner) {
    const KankeiCase& c = GetParam();
    Fixture_Kankei(H, E, c.kind, c.kind);
    Fixture_KankeiValues(H, E, 0, 0, c.truce);
    Fixture_KankeiValues(E, H, 0, 0, c.truce);
    EXPECT_EQ(Siro_KankeiCode_Get(4), c.expected);
    if (c.kind == KANKEI_KOUSEN) {
        // At war the peace promise ends on both sides.
        EXPECT_EQ(daimyouk_table[H].kankei[E].truce, 0);
        EXPECT_EQ(daimyouk_table[E].kankei[H].truce, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SenryakuKankei,
                         ::testing::Values(KankeiCase{"Pact", 2, 0, 1}, KankeiCase{"Alliance", 3, 0, 2},
                                           KankeiCase{"Leader", 4, 0, 7}, KankeiCase{"Subordinate", 5, 0, 3},
                                           KankeiCase{"Vassal", 6, 0, 4}, KankeiCase{"LordsLine", 7, 0, 5},
                                           KankeiCase{"NoneWithPeace", 0, 3, 0},
                                           KankeiCase{"NoneWithoutPeace", 0, 0, 255},
                                           KankeiCase{"WarWithPeace", 1, 3, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

// Castle 6 has no house, its lord 40 has none either, and its group 50 is of outside vassals. The
// class is 255 until the group's slot names H, then 6.
TEST_F(SenryakuWorld, OwnerlessCastleOfOutsideVassalsNamingUs) {
    Fixture_General(40, -1);
    Fixture_Group(50, BUSHOG_TOZAMA, -1, 40);
    Fixture_Castle(6, 1, -1, 40, 50);
    EXPECT_EQ(Siro_KankeiCode_Get(6), 255);
    Fixture_GroupSlot(50, H, 1);
    EXPECT_EQ(Siro_KankeiCode_Get(6), 6);
}

// ---- The target and rally lists: H's head at castle 0; roads 0-1, 0-2 (1 day), 1-4 and 2-5 (3 days)
// into E's province 1. The candidate lists of the turn are built as the turn's start builds them. ----

class SenryakuList : public SenryakuWorld {
protected:
    void SetUp() override {
        SenryakuWorld::SetUp();
        busho_table[0].soldiers = 1000;
        Road(0, 1, 1);
        Road(0, 2, 1);
        Road(1, 4, 3);
        Road(2, 5, 3);
    }
};

TEST_F(SenryakuList, TargetsByRoad) {
    // Lists of another house are rebuilt for the player's.
    Siji_Kouho_Make(E);
    Senryaku_KougekiKuni_Make();
    EXPECT_EQ(Kuni_List(), std::vector<int>{1});
    Senryaku_KougekiSiro_Make(1);
    EXPECT_EQ(Siro_List(), (std::vector<int>{4, 5}));
    // The stale mark in row 0 is cleared by the rally list, and target 4 rallies only at castle 1,
    // its road neighbour.
    siji_sagyou.gyou_sentaku[0] = 7;
    Senryaku_SyuuketuSiro_Make(4);
    EXPECT_EQ(Siro_List(), std::vector<int>{1});
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
}

// Slot 0 already aims at castle 4, so only 5 is offered. Once slot 40 aims at 5 too, province 1
// has nothing left and drops off the list.
TEST_F(SenryakuList, TargetOfAnArmyIsNotOfferedAgain) {
    Fixture_Gun(H, 0, 4, 1, {});
    Kougeki();
    Senryaku_KougekiSiro_Make(1);
    EXPECT_EQ(Siro_List(), std::vector<int>{5});
    Fixture_Gun(H, 40, 5, 2, {});
    Kougeki();
    EXPECT_EQ(Kuni_List(), std::vector<int>{});
}

// E's siege fort on our castle 2 puts our own province 0 on the list after province 1, with castle
// 2 as its only target.
TEST_F(SenryakuList, BesiegedOwnCastleIsATarget) {
    siro_table[2].siege_fort_level = 5;
    siro_table[2].siege_fort_house = E;
    Kougeki();
    EXPECT_EQ(Kuni_List(), (std::vector<int>{1, 0}));
    Senryaku_KougekiSiro_Make(0);
    EXPECT_EQ(Siro_List(), std::vector<int>{2});
}

// Castle 3 a port of sea area 0, whose ships reach E's castle 6; no roads into province 1.
class SenryakuKaijou : public SenryakuWorld {
protected:
    void SetUp() override {
        SenryakuWorld::SetUp();
        busho_table[0].soldiers = 1000;
        Road(0, 3, 1);
        Fixture_Port(3, 1, 0);
        Fixture_Port(6, 1, 0);
        Fixture_SeaAccess(0, H);
        Fixture_SeaRoute(0, {3, 6});
    }
};

// Castle 6 is reached only by the sea route from port 3, which is also its rally castle. Closing
// the province to sea, or a disaster in it, removes it from the list.
TEST_F(SenryakuKaijou, TargetBySeaUnlessTheProvinceIsClosed) {
    Kougeki();
    EXPECT_EQ(Kuni_List(), std::vector<int>{1});
    Senryaku_KougekiSiro_Make(1);
    EXPECT_EQ(Siro_List(), std::vector<int>{6});
    Senryaku_SyuuketuSiro_Make(6);
    EXPECT_EQ(Siro_List(), std::vector<int>{3});
    kuni_table[1].sea_closed = 1;
    Kougeki();
    EXPECT_EQ(Kuni_List(), std::vector<int>{});
    kuni_table[1].sea_closed = 0;
    Fixture_Disaster(1);
    Kougeki();
    EXPECT_EQ(Kuni_List(), std::vector<int>{});
}

// With our province 0 struck, the road targets 4 and 5 are no longer offered either.
TEST_F(SenryakuList, ClosedProvinceOffersNoRoadFromInside) {
    Fixture_Disaster(0);
    Kougeki();
    EXPECT_EQ(Kuni_List(), std::vector<int>{});
}

// General 0 has marched in the first phase and sits stationed at castle 1, recorded in the first
// sortie entry. In the second phase castle 8, two days from castle 1, is listed with castle 4 and
// rallies at castle 1.
TEST_F(SenryakuList, SecondPhaseListsEnemyNeighboursOfEveryProvince) {
    Fixture_Castle(8, 2, E);
    Road(1, 8, 2);
    busho& b = busho_table[0];
    b.acted = 1;
    b.stationed = 1;
    b.stationed_castle = 1;
    senryaku_syutujin[0].castle = 1;
    std::fill(std::begin(senryaku_syutujin[0].generals), std::end(senryaku_syutujin[0].generals), BUSHO_NONE);
    senryaku_syutujin[0].generals[0] = 0;
    sys_joutai.second_strategy = 1;
    Kougeki();
    EXPECT_EQ(Kuni_List(), (std::vector<int>{1, 2}));
    Senryaku_KougekiSiro_Make(1);
    EXPECT_EQ(Siro_List(), (std::vector<int>{4, 8}));
    Senryaku_SyuuketuSiro_Make(8);
    EXPECT_EQ(Siro_List(), std::vector<int>{1});
}

// ---- The candidates of a march from rally castle 1 against castle 4 ----

class SenryakuKouho : public SenryakuList {
protected:
    void SetUp() override {
        SenryakuList::SetUp();
        siji_sagyou.attack_castle = 4;
        siji_sagyou.rally_castle = 1;
    }
};

// General 10 with 9 soldiers is left out, and 11 with 10 is listed after general 0, the head. 11's
// march total is its 10 soldiers.
TEST_F(SenryakuKouho, TenSoldiersMakeACandidate) {
    Man(10, H, 0, 9);
    Man(11, H, 0, 10);
    Siji_Kouho_Make(H);
    Senryaku_SyutujinKouho_Make(1);
    EXPECT_EQ(Busyo_Kouho(), (std::vector<int>{0, 11}));
    EXPECT_EQ(busho_table[11].march_soldiers, 10);
}

// Both generals are lent to H. 21 belongs to E, owner of target castle 4, so only A's 31 at castle
// 7, two days from castle 1, is listed.
TEST_F(SenryakuKouho, LentGeneralNeverMarchesAgainstHisOwnHouse) {
    Man(21, E, 4);
    Man(31, A, 7);
    Road(7, 1, 2);
    engun_haken[H].count = 2;
    engun_haken[H].generals[0] = 21;
    engun_haken[H].generals[1] = 31;
    Siji_Kouho_Make(H);
    Senryaku_SyutujinKouho_Make(1);
    EXPECT_EQ(Busyo_Kouho(), (std::vector<int>{0, 31}));
}

// Of the stationed generals only 12 is offered: 13 has not acted and 14 is stationed at castle 2.
// The head in the armed list is left out too.
TEST_F(SenryakuKouho, SecondPhaseOffersTheStationedWhoMarched) {
    for (int16_t g : {12, 13, 14}) {
        busho& b = Man(g, H, 1);
        b.stationed = 1;
        b.stationed_castle = g == 14 ? 2 : 1;
        b.acted = g == 13 ? 0 : 1;
    }
    Fixture_Gunbi_Kouho({0, 12, 13, 14});
    sys_joutai.second_strategy = 1;
    Senryaku_SyutujinKouho_Make(1);
    EXPECT_EQ(Busyo_Kouho(), std::vector<int>{12});
}

// Rows 1 and 2 mark 11 and 12, which become the whole list. Castle 4's link to castle 1 gets
// road_value 2000, and after the call row 0 reads 2 and row 1 is cleared. With ample money
// leader_or_pay and hai_iie_flag are 1. With money 0 the same members are kept and both are 0.
TEST_F(SenryakuKouho, MembersKeepTheMarkedRowsAndMarkANarrowRoad) {
    Man(10, H, 0, 500);
    Man(11, H, 0, 3000);
    Man(12, H, 0, 800);
    for (siro_rinsetu& l : siro_table[4].rinsetu) {
        if (l.neighbour == 1)
            l.road_value = 2000;
    }
    Busyo_List({10, 11, 12});
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    siji_sagyou.gyou_sentaku[1] = 1;
    siji_sagyou.gyou_sentaku[2] = 1;
    siji_sagyou.chosen_row = -1;
    daimyouk_table[H].money = 1000000;
    Senryaku_SyutujinBusyo_Kettei();
    EXPECT_EQ(Busyo_Kouho(), (std::vector<int>{11, 12}));
    // Captains without a group march at 90 %.
    EXPECT_EQ(busho_table[11].march_soldiers, 2700);
    EXPECT_EQ(busho_table[12].march_soldiers, 720);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 2);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 0);
    EXPECT_EQ(siji_sagyou.leader_or_pay, 1);
    EXPECT_EQ(hai_iie_flag, 1);
    daimyouk_table[H].money = 0;
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[1] = 1;
    Senryaku_SyutujinBusyo_Kettei();
    EXPECT_EQ(Busyo_Kouho(), (std::vector<int>{11, 12}));
    EXPECT_EQ(siji_sagyou.leader_or_pay, 0);
    EXPECT_EQ(hai_iie_flag, 0);
}

TEST_F(SenryakuKouho, AllyBattleListsTheFreeGeneralsAtTheCastleThenAtItsNeighbours) {
    Man(15, H, 0);
    Man(14, H, 1);
    Man(13, H, 1);
    Man(12, H, 1).acted = 1;
    Man(11, H, 1).engaged = 1;
    Man(10, H, 1).illness = 3;
    Man(16, H, 1);
    Fixture_Attach(13, 16);
    Man(17, E, 1);
    Man(18, H, 3);  // no road to castle 1
    // At castle 1 only 13 and 14 are free: 12 acted, 11 is engaged, 10 is ill, 16 is attached and
    // 17 is E's. Then come 0 and 15 from castle 0, which has a road to castle 1, while 18 is not
    // listed.
    Siro_RinsetuBusyo_List(1);
    EXPECT_EQ(Busyo_Kouho(), (std::vector<int>{13, 14, 0, 15}));
}

}  // namespace
