// The neighbours of one castle: its road links, then the castles its port reaches by sea; the
// territory lists of one house, their queries, the reach code and the rally castles.
#include "data/sikou_rinsetu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/ryouchi_list.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys_joutai_types.h"
#include "data/kaiiki_route.h"
#include "platform/files.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

std::vector<int16_t> Neighbours(int16_t castle) {
    int16_t list[SIRO_MAX];
    const int16_t n = Siro_Rinsetu_List(castle, list);
    EXPECT_TRUE(std::all_of(list + n, list + SIRO_MAX, [](int16_t c) { return c == SIRO_NONE; }));
    return std::vector<int16_t>(list, list + n);
}

TEST(SiroRinsetu, RoadThenSea) {
    Fixture_World_Reset();
    std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> rows{};
    for (kaiiki_route_row& r : rows)
        r.fill(KAIIKI_ROUTE_END);
    rows[0][0] = 5;
    rows[0][1] = 40;
    rows[0][2] = 7;
    rows[1][0] = 8;
    rows[1][1] = 9;
    Kaiiki_Route_Rows_Set(&rows);
    Fixture_Link(5, 30);
    Fixture_Link(5, 20);
    siro_table[5].rinsetu[2].neighbour = SIRO_NONE;  // a free slot between used ones
    siro_table[5].rinsetu[3].neighbour = 3;
    Fixture_Link(8, 4);
    siro_table[5].port_level = 0;
    EXPECT_EQ(Neighbours(5), (std::vector<int16_t>{30, 20, 3, 40, 7}));
    EXPECT_EQ(Neighbours(8), (std::vector<int16_t>{4}));  // no port, so no sea route
    siro_table[8].port_level = 12;
    EXPECT_EQ(Neighbours(8), (std::vector<int16_t>{4, 9}));
    EXPECT_EQ(Neighbours(30), (std::vector<int16_t>{5}));
    Expect_Hook("Siro_Rinsetu_List");
    EXPECT_EQ(Neighbours(SIRO_MAX), (std::vector<int16_t>{}));
    Kaiiki_Route_Rows_Set(nullptr);
}

std::vector<int16_t> Cells(const int16_t* cells, int count) {
    return std::vector<int16_t>(cells, cells + count);
}

// Three provinces of five castles. House 1 holds castles 0 and 1 (province 0) and 6 (province 1).
// Castle 0 links to 2 and, past an empty slot, 3; castle 1 to 5; castle 6 to the free-passage
// castles 7 and 9, which link to each other and on to 8 and 10. Castle 1 is a port in sea area 3
// (house 1 holds the right there) whose row lists 12 (area 4, bordering 3) and 13 (area 3 itself).
class RyouchiList : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_Province(0, 0, 5);
        Fixture_Province(1, 5, 10);
        Fixture_Province(2, 10, 15);
        for (int16_t c = 0; c < 15; ++c)
            Fixture_Castle(c, static_cast<int8_t>(c / 5), c == 0 || c == 1 || c == 6 ? 1 : 2);
        siro_table[5].house = 3;
        siro_table[8].house = 4;
        siro_table[10].house = DAIMYOUK_NONE;
        Fixture_House(1, BUSHO_NONE, 0);
        Fixture_House(2, BUSHO_NONE, 2);
        Fixture_House(3, BUSHO_NONE, 5);
        Fixture_House(4, BUSHO_NONE, 8);
        kuni_table[0].dominant_house = 1;
        kuni_table[2].dominant_house = 1;
        siro_table[0].rinsetu[0].neighbour = 2;
        siro_table[0].rinsetu[2].neighbour = 3;  // an empty slot before it
        Fixture_Link(1, 5);
        Fixture_Link(1, 0);
        Fixture_Link(6, 7);
        Fixture_Link(6, 9);
        Fixture_Link(7, 9);
        Fixture_Link(7, 8);
        Fixture_Link(9, 10);
        siro_table[7].abandoned = 1;
        siro_table[9].abandoned = 1;
        Fixture_Port(1, 3, 3);
        Fixture_Port(12, 3, 4);
        Fixture_Port(13, 3, 3);
        Fixture_SeaRoute(0, {1, 12, 13});
        suiiki_table[3].neighbours[0] = 4;
        Fixture_SeaAccess(3, 1);
    }
    void TearDown() override { Fixture_Tables_Restore(); }
};

TEST_F(RyouchiList, EveryListOfTheHouse) {
    Daimyouk_Ryouchi_List_Make(1);
    EXPECT_EQ(std::vector<int>(ryouchi_list.kuni, ryouchi_list.kuni + ryouchi_list.kuni_count),
              (std::vector<int>{0, 2}));
    EXPECT_EQ(ryouchi_list.kuni[2], 255);
    EXPECT_EQ(Cells(ryouchi_list.siro, ryouchi_list.siro_count), (std::vector<int16_t>{0, 1, 6}));
    EXPECT_EQ(Cells(ryouchi_list.siro_kuni, ryouchi_list.siro_kuni_count), (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(Cells(ryouchi_list.riku, ryouchi_list.riku_count), (std::vector<int16_t>{2, 3, 5, 7, 9}));
    // 13 lies in the port's own sea area, so only 12 is a sea neighbour.
    EXPECT_EQ(Cells(ryouchi_list.kaijou, ryouchi_list.kaijou_count), (std::vector<int16_t>{12}));
    // The two linked free-passage castles give the castles beyond both, each once.
    EXPECT_EQ(Cells(ryouchi_list.keiyu, ryouchi_list.keiyu_count), (std::vector<int16_t>{8, 10}));
    EXPECT_EQ(ryouchi_list.keiyu[2], SIRO_NONE);
    EXPECT_EQ(ryouchi_list.riku[5], SIRO_NONE);

    // Without the right in the port's area, no sea neighbour.
    Fixture_SeaAccess(3, 1, false);
    Daimyouk_Ryouchi_List_Update(1);
    EXPECT_EQ(ryouchi_list.kaijou_count, 0);
    EXPECT_EQ(ryouchi_list.kaijou[0], SIRO_NONE);

    // A house without castles: empty castle lists, the provinces it rules still listed.
    kuni_table[1].dominant_house = 5;
    Fixture_House(5, BUSHO_NONE, SIRO_NONE);
    Daimyouk_Ryouchi_List_Make(5);
    EXPECT_EQ(ryouchi_list.kuni_count, 1);
    EXPECT_EQ(ryouchi_list.kuni[0], 1);
    EXPECT_EQ(ryouchi_list.siro_count + ryouchi_list.riku_count + ryouchi_list.kaijou_count +
                  ryouchi_list.keiyu_count + ryouchi_list.siro_kuni_count,
              0);
    Daimyouk_Ryouchi_List_Make(DAIMYOUK_NONE);
    EXPECT_EQ(ryouchi_list.kuni_count, 0);
    EXPECT_EQ(ryouchi_list.kuni[0], 255);
}

TEST_F(RyouchiList, QueriesOverTheFrontier) {
    Daimyouk_Ryouchi_List_Make(1);
    const struct {
        int16_t castle;
        uint8_t kubun;
    } kubun[] = {{2, 1}, {9, 1}, {12, 2}, {8, 2}, {13, 0}, {0, 0}, {14, 0}};
    for (const auto& k : kubun)
        EXPECT_EQ(Sikou_Rinsetu_Kubun_Get(1, k.castle), k.kubun) << k.castle;

    uint8_t houses[DAIMYOUK_LIST_MAX];
    std::fill(std::begin(houses), std::end(houses), 255);
    houses[0] = 9;
    houses[1] = 4;
    houses[2] = 2;
    houses[3] = 3;
    EXPECT_EQ(Sikou_Rinsetu_Filter(1, houses), 3);
    EXPECT_EQ(std::vector<int>(houses, houses + 4), (std::vector<int>{4, 2, 3, 255}));

    int16_t out[SIRO_MAX];
    EXPECT_EQ(Sikou_RinsetuSiro_Daimyouk_List(0, 2, out), 5);
    EXPECT_EQ(std::vector<int16_t>(out, out + 6), (std::vector<int16_t>{2, 3, 7, 9, 12, -1}));
    std::fill(std::begin(out), std::end(out), SIRO_NONE);
    out[0] = 14;
    out[1] = 8;
    out[3] = 0;
    out[4] = 3;
    EXPECT_EQ(Sikou_RinsetuSiro_Filter(0, out), 2);
    EXPECT_EQ(std::vector<int16_t>(out, out + 3), (std::vector<int16_t>{8, 3, -1}));

    // Around the castles of province 1 (castle 6): the road links 7 and 9 and beyond them.
    EXPECT_EQ(Sikou_KuniRinsetuSiro_List(1, 0, 2, out), 2);
    EXPECT_EQ(std::vector<int16_t>(out, out + 3), (std::vector<int16_t>{7, 9, -1}));
    EXPECT_EQ(Sikou_KuniRinsetuSiro_List(1, 0, 4, out), 1);
    EXPECT_EQ(out[0], 8);
    // Province 0: the sea-route row counts without the sea right.
    Fixture_SeaAccess(3, 1, false);
    EXPECT_EQ(Sikou_KuniRinsetuSiro_List(0, 0, 2, out), 4);
    EXPECT_EQ(std::vector<int16_t>(out, out + 4), (std::vector<int16_t>{2, 3, 12, 13}));
}

// The owners found around a castle: beyond a free-passage castle of another house a second ring
// counts; around a castle whose only neighbours are the house's own, nothing is added.
TEST_F(RyouchiList, HousesAroundACastle) {
    uint8_t houses[DAIMYOUK_LIST_MAX];
    std::fill(std::begin(houses), std::end(houses), 255);
    houses[0] = 7;
    Siro_Keiyu_Daimyouk_List(2, 7, houses);  // 7's neighbours: 6 (house 1), 9, 8
    EXPECT_EQ(std::vector<int>(houses, houses + 5), (std::vector<int>{7, 1, 4, 255, 255}));
    std::fill(std::begin(houses), std::end(houses), 255);
    Siro_Keiyu_Daimyouk_List(1, 6, houses);  // 7 and 9 free passage: 8 (house 4) and 10 (no house)
    EXPECT_EQ(std::vector<int>(houses, houses + 3), (std::vector<int>{2, 4, 255}));
    std::fill(std::begin(houses), std::end(houses), 255);
    Fixture_Link(0, 1);
    siro_table[0].rinsetu[0].neighbour = SIRO_NONE;
    siro_table[0].rinsetu[2].neighbour = SIRO_NONE;
    Siro_Keiyu_Daimyouk_List(1, 0, houses);  // only own castle 1 beside it
    EXPECT_EQ(houses[0], 255);
}

TEST_F(RyouchiList, PortLinkOverTheSeaAndRoad) {
    // Port 13 has no row of its own: 0.
    EXPECT_EQ(Siro_Kaijou_Keiyu_Check(1, 13), 0);
    // The row of port 12 lists castle 1, the owner's port in area 3 with the right; a road from
    // 1 to 12 is needed.
    Fixture_SeaRoute(1, {12, 1});
    EXPECT_EQ(Siro_Kaijou_Keiyu_Check(0, 12), 0);
    Fixture_Link(1, 12, 3);
    EXPECT_EQ(Siro_Kaijou_Keiyu_Check(0, 12), 1);
    Fixture_SeaAccess(3, 1, false);
    EXPECT_EQ(Siro_Kaijou_Keiyu_Check(0, 12), 0);
}

// Reach code and rally castles.
TEST_F(RyouchiList, ReachAndRally) {
    // 14 has no link and no port: no reach, no rally castle.
    EXPECT_EQ(Sikou_Siro_Tonari(1, 14), 0);
    EXPECT_EQ(Sikou_SyuuketuSiro_Sentei(1, 14), SIRO_NONE);
    // 5 borders own castle 1, which borders own castle 0: by land.
    EXPECT_EQ(Sikou_Siro_Tonari(1, 5), 2);
    EXPECT_EQ(Sikou_SyuuketuSiro_Sentei(1, 5), 1);

    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    std::fill(std::begin(k.target_castles), std::end(k.target_castles), SIRO_NONE);
    std::fill(std::begin(k.rally_castles), std::end(k.rally_castles), SIRO_NONE);
    k.target_castles[0] = 5;
    k.target_castles[1] = KEIKAKU_SLOT_CLOSED;
    k.target_castles[2] = 14;
    k.target_castles[3] = 2;
    k.rally_castles[3] = 6;  // held rally castles stay
    Sikou_SyuuketuSiro_Hojuu(1);
    EXPECT_EQ(std::vector<int16_t>(k.target_castles, k.target_castles + 4),
              (std::vector<int16_t>{5, 999, -1, 2}));
    EXPECT_EQ(std::vector<int16_t>(k.rally_castles, k.rally_castles + 4),
              (std::vector<int16_t>{1, -1, -1, 6}));
}

// ---- Every house of every demo scenario against a reference taken from the raw tables ----

using siro_set = std::set<int16_t>;

siro_set Set_Of(const int16_t* cells, int count, int capacity) {
    // Entries at the front without holes, -1 behind them.
    for (int i = 0; i < capacity; ++i)
        EXPECT_EQ(i < count, Siro_Id_Valid(cells[i])) << "cell " << i;
    siro_set s(cells, cells + count);
    EXPECT_EQ(s.size(), static_cast<size_t>(count)) << "a castle listed twice";
    return s;
}

void Expect_Lists_Of(int8_t h) {
    SCOPED_TRACE("house " + std::to_string(h));
    siro_set own;
    siro_set road;
    siro_set sea;
    siro_set outer;
    std::set<int16_t> own_provinces;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].house != h)
            continue;
        own.insert(c);
        own_provinces.insert(siro_table[c].province);
    }
    const auto linked = [](int16_t c) {
        siro_set out;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            if (Siro_Id_Valid(l.neighbour))
                out.insert(l.neighbour);
        }
        return out;
    };
    for (int16_t c : own) {
        for (int16_t n : linked(c)) {
            if (!own.contains(n))
                road.insert(n);
        }
    }
    for (int16_t c : own) {
        const siro& port = siro_table[c];
        if (port.port_level < 0 || !Suiiki_Id_Valid(port.sea_area) ||
            suiiki_table[port.sea_area].command[h] != 1)
            continue;
        for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
            if (row[0] != c)
                continue;
            for (int i = 1; i < KAIIKI_ROUTE_WORDS && row[i] != KAIIKI_ROUTE_END; ++i) {
                const int16_t d = row[i];
                const uint8_t* b = suiiki_table[port.sea_area].neighbours;
                const bool borders =
                    std::find(b, b + SUIIKI_RINSETU_MAX, siro_table[d].sea_area) != b + SUIIKI_RINSETU_MAX;
                if (borders && !own.contains(d) && !road.contains(d))
                    sea.insert(d);
            }
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        siro_set from = road;
        from.insert(sea.begin(), sea.end());
        from.insert(outer.begin(), outer.end());
        for (int16_t x : from) {
            if (siro_table[x].abandoned != 1)
                continue;
            for (int16_t n : linked(x)) {
                if (!own.contains(n) && !road.contains(n) && !sea.contains(n))
                    grew |= outer.insert(n).second;
            }
        }
    }
    Daimyouk_Ryouchi_List_Make(h);
    EXPECT_EQ(Set_Of(ryouchi_list.siro, ryouchi_list.siro_count, RYOUCHI_SIRO_MAX), own);
    EXPECT_EQ(Set_Of(ryouchi_list.riku, ryouchi_list.riku_count, RYOUCHI_RIKU_MAX), road);
    EXPECT_EQ(Set_Of(ryouchi_list.kaijou, ryouchi_list.kaijou_count, RYOUCHI_KAIJOU_MAX), sea);
    EXPECT_EQ(Set_Of(ryouchi_list.keiyu, ryouchi_list.keiyu_count, RYOUCHI_KEIYU_MAX), outer);
    EXPECT_EQ(
        std::set<int16_t>(ryouchi_list.siro_kuni, ryouchi_list.siro_kuni + ryouchi_list.siro_kuni_count),
        own_provinces);
    EXPECT_TRUE(
        std::is_sorted(ryouchi_list.siro_kuni, ryouchi_list.siro_kuni + ryouchi_list.siro_kuni_count));
    int ruled = 0;
    for (int p = 0; p < KUNI_MAX; ++p)
        ruled += kuni_table[p].dominant_house == h ? 1 : 0;
    EXPECT_EQ(ryouchi_list.kuni_count, ruled);
}

class RyouchiListDemo : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Fixture_DemoScenario_Load(GetParam(), GAME_STATE_NAISEI);
    }
};

TEST_P(RyouchiListDemo, EveryHouseAgainstTheRawTables) {
    int with_frontier = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        Expect_Lists_Of(static_cast<int8_t>(h));
        with_frontier += ryouchi_list.riku_count > 0 ? 1 : 0;
    }
    EXPECT_GT(with_frontier, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, RyouchiListDemo, ::testing::Values(1, 2, 3));

}  // namespace
