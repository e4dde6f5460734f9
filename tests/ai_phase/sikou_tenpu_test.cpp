// The fief transfers of a computer house: the cut-off main-force general moved onto head-held
// castles near a target, the rear general moved into a front province, and his new residence.
#include "ai_phase/sikou_tenpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/siji_sagyou.h"
#include "support/fixture_world.h"
#include "support/sikou_haiti_world.h"

namespace {

constexpr int16_t KOUGEKI = 320;  // main force: castles 20 (residence), 21, 22, none linked
constexpr int16_t BOUEI = 321;    // second line: castles 30 (residence), 31
constexpr int16_t T1 = 90;
constexpr int16_t T2 = 91;

std::vector<int16_t> Sorted(std::vector<int16_t> v) {
    std::ranges::sort(v);
    return v;
}

class SikouTenpuTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Haiti_World_End(); }
    // House 1 of rank 5 (a transfer costs 1 CP and 600) with target 90 and head-held castles 10 to
    // 13 at 5, 8, 9 and 25 from it; the main-force general's castles reach no target. Front
    // province 4 holds head-held castles 40 to 42 of levels 3, 7 and 5.
    static void Fresh() {
        Haiti_World();
        Haiti_Recorder_Install();
        Haiti_Mokuhyou({T1});
        const uint8_t cost[] = {5, 8, 9, 25};
        for (int16_t c = 10; c <= 13; ++c) {
            Haiti_Siro(c);
            Haiti_Kyori(T1, c, cost[c - 10]);
        }
        Haiti_Busyo(KOUGEKI, MIBUN_SYUKUSYOU, 1);
        for (int16_t c : {20, 21, 22})
            Haiti_Siro(c, KOUGEKI);
        Haiti_Ryouchi(KOUGEKI, {20, 21, 22});
        Haiti_Busyo(BOUEI, MIBUN_SYUKUSYOU, 2);
        for (int16_t c : {30, 31})
            Haiti_Siro(c, BOUEI);
        Haiti_Ryouchi(BOUEI, {30, 31});
        const uint8_t level[] = {3, 7, 5};
        for (int16_t c = 40; c <= 42; ++c)
            Haiti_Siro(c).level = level[c - 40];
        daimyouk_keikaku& k = daimyouk_table[HAITI_IE].keikaku;
        for (auto& row : k.importance)
            row.rank = 255;
        k.exposed[4] = 1;
    }
};

// The offensive transfer: the kind, the castles given up and received.
TEST_F(SikouTenpuTest, OffensiveTransfer) {
    const struct {
        const char* name;
        std::function<void()> world;
        std::vector<int16_t> given;  // empty: no transfer
        std::vector<int16_t> received;
    } cases[] = {
        {"cut off: all three given, the three within 10 received", [] {}, {20, 21, 22}, {10, 11, 12}},
        {"three only within 30",
         [] {
             Haiti_Kyori(T1, 11, 15);
             Haiti_Kyori(T1, 12, 26);
             Haiti_Kyori(T1, 13, 35);
         },
         {20, 21, 22},
         {10, 11, 12}},
        {"four within 10: the three nearest", [] { Haiti_Kyori(T1, 13, 3); }, {20, 21, 22}, {10, 11, 13}},
        {"only two within 30",
         [] {
             Haiti_Kyori(T1, 12, 31);
             Haiti_Kyori(T1, 13, 35);
         },
         {},
         {}},
        {"the second target has them",
         [] {
             Haiti_Mokuhyou({T1, T2});
             Haiti_Kyori(T1, 12, 31);
             Haiti_Kyori(T1, 13, 35);
             for (int16_t c : {14, 15, 16}) {
                 Haiti_Siro(c);
                 Haiti_Kyori(T2, c, 20);
             }
         },
         {20, 21, 22},
         {14, 15, 16}},
        {"his residence reaches the target, castle 22 does not: only 22 given",
         [] {
             Haiti_Kyori(T1, 20, 12);
             Haiti_Kyori(T1, 21, 14);
         },
         {22},
         {10}},
        {"one castle of his reaches a target: not cut off", [] { Haiti_Kyori(T1, 21, 14); }, {}, {}},
        {"second line", [] { busho_table[KOUGEKI].sikou_busyo_kubun = 2; }, {}, {}},
        {"no target", [] { Haiti_Mokuhyou({}); }, {}, {}},
        {"rank 2", [] { daimyouk_table[HAITI_IE].rank = 2; }, {}, {}},
        {"money share 599 of 600", [] { daimyouk_table[HAITI_IE].keikaku.armaments_budget = 599; }, {}, {}},
    };
    for (const auto& c : cases) {
        Fresh();
        c.world();
        Sikou_KougekiTenpu_Kettei(HAITI_IE);
        if (c.given.empty()) {
            EXPECT_TRUE(haiti_kiroku_list.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(haiti_kiroku_list.size(), 1u) << c.name;
        const haiti_kiroku& k = haiti_kiroku_list[0];
        EXPECT_EQ(k.command, 13) << c.name;
        EXPECT_EQ(k.general, KOUGEKI) << c.name;
        EXPECT_EQ(Sorted(k.list1), c.given) << c.name;
        EXPECT_EQ(Sorted(k.list2), c.received) << c.name;
    }
}

// The castles received are ordered by the routes of the target's owner; without a head it has
// none, and the cut still keeps as many as he gives up.
TEST_F(SikouTenpuTest, TargetOwnerWithoutHead) {
    Haiti_Kyori(T1, 13, 3);
    daimyouk_table[HAITI_TEKI].head = BUSHO_NONE;
    Sikou_KougekiTenpu_Kettei(HAITI_IE);
    ASSERT_EQ(haiti_kiroku_list.size(), 1u);
    EXPECT_EQ(haiti_kiroku_list[0].list2.size(), 3u);
}

// The new residence: the most valuable castle he will hold, the lower id among equals.
TEST_F(SikouTenpuTest, NewResidence) {
    const struct {
        const char* name;
        uint8_t kind;
        std::vector<int16_t> given;
        std::vector<int16_t> received;
        int16_t residence;
    } cases[] = {
        {"received 900, 1200, 1200, 700", TENPU_SUBETE, {20, 21, 22}, {10, 11, 12, 13}, 11},
        {"his kept castle is worth more", TENPU_BUBUN, {22}, {10, 11}, 21},
        {"the castle given up does not count", TENPU_BUBUN, {21}, {10}, 22},
    };
    const int32_t value[] = {900, 1200, 1200, 700};
    for (const auto& c : cases) {
        Fresh();
        for (int16_t castle = 10; castle <= 13; ++castle)
            siro_table[castle].kokudaka = value[castle - 10];
        siro_table[20].kokudaka = 1000;
        siro_table[21].kokudaka = 5000;
        siro_table[22].kokudaka = 9000;
        std::array<int16_t, SIRO_LIST_MAX> list;
        list.fill(-1);
        std::ranges::copy(c.given, list.begin());
        Sikou_TenpuList_Set(TENPU_SASIDASI, siro_view(list));
        list.fill(-1);
        std::ranges::copy(c.received, list.begin());
        Sikou_TenpuList_Set(TENPU_UKETORI, siro_view(list));
        Sikou_TenpuKyojou_Set(KOUGEKI, c.kind);
        EXPECT_EQ(siji_sagyou.value_word, c.residence) << c.name;
    }
}

// The defensive transfer: the front province with the most head-held castles, its castles of the
// highest level.
TEST_F(SikouTenpuTest, DefensiveTransfer) {
    const struct {
        const char* name;
        std::function<void()> world;
        std::vector<int16_t> received;  // empty: no transfer
    } cases[] = {
        {"two castles: the two highest levels of front province 4", [] {}, {41, 42}},
        {"three castles given, three held in the province", [] { Haiti_Siro(32, BOUEI); }, {40, 41, 42}},
        {"four given, three held in the province",
         [] {
             Haiti_Siro(32, BOUEI);
             Haiti_Siro(33, BOUEI);
         },
         {}},
        {"the province with the most castles",
         [] {
             daimyouk_table[HAITI_IE].keikaku.exposed[5] = 1;
             Haiti_Siro(50);
             Haiti_Siro(51);
         },
         {41, 42}},
        {"equal counts: the more important province",
         [] {
             daimyouk_keikaku& k = daimyouk_table[HAITI_IE].keikaku;
             k.exposed[5] = 1;
             k.importance[5].rank = 2;
             for (int16_t c : {50, 51, 52})
                 Haiti_Siro(c).level = 1;
         },
         {50, 51}},
        {"no front province", [] { daimyouk_table[HAITI_IE].keikaku.exposed[4] = 0; }, {}},
        {"a castle of his reaches a target", [] { Haiti_Kyori(T1, 31, 20); }, {}},
        {"the house has no target",
         [] {
             Haiti_Mokuhyou({});
             Haiti_Kyori(T1, 31, 20);
         },
         {41, 42}},
        {"main force", [] { busho_table[BOUEI].sikou_busyo_kubun = 1; }, {}},
        {"rank 2", [] { daimyouk_table[HAITI_IE].rank = 2; }, {}},
        {"no CP share", [] { daimyouk_table[HAITI_IE].keikaku.cp_personnel = 0; }, {}},
    };
    for (const auto& c : cases) {
        Fresh();
        // Only the rear general is a candidate here.
        busho_table[KOUGEKI].sikou_busyo_kubun = 1;
        c.world();
        Sikou_BoueiTenpu_Kettei(HAITI_IE);
        if (c.received.empty()) {
            EXPECT_TRUE(haiti_kiroku_list.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(haiti_kiroku_list.size(), 1u) << c.name;
        const haiti_kiroku& k = haiti_kiroku_list[0];
        EXPECT_EQ(k.command, 13) << c.name;
        EXPECT_EQ(k.general, BOUEI) << c.name;
        EXPECT_EQ(Sorted(k.list2), c.received) << c.name;
        EXPECT_EQ(Sorted(k.list1).front(), 30) << c.name;
    }
}

}  // namespace
