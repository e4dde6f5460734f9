// The screens' click areas take every bound in: a click on the last pixel of a button presses it,
// one pixel beyond does not.
#include "ui/hit_rect.h"

#include <gtest/gtest.h>

namespace {

TEST(HitRectTest, EveryBoundIsInOnePixelBeyondIsOut) {
    constexpr Hit_Rect kYes = {742, 576, 768, 598};
    const struct {
        int x;
        int y;
        bool in;
    } cases[] = {
        {742, 576, true},  {768, 598, true},  {742, 598, true},  {768, 576, true},  {755, 587, true},
        {741, 587, false}, {769, 587, false}, {755, 575, false}, {755, 599, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kYes.In(c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST(HitRectTest, RangeTakesBothEnds) {
    EXPECT_TRUE(In_Range(5, 5, 9));
    EXPECT_TRUE(In_Range(9, 5, 9));
    EXPECT_FALSE(In_Range(4, 5, 9));
    EXPECT_FALSE(In_Range(10, 5, 9));
}

}  // namespace
