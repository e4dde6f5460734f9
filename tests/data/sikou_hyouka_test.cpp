// How a computer house judges castles: open ground, ratings with their position bonus and random
// spread, the picks by rating and by route cost, the nearest own castle and the sea strike base.
#include "data/sikou_hyouka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/ryouchi_list.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "data/sikou_rinsetu.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

class SikouHyouka : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        for (int16_t c = 0; c < 60; ++c)
            Fixture_Mine(c, 0, 0);
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    // A soldier-carrying general of the house living at the castle.
    static void General_At(int16_t general, int8_t house, int16_t castle, uint16_t soldiers) {
        busho& b = Fixture_General(general, house);
        b.residence = castle;
        b.soldiers = soldiers;
    }
};

// The position bonus: 20 beside the house's main castle even when the castle is a hostile main
// castle, 15 for another hostile main castle, else 10.
TEST_F(SikouHyouka, PositionBonus) {
    Fixture_House(1, BUSHO_NONE, 0);
    Fixture_House(2, BUSHO_NONE, 1);
    Fixture_House(3, BUSHO_NONE, 3);
    Fixture_House(4, BUSHO_NONE, 4);
    for (int16_t c : {0, 1, 3, 4})
        Fixture_Castle(c, 0, static_cast<int8_t>(c == 0 ? 1 : c == 1 ? 2 : c));
    Fixture_Link(0, 1);
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    std::fill(std::begin(k.bloc_leader), std::end(k.bloc_leader), uint8_t{255});
    k.bloc_leader[2] = 2;
    k.bloc_leader[3] = 2;
    EXPECT_EQ(Sikou_Siro_IchiBonus_Get(1, 1), 20);
    EXPECT_EQ(Sikou_Siro_IchiBonus_Get(1, 3), 15);
    EXPECT_EQ(Sikou_Siro_IchiBonus_Get(1, 4), 10);  // a main castle outside the hostile blocs
    EXPECT_EQ(Sikou_Siro_IchiBonus_Get(1, 5), 10);
}

// Province worth 100,000, guns 1, level 3, kind 1, the house's 1,000 soldiers at the castle, draw
// 20 (factor 100), bonus 20: each type, and the rating against a target house that counts every
// house's soldiers.
TEST_F(SikouHyouka, RatingsByType) {
    Fixture_Province(0, 0, 5);
    Fixture_House(1, BUSHO_NONE, 0);
    for (int16_t c = 0; c < 5; ++c)
        Fixture_Castle(c, 0, c == 0 ? 1 : 2);
    Fixture_Link(0, 1);
    siro& s = siro_table[1];
    s.kokudaka = 100000;
    s.gun_production = 1;
    s.level = 3;
    s.kind = 1;
    General_At(10, 1, 1, 1000);
    General_At(11, 2, 1, 500);
    busho_table[12] = busho_table[10];
    busho_table[12].attached_to = 10;  // an attached general does not count
    const struct {
        int type;
        double rating;
    } cases[] = {{0, 150000}, {1, -43800}, {2, 354000}, {3, 150000}, {7, 0}};
    for (const auto& c : cases) {
        ScriptedDraws draws{20 + 41};
        EXPECT_DOUBLE_EQ(Sikou_Siro_Hyouka(c.type, 0, 1, 1), c.rating) << c.type;
    }
    ScriptedDraws draws{20};
    EXPECT_DOUBLE_EQ(Sikou_TaisyouSiro_Hyouka(1, 1), 135000);
}

// The pick by route cost toward castle 10 over castles linked to it.
TEST_F(SikouHyouka, RouteCostPick) {
    Fixture_House(1, BUSHO_NONE, SIRO_NONE);
    for (int16_t c = 10; c < 16; ++c)
        Fixture_Castle(c, 0, 1);
    siro_table[10].house = 2;
    const struct {
        const char* name;
        uint8_t cost11, cost12;
        int32_t kokudaka11, kokudaka12;
        bool extra_link12;
        int16_t want;
    } cases[] = {
        {"every cost above 40", 41, 50, 0, 0, false, -1},
        {"lower cost", 5, 3, 0, 0, false, 12},
        {"equal cost, fewer links", 5, 5, 0, 0, true, 11},
        {"equal cost and links, higher worth", 5, 5, 100, 200, false, 12},
        {"equal worth, lower id", 5, 5, 100, 100, false, 11},
    };
    for (const auto& c : cases) {
        for (int16_t x : {10, 11, 12, 13})
            for (siro_rinsetu& l : siro_table[x].rinsetu)
                l.neighbour = SIRO_NONE;
        Fixture_Link(11, 10, c.cost11);
        Fixture_Link(12, 10, c.cost12);
        if (c.extra_link12)
            Fixture_Link(12, 13, 1);
        siro_table[11].kokudaka = c.kokudaka11;
        siro_table[12].kokudaka = c.kokudaka12;
        const std::array<int16_t, 3> list{11, -1, 12};
        EXPECT_EQ(Sikou_RouteSiro_Sentei(1, 10, list), c.want) << c.name;
    }
}

// Two own castles beyond one free-passage castle (of an ally, so the routes pass): the route pick
// decides (equal costs through the free castle, so fewer road links); without the free passage: -1.
TEST_F(SikouHyouka, NearestOwnCastle) {
    Fixture_House(1, BUSHO_NONE, SIRO_NONE);
    Fixture_Kankei(1, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Castle(20, 0, 2);
    Fixture_Castle(21, 0, 3).abandoned = 1;
    Fixture_Castle(22, 0, 1);
    Fixture_Castle(23, 0, 1);
    Fixture_Link(20, 21, 1);
    Fixture_Link(21, 22, 2);
    Fixture_Link(21, 23, 2);
    Fixture_Castle(25, 0, 1);
    Fixture_Link(22, 25, 2);
    EXPECT_EQ(Sikou_Kinrin_Jisiro_Sagasu(1, 20), 23);
    EXPECT_EQ(Sikou_Kinrin_Jisiro_Get(1, 20), 23);
    siro_table[21].abandoned = 0;
    EXPECT_EQ(Sikou_Kinrin_Jisiro_Sagasu(1, 20), SIRO_NONE);
    Fixture_Castle(24, 0, 1);
    Fixture_Link(20, 24, 3);
    EXPECT_EQ(Sikou_Kinrin_Jisiro_Sagasu(1, 20), 24);
}

// The sea strike base against port 30 (area 5): the house's port of the greatest navy among the
// rows of the area and of the bordering areas where it holds the right, only when stronger.
TEST_F(SikouHyouka, SeaStrikeBase) {
    Fixture_House(1, BUSHO_NONE, SIRO_NONE);
    Fixture_Castle(30, 0, 2);
    Fixture_Castle(31, 0, 3);
    Fixture_Castle(32, 0, 1);
    Fixture_Castle(33, 0, 1);
    Fixture_Port(30, 1, 5);
    Fixture_Port(31, 1, 5);
    Fixture_Port(32, 2, 5);
    Fixture_Port(33, 2, 6);
    Fixture_SeaRoute(0, {31, 30, 32});
    Fixture_SeaRoute(1, {30, 31, 32});
    Fixture_SeaRoute(2, {34, 33});
    Fixture_Castle(34, 0, 3);
    Fixture_Port(34, 1, 6);
    suiiki_table[5].neighbours[0] = 6;
    siro_table[30].ships[0] = 10;
    siro_table[32].ships[0] = 10;
    siro_table[33].ships[1] = 2;                                    // 20
    EXPECT_EQ(Sikou_KaijouSyutujin_Siro_Get(0, 1, 30), SIRO_NONE);  // no right in area 5
    Fixture_SeaAccess(5, 1);
    EXPECT_EQ(Sikou_KaijouSyutujin_Siro_Get(0, 1, 30), SIRO_NONE);  // 32's navy only equals the target's
    siro_table[32].ships[2] = 1;                                    // 60
    EXPECT_EQ(Sikou_KaijouSyutujin_Siro_Get(0, 1, 30), 32);
    Fixture_SeaAccess(6, 1);
    siro_table[33].ships[2] = 2;  // 120
    EXPECT_EQ(Sikou_KaijouSyutujin_Siro_Get(0, 1, 30), 33);
    EXPECT_EQ(Siro_Suigun_Hyouka(33), 120);
}

TEST_F(SikouHyouka, OpenCastlesAndOpenGround) {
    Fixture_House(1, BUSHO_NONE, SIRO_NONE);
    for (int16_t c = 40; c < 46; ++c)
        Fixture_Castle(c, 0, DAIMYOUK_NONE);
    const struct {
        int8_t owner;
        int8_t kind;
        uint8_t open;
    } owned[] = {{1, KANKEI_JIBUN, 0}, {2, KANKEI_NASI, 1},   {2, KANKEI_KOUSEN, 1}, {2, KANKEI_SYUKUTEKI, 1},
                 {2, KANKEI_FUSEN, 0}, {2, KANKEI_DOUMEI, 0}, {2, KANKEI_SINJUU, 0}};
    for (const auto& o : owned) {
        siro_table[40].house = o.owner;
        daimyouk_table[1].kankei[2].kind = o.kind;
        EXPECT_EQ(Sikou_Siro_Tekitai_Hantei(1, 40), o.open) << int{o.kind};
    }
    // Without an owner: open unless its group serves the house (the last slot naming it counts).
    siro_table[40].house = DAIMYOUK_NONE;
    EXPECT_EQ(Sikou_Siro_Tekitai_Hantei(1, 40), 1);
    Fixture_Group(7, BUSHOG_INSIDE, DAIMYOUK_NONE, BUSHO_NONE);
    siro_table[40].group = 7;
    Fixture_GroupSlot(7, 1, BUSHOG_KANKEI_SERVED);
    EXPECT_EQ(Sikou_Siro_Tekitai_Hantei(1, 40), 0);
    Fixture_GroupSlot(7, 1, BUSHOG_KANKEI_TEKITAI);
    EXPECT_EQ(Sikou_Siro_Tekitai_Hantei(1, 40), 1);

    // Open ground beyond a chain of free-passage castles of an ally.
    siro_table[41].house = 1;
    siro_table[42].house = 3;
    siro_table[43].house = 3;
    siro_table[44].house = 4;
    siro_table[42].abandoned = 1;
    siro_table[43].abandoned = 1;
    daimyouk_table[1].kankei[3].kind = KANKEI_DOUMEI;
    daimyouk_table[1].kankei[4].kind = KANKEI_KOUSEN;
    Fixture_Link(41, 42);
    Fixture_Link(42, 43);
    Fixture_Link(43, 44);
    EXPECT_EQ(Sikou_Siro_TekiRinsetu_Hantei(1, 41), 1);
    siro_table[43].abandoned = 0;
    EXPECT_EQ(Sikou_Siro_TekiRinsetu_Hantei(1, 41), 0);
}

// Truce list, port filter, sort by rating with equal ratings by id, and the closing of holes.
TEST_F(SikouHyouka, ListOperations) {
    Fixture_House(1, BUSHO_NONE, SIRO_NONE);
    daimyouk_table[1].kankei[40].truce = 3;
    daimyouk_table[1].kankei[7].truce = 1;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> truce{};
    EXPECT_EQ(Sikou_Teisen_Daimyouk_List(1, truce), 2);
    EXPECT_EQ(std::vector<int>(truce.begin(), truce.begin() + 3), (std::vector<int>{7, 40, 255}));

    Fixture_Province(0, 0, 10);
    for (int16_t c = 0; c < 10; ++c)
        Fixture_Castle(c, 0, 2);
    Fixture_SeaRoute(0, {5, 2});
    Fixture_SeaRoute(1, {2, 5});
    std::array<int16_t, KUNI_SIRO_LIST_MAX> list{};
    list.fill(SIRO_NONE);
    list[0] = 5;
    list[1] = 3;
    list[2] = 2;
    list[3] = 4;
    EXPECT_EQ(Sikou_Kouwan_Siro_Filter(4, list), 2);
    EXPECT_EQ(std::vector<int16_t>(list.begin(), list.begin() + 3), (std::vector<int16_t>{5, 2, -1}));
    // Equal ratings: the lower id first; a stronger castle before both.
    list[2] = 8;
    siro_table[8].level = 0;
    siro_table[5].level = 1;
    siro_table[2].level = 1;
    {
        ScriptedDraws draws{0, 0, 0};
        Sikou_HyoukaSiro_Sort(0, 1, 3, list);
    }
    EXPECT_EQ(std::vector<int16_t>(list.begin(), list.begin() + 4), (std::vector<int16_t>{8, 2, 5, -1}));

    std::array<int16_t, SIRO_LIST_MAX> many{};
    many.fill(SIRO_NONE);
    many[3] = 7;
    many[10] = 600;
    many[12] = 9;
    many[599] = 1;
    std::array<int16_t, SIRO_LIST_MAX> copy = many;
    EXPECT_EQ(Sikou_SiroList_Tumeru(many), 3);
    EXPECT_EQ(std::vector<int16_t>(many.begin(), many.begin() + 4), (std::vector<int16_t>{7, 9, 1, -1}));
    EXPECT_EQ(Sikou_SiroList_Tumeru2(13, copy), 2);
    EXPECT_EQ(std::vector<int16_t>(copy.begin(), copy.begin() + 3), (std::vector<int16_t>{7, 9, -1}));
    EXPECT_EQ(copy[599], SIRO_NONE);
}

// The target candidates: only castles of a bloc's head in a target province, grouped by
// importance rank, equal ratings lower id first and both kept.
TEST_F(SikouHyouka, CandidateOrder) {
    Fixture_House(1, BUSHO_NONE, SIRO_NONE);
    Fixture_Province(0, 0, 5);
    Fixture_Province(1, 5, 10);
    Fixture_Province(2, 10, 15);
    for (int16_t c = 0; c < 15; ++c)
        Fixture_Castle(c, static_cast<int8_t>(c / 5), 2);
    siro_table[6].house = 3;  // a bloc member that is not its head
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    std::fill(std::begin(k.bloc_leader), std::end(k.bloc_leader), uint8_t{255});
    k.bloc_leader[2] = 2;
    k.bloc_leader[3] = 2;
    for (int p = 0; p < 65; ++p) {
        k.importance[p].rank = 255;
        k.target_provinces[p].rank = 255;
    }
    k.target_provinces[0].rank = 1;
    k.target_provinces[1].rank = 0;
    k.importance[0].rank = 1;
    k.importance[1].rank = 0;
    Daimyouk_Ryouchi_List_Make(DAIMYOUK_NONE);
    std::array<int16_t, SIRO_LIST_MAX> in{};
    in.fill(SIRO_NONE);
    const int16_t listed[] = {3, 11, 6, 8, 7, 1};
    std::copy(std::begin(listed), std::end(listed), in.begin());
    siro_table[7].level = 1;  // rated below 8
    std::array<int16_t, SIRO_LIST_MAX> out{};
    {
        ScriptedDraws draws{0, 0, 0, 0};  // 8 and 7 of rank 0, then 3 and 1 of rank 1
        EXPECT_EQ(Sikou_MokuhyouKouho_Junjo(1, in, out), 4);
    }
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 5), (std::vector<int16_t>{8, 7, 1, 3, -1}));
    // No importance ranks: the target-province ranks order them.
    k.importance[0].rank = 255;
    k.importance[1].rank = 255;
    {
        ScriptedDraws draws{0, 0, 0, 0};
        EXPECT_EQ(Sikou_MokuhyouKouho_Junjo(1, in, out), 4);
    }
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 4), (std::vector<int16_t>{8, 7, 1, 3}));
}

}  // namespace
