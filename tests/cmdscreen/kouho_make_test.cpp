// The candidate lists of a house's turn, the strategy lists, and the army-slot and commander
// questions they ask, on one small world built in code.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/senryaku_kouho_make.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/gun_slot.h"
#include "core/kougeki_siro.h"
#include "core/senryaku_kouho.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_kouho.h"
#include "core/sys_joutai.h"
#include "data/kaiiki_route.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t H = 1;  // the player's house, acting
constexpr int8_t O = 2;  // another house
constexpr int8_t C = 3;  // a computer house

template <typename T>
std::vector<int> Ids(const T* list, int count) {
    return std::vector<int>(list, list + count);
}

// Provinces 0 (castles 0-2), 1 (3-5) and 2 (6, 7). House H holds 0, 1 and 4, rules provinces 0 and
// 2; O holds 2, 3, 6 and 7; C holds 5. Roads 0-1, 0-2, 1-2, 4-3, 4-6. Castle 1 is a port in sea
// area 0 (open to H) whose route reaches 2, 7 and 0; castle 5 is a port in sea area 1 (open to C
// only) reaching 6 and 0.
// Generals: 0 H's head and 1 a commander at castle 0; 2 attached to 1; 3 of H's outside-vassal
// group at castle 4; 4 serving at castle 4, held for outside vassals; 5 and 6 without a house in a
// local clan and a group that became a house, both named as H's; 7 without a house in a group
// serving H, at castle 1; 8, 9 and 10 of O (9 already plotted against, 10 absent); 11 H's, dead.
class KouhoWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_GunSlot_Empty();
        Fixture_Province(0, 0, 3);
        Fixture_Province(1, 3, 6);
        Fixture_Province(2, 6, 8);
        Fixture_House(H, 0, 0);
        Fixture_House(O, 8, 2);
        Fixture_House(C, -1, 5);
        for (int16_t c : {0, 1, 4})
            Fixture_Castle(c, siro_table[c].province, H);
        for (int16_t c : {2, 3, 6, 7})
            Fixture_Castle(c, siro_table[c].province, O);
        Fixture_Castle(5, 1, C);
        kuni_table[0].dominant_house = H;
        kuni_table[2].dominant_house = H;
        Fixture_Link(0, 1, 3);
        Fixture_Link(0, 2, 3);
        Fixture_Link(1, 2, 3);
        Fixture_Link(4, 3, 3);
        Fixture_Link(4, 6, 3);
        Fixture_Port(1, 5, 0);
        Fixture_Port(5, 5, 1);
        Fixture_SeaAccess(0, H);
        Fixture_SeaAccess(1, C);
        Fixture_SeaRoute(0, {1, 2, 7, 0});
        Fixture_SeaRoute(1, {5, 6, 0});

        At(Fixture_General(0, H, BUSHOG_NONE, MIBUN_TOUSYU), 0);
        At(Fixture_General(1, H), 0).army_leader = 1;
        At(Fixture_General(2, H), 1);
        Fixture_Attach(1, 2);
        Fixture_Group(10, BUSHOG_TOZAMA, H, 3);
        At(Fixture_General(3, H, 10), 4);
        Fixture_General(4, H).serving_castle = 4;
        siro_table[4].holder_code = 4;
        Fixture_Group(11, BUSHOG_GOUZOKU, H, 5);
        At(Fixture_General(5, -1, 11), 1);
        Fixture_Group(12, BUSHOG_HOUSE, H, 6);
        At(Fixture_General(6, -1, 12), 1);
        Fixture_Group(13, BUSHOG_INSIDE, H, 7);
        At(Fixture_General(7, -1, 13), 1);
        At(Fixture_General(8, O), 2);
        At(Fixture_General(9, O), 2).plot_mark = 1;
        At(Fixture_General(10, O), 3).absent = 1;
        At(Fixture_General(11, H), 0).dead = 1;

        sys_joutai.player_house = H;
        sys_joutai.acting_house = H;
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    static busho& At(int16_t general, int16_t castle) { return At(busho_table[general], castle); }
    static busho& At(busho& b, int16_t castle) {
        b.residence = castle;
        return b;
    }
};

struct KouhoCase {
    const char* name;
    int8_t state;
    bool closed;  // province 1 closed to marches
    std::vector<int> owned_provinces;
    std::vector<int> own_castles;
    std::vector<int> neighbours;
    std::vector<int> generals;
    std::vector<int> marked;  // generals with the plot-target mark
};

void PrintTo(const KouhoCase& k, std::ostream* os) {
    *os << k.name;
}

class KouhoTurn : public KouhoWorld, public ::testing::WithParamInterface<KouhoCase> {};

TEST_P(KouhoTurn, ListsOfTheHouseFollowThePhase) {
    const KouhoCase& k = GetParam();
    sys_joutai.game_state = k.state;
    Fixture_Disaster(1, k.closed);
    siji_kouho.ruled_province_count = 9;
    Siji_Kouho_Make(H);

    EXPECT_EQ(Ids(siji_kouho.ruled_provinces, siji_kouho.ruled_province_count), (std::vector<int>{0, 2}));
    EXPECT_EQ(Ids(siji_kouho.owned_provinces, siji_kouho.owned_province_count), k.owned_provinces);
    EXPECT_EQ(Ids(siji_kouho.own_castles, siji_kouho.own_castle_count), k.own_castles);
    EXPECT_EQ(Ids(siji_kouho.road_neighbours, siji_kouho.road_neighbour_count), k.neighbours);
    // Castle 2 is reached by sea as well, but stays among the road neighbours only.
    EXPECT_EQ(Ids(siji_kouho.sea_castles, siji_kouho.sea_castle_count), (std::vector<int>{7}));
    EXPECT_EQ(siji_kouho.reserved_count, 0);
    EXPECT_EQ(siji_kouho.reserved_castles[0], -1);
    EXPECT_EQ(Ids(siji_kouho.generals, siji_kouho.general_count), k.generals);
    std::vector<int> marked;
    for (int g = 0; g < BUSHO_MAX; ++g) {
        if (siji_kouho.plot_target[g] != 0)
            marked.push_back(g);
    }
    EXPECT_EQ(marked, k.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, KouhoTurn,
    ::testing::Values(
        // Politics: attached generals, outside vassals and those at an outside group's castle too.
        KouhoCase{"Politics", GAME_STATE_NAISEI, false, {0, 1}, {0, 1, 4}, {2, 3, 6}, {0, 1, 2, 3, 4, 7}, {}},
        KouhoCase{"PoliticsClosedProvince",
                  GAME_STATE_NAISEI,
                  true,
                  {0, 1},
                  {0, 1, 4},
                  {2, 3, 6},
                  {0, 1, 2, 3, 4, 7},
                  {}},
        // Armaments: none of them. The marks go by a general's own house byte: the houseless are
        // marked whatever group they are in.
        KouhoCase{
            "Armaments", GAME_STATE_GUNBI, false, {0, 1}, {0, 1, 4}, {2, 3, 6}, {0, 1, 7}, {5, 6, 7, 8}},
        // Strategy: the outside vassal at an open castle marches; a closed province gives nothing.
        KouhoCase{"Strategy", GAME_STATE_SENRYAKU, false, {0, 1}, {0, 1, 4}, {2, 3, 6}, {0, 1, 3, 7}, {}},
        KouhoCase{"StrategyClosedProvince", GAME_STATE_SENRYAKU, true, {0}, {0, 1}, {2}, {0, 1, 7}, {}}),
    [](const ::testing::TestParamInfo<KouhoCase>& info) { return std::string(info.param.name); });

TEST_F(KouhoWorld, AGeneralInAnArmyIsNoStrategyCandidate) {
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    Fixture_GunSlot(H, 50, {9, 7});
    Fixture_GunSlot(O, 2, {1});
    Siji_Kouho_Make(H);
    EXPECT_EQ(Ids(siji_kouho.generals, siji_kouho.general_count), (std::vector<int>{0, 1, 3}));
}

TEST_F(KouhoWorld, ListsBuiltForAnotherHouseHoldNoGenerals) {
    sys_joutai.game_state = GAME_STATE_GUNBI;
    Siji_Kouho_Make(O);
    EXPECT_EQ(Ids(siji_kouho.own_castles, siji_kouho.own_castle_count), (std::vector<int>{2, 3, 6, 7}));
    EXPECT_EQ(siji_kouho.general_count, 0);
    EXPECT_EQ(siji_kouho.generals[0], -1);
}

TEST_F(KouhoWorld, AComputerHousesCastlesBySeaFollowItsOwnSeaAccess) {
    sys_joutai.game_state = GAME_STATE_GUNBI;
    sys_joutai.acting_house = C;
    Siji_Kouho_Make(C);
    EXPECT_EQ(Ids(siji_kouho.sea_castles, siji_kouho.sea_castle_count), (std::vector<int>{6, 0}));
    Fixture_SeaAccess(1, C, false);
    Fixture_SeaAccess(1, H, true);
    Siji_Kouho_Make(C);
    EXPECT_EQ(siji_kouho.sea_castle_count, 0);
}

TEST_F(KouhoWorld, ADamagedSeaRouteTableStopsAtTheListsEnd) {
    // Five ports of H in one area whose routes together reach more castles than the list holds.
    sys_joutai.game_state = GAME_STATE_GUNBI;
    Fixture_Province(3, 100, 300);
    for (int16_t c = 100; c < 105; ++c) {
        Fixture_Castle(c, 3, H);
        Fixture_Port(c, 5, 0);
    }
    for (int16_t c = 105; c < 300; ++c)
        Fixture_Castle(c, 3, O);
    // Row r reaches 106 + 38r to 153 + 38r: the rows overlap by ten castles.
    for (int row = 0; row < 5; ++row) {
        std::vector<int16_t> r{static_cast<int16_t>(100 + row)};
        for (int i = 1; i < KAIIKI_ROUTE_WORDS; ++i)
            r.push_back(static_cast<int16_t>(105 + row * 38 + i));
        Fixture_SeaRoute(row, r);
    }
    Siji_Kouho_Make(H);
    EXPECT_EQ(siji_kouho.sea_castle_count, 129);
    EXPECT_EQ(siji_kouho.sea_castles[0], 106);
    EXPECT_EQ(siji_kouho.sea_castles[128], 234);
}

TEST_F(KouhoWorld, StrategyListsTakeOneCommanderACastleAndThePortsAndMarkedCastles) {
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    Fixture_Heir(H, 7);
    siro_table[4].siege_fort_level = 1;
    Siji_Kouho_Make(H);
    ASSERT_EQ(senryaku_kouho.built, 1);
    // The head and the commander both stand at castle 0: only the head, who comes first.
    EXPECT_EQ(Ids(senryaku_kouho.commanders, senryaku_kouho.commander_count), (std::vector<int>{0, 7}));
    EXPECT_EQ(Ids(senryaku_kouho.commander_castles, senryaku_kouho.commander_castle_count),
              (std::vector<int>{0, 1}));
    EXPECT_EQ(Ids(senryaku_kouho.ports, senryaku_kouho.port_count), (std::vector<int>{1}));
    EXPECT_EQ(Ids(senryaku_kouho.marked, senryaku_kouho.marked_count), (std::vector<int>{4}));
}

TEST_F(KouhoWorld, TheSecondImpulseTakesItsCastlesAndCommandersFromTheSortieTable) {
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    for (senryaku_syutujin_rec& row : senryaku_syutujin) {
        row.castle = -1;
        std::fill(std::begin(row.generals), std::end(row.generals), -1);
    }
    senryaku_syutujin[3] = {3, {1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
    sys_joutai.second_strategy = 1;
    // 1 went out, leads and stands at castle 3; 2 went out but may not lead.
    for (int16_t g : {1, 2}) {
        busho_table[g].acted = 1;
        busho_table[g].stationed = 1;
        busho_table[g].stationed_castle = 3;
    }
    busho_table[2].army_leader = 1;
    busho_table[2].acted = 0;
    Siji_Kouho_Make(H);
    EXPECT_EQ(Ids(siji_kouho.own_castles, siji_kouho.own_castle_count), (std::vector<int>{3}));
    EXPECT_EQ(Ids(siji_kouho.generals, siji_kouho.general_count), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(senryaku_kouho.commanders, senryaku_kouho.commander_count), (std::vector<int>{1}));
    EXPECT_EQ(senryaku_kouho.port_count, 0);
    // Filed into an army already, he commands no other.
    Fixture_GunSlot(H, 40, {1});
    Siji_KouhoSenryaku_Make();
    EXPECT_EQ(senryaku_kouho.commander_count, 0);
}

TEST_F(KouhoWorld, ArmySlotsAndWhoMayLead) {
    Fixture_GunSlot(H, 5, {7, 1});
    EXPECT_EQ(Gun_Slot_BusyoFree_Check(H, 1), 0);
    EXPECT_EQ(Gun_Slot_BusyoFree_Check(O, 1), 1);
    gun_slot_table[H].slot[5].state = kGunSlotEmpty;
    EXPECT_EQ(Gun_Slot_BusyoFree_Check(H, 1), 1);
    // Only the first member-count entries are members.
    Fixture_GunSlot(H, 40, {8});
    gun_slot_table[H].slot[40].members[1] = 3;
    EXPECT_EQ(Gun_Slot_BusyoFind(8), 1);
    EXPECT_EQ(Gun_Slot_BusyoFind(3), 0);
    // Slot 64, the player's special army, is not searched.
    gun_slot_table[H].slot[kGunSlotPlayerSpecial] = gun_slot_table[H].slot[40];
    gun_slot_table[H].slot[40].state = kGunSlotEmpty;
    EXPECT_EQ(Gun_Slot_BusyoFind(8), 0);

    Fixture_Heir(H, 2);
    Fixture_Group(14, BUSHOG_LORD, H, 9);
    busho_table[9].house = H;
    Fixture_Group(15, BUSHOG_INSIDE, H, 10);
    busho_table[10].house = H;
    struct Lead {
        int16_t general;
        int expected;
    };
    for (Lead l : {Lead{0, 1}, Lead{2, 1}, Lead{1, 1}, Lead{9, 1}, Lead{10, 0}, Lead{8, 0}}) {
        SCOPED_TRACE(l.general);
        EXPECT_EQ(Busyo_Soudaisyou_Check(l.general), l.expected);
    }
}

TEST_F(KouhoWorld, OutsideVassalsAndCastlesUnderAttack) {
    EXPECT_EQ(Busyo_TozamaIgai_Check(3), 0);
    EXPECT_EQ(Busyo_TozamaIgai_Check(7), 1);
    EXPECT_EQ(Busyo_TozamaIgai_Check(0), 1);
    KougekiSiro_Clear(kougeki_siro_jike);
    EXPECT_EQ(Busyo_KassenSiro_Check(8), 0);
    KougekiSiro_Set(kougeki_siro_jike, 31, 2);
    EXPECT_EQ(Busyo_KassenSiro_Check(8), 1);
    EXPECT_EQ(Busyo_KassenSiro_Check(4), 0);
}

}  // namespace
