// The planning lists the update phase borrows: a house's opponents, and the highlight of a
// diplomatic act between two houses; the planning lists and sums of the computer houses.
#include "ai_phase/sikou_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "ai_phase/gaikou_map.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/ryouchi_list.h"
#include "data/sikou_rinsetu.h"
#include "support/fixture_world.h"

namespace {

class SikouListTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture_World_Reset(); }
};

// Enemies and sworn enemies in id order, then subordinates, vassals and the lord's line in id
// order; the other kinds and the house's own cell stay out.
TEST_F(SikouListTest, OpponentsEnemiesFirst) {
    const struct {
        int8_t house;
        int8_t kind;
    } cells[] = {{9, KANKEI_SINJUU}, {2, KANKEI_SYUKUTEKI}, {4, KANKEI_JUUZOKU},
                 {7, KANKEI_KOUSEN}, {3, KANKEI_DOUMEI},    {5, KANKEI_MEISYU},
                 {6, KANKEI_FUSEN},  {8, KANKEI_SYUSUJI},   {101, KANKEI_KOUSEN}};
    for (const auto& c : cells)
        daimyouk_table[1].kankei[c.house].kind = c.kind;
    uint8_t out[DAIMYOUK_MAX];
    ASSERT_EQ(Sikou_TekiDaimyouk_List(1, out), 6);
    EXPECT_EQ((std::vector<int>(out, out + 7)), (std::vector<int>{2, 7, 101, 4, 8, 9, 255}));
}

// The provinces of both main castles and nothing else, the count 2; a house without a main castle
// leaves its entry free.
TEST_F(SikouListTest, MainCastlesOfTwoHouses) {
    Fixture_Province(12, 0, 3);
    Fixture_Province(40, 3, 6);
    Fixture_House(1, BUSHO_NONE, 4);
    Fixture_House(2, BUSHO_NONE, 1);
    Fixture_House(3, BUSHO_NONE, SIRO_NONE);
    map_gamen.highlight[5] = 33;
    Map_Honjou_Kuni_Set(1, 2);
    EXPECT_EQ(map_gamen.highlight_count, 2);
    EXPECT_EQ(map_gamen.highlight[0], 40);
    EXPECT_EQ(map_gamen.highlight[1], 12);
    for (int i = 2; i < 65; ++i)
        EXPECT_EQ(map_gamen.highlight[i], -1) << i;
    Map_Honjou_Kuni_Set(3, 1);
    EXPECT_EQ(map_gamen.highlight[0], -1);
    EXPECT_EQ(map_gamen.highlight[1], 40);
}

std::vector<int> Houses(const uint8_t* list) {
    std::vector<int> v;
    for (int i = 0; i < DAIMYOUK_MAX && list[i] != 255; ++i)
        v.push_back(list[i]);
    return v;
}

std::vector<int> Castles(const int16_t* list) {
    std::vector<int> v;
    for (int i = 0; i < SIRO_MAX && list[i] != SIRO_NONE; ++i)
        v.push_back(list[i]);
    return v;
}

// Friends: kinds 2 to 7, and behind a pact or alliance partner the houses it leads (though the
// house has no cell toward them); a house in no relation has none.
TEST_F(SikouListTest, Friends) {
    uint8_t out[DAIMYOUK_MAX];
    EXPECT_EQ(Daimyouk_Mikata_List(1, out), 0);
    EXPECT_EQ(out[0], 255);
    daimyouk_table[1].kankei[9].kind = KANKEI_FUSEN;
    daimyouk_table[1].kankei[4].kind = KANKEI_SINJUU;
    daimyouk_table[1].kankei[3].kind = KANKEI_KOUSEN;
    daimyouk_table[6].kankei[9].kind = KANKEI_MEISYU;  // 9 leads 6
    daimyouk_table[1].kankei[1].kind = KANKEI_MEISYU;  // a stray own cell never counts
    daimyouk_table[4].kankei[9].kind = KANKEI_MEISYU;  // already listed: not twice
    EXPECT_EQ(Daimyouk_Mikata_List(1, out), 3);
    EXPECT_EQ(Houses(out), (std::vector<int>{4, 9, 6}));
}

// Four provinces: the house holds castle 0 (province 0), linked to an ally's castle in province 1
// and to an unowned castle in province 2; province 3 lies away from it.
TEST_F(SikouListTest, SafeProvinces) {
    Fixture_Province(0, 0, 2);
    Fixture_Province(1, 2, 4);
    Fixture_Province(2, 4, 6);
    Fixture_Province(3, 6, 8);
    Fixture_House(1, BUSHO_NONE, 0);
    Fixture_House(2, BUSHO_NONE, 2);
    Fixture_Castle(0, 0, 1);
    Fixture_Castle(1, 0, 1);
    Fixture_Castle(2, 1, 2);
    Fixture_Castle(3, 1, 1);
    Fixture_Castle(4, 2, DAIMYOUK_NONE);
    Fixture_Castle(5, 2, 1);
    Fixture_Castle(6, 3, 2);
    Fixture_Link(0, 2);
    Fixture_Link(0, 4);
    Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    uint8_t out[KUNI_LIST_MAX];
    const uint8_t n = Sikou_Anzen_Kuni_List(1, out);
    std::vector<int> safe(out, out + n);
    EXPECT_TRUE(std::ranges::find(safe, 0) != safe.end());
    EXPECT_TRUE(std::ranges::find(safe, 1) != safe.end());
    EXPECT_TRUE(std::ranges::find(safe, 2) == safe.end());  // one unowned castle
    EXPECT_TRUE(std::ranges::find(safe, 3) != safe.end());  // away from the house
    EXPECT_EQ(n, 64);
    // Without the alliance, province 1 holds an outsider.
    Fixture_Kankei(1, 2, KANKEI_NASI, KANKEI_NASI);
    EXPECT_EQ(Sikou_Anzen_Kuni_List(1, out), 63);
}

TEST_F(SikouListTest, TargetProvincesByRank) {
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    for (auto& t : k.target_provinces)
        t.rank = 255;
    k.target_provinces[30].rank = 0;
    k.target_provinces[4].rank = 1;
    k.target_provinces[17].rank = 2;
    k.target_provinces[9].rank = 3;
    uint8_t out[KUNI_LIST_MAX];
    EXPECT_EQ(Sikou_Hyoutekikoku_List(1, out), 4);
    EXPECT_EQ((std::vector<int>(out, out + 5)), (std::vector<int>{30, 4, 17, 9, 255}));
    k.target_provinces[17].rank = 255;  // a gap at rank 2 ends the list
    EXPECT_EQ(Sikou_Hyoutekikoku_List(1, out), 2);
    EXPECT_EQ((std::vector<int>(out, out + 3)), (std::vector<int>{30, 4, 255}));
}

// House 1 holds castles 0 and 1; house 2 (a bloc head) holds 2, its main castle, and 5; house 3
// (no bloc) holds 3. Links: 0-2, 1-3, 0-4 (unowned), 3-5.
class SikouBlocTest : public SikouListTest {
protected:
    void SetUp() override {
        SikouListTest::SetUp();
        Fixture_Province(0, 0, 6);
        Fixture_House(1, BUSHO_NONE, 0);
        Fixture_House(2, BUSHO_NONE, 2);
        Fixture_House(3, BUSHO_NONE, 3);
        const int8_t owners[] = {1, 1, 2, 3, DAIMYOUK_NONE, 2};
        for (int16_t c = 0; c < 6; ++c)
            Fixture_Castle(c, 0, owners[c]);
        Fixture_Link(0, 2);
        Fixture_Link(1, 3);
        Fixture_Link(0, 4);
        Fixture_Link(3, 5);
        daimyouk_keikaku& k = daimyouk_table[1].keikaku;
        std::fill(std::begin(k.bloc_leader), std::end(k.bloc_leader), uint8_t{255});
        k.bloc_leader[2] = 2;
        k.bloc_target1 = 255;
    }
};

TEST_F(SikouBlocTest, FrontHostileAndBorderingHouses) {
    int16_t castles[SIRO_MAX];
    EXPECT_EQ(Sikou_Zensen_Siro_List(1, castles), 1);
    EXPECT_EQ(Castles(castles), (std::vector<int>{0}));
    EXPECT_EQ(Sikou_TekiSiro_List(1, castles), 2);
    EXPECT_EQ(Castles(castles), (std::vector<int>{2, 5}));
    daimyouk_table[1].keikaku.bloc_target1 = 2;  // the first diplomacy target is left out
    EXPECT_EQ(Sikou_TekiSiro_List(1, castles), 0);

    uint8_t houses[DAIMYOUK_MAX];
    EXPECT_EQ(Sikou_RinsetuDaimyouk_List(1, houses), 2);
    EXPECT_EQ(Houses(houses), (std::vector<int>{2, 3}));
    // Castle 3 made a free-passage castle: the owners beyond it count instead of its own.
    siro_table[3].abandoned = 1;
    siro_table[5].house = 4;
    EXPECT_EQ(Sikou_RinsetuDaimyouk_List(1, houses), 2);
    EXPECT_EQ(Houses(houses), (std::vector<int>{2, 4}));
    siro_table[3].abandoned = 0;
    siro_table[5].house = 2;

    Daimyouk_Ryouchi_List_Make(1);
    EXPECT_TRUE(Sikou_Teki_Rinsetu_List(1, houses));
    EXPECT_EQ(Houses(houses), (std::vector<int>{2}));
    daimyouk_table[1].keikaku.bloc_leader[2] = 255;
    EXPECT_FALSE(Sikou_Teki_Rinsetu_List(1, houses));
}

// The regional hegemons the house fights: region entries kept only at war or sworn enmity.
TEST_F(SikouBlocTest, HegemonCastles) {
    daimyouk_table[1].taikou[0].hegemon = 3;
    daimyouk_table[1].taikou[4].hegemon = 2;
    int16_t castles[SIRO_MAX];
    EXPECT_EQ(Sikou_Taihaou_Siro_List(1, castles), 0);
    Fixture_Kankei(1, 2, KANKEI_KOUSEN, KANKEI_KOUSEN);
    EXPECT_EQ(Sikou_Taihaou_Siro_List(1, castles), 2);
    EXPECT_EQ(Castles(castles), (std::vector<int>{2, 5}));
    Fixture_Kankei(1, 3, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    EXPECT_EQ(Sikou_Taihaou_Siro_List(1, castles), 3);
}

TEST_F(SikouBlocTest, TestsAndPicks) {
    // Bonus 20 beside the main castle even for a hostile main castle; 999 is no real target.
    EXPECT_EQ(Sikou_Siro_Iti_Kasan(1, 2), 20);
    daimyouk_table[1].main_castle = 1;
    EXPECT_EQ(Sikou_Siro_Iti_Kasan(1, 2), 15);
    EXPECT_EQ(Sikou_Siro_Iti_Kasan(1, 5), 10);
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    std::fill(std::begin(k.target_castles), std::end(k.target_castles), SIRO_NONE);
    k.target_castles[3] = KEIKAKU_SLOT_CLOSED;
    EXPECT_FALSE(Sikou_Mokuhyou_Ari(1));
    k.target_castles[6] = 0;
    EXPECT_TRUE(Sikou_Mokuhyou_Ari(1));

    // Castles 2 and 3 each border one own castle (0 and 1) that has no own castle beside it, so
    // the land reach fails; linking 0 and 1 gives both.
    EXPECT_FALSE(Sikou_KuniSiro_Kougeki_Kanou(1, 0, 3));
    EXPECT_EQ(Sikou_SyuuketuSiro_Kettei(1, 3), SIRO_NONE);
    Fixture_Link(0, 1);
    EXPECT_TRUE(Sikou_KuniSiro_Kougeki_Kanou(1, 0, 3));
    EXPECT_TRUE(Sikou_KuniSiro_Kougeki_Kanou(1, 0, 2));
    EXPECT_EQ(Sikou_SyuuketuSiro_Kettei(1, 3), 1);
    EXPECT_FALSE(Sikou_KuniSiro_Kougeki_Kanou(1, 1, 3));  // no castle of house 3 in province 1
}

TEST_F(SikouListTest, Sums) {
    Fixture_Castle(7, 0, 1);
    siro_table[7].ships[2] = 700;
    EXPECT_EQ(Siro_Suigun_Hyouka2(7), 32767);
    siro_table[7].ships[2] = 1;
    siro_table[7].ships[1] = 2;
    siro_table[7].ships[0] = 3;
    EXPECT_EQ(Siro_Suigun_Hyouka2(7), 73);

    busho& resident = Fixture_General(100, 1);
    resident.residence = 7;
    resident.soldiers = 300;
    busho& serving = Fixture_General(101, DAIMYOUK_NONE);
    serving.serving_castle = 7;
    serving.soldiers = 200;
    serving.dead = 1;  // whatever his state
    EXPECT_EQ(Siro_Busyo_Heisi_Goukei(7), 500u);

    // The reserved leaders standing at the castle: uprisings from 2959, temple followers from 2979.
    const struct {
        int16_t general;
        uint16_t soldiers, guns;
    } leaders[] = {{2958, 1000, 100}, {2960, 50, 5}, {2980, 70, 7}, {2999, 11, 1}};
    for (const auto& l : leaders) {
        busho& b = Fixture_General(l.general, DAIMYOUK_NONE);
        b.residence = 7;
        b.soldiers = l.soldiers;
        b.guns = l.guns;
    }
    busho& away = Fixture_General(2990, DAIMYOUK_NONE);
    away.soldiers = 999;  // stands nowhere, so not at castle 0 either
    EXPECT_EQ(Siro_Ikki_Heisi_Goukei(7), 131u);
    EXPECT_EQ(Siro_Monto_Teppou_Goukei(7), 8u);
    EXPECT_EQ(Siro_Ikki_Heisi_Goukei(0), 0u);
}

}  // namespace

namespace {

// A province is all-friendly when every castle belongs to the house or a friend; one unowned
// castle makes it not; a province without castles is.
TEST_F(SikouListTest, ProvinceAllFriendly) {
    Fixture_Province(1, 0, 2);
    Fixture_Province(2, 2, 4);
    Fixture_Province(3, 4, 4);
    Fixture_House(1, BUSHO_NONE, 0);
    Fixture_House(2, BUSHO_NONE, 1);
    Fixture_Castle(0, 1, 1);
    Fixture_Castle(1, 1, 2);
    Fixture_Castle(2, 2, 1);
    Fixture_Castle(3, 2, DAIMYOUK_NONE);
    EXPECT_FALSE(Sikou_Kuni_MikataSihai_Check(1, 1));
    Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    EXPECT_TRUE(Sikou_Kuni_MikataSihai_Check(1, 1));
    EXPECT_FALSE(Sikou_Kuni_MikataSihai_Check(1, 2));
    EXPECT_TRUE(Sikou_Kuni_MikataSihai_Check(1, 3));
}

// A general's castles of a province are reached when any of them is reached by land or sea; a
// general who holds none there is not.
TEST_F(SikouBlocTest, GeneralsCastlesReached) {
    Fixture_General(300, 3);
    Fixture_General(301, 3);
    siro_table[3].lord = 300;
    EXPECT_FALSE(Sikou_KuniBushoG_Kougeki_Kanou(1, 0, 300));
    Fixture_Link(0, 1);
    EXPECT_TRUE(Sikou_KuniBushoG_Kougeki_Kanou(1, 0, 300));
    EXPECT_FALSE(Sikou_KuniBushoG_Kougeki_Kanou(1, 0, 301));
}

}  // namespace
