// The candidate lists of the politics dialogs, code by code, and the reach of an executing general.
#include "commands/naisei_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "commands/naisei_rules.h"
#include "commands/naisei_world.h"
#include "core/kouho_sagyou.h"
#include "core/siji_kouho.h"
#include "data/kaiiki_route.h"
#include "support/hook_expect.h"

namespace {

std::vector<int16_t> Upto(const int16_t* list, int n) {
    return std::vector<int16_t>(list, std::find(list, list + n, SIRO_NONE));
}

std::vector<int> Provinces() {
    return std::vector<int>(siji_sagyou.province_list,
                            siji_sagyou.province_list + siji_sagyou.province_count);
}

// The main castle 10 reaches 16 by road and 22 by sea.
class NaiseiList : public ::testing::Test {
protected:
    void SetUp() override {
        Naisei_World();
        for (kaiiki_route_row& r : rows_)
            r.fill(KAIIKI_ROUTE_END);
        rows_[0][0] = kHonjou;
        rows_[0][1] = 22;
        Kaiiki_Route_Rows_Set(&rows_);
        siro_table[kHonjou].port_level = 5;
        Fixture_Link(kHonjou, 16);
    }
    void TearDown() override { Kaiiki_Route_Rows_Set(nullptr); }

    // Castles with open land to develop (開墾's targets).
    static void Kaikon(std::initializer_list<int16_t> castles) {
        for (int16_t c : castles)
            siro_table[c].development = 1000;
    }
    static void Dialog(int n, int16_t general) {
        sys_joutai.meirei_bangou = static_cast<int8_t>(n);
        Sentaku_Busyo_Set(general);
    }

    std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> rows_;
};

TEST_F(NaiseiList, ReachByCastle) {
    int16_t targets[SIRO_MAX];
    std::fill(std::begin(targets), std::end(targets), SIRO_NONE);
    const int16_t t[] = {11, 22, 16, 10};
    std::copy(std::begin(t), std::end(t), targets);
    Naisei_Busyo(200, kHonjou);
    Naisei_Busyo(201, 11);
    Naisei_Busyo(202, 12);
    int16_t out[SIRO_MAX];
    Naisei_SiroTaisyouSiro_List(targets, 200, out);
    EXPECT_EQ(Upto(out, SIRO_MAX), (std::vector<int16_t>{10, 22, 16}));
    Naisei_SiroTaisyouSiro_List(targets, 201, out);
    EXPECT_EQ(Upto(out, SIRO_MAX), (std::vector<int16_t>{11}));
    Naisei_SiroTaisyouSiro_List(targets, 202, out);
    EXPECT_EQ(Upto(out, SIRO_MAX), (std::vector<int16_t>{}));
}

TEST_F(NaiseiList, ReachByProvince) {
    Kaikon({11, 12, 16, 17, 21, 22});
    int16_t targets[SIRO_MAX];
    Naisei_TaisyouSiro_List(kIe, 2, targets);
    Naisei_Busyo(200, kHonjou, 200);
    Naisei_Busyo(201, 18, 200);
    int16_t out[SIRO_MAX];
    // At the main castle: his own province and those reached by road (2) and by sea (3).
    Naisei_KuniTaisyouSiro_List(kIe, 2, 200, targets, out);
    EXPECT_EQ(Upto(out, SIRO_MAX), (std::vector<int16_t>{11, 12, 16, 17, 21, 22}));
    // Elsewhere: his own province only.
    Naisei_KuniTaisyouSiro_List(kIe, 2, 201, targets, out);
    EXPECT_EQ(Upto(out, SIRO_MAX), (std::vector<int16_t>{16, 17}));
}

// Away from the main castle the target provinces are his own, in both modes.
TEST_F(NaiseiList, OneProvinceAwayFromTheMainCastle) {
    Kaikon({11, 12, 16, 17, 21, 22});
    Naisei_Busyo(200, 16, 200);
    Dialog(2, 200);
    Naisei_TaisyouList_Make(NAISEI_LIST_KUNI);
    EXPECT_EQ(Provinces(), (std::vector<int>{2}));  // the head lacks the 政治力 for 開墾
    Naisei_TaisyouList_Make(NAISEI_LIST_MODE);
    EXPECT_EQ(siji_kouho.ruled_province_count, NAISEI_MODE_RYOUHOU);
    Naisei_TaisyouList_Make(NAISEI_LIST_TAISYOU_KUNI);
    EXPECT_EQ(Provinces(), (std::vector<int>{2}));
    Naisei_TaisyouList_Make(NAISEI_LIST_ZENKUNI);
    EXPECT_EQ(Provinces(), (std::vector<int>{2}));
    siji_sagyou.chosen_province = 2;
    Naisei_TaisyouList_Make(NAISEI_LIST_TAISYOU_SIRO);
    EXPECT_EQ(Upto(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int16_t>{16}));
    Naisei_TaisyouList_Make(NAISEI_LIST_ZENSIRO);
    EXPECT_EQ(Upto(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int16_t>{16, 17}));
}

// 鉱山開発 and 築港 ask for a general at a target or at the main castle beside one; standing in a
// province with targets is not enough.
TEST_F(NaiseiList, MineAndPortNeedCastleReach) {
    for (int16_t c : {11, 13}) {
        Fixture_Mine(c, 0, 1000);
        siro_table[c].max_town = 100;
    }
    Naisei_Busyo(200, 12, 200);
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        Dialog(n, 200);
        Naisei_TaisyouList_Make(NAISEI_LIST_KUNI);
        EXPECT_EQ(std::count(kouho_sagyou.busyo, kouho_sagyou.busyo + BUSHO_MAX, 200), n == 3 ? 1 : 0);
    }
    busho_table[200].serving_castle = 11;
    Naisei_TaisyouList_Make(NAISEI_LIST_KUNI);
    EXPECT_EQ(std::count(kouho_sagyou.busyo, kouho_sagyou.busyo + BUSHO_MAX, 200), 1);
}

TEST_F(NaiseiList, ModeByte) {
    Kaikon({11, 13, 16});
    Naisei_Busyo(200, 11, 200);  // castle 11 and province 1
    Naisei_Busyo(201, 12, 200);  // province 1 only
    Naisei_Busyo(202, 16, 200);  // castle 16 only (its province holds one target)
    Naisei_Busyo(203, 20, 200);  // nothing
    const struct {
        int16_t general;
        uint8_t mode;
    } cases[] = {{200, 0}, {201, 1}, {202, 2}, {203, 2}};
    // The general who may do nothing finds a list with nothing to choose from.
    static constexpr const char* kMisu = "リストの作成前のチェック段階でミスがあります！";
    Expect_Hook(kMisu);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.general);
        Dialog(2, c.general);
        const int reported = Hook_Calls(kMisu);
        Naisei_TaisyouList_Make(NAISEI_LIST_MODE);
        EXPECT_EQ(siji_kouho.ruled_province_count, c.mode);
        EXPECT_EQ(Hook_Calls(kMisu) - reported, c.general == 203 ? 1 : 0);
    }
}

TEST_F(NaiseiList, RoadWorksNeighboursWithinTheTreasury) {
    daimyouk_table[kIe].money = 1000;
    Fixture_Link(11, 12, 4);   // 400 for 政治力 100
    Fixture_Link(11, 13, 20);  // 2,000
    Fixture_Link(11, 14, 9);   // 900
    Naisei_Busyo(200, 11, 100);
    Dialog(9, 200);
    Naisei_TaisyouList_Make(NAISEI_LIST_KUNI);
    siji_sagyou.chosen_province = 1;
    Naisei_TaisyouList_Make(NAISEI_LIST_TAISYOU_SIRO);
    ASSERT_EQ(siji_sagyou.castle_list[0], 11);
    siji_sagyou.chosen_castle = 0;
    Naisei_TaisyouList_Make(NAISEI_LIST_ZENKUNI);
    EXPECT_EQ(siji_sagyou.value_word, 11);
    std::vector<int16_t> ends = Upto(siji_sagyou.castle_list, siji_sagyou.castle_count);
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (std::vector<int16_t>{12, 14}));
}

// 本城移動: the main castle, the candidates there, then the head's other direct castles.
TEST_F(NaiseiList, MainCastleMoveLists) {
    Naisei_Busyo(200, kHonjou, 120);
    Naisei_Busyo(201, 11, 200);
    siro_table[16].max_level = 70;
    siro_table[12].group = 5;  // a group's castle is no direct castle
    Dialog(1, 200);
    Naisei_TaisyouList_Make(NAISEI_LIST_KUNI);
    EXPECT_EQ(Provinces(), (std::vector<int>{1}));
    Naisei_TaisyouList_Make(NAISEI_LIST_SIRO);
    EXPECT_EQ(Upto(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int16_t>{kHonjou}));
    Naisei_TaisyouList_Make(NAISEI_LIST_BUSYO);
    EXPECT_EQ(Upto(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu), (std::vector<int16_t>{200, kTousyu}));
    Naisei_TaisyouList_Make(NAISEI_LIST_TAISYOU_KUNI);
    EXPECT_EQ(Provinces(), (std::vector<int>{1, 2, 3}));
    siji_sagyou.chosen_province = 1;
    Naisei_TaisyouList_Make(NAISEI_LIST_TAISYOU_SIRO);
    EXPECT_EQ(Upto(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int16_t>{11, 13, 14}));
}

// The castles a whole-province command covers are at most 30.
TEST_F(NaiseiList, WholeProvinceCoversAtMostThirty) {
    Fixture_Province(4, 30, 70);
    for (int16_t c = 30; c < 70; ++c) {
        Fixture_Castle(c, 4, kIe, kTousyu);
        siro_table[c].development = 1000;
    }
    Naisei_Busyo(200, 30, 200);
    Dialog(2, 200);
    Naisei_TaisyouList_Make(NAISEI_LIST_KUNI);
    Naisei_TaisyouList_Make(NAISEI_LIST_MODE);
    siji_sagyou.chosen_province = 4;
    Naisei_TaisyouList_Make(NAISEI_LIST_ZENSIRO);
    EXPECT_EQ(siji_sagyou.castle_count2, 30);
}

// A chosen row outside the list builds empty lists and reports it.
TEST_F(NaiseiList, RowOutsideTheListBuildsNothing) {
    Kaikon({11, 12});
    Naisei_Busyo(200, 11, 200);
    Dialog(2, 200);
    siji_sagyou.chosen_row = 5;
    Expect_Hook("Naisei_SentakuBusyo_Get");
    Naisei_TaisyouList_Make(NAISEI_LIST_TAISYOU_KUNI);
    EXPECT_EQ(siji_sagyou.province_count, 0);
    EXPECT_EQ(Hook_Calls(), 1);
    siji_sagyou.chosen_castle = -1;
    siji_sagyou.castle_count = 1;
    Expect_Hook("Naisei_SentakuSiro_Get");
    Naisei_TaisyouList_Make(NAISEI_LIST_BUSYO);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0);
}

}  // namespace
