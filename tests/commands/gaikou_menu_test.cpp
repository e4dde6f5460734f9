// The house-diplomacy menu: the approachable houses by rank, the targets of each relation kind, the
// per-target conditions and the availability of the items and submenus.
#include "commands/gaikou_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_world.h"
#include "commands/meirei_hiyou.h"
#include "core/gaikou_sagyou.h"
#include "core/siji_sentaku.h"
#include "data/rinsetu.h"

namespace {

std::vector<int> Houses(daimyouk_view list) {
    std::vector<int> out;
    for (uint8_t h : list) {
        if (h == LIST8_AKI)
            break;
        out.push_back(h);
    }
    return out;
}

std::vector<int> Taisyou(int8_t house) {
    std::array<uint8_t, DAIMYOUK_LIST_MAX> list;
    Gaikou_DaimyoukTaisyou_List(house, list);
    return Houses(list);
}

// Houses placed for each reach rule around A (province 1, castle 10): 3 a far ally, 4 in a
// neighbouring province, 5 joined by a road only, 6 holding a castle in A's region of division 2
// (province 0) only, 7 far away and leader of 8, 8 in a neighbouring province under 7, 9 out of play
// in a neighbouring province; B (2) neighbouring but already approached.
void Reach_World() {
    Gaikou_World();
    for (int8_t h = 3; h <= 9; ++h)
        Gaikou_House(h);
    Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
    for (int8_t p : {int8_t{2}, int8_t{4}, int8_t{8}, int8_t{9}})
        Fixture_Rinkoku(1, p);
    Fixture_Link(Castle_Of(kA), Castle_Of(5));
    Fixture_Province(0, 0, 10);
    Fixture_Castle(5, 0, 6, Head_Of(6));
    Fixture_Kankei(8, 7, KANKEI_MEISYU, KANKEI_JUUZOKU);
    daimyouk_table[9].extinct = 1;
    daimyouk_table[kB].keikaku.approached = 1;
}

TEST(GaikouMenu, ApproachableHousesGrowWithRank) {
    const std::vector<int> expected[] = {
        {3, 4, 8},
        {3, 4, 5, 8},
        {3, 4, 5, 6, 8},
        {3, 4, 5, 6, 7, 8},
    };
    for (uint8_t rank = 0; rank <= 3; ++rank) {
        Reach_World();
        daimyouk_table[kA].rank = rank;
        EXPECT_EQ(Taisyou(kA), expected[rank]) << "rank " << int{rank};
    }
    // Rank 6 as rank 3; the neighbourhood tests one by one.
    Reach_World();
    daimyouk_table[kA].rank = RANK_TENKABITO;
    EXPECT_EQ(Taisyou(kA), expected[3]);
    const int kuni[] = {0, 0, 1, 0, 1, 0, 0, 0, 1};
    for (int8_t h = 2; h <= 8; ++h) {
        EXPECT_EQ(Gaikou_KuniSiro_Check(kA, h), kuni[h]) << int{h};
        EXPECT_EQ(Daimyouk_Rinsetu_Check(kA, h), h == 5 ? 1 : 0) << int{h};
        EXPECT_EQ(Gaikou_TihouSiro_Check(kA, h), h == 6 ? 1 : 0) << int{h};
    }
}

TEST(GaikouMenu, TargetsOfAKind) {
    Reach_World();
    daimyouk_table[kA].rank = RANK_SYUGO;
    daimyouk_table[kB].keikaku.approached = 0;
    for (int8_t h : {int8_t{DAIMYOUK_SYOUGUN}, int8_t{DAIMYOUK_JISYA}})
        Gaikou_House(h);
    Fixture_Kankei(kA, DAIMYOUK_JISYA, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(kA, 4, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Gaikou_DaimyoukTaisyou_List(kA, gaikou_sagyou.taisyou);
    std::array<uint8_t, DAIMYOUK_LIST_MAX> list;
    // A house under a leader is no target of the kinds 0 to 3, but of 9; 100 and 101 never.
    Gaikou_KankeiTaisyou_List(kA, list, KANKEI_NASI);
    EXPECT_EQ(Houses(list), (std::vector<int>{2, 5, 6, 7}));
    Gaikou_KankeiTaisyou_List(kA, list, KANKEI_KOUSEN);
    EXPECT_EQ(Houses(list), (std::vector<int>{4}));
    Gaikou_KankeiTaisyou_List(kA, list, KANKEI_DOUMEI);
    EXPECT_EQ(Houses(list), (std::vector<int>{3}));
    Gaikou_KankeiTaisyou_List(kA, list, GAIKOU_KANKEI_TASYA);
    EXPECT_EQ(Houses(list), (std::vector<int>{8}));
    // The leader of 8 sees 8 among its followers.
    sys_joutai.acting_house = 7;
    Gaikou_DaimyoukTaisyou_List(7, gaikou_sagyou.taisyou);
    Gaikou_KankeiTaisyou_List(7, list, KANKEI_JUUZOKU);
    EXPECT_EQ(Houses(list), (std::vector<int>{8}));
    // Houses not on the approachable list are no targets.
    sys_joutai.acting_house = kA;
    daimyouk_table[kA].rank = RANK_JITOU;
    Gaikou_DaimyoukTaisyou_List(kA, gaikou_sagyou.taisyou);
    Gaikou_KankeiTaisyou_List(kA, list, KANKEI_NASI);
    EXPECT_EQ(Houses(list), (std::vector<int>{2}));
}

TEST(GaikouMenu, PerTargetConditions) {
    struct Case {
        const char* what;
        int number;
        std::function<void()> setup;
        int pass;
    };
    const auto link = [] { Fixture_Link(Castle_Of(kA), Castle_Of(kB)); };
    const auto leader_of_b = [](int32_t value) {
        Gaikou_House(3, RANK_SYUGODAI, value);
        Fixture_Kankei(kB, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
    };
    const Case cases[] = {
        {"vassalage at a quotient of 6", 25, [] { Fixture_Strength(Castle_Of(kA), 6000, 100); }, 1},
        {"vassalage at a quotient of 5", 25, [] { Fixture_Strength(Castle_Of(kA), 5999, 100); }, 0},
        {"vassalage of a target holding nothing", 25, [] { Fixture_Strength(Castle_Of(kB), 0, 0); }, 1},
        {"change of leader", 34,
         [&] {
             link();
             leader_of_b(999);
         },
         1},
        {"change of leader without a road", 34, [&] { leader_of_b(999); }, 0},
        {"change of leader without a leader", 34, link, 0},
        {"change of leader to an equal leader", 34,
         [&] {
             link();
             leader_of_b(1000);
         },
         0},
        {"marriage", 101, {}, 1},
        {"marriage with a tie", 101, [] { Cell(kA, kB).marriage = 1; }, 0},
        {"demand of subordination", 103, link, 1},
        {"demand of subordination without a road", 103, {}, 0},
        {"demand of subordination of a house with a vassal", 103,
         [&] {
             link();
             Gaikou_House(3);
             Fixture_Kankei(kB, 3, KANKEI_SINJUU, KANKEI_MEISYU);
         },
         0},
        {"offer of subordination", 104, link, 1},
        {"offer of subordination, A's leader in a pact with B", 104,
         [&] {
             link();
             Gaikou_House(3);
             Fixture_Kankei(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Fixture_Kankei(3, kB, KANKEI_FUSEN, KANKEI_FUSEN);
         },
         0},
        {"offer of subordination, A's leader allied with B", 104,
         [&] {
             link();
             Gaikou_House(3);
             Fixture_Kankei(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Fixture_Kankei(3, kB, KANKEI_DOUMEI, KANKEI_DOUMEI);
         },
         0},
        {"offer of subordination, A's leader at war with B", 104,
         [&] {
             link();
             Gaikou_House(3);
             Fixture_Kankei(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Fixture_Kankei(3, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
         },
         1},
        {"general peace without allies", 2, {}, 0},
        {"general peace, B allied", 2,
         [] {
             Gaikou_House(3);
             Fixture_Kankei(kB, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
         },
         1},
        {"general peace, A allied but short of CP", 2,
         [] {
             Gaikou_House(3);
             Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
             daimyouk_table[kA].keikaku.command_points = 2;
         },
         0},
        {"alliance paid to the last coin", 10, [] { daimyouk_table[kA].money = 5200; }, 1},
        {"alliance short of one coin", 10, [] { daimyouk_table[kA].money = 5199; }, 0},
        {"a treasury read unsigned", 10, [] { daimyouk_table[kA].money = -1; }, 1},
        {"item 24 folds to 105", 24, [] { daimyouk_table[kA].money = 10; }, 1},
        {"envoy", 100, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        if (c.setup)
            c.setup();
        EXPECT_EQ(Gaikou_TaisyouJouken_Check(kA, kB, c.number), c.pass);
        EXPECT_EQ(siji_sagyou.target_house, kB);
    }
}

// A world in which every item of kinds 0 to 3 and 9 is available to A, unless a case takes it away:
// 4 at war with A and allied with 3, 5 at peace, 6 in a pact, 3 allied with A, 8 under leader 7,
// all joined to A by road; A worth more than 7.
void Menu_World() {
    Gaikou_World();
    daimyouk_table[kA].rank = RANK_SYUGO;
    for (int8_t h = 3; h <= 8; ++h) {
        Gaikou_House(h, RANK_SYUGODAI, 500);
        Fixture_Link(Castle_Of(kA), Castle_Of(h));
    }
    daimyouk_table[kB].extinct = 1;
    Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(kA, 4, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(4, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(kA, 6, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Kankei(8, 7, KANKEI_MEISYU, KANKEI_JUUZOKU);
    Gaikou_DaimyoukTaisyou_List(kA, gaikou_sagyou.taisyou);
}

TEST(GaikouMenu, ItemAvailability) {
    Menu_World();
    for (int item : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 33, 34})
        EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(item), 1) << "item " << item;
    for (int item : {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 0, 35})
        EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(item), 0) << "item " << item;

    // Under a leader: peace, general peace, pact, alliance, change of leader and the demands of
    // subordination are greyed; envoys, marriages and independence are offered.
    Menu_World();
    Gaikou_House(9, RANK_SYUGODAI, 500);
    Fixture_Link(Castle_Of(kA), Castle_Of(9));
    Fixture_Kankei(kA, 9, KANKEI_MEISYU, KANKEI_JUUZOKU);
    Gaikou_DaimyoukTaisyou_List(kA, gaikou_sagyou.taisyou);
    for (int item : {1, 2, 5, 10, 34, 6, 11, 16})
        EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(item), 0) << "item " << item;
    for (int item : {3, 4, 8, 19, 20, 21, 33})
        EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(item), 1) << "item " << item;

    // General peace needs a military ally on either side.
    Menu_World();
    Fixture_Kankei(kA, 3, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Kankei(4, 3, KANKEI_NASI, KANKEI_NASI);
    EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(1), 1);
    EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(2), 0);

    // The alliance is greyed when its own price cannot be paid for any target; the pact partner's
    // envoy is still offered.
    Menu_World();
    daimyouk_table[kA].money = 4 * (500 + 300) - 1;
    EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(10), 0);
    EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(8), 1);

    // Not enough CP for anything but 1 CP items.
    Menu_World();
    daimyouk_table[kA].keikaku.command_points = 1;
    EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(3), 1);
    EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(5), 0);

    // Without an envoy candidate nothing is offered.
    Menu_World();
    busho_table[kEnvoy].acted = 1;
    for (int item = 1; item <= 34; ++item)
        EXPECT_EQ(Gaikou_DaimyoukKoumoku_Check(item), 0) << "item " << item;
}

TEST(GaikouMenu, SubmenusAndItems) {
    constexpr int8_t kUntouched = 7;
    // A house at war with nobody: the war submenu is greyed; the last submenu is never greyed by
    // the relation test.
    Menu_World();
    Fixture_Kankei(kA, 4, KANKEI_NASI, KANKEI_NASI);
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), kUntouched);
    Gaikou_DaimyoukMenu_Set();
    const int8_t expected[9] = {2, 0, 0, 0, 2, 2, 2, 2, 0};
    for (int m = 0; m < 9; ++m)
        EXPECT_EQ(siji_sentaku.item_state[m], expected[m]) << "submenu " << m + 9;
    for (int i = 9; i < 16; ++i)
        EXPECT_EQ(siji_sentaku.item_state[i], kUntouched);
    EXPECT_EQ(Gaikou_MenuKankei_Check(17), 1);
    EXPECT_EQ(Gaikou_MenuKankei_Check(9), 0);

    // The last submenu is greyed only when both its items are.
    Menu_World();
    daimyouk_table[8].extinct = 1;
    Gaikou_DaimyoukMenu_Set();
    EXPECT_EQ(siji_sentaku.item_state[8], 2);

    // A lit submenu gets only its items set.
    Menu_World();
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), kUntouched);
    siji_sentaku.item_state[11 - 9] = 1;  // the pact submenu, items 8 to 13
    daimyouk_table[kA].money = 650;       // the envoy, the marriage and the end of the pact only
    Gaikou_DaimyoukMenu_Set();
    const int8_t items[6] = {0, 0, 2, 2, 2, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(siji_sentaku.item_state[10 + i], items[i]) << "item " << 8 + i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(siji_sentaku.item_state[i], i == 2 ? 1 : kUntouched) << "byte " << 9 + i;

    // A lit submenu whose relation is missing greys all its items.
    Menu_World();
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), kUntouched);
    siji_sentaku.item_state[13 - 9] = 1;  // the leader submenu, items 19 to 21
    Gaikou_DaimyoukMenu_Set();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(siji_sentaku.item_state[10 + i], 2);
    EXPECT_EQ(siji_sentaku.item_state[13], kUntouched);
}

}  // namespace
