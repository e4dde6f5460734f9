// The narrowing operations and list setters of the command dialogs, their scroll stops, and the
// orders the lists are shown in.
#include "commands/kouho_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "commands/naisei_world.h"
#include "core/gamen_work.h"
#include "core/kouho_sagyou.h"

namespace {

std::vector<int16_t> Ids(const int16_t* list, int n) {
    return std::vector<int16_t>(list, list + n);
}

// A -1-ended 600-cell castle list.
struct SiroList {
    int16_t cells[SIRO_MAX];
    SiroList(std::initializer_list<int16_t> ids) {
        std::fill(std::begin(cells), std::end(cells), SIRO_NONE);
        std::copy(ids.begin(), ids.end(), cells);
    }
};
struct BusyoList {
    int16_t cells[BUSHO_MAX];
    BusyoList(std::initializer_list<int16_t> ids) {
        std::fill(std::begin(cells), std::end(cells), BUSHO_NONE);
        std::copy(ids.begin(), ids.end(), cells);
    }
};

TEST(KouhoList, EmptySourceStillResetsTheTopRow) {
    Naisei_World();
    siji_sagyou.castle_top = 7;
    siji_sagyou.castle_count = 3;
    const SiroList none{};
    Kouho_BusyoList_Set(none.cells);
    EXPECT_EQ(siji_sagyou.castle_count, 0);
    EXPECT_EQ(siji_sagyou.castle_top, 0);
    EXPECT_EQ(siji_sagyou.castle_list[0], SIRO_NONE);
}

// Eight rows leave the stops as they were; from nine rows on, row i stops at 320 + i x 122 / (n - 5).
TEST(KouhoList, ScrollStops) {
    struct {
        int rows;
        std::vector<int16_t> first_stops;
    } cases[] = {
        {8, {-3, -3, -3}},
        {9, {320, 350, 380}},
        {13, {320, 335, 350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Naisei_World();
        std::fill(std::begin(gamen_work.row_position), std::end(gamen_work.row_position), int16_t{-3});
        BusyoList generals{};
        for (int i = 0; i < c.rows; ++i)
            generals.cells[i] = static_cast<int16_t>(200 + i);
        Kouho_NaiseiBusyoList_Set(generals.cells, 1);
        EXPECT_EQ(siji_sagyou.busyo_kazu, c.rows);
        EXPECT_EQ(Ids(gamen_work.row_position, 3), c.first_stops);
    }
}

// A list of 3000 generals writes 2000 stops and leaves the bytes behind them alone.
TEST(KouhoList, StopsOfALongListStayInTheirField) {
    Naisei_World();
    std::memset(reinterpret_cast<uint8_t*>(&gamen_work) + 4196, 0x5A, 4280 - 4196);
    BusyoList generals{};
    for (int i = 0; i < BUSHO_MAX; ++i)
        generals.cells[i] = static_cast<int16_t>(i);
    Kouho_NaiseiBusyoList_Set(generals.cells, 1);
    EXPECT_EQ(siji_sagyou.busyo_kazu, BUSHO_MAX);
    EXPECT_EQ(gamen_work.row_position[1999], 320);  // 122 / 2995 is 0
    const uint8_t* tail = reinterpret_cast<const uint8_t*>(&gamen_work) + 4196;
    EXPECT_TRUE(std::all_of(tail, tail + (4280 - 4196), [](uint8_t v) { return v == 0x5A; }));
}

TEST(KouhoList, NarrowingByCastleAndProvince) {
    Naisei_World();
    Naisei_Busyo(200, 12);
    Naisei_Busyo(201, 16);
    Naisei_Busyo(202, 12);
    busho& stationed = Naisei_Busyo(203, 12);
    stationed.stationed = 1;
    stationed.stationed_castle = 21;
    Fixture_General(204, kIe);  // stands nowhere
    const BusyoList generals{200, 201, 202, 203, 204};

    Busyo_SiroList_Make(generals.cells, kouho_sagyou.zaijou_siro);
    EXPECT_EQ(Ids(kouho_sagyou.zaijou_siro, 4), (std::vector<int16_t>{12, 16, 21, SIRO_NONE}));
    Siro_KuniList_Make(kouho_sagyou.zaijou_siro, kouho_sagyou.kuni);
    EXPECT_EQ(std::vector<uint8_t>(kouho_sagyou.kuni, kouho_sagyou.kuni + 4),
              (std::vector<uint8_t>{1, 2, 3, 255}));

    Busyo_SiroList_Filter(generals.cells, 12, kouho_sagyou.siro_busyo);
    EXPECT_EQ(Ids(kouho_sagyou.siro_busyo, 3), (std::vector<int16_t>{200, 202, BUSHO_NONE}));

    // The province filter keeps the source's order; only a setter sorts.
    const SiroList castles{14, 21, 11, 13, 16};
    int16_t out[KUNI_SIRO_LIST_MAX];
    EXPECT_EQ(Siro_KuniList_Filter(castles.cells, 1, out), 3);
    EXPECT_EQ(Ids(out, 4), (std::vector<int16_t>{14, 11, 13, SIRO_NONE}));
    EXPECT_EQ(Siro_KuniList_Filter(castles.cells, KUNI_NONE, out), 0);
}

TEST(KouhoList, ProvinceListAscending) {
    Naisei_World();
    uint8_t provinces[KUNI_MAX];
    std::fill(std::begin(provinces), std::end(provinces), uint8_t{255});
    provinces[0] = 40;
    provinces[1] = 3;
    provinces[2] = 17;
    siji_sagyou.province_top = 2;
    Kouho_KuniList_Set(provinces);
    EXPECT_EQ(siji_sagyou.province_count, 3);
    EXPECT_EQ(siji_sagyou.province_top, 0);
    EXPECT_EQ(siji_sagyou.province_list[0], 3);
    EXPECT_EQ(siji_sagyou.province_list[2], 40);
    EXPECT_EQ(static_cast<uint8_t>(siji_sagyou.province_list[3]), 255);
}

// Kept on purpose: the setter of list B resets list A's top row, not list B's.
TEST(KouhoList, TargetListResetsTheTopRowOfListA) {
    Naisei_World();
    sys_joutai.meirei_bangou = 2;
    siji_sagyou.castle_top = 4;
    siji_sagyou.castle_top2 = 5;
    const SiroList castles{11, 12};
    Kouho_TaisyouSiroList_Set(castles.cells);
    EXPECT_EQ(siji_sagyou.castle_count2, 2);
    EXPECT_EQ(siji_sagyou.castle_top, 0);
    EXPECT_EQ(siji_sagyou.castle_top2, 5);
}

// 矢銭: the highest levy counter first, then the smaller castle town; rows equal in both come out in
// the order the exchange sort leaves them (here not the order of their ids).
TEST(KouhoList, LevyOrder) {
    Naisei_World();
    const struct {
        int16_t castle;
        uint8_t counter;
        uint16_t town;
    } castles[] = {{10, 5, 100}, {11, 5, 100}, {12, 9, 500}, {13, 9, 40}, {14, 0, 10}};
    for (const auto& c : castles) {
        siro_table[c.castle].levy_strain = c.counter;
        siro_table[c.castle].town = c.town;
    }
    SiroList list{14, 11, 13, 10, 12};
    SiroList_Naisei_Sort(7, list.cells);
    EXPECT_EQ(Ids(list.cells, 6), (std::vector<int16_t>{13, 12, 10, 11, 14, SIRO_NONE}));
    SiroList ties{11, 10, 12};
    SiroList_Naisei_Sort(7, ties.cells);
    EXPECT_EQ(Ids(ties.cells, 3), (std::vector<int16_t>{12, 11, 10}));
}

// Every command's key; a castle without a port ranks last for 築港.
TEST(KouhoList, PoliticsOrders) {
    Naisei_World();
    siro_table[11].port_level = 30;
    siro_table[12].port_level = -1;
    siro_table[13].port_level = 0;
    siro_table[11].separation_rate = 50;
    siro_table[12].separation_rate = 10;
    siro_table[13].separation_rate = 30;
    siro_table[11].max_level = 5;
    siro_table[12].max_level = 60;
    siro_table[13].max_level = 20;
    struct {
        int n;
        std::vector<int16_t> order;
    } cases[] = {{5, {11, 13, 12}}, {6, {12, 13, 11}}, {1, {12, 13, 11}}, {0, {13, 12, 11}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        SiroList list{13, 12, 11};
        SiroList_Naisei_Sort(c.n, list.cells);
        EXPECT_EQ(Ids(list.cells, 3), c.order);
    }
}

TEST(KouhoList, RankThenAbilityOrder) {
    Naisei_World();
    const struct {
        int16_t g;
        uint8_t rank;
        uint8_t valour;
    } generals[] = {{200, 3, 10}, {201, 1, 50}, {202, 3, 90}, {203, 2, 0}, {204, 1, 60}};
    for (const auto& x : generals) {
        busho& b = Naisei_Busyo(x.g, 11, 0);
        b.rank = x.rank;
        b.valour = x.valour;
    }
    BusyoList list{200, 201, 202, 203, 204};
    BusyoList_RankNouryoku_Sort(list.cells);
    EXPECT_EQ(Ids(list.cells, 5), (std::vector<int16_t>{204, 201, 203, 202, 200}));
}

TEST(KouhoList, AbilityOrders) {
    Naisei_World();
    auto general = [](int16_t g, uint8_t v, uint8_t l, uint8_t s, uint8_t p) {
        busho& b = Naisei_Busyo(g, 11, p);
        b.valour = v;
        b.leadership = l;
        b.strategy = s;
    };
    general(200, 50, 10, 10, 10);
    general(201, 50, 10, 10, 30);
    general(202, 50, 40, 0, 0);
    general(203, 70, 0, 0, 0);
    BusyoList list{200, 201, 202, 203};
    BusyoList_Nouryoku_Sort(list.cells, 0);
    EXPECT_EQ(Ids(list.cells, 4), (std::vector<int16_t>{203, 202, 201, 200}));

    // Mode 1: soldiers with the attached generals', then their number. The sum is held, not
    // wrapped, so a band of 70,000 ranks above 20,000.
    busho_table[200].soldiers = 40000;
    busho_table[201].soldiers = 20000;
    busho_table[202].soldiers = 5000;
    busho_table[203].soldiers = 5000;
    Naisei_Busyo(204, 11).soldiers = 30000;
    Fixture_Attach(200, 204);
    Naisei_Busyo(205, 11).soldiers = 0;
    Fixture_Attach(203, 205);
    BusyoList band{203, 202, 201, 200};
    BusyoList_Nouryoku_Sort(band.cells, 1);
    EXPECT_EQ(Ids(band.cells, 4), (std::vector<int16_t>{200, 201, 203, 202}));
}

}  // namespace
