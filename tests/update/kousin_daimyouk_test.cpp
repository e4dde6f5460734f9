// The shown kokudaka of the houses.
#include "update/kousin_daimyouk.h"

#include <gtest/gtest.h>

#include "data/daimyouk.h"
#include "data/table_registry.h"
#include "platform/random.h"
#include "update/kousin_sinkou.h"

namespace {

// Houses that are extinct or hold no castle keep their figure and take no draw; every other
// house takes one draw, in house order, whatever its castles.
TEST(HyoujiKokudaka, OneDrawPerHouseInPlay) {
    Table_Registry_ResetAll();
    for (auto& d : daimyouk_table)
        d.kokudaka_shown = -5;
    daimyouk_table[3].extinct = 1;
    daimyouk_table[40].extinct = 1;
    kousin_sinkou.siro_nasi_list[0] = 7;
    kousin_sinkou.siro_nasi_list[1] = 101;
    kousin_sinkou.siro_nasi_list[2] = 255;
    kousin_sinkou.siro_nasi_list[3] = 9;  // after the end mark: not listed

    plat::rand_seed(77);
    for (int i = 0; i < DAIMYOUK_MAX - 4; ++i)
        plat::rand_next();
    const uint32_t after = plat::rand_state();
    plat::rand_seed(77);
    Daimyouk_HyoujiKokudaka_Set();
    EXPECT_EQ(plat::rand_state(), after);
    for (int h : {3, 7, 40, 101})
        EXPECT_EQ(daimyouk_table[h].kokudaka_shown, -5) << h;
    for (int h : {0, 9, 100})
        EXPECT_NE(daimyouk_table[h].kokudaka_shown, -5) << h;
}

}  // namespace
