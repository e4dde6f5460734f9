// The record layouts are checked at compile time by the asserts in their headers; including every
// header here compiles them all. The tables must be exactly their files' sizes.
#include <gtest/gtest.h>

#include "data/busho.h"
#include "data/bushog.h"
#include "data/daimyouk.h"
#include "data/kaibs.h"
#include "data/kaisr.h"
#include "data/kans.h"
#include "data/kuni.h"
#include "data/siro.h"
#include "data/suiiki.h"
#include "data/sys.h"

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
