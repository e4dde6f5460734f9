// The record layouts are checked at compile time by the asserts in their headers; including every
// header here compiles them all. The tables must be exactly their files' sizes.
#include <gtest/gtest.h>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"

TEST(Records, TablesHaveTheirFileSizes) {
    EXPECT_EQ(sizeof busho_table, 576000u);
    EXPECT_EQ(sizeof bushog_table, 144000u);
    EXPECT_EQ(sizeof siro_table, 163200u);
    EXPECT_EQ(sizeof kuni_table, 3640u);
    EXPECT_EQ(sizeof daimyouk_table, 410448u);
    EXPECT_EQ(sizeof sys, 360u);
    EXPECT_EQ(sizeof kans_table, 2688u);
    EXPECT_EQ(sizeof suiiki_table, 2760u);
    EXPECT_EQ(sizeof kaisr_table, 6400u);
    EXPECT_EQ(sizeof kaibs_table, 2000u);
}
