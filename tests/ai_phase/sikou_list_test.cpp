// The planning lists the update phase borrows: a house's opponents, and the highlight of a
// diplomatic act between two houses.
#include "ai_phase/sikou_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai_phase/gaikou_map.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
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

}  // namespace
