// The neighbours of one castle: its road links, then the castles its port reaches by sea.
#include "data/sikou_rinsetu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/siro.h"
#include "data/kaiiki_route.h"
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

}  // namespace
