// What side 0's units see of side 1 under the weather.
#include "battle_rules/yasen_siya.h"

#include "kassen_rules/kassen_world.h"

namespace {

class SiyaTest : public KassenWorld {};

// Side 0's unit 0 at lane 4, column 8 on a size class 4 field (lanes 1 to 7); one side-1 unit of
// the formation at the cell given.
TEST_F(SiyaTest, SightByWeather) {
    struct Case {
        uint8_t weather, kiri;
        uint8_t x, y;  // lane and column of the side-1 unit; side 0's unit at lane 4, or 0 (flank)
        uint8_t from_x;
        bool seen;
    } const cases[] = {
        // The three cells ahead in any weather.
        {2, 1, 4, 7, 4, true},
        {2, 1, 3, 7, 4, true},
        {2, 1, 5, 7, 4, true},
        // Fog: beyond them only the neighbouring lanes at its own column.
        {2, 1, 3, 8, 4, true},
        {2, 1, 5, 8, 4, true},
        {2, 1, 4, 6, 4, false},
        {2, 1, 2, 8, 4, false},
        {2, 0, 4, 6, 4, true},
        // Rain: three columns ahead in its own lane, three lanes out at its own column.
        {4, 0, 4, 5, 4, true},
        {4, 0, 4, 4, 4, false},
        {4, 0, 7, 8, 4, true},
        {4, 0, 1, 8, 4, true},
        {4, 0, 7, 7, 4, false},
        {4, 0, 5, 6, 4, true},
        {4, 0, 5, 5, 4, false},
        // Clear: the wide mask, never the flank lane, never behind.
        {0, 0, 4, 4, 4, true},
        {0, 0, 7, 6, 4, true},
        {0, 0, 7, 5, 4, true},
        {0, 0, 7, 4, 4, false},
        {1, 0, 0, 8, 4, false},
        {0, 0, 4, 9, 4, true},  // passed side 0's unit
        // A unit in the flank lane sees only the cells ahead and what has passed it.
        {0, 0, 1, 7, 0, true},
        {0, 0, 1, 8, 0, false},
        {0, 0, 2, 6, 0, false},
        {0, 0, 1, 10, 0, true},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 4;
        kassen.kiri = c.kiri;
        Fixture_Butai(0, 0, 30, c.from_x, 8);
        Fixture_Butai(1, 0, 40, c.x, c.y);
        Yasen_Siya_Kousin(c.weather, 0, 1);
        EXPECT_EQ(kassen.side[1].butai[0].butai_33, c.seen ? 1 : 0)
            << int{c.weather} << " " << int{c.x} << "," << int{c.y} << " from " << int{c.from_x};
    }
}

// A side-1 unit of the formation that has passed a side-0 unit stays seen in fog; an ambush unit
// there does not. Off the field a unit sees by the first two rules only. Unit 0 clears the marks,
// another unit only adds to them.
TEST_F(SiyaTest, PassedUnitsAndTheSweep) {
    kassen.kibo = 1;
    kassen.kiri = 1;
    Fixture_Butai(0, 0, 30, 1, 8);
    Fixture_Butai(0, 1, 31, 255, 255);
    Fixture_Butai(1, 0, 40, 2, 10);
    Fixture_Butai(1, 1, 41, 3, 10).haiti_kind = 2;
    Fixture_Butai(1, 2, 42, 4, 2);
    kassen.side[1].butai[2].butai_33 = 1;
    Yasen_Siya_Kousin(2, 0, 0);
    EXPECT_EQ(kassen.side[1].butai[0].butai_33, 1);
    EXPECT_EQ(kassen.side[1].butai[1].butai_33, 0);
    EXPECT_EQ(kassen.side[1].butai[2].butai_33, 0);
    kassen.side[1].butai[2].butai_33 = 1;
    Yasen_Siya_Kousin(2, 1, 0);
    EXPECT_EQ(kassen.side[1].butai[2].butai_33, 1);
    EXPECT_EQ(kassen.side[1].butai[0].butai_33, 1);
    // A unit beyond side 0's count marks nothing and clears nothing.
    Yasen_Siya_Kousin(2, 5, 0);
    EXPECT_EQ(kassen.side[1].butai[2].butai_33, 1);
}

}  // namespace
