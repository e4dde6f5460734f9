#include "data/syuukei.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "core/kaibs.h"
#include "core/map_gamen.h"
#include "core/query_list_types.h"
#include "data/koyomi.h"
#include "data/namae_text.h"
#include "data/sort.h"
#include "data/syuukei_busho.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

class Syuukei : public ::testing::Test {
protected:
    void SetUp() override { Fixture_World_Reset(); }
};

TEST_F(Syuukei, CastleValue) {
    struct Case {
        int32_t kokudaka;
        uint16_t town;
        int32_t mine;
        int32_t value;
    };
    // A castle without a mine is worth 15 less than one with any mine; the mine's size adds nothing.
    for (const Case c : {Case{3000, 10, -1, 3135}, Case{3000, 10, 5, 3150}, Case{3000, 10, 0, 3150},
                         Case{0, 0, -1, -15}, Case{2147483000, 65535, 0, INT32_MAX}}) {
        siro& s = Fixture_Castle(3, 0, 0);
        s.kokudaka = c.kokudaka;
        s.town = c.town;
        s.mine = c.mine;
        EXPECT_EQ(Siro_Kati_Get(3), c.value) << c.kokudaka << " " << c.mine;
    }
}

// The castle worth the castle strength and the computer houses weigh counts the stored mine in
// full; the castle value counts a mine only below 1.
TEST_F(Syuukei, CastleWorthAgainstCastleValue) {
    struct Case {
        int32_t mine;
        int64_t worth;
        int32_t value;
    };
    for (const Case c :
         {Case{200, 5000 + 3150, 5000 + 150}, Case{-1, 5000 + 135, 5000 + 135}, Case{0, 5150, 5150}}) {
        siro& s = Fixture_Castle(3, 0, 0);
        s.kokudaka = 5000;
        s.town = 10;
        s.mine = c.mine;
        EXPECT_EQ(Siro_Senryoku_Get(3), c.worth) << c.mine;
        EXPECT_EQ(Siro_Kati_Get(3), c.value) << c.mine;
    }
}

// House 0 holds its main castle 0, a direct castle 1 on its road, castle 2 of its state-2 group 5,
// castle 3 of its outside-vassal group 6 and a direct castle 4 off the road; house 1 (at war with
// it) holds castle 5, house 2 (its sworn enemy) castle 6; castle 7 has no owner.
class SyuukeiTotals : public Syuukei {
protected:
    void SetUp() override {
        Syuukei::SetUp();
        Fixture_House(0, 0, 0);
        Fixture_House(1, 10, 5);
        Fixture_House(2, 20, 6);
        Fixture_General(1, 0, 5);
        Fixture_General(2, 0, 6);
        Fixture_Group(5, BUSHOG_LORD, 0, 1);
        Fixture_Group(6, BUSHOG_TOZAMA, 0, 2);
        const struct {
            int16_t castle;
            int8_t house;
            int16_t lord, group;
            int32_t kokudaka;
        } castles[] = {{0, 0, 0, -1, 1000}, {1, 0, 0, -1, 200},  {2, 0, 1, 5, 300},   {3, 0, 2, 6, 400},
                       {4, 0, 0, -1, 50},   {5, 1, 10, -1, 700}, {6, 2, 20, -1, 600}, {7, -1, -1, -1, 5000}};
        for (const auto& c : castles) {
            siro& s = Fixture_Castle(c.castle, 0, c.house, c.lord, c.group);
            s.kokudaka = c.kokudaka;
            s.mine = 0;  // the value equals the kokudaka
        }
        Fixture_Link(0, 1);
        Fixture_Link(0, 2);
        Fixture_Link(0, 7);
        Fixture_Kankei(0, 1, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(0, 2, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    }
};

TEST_F(SyuukeiTotals, KindTableOfTheRealmTotals) {
    struct Row {
        int kind;
        int16_t key;
        uint32_t kokudaka, kati;
    };
    const Row rows[] = {
        {SYUUKEI_DAIMYOUK, 0, 1950, 1950},
        {SYUUKEI_HITOZAMA, 0, 1550, 1550},
        {SYUUKEI_BUSHOG, 5, 300, 300},
        {SYUUKEI_NASI, 0, 0, 0},
        {SYUUKEI_JOUSYU, 0, 1250, 1250},
        {SYUUKEI_HONJOU, 0, 0, 1200},
        {SYUUKEI_TEKI, 0, 0, 1300},
        {SYUUKEI_TYOKKATU, 0, 1250, 0},
        {SYUUKEI_BUSHOG_JOUSYU, 1, 300, 0},
        {SYUUKEI_BUSHOG_JOUSYU, 0, 0, 0},
        {9, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Siro_KokudakaGoukei_Calc(r.kind, r.key), r.kokudaka)
            << "kind " << r.kind << " key " << r.key;
        EXPECT_EQ(Siro_KatiGoukei_Calc(r.kind, r.key), r.kati) << "kind " << r.kind << " key " << r.key;
    }
}

// The same world with castles 0 to 4 in province 0 and castles 5 to 7 in province 1.
TEST_F(SyuukeiTotals, KindTableOfTheProvinceTotals) {
    Fixture_Province(0, 0, 5);
    Fixture_Province(1, 5, 8);
    struct Row {
        int kind;
        int8_t province;
        int16_t key;
        uint32_t kokudaka, kati;
    };
    const Row rows[] = {
        {SYUUKEI_DAIMYOUK, 0, 0, 1950, 1950}, {SYUUKEI_DAIMYOUK, 1, 0, 0, 0},
        {SYUUKEI_DAIMYOUK, 1, 1, 700, 700},   {SYUUKEI_HITOZAMA, 0, 0, 1550, 1550},
        {SYUUKEI_BUSHOG, 0, 6, 400, 400},     {SYUUKEI_NASI, 0, 0, 0, 0},
        {SYUUKEI_JOUSYU, 0, 0, 1250, 1250},   {SYUUKEI_HONJOU, 1, 0, 6300, 0},   // every castle
        {SYUUKEI_TEKI, 1, 0, 0, 0},           {SYUUKEI_TYOKKATU, 0, 0, 250, 0},  // not the main castle
        {SYUUKEI_BUSHOG_JOUSYU, 0, 1, 0, 0},  {SYUUKEI_BUSHOG_JOUSYU, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Kuni_KokudakaGoukei_Calc(r.kind, r.province, r.key), r.kokudaka)
            << "kind " << r.kind << " province " << int(r.province);
        EXPECT_EQ(Kuni_KatiGoukei_Calc(r.kind, r.province, r.key), r.kati)
            << "kind " << r.kind << " province " << int(r.province);
    }
    Expect_Hook("Syuukei_Goukei_Calc");
    EXPECT_EQ(Kuni_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, 65, 0), 0u);  // a bad province counts nothing
}

TEST_F(SyuukeiTotals, ValueTotalsNeverWrap) {
    for (int16_t c = 0; c < 8; ++c)
        siro_table[c].kokudaka = 0;
    siro_table[4].mine = -1;  // worth -15 alone: the total stays at 0
    EXPECT_EQ(Siro_KatiGoukei_Calc(SYUUKEI_JOUSYU, 0), 0u);
    for (int16_t c = 0; c < 5; ++c)
        siro_table[c].kokudaka = 2000000000;
    EXPECT_EQ(Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, 0), UINT32_MAX);
}

TEST_F(SyuukeiTotals, HousesAndGroupsByCastleValue) {
    uint8_t houses[DAIMYOUK_LIST_MAX];
    std::memset(houses, 0xFF, sizeof houses);
    houses[0] = 2;
    houses[1] = 0;
    houses[2] = 1;
    houses[3] = 3;  // no castles: value 0
    EXPECT_EQ(Daimyouk_Kati_Sort(houses, 0), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(houses), 4), std::string("\x00\x01\x02\x03", 4));
    Daimyouk_Kati_Sort(houses, 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(houses), 4), std::string("\x03\x02\x01\x00", 4));
    EXPECT_EQ(houses[4], 255);

    int16_t groups[BUSHOG_LIST_MAX];
    std::memset(groups, 0xFF, sizeof groups);
    groups[0] = 6;
    groups[1] = 5;
    EXPECT_EQ(Bushog_Saidai_Find(groups), 6);
    Bushog_Kati_Sort(groups, 1);
    EXPECT_EQ(groups[0], 5);
    EXPECT_EQ(groups[1], 6);
}

// The one-pass tables give each key what the total gives it alone, a total past 32 bits held at
// the limit and castles of groups, houses and lords outside the tables counted for no key.
TEST_F(SyuukeiTotals, OnePassTablesGiveTheTotalsKeyByKey) {
    for (int16_t c : {8, 9, 10})
        Fixture_Castle(c, 0, 1, 2999, 999).kokudaka = 2000000000;
    siro_table[11] = siro_table[10];
    siro_table[11].house = 102;
    siro_table[11].group = 1000;
    siro_table[11].lord = 3000;
    kati_ichiran kati;
    kati.Make();
    for (int h = 0; h < DAIMYOUK_MAX; ++h)
        ASSERT_EQ(kati.House(h), Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int16_t>(h))) << h;
    for (int g = -1; g < BUSHOG_MAX; ++g)
        ASSERT_EQ(kati.Group(g), Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, static_cast<int16_t>(g))) << g;
    EXPECT_EQ(kati.House(1), UINT32_MAX);
    EXPECT_EQ(kati.Group(999), UINT32_MAX);
    EXPECT_EQ(kati.Group(5), 300u);
    std::array<uint32_t, BUSHO_MAX> koku;
    Siro_KokudakaJousyu_Ichiran(koku);
    for (int g = 0; g < BUSHO_MAX; ++g)
        ASSERT_EQ(koku[g], Siro_KokudakaGoukei_Calc(SYUUKEI_JOUSYU, static_cast<int16_t>(g))) << g;
    EXPECT_EQ(koku[0], 1250u);
    EXPECT_EQ(koku[2999], UINT32_MAX);
    // A house outside the table is asked of the total, which reports it.
    Expect_Hook("Syuukei_Goukei_Calc");
    EXPECT_EQ(kati.House(-1), 0u);
}

TEST_F(SyuukeiTotals, CastleRankings) {
    int16_t castles[SIRO_MAX];
    std::memset(castles, 0xFF, sizeof castles);
    const int16_t ids[] = {7, 4, 0, 6, 1};
    for (int i = 0; i < 5; ++i)
        castles[i] = ids[i];
    siro_table[4].kokudaka = 0;
    siro_table[4].mine = -1;  // a value of -15 ranks lowest, not highest
    Siro_Kati_Sort(castles, 0);
    const int16_t by_value[] = {7, 0, 6, 1, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(castles[i], by_value[i]) << i;
    EXPECT_EQ(castles[5], -1);
    Siro_Kokudaka_Sort(castles);
    const int16_t ascending[] = {4, 1, 6, 0, 7};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(castles[i], ascending[i]) << i;
    siro_table[1].garrison = 900;
    siro_table[6].garrison = 900;
    siro_table[0].garrison = 1000;
    Siro_Heisuu_Sort(castles);
    EXPECT_EQ(castles[0], 0);
    EXPECT_EQ(sort_kazu, -1);  // every ranking closes its context
}

TEST_F(Syuukei, HousesBySignedRelativePower) {
    uint8_t houses[DAIMYOUK_LIST_MAX];
    std::memset(houses, 0xFF, sizeof houses);
    const int16_t power[] = {5000, -1, 10000};  // -1: a house the planning has not rated yet
    for (int h = 0; h < 3; ++h) {
        houses[h] = static_cast<uint8_t>(h);
        daimyouk_table[h].keikaku.relative_power = power[h];
    }
    Daimyouk_Atai1462_Sort(houses, 0);
    EXPECT_EQ(houses[0], 2);
    EXPECT_EQ(houses[1], 0);
    EXPECT_EQ(houses[2], 1);
}

TEST_F(Syuukei, AgeIsHeldBetweenOneAndNinetyNine) {
    struct Case {
        uint16_t birth;
        uint8_t age;
    };
    for (const Case c : {Case{FIXTURE_YEAR, 1}, Case{FIXTURE_YEAR + 5, 1}, Case{FIXTURE_YEAR - 1, 2},
                         Case{FIXTURE_YEAR - 98, 99}, Case{FIXTURE_YEAR - 120, 99}}) {
        Fixture_General(100, 0).birth_year = c.birth;
        EXPECT_EQ(Busyo_Nenrei_Get(100), c.age) << c.birth;
    }
}

TEST_F(Syuukei, NameTexts) {
    busho& b = Fixture_General(100, 0);
    std::memcpy(b.family_name, "長宗我部", 8);
    std::memcpy(b.given_name, "元\0\0\0\0\0\0", 8);
    char out[NAMAE_TEXT_LEN];
    Namae_Text_Get(NAMAE_BUSHO, 100, out);
    EXPECT_EQ(std::strlen(out), 11u);
    EXPECT_STREQ(out, "長宗我部 元");
    Namae_Text_Get(NAMAE_BUSHO_TUMERU, 100, out);
    EXPECT_STREQ(out, "長宗我部元");
    std::memcpy(b.given_name, "盛親盛親", 8);
    Namae_Text_Get(NAMAE_BUSHO, 100, out);  // the longest a name can be: 17 bytes and the NUL
    EXPECT_EQ(std::strlen(out), 17u);

    Namae_Text_Get(NAMAE_KANSYOKU, -1, out);
    EXPECT_STREQ(out, "なし");
    Namae_Text_Get(NAMAE_KANSYOKU, 0, out);
    EXPECT_STREQ(out, "征夷大将軍");
    Namae_Text_Get(NAMAE_KANSYOKU, 95, out);
    EXPECT_STREQ(out, "右衛門尉");
    Namae_Text_Get(NAMAE_TIHOU1, 0, out);
    EXPECT_STREQ(out, "全国");
    Namae_Text_Get(NAMAE_TIHOU2, 6, out);
    EXPECT_STREQ(out, "山陰");

    std::memcpy(kuni_table[4].name, "陸奥国", 6);
    Namae_Text_Get(NAMAE_KUNI, 4, out);
    EXPECT_STREQ(out, "陸奥");
    kuni_table[4].region1 = 1;
    kuni_table[4].region2 = 0;
    Kuni_Tihou_Name_Get(4, 1, out);
    EXPECT_STREQ(out, "奥羽");
    Kuni_Tihou_Name_Get(4, 2, out);
    EXPECT_STREQ(out, "奥羽");

    std::memcpy(daimyouk_table[3].name, "武田家\0\0\0\0", 10);
    Namae_Text_Get(NAMAE_DAIMYOUK, 3, out);
    EXPECT_STREQ(out, "武田家");
    std::memcpy(kaibs_table[2].family_name, "羽柴\0\0\0\0\0\0", 8);
    std::memcpy(kaibs_table[2].given_name, "秀吉\0\0\0\0\0\0", 8);
    Namae_Text_Get(NAMAE_KAIBS, 2, out);
    EXPECT_STREQ(out, "羽柴 秀吉");

    std::strcpy(out, "keep");
    Namae_Text_Get(10, 0, out);  // any other kind leaves the text as it was
    EXPECT_STREQ(out, "keep");
    Expect_Hook("Namae_Text_Get");
    Namae_Text_Get(NAMAE_SIRO, 600, out);  // a bad id gives an empty text
    EXPECT_STREQ(out, "");
    EXPECT_STREQ(Namae_Text_Ptr(NAMAE_KANSYOKU, -1), "なし");
}

TEST_F(Syuukei, MapProvinceListKinds) {
    Fixture_House(0, 0, 0);
    Fixture_Castle(0, 5, 0);
    Fixture_Castle(1, 3, 0);
    Fixture_Castle(2, 5, 0);
    kuni_table[9].dominant_house = 0;
    EXPECT_EQ(Map_KuniList_Make(0, 0, 1), 2);
    EXPECT_EQ(map_gamen.highlight[0], 5);
    EXPECT_EQ(map_gamen.highlight[1], 3);
    EXPECT_EQ(map_gamen.highlight[2], -1);
    // Kind 1 without clearing writes over the front and keeps the older entries behind.
    EXPECT_EQ(Map_KuniList_Make(1, 0, 0), 1);
    EXPECT_EQ(map_gamen.highlight[0], 9);
    EXPECT_EQ(map_gamen.highlight[1], 3);
    EXPECT_EQ(Map_KuniList_Make(4, 0, 0), 3);  // the main castle's province 5, not yet listed
    EXPECT_EQ(map_gamen.highlight[2], 5);
    kuni_table[5].neighbours1[0] = 3;
    kuni_table[5].neighbours1[1] = 6;
    EXPECT_EQ(Map_KuniList_Make(7, 5, 1), 2);
    EXPECT_EQ(map_gamen.highlight[0], 3);
    EXPECT_EQ(map_gamen.highlight[1], 6);
    EXPECT_EQ(Map_KuniList_Make(99, 0, 1), 0);  // any other kind: the clear still frees the list
    EXPECT_EQ(map_gamen.highlight[0], -1);
}

TEST_F(Syuukei, EraOfADate) {
    struct Case {
        uint16_t year;
        uint8_t turn, era, nen;
    };
    const Case cases[] = {
        {1555, 4, 21, 24},  // the start year of 弘治 before its start turn: 天文 goes on
        {1555, 5, 22, 1},   {1560, 0, 23, 3}, {1394, 2, 0, 5},
        {1394, 3, 1, 1},    {1390, 0, 0, 1},  // before the first era's start turn: its first year
        {1389, 3, 0, 0},                      // before the table: era 0, no year
        {2100, 0, 39, 100},                   // the last era has no end
        {2001, 0, 38, 255},                   // the era-year byte stops at 255 (the calendar's lines at 127)
    };
    for (const Case& c : cases) {
        Koyomi_Nengou_Set(c.year, c.turn);
        EXPECT_EQ(sys.nengou, c.era) << c.year << " " << int(c.turn);
        EXPECT_EQ(sys.nengou_year, c.nen) << c.year << " " << int(c.turn);
        EXPECT_EQ(Koyomi_Nengou_Find(c.year, c.turn), c.era) << c.year << " " << int(c.turn);
    }
}

TEST_F(Syuukei, FreeSlotsAndCounts) {
    EXPECT_EQ(Daimyouk_Aki_Find(), 0);
    for (int h = 0; h < 99; ++h)
        daimyouk_table[h].extinct = 0;
    EXPECT_EQ(Daimyouk_Aki_Find(), 255);  // slots 99 to 101 are never free slots
    EXPECT_EQ(Bushog_Aki_Find(), 0);
    bushog_table[0].free = 0;
    EXPECT_EQ(Bushog_Aki_Find(), 1);
    Fixture_Castle(10, 0, 4);
    EXPECT_EQ(Daimyouk_SiroKazu_Check(4), 1);
    Fixture_Castle(11, 0, 4);
    Fixture_Castle(12, 0, 4);
    EXPECT_EQ(Daimyouk_SiroKazu_Check(4), 2);
    EXPECT_EQ(Daimyouk_Kuni_Exists(4), 0);
    kuni_table[8].dominant_house = 4;
    EXPECT_EQ(Daimyouk_Kuni_Exists(4), 1);
}

TEST_F(Syuukei, PostsOfAGeneral) {
    Fixture_House(0, 0, 0);
    daimyouk_table[0].heirs[0] = 1;
    Fixture_General(0, 0, BUSHOG_NONE, MIBUN_TOUSYU);
    Fixture_General(1, 0, BUSHOG_NONE, MIBUN_YOTUGI);
    Fixture_General(2, 0);
    Fixture_Group(7, BUSHOG_LORD, 0, 3);
    bushog_table[7].members[1] = 4;
    Fixture_General(3, 0, 7);
    Fixture_General(4, 0, 7);
    const uint8_t tousyu[] = {1, 2, 0, 1, 2};
    for (int16_t g = 0; g < 5; ++g)
        EXPECT_EQ(Busyo_Tousyu_Check(g), tousyu[g]) << g;

    kuni_table[2].governor = 2;
    Fixture_Castle(9, 2, 0, 2);
    Fixture_Castle(8, 2, 0, 3);
    EXPECT_EQ(Busyo_Yakusyoku_Get(2), 2);  // governor and lord: governor
    EXPECT_EQ(Busyo_Yakusyoku_Get(3), 3);
    EXPECT_EQ(Busyo_Yakusyoku_Get(4), 4);
    busho_table[4].dead = 1;
    EXPECT_EQ(Busyo_Taisyu_Check(4), 255);
    EXPECT_EQ(Busyo_Yakusyoku_Get(4), 2);  // not in play counts like a governor
}

TEST_F(Syuukei, AblestOfHeadAndHeirs) {
    Fixture_House(0, 0, -1);
    daimyouk_table[0].heirs[0] = 1;
    daimyouk_table[0].heirs[1] = 2;
    Fixture_General(0, 0, BUSHOG_NONE, MIBUN_TOUSYU).valour = 50;
    Fixture_General(1, 0, BUSHOG_NONE, MIBUN_YOTUGI).valour = 50;  // a tie keeps the head
    Fixture_General(2, 0, BUSHOG_NONE, MIBUN_YOTUGI).valour = 40;
    EXPECT_EQ(Daimyouk_Saikyou_Busyo_Get(0), 0);
    busho_table[2].politics = 11;
    EXPECT_EQ(Daimyouk_Saikyou_Busyo_Get(0), 2);
    daimyouk_table[0].head = -1;  // without a head any heir with a total beats 0
    busho_table[2].politics = 0;
    EXPECT_EQ(Daimyouk_Saikyou_Busyo_Get(0), 1);
}

TEST_F(Syuukei, BravestBesideAGeneral) {
    Fixture_General(6, 0).valour = 90;
    busho_table[6].residence = 0;
    Fixture_General(7, 0).valour = 95;
    busho_table[7].residence = 0;
    Fixture_General(5, 0).valour = 10;    // stands nowhere
    EXPECT_EQ(Siro_BuyuuMax_Get(7), 90);  // himself left out
    EXPECT_EQ(Siro_BuyuuMax_Get(6), 95);
    EXPECT_EQ(Siro_BuyuuMax_Get(5), 0);  // not the generals of castle 0
}

TEST_F(Syuukei, SecondBravestBesideAGeneral) {
    Fixture_General(6, 0).valour = 90;
    busho_table[6].residence = 0;
    Fixture_General(7, 0).valour = 95;
    busho_table[7].residence = 0;
    Fixture_General(5, 0).valour = 10;   // stands nowhere
    EXPECT_EQ(Siro_Buyuu2nd_Get(7), 0);  // one beside him: no second
    EXPECT_EQ(Siro_Buyuu2nd_Get(5), 0);
    Fixture_General(8, 0).valour = 60;
    busho_table[8].residence = 0;
    Fixture_General(9, 0).valour = 99;  // stationed elsewhere
    busho_table[9].residence = 0;
    busho_table[9].stationed = 1;
    busho_table[9].stationed_castle = 1;
    Fixture_General(4, 0).valour = 99;  // not active
    busho_table[4].residence = 0;
    busho_table[4].absent = 1;
    EXPECT_EQ(Siro_Buyuu2nd_Get(7), 60);  // himself left out
    EXPECT_EQ(Siro_Buyuu2nd_Get(8), 90);
    busho_table[8].valour = 95;  // a tie: the second is as brave as the first
    EXPECT_EQ(Siro_Buyuu2nd_Get(6), 95);
}

TEST_F(Syuukei, StrengthScore) {
    // Score: 40 x guns + 2 x soldiers (with the attached generals') + garrisons.
    Fixture_General(0, 0).soldiers = 3800;  // 7,600
    Fixture_General(2, 0).soldiers = 3800;  // with his attached general: 2 x 3,900 = 7,800
    Fixture_General(3, 0).soldiers = 100;
    busho_table[2].guns = 0;
    Fixture_Attach(2, 3);
    // General 1 lives in castle 20 and holds castles 21 to 23: the residence and the two largest
    // other garrisons count, 200 + 500 + 4,000 + 3,000 = 7,700 (all three would give 9,700, the
    // first two 6,900).
    Fixture_General(1, 0).soldiers = 100;
    busho_table[1].residence = 20;
    const uint16_t garrisons[] = {500, 2500, 3000, 4000};
    for (int16_t c = 20; c < 24; ++c)
        Fixture_Castle(c, 0, 0, 1).garrison = garrisons[c - 20];
    int16_t generals[BUSHO_MAX];
    std::memset(generals, 0xFF, sizeof generals);
    for (int16_t g = 0; g < 3; ++g)
        generals[g] = g;
    Busyo_Senryoku_Sort(generals, 0);
    EXPECT_EQ(generals[0], 2);
    EXPECT_EQ(generals[1], 1);
    EXPECT_EQ(generals[2], 0);
    EXPECT_EQ(generals[3], -1);
    busho_table[1].residence = -1;  // without a residence no garrison counts: 200
    Busyo_Senryoku_Sort(generals, 1);
    EXPECT_EQ(generals[0], 1);
    EXPECT_EQ(sort_kazu, -1);
}

}  // namespace
