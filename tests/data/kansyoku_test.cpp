#include "data/kansyoku.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "platform/random.h"
#include "screens_politics/kansyoku_gamen.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

// Titles of each class in the fixture: high 0..18, class 11 from 19, 12 from 25, 13 from 34,
// 14 from 47, 15 from 67, 18 at 92..95.
constexpr int8_t kClass11 = 19, kClass12 = 25, kClass13 = 34, kClass14 = 47, kClass15 = 67;

std::vector<int> Entries16(const int16_t* list, int n) {
    std::vector<int> v;
    for (int i = 0; i < n && list[i] != -1; ++i)
        v.push_back(list[i]);
    return v;
}

std::vector<int> Entries8(const uint8_t* list, int n) {
    std::vector<int> v;
    for (int i = 0; i < n && list[i] != 255; ++i)
        v.push_back(list[i]);
    return v;
}

// House 0: head 0, retainer 1 (chief retainer, no group) and retainer 2 in a state-2 group.
class Kansyoku : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        plat::rand_seed(7);
        Fixture_House(0, 0, -1);
        Fixture_General(0, 0, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_General(1, 0, BUSHOG_NONE, MIBUN_KAROU);
        Fixture_Group(9, BUSHOG_LORD, 0, 2);
        Fixture_General(2, 0, 9, MIBUN_SYUKUSYOU);
    }
    void Titles(int8_t head, int8_t retainer1, int32_t money) {
        busho_table[0].court_title = head;
        daimyouk_table[0].court_title = head;
        busho_table[1].court_title = retainer1;
        daimyouk_table[0].money = money;
    }
};

TEST_F(Kansyoku, ClassesAndTheirTitles) {
    int8_t first = -5, last = -5;
    Kansyoku_Range_Get(14, &first, &last);
    EXPECT_EQ(first, 47);
    EXPECT_EQ(last, 66);
    Kansyoku_Range_Get(10, &first, &last);  // not a grantable class: untouched
    EXPECT_EQ(first, 47);
    uint8_t titles[KANSYOKU_LIST_LEN];
    Kansyoku_List_Make(titles, 18);
    EXPECT_EQ(Entries8(titles, KANSYOKU_LIST_LEN), (std::vector<int>{92, 93, 94, 95}));
    Kansyoku_List_Make(titles, 3);
    EXPECT_EQ(titles[0], 255);
    EXPECT_EQ(Kansyoku_Kaikyuu_Find(13), kClass13);
    EXPECT_EQ(Kansyoku_Kaikyuu_Find(40), -1);
    for (int i = 0; i < 50; ++i) {
        const int8_t t = Kansyoku_Random_Get(16);
        EXPECT_GE(t, 70);
        EXPECT_LE(t, 82);
    }
    Expect_Hook("不正な官職処理を致しました！");
    EXPECT_EQ(Kansyoku_Random_Get(10), -1);
}

TEST_F(Kansyoku, NextClass) {
    Expect_Hook("Kansyoku_Kaikyuu_Of");  // title 96, past the table
    struct Case {
        int8_t title;
        uint8_t next;
    };
    for (const Case c : {Case{-1, 18}, Case{kClass12, 11}, Case{kClass11, 255}, Case{0, 255}, Case{95, 17},
                         Case{kClass14, 13}, Case{96, 255}})
        EXPECT_EQ(Kansyoku_TugiKaikyuu_Get(c.title), c.next) << int(c.title);
}

// Who may receive a title and which classes each is offered, by the head's title and the money.
TEST_F(Kansyoku, CandidatesAndOfferedClasses) {
    struct Case {
        const char* what;
        int8_t head_title, retainer_title;
        int32_t money;
        std::vector<int> candidates, head_classes, retainer_classes;
    };
    const Case cases[] = {
        {"a head without title, 100 in money", -1, -1, 100, {0}, {18}, {}},
        {"a head without title, 99 in money", -1, -1, 99, {}, {}, {}},
        {"a head of class 13, 2000", kClass13, -1, 2000, {0, 1, 2}, {12, 11}, {18, 17, 16, 15, 14}},
        {"a head of class 13, 1600", kClass13, -1, 1600, {0, 1, 2}, {12}, {18, 17, 16, 15, 14}},
        {"a head of class 11", kClass11, kClass12, 5000, {2}, {}, {}},
        {"a retainer one class below the head", kClass13, kClass14, 5000, {0, 2}, {12, 11}, {}},
        {"negative money compares as unsigned", -1, -1, -5, {0}, {18, 17, 16, 15, 14, 13, 12, 11}, {}},
    };
    for (const Case& c : cases) {
        Titles(c.head_title, c.retainer_title, c.money);
        int16_t list[3000];
        Kansyoku_KouhoList_Make(0, list);
        EXPECT_EQ(Entries16(list, 3000), c.candidates) << c.what;
        EXPECT_EQ(Kansyoku_Kanou_Check(0), c.candidates.empty() ? 0 : 1) << c.what;
        uint8_t classes[KANSYOKU_KAIKYUU_LIST_LEN];
        Kansyoku_KaikyuuList_Make(classes, 0);
        EXPECT_EQ(Entries8(classes, KANSYOKU_KAIKYUU_LIST_LEN), c.head_classes) << c.what;
        Kansyoku_KaikyuuList_Make(classes, 1);
        EXPECT_EQ(Entries8(classes, KANSYOKU_KAIKYUU_LIST_LEN), c.retainer_classes) << c.what;
    }
}

// Kept as the game has it: with a head of class 11 or higher and at most one general examined,
// the check answers no at once, even when that one general could receive a title.
TEST_F(Kansyoku, CheckGivesUpEarlyWithOneGeneralUnderATopHead) {
    Titles(kClass11, -1, 5000);
    busho_table[0].absent = 1;  // the head is not examined
    busho_table[2].absent = 1;
    int16_t list[3000];
    Kansyoku_KouhoList_Make(0, list);
    EXPECT_EQ(Entries16(list, 3000), (std::vector<int>{1}));
    EXPECT_EQ(Kansyoku_Kanou_Check(0), 0);
}

TEST_F(Kansyoku, GrantsPayOnlyForTheHead) {
    struct Case {
        int16_t general;
        int8_t title;
        int32_t money;
        int16_t favour;
        int32_t money_after;
        int16_t favour_after;
        int group_loyalty, own_loyalty;  // gained
    };
    const Case cases[] = {
        {0, kClass11, 2000, 200, 250, 90, 0, 20},    // the head: 1750 and 110, and his own loyalty
        {0, 94, 50, 30, 0, 0, 0, 20},                // floors at 0
        {2, kClass14, 2000, 200, 2000, 200, 20, 0},  // a member of a state-2 group: the group's loyalty
        {1, kClass15, 2000, 200, 2000, 200, 0, 0},   // standing 2 outside such a group: the title only
    };
    for (const Case& c : cases) {
        Titles(-1, -1, c.money);
        daimyouk_table[0].court_favour = c.favour;
        bushog_table[9].loyalty = 240;
        bushog_table[9].loyalty_ceiling = 100;
        busho_table[c.general].loyalty = 240;
        busho_table[c.general].loyalty_ceiling = 100;
        Kansyoku_Juyo_Exec(0, c.general, c.title);
        EXPECT_EQ(busho_table[c.general].court_title, c.title) << c.general;
        EXPECT_EQ(daimyouk_table[0].court_title, c.general == 0 ? c.title : -1) << c.general;
        EXPECT_EQ(daimyouk_table[0].money, c.money_after) << c.general;
        EXPECT_EQ(daimyouk_table[0].court_favour, c.favour_after) << c.general;
        EXPECT_EQ(bushog_table[9].loyalty, c.group_loyalty ? 255 : 240) << c.general;  // capped
        EXPECT_EQ(bushog_table[9].loyalty_ceiling, c.group_loyalty ? 105 : 100) << c.general;
        EXPECT_EQ(busho_table[c.general].loyalty, c.own_loyalty ? 255 : 240) << c.general;
    }
}

TEST_F(Kansyoku, ComputerHouseBuysFromAThousand) {
    Titles(kClass15, -1, 999);
    Kansyoku_Sikou_Exec(0);
    EXPECT_EQ(busho_table[0].court_title, kClass15);
    EXPECT_EQ(daimyouk_table[0].money, 999);
    daimyouk_table[0].money = 1000;  // the head's next class is 14, at 1000
    Kansyoku_Sikou_Exec(0);
    EXPECT_GE(busho_table[0].court_title, 47);
    EXPECT_LE(busho_table[0].court_title, 66);
    EXPECT_EQ(daimyouk_table[0].money, 0);
}

TEST_F(Kansyoku, ComputerHouseWithAHeadAtTheTopRaisesItsAblestRetainer) {
    Titles(kClass11, kClass12, 1200);
    busho_table[1].valour = 200;  // the ablest retainer, who can rise only to class 11
    Kansyoku_Sikou_Exec(0);
    EXPECT_EQ(busho_table[1].court_title, kClass12);  // 1750 not reached: nobody else is tried
    EXPECT_EQ(busho_table[2].court_title, -1);
    daimyouk_table[0].money = 2000;
    Kansyoku_Sikou_Exec(0);
    EXPECT_GE(busho_table[1].court_title, 19);
    EXPECT_LE(busho_table[1].court_title, 24);
    EXPECT_EQ(daimyouk_table[0].money, 2000);  // a retainer's title costs nothing
}

TEST_F(Kansyoku, DialogGeneralListPutsTheHeadFirst) {
    int16_t list[3000];
    std::fill(std::begin(list), std::end(list), int16_t{-1});
    for (int16_t g = 3; g < 11; ++g) {
        Fixture_General(g, 0).valour = static_cast<uint8_t>(g * 10);
        list[g - 3] = g;
    }
    list[8] = 0;  // the head, the least able
    Kansyoku_BusyoList_Set(0, list);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 9);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
    const int16_t expected[] = {0, 10, 9, 8, 7, 6, 5, 4, 3};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(siji_sagyou.busyo_list[i], expected[i]) << i;
        EXPECT_EQ(gamen_work.row_position[i], 320 + i * 30) << i;  // 122 / (9 - 5)
    }
    EXPECT_EQ(siji_sagyou.busyo_list[9], -1);
}

// A chosen row is taken only below both the list's count and its capacity (66 provinces, 600
// castles): a count in the work record larger than the list never reads past it.
TEST_F(Kansyoku, MenuTakesOnlyRowsInsideTheCandidateList) {
    struct Case {
        int step;
        int row;
        int count;
        int expected;  // -1: the choice stays none
    };
    const Case cases[] = {
        {1, 3, 10, 14},      {1, 10, 10, -1},    {1, 65, 100, 12},  {1, 66, 100, -1},
        {1, 255, 127, -1},   {4, 2, 10, 13},     {4, 66, 127, -1},  {4, 200, 127, -1},
        {2, 599, 1000, 599}, {2, 600, 1000, -1}, {2, -1, 1000, -1},
    };
    for (const Case& c : cases) {
        // Each step fills the lists anew for the next one.
        for (int k = 0; k < 66; ++k)
            siji_sagyou.province_list[k] = static_cast<int8_t>(11 + k % 8);
        for (int k = 0; k < 600; ++k)
            siji_sagyou.castle_list[k] = static_cast<int16_t>(k);
        kansyoku_menu.province = -1;
        kansyoku_menu.castle = -1;
        kansyoku_menu.kaikyuu_chosen = 255;
        siji_sagyou.province_count = static_cast<int8_t>(c.step == 2 ? 0 : c.count);
        siji_sagyou.chosen_province = static_cast<uint8_t>(c.row);
        siji_sagyou.castle_count = static_cast<int16_t>(c.step == 2 ? c.count : 0);
        siji_sagyou.chosen_castle = static_cast<int16_t>(c.row);
        Kansyoku_Menu_List(c.step);
        int got = kansyoku_menu.kaikyuu_chosen == 255 ? -1 : kansyoku_menu.kaikyuu_chosen;
        if (c.step == 1)
            got = kansyoku_menu.province;
        if (c.step == 2)
            got = kansyoku_menu.castle;
        EXPECT_EQ(got, c.expected) << "step " << c.step << " row " << c.row << " count " << c.count;
    }
}

}  // namespace
