// The soldier count stored for a general.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "support/fixture_world.h"
#include "update_rules/busyo_heisuu.h"

namespace {

// Values below 10 become 10 plus the first draw modulo 11, using one draw. From 10 up the value is
// stored as given, up to 60,000, where it is held. Larger values do not wrap through the 16-bit
// field.
TEST(BusyoHeisuuSaitei, ACountIsStoredWithinItsRange) {
    const struct {
        uint32_t value;
        uint16_t expected;
        int draws;
    } cases[] = {
        {9, 10 + 7, 1},      {0, 10 + 7, 1},      {10, 10, 0},
        {60'000, 60'000, 0}, {65'000, 60'000, 0}, {70'000, 60'000, 0},  // held, not wrapped through 16 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The state is searched so that its first draw modulo 11 is 7, giving 17 whenever a draw
        // is taken.
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 11 == 7; });
        ASSERT_NE(s, 0u);
        plat::rand_set_state(s);
        // The field starts at 1234 so a stored value cannot be mistaken for an untouched field.
        uint16_t field = 1234;
        Busyo_HeisuuSaitei_Set(&field, c.value);
        EXPECT_EQ(field, c.expected);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), c.draws);
    }
}

}  // namespace
