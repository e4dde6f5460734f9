// The fought-castle lists: a cell per army slot 0 to 31; other slot numbers touch nothing.
#include "core/kougeki_siro.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/table_registry.h"
#include "support/hook_expect.h"

namespace {

// A registry reset leaves every cell of the player's list at -1. Both end cells, 0 and 31, then
// get values, so a write meant for slot -1 or 32 that spilled into a neighbour would show up as a
// changed end cell.
TEST(KougekiSiro, SlotsOutsideTheListWriteAndReadNothing) {
    Table_Registry_ResetAll();
    EXPECT_TRUE(
        std::all_of(kougeki_siro_jike.begin(), kougeki_siro_jike.end(), [](int16_t c) { return c == -1; }));
    EXPECT_EQ(KougekiSiro_Set(kougeki_siro_jike, 0, 12), 1);
    EXPECT_EQ(KougekiSiro_Set(kougeki_siro_jike, 31, 13), 1);
    Expect_Hook("KougekiSiro_Set", 4);
    Expect_Hook("KougekiSiro_Get", 4);
    // Slots -1 and 32 sit just outside the 0 to 31 range, and 63 and 64 lie further out; for each
    // of them Set must return 0 and Get must return -1.
    for (int slot : {-1, 32, 63, 64}) {
        EXPECT_EQ(KougekiSiro_Set(kougeki_siro_jike, slot, 99), 0) << slot;
        EXPECT_EQ(KougekiSiro_Get(kougeki_siro_jike, slot), -1) << slot;
    }
    EXPECT_EQ(KougekiSiro_Get(kougeki_siro_jike, 0), 12);
    EXPECT_EQ(KougekiSiro_Get(kougeki_siro_jike, 31), 13);
    // No 99 anywhere in the list shows that none of the rejected writes landed inside it.
    EXPECT_EQ(std::count(kougeki_siro_jike.begin(), kougeki_siro_jike.end(), int16_t{99}), 0);
    // The computer houses' list is another list.
    EXPECT_EQ(kougeki_siro_sikou[0], -1);
    // Clearing puts cell 0 back to -1, the same empty value the reset gave.
    KougekiSiro_Clear(kougeki_siro_jike);
    EXPECT_EQ(KougekiSiro_Get(kougeki_siro_jike, 0), -1);
}

}  // namespace
